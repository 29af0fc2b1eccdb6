/*
 * Runs and draws the paperclip ball frame by frame. update steps the paperclips, then the blink
 * and the shown colour, and last lets flyInSwallowed turn newly eaten entities into dynamic
 * paperclips and shed surplus ones. draw layers the ball, the paperclips, the eyes and the hat
 * over one another, so its order decides what covers what. The blink timer and average colour set
 * in update shape the eyelids that drawEyes puts on.
 */
#include "entity/looks/VisualRepPaperclipBall.h"

#include "atlas/ImageMap.h"
#include "atlas/MipSet.h"
#include "data/RandomNumbers.h"
#include "entity/ElementEntity.h"
#include "entity/control/EntityController.h"
#include "entity/looks/PaperclipColours.h"
#include "entity/looks/SinglePaperclipBase.h"
#include "entity/looks/SinglePaperclipDynamic.h"
#include "graphics/ViewTransform.h"
#include "maths/Geometry.h"
#include "entity/PlayServices.h"
#include "shell/Timer.h"

#include <algorithm>
#include <cmath>

// The ball's frame: its paperclips' steps, the blink, the colour it shows,
// the prey that flies in whole, and its drawing.

namespace {

double clampValue(double v, double lo, double hi) { return std::min(std::max(v, lo), hi); }

double length(const Point2D &p) { return std::sqrt(p.x * p.x + p.y * p.y); }

// Draws a mip set's level through a matrix with a tint; nothing without it.
void drawLevel(MipSet *set, int level, const Matrix &matrix, float r, float g, float b, float a) {
  if (!set)
    return;
  // A level that is out of range or has no picture falls back to the set's smallest usable one.
  if (level < 0 || level >= MipSet::LEVEL_COUNT || !set->getLevel(level))
    level = set->minLevel;
  set->selectLevel(level);
  ImageMap *map = set->currentMap;
  if (!map)
    return;
  map->setCell(set->currentCell);
  map->setColour(r, g, b, a);
  map->drawWithMatrix(matrix);
  // The tint is set on the map itself, so it is reset to keep it from later draws of the same map.
  map->resetColour();
}

} // namespace

void VisualRepPaperclipBall::update(ElementEntity &owner) {
  m_averageValid = false;
  for (SinglePaperclipBase *p : m_base)
    p->update();
  for (SinglePaperclipDynamic *p : m_dynamic)
    p->update();

  // One timer serves both phases: it counts the time between blinks and then the blink itself, and
  // restarts at each change.
  m_blinkTimer += g_stepTime;
  if (m_blinking) {
    if (m_blinkTimer > m_blinkDuration) {
      m_blinking = false;
      m_blinkTimer = 0.0;
      m_nextBlink = randomRange(0.5, 3.0);
    }
  } else if (m_blinkTimer > m_nextBlink) {
    m_blinking = true;
    m_blinkTimer = 0.0;
  }
  if (m_blinking)
    computeAverageColour();

  // Eases the shown colour towards the average by about 5% of the gap per second; a step of 0.02 s
  // gives k = 0.001.
  const float k = static_cast<float>(0.05 * g_stepTime);
  m_shownColour = Colour(m_shownColour.r + (m_averageColour.r - m_shownColour.r) * k,
                         m_shownColour.g + (m_averageColour.g - m_shownColour.g) * k,
                         m_shownColour.b + (m_averageColour.b - m_shownColour.b) * k, 1.0f);

  flyInSwallowed(owner);
}

