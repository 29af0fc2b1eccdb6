/*
 * Builds the base kinds of one world and holds the setting groups they share. addKind turns an
 * identity and a settings callback into a finished, registered definition; the movement helpers
 * are meant to be called on an entity while it is being configured. buildWorldUfoBases selects the
 * world first and then adds creatures before things.
 */
#include "catalogue/FarmKinds.h"

#include <boost/shared_ptr.hpp>

#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"

namespace farm {

// Runs in a fixed order: identity, settings, finishDefinition, afterFinish, eatable-kind entry,
// registry. Anything that has to follow finishDefinition belongs in afterFinish, because settings
// runs before it.
ElementEntity *addKind(ElementEntityDefs &registry, const Identity &id,
                       const catalogue::Settings &settings, const catalogue::Settings &afterFinish) {
  boost::shared_ptr<ElementEntity> def(new ElementEntity());
  if (id.category)
    def->setNameAndCategory(id.name, id.category);
  else
    def->setName(id.name, true);
  def->setDisplayNameKey(id.displayKey);
  // Only a kind with no eatable-kind entry is given its world here; the other cases go through
  // addBase or addVariant below.
  if (id.count == NONE)
    def->setWorldIndex(WORLD);
  def->setBehaviourClass(BEHAVIOUR_CLASS);
  if (settings)
    settings(*def);
  def->clearPicture();
  def->finishDefinition();
  if (afterFinish)
    afterFinish(*def);
  EatenEntityDefs *kinds = EatenEntityDefs::getInstance();
  // OWN files the definition as a base under its own name, KIND as a base under id.other, and AS
  // as a variant of id.other. NONE skips this table but still reaches the registry.
  switch (id.count) {
  case OWN:
    kinds->addBase(id.name, def);
    break;
  case KIND:
    kinds->addBase(id.other, def);
    break;
  case AS:
    kinds->addVariant(id.other, def);
    break;
  case NONE:
    break;
  }
  registry.add(def);
  // The pointer does not own the definition: it stays valid only while some shared_ptr to it is
  // still held.
  return def.get();
}

void turning(ElementEntity &e, double rate, double acceleration) {
  e.setMaxTurnRate(rate);
  e.setTurnAcceleration(acceleration);
}

void walker(ElementEntity &e, const catalogue::Settings &animation, bool splashSetting) {
  e.setFloating(true);
  e.setGripEnabled(true);
  e.setGripNeedsFlag(false);
  e.setSteerFlag(false);
  e.setFixedRotation(true);
  // Called without a test, unlike the optional callbacks of addKind, so a caller must pass a real
  // animation step.
  animation(e);
  if (splashSetting)
    e.setMakesSplashes(false);
  e.setFlipTurnTimeLimit(0.5);
  e.setFriction(0.1f);
  e.setSideFacing(true, 0.0);
  turning(e, 300, 1200);
}

void walk(ElementEntity &e, double rate, double minimum, double maximum) {
  e.setWalkStyle(true, false);
  e.setAnimationRateRange(rate, minimum, maximum);
}

void walkRun(ElementEntity &e, double walkFactor, double runFactor) {
  // Idle below 0.1, walking up to 1.8 and running from there. Both rates are held within 0.25 to
  // 4.0, so only the factors differ between creatures.
  e.setWobbleDefaults(true, 0.1, 1.8, walkFactor, 0.25, 4.0, runFactor, 0.25, 4.0);
}

void bird(ElementEntity &e) {
  e.setFloating(true);
  e.setGripEnabled(true);
  e.setSteerFlag(false);
  e.setFlyStyle(true);
  e.setSkipWaterTest(true);
  e.setSideFacing(true, 30.0);
  e.setAnimationRateRange(0.5, 0.5, 2.0);
  e.setAirLinearDamping(0.3f);
  e.addPointForce(3500, 0);
  turning(e, 300, 1200);
}

void plane(ElementEntity &e, bool withPointForce) {
  e.setFloating(true);
  e.setGripEnabled(true);
  e.setSteerFlag(false);
  e.setSkipWaterTest(true);
  e.setSideFacing(true, 30.0);
  e.setEatenEffectMode2();
  e.setEatenParticleScaleC(0.7);
  e.setAirLinearDamping(0.3f);
  if (withPointForce)
    e.addPointForce(3500, 0);
  turning(e, 300, 1200);
}

void hover(ElementEntity &e, bool jetpack) {
  if (jetpack) {
    e.setEatenEffectMode2();
    e.setEatenParticleScaleC(0.5);
    // 0: the exhaust emits from the skeleton's "smoke_emit" bone.
    e.createParticleEmit(0);
  }
  e.setFloating(true);
  e.setupBlockDefaults();
  e.setSteerFlag(false);
  if (jetpack)
    e.setAirLinearDamping(0.3f);
  turning(e, 300, 1200);
}

void skeletonLook(ElementEntity &e, const std::string &skeleton, const char *blink) {
  e.setSkeleton(catalogue::skeleton(skeleton), false);
  if (blink)
    e.createBlinkOne(blink);
}

} // namespace farm

// The farm and its aliens: 65 base kinds in their fixed order, which is
// their eatable-kind order.
void ElementEntityDefs::buildWorldUfoBases(ElementEntityDefs &registry) {
  // Set before any kind is added, since the addBase calls in addKind name no world themselves.
  EatenEntityDefs::getInstance()->setCurrentWorld(farm::WORLD);
  farm::addCreatures(registry);
  farm::addThings(registry);
}
