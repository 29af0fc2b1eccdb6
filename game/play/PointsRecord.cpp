/*
 * Keeps a player's score tallies and the number popups that rise when points are won or lost.
 * Eating and damage are turned into whole amounts, which change the tallies and add a popup.
 * update then ages and moves the popups, and draw places them either in the level or at the timer
 * display's counter. Once the level is won, add and remove do nothing. Drawing also changes
 * popups, since each one remembers where it has already been placed.
 */
#include "play/PointsRecord.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/Options.h"
#include "data/Utilities.h"
#include "entity/ElementEntity.h"
#include "graphics/ViewTransform.h"
#include "maths/Colour.h"
#include "play/BitmapDigitFont.h"
#include "play/BitmapNumberManager.h"
#include "world/Camera.h"
#include "play/GameWindow.h"
#include "world/InjuryOverlay.h"
#include "play/TimerDisplay.h"
#include "shell/Manager.h"
#include "shell/Timer.h"
#include "world/Level.h"
#include "world/MultiLevel.h"

namespace {

const double PI = 3.14159265358979323846;
// The sub-level's "growthrate" when there is no sub-level.
const double DEFAULT_GROWTH_RATE = 0.1;
// What the settings hold until changed: used when there are none.
const double DEFAULT_DIFFICULTY_VALUE = 250.0;
const int DESIGN_HEIGHT = 1080;
// Pixels a popup keeps from the view's edges until it has been fully inside.
const double VIEW_MARGIN = 20.0;

// If x is NaN both comparisons fail and the result is low.
double clampTo(double x, double low, double high) { return std::max(low, std::min(x, high)); }

// Rounded half up, kept within +-INT_MAX so that negating never overflows;
// NaN gives 0.
int roundClamped(double x) {
  if (std::isnan(x))
    return 0;
  const double r = std::floor(x + 0.5);
  // The limits are tested on the double, because casting a value outside the int range is
  // undefined.
  if (r >= (double)INT_MAX)
    return INT_MAX;
  if (r <= -(double)INT_MAX)
    return -INT_MAX;
  return (int)r;
}

// The counters stop at the ends of the int range instead of wrapping.
void addTo(int &field, long long delta) {
  // Summed in long long, so an int-sized change cannot overflow before the clamp.
  const long long sum = (long long)field + delta;
  field = (int)std::max((long long)-INT_MAX, std::min((long long)INT_MAX, sum));
}

// Without options this is false, so popups that are not forced go to the counter.
bool showPoints() {
  const Options *options = Options::peekInstance();
  return options && options->getShowPoints();
}

bool levelWon() {
  const GameWindow *window = GameWindow::getInstance();
  return window && window->isWon();
}

} // namespace

PointsRecord::PointsRecord() { reset(); }

void PointsRecord::reset() {
  m_damageFactor = 1.0;
  m_points = 0;
  m_eatingBalance = 0;
  m_pointsGained = 0;
  m_pointsLost = 0;
  m_damageTotal = 0;
  m_popups.clear();
  m_tiltFlips = false;
}

void PointsRecord::restore(int points, int eatingBalance, int pointsGained, int pointsLost,
                           int damageTotal) {
  // Clears the popups and sets the damage factor back to 1 before the saved tallies go in.
  reset();
  m_points = points;
  m_eatingBalance = eatingBalance;
  m_pointsGained = pointsGained;
  m_pointsLost = pointsLost;
  m_damageTotal = damageTotal;
}

int PointsRecord::roundAmount(double x) {
  // A NaN from a broken level file counts as nothing, which still scores 1.
  if (std::isnan(x))
    x = 0.0;
  const double magnitude = std::fabs(x);
  // The result is never 0, and halves round away from zero: 0.3 gives 1, -0.3 gives -1, 2.5 gives
  // 3 and -2.5 gives -3.
  const int rounded = magnitude < 1.5 ? 1 : roundClamped(magnitude);
  return x < 0.0 ? -rounded : rounded;
}

