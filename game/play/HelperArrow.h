#pragma once

#include <boost/shared_ptr.hpp>

#include "animation/Sprite.h"
#include "maths/Colour.h"
#include "maths/Point2D.h"

class ElementEntity;
class HelperArrows;
class ViewTransform;

// One arrow on the player's rim pointing at a meal, with a four-cornered
// reticle round the meal. It fades out from the target it shows and in on
// the one the last search wanted, and fades away as the player closes in.
class HelperArrow {
public:
  // Where the arrow lands on the screen in one draw.
  struct Placement {
    Point2D anchor;          // level units
    double angle = 0.0;      // degrees, towards the target
    double size = 0.0;       // pixels
    double scale = 0.0;      // of the arrow pictures
    double alpha = 0.0;      // closeness x fade
    double underlayAlpha = 0.0;
  };
  // The reticle's four corner pieces, clockwise from the top left.
  struct Reticle {
    double sizePixels = 0.0;
    double size = 0.0; // level units
    Point2D corners[4];
    double angles[4] = {0.0, 0.0, 0.0, 0.0};
  };

  explicit HelperArrow(HelperArrows *owner);
  HelperArrow(const HelperArrow &) = delete;
  HelperArrow &operator=(const HelperArrow &) = delete;

  // Drops the shown target and clears the fades and the copied target data;
  // the wanted target stays.
  void reset();
  // Hand-over, fades and target data; once per frame.
  void update();
  // Underlay, arrow and reticle.
  void draw(const ViewTransform &view);

  const boost::shared_ptr<ElementEntity> &getWantedTarget() const { return m_wantedTarget; }
  void setWantedTarget(const boost::shared_ptr<ElementEntity> &target) { m_wantedTarget = target; }
  const boost::shared_ptr<ElementEntity> &getShownTarget() const { return m_shownTarget; }

  // Places the arrow for this draw: the closeness and the smoothed distance
  // from the player move on. False when nothing is to be drawn: no shown
  // target, no player, or a player without an outline to sit on.
  bool place(const ViewTransform &view, Placement &out);
  void layoutReticle(const ViewTransform &view, Reticle &out) const;

  double getFade() const { return m_fade; }
  bool isFadingIn() const { return m_fadingIn; }
  bool isFadingOut() const { return m_fadingOut; }
  double getCloseness() const { return m_closeness; }
  bool isOnTarget() const { return m_onTarget; }
  bool isPlaced() const { return m_placed; }
  double getArrowDistance() const { return m_arrowDistance; }
  const Point2D &getTargetPosition() const { return m_targetPosition; }
  double getTargetArea() const { return m_targetArea; }
  const Colour &getTargetColour() const { return m_targetColour; }

private:
  // The point on the player's rim in direction angle, pushed out by half
  // the arrow's size (level units), and its distance from the player.
  void anchorOnRim(const ElementEntity &player, double angle, double size, Point2D &point,
                   double &distance);
  void drawReticle(const ViewTransform &view, double alpha);

  HelperArrows *m_owner; // not owned
  boost::shared_ptr<ElementEntity> m_shownTarget;
  boost::shared_ptr<ElementEntity> m_wantedTarget;
  Point2D m_targetPosition;
  double m_targetArea = 0.0;
  double m_targetRadius = 0.0;
  Colour m_targetColour;
  double m_targetWidth = 10.0, m_targetHeight = 10.0;
  double m_targetRect[4] = {-5.0, -5.0, 5.0, 5.0};
  double m_targetAngle = 0.0;
  Point2D m_targetVelocity;
  double m_targetTurnRate = 0.0;
  bool m_fadingIn = false;
  bool m_fadingOut = false;
  double m_fade = 0.0;
  double m_closeness = 0.0;
  bool m_onTarget = false;
  Sprite m_reticle;
  bool m_placed = false;
  double m_arrowDistance = 0.0;
};
