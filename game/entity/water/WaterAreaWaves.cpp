/*
 * Simulates the water surface as a row of springs 20 units apart that covers a window of the area
 * and follows the view. Moving generators and outside callers push the springs through disturb,
 * and update then moves each spring and spreads its height to its neighbours. The springs sit in a
 * ring, so scrolling moves the ring's start instead of copying columns. The height queries and
 * disturb share the window start and ring start, which scrollWindow must change together. A
 * separate group of methods works out the perspective offset of the surface line from the view.
 */
#include "entity/water/WaterArea.h"

#include <cmath>

#include "core/Options.h"
#include "data/RandomNumbers.h"
#include "graphics/ViewTransform.h"
#include "world/Camera.h"
#include "world/ViewFromCamera.h"
#include "world/ViewParams.h"
#include "shell/Timer.h"

namespace {

const double kColumn = 20.0;

// Stiffness, damping and neighbour spread of the columns, applied once per
// update whatever the step.
const float kStiffness = 0.025f;
const float kDamping = 0.05f;
const float kSpread = 0.05f;

void displaySize(double &width, double &height) {
  width = Options::getDesignWidth();
  height = Options::getDesignHeight();
  if (const Options *options = Options::peekInstance()) {
    if (options->getActiveWidth() > 0 && options->getActiveHeight() > 0) {
      width = options->getActiveWidth();
      height = options->getActiveHeight();
    }
  }
}

// The perspective curve of the surface: slopes per 7-unit step, falling off
// away from 0 on both sides.
double perspectiveCurve(double b) {
  // Past either table the result stays constant: about -42.8 below b = -76 and 51.1 above b = 63.
  // For b = 10 the first step gives 7 * 1.3 = 9.1 and the remaining 3 units add 3 * 1.6, so the
  // result is 13.9.
  static const double kAbove[] = {0.8, 0.64, 0.512, 0.4096, 0.32768, 0.262144, 0.21, 0.1};
  static const double kBelow[] = {1.3, 1.6, 1.3, 1.0, 0.8, 0.6, 0.4, 0.2, 0.1};
  if (b < 0.0) {
    if (b >= -20.0)
      return b;
    double value = -20.0;
    double edge = -20.0;
    for (double slope : kAbove) {
      if (b >= edge - 7.0)
        return value + slope * (b - edge);
      value -= slope * 7.0;
      edge -= 7.0;
    }
    return value;
  }
  double value = 0.0;
  double edge = 0.0;
  for (double slope : kBelow) {
    if (b <= edge + 7.0)
      return value + slope * (b - edge);
    value += slope * 7.0;
    edge += 7.0;
  }
  return value;
}

} // namespace

// j counts columns from the window's left edge, not slots of m_springs. It must not be negative,
// since % would then be able to give a negative index.
const WaterSpring &WaterArea::getColumn(int j) const {
  const int n = getSpringCount();
  return m_springs[static_cast<size_t>((m_ringStart + j) % n)];
}

WaterSpring &WaterArea::getColumn(int j) {
  const int n = getSpringCount();
  return m_springs[static_cast<size_t>((m_ringStart + j) % n)];
}

void WaterArea::buildSprings() {
  const int n = static_cast<int>(std::ceil(m_windowWidth / kColumn)) + 1;
  m_springs.resize(static_cast<size_t>(std::max(n, 1)));
  for (WaterSpring &spring : m_springs) {
    spring.height = randomRangeF(-20.0f, 20.0f);
    spring.velocity = 0.0f;
  }
  // The window fields must be reset before scrollWindow, which works from their old values and
  // fits the window into the area.
  m_ringStart = getSpringCount() / 2;
  m_windowCentre = m_windowStart = m_windowRemainder = 0.0;
  scrollWindow(0.0);
}

void WaterArea::buildGenerators() {
  const double left = m_topLeft.x;
  const double right = m_bottomRight.x;
  for (double x = left; x < right; x += randomRange(200.0, 210.0)) {
    WaveGenerator g;
    g.x = x;
    // With a positive wave strength the two random ranges cannot overlap, so lowerBound stays
    // under upperBound. Strength 10 puts the upper bound in -2.5..-1 and the lower in -7..-3.
    g.upperBound = -randomRange(0.1, 0.25) * m_waveStrength;
    g.lowerBound = -randomRange(0.3, 0.7) * m_waveStrength;
    g.height = randomRange(g.lowerBound, g.upperBound);
    g.speed = 300.0;
    g.maxVelocity = randomRange(1.0, 1.5);
    g.rising = randomBool();
    m_generators.push_back(g);
  }
  for (double x = left; x < right; x += 1000.0) {
    WaveGenerator g;
    g.x = x;
    g.upperBound = -randomRange(0.4, 0.5) * m_waveStrength;
    g.lowerBound = -randomRange(0.6, 0.7) * m_waveStrength;
    g.height = randomRange(g.lowerBound, g.upperBound);
    g.speed = 522.0;
    g.maxVelocity = randomRange(1.0, 1.5);
    g.rising = randomBool();
    m_generators.push_back(g);
  }
}

