#include "game/entity/control/PlayerControlTestSupport.h"

#include <cmath>
#include <fstream>

#include "core/Options.h"
#include "core/audio/SoundEffect.h"
#include "core/audio/SoundEffectSystem.h"
#include "world/BodyOwner.h"
#include "world/MultiLevel.h"

namespace {

// Sub-levels of scales 1 and ratio; the second is current and started t
// seconds ago.
class RampedMultiLevel : public MultiLevel {
public:
  RampedMultiLevel(double ratio, double t, bool remembered, int count = 2) : MultiLevel(nullptr) {
    for (int i = 0; i < count; ++i) {
      Level *level = new Level();
      level->setScale(i == 0 ? 1.0 : ratio);
      m_levels.push_back(level);
    }
    m_currentIndex = count - 1;
    m_transitionTime = t;
    m_rememberedIndex = remembered ? m_currentIndex : -1;
  }
};

// Counts its plays.
class CountingSound : public SoundEffect {
public:
  explicit CountingSound(std::vector<float> *volumes) : m_volumes(volumes) {}
  SoundSample *play(float volume, float) override {
    m_volumes->push_back(volume);
    return nullptr;
  }

private:
  std::vector<float> *m_volumes;
};

class PlayerSteeringTest : public PlayerControlFixture {
protected:
  void TearDown() override {
    SoundEffectSystem::deleteInstance();
    PlayerControlFixture::TearDown();
  }

  static double length(const Point2D &p) { return std::sqrt(p.x * p.x + p.y * p.y); }

  // The level's settings from these attributes; the empty water list of a
  // read settings file puts the surface at y = 1000.
  void levelSettings(const std::string &attributes) {
    const std::string path = Paths::getInstance()->getUserFolder() + "player_level.xml";
    std::ofstream(path) << "<level " << attributes << "/>";
    level->readSettingsXml(path);
    SubLevelGlobals::set(level->getViewType(), 0, -1);
  }

  // One frame of play: the devices, then the engine's update (the entity's
  // update lets the controller drive), the world's step and the play clock.
  void play(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      pump();
      frame();
    }
  }

  // The force the body gathered for the coming step, in level units.
  Point2D tally() const {
    const BodyOwner::ForceTally t = BodyOwner::getTally(player->getBody());
    return Point2D(t.x / 0.03, t.y / 0.03);
  }
  // A meal of that area at offset from the player, affected by the
  // player's controller.
  boost::shared_ptr<ElementEntity> meal(const Point2D &offset, double area) {
    const Point2D here = player->getPosition();
    boost::shared_ptr<ElementEntity> e = place("crumb", here.x + offset.x, here.y + offset.y, 10.0);
    e->setArea(area);
    return e;
  }
};

TEST_F(PlayerSteeringTest, ThrustAndTopSpeedGrowWithSize) {
  struct Case {
    double area;
    double force, speed;
  } cases[] = {{100.0, 10000.0, 500.0},  {400.0, 10000.0, 500.0},   {3422.25, 12500.0, 625.0},
               {9409.0, 15000.0, 750.0}, {40000.0, 15000.0, 750.0}};
  makePlayer();
  for (const Case &c : cases) {
    SCOPED_TRACE(c.area);
    player->setArea(c.area);
    double force = 0.0, speed = 0.0;
    goo->computeThrust(force, speed);
    EXPECT_NEAR(force, c.force, 1e-6);
    EXPECT_NEAR(speed, c.speed, 1e-6);
  }
}

TEST_F(PlayerSteeringTest, TwoPlayersShareTheSmallerOnesPace) {
  makePlayer();
  player->setArea(9409.0);
  boost::shared_ptr<ElementEntity> small = place("goo", 200.0, 0.0, 20.0);
  small->setArea(400.0);
  screen()->addPlayer(player);
  screen()->addPlayer(small);
  double force = 0.0, speed = 0.0;
  goo->computeThrust(force, speed);
  EXPECT_DOUBLE_EQ(force, 10000.0);
  EXPECT_DOUBLE_EQ(speed, 500.0);
  // A player that has left the level sets no pace.
  small->setLeftPlay(true);
  goo->computeThrust(force, speed);
  EXPECT_DOUBLE_EQ(force, 15000.0);
  EXPECT_DOUBLE_EQ(speed, 750.0);
}

