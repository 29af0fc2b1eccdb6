#pragma once

#include <vector>

#include "entity/looks/RecordPool.h"
#include "maths/Point2D.h"

class ElementEntity;
class PlayServices;
class Level;
class MultiLevel;
class NamedCell;
class ViewTransform;

// One picture of the print table and how prints of it fade and colour.
struct PrintPicture {
  NamedCell *picture = nullptr;
  float referenceWidth = 0.0f;
  bool hold = false;
  bool fadeOut = true;
  bool colourRamp = false;
  float startRed = 1.0f, startGreen = 1.0f, startBlue = 1.0f;
  float endRed = 1.0f, endGreen = 1.0f, endBlue = 1.0f;
};

// One print on the ground, in level units.
struct GroundPrint {
  const PrintPicture *picture = nullptr;
  Point2D position;
  float red = 1.0f, green = 1.0f, blue = 1.0f, alpha = 1.0f;
  float fade = 1.0f;
  float size = 1.0f;
  float angle = 1.0f;
  float age = 0.0f;
  float lifetime = 0.0f;
  float holdTime = 0.0f;
  float rampTime = 0.0f;
  bool done = false;

  // The state a taken print starts from; the position keeps its value.
  void reset();
};

// The play screen's prints of feet and tyres on covered snow: a fixed pool
// that takes over its oldest print when every record is in use.
class GroundPrints {
public:
  // Picture-table indices of the print looks.
  enum { PICTURE_TYRE_RAMP = 13, PICTURE_FOOT = 14, PICTURE_TRACK_RAMP = 15 };

  GroundPrints(PlayServices *owner, int count);
  ~GroundPrints();
  GroundPrints(const GroundPrints &) = delete;
  GroundPrints &operator=(const GroundPrints &) = delete;

  // A print of the entity's bone from point to point2 (the entity's own
  // frame), made only on covered snow of the level and for an entity whose
  // print kind and area allow it.
  void addPrint(const Point2D &point, const Point2D &point2, ElementEntity *entity, Level *level);
  // A reset print on neither list, null only while every record is held.
  GroundPrint *takePrint();
  void addToActive(GroundPrint *print);

  // Ages every print by the clamped frame time; ended ones are recycled.
  void update();
  void update(double dt);
  static void updatePrint(GroundPrint &print, double dt);
  // Every active print, oldest first, through the view (null: raw units).
  void draw(const ViewTransform *view);
  void convertLevelPositions(const MultiLevel *multiLevel);
  void releaseAll();

  PlayServices *getOwner() const { return m_owner; }
  // Null for an empty entry or an index outside the table.
  const PrintPicture *getPicture(int index) const;
  int getCount() const { return m_pool.size(); }
  int getActiveCount() const { return m_pool.getActiveCount(); }
  // The active prints, oldest first.
  std::vector<const GroundPrint *> getActivePrints();

  // The least area an entity of that print kind needs to leave prints.
  static double minimumArea(int printKind);

private:
  PrintPicture *addPicture(const char *name);

  PlayServices *m_owner;
  RecordPool<GroundPrint> m_pool;
  std::vector<PrintPicture *> m_pictures; // owned; null for empty entries
};
