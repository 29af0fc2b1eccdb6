/*
 * Checks how an entity turns its motion, medium, name and world into an animation and a playing
 * rate. Tests of motion give a body a velocity and call one style's update, or the entity's whole
 * update, then read the requested animation and the first track's speed. Tests of names need no
 * body: they set a name and a world and let the entity choose. In the expected values 0 is idle, 1
 * walk, 2 run, 3 swim and 4 fly.
 */
#include "game/entity/EntityWorldTestSupport.h"

#include <string>

#include <box2d/box2d.h>

#include "entity/ElementEntity.h"
#include "entity/looks/AnimationBlendPlayer.h"
#include "entity/looks/Skeleton.h"
#include "entity/parts/MoveBiteAnim.h"
#include "shell/Timer.h"

namespace {

// The move-and-bite part, recording what the entity asks of it.
class RecordingMoveBite : public MoveBiteAnim {
public:
  void playMove(float speed) override {
    moves.push_back(speed);
    last = "move";
  }
  void playIdle(float speed) override {
    idles.push_back(speed);
    last = "idle";
  }
  void startBite(double openness, bool wide) override {
    bites.push_back(openness);
    lastWide = wide;
  }
  void endBite() override { ++ends; }
  std::vector<float> moves, idles;
  std::vector<double> bites;
  std::string last;
  bool lastWide = false;
  int ends = 0;
};

// An entity whose test can reach the fields steering and water write.
class AnimatedEntity : public ElementEntity {
public:
  void setCommanded(double ratio) { m_motion.commandedMoveRatio = ratio; }
  void setUnderWaterNow(bool value) { m_motion.inWater = value; }
  // The entity owns the part from here on; the returned pointer is for reading the records and is
  // valid as long as the entity keeps this part.
  RecordingMoveBite *useRecordingMoveBite() {
    RecordingMoveBite *part = new RecordingMoveBite();
    m_moveBiteAnim.reset(part);
    return part;
  }
};

// Round animated entities 100 wide in a real world, so a body velocity of
// 100 level units a second is a speed ratio of 1.
class EntityAnimationTest : public EntityWorldFixture {
protected:
  // The order matters: the size and the collision shape come before add, which gives the entity
  // its body, and the velocities can be set only on that body. The factor 0.03 turns level units
  // into body units, so vx = 50 becomes 1.5 and, at a width of 100, a speed ratio of 0.5.
  boost::shared_ptr<AnimatedEntity> animated(double vx, double vy, double spin = 0.0) {
    boost::shared_ptr<AnimatedEntity> e = boost::make_shared<AnimatedEntity>();
    e->setNatWidth(100);
    e->setNatDiameter(100);
    e->setWidth(100);
    e->recalcSize();
    boost::shared_ptr<ShapeDefCircle> circle = boost::make_shared<ShapeDefCircle>();
    circle->setRadius(0.5);
    e->getCollisionShapes()->addShape(circle);
    e->setSkeleton(&skeleton, false);
    e->createSkeletonPose();
    add(e);
    e->getBody()->SetLinearVelocity(b2Vec2(static_cast<float>(vx * 0.03), static_cast<float>(vy * 0.03)));
    e->getBody()->SetAngularVelocity(static_cast<float>(spin));
    return e;
  }
  // Despite its name, isAnimationChanging gives a number: the animation being asked for, or -1
  // without a player.
  static int requested(const ElementEntity &e) { return e.isAnimationChanging(); }
  // Needs an entity with a skeleton pose; without one there is no player to read from.
  static float rate(const ElementEntity &e) { return e.getAnimationPlayer()->getFirst().getSpeed(); }

