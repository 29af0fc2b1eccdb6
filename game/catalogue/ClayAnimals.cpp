/*
 * Registers the sea creatures, sea birds, the pirate and the space kinds, each as a key, a display
 * key and a lambda that fills in one ElementEntity. Several lambdas take their movement from the
 * shared swim, fly and hover helpers, then add their own rates and thresholds. The small helpers
 * before the registrations hold what planets, asteroids, stars and astronauts have in common, so a
 * change there reaches the whole group. The registrations run from top to bottom, and that
 * sequence is the order in which the kinds reach the registry.
 */
#include "catalogue/CatalogueSupport.h"
#include "catalogue/ClayKinds.h"
#include "entity/ElementEntity.h"
#include "maths/Colour.h"

using catalogue::addBase;
using catalogue::hex;

namespace clay {

namespace {

// The body colour is required and the second is optional. A null second skips the setter, so the
// entity keeps whatever second colour it had: clay_mars_base passes null and sets just a74937.
void colours(ElementEntity &e, const char *body, const char *second) {
  e.setBodyColour(hex(body));
  if (second)
    e.setSecondColour(hex(second));
}

// A planet, moon or rock of space: its spin is never damped.
void spaceBody(ElementEntity &e, const char *eatSound, bool smallIcon, const char *body,
               const char *second, const char *picture) {
  // Only the eat sound is set here. Asteroids need an eaten sound and volumes as well, which is
  // why they have a helper of their own.
  e.setEatSound(eatSound);
  if (smallIcon)
    e.setGalleryFlag(true);
  e.setDampingPairB(0.0f);
  colours(e, body, second);
  e.setBlockImageA(picture);
}

// An asteroid or a group of them: the stone sounds at 0.8 and little drag.
void asteroid(ElementEntity &e, bool smallIcon, const char *body, const char *second,
              const char *picture) {
  e.setEatSound("stonea");
  e.setEatSoundVolume(0.8f);
  e.setEatenSound("stonea");
  e.setEatenSoundVolume(0.8f);
  if (smallIcon)
    e.setGalleryFlag(true);
  e.setDampingPairB(0.0f);
  // Unlike spaceBody, this sets both damping values: 0 for pair B and a small 0.1 for pair A.
  e.setDampingPairA(0.1f);
  colours(e, body, second);
  e.setBlockImageA(picture);
}

// Shared by the yellow, blue and red stars, which differ in body colour and skeleton alone. No
// second colour is set.
void star(ElementEntity &e, const char *body, const char *skeletonName) {
  e.setEatSound("sizzle");
  e.setDampingPairB(0.0f);
  e.setIdleRate(1);
  // The look comes from a skeleton here, not from a block image as with the planets, and no other
  // kind in this group sets this threshold.
  e.setCoverageAlphaThreshold(200);
  e.setBodyColour(hex(body));
  skeletonLook(e, skeletonName);
}

// The two astronaut kinds differ only in their skeleton, so sounds, damping and the body colour
// are fixed here. A change to the colour changes both.
void astronaut(ElementEntity &e, const char *skeletonName) {
  e.setEatSound("persondeath");
  e.setEatSound2("balloonpop");
  e.setEatenSound("persondeath");
  e.setDampingPairB(0.0f);
  e.setBodyColour(hex("cfcabd"));
  skeletonLook(e, skeletonName);
}

} // namespace

// The sea animals, the sea birds, the pirate, the solar system, the stars,
// the space backdrop, the astronauts, the space ship, the solar flare and
// the clap.
void addAnimalAndSpaceKinds(ElementEntityDefs &r) {
  // The first string is the key by which other code refers to the kind. The level variants look up
  // several of these bases by the same text, so renaming a key here means renaming it there too.
  addBase(r, "yellow_boxfish_base", "yellow_boxfish_disp", CLAY_CLASS, [](ElementEntity &e) {
    e.setEatSound("fish");
    swim(e);
    colours(e, "f3df48", "333238");
    skeletonLook(e, "yellow_boxfish", "yellow_boxfish_blink2", "yellow_boxfish_blink_half");
  });
  addBase(r, "clay_dolphin_base", "dolphin_disp", CLAY_CLASS, [](ElementEntity &e) {
    e.setEatSound("dolphinhurt");
    swim(e);
    // Set after swim, which leaves the animation rate alone. Kinds without such a call, such as
    // the kraken and the humpback, keep the entity's own range.
    e.setAnimationRateRange(1.5, 0.5, 3);
    colours(e, "a0a2a8", "d8c0ac");
    e.createMoveBiteAnim();
    bubbles(e);
    // The skeleton name need not match the key: clay_dolphin_base uses clay_dolphin_2. The two
    // names after it are the closed and the half-closed eye, in that order, and swapping them
    // would compile without complaint.
    skeletonLook(e, "clay_dolphin_2", "clay_dolphin_2_eye_closed", "clay_dolphin_2_eye_half");
  });
  addBase(r, "clay_hammerhead_base", "hammerhead_disp", CLAY_CLASS, [](ElementEntity &e) {
    e.setEatSound("fish");
    swim(e);
    e.setAnimationRateRange(1, 0.2, 4);
    colours(e, "7f8081", "c8c5af");
    e.createMoveBiteAnim();
    skeletonLook(e, "clay_hammerhead", "clay_hammerhead_blink_full", "clay_hammerhead_blink_half");
  });
  addBase(r, "clay_humpback_base", "humpback_whale_disp", CLAY_CLASS, [](ElementEntity &e) {
    e.setEatSound("humpback");
    swim(e);
    colours(e, "47affb", "b5dff6");
    e.createMoveBiteAnim();
    bubbles(e);
    skeletonLook(e, "clay_humpback", "clay_humpback_blink_full", "clay_humpback_blink_half");
  });
  addBase(r, "clay_kraken_base", "kraken_disp", CLAY_CLASS, [](ElementEntity &e) {
    e.setEatSound("fish");
    swim(e);
    colours(e, "d47200", "ac6c10");
    e.createMoveBiteAnim();
    skeletonLook(e, "clay_kraken", "clay_kraken_fullblink", "clay_kraken_halfblink");
  });
  addBase(r, "clay_manta_base", "manta_ray_disp", CLAY_CLASS, [](ElementEntity &e) {
    e.setEatSound("fish");
    swim(e);
    e.setAnimationRateRange(1, 0.2, 4);
    colours(e, "98b5ce", "929da9");
    skeletonLook(e, "clay_manta", "clay_manta_blink_full", "clay_manta_blink_half");
  });
  addBase(r, "clay_manta_patch_base", "piratey_manta_disp", CLAY_CLASS, [](ElementEntity &e) {
    e.setEatSound("fish");
    swim(e);
    e.setAnimationRateRange(1, 0.2, 4);
    colours(e, "98b5ce", "929da9");
    // Same movement, colours and rates as the plain manta, but the skeleton is given without blink
    // names, so the defaults of skeletonLook apply.
    skeletonLook(e, "clay_manta_patch");
  });
  addBase(r, "clay_octopus_base", "lil_octopus_disp", CLAY_CLASS, [](ElementEntity &e) {
    e.setEatSound("fish");
    // The octopus doesn't call swim, because it departs from it: grip is off, rotation is fixed
    // and the move force has a mode of its own. The point force of 3500 and the turn values 300
    // and 1200 are the same as in swim, so a change to swim doesn't reach the octopus.
    e.setMoveForceMode(3);
    e.setFloating(true);
    e.setGripEnabled(false);
    e.setFixedRotation(true);
    e.addPointForce(3500, 0);
    e.setIdleRate(0.6);
    e.setMaxTurnRate(300);
    e.setTurnAcceleration(1200);
    e.setDampingPairA(0.5f);
    colours(e, "c869a9", nullptr);
    skeletonLook(e, "clay_octopus", "clay_octopus_blink_full", "clay_octopus_blink_half");
  });
  addBase(r, "clay_fish_base", "fish_disp", CLAY_CLASS, [](ElementEntity &e) {
    e.setEatSound("fish");
    swim(e);
    e.setColourizeKind(11);
    e.setAnimationRateRange(1, 0.2, 4);
    colours(e, "ffffff", nullptr);
    skeletonLook(e, "clay_fish", "clay_fish_blink_full", "clay_fish_blink_half");
  });
  addBase(r, "clay_prawn_base", "prawn_disp", CLAY_CLASS, [](ElementEntity &e) {
    e.setEatSound("crunchsquish");
    swim(e);
    e.setGalleryFlag(true);
    colours(e, "d2545f", nullptr);
    skeletonLook(e, "clay_prawn", "clay_prawn_blink_full", "clay_prawn_blink_half");
  });
  addBase(r, "clay_seagull_base", "seagull_disp", CLAY_CLASS, [](ElementEntity &e) {
    e.setEatSound("seagull");
    // Gives the side-facing value of 30 and the air damping; the lines after it add only what is
    // particular to this bird.
    fly(e);
    e.setAnimationRateRange(1, 0.2, 4);
    colours(e, "f7e7c4", "ef821f");
    skeletonLook(e, "clay_seagull", "clay_seagull_blink_full", "clay_seagull_blink_half");
  });
  addBase(r, "clay_pelican_base", "pelican_disp", CLAY_CLASS, [](ElementEntity &e) {
    e.setEatSound("pelican");
    fly(e);
    e.setAnimationRateRange(0.5, 0.2, 4);
    // The pelican alone among these kinds sets a bite threshold. It also asks for the move-bite
    // animation, which the seagull doesn't.
    e.setBiteThreshold(0.1);
    colours(e, "f7e7c4", "ef821f");
    e.createMoveBiteAnim();
    skeletonLook(e, "clay_pelican", "clay_pelican_blink_full", "clay_pelican_blink_half");
  });
  addBase(r, "blue_angelfish_base", "angelfish_disp", CLAY_CLASS, [](ElementEntity &e) {
    e.setEatSound("fish");
    swim(e);
    colours(e, "d7c02a", "2e62a7");
    skeletonLook(e, "blue_angelfish", "blue_ringed_angelfish_closed", "blue_ringed_angelfish_half");
  });
  addBase(r, "clay_turtle_base", "turtle_disp", CLAY_CLASS, [](ElementEntity &e) {
    e.setEatSound("crunchsquish");
    swim(e);
    e.setAnimationRateRange(1, 0.1, 8);
    colours(e, "c3885a", "43b484");
    skeletonLook(e, "clay_turtle", "clay_turtle_eye_closed", "clay_turtle_eye_half");
  });
  addBase(r, "clay_turtle_patch_base", "piratey_turtle_disp", CLAY_CLASS, [](ElementEntity &e) {
    e.setEatSound("crunchsquish");
    swim(e);
    e.setAnimationRateRange(1, 0.1, 8);
    colours(e, "c3885a", "43b484");
    skeletonLook(e, "clay_turtle_patch");
  });
  addBase(r, "clay_pirate_base", "pirate_disp", CLAY_CLASS, [](ElementEntity &e) {
    e.setEatSound("pirate");
    e.setColourizeKind(6);
    // The pirate floats and turns like the animals but uses none of the movement helpers. Rotation
    // is fixed, the side-facing value is 0 where fly uses 30, and the wobble, friction and flip
    // limit are set here alone.
    e.setFloating(true);
    e.setGripEnabled(true);
    e.setGripNeedsFlag(false);
    e.setSteerFlag(false);
    e.setFixedRotation(true);
    e.setWobbleDefaults(true, 0.1, 2, 1, 0.25, 4, 0.43, 0.25, 4);
    e.setMakesSplashes(false);
    e.setFlipTurnTimeLimit(0.5);
    e.setFriction(0.1f);
    e.setSideFacing(true, 0);
    e.setMaxTurnRate(300);
    e.setTurnAcceleration(1200);
    colours(e, "d9d9d9", "825049");
    skeletonLook(e, "clay_pirate", "clay_pirate_blink_full", "clay_pirate_blink_half");
  });
  addBase(r, "clay_earth_base", "earth_disp", CLAY_CLASS, [](ElementEntity &e) {
    spaceBody(e, "stonea", false, "1b3e7f", "397861", "clay_earth5");
  });
  addBase(r, "clay_saturn_base", "saturn_disp", CLAY_CLASS, [](ElementEntity &e) {
    // Saturn repeats the steps of spaceBody by hand and adds a fixed coverage of 0.3. A change to
    // spaceBody therefore has to be made here as well if it should hold for all planets.
    e.setEatSound("squish");
    e.setDampingPairB(0.0f);
    e.setCoverageFixed(0.3);
    colours(e, "95725b", "ad8657");
    e.setBlockImageA("clay_saturn");
  });
  addBase(r, "clay_mars_base", "mars_disp", CLAY_CLASS, [](ElementEntity &e) {
    // The true argument turns on the gallery flag. Earth, the moon and Jupiter pass false, and
    // Saturn never sets it.
    spaceBody(e, "stonea", true, "a74937", nullptr, "clay_mars");
  });
  addBase(r, "clay_asteroid1_base", "asteroid_disp", CLAY_CLASS,
          [](ElementEntity &e) { asteroid(e, false, "9b7f68", nullptr, "clay_asteroid1"); });
  addBase(r, "clay_asteroid2_base", "asteroid_disp", CLAY_CLASS,
          [](ElementEntity &e) { asteroid(e, false, "7a7b79", nullptr, "clay_asteroid2"); });
  // The groups take the body colours of the two single asteroids, 9b7f68 and 7a7b79, as their body
  // and second colour, so the three kinds of entry should be recoloured together.
  addBase(r, "clay_asteroids1_base", "asteroids_disp", CLAY_CLASS,
          [](ElementEntity &e) { asteroid(e, true, "9b7f68", "7a7b79", "clay_asteroids1"); });
  addBase(r, "clay_asteroids2_base", "asteroids_disp", CLAY_CLASS,
          [](ElementEntity &e) { asteroid(e, true, "9b7f68", "7a7b79", "clay_asteroids2"); });
  addBase(r, "clay_moon_base", "moon_disp", CLAY_CLASS, [](ElementEntity &e) {
    spaceBody(e, "stonea", false, "757879", nullptr, "clay_moon");
  });
  addBase(r, "clay_uranus_base", "uranus_disp", CLAY_CLASS, [](ElementEntity &e) {
    spaceBody(e, "squish", true, "9ebabd", "bbbfc0", "clay_uranus");
  });
  addBase(r, "clay_venus_base", "venus_disp", CLAY_CLASS, [](ElementEntity &e) {
    spaceBody(e, "stonea", true, "e9872e", "e79829", "clay_venus");
  });
  addBase(r, "clay_neptune_base", "neptune_disp", CLAY_CLASS, [](ElementEntity &e) {
    spaceBody(e, "squish", true, "407da2", "86a2b4", "clay_neptune");
  });
  addBase(r, "clay_jupiter_base", "jupiter_disp", CLAY_CLASS, [](ElementEntity &e) {
    spaceBody(e, "squish", false, "b79c6c", "876348", "clay_jupiter");
  });
  addBase(r, "clay_mercury_base", "mercury_disp", CLAY_CLASS, [](ElementEntity &e) {
    spaceBody(e, "stonea", true, "8c694d", "b58e3a", "clay_mercury");
  });
  addBase(r, "clay_sun_base", "star_disp", CLAY_CLASS,
          [](ElementEntity &e) { star(e, "e1d245", "clay_star_yellow"); });
  addBase(r, "clay_star_blue_base", "star_disp", CLAY_CLASS,
          [](ElementEntity &e) { star(e, "8787ae", "clay_star_blue"); });
  addBase(r, "clay_star_red_base", "star_disp", CLAY_CLASS,
          [](ElementEntity &e) { star(e, "d56f6f", "clay_star_red"); });
  addBase(
      r, "clay_space_background", "clay_space_background_disp", CLAY_CLASS,
      [](ElementEntity &e) {
        e.setEatSound("squish");
        e.setCoverageFixed(0.78);
        // As a backdrop it is static and feeds at a factor of just 0.01. The neverBumps argument
        // after the lambda adds the rule that lets bodies pass through it.
        e.setFeedFactor(0.01);
        e.setStatic(true);
        colours(e, "1c1816", nullptr);
        e.setBlockImageA("clay_space_background2");
      },
      neverBumps);
  // Both astronauts share one display key, so they carry the same name although their keys and
  // skeletons differ.
  addBase(r, "clay_astronaut_base", "astronaut_disp", CLAY_CLASS,
          [](ElementEntity &e) { astronaut(e, "clay_astronaut"); });
  addBase(r, "clay_astronaut_ph_base", "astronaut_disp", CLAY_CLASS,
          [](ElementEntity &e) { astronaut(e, "clay_astronaut_ph"); });
  addBase(r, "clay_space_ship_base", "space_ship_disp", CLAY_CLASS, [](ElementEntity &e) {
    e.setEatSound("metalcrunch");
    e.setEatenSound("explosion");
    e.setLoopSound("ufoloop");
    // The ship and the solar flare take their movement from hover, which also sets an idle rate of
    // 2. The ship is the one kind here with a loop sound.
    hover(e);
    colours(e, "93999d", "b64b3a");
    skeletonLook(e, "clay_space_ship");
  });
  addBase(r, "clay_solar_flare_base", "solar_flare_disp", CLAY_CLASS, [](ElementEntity &e) {
    e.setEatSound("sizzle");
    hover(e);
    e.setGalleryFlag(true);
    colours(e, "d2b61b", nullptr);
    skeletonLook(e, "clay_solar_flare");
  });
  // No eatable kind: it stamps its world itself, right after the key.
  catalogue::addProjectile(r, "smoosh_clap", "smoosh_clap_disp", 5, CLAY_CLASS,
                           [](ElementEntity &e) {
                             // The 5 passed to addProjectile is the same world number that
                             // buildClayBases sets, so the two must change together. The
                             // pass-through rule is added inside the lambda here, not handed over
                             // as an extra argument.
                             e.setDampingPairB(0.0f);
                             neverBumps(e);
                             colours(e, "b7a48c", nullptr);
                             skeletonLook(e, "smoosh_clap2");
                           });
}

} // namespace clay
