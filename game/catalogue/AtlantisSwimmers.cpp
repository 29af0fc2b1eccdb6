/*
 * Adds the first 23 undersea kinds: fish and sea people, jellies and litter, two submarines and
 * the diver. Each lambda names its sounds, takes the swimmer or drifter set or spells out its own
 * movement, and ends with colours and a look, which is a skeleton, a wavy picture or a still one.
 * Settings a kind needs beyond a shared set are added around the call to it. The order of the
 * addBase calls is the order of the kinds in the registry.
 */
#include "catalogue/AtlantisKinds.h"
#include "catalogue/CatalogueSupport.h"
#include "entity/ElementEntity.h"
#include "entity/looks/AttackAnim.h"
#include "entity/parts/MoveBiteAnim.h"
#include "maths/Colour.h"

using catalogue::addBase;
using catalogue::addBaseCountedAs;
using catalogue::hex;

namespace atlantis {

// The swimmers, drifting jellies and litter, the submarines and the diver.
void addSwimmers(ElementEntityDefs &registry) {
  // Skeletons with a blink pass a cell name as well; the copepod passes none and so does not
  // blink.
  addBase(registry, "copepod_base", "copepod_disp", UNDERSEA_CLASS, [](ElementEntity &e) {
    e.setEatSound("fish");
    e.setEatenSound("fish");
    swimmer(e);
    e.setAnimationRateRange(1, 0.25, 2);
    e.setCoverageAlphaThreshold(10);
    e.setBodyColour(hex("4ea582"));
    skeletonAndBlink(e, "copepod");
  });
  // Makes the same movement calls as swimmer except for a force of 4500 in place of 3500. As it
  // does not call swimmer, a change to that set has to be repeated here.
  addBase(registry, "cuttlefish_base", "cuttlefish_disp", UNDERSEA_CLASS, [](ElementEntity &e) {
    e.setEatSound("fish");
    e.setEatenSound("fish");
    // Creates the bite animation and leaves its times as they come, where zeus_faber sets all
    // five.
    e.createMoveBiteAnim();
    e.setFloating(true);
    e.setGripEnabled(true);
    e.setSteerFlag(false);
    e.setSwimStyle(true);
    e.setAnimationRateRange(1.5, 1, 1.5);
    e.addPointForce(4500, 0);
    e.setMaxTurnRate(300);
    e.setTurnAcceleration(1200);
    e.setBodyColour(hex("8c8576"));
    skeletonAndBlink(e, "cuttlefish", "cuttlefish_eye_blink");
  });
  // Both volumes are lowered to 0.9, one for each of the two sounds; setting one does not stand in
  // for the other.
  addBase(registry, "goatfish_base", "goatfish_disp", UNDERSEA_CLASS, [](ElementEntity &e) {
    e.setEatSound("goat");
    e.setEatSoundVolume(0.9f);
    e.setEatenSound("goat");
    e.setEatenSoundVolume(0.9f);
    bubbles(e);
    swimmer(e);
    e.setAnimationRateRange(1, 0.25, 4);
    e.setBodyColour(hex("847879"));
    e.setSecondColour(hex("72393d"));
    skeletonAndBlink(e, "goatfish", "goatfish_eye_blink");
  });
  addBase(registry, "catfish_base", "catfish_disp", UNDERSEA_CLASS, [](ElementEntity &e) {
    e.setEatSound("cat");
    e.setEatenSound("cat");
    bubbles(e);
    swimmer(e);
    e.setAnimationRateRange(1, 0.25, 4);
    e.setBodyColour(hex("ad692b"));
    e.setSecondColour(hex("c1ac98"));
    skeletonAndBlink(e, "catfish", "catfish_eye_blink");
  });
  // Neither a swimmer nor a drifter: it has no grip, like the drifter, but keeps the swimmer's
  // turn settings. It sets an idle rate in place of an animation rate range.
  addBase(registry, "sea_butterfly_base", "sea_butterfly_disp", UNDERSEA_CLASS, [](ElementEntity &e) {
    e.setMoveForceMode(3);
    e.setEatSound("crunchsquish");
    e.setEatenSound("crunchsquish");
    e.setFloating(true);
    e.setGripEnabled(false);
    e.setFixedRotation(true);
    e.setIdleRate(2);
    e.addPointForce(3500, 0);
    e.setMaxTurnRate(300);
    e.setTurnAcceleration(1200);
    e.setBodyColour(hex("b9a012"));
    e.setSecondColour(hex("494943"));
    skeletonAndBlink(e, "sea_butterfly");
  });
  addBase(registry, "scallop_base", "scallop_disp", UNDERSEA_CLASS, [](ElementEntity &e) {
    e.setEatSound("crunchsquish");
    e.setEatenSound("crunchsquish");
    swimmer(e);
    e.setAnimationRateRange(2, 0.5, 6);
    e.setBodyColour(hex("b2a892"));
    skeletonAndBlink(e, "scallop");
  });
  // Close to the sea butterfly in movement, with the same force mode, fixed rotation and turn
  // settings, but with a slower idle rate, 0.6 against 2, and a damping of 0.5. It is drawn as a
  // wavy picture, so there is no skeleton and no blink.
  addBase(registry, "barrel_jelly_base", "barrel_jelly_disp", UNDERSEA_CLASS, [](ElementEntity &e) {
    e.setMoveForceMode(3);
    e.setEatSound("fish");
    e.setFloating(true);
    e.setGripEnabled(false);
    e.setFixedRotation(true);
    e.addPointForce(3500, 0);
    e.setIdleRate(0.6);
    e.setMaxTurnRate(300);
    e.setTurnAcceleration(1200);
    // Sets one of the two dampings that drifter sets; the other keeps its starting value.
    e.setDampingPairA(0.5f);
    e.setBodyColour(hex("daf1f1"));
    wavyLook(e, "barrel_jelly", 2, 2, 14, 0.032, 3, 16.6, 0.03, 3, false, 0.0);
  });
  addBase(registry, "ephyrae_base", "ephyrae_disp", UNDERSEA_CLASS, [](ElementEntity &e) {
    e.setEatSound("squish");
    drifter(e);
    // Added after drifter, which leaves rotation alone; the diatom does the same.
    e.setFixedRotation(true);
    e.setCoverageAlphaThreshold(20);
    e.setBodyColour(hex("daf1f1"));
    wavyLook(e, "ephyrae", 2, 2, 14, 0.046, 3, 16.6, 0.043, 3, false, 0.0);
  });
  addBase(registry, "diatom_base", "diatom_disp", UNDERSEA_CLASS, [](ElementEntity &e) {
    e.setEatSound("squish");
    drifter(e);
    e.setFixedRotation(true);
    e.setCoverageAlphaThreshold(20);
    e.setBodyColour(hex("6aa653"));
    // The same 2 x 2 grid as the ephyrae with quicker waves, 24 and 26.6 against 14 and 16.6, and
    // slightly larger amplitudes.
    wavyLook(e, "diatom", 2, 2, 24, 0.054, 3, 26.6, 0.05, 3, false, 0.0);
  });
  // A drifter without fixed rotation and with a still picture, whose name, feta_cheese, does not
  // match the kind's.
  addBase(registry, "at_cheese_base", "at_cheese_disp", UNDERSEA_CLASS, [](ElementEntity &e) {
    e.setEatSound("squish");
    drifter(e);
    e.setBodyColour(hex("ffffed"));
    e.setBlockImageA("feta_cheese");
  });
  // Calls no movement set and no setStatic, so its motion rests on the values an ElementEntity
  // starts with. A change to drifter does not reach it.
  addBase(registry, "last_years_toga_base", "last_years_toga_disp", UNDERSEA_CLASS, [](ElementEntity &e) {
    e.setEatSound("rip");
    e.setBodyColour(hex("eeebe4"));
    wavyLook(e, "last_years_toga", 2, 2, 18.3, 0.042, 3, 20, 0.04, 3, false, 0.0);
  });
  addBase(registry, "hippocampus_base", "hippocampus_disp", UNDERSEA_CLASS, [](ElementEntity &e) {
    e.setEatSound("horse");
    e.setEatenSound("horse");
    swimmer(e);
    e.setCoverageAlphaThreshold(20);
    e.setAnimationRateRange(0.5, 0.25, 4);
    e.setBodyColour(hex("ecad29"));
    skeletonAndBlink(e, "hippocampus", "hippocampus_eye_blink");
  });
  addBase(registry, "triton_base", "triton_disp", UNDERSEA_CLASS, [](ElementEntity &e) {
    e.setEatSound("death");
    e.setEatenSound("death");
    bubbles(e);
    swimmer(e);
    e.setCoverageAlphaThreshold(20);
    e.setAnimationRateRange(0.75, 0.25, 4);
    e.setBodyColour(hex("627748"));
    e.setSecondColour(hex("9e7c54"));
    skeletonAndBlink(e, "triton", "triton_eye_blink");
  });
  // Each event has two sounds. The volume is set for the second of each pair, at 0.6, and the
  // first keeps its starting volume.
  addBase(registry, "tiny_triton_base", "tiny_triton_disp", UNDERSEA_CLASS, [](ElementEntity &e) {
    e.setEatSound("tinydeath");
    e.setEatSound2("crunchsquish");
    e.setEatSound2Volume(0.6f);
    e.setEatenSound("tinydeath");
    e.setEatenSound2("crunchsquish");
    e.setEatenSound2Volume(0.6f);
    bubbles(e);
    swimmer(e);
    e.setAnimationRateRange(0.75, 0.25, 4);
    e.setBodyColour(hex("cb5a39"));
    e.setSecondColour(hex("e9ad9b"));
    skeletonAndBlink(e, "tiny_triton", "tiny_triton_eye_blink");
  });
  addBase(registry, "ratfish_base", "ratfish_disp", UNDERSEA_CLASS, [](ElementEntity &e) {
    e.setEatSound("mouse");
    e.setEatenSound("mouse");
    bubbles(e);
    swimmer(e);
    // The narrowest rates of the swimmers here: 0.1 and 1, where most of the others have 0.25 and
    // 4.
    e.setAnimationRateRange(0.75, 0.1, 1);
    e.setBodyColour(hex("493924"));
    e.setSecondColour(hex("ccc6c2"));
    skeletonAndBlink(e, "ratfish", "ratfish_eye_blink");
  });
  addBase(registry, "sand_smelt_base", "sand_smelt_disp", UNDERSEA_CLASS, [](ElementEntity &e) {
    e.setEatSound("fish");
    e.setEatenSound("fish");
    swimmer(e);
    e.setAnimationRateRange(1, 0.25, 4);
    e.setBodyColour(hex("9dacb8"));
    e.setSecondColour(hex("738390"));
    skeletonAndBlink(e, "sand_smelt", "sand_smelt_eye_blink");
  });
  // Has no blink cell, unlike the fish around it, so its skeleton is the whole look.
  addBase(registry, "wolfshark_base", "wolfshark_disp", UNDERSEA_CLASS, [](ElementEntity &e) {
    e.setEatSound("dog");
    e.setEatenSound("dog");
    swimmer(e);
    e.setAnimationRateRange(1, 0.25, 2);
    e.setBodyColour(hex("727075"));
    e.setSecondColour(hex("8b6270"));
    skeletonAndBlink(e, "wolfshark");
  });
  addBase(registry, "dercetis_base", "dercetis_disp", UNDERSEA_CLASS, [](ElementEntity &e) {
    e.setEatSound("fish");
    e.setEatenSound("fish");
    bubbles(e);
    swimmer(e);
    e.setAnimationRateRange(0.75, 0.25, 4);
    e.setBodyColour(hex("a89a82"));
    e.setSecondColour(hex("605b51"));
    skeletonAndBlink(e, "dercetis", "dercetis_eye_blink");
  });
  addBase(registry, "scylla_base", "scylla_disp", UNDERSEA_CLASS, [](ElementEntity &e) {
    e.setEatSound("ladydeath");
    e.setEatenSound("ladydeath");
    // A third sound, apart from the eat and eaten ones; the submarines set one too.
    e.setSpecialSound("dog");
    bubbles(e);
    // The create call returns the new animation, so its duration can be set in the same statement.
    e.createAttackAnim()->setDuration(1);
    swimmer(e);
    e.setAnimationRateRange(0.75, 0.25, 4);
    e.setBodyColour(hex("8b6270"));
    e.setSecondColour(hex("b3b3b3"));
    skeletonAndBlink(e, "scylla", "scylla_eye_blink");
  });
  addBase(registry, "zeus_faber_base", "zeus_faber_disp", UNDERSEA_CLASS, [](ElementEntity &e) {
    e.setEatSound("fish");
    e.setEatenSound("fish");
    e.createMoveBiteAnim();
    // The getter is used only after createMoveBiteAnim has made the animation; with the two lines
    // swapped there would be nothing of this kind's own to set times on.
    e.getMoveBiteAnim()->setTimes(0.1f, 0.2f, 0.075f, 0.075f, 0.15f);
    e.setBiteChoiceFlag(true);
    swimmer(e);
    e.setAnimationRateRange(0.75, 0.25, 4);
    e.setBodyColour(hex("bda658"));
    skeletonAndBlink(e, "zeus_faber", "zeus_faber_eye_blink");
  });
  // Both submarines share their settings and differ in name and skeleton. The captured pointer is
  // to a string literal and is copied into the lambda, so it outlives the loop.
  for (const char *submarine : {"submarine", "giant_submarine"})
    addBase(registry, std::string(submarine) + "_base", std::string(submarine) + "_disp", UNDERSEA_CLASS,
            [submarine](ElementEntity &e) {
              e.setEatSound("metalcrunch");
              e.setEatSound2("woodlarge");
              // The eaten pair repeats the eat pair, so both events sound alike; the sunken
              // submarines and airships use the same two names.
              e.setEatenSound("metalcrunch");
              e.setEatenSound2("woodlarge");
              e.setSpecialSound("electric");
              bubbles(e);
              swimmer(e);
              e.setAnimationRateRange(1.5, 0.25, 4);
              e.setBodyColour(hex("f8c937"));
              e.setSecondColour(hex("7d624c"));
              skeletonAndBlink(e, submarine);
            });
  addBase(registry, "diver_base", "diver_disp", UNDERSEA_CLASS, [](ElementEntity &e) {
    e.setEatSound("death");
    e.setEatSound2("scuba");
    e.setEatenSound("death");
    e.setEatenSound2("scuba");
    bubbles(e);
    swimmer(e);
    // Set after swimmer, which does not touch facing. The 30 is the flier's value, and the spin
    // rate of 0.35 below is the walker's, so the diver mixes parts of three sets.
    e.setSideFacing(true, 30);
    e.setAnimationRateRange(1, 0.2, 4);
    e.setSpinRate(0.35);
    e.setBodyColour(hex("dfae31"));
    e.setSecondColour(hex("405fa3"));
    skeletonAndBlink(e, "diver");
  });
}

} // namespace atlantis