  Skeleton skeleton;
};

enum Style { SWIM, FLY, WALK, RUN, FLOAT };

// Calls the style's step directly, so these tests don't depend on the style flags by which the
// entity's own update picks one.
void runStyle(ElementEntity &e, Style style) {
  switch (style) {
  case SWIM: e.updateSwimStyle(); break;
  case FLY: e.updateFlyStyle(); break;
  case WALK: e.updateWalkStyle(); break;
  case RUN: e.updateRunStyle(); break;
  case FLOAT: e.updateFloatStyle(); break;
  }
}

// Every style against its thresholds: idle strictly below 0.1 (and the run
// stage from exactly the second threshold), moving rate = clamp(2r, 0.25, 4).
TEST_F(EntityAnimationTest, EachStylePicksItsAnimationAndRateFromTheSpeedRatio) {
  // At vx = 10 the ratio is 0.1 and twice that, 0.2, is raised to 0.25; at 500 twice the ratio is
  // 10 and is cut to 4. Flying at -75 gives 1.5, so the direction doesn't matter there. Running at
  // 99.9 still walks at 1.998, and at 100 it changes to animation 2 at rate 2.
  struct Case {
    Style style;
    double vx;
    int animation;
    float rate;
  } cases[] = {
      {SWIM, 0.0, 0, 1.0f},    {SWIM, 9.99, 0, 1.0f},  {SWIM, 10.0, 3, 0.25f}, {SWIM, 50.0, 3, 1.0f},
      {SWIM, 500.0, 3, 4.0f},  {FLY, 9.99, 0, 1.0f},   {FLY, 10.0, 4, 0.25f},  {FLY, -75.0, 4, 1.5f},
      {WALK, 9.99, 0, 1.0f},   {WALK, 10.0, 1, 0.25f}, {WALK, 60.0, 1, 1.2f},  {RUN, 9.99, 0, 1.0f},
      {RUN, 10.0, 1, 0.25f},   {RUN, 99.9, 1, 1.998f}, {RUN, 100.0, 2, 2.0f},  {RUN, 300.0, 2, 4.0f},
      {FLOAT, 9.99, 0, 1.0f},  {FLOAT, 10.0, 3, 0.25f}, {FLOAT, 40.0, 3, 0.8f},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "style " << c.style << " at " << c.vx);
    boost::shared_ptr<AnimatedEntity> e = animated(c.vx, 0.0);
    runStyle(*e, c.style);
    EXPECT_EQ(requested(*e), c.animation);
    EXPECT_NEAR(rate(*e), c.rate, 1e-4);
  }
}

// A rolling entity counts as fast as its rim: 0.4 x pi x 2 rad/s in degrees
// / 360 = 0.4 widths a second, at rest or not.
TEST_F(EntityAnimationTest, ARollingEntityAtRestPlaysItsMovingAnimationAtTheRollingRate) {
  for (Style style : {SWIM, WALK}) {
    SCOPED_TRACE(style);
    boost::shared_ptr<AnimatedEntity> e = animated(0.0, 0.0, 2.0);
    e->setSpinRate(0.4);
    runStyle(*e, style);
    EXPECT_EQ(requested(*e), style == SWIM ? 3 : 1);
    // Twice the rolling ratio of 0.4, by the same rule as for a moving entity.
    EXPECT_NEAR(rate(*e), 0.8f, 1e-4);

    // The same turning body without a spin rate: turning alone doesn't count as speed, so it stays
    // idle.
    boost::shared_ptr<AnimatedEntity> plain = animated(0.0, 0.0, 2.0);
    runStyle(*plain, style);
    EXPECT_EQ(requested(*plain), 0);
  }
}

TEST_F(EntityAnimationTest, AWalkerThatSwimsUnderWaterPlaysSwimAtRate1WhateverItsSpeed) {
  for (double vx : {0.0, 30.0, 400.0}) {
    SCOPED_TRACE(vx);
    boost::shared_ptr<AnimatedEntity> e = animated(vx, 0.0);
    e->setWalkInWater(true);
    e->setUnderWaterNow(true);
    e->updateWalkStyle();
    EXPECT_EQ(requested(*e), 3);
    EXPECT_FLOAT_EQ(rate(*e), 1.0f);

    // Out of the water the same entity has to drop the swim at once and go back to the walk's own
    // rule, idle when at rest and walking at 0.3 or 4 widths a second.
    e->setUnderWaterNow(false);
    e->updateWalkStyle();
    EXPECT_EQ(requested(*e), vx == 0.0 ? 0 : 1);
  }
}

