#include "game/entity/control/ControllerTestSupport.h"

#include <algorithm>

#include "entity/control/ControllerAttack.h"

namespace {

const double PI = 3.14159265358979;

// A shooter of width 100 in layer 1 with an attack controller, and a dart
// prototype in the catalogue.
class AttackTest : public ControllerWorld {
protected:
  void SetUp() override {
    ControllerWorld::SetUp();
    dart = addPrototype("hunt_test_dart", 10.0);
    shooter = place("shooter", 0.0, 0.0, 100.0, 1);
    shooter->setPriority(7);
    attack = attach(*shooter, new ControllerAttack());
    attack->setProjectileName("hunt_test_dart");
  }
  // The projectile a single shot put into the level.
  boost::shared_ptr<ElementEntity> shoot() {
    const int before = entityCount();
    attack->fire();
    std::vector<boost::shared_ptr<ElementEntity>> all;
    engine->collectEntities(all);
    EXPECT_EQ(static_cast<int>(all.size()), before + 1);
    for (const boost::shared_ptr<ElementEntity> &e : all)
      if (e->getDefinitionName() == "hunt_test_dart" && e->getLinkedEntity() == shooter.get() &&
          std::find(shots.begin(), shots.end(), e) == shots.end()) {
        shots.push_back(e);
        return e;
      }
    return boost::shared_ptr<ElementEntity>();
  }

