/*
 * Gives the undersea kinds their shared movement and looks, and adds those kinds to the registry
 * in three runs. The settings lambdas in the three run files call these helpers on the entity they
 * are given, then set what is their own. A change to a helper therefore reaches each kind that
 * calls it, while kinds that spell out their movement stay as they are.
 */
#include "catalogue/AtlantisKinds.h"

#include <memory>

#include "catalogue/CatalogueSupport.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntity.h"
#include "entity/looks/WavyImage.h"
#include "entity/water/AirBubbleEmitter.h"
#include "maths/Point2D.h"

namespace atlantis {

void swimmer(ElementEntity &e) {
  e.setFloating(true);
  e.setGripEnabled(true);
  e.setSteerFlag(false);
  e.setSwimStyle(true);
  e.addPointForce(3500, 0);
  e.setMaxTurnRate(300);
  e.setTurnAcceleration(1200);
}

// Without grip or turn settings, unlike the swimmer. Rotation is left alone, so a kind that must
// stay upright sets setFixedRotation itself.
void drifter(ElementEntity &e) {
  e.setFloating(true);
  e.setGripEnabled(false);
  e.addPointForce(3500, 0);
  e.setDampingPairB(0.0f);
  e.setDampingPairA(0.5f);
}

void flier(ElementEntity &e) {
  e.setFloating(true);
  e.setGripEnabled(true);
  e.setSteerFlag(false);
  e.setFlyStyle(true);
  e.setSideFacing(true, 30);
  e.setAirLinearDamping(0.3f);
  e.setMaxTurnRate(300);
  e.setTurnAcceleration(1200);
}

// Faces sideways with 0 where the flier has 30, and adds a second force at a point 0.35 off the
// centre.
void walker(ElementEntity &e) {
  e.setFloating(true);
  e.setGripEnabled(true);
  e.setSteerFlag(false);
  e.setFixedRotation(true);
  e.setWalkStyle(true, true);
  e.setMakesSplashes(false);
  e.setDeepWaterTest(true);
  e.setFriction(0.1f);
  e.setSideFacing(true, 0);
  e.addPointForceAt(Point2D(0, -0.35), 0, 5000);
  e.addPointForce(3500, -3500);
  e.setMaxTurnRate(300);
  e.setTurnAcceleration(1200);
  e.setSpinRate(0.35);
}

void bubbles(ElementEntity &e) {
  AirBubbleEmitter *emitter = e.createAirBubbleEmitter();
  emitter->setBoneName("airbubble");
  emitter->setRates(0.001, 0.003, 5, 2);
}

void skeletonAndBlink(ElementEntity &e, const std::string &skeletonName, const char *blinkCell) {
  e.setSkeleton(catalogue::skeleton(skeletonName), false);
  // Null means no blink; an empty name is not null and would still ask for one.
  if (blinkCell)
    e.createBlinkOne(blinkCell);
}

void wavyLook(ElementEntity &e, const std::string &picture, int columns, int rows,
              double xSpeed, double xAmplitude, double xFrequency, double ySpeed,
              double yAmplitude, double yFrequency, bool taper, double weightOffset) {
  std::unique_ptr<WavyImage> wavy(new WavyImage());
  wavy->setImage(picture);
  wavy->setGridSize(columns, rows);
  wavy->setWave(xSpeed, xAmplitude, xFrequency, ySpeed, yAmplitude, yFrequency, taper);
  wavy->setTaperOffset(weightOffset);
  // The picture is set up in full before this line, because the move leaves wavy empty.
  e.setWavyImage(std::move(wavy));
}

} // namespace atlantis

// The undersea world: its 63 base kinds in their fixed order.
void ElementEntityDefs::buildAtlantisBases(ElementEntityDefs &registry) {
  EatenEntityDefs::getInstance()->setCurrentWorld(1);
  // The runs add 23, 31 and 9 kinds, 63 in all; swapping two calls or adding a kind shifts the
  // place of the kinds after it.
  atlantis::addSwimmers(registry);
  atlantis::addRuins(registry);
  atlantis::addFliersShipsAndWalkers(registry);
}
