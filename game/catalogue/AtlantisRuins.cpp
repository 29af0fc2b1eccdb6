/*
 * Adds the 31 kinds of the sea bed, from the coral polyp to the rock. Nearly all are scenery: they
 * call setStatic and none of the shared movement sets, and show one still picture. The exceptions
 * are the polyp, which sways on a grid, and three wrecks, which are drawn from skeletons. Loops
 * cover kinds that differ in name alone, and the order of the calls, loops included, is the order
 * of the kinds in the registry.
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

// The coral polyp, the corals, ruins, sunken things, wrecks and the ancient city's buildings; all but the polyp lie still.
void addRuins(ElementEntityDefs &registry) {
  // The one kind here that does not call setStatic. It is also the one wavy picture in the
  // undersea world with the taper on, and so the one with an offset other than zero, 0.1.
  addBase(registry, "coral_polyp_base", "coral_polyp_disp", UNDERSEA_CLASS, [](ElementEntity &e) {
    e.setEatSound("squish");
    e.setSwallowThroughMouth(0);
    e.setCoverageAlphaThreshold(10);
    e.setBodyColour(hex("9f9889"));
    wavyLook(e, "coral_polyp", 2, 2, 4.6, 0.09, 5, 6.4, 0.045, 5, true, 0.1);
  });
  // Shares the single polyp's sound, alpha threshold and colour, but is static and shows a still
  // picture; a change to one polyp's look usually belongs in both.
  addBase(registry, "polyp_group_base", "polyp_group_disp", UNDERSEA_CLASS, [](ElementEntity &e) {
    e.setEatSound("squish");
    e.setStatic(true);
    e.setCoverageAlphaThreshold(10);
    e.setBodyColour(hex("9f9889"));
    e.setBlockImageA("polyp_group");
  });
  // The five red corals are separate kinds under one red_coral_disp name. Their settings are the
  // same but for the picture, so a change to sound or colour has to be made five times.
  addBase(registry, "red_coral_1_base", "red_coral_disp", UNDERSEA_CLASS, [](ElementEntity &e) {
    e.setEatSound("stonea");
    e.setStatic(true);
    e.setBodyColour(hex("b1350e"));
    e.setBlockImageA("red_coral_1");
  });
  addBase(registry, "red_coral_2_base", "red_coral_disp", UNDERSEA_CLASS, [](ElementEntity &e) {
    e.setEatSound("stonea");
    e.setStatic(true);
    e.setBodyColour(hex("b1350e"));
    e.setBlockImageA("red_coral_2");
  });
  addBase(registry, "red_coral_3_base", "red_coral_disp", UNDERSEA_CLASS, [](ElementEntity &e) {
    e.setEatSound("stonea");
    e.setStatic(true);
    e.setBodyColour(hex("b1350e"));
    e.setBlockImageA("red_coral_3");
  });
  addBase(registry, "red_coral_4_base", "red_coral_disp", UNDERSEA_CLASS, [](ElementEntity &e) {
    e.setEatSound("stonea");
    e.setStatic(true);
    e.setBodyColour(hex("b1350e"));
    e.setBlockImageA("red_coral_4");
  });
  addBase(registry, "red_coral_5_base", "red_coral_disp", UNDERSEA_CLASS, [](ElementEntity &e) {
    e.setEatSound("stonea");
    e.setStatic(true);
    e.setBodyColour(hex("b1350e"));
    e.setBlockImageA("red_coral_5");
  });
  addBase(registry, "column_base", "column_disp", UNDERSEA_CLASS, [](ElementEntity &e) {
    e.setEatSound("stonea");
    e.setStatic(true);
    e.setBodyColour(hex("c1bab4"));
    e.setBlockImageA("column");
  });
  addBase(registry, "platform_base", "platform_disp", UNDERSEA_CLASS, [](ElementEntity &e) {
    e.setEatSound("stonea");
    e.setStatic(true);
    e.setBodyColour(hex("c1bab4"));
    e.setBlockImageA("platform");
  });
  // A second colour is optional: this kind sets one, while the corals and columns above set the
  // body colour alone.
  addBase(registry, "cracked_mirror_base", "cracked_mirror_disp", UNDERSEA_CLASS, [](ElementEntity &e) {
    e.setEatSound("metalglass");
    e.setStatic(true);
    e.setBodyColour(hex("f8c937"));
    e.setSecondColour(hex("f8f0b1"));
    e.setBlockImageA("cracked_mirror");
  });
  addBase(registry, "gear_base", "gear_disp", UNDERSEA_CLASS, [](ElementEntity &e) {
    e.setEatSound("smallmetal");
    e.setStatic(true);
    e.setBodyColour(hex("f8c937"));
    e.setBlockImageA("gear");
  });
  // Its body colour is fad644, slightly off the f8c937 that the gear, the spring and other metal
  // kinds share, so the two can't be replaced together.
  addBase(registry, "helmet_base", "helmet_disp", UNDERSEA_CLASS, [](ElementEntity &e) {
    e.setEatSound("mediummetal");
    e.setStatic(true);
    e.setBodyColour(hex("fad644"));
    e.setBlockImageA("helmet");
  });
  addBase(registry, "pottery_shard_base", "pottery_shard_disp", UNDERSEA_CLASS, [](ElementEntity &e) {
    e.setEatSound("clay");
    e.setStatic(true);
    e.setBodyColour(hex("bd5e22"));
    e.setSecondColour(hex("3a271b"));
    e.setBlockImageA("pottery_shard");
  });
  // The sunken wrecks of the metal craft, lying still.
  for (const char *wreck : {"submarine_bur", "giant_sub_bur", "at_airship_bur"})
    addBase(registry, std::string(wreck) + "_base", std::string(wreck) + "_disp", UNDERSEA_CLASS,
            [wreck](ElementEntity &e) {
              // The same sounds and colours as the working submarines and airship, which live in
              // the other two runs; they are repeated here, not shared, so a change there does not
              // reach the wrecks. Bubbles, special sound and movement are left out.
              e.setEatSound("metalcrunch");
              e.setEatSound2("woodlarge");
              e.setEatenSound("metalcrunch");
              e.setEatenSound2("woodlarge");
              e.setStatic(true);
              e.setBodyColour(hex("f8c937"));
              e.setSecondColour(hex("7d624c"));
              // The wreck's name is also its skeleton's name: submarine_bur gives
              // submarine_bur_base, submarine_bur_disp and the skeleton submarine_bur. No blink
              // cell is passed.
              skeletonAndBlink(e, wreck);
            });
  // Unlike the three wrecks above, the two sunken ships use a still picture and no skeleton. The
  // picture is ship_boat, not the kind's own name, which is why they are written out and not
  // looped.
  addBase(registry, "ship_bur_base", "ship_bur_disp", UNDERSEA_CLASS, [](ElementEntity &e) {
    e.setEatSound("tallship");
    e.setEatenSound("tallship");
    e.setStatic(true);
    e.setBodyColour(hex("7d624c"));
    e.setSecondColour(hex("800607"));
    e.setBlockImageA("ship_boat");
  });
  addBase(registry, "warship_bur_base", "warship_bur_disp", UNDERSEA_CLASS, [](ElementEntity &e) {
    e.setEatSound("tallship");
    e.setEatenSound("tallship");
    e.setStatic(true);
    e.setBodyColour(hex("7d624c"));
    e.setSecondColour(hex("800607"));
    e.setBlockImageA("warship_boat");
  });
  // Two sounds are set for one bite, each with its volume at 0.6.
  addBase(registry, "sandal_base", "sandal_disp", UNDERSEA_CLASS, [](ElementEntity &e) {
    e.setEatSound("rip");
    e.setEatSoundVolume(0.6f);
    e.setEatSound2("cardboardbox");
    e.setEatSound2Volume(0.6f);
    e.setStatic(true);
    e.setBodyColour(hex("5b432f"));
    e.setBlockImageA("sandal");
  });
  addBase(registry, "single_use_basket_base", "single_use_basket_disp", UNDERSEA_CLASS, [](ElementEntity &e) {
    e.setEatSound("woodsmall");
    e.setStatic(true);
    e.setBodyColour(hex("b3a88c"));
    e.setBlockImageA("single_use_basket");
  });
  addBase(registry, "spring_base", "spring_disp", UNDERSEA_CLASS, [](ElementEntity &e) {
    e.setEatSound("smallmetal");
    e.setStatic(true);
    e.setBodyColour(hex("f8c937"));
    e.setBlockImageA("spring");
  });
  addBase(registry, "trident_head_base", "trident_head_disp", UNDERSEA_CLASS, [](ElementEntity &e) {
    e.setEatSound("solidmetal");
    e.setStatic(true);
    e.setBodyColour(hex("f8c937"));
    e.setBlockImageA("trident_head");
  });
  // The ancient city's buildings, each with a second kind counted as it.
  for (const char *building : {"building_1", "building_2", "building_3"}) {
    // One lambda serves both kinds of a building, so they can't drift apart in look. It captures
    // the literal's pointer by value, so it does not depend on the loop variable still being there
    // when it runs.
    const catalogue::Settings look = [building](ElementEntity &e) {
      e.setEatSound("stonea");
      e.setEatSoundVolume(0.7f);
      e.setEatSound2("hugemetal");
      e.setEatSound2Volume(0.6f);
      e.setStatic(true);
      e.setBodyColour(hex("e1d9cb"));
      e.setBlockImageA(building);
    };
    // Kept in a variable because the same name is used twice: to add the first kind, then to tell
    // the second which kind it counts as.
    const std::string base = std::string(building) + "_base";
    addBase(registry, base, "atlantean_build_disp", UNDERSEA_CLASS, look);
    // Comes after its first kind, so the order runs building_1_base, building_1b_base,
    // building_2_base and so on. The b kind has its own base name, but counts as building_1_base
    // and shows the picture building_1. All six share one display name.
    addBaseCountedAs(registry, std::string(building) + "b_base", "atlantean_build_disp", UNDERSEA_CLASS, base, look);
  }
  addBase(registry, "colossus_base", "colossus_disp", UNDERSEA_CLASS, [](ElementEntity &e) {
    e.setEatSound("hugemetal");
    e.setEatSoundVolume(1.0f);
    e.setStatic(true);
    e.setBodyColour(hex("f8c937"));
    e.setBlockImageA("colossus");
  });
  // Names the same sound in both slots, each at volume 1.0, where the smaller buildings pair stone
  // with metal at 0.7 and 0.6.
  addBase(registry, "colosseum_base", "colosseum_disp", UNDERSEA_CLASS, [](ElementEntity &e) {
    e.setEatSound("stonea");
    e.setEatSoundVolume(1.0f);
    e.setEatSound2("stonea");
    e.setEatSound2Volume(1.0f);
    e.setStatic(true);
    e.setBodyColour(hex("d5ccbd"));
    e.setBlockImageA("colosseum");
  });
  // The one kind in this run with its own friction, 0.2. Its picture name does not follow from the
  // base name either.
  addBase(registry, "at_rock_base", "at_rock_disp", UNDERSEA_CLASS, [](ElementEntity &e) {
    e.setEatSound("stonea");
    e.setFriction(0.2f);
    e.setStatic(true);
    e.setBodyColour(hex("918170"));
    e.setBlockImageA("at_rock_entity_1");
  });
}

} // namespace atlantis
