/*
 * Hangs a fixed number of light shafts from a line near the water's surface and draws them as one
 * batch. Each ray sits on either the idle or the active list; update relaunches idle rays, steps
 * the active ones and sends finished rays back. Positions are relative to a reference point that
 * moves with the view, and each ray remembers the last one to work out its parallax. Drawing
 * shifts the view by the reference of the last update, so update comes first.
 */
#include "entity/water/LightRays.h"

#include <algorithm>
#include <cmath>

#include "atlas/ImageMap.h"
#include "atlas/ImageMaps.h"
#include "atlas/NamedCell.h"
#include "core/Options.h"
#include "data/RandomNumbers.h"
#include "entity/water/SpawnWindow.h"
#include "entity/water/WaterArea.h"
#include "maths/Geometry.h"
#include "shell/Timer.h"

namespace {

// The sun stands this far above the area's top, straight above the centre.
const double SUN_HEIGHT = 1000.0;
const float FADE_TIME = 0.5f;
// The layer the shafts share on the software renderer is this many times
// coarser: they are soft across their whole width and length.
const int SOFT_LAYER_SHRINK = 2;

} // namespace

LightRay::LightRay(PlayServices *window, LightRays *set) : window(window), set(set) {}

// Leaves position, velocity, angle and lastReference alone: the relaunch sets all of these but the
// angle, which the first step computes.
void LightRay::reset() {
  intensity = 1.0f;
  opacity = 1.0f;
  width = 1.0f;
  length = 1.0f;
  parallaxX = 1.0;
  parallaxY = 1.0;
  age = 0.0f;
  lifetime = 0.0f;
  finished = false;
}

void LightRay::update(const Point2D &reference, const Point2D &sun, const Point2D &low,
                      const Point2D &high, double dt) {
  // Positions are relative to the reference, so a move of the reference is taken off again, scaled
  // by parallax: a move of 10 at parallax 0.4 shifts the ray by -4.
  const Point2D d(reference.x - lastReference.x, reference.y - lastReference.y);
  const Point2D shift(-d.x * parallaxX, -d.y * parallaxY);
  age += (float)dt;
  // Returns with the old opacity and lastReference still in place; the caller must take a finished
  // ray out, and the next launch renews both.
  if (age > lifetime) {
    finished = true;
    return;
  }
  velocity.x += randomRange(-30.0, 30.0) * dt;
  position.x += dt * velocity.x * parallaxX + shift.x;
  position.y += dt * velocity.y * parallaxY + shift.y;
  // Only x wraps, and by one span at most, so the top of a shaft is not thrown off its line.
  const double span = high.x - low.x;
  if (position.x < low.x)
    position.x += span;
  else if (position.x > high.x)
    position.x -= span;
  // The direction from the sun to the ray's top, turned so that a shaft straight below the sun
  // gets angle 0 and hangs plumb.
  const Point2D v(position.x - sun.x, position.y - sun.y);
  angle = (float)(atan2Degrees(-v.y, v.x) + 90.0);
  // The factor 2 is 1 / FADE_TIME and must change with it. A lifetime of 1.5 s at age 1.25 s gives
  // 0.5. Lifetimes start at 1.1 s, so the two ramps do not overlap.
  if (age < FADE_TIME)
    opacity = 2.0f * age;
  else if (age < lifetime - FADE_TIME)
    opacity = 1.0f;
  else
    opacity = std::min(1.0f, std::max(0.0f, 2.0f * (lifetime - age)));
  opacity *= intensity;
  lastReference = reference;
}

