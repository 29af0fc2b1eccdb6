/*
 * Lets entities eat and hit one another in a real world and checks what changes: areas, the meal's
 * state, sounds, and the calls that a recording window receives. The fixture connects shell, store
 * wrapper, window and level before it places the player and the meal. A meal goes through eat(),
 * which also takes the eater's own shared pointer; a hit goes through forwardEaten(), and
 * destruction without an eater through onEaten(). Tables that change the entities run TearDown and
 * SetUp for each case, while the level and the sound list carry over.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>

#include "game/entity/EntityWorldTestSupport.h"
#include "game/entity/PlayScreenDoubles.h"

#include "data/Paths.h"
#include "world/GrowthCurve.h"
#include "entity/control/ControllerGreyGoo.h"
#include "world/GrowthCurveManager.h"
#include "entity/looks/VisualRepPaperclipBall.h"
#include "gui/online/RecordingSteamClient.h"
#include "online/PellamSteamworks.h"
#include "shell/ShellAccess.h"
#include "world/SubLevelGlobals.h"
#include "world/Level.h"

namespace {

// Gives the tests a way to set the growth rate; at 0.5 a meal of area 20 adds 10 to its eater.
class TestLevel : public Level {
public:
  void setGrowthRate(double rate) { m_growthRate = rate; }
};

// Returns the whole log as it stands. A file that cannot be opened gives an empty text, and so a
// count of 0 rather than an error.
std::string debugLogText() {
  std::ifstream in(Paths::getInstance()->getUserFolder() + "debugfile.txt", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int countOf(const std::string &text, const std::string &part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++n;
  return n;
}

// A player of area 100 at the origin and a meal of area 20 beside it, in a
// level growing at 0.5 on a recording play screen.
class EatingTest : public EntityWorldFixture {
protected:
  void SetUp() override {
    EntityWorldFixture::SetUp();
    // The client is made before the wrapper and released after it. The shell is in place before
    // any entity is made, since entities reach the wrapper through it.
    steamClient.reset(new teststeam::RecordingSteamClient());
    steam.reset(new PGUI::PellamSteamworks());
    shell.steam = steam.get();
    PGUI::setShell(&shell);
    window.reset(new RecordingGameWindow());
    level.setGrowthRate(0.5);
    window->setCurrentLevel(&level);
    player = placed(0.0, 0.0, 40.0);
    player->setPlayerFlag(true);
    player->setGrowsByEating(true);
    player->setLevel(&level);
    window->addPlayer(player);
    player->setArea(100.0);
    meal = placed(30.0, 0.0, 10.0);
    meal->setArea(20.0);
    meal->setLevel(&level);
  }
  void TearDown() override {
    // Entities go first, while the window and the singletons still exist. The shell pointer is
    // cleared before the wrapper behind it is deleted.
    meal.reset();
    player.reset();
    window.reset();
    SoundEffectSystem::deleteInstance();
    GrowthCurveManager::deleteInstance();
    PGUI::setShell(nullptr);
    steam.reset();
    steamClient.reset();
    EntityWorldFixture::TearDown();
  }

  // The store wrapper the entities reach through the shell.
  struct SteamShell : PGUI::ShellAccess {
    PGUI::PellamSteamworks *getSteamworks() override { return steam; }
    PGUI::PellamSteamworks *steam = nullptr;
  } shell;
  std::unique_ptr<teststeam::RecordingSteamClient> steamClient;
  std::unique_ptr<PGUI::PellamSteamworks> steam;
  std::unique_ptr<RecordingGameWindow> window;
  // Belongs to the test object, so TearDown and SetUp inside a loop leave its trigger area and
  // growth curve as the last case set them.
  TestLevel level;
  boost::shared_ptr<ElementEntity> player;
  boost::shared_ptr<ElementEntity> meal;
  std::vector<SoundPlay> sounds;
};

TEST_F(EatingTest, MealGrowsTheEaterUpToTheCapOfALevelWithATriggerArea) {
  // Trigger 80 caps at 1.25 x 80 = 100, which the player already has, so it gains nothing. Trigger
  // 88 caps at 110, just what 100 + 10 gives: the cap is reached but not passed, and no cap line
  // is logged.
  struct Case {
    const char *name;
    double trigger;
    double area;
    bool capped;
  } cases[] = {
      {"far below the trigger: 100 + 20 x 0.5", 100000.0, 110.0, false},
      {"past 1.25 x trigger 80 stops at 100", 80.0, 100.0, true},
      {"exactly at the cap", 88.0, 110.0, false},
      {"no trigger area: no cap", 0.0, 110.0, false},
  };
  for (const Case &c : cases) {
    // GoogleTest has already run SetUp once, so each case first takes that down and then builds a
    // new player and meal. GoogleTest's own TearDown clears the last case.
    TearDown();
    SetUp();
    level.setTriggerArea(c.trigger);
    const double pendingBefore = window->getPendingGrowth();
    // The log can hold lines from earlier cases, so only the difference counts.
    const int capLinesBefore = countOf(debugLogText(), "cap max growth area");
    player->eat(meal, player);
    EXPECT_DOUBLE_EQ(player->getArea(), c.area) << c.name;
    // The pending growth rises by the full 20 x 0.5 = 10 even when the cap lets the player take
    // none of it.
    EXPECT_DOUBLE_EQ(window->getPendingGrowth() - pendingBefore, 10.0) << c.name;
    EXPECT_EQ(countOf(debugLogText(), "cap max growth area") - capLinesBefore, c.capped ? 1 : 0)
        << c.name;
    // The target lies half the meal's area past the new area: 120 without the cap, 110 when the
    // area stops at 100.
    EXPECT_DOUBLE_EQ(player->getDisplayTarget(), std::max(10.0, c.area + 0.5 * 20.0)) << c.name;
    EXPECT_EQ(player->getDisplayHold(), 0.0) << c.name;
  }
}

TEST_F(EatingTest, AMealRefillsThePlayersBoostByItsShareOfThePlayer) {
  ControllerGreyGoo *control = new ControllerGreyGoo();
  player->addController(control);
  // The refill has to follow the growth: its share is taken of 110 and not of 100, which gives
  // about 0.045.
  player->eat(meal, player);
  // 20 of the grown 110, a quarter of it.
  EXPECT_DOUBLE_EQ(control->getBoostEnergy(), 20.0 / 110.0 * 0.25);

  // An eater that is no player takes nothing.
  boost::shared_ptr<ElementEntity> other = placed(60.0, 0.0, 10.0);
  other->setArea(5.0);
  other->setLevel(&level);
  boost::shared_ptr<ElementEntity> stranger = placed(90.0, 0.0, 40.0);
  stranger->setArea(100.0);
  stranger->setLevel(&level);
  ControllerGreyGoo *strangers = new ControllerGreyGoo();
  stranger->addController(strangers);
  stranger->eat(other, stranger);
  EXPECT_EQ(strangers->getBoostEnergy(), 0.0);
}

TEST_F(EatingTest, SwallowedMealLeavesTheWorldForTheEatersList) {
  ASSERT_NE(meal->getBody(), nullptr);
  player->eat(meal, player);
  EXPECT_TRUE(meal->isBeingEaten());
  EXPECT_TRUE(meal->isOutOfPlay());
  EXPECT_TRUE(meal->isRemoved());
  EXPECT_EQ(meal->getBody(), nullptr);
  EXPECT_EQ(meal->getEater(), player);
  ASSERT_EQ(player->getEatenList().size(), 1u);
  EXPECT_EQ(player->getEatenList()[0], meal);
  EXPECT_DOUBLE_EQ(player->getEatenAreaTotal(), meal->getScaledArea());

  // A second contact in the same step finds the meal out of play.
  const boost::shared_ptr<ElementEntity> other = placed(-30.0, 0.0, 10.0);
  other->setGrowsByEating(true);
  // This eater may grow by eating, so it is the meal's own state that stops it: out of play since
  // the first bite, the meal keeps its first eater.
  other->eat(meal, other);
  EXPECT_TRUE(other->getEatenList().empty());
  EXPECT_EQ(meal->getEater(), player);
}

TEST_F(EatingTest, MealOfAnEaterOutsideTheWorldStillLeavesPlayWithItsGulp) {
  addRecordingSound("chomp", &sounds);
  meal->setEatSound("chomp");
  // This eater is made but not placed in the world, and eat() gets an empty pointer, so the meal
  // has no eater to record. The meal's own sound is played all the same.
  const boost::shared_ptr<ElementEntity> loose = makeRoundEntity(0.0, 0.0, 40.0);
  loose->eat(meal, boost::shared_ptr<ElementEntity>());
  EXPECT_TRUE(meal->isBeingEaten());
  EXPECT_TRUE(meal->isOutOfPlay());
  EXPECT_EQ(meal->getEater(), nullptr);
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_EQ(sounds[0].name, "chomp");
}

TEST_F(EatingTest, NothingIsEatenByOrFromEntitiesOutOfPlayOrWhileScriptsForbidIt) {
  struct Case {
    const char *name;
    bool mealOut, eaterOut, overridden;
  } cases[] = {
      {"meal out of play", true, false, false},
      {"eater out of play", false, true, false},
      {"player eating overridden", false, false, true},
  };
  for (const Case &c : cases) {
    TearDown();
    SetUp();
    if (c.mealOut)
      meal->setLeftPlay(true);
    if (c.eaterOut)
      player->setLeftPlay(true);
    window->setPlayerEatingOverridden(c.overridden);
    player->eat(meal, player);
    EXPECT_TRUE(player->getEatenList().empty()) << c.name;
    EXPECT_DOUBLE_EQ(player->getArea(), 100.0) << c.name;
    EXPECT_FALSE(meal->isBeingEaten()) << c.name;
    EXPECT_TRUE(window->calls.empty()) << c.name;
  }
}

TEST_F(EatingTest, InstantMealsDestroyThePreyWithoutGrowth) {
  // With instant meals the prey is gone at once: it does not join the eaten list and no eating is
  // recorded. Its 5 points still go out, and the sound is the one set by setEatenSound, not by
  // setEatSound.
  player->setInstantMeals(true);
  meal->setPoints(5);
  addRecordingSound("crunch", &sounds);
  meal->setEatenSound("crunch");
  player->eat(meal, player);
  EXPECT_DOUBLE_EQ(player->getArea(), 100.0);
  EXPECT_TRUE(player->getEatenList().empty());
  EXPECT_FALSE(meal->isBeingEaten());
  EXPECT_TRUE(meal->isRemoved());
  EXPECT_TRUE(meal->isOutOfPlay());
  EXPECT_EQ(meal->getBody(), nullptr);
  EXPECT_EQ(window->names(), std::vector<std::string>({"addPoints"}));
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_EQ(sounds[0].name, "crunch");
}

TEST_F(EatingTest, PlayerMealHandsOverInjuryPointsAndTheRecordInOrder) {
  // Both are players: the eaten one flashes its injury first.
  meal->setPlayerFlag(true);
  window->addPlayer(meal);
  player->eat(meal, player);
  EXPECT_EQ(window->names(), std::vector<std::string>(
                                 {"flashPlayerInjury", "addPointsForEating", "recordEaten"}));
  EXPECT_EQ(window->calls[0].entity, meal.get());
  EXPECT_DOUBLE_EQ(window->calls[0].amount, 1.0);
  EXPECT_EQ(window->calls[1].player, 0);
  EXPECT_EQ(window->calls[1].entity, meal.get());
  EXPECT_DOUBLE_EQ(window->calls[1].amount, 10.0);
  EXPECT_EQ(window->calls[2].player, 0);
  EXPECT_EQ(window->calls[2].entity, meal.get());
}

TEST_F(EatingTest, AMealGrowsNoEaterWithoutTheGrowthFlag) {
  player->setGrowsByEating(false);
  player->eat(meal, player);
  EXPECT_DOUBLE_EQ(player->getArea(), 100.0);
  // The points for eating are missing along with the growth, while the record of the meal does not
  // depend on the flag.
  EXPECT_EQ(window->names(), std::vector<std::string>({"recordEaten"}));
}

TEST_F(EatingTest, GulpFollowsTheEatersClassAndTheMealsDepth) {
  // Depth grows downwards and is compared with the radius: at radius 5, depth 5 still counts as
  // touching the surface and 5.5 as wholly under. Class 2 gives the plain puff even at depth 100,
  // and in space class 1 does the same whatever the depth.
  struct Case {
    const char *name;
    int behaviourClass;
    double radius, depth;
    bool inSpace;
    const char *sound;
    float factor;
  } cases[] = {
      {"class 0", 0, 5.0, 100.0, false, "puff", 0.7f},
      {"class 1 wholly under water", 1, 5.0, 5.5, false, "shortunderwaterpuff", 0.9f},
      {"class 1 wholly above", 1, 5.0, -5.5, false, "puff", 0.7f},
      {"class 1 across the surface", 1, 5.0, 0.0, false, "shortwaterpuff", 0.7f},
      {"class 1 touching from below", 1, 5.0, 5.0, false, "shortwaterpuff", 0.7f},
      {"class 1 water now in space", 1, 5.0, 100.0, true, "puff", 0.7f},
      {"class 2 under water", 2, 5.0, 100.0, false, "puff", 0.7f},
  };
  for (const Case &c : cases) {
    float factor = 0.0f;
    EXPECT_STREQ(ElementEntity::chooseGulpSound(c.behaviourClass, c.radius, c.depth, c.inSpace,
                                                factor),
                 c.sound)
        << c.name;
    EXPECT_FLOAT_EQ(factor, c.factor) << c.name;
  }
}

TEST_F(EatingTest, PlayerHearsTheGulpAtTheMealsVolumeAndPan) {
  // The meal of area 20 is quiet (0.5) and 30 units right of the player.
  addRecordingSound("puff", &sounds);
  // The 0.35 is the meal's 0.5 times the gulp's factor 0.7. The full volume flag leaves that
  // factor out, which keeps 0.5. The last volume is not compared, as no sound is expected there.
  struct Case {
    bool playerEats, fullVolume;
    float volume;
  } cases[] = {{true, false, 0.35f}, {true, true, 0.5f}, {false, false, 0.0f}};
  for (const Case &c : cases) {
    TearDown();
    SetUp();
    sounds.clear();
    // TearDown deleted the sound system, so the recording sound has to be added again after each
    // SetUp.
    addRecordingSound("puff", &sounds);
    player->setPlayerFlag(c.playerEats);
    meal->setFullVolumeWhenEaten(c.fullVolume);
    player->eat(meal, player);
    if (!c.playerEats) {
      EXPECT_TRUE(sounds.empty());
      continue;
    }
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].name, "puff");
    EXPECT_FLOAT_EQ(sounds[0].volume, c.volume);
    EXPECT_FLOAT_EQ(sounds[0].pan, 30.0f / 833.0f);
  }
}

TEST_F(EatingTest, DamageWaitsOneAndAHalfSecondsAndNeverGoesBelowTheInitialArea) {
  // A flat curve at 10: one hit takes 0.7 x 2 x 10 = 14 from a victim as
  // big as its attacker.
  GrowthCurve flat;
  flat.addPoint(Point2D(0.0, 10.0));
  level.setGrowthCurve(&flat);
  // The wait has to be exceeded: 1.51 seconds hits and 1.5 does not. In the last row 1000 - 14 =
  // 986 would fall below the initial 990, so the area stops there; it still counts as a hit and
  // sets the time back to 0.
  struct Case {
    const char *name;
    double sinceLast, initial, area;
    bool hit;
  } cases[] = {
      {"first hit", 1000.0, 500.0, 986.0, true},
      {"just past the wait", 1.51, 500.0, 986.0, true},
      {"at the wait", 1.5, 500.0, 1000.0, false},
      {"within the wait", 0.2, 500.0, 1000.0, false},
      {"floored at the initial area", 1000.0, 990.0, 990.0, true},
  };
  for (const Case &c : cases) {
    TearDown();
    SetUp();
    level.setGrowthCurve(&flat);
    const boost::shared_ptr<ElementEntity> attacker = placed(60.0, 0.0, 40.0);
    attacker->setLevel(&level);
    attacker->setArea(1000.0);
    attacker->setDamage(2.0);
    player->setArea(1000.0);
    player->setInitialArea(c.initial);
    player->setTimeSinceDamage(c.sinceLast);
    // The attacker is the object and the victim the argument. The points call then names the
    // attacker, the injury flash the victim.
    attacker->forwardEaten(player.get());
    EXPECT_DOUBLE_EQ(player->getArea(), c.area) << c.name;
    EXPECT_EQ(player->getTimeSinceDamage(), c.hit ? 0.0 : c.sinceLast) << c.name;
    if (c.hit) {
      EXPECT_EQ(window->names(),
                std::vector<std::string>({"deductDamagePoints", "flashPlayerInjury"}))
          << c.name;
      EXPECT_EQ(window->calls[0].entity, attacker.get());
      // 0.7 for an equal victim, times damage 2 and ratio 1.
      EXPECT_NEAR(window->calls[1].amount, attacker->calcHurtScale(c.area) * 2.0, 1e-12);
      EXPECT_EQ(window->calls[1].entity, player.get());
    } else {
      EXPECT_TRUE(window->calls.empty()) << c.name;
    }
  }
}

TEST_F(EatingTest, SecondHitWithinTheWaitChangesNothingButAsksForTheAchievement) {
  GrowthCurve flat;
  flat.addPoint(Point2D(0.0, 10.0));
  level.setGrowthCurve(&flat);
  const boost::shared_ptr<ElementEntity> beaver = placed(60.0, 0.0, 40.0);
  beaver->setLevel(&level);
  beaver->setArea(1000.0);
  beaver->setDamage(2.0);
  beaver->setHitAchievement(true);
  player->setArea(1000.0);
  player->setInitialArea(100.0);

  beaver->forwardEaten(player.get());
  const double afterFirst = player->getArea();
  const size_t callsAfterFirst = window->calls.size();
  // No update runs between the bites, so the time since damage is still 0 from the first one and
  // the wait holds off the second.
  beaver->forwardEaten(player.get());
  EXPECT_DOUBLE_EQ(afterFirst, 986.0);
  EXPECT_DOUBLE_EQ(player->getArea(), afterFirst);
  EXPECT_EQ(window->calls.size(), callsAfterFirst);
  // Two bites, one grant.
  EXPECT_EQ(steamClient->callsStarting("set "), (std::vector<std::string>{"set mc5_beaverbite"}));

  // An attacker without the flag asks nothing of a fresh run's wrapper.
  steam.reset(new PGUI::PellamSteamworks());
  shell.steam = steam.get();
  steamClient->calls.clear();
  const boost::shared_ptr<ElementEntity> plain = placed(-60.0, 0.0, 40.0);
  plain->forwardEaten(player.get());
  EXPECT_TRUE(steamClient->callsStarting("set ").empty());
}

TEST_F(EatingTest, MealOfAPaperclipBallKeepsItsSizeOnlyWhenMuchSmaller) {
  // The eater's area must be more than 3.5 times the meal's, taken before the growth: in the row
  // at exactly 3.5 the grown area would give 114.3 / 28.6 = 4 and the meal would keep its size.
  // The name has to match in full, as one extra letter already fails.
  struct Case {
    const char *name;
    const char *mealName;
    int eaterMode;
    double mealArea;
    bool keep;
  } cases[] = {
      {"4 times smaller", "paperclip_base", 1, 25.0, true},
      {"3 times smaller", "paperclip_base", 1, 100.0 / 3.0, false},
      {"exactly 3.5", "paperclip_base", 1, 100.0 / 3.5, false},
      {"another kind", "paperclip_basex", 1, 25.0, false},
      {"eater not rolling", "paperclip_base", 0, 25.0, false},
  };
  for (const Case &c : cases) {
    TearDown();
    SetUp();
    player->addVisualRep(new VisualRepPaperclipBall());
    player->setMoveMode(c.eaterMode);
    meal->setName(c.mealName, false);
    meal->setArea(c.mealArea);
    player->eat(meal, player);
    EXPECT_EQ(meal->isEatenByMuchBigger(), c.keep) << c.name;
  }
}

TEST_F(EatingTest, SwallowBeginsFromTheStomachAlongTheSwallowAxis) {
  // Natural width 100 at width 40: scale 0.4. The stomach (0.1, 0) lies 4
  // units ahead of the centre, the mouth (0.4, 0) 16 units. The same meal
  // in the same place relative to the eater gets the same offsets along
  // the swallow axis whichever way the eater faces.
  for (double heading : {0.0, 90.0, -135.0}) {
    TearDown();
    SetUp();
    player->setStomach(Point2D(0.1, 0.0));
    player->setMouthEntry(Point2D(0.4, 0.0));
    player->setAngle(heading);
    Point2D at(30.0, 0.0);
    at.rotate(heading);
    // The body goes before the meal is moved, so the place and angle set here are the ones that
    // eat() finds.
    meal->destroyPhysicsBody();
    meal->setPosition(at);
    meal->setAngle(heading + 30.0);
    player->eat(meal, player);
    Point2D offset(26.0, 0.0);
    offset.rotate(heading);
    // This offset is in world axes and turns with the heading. The swallow offset below is
    // measured along the eater's axis and stays at 30 - 4 = 26 for each heading.
    EXPECT_NEAR(meal->getEatenOffset().x, offset.x, 1e-9) << heading;
    EXPECT_NEAR(meal->getEatenOffset().y, offset.y, 1e-9) << heading;
    EXPECT_NEAR(meal->getSwallowOffset().x, 26.0, 1e-9) << heading;
    EXPECT_NEAR(meal->getSwallowOffset().y, 0.0, 1e-9) << heading;
    EXPECT_NEAR(meal->getSwallowAngleOffset(), 30.0, 1e-9) << heading;
    EXPECT_NEAR(meal->getEatenStartArea(), meal->getDisplayArea(), 1e-12) << heading;
  }

  // A flipped eater mirrors its axis: the mouth below the stomach points
  // the axis up, flipped down.
  for (bool flipped : {false, true}) {
    TearDown();
    SetUp();
    player->setStomach(Point2D(0.0, 0.0));
    player->setMouthEntry(Point2D(0.0, 0.4));
    player->setFlipY(flipped);
    meal->destroyPhysicsBody();
    meal->setPosition(Point2D(0.0, 30.0));
    player->eat(meal, player);
    // The angle offset is the meal's angle less that of the axis, as in (heading + 30) - heading =
    // 30 above. Here the meal is at 0, so 90 belongs to an axis at -90 and the flip turns it to
    // 90.
    EXPECT_NEAR(meal->getSwallowAngleOffset(), flipped ? -90.0 : 90.0, 1e-9) << flipped;
  }
}

TEST_F(EatingTest, MealsSwallowedDuringTheFirstHalfOfATurnGoDownTwiceAsFast) {
  // The eater's animation at the moment of the bite decides the rate stored in the meal. Only
  // running without halfDone doubles it, and both animations, 0 and 1, can do so.
  struct Case {
    const char *name;
    int anim;
    bool running, halfDone;
    double rate;
  } cases[] = {
      {"not turning", 0, false, false, 1.0},
      {"turn, first half", 0, true, false, 2.0},
      {"turn, second half", 0, true, true, 1.0},
      {"flip, first half", 1, true, false, 2.0},
  };
  for (const Case &c : cases) {
    TearDown();
    SetUp();
    player->getFlipAnim(c.anim).running = c.running;
    player->getFlipAnim(c.anim).halfDone = c.halfDone;
    player->eat(meal, player);
    EXPECT_DOUBLE_EQ(meal->getEatenRate(), c.rate) << c.name;
  }
}

TEST_F(EatingTest, DestructionByContactHandsOverPointsAtThePosition) {
  // The sign picks the call and the amount is the absolute value, so -5 becomes removePoints with
  // 5. The special row has no points, so its hand-over stands alone.
  struct Case {
    const char *name;
    int points;
    bool special;
    std::vector<std::string> calls;
  } cases[] = {
      {"points -5", -5, false, {"removePoints"}},
      {"points 7", 7, false, {"addPoints"}},
      {"no points, special", 0, true, {"addSpecialEaten"}},
      {"none", 0, false, {}},
  };
  for (const Case &c : cases) {
    TearDown();
    SetUp();
    meal->setPosition(Point2D(30.0, 40.0));
    meal->setPoints(c.points);
    meal->setCountsAsSpecial(c.special);
    meal->onEaten();
    EXPECT_EQ(window->names(), c.calls) << c.name;
    if (c.points != 0) {
      const HandOver &call = window->calls[0];
      EXPECT_DOUBLE_EQ(call.amount, std::abs(c.points)) << c.name;
      EXPECT_DOUBLE_EQ(call.position.x, 30.0) << c.name;
      EXPECT_DOUBLE_EQ(call.position.y, 40.0) << c.name;
      EXPECT_FALSE(call.forced) << c.name;
    }
    EXPECT_EQ(window->getSpecialEaten(), c.special ? 1 : 0) << c.name;
    EXPECT_TRUE(meal->isRemoved()) << c.name;
    EXPECT_TRUE(meal->isOutOfPlay()) << c.name;
    EXPECT_EQ(meal->getBody(), nullptr) << c.name;

    // A second contact finds it out of play.
    meal->onEaten();
    EXPECT_EQ(window->names(), c.calls) << c.name;
  }
}

TEST_F(EatingTest, RemovalFromTheLevelLeavesAMealBeingEatenAlone) {
  player->eat(meal, player);
  // The meal is still on the eater's list, so a removal at this stage must not cut its link to the
  // eater. The entity below is not being eaten and does leave.
  meal->removeFromLevel();
  EXPECT_EQ(meal->getEater(), player);

  const boost::shared_ptr<ElementEntity> other = placed(-30.0, 0.0, 10.0);
  other->removeFromLevel();
  EXPECT_TRUE(other->isRemoved());
  EXPECT_TRUE(other->isOutOfPlay());
  EXPECT_EQ(other->getBody(), nullptr);
}

} // namespace
