/*
 * Checks how player areas change on a shared screen: growth to a common tracker, the timed lift of
 * a smaller player with nothing to eat, and the part of the tracker that damage takes. The fixture
 * ties a level to the engine, points the screen at it and fixes the frame step, and the helpers
 * add players and food. Table rows share one fixture, so what a row leaves behind, such as timers
 * and food, has to be cleared for the next.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <boost/make_shared.hpp>

#include "entity/ElementEntity.h"
#include "entity/parts/EntityEmitter.h"
#include "game/entity/EntityWorldTestSupport.h"
#include "game/entity/PlayScreenDoubles.h"
#include "shell/Timer.h"
#include "world/Level.h"

namespace {

class SharingGame : public RecordingGameWindow {
public:
  // The rescue timers outlive a table row, so a row zeroes both before it counts its own seconds.
  void setRescueTimer(int index, double seconds) { m_catchUpTimers[index] = seconds; }
};

// A level owning the engine and a two-player screen on it.
class GameWindowGrowthTest : public EntityWorldFixture {
protected:
  void SetUp() override {
    EntityWorldFixture::SetUp();
    level = new Level();
    level->setElementEngine(engine);
    engine->setLevel(level);
    game.setCurrentLevel(level);
    game.setNumPlayers(2);
    m_savedStep = g_stepTime;
    // With a fixed step a number of calls is a known span of time. The step is a global, so the
    // old value goes back in TearDown.
    g_stepTime = 0.016;
  }
  void TearDown() override {
    g_stepTime = m_savedStep;
    // The screen lets go of the level before it is deleted.
    game.setCurrentLevel(nullptr);
    delete level;
    // The engine goes with its level, so the pointer is cleared before the base TearDown runs.
    engine = nullptr;
    EntityWorldFixture::TearDown();
  }
  boost::shared_ptr<ElementEntity> player(double area) {
    boost::shared_ptr<ElementEntity> p = makeRoundEntity(0, 0, 50);
    p->setPlayerFlag(true);
    // The area is set outright, so the tables need not follow from the 50 used for the shape.
    p->setArea(area);
    game.addPlayer(p);
    return p;
  }
  boost::shared_ptr<ElementEntity> edible(double area) {
    boost::shared_ptr<ElementEntity> e = placed(300, 0, 20);
    e->setEatenKindIndex(4);
    e->setArea(area);
    return e;
  }
  // Frames until the rescue interval has passed for the smaller player.
  void rescueFor(double seconds) {
    // With a step of 0.016, 5.01 s gives 314 calls, or 5.024 s of frames, and 4.9 s gives 307
    // calls, or 4.912 s, still short of five.
    for (int i = 0; i * g_stepTime < seconds; ++i)
      game.rescueStuckPlayer();
  }

  SharingGame game;
  Level *level = nullptr;
  double m_savedStep = 0.0;
};

TEST_F(GameWindowGrowthTest, TheBiggestLivingPlayerGrowsToTheTracker) {
  struct Case {
    const char *what;
    int players;
    double tracker;
    bool secondDead;
    double first, second;
  } cases[] = {
      {"the tracker is ahead", 2, 1200, false, 300, 1200},
      {"the tracker equals the biggest", 2, 900, false, 300, 900},
      {"the biggest is dead: the other grows", 2, 1200, true, 1200, 900},
      {"one player: no sharing", 1, 1200, false, 300, 900},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    game.clearPlayers();
    game.setNumPlayers(c.players);
    // Both players are added even in the one-player row, so it is the player count that switches
    // sharing off there.
    boost::shared_ptr<ElementEntity> a = player(300), b = player(900);
    if (c.secondDead)
      b->setRemoved(true);
    game.setPendingGrowth(c.tracker);
    // The chosen player is set to the tracker, not raised by it: with 1200 pending, 900 becomes
    // 1200, and with that player dead, 300 does.
    game.updateSharedGrowth();
    EXPECT_DOUBLE_EQ(a->getArea(), c.first);
    EXPECT_DOUBLE_EQ(b->getArea(), c.second);
  }
}

TEST_F(GameWindowGrowthTest, AStuckSmallerPlayerIsLiftedToTheSmallestEdibleEveryFiveSeconds) {
  struct Case {
    const char *what;
    double edibleArea;
    bool canGetStuck;
    int players;
    double seconds;
    double expected;
  } cases[] = {
      {"after 5 s it reaches just over the smallest edible", 150, true, 2, 5.01, 150.0 * 1.001},
      {"not before 5 s", 150, true, 2, 4.9, 100},
      {"nothing edible is smaller than the bigger player", 2500, true, 2, 5.01, 100},
      {"the level says it cannot get stuck", 150, false, 2, 5.01, 100},
      {"one player is never rescued", 150, true, 1, 5.01, 100},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    game.clearPlayers();
    game.setNumPlayers(c.players);
    game.setRescueTimer(0, 0.0);
    game.setRescueTimer(1, 0.0);
    level->setCanGetStuck(c.canGetStuck);
    boost::shared_ptr<ElementEntity> food = edible(c.edibleArea);
    boost::shared_ptr<ElementEntity> small = player(100), big = player(2000);
    // In the first row the smaller player goes from 100 to 150 * 1.001 = 150.15, just past the
    // food.
    rescueFor(c.seconds);
    EXPECT_NEAR(small->getArea(), c.expected, 1e-9);
    EXPECT_DOUBLE_EQ(big->getArea(), 2000);
    // The engine is kept between rows, so the food is retired; left in place, the 150 would still
    // serve the row whose food is meant to be too big.
    food->setRemoved(true);
  }
}

// Another player's creature is not food for the rescue, however small.
TEST_F(GameWindowGrowthTest, TheRescueLooksPastPlayerCreatures) {
  level->setCanGetStuck(true);
  edible(150);
  // Were this one counted, the lift would end at 120.12 and not at 150.15.
  boost::shared_ptr<ElementEntity> stranger = edible(120);
  stranger->setPlayerFlag(true);
  boost::shared_ptr<ElementEntity> small = player(100), big = player(2000);
  rescueFor(5.01);
  EXPECT_NEAR(small->getArea(), 150 * 1.001, 1e-9);
  (void)big;
}

// A scripted emitter that will bring something small enough counts as the
// smallest edible once the small player could eat it.
TEST_F(GameWindowGrowthTest, AScriptedEmitterStandsInForTheSmallestEdible) {
  level->setCanGetStuck(true);
  edible(1500);
  boost::shared_ptr<ElementEntity> small = player(400), big = player(2000);
  game.addScriptedEntityEmitting("drops", 300);
  rescueFor(5.01);
  EXPECT_DOUBLE_EQ(small->getArea(), 400) << "the script will bring something of 300: no lift";
  // 1200 is beyond a player of 400, so the lift goes by the placed creature, to 1501.5, and not by
  // the script's 1200.
  game.addScriptedEntityEmitting("drops", 1200);
  rescueFor(5.01);
  EXPECT_NEAR(small->getArea(), 1500 * 1.001, 1e-9) << "what the script brings is too big as well";
  (void)big;
}

TEST_F(GameWindowGrowthTest, DamageTakesTheAttackersShareOfTheTracker) {
  boost::shared_ptr<ElementEntity> attacker = edible(10);
  game.setPendingGrowth(1000);
  // The size of the share is left open; the test holds that what is returned is exactly what
  // leaves the tracker.
  const double taken = game.applyPendingGrowth(*attacker);
  EXPECT_GE(taken, 0.0);
  EXPECT_DOUBLE_EQ(game.getPendingGrowth(), 1000 - taken);
}

} // namespace
