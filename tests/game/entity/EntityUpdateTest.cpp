#include "game/entity/EntityWorldTestSupport.h"

#include <string>
#include <vector>

#include <box2d/box2d.h>

#include "core/audio/LoopSound.h"
#include "core/audio/SoundEffectSystem.h"
#include "entity/ElementEntity.h"
#include "entity/looks/VisualRep.h"
#include "entity/parts/EntityEyeball.h"
#include "entity/water/WaterAreaList.h"
#include "game/entity/control/TestController.h"
#include "entity/looks/AnimationBlendPlayer.h"
#include "entity/looks/Skeleton.h"
#include "entity/parts/EntityEmitter.h"
#include "world/Camera.h"
#include "play/DeadlyWarning.h"
#include "play/GameWindow.h"
#include "world/SubLevelGlobals.h"
#include "shell/Timer.h"
#include "world/BodyOwner.h"
#include "world/ElementWater.h"
#include "world/Level.h"

namespace {

// A level whose water fills the rectangle from (-1000, 0) to (1000, 1000).
class WaterLevel : public Level {
public:
  WaterLevel() {
    boost::shared_ptr<ElementWater> w = boost::make_shared<ElementWater>();
    w->setPosition(Point2D(0, 500));
    w->setCorner1At(Point2D(-1000, 0));
    w->setCorner2At(Point2D(1000, 1000));
    m_water = new WaterAreaList();
    WaterAreaList::of(this)->addArea(w, this);
  }
};

class RecordingLoop : public LoopSound {
public:
  explicit RecordingLoop(int voice) : voice(voice) {}
  int play(float, float, int voiceIndex, LoopVoiceHolder *) override {
    ++plays;
    lastVoiceGiven = voiceIndex;
    return voice;
  }
  int voice;
  int plays = 0;
  int lastVoiceGiven = -2;
};

class RecordingRep : public VisualRep {
public:
  VisualRep *clone() const override { return new RecordingRep(*this); }
  int getType() const override { return 0; }
  void setPosition(const Point2D &p) override { position = p; }
  void update(ElementEntity &) override { ++updates; }
  Point2D position;
  int updates = 0;
};

// An entity whose test can stage a meal the way the eating code leaves it.
class Diner : public ElementEntity {
public:
  void justAte(double newArea) {
    setArea(newArea);
    m_size.displayHold = 0.0;
  }
};

// A play screen with as many cameras as the test asks for.
class CameraWindow : public GameWindow {
public:
  explicit CameraWindow(int cameras) {
    for (int i = 0; i < cameras; ++i)
      m_cameras.push_back(new Camera());
  }
};

class EntityUpdateTest : public EntityWorldFixture {};

// After a meal the displayed size waits 1.15 s, then grows at 2 x target a
// second; once past the target it follows the area without a hold.
TEST_F(EntityUpdateTest, TheDisplayedAreaHoldsAfterAMealThenFollows) {
  g_stepTime = 0.125;
  Diner e;
  e.setNatWidth(100);
  e.setArea(100);
  e.setDisplayArea(100);
  e.update(); // settles the target on the area
  e.justAte(350);
  for (int i = 0; i < 9; ++i) {
    e.update(); // hold 1.125
    EXPECT_EQ(e.getDisplayArea(), 100.0);
  }
  const double expected[] = {187.5, 275.0, 350.0};
  for (double value : expected) {
    e.update();
    EXPECT_DOUBLE_EQ(e.getDisplayArea(), value);
  }
  EXPECT_GE(e.getDisplayHold(), 1000.0);
  // No hold now: a new area shows from the next update on.
  e.setArea(400);
  e.update();
  EXPECT_DOUBLE_EQ(e.getDisplayArea(), 400.0);
  // Shrinking goes down by (2(d - t) + 2d) dt, never below the target.
  e.setArea(300);
  e.update();
  EXPECT_DOUBLE_EQ(e.getDisplayArea(), 300.0);
}

// The refresh of the first update finds it under water: it was placed
// there, so it keeps its speed. A later dive halves it.
TEST_F(EntityUpdateTest, EnteringTheWaterHalvesTheSpeedExceptOnTheFirstUpdate) {
  SubLevelGlobals::set(1, 0, -1);
  WaterLevel level;
  struct Case {
    double startY;
    double vx; // after the update in the water
  } cases[] = {{100.0, 100.0}, {-100.0, 50.0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.startY);
    boost::shared_ptr<ElementEntity> e = placed(0, c.startY, 40);
    e->setLevel(&level);
    e->startInLevel(false);
    EXPECT_TRUE(e->isStarted());
    if (c.startY < 0) {
      e->update();
      EXPECT_FALSE(e->isInWater());
      e->getBody()->SetTransform(b2Vec2(0.0f, 3.0f), 0.0f);
      e->setPosition(Point2D(0, 100));
    }
    e->getBody()->SetLinearVelocity(b2Vec2(3.0f, 0.0f));
    e->update();
    EXPECT_FALSE(e->isStarted());
    EXPECT_TRUE(e->isInWater());
    EXPECT_NEAR(e->getBodyVelocity().x, c.vx, 1e-3);
    // The water holds it from then on without slowing it again.
    e->update();
    EXPECT_NEAR(e->getBodyVelocity().x, c.vx, 1e-3);
  }
}

TEST_F(EntityUpdateTest, TheMediumAgeCountsFromTheLastChange) {
  g_stepTime = 0.125;
  SubLevelGlobals::set(1, 0, -1);
  WaterLevel level;
  boost::shared_ptr<ElementEntity> e = placed(0, -100, 40);
  e->setLevel(&level);
  e->update();
  e->update();
  EXPECT_EQ(e->getWaterTime(), 0.25);
  e->getBody()->SetTransform(b2Vec2(0.0f, 3.0f), 0.0f);
  e->setPosition(Point2D(0, 100));
  e->update();
  EXPECT_TRUE(e->isInWater());
  EXPECT_EQ(e->getWaterTime(), 0.125);
}

// Box2D 2.4 keeps a force until the step; the update takes back what the
// game put on the body since the last one.
TEST_F(EntityUpdateTest, TheUpdateClearsTheForceGatheredBeforeIt) {
  boost::shared_ptr<ElementEntity> e = placed(0, 0, 40);
  BodyOwner::applyForceToCenter(e->getBody(), b2Vec2(500.0f, 0.0f), true);
  e->update();
  engine->getWorld()->Step(0.016f, 8, 3);
  EXPECT_NEAR(e->getBody()->GetLinearVelocity().x, 0.0f, 1e-6);
}

// With a second loop the attack controller's loop plays instead of the
// first; the voices are kept apart.
TEST_F(EntityUpdateTest, AnAttackingDriverSwapsTheLoopSound) {
  // The sound table owns the loops; entities name them.
  RecordingLoop &first = *new RecordingLoop(7), &second = *new RecordingLoop(9);
  SoundEffectSystem::getInstance()->addLoopSound("first", &first);
  SoundEffectSystem::getInstance()->addLoopSound("second", &second);
  boost::shared_ptr<ElementEntity> e = placed(0, 0, 40);
  e->setLoopSound("first");
  e->setLoopSound2("second");
  boost::shared_ptr<TestController> wander = TestController::make(2.0);
  boost::shared_ptr<TestController> attack =
      boost::make_shared<TestController>(1.0, EntityController::TYPE_ATTACK);
  e->addController(wander);
  e->addController(attack);
  e->update();
  e->update();
  EXPECT_EQ(first.plays, 2);
  EXPECT_EQ(second.plays, 0);
  EXPECT_EQ(first.lastVoiceGiven, 7);
  EXPECT_EQ(e->getLoopChannel(0), 7);

  attack->fix(3.0);
  e->update();
  EXPECT_EQ(e->getDrivingController(), attack);
  EXPECT_EQ(first.plays, 2);
  EXPECT_EQ(second.plays, 1);
  EXPECT_EQ(e->getLoopChannel(1), 9);

  // Alone, the first loop plays whatever drives; out of play nothing does.
  e->setLoopSound2("");
  e->update();
  EXPECT_EQ(first.plays, 3);
  e->markOutOfPlay();
  e->update();
  EXPECT_EQ(first.plays, 3);
  SoundEffectSystem::deleteInstance();
}

TEST_F(EntityUpdateTest, EveryEyeBlinksWithTheFirst) {
  boost::shared_ptr<ElementEntity> e = placed(0, 0, 40);
  for (int i = 0; i < 3; ++i)
    e->addEyeball(new EntityEyeball());
  e->getEyeball(0)->setBlinking(true);
  e->getEyeball(2)->setLidHalfClosed(true);
  // Each eye draws its own next blink; the others still follow the first
  // frame by frame, through a blink and the wait for the next.
  int closedFrames = 0;
  for (int frame = 0; frame < 400; ++frame) {
    e->update();
    const EntityEyeball &first = *e->getEyeball(0);
    closedFrames += first.isLidClosed() ? 1 : 0;
    for (int i = 1; i < 3; ++i) {
      SCOPED_TRACE(i);
      ASSERT_EQ(e->getEyeball(i)->isBlinking(), first.isBlinking()) << frame;
      ASSERT_EQ(e->getEyeball(i)->isLidClosed(), first.isLidClosed()) << frame;
      ASSERT_EQ(e->getEyeball(i)->isLidHalfClosed(), first.isLidHalfClosed()) << frame;
    }
  }
  EXPECT_GT(closedFrames, 4) << "more than the blink it started in";
}

// The representation is chosen by speed ratio (widths a second); one that
// still fits stays, and the chosen one is fed the entity's place.
TEST_F(EntityUpdateTest, TheVisualRepresentationFollowsTheSpeedRatio) {
  boost::shared_ptr<ElementEntity> e = placed(0, 0, 100);
  RecordingRep *slow = new RecordingRep();
  slow->setActiveSpeedRange(0.0, 0.5);
  RecordingRep *fast = new RecordingRep();
  fast->setActiveSpeedRange(0.4, 100.0);
  e->addVisualRep(slow);
  e->addVisualRep(fast);
  struct Step {
    float vx; // Box2D units: 3 is a ratio of 1
    int current;
  } steps[] = {{1.35f, 0}, {3.0f, 1}, {1.35f, 1}, {0.6f, 0}, {0.0f, 0}};
  for (const Step &s : steps) {
    SCOPED_TRACE(s.vx);
    e->getBody()->SetLinearVelocity(b2Vec2(s.vx, 0.0f));
    e->update();
    EXPECT_EQ(e->getCurrentVisualRep(), s.current);
  }
  EXPECT_EQ(slow->updates + fast->updates, 5);
  EXPECT_EQ(slow->position.x, e->getPosition().x);
}

// Each camera's player hears of an entity that could eat it; with one
// camera the question is asked for any player.
TEST_F(EntityUpdateTest, ADeadlyEntityIsReportedToEachCamerasWarning) {
  struct Case {
    int cameras;
    bool deadly;
    size_t noted0, noted1;
  } cases[] = {{1, true, 1, 0}, {2, true, 1, 1}, {1, false, 0, 0}, {2, false, 0, 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.cameras << " " << c.deadly);
    CameraWindow window(c.cameras);
    boost::shared_ptr<ElementEntity> e = placed(0, 0, 40);
    if (c.deadly)
      e->setAlwaysEatableByPlayer();
    e->update();
    EXPECT_EQ(window.getDeadlyWarning(0)->getMarkers().size(), c.noted0);
    EXPECT_EQ(window.getDeadlyWarning(1)->getMarkers().size(), c.noted1);
  }
}

// A spawner neither animates nor sounds nor moves.
TEST_F(EntityUpdateTest, ASpawnerLeavesItsLooksAndSoundsAlone) {
  Skeleton skeleton;
  RecordingLoop &loop = *new RecordingLoop(3);
  SoundEffectSystem::getInstance()->addLoopSound("hum", &loop);
  boost::shared_ptr<ElementEntity> e = makeRoundEntity(0, 0, 40);
  e->setSkeleton(&skeleton, false);
  e->createSkeletonPose();
  e->setWalkStyle(true);
  e->setLoopSound("hum");
  e->setEmitter(boost::make_shared<EntityEmitter>(e.get()));
  e->update();
  EXPECT_EQ(loop.plays, 0);
  EXPECT_EQ(e->isAnimationChanging(), -1);
  EXPECT_EQ(e->getAnimationPlayer()->getFirst().getTime(), 0.0f);
  e->clearEmitter();
  e->update();
  EXPECT_EQ(loop.plays, 1);
  EXPECT_EQ(e->isAnimationChanging(), 0);
  SoundEffectSystem::deleteInstance();
}

// Kinds placed together start their idle at a random point of it, once the
// player has nothing to play; a playing animation is left alone.
TEST_F(EntityUpdateTest, StartingInALevelStartsTheIdleAnimationAtARandomTime) {
  Skeleton skeleton;
  boost::shared_ptr<ElementEntity> e = placed(0, 0, 40);
  e->setSkeleton(&skeleton, false);
  e->createSkeletonPose();
  e->setIdleRate(0.75);
  ASSERT_TRUE(e->isAnimationPlaying()); // nothing plays: done
  e->startInLevel(false);
  EXPECT_EQ(e->playAnimation(), 0);
  EXPECT_FLOAT_EQ(e->getAnimationPlayer()->getFirst().getSpeed(), 0.75f);
  EXPECT_TRUE(e->getAnimationPlayer()->getFirst().isLooping());
  const float start = e->getAnimationPlayer()->getFirst().getTime();
  EXPECT_GE(start, 0.0f);
  EXPECT_LE(start, 1.0f);

  e->setAnimationSpeed(4, 2.0, true);
  e->startInLevel(false);
  EXPECT_EQ(e->playAnimation(), 4);
}

// 50 x clamp(|vy|, 0, 1000) / 1000 x clamp(area, 10000, 30000) / 30000.
TEST_F(EntityUpdateTest, TheSplashStrengthGrowsWithTheFallAndTheSize) {
  struct Case {
    float vy; // Box2D units: 3 is 100 level units a second
    double area, strength;
  } cases[] = {
      {15.0f, 20000.0, 25.0 * 2.0 / 3.0}, {-15.0f, 20000.0, 25.0 * 2.0 / 3.0},
      {60.0f, 30000.0, 50.0},             {60.0f, 90000.0, 50.0},
      {15.0f, 100.0, 25.0 / 3.0},         {0.0f, 20000.0, 0.0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.vy << " " << c.area);
    boost::shared_ptr<ElementEntity> e = placed(0, 0, 40);
    e->setArea(c.area);
    e->getBody()->SetLinearVelocity(b2Vec2(0.0f, c.vy));
    EXPECT_NEAR(e->calcViewDistanceFactor(), c.strength, 1e-3);
  }
}

// The body takes the damping of the medium it is in; a top-down level
// leaves it as built.
TEST_F(EntityUpdateTest, TheBodyTakesTheDampingOfItsMedium) {
  WaterLevel level;
  struct Case {
    int view;
    double y;
    float linear, angular;
  } cases[] = {{0, 100, 0.5f, 0.25f}, {1, -100, 0.5f, 0.25f}, {1, 100, 2.0f, 3.0f}, {2, -100, 7.0f, 7.0f}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.view << " " << c.y);
    SubLevelGlobals::set(c.view, 0, -1);
    boost::shared_ptr<ElementEntity> e = makeRoundEntity(0, c.y, 40);
    e->setAirLinearDamping(0.5f);
    e->setAirAngularDamping(0.25f);
    add(e);
    e->setLevel(&level);
    e->setWaterLinearDamping(2.0f);
    e->setWaterAngularDamping(3.0f);
    e->getBody()->SetLinearDamping(7.0f);
    e->getBody()->SetAngularDamping(7.0f);
    e->update();
    EXPECT_FLOAT_EQ(e->getBody()->GetLinearDamping(), c.linear);
    EXPECT_FLOAT_EQ(e->getBody()->GetAngularDamping(), c.angular);
  }
}

