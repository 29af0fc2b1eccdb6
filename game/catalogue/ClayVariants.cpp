/*
 * Registers the scenery, prop, pirate and ship variants of the clay world, and holds the builder
 * that runs all groups of clay variants in sequence. Most rows are a copy of a base made passable
 * with through(), and a few drift, collide or react to cannonballs instead. The small helpers at
 * the top bundle settings that several rows share. Rows are registered in the order written, and
 * the builder's call order places each run among the others.
 */
#include "catalogue/ClayVariantSteps.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "maths/Point2D.h"

using namespace catalogue;

namespace clay {

namespace {

// Floats along the surface, slowed, pushed up at its centre.
void drifting(ElementEntity &e) {
  e.setDampingPairA(0.4f);
  e.setDampingPairB(1.0f);
  e.addPointForce(3500, 0);
}

// A pirate that stands where it is put and plays its idle all the time.
void standingPirate(ElementEntity &e, int colourize) {
  // Static is set here, which is why the four callers follow with through(e, false): the pirate
  // stays put and its body lets everything pass.
  e.setStatic(true);
  e.setWobbleDefaults(false, 0.1, 1, 2, 0.25, 4, 2, 0.25, 4);
  // The two sides of a fight differ by this number: 9 for the pirates shown as piratey, 10 for the
  // others.
  e.setColourizeKind(colourize);
  e.setAlwaysUpdated(true);
}

// A cannonball flying through the air and sinking slowly in the water.
void cannonball(ElementEntity &e, double waterForce, double surfaceForce) {
  // The level chooses the two forces: 1000 and -250 for cannon1_1, 400 and -200 for cannon2_1. The
  // damping and friction are the same for both.
  e.setAirLinearDamping(0.1f);
  e.setWaterLinearDamping(2.0f);
  e.setDampingPairB(0.1f);
  e.setFriction(0.5f);
  e.addPointForce(waterForce, surfaceForce);
}

// The opposite of through(): solid to every kind at any size. It takes just the entity, so rows
// can pass it directly as their callback.
void collides(ElementEntity &e) { anyRule(e, ALL, SOLID, BODY); }

// A rock of a level that shows both rock kinds under one name.
void namedRock(ElementEntity &e, const char *key) {
  // Gives clay_rock1 and clay_rock2 the same key within a level, so the player reads one name for
  // both. Static stays as the base has it.
  e.setDisplayNameKey(key);
  through(e, false);
}

} // namespace

void addSeaSceneryVariants(ElementEntityDefs &r) {
  variant(r, "clay_sea_grass_1_through", "clay_sea_grass_1_base",
          [](ElementEntity &e) { through(e, true); });
  variant(r, "clay_sea_star_2_through", "clay_sea_star_2_base",
          [](ElementEntity &e) { through(e, true); });
  // Copies the shad base for its look but counts as clay_tricorn_base, the same kind as the
  // drifting tricorn below.
  variantCountedAs(r, "clay_tricorn_through", "clay_tricorn_shad_base", "clay_tricorn_base",
                   [](ElementEntity &e) { through(e, true); });
  // The drifting props list their own kind and those after them in the row tricorn, flag, map: the
  // tricorn names three, the flag two and the map just itself. A new drifting prop needs its place
  // in that row.
  variant(r, "clay_tricorn_drifting1_1", "clay_tricorn_base", [](ElementEntity &e) {
    drifting(e);
    passes(e, "clay_tricorn_base");
    passes(e, "clay_pirate_flag_base");
    passes(e, "clay_treasure_map_base");
  });
  variant(r, "clay_crate_through", "clay_crate_shad_base",
          [](ElementEntity &e) { through(e, true); });
  // Static is set by hand and through() gets false, which ends the same as through(e, true) in
  // race2_1; the feed factor of 0.5 is the real difference.
  variant(r, "clay_crate_race1_1", "clay_crate_shad_base", [](ElementEntity &e) {
    e.setStatic(true);
    e.setFeedFactor(0.5);
    through(e, false);
  });
  variant(r, "clay_crate_race2_1", "clay_crate_shad_base",
          [](ElementEntity &e) { through(e, true); });
  // The reverse of the tricorn: copies the plain base but counts as clay_crate_shad_base, like the
  // other crates.
  variantCountedAs(r, "clay_crate_cannon2_1", "clay_crate_base", "clay_crate_shad_base",
                   [](ElementEntity &e) {
                     // Two forces at separate points on the line x = 0. Their second values nearly
                     // cancel, 2300 - 2000 = 300, while the first values leave 3500 from the
                     // second point alone; changing one call shifts that balance.
                     e.addPointForceAt(Point2D(0, -0.1), 0, 2300);
                     e.addPointForceAt(Point2D(0, 0.4), 3500, -2000);
                     e.setFriction(0.05f);
                     e.setDeepWaterTest(true);
                     // Both cannonball variants count as clay_cannonball_base, so this one rule
                     // names them both.
                     rule(e, "clay_cannonball_base", ALL, FRAGILE, 0, BODY);
                   });
  variant(r, "clay_barrel_through", "clay_barrel_shad_base",
          [](ElementEntity &e) { through(e, true); });
  variant(r, "clay_barrel_race1_1", "clay_barrel_shad_base", [](ElementEntity &e) {
    e.setStatic(true);
    e.setFeedFactor(0.65);
    through(e, false);
  });
  variant(r, "clay_barrel_race2_1", "clay_barrel_shad_base",
          [](ElementEntity &e) { through(e, true); });
  // The corals and the sponge pass false and so keep whatever static setting their base has.
  variant(r, "clay_brain_coral1_through", "clay_brain_coral1_base",
          [](ElementEntity &e) { through(e, false); });
  variant(r, "clay_fan_coral_through", "clay_fan_coral_base",
          [](ElementEntity &e) { through(e, false); });
  variant(r, "clay_tube_sponge1_through", "clay_tube_sponge1_base",
          [](ElementEntity &e) { through(e, false); });
  // Five variants per rock, ten rows in all. The first part of a name is the rock and the rest the
  // level: clay_rock2_rock1_3 is the second rock in level rock1_3, shown with boulder_disp.
  for (const char *rock : {"clay_rock1", "clay_rock2"}) {
    const std::string base = std::string(rock) + "_base", stem = rock;
    // The joined name is a temporary that lives until variant() returns, so its c_str() is valid
    // during the call and no longer.
    variant(r, (stem + "_through").c_str(), base.c_str(),
            [](ElementEntity &e) { through(e, false); });
    variant(r, (stem + "_race1_1").c_str(), base.c_str(), [](ElementEntity &e) {
      e.setFeedFactor(0.5);
      through(e, false);
    });
    variant(r, (stem + "_rock1_1").c_str(), base.c_str(),
            [](ElementEntity &e) { namedRock(e, "pebble_disp"); });
    variant(r, (stem + "_rock1_2").c_str(), base.c_str(),
            [](ElementEntity &e) { namedRock(e, "cobble_disp"); });
    variant(r, (stem + "_rock1_3").c_str(), base.c_str(),
            [](ElementEntity &e) { namedRock(e, "boulder_disp"); });
  }
  variant(r, "clay_hut_angle_through", "clay_hut_angle_base",
          [](ElementEntity &e) { through(e, true); });
}

void addFloatingPropVariants(ElementEntityDefs &r) {
  variant(r, "clay_pirate_flag_drifting1_1", "clay_pirate_flag_base", [](ElementEntity &e) {
    drifting(e);
    passes(e, "clay_pirate_flag_base");
    passes(e, "clay_treasure_map_base");
  });
  variant(r, "clay_treasure_map_drifting1_1", "clay_treasure_map_base", [](ElementEntity &e) {
    drifting(e);
    passes(e, "clay_treasure_map_base");
  });
  // The vessels follow the same scheme as the drifting props, in the row raft, row boat, tall
  // ship, big tall ship. In goo1_5 the raft names three kinds, the row boat two and the tall ship
  // one.
  variant(r, "clay_raft_pirate_goo1_4", "clay_raft_pirate_base", [](ElementEntity &e) {
    passes(e, "clay_raft_pirate_base");
    passes(e, "clay_row_boat_pi_base");
  });
  variant(r, "clay_raft_pirate_goo1_5", "clay_raft_pirate_base", [](ElementEntity &e) {
    passes(e, "clay_raft_pirate_base");
    passes(e, "clay_row_boat_pi_base");
    passes(e, "clay_tall_ship_base");
  });
  variant(r, "clay_raft_pirate_grow1_3", "clay_raft_pirate_base", [](ElementEntity &e) {
    passes(e, "clay_raft_pirate_base");
    passes(e, "clay_row_boat_pi_base");
  });
  variant(r, "clay_row_boat_pi_goo1_4", "clay_row_boat_pi_base",
          [](ElementEntity &e) { passes(e, "clay_row_boat_pi_base"); });
  variant(r, "clay_row_boat_pi_goo1_5", "clay_row_boat_pi_base", [](ElementEntity &e) {
    passes(e, "clay_row_boat_pi_base");
    passes(e, "clay_tall_ship_base");
  });
}

void addPirateAndShipVariants(ElementEntityDefs &r) {
  variant(r, "clay_rum_through", "clay_rum_base", [](ElementEntity &e) { through(e, true); });
  variant(r, "clay_rum_race1_1", "clay_rum_base", [](ElementEntity &e) { through(e, true); });
  variant(r, "clay_cannon_through", "clay_cannon_base",
          [](ElementEntity &e) { through(e, true); });
  // Static with a feed factor of 6.3; without that factor it would match cannon2_1.
  variant(r, "clay_cannon_cannon1_1", "clay_cannon_base", [](ElementEntity &e) {
    e.setStatic(true);
    e.setFeedFactor(6.3);
    through(e, false);
  });
  variant(r, "clay_cannon_cannon2_1", "clay_cannon_base",
          [](ElementEntity &e) { through(e, true); });
  variant(r, "clay_cannonball_cannon1_1", "clay_cannonball_base",
          [](ElementEntity &e) { cannonball(e, 1000, -250); });
  variant(r, "clay_cannonball_cannon2_1", "clay_cannonball_base",
          [](ElementEntity &e) { cannonball(e, 400, -200); });
  variant(r, "clay_pirate_through", "clay_pirate_base",
          [](ElementEntity &e) { through(e, true); });
  variant(r, "clay_pirate_piratey_piratefight1_1", "clay_pirate_base", [](ElementEntity &e) {
    e.setDisplayNameKey("piratey_pirate_disp");
    standingPirate(e, 9);
    through(e, false);
  });
  variant(r, "clay_pirate_nonpiratey_piratefight1_1", "clay_pirate_base", [](ElementEntity &e) {
    standingPirate(e, 10);
    through(e, false);
  });
  // The second fight repeats the first with a feed factor of 2.5 on both sides, so neither side
  // gains from it.
  variant(r, "clay_pirate_piratey_piratefight2_1", "clay_pirate_base", [](ElementEntity &e) {
    e.setDisplayNameKey("piratey_pirate_disp");
    e.setFeedFactor(2.5);
    standingPirate(e, 9);
    through(e, false);
  });
  variant(r, "clay_pirate_nonpiratey_piratefight2_1", "clay_pirate_base", [](ElementEntity &e) {
    e.setFeedFactor(2.5);
    standingPirate(e, 10);
    through(e, false);
  });
  variant(r, "clay_tall_ship_goo1_5", "clay_tall_ship_base",
          [](ElementEntity &e) { passes(e, "clay_tall_ship_base"); });
  // Names the smaller tall ship as well as its own kind, since the row for that ship lists just
  // itself.
  variant(r, "clay_tall_ship_big_goo1_6", "clay_tall_ship_big_base", [](ElementEntity &e) {
    passes(e, "clay_tall_ship_base");
    passes(e, "clay_tall_ship_big_base");
  });
}

void addHookToCloudVariants(ElementEntityDefs &r) {
  variant(r, "clay_hook_through", "clay_hook_base", [](ElementEntity &e) { through(e, true); });
  variant(r, "clay_flintlock_pistol_through", "clay_flintlock_pistol_base",
          [](ElementEntity &e) { through(e, true); });
  variant(r, "clay_mountain1_collide", "clay_mountain1_base", collides);
  // Mountains 3, 4 and 6 keep their own looks but count as clay_mountain1_base, so the game treats
  // the four as one kind. The second cloud is tied to the first in the same way.
  variantCountedAs(r, "clay_mountain3_collide", "clay_mountain3_base", "clay_mountain1_base",
                   collides);
  variantCountedAs(r, "clay_mountain4_collide", "clay_mountain4_base", "clay_mountain1_base",
                   collides);
  variantCountedAs(r, "clay_mountain6_collide", "clay_mountain6_base", "clay_mountain1_base",
                   collides);
  variant(r, "clay_volcano3_collide", "clay_volcano3_base", collides);
  variant(r, "clay_cloud1_through", "clay_cloud1_base",
          [](ElementEntity &e) { through(e, false); });
  variantCountedAs(r, "clay_cloud2_through", "clay_cloud2_base", "clay_cloud1_base",
                   [](ElementEntity &e) { through(e, false); });
}

} // namespace clay

// The clay world's 134 per-level variants in their fixed order, the runs
// of kinds interleaved as the levels were added.
void ElementEntityDefs::buildClayVariants(ElementEntityDefs &registry) {
  // Set before any run, because the current world is shared state; the saucer world's builders set
  // 6 on the same instance.
  EatenEntityDefs::getInstance()->setCurrentWorld(5);
  // The order of these calls fixes the rows' places: this run fills 1 to 25, the next 26 to 49,
  // the props 50 to 56, and so on up to the suns and stars at 129 to 134. Adding a row to one run
  // moves every later one.
  clay::addSeaSceneryVariants(registry);
  clay::addDolphinToHammerheadVariants(registry);
  clay::addFloatingPropVariants(registry);
  clay::addPelicanToBoxfishVariants(registry);
  clay::addPirateAndShipVariants(registry);
  clay::addKrakenVariants(registry);
  clay::addAstronautToAsteroidVariants(registry);
  clay::addHookToCloudVariants(registry);
  clay::addLaserVariants(registry);
  clay::addPrawnToSeagullVariants(registry);
  clay::addSunAndStarVariants(registry);
}
