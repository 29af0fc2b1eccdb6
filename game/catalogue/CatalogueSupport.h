#pragma once

#include <functional>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "entity/ElementEntityDefs.h"

class Colour;
class ElementEntity;
class Skeleton;

// The recipes every catalogue builder follows, so that each world's file
// holds only its kinds and their settings. Each recipe makes the calls of
// its kind in their fixed order and hands the settings step a prototype
// that is already named (its own parameter block exists).
namespace catalogue {

// Size conditions of an eat rule or a controller rule: when it holds for
// the other entity, compared with the owner.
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
// The two rule lists: body contacts, and the mouth side of a mouth contact.
enum RuleList { BODY = 0, MOUTH = 1 };
// The very-hard swap byte of a rule.
const bool SWAP = true;
const bool NO_SWAP = false;

typedef std::function<void(ElementEntity &)> Settings;

// ---- Small helpers the settings steps use ----
Colour hex(const char *text);
// The skeleton of that name; null (with the manager's log line) when the
// assets lack it.
Skeleton *skeleton(const std::string &name);
// setSkeleton with the named skeleton and 0, then the two-frame blink.
void skeletonLook(ElementEntity &e, const std::string &name, const char *blinkClosed,
                  const char *blinkHalf);

// ---- Recipes ----
// A base kind: a category of its own and an eatable kind of its own.
// Settings run between the behaviour class and refreshPicture;
// beforeAdd runs after finishDefinition, just before the registration.
ElementEntity *addBase(ElementEntityDefs &registry, const std::string &name,
                       const std::string &displayKey, int behaviourClass,
                       const Settings &settings, const Settings &beforeAdd = Settings());
// A base kind with a category of its own, counted as the kind countedAs
// when eaten.
ElementEntity *addBaseCountedAs(ElementEntityDefs &registry, const std::string &name,
                                const std::string &displayKey, int behaviourClass,
                                const std::string &countedAs, const Settings &settings);
// A second kind under another kind's category. With countedAs empty it is an
// eatable kind of its own; otherwise it is counted as that kind.
ElementEntity *addSecondKind(ElementEntityDefs &registry, const std::string &name,
                             const std::string &category, const std::string &countedAs,
                             const std::string &displayKey, int behaviourClass,
                             const Settings &settings, const Settings &beforeAdd = Settings());
// A per-level variant: a copy of the registered prototype copiedFrom,
// keeping its category, counted as copiedFrom. Without that prototype it is
// left out with one log line and null is returned.
ElementEntity *addVariant(ElementEntityDefs &registry, const std::string &name,
                          const std::string &copiedFrom, const Settings &settings);
// As addVariant, counted as countedAs; an empty countedAs lists it under no
// eatable kind.
ElementEntity *addVariantCountedAs(ElementEntityDefs &registry, const std::string &name,
                                   const std::string &copiedFrom, const std::string &countedAs,
                                   const Settings &settings);

// The two rule patterns of the player creatures.
enum PlayerPattern { EATS_WITH_BODY, EATS_WITH_MOUTH };
struct PlayerRecipe {
  const char *name;
  const char *displayKey;
  int world;
  int behaviourClass;
  PlayerPattern pattern;
  // The projectile kinds of its world, in rule order.
  std::vector<std::string> ownProjectiles;
  // Its look, sounds and movement, made before the common settings.
  Settings own;
  // What it sets after its rule step.
  Settings after;
};
// A player creature: category "player", no eatable kind.
ElementEntity *addPlayer(ElementEntityDefs &registry, const PlayerRecipe &recipe);
// The settings every player creature shares, in their order.
void setUpPlayerCommon(ElementEntity &e);
// The rule step: interaction rules, refreshPicture, the player controller,
// finishDefinition.
void addPlayerRules(ElementEntity &e, PlayerPattern pattern,
                    const std::vector<std::string> &ownProjectiles);

// A projectile kind: a category of its own, no eatable kind, its own world.
ElementEntity *addProjectile(ElementEntityDefs &registry, const std::string &name,
                             const std::string &displayKey, int world, int behaviourClass,
                             const Settings &settings);

// The builders of the player creatures, the projectiles and the office and
// clay-ufo worlds alone, in the registry's order: what the catalogue dump
// and its benchmark build.
ElementEntityDefs::BuilderList playerWorldBaseBuilders();
ElementEntityDefs::BuilderList playerWorldVariantBuilders();
// Those and the worlds built out since, in the registry's order: what the
// catalogue dump prints.
ElementEntityDefs::BuilderList dumpedBaseBuilders();
ElementEntityDefs::BuilderList dumpedVariantBuilders();

// ---- The demo sets of the worlds not yet built out ----
// Every base kind of a world shares the world's behaviour class.
int behaviourClassOfWorld(int world);
// A base kind of the builder's world: a type and an eatable kind of its own.
void addBase(ElementEntityDefs &registry, const std::string &name, int world,
             const Settings &settings);
// A kind with a type and a count of its base's.
void addSubKind(ElementEntityDefs &registry, const std::string &name, const std::string &baseName,
                int world, const Settings &settings);

} // namespace catalogue