bool LightRay::shape(const Matrix &view, double alpha, double sizeFactor, float out[8],
                     float &shownAlpha) const {
  const double s = view.getScale();
  const double w = s * width * sizeFactor * 0.5;
  const double l = s * length * sizeFactor;
  // Top-left, top-right, bottom-right, bottom-left of the picture.
  Point2D corners[4] = {Point2D(-w, 0.0), Point2D(w, 0.0), Point2D(w, l), Point2D(-w, l)};
  // Rotating before moving turns the shaft about the middle of its top edge, which is where
  // position lies.
  for (Point2D &c : corners) {
    c.rotate(angle);
    c.set(c.x + position.x, c.y + position.y);
  }
  // A shaft that is clear or wholly off the screen costs its fill for
  // nothing.
  if (!(alpha * opacity > 0.0))
    return false;
  double screenW = Options::getDesignWidth(), screenH = Options::getDesignHeight();
  if (const Options *options = Options::peekInstance()) {
    if (options->getActiveWidth() > 0 && options->getActiveHeight() > 0) {
      screenW = options->getActiveWidth();
      screenH = options->getActiveHeight();
    }
  }
  // Tests the box around the four screen corners, so a tilted shaft may be kept although only its
  // box touches the screen.
  double x1 = 1e300, y1 = 1e300, x2 = -1e300, y2 = -1e300;
  for (int k = 0; k < 4; k++) {
    const Point2D on = view.transformPoint(corners[k]);
    x1 = std::min(x1, on.x);
    y1 = std::min(y1, on.y);
    x2 = std::max(x2, on.x);
    y2 = std::max(y2, on.y);
    // The corners go out before the view transform, since the drawing calls are given the matrix
    // as well.
    out[2 * k] = (float)corners[k].x;
    out[2 * k + 1] = (float)corners[k].y;
  }
  if (x2 < 0.0 || y2 < 0.0 || x1 > screenW || y1 > screenH)
    return false;
  // Set only on success: after a false return the caller must not use the alpha or the corners.
  shownAlpha = (float)(alpha * opacity);
  return true;
}

// Draws a single shaft with a call of its own. The view must already be shifted to the reference
// point, as LightRays::draw does for its batch.
void LightRay::draw(const Matrix &view, double alpha, double sizeFactor) const {
  NamedCell *picture = set ? set->getPicture() : nullptr;
  float p[8], a = 0.0f;
  if (!picture || !picture->map || !shape(view, alpha, sizeFactor, p, a))
    return;
  ImageMap *map = picture->map;
  picture->select();
  map->resetColour();
  const ImageMapCell &cell = map->getCell(picture->index);
  map->drawSourceRectWithMatrix((float)cell.x1, (float)cell.y1, (float)cell.x2, (float)cell.y2,
                                view, p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], 1.0f, 1.0f,
                                1.0f, a);
}

LightRays::LightRays(PlayServices *window, WaterArea *area, double spacing, double speedMin,
                     double speedMax, double alpha, double sizeFactor, double spawnDepth,
                     double reserve)
    : m_window(window), m_area(area), m_speedMin(speedMin), m_speedMax(speedMax), m_alpha(alpha),
      m_sizeFactor(sizeFactor), m_spawnDepth(spawnDepth), m_reserve(reserve) {
  const Point2D tl = area->getTopLeft(), br = area->getBottomRight();
  m_width = std::min(br.x - tl.x, area->getWindowWidth());
  m_height = std::min(br.y - tl.y, area->getVisibleHeight());
  // One shaft per spacing of width: 1280 at spacing 40 gives 32. With the detail flag off that
  // falls to 8, drawn at twice the alpha to make up for it.
  double count = spacing > 0.0 ? std::floor(m_width / spacing) : 0.0;
  const Options *options = Options::peekInstance();
  if (options && !options->getDetailFlag2()) {
    count = std::floor(count / 4.0);
    m_alphaScale = 2.0f;
  }
  // The finite test and the cap come before the cast, since converting an infinite or huge value
  // to int is undefined.
  const int rays = std::isfinite(count) && count > 0.0 ? (int)std::min(count, 1e5) : 0;
  for (int i = 0; i < rays; ++i)
    m_idle.push_back(new LightRay(window, this));
  m_active.reserve(m_idle.size());
  m_picture = ImageMaps::getInstance()->getNamedCell("lightray2");
}

// A ray is on exactly one of the two lists between updates, so freeing both deletes each ray once.
LightRays::~LightRays() {
  for (LightRay *ray : m_active)
    delete ray;
  for (LightRay *ray : m_idle)
    delete ray;
}