// An auto-facing entity turned more than 110 degrees from the way it faces
// flips, and its turning representation takes over; a busy one stops it.
TEST_F(EntityUpdateTest, AnAutoFacingEntityFlipsWhenTurnedPast110Degrees) {
  struct Case {
    double angle;
    bool flipped, busy, flips;
  } cases[] = {
      {110.0, false, false, false}, {111.0, false, false, true},  {249.0, false, false, true},
      {250.0, false, false, false}, {200.0, true, false, false}, {30.0, true, false, true},
      {180.0, false, true, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.angle << " " << c.flipped << " " << c.busy);
    boost::shared_ptr<ElementEntity> e = makeRoundEntity(0, 0, 40);
    e->setAutoFacing(true);
    e->setAngle(c.angle);
    e->setFlipY(c.flipped);
    RecordingRep *plain = new RecordingRep();
    RecordingRep *turning = new RecordingRep();
    turning->setState(2);
    e->addVisualRep(plain);
    e->addVisualRep(turning);
    if (c.busy) {
      plain->setState(1);
      e->selectVisualRep();
    }
    const int before = e->getCurrentVisualRep();
    e->updateFacing();
    EXPECT_EQ(e->getFlipY(), c.flipped != c.flips);
    EXPECT_EQ(e->getCurrentVisualRep(), c.flips ? 1 : before);
  }
}

} // namespace
