/*
 * Checks an attack controller from its defaults up to a full hunt. The first group of tests calls
 * fire() by hand on a shooter without a target, so size, speed, angle, priority, sound and
 * projectile count can be compared with exact numbers. The second group gives a hunter real prey
 * and mostly steps whole frames through the engine, so targeting, cooldown, fire delay and the
 * pause on contact act together. Both fixtures build their world in SetUp(), and the hunting tests
 * that loop over cases rebuild it by hand for each case. Shots are recognised in the engine's
 * entity list by their link to the entity that fired them.
 */
#include "game/entity/control/ControllerTestSupport.h"

#include <algorithm>

#include "entity/control/ControllerAttack.h"
#include "game/entity/PlayScreenDoubles.h"
#include "game/entity/control/TestController.h"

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
    // Reference for the stacking tests: a normal shot is expected at 7 + 1 = 8, one launched
    // behind at 7 - 1 = 6.
    shooter->setPriority(7);
    attack = attach(*shooter, new ControllerAttack());
    attack->setProjectileName("hunt_test_dart");
  }
  // The projectile a single shot put into the level.
  boost::shared_ptr<ElementEntity> shoot() {
    // Fires without going through cooldown, delay or targeting. The entity count must rise by
    // exactly one; a mismatch is reported, but the search still runs.
    const int before = entityCount();
    attack->fire();
    std::vector<boost::shared_ptr<ElementEntity>> all;
    engine->collectEntities(all);
    EXPECT_EQ(static_cast<int>(all.size()), before + 1);
    // The new dart is the one with the right definition and link that is not yet in shots. Without
    // the check against shots, a second call would return the first dart again.
    for (const boost::shared_ptr<ElementEntity> &e : all)
      if (e->getDefinitionName() == "hunt_test_dart" && e->getLinkedEntity() == shooter.get() &&
          std::find(shots.begin(), shots.end(), e) == shots.end()) {
        shots.push_back(e);
        return e;
      }
    // Null means no new dart was found, so callers assert the result before they use it.
    return boost::shared_ptr<ElementEntity>();
  }

  boost::shared_ptr<ElementEntity> dart;
  boost::shared_ptr<ElementEntity> shooter;
  ControllerAttack *attack = nullptr;
  // Darts in the order fired. These are owning references: a dart listed here stays alive even
  // after the engine has let go of it, until its slot is reset.
  std::vector<boost::shared_ptr<ElementEntity>> shots;
};

TEST_F(AttackTest, ConstructedItHuntsWithinThreeHundredAndHasNoTarget) {
  // Never attached to an entity and never configured, so the values below come from construction
  // and not from the fixture.
  ControllerAttack fresh;
  EXPECT_EQ(fresh.getType(), EntityController::TYPE_ATTACK);
  EXPECT_DOUBLE_EQ(fresh.getBasePriority(), 0.6);
  EXPECT_DOUBLE_EQ(fresh.getFirstPriority(), 0.6);
  EXPECT_DOUBLE_EQ(fresh.getBaseAffectDist(), 300.0);
  EXPECT_DOUBLE_EQ(fresh.getFirstAffectDist(), 300.0);
  EXPECT_FALSE(fresh.getFirst());
  EXPECT_EQ(fresh.getTarget(), nullptr);
  // Having no target must not make null count as the target, although getTarget() itself returns
  // null.
  EXPECT_FALSE(fresh.isTarget(nullptr));
  EXPECT_DOUBLE_EQ(fresh.currentPriority(), 0.0) << "no target, no drive";
  EXPECT_TRUE(fresh.mayAct());
  // The cooldown counts upwards, so a start value of 1000 s leaves a new controller ready to shoot
  // even with the 10 s interval used further down.
  EXPECT_DOUBLE_EQ(fresh.getCooldownTimer(), 1000.0);
}

// The wanted size is factor times shooter width, raised to the minimum if smaller. The speed is
// then divided by (minimum / wanted - 1) * 0.33 + 1. Factor 0.05 at width 100 wants 5, a quarter
// of 20, so the divisor is 3 * 0.33 + 1 = 1.99 and 30 becomes about 15.08.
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
    // Needs no entity, because the shooter's width is passed in as an argument.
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