void VisualRepPaperclipBall::flyInSwallowed(ElementEntity &owner) {
  const double ownerWidth = owner.getWidth();
  // Places are measured in owner widths; a ball of no width has none.
  if (ownerWidth > 0.0) {
    for (const boost::shared_ptr<ElementEntity> &u : owner.getEatenList()) {
      // The processed mark, set once the paperclip is inserted, keeps an entity from being turned
      // into a second one on a later step.
      if (!u || u->isProcessedByBall() || !u->isEatenByMuchBigger())
        continue;
      const Point2D d(u->getPosition().x - owner.getPosition().x,
                      u->getPosition().y - owner.getPosition().y);
      const double c = atan2Degrees(-d.y, d.x);
      // Converts to the ball's own units: with m_width 100 and an owner 200 wide, prey 80 to the
      // right starts at x = 40.
      const Point2D start(d.x / ownerWidth * m_width, d.y / ownerWidth * m_width);
      Point2D half(u->getWidth() / ownerWidth * m_width * 0.5,
                   u->getHeight() / ownerWidth * m_width * 0.5);
      half.rotate(c - u->getAngle());
      // How far the turned half-size corner reaches along the direction to the prey; r is set that
      // far inside the rim.
      const double q = std::fabs(half.x);
      Point2D r;
      r.setFromAngle(m_width * 0.5 - q, c);
      // Prey reaching past the centre makes the radius negative, so r is flipped back and halved:
      // m_width 100 and q 60 give -10, then 5 towards the prey.
      if (q > m_width * 0.5)
        r = Point2D(-0.5 * r.x, -0.5 * r.y);
      const double z = u->getWidth() * 1.04;
      const double h = z * paperclip::kCoverage * 0.5;
      Point2D lengthVector;
      lengthVector.setFromAngle(z * 0.5 - h, u->getAngle());
      Point2D inside = r;
      pullInside(inside, owner.getPosition(), h, lengthVector);
      // k is 1 while z / ownerWidth * 0.87 is at most 0.7 and falls to 0 at 1.1. For z equal to
      // ownerWidth, k is 0.575 and w about 0.68, so the target lies 68% of the way from r to the
      // pulled-in point.
      const double k =
          clampValue(1.0 - (z / ownerWidth * 0.87 - 0.7) / 0.40000000000000013, 0.0, 1.0);
      const double w = 0.75 * k + 0.25;
      const Point2D target(w * inside.x + (1.0 - w) * r.x, w * inside.y + (1.0 - w) * r.y);
      SinglePaperclipDynamic *clip = new SinglePaperclipDynamic();
      clip->setPlacement(start, -u->getAngle(), z);
      clip->startFlyIn(start, target);
      clip->setColourValue(u->getColour());
      insertDynamic(clip);
      u->setProcessedByBall(true);
    }
  }
  removeGone();
  int settled = countSettled();
  // Sheds at most five paperclips a step, so a ball 12 over the limit needs at least three steps.
  for (int i = 0; i < 5 && settled > kMaxSettled; ++i)
    if (shedOne())
      --settled;
}

std::vector<Point2D> VisualRepPaperclipBall::eyeOffsets() const {
  if (m_threeEyes) {
    // With one eye set too, the upper pair falls on one spot and the lower eye stays.
    const double g = m_oneEye ? 0.0 : 17.0;
    return {Point2D(-g, -10.0), Point2D(g, -10.0), Point2D(0.0, 19.0)};
  }
  if (m_oneEye)
    return {Point2D(0.0, 0.0)};
  return {Point2D(-17.0, 0.0), Point2D(17.0, 0.0)};
}

bool VisualRepPaperclipBall::findLookTarget(ElementEntity &owner, Point2D &target) {
  PlayServices *window = PlayServices::get();
  // The helper arrow's point comes before the controller's target.
  if (window && window->getHelperArrowLookPoint(&owner, target))
    return true;
  const boost::shared_ptr<EntityController> &driver = owner.getDrivingController();
  if (ElementEntity *aim = driver ? driver->getTarget() : nullptr) {
    target = aim->getPosition();
    return true;
  }
  return false;
}

