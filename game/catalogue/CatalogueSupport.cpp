/*
 * Turns a name, a few fixed fields and a settings callback into a registered ElementEntity
 * prototype. A recipe makes or copies the entity, names it, runs the settings and gives it to the
 * registry; the fuller recipes also call finishDefinition before that. Kinds that count as eaten
 * are listed in EatenEntityDefs as well, under their own name or another kind's, while players and
 * projectiles go to the registry alone. Variants look up their base in the registry, so the base
 * builders have to run before the variant builders.
 */
#include "catalogue/CatalogueSupport.h"

#include "data/DebugLog.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "entity/control/ControllerGreyGoo.h"
#include "entity/looks/SkeletonManager.h"
#include "maths/Colour.h"

namespace catalogue {

namespace {

// The closing steps every recipe shares.
ElementEntity *finishAndAdd(ElementEntityDefs &registry,
                            const boost::shared_ptr<ElementEntity> &def,
                            const Settings &beforeAdd) {
  // beforeAdd sees the finished definition and is the last chance to change it before the registry
  // has it. An empty Settings tests false and is skipped.
  def->finishDefinition();
  if (beforeAdd)
    beforeAdd(*def);
  registry.add(def);
  // The raw pointer does not own the entity: it stays valid only while a shared_ptr handed out
  // during the build is still held.
  return def.get();
}

} // namespace

Colour hex(const char *text) { return Colour(std::string(text)); }

Skeleton *skeleton(const std::string &name) {
  return SkeletonManager::getInstance()->getSkeleton(name);
}

// The blink needs both names; if either is null, the skeleton is set without one.
void skeletonLook(ElementEntity &e, const std::string &name, const char *blinkClosed,
                  const char *blinkHalf) {
  e.setSkeleton(skeleton(name), false);
  if (blinkClosed && blinkHalf)
    e.createBlinkTwo(blinkClosed, blinkHalf);
}

// The settings run after the display key and behaviour class are set, so they can replace either.
// clearPicture and finishDefinition come after them, so both work on the chosen settings.
ElementEntity *addBase(ElementEntityDefs &registry, const std::string &name,
                       const std::string &displayKey, int behaviourClass,
                       const Settings &settings, const Settings &beforeAdd) {
  boost::shared_ptr<ElementEntity> def(new ElementEntity());
  def->setName(name, true);
  def->setDisplayNameKey(displayKey);
  def->setBehaviourClass(behaviourClass);
  if (settings)
    settings(*def);
  def->clearPicture();
  def->finishDefinition();
  if (beforeAdd)
    beforeAdd(*def);
  // The eatable kind and the registry are given the same shared entity, so a later change through
  // the returned pointer is not made on a separate copy.
  EatenEntityDefs::getInstance()->addBase(name, def);
  registry.add(def);
  return def.get();
}

// Follows the longer addBase but lists the entity under countedAs and has no beforeAdd step.
// countedAs is not tested for empty here, as it is in addSecondKind, so it must name a kind.
ElementEntity *addBaseCountedAs(ElementEntityDefs &registry, const std::string &name,
                                const std::string &displayKey, int behaviourClass,
                                const std::string &countedAs, const Settings &settings) {
  boost::shared_ptr<ElementEntity> def(new ElementEntity());
  def->setName(name, true);
  def->setDisplayNameKey(displayKey);
  def->setBehaviourClass(behaviourClass);
  if (settings)
    settings(*def);
  def->clearPicture();
  def->finishDefinition();
  EatenEntityDefs::getInstance()->addVariant(countedAs, def);
  registry.add(def);
  return def.get();
}

ElementEntity *addSecondKind(ElementEntityDefs &registry, const std::string &name,
                             const std::string &category, const std::string &countedAs,
                             const std::string &displayKey, int behaviourClass,
                             const Settings &settings, const Settings &beforeAdd) {
  boost::shared_ptr<ElementEntity> def(new ElementEntity());
  def->setNameAndCategory(name, category);
  def->setDisplayNameKey(displayKey);
  def->setBehaviourClass(behaviourClass);
  if (settings)
    settings(*def);
  def->clearPicture();
  def->finishDefinition();
  if (beforeAdd)
    beforeAdd(*def);
  // Decides how a meal is counted, apart from the category set above: the entity shares the
  // category in both cases, but with countedAs empty it is listed under its own name.
  if (countedAs.empty())
    EatenEntityDefs::getInstance()->addBase(name, def);
  else
    EatenEntityDefs::getInstance()->addVariant(countedAs, def);
  registry.add(def);
  return def.get();
}

// Passes copiedFrom twice, as the prototype to copy and as the kind it counts as.
ElementEntity *addVariant(ElementEntityDefs &registry, const std::string &name,
                          const std::string &copiedFrom, const Settings &settings) {
  return addVariantCountedAs(registry, name, copiedFrom, copiedFrom, settings);
}

ElementEntity *addVariantCountedAs(ElementEntityDefs &registry, const std::string &name,
                                   const std::string &copiedFrom, const std::string &countedAs,
                                   const Settings &settings) {
  // The base has to be registered by now. A missing one costs this variant alone: callers get null
  // and can go on, but must test the result before using it.
  ElementEntity *base = registry.findPointer(copiedFrom);
  if (!base) {
    // Copying nothing would make a definition without a kind or a look.
    DebugLog::getInstance()->write("Catalogue: no base " + copiedFrom + " for the variant " +
                                   name);
    return nullptr;
  }
  // Starts from the base's values, so the settings need to name just what differs.
  boost::shared_ptr<ElementEntity> def(new ElementEntity(*base));
  // The false keeps the category copied from the base; the recipes for new kinds pass true to give
  // the entity a category of its own.
  def->setName(name, false);
  def->setVariant(true);
  if (settings)
    settings(*def);
  // The entity is listed here before finishDefinition has run on it, the reverse of the order in
  // addBase; finishAndAdd completes it next.
  if (!countedAs.empty())
    EatenEntityDefs::getInstance()->addVariant(countedAs, def);
  return finishAndAdd(registry, def, Settings());
}

// addPlayer runs this after the recipe's own step, so a value set in both places ends as the one
// here: a water damping of 2 set in own becomes 1.5. A player that must differ has to set it in
// the after step.
void setUpPlayerCommon(ElementEntity &e) {
  e.setPlayerFlag(true);
  e.setGoThroughEdge(false);
  e.setGrowsByEating(true);
  e.setFloating(true);
  e.setGripEnabled(false);
  e.setSteerFlag(false);
  e.createMoveBiteAnim();
  e.createTalkingAnim();
  e.setAnimationRateRange(0.8, 0.25, 3);
  e.setFlipThreshold(140);
  e.createTrail();
  e.createStuckMassBooster();
  e.createYumYumCounter();
  e.createPlayerSounds();
  e.addPointForce(3500, 0);
  e.setWaterLinearDamping(1.5f);
  e.setAlwaysUpdated(true);
}

void addPlayerRules(ElementEntity &e, PlayerPattern pattern,
                    const std::vector<std::string> &ownProjectiles) {
  // With EATS_WITH_MOUTH, smaller entities are eaten by the mouth and pass through the body. With
  // EATS_WITH_BODY, the body eats them and no mouth rule is added at all.
  const bool mouth = pattern == EATS_WITH_MOUTH;
  if (mouth) {
    e.addEatRuleSimple(SMALLER, EAT, MOUTH);
    e.addEatRuleSimple(SMALLER, PASS_THROUGH, BODY);
  } else {
    e.addEatRuleSimple(SMALLER, EAT, BODY);
  }
  // Other players and the shots of its own world: solid to the body, and
  // the mouth leaves them alone.
  std::vector<std::string> kinds(1, "player");
  // One list serves both the rules and the controller's exceptions below, so the two cannot drift
  // apart. For a single projectile kind "dart" it holds "player" and "dart", and a mouth eater
  // gets four rules from it, a body eater two.
  kinds.insert(kinds.end(), ownProjectiles.begin(), ownProjectiles.end());
  for (const std::string &kind : kinds) {
    if (mouth)
      e.addEatRule(kind, ALL, PASS_THROUGH, NO_SWAP, MOUTH);
    e.addEatRule(kind, ALL, SOLID, NO_SWAP, BODY);
  }
  e.clearPicture();
  // Affects everything first and then takes out the kinds in the list, so other players and the
  // world's own shots are left alone by the controller as well.
  ControllerGreyGoo *control = new ControllerGreyGoo();
  control->addAffectAll(ALL);
  for (const std::string &kind : kinds)
    control->addDontAffectName(kind);
  e.addController(control);
  // Finishes the definition here, which is why addPlayer registers the entity directly instead of
  // going through finishAndAdd.
  e.finishDefinition();
}

ElementEntity *addPlayer(ElementEntityDefs &registry, const PlayerRecipe &recipe) {
  boost::shared_ptr<ElementEntity> def(new ElementEntity());
  def->setNameAndCategory(recipe.name, "player");
  def->setDisplayNameKey(recipe.displayKey);
  def->setWorldIndex(recipe.world);
  def->setBehaviourClass(recipe.behaviourClass);
  if (recipe.own)
    recipe.own(*def);
  setUpPlayerCommon(*def);
  addPlayerRules(*def, recipe.pattern, recipe.ownProjectiles);
  // Runs after finishDefinition, unlike own, so it can override the common settings and the rules'
  // results but works on a finished definition.
  if (recipe.after)
    recipe.after(*def);
  registry.add(def);
  return def.get();
}

// World and behaviour class are set before the settings run, so a projectile can replace them
// there. It is not listed in EatenEntityDefs.
ElementEntity *addProjectile(ElementEntityDefs &registry, const std::string &name,
                             const std::string &displayKey, int world, int behaviourClass,
                             const Settings &settings) {
  boost::shared_ptr<ElementEntity> def(new ElementEntity());
  def->setName(name, true);
  def->setDisplayNameKey(displayKey);
  def->setWorldIndex(world);
  def->setBehaviourClass(behaviourClass);
  if (settings)
    settings(*def);
  def->clearPicture();
  return finishAndAdd(registry, def, Settings());
}

ElementEntityDefs::BuilderList playerWorldBaseBuilders() {
  return {ElementEntityDefs::buildPlayers, ElementEntityDefs::buildPaperclipBases,
          ElementEntityDefs::buildClayUfoBases, ElementEntityDefs::buildProjectileBases};
}

// Kept apart from the bases because a variant whose prototype is not yet registered is left out.
ElementEntityDefs::BuilderList playerWorldVariantBuilders() {
  return {ElementEntityDefs::buildPaperclipVariants, ElementEntityDefs::buildClayUfoVariants};
}

ElementEntityDefs::BuilderList dumpedBaseBuilders() {
  return {ElementEntityDefs::buildPlayers, ElementEntityDefs::buildPaperclipBases,
          ElementEntityDefs::buildClayBases,      ElementEntityDefs::buildClayUfoBases,
          ElementEntityDefs::buildMedievalBases,  ElementEntityDefs::buildHouseBases,
          ElementEntityDefs::buildWorldUfoBases,
          ElementEntityDefs::buildAtlantisBases, ElementEntityDefs::buildProjectileBases};
}

// Players and projectiles appear in the base list alone. A world added to this list needs its base
// builder in dumpedBaseBuilders too, or its variants find nothing to copy.
ElementEntityDefs::BuilderList dumpedVariantBuilders() {
  return {ElementEntityDefs::buildPaperclipVariants, ElementEntityDefs::buildClayVariants,
          ElementEntityDefs::buildClayUfoVariants,   ElementEntityDefs::buildMedievalVariants,
          ElementEntityDefs::buildHouseVariants,     ElementEntityDefs::buildWorldUfoVariants,
          ElementEntityDefs::buildAtlantisVariants};
}

// Worlds 0, 2 and 4 give 2, worlds 1 and 5 give 1, and any other number, world 3 and negative ones
// included, gives 0.
int behaviourClassOfWorld(int world) {
  switch (world) {
  case 0:
  case 2:
  case 4:
    return 2;
  case 1:
  case 5:
    return 1;
  default:
    return 0;
  }
}

// The shorter overload, picked when a world number follows the name instead of a display key.
// settings must be callable, since it is run without a test and an empty std::function throws. The
// entity is registered without a call to clearPicture or finishDefinition here.
void addBase(ElementEntityDefs &registry, const std::string &name, int world,
             const Settings &settings) {
  boost::shared_ptr<ElementEntity> def(new ElementEntity());
  def->setName(name, true);
  def->setBehaviourClass(behaviourClassOfWorld(world));
  settings(*def);
  EatenEntityDefs::getInstance()->addBase(name, def);
  registry.add(def);
}

// baseName is used twice, as the category and as the kind it counts as when eaten. As in the
// shorter addBase, settings must not be empty.
void addSubKind(ElementEntityDefs &registry, const std::string &name, const std::string &baseName,
                int world, const Settings &settings) {
  boost::shared_ptr<ElementEntity> def(new ElementEntity());
  def->setNameAndCategory(name, baseName);
  def->setBehaviourClass(behaviourClassOfWorld(world));
  settings(*def);
  EatenEntityDefs::getInstance()->addVariant(baseName, def);
  registry.add(def);
}

} // namespace catalogue