  boost::shared_ptr<ElementEntity> dart;
  boost::shared_ptr<ElementEntity> shooter;
  ControllerAttack *attack = nullptr;
  std::vector<boost::shared_ptr<ElementEntity>> shots;
};

TEST_F(AttackTest, ConstructedItHuntsWithinThreeHundredAndHasNoTarget) {
  ControllerAttack fresh;
  EXPECT_EQ(fresh.getType(), EntityController::TYPE_ATTACK);
  EXPECT_DOUBLE_EQ(fresh.getBasePriority(), 0.6);
  EXPECT_DOUBLE_EQ(fresh.getFirstPriority(), 0.6);
  EXPECT_DOUBLE_EQ(fresh.getBaseAffectDist(), 300.0);
  EXPECT_DOUBLE_EQ(fresh.getFirstAffectDist(), 300.0);
  EXPECT_FALSE(fresh.getFirst());
  EXPECT_EQ(fresh.getTarget(), nullptr);
  EXPECT_FALSE(fresh.isTarget(nullptr));
  EXPECT_DOUBLE_EQ(fresh.currentPriority(), 0.0) << "no target, no drive";
  EXPECT_TRUE(fresh.mayAct());
  EXPECT_DOUBLE_EQ(fresh.getCooldownTimer(), 1000.0);
}

TEST_F(AttackTest, AProjectileRaisedToTheMinimumSizeFliesSlower) {
  struct Case {
    double factor, shooterWidth, minimum, speed;
    double size, flies;
  } cases[] = {
      {0.1, 100.0, 20.0, 30.0, 20.0, 30.0 / 1.33}, // 22.56
      {0.05, 100.0, 20.0, 30.0, 20.0, 30.0 / (3.0 * 0.33 + 1.0)},
      {0.2, 100.0, 20.0, 30.0, 20.0, 30.0}, // exactly the minimum: not raised
      {0.3, 100.0, 20.0, 30.0, 30.0, 30.0},
      {0.1, 400.0, 20.0, 12.0, 40.0, 12.0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.factor);
    ControllerAttack a;
    a.setProjectileSizeFactor(c.factor);
    a.setMinProjectileSize(c.minimum);
    a.setProjectileSpeed(c.speed);
    double size = 0.0, speed = 0.0;
    a.projectileSizeAndSpeed(c.shooterWidth, size, speed);
    EXPECT_DOUBLE_EQ(size, c.size);
    EXPECT_NEAR(speed, c.flies, 1e-9);
  }
}

TEST_F(AttackTest, TheLaunchPointTurnsWithTheShooterAndMirrorsItsSide) {
  struct Case {
    double ahead, side, angle;
    bool flipped;
    double x, y;
  } cases[] = {
      {0.5, 0.0, 0.0, false, 150.0, 200.0},  {0.5, 0.0, 90.0, false, 100.0, 150.0},
      {0.0, 0.2, 0.0, false, 100.0, 220.0},  {0.0, 0.2, 0.0, true, 100.0, 180.0},
      {0.5, 0.5, 90.0, false, 150.0, 150.0}, {0.5, 0.5, 90.0, true, 50.0, 150.0},
      {0.0, 0.0, 45.0, false, 100.0, 200.0},
  };
  shooter->setPosition(Point2D(100.0, 200.0));
  for (const Case &c : cases) {
    SCOPED_TRACE(::testing::Message() << c.ahead << " " << c.side << " " << c.angle << " "
                                      << c.flipped);
    attack->setLaunchOffset(c.ahead, c.side);
    shooter->setAngle(c.angle);
    shooter->setFlipY(c.flipped);
    const Point2D p = attack->getLaunchPoint();
    EXPECT_NEAR(p.x, c.x, 1e-9);
    EXPECT_NEAR(p.y, c.y, 1e-9);
  }
}

TEST_F(AttackTest, AShotPutsASpawnOfTheProjectileIntoTheShootersLayer) {
  shooter->setAngle(30.0);
  attack->setLaunchOffset(0.5, 0.0);
  attack->setLaunchAngle(10.0);
  attack->setProjectileSizeFactor(0.1);
  attack->setProjectileSpeed(30.0);
  attack->setProjectileSpin(90.0);
  boost::shared_ptr<ElementEntity> shot = shoot();
  ASSERT_TRUE(shot);
  EXPECT_NE(shot, dart) << "a copy, not the prototype";
  EXPECT_EQ(engine->findLayerOfElement(shot.get()), 1);
  EXPECT_EQ(shot->getLevel(), level);
  EXPECT_EQ(shot->getPriority(), 8);
  EXPECT_TRUE(shot->isNewlySpawned());
  const Point2D launch = attack->getLaunchPoint();
  EXPECT_NEAR(shot->getPosition().x, launch.x, 1e-9);
  EXPECT_NEAR(shot->getPosition().y, launch.y, 1e-9);
  // Without a target it aims along its facing; the launch angle turns the
  // projectile, not its flight.
  EXPECT_DOUBLE_EQ(shot->getAngle(), 40.0);
  // Raised from 10 to the minimum of 20, so it flies at 30 / 1.33.
  EXPECT_DOUBLE_EQ(shot->getWidth(), 20.0);
  const double speed = 30.0 / 1.33;
  EXPECT_NEAR(shot->getInitialVelocityX(), speed * std::cos(30.0 * PI / 180.0), 1e-9);
  EXPECT_NEAR(shot->getInitialVelocityY(), -speed * std::sin(30.0 * PI / 180.0), 1e-9);
  EXPECT_DOUBLE_EQ(shot->getInitialAngularVelocity(), 90.0);
  EXPECT_FALSE(shot->getFlipY());
  EXPECT_EQ(attack->getNumProjectiles(), 1);
}

TEST_F(AttackTest, AFlippedShooterTurnsTheOtherWayAndLaunchBehindDrawsBelowIt) {
  shooter->setAngle(180.0);
  shooter->setFlipY(true);
  attack->setLaunchAngle(10.0);
  attack->setLaunchBehind(true);
  boost::shared_ptr<ElementEntity> shot = shoot();
  ASSERT_TRUE(shot);
  EXPECT_DOUBLE_EQ(shot->getAngle(), 170.0);
  EXPECT_EQ(shot->getPriority(), 6);
  EXPECT_TRUE(shot->getFlipY()) << "aimed left";

  attack->setFlipWhenAimingLeft(false);
  boost::shared_ptr<ElementEntity> plain = shoot();
  ASSERT_TRUE(plain);
  EXPECT_FALSE(plain->getFlipY());
}

TEST_F(AttackTest, ItCountsOnlyProjectilesStillInPlay) {
  attack->setMaxProjectiles(3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(attack->canFireMore()) << i;
    ASSERT_TRUE(shoot());
  }
  EXPECT_FALSE(attack->canFireMore());
  EXPECT_EQ(attack->getNumProjectiles(), 3);

  shots[0]->setLeftPlay(true);
  EXPECT_TRUE(attack->canFireMore());
  EXPECT_EQ(attack->getNumProjectiles(), 2) << "pruned at the count";

  ASSERT_TRUE(shoot());
  EXPECT_FALSE(attack->canFireMore());
  // One swept out of its layer and released is gone as well.
  shots[1]->setRemoved(true);
  shots[1].reset();
  engine->update(nullptr, 0);
  EXPECT_TRUE(attack->canFireMore());
  EXPECT_EQ(attack->getNumProjectiles(), 2);
}

TEST_F(AttackTest, AnUnknownProjectileSpawnsNothingAndIsLoggedOnce) {
  attack->setProjectileName("hunt_no_such_dart");
  const int before = entityCount();
  attack->fire();
  attack->fire();
  EXPECT_EQ(entityCount(), before);
  EXPECT_EQ(attack->getNumProjectiles(), 0);
  EXPECT_TRUE(attack->canFireMore());
  EXPECT_EQ(logLinesWith("hunt_no_such_dart"), 1);
}

TEST_F(AttackTest, ACopyKeepsTheSettingsButNotTheProjectiles) {
  attack->setMaxProjectiles(1);
  attack->setPriority(0.75);
  ASSERT_TRUE(shoot());
  EXPECT_FALSE(attack->canFireMore());
  boost::shared_ptr<EntityController> copy = attack->clone();
  ASSERT_EQ(copy->getType(), EntityController::TYPE_ATTACK);
  ControllerAttack &c = static_cast<ControllerAttack &>(*copy);
  EXPECT_EQ(c.getProjectileName(), "hunt_test_dart");
  EXPECT_EQ(c.getNumProjectiles(), 0);
  EXPECT_EQ(c.getTarget(), nullptr);
  EXPECT_DOUBLE_EQ(c.getBasePriority(), 0.75);
  EXPECT_TRUE(c.canFireMore()) << "the original's shot is not the copy's";
  c.setEntity(shooter.get());
  c.setWorld(level);
  c.fire();
  EXPECT_FALSE(c.canFireMore()) << "the limit of one is copied";
}

// A prototype that counts the picture calls it receives.
class CountingPrototype : public ElementEntity {
public:
  void markImagesUsed() override { ++marks; }
  void collectImageUseCounts(std::map<NamedCell *, int> &, std::map<MipSet *, int> &) override {
    ++counts;
  }
  int marks = 0;
  int counts = 0;
};

TEST_F(AttackTest, ThePicturesOfTheProjectileAreMarkedWithTheShooters) {
  boost::shared_ptr<CountingPrototype> bolt = boost::make_shared<CountingPrototype>();
  bolt->setName("hunt_counting_bolt", false);
  ElementEntityDefs::getInstance()->add(bolt);
  std::map<NamedCell *, int> cells;
  std::map<MipSet *, int> mips;
  struct Case {
    const char *name;
    int calls;
  } cases[] = {{"hunt_counting_bolt", 1}, {"", 0}, {"hunt_no_such_bolt", 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    bolt->marks = bolt->counts = 0;
    attack->setProjectileName(c.name);
    attack->markImagesUsed();
    attack->collectImageUseCounts(cells, mips);
    EXPECT_EQ(bolt->marks, c.calls);
    EXPECT_EQ(bolt->counts, c.calls);
  }
}

} // namespace