TEST_F(PlayerSteeringTest, ThrustRampsUpAfterASubLevelChange) {
  struct Case {
    double ratio, t;
    bool remembered;
    double factor;
  } cases[] = {
      {10.0, 0.0, false, 0.15}, {10.0, 0.5, false, 0.575}, {10.0, 1.0, false, 1.0},
      {10.0, 3.0, false, 1.0},  {7.0, 0.0, false, 0.25},   {5.0, 0.0, false, 0.4},
      {4.0, 0.0, false, 0.6},   {2.0, 0.15, false, 0.8},   {10.0, 0.0, true, 0.5},
      {10.0, 0.25, true, 0.75}, {7.0, 0.0, true, 0.6},     {5.0, 0.0, true, 0.7},
      {1.0, 0.0, true, 0.8},
  };
  makePlayer();
  player->setArea(400.0);
  for (const Case &c : cases) {
    SCOPED_TRACE(::testing::Message() << c.ratio << " " << c.t << " " << c.remembered);
    screen()->setMultiLevel(new RampedMultiLevel(c.ratio, c.t, c.remembered));
    double force = 0.0, speed = 0.0;
    goo->computeThrust(force, speed);
    EXPECT_NEAR(force, 10000.0 * c.factor, 1e-6);
    EXPECT_NEAR(speed, 500.0 * c.factor, 1e-6);
    delete screen()->takeMultiLevel();
  }
  // The first sub-level has nothing to ramp from.
  screen()->setMultiLevel(new RampedMultiLevel(10.0, 0.0, false, 1));
  double force = 0.0, speed = 0.0;
  goo->computeThrust(force, speed);
  EXPECT_DOUBLE_EQ(force, 10000.0);
}

TEST_F(PlayerSteeringTest, AnArrowKeyDrivesThePlayerToItsTopSpeed) {
  makePlayer(20.0);
  player->setArea(400.0);
  key(SDL_SCANCODE_RIGHT, true);
  play(60);
  const Point2D v = player->getLinearVelocity();
  EXPECT_NEAR(v.x, 500.0, 5.0);
  EXPECT_NEAR(v.y, 0.0, 1e-3);
  EXPECT_GT(player->getPosition().x, 200.0);
  // Boosting pushes on to twice the speed.
  goo->setBoostEnergy(1.0);
  key(SDL_SCANCODE_SPACE, true);
  play(30);
  EXPECT_NEAR(player->getLinearVelocity().x, 1000.0, 10.0);
}

TEST_F(PlayerSteeringTest, TheBodyTurnsTowardsTheInput) {
  makePlayer(20.0);
  key(SDL_SCANCODE_UP, true);
  play(60);
  // The entity's smooth turn settles within a step of its top rate.
  EXPECT_NEAR(player->getAngle(), 90.0, 2000.0 * 0.016);
  EXPECT_LT(player->getLinearVelocity().y, -400.0);
}

