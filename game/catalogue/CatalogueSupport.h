#pragma once

#include <functional>
#include <string>

class ElementEntity;
class ElementEntityDefs;

// What every catalogue builder does with a definition, so that each world's
// file holds only its kinds and their settings.
namespace catalogue {

// Size conditions of an eat rule: when it holds for the other entity.
enum Condition { ALL = 1, SMALLER = 2, SMALLER_OR_EQUAL = 3, LARGER = 4, LARGER_OR_EQUAL = 5 };
// Interaction codes: what this entity does to the other.
enum Interaction {
  PASS_THROUGH = 0,
  UNTOUCHABLE = 1,
  SOLID = 2,
  EAT = 3,
  DAMAGE = 4,
  FRAGILE = 5,
  HIT_AND_VANISH = 6,
  DESTROY_BOTH = 7
};
// The two rule lists.
enum RuleList { BODY = 0, MOUTH = 1 };

// Every base kind of a world shares the world's behaviour class.
int behaviourClassOfWorld(int world);

typedef std::function<void(ElementEntity &)> Settings;

// A base kind of the builder's world: a type and an eatable kind of its own.
void addBase(ElementEntityDefs &registry, const std::string &name, int world,
             const Settings &settings);
// A kind with a type and a count of its base's.
void addSubKind(ElementEntityDefs &registry, const std::string &name, const std::string &baseName,
                int world, const Settings &settings);
// A per-level variant: a copy of a registered base, counted as the base.
// Without the base it is left out, with a log line.
void addVariant(ElementEntityDefs &registry, const std::string &name,
                const std::string &baseName, const Settings &settings);
// A player creature: the shared type "player", no eatable kind.
void addPlayer(ElementEntityDefs &registry, const std::string &name, int world,
               int behaviourClass, const Settings &settings);
// A projectile: a type of its own, no eatable kind; world -1 keeps none.
void addProjectile(ElementEntityDefs &registry, const std::string &name, int world,
                   int behaviourClass, const Settings &settings);

} // namespace catalogue
