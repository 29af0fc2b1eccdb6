#pragma once

#include <initializer_list>

#include "catalogue/CatalogueSupport.h"

class ControllerAttack;
class ControllerAvoid;
class ControllerEvade;
class ElementEntity;
class ElementEntityDefs;

// The steps the farm-and-aliens levels' variants are written in: rule
// bundles, forces and the controllers each made with all its settings.
namespace farm {

// A copy of `base`, counted as that kind.
void variant(ElementEntityDefs &registry, const char *name, const char *base,
             const catalogue::Settings &settings);
// A copy counted as another kind.
void variantCountedAs(ElementEntityDefs &registry, const char *name, const char *base,
                      const char *countedAs, const catalogue::Settings &settings);
// A shot: a copy counted as no kind, keeping its base's world.
void shot(ElementEntityDefs &registry, const char *name, const char *base,
          const catalogue::Settings &settings);

// ---- Rules ----
void rule(ElementEntity &e, const char *target, int condition, int code, bool veryHard, int list);
// Nothing on its side, in the body list, for any other entity.
void defaultRule(ElementEntity &e);
// The same in the mouth list.
void mouthDefaultRule(ElementEntity &e);
// A smaller player bumps into its body.
void smallPlayerBody(ElementEntity &e);
// Its mouth hurts a smaller player (eats it on the hardest difficulty when
// veryHard), and its body is solid to one.
void playerPair(ElementEntity &e, bool veryHard);
// Touching an entity of that category removes it as if eaten.
void vanishOnHit(ElementEntity &e, const char *category);
// The same, and its mouth leaves that category alone.
void vanishPair(ElementEntity &e, const char *category);
// Its mouth eats smaller entities of that category.
void prey(ElementEntity &e, const char *category);
// The same rule in the mouth list, then in the body list.
void bothLists(ElementEntity &e, const char *target, int condition, int code, bool veryHard);

// ---- Forces and flags ----
// A downward pull of that force times the mass out of water.
void pull(ElementEntity &e, double force);
void wedge(ElementEntity &e);

// ---- Controllers, attached when made ----
struct Affect {
  const char *category;
  int relation;
  bool affect; // false: excluded
};
// Flees a larger player within `distance`; variation in percent, 0 for none.
ControllerEvade *evade(ElementEntity &e, double speed, double accel, double distance,
                       double variation = 0);
// Steers round walls and the entities its rules accept, `lookAhead` seconds
// ahead.
ControllerAvoid *avoid(ElementEntity &e, double speed, double accel, double lookAhead, bool narrow,
                       std::initializer_list<Affect> rules = {});
// Chases the targets, not yet attached: the caller adds its own settings.
ControllerAttack *hunter(std::initializer_list<Affect> targets, double speed, double accel);
void attach(ElementEntity &e, ControllerAttack *attack, double distance);

} // namespace farm