TEST_F(PlayerSteeringTest, DragSlowsOnlyWhatIsAboveTheTargetSpeed) {
  struct Case {
    const char *settings;
    bool inWater;
    bool flick;
    double speed, target;
    double expected; // x after the drag, of a velocity along x
  } cases[] = {
      {"viewtype=\"topdown\"", false, false, 1000.0, 0.0, 1000.0 - 4.0 * 0.016 * 1000.0},
      {"viewtype=\"sidescrollair\"", false, false, 1000.0, 0.0, 1000.0 - 3.0 * 0.016 * 1000.0},
      {"viewtype=\"topdown\"", false, false, 400.0, 500.0, 400.0},
      {"viewtype=\"topdown\"", false, false, 500.0, 500.0, 500.0},
      {"viewtype=\"sidescrollwater\"", true, false, 1000.0, 0.0, 1000.0},
      {"viewtype=\"sidescrollwater\" forcewaterleveldrag=\"true\"", true, false, 1000.0, 0.0,
       1000.0 - 3.0 * 0.016 * 1000.0},
      {"viewtype=\"sidescrollwater\" forcewaterleveldrag=\"true\"", false, false, 1000.0, 0.0,
       1000.0},
      // A flick has just begun: the drag is light.
      // A flick has just begun: the drag is light, and back to full over
      // the flick's two seconds.
      {"viewtype=\"topdown\"", false, true, 1000.0, 0.0,
       1000.0 - (3.9 * 0.016 / 2.0 + 0.1) * 0.016 * 1000.0},
  };
  makePlayer(20.0, 0.0, 500.0);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.settings);
    levelSettings(c.settings);
    // Below the surface at y = 1000 when in the water.
    placeBody(*player, Point2D(0.0, c.inWater ? 1500.0 : 500.0));
    play(1);
    if (c.flick) {
      for (int i = 0; i < 4; ++i) {
        mouseMotion(300, 0);
        pump();
        goo->updateMouseMotion();
      }
      ASSERT_TRUE(goo->isFlickActive());
    }
    ASSERT_EQ(player->isInWater(), c.inWater);
    player->setLinearVelocity(Point2D(c.speed, 0.0));
    const Point2D after = goo->applyDrag(Point2D(c.speed, 0.0), c.target);
    EXPECT_NEAR(after.x, c.expected, 1e-9);
    EXPECT_EQ(after.y, 0.0);
    mouseMotion(0, 0);
    for (int i = 0; i < 8; ++i) {
      pump();
      goo->updateMouseMotion();
    }
  }
}

TEST_F(PlayerSteeringTest, AnIdlePlayerCoastsToAStopAndRests) {
  makePlayer(20.0);
  player->setLinearVelocity(Point2D(300.0, 0.0));
  play(1);
  EXPECT_LT(tally().x, 0.0) << "drag pushes back";
  EXPECT_EQ(goo->getRestTime(), 0.0);
  play(200);
  // Drag stops working once its change per update is 0.1 or less.
  EXPECT_LT(length(player->getLinearVelocity()), 0.1 / (4.0 * 0.016) + 0.01);
  // Changes too small to count apply no force and add up to rest.
  const double rest = goo->getRestTime();
  EXPECT_GT(rest, 0.5);
  play(1);
  EXPECT_EQ(tally().x, 0.0);
  EXPECT_NEAR(goo->getRestTime(), rest + 0.016, 1e-12);
  // Input ends the rest.
  key(SDL_SCANCODE_LEFT, true);
  play(1);
  EXPECT_EQ(goo->getRestTime(), 0.0);
  EXPECT_LT(tally().x, 0.0);
}

TEST_F(PlayerSteeringTest, TheForceIsTheVelocityChangeTimesTheMass) {
  makePlayer(20.0);
  player->setArea(400.0);
  play(10); // past the first tenth of a second in the medium
  placeBody(*player, player->getPosition());
  key(SDL_SCANCODE_RIGHT, true);
  pump();
  goo->update();
  // One step of 10000 units per second squared from rest, at the centre of
  // mass.
  const double mass = player->getBody()->GetMass();
  EXPECT_NEAR(tally().x, 10000.0 * 0.016 / 0.016 * mass, 1e-2 * mass);
  EXPECT_NEAR(tally().y, 0.0, 1e-6);
  EXPECT_NEAR(BodyOwner::getTally(player->getBody()).torque, 0.0, 1e-6);
}

TEST_F(PlayerSteeringTest, AStaticBodyTakesNoForce) {
  makePlayer(20.0);
  player->getBody()->SetType(b2_staticBody);
  key(SDL_SCANCODE_RIGHT, true);
  play(1);
  EXPECT_EQ(tally().x, 0.0);
  EXPECT_EQ(goo->getRestTime(), 0.0);
}