// Behaviour class 0 walks at the pace it was told when a wall holds it, and
// only its forward speed counts (negated when flipped).
TEST_F(EntityAnimationTest, ABlockedClass0WalkerWalksAtTheCommandedRatio) {
  // Class 0 takes the larger of its forward ratio and the commanded one: 0.3 against 0.5 walks at
  // 2 * 0.5 = 1, and 0.8 against 0.5 at 1.6. Moving backwards at -50 with nothing commanded leaves
  // it idle, while the flip turns the same velocity into 0.5 forward. Class 1 ignores the command
  // and counts speed in either direction.
  struct Case {
    int behaviourClass;
    bool flipped;
    double vx, commanded;
    int animation;
    float rate;
  } cases[] = {
      {0, false, 0.0, 0.5, 1, 1.0f},  {1, false, 0.0, 0.5, 0, 1.0f},
      {0, false, -50.0, 0.0, 0, 1.0f}, {1, false, -50.0, 0.0, 1, 1.0f},
      {0, true, -50.0, 0.0, 1, 1.0f},  {0, false, 30.0, 0.5, 1, 1.0f},
      {0, false, 80.0, 0.5, 1, 1.6f},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.behaviourClass << " " << c.flipped << " " << c.vx);
    boost::shared_ptr<AnimatedEntity> e = animated(c.vx, 0.0);
    e->setBehaviourClass(c.behaviourClass);
    e->setFlipY(c.flipped);
    e->setCommanded(c.commanded);
    e->updateWalkStyle();
    EXPECT_EQ(requested(*e), c.animation);
    EXPECT_NEAR(rate(*e), c.rate, 1e-4);
  }
}

// The update runs the first style set, in the order swim, fly, walk, run,
// float, and a steering driver's ratio is the one the walk reads.
TEST_F(EntityAnimationTest, TheUpdateRunsOnlyTheFirstStyleSet) {
  boost::shared_ptr<AnimatedEntity> e = animated(50.0, 0.0);
  // Set in the reverse of the order in which the update tests them, so the style set first can't
  // win by that alone.
  e->setFloatStyle(true);
  e->setRunStyle(true);
  e->setFlyStyle(true);
  e->update();
  EXPECT_EQ(requested(*e), 4); // fly, not run's walk nor float's swim
  e->setFlyStyle(false);
  // With flying off, running comes before floating. At a ratio of 2 the run style gives animation
  // 2, where the float style would ask for 3.
  e->getBody()->SetLinearVelocity(b2Vec2(6.0f, 0.0f)); // a speed ratio of 2
  e->update();
  EXPECT_EQ(requested(*e), 2);
}

TEST_F(EntityAnimationTest, TheMoveBiteStepIdlesBelow0Point1AndInTheWrongMedium) {
  // The fourth row is a swimmer that moves; the three after it change one condition each, leaving
  // the water, holding the swim or setting mode 1, and each of these idles. A flyer is the other
  // way round: it idles under water and moves in the air. With neither style, mode 0 and the speed
  // decide.
  struct Case {
    bool swimStyle, flyStyle, swimHold, underWater;
    double vx;
    int mode;
    const char *played;
  } cases[] = {
      {false, false, false, false, 9.99, 0, "idle"},
      {false, false, false, false, 10.0, 0, "move"},
      {false, false, false, false, 50.0, 1, "idle"},
      {true, false, false, true, 50.0, 0, "move"},
      {true, false, false, false, 50.0, 0, "idle"},
      {true, false, true, true, 50.0, 0, "idle"},
      {true, false, false, true, 50.0, 1, "idle"},
      {false, true, false, true, 50.0, 0, "idle"},
      {false, true, false, false, 50.0, 0, "move"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.swimStyle << c.flyStyle << c.swimHold << c.underWater << " "
                                    << c.vx << " mode " << c.mode);
    boost::shared_ptr<AnimatedEntity> e = animated(c.vx, 0.0);
    // Put in place before the step, so that the calls land in the records instead of in a real
    // part.
    RecordingMoveBite *part = e->useRecordingMoveBite();
    part->setMode(c.mode);
    e->setSwimStyle(c.swimStyle);
    e->setFlyStyle(c.flyStyle);
    e->setSwimInWaterFlag(c.swimHold);
    e->setUnderWaterNow(c.underWater);
    e->updateSwimAnimation();
    EXPECT_EQ(part->last, c.played);
    // No meal in reach: the mouth closes.
    EXPECT_EQ(part->ends, 1);
  }
}

