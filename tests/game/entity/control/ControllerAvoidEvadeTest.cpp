#include "game/entity/control/ControllerTestSupport.h"

#include "entity/control/ControllerAttack.h"
#include "entity/control/ControllerAvoid.h"
#include "entity/control/ControllerEvade.h"
#include "entity/parts/ContactTimer.h"
#include "maths/Geometry.h"
#include "game/entity/control/TestController.h"

namespace {

TEST(AvoidEvadeDefaults, PrioritiesAndDistancesOfAFreshController) {
  ControllerAvoid avoid;
  ControllerEvade evade;
  struct Case {
    const EntityController &c;
    int type;
    double priority, affectDist;
  } cases[] = {
      {avoid, EntityController::TYPE_AVOID, 0.8, 1.0},
      {evade, EntityController::TYPE_EVADE, 0.7, 200.0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.type);
    EXPECT_EQ(c.c.getType(), c.type);
    EXPECT_DOUBLE_EQ(c.c.getBasePriority(), c.priority);
    EXPECT_DOUBLE_EQ(c.c.getFirstPriority(), c.priority);
    EXPECT_DOUBLE_EQ(c.c.getBaseAffectDist(), c.affectDist);
    EXPECT_DOUBLE_EQ(c.c.getFirstAffectDist(), c.affectDist);
    EXPECT_FALSE(c.c.getFirst());
  }
  // Nothing in the way and no threat: neither asks to drive.
  EXPECT_DOUBLE_EQ(avoid.currentPriority(), 0.0);
  EXPECT_DOUBLE_EQ(evade.currentPriority(), 0.0);
}

TEST(AvoidEvadeDefaults, CopiesTakeTheirSettingsAndNothingElse) {
  ControllerAvoid avoid;
  avoid.setNarrowTurn(true);
  avoid.setSpeed(3.5);
  boost::shared_ptr<EntityController> avoidCopy = avoid.clone();
  ASSERT_EQ(avoidCopy->getType(), EntityController::TYPE_AVOID);
  EXPECT_TRUE(static_cast<ControllerAvoid &>(*avoidCopy).getNarrowTurn());
  EXPECT_DOUBLE_EQ(avoidCopy->getSpeed(), 3.5);

  ControllerEvade evade;
  evade.setHoldWhileYoung(true, 1.5);
  boost::shared_ptr<EntityController> evadeCopy = evade.clone();
  ASSERT_EQ(evadeCopy->getType(), EntityController::TYPE_EVADE);
  const ControllerEvade &e = static_cast<const ControllerEvade &>(*evadeCopy);
  EXPECT_TRUE(e.getHoldWhileYoung());
  EXPECT_DOUBLE_EQ(e.getHoldAge(), 1.5);
  EXPECT_FALSE(e.getThreat());
}

// Creatures of width 20 stepped frame by frame through the engine among
// walls, with the play clock running.
class AvoidWorldTest : public ControllerWorld {
protected:
  // Frames until the condition holds; -1 when it does not within the limit.
  template <class Done> int framesUntil(Done done, int limit) {
    for (int i = 1; i <= limit; ++i) {
      frame();
      if (done())
        return i;
    }
    return -1;
  }
  // Four walls round (0, 0) leaving a room of 22 by 22.
  std::vector<boost::shared_ptr<ElementWall>> boxIn() {
    return {wall(16.0, 0.0, 10.0, 60.0), wall(-16.0, 0.0, 10.0, 60.0),
            wall(0.0, 16.0, 60.0, 10.0), wall(0.0, -16.0, 60.0, 10.0)};
  }
  static double headingOf(const Point2D &v) { return atan2Degrees(-v.y, v.x); }
};

TEST_F(AvoidWorldTest, BoxedInItEscapesAfterTwoAndAHalfSecondsWithoutHeadway) {
  boost::shared_ptr<ElementEntity> mover = creature("mover", 20.0);
  mover->setAngle(30.0);
  mover->setLevel(level);
  add(mover);
  creatures.push_back(mover);
  mover->createContactTimer();
  std::vector<boost::shared_ptr<ElementWall>> walls = boxIn();
  ControllerAvoid *avoid = attach(*mover, new ControllerAvoid());

  ASSERT_GT(framesUntil([&] { return avoid->getAvoided() != nullptr; }, 30), 0);
  EXPECT_EQ(avoid->getAvoided()->getElementType(), Element::TYPE_WALL);
  EXPECT_FALSE(mover->getContactTimer()->isActive());
  const double found = clock->getPlayTime();
  ASSERT_GT(framesUntil([&] { return avoid->isEscaping(); }, 300), 0);
  // Measured from the think that found the wall; thinks come every 0.15 to
  // 0.25 s.
  const double escaped = clock->getPlayTime();
  EXPECT_GT(escaped - found, 2.5);
  EXPECT_LT(escaped - found, 2.5 + 0.25 + 0.02);
  EXPECT_TRUE(mover->getContactTimer()->isActive()) << "forced while escaping";

  // Let out, it heads back the way it faced when the escape began.
  for (const boost::shared_ptr<ElementWall> &w : walls)
    w->destroyBody();
  frame(20);
  EXPECT_NEAR(wrapAngleDifference(headingOf(mover->getLinearVelocity()), 210.0), 0.0, 10.0);
  EXPECT_EQ(mover->getDrivingController().get(), avoid);
  // The escape runs for more than 2 s of play time without looking ahead
  // and ends at the next think; the one after that finds nothing ahead.
  ASSERT_GT(framesUntil([&] { return !avoid->isEscaping(); }, 300), 0);
  EXPECT_GT(clock->getPlayTime() - escaped, 2.0);
  EXPECT_LT(clock->getPlayTime() - escaped, 2.0 + 0.25 + 0.02);
  frame(16);
  EXPECT_DOUBLE_EQ(avoid->currentPriority(), 0.0) << "nothing in the way any more";
}

TEST_F(AvoidWorldTest, PushingASmallObstacleAheadItMakesHeadwayAndNeverEscapes) {
  // Coasting into a ball of its own size dead ahead: it drives but does not
  // steer, and pushes the ball along in its way.
  boost::shared_ptr<ElementEntity> mover = place("mover", 0.0, 0.0, 20.0);
  boost::shared_ptr<ElementEntity> ball = place("ball", 30.0, 0.0, 20.0);
  ControllerAvoid *avoid = attach(*mover, new ControllerAvoid());
  avoid->addAffectAll(1);
  mover->setLinearVelocity(Point2D(100.0, 0.0));
  ASSERT_GT(framesUntil([&] { return avoid->getAvoided() == ball; }, 30), 0);
  for (int i = 0; i < 300; ++i) {
    frame();
    ASSERT_EQ(avoid->getAvoided(), ball) << "frame " << i;
    ASSERT_FALSE(avoid->isEscaping()) << "frame " << i;
  }
  EXPECT_EQ(mover->getDrivingController().get(), avoid);
  EXPECT_NEAR(mover->getLinearVelocity().y, 0.0, 1e-6) << "no sidestep";
  EXPECT_GT(mover->getPosition().x, 150.0);
}

// A hunter of width 20 with an attack controller and an avoid controller
// that looks out for walls only; small food beside it, a wall just beyond.
class AvoidBesideAttackTest : public AvoidWorldTest {
protected:
  void SetUp() override {
    AvoidWorldTest::SetUp();
    // Touching the food from the start.
    hunter = place("hunter", 15.1, 0.0, 20.0);
    food = creature("food", 10.0);
    food->setStatic(true);
    food->setPosition(Point2D(30.0, 0.0));
    add(food);
    wall(45.0, 0.0, 10.0, 200.0);
    attack = attach(*hunter, new ControllerAttack());
    attack->addAffectAll(1);
    avoid = attach(*hunter, new ControllerAvoid());
  }
  void TearDown() override {
    hunter.reset();
    food.reset();
    AvoidWorldTest::TearDown();
  }

