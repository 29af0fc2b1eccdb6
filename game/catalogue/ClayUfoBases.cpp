/*
 * Builds the base kinds of the clay saucer world from one table. For each row a callback picks the
 * movement settings by group, then applies the colours and finally the look, a skeleton or a plain
 * picture. Null fields switch optional parts off. The variants in buildClayUfoVariants copy these
 * bases by name, so a renamed row has to be renamed there too.
 */
#include "catalogue/CatalogueSupport.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "maths/Colour.h"

using namespace catalogue;

namespace {

// Selects the movement function in buildClayUfoBases. The switch there has no default, so a group
// added here without a case would get no movement settings at all.
enum Group { WALKER, FLY, BIRD, LYING };

// Filled by position in kKinds. Most fields are char pointers, so a swapped or inserted field
// still compiles and puts texts in the wrong place; change the struct and the rows together.
struct ClayUfoKind {
  const char *name;
  const char *displayKey;
  Group group;
  const char *eatSound;
  const char *loopSound; // null: none
  const char *colour;
  const char *secondColour; // null: none
  const char *skeleton;     // null: the picture
  const char *picture;
  const char *blinkClosed; // null: no blink
  const char *blinkHalf;
};

// Each row sets exactly one of skeleton and picture. Registration follows the row order.
const ClayUfoKind kKinds[] = {
    {"clay_cow_base", "cow_disp", WALKER, "cow", nullptr, "EAD6C4", "35312F", "clay_cow", nullptr,
     "clay_cow_closed", "clay_cow_half"},
    {"clay_pig_base", "pig_disp", WALKER, "snort", nullptr, "ffb0a4", nullptr, "clay_pig", nullptr,
     "clay_pig_blink_2", "clay_pig_blink_1"},
    {"clay_chicken_base", "chicken_disp", WALKER, "chickenhurt", nullptr, "ffe2fc", "ca5150",
     "clay_chicken", nullptr, "clay_chicken_blink_full", "clay_chicken_blink_half"},
    {"clay_yellow_fly_base", "yellow_fly_disp", FLY, "fly", nullptr, "c7b704", "cda079",
     "clay_yellow_fly", nullptr, "clay_yellow_fly_blink_2", "clay_yellow_fly_blink_1"},
    {"clay_dragonfly_base", "dragonfly_disp", FLY, "squish", "hummingbirdloop", "bc43c1", "d4d5da",
     "clay_dragonfly", nullptr, "clay_dragonfly_blink_2", "clay_dragonfly_blink_1"},
    {"clay_blue_jay_base", "blue_jay_disp", BIRD, "cardinal", nullptr, "d8bffd", "6d8ac9",
     "clay_blue_jay", nullptr, "clay_blue_jay_blink_full", "clay_blue_jay_blink_half"},
    {"clay_swallow_base", "swallow_disp", BIRD, "cardinal", nullptr, "656364", "ff8f00",
     "clay_swallow", nullptr, "clay_swallow_blink_2", "clay_swallow_blink_1"},
    {"clay_dung_face_base", "dung_disp", LYING, "squish", nullptr, "9f793c", nullptr,
     "clay_dung_face", nullptr, "clay_dung_face_blink_2", "clay_dung_face_blink_1"},
    {"clay_dung_base", "dung_disp", LYING, "squish", nullptr, "9f793c", nullptr, nullptr,
     "clay_dung_1", nullptr, nullptr},
    {"clay_worm_base", "worm_disp", LYING, "squish", nullptr, "d48bb8", nullptr, "clay_worm2",
     nullptr, "clay_worm_blink_2", "clay_worm_blink_1"},
    {"clay_sun_smile_base", "sun_disp", LYING, "sizzle", nullptr, "ea8224", "ecc106",
     "clay_sun_smile", nullptr, nullptr, nullptr},
};

// Upright, never rotating, walking level on the ground.
void walker(ElementEntity &e, bool chicken) {
  e.setFloating(true);
  e.setGripEnabled(true);
  e.setGripNeedsFlag(false);
  e.setSteerFlag(false);
  e.setFixedRotation(true);
  e.setWalkStyle(true);
  e.setWalkInWater(false);
  e.setFlipAnimSteps(5);
  // The animation rate is the one thing that sets the chicken apart from the pig and the cow here.
  if (chicken)
    e.setAnimationRateRange(2.5, 0.2, 4);
  else
    e.setAnimationRateRange(1.5, 0.2, 3);
  e.setMakesSplashes(false);
  e.setFlipTurnTimeLimit(0.5);
  e.setFriction(0.1f);
  // The 0 allows no tilt, where bird passes 30.
  e.setSideFacing(true, 0);
  e.setMaxTurnRate(300);
  e.setTurnAcceleration(1200);
}

// Faces where it flies, within 20 degrees of horizontal.
void fly(ElementEntity &e) {
  e.setFloating(true);
  e.setupBlockDefaults();
  e.setSteerFlag(false);
  e.setFlipAnimSteps(5);
  e.setMaxTurnRate(300);
  e.setTurnAcceleration(1200);
  e.setAirLinearDamping(0.3f);
}

// Steers by turning, keeps within 30 degrees of level and flaps by speed.
void bird(ElementEntity &e, bool swallow) {
  // The swallow differs from the blue jay in this extra animation and in its rate range below;
  // everything else is shared.
  if (swallow)
    e.createMoveBiteAnim();
  e.setFloating(true);
  e.setGripEnabled(true);
  e.setSteerFlag(false);
  e.setFlyStyle(true);
  e.setSkipWaterTest(true);
  e.setSideFacing(true, 30);
  e.setFlipAnimSteps(5);
  if (swallow)
    e.setAnimationRateRange(0.7, 0.3, 2);
  else
    e.setAnimationRateRange(1, 0.2, 4);
  e.setAirLinearDamping(0.3f);
  e.addPointForce(3500, 0);
  e.setMaxTurnRate(300);
  e.setTurnAcceleration(1200);
  e.setAirLinearDamping(0.3f);
}

// A starting point that a variant may undo: clay_dung_face_gravity turns static off again.
void lying(ElementEntity &e) {
  e.setCoverageAlphaThreshold(2);
  e.setStatic(true);
}

} // namespace