TEST_F(EntityAnimationTest, ChooseAnimationsFollowsTheNameTableInOrder) {
  // The world is asked before the name: "uf_chicken_jet" moves in world 2 but idles in world 3.
  // Within a world the more special name has to be tested first, so "clay_raft_pirate_a" idles
  // although "clay_pirate_a" walks, and "goat_jet_1" idles although "goat_white" walks.
  struct Case {
    int world;
    const char *name;
    int animation;
    bool idle; // at the idle rate, else at R
  } cases[] = {
      {0, "anything", 1, false},
      {2, "uf_chicken_jet", 1, false},
      {4, "x", 1, false},
      {5, "coin_gold", 0, true},
      {5, "clay_pelican_big", 4, false},
      {5, "clay_star_red_1", 0, true},
      {5, "clay_raft_pirate_a", 0, true},
      {5, "clay_pirate_a", 1, false},
      {5, "clay_octopus_x", 0, true},
      {5, "clay_fish", 3, false},
      {6, "clay_worm_long", 11, false},
      {6, "clay_swallow_a", 4, false},
      {6, "clay_sun_smile_a", 0, true},
      {6, "clay_ant", 1, false},
      {3, "farmer_joe", 1, false},
      {3, "goat_jet_1", 0, true},
      {3, "goat_white", 1, false},
      {3, "uf_chicken_jet", 0, true},
      {3, "uf_chicken_glide_1", 0, true},
      {3, "uf_chicken_red", 1, false},
      {3, "uf_cow_jet2", 0, true},
      {3, "uf_cow_1", 1, false},
      {3, "uf_pig_jet", 0, true},
      {3, "uf_pig_pink", 1, false},
      {3, "golden_eagle_1", 4, false},
      {3, "weevil_larva_1", 1, false},
      {3, "scarecrow", 0, true},
      {1, "at_airship_1", 4, false},
      {1, "centaur_1", 1, false},
      {1, "mech_gull_1", 4, false},
      {1, "soldier_1", 1, false},
      {1, "shark", 3, false},
  };
  for (bool useIdleRate : {false, true}) {
    for (const Case &c : cases) {
      SCOPED_TRACE(testing::Message() << c.world << " " << c.name << " " << useIdleRate);
      AnimatedEntity e;
      e.setSkeleton(&skeleton, false);
      e.createSkeletonPose();
      e.setName(c.name, false);
      e.setWorldIndex(c.world);
      e.setIdleRate(0.5);
      e.chooseAnimations(useIdleRate);
      EXPECT_EQ(e.playAnimation(), c.animation);
      // The flag changes the rate of the moving animations: 0.5 with it, 1 without. Idle entries
      // play at 0.5 either way, and animation 11 stays at 1 even when the idle rate is asked for.
      const float R = useIdleRate ? 0.5f : 1.0f;
      const float expected = c.animation == 11 ? 1.0f : (c.idle ? 0.5f : R);
      EXPECT_FLOAT_EQ(rate(e), expected);
      EXPECT_TRUE(e.getAnimationPlayer()->getFirst().isLooping());
    }
  }
}

TEST_F(EntityAnimationTest, AnEntityOfNoKnownWorldKeepsItsAnimation) {
  for (int world : {-1, 7}) {
    AnimatedEntity e;
    e.setSkeleton(&skeleton, false);
    e.createSkeletonPose();
    // A name that has an entry in worlds 2 and 3, so it is the world index alone that keeps the
    // choice from being made.
    e.setName("uf_chicken_jet", false);
    e.setWorldIndex(world);
    e.setAnimationSpeed(7, 1.5, false);
    e.chooseAnimations(true);
    EXPECT_EQ(e.playAnimation(), 7);
    EXPECT_FLOAT_EQ(rate(e), 1.5f);
  }
}

