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

} // namespace

LightRay::LightRay(GameWindow *window, LightRays *set) : window(window), set(set) {}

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
  const Point2D d(reference.x - lastReference.x, reference.y - lastReference.y);
  const Point2D shift(-d.x * parallaxX, -d.y * parallaxY);
  age += (float)dt;
  if (age > lifetime) {
    finished = true;
    return;
  }
  velocity.x += randomRange(-30.0, 30.0) * dt;
  position.x += dt * velocity.x * parallaxX + shift.x;
  position.y += dt * velocity.y * parallaxY + shift.y;
  const double span = high.x - low.x;
  if (position.x < low.x)
    position.x += span;
  else if (position.x > high.x)
    position.x -= span;
  const Point2D v(position.x - sun.x, position.y - sun.y);
  angle = (float)(atan2Degrees(-v.y, v.x) + 90.0);
  if (age < FADE_TIME)
    opacity = 2.0f * age;
  else if (age < lifetime - FADE_TIME)
    opacity = 1.0f;
  else
    opacity = std::min(1.0f, std::max(0.0f, 2.0f * (lifetime - age)));
  opacity *= intensity;
  lastReference = reference;
}

void LightRay::draw(const Matrix &view, double alpha, double sizeFactor) const {
  NamedCell *picture = set ? set->getPicture() : nullptr;
  if (!picture || !picture->map)
    return;
  ImageMap *map = picture->map;
  picture->select();
  map->resetColour();
  const ImageMapCell &cell = map->getCell(picture->index);
  const double s = view.getScale();
  const double w = s * width * sizeFactor * 0.5;
  const double l = s * length * sizeFactor;
  Point2D corners[4] = {Point2D(-w, 0.0), Point2D(w, 0.0), Point2D(-w, l), Point2D(w, l)};
  for (Point2D &c : corners) {
    c.rotate(angle);
    c.set(c.x + position.x, c.y + position.y);
  }
  // A shaft that is clear or wholly off the screen costs its fill for
  // nothing.
  if (!(alpha * opacity > 0.0))
    return;
  double screenW = Options::getDesignWidth(), screenH = Options::getDesignHeight();
  if (const Options *options = Options::peekInstance()) {
    if (options->getActiveWidth() > 0 && options->getActiveHeight() > 0) {
      screenW = options->getActiveWidth();
      screenH = options->getActiveHeight();
    }
  }
  double x1 = 1e300, y1 = 1e300, x2 = -1e300, y2 = -1e300;
  for (const Point2D &c : corners) {
    const Point2D on = view.transformPoint(c);
    x1 = std::min(x1, on.x);
    y1 = std::min(y1, on.y);
    x2 = std::max(x2, on.x);
    y2 = std::max(y2, on.y);
  }
  if (x2 < 0.0 || y2 < 0.0 || x1 > screenW || y1 > screenH)
    return;
  map->drawSourceRectWithMatrix((float)cell.x1, (float)cell.y1, (float)cell.x2, (float)cell.y2,
                                view, (float)corners[0].x, (float)corners[0].y,
                                (float)corners[1].x, (float)corners[1].y, (float)corners[3].x,
                                (float)corners[3].y, (float)corners[2].x, (float)corners[2].y,
                                1.0f, 1.0f, 1.0f, (float)(alpha * opacity));
}

LightRays::LightRays(GameWindow *window, WaterArea *area, double spacing, double speedMin,
                     double speedMax, double alpha, double sizeFactor, double spawnDepth,
                     double reserve)
    : m_window(window), m_area(area), m_speedMin(speedMin), m_speedMax(speedMax), m_alpha(alpha),
      m_sizeFactor(sizeFactor), m_spawnDepth(spawnDepth), m_reserve(reserve) {
  const Point2D tl = area->getTopLeft(), br = area->getBottomRight();
  m_width = std::min(br.x - tl.x, area->getWindowWidth());
  m_height = std::min(br.y - tl.y, area->getVisibleHeight());
  double count = spacing > 0.0 ? std::floor(m_width / spacing) : 0.0;
  const Options *options = Options::peekInstance();
  if (options && !options->getDetailFlag2()) {
    count = std::floor(count / 4.0);
    m_alphaScale = 2.0f;
  }
  const int rays = std::isfinite(count) && count > 0.0 ? (int)std::min(count, 1e5) : 0;
  for (int i = 0; i < rays; ++i)
    m_idle.push_back(new LightRay(window, this));
  m_active.reserve(m_idle.size());
  m_picture = ImageMaps::getInstance()->getNamedCell("lightray2");
}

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

  while (!m_idle.empty()) {
    LightRay *ray = m_idle.back();
    m_idle.pop_back();
    ray->reset();
    ray->intensity = randomRangeF(0.7f, 1.0f);
    ray->lifetime = randomRangeF(1.1f, 2.2f);
    if (randomiseAges)
      ray->age = randomRangeF(0.0f, ray->lifetime);
    ray->velocity.set(randomRange(-40.0, 40.0), 0.0);
    ray->position.set(randomRange(xL, xR), spawnLine);
    ray->width = randomRangeF(120.0f, 140.0f);
    ray->length = randomRangeF(900.0f, 1500.0f);
    ray->parallaxX = randomRange(m_speedMin, m_speedMax);
    ray->parallaxY = 1.0;
    ray->lastReference = reference;
    m_active.push_back(ray);
  }

  const Point2D sun(0.0, tl.y - SUN_HEIGHT - reference.y);
  const Point2D low(xL, yT), high(xR, yB);
  size_t kept = 0;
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
  m.translateByPoint(m_lastReference);
  const double q = alpha * m_alphaScale;
  for (const LightRay *ray : m_active)
    ray->draw(m, m_alpha * q, m_sizeFactor);
}