// Offsets are fractions of the shooter's width, and y grows downwards. With offsets 0.5 and 0.5 at
// width 100 and angle 90, ahead moves the point 50 up and side moves it 50 to the right, from
// (100, 200) to (150, 150). Flipping reverses only the side part, which gives (50, 150).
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
  // Away from the origin, so a launch point that forgot to add the shooter's position would fail.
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
  // Can be read after the shot because nothing has moved the shooter since; no frame is stepped in
  // this test.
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
  // Negative because y grows downwards while angles turn upwards: at 30 degrees and a speed of
  // about 22.56 the velocity is roughly (19.53, -11.28).
  EXPECT_NEAR(shot->getInitialVelocityY(), -speed * std::sin(30.0 * PI / 180.0), 1e-9);
  EXPECT_DOUBLE_EQ(shot->getInitialAngularVelocity(), 90.0);
  EXPECT_FALSE(shot->getFlipY());
  EXPECT_EQ(attack->getNumProjectiles(), 1);
}

// A shot sounds the shooter's special sound ("laser", "dog" and the like in
// the catalogue) at the volume of its size and place, scaled by its block
// sound value, centred.
TEST_F(AttackTest, AShotSoundsTheShootersSpecialSound) {
  SoundTableScope table;
  std::vector<SoundPlay> plays;
  addRecordingSound("laser", &plays);
  // A second sound, set as the eat sound below, so that picking the wrong one of the shooter's
  // sounds shows up in the recorded name.
  addRecordingSound("chomp", &plays);
  shooter->setEatSound("chomp");
  struct Case {
    const char *what;
    const char *sound;
    double area;
    float block, volume;
  } cases[] = {
      {"without a special sound the shot is silent", "", 4900.0, 1.0f, 0.0f},
      {"a big shooter at full block value", "laser", 4900.0, 1.0f, 1.0f},
      {"half the block value", "laser", 4900.0, 0.5f, 0.5f},
      {"a small shooter is quieter", "laser", 225.0, 1.0f, 0.5f},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    shooter->setSpecialSound(c.sound);
    shooter->setArea(c.area);
    shooter->setBlockSoundValue(c.block);
    // The recorder adds up over all shots, so it is emptied before each one to make the count of
    // one apply to this case alone.
    plays.clear();
    attack->fire();
    if (!*c.sound) {
      EXPECT_TRUE(plays.empty());
      continue;
    }
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].name, "laser");
    EXPECT_FLOAT_EQ(plays[0].volume, c.volume);
    EXPECT_FLOAT_EQ(plays[0].pan, 0.0f);
  }
}

// Flipping reverses the sense of the launch angle: 180 - 10 = 170, where an unflipped shooter
// would give 190.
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

  // The shooter is still flipped and still aims left, so an unflipped dart here shows that the
  // flip follows this setting and is not simply taken over from the shooter.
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

  // The dart is still held in shots and still exists; the flag alone has to free its place,
  // leaving 2 of 3.
  shots[0]->setLeftPlay(true);
  EXPECT_TRUE(attack->canFireMore());
  EXPECT_EQ(attack->getNumProjectiles(), 2) << "pruned at the count";

  ASSERT_TRUE(shoot());
  EXPECT_FALSE(attack->canFireMore());
  // One swept out of its layer and released is gone as well.
  shots[1]->setRemoved(true);
  // Drops the test's own reference, so that the sweep in the following update can really destroy
  // the dart. The controller must cope with a projectile that no longer exists, not just with one
  // that is flagged.
  shots[1].reset();
  engine->update(nullptr, 0);
  EXPECT_TRUE(attack->canFireMore());
  EXPECT_EQ(attack->getNumProjectiles(), 2);
}

TEST_F(AttackTest, AnUnknownProjectileSpawnsNothingAndIsLoggedOnce) {
  attack->setProjectileName("hunt_no_such_dart");
  const int before = entityCount();
  attack->fire();
  // The second attempt is there for the log check: the name is reported at the first failure and
  // not again. A failed shot also must not use up a place in the projectile limit.
  attack->fire();
  EXPECT_EQ(entityCount(), before);
  EXPECT_EQ(attack->getNumProjectiles(), 0);
  EXPECT_TRUE(attack->canFireMore());
  EXPECT_EQ(logLinesWith("hunt_no_such_dart"), 1);
}