TEST_F(PlayerSteeringTest, NoUpwardPushInTheFirstTenthOfASecondInAMedium) {
  makePlayer(20.0);
  play(1); // the entity's clock in the medium starts
  Point2D want(0.5, -1.0);
  goo->limitUpwardInput(want);
  EXPECT_EQ(want.x, 0.5);
  EXPECT_EQ(want.y, 0.0);
  // Downwards is never held back.
  want = Point2D(0.5, 1.0);
  goo->limitUpwardInput(want);
  EXPECT_EQ(want.y, 1.0);
  play(6);
  want = Point2D(0.5, -1.0);
  goo->limitUpwardInput(want);
  EXPECT_EQ(want.y, -1.0);
}

TEST_F(PlayerSteeringTest, SurfaceLimitsAboveSideViewWater) {
  struct Case {
    const char *what;
    double height; // above the surface, in sqrt(area)
    double vy;
    bool airControl;
    double xf, yf, speed;
  } cases[] = {
      {"high, rising", 0.3, -100.0, false, 0.1, 0.05, 0.1},
      {"high, falling", 0.3, 100.0, false, 0.1, 0.05, 0.1},
      {"low, falling", 0.1, 100.0, false, 0.55, 0.0, 0.55},
      {"low, rising", 0.1, -100.0, false, 0.55, 0.55, 0.55},
      {"at the limit", 0.2, -100.0, false, 0.1, 0.1, 0.1},
      {"far above", 2000.0, -100.0, false, 0.1, 0.0, 0.1},
      {"air control", 0.3, -100.0, true, 1.0, 0.0, 1.0},
  };
  levelSettings("viewtype=\"sidescrollwater\"");
  makePlayer(20.0);
  player->setArea(10000.0);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    screen()->setAllowAirControl(c.airControl);
    placeBody(*player, Point2D(0.0, 1000.0 - c.height * 100.0));
    player->setLinearVelocity(Point2D(0.0, c.vy));
    ASSERT_FALSE(player->isLayerActive());
    double xf = 1.0, yf = 1.0, speed = 1.0;
    goo->applySurfaceLimits(xf, yf, speed);
    EXPECT_NEAR(xf, c.xf, 1e-9);
    EXPECT_NEAR(yf, c.yf, 1e-9);
    EXPECT_NEAR(speed, c.speed, 1e-9);
  }
  // Other views, and the water's surface itself, leave the push whole.
  screen()->setAllowAirControl(false);
  placeBody(*player, Point2D(0.0, 1000.0));
  double xf = 1.0, yf = 1.0, speed = 1.0;
  goo->applySurfaceLimits(xf, yf, speed);
  EXPECT_EQ(xf * yf * speed, 1.0);
  levelSettings("viewtype=\"topdown\"");
  placeBody(*player, Point2D(0.0, 970.0));
  goo->applySurfaceLimits(xf, yf, speed);
  EXPECT_EQ(xf * yf * speed, 1.0);
}

TEST_F(PlayerSteeringTest, APlayerAboveTheWaterCannotClimbOnItsOwn) {
  levelSettings("viewtype=\"sidescrollwater\"");
  makePlayer(20.0, 0.0, 700.0);
  player->setArea(400.0);
  key(SDL_SCANCODE_UP, true);
  key(SDL_SCANCODE_RIGHT, true);
  play(30);
  const Point2D v = player->getLinearVelocity();
  EXPECT_FALSE(player->isInWater());
  EXPECT_GE(v.y, -1e-3) << "no lift far above the surface";
  EXPECT_GT(v.x, 0.0);
  EXPECT_LT(v.x, 0.1 * 500.0 + 1.0) << "a tenth of the speed";
}

