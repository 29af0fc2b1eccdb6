#pragma once

#include <string>
#include <utility>
#include <vector>

#include "catalogue/CatalogueSupport.h"

class ControllerAttack;
class ControllerAvoid;
class ControllerContinueDirection;
class ControllerEvade;
class ControllerScriptableGoTo;
class ElementEntity;
class ElementEntityDefs;

// The steps the snowy levels' variants are written in: each controller is
// made with its rules, then its speed, acceleration and affect distance, as
// the levels set them.
namespace house {

typedef std::vector<std::string> Names;
typedef std::vector<std::pair<std::string, int>> Targets;

// A copy of `copies`, counted as that kind.
void variant(ElementEntityDefs &registry, const char *name, const char *copies,
             const catalogue::Settings &settings);
// A copy counted as another kind; an empty `countedAs` counts it as none.
void variantCountedAs(ElementEntityDefs &registry, const char *name, const char *copies,
                      const char *countedAs, const catalogue::Settings &settings);
// A copy with a category of its own, still counted as `copies`.
void variantOwnCategory(ElementEntityDefs &registry, const char *name, const char *copies,
                        const catalogue::Settings &settings);

void turning(ElementEntity &e, double rate, double acceleration);
// An eat rule: target, size condition, code, very-hard flag, list.
void rule(ElementEntity &e, const char *target, int condition, int code, int veryHard, int list);
void anyRule(ElementEntity &e, int condition, int code, int list);

// Flees a larger player, and larger entities of `also`, within `gap`.
ControllerEvade *evade(double speed, double accel, double gap = 400, const Names &also = Names());
// Steers round every entity but `except`.
ControllerAvoid *avoid(double speed, double accel, double lookAhead, const Names &except = Names());
// Steers round the named kinds alone.
ControllerAvoid *avoidOnly(double speed, double accel, double lookAhead, const Names &kinds);
// Turns every entity off, then on again for the named kinds.
ControllerAvoid *avoidNoneBut(double speed, double accel, double lookAhead, const Names &kinds);
// Hunts a smaller player, or the given targets, within `distance`.
ControllerAttack *attack(double speed, double accel, double distance,
                         const Targets &targets = Targets{{"player", catalogue::SMALLER}});
// The same, throwing: the thrower's settings come between the acceleration
// and the distance.
struct Throw {
  const char *projectile;
  double fireDelay, launchSpeed, sizeFactor;
  bool spins;
  double spin;
  bool angled;
  double launchAngle;
  double minSize, fireInterval, offsetAhead, offsetSide, maxFireAngle;
  int maxProjectiles;
};
ControllerAttack *thrower(double speed, double accel, double distance, const Targets &targets,
                          const Throw &settings);
ControllerContinueDirection *keepDirection(double speed, double accel);
// Sent to a point by the level's script; drives first.
ControllerScriptableGoTo *goTo();

// The variant groups, in the builder's order.
void buildObjectVariants(ElementEntityDefs &registry);
void buildBeaverAndBlackBearVariants(ElementEntityDefs &registry);
void buildBearMooseAndVehicleVariants(ElementEntityDefs &registry);
void buildPeopleAndProjectileVariants(ElementEntityDefs &registry);

} // namespace house
