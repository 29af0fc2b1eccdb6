/*
 * Registers the lifeless things of the levels and the projectiles, none of which gets a steering
 * controller. Many differ from their base by a feed factor or one or two rules, so the shared
 * steps are plain functions passed straight to variant, and gain covers the case where only the
 * factor changes. Shots go through uncounted instead, by way of shot, which finishes each with the
 * same two settings. Their names are what the shooters of the beast variants ask for.
 */
#include <initializer_list>

#include "catalogue/MedievalVariantSteps.h"
#include "entity/ElementEntity.h"
#include "maths/Point2D.h"

// The medieval levels' blades, buildings, castle parts, trees, table
// objects and food, and the shots its shooters fire.
namespace medieval {

using catalogue::ALL;
using catalogue::SMALLER;

namespace {

// A blade bites a smaller player and destroys what it eats.
void blade(ElementEntity &e) {
  // The rule goes into list 1, like the dragons' bite, and needs a smaller player; a larger one
  // gets nothing from it.
  rule(e, "player", SMALLER, 4, 1, 1);
  e.setInstantMeals(true);
  e.setDamage(1);
}

// Fireballs break on it.
void fire(ElementEntity &e) { rule(e, "fireball_proj_base", ALL, 5, 0, 0); }

// Stands still on a table, casting no shadow, solid only to a smaller player.
void onTable(ElementEntity &e) {
  e.setStatic(true);
  e.setShadowType(0);
  rule(e, "player", SMALLER, 0, 1, 0);
}

// The digit in any0 and any5 is the code they give to every kind, and hitP gives the player code 6
// at any size. Shots combine one of the first two with hitP.
void any0(ElementEntity &e) { anyRule(e, ALL, 0, 0); }
void any5(ElementEntity &e) { anyRule(e, ALL, 5, 0); }
void hitP(ElementEntity &e) { rule(e, "player", ALL, 6, 1, 0); }
void breaksOn(ElementEntity &e, std::initializer_list<const char *> kinds) {
  for (const char *kind : kinds)
    rule(e, kind, ALL, 5, 0, 0);
}

// The factor is captured by value, so the lambda does not depend on this function's parameter
// staying alive.
void gain(ElementEntityDefs &registry, const char *name, const char *copies, double factor) {
  variant(registry, name, copies, [factor](ElementEntity &e) { e.setFeedFactor(factor); });
}

// A shot: destroyed on what it hits, taking area by its damage.
void shot(ElementEntityDefs &registry, const char *name, const char *copies,
          const catalogue::Settings &settings, double damage = 1) {
  // The settings are captured by reference, and callers pass a lambda from which a temporary is
  // made that lasts until the end of their statement. uncounted therefore has to run this before
  // it returns; storing it for later would leave the reference dangling.
  uncounted(registry, name, copies, [&settings, damage](ElementEntity &e) {
    // Runs first, so a damage or instant-meals value set in there is overwritten below. Damage has
    // to come in through the parameter, as the 0.5 of fireball_proj_dragon1_9 does.
    settings(e);
    e.setInstantMeals(true);
    e.setDamage(damage);
  });
}

} // namespace

void buildObjectVariants(ElementEntityDefs &registry) {
  // Blades.
  variant(registry, "sword_dragon1_5", "sword_base", blade);
  variant(registry, "sword_swordmaze1_1", "sword_base", [](ElementEntity &e) {
    // This and the absence of other changes are all that separates it from sword_sharp.
    e.setAreaThreshold(3000);
    blade(e);
  });
  // The sword in the stone: no blade, a name of its own and a big meal.
  variant(registry, "sword_swordinstone1_1", "sword_base", [](ElementEntity &e) {
    e.setFeedFactor(5);
    e.setDisplayNameKey("excalibur_disp");
    // Takes the place of the blade step: one rule with code 0 for every kind, and no biting rule
    // for the player.
    any0(e);
    e.setShadowOffset(Point2D(0.2, 0.2));
    e.setDamage(1);
  });
  variant(registry, "sword_sharp", "sword_base", blade);
  variant(registry, "medieval_knife_dragon1_4", "medieval_knife_base", blade);
  variant(registry, "medieval_knife_swordmaze1_1", "medieval_knife_base", [](ElementEntity &e) {
    e.setFeedFactor(0.35);
    blade(e);
  });
  variant(registry, "medieval_knife_sharp", "medieval_knife_base", blade);

  // Buildings, castle parts, walls and trees.
  gain(registry, "peasant_house_dragon1_7", "peasant_house_base", 0.4);
  gain(registry, "peasant_house_dragonrace1_1", "peasant_house_base", 0.4);
  variant(registry, "peasant_house_hoard1_1", "peasant_house_base", fire);
  gain(registry, "pile_of_gold_hoard1_1", "pile_of_gold_base", 1.8);
  variant(registry, "peasant_house_group_dragon1_9", "peasant_house_group_base", fire);
  // A turret and its roof carry the same factor within a level, though they are separate entries:
  // in castle2_1 it is 2 for castle_turret_2 and 3 for castle_turret. Change both halves together.
  gain(registry, "castle_turret_2_dragon1_7", "castle_turret_2_base", 0.4);
  gain(registry, "castle_turret_2_castle2_1", "castle_turret_2_base", 2);
  gain(registry, "castle_turret_2_roof_dragon1_7", "castle_turret_2_roof_base", 0.4);
  gain(registry, "castle_turret_2_roof_castle2_1", "castle_turret_2_roof_base", 2);
  gain(registry, "castle_turret_dragon1_7", "castle_turret_base", 0.4);
  gain(registry, "castle_turret_castle2_1", "castle_turret_base", 3);
  gain(registry, "castle_turret_roof_dragon1_7", "castle_turret_roof_base", 0.4);
  gain(registry, "castle_turret_roof_castle2_1", "castle_turret_roof_base", 3);
  gain(registry, "medieval_wall_2_dragon1_7", "medieval_wall_2_base", 0.4);
  // The empty lambda registers the base unchanged under a name of its own.
  variant(registry, "medieval_wall_2_dragonrace1_1", "medieval_wall_2_base", [](ElementEntity &) {});
  gain(registry, "medieval_wall_2_castle2_1", "medieval_wall_2_base", 4);
  variant(registry, "medieval_wall_long_dragon1_9", "medieval_wall_long_base", fire);
  variant(registry, "tree_group_dragon1_9", "tree_group_base", fire);
  variant(registry, "pinetree_dragon1_7", "me_pinetree_base", fire);
  variant(registry, "pinetree_hoard1_1", "me_pinetree_base", fire);
  variant(registry, "pc_tree_dragon1_7", "me_tree_base", fire);
  variant(registry, "pc_tree_hoard1_1", "me_tree_base", fire);
  variant(registry, "castle_keep_dragon1_7", "castle_keep_base", fire);

  // Table objects and food.
  uncounted(registry, "table_rectangular_no_collide", "table_rectangular_base", any0);
  gain(registry, "parsnip_swordmaze1_1", "parsnip_base", 2.5);
  gain(registry, "helm_swordmaze1_2", "helm_base", 0.3);
  gain(registry, "hay_bale_jousting1_1", "hay_bale_base", 0.07);
  gain(registry, "barrel_swordmaze1_2", "barrel_base", 6);
  gain(registry, "crown_money1_2", "crown_base", 2);
  variant(registry, "porridge_ontable", "porridge_base", onTable);
  variant(registry, "parsnip_ontable", "parsnip_base", onTable);
  variant(registry, "candle_ontable", "candle_base", onTable);
  variant(registry, "medieval_cup_ontable", "medieval_cup_base", onTable);
  variant(registry, "bread_ontable", "bread_base", onTable);
  // Thrown to the sheep's dragon: it slides to a stop and is gone after 40 s.
  variant(registry, "leg_of_mutton_mutton1_1", "leg_of_mutton_base", [](ElementEntity &e) {
    // Has to be off for the thrown leg to move at all; the damping below is what brings it to
    // rest.
    e.setStatic(false);
    e.setLifetime(40);
    e.setDampingPairA(10);
    e.setDampingPairB(8);
  });

  // The shooters' shots.
  shot(registry, "crossbow_bolt_proj_dragon1_5", "crossbow_bolt_proj_base", [](ElementEntity &e) {
    e.setGrowthFactor(0.5);
    // The broad rule covers every kind with code 0, and the named ones add to it: 6 for the
    // player, 5 for the kinds the bolt breaks on. A kind missing from the list, such as a sheep,
    // is left with the 0.
    any0(e);
    hitP(e);
    breaksOn(e, {"princess_base", "jester_base", "female_peasant_base", "knight_base",
                 "crossbow_man_base", "male_peasant_base", "table_rectangular_base",
                 "table_rectangular_shadblend_base"});
  });
  shot(registry, "crossbow_bolt_proj_knight1_1", "crossbow_bolt_proj_base", [](ElementEntity &e) {
    e.setGrowthFactor(0.5);
    any0(e);
    hitP(e);
    breaksOn(e, {"jousting_knight_lance_base", "knight_sword_base", "crossbow_man_base"});
  });
  shot(registry, "crossbow_bolt_proj_castle1_1", "crossbow_bolt_proj_base", [](ElementEntity &e) {
    e.setGrowthFactor(0.5);
    any0(e);
    hitP(e);
    breaksOn(e, {"knight_sword_base", "crossbow_man_base", "barrel_base"});
  });
  shot(registry, "crossbow_bolt_proj_ranged1_1", "crossbow_bolt_proj_base", [](ElementEntity &e) {
    e.setGrowthFactor(0.33);
    hitP(e);
    // With code 5 for every kind this bolt needs no list of what it breaks on.
    any5(e);
  });
  // Keeps its base's damage-points factor.
  shot(
      registry, "fireball_proj_dragon1_9", "fireball_proj_base",
      [](ElementEntity &e) {
        any0(e);
        hitP(e);
        // These kinds are all food of dragon_npc_dragon1_9, the dragon that fires this shot.
        breaksOn(e, {"peasant_house_group_base", "medieval_wall_long_base", "tree_group_base",
                     "castle_keep_base", "me_pinetree_base", "me_tree_base"});
      },
      0.5);
  shot(registry, "fireball_proj_hoard1_1", "fireball_proj_base", [](ElementEntity &e) {
    e.setGrowthFactor(0.5);
    any5(e);
    hitP(e);
  });
  // Both fireballs are identical here; their speeds, 17 and 25, come from the dragons' shooters.
  for (const char *name : {"fireball_proj_ranged1_2", "fireball_proj_ranged1_3"})
    shot(registry, name, "fireball_proj_base", [](ElementEntity &e) {
      e.setGrowthFactor(0.33);
      hitP(e);
      any5(e);
    });
  for (const char *name : {"rainbowball_proj_ranged1_1", "rainbowball_proj_ranged1_2"})
    shot(registry, name, "rainbowball_proj_base", [](ElementEntity &e) {
      e.setGrowthFactor(0.33);
      hitP(e);
      any5(e);
    });
}

} // namespace medieval
