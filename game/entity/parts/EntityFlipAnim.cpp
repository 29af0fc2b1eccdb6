#include "entity/parts/EntityFlipAnim.h"

#include "maths/Matrix.h"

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

void EntityFlipAnim::drawScale(Matrix &) const {}