  boost::shared_ptr<ElementEntity> hunter;
  boost::shared_ptr<ElementEntity> food;
  ControllerAttack *attack = nullptr;
  ControllerAvoid *avoid = nullptr;
};

TEST_F(AvoidBesideAttackTest, ItStandsAsideWhileTheAttackPausesOnItsPrey) {
  struct Case {
    bool pauseOnContact;
    bool avoidDrives;
  } cases[] = {{true, false}, {false, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.pauseOnContact);
    TearDown();
    SetUp();
    attack->setPauseOnContact(c.pauseOnContact);
    ASSERT_GT(framesUntil([&] { return attack->getTarget() == food.get(); }, 30), 0);
    bool avoidDrove = false;
    for (int i = 0; i < 180; ++i) {
      frame();
      avoidDrove = avoidDrove || hunter->getDrivingController().get() == avoid;
      if (c.pauseOnContact) {
        ASSERT_TRUE(attack->isPaused()) << "frame " << i;
        EXPECT_FALSE(avoid->getAvoided()) << "frame " << i;
      }
    }
    EXPECT_EQ(avoidDrove, c.avoidDrives);
  }
}

// An evader of width 20 at the origin that flees every entity within 200
// (between the outlines).
class EvadeWorldTest : public AvoidWorldTest {
protected:
  void SetUp() override {
    AvoidWorldTest::SetUp();
    evader = place("evader", 0.0, 0.0, 20.0);
    evade = attach(*evader, new ControllerEvade());
    evade->addAffectAll(1);
  }
  void TearDown() override {
    evader.reset();
    AvoidWorldTest::TearDown();
  }

