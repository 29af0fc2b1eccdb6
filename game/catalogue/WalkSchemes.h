#pragma once

#include "catalogue/CatalogueSupport.h"

class ElementEntity;

// The animation schemes and motion sets of the creatures that walk on the
// ground seen from above: they push along their heading, damp sideways
// sliding and turn freely, with no turning circle.
namespace catalogue {

// An animation rate: movement x factor, kept within minimum..maximum.
struct WalkRate {
  double factor, minimum, maximum;
};

// Angular damping, largest turning speed (degrees per second) and turning
// acceleration (degrees per second squared).
struct MotionSet {
  double angularDamping, maxTurnRate, turnAcceleration;
};

// Animals and the bowmen: 4, 200, 1200.
MotionSet animalMotionSet();
// People: 8, 300, 6000.
MotionSet peopleMotionSet();

// Idle below 0.1 widths per second, the walk animation from there on at the
// given rate; no swim animation in water. betweenSteps runs between turning
// the walk animation on and setting its rate.
void walkScheme(ElementEntity &e, const WalkRate &walk, const Settings &betweenSteps = Settings());
// Idle below 0.1, the walk animation below runFrom, the run animation from
// there on, each at its own rate.
void walkRunScheme(ElementEntity &e, const WalkRate &walk, double runFrom, const WalkRate &run);

// The motion settings that follow either scheme: spin rate, side grip,
// thrust along the heading, no turning circle, no friction, linear damping
// 4, then the set's angular damping and turning.
void creatureMotion(ElementEntity &e, double spinRate, const MotionSet &set);

// The walk scheme followed by the animal set with a spin rate of 0.35: the
// crawlers.
void crawlerSet(ElementEntity &e, const WalkRate &walk);

} // namespace catalogue
