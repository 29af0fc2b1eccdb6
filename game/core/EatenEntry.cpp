/*
 * Swings a kind's copy back and forth with two motions, spin and wobble, each driven by an
 * acceleration that flips once the angle passes its turning point. updateWobble advances the spin
 * itself and leaves the wobble to stepWobble, giving both the same frame step and jitter.
 */
#include "core/EatenEntry.h"

#include <algorithm>
#include <cmath>

#include "data/RandomNumbers.h"
#include "shell/Timer.h"

namespace {

const double SPIN_ACCEL = 5.0;
const double SPIN_LIMIT = 5.0;
const double SPIN_TURN = 3.0;
const double WOBBLE_ACCEL = 50.0;
const double WOBBLE_LIMIT = 15.0;
const double WOBBLE_TURN = 5.0;

} // namespace

double stepWobble(double &angle, double &speed, double &accel, double dt, double jitter) {
  if (accel == 0.0)
    accel = WOBBLE_ACCEL;
  speed = std::min(WOBBLE_LIMIT, std::max(-WOBBLE_LIMIT, speed + accel * dt * jitter));
  angle += dt * speed * jitter;
  // Into (-180, 180] for the turning test.
  angle = std::fmod(angle, 360.0);
  if (angle > 180.0)
    angle -= 360.0;
  else if (angle <= -180.0)
    angle += 360.0;
  if (angle > WOBBLE_TURN)
    accel = -WOBBLE_ACCEL;
  else if (angle < -WOBBLE_TURN)
    accel = WOBBLE_ACCEL;
  // The angle is above -180 and at most 180 here, so this is 0 or -360: -2 gives -360 and becomes
  // 358.
  const double taken = 360.0 * std::floor(angle / 360.0);
  angle -= taken;
  return taken;
}

EatenEntry::EatenEntry()
    : kindIndex(-1), count(0), spinAngle(randomRange(-3.0, 3.0)), wobbleAngle(randomRange(-5.0, 5.0)) {}

EatenEntry::~EatenEntry() = default;

double EatenEntry::updateWobble() {
  const double dt = g_stepTime;
  const double jitter = randomRange(0.9, 1.1);
  // Zero means the spin has not started; its first direction is picked at random.
  if (spinAccel == 0.0)
    spinAccel = randomBool() ? SPIN_ACCEL : -SPIN_ACCEL;
  spinSpeed = std::min(SPIN_LIMIT, std::max(-SPIN_LIMIT, spinSpeed + spinAccel * dt * jitter));
  spinAngle += dt * spinSpeed * jitter;
  if (spinAngle > SPIN_TURN)
    spinAccel = -SPIN_ACCEL;
  else if (spinAngle < -SPIN_TURN)
    spinAccel = SPIN_ACCEL;
  return stepWobble(wobbleAngle, wobbleSpeed, wobbleAccel, dt, jitter);
}

void EatenEntry::reset() {
  talliedCount = -1;
  tallyDone = false;
}