void VisualRepPaperclipBall::draw(ElementEntity &owner, const ViewTransform &view) {
  const Matrix v = view.getMatrix();
  const float alpha = view.getVisibility();
  const double unscaled = paperclip::smallestLevelWidth(m_ballPicture);
  // Scale that brings the picture to m_width. It stays 0 without a usable picture, and then the
  // ball and eyes are skipped while paperclips and hat are still drawn.
  const double k = unscaled > 0.0 ? m_width / unscaled : 0.0;
  const double ballDraw = k * 1.05 * m_ballScale;
  const int level = m_ballPicture ? m_ballPicture->levelForScale(static_cast<float>(ballDraw)) : 0;

  Matrix at = v;
  at.translate(m_position.x, m_position.y);
  if (k > 0.0) {
    Matrix ball = at;
    ball.scale(ballDraw);
    const Colour &tint = m_overrideOn ? m_overrideColour : m_shownColour;
    drawLevel(m_ballPicture, level, ball, tint.r, tint.g, tint.b, alpha);
  }

  Matrix fixed = at;
  fixed.scale(m_ballScale);
  // Base paperclips get the ball scale through the matrix, dynamic ones as a separate argument.
  for (size_t i = 0; i < m_base.size(); ++i)
    m_base[i]->draw(fixed, alpha, static_cast<int>(i) == m_highlightBase);
  for (size_t i = 0; i < m_dynamic.size(); ++i)
    m_dynamic[i]->draw(at, m_ballScale, alpha, static_cast<int>(i) == m_highlightDynamic);

  if (k > 0.0)
    drawEyes(owner, v, k, level, alpha);

  if (owner.getHat())
    owner.drawHat(alpha, at);
}

void VisualRepPaperclipBall::drawEyes(ElementEntity &owner, const Matrix &view, double k,
                                      int level, float alpha) {
  Point2D target;
  const bool hasTarget = findLookTarget(owner, target);
  const double ballDraw = k * 1.05 * m_ballScale;
  for (const Point2D &offset : eyeOffsets()) {
    Matrix eye;
    eye.translate(m_position.x, m_position.y);
    eye.scale(ballDraw);
    // Dividing by k, which draw has checked to be above 0, cancels the picture scale: offset 17 at
    // ball scale 2 lands 35.7 from the centre, matching the centre computed for the pupil.
    eye.translate(offset.x / k, offset.y / k);
    const Matrix placed = view.multiply(eye);
    drawLevel(m_eyeballPicture, level, placed, 1.0f, 1.0f, 1.0f, alpha);

    Matrix pupil = placed;
    if (hasTarget) {
      // Halves the distance to the target once per eye, so a pair of eyes closes three quarters of
      // it in one draw.
      m_lookPoint = Point2D((target.x + m_lookPoint.x) / 2.0, (target.y + m_lookPoint.y) / 2.0);
      const Point2D centre(m_position.x + 1.05 * m_ballScale * offset.x,
                           m_position.y + 1.05 * m_ballScale * offset.y);
      const Point2D d(m_lookPoint.x - centre.x, m_lookPoint.y - centre.y);
      // The pupil shifts by 100 at distances up to 10 and by 350 from 250 on; distance 130 gives f
      // = 0.5 and a shift of 225. The rotation has to come first so that the shift runs towards
      // the target.
      const double f = clampValue((length(d) - 10.0) / 240.0, 0.0, 1.0);
      pupil.rotate(-atan2Degrees(-d.y, d.x));
      pupil.translate(100.0 + 250.0 * f, 0.0);
    }
    drawLevel(m_pupilPicture, level, pupil, 1.0f, 1.0f, 1.0f, alpha);

    if (m_blinking) {
      // The full lid shows for the middle half of the blink: with a duration of 0.2 s, from 0.05
      // to 0.15 s.
      const double p = m_blinkDuration > 0.0 ? m_blinkTimer / m_blinkDuration : 0.0;
      MipSet *lid = p < 0.25 || p >= 0.75 ? m_blinkQuarterPicture : m_blinkFullPicture;
      drawLevel(lid, level, placed, m_averageColour.r, m_averageColour.g, m_averageColour.b,
                alpha);
    }
  }
}
