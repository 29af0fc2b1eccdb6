/*
 * Holds the movement and look helpers shared by the clay kinds, registers the scenery, pirate
 * objects and boats, and provides the entry point that builds the whole clay set. The helpers only
 * call setters on the ElementEntity they receive and keep no state of their own. Local helpers
 * then combine those setters for unmoving things, plain props, boats, palm trees and flapping
 * cloth. The entry point sets the current world first, then runs the scenery registrations, then
 * those of the animals and space kinds.
 */
#include "catalogue/ClayKinds.h"

#include <memory>

#include "catalogue/CatalogueSupport.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntity.h"
#include "entity/looks/WavyImage.h"
#include "entity/water/AirBubbleEmitter.h"
#include "maths/Colour.h"

using catalogue::addBase;
using catalogue::addBaseCountedAs;
using catalogue::hex;

namespace clay {

// Differs from fly in three ways: it sets the swim style, it adds a point force of 3500, and it
// leaves air damping and side facing alone. The turn values 300 and 1200 are the same in swim, fly
// and hover.
void swim(ElementEntity &e) {
  e.setFloating(true);
  e.setGripEnabled(true);
  e.setSteerFlag(false);
  e.setSwimStyle(true);
  e.setFlipAnimSteps(5);
  e.addPointForce(3500, 0);
  e.setMaxTurnRate(300);
  e.setTurnAcceleration(1200);
}

void fly(ElementEntity &e) {
  e.setFloating(true);
  e.setGripEnabled(true);
  e.setSteerFlag(false);
  e.setFlyStyle(true);
  // The 30 is a starting value that a kind or variant may set again afterwards; two pelican
  // variants use 70.
  e.setSideFacing(true, 30);
  e.setFlipAnimSteps(5);
  e.setAirLinearDamping(0.3f);
  e.setMaxTurnRate(300);
  e.setTurnAcceleration(1200);
}

void hover(ElementEntity &e) {
  e.setFloating(true);
  e.setGripEnabled(true);
  e.setSteerFlag(false);
  // Hovering things don't turn to face their way: turning is blocked here, and neither a swim nor
  // a fly style is set.
  e.setNoTurnToFace(true);
  e.setTurnBlock(true);
  e.setIdleRate(2);
  e.setAirLinearDamping(0.3f);
  e.setMaxTurnRate(300);
  e.setTurnAcceleration(1200);
}

void neverBumps(ElementEntity &e) {
  // One rule covers every kind, but it is given for the body alone and says nothing about the
  // mouth.
  e.addEatRuleSimple(catalogue::ALL, catalogue::PASS_THROUGH, catalogue::BODY);
}

void bubbles(ElementEntity &e) {
  // The emitter is created by the entity and only configured through this pointer, so it must not
  // be deleted here. The dolphin and the humpback call this before skeletonLook, so the bone is
  // given by name before the skeleton is set.
  AirBubbleEmitter *emitter = e.createAirBubbleEmitter();
  emitter->setBoneName("airbubble");
  emitter->setRates(0.001, 0.003, 5, 2);
}

void skeletonLook(ElementEntity &e, const std::string &skeletonName, const char *blinkClosed,
                  const char *blinkHalf) {
  // The catalogue:: qualifier is needed. Without it the name would resolve to this very function,
  // which would then call itself without end.
  catalogue::skeletonLook(e, skeletonName, blinkClosed, blinkHalf);
}

// The eight numbers around the taper flag are plain doubles, so a swapped speed and amplitude
// compiles silently. They run speed, amplitude, frequency, first for x and then for y: a palm tree
// gets 2, 0.1, 5 and 13.1, 0.01, 10.
void wavyLook(ElementEntity &e, const std::string &picture, int columns, int rows,
              double xSpeed, double xAmplitude, double xFrequency, double ySpeed,
              double yAmplitude, double yFrequency, bool taper, double weightOffset,
              int quantSteps) {
  std::unique_ptr<WavyImage> wavy(new WavyImage());
  wavy->setImage(picture);
  wavy->setGridSize(columns, rows);
  wavy->setWave(xSpeed, xAmplitude, xFrequency, ySpeed, yAmplitude, yFrequency, taper);
  // A negative offset means "leave the image's own value", while 0 counts as a real offset. Flags
  // pass -1.0 and skip the call; palm trees pass 0.05 and sea grass 0.4.
  if (weightOffset >= 0.0)
    wavy->setTaperOffset(weightOffset);
  wavy->setQuantSteps(quantSteps);
  // Ownership moves to the entity here, so wavy is empty afterwards and must not be used again.
  e.setWavyImage(std::move(wavy));
}

namespace {

// A kind on the sea floor or the mountainside: it never moves.
void still(ElementEntity &e, const char *eatSound, const char *body, const char *second,
           const char *picture) {
  // The sound may be null, as it is for both clouds, and then the entity's own setting stays. In
  // prop the sound is passed on unchecked, so callers there must give one.
  if (eatSound)
    e.setEatSound(eatSound);
  e.setStatic(true);
  e.setBodyColour(hex(body));
  if (second)
    e.setSecondColour(hex(second));
  e.setBlockImageA(picture);
}

// A prop with a picture and nothing else of its own.
void prop(ElementEntity &e, const char *eatSound, const char *body, const char *second,
          const char *picture) {
  e.setEatSound(eatSound);
  e.setBodyColour(hex(body));
  if (second)
    e.setSecondColour(hex(second));
  e.setBlockImageA(picture);
}

// A boat on the surface: its buoyancy points and its flip.
void floats(ElementEntity &e, double sideY, double middleY) {
  // The 0.4 is common to all boats, and only the two heights vary: 0.08 and 0.25 for the tall
  // ships, 0 and 0.4 for the raft. The flip steps aren't set here, so each boat calls
  // setFlipAnimSteps(5) itself.
  e.setupFloating();
  e.addPointForces(0.4, sideY, middleY);
}

// Both palm trees use the same colours and wave and differ in picture alone. The static flag holds
// the body still while the picture sways.
void palmTree(ElementEntity &e, const char *picture) {
  e.setEatSound("tree");
  e.setStatic(true);
  e.setBodyColour(hex("c7845c"));
  e.setSecondColour(hex("00966a"));
  wavyLook(e, picture, 2, 2, 2, 0.1, 5, 13.1, 0.01, 10, true, 0.05, 8);
}

// A flag or a map, flapping.
void flapping(ElementEntity &e, const char *body, const char *second, const char *picture) {
  e.setEatSound("rip");
  e.setBodyColour(hex(body));
  e.setSecondColour(hex(second));
  // Taper is off, so the offset is given as -1.0 and wavyLook skips it.
  wavyLook(e, picture, 2, 2, 4, 0.05, 3, 4.3, 0.052, 3, false, -1.0, 8);
}

} // namespace

// The plants, sea stars, corals and rocks, the pirate objects, mountains,
// the volcano, clouds, the hut, the sea grass and the boats.
void addSceneryAndPirateKinds(ElementEntityDefs &r) {
  addBase(
      r, "clay_palm_tree_1_base", "palm_tree_disp", CLAY_CLASS,
      [](ElementEntity &e) { palmTree(e, "clay_palm_tree_1"); }, neverBumps);
  // A kind that is counted as another names that other's key, and in each such case here the named
  // kind is registered further up. This one adds its pass-through rule inside the lambda, where
  // the first palm tree hands neverBumps over as an argument.
  addBaseCountedAs(r, "clay_palm_tree_2_base", "palm_tree_disp", CLAY_CLASS,
                   "clay_palm_tree_1_base", [](ElementEntity &e) {
                     palmTree(e, "clay_palm_tree_2");
                     neverBumps(e);
                   });
  addBase(
      r, "clay_palm_bush_1_base", "palm_bush_disp", CLAY_CLASS,
      [](ElementEntity &e) { still(e, "tree", "c7845c", "00966a", "clay_palm_bush_1"); },
      neverBumps);
  addBase(r, "clay_sea_star_2_base", "sea_star_disp", CLAY_CLASS, [](ElementEntity &e) {
    prop(e, "squish", "fa9500", "dfba80", "clay_sea_star_2");
    // Set on top of prop, which fills only image A; the shadow goes into image C.
    e.setBlockImageC("clay_sea_star_shadow_2");
  });
  addBase(r, "clay_tricorn_base", "tricorn_disp", CLAY_CLASS,
          [](ElementEntity &e) { prop(e, "bread", "987150", nullptr, "clay_tricorn"); });
  // The setup equals that of clay_tricorn_base, so the two should be edited together.
  addBaseCountedAs(r, "clay_tricorn_shad_base", "tricorn_disp", CLAY_CLASS, "clay_tricorn_base",
                   [](ElementEntity &e) { prop(e, "bread", "987150", nullptr, "clay_tricorn"); });
  addBase(r, "clay_crate_shad_base", "crate_disp", CLAY_CLASS,
          [](ElementEntity &e) { prop(e, "woodlarge", "9a704b", "c9954c", "clay_crate"); });
  // Written out because prop has no parameter for the eaten sound. Colours, eat sound and picture
  // repeat clay_crate_shad_base, and here it is the plain crate that is counted as the other one.
  addBaseCountedAs(r, "clay_crate_base", "crate_disp", CLAY_CLASS, "clay_crate_shad_base",
                   [](ElementEntity &e) {
                     e.setEatSound("woodlarge");
                     e.setEatenSound("woodlarge");
                     e.setBodyColour(hex("9a704b"));
                     e.setSecondColour(hex("c9954c"));
                     e.setBlockImageA("clay_crate");
                   });
  addBase(r, "clay_brain_coral1_base", "coral_disp", CLAY_CLASS, [](ElementEntity &e) {
    still(e, "stonea", "c69045", "ffbb01", "clay_brain_coral1");
  });
  addBase(r, "clay_fan_coral_base", "coral_disp", CLAY_CLASS, [](ElementEntity &e) {
    still(e, "woodsmall", "ec9500", nullptr, "clay_fan_coral");
  });
  addBase(r, "clay_tube_sponge1_base", "coral_disp", CLAY_CLASS, [](ElementEntity &e) {
    still(e, "crunchsquish", "e4d600", nullptr, "clay_tube_sponge1");
  });
  addBase(r, "clay_rock1_base", "rock_disp", CLAY_CLASS, [](ElementEntity &e) {
    still(e, "stonesmalla", "95a0ac", nullptr, "clay_rock1");
  });
  addBase(r, "clay_rock2_base", "rock_disp", CLAY_CLASS, [](ElementEntity &e) {
    still(e, "stonesmalla", "a4adb8", nullptr, "clay_rock2");
  });
  addBase(r, "clay_hook_base", "hook_hand_disp", CLAY_CLASS,
          [](ElementEntity &e) { prop(e, "smallmetal", "6f6c61", "999580", "clay_hook_1"); });
  addBase(r, "clay_flintlock_pistol_base", "flintlock_pistol_disp", CLAY_CLASS,
          [](ElementEntity &e) {
            // Two eat sounds with their own volumes, 1.0 for the wood and 0.7 for the metal, which
            // is more than prop can express.
            e.setEatSound("woodsmall");
            e.setEatSoundVolume(1.0f);
            e.setEatSound2("smallmetal");
            e.setEatSound2Volume(0.7f);
            e.setBodyColour(hex("b48665"));
            e.setSecondColour(hex("f4c84a"));
            e.setBlockImageA("clay_flintlock_pistol_3");
          });
  addBase(r, "clay_mountain1_base", "mountain_disp", CLAY_CLASS, [](ElementEntity &e) {
    still(e, "stonea", "858589", "d2c7ae", "clay_mountain1");
  });
  // Mountains 3, 4 and 6 are all counted as mountain 1 and not as one another.
  addBaseCountedAs(r, "clay_mountain3_base", "mountain_disp", CLAY_CLASS, "clay_mountain1_base",
                   [](ElementEntity &e) { still(e, "stonea", "666256", "d3c7b2", "clay_mountain3"); });
  addBaseCountedAs(r, "clay_mountain4_base", "mountain_disp", CLAY_CLASS, "clay_mountain1_base",
                   [](ElementEntity &e) { still(e, "stonea", "666256", "d3c7b2", "clay_mountain4"); });
  addBaseCountedAs(r, "clay_mountain6_base", "mountain_disp", CLAY_CLASS, "clay_mountain1_base",
                   [](ElementEntity &e) { still(e, "stonea", "897c70", "d0c8b3", "clay_mountain6"); });
  addBase(r, "clay_volcano3_base", "volcano_disp", CLAY_CLASS, [](ElementEntity &e) {
    still(e, "stonea", "785e4a", nullptr, "clay_volcano3");
  });
  // The null sound makes still leave the eat sound unset, and the null second colour is skipped in
  // the same way.
  addBase(r, "clay_cloud1_base", "cloud_disp", CLAY_CLASS,
          [](ElementEntity &e) { still(e, nullptr, "a9a49b", nullptr, "clay_cloud1"); });
  addBaseCountedAs(r, "clay_cloud2_base", "cloud_disp", CLAY_CLASS, "clay_cloud1_base",
                   [](ElementEntity &e) { still(e, nullptr, "a9a49b", nullptr, "clay_cloud2"); });
  addBase(r, "clay_pirate_flag_base", "pirate_flag_disp", CLAY_CLASS,
          [](ElementEntity &e) { flapping(e, "313338", "d0c9b4", "clay_pirate_flag"); });
  addBase(r, "clay_treasure_map_base", "treasure_map_disp", CLAY_CLASS,
          [](ElementEntity &e) { flapping(e, "c7a786", "dc5c43", "clay_treasure_map"); });
  addBase(r, "clay_hut_angle_base", "bamboo_hut_disp", CLAY_CLASS,
          [](ElementEntity &e) { prop(e, "tree", "dbb989", nullptr, "clay_hut_angle"); });
  addBase(r, "clay_cannonball_base", "cannonball_disp", CLAY_CLASS, [](ElementEntity &e) {
    // The gallery flag isn't part of prop, so it is set beside it; the two calls touch different
    // settings.
    e.setGalleryFlag(true);
    prop(e, "solidmetal", "97959a", nullptr, "clay_cannonball");
  });
  addBase(
      r, "clay_coin_base", "coin_disp", CLAY_CLASS,
      [](ElementEntity &e) {
        e.setGalleryFlag(true);
        e.setEatSound("coin");
        e.setCoverageFixed(0.78);
        // Coins stay in place, and the neverBumps argument below lets bodies go through them.
        e.setStatic(true);
        e.setBodyColour(hex("ffdd00"));
        skeletonLook(e, "clay_coin");
      },
      neverBumps);
  addBase(r, "clay_cannon_base", "cannon_disp", CLAY_CLASS, [](ElementEntity &e) {
    e.setEatSound("mediummetal");
    e.setEatSoundVolume(0.7f);
    e.setEatSound2("woodlarge");
    e.setEatSound2Volume(0.7f);
    e.setBodyColour(hex("ada7ac"));
    e.setSecondColour(hex("ae6b5b"));
    skeletonLook(e, "clay_cannon");
  });
  addBase(r, "clay_rum_base", "rum_bottle_disp", CLAY_CLASS,
          [](ElementEntity &e) { prop(e, "glass", "aa895d", "e4cfad", "clay_rum"); });
  addBase(r, "clay_tall_ship_base", "tall_ship_disp", CLAY_CLASS, [](ElementEntity &e) {
    e.setEatSound("tallship");
    // Both tall ships use the same buoyancy heights, so the big one differs in colours, picture
    // and names.
    floats(e, 0.08, 0.25);
    e.setFlipAnimSteps(5);
    e.setBodyColour(hex("ac7962"));
    e.setSecondColour(hex("e1dbbb"));
    e.setBlockImageA("clay_tall_ship");
  });
  addBase(r, "clay_tall_ship_big_base", "big_tall_ship_disp", CLAY_CLASS, [](ElementEntity &e) {
    e.setEatSound("tallship");
    floats(e, 0.08, 0.25);
    e.setFlipAnimSteps(5);
    e.setBodyColour(hex("bb845c"));
    e.setSecondColour(hex("c8b498"));
    e.setBlockImageA("clay_tall_ship_big");
  });
  addBase(r, "clay_barrel_shad_base", "wood_barrel_disp", CLAY_CLASS,
          [](ElementEntity &e) { prop(e, "woodlarge", "986846", "908f8e", "clay_barrel_2"); });
  addBase(r, "clay_raft_pirate_base", "pirate_raft_disp", CLAY_CLASS, [](ElementEntity &e) {
    e.setEatSound("pirate");
    e.setEatSound2("tree");
    e.setEatSound2Volume(0.4f);
    e.setColourizeKind(7);
    floats(e, 0, 0.4);
    e.setStyleIdleThreshold(1000);
    e.setFlipAnimSteps(5);
    e.setBodyColour(hex("ab7759"));
    e.setSecondColour(hex("e7d9b6"));
    // The raft and the row boat have skeletons of their own but use the blink names of
    // clay_pirate_base. Renaming those affects all three kinds.
    skeletonLook(e, "clay_raft_pirate", "clay_pirate_blink_full", "clay_pirate_blink_half");
  });
  addBase(r, "clay_row_boat_pi_base", "pirate_row_boat_disp", CLAY_CLASS, [](ElementEntity &e) {
    e.setEatSound("pirate");
    e.setEatSound2("woodlarge");
    e.setEatSound2Volume(0.8f);
    e.setColourizeKind(8);
    floats(e, 0.03, 0.3);
    e.setAnimationRateRange(0.5, 0.2, 2);
    e.setFlipAnimSteps(5);
    e.setBodyColour(hex("bc8760"));
    skeletonLook(e, "clay_row_boat_pi", "clay_pirate_blink_full", "clay_pirate_blink_half");
  });
  addBase(r, "clay_sea_grass_1_base", "sea_grass_disp", CLAY_CLASS, [](ElementEntity &e) {
    e.setEatSound("squish");
    e.setEatSound2("stonesmalla");
    e.setBodyColour(hex("009a7f"));
    e.setSecondColour(hex("a2a4b5"));
    // A finer grid than the other wavy looks, 4 by 4 where they have 2 by 2, and a larger taper
    // offset. The picture's number, 3, differs from the 1 in the key.
    wavyLook(e, "clay_sea_grass_3", 4, 4, 6.1, 0.06, 5, 9.5, 0.03, 5, true, 0.4, 8);
  });
}

} // namespace clay

// The clay world: its 73 base kinds in their fixed order.
void ElementEntityDefs::buildClayBases(ElementEntityDefs &registry) {
  // This has to come before any registration, because the kinds added below belong to the world
  // that is current at that time. The scenery's 35 kinds go in first and the other 38 follow, so
  // swapping the two calls would change the fixed order.
  EatenEntityDefs::getInstance()->setCurrentWorld(5);
  clay::addSceneryAndPirateKinds(registry);
  clay::addAnimalAndSpaceKinds(registry);
}
