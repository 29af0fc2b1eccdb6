/*
 * Registers the second run of base kinds, from bottles and buildings to crops, cells, the tractor,
 * hay and the crawlers. Helpers turn an Identity and a few parameters into a settings lambda for
 * addKind, and addThings calls them in kind order. Many kinds carry one pass-through rule, which
 * reaches them in two ways: prop and windmill hand it to addKind as the step after the definition
 * is finished, while the cell helpers call it among the settings. Moving a kind from one helper to
 * another can therefore change when its rule is added.
 */
#include <memory>

#include "catalogue/FarmKinds.h"
#include "catalogue/WalkSchemes.h"
#include "entity/ElementEntity.h"
#include "entity/looks/WavyImage.h"
#include "maths/Colour.h"

using catalogue::ALL;
using catalogue::BODY;
using catalogue::PASS_THROUGH;
using catalogue::hex;

namespace farm {

namespace {

struct Sound {
  const char *name;
  float volume; // below 0: the sound's own volume
};
const Sound kNone = {nullptr, -1};

// Covers the two eat slots only; a kind with eaten sounds sets them itself. In each slot a null
// name skips the volume too, and a volume of 0 is still set because the test is >= 0.
void eatSounds(ElementEntity &e, Sound eat, Sound eat2) {
  if (eat.name) {
    e.setEatSound(eat.name);
    if (eat.volume >= 0)
      e.setEatSoundVolume(eat.volume);
  }
  if (eat2.name) {
    e.setEatSound2(eat2.name);
    if (eat2.volume >= 0)
      e.setEatSound2Volume(eat2.volume);
  }
}

void noneOnItsSide(ElementEntity &e) { e.addEatRuleSimple(ALL, PASS_THROUGH, BODY); }

// A building, crop or farm thing fixed in place; with a rule it does
// nothing on its side to whatever touches it.
void prop(ElementEntityDefs &registry, const Identity &id, Sound eat, Sound eat2, bool rule,
          const char *colour, const char *picture, const char *second = nullptr) {
  // The rule is the last argument, so it runs after finishDefinition; with rule false an empty
  // Settings goes in its place. second stays null for a kind with one colour, and then the second
  // colour is not touched.
  addKind(
      registry, id,
      [=](ElementEntity &e) {
        eatSounds(e, eat, eat2);
        e.setStatic(true);
        e.setBodyColour(hex(colour));
        if (second)
          e.setSecondColour(hex(second));
        e.setBlockImageA(picture);
      },
      rule ? catalogue::Settings(noneOnItsSide) : catalogue::Settings());
}

// The spinning windmill: its idle animation turns the sails.
void windmill(ElementEntityDefs &registry, const Identity &id, double sailRate, bool rule) {
  addKind(
      registry, id,
      [=](ElementEntity &e) {
        eatSounds(e, {"woodlarge", -1}, kNone);
        // The rate is what sets the two windmills apart in motion: 2.5 for the fast one is five
        // times the 0.5 of the plain one.
        e.setIdleRate(sailRate);
        e.setStatic(true);
        e.setBodyColour(hex("856c48"));
        e.setSkeleton(catalogue::skeleton("windmill"), false);
      },
      rule ? catalogue::Settings(noneOnItsSide) : catalogue::Settings());
}

// A loose thing: no movement settings, not fixed, no rule.
void loose(ElementEntityDefs &registry, const Identity &id, const char *sound, bool eatenToo,
           const char *colour, const char *picture) {
  addKind(registry, id, [=](ElementEntity &e) {
    e.setEatSound(sound);
    if (eatenToo)
      e.setEatenSound(sound);
    e.setBodyColour(hex(colour));
    e.setBlockImageA(picture);
  });
}

// An organelle: a static body that keeps the mover settings, drawn as a
// swaying picture.
void cellMover(ElementEntityDefs &registry, const Identity &id, const char *colour,
               const char *picture) {
  addKind(registry, id, [=](ElementEntity &e) {
    e.setEatSound("squish");
    e.setStatic(true);
    e.setCoverageAlphaThreshold(2);
    e.setFloating(false);
    e.setGripEnabled(true);
    e.setSteerFlag(false);
    e.setGripNeedsFlag(false);
    e.setDampingPairA(0.5);
    e.setDampingPairB(0);
    turning(e, 200, 100);
    noneOnItsSide(e);
    e.setBodyColour(hex(colour));
    // Each run of the lambda makes a fresh WavyImage, so no two entities share one. It must be set
    // up completely before std::move hands it to the entity, since wavy is null afterwards.
    std::unique_ptr<WavyImage> wavy(new WavyImage());
    wavy->setImage(picture);
    wavy->setGridSize(2, 2);
    wavy->setWave(14.0, 0.032, 3.0, 16.6, 0.03, 3.0, false);
    e.setWavyImage(std::move(wavy));
  });
}

// A cell that stays still: its rule comes before the colour.
void stillCell(ElementEntityDefs &registry, const Identity &id, const char *picture,
               bool noHelperArrow = false) {
  addKind(registry, id, [=](ElementEntity &e) {
    e.setEatSound("squish");
    e.setStatic(true);
    e.setCoverageAlphaThreshold(2);
    if (noHelperArrow)
      e.setHiddenFromHelperArrows(true);
    noneOnItsSide(e);
    e.setBodyColour(hex("f5c43d"));
    e.setBlockImageA(picture);
  });
}

void crawler(ElementEntityDefs &registry, const Identity &id, bool coverageThreshold,
             double maximum, const char *colour, const char *skeleton) {
  addKind(registry, id, [=](ElementEntity &e) {
    eatSounds(e, {"crunchsquish", 0.8f}, kNone);
    if (coverageThreshold)
      e.setCoverageAlphaThreshold(2);
    catalogue::crawlerSet(e, {2.0, 0.5, maximum});
    e.setBodyColour(hex(colour));
    e.setSkeleton(catalogue::skeleton(skeleton), false);
  });
}

// The null category gives the kind a category of its own. An identity that joins another category,
// as the smaller cell cluster does, has to be written out in full.
Identity own(const char *name, const char *key) { return {name, key, OWN, nullptr, nullptr}; }
Identity as(const char *name, const char *key, const char *kind) {
  return {name, key, AS, kind, nullptr};
}

} // namespace

// Kinds 32 to 65: the farm's things and buildings, its crops, the cells,
// the tractor, the hay and the crawlers.
void addThings(ElementEntityDefs &registry) {
  // metal and medium name the same sound, but metal sets it to 0.6 while medium leaves its volume
  // alone. The lambda for the bottle case takes copies of glass and metal.
  const Sound glass = {"glass", -1}, metal = {"mediummetal", 0.6f}, wood = {"woodlarge", -1};
  const Sound huge = {"hugemetal", -1}, medium = {"mediummetal", -1};
  const Sound tiny = {"tinysquish", -1}, squish = {"squish", 1}, bush = {"bush", 1};
  loose(registry, own("glass_milk_bottle_base", "glass_milk_bottle_disp"), "glass", true, "ffffff",
        "glass_milk_bottle");
  // Written out because prop() sets no eaten sounds. The eaten pair repeats the eat pair, glass
  // and then mediummetal at 0.6.
  addKind(
      registry, own("glass_milk_bottle_case_base", "glass_milk_bottle_case_disp"),
      [=](ElementEntity &e) {
        eatSounds(e, glass, metal);
        e.setEatenSound("glass");
        e.setEatenSound2("mediummetal");
        e.setEatenSound2Volume(0.6f);
        e.setStatic(true);
        e.setBodyColour(hex("dedede"));
        e.setBlockImageA("glass_milk_bottle_case");
      },
      noneOnItsSide);
  addKind(
      registry, own("milking_stool_base", "milking_stool_disp"),
      [=](ElementEntity &e) {
        e.setEatSound("woodlarge");
        e.setEatenSound("woodlarge");
        e.setStatic(true);
        e.setBodyColour(hex("b09b6e"));
        e.setBlockImageA("milking_stool");
      },
      noneOnItsSide);
  prop(registry, own("military_facility_base", "military_facility_disp"), huge, kNone, true,
       "917965", "military_facility");
  // "fffffe", not white: the lab's colour text as it stands.
  prop(registry, own("military_lab_base", "military_lab_disp"), huge, kNone, true, "fffffe",
       "military_lab");
  prop(registry, own("silo_base", "silo_disp"), medium, kNone, true, "c8c8c8", "silo");
  prop(registry, own("silo_walkway_base", "silo_walkway_disp"), medium, kNone, true, "c8c8c8",
       "silo_walkway");
  windmill(registry, own("windmill_base", "windmill_disp"), 0.5, true);
  // Counts as windmill_base but goes without the pass-through rule; the variant
  // windmill_windmill1_1 adds contact rules of its own.
  windmill(registry, as("windmill_fast_base", "windmill_disp", "windmill_base"), 2.5, false);
  prop(registry, own("barn_base", "barn_disp"), wood, kNone, true, "ba2909", "barn");
  prop(registry, own("farmhouse_base", "farmhouse_disp"), wood, kNone, true, "ddc012", "farmhouse");
  // The one prop with a second eat sound and a second colour.
  prop(registry, own("scarecrow_base", "scarecrow_disp"), {"woodsmall", 1}, bush, true, "82abce",
       "scarecrow", "505788");
  prop(registry, own("corn_kernel_2_base", "corn_kernel_disp"), tiny, kNone, true, "ebbd46",
       "corn_kernel_2");
  prop(registry, own("corn_kernel_group_base", "corn_kernel_group_disp"), tiny, kNone, true,
       "ebbd46", "corn_kernel_group");
  prop(registry, own("corncob_base", "corncob_disp"), squish, kNone, true, "ebbd46", "corncob");
  prop(registry, own("corncob_blank_base", "corncob_blank_disp"), squish, kNone, true, "dbd2b2",
       "corncob_blank");
  prop(registry, own("corn_stalk_cornless_base", "corn_stalk_disp"), bush, kNone, true, "5e7b4b",
       "corn_stalk_cornless");
  prop(registry, as("corn_stalk_base", "corn_stalk_disp", "corn_stalk_cornless_base"), bush, kNone,
       true, "5e7b4b", "corn_stalk");
  // The eggs go without the pass-through rule; the larva variants carry a rule for passing weevil
  // eggs instead.
  prop(registry, own("weevil_egg_base", "weevil_egg_disp"), squish, kNone, false, "dcd5bd",
       "weevil_egg");
  prop(registry, own("grain_mite_egg_base", "grain_mite_egg_disp"), squish, kNone, false, "d4cbbd",
       "grain_mite_egg");
  cellMover(registry, own("amyloplast_base", "amyloplast_disp"), "abb24c", "amyloplast");
  cellMover(registry, own("mitochondria_base", "mitochondria_disp"), "9e5946", "mitochondria");
  stillCell(registry, own("cell_1_base", "cell_disp"), "cell_1");
  stillCell(registry, as("cell_1_empty_base", "cell_disp", "cell_1_base"), "cell_1_empty");
  stillCell(registry, own("cell_cluster_base", "cell_cluster_disp"), "cell_cluster");
  // The smaller cluster joins the cluster's category: rules naming the
  // cluster match it too.
  stillCell(registry,
            {"cell_cluster_smaller_col_base", "cell_cluster_disp", AS, "cell_cluster_base",
             "cell_cluster_base"},
            "cell_cluster", true);
  cellMover(registry, own("nucleus_base", "nucleus_disp"), "ada03f", "nucleus");
  cellMover(registry, own("vacuole_base", "vacuole_disp"), "4393d0", "vacuole");
  cellMover(registry, own("golgi_1_base", "golgi_1_disp"), "a7622b", "golgi_1");
  addKind(registry, own("tractor_base", "tractor_disp"), [](ElementEntity &e) {
    e.setEatSound("metalcrunch");
    e.setEatenSound("explosion");
    e.setLoopSound("smallboat");
    // The tractor moves by the walker set, with a rate of 0.75 and a maximum of 1.5, half of a
    // pig's 1.5 and 3.0. The final false drops the splash setting.
    walker(e, [](ElementEntity &w) { walk(w, 0.75, 0.1, 1.5); }, false);
    e.setBodyColour(hex("eb3c17"));
    e.setSkeleton(catalogue::skeleton("tractor"), false);
  });
  // Both bales show the same name through one display key, yet each is counted as a kind of its
  // own.
  loose(registry, own("round_hay_base", "hay_bale_disp"), "woodsmall", true, "d5b372", "round_hay");
  loose(registry, own("rec_hay_base", "hay_bale_disp"), "woodsmall", true, "d5b372", "rec_hay");
  crawler(registry, own("weevil_larva_base", "weevil_larva_disp"), false, 5.0, "dbdbdb",
          "weevil_larva");
  // The mite's skeleton is "grain_mite5" as the assets name it.
  crawler(registry, own("grain_mite_base", "grain_mite_disp"), true, 10.0, "d1c4ac", "grain_mite5");
}

} // namespace farm
