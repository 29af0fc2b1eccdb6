/*
 * Runs a timed squash that is deepest at half its length, the moment at which the body is turned
 * and the entity mirrored. The update owns the clock and the progress flags, and drawScale derives
 * the squash from them without changing them.
 */
#include "entity/parts/EntityFlipAnim.h"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "entity/ElementEntity.h"
#include "maths/Matrix.h"
#include "shell/Timer.h"

namespace {

const double DEG_TO_RAD = 0.017453292519943295;

} // namespace

EntityFlipAnim::EntityFlipAnim() = default;

void EntityFlipAnim::start(double fromAngle, double toAngle, double axis, double seconds) {
  running = true;
  halfDone = false;
  startAngle = fromAngle;
  targetAngle = toAngle;
  squashAxis = axis;
  time = 0.0;
  duration = seconds;
}

void EntityFlipAnim::update(ElementEntity &entity) {
  time += g_stepTime;
  if (!running)
    return;
  const double p = time / duration;
  // Tested before the end, so a step long enough to pass both marks still turns and mirrors.
  if (p > 0.5 && !halfDone) {
    halfDone = true;
    if (kind == 0) {
      if (b2Body *body = entity.getBody()) {
        if (body->GetType() != b2_staticBody)
          body->SetAngularVelocity(0.0f);
        // The body's angle is the negated heading, in radians.
        body->SetTransform(body->GetPosition(), static_cast<float>(-targetAngle * DEG_TO_RAD));
        body->SetAwake(true);
      }
    }
    if (kind == 0 || kind == 1) {
      entity.setFlipY(!entity.getFlipY());
      entity.recalcSize();
    }
  }
  if (p >= 1.0)
    running = false;
}

void EntityFlipAnim::drawScale(Matrix &matrix) const {
  double p = time / duration;
  if (steps > 0)
    p = std::floor(steps * p) / steps;
  // Rises to 1 at the middle and falls again: a quarter of the way through, v is 0.5 and the scale
  // 0.825; at the middle the scale is 0.65.
  const double v = std::min(1.0, std::max(0.0, halfDone ? 1.0 - 2.0 * (p - 0.5) : 2.0 * p));
  const double s = 1.0 - 0.35 * v;
  if (kind == 0) {
    matrix.rotate(-squashAxis);
    matrix.scaleY(s);
    matrix.rotate(squashAxis);
  } else if (kind == 1) {
    matrix.scaleY(s);
  }
}
