/*
 * Moves a view and eases its zoom once per frame, in a fixed order: brake the velocity near the
 * bounds, move, steer the scale rate, clamp the scale, then shift the view for the inner box and
 * finally for the edges. Each shift needs a freshly made view, because position and scale have
 * changed since the last one. The mode supplies the two zoom accelerations that steer the rate.
 */
#include "world/Camera.h"

#include <algorithm>
#include <cmath>

#include "core/Options.h"
#include "graphics/ViewTransform.h"
#include "world/InjuryOverlay.h"
#include "world/ViewFromCamera.h"
#include "world/ViewParams.h"
#include "core/Cheats.h"
#include "shell/Manager.h"
#include "shell/Timer.h"

namespace {

// The speed limit falls linearly over the last 200 units: with 50 left it is 12000 * 0.25 = 3000,
// and at the bound it is 0.
const double EDGE_BRAKE_DISTANCE = 200.0;
const double EDGE_BRAKE_SPEED = 12000.0;

// A view already past a bound has a negative distance, which clamps to 0 and stops outward motion
// only.
double clamp01(double k) { return std::min(1.0, std::max(0.0, k)); }

} // namespace

Camera::Camera() : m_injuryOverlay(new InjuryOverlay()) {}

Camera::~Camera() { delete m_injuryOverlay; }

void Camera::setMode(int mode) {
  m_mode = mode;
  // Only these modes index the two-entry arrays; others leave the current accelerations alone.
  if (mode == 0 || mode == 1) {
    m_zoomInAcceleration = m_modeZoomIn[mode];
    m_zoomOutAcceleration = m_modeZoomOut[mode];
  }
}

void Camera::restoreZoomOutAcceleration() {
  if (m_mode == 0 || m_mode == 1)
    m_zoomOutAcceleration = m_modeZoomOut[m_mode];
}

void Camera::drawInjury(int left, int top, int right, int bottom) {
  m_injuryOverlay->draw(left, top, right, bottom);
}

void Camera::getTargetScreenSize(int &width, int &height) {
  width = 0;
  height = 0;
  if (Options *options = Options::peekInstance()) {
    width = options->getActiveWidth();
    height = options->getActiveHeight();
  }
  switch (Cheats::getInstance()->screenPreview) {
  case 1:
  case 2:
    width = 800;
    height = 600;
    break;
  case 3:
  case 4:
    width = 1024;
    height = 768;
    break;
  case 5:
  case 6:
    width = 1136;
    height = 640;
    break;
  case 7:
  case 8:
    width = 960;
    height = 640;
    break;
  default:
    break;
  }
  // Without a display mode the view would have no size to measure by.
  width = std::max(1, width);
  height = std::max(1, height);
}