// The more popups there are, the steeper the tilt: 2.5 degrees with none, about 4.1 with one, and
// 15 from eight on. The sign changes with each call, so neighbours lean to opposite sides.
double PointsRecord::nextTiltAngle() {
  const double t = clampTo((double)m_popups.size() * 0.125 * 12.5 + 2.5, 2.5, 15.0);
  m_tiltFlips = !m_tiltFlips;
  return m_tiltFlips ? t : -t;
}

void PointsRecord::addPopup(const Point2D &position, int amount, bool forced) {
  PointsPopup popup;
  popup.position = position;
  popup.amount = amount;
  popup.tilt = nextTiltAngle();
  popup.forced = forced;
  m_popups.push_back(popup);
}

// The amount a is shown and scored and is at least 1; b goes into the gained tally unchanged.
void PointsRecord::add(int a, int b, const Point2D &position, bool forced) {
  if (levelWon())
    return;
  if (a <= 0)
    a = 1;
  addPopup(position, a, forced);
  addTo(m_points, a);
  addTo(m_eatingBalance, a);
  addTo(m_pointsGained, b);
}

// Takes the loss as a positive a, at least 1, and shows it as a negative popup; b goes into the
// lost tally. The eating balance is not touched, so a caller that wants it lowered must do so
// itself.
void PointsRecord::remove(int a, int b, const Point2D &position, bool forced, bool noPulse,
                          ElementEntity *entity) {
  if (levelWon())
    return;
  if (a <= 0)
    a = 1;
  GameWindow *window = GameWindow::getInstance();
  if (!noPulse && window) {
    // A known entity pulses only its own player's overlay; with none given, the overlay of every
    // camera pulses.
    if (entity) {
      if (InjuryOverlay *overlay = window->getInjuryOverlayForPlayer(entity))
        overlay->addLossPulse(a);
    } else {
      for (int i = 0; i < window->getCameraCount(); ++i)
        if (Camera *camera = window->getCamera(i))
          camera->getInjuryOverlay()->addLossPulse(a);
    }
  }
  addPopup(position, -a, forced);
  addTo(m_points, -(long long)a);
  addTo(m_pointsLost, b);
  // Between levels a score never shows below 0; in play it may.
  if ((!window || !window->getMultiLevel()) && m_points < 0)
    m_points = 0;
}

void PointsRecord::subtractFromEatingBalance(int value) { addTo(m_eatingBalance, -(long long)value); }

void PointsRecord::addForEating(Level *level, const boost::shared_ptr<ElementEntity> &player,
                                const boost::shared_ptr<ElementEntity> &eaten, double gain) {
  if (!player || !eaten)
    return;
  const double rate = level ? level->getGrowthRate() : DEFAULT_GROWTH_RATE;
  const double area = player->getArea();
  // A player area or a growth rate of 0 (a level file may hold one) would
  // make the share infinite; such a meal scores as the smallest amount.
  double f = 0.0;
  if (area > 0.0 && rate > 0.0)
    f = eaten->getPointMult() * (gain / area) * 1000.0 * 0.1 / rate;
  int u = roundAmount(f);
  int t = u;
  // A fixed multiplier is itself the score, whatever the meal's size: 25 scores 25, and 0.4 rounds
  // to 0 and scores nothing, with no popup.
  if (eaten->getPointMultFixed()) {
    u = roundClamped(eaten->getPointMult());
    if (u == 0)
      return;
    u = t = roundAmount(u);
  }
  const Point2D position = eaten->getPosition();
  if (u > 0) {
    if (levelWon())
      return;
    addPopup(position, u, false);
    addTo(m_points, u);
    addTo(m_eatingBalance, u);
    addTo(m_pointsGained, t);
  } else {
    // u is negative here, so this lowers the balance, which remove leaves alone.
    addTo(m_eatingBalance, u);
    remove(-u, -t, position, false, false, player.get());
  }
}