TEST_F(EntityAnimationTest, WithoutAPlayerNothingPlaysAndNothingIsCurrent) {
  boost::shared_ptr<ElementEntity> e = placed(0, 0, 100);
  // 3 / 0.03 = 100 units a second is a ratio of 1, fast enough for every style to ask for a moving
  // animation if there were a player.
  e->getBody()->SetLinearVelocity(b2Vec2(3.0f, 0.0f));
  for (Style style : {SWIM, FLY, WALK, RUN, FLOAT})
    runStyle(*e, style);
  e->setAnimationSpeed(1, 1.0, true);
  e->chooseAnimations(false);
  e->updateAnimation(true);
  EXPECT_EQ(e->getAnimationPlayer(), nullptr);
  EXPECT_EQ(e->getCurrentAnimation(), -1);
  EXPECT_EQ(e->getQueuedAnimation(), -1);
  EXPECT_EQ(e->isAnimationChanging(), -1);
  EXPECT_EQ(e->playAnimation(), -1);
  EXPECT_FALSE(e->isAnimationPlaying());
}

// The tracks advance every frame; the clock's countdown runs on the period
// the view test chooses (0.1 or 0.2 s outside every view).
TEST_F(EntityAnimationTest, TheTracksAdvanceEveryFrameAndTheClockRestartsOnItsPeriod) {
  g_stepTime = 0.05;
  AnimatedEntity e;
  e.setSkeleton(&skeleton, false);
  e.createSkeletonPose();
  e.setAnimationSpeed(1, 1.0, true);
  e.setAnimTime(0.0f);
  e.updateAnimation(false);
  EXPECT_NEAR(e.getAnimationPlayer()->getFirst().getTime(), 0.05f, 1e-6);
  const float period = e.getAnimationRate();
  // A period of 0.05 or less would run out within the second update and restart the countdown, and
  // the subtraction checked below would no longer hold. With a period of 0.1 the timer has to read
  // 0.05 after that update.
  ASSERT_GT(period, 0.05f);
  EXPECT_FLOAT_EQ(e.getAnimationTimer(0), period);
  EXPECT_FLOAT_EQ(e.getAnimationTimer(1), period);
  // The first update started the countdown at the full period; this one takes a step off it, while
  // the second timer value keeps the period itself.
  e.updateAnimation(false);
  EXPECT_NEAR(e.getAnimationPlayer()->getFirst().getTime(), 0.1f, 1e-6);
  EXPECT_NEAR(e.getAnimationTimer(0), period - 0.05f, 1e-6);
  EXPECT_FLOAT_EQ(e.getAnimationTimer(1), period);
}

TEST_F(EntityAnimationTest, TheMovementModesAnswerTheirTesters) {
  ElementEntity e;
  struct Case {
    void (ElementEntity::*set)();
    int mode;
    double factor;
  } cases[] = {
      {&ElementEntity::setMoveModePaperclipBall, 1, 0.0}, {&ElementEntity::setMoveModeUfoPlayer, 2, 0.0},
      {&ElementEntity::setMoveModeUfoTopDown, 3, 0.0},    {&ElementEntity::setMoveModeUfo, 4, 0.0},
      {&ElementEntity::setMoveModeClayGoo, 5, 0.5},
  };
  // One entity goes through all the modes, so each setter also has to undo the mode before it:
  // exactly one tester may answer true. The factor is 0.5 for mode 5 and 0 for the others.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.mode);
    (e.*c.set)();
    EXPECT_EQ(e.getMoveMode(), c.mode);
    EXPECT_EQ(e.isMoveModePaperclipBall(), c.mode == 1);
    EXPECT_EQ(e.isMoveModeUfoPlayer(), c.mode == 2);
    EXPECT_EQ(e.isMoveModeUfoTopDown(), c.mode == 3);
    EXPECT_EQ(e.isMoveModeUfo(), c.mode == 4);
    EXPECT_EQ(e.isMoveModeClayGoo(), c.mode == 5);
    EXPECT_EQ(e.getMoveModeFactor(), c.factor);
  }
}

} // namespace
