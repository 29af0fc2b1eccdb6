/*
 * Places, blinks and draws one eye on a bone of an entity's pose. Each update turns a world point
 * into an angle in the eye's own frame, turns that angle into an offset on the limit outline less
 * the pupil radius, and then advances the blink timer. Drawing reads the resulting offset and lid
 * flags and stacks the pictures through one matrix. Limit points must be added in rising angle
 * order and finished once before the look is computed, because the angle search and the glide
 * speed rely on what finishing stores.
 */
#include "entity/parts/EntityEyeball.h"

#include <algorithm>
#include <cmath>

#include "KInput.h"
#include "atlas/ImageMap.h"
#include "atlas/ImageMaps.h"
#include "atlas/MipSet.h"
#include "data/RandomNumbers.h"
#include "entity/ElementEntity.h"
#include "entity/looks/BonePose.h"
#include "entity/looks/CellPose.h"
#include "entity/looks/SkeletonPose.h"
#include "maths/Colour.h"
#include "maths/Geometry.h"
#include "maths/Matrix.h"
#include "entity/PlayServices.h"
#include "shell/Timer.h"

namespace {

// Engine key codes: H shows a blink without its half-closed phases, J holds
// each phase twice as long.
const int KEY_NO_HALF_LID = 32;
const int KEY_SLOW_BLINK = 34;
const double BLINK_PHASE = 0.05;
// The pupil crosses the outline's span in this many seconds.
const double GLIDE_TIME = 0.3;

MipSet *findMipSet(const std::string &name) {
  ImageMaps *maps = ImageMaps::getInstance();
  return maps && !name.empty() ? maps->getMipSet(name) : nullptr;
}

double drawNextBlink() { return randomRange(1.0, 4.0); }

// Negating y makes the angle run counter-clockwise on a y-down screen: the point (0, -10) gives
// atan2(10, 0), which is 90 degrees.
double angleOfPoint(const Point2D &v) { return wrapAngle360(atan2Degrees(-v.y, v.x)); }

} // namespace

EntityEyeball::EntityEyeball() : m_nextBlink(drawNextBlink()) {}

// The pictures are shared by pointer, not duplicated. The blink timer carries over but the wait
// does not, which keeps copies from blinking in step with their source.
EntityEyeball::EntityEyeball(const EntityEyeball &other)
    : m_backImage(other.m_backImage), m_openImage(other.m_openImage),
      m_frontImage(other.m_frontImage), m_pupilImage(other.m_pupilImage),
      m_closedLidImage(other.m_closedLidImage), m_halfLidImage(other.m_halfLidImage),
      m_boneName(other.m_boneName), m_hasScaleCell(other.m_hasScaleCell),
      m_scaleCellName(other.m_scaleCellName), m_blinking(other.m_blinking),
      m_blinkTimer(other.m_blinkTimer), m_nextBlink(drawNextBlink()),
      m_lidClosed(other.m_lidClosed), m_lidHalfClosed(other.m_lidHalfClosed),
      m_pupilOffset(other.m_pupilOffset), m_limitPoints(other.m_limitPoints),
      m_limitAngles(other.m_limitAngles), m_limitSpan(other.m_limitSpan),
      m_pupilRadius(other.m_pupilRadius),
      m_pupilAnchor(other.m_pupilAnchor), m_pupilSize(other.m_pupilSize),
      m_frameIndex(other.m_frameIndex), m_lookAtFixedPoint(other.m_lookAtFixedPoint),
      m_lookPoint(other.m_lookPoint), m_pupilRotates(other.m_pupilRotates) {
  std::copy(other.m_frameRadius, other.m_frameRadius + FRAME_COUNT, m_frameRadius);
}

EntityEyeball::~EntityEyeball() = default;

// The index starts at -1, so the first call always loads a radius. Later calls return early on an
// unchanged level, which leaves a radius given through setPupilRadius in place.
void EntityEyeball::selectFrame(int index) {
  index = std::min(std::max(index, 0), FRAME_COUNT - 1);
  if (index == m_frameIndex)
    return;
  m_frameIndex = index;
  m_pupilRadius = m_frameRadius[index];
}

void EntityEyeball::setLookTarget(bool fixed, const Point2D &point) {
  m_lookAtFixedPoint = fixed;
  m_lookPoint = point;
}

void EntityEyeball::setBoneName(const std::string &name) { m_boneName = name; }

BonePose *EntityEyeball::getBone(ElementEntity &entity) {
  SkeletonPose *pose = entity.getSkeletonPose();
  return pose ? pose->findBone(m_boneName) : nullptr;
}

void EntityEyeball::setScaleCellName(const std::string &name) {
  m_hasScaleCell = true;
  m_scaleCellName = name;
}

void EntityEyeball::markImagesUsed() {
  for (MipSet *set :
       {m_backImage, m_openImage, m_frontImage, m_pupilImage, m_closedLidImage, m_halfLidImage})
    if (set)
      set->markNeeded();
}