// The clay flying-saucer world: farm animals, flies, birds and lying things.
void ElementEntityDefs::buildClayUfoBases(ElementEntityDefs &registry) {
  EatenEntityDefs::getInstance()->setCurrentWorld(6);
  for (const ClayUfoKind &kind : kKinds) {
    const std::string name = kind.name;
    // Captures by reference, and name lives for one pass of the loop, so the callback must run
    // before addBase returns and must not be kept. The table row itself outlives the loop.
    addBase(registry, name, kind.displayKey, 0, [&kind, &name](ElementEntity &e) {
      e.setEatSound(kind.eatSound);
      if (kind.loopSound)
        e.setLoopSound(kind.loopSound);
      switch (kind.group) {
      case WALKER:
        // The chicken, and the swallow below, are recognised by their full names; renaming either
        // row would quietly give it the other kinds' settings.
        walker(e, name == "clay_chicken_base");
        break;
      case FLY:
        fly(e);
        break;
      case BIRD:
        bird(e, name == "clay_swallow_base");
        break;
      case LYING:
        lying(e);
        break;
      }
      e.setBodyColour(hex(kind.colour));
      if (kind.secondColour)
        e.setSecondColour(hex(kind.secondColour));
      // For example, clay_dung_base has no skeleton and shows the picture clay_dung_1, while
      // clay_sun_smile_base has a skeleton but passes two nulls for the blink. A row with neither
      // skeleton nor picture would hand null to setBlockImageA.
      if (kind.skeleton)
        skeletonLook(e, kind.skeleton, kind.blinkClosed, kind.blinkHalf);
      else
        e.setBlockImageA(kind.picture);
    });
  }
}
