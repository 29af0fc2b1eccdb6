#pragma once

class ControllerAttack;
class ControllerAvoid;
class ControllerEvade;

// The movement controllers the variant builders attach, made with their
// defaults and given their rule, speed, acceleration and affect distance in
// that order. A negative distance keeps the controller's default. The
// caller attaches the result with ElementEntity::addController.
namespace catalogue {

// Flees player creatures larger than its entity.
ControllerEvade *evade(double speed, double accel, double affectDist = -1.0);
// Hunts player creatures smaller than its entity.
ControllerAttack *attack(double speed, double accel, double affectDist = -1.0);
// Steers around what lies ahead; the look-ahead factor is its affect
// distance. It gets no rule: the caller adds the ones it needs.
ControllerAvoid *avoid(double speed, double accel, double lookAhead);

} // namespace catalogue