void EntityEyeball::addLimitPoint(double x, double y) {
  m_limitPoints.push_back(Point2D(x, y));
  m_limitAngles.push_back(angleOfPoint(m_limitPoints.back()));
}

// Each call negates y, so a second call would turn the outline back over. A point given as (0, 10)
// becomes (0, -10) and its stored angle goes from 270 to 90, which puts counter-clockwise input in
// rising order.
void EntityEyeball::finishLimitPoints() {
  if (m_limitPoints.empty())
    return;
  for (size_t i = 0; i < m_limitPoints.size(); ++i) {
    Point2D &p = m_limitPoints[i];
    p.y = -p.y;
    m_limitAngles[i] = angleOfPoint(p);
  }
  Point2D low = m_limitPoints[0], high = low;
  for (const Point2D &p : m_limitPoints) {
    low = Point2D(std::min(low.x, p.x), std::min(low.y, p.y));
    high = Point2D(std::max(high.x, p.x), std::max(high.y, p.y));
  }
  m_limitSpan = std::hypot(high.x - low.x, high.y - low.y);
}

void EntityEyeball::resetLook() { m_pupilOffset = computeLookOffset(0.0); }

void EntityEyeball::setBackImage(const std::string &name) { m_backImage = findMipSet(name); }
void EntityEyeball::setOpenImage(const std::string &name) { m_openImage = findMipSet(name); }
void EntityEyeball::setFrontImage(const std::string &name) { m_frontImage = findMipSet(name); }
void EntityEyeball::setPupilImage(const std::string &name) { m_pupilImage = findMipSet(name); }
void EntityEyeball::setClosedLidImage(const std::string &name) {
  m_closedLidImage = findMipSet(name);
}
void EntityEyeball::setHalfLidImage(const std::string &name) { m_halfLidImage = findMipSet(name); }

void EntityEyeball::setFrameRadius(double radius, int index) {
  if (index >= 0 && index < FRAME_COUNT)
    m_frameRadius[index] = radius;
}

double EntityEyeball::getFrameRadius(int index) const {
  return index >= 0 && index < FRAME_COUNT ? m_frameRadius[index] : 0.0;
}

// With vertices at 0, 90, 180 and 270 degrees, a look of 315 lies between the last and the first:
// a is 3, b wraps to 0 and t is 45 / 90 = 0.5, the middle of that edge. Shortening the result by
// the pupil radius makes the pupil's rim, not its centre, meet the outline. Without an outline the
// offset is zero.
Point2D EntityEyeball::computeLookOffset(double angle) const {
  const int n = static_cast<int>(m_limitPoints.size());
  if (n == 0)
    return Point2D();
  const double x = wrapAngle360(angle);
  // The scan needs rising angles. An angle below the first vertex matches none and keeps this
  // default, the edge that closes the outline.
  int a = n - 1;
  for (int i = n - 1; i >= 0; --i)
    if (m_limitAngles[(size_t)i] <= x) {
      a = i;
      break;
    }
  const int b = (a + 1) % n;
  const Point2D &A = m_limitPoints[(size_t)a];
  const Point2D &B = m_limitPoints[(size_t)b];
  const double angleA = m_limitAngles[(size_t)a];
  // One vertex, or an edge whose ends share an angle, has no width to
  // divide by: the look stays on A.
  const double span = wrapAngleDifference(m_limitAngles[(size_t)b], angleA);
  const double t = span != 0.0 ? wrapAngleDifference(x, angleA) / span : 0.0;
  Point2D P(A.x + t * (B.x - A.x), A.y + t * (B.y - A.y));
  const double length = std::sqrt(P.x * P.x + P.y * P.y);
  P.setLength(length - m_pupilRadius);
  return P;
}

Matrix EntityEyeball::eyeMatrix(ElementEntity &entity, const BonePose &bone) const {
  return entity.getWorldMatrix().multiplyFloat(bone.getTipMatrix());
}

// Only the direction of the point counts, so near and far targets on one line give the same
// offset. That is also why the scale cell, which scales both axes alike, can be left out of the
// matrix here.
Point2D EntityEyeball::offsetToward(ElementEntity &entity, const BonePose &bone,
                                    const Point2D &point) const {
  const Point2D L = eyeMatrix(entity, bone).inverse().transformPoint(point);
  return computeLookOffset(angleOfPoint(L));
}

