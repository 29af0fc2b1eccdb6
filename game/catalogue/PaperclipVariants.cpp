/*
 * Registers the office world's level variants, each a copy of a kind with a callback for what the
 * level changes: damage, eat rules, turning, controllers. The local variant helper works out from
 * the base's name which eatable kind the copy counts as and hands the rest to addVariantCountedAs.
 * Controller helpers tie acceleration to speed, and shared settings such as pointedHazard and
 * roadHog cover behaviour that several levels repeat. Kinds are named by string throughout, in
 * bases, eat rules and steering lists alike, so renaming one means changing each place that spells
 * it out. buildPaperclipVariants sets the world first and then runs the groups.
 */
#include <string>
#include <vector>

#include "catalogue/CatalogueSupport.h"
#include "catalogue/ControllerTemplates.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "entity/control/ControllerAttack.h"
#include "entity/control/ControllerAvoid.h"
#include "entity/control/ControllerEvade.h"

using namespace catalogue;

// The office world's per-level variants: copies of its kinds with what a
// level needs changed. The kinds carry no controllers: whatever flees,
// hunts or steers round obstacles does so here.
namespace {

typedef std::vector<std::string> Names;

// The eatable kind a copy of that base is counted as: the second kinds
// count as their base kinds, and shots as nothing.
std::string countedAs(const std::string &base) {
  // Swaps the ending for _base: scissors_pointy has 15 characters, the ending takes 7, and the 8
  // that stay give scissors_base.
  const std::string pointy = "_pointy";
  // The length test has to come first. The sizes are unsigned, so for a name shorter than the
  // ending the subtraction would wrap to a huge position and compare would throw.
  if (base.size() > pointy.size() &&
      base.compare(base.size() - pointy.size(), pointy.size(), pointy) == 0)
    return base.substr(0, base.size() - pointy.size()) + "_base";
  // This look has an eatable kind of its own, yet its variants count as plain shelves. The name
  // has no _pointy ending, so it needs a case to itself.
  if (base == "warehouse_shel1_base")
    return "warehouse_shelves_base";
  if (base == "spit_ball_base")
    return std::string();
  // Anything else counts as itself, forklift_stacked1_base included: it is not folded into
  // forklift_base.
  return base;
}

void variant(ElementEntityDefs &registry, const char *name, const char *base,
             const Settings &settings) {
  // base serves twice, as the kind to copy and as the name that countedAs derives the counted kind
  // from.
  addVariantCountedAs(registry, name, base, countedAs(base), settings);
}

// The office's controllers: each accelerates at four times its speed.
ControllerEvade *evade(double speed, double distance = -1.0) {
  // The catalogue prefix is needed, since the local evade hides the one the using directive brings
  // in. A speed of 2 gives an acceleration of 8.
  return catalogue::evade(speed, 4.0 * speed, distance);
}
ControllerAttack *attack(double speed, double distance) {
  // The target and its size are left to the defaults of catalogue::attack.
  return catalogue::attack(speed, 4.0 * speed, distance);
}
// Hunts anything of that size but the names given.
ControllerAttack *attackAnything(double speed, double distance, int condition, const Names &except = Names()) {
  ControllerAttack *controller = new ControllerAttack();
  // The general rule goes in first and the exceptions follow. The exceptions hold at any size,
  // even though the general rule has a condition.
  controller->addAffectAll(condition);
  for (const std::string &name : except)
    controller->addDontAffect(name, ALL);
  controller->setSpeed(speed);
  // Keeps the same four to one ratio as the other helpers: the rival balls' 3.5 gives 14.
  controller->setAccel(4.0 * speed);
  controller->setAffectDist(distance);
  return controller;
}
// Steers round everything but the names given.
ControllerAvoid *avoid(double speed, double lookAhead, const Names &except = Names()) {
  ControllerAvoid *controller = catalogue::avoid(speed, 4.0 * speed, lookAhead);
  // The catalogue helper is given speed, acceleration and look-ahead; what to steer round is
  // decided here.
  controller->addAffectAll(ALL);
  for (const std::string &name : except)
    controller->addDontAffect(name, ALL);
  return controller;
}
// Steers round the named kinds only.
ControllerAvoid *avoidOnly(double speed, double lookAhead, const Names &kinds) {
  // No general rule is added, so a kind missing from the list gets no rule here. A new obstacle in
  // a level has to be added to the lists of those that should steer round it.
  ControllerAvoid *controller = catalogue::avoid(speed, 4.0 * speed, lookAhead);
  for (const std::string &name : kinds)
    controller->addAffect(name, ALL);
  return controller;
}
// Steers round anything of that size, but the names given when they are.
ControllerAvoid *avoidAnything(double speed, double lookAhead, int condition, const Names &except = Names()) {
  ControllerAvoid *controller = catalogue::avoid(speed, 4.0 * speed, lookAhead);
  controller->addAffectAll(condition);
  // These exceptions carry the same condition as the general rule, while those in avoid hold at
  // any size.
  for (const std::string &name : except)
    controller->addDontAffect(name, condition);
  return controller;
}

// Replaces the pair set by the kind's own definition. Variants that do not call it keep that pair,
// 200 and 1200 for the small animals.
void turning(ElementEntity &e, double speed, double acceleration) {
  e.setMaxTurnRate(speed);
  e.setTurnAcceleration(acceleration);
}

// A point that pricks a smaller player when it touches it.
void pointedHazard(ElementEntity &e) {
  e.setStatic(true);
  // The damage and the rule work together: the rule says who is hurt and when, this says how much.
  e.setDamage(1);
  e.addEatRule("player", SMALLER, DAMAGE, false, MOUTH);
}

// Stands on a table: a smaller player passes in front of it.
void onTable(ElementEntity &e) {
  e.setStatic(true);
  e.setShadowType(0);
  // The fourth argument is the very-hard flag. It is set here and in hurtsSmallerPlayer, but not
  // for pointed hazards.
  e.addEatRule("player", SMALLER, PASS_THROUGH, true, BODY);
}

// Made for the plain vehicle kinds. It replaces the loop sound that their definition sets and adds
// no damage, so touching a parked car does not hurt by any rule given here.
void parked(ElementEntity &e) {
  e.setStatic(true);
  e.setLoopSound("");
}

// A vehicle that runs a smaller player over.
void hurtsSmallerPlayer(ElementEntity &e) {
  e.setDamage(1);
  // Covers a smaller player alone; one of equal or larger size falls outside this rule.
  e.addEatRule("player", SMALLER, DAMAGE, true, MOUTH);
}

// This list and the ones below are filled during static initialisation, so the builders must not
// be called before that, for instance from another file's static initialiser.
const Names kDeskItems = {"crayon_base", "eraser_base", "paperclip_container_base", "pencil_base",
                          "fountain_pen_base", "highlighter_base", "marker_base"};
const Names kPapers = {"graph_paper_base", "lined_paper_base", "file_folder_base"};
// Shared by three factory variants, one of which extends a copy of it.
const Names kWorkplace = {"cardboard_box_base", "office_worker_base", "security_guard_base",
                          "laptop_base"};
// Steered round by the guinea pigs and the guard of the forklift levels.
const Names kWarehouseGoods = {"warehouse_shelves_base", "shipping_palette_base",
                               "cardboard_box_base",     "filing_box_base",
                               "filing_box_top_base",    "paper_package_base"};

// A hamster of the ants levels: hunts a smaller player and the ants, and
// steers round the desk items.
void huntingHamster(ElementEntity &e, double speed, double attackDistance) {
  // The callers differ in speed and attack distance; the turning, damage, eat rules and evade
  // distance are the same for all of them.
  turning(e, 400, 2000);
  e.setDamage(1);
  e.addEatRule("player", SMALLER, DAMAGE, true, MOUTH);
  // Ants are eaten whatever their size, while the player has to be smaller to be hurt.
  e.addEatRule("pc_ant_base", ALL, EAT, false, MOUTH);
  // The three controllers share one speed, so at 2.5 each accelerates at 10. Hunting and fleeing
  // are both added; which one applies turns on the size conditions that the catalogue helpers give
  // them.
  e.addController(attack(speed, attackDistance));
  e.addController(evade(speed, 250));
  e.addController(avoidOnly(speed, 0.4, kDeskItems));
}

// A rival ball: grows by eating anything smaller and keeps inside the level.
void enemyBall(ElementEntity &e) {
  e.setEatRatio(1000);
  e.setGrowsByEating(true);
  e.setGoThroughEdge(false);
  // Names no target, so it covers any smaller kind. It sits on the body list, in keeping with the
  // ball's definition, which sets setSwallowThroughMouth to 0.
  e.addEatRuleSimple(SMALLER, EAT, BODY);
}

// A paper airplane that fires spit balls.
ControllerAttack *spitting(double speed, const char *projectile, double period) {
  // Starts as an ordinary attack on the same target with an affect distance of 1000; the
  // projectile settings are added on top. speed is the airplane's own, while the shot's is the 45
  // below.
  ControllerAttack *shooter = attack(speed, 1000);
  // Has to match the name of a registered spit ball variant letter for letter. Both callers use
  // one that buildAirplaneVariants adds further down.
  shooter->setProjectileName(projectile);
  shooter->setProjectileSpeed(45);
  shooter->setProjectileSizeFactor(0.075);
  shooter->setMinProjectileSize(10);
  shooter->setFireInterval(period);
  shooter->setLaunchOffset(0.45, 0);
  shooter->setMaxFireAngle(40);
  shooter->setMaxProjectiles(10);
  return shooter;
}

void spitBall(ElementEntity &e) {
  e.setGrowthFactor(0.5);
  e.setDamage(1);
  // Holds for a player of any size, unlike the pointed hazards and vehicles, which hurt a smaller
  // one.
  e.addEatRule("player", ALL, HIT_AND_VANISH, false, BODY);
}

// A road vehicle of the highway or the chase: runs a smaller player over
// and eats office workers.
void roadHog(ElementEntity &e) {
  hurtsSmallerPlayer(e);
  // Office workers of any size are eaten, where the factory forklift needs them to be smaller.
  e.addEatRule("office_worker_base", ALL, EAT, false, MOUTH);
}

void buildUnownedVariants(ElementEntityDefs &r) {
  // Makes names such as scissors_pointy_default, counted as scissors_base. The temporary string
  // lives until the end of the statement, so its pointer is good for the length of the call.
  for (const char *base : {"thumb_tack_pointy", "scissors_pointy", "staple_remover_pointy"})
    variant(r, (std::string(base) + "_default").c_str(), base, pointedHazard);
  variant(r, "lcd_monitor_ontable", "lcd_monitor_base", onTable);
  variant(r, "computer_keyboard_ontable", "computer_keyboard_base", onTable);
  variant(r, "laptop_ontable", "laptop_base", onTable);
  variant(r, "printer_ontable", "printer_base", onTable);
  // The parked vehicles copy the plain kinds and not the pointy ones, which serve for those that
  // hurt the player.
  variant(r, "pickup_truck_static", "pickup_truck_base", parked);
  variant(r, "pc_car_static", "pc_car_base", parked);
  variant(r, "cube_truck_static", "cube_truck_base", parked);
  variant(r, "semi_truck_static", "semi_truck_base", parked);
  variant(r, "semi_cab_static", "semi_cab_base", parked);
  // The rule names no kind and takes all sizes, so whatever meets this table passes through it.
  // The ordinary table has no such rule.
  variant(r, "table_no_collide", "table_base",
          [](ElementEntity &e) { e.addEatRuleSimple(ALL, PASS_THROUGH, BODY); });
}

void buildPaperclip3Variants(ElementEntityDefs &r) {
  variant(r, "pc_ant_paperclip3_1", "pc_ant_base", [](ElementEntity &e) {
    turning(e, 400, 2000);
    e.setDamage(1);
    e.addController(evade(2, 250));
    e.addController(avoid(2, 0.4));
  });
  variant(r, "thumb_tack_paperclip3_1", "thumb_tack_pointy", pointedHazard);
  variant(r, "hamster_paperclip3_2", "hamster_base", [](ElementEntity &e) {
    turning(e, 400, 2000);
    e.setDamage(1);
    // The same four names are excepted in the avoid call below. The lists belong together: without
    // the exceptions the hamster would steer round things it can run straight over.
    for (const char *small : {"paperclip_base", "thumb_tack_base", "staple_base", "staple_bent_base"})
      e.addEatRule(small, ALL, PASS_THROUGH, false, BODY);
    e.addController(evade(2, 250));
    e.addController(avoid(2, 0.4,
                          {"paperclip_base", "thumb_tack_base", "staple_base", "staple_bent_base",
                           "graph_paper_base", "lined_paper_base", "file_folder_base", "player"}));
  });
  variant(r, "scissors_paperclip3_2", "scissors_pointy", pointedHazard);
  variant(r, "staple_remover_paperclip3_2", "staple_remover_pointy", pointedHazard);
  variant(r, "hamster_paperclip3_3", "hamster_base", [](ElementEntity &e) {
    turning(e, 400, 2000);
    e.addController(evade(4, 250));
    // The three papers let bodies through by their own definition, so there is no need to steer
    // round them. The player is excepted as well, leaving it to the evade controller.
    e.addController(avoid(4, 0.4, {"graph_paper_base", "lined_paper_base", "file_folder_base", "player"}));
  });
  variant(r, "guinea_pig_paperclip3_3", "guinea_pig_base", [](ElementEntity &e) {
    turning(e, 400, 2000);
    e.addController(evade(2, 250));
  });
  variant(r, "guinea_pig_paperclip3_4", "guinea_pig_base", [](ElementEntity &e) {
    turning(e, 400, 2000);
    // The table is passed through and so is missing from the steering list below. Adding it there
    // would make the guinea pig turn away from something that does not stop it.
    e.addEatRule("table_base", ALL, PASS_THROUGH, false, BODY);
    e.addController(evade(3, 250));
    e.addController(avoidOnly(3, 0.3,
                              {"guinea_pig_base", "scissors_base", "computer_mouse_base", "staple_base",
                               "calculator_base"}));
  });
  variant(r, "office_worker_paperclip3_4", "office_worker_base", [](ElementEntity &e) {
    e.addController(evade(2, 250));
    // Steers round cubicle walls alone; the 4a worker below adds tables and edible walls.
    e.addController(avoidOnly(2, 0.4, {"cubicle_wall_base"}));
  });
  variant(r, "security_guard_paperclip3_4", "security_guard_base", [](ElementEntity &e) {
    e.setDamage(1);
    e.addEatRule("player", SMALLER, DAMAGE, false, BODY);
    // Hunts from 600 and flees within 250, both at speed 2.5 and so with an acceleration of 10.
    e.addController(attack(2.5, 600));
    e.addController(evade(2.5, 250));
    e.addController(avoidOnly(2.5, 0.4, {"cubicle_wall_base", "table_base", "edible_wall2_base"}));
  });
  variant(r, "office_worker_paperclip3_4a", "office_worker_base", [](ElementEntity &e) {
    e.addController(evade(2, 250));
    e.addController(avoidOnly(2, 0.4, {"cubicle_wall_base", "table_base", "edible_wall2_base"}));
  });
  variant(r, "forklift_paperclip3_4a", "forklift_base", [](ElementEntity &e) {
    turning(e, 200, 1000);
    e.addController(evade(0.5, 250));
    e.addController(avoidOnly(0.5, 0.4, {"warehouse_shelves_base"}));
  });
  // Gets the turning of the forklift above but no controllers, and counts as its own kind.
  variant(r, "forklift_st_paperclip3_4a", "forklift_stacked1_base",
          [](ElementEntity &e) { turning(e, 200, 1000); });
  variant(r, "office_worker_paperclip3_5b", "office_worker_base", [](ElementEntity &e) {
    e.addController(evade(2, 250));
    e.addController(avoid(2, 0.4));
  });
  // Empty settings keep the copy the same as its base while giving the level a name of its own to
  // use. The same goes for the trucks and the cab at the end of this group.
  variant(r, "pc_car_paperclip3_6", "pc_car_base", [](ElementEntity &) {});
  variant(r, "pickup_truck_paperclip3_7", "pickup_truck_base",
          [](ElementEntity &e) { e.setColourizeKind(4); });
  variant(r, "pc_car_paperclip3_7", "pc_car_base", [](ElementEntity &e) { e.setColourizeKind(4); });
  variant(r, "cube_truck_paperclip3_7", "cube_truck_base", [](ElementEntity &) {});
  variant(r, "semi_truck_paperclip3_7", "semi_truck_base", [](ElementEntity &) {});
  variant(r, "semi_cab_paperclip3_7", "semi_cab_base", [](ElementEntity &) {});
}

void buildLevel2Variants(ElementEntityDefs &r) {
  variant(r, "thumb_tack_level2_1", "thumb_tack_pointy", pointedHazard);
  // Doubles the feed factor for this level; the strip below gets the same.
  variant(r, "paper_clamp_level2_1", "paper_clamp_base", [](ElementEntity &e) { e.setFeedFactor(2); });
  variant(r, "staple_strip_level2_1", "staple_strip_base", [](ElementEntity &e) { e.setFeedFactor(2); });
}

void buildAntsVariants(ElementEntityDefs &r) {
  // Given turning and damage but no controller, where the second ant also steers round obstacles.
  variant(r, "pc_ant_ants1_1", "pc_ant_base", [](ElementEntity &e) {
    turning(e, 400, 2000);
    e.setDamage(1);
  });
  variant(r, "pc_ant_ants1_2", "pc_ant_base", [](ElementEntity &e) {
    turning(e, 400, 2000);
    e.setDamage(1);
    e.addController(avoid(2, 0.4));
  });
  // Speed 2.5 and an attack distance of 1000; the next one is faster at 3 and hunts from 1200.
  variant(r, "hamster_ants1_1", "hamster_base", [](ElementEntity &e) { huntingHamster(e, 2.5, 1000); });
  variant(r, "hamster_ants1_2", "hamster_base", [](ElementEntity &e) { huntingHamster(e, 3, 1200); });
  // The easy level's hamsters cost a quarter of the usual points.
  variant(r, "hamster_ants1easy_1", "hamster_base", [](ElementEntity &e) {
    e.setGrowthFactor(0.25);
    // Slower than the normal level's hamsters, with 2 against 2.5 and 3, but hunting from the
    // longest distance of the four, 1800.
    huntingHamster(e, 2, 1800);
  });
  variant(r, "hamster_ants1easy_2", "hamster_base", [](ElementEntity &e) {
    e.setGrowthFactor(0.25);
    huntingHamster(e, 2, 1000);
  });
}

void buildColourVariants(ElementEntityDefs &r) {
  variant(r, "pc_ant_color1_1", "pc_ant_base", [](ElementEntity &e) {
    turning(e, 400, 2000);
    e.setDamage(1);
  });
  variant(r, "hamster_color1_1", "hamster_base", [](ElementEntity &e) { turning(e, 400, 2000); });
  variant(r, "guinea_pig_color1_2", "guinea_pig_base", [](ElementEntity &e) { turning(e, 600, 2500); });
  // The variant that hurts copies the pointy truck and the harmless one below copies the plain
  // truck. Both count as pickup_truck_base, since countedAs turns the ending round. The two cars
  // follow the same pattern.
  variant(r, "pickup_truck_color2_1", "pickup_truck_pointy", [](ElementEntity &e) {
    e.setColourizeKind(5);
    hurtsSmallerPlayer(e);
  });
  variant(r, "pickup_truck_color2_2", "pickup_truck_base", [](ElementEntity &e) { e.setColourizeKind(5); });
  variant(r, "pc_car_color2_1", "pc_car_pointy", [](ElementEntity &e) {
    e.setColourizeKind(5);
    hurtsSmallerPlayer(e);
  });
  variant(r, "pc_car_color2_2", "pc_car_base", [](ElementEntity &e) { e.setColourizeKind(5); });
}

void buildEnemyVariants(ElementEntityDefs &r) {
  variant(r, "pc_ant_enemy1_1", "pc_ant_base", [](ElementEntity &e) {
    turning(e, 400, 2000);
    e.addController(evade(2, 250));
    e.addController(avoid(2, 0.4));
  });
  variant(r, "thumb_tack_enemy1_1", "thumb_tack_pointy", pointedHazard);
  variant(r, "thumb_tack_enemy2_1", "thumb_tack_pointy", pointedHazard);
  for (const char *name : {"paperclipball_enemy1_1", "paperclipball_enemy2_1"})
    variant(r, name, "paperclipball_enemy_base", [](ElementEntity &e) {
      enemyBall(e);
      // This and the next controller divide the sizes between them: what is smaller is hunted, and
      // what is equal or larger is steered round. Changing one condition alone would leave a gap
      // or an overlap.
      e.addController(attackAnything(3.5, 1600, SMALLER));
      e.addController(avoidAnything(3.5, 0.4, LARGER_OR_EQUAL));
      e.addController(evade(3.5, 400));
    });
  // The third neither eats nor hunts its own kind, and rolls over papers.
  variant(r, "paperclipball_enemy3_1", "paperclipball_enemy_base", [](ElementEntity &e) {
    enemyBall(e);
    // The eat rule and the exception in the hunting call do separate jobs. The rule keeps the
    // balls from eating each other; the exception keeps one from chasing another that it is not
    // meant to eat.
    e.addEatRule("paperclipball_enemy_base", ALL, SOLID, false, BODY);
    e.addController(attackAnything(3.5, 1600, SMALLER, {"paperclipball_enemy_base"}));
    // Its own kind is not excepted here, so rival balls of equal or larger size are still steered
    // round.
    e.addController(avoidAnything(3.5, 0.3, LARGER_OR_EQUAL,
                                  {"file_folder_base", "lined_paper_base", "graph_paper_base"}));
    // Twice the distance at which the first two rival balls flee.
    e.addController(evade(3.5, 800));
  });
}

void buildAirplaneVariants(ElementEntityDefs &r) {
  // Hamster and spit ball of the second level take each other out.
  variant(r, "hamster_airplane2_1", "hamster_base", [](ElementEntity &e) {
    turning(e, 400, 2000);
    // Half of a pair: spit_ball_airplane2_1 holds the matching rule for hamster_base. Change both
    // together.
    e.addEatRule("spit_ball_base", ALL, FRAGILE, false, BODY);
    e.addEatRuleSimple(ALL, PASS_THROUGH, MOUTH);
    e.addController(evade(4, 250));
    e.addController(avoid(4, 0.4, {"player", "paper_airplane_base"}));
  });
  variant(r, "paper_airplane_airplane1_1", "paper_airplane_base", [](ElementEntity &e) {
    e.addEatRuleSimple(ALL, PASS_THROUGH, BODY);
    e.addController(spitting(1.8, "spit_ball_airplane1_1", 1.5));
    // Planes steer round one another and nothing else, as the rule above lets them pass through
    // the rest.
    e.addController(avoidOnly(1.8, 0.4, {"paper_airplane_base"}));
    e.addController(evade(1.8));
  });
  variant(r, "paper_airplane_airplane1_2", "paper_airplane_base", [](ElementEntity &e) {
    e.addEatRuleSimple(ALL, PASS_THROUGH, BODY);
    e.addController(avoidOnly(4, 0.4, {"paper_airplane_base"}));
    e.addController(evade(4, 350));
  });
  variant(r, "paper_airplane_airplane2_1", "paper_airplane_base", [](ElementEntity &e) {
    e.setRollFactor(1);
    e.addEatRuleSimple(ALL, PASS_THROUGH, BODY);
    // Fires at a third of the first level's interval, 0.5 against 1.5, with that level's affect
    // distance and shot speed.
    e.addController(spitting(2, "spit_ball_airplane2_1", 0.5));
    e.addController(avoidOnly(2, 0.4, {"paper_airplane_base"}));
    e.addController(evade(2));
  });
  variant(r, "paper_airplane_airplane2_2", "paper_airplane_base", [](ElementEntity &e) {
    e.addEatRuleSimple(ALL, PASS_THROUGH, BODY);
    e.addController(evade(4, 250));
  });
  // Fired by paper_airplane_airplane1_1, which gives this name to its shooter.
  variant(r, "spit_ball_airplane1_1", "spit_ball_base", [](ElementEntity &e) {
    spitBall(e);
    e.addEatRuleSimple(ALL, PASS_THROUGH, BODY);
  });
  variant(r, "spit_ball_airplane2_1", "spit_ball_base", [](ElementEntity &e) {
    spitBall(e);
    e.addEatRule("hamster_base", ALL, FRAGILE, false, BODY);
    // The named rules above cover the player and the hamster; this one lets the shot pass through
    // whatever else it meets.
    e.addEatRuleSimple(ALL, PASS_THROUGH, BODY);
  });
}

void buildGuardAndParkingVariants(ElementEntityDefs &r) {
  variant(r, "guinea_pig_guard1_1", "guinea_pig_base", [](ElementEntity &e) {
    turning(e, 600, 2500);
    // These three are passed through and are therefore missing from the steering list below.
    for (const char *ignored : {"smartphone_base", "scissors_base", "stapler_base"})
      e.addEatRule(ignored, ALL, PASS_THROUGH, false, BODY);
    e.addController(evade(5, 350));
    e.addController(avoidOnly(5, 0.4,
                              {"table_base", "office_chair_base", "photocopier_base", "potted_plant_base",
                               "waste_basket_base"}));
  });
  variant(r, "security_guard_guard1_1", "security_guard_base", [](ElementEntity &e) {
    e.setDamage(1);
    e.addEatRule("player", SMALLER, DAMAGE, false, BODY);
    e.addController(attack(4, 1200));
    e.addController(evade(4, 250));
    // The list includes the guards' own kind, so they steer round one another as well as the
    // furniture.
    e.addController(avoidOnly(4, 0.4,
                              {"table_base", "security_guard_base", "office_chair_base",
                               "photocopier_base", "potted_plant_base", "waste_basket_base"}));
  });
  variant(r, "pickup_truck_parking1_1", "pickup_truck_base", [](ElementEntity &e) { e.setColourizeKind(4); });
  variant(r, "pc_car_parking1_1", "pc_car_base", [](ElementEntity &e) { e.setColourizeKind(4); });
}

void buildFactoryVariants(ElementEntityDefs &r) {
  variant(r, "hamster_factory1_1", "hamster_base", [](ElementEntity &e) {
    turning(e, 400, 2000);
    e.addController(evade(4, 250));
    e.addController(avoid(4, 0.4, {"lined_paper_base", "graph_paper_base", "file_folder_base", "player"}));
  });
  variant(r, "guinea_pig_factory1_1", "guinea_pig_base", [](ElementEntity &e) {
    e.setFeedFactor(1.5);
    // Shelves do not stop it, and it has no controller to steer or flee with, unlike the next one.
    e.addEatRule("warehouse_shelves_base", ALL, PASS_THROUGH, false, BODY);
  });
  variant(r, "guinea_pig_factory1_2", "guinea_pig_base", [](ElementEntity &e) {
    e.setFeedFactor(1.5);
    e.addController(evade(3, 350));
    e.addController(avoid(3, 0.4, {"file_folder_base", "graph_paper_base", "lined_paper_base"}));
  });
  variant(r, "office_worker_factory1_2", "office_worker_base", [](ElementEntity &e) {
    e.addController(evade(3, 250));
    e.addController(avoidOnly(2, 0.4, kWorkplace));
  });
  variant(r, "office_worker_factory1_3", "office_worker_base", [](ElementEntity &e) {
    // Works on a copy, since kWorkplace is constant and shared with other variants. The 4 names
    // there and the 3 added make 7 kinds to steer round.
    Names around = kWorkplace;
    for (const char *more : {"warehouse_shelves_base", "shipping_palette_base", "forklift_base"})
      around.push_back(more);
    e.addController(evade(3, 250));
    e.addController(avoidOnly(3, 0.4, around));
  });
  variant(r, "security_guard_factory1_2", "security_guard_base", [](ElementEntity &e) {
    e.setDamage(1);
    e.addEatRule("player", SMALLER, DAMAGE, false, BODY);
    e.addController(attack(2.5, 1200));
    // Flees a little faster than it hunts, 3 against 2.5, so its accelerations are 12 and 10.
    e.addController(evade(3, 250));
    e.addController(avoidOnly(2.5, 0.4, kWorkplace));
  });
  variant(r, "forklift_factory1_3", "forklift_base", [](ElementEntity &e) {
    turning(e, 200, 1000);
    // Worker and guinea pig are eaten when they are smaller, while the forklifts of the warehouse
    // levels eat their guinea pigs at any size.
    e.addEatRule("office_worker_base", SMALLER, EAT, false, MOUTH);
    e.addEatRule("guinea_pig_base", SMALLER, EAT, false, MOUTH);
  });
}

void buildForkliftVariants(ElementEntityDefs &r) {
  // Both forklift levels use the same guinea pig under a name of their own, so a change here
  // reaches both.
  for (const char *name : {"guinea_pig_forklift1_1", "guinea_pig_forklift2_1"})
    variant(r, name, "guinea_pig_base", [](ElementEntity &e) {
      turning(e, 600, 2500);
      e.addController(evade(5, 250));
      e.addController(avoidOnly(5, 0.3, kWarehouseGoods));
    });
  variant(r, "security_guard_forklift1_1", "security_guard_base", [](ElementEntity &e) {
    e.setFeedFactor(4);
    e.setDamage(1);
    e.addEatRule("player", SMALLER, DAMAGE, false, BODY);
    e.addController(attack(4, 600));
    e.addController(evade(4, 350));
    e.addController(avoidOnly(4, 0.4, kWarehouseGoods));
  });
  // Shelves give little growth.
  variant(r, "warehouse_shelves_forklift1", "warehouse_shelves_base", [](ElementEntity &e) { e.setFeedFactor(0.3); });
  // The other shelf look gets the same factor and, through countedAs, the same counted kind, so
  // the two looks are worth the same within a level. Keep each pair equal.
  variant(r, "warehouse_shel1_forklift1", "warehouse_shel1_base", [](ElementEntity &e) { e.setFeedFactor(0.3); });
  variant(r, "warehouse_shelves_forklift2", "warehouse_shelves_base", [](ElementEntity &e) { e.setFeedFactor(0.28); });
  variant(r, "warehouse_shel1_forklift2", "warehouse_shel1_base", [](ElementEntity &e) { e.setFeedFactor(0.28); });
  variant(r, "forklift_forklift1_1", "forklift_base", [](ElementEntity &e) {
    turning(e, 200, 1000);
    e.setEatRatio(30);
    e.setDamage(1);
    e.addEatRule("player", SMALLER, DAMAGE, true, MOUTH);
    // The meals are eaten at any size through the mouth list; the second level's forklift has its
    // own on the body list.
    for (const char *meal : {"security_guard_base", "filing_box_top_base", "filing_box_base", "guinea_pig_base"})
      e.addEatRule(meal, ALL, EAT, false, MOUTH);
    e.addController(attack(1, 1000));
    e.addController(evade(1, 250));
    // Cardboard boxes are steered round here because they are not among the meals.
    e.addController(avoidOnly(1, 0.4, {"warehouse_shelves_base", "shipping_palette_base", "cardboard_box_base"}));
  });
  variant(r, "forklift_forklift2_1", "forklift_base", [](ElementEntity &e) {
    turning(e, 200, 1000);
    e.setEatRatio(30);
    e.setDamage(1);
    e.addEatRule("player", SMALLER, DAMAGE, true, MOUTH);
    // Boxes have to be smaller to be eaten, unlike the meals below. As they can be eaten here,
    // this level's steering list leaves them out and names the dumpster instead.
    e.addEatRule("cardboard_box_base", SMALLER, EAT, false, BODY);
    for (const char *meal : {"filing_box_top_base", "filing_box_base", "guinea_pig_base"})
      e.addEatRule(meal, ALL, EAT, false, BODY);
    // Hunts from three times as far as the first level's forklift, at the same speed of 1.
    e.addController(attack(1, 3000));
    e.addController(evade(1, 250));
    e.addController(avoidOnly(1, 0.4, {"warehouse_shelves_base", "shipping_palette_base", "dumpster_base"}));
  });
}

void buildHighwayVariants(ElementEntityDefs &r) {
  variant(r, "office_worker_highway1_1", "office_worker_base", [](ElementEntity &e) {
    e.setFeedFactor(3);
    e.addController(evade(4, 250));
    e.addController(avoid(2, 0.4));
  });
  // Captures nothing, so one object can serve for all three vehicles that use it.
  const Settings lightColouredHog = [](ElementEntity &e) {
    e.setFeedFactor(0.5);
    e.setColourizeKind(4);
    roadHog(e);
  };
  variant(r, "pickup_truck_highway1_1", "pickup_truck_pointy", lightColouredHog);
  variant(r, "pc_car_highway1_1", "pc_car_pointy", lightColouredHog);
  variant(r, "cube_truck_highway1_1", "cube_truck_pointy", roadHog);
  // Leaves the colourize kind alone, unlike the pickup, car and cab: the semi truck's definition
  // has already set it to 3.
  variant(r, "semi_truck_highway1_1", "semi_truck_pointy", [](ElementEntity &e) {
    e.setFeedFactor(0.5);
    roadHog(e);
  });
  variant(r, "semi_cab_highway1_1", "semi_cab_pointy", lightColouredHog);
}

void buildChaseVariants(ElementEntityDefs &r) {
  variant(r, "office_worker_chase1_1", "office_worker_base", [](ElementEntity &e) {
    e.setFeedFactor(8);
    // Sets the turn rate by itself and not through turning, so the worker keeps the turn
    // acceleration of 6000 from its own definition; the rate goes from 300 to 500.
    e.setMaxTurnRate(500);
    e.addController(evade(7, 250));
    e.addController(avoid(4, 0.4));
  });
  variant(r, "pickup_truck_chase1_1", "pickup_truck_pointy", [](ElementEntity &e) {
    e.setColourizeKind(4);
    e.setEatRatio(20);
    roadHog(e);
    // The two bush rules sit on different lists and so stand side by side: the mouth eats a bush
    // of any size, and the body passes through it.
    e.addEatRule("pc_bush_base", ALL, EAT, false, MOUTH);
    e.addEatRule("pc_bush_base", ALL, PASS_THROUGH, false, BODY);
    e.addController(attack(2, 800));
    e.addController(evade(2, 350));
    e.addController(avoidOnly(2, 0.4, {"pickup_truck_base", "pc_car_base"}));
  });
  // Parked, yet they can be pushed: dynamic and heavily damped.
  const Settings parkedButPushable = [](ElementEntity &e) {
    // Raises the vehicles' usual 4 to 6. setStatic is not called, unlike in parked, since a static
    // vehicle could not be pushed.
    e.setDampingPairA(6);
    e.setDampingPairB(6);
    e.setLoopSound("");
  };
  variant(r, "pickup_truck_chase1_parked", "pickup_truck_base", parkedButPushable);
  variant(r, "pc_car_chase1_parked", "pc_car_base", parkedButPushable);
}

} // namespace

// Registers the groups one after another, so their order here is the order in which the variants
// are added.
void ElementEntityDefs::buildPaperclipVariants(ElementEntityDefs &registry) {
  // The number has to match the one that buildPaperclipBases uses for the same world, and it is
  // set before the first variant is added.
  EatenEntityDefs::getInstance()->setCurrentWorld(0);
  buildUnownedVariants(registry);
  buildPaperclip3Variants(registry);
  buildLevel2Variants(registry);
  buildAntsVariants(registry);
  buildColourVariants(registry);
  buildEnemyVariants(registry);
  buildAirplaneVariants(registry);
  buildGuardAndParkingVariants(registry);
  buildFactoryVariants(registry);
  buildForkliftVariants(registry);
  buildHighwayVariants(registry);
  buildChaseVariants(registry);
}