// The player moves right at 300 with the right arrow held; a meal lies
// ahead and to one side.
TEST_F(PlayerSteeringTest, ThePullTowardsEdibleEntitiesAhead) {
  struct Case {
    const char *what;
    bool allowed;
    double playerArea;
    Point2D offset;
    double mealArea;
    bool mouse;
    int pull; // sign of the sideways push: +1 towards +y, 0 none
  } cases[] = {
      {"ahead, below", true, 400.0, Point2D(100.0, 30.0), 120.0, false, 1},
      {"ahead, above", true, 400.0, Point2D(100.0, -30.0), 120.0, false, -1},
      {"switched off", false, 400.0, Point2D(100.0, 30.0), 120.0, false, 0},
      {"behind", true, 400.0, Point2D(-100.0, 30.0), 120.0, false, 0},
      {"outside the cone", true, 400.0, Point2D(100.0, 80.0), 120.0, false, 0},
      {"a crumb", true, 400.0, Point2D(100.0, 30.0), 6.0, false, 0},
      {"too big to pull with keys", true, 8000.0, Point2D(100.0, 30.0), 2400.0, false, 0},
      {"big, with the mouse", true, 1200.0, Point2D(100.0, 30.0), 360.0, true, 0},
      {"small, with the mouse", true, 900.0, Point2D(100.0, 30.0), 270.0, true, 1},
  };
  makePlayer(20.0);
  goo->addAffectAll(1);
  play(10);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    Options::getInstance()->setAllowAttractToEdible(c.allowed);
    player->setArea(c.playerArea);
    placeBody(*player, Point2D(0.0, 0.0));
    boost::shared_ptr<ElementEntity> food = meal(c.offset, c.mealArea);
    ASSERT_TRUE(goo->canAffect(*food));
    player->setLinearVelocity(Point2D(300.0, 0.0));
    if (c.mouse)
      mouseMotion(100, 0);
    else
      key(SDL_SCANCODE_RIGHT, true);
    pump();
    goo->update();
    const double side = tally().y;
    if (c.pull == 0)
      EXPECT_NEAR(side, 0.0, 1e-3);
    else
      EXPECT_GT(side * c.pull, 1.0);
    key(SDL_SCANCODE_RIGHT, false);
    mouseMotion(0, 0);
    for (int i = 0; i < 8; ++i)
      read();
    BodyOwner::clearTallies(*engine->getWorld());
    food->setLeftPlay(true);
  }
}

TEST_F(PlayerSteeringTest, ABoostInTheWaterPlaysItsSoundOnce) {
  std::vector<float> volumes;
  SoundEffectSystem::getInstance()->addSound("waterspeed", new CountingSound(&volumes));
  levelSettings("viewtype=\"sidescrollwater\"");
  makePlayer(20.0, 0.0, 1500.0);
  play(2);
  ASSERT_TRUE(player->isInWater());
  goo->setBoostEnergy(1.0);
  key(SDL_SCANCODE_RIGHT, true);
  play(2);
  EXPECT_TRUE(volumes.empty()) << "no boost yet";
  key(SDL_SCANCODE_SPACE, true);
  play(5);
  ASSERT_EQ(volumes.size(), 1u);
  EXPECT_FLOAT_EQ(volumes[0], 0.37f);
  // Boosting again after a pause plays it again; not with the input idle.
  key(SDL_SCANCODE_SPACE, false);
  play(1);
  key(SDL_SCANCODE_SPACE, true);
  play(1);
  EXPECT_EQ(volumes.size(), 2u);
  key(SDL_SCANCODE_SPACE, false);
  key(SDL_SCANCODE_RIGHT, false);
  play(1);
  key(SDL_SCANCODE_SPACE, true);
  play(1);
  EXPECT_EQ(volumes.size(), 2u);
  // Nor once the water has moved into space.
  key(SDL_SCANCODE_SPACE, false);
  key(SDL_SCANCODE_RIGHT, true);
  screen()->setWaterButNowInSpace(true);
  play(1);
  key(SDL_SCANCODE_SPACE, true);
  play(1);
  EXPECT_EQ(volumes.size(), 2u);
}

