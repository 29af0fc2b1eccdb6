/*
 * Applies animation rates and motion settings to walking creatures. A creature gets one of the two
 * animation schemes and then a motion set; crawlerSet does both in one call.
 */
#include "catalogue/WalkSchemes.h"

#include "entity/ElementEntity.h"

namespace catalogue {

namespace {
const double kIdleBelow = 0.1;
const double kCrawlerSpinRate = 0.35;
} // namespace

MotionSet animalMotionSet() { return MotionSet{4, 200, 1200}; }

MotionSet peopleMotionSet() { return MotionSet{8, 300, 6000}; }

void walkScheme(ElementEntity &e, const WalkRate &walk, const Settings &betweenSteps) {
  e.setWalkStyle(true, false);
  // The hook is optional: crawlerSet passes none, and the step is then skipped.
  if (betweenSteps)
    betweenSteps(e);
  e.setAnimationRateRange(walk.factor, walk.minimum, walk.maximum);
}

void walkRunScheme(ElementEntity &e, const WalkRate &walk, double runFrom, const WalkRate &run) {
  // One call carries both limits and both rates: with runFrom 1.8, walking covers 0.1 to 1.8 and
  // running starts there.
  e.setWobbleDefaults(true, kIdleBelow, runFrom, walk.factor, walk.minimum, walk.maximum,
                      run.factor, run.minimum, run.maximum);
}

void creatureMotion(ElementEntity &e, double spinRate, const MotionSet &set) {
  e.setSpinRate(spinRate);
  e.setGripNeedsFlag(true);
  e.setGripEnabled(true);
  e.setSteerFlag(false);
  e.setFriction(0.0f);
  e.setDampingPairA(4);
  e.setDampingPairB(set.angularDamping);
  e.setMaxTurnRate(set.maxTurnRate);
  e.setTurnAcceleration(set.turnAcceleration);
}

void crawlerSet(ElementEntity &e, const WalkRate &walk) {
  walkScheme(e, walk);
  creatureMotion(e, kCrawlerSpinRate, animalMotionSet());
}

} // namespace catalogue
