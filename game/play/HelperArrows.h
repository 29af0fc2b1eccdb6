#pragma once

#include <vector>

#include <boost/shared_ptr.hpp>

#include "maths/Point2D.h"

class ElementEntity;
class GameWindow;
class HelperArrow;
class Level;
class ViewTransform;

// One player's arrows to the best nearby meals, and the point its eyes
// look at: the biggest meal an arrow points at, else a random point well
// ahead of the player's motion.
class HelperArrows {
public:
  static const int MAX_ARROWS = 4;

  explicit HelperArrows(GameWindow *owner);
  virtual ~HelperArrows();
  HelperArrows(const HelperArrows &) = delete;
  HelperArrows &operator=(const HelperArrows &) = delete;

  // Four arrows, or one; a switch resets the arrows beyond the first.
  void setFourArrows(bool four);
  // Resets, takes the player and rebuilds the outline from its first
  // helper-arrow shape.
  void setPlayer(const boost::shared_ptr<ElementEntity> &player);
  // Releases the player; the arrows in use start over.
  void reset();
  // Target search, the arrows and the look point; once per frame.
  void update();
  // Nothing while the player is dead.
  void draw(const ViewTransform &view);

  const Point2D &getLookPoint() const { return m_lookPoint; }

  const boost::shared_ptr<ElementEntity> &getPlayer() const { return m_player; }
  // The player's rim in its unscaled local frame, by angle; empty when its
  // first helper-arrow shape is missing or no polygon.
  const std::vector<Point2D> &getOutline() const { return m_outline; }
  int getArrowsInUse() const { return m_arrowsInUse; }
  // Null outside 0..MAX_ARROWS-1.
  HelperArrow *getArrow(int index) const;
  // The sub-level being played; null without one.
  Level *getLevel() const;

  // 1 up to a 1920 x 1080 display, growing with the configured display's
  // diagonal to 1.5.
  static double screenScale();
  // Eaten, destroyed or out of play.
  static bool isDead(const ElementEntity &entity);

private:
  void search();
  void updateLookPoint();

  GameWindow *m_owner; // not owned
  boost::shared_ptr<ElementEntity> m_player;
  HelperArrow *m_arrows[MAX_ARROWS]; // owned
  int m_arrowsInUse = MAX_ARROWS;
  double m_timeSinceSearch = 1000.0;
  Point2D m_lookPoint;
  double m_lookInterval = 1.0;
  double m_timeSinceLook = 0.0;
  Point2D m_randomLookPoint;
  std::vector<Point2D> m_outline;
};
