/*
 * Registers the level-specific copies of base kinds for the snowy house world. Each registration
 * gives a new name, the base it copies and a callback that changes just what differs, so whatever
 * a callback leaves alone stays as the copied kind has it. Small helpers bundle settings that
 * several variants share, and controllers are built inline and handed to the entity within the
 * callback. The entry point at the end selects the world first and then runs the four variant
 * groups in a fixed order.
 */
#include "catalogue/CatalogueSupport.h"
#include "catalogue/HouseVariantSteps.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "entity/control/ControllerAttack.h"
#include "entity/control/ControllerAvoid.h"
#include "entity/control/ControllerContinueDirection.h"
#include "entity/control/ControllerEvade.h"
#include "entity/control/ControllerScriptableGoTo.h"

using namespace catalogue;
using namespace house;

namespace {

void growth(ElementEntity &e, double factor) { e.setFeedFactor(factor); }

// A snowmobile that bites: its hits take area, and its mouth bites a
// smaller player (and eats one at the hardest difficulty).
void biting(ElementEntity &e) {
  e.setDamage(1);
  // The 1 is the very-hard flag, which the plain eat rules for the hockey players below leave at
  // 0.
  rule(e, "player", SMALLER, DAMAGE, 1, MOUTH);
}

// A stone or puck that slides about the rink and stays inside it.
void loose(ElementEntity &e) {
  // Doesn't make the body movable: a caller whose base is static has to call setStatic(false)
  // itself, as the stones and the puck do.
  e.setGoThroughEdge(false);
  e.setFriction(1);
  e.setDampingPairB(0.8);
  e.setDampingPairA(0.8);
  e.setRestitution(0.5f);
}

// The factor is captured by value, so the callback doesn't depend on this call's arguments staying
// alive.
void growthOnly(ElementEntityDefs &r, const char *name, const char *copies, double factor) {
  variant(r, name, copies, [factor](ElementEntity &e) { growth(e, factor); });
}

} // namespace

