#pragma once

#include "maths/Point2D.h"

#include <boost/shared_ptr.hpp>

#include <string>
#include <vector>

class BitmapDigitFont;
class ElementEntity;
class Level;
class MultiLevel;
class ViewTransform;

// One floating number of a gain or loss of points.
struct PointsPopup {
  // Level units; the popup rises from here.
  Point2D position;
  // Negative for losses.
  int amount = 0;
  // Degrees, fixed at creation.
  double tilt = 0.0;
  // 0 at creation; the popup dies once past 1.
  double age = 0.0;
  // Per view: seen fully inside that view once, so no longer kept in it.
  bool placedInView[2] = {false, false};
  // The counter position below has been taken from the timer display.
  bool anchored = false;
  double counterX = 0.0;
  double counterY = 0.0;
  // Floats in the level even with "showpoints" off.
  bool forced = false;
};

// Where and how a popup is drawn this frame.
struct PopupPlacement {
  std::string text;
  // Pixels: the text's centre.
  double x = 0.0;
  double y = 0.0;
  // Degrees; 0 over the counter.
  double angle = 0.0;
  // Pixels.
  double height = 0.0;
  double alpha = 0.0;
  bool inLevel = false;
};

// The score of the level being played and its popups. The play screen owns
// one; the five counters are what a saved level in progress keeps.
class PointsRecord {
public:
  PointsRecord();

  // Every counter back to its start value, the popups gone.
  void reset();
  // Reset, then the five counters of a saved run.
  void restore(int points, int eatingBalance, int pointsGained, int pointsLost, int damageTotal);
  // Multiplies the points that damage costs; set per level.
  void setDamageFactor(double factor) { m_damageFactor = factor; }
  double getDamageFactor() const { return m_damageFactor; }

  // Magnitudes below 1.5 give 1 with the sign of x (0 gives 1); others the
  // rounded magnitude with the sign, within the int range. Never 0.
  static int roundAmount(double x);

  // A gain: amount a (1 when not above 0) to the score and the eating
  // balance, b to the points gained; nothing once the level is won.
  void add(int a, int b, const Point2D &position, bool forced);
  // A loss of a (1 when not above 0), b to the points lost; unless noPulse
  // the view of that player's camera (every camera without an entity)
  // pulses. Nothing once the level is won.
  void remove(int a, int b, const Point2D &position, bool forced, bool noPulse,
              ElementEntity *entity);
  void subtractFromEatingBalance(int value);
  // The points of one meal of the player; gain is the area the meal adds.
  void addForEating(Level *level, const boost::shared_ptr<ElementEntity> &player,
                    const boost::shared_ptr<ElementEntity> &eaten, double gain);
  // The points the player loses to the attacker's hit; no pulse.
  void deductDamage(Level *level, const boost::shared_ptr<ElementEntity> &player,
                    ElementEntity *attacker);

  // Moves, ages and drops the popups by the simulation step; once a frame.
  void update();
  void update(double dt);
  // Every popup for view 0 or 1: gains first, losses on top.
  void draw(int viewIndex, const ViewTransform &view);
  // Where the popup goes in that view this frame; marks it placed or
  // anchored as drawing does.
  PopupPlacement placePopup(PointsPopup &popup, int viewIndex, const ViewTransform &view,
                            const BitmapDigitFont &font);
  void convertPositionsToNewLevel(const MultiLevel &multiLevel);

  int getPoints() const { return m_points; }
  // Net points of meals and of script additions and removals, damage not included.
  int getEatingBalance() const { return m_eatingBalance; }
  int getPointsGained() const { return m_pointsGained; }
  int getPointsLost() const { return m_pointsLost; }
  // Rounded damage before the damage factor.
  int getDamageTotal() const { return m_damageTotal; }

  // Live popups, oldest first.
  const std::vector<PointsPopup> &getPopups() const { return m_popups; }
  // The seconds a popup of that amount lives while count popups are alive.
  static double popupLife(int amount, int count, bool showPoints);

private:
  double nextTiltAngle();
  void addPopup(const Point2D &position, int amount, bool forced);
  void drawPopup(PointsPopup &popup, int viewIndex, const ViewTransform &view,
                 const BitmapDigitFont &font);

  double m_damageFactor = 1.0;
  int m_points = 0;
  int m_eatingBalance = 0;
  int m_pointsGained = 0;
  int m_pointsLost = 0;
  int m_damageTotal = 0;
  std::vector<PointsPopup> m_popups;
  bool m_tiltFlips = false;
};