TEST_F(PlayerSteeringTest, TheEntityHearsWhatItIsAboutToEat) {
  makePlayer(20.0);
  player->setArea(400.0);
  // The mouth eats what is smaller.
  player->addEatRuleSimple(2, 3, 1);
  boost::shared_ptr<ElementEntity> small = meal(Point2D(60.0, 0.0), 50.0);
  boost::shared_ptr<ElementEntity> bigger = meal(Point2D(90.0, 4.0), 150.0);
  player->setLinearVelocity(Point2D(600.0, 0.0));
  goo->trackEntityAhead();
  ASSERT_EQ(player->getTrackedList().size(), 1u);
  EXPECT_EQ(player->getTrackedList()[0].lock(), bigger);
  // Standing still it looks along its own angle, and finds nothing there.
  player->setLinearVelocity(Point2D(0.0, 0.0));
  player->setAngle(180.0);
  goo->trackEntityAhead();
  EXPECT_TRUE(player->getTrackedList().empty());
}

// Touch control: the pointer sits at the window's centre, (160, 120),
// which without a camera is the touched level point.
class PlayerTouchTest : public PlayerSteeringTest {
protected:
  void SetUp() override {
    PlayerSteeringTest::SetUp();
    Options::getInstance()->setControlMethod(CONTROL_TOUCH);
    KInput::setRelativeMouseMode(false);
    KInput::warpMouseToCentre();
    pump();
  }
  static void press(bool down) {
    if (down)
      PGUI::Input::getInstance()->onLeftButtonDown();
    else
      PGUI::Input::getInstance()->onLeftButtonUp();
  }
};

TEST_F(PlayerTouchTest, ATouchSendsThePlayerToThePointWhereItStops) {
  ASSERT_EQ(PGUI::Input::getInstance()->getMouseX(), 160);
  makePlayer(20.0, -240.0, 120.0);
  player->setArea(400.0);
  play(10);
  press(true);
  play(1);
  EXPECT_EQ(goo->getTouchMode(), 0);
  EXPECT_TRUE(goo->isGoToActive());
  EXPECT_NEAR(goo->getTouchPoint().x, 160.0, 1e-9);
  EXPECT_NEAR(goo->getTouchPoint().y, 120.0, 1e-9);
  press(false);
  play(10);
  EXPECT_GT(player->getLinearVelocity().x, 100.0);
  // It arrives and brakes there, well before the point is left behind.
  int frames = 0;
  while (goo->isGoToActive() && frames < 300) {
    play(1);
    ++frames;
  }
  EXPECT_FALSE(goo->isGoToActive());
  play(60);
  EXPECT_LT(length(player->getLinearVelocity()), 20.0);
  EXPECT_NEAR(player->getPosition().x, 160.0, 60.0);
  EXPECT_NEAR(player->getPosition().y, 120.0, 10.0);
}

TEST_F(PlayerTouchTest, ATouchOnAMealChasesItUntilTheTargetIsDropped) {
  makePlayer(20.0, 0.0, 120.0);
  player->setArea(400.0);
  goo->addAffectAll(1);
  boost::shared_ptr<ElementEntity> food = place("crumb", 170.0, 125.0, 10.0);
  food->setArea(40.0);
  play(10);
  press(true);
  play(1);
  press(false);
  EXPECT_EQ(goo->getTouchMode(), 1);
  EXPECT_TRUE(goo->hasTouchTarget());
  play(10);
  EXPECT_GT(player->getLinearVelocity().x, 50.0);
  goo->clearTarget();
  EXPECT_FALSE(goo->hasTouchTarget());
  EXPECT_FALSE(goo->isGoToActive());
}

TEST_F(PlayerTouchTest, AHeldTouchIsDroppedAfterASecondAndAHalfWithoutAPress) {
  makePlayer(20.0, 0.0, 120.0);
  player->setArea(400.0);
  goo->addAffectAll(1);
  boost::shared_ptr<ElementEntity> food = place("crumb", 160.0, 120.0, 10.0);
  food->setArea(40.0);
  press(true);
  play(1);
  press(false);
  ASSERT_TRUE(goo->hasTouchTarget());
  // The meal runs off faster than the player.
  for (int i = 0; i < 100 && goo->hasTouchTarget(); ++i) {
    food->getBody()->SetLinearVelocity(b2Vec2(0.0f, 30.0f));
    play(1);
  }
  EXPECT_FALSE(goo->hasTouchTarget());
}

} // namespace
