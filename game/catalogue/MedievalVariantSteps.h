#pragma once

#include <initializer_list>

#include "catalogue/CatalogueSupport.h"

class ControllerAttack;
class ControllerAvoid;
class ControllerContinueDirection;
class ControllerEvade;
class ControllerScriptableGoTo;
class ControllerStationary;
class ElementEntity;
class ElementEntityDefs;
class EntityController;

// The steps the medieval levels' variants are written in: each controller
// is made with its rules, then its speed and acceleration, then its affect
// distance, as the levels set them.
namespace medieval {

// A copy of `copies`, counted as that kind.
void variant(ElementEntityDefs &registry, const char *name, const char *copies,
             const catalogue::Settings &settings);
// A copy counted as no kind.
void uncounted(ElementEntityDefs &registry, const char *name, const char *copies,
               const catalogue::Settings &settings);

void turning(ElementEntity &e, double rate, double acceleration);
// An eat rule: target, size condition, code, very-hard flag, list.
void rule(ElementEntity &e, const char *target, int condition, int code, int veryHard, int list);
void anyRule(ElementEntity &e, int condition, int code, int list);

// One affect rule of an avoiding controller, in the order given.
struct Steer {
  enum Kind { ALL_KINDS, NO_KINDS, NOT, NOT_IF_SMALLER, ONLY, ONLY_ANY_SIZE } kind;
  const char *name;
};
extern const Steer kAll;    // everything its rays meet
extern const Steer kNotAll; // nothing, but for the named kinds
Steer no(const char *name);
Steer noneSmaller(const char *name);
Steer only(const char *name);
Steer onlyAnySize(const char *name);

// Flees the player while the player is of that size: larger by default.
ControllerEvade *evade(double speed, double accel, double gap, int condition = catalogue::LARGER);
ControllerAvoid *avoid(double speed, double accel, double lookAhead,
                       std::initializer_list<Steer> rules);
// Chases the target of that size; no projectile.
ControllerAttack *attack(double speed, double accel, double gap,
                         int condition = catalogue::SMALLER, const char *target = "player");

// What a shooter fires. A null projectile never fires: the shooter only
// chases, with its settings stored all the same.
struct Shot {
  const char *projectile;
  double launchSpeed, widthFactor, minWidth, fireInterval, ahead, side;
  int maxProjectiles;
  bool delayed;        // fires 0.23 s after it decides to
  bool keepsLeftShots; // leftward shots are not flipped
  double maxDistance;  // 0: unlimited
};
ControllerAttack *shooter(double speed, double accel, double gap, const Shot &shot,
                          int condition = catalogue::ALL, const char *target = "player");

ControllerContinueDirection *keepGoing(double speed, double accel);
ControllerStationary *standStill(double speed, double accel);
// Sent about by the level's script; drives first.
ControllerScriptableGoTo *goTo(double speed, double accel);

// The variant groups, in the builder's order.
void buildSmallAnimalVariants(ElementEntityDefs &registry);
void buildPeopleVariants(ElementEntityDefs &registry);
void buildBeastVariants(ElementEntityDefs &registry);
void buildObjectVariants(ElementEntityDefs &registry);

} // namespace medieval