void Camera::update(double edgeLeft, double edgeRight, double edgeTop, double edgeBottom,
                    bool keepInner, double innerLeft, double innerRight, double innerTop,
                    double innerBottom, int cameraIndex, int cameraCount) {
  m_shrinking = false;
  const double dt = g_stepTime;

  int w = 0, h = 0;
  getTargetScreenSize(w, h);
  ViewTransform v;
  // The view does not follow the camera by itself, so call this after changing position or scale
  // and before reading its edges.
  auto remakeView = [&]() { setFromCamera(v, *this, 1.0, 1.0, 0, 0, w, h, false, ViewParams()); };
  remakeView();

  int insetLeft = Manager::getScreenInsetLeft();
  int insetRight = Manager::getScreenInsetRight();
  const int insetTop = 0, insetBottom = 0;
  if (cameraCount > 1) {
    const Options *options = Options::peekInstance();
    const bool sideBySide = !options || options->isSplitScreenVertical();
    if (sideBySide) {
      if (cameraIndex == 0)
        insetLeft = 0;
      else if (cameraIndex == 1)
        insetRight = 0;
    }
  }
  // Insets widen the bounds: with the level edge at 0 and an inset worth 80 units, the view may
  // reach -80.
  const double leftBound = edgeLeft - v.screenLengthToWorldX(insetLeft);
  const double rightBound = edgeRight + v.screenLengthToWorldX(insetRight);
  const double topBound = edgeTop - v.screenLengthToWorldY(insetTop);
  const double bottomBound = edgeBottom + v.screenLengthToWorldY(insetBottom);

  // Close to a bound the camera may only move toward it slower and slower.
  m_velocity.x =
      std::max(m_velocity.x, -EDGE_BRAKE_SPEED * clamp01((v.left - leftBound) / EDGE_BRAKE_DISTANCE));
  m_velocity.x =
      std::min(m_velocity.x, EDGE_BRAKE_SPEED * clamp01((rightBound - v.right) / EDGE_BRAKE_DISTANCE));
  m_velocity.y =
      std::max(m_velocity.y, -EDGE_BRAKE_SPEED * clamp01((v.top - topBound) / EDGE_BRAKE_DISTANCE));
  m_velocity.y = std::min(m_velocity.y,
                          EDGE_BRAKE_SPEED * clamp01((bottomBound - v.bottom) / EDGE_BRAKE_DISTANCE));
  m_position.x += m_velocity.x * dt;
  m_position.y += m_velocity.y * dt;

  const double diff = m_targetScale - m_scale;
  // While the rate still runs away from the target, it is only braked toward 0; the easing below
  // starts once the signs agree.
  if (diff > 0 && m_scaleRate < 0) {
    m_scaleRate += dt * m_zoomOutAcceleration;
  } else if (diff < 0 && m_scaleRate > 0) {
    m_scaleRate -= dt * m_zoomInAcceleration;
    m_shrinking = true;
  } else {
    // A rate near 0 would divide by almost nothing, so the target counts as very far off and the
    // rate builds up.
    const double timeToTarget = std::fabs(m_scaleRate) < 0.0001 ? 1000000.0 : diff / m_scaleRate;
    double a = m_zoomOutAcceleration;
    if (diff < 1e-7) {
      a = -m_zoomInAcceleration;
      m_shrinking = true;
    }
    // Compares the time to stop with the time to arrive. At rate 0.5, acceleration 0.1 and
    // difference 1, stopping takes 5 and arriving 2, so it brakes.
    if (m_scaleRate / a > timeToTarget)
      m_scaleRate -= a * dt;
    else
      m_scaleRate += a * dt;
    const double step = m_scaleRate * dt;
    const bool passes = (step > 0 && diff > -1e-7 && step > diff) ||
                        (step < 0 && diff < 1e-7 && step < diff);
    // Snaps to the target only if one frame's acceleration could cancel the rate; a faster pass
    // overshoots and is turned back in later frames.
    if (passes && std::fabs(a * dt) * 1.0001 >= std::fabs(m_scaleRate)) {
      m_scale = m_targetScale;
      m_scaleRate = 0.0;
    }
  }
  m_scaleRate = std::min(m_maxScaleRate, std::max(-m_maxScaleRate, m_scaleRate));
  m_scale += dt * m_scaleRate;
  // The view may never be larger than the bounds. Edges that leave no room
  // still leave the smallest scale, never 0 or less.
  const double largest = std::max(
      MIN_SCALE, std::min((rightBound - leftBound) / w, (bottomBound - topBound) / h));
  // For bounds 1600 by 900 on an 800 by 600 screen the limits are 2 and 1.5, so the scale stops at
  // 1.5.
  m_scale = std::min(largest, std::max(MIN_SCALE, m_scale));

  if (keepInner) {
    remakeView();
    double dx = 0.0, dy = 0.0;
    if (v.left > innerLeft)
      dx += innerLeft - v.left;
    if (innerRight > v.right)
      dx += innerRight - v.right;
    if (v.top > innerTop)
      dy += innerTop - v.top;
    if (innerBottom > v.bottom)
      dy += innerBottom - v.bottom;
    m_position.x += dx;
    m_position.y += dy;
  }

  // Edges come last so that their shift overrides the inner box. With the left bound at 0 and the
  // view starting at -30, the centre moves 30 right.
  remakeView();
  double dx = 0.0, dy = 0.0;
  if (leftBound > v.left)
    dx += leftBound - v.left;
  if (v.right > rightBound)
    dx += rightBound - v.right;
  if (topBound > v.top)
    dy += topBound - v.top;
  if (v.bottom > bottomBound)
    dy += bottomBound - v.bottom;
  m_position.x += dx;
  m_position.y += dy;

  m_injuryOverlay->update();
}