void PointsRecord::deductDamage(Level *, const boost::shared_ptr<ElementEntity> &player,
                                ElementEntity *attacker) {
  if (!player || !attacker)
    return;
  const Options *options = Options::peekInstance();
  const double difficulty = options ? options->getDifficultyValue() : DEFAULT_DIFFICULTY_VALUE;
  const double c =
      attacker->calcHurtScale(player->getArea()) * difficulty * attacker->getGrowthFactor();
  // The damage total takes the hurt before the damage factor, while the points lost include it: a
  // hurt of 40 with a factor of 0.5 adds 40 here and costs 20 points.
  addTo(m_damageTotal, roundClamped(c));
  const int d = roundAmount(c * m_damageFactor);
  // The popup starts at the player, and noPulse is set, so no loss pulse is added for damage.
  remove(std::max(1, d), d, player->getPosition(), false, true, player.get());
}

// Large amounts live longer and crowded popups shorter. Alone, an amount of 1 gives 0.6 and one of
// 250 gives 1.0; among ten or more, an amount of 1 gives 0.2. Popups at the counter last longer
// still, losses more than gains.
double PointsRecord::popupLife(int amount, int count, bool showPoints) {
  const double crowd = 1.0 - clampTo((count - 1) / 9.0, 0.0, 1.0);
  const double size = clampTo((std::fabs((double)amount) - 1.0) / 249.0, 0.0, 1.0);
  const double c = (size + crowd) * 0.5;
  double life = c * 0.8 + 0.2;
  if (!showPoints)
    life *= amount > 0 ? 1.3 : 1.75;
  return life;
}

void PointsRecord::update() { update(g_stepTime); }

void PointsRecord::update(double dt) {
  // The count is taken once, so popups erased in the loop don't change the pace of the others in
  // this step.
  const int count = (int)m_popups.size();
  const bool inLevel = showPoints();
  const double crowd = 1.0 - clampTo((count - 1) / 9.0, 0.0, 1.0);
  for (size_t i = 0; i < m_popups.size();) {
    PointsPopup &popup = m_popups[i];
    const double size = clampTo((std::fabs((double)popup.amount) - 1.0) / 249.0, 0.0, 1.0);
    const double c = (size + crowd) * 0.5;
    // Age is a share of the life, running from 0 to 1: a step of 0.03 in a life of 0.6 adds 0.05.
    popup.age += dt / popupLife(popup.amount, count, inLevel);
    const double speed = 30.0 + 30.0 * c;
    // No tilt means straight up; a tilt of 15 gives 75 degrees, leaning right. The y step below is
    // subtracted because y grows downwards.
    const double direction = (90.0 - popup.tilt) * PI / 180.0;
    popup.position.x += std::cos(direction) * speed * dt;
    popup.position.y -= std::sin(direction) * speed * dt;
    if (popup.age > 1.0)
      m_popups.erase(m_popups.begin() + (long)i);
    else
      ++i;
  }
}

void PointsRecord::draw(int viewIndex, const ViewTransform &view) {
  const BitmapDigitFont *font = BitmapNumberManager::getInstance()->getFont(0);
  if (!font)
    return;
  for (PointsPopup &popup : m_popups)
    if (popup.amount > 0)
      drawPopup(popup, viewIndex, view, *font);
  // Losses are drawn in a second pass so that they lie over the gains.
  for (PointsPopup &popup : m_popups)
    if (popup.amount < 0)
      drawPopup(popup, viewIndex, view, *font);
}

void PointsRecord::drawPopup(PointsPopup &popup, int viewIndex, const ViewTransform &view,
                             const BitmapDigitFont &font) {
  const PopupPlacement place = placePopup(popup, viewIndex, view, font);
  const Colour colour = popup.amount > 0 ? Colour(0.5f, 1.0f, 0.5f, 1.0f)
                                         : Colour(1.0f, 0.0f, 0.0f, 1.0f);
  font.draw(place.text, place.x, place.y, place.angle, place.height, colour, place.alpha);
}