void WaterArea::update(const Matrix &view) {
  const double dt = g_stepTime;
  const double lineY = getSurfaceLineY(getSurfaceOffset(view, ViewParams()).offset);

  const double left = m_topLeft.x;
  const double right = m_bottomRight.x;
  for (WaveGenerator &g : m_generators) {
    g.x += dt * g.speed;
    // The height swings between its bounds: rising means upwards on screen, so the value falls
    // until it passes lowerBound and then turns. Between the bounds the flag keeps its last
    // direction.
    if (g.lowerBound > g.height)
      g.rising = false;
    else if (g.height > g.upperBound)
      g.rising = true;
    g.acceleration = g.rising ? -randomRange(10.0, 12.0) : randomRange(10.0, 12.0);
    g.velocity += dt * g.acceleration;
    g.velocity = std::max(-g.maxVelocity, std::min(g.maxVelocity, g.velocity));
    g.height += dt * g.velocity;
    disturb(g.x, static_cast<float>(g.height));
    // Subtracting the span instead of jumping to left keeps the overshoot, and with it the spacing
    // of the generators.
    if (g.x > right)
      g.x -= right - left;
  }

  m_phaseA += static_cast<float>(m_waveStrength) * 200.0f * static_cast<float>(dt);
  m_phaseB += static_cast<float>(m_waveStrength) * 40.0f * static_cast<float>(dt);

  // Both new values come from the old height and velocity. A column at height 10 and rest stays at
  // 10 with velocity -0.25, and moves to 9.75 in the next update.
  for (WaterSpring &s : m_springs) {
    const float h = s.height;
    const float v = s.velocity;
    s.height = h + v;
    s.velocity = v - kStiffness * h - kDamping * v;
  }

  const int n = getSpringCount();
  std::vector<float> leftDelta(static_cast<size_t>(n));
  std::vector<float> rightDelta(static_cast<size_t>(n));
  // Heights must stay unchanged in this loop so that each difference is taken from the same state.
  // If a column is 10 and its left neighbour 0, the neighbour gains 0.5 velocity here, and its own
  // turn gives this column -0.5.
  for (int i = 0; i < n; ++i) {
    WaterSpring &s = m_springs[static_cast<size_t>(i)];
    WaterSpring &l = m_springs[static_cast<size_t>((i + n - 1) % n)];
    WaterSpring &r = m_springs[static_cast<size_t>((i + 1) % n)];
    leftDelta[static_cast<size_t>(i)] = kSpread * (s.height - l.height);
    l.velocity += leftDelta[static_cast<size_t>(i)];
    rightDelta[static_cast<size_t>(i)] = kSpread * (s.height - r.height);
    r.velocity += rightDelta[static_cast<size_t>(i)];
  }
  for (int i = 0; i < n; ++i) {
    if (i > 0)
      m_springs[static_cast<size_t>(i - 1)].height += leftDelta[static_cast<size_t>(i)];
    if (i < n - 1)
      m_springs[static_cast<size_t>(i + 1)].height += rightDelta[static_cast<size_t>(i)];
  }

  updateEngines();
  updateLayers(view, lineY, false);
}

void WaterArea::scrollWindow(double x) {
  // A view without a place leaves the window where it is.
  if (!std::isfinite(x))
    return;
  const double left = m_topLeft.x;
  const double right = m_bottomRight.x;
  const double w = m_windowWidth;
  const int n = getSpringCount();
  // e is the distance to move plus the part of a column left over from the last scroll. The two
  // limits keep the window inside the area, and the right one wins if the area is narrower than
  // the window.
  double e = x - m_windowCentre + m_windowRemainder;
  if (left > m_windowStart + e)
    e = left - m_windowStart;
  if (m_windowStart + e + w > right)
    e = right - m_windowStart - w;
  m_windowCentre = m_windowCentre + e - m_windowRemainder;
  // The window start moves in whole columns and the rest waits in the remainder, so springs keep
  // their world positions. With e = 55 the start moves 40, the ring 2 columns, and 15 is left
  // over. Columns that leave on one side come back on the other with their old motion.
  const double steps = std::trunc(e / kColumn);
  m_windowRemainder = e - kColumn * steps;
  m_windowStart = m_windowCentre - w / 2.0 - m_windowRemainder;
  // A far jump may move many rings at once; only the position in the ring
  // matters.
  const long long k = static_cast<long long>(std::fmod(steps, static_cast<double>(n)));
  long long ring = (k + n + m_ringStart) % n;
  if (ring < 0)
    ring += n;
  m_ringStart = static_cast<int>(ring);
}