  boost::shared_ptr<ElementEntity> evader;
  ControllerEvade *evade = nullptr;
};

TEST_F(EvadeWorldTest, ItFleesStraightAwayFromTheNearestThreatInRange) {
  struct Case {
    Point2D threat;
    bool flees;
  } cases[] = {
      {Point2D(-100.0, 0.0), true},
      {Point2D(60.0, 80.0), true},
      {Point2D(0.0, 230.0), false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(::testing::Message() << c.threat.x << ", " << c.threat.y);
    TearDown();
    SetUp();
    boost::shared_ptr<ElementEntity> threat = place("threat", c.threat.x, c.threat.y, 20.0);
    const double before = gap(evader->getPosition(), threat->getPosition());
    frame(60);
    EXPECT_EQ(evade->getThreat(), c.flees ? threat : boost::shared_ptr<ElementEntity>());
    const double after = gap(evader->getPosition(), threat->getPosition());
    if (c.flees) {
      EXPECT_GT(after, before + 10.0);
      const double away = atan2Degrees(c.threat.y, -c.threat.x);
      EXPECT_NEAR(wrapAngleDifference(headingOf(evader->getLinearVelocity()), away), 0.0, 2.0);
    } else {
      EXPECT_NEAR(after, before, 1e-3);
    }
  }
}

TEST_F(EvadeWorldTest, AYoungSpawnPicksNoThreatUntilItIsOldEnough) {
  struct Case {
    bool hold;
    double earliest, latest; // seconds of age at the first threat
  } cases[] = {{true, 1.5, 1.5 + 0.26}, {false, 0.0, 0.26}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.hold);
    TearDown();
    SetUp();
    evader->setTimerFlag(true);
    evade->setHoldWhileYoung(c.hold, 1.5);
    place("threat", -100.0, 0.0, 20.0);
    const int frames = framesUntil([&] { return evade->getThreat() != nullptr; }, 200);
    ASSERT_GT(frames, 0);
    EXPECT_GT(frames * g_stepTime, c.earliest);
    EXPECT_LT(frames * g_stepTime, c.latest);
  }
}

TEST_F(EvadeWorldTest, WhileYoungItKeepsTheThreatItHas) {
  evade->setHoldWhileYoung(true, 1.5);
  boost::shared_ptr<ElementEntity> threat = place("threat", -100.0, 0.0, 20.0);
  ASSERT_GT(framesUntil([&] { return evade->getThreat() != nullptr; }, 30), 0);
  // Marked as a spawn now, it is young until its age passes 1.5 s; the
  // threat goes out of range meanwhile.
  evader->setTimerFlag(true);
  threat->getBody()->SetTransform(b2Vec2(-0.03f * 1000.0f, 0.0f), 0.0f);
  int kept = 0;
  while (evade->getThreat() && kept < 200) {
    frame();
    ++kept;
  }
  EXPECT_GT(evader->getAge(), 1.5);
  EXPECT_LT(evader->getAge(), 1.5 + 0.26);
  EXPECT_FALSE(evade->getThreat()) << "dropped at the first think once old";
}

} // namespace