// Works out text, size, place and alpha for one view. The popup is not const because its view
// flags and counter anchor are set here and kept for later draws.
PopupPlacement PointsRecord::placePopup(PointsPopup &popup, int viewIndex,
                                        const ViewTransform &view, const BitmapDigitFont &font) {
  // An index other than 1 shares the first slot.
  const int slot = viewIndex == 1 ? 1 : 0;
  PopupPlacement place;
  place.inLevel = showPoints() || popup.forced;
  const bool gain = popup.amount > 0;

  const double fadeIn = place.inLevel ? 0.3 : 0.15;
  // In the level the two fades fill the whole life, so the popup is fully opaque only at age 0.3;
  // at 0.65 its alpha is 0.5. At the counter a gain is opaque from 0.15 to 0.3 and a loss from
  // 0.15 to 0.7.
  const double fadeOut = place.inLevel || gain ? 0.7 : 0.3;
  double alpha = 1.0;
  if (popup.age < fadeIn)
    alpha = popup.age / fadeIn;
  else if (popup.age > 1.0 - fadeOut)
    alpha = 1.0 - (popup.age - (1.0 - fadeOut)) / fadeOut;
  place.alpha = clampTo(alpha, 0.0, 1.0);
  place.text = intToGroupedString(popup.amount);

  const double growth = place.inLevel ? 1.2 : 1.4;
  double height = 0.0;
  GameWindow *window = GameWindow::getInstance();
  TimerDisplay *timer = window ? window->getTimerDisplay() : nullptr;
  if (place.inLevel) {
    // k is 1 on screens up to 4 inches and 0 from 8 inches, so small screens get larger digits.
    const double k = 1.0 - clampTo((Manager::getScreenDiagonalInches() - 4.0) * 0.25, 0.0, 1.0);
    const double lo = 0.02777 + 0.00553 * k;
    const double hi = 0.0444 + 0.0222 * k;
    // Height grows with the amount from 5 to 100. At an active height of 1080 that is about 30 to
    // 48 pixels on a large screen and 36 to 72 on a small one.
    const double fraction =
        clampTo(lo + (std::fabs((double)popup.amount) - 5.0) / 95.0 * (hi - lo), lo, hi);
    const Options *options = Options::peekInstance();
    height = (options ? options->getActiveHeight() : DESIGN_HEIGHT) * fraction;
  } else if (timer) {
    height = timer->getPointsFontHeight() * 0.9 * 1.1;
  }
  // Grows steadily with age, ending 20 % taller in the level and 40 % taller at the counter.
  place.height = height * (1.0 + (growth - 1.0) * popup.age);

  // A copy, so pushing it inside one view does not move the popup itself or affect the other view.
  Point2D at = popup.position;
  if (!popup.placedInView[slot]) {
    const double w = view.screenLengthToWorldX(font.getScaledWidth(place.text, place.height).first);
    const double h = view.screenLengthToWorldX(place.height);
    const double mx = view.screenLengthToWorldX(VIEW_MARGIN);
    const double my = view.screenLengthToWorldY(VIEW_MARGIN);
    bool moved = false;
    const auto keep = [&moved](double &v, double low, double high) {
      if (v < low) {
        v = low;
        moved = true;
      }
      if (v > high) {
        v = high;
        moved = true;
      }
    };
    keep(at.x, view.getLeft() + w / 2 + mx, view.getRight() - w / 2 - mx);
    keep(at.y, view.getTop() + h / 2 + my, view.getBottom() - h / 2 - my);
    // Once the popup fits without being pushed, the limits no longer apply in this view and it may
    // drift out.
    if (!moved)
      popup.placedInView[slot] = true;
  }

  if (place.inLevel) {
    place.x = view.worldToScreenX(at.x);
    place.y = view.worldToScreenY(at.y);
    place.angle = popup.tilt;
  } else {
    // The anchor is taken once, so the popup keeps its place at the counter in later draws,
    // whichever view asks.
    if (!popup.anchored && timer) {
      const std::pair<double, double> anchor = timer->popupAnchor(popup.amount);
      popup.counterX = anchor.first;
      popup.counterY = anchor.second;
      popup.anchored = true;
    }
    place.x = popup.counterX;
    place.y = popup.counterY;
  }
  return place;
}

// Popups outlive a change of sub-level, so their positions are carried into the new level's
// coordinates; their age and tilt go on unchanged.
void PointsRecord::convertPositionsToNewLevel(const MultiLevel &multiLevel) {
  for (PointsPopup &popup : m_popups)
    popup.position = multiLevel.convertPointFromPreviousLevel(popup.position);
}