void LightRays::update(const Point2D &reference, double lineY, bool randomiseAges) {
  update(reference, lineY, randomiseAges, g_stepTimeF);
}

void LightRays::update(const Point2D &reference, double lineY, bool randomiseAges, double dt) {
  const Point2D tl = m_area->getTopLeft();
  double xL, xR, yT, yB;
  spawnWindowAbout(*m_area, reference, xL, xR, yT, yB);
  const double spawnLine = lineY + m_spawnDepth - reference.y;

  // Relaunches every idle ray, so the count of active ones holds steady; a ray that finishes below
  // waits for the next update.
  while (!m_idle.empty()) {
    LightRay *ray = m_idle.back();
    m_idle.pop_back();
    ray->reset();
    ray->intensity = randomRangeF(0.7f, 1.0f);
    ray->lifetime = randomRangeF(1.1f, 2.2f);
    // Random ages keep a fresh set from fading in and out in step.
    if (randomiseAges)
      ray->age = randomRangeF(0.0f, ray->lifetime);
    ray->velocity.set(randomRange(-40.0, 40.0), 0.0);
    ray->position.set(randomRange(xL, xR), spawnLine);
    ray->width = randomRangeF(120.0f, 140.0f);
    ray->length = randomRangeF(900.0f, 1500.0f);
    ray->parallaxX = randomRange(m_speedMin, m_speedMax);
    // A factor of 1 cancels the reference's vertical moves, so the top of the shaft stays at its
    // height in the level.
    ray->parallaxY = 1.0;
    // Makes the first shift zero; with an older reference the ray would jump by the whole distance
    // moved since.
    ray->lastReference = reference;
    m_active.push_back(ray);
  }

  // Sun and rays share the relative frame, so x = 0 is right above the reference. An area top of 0
  // and a reference y of 400 put the sun at -1400.
  const Point2D sun(0.0, tl.y - SUN_HEIGHT - reference.y);
  const Point2D low(xL, yT), high(xR, yB);
  size_t kept = 0;
  // Survivors move to the front in their old order, and the finished ones go to the idle list
  // before the tail is cut off.
  for (size_t i = 0; i < m_active.size(); ++i) {
    LightRay *ray = m_active[i];
    ray->update(reference, sun, low, high, dt);
    if (ray->finished)
      m_idle.push_back(ray);
    else
      m_active[kept++] = ray;
  }
  m_active.resize(kept);
  m_lastReference = reference;
}

void LightRays::draw(const Matrix &view, double alpha) const {
  Matrix m = view;
  // Rays are stored relative to this point, so the view is moved there before any corner is
  // computed.
  m.translateByPoint(m_lastReference);
  const double q = alpha * m_alphaScale;
  if (!m_picture || !m_picture->map)
    return;
  // The shafts are soft and overlap by the dozen: they share one coarse
  // layer on the software renderer rather than a fill each.
  m_corners.clear();
  // Both buffers are kept between draws, so clearing them reuses their memory.
  m_alphas.clear();
  for (const LightRay *ray : m_active) {
    float p[8], a = 0.0f;
    if (!ray->shape(m, m_alpha * q, m_sizeFactor, p, a))
      continue;
    // Eight floats here go with one alpha below, in the same order; a skipped ray adds to neither,
    // which keeps the arrays matched.
    m_corners.insert(m_corners.end(), p, p + 8);
    m_alphas.push_back(a);
  }
  if (m_alphas.empty())
    return;
  ImageMap *map = m_picture->map;
  m_picture->select();
  map->resetColour();
  const ImageMapCell &cell = map->getCell(m_picture->index);
  map->drawSourceRectSoftQuadsWithMatrix((float)cell.x1, (float)cell.y1, (float)cell.x2,
                                         (float)cell.y2, m, m_corners.data(), m_alphas.data(),
                                         (int)m_alphas.size(), SOFT_LAYER_SHRINK);
}