namespace house {

void buildObjectVariants(ElementEntityDefs &r) {
  // A variant although its name ends like a kind's.
  variant(r, "aa_battery_base", "aaa_battery_base",
          [](ElementEntity &e) { e.setDisplayNameKey("aa_battery_disp"); });
  variant(r, "garage_door_house1_5", "garage_door_base", [](ElementEntity &e) { e.setCoverageFixed(1.01); });
  variant(r, "snowmobile_house1_5", "snowmobile_base", [](ElementEntity &e) {
    e.setLoopSound("");
    growth(e, 0.7);
  });
  variant(r, "snowmobile_mansion1_1", "snowmobile_base", [](ElementEntity &e) { e.setLoopSound(""); });
  variant(r, "snowmobile_house1_6", "snowmobile_base", [](ElementEntity &e) {
    biting(e);
    e.addController(evade(3, 12));
    // The player is excepted so that the avoider doesn't turn the snowmobile away from a smaller
    // player its mouth can bite; a larger one is still left to the evader.
    e.addController(avoid(3, 12, 0.4, {"player"}));
  });
  variant(r, "snowmobile_ice_resurfacer2_1", "snowmobile_base", [](ElementEntity &e) {
    growth(e, 1.8);
    biting(e);
    rule(e, "hockey_player_s_base", SMALLER, EAT, 0, MOUTH);
    rule(e, "hockey_player_so_base", SMALLER, EAT, 0, MOUTH);
    e.addController(evade(4, 16));
    // Only other vehicles are steered round. The hockey players it may eat aren't named, so
    // nothing here turns it away from them.
    e.addController(avoidOnly(4, 16, 0.4, {"snowmobile_base", "ice_resurfacer_base"}));
  });
  variant(r, "snowmobile_moose1_1", "snowmobile_base", [](ElementEntity &e) {
    e.setEatenEffectMode2();
    e.setEatenSound("explosion");
    biting(e);
    // Both moose kinds need naming twice, here for contact and again in the avoider's exceptions;
    // without the second, the snowmobile would steer round the animals these rules are about.
    rule(e, "moose_base", ALL, FRAGILE, 0, BODY);
    rule(e, "moose_female_base", ALL, FRAGILE, 0, BODY);
    e.addController(evade(3, 12));
    e.addController(avoid(3, 12, 0.4, {"player", "moose_base", "moose_female_base"}));
  });
  growthOnly(r, "tv_stand_house1_5", "tv_stand_base", 0.5);
  growthOnly(r, "single_bed_house1_4", "single_bed_base", 0.4);
  growthOnly(r, "bed_mansion1_1", "bed_base", 3);
  growthOnly(r, "kitchen_counter_house1_5", "kitchen_counter_base", 0.7);
  growthOnly(r, "kitchen_sink_house1_5", "kitchen_sink_base", 0.7);
  growthOnly(r, "floor_rug_house1_5", "floor_rug_base", 0.4);
  // The hockey players skate through the syrup.
  variant(r, "maple_syrup_hockey1_1", "maple_syrup_base", [](ElementEntity &e) {
    growth(e, 1.5);
    rule(e, "hockey_player_base", ALL, PASS_THROUGH, 0, BODY);
    rule(e, "hockey_player_o_base", ALL, PASS_THROUGH, 0, BODY);
  });
  variant(r, "house_house1_7", "house_base", [](ElementEntity &e) {
    growth(e, 0.4);
    e.setHalfSizeWidth(50);
    e.setShadowMinWidth(50);
  });
  variant(r, "house_group_1_house1_10", "house_group_1_base", [](ElementEntity &e) { e.setShadowMinWidth(120); });
  // Copies group 2 but is counted as group 1, so it shares a count with the variant above, which
  // copies group 1 itself.
  variantCountedAs(r, "house_group_2_house1_10", "house_group_2_base", "house_group_1_base",
                   [](ElementEntity &e) { e.setShadowMinWidth(120); });
  variant(r, "house_greenhouse1_1", "house_base", [](ElementEntity &e) { e.setEatSound2("ladydeath"); });
  // One base may serve several levels: the two toilet paper variants differ only in name and
  // factor, 0.85 against 0.15.
  growthOnly(r, "toilet_paper_toilet1_1", "toilet_paper_base", 0.85);
  growthOnly(r, "toilet_paper_coins1_1", "toilet_paper_base", 0.15);
  growthOnly(r, "toilet_paper_pack_toilet1_1", "toilet_paper_pack_base", 1.6);
  growthOnly(r, "toilet_toilet1_1", "toilet_base", 1.43);
  growthOnly(r, "bathroom_vanity_toilet1_1", "bathroom_vanity_base", 0.85);
  growthOnly(r, "bathtub_toilet1_1", "bathtub_base", 0.5);
  growthOnly(r, "hockey_net_ice_resurfacer1_1", "hockey_net_base", 1.7);
  growthOnly(r, "snowman_moose1_1", "snowman_base", 2);
  growthOnly(r, "light_bulb_coins1_1", "light_bulb_base", 0.1);
  growthOnly(r, "nail_clippers_coins1_1", "nail_clippers_base", 0.3);
  growthOnly(r, "snow_bush_beaver1_1", "snow_bush_base", 0.3);
  growthOnly(r, "stump_beaver1_1", "stump_base", 0.3);
  variant(r, "curling_stone_curling1_1", "curling_stone_base", [](ElementEntity &e) {
    e.setStatic(false);
    loose(e);
  });
  variant(r, "curling_stone_yellow_curling1_1", "curling_stone_yellow_base", [](ElementEntity &e) {
    e.setStatic(false);
    loose(e);
  });
  variant(r, "puck_hockey1_1", "puck_base", [](ElementEntity &e) {
    e.setStatic(false);
    e.setCoverageFixed(2);
    loose(e);
  });
}

} // namespace house

// Per-level variants of the snowy house world.
void ElementEntityDefs::buildHouseVariants(ElementEntityDefs &registry) {
  // The current world is state on a shared instance, which the medieval builder sets too, so it
  // has to be set here before the first variant is registered.
  EatenEntityDefs::getInstance()->setCurrentWorld(2);
  house::buildObjectVariants(registry);
  house::buildBeaverAndBlackBearVariants(registry);
  house::buildBearMooseAndVehicleVariants(registry);
  house::buildPeopleAndProjectileVariants(registry);
}