TEST_F(AttackTest, ACopyKeepsTheSettingsButNotTheProjectiles) {
  attack->setMaxProjectiles(1);
  // Differs from the default of 0.6, so the copy can only show 0.75 if the setting was carried
  // over.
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
  // The clone was not attached to anything, so it is given its shooter and level by hand before it
  // fires.
  c.setEntity(shooter.get());
  c.setWorld(level);
  c.fire();
  EXPECT_FALSE(c.canFireMore()) << "the limit of one is copied";
}

// A prototype that counts the picture calls it receives.
class CountingPrototype : public ElementEntity {
public:
  // Does not call the base version, so the counter records just the request that reached this
  // prototype.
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
  // The controller knows its projectile only by name, so the prototype has to be in the catalogue
  // for the calls to reach it.
  ElementEntityDefs::getInstance()->add(bolt);
  std::map<NamedCell *, int> cells;
  std::map<MipSet *, int> mips;
  struct Case {
    const char *name;
    int calls;
  } cases[] = {{"hunt_counting_bolt", 1}, {"", 0}, {"hunt_no_such_bolt", 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // The same prototype serves all cases. Without the reset, the one call from the first case
    // would still be counted in the cases that expect none.
    bolt->marks = bolt->counts = 0;
    attack->setProjectileName(c.name);
    attack->markImagesUsed();
    attack->collectImageUseCounts(cells, mips);
    EXPECT_EQ(bolt->marks, c.calls);
    EXPECT_EQ(bolt->counts, c.calls);
  }
}

TEST_F(AttackTest, AProjectileTakenOutOfTheLevelStopsCountingWhileStillHeld) {
  // Removed but not yet swept, or out of play alone: either way it has left
  // the level, as the engine's searches hold.
  struct Case {
    const char *name;
    bool removed, leftPlay;
  } cases[] = {{"removed", true, false}, {"out of play", false, true}, {"both", true, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    attack->setMaxProjectiles(1);
    // This reference keeps the dart alive through the checks, so its place can be freed only by
    // the flags and not by its destruction. Each case can reuse the controller because the dart of
    // the case before no longer counts against the limit of one.
    boost::shared_ptr<ElementEntity> held = shoot();
    ASSERT_TRUE(held);
    EXPECT_FALSE(attack->canFireMore());
    held->setRemoved(c.removed);
    held->setLeftPlay(c.leftPlay);
    EXPECT_TRUE(attack->canFireMore());
    EXPECT_EQ(attack->getNumProjectiles(), 0);
  }
}

// A hunter of width 20 at the origin whose attack controller may affect
// every entity, stepped frame by frame through the engine: the target comes
// from the engine's search, the entity's controller choice makes it drive.
class AttackHuntTest : public ControllerWorld {
protected:
  void SetUp() override {
    ControllerWorld::SetUp();
    dart = addPrototype("hunt_test_dart", 10.0);
    hunter = place("hunter", 0.0, 0.0, 20.0);
    attack = attach(*hunter, new ControllerAttack());
    attack->addAffectAll(1);
  }
  // Also called by hand between cases, followed by SetUp(), so it has to leave the fixture ready
  // to be built again. The references are dropped before the base class takes the world down.
  void TearDown() override {
    hunter.reset();
    dart.reset();
    ControllerWorld::TearDown();
  }
  // An edible prey: its body does not move.
  boost::shared_ptr<ElementEntity> placeFood(double x, double width) {
    boost::shared_ptr<ElementEntity> food = creature("food", width);
    food->setStatic(true);
    food->setPosition(Point2D(x, 0.0));
    food->setLevel(level);
    add(food);
    creatures.push_back(food);
    return food;
  }
  // Darts that launch 1.5 widths ahead, clear of the hunter's body.
  void arm() {
    // The hunter is 20 wide, so darts start 1.5 * 20 = 30 from its centre. Their wanted size of
    // 0.5 * 20 = 10 is raised to the default minimum of 20, which leaves 30 - 10 - 10 = 10 between
    // the outlines and slows the flight from 4 to 4 / 1.33, about 3.01.
    attack->setProjectileName("hunt_test_dart");
    attack->setLaunchOffset(1.5, 0.0);
    attack->setProjectileSizeFactor(0.5);
    attack->setProjectileSpeed(4.0);
  }
  // The hunter's darts in the level that have not left it.
  int liveDarts() const {
    // Flagged darts can still be in the engine's list, so both flags are tested in order to count
    // as the controller does.
    std::vector<boost::shared_ptr<ElementEntity>> all;
    engine->collectEntities(all);
    int n = 0;
    for (const boost::shared_ptr<ElementEntity> &e : all)
      n += e->getLinkedEntity() == hunter.get() && !e->isRemoved() && !e->hasLeftPlay() ? 1 : 0;
    return n;
  }
  // Ignores the flags, so darts that are gone but still listed count as well. Comparing two
  // readings shows whether a shot was fired in between.
  int dartsEver() const {
    std::vector<boost::shared_ptr<ElementEntity>> all;
    engine->collectEntities(all);
    int n = 0;
    for (const boost::shared_ptr<ElementEntity> &e : all)
      n += e->getLinkedEntity() == hunter.get() ? 1 : 0;
    return n;
  }
  // Frames until the condition holds; -1 when it does not within the limit.
  template <class Done> int framesUntil(Done done, int limit) {
    // Steps first and tests afterwards, so a condition that already holds gives 1 and never 0.
    // Callers can therefore check for a result above 0.
    for (int i = 1; i <= limit; ++i) {
      frame();
      if (done())
        return i;
    }
    return -1;
  }

  boost::shared_ptr<ElementEntity> dart;
  boost::shared_ptr<ElementEntity> hunter;
  ControllerAttack *attack = nullptr;
};

TEST_F(AttackHuntTest, ItChasesWhatTheSearchFindsWithinItsAffectDistance) {
  // The affect distance of 300 is measured between the outlines.
  struct Case {
    double preyX;
    bool chases;
  } cases[] = {{150.0, true}, {-250.0, true}, {330.0, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.preyX);
    // Each case gets a new world, so neither the prey nor the target of the previous one can
    // influence it.
    TearDown();
    SetUp();
    boost::shared_ptr<ElementEntity> prey = place("prey", c.preyX, 0.0, 20.0);
    frame(60);
    EXPECT_EQ(attack->getTarget(), c.chases ? prey.get() : nullptr);
    EXPECT_EQ(hunter->getDrivingController().get(), attack) << "a lone controller drives";
    // Mirrored for prey on the left, so that a positive value means towards the prey on either
    // side.
    const double moved = hunter->getPosition().x * (c.preyX > 0 ? 1.0 : -1.0);
    if (c.chases) {
      EXPECT_GT(moved, 10.0) << "towards the prey";
      EXPECT_NEAR(hunter->getPosition().y, 0.0, 0.5);
    } else {
      EXPECT_NEAR(moved, 0.0, 1e-6) << "no target, no steering";
    }
  }
}

// All bodies are 20 wide, so comparing centres gives the same difference as comparing outlines.
// The gain must be more than 50: from 200 to 150 is exactly 50 and keeps the old target, from 200
// to 149 is 51 and switches.
TEST_F(AttackHuntTest, ANewTargetMustBeFiftyNearerUnlessTheOldOneHasLeftTheLevel) {
  // The first prey at 200 is the target; a second appears on the other side.
  struct Case {
    const char *name;
    double otherX;
    bool removeFirst, firstLeavesPlay;
    bool switches;
  } cases[] = {
      {"40 nearer", -160.0, false, false, false},
      {"exactly 50 nearer", -150.0, false, false, false},
      {"51 nearer", -149.0, false, false, true},
      {"farther", -250.0, false, false, false},
      {"the first removed", -190.0, true, false, true},
      {"the first out of play", -190.0, false, true, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    boost::shared_ptr<ElementEntity> first = place("prey", 200.0, 0.0, 20.0);
    // Called directly instead of stepping a frame, so nothing moves and the distances stay exact.
    // The first prey has to be chosen before the second one exists.
    attack->considerEntity(attack);
    ASSERT_EQ(attack->getTarget(), first.get());
    boost::shared_ptr<ElementEntity> other = place("prey", c.otherX, 0.0, 20.0);
    // At -190 the other prey is only 10 nearer, too little for a switch by distance, so in those
    // cases the change must come from the flags.
    first->setRemoved(c.removeFirst);
    first->setLeftPlay(c.firstLeavesPlay);
    attack->considerEntity(attack);
    EXPECT_EQ(attack->getTarget(), c.switches ? other.get() : first.get());
  }
}

TEST_F(AttackHuntTest, ItNeverHasMoreThanMaxProjectilesAliveAndShootsAgainWhenOneIsGone) {
  arm();
  attack->setMaxProjectiles(3);
  // Ten intervals fit into the dart's life of 0.5 s, so it is the limit of three that holds the
  // fire back, not the cooldown.
  attack->setFireInterval(0.05);
  // Set on the prototype before the first shot, since the darts are copies of it.
  dart->setLifetime(0.5);
  place("prey", 200.0, 0.0, 60.0);
  int most = 0;
  int heldFrames = 0;
  int previous = 0;
  for (int i = 0; i < 180; ++i) {
    frame();
    const int live = liveDarts();
    ASSERT_LE(live, 3) << "frame " << i;
    most = std::max(most, live);
    // A full count holds the shot back while the cooldown runs on.
    if (live == 3 && previous == 3)
      ++heldFrames;
    previous = live;
  }
  EXPECT_EQ(most, 3);
  EXPECT_GT(heldFrames, 0);
  // Each dart lives 0.5 s: the ones gone made room for more.
  EXPECT_GT(dartsEver(), 6);
}

TEST_F(AttackHuntTest, TouchingAnEdibleTargetPausesItForTwoSeconds) {
  struct Case {
    const char *name;
    bool edible, pauseOnContact, pauses;
  } cases[] = {
      {"edible, pausing", true, true, true},
      {"edible, not pausing", true, false, false},
      {"not edible", false, true, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    attack->setPauseOnContact(c.pauseOnContact);
    boost::shared_ptr<ElementEntity> prey =
        c.edible ? placeFood(30.0, 10.0) : place("prey", 30.0, 0.0, 10.0);
    int touched = -1;
    bool paused = false;
    for (int i = 0; i < 90; ++i) {
      frame();
      if (touched < 0 && hunter->isTouchingEntity(prey.get()))
        touched = i;
      // Latched, so a pause in any frame is remembered. The 90 frames last less than the 2 s
      // pause, so mayAct() after the loop still shows it.
      paused = paused || attack->isPaused();
    }
    ASSERT_GE(touched, 0) << "never reached the prey";
    EXPECT_EQ(paused, c.pauses);
    EXPECT_EQ(attack->mayAct(), !c.pauses);
  }
}

TEST_F(AttackHuntTest, ThePauseHoldsTheSteeringUntilTwoSecondsAfterTheLastContact) {
  boost::shared_ptr<ElementEntity> food = placeFood(30.0, 10.0);
  ASSERT_GT(framesUntil([&] { return attack->isPaused(); }, 120), 0);
  // The food moves off; the last contact is in the frame that follows.
  food->getBody()->SetTransform(b2Vec2(0.03f * 150.0f, 0.0f), 0.0f);
  // Keeps the entity's position in step with its body, which was just moved to 0.03 * 150 = 4.5 in
  // physics units. At 150 the food is out of reach but well within the affect distance of 300, so
  // the chase can resume.
  food->setPosition(Point2D(150.0, 0.0));
  frame();
  ASSERT_FALSE(hunter->isTouchingEntity(food.get()));
  // Taken once the contact is over, as the reference for the checks that the hunter at most coasts
  // while paused.
  const Point2D held = hunter->getPosition();
  const double speedAtContact = speedOf(*hunter);
  const int frames = framesUntil([&] { return !attack->isPaused(); }, 200);
  // The pause ends once more than 2 s have passed since the last contact.
  EXPECT_NEAR((frames + 2) * g_stepTime, 2.0, 0.02);
  EXPECT_LE(speedOf(*hunter), speedAtContact + 1e-3) << "no steering during the pause";
  EXPECT_LT(gap(hunter->getPosition(), held), 5.0);
  frame(40);
  EXPECT_GT(hunter->getPosition().x, held.x + 5.0) << "the chase goes on";
}

TEST_F(AttackHuntTest, AShotDecidedBeforeTheContactStillGoesOffDuringThePause) {
  arm();
  attack->setFireDelay(true, 0.6);
  // Far longer than the test runs up to the shot, so there is a single decision and any dart seen
  // must come from it.
  attack->setFireInterval(10.0);
  // Close enough for the hunter to reach it before the 0.6 s delay is over, so that the shot falls
  // due during the pause.
  placeFood(30.0, 10.0);
  ASSERT_GT(framesUntil([&] { return attack->isFirePending(); }, 60), 0);
  EXPECT_EQ(dartsEver(), 0);
  EXPECT_FALSE(attack->isPaused());
  // The timer runs from the decision, whose own update counts the first of
  // the 38 steps that make more than 0.6 s.
  int after = 0;
  // The cap of 100 frames ends the loop if the shot never comes; the exact count below then fails.
  while (dartsEver() == 0 && after < 100) {
    EXPECT_TRUE(attack->isFirePending());
    frame();
    ++after;
  }
  EXPECT_EQ(after, 37);
  EXPECT_TRUE(attack->isPaused()) << "the hunter had reached the food";
  EXPECT_FALSE(attack->isFirePending());
  // Free to decide at once, but not while the pause lasts.
  attack->setFireInterval(0.0);
  frame(120);
  EXPECT_EQ(dartsEver(), 1) << "no new decision while paused";
}

TEST_F(AttackHuntTest, ADelayedShotIsDroppedWhenTheControllerStartsDrivingAgain) {
  arm();
  attack->setFireDelay(true, 0.3);
  attack->setFireInterval(10.0);
  // At priority 0 it leaves the driving to the attack controller until the test raises it to 0.9,
  // above the attack's 0.6.
  boost::shared_ptr<TestController> other = TestController::make(0.0);
  hunter->addController(other);
  place("prey", 200.0, 0.0, 20.0);
  ASSERT_GT(framesUntil([&] { return attack->isFirePending(); }, 60), 0);
  other->fix(0.9);
  // Longer than the 0.3 s delay, so the pending shot would have gone off by now if its timer did
  // not depend on driving.
  frame(40);
  EXPECT_EQ(hunter->getDrivingController(), other);
  EXPECT_EQ(dartsEver(), 0) << "only the driver's update shoots";
  other->fix(0.0);
  frame();
  ASSERT_EQ(hunter->getDrivingController().get(), attack);
  EXPECT_FALSE(attack->isFirePending());
  // Long enough for the old delay to run out again. With the interval at 10 s no new decision can
  // fall into this time, so a dart here could only be the dropped shot.
  frame(60);
  EXPECT_EQ(dartsEver(), 0);
}

// The limit is 0.45 s since the turn-around began: at 0.449 the shot is still held, at exactly
// 0.45 it is allowed.
TEST_F(AttackHuntTest, AFreshTurnAroundHoldsTheShotBackWhileTheCooldownRuns) {
  arm();
  // Short against the 30 frames of each case, so the cooldown cannot be what keeps a shot back.
  attack->setFireInterval(0.1);
  place("prey", 200.0, 0.0, 20.0);
  ASSERT_GT(framesUntil([&] { return attack->getTarget() != nullptr; }, 60), 0);
  struct Case {
    double turnTime;
    bool shoots;
  } cases[] = {{0.2, false}, {0.449, false}, {0.45, true}, {10.0, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.turnTime);
    // Darts from earlier cases remain in the list, so each case compares with its own starting
    // count.
    const int before = dartsEver();
    const double cooldown = attack->getCooldownTimer();
    // The turn-around is held at that age; the update's flip step adds a
    // frame before the controllers look.
    for (int i = 0; i < 30; ++i) {
      // Written again before every frame, otherwise the turn-around would age past the limit
      // within the case. For 0.45 it is set one step lower, and the update brings it back to 0.45.
      hunter->getFlipAnim(0).time = c.turnTime - g_stepTime;
      frame();
    }
    EXPECT_EQ(dartsEver() > before, c.shoots);
    if (!c.shoots) {
      // The 30 frames come to a little under half a second, so a gain above 0.4 means the timer
      // neither stopped nor restarted while the shot was held.
      EXPECT_GT(attack->getCooldownTimer(), cooldown + 0.4) << "the cooldown keeps counting";
    }
  }
}

} // namespace
