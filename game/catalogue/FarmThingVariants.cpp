/*
 * Derives the farm world's variants of things, insects, crops and shots from base kinds. Each
 * helper passes variant or variantCountedAs a lambda that adds contact rules, forces, controllers
 * or feeding values to what the base set. buildThingVariants is the entry point and runs through
 * them in a fixed order, ending with the table of shots. The order of steps inside a lambda
 * differs between helpers, chiefly in where the caller's own step falls next to defaultRule. Bases
 * such as mail_parachute_base and tractor_base are those that addCreatures and addThings register.
 */
#include <initializer_list>
#include <string>
#include <vector>

#include "catalogue/FarmKinds.h"
#include "catalogue/FarmVariantSteps.h"
#include "entity/ElementEntity.h"
#include "entity/control/ControllerAvoid.h"
#include "entity/control/ControllerMoveDirection.h"
#include "maths/Colour.h"
#include "maths/Point2D.h"

using namespace catalogue;

namespace farm {

namespace {

// Flees a larger player within `distance`, then steers round walls and the
// named kinds 0.7 s ahead.
void escapePair(ElementEntity &e, double speed, double accel, double distance, bool narrow,
                const std::vector<std::string> &avoidNames = {}) {
  evade(e, speed, accel, distance);
  ControllerAvoid *steer = avoid(e, speed, accel, 0.7, narrow);
  for (const std::string &name : avoidNames)
    steer->addAffectName(name);
}

// A shot: it hurts a player of any size and vanishes, passes its own kind
// and vanishes on anything else.
void projectileRules(ElementEntity &e, const char *base, double growthFactor, bool veryHard) {
  e.setGrowthFactor(growthFactor);
  rule(e, "player", ALL, HIT_AND_VANISH, veryHard, BODY);
  e.addEatRuleSimple(ALL, FRAGILE, BODY);
  rule(e, base, ALL, PASS_THROUGH, false, BODY);
}

void parachute(ElementEntityDefs &registry, const char *name, const Settings &more) {
  // The lambda copies more, because the parameter may refer to a temporary made from nullptr or
  // from the caller's lambda, which ends with the call. more runs between smallPlayerBody and
  // defaultRule, so its rules are added ahead of the default one.
  variant(registry, name, "mail_parachute_base", [=](ElementEntity &e) {
    smallPlayerBody(e);
    if (more)
      more(e);
    defaultRule(e);
  });
}

// The parachutes of the mail level bump into one another and fall slowly.
void mailRules(ElementEntity &e) {
  rule(e, "mail_parachute_base", ALL, SOLID, false, BODY);
  e.setAirLinearDamping(1.0f);
}

// Here more runs after defaultRule and after the new display name, so it can replace that name,
// but before pull, whose 1500 is added to every tractor made this way.
void tractor(ElementEntityDefs &registry, const char *name, const Settings &more) {
  variant(registry, name, "tractor_base", [=](ElementEntity &e) {
    smallPlayerBody(e);
    defaultRule(e);
    e.setDisplayNameKey("tractor_runaway_disp");
    if (more)
      more(e);
    pull(e, 1500);
  });
}

void larva(ElementEntityDefs &registry, const char *name) {
  variant(registry, name, "weevil_larva_base", [](ElementEntity &e) {
    rule(e, "weevil_egg_base", ALL, PASS_THROUGH, false, BODY);
    rule(e, "player", SMALLER, DAMAGE, false, MOUTH);
    e.setDamage(1);
    e.setGoThroughEdge(false);
  });
}

// A feed of 0 and a false flag make no call, so the base's values stand; false does not switch
// anything off. For maize_weevil_ufo1_7 the calls are feed 4 and the edge setting, without instant
// meals.
void weevil(ElementEntityDefs &registry, const char *name, bool veryHard, double feed,
            bool stoppedByEdges, bool instantMeals, double speed, double accel) {
  variant(registry, name, "maize_weevil_base", [=](ElementEntity &e) {
    defaultRule(e);
    rule(e, "player", SMALLER, DAMAGE, veryHard, BODY);
    rule(e, "player", SMALLER, DAMAGE, veryHard, MOUTH);
    e.setDamage(1);
    if (feed > 0)
      e.setFeedFactor(feed);
    if (stoppedByEdges)
      e.setGoThroughEdge(false);
    if (instantMeals)
      e.setInstantMeals(true);
    escapePair(e, speed, accel, 350, true);
  });
}

// Whatever its base, a firefly counts as firefly_base, so all looks add to one kind. The lambda
// holds its own copy of avoidNames, since capturing a reference parameter by value copies the
// list.
void firefly(ElementEntityDefs &registry, const char *name, const char *base, bool quick,
             const std::vector<std::string> &avoidNames) {
  variantCountedAs(registry, name, base, "firefly_base", [=](ElementEntity &e) {
    e.setGoThroughEdge(false);
    if (quick)
      e.setHiddenFromHelperArrows(true);
    escapePair(e, 3, 7.5, 350, true, avoidNames);
  });
}

// For crops, eggs and props whose only change is how much they feed. A factor of 0 means no
// change, not food worth nothing: grain_mite_egg_ufo1_4 passes 0 and keeps the base's factor,
// while grain_mite_egg_ufo1_5 sets 5.
void fed(ElementEntityDefs &registry, const char *name, const char *base, const char *countedAs,
          double factor) {
  variantCountedAs(registry, name, base, countedAs, [=](ElementEntity &e) {
    if (factor > 0)
      e.setFeedFactor(factor);
  });
}

// The bottle's base has no movement settings, so friction, both damping pairs and the pull come
// from here. The two bottles differ in force only, 2500 and 1500.
void milkBottle(ElementEntityDefs &registry, const char *name, double force) {
  variant(registry, name, "glass_milk_bottle_base", [=](ElementEntity &e) {
    e.setDestroyedOnWallContact();
    pull(e, force);
    e.setFriction(0.1f);
    e.setDampingPairA(0.5);
    e.setDampingPairB(0.1);
  });
}

struct Shot {
  const char *name, *base;
  double growthFactor;
  bool veryHard;
  double damage;
};

const Shot kShots[] = {
    {"uf_bullet_ufo1_13", "uf_bullet_air_base", 0.5, false, 0.5},
    {"uf_bullet_biplaneshoot1_1", "uf_bullet_air_base", 0.5, false, 0.4},
    {"uf_bullet_bomb1_1", "uf_bullet_air_base", 0.25, false, 0.2},
    {"uf_laser_ufo1_15", "uf_laser_air_base", 0.5, false, 0.5},
    {"uf_laser_jetpack2_1", "uf_laser_air_base", 0.5, true, 0.5},
    {"uf_laser_aliens1_1", "uf_laser_air_base", 0.5, false, 0.5},
};

} // namespace

// The parachutes, the bomb, dust and tractors, the insects and their eggs,
// the crops, the fast windmill, the milking props and the shots.
void buildThingVariants(ElementEntityDefs &registry) {
  parachute(registry, "mail_parachute_ufo1_11", nullptr);
  parachute(registry, "mail_parachute_biplane1_2",
            [](ElementEntity &e) { vanishOnHit(e, "uf_bullet_air_base"); });
  // Not built by parachute(), so the wall setting comes after defaultRule; a step given to
  // parachute() would run before it.
  variant(registry, "mail_parachute_windmill1_1", "mail_parachute_base", [](ElementEntity &e) {
    smallPlayerBody(e);
    defaultRule(e);
    e.setDestroyedOnWallContact();
  });
  parachute(registry, "mail_parachute_beam1_1", nullptr);
  parachute(registry, "mail_parachute_mail1_1", mailRules);
  parachute(registry, "mail_parachute_mail1_2", [](ElementEntity &e) {
    mailRules(e);
    // It drifts downwards, each copy on its own heading.
    ControllerMoveDirection *drift = new ControllerMoveDirection();
    drift->setSpeed(5);
    drift->setAccel(25);
    drift->setDirection(270);
    drift->setDirectionVariation(25);
    e.addController(drift);
  });

  variant(registry, "bomb_bomb1_1", "bomb_base", [](ElementEntity &e) {
    smallPlayerBody(e);
    defaultRule(e);
    // Heavy at the nose, light at the tail: it falls nose down.
    e.addPointForceAt(Point2D(0, 1.5), 3000, 0);
    // The two forces oppose each other but do not cancel: 3000 - 1500 leaves 1500, whereas the
    // pair on mail_parachute_base sums to zero.
    e.addPointForceAt(Point2D(0, -1.5), -1500, 0);
    e.setDampingPairB(8);
    e.setDestroyedOnWallContact();
  });
  variant(registry, "crop_duster_dust_cropdust1_1", "crop_duster_dust_base", [](ElementEntity &e) {
    defaultRule(e);
    e.setColour(Colour(0.8f, 0.8f, 0.8f, 0.7f));
    e.setDestroyedOnWallContact();
    // Replaces the 0.5 that drifter() gave the base; pair B keeps the base's 0.
    e.setDampingPairA(3);
    pull(e, 700);
  });
  tractor(registry, "tractor_ufo1_12", nullptr);
  tractor(registry, "tractor_windmill1_1", [](ElementEntity &e) {
    e.setEatenEffectMode2();
    e.setEatenSound("explosion");
    e.setEatenParticleScaleC(0.7);
  });
  // Leaves out smallPlayerBody and the pull of 1500 that tractor() would add, and passes walls
  // instead.
  variant(registry, "tractor_beam1_1", "tractor_base", [](ElementEntity &e) {
    defaultRule(e);
    e.setDisplayNameKey("tractor_runaway_disp");
    e.setPassesWalls();
  });

  variant(registry, "grain_mite_ufo1_5", "grain_mite_base", [](ElementEntity &e) {
    rule(e, "player", SMALLER, DAMAGE, false, MOUTH);
    e.setDamage(1);
    e.setGoThroughEdge(false);
    escapePair(e, 2, 8, 500, false);
  });
  larva(registry, "weevil_larva_ufo1_6");
  larva(registry, "weevil_larva_weevil1_1");
  // The first weevil keeps its base's edge setting.
  weevil(registry, "maize_weevil_ufo1_6", false, 4, false, false, 1, 2.5);
  weevil(registry, "maize_weevil_ufo1_7", false, 4, true, false, 3, 7.5);
  weevil(registry, "maize_weevil_weevil1_1", true, 0, true, true, 4.2, 12.5);

  // Each firefly's own base is in the list it gets, so fireflies steer round their own sort as
  // well as the others. The shorter list serves the two firefly1_1 variants, the longer one the
  // five firefly2_1 variants.
  const std::vector<std::string> two = {"firefly_quick_base", "firefly_long_base"};
  const std::vector<std::string> five = {"firefly_quick_base", "firefly_long_base",
                                         "firefly_single_base", "firefly_on_base",
                                         "firefly_glow_base"};
  firefly(registry, "firefly_quick_firefly1_1", "firefly_quick_base", true, two);
  firefly(registry, "firefly_long_firefly1_1", "firefly_long_base", false, two);
  firefly(registry, "firefly_quick_firefly2_1", "firefly_quick_base", true, five);
  firefly(registry, "firefly_long_firefly2_1", "firefly_long_base", false, five);
  firefly(registry, "firefly_single_firefly2_1", "firefly_single_base", false, five);
  firefly(registry, "firefly_on_firefly2_1", "firefly_on_base", false, five);
  firefly(registry, "firefly_glow_firefly2_1", "firefly_glow_base", false, five);

  fed(registry, "grain_mite_egg_ufo1_4", "grain_mite_egg_base", "grain_mite_egg_base", 0);
  fed(registry, "grain_mite_egg_ufo1_5", "grain_mite_egg_base", "grain_mite_egg_base", 5);
  fed(registry, "weevil_egg_ufo1_5", "weevil_egg_base", "weevil_egg_base", 0);
  fed(registry, "weevil_egg_weevil1_1", "weevil_egg_base", "weevil_egg_base", 0);
  fed(registry, "corn_stalk_cornless_ufo1_11", "corn_stalk_cornless_base",
       "corn_stalk_cornless_base", 0.2);
  // The stalks with corn count as cornless ones.
  fed(registry, "corn_stalk_ufo1_12", "corn_stalk_base", "corn_stalk_cornless_base", 0.2);
  fed(registry, "corn_stalk_cropdust1_1", "corn_stalk_base", "corn_stalk_cornless_base", 0.2);
  fed(registry, "corn_stalk_cornless_corn1_1", "corn_stalk_cornless_base",
       "corn_stalk_cornless_base", 0.2);

  // The fast windmill's copy, counted as a windmill: its sails take what
  // flies into them.
  variantCountedAs(registry, "windmill_windmill1_1", "windmill_fast_base", "windmill_base",
                   [](ElementEntity &e) {
                     // windmill_fast_base is registered without the pass-through rule that
                     // windmill_base has, so its contacts are set by the rules added here.
                     smallPlayerBody(e);
                     rule(e, "player", SMALLER, DAMAGE, true, MOUTH);
                     for (const char *kind : {"golden_eagle_base", "biplane_base", "uf_cow_base",
                                              "tractor_base", "mail_parachute_base"})
                       prey(e, kind);
                     defaultRule(e);
                     e.setFeedFactor(0.3);
                     e.setDamage(1);
                     e.setInstantMeals(true);
                   });
  milkBottle(registry, "glass_milk_bottle_milking1_1a", 2500);
  milkBottle(registry, "glass_milk_bottle_milking1_1", 1500);
  fed(registry, "glass_milk_bottle_case_milking1_1", "glass_milk_bottle_case_base",
       "glass_milk_bottle_case_base", 0.3);
  fed(registry, "milking_stool_milking1_1", "milking_stool_base", "milking_stool_base", 0.3);

  // The reference captured by the lambda points into kShots, which lives as long as the program,
  // so it stays valid whenever the lambda runs.
  for (const Shot &s : kShots)
    shot(registry, s.name, s.base, [&s](ElementEntity &e) {
      projectileRules(e, s.base, s.growthFactor, s.veryHard);
      // Going through std::string compares the characters; two plain pointers would compare
      // addresses. This is the shot that the jetpack animals' laser attack names.
      if (std::string(s.name) == "uf_laser_jetpack2_1")
        e.setInstantMeals(true);
      e.setDamage(s.damage);
    });
}

} // namespace farm