void WaterArea::disturb(double x, float amount) {
  const int n = getSpringCount();
  // Rounds to the nearest column. Column 0, positions outside the window and NaN are ignored, so c
  // - 1 is a valid column below. An amount of 10 adds 10 at the centre, 9 beside it and 8.1 two
  // columns away.
  const double at = std::floor((x - m_windowStart) / kColumn + 0.5);
  if (!(at > 0.0) || at >= n)
    return;
  const int c = static_cast<int>(at);
  const float d = amount * 0.9f;
  getColumn(c - 1).velocity += d;
  if (c + 1 < n)
    getColumn(c + 1).velocity += d;
  const float d2 = d * 0.9f;
  if (c - 2 >= 0)
    getColumn(c - 2).velocity += d2;
  if (c + 2 < n)
    getColumn(c + 2).velocity += d2;
  getColumn(c).velocity += amount;
}

double WaterArea::getWaveHeightAt(double x) const {
  const double at = std::floor((x - m_windowStart) / kColumn + 0.5);
  if (at >= 1.0 && at < getSpringCount())
    return m_stillLine + getColumn(static_cast<int>(at)).height;
  return m_stillLine;
}

// Blends the two columns around x, where getWaveHeightAt takes the nearest one. With the window at
// 0, x = 50 lies halfway between columns 2 and 3, so heights 4 and 8 give 6 here and 8 there.
double WaterArea::getSmoothWaveHeightAt(double x) const {
  const int n = getSpringCount();
  const double at = std::floor((x - m_windowStart) / kColumn);
  if (!(at >= 1.0 && at < n))
    return m_stillLine;
  const int c = static_cast<int>(at);
  const double t = (x - (m_windowStart + kColumn * c)) / kColumn;
  const double next = getColumn((c + 1) % n).height;
  return m_stillLine + getColumn(c).height * (1.0 - t) + next * t;
}

SurfaceOffset WaterArea::calcSurfaceOffset(const Matrix &view, double lineY) const {
  SurfaceOffset result;
  if (!m_perspectiveSurface) {
    result.offset = -15.0;
    return result;
  }
  double w = 0.0, h = 0.0;
  displaySize(w, h);
  const Point2D centre = view.inverse().transformPoint(Point2D(w / 2.0, h / 2.0));
  // b reaches 0 when the view's centre is 200 units below the line. At 300 below, b is 10 and the
  // offset 13.9.
  const double b = (centre.y - lineY) * 0.1 - 20.0;
  result.deep = b >= 0.0;
  result.offset = perspectiveCurve(b);
  return result;
}

SurfaceOffset WaterArea::getSurfaceOffset(const Matrix &view, const ViewParams &params) const {
  if (!params.active)
    return calcSurfaceOffset(view, m_stillLine);
  Camera *other = params.reverse ? params.transitionCamera : params.playCamera;
  if (!other)
    return calcSurfaceOffset(view, m_stillLine);
  double w = 0.0, h = 0.0;
  displaySize(w, h);
  ViewTransform otherView;
  setFromCamera(otherView, *other, 1.0, 1.0, 0, 0, static_cast<int>(w), static_cast<int>(h), false,
                ViewParams());
  const Matrix m2 = otherView.getMatrix();
  // Finds which world height in the other view falls on the same screen row as this view's still
  // line, so both offsets describe the same place on screen.
  const Point2D screen = view.transformPoint(Point2D(0.0, m_stillLine));
  const double y2 = m2.inverse().transformPoint(screen).y;
  double d = calcSurfaceOffset(m2, y2).offset;
  // A broken ratio leaves the other view's offset as it is.
  const double ratio = std::isfinite(params.ratio) && params.ratio > 0.0 ? params.ratio : 1.0;
  d = params.reverse ? d * ratio : d / ratio;
  const double e = calcSurfaceOffset(view, m_stillLine).offset;
  const double p = params.progress;
  // Progress 0.5 eases to 0.75. With e = -10 and d = 14 the forward blend gives 8, while the
  // reverse one, which runs from d to e, gives -4.
  const double eased = p < 0.0 ? p * p : 1.0 - (1.0 - p) * (1.0 - p);
  SurfaceOffset result;
  result.offset = params.reverse ? (1.0 - eased) * d + eased * e : (1.0 - eased) * e + eased * d;
  result.deep = result.offset >= 0.0;
  return result;
}
