#include "catalogue/FarmKinds.h"
#include "catalogue/FarmVariantSteps.h"
#include "entity/ElementEntity.h"
#include "entity/control/ControllerAttack.h"

using namespace catalogue;

namespace farm {

namespace {

// The ranks of the jetpack animals: touching one of its own rank or above
// removes an animal.
enum Rank { CHICKEN, PIG_OR_GOAT, COW };

void rankRules(ElementEntity &e, Rank rank) {
  if (rank == CHICKEN)
    vanishOnHit(e, "uf_chicken_jet_base");
  if (rank != COW) {
    vanishOnHit(e, "uf_pig_jet_base");
    vanishOnHit(e, "goat_jet_base");
  }
  vanishOnHit(e, "uf_cow_jet_base");
}

// Steers round walls, then flees a larger player.
void fleePair(ElementEntity &e, double speed, double accel) {
  avoid(e, speed, accel, 0.4, true, {{"player", ALL, false}});
  evade(e, speed, accel, 400);
}

void jetChase(ElementEntity &e, double speed, double accel) {
  ControllerAttack *chase = hunter({{"player", SMALLER, true}}, speed, accel);
  chase->setShootAlongFacing(false);
  attach(e, chase, 800);
}

void jetLaserAttack(ElementEntity &e, double ahead, double sideways) {
  ControllerAttack *attack = new ControllerAttack();
  attack->addAffect("player", SMALLER);
  attack->setShootAlongFacing(true);
  attack->setSpeed(3);
  attack->setAccel(15);
  attack->setProjectileName("uf_laser_jetpack2_1");
  attack->setProjectileSpeed(30);
  attack->setProjectileSizeFactor(0.2);
  attack->setMinProjectileSize(1);
  attack->setFireInterval(2);
  attack->setLaunchOffset(ahead, sideways);
  attack->setMaxFireAngle(40);
  attack->setMaxProjectiles(10);
  attach(e, attack, 1200);
}

// How an animal of the jetpack levels goes for a smaller player.
enum Hunt { NO_HUNT, CHASE, LASER };

struct JetRow {
  const char *name, *base;
  Rank rank;
  int hurtsPlayer; // -1 no rule, else its very-hard flag
  bool laserRule;
  Hunt hunt;
  double speed, accel;  // the chase's and the flee pair's
  double ahead, side;   // the laser's launch offset
  double turnAround;    // 0: the base's
  double feed;          // 0: the base's
};

const JetRow kRows[] = {
    {"uf_chicken_jetpack1_1", "uf_chicken_jet_base", CHICKEN, 0, false, NO_HUNT, 3, 15, 0, 0, 0, 0},
    {"uf_chicken_jetpack1_2", "uf_chicken_jet_base", CHICKEN, 0, false, NO_HUNT, 5, 25, 0, 0, 0, 0},
    {"uf_chicken_jetpack2_1", "uf_chicken_jet_base", CHICKEN, 1, true, LASER, 3, 15, 0.42, -0.25, 0, 0},
    {"uf_chicken_jetpack2_2", "uf_chicken_jet_base", CHICKEN, -1, true, NO_HUNT, 5, 25, 0, 0, 0, 0},
    {"uf_chicken_jetpack2_3", "uf_chicken_jet_base", CHICKEN, -1, true, NO_HUNT, 7, 35, 0, 0, 0, 0},
    {"uf_pig_jetpack1_1", "uf_pig_jet_base", PIG_OR_GOAT, 1, false, CHASE, 1.5, 7.5, 0, 0, 3, 1.3},
    {"uf_pig_jetpack1_2", "uf_pig_jet_base", PIG_OR_GOAT, 1, false, CHASE, 3, 15, 0, 0, 0, 1.3},
    {"uf_pig_jetpack2_2", "uf_pig_jet_base", PIG_OR_GOAT, 1, true, LASER, 3, 15, 0.1, -0.34, 0, 0},
    {"uf_pig_jetpack2_3", "uf_pig_jet_base", PIG_OR_GOAT, -1, true, NO_HUNT, 4, 20, 0, 0, 0, 0},
    {"goat_jetpack1_1", "goat_jet_base", PIG_OR_GOAT, 1, false, CHASE, 1.5, 7.5, 0, 0, 0, 1.3},
    {"goat_jetpack1_2", "goat_jet_base", PIG_OR_GOAT, 1, false, CHASE, 3, 15, 0, 0, 0, 1.3},
    {"goat_jetpack2_2", "goat_jet_base", PIG_OR_GOAT, 1, true, LASER, 3, 15, 0.1, -0.4, 0, 0},
    {"goat_jetpack2_3", "goat_jet_base", PIG_OR_GOAT, -1, true, NO_HUNT, 4, 20, 0, 0, 0, 0},
    {"uf_cow_jetpack1_2", "uf_cow_jet_base", COW, 1, false, CHASE, 2, 10, 0, 0, 0, 0.5},
    {"uf_cow_jetpack2_3", "uf_cow_jet_base", COW, 1, true, LASER, 3, 15, 0.25, -0.45, 0, 0},
};

} // namespace

// The chickens, pigs, goats and cows of the two jetpack levels.
void buildJetpackVariants(ElementEntityDefs &registry) {
  for (const JetRow &row : kRows)
    variant(registry, row.name, row.base, [&row](ElementEntity &e) {
      e.setDamage(1);
      if (row.hunt == LASER)
        e.setSpecialSound("laser");
      if (row.hurtsPlayer >= 0)
        rule(e, "player", SMALLER, DAMAGE, row.hurtsPlayer == 1, BODY);
      rankRules(e, row.rank);
      if (row.laserRule)
        vanishOnHit(e, "uf_laser_air_base");
      if (row.hunt == CHASE)
        jetChase(e, row.speed, row.accel);
      else if (row.hunt == LASER)
        jetLaserAttack(e, row.ahead, row.side);
      fleePair(e, row.speed, row.accel);
      if (row.turnAround > 0)
        e.setFlipTurnTimeLimit(row.turnAround);
      if (row.feed > 0)
        e.setFeedFactor(row.feed);
      // Edge walls stop it, and what it eats is gone, not swallowed.
      e.setGoThroughEdge(false);
      e.setInstantMeals(true);
    });
}

} // namespace farm