// Without a bone, or without an arrow to look at, the pupil stays where it was; the blink runs on
// regardless. A fixed point is taken at once, with no glide.
void EntityEyeball::update(ElementEntity &entity) {
  if (const BonePose *bone = getBone(entity)) {
    if (m_lookAtFixedPoint) {
      m_pupilOffset = offsetToward(entity, *bone, m_lookPoint);
    } else {
      PlayServices *window = PlayServices::get();
      Point2D lookPoint;
      if (window && window->getHelperArrowLookPoint(&entity, lookPoint)) {
        const Point2D W = offsetToward(entity, *bone, lookPoint);
        // The longest move allowed in this step: a span of 30 and a step of 0.01 s give 1 unit.
        const double s = g_stepTime * m_limitSpan / GLIDE_TIME;
        Point2D d(W.x - m_pupilOffset.x, W.y - m_pupilOffset.y);
        const double distance = std::sqrt(d.x * d.x + d.y * d.y);
        // Landing exactly on the target prevents overshoot and keeps a zero-length difference away
        // from normalize.
        if (distance <= s) {
          m_pupilOffset = W;
        } else {
          d.normalize();
          m_pupilOffset = Point2D(m_pupilOffset.x + d.x * s, m_pupilOffset.y + d.y * s);
        }
      }
    }
  }
  updateBlink();
}

// With the normal phase the lid is half closed up to 0.05 s, closed up to 0.10 and half closed up
// to 0.15, and then the blink ends. endBlink leaves the lid flags alone; the next step, no longer
// blinking, clears them.
void EntityEyeball::updateBlink() {
  const double e = KInput::isKeyDown(KEY_SLOW_BLINK) ? 2.0 * BLINK_PHASE : BLINK_PHASE;
  m_blinkTimer += g_stepTime;
  if (!m_blinking) {
    m_lidClosed = m_lidHalfClosed = false;
    if (m_blinkTimer >= m_nextBlink) {
      m_blinking = true;
      m_blinkTimer = 0.0;
    }
    return;
  }
  if (m_halfLidImage && !KInput::isKeyDown(KEY_NO_HALF_LID)) {
    // Half, closed, half, then open, a phase each.
    if (m_blinkTimer > 3.0 * e) {
      endBlink();
    } else {
      const bool closed = m_blinkTimer > e && m_blinkTimer <= 2.0 * e;
      m_lidClosed = closed;
      m_lidHalfClosed = !closed;
    }
    return;
  }
  m_lidClosed = true;
  m_lidHalfClosed = false;
  if (m_blinkTimer >= e)
    endBlink();
}

// Zeroing the timer makes the new wait count from the end of this blink.
void EntityEyeball::endBlink() {
  m_blinking = false;
  m_blinkTimer = 0.0;
  m_nextBlink = drawNextBlink();
}

void EntityEyeball::drawPicture(MipSet *set, const Matrix &matrix, float alpha) const {
  if (!set)
    return;
  int level = std::min(std::max(m_frameIndex, 0), FRAME_COUNT - 1);
  // A level the set lacks would leave the last selection in place.
  set->clampLevel(level);
  if (!set->getLevel(level))
    return;
  set->selectLevel(level);
  ImageMap *map = set->currentMap;
  if (!map)
    return;
  map->setCell(set->currentCell);
  map->drawWithMatrixFourColours(matrix, whiteColour, whiteColour, whiteColour, whiteColour, alpha);
}

void EntityEyeball::drawPupil(const Matrix &eye, float alpha) {
  if (!m_pupilImage)
    return;
  const Point2D p(m_pupilOffset.x + m_pupilAnchor.x - m_pupilSize.x * 0.5,
                  m_pupilOffset.y + m_pupilAnchor.y - m_pupilSize.y * 0.5);
  Matrix local;
  local.translate(p.x, p.y);
  if (!m_pupilRotates)
    local.rotate(-eye.getRotation());
  drawPicture(m_pupilImage, eye.multiply(local), alpha);
}

// The order is the stacking: the pupil lies under the front picture, and the lids come last to
// cover it, since the pupil is drawn during a blink too. Without the bone, or when a scale cell is
// named but not found, nothing is drawn.
void EntityEyeball::drawOnSkeleton(ElementEntity &entity, const Matrix &matrix, float alpha) {
  const BonePose *bone = getBone(entity);
  if (!bone)
    return;
  Matrix scale;
  if (m_hasScaleCell) {
    const SkeletonPose *pose = entity.getSkeletonPose();
    const CellPose *cell = pose ? pose->findCell(m_scaleCellName) : nullptr;
    if (!cell)
      return;
    scale.scale((cell->scaleFactorX + cell->scaleFactorY) * 0.5);
  }
  const Matrix E = matrix.multiplyFloat(bone->getTipMatrix()).multiply(scale);
  drawPicture(m_backImage, E, alpha);
  if (!m_lidClosed && !m_lidHalfClosed)
    drawPicture(m_openImage, E, alpha);
  drawPupil(E, alpha);
  drawPicture(m_frontImage, E, alpha);
  if (m_lidClosed)
    drawPicture(m_closedLidImage, E, alpha);
  if (m_lidHalfClosed)
    drawPicture(m_halfLidImage, E, alpha);
}
