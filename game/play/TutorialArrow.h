#pragma once

#include <map>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "maths/Point2D.h"

class ElementPath;
class KVertexList;
class ViewTransform;

// A big translucent red arrow a level script lays along one of the level's
// paths to show the player the way: a band tapering from the tail to the
// neck, then a pointed head, that follows the path's curve, fades in when
// made and out when removed, and gently pulses in length and width.
class TutorialArrow {
public:
  enum State { SHOWN = 0, APPEARING = 1, DISAPPEARING = 2, GONE = 3 };

  // One corner of the band: level units, colour 0..1, texture coordinates
  // in picture units.
  struct Vertex {
    double x = 0.0, y = 0.0;
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;
    float u = 0.0f, v = 0.0f;
  };

  static const int SEGMENTS = 100;

  // Gone until started; createTutorialArrow starts it appearing.
  explicit TutorialArrow(const boost::shared_ptr<ElementPath> &path = boost::shared_ptr<ElementPath>());
  virtual ~TutorialArrow();
  TutorialArrow(const TutorialArrow &) = delete;
  TutorialArrow &operator=(const TutorialArrow &) = delete;

  void startAppearing() { m_state = APPEARING; }
  // Fades out from wherever the fade-in got to.
  void startDisappearing() { m_state = DISAPPEARING; }
  int getState() const { return m_state; }

  // Points scripts add; kept with the arrow, not used for its shape.
  void addPoint(const Point2D &point) { m_points.push_back(point); }
  const std::vector<Point2D> &getPoints() const { return m_points; }

  // One frame: pulse, fade and the band's geometry.
  virtual void update();
  // The band through the view's matrix, textured with the plain white
  // picture; nothing before the first update or without that picture.
  virtual void draw(const ViewTransform &view);

  double getPulse() const { return m_pulse; }
  double getWidthFactor() const { return m_widthFactor; }
  bool isShrinking() const { return m_shrinking; }
  double getFade() const { return m_fade; }
  // Two corners per segment, empty before the first update.
  const std::vector<Vertex> &getBand() const { return m_band; }

private:
  void buildBand();

  std::vector<Point2D> m_points;
  boost::shared_ptr<ElementPath> m_path;
  double m_tailWidth = 60.0;
  double m_neckWidth = 40.0;
  double m_headWidth = 100.0;
  double m_headFraction = 0.25;
  double m_pulse = 1.0;
  double m_widthFactor = 1.0;
  bool m_shrinking = true;
  double m_step = 1.0 / SEGMENTS;
  int m_segments = SEGMENTS;
  int m_state = GONE;
  double m_fade = 0.0;
  std::vector<Vertex> m_band;
  KVertexList *m_vertexList = nullptr; // owned, made at the first draw
};

// The play screen's arrows by name; the map owns them.
typedef std::map<std::string, TutorialArrow *> TutorialArrowMap;

// A new arrow on the path, appearing, under the name; an arrow already
// there is deleted at once, without its fade-out. Without a path (or a
// path element that holds no curve) there is nothing to follow: the map
// is left as it was and false is answered.
bool createTutorialArrow(TutorialArrowMap &arrows, const std::string &name,
                         const boost::shared_ptr<ElementPath> &path);
// Nothing when the name has no arrow.
void addTutorialArrowPoint(TutorialArrowMap &arrows, const std::string &name, const Point2D &point);
// The named arrow starts disappearing; nothing when the name has no arrow.
void removeTutorialArrow(TutorialArrowMap &arrows, const std::string &name);
// Updates every arrow in name order and deletes those that are gone.
void updateTutorialArrows(TutorialArrowMap &arrows);
// Every arrow of the map, in name order, through the view.
void drawTutorialArrows(const TutorialArrowMap &arrows, const ViewTransform &view);
// Deletes every arrow, in any state, and empties the map.
void clearTutorialArrows(TutorialArrowMap &arrows);
