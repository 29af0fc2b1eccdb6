/*
 * Checks when the play screen calls a level lost and which text it then gives the failure window.
 * checkFailure looks at a death first, then at isNothingSmallerLeft, then at a failure set by a
 * script, and the first cause that holds supplies the text. isNothingSmallerLeft compares the
 * biggest player's area with the creatures, emitters and scripted emitters that could still feed
 * it. FailingGame opens the screen's inner state so that a test can set a cause directly, and the
 * fixture supplies the level, the window tree and a string table whose texts show which key was
 * used.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <limits>
#include <string>

#include <boost/make_shared.hpp>

#include "KWindow.h"
#include "data/DebugLog.h"
#include "data/Paths.h"
#include "entity/ElementEntity.h"
#include "entity/parts/EntityEmitter.h"
#include "game/entity/EntityWorldTestSupport.h"
#include "game/entity/PlayScreenDoubles.h"
#include "screens/FailureWindow.h"
#include "screens/ScreensForPlay.h"
#include "shell/Manager.h"
#include "shell/SettingsAccess.h"
#include "shell/Timer.h"
#include "text/StringTable.h"
#include "world/Level.h"
#include "world/MultiLevel.h"

namespace {

// A fixed display size for the window code, so that nothing depends on real options. PGUI is given
// a pointer to it, which TearDown takes back while the object still exists.
struct SmallDisplay : PGUI::SettingsAccess {
  int getWidth() const override { return 640; }
  int getHeight() const override { return 480; }
  int getActiveWidth() const override { return 640; }
  int getActiveHeight() const override { return 480; }
  bool getWindowed() const override { return true; }
};

// A multi-level of that name and small-fail key, without sub-levels.
class NamedChain : public MultiLevel {
public:
  NamedChain(const std::string &name, const std::string &smallFail) : MultiLevel(nullptr) {
    m_name = name;
    m_smallFailString = smallFail;
  }
};

class FailingGame : public RecordingGameWindow {
public:
  void setDeadTime(double seconds) { m_deadTime = seconds; }
  // Owned by the play screen from now on.
  void setChain(MultiLevel *chain) {
    // Deleting a null pointer does nothing, so this works for the first chain as well as for a
    // replacement.
    delete m_multiLevel;
    m_multiLevel = chain;
  }
  // The second value is a key into the string table, not the text itself, and it counts only
  // together with the flag.
  void failByScript(const std::string &key) {
    m_failedByScript = true;
    m_scriptFailText = key;
  }
  void setTimeSinceAte(double seconds) { m_timeSinceAte = seconds; }
  double getTimeSinceAte() const { return m_timeSinceAte; }
};

// Key and text go into the XML as they are, so they must not contain characters such as < or &.
std::string row(const std::string &key, const std::string &text) {
  return "<Row><Cell><Data ss:Type=\"String\">" + key + "</Data></Cell><Cell><Data ss:Type=\"String\">" + text +
         "</Data></Cell></Row>";
}

// A level owning the engine, a play screen on it, the failure window in the
// manager's tree and a string table whose texts name their keys.
class GameWindowFailureTest : public EntityWorldFixture {
protected:
  void SetUp() override {
    EntityWorldFixture::SetUp();
    std::string path = Paths::getInstance()->getUserFolder() + "failurestrings.xml";
    std::string rows;
    for (const char *key : {"failureeaten", "failureeaten2", "failuretimeout", "failurenothingsmaller",
                            "torpedofail", "clipfail", "scriptfail"})
      rows += row(key, std::string("text of ") + key);
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before loadFile reads it.
    std::ofstream(path) << "<?xml version=\"1.0\"?><Workbook xmlns:ss=\"urn:x\"><ss:Worksheet><Table>" << rows
                        << "</Table></ss:Worksheet></Workbook>";
    StringTable::getInstance()->reload();
    StringTable::getInstance()->loadFile(path);

    PGUI::setSettings(&display);
    Manager::createEngineWindow();
    // The window is a member of the fixture and not allocated on the heap, so TearDown has to take
    // it out of the tree before the manager is deleted.
    Manager::getInstance()->addWindow(&failure);
    PlayScreenWindows::install(&screensForPlay);

    level = new Level();
    level->setElementEngine(engine);
    engine->setLevel(level);
    game.setCurrentLevel(level);
  }
  void TearDown() override {
    PlayScreenWindows::remove(&screensForPlay);
    // The game is a member and outlives the level, so it must let go of it before the delete.
    game.setCurrentLevel(nullptr);
    delete level; // deletes the engine
    // The base class must not find an engine that has already gone with the level.
    engine = nullptr;
    Manager::getInstance()->getRoot()->removeChild(&failure);
    Manager::deleteInstance();
    Manager::deleteEngineWindow();
    PGUI::setSettings(nullptr);
    StringTable::deleteInstance();
    EntityWorldFixture::TearDown();
  }

  // A player of that area, in the player list.
  boost::shared_ptr<ElementEntity> player(double width) {
    boost::shared_ptr<ElementEntity> p = makeRoundEntity(0, 0, width);
    // The edible test compares areas, so the area has to be brought into line whenever a width is
    // set.
    p->setSizeFromWidth();
    p->setPlayerFlag(true);
    p->setEatenKindIndex(0);
    game.addPlayer(p);
    return p;
  }
  // An edible creature placed in the level.
  boost::shared_ptr<ElementEntity> edible(double width, int kind = 4) {
    boost::shared_ptr<ElementEntity> e = placed(300, 0, width);
    e->setSizeFromWidth();
    // An index of -1 makes a creature that cannot be eaten; the default of 4 makes one that can.
    e->setEatenKindIndex(kind);
    return e;
  }
  // Runs the test at once: the ten seconds since the last meal are over.
  bool nothingSmallerNow() {
    // Set anew for each check, because a run of the test puts the time back to 0 and the next call
    // would otherwise return false without looking.
    game.setTimeSinceAte(1000.0);
    return game.isNothingSmallerLeft();
  }

  SmallDisplay display;
  FailureWindow failure;
  ScreensForPlay screensForPlay;
  FailingGame game;
  Level *level = nullptr;
};

TEST_F(GameWindowFailureTest, FailureTextsByCauseThePlayerCountAndTheLevel) {
  struct Case {
    const char *what;
    double deadTime;
    int players;
    const char *chain, *smallFail, *scriptKey;
    bool nothingLeft;
    bool fails;
    const char *text;
  } cases[] = {
      {"dead at 0.15 s is not yet lost", 0.15, 1, "demo", "", nullptr, false, false, ""},
      {"dead at 0.16 s, one player", 0.16, 1, "demo", "", nullptr, false, true, "text of failureeaten"},
      {"one of two players dead", 0.16, 2, "demo", "", nullptr, false, true, "text of failureeaten2"},
      {"the torpedo, one player", 0.16, 1, "torpedo1", "", nullptr, false, true, "text of torpedofail"},
      {"the torpedo, two players", 0.16, 2, "torpedo1", "", nullptr, false, true, "text of torpedofail"},
      {"nothing smaller, plain text", 0.0, 1, "demo", "", nullptr, true, true, "text of failurenothingsmaller"},
      {"nothing smaller, the level's own key", 0.0, 1, "demo", "clipfail", nullptr, true, true, "text of clipfail"},
      {"a script failed the level", 0.0, 1, "demo", "", "scriptfail", false, true, "text of scriptfail"},
      {"a death comes before the script", 0.16, 1, "demo", "", "scriptfail", false, true, "text of failureeaten"},
      {"nothing smaller comes before the script", 0.0, 1, "demo", "", "scriptfail", true, true,
       "text of failurenothingsmaller"},
  };
  // Something edible keeps the nothing-smaller test from failing while it
  // is in play.
  boost::shared_ptr<ElementEntity> food = edible(10);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // This alone decides whether anything is left to eat: the creature is 10 wide, the player 50.
    food->setRemoved(c.nothingLeft);
    FailingGame run;
    run.setCurrentLevel(level);
    // The text goes by this count, not by the player list, which holds one entity in each case.
    run.setNumPlayers(c.players);
    run.setChain(new NamedChain(c.chain, c.smallFail));
    run.setDeadTime(c.deadTime);
    boost::shared_ptr<ElementEntity> p = makeRoundEntity(0, 0, 50);
    p->setSizeFromWidth();
    run.addPlayer(p);
    if (c.scriptKey)
      run.failByScript(c.scriptKey);
    // Lets the nothing-smaller test run in each case, so that the rows expecting no such failure
    // really depend on the food.
    run.setTimeSinceAte(1000.0);
    // The string table has no such key and answers with "#####", so that result shows that
    // checkFailure left the window's text alone.
    failure.setReasonText("unset");
    EXPECT_EQ(run.checkFailure(), c.fails);
    EXPECT_EQ(failure.getReasonText(), c.fails ? c.text : "#####");
    // The level belongs to the fixture and is used by the next case, so the screen lets go of it
    // before it is destroyed.
    run.setCurrentLevel(nullptr);
  }
}

TEST_F(GameWindowFailureTest, FailureWindowReasonsAndKeys) {
  struct Case {
    int reason;
    const char *text;
  } cases[] = {{0, "text of failureeaten"}, {1, "text of failuretimeout"}, {2, "text of failurenothingsmaller"}};
  for (const Case &c : cases) {
    // A different text is put in first, so that each reason is seen to replace it.
    failure.setReasonText("scriptfail");
    failure.setReason(c.reason);
    EXPECT_EQ(failure.getReasonText(), c.text) << c.reason;
  }
  failure.setReasonText("clipfail");
  // Reasons outside 0 to 2 change nothing, so the text set just before stays.
  failure.setReason(3);
  failure.setReason(-1);
  EXPECT_EQ(failure.getReasonText(), "text of clipfail");
  EXPECT_EQ(failure.getName(), "failurewindow");
}

TEST_F(GameWindowFailureTest, WithoutAFailureWindowTheLossIsStillReported) {
  Manager::getInstance()->getRoot()->removeChild(&failure);
  game.setDeadTime(1.0);
  EXPECT_TRUE(game.checkFailure());
  // Puts the window back so that TearDown finds the tree as SetUp left it.
  Manager::getInstance()->addWindow(&failure);
}

TEST_F(GameWindowFailureTest, NothingSmallerRunsOncePerTenSecondsWithoutAMeal) {
  player(50);
  g_stepTime = 0.016;
  // No entity left and no scripted emitter: lost, but only once ten seconds
  // have passed since the last meal.
  int frames = 0;
  // Each call adds one step to the time since the last meal, so 10 / 0.016 = 625 calls are needed.
  // The limit of 2000 ends the loop if the test never reports a loss.
  while (!game.isNothingSmallerLeft()) {
    ++frames;
    ASSERT_LT(frames, 2000);
  }
  EXPECT_NEAR(frames * 0.016, 10.0, 0.02);
  EXPECT_EQ(game.getTimeSinceAte(), 0.0);
  // The test just ran: the next one is ten seconds away again.
  EXPECT_FALSE(game.isNothingSmallerLeft());
}

TEST_F(GameWindowFailureTest, EqualAreaCountsAsEdible) {
  boost::shared_ptr<ElementEntity> me = player(50);
  boost::shared_ptr<ElementEntity> same = edible(50);
  ASSERT_DOUBLE_EQ(same->getArea(), me->getArea());
  EXPECT_FALSE(nothingSmallerNow());
  // The slightest growth beyond the player's size is enough to make the creature inedible.
  same->setWidth(50.01);
  same->setSizeFromWidth();
  EXPECT_TRUE(nothingSmallerNow());
}

TEST_F(GameWindowFailureTest, OnlyLivingEdibleNonPlayersCount) {
  player(50);
  // The three creatures here are all small enough to eat, and the first two stay in the level to
  // the end. The result turns with the food alone, which shows that the others are passed over for
  // their kind or their player flag.
  boost::shared_ptr<ElementEntity> notEdible = edible(10, -1);
  EXPECT_TRUE(nothingSmallerNow());
  boost::shared_ptr<ElementEntity> otherPlayer = edible(10);
  otherPlayer->setPlayerFlag(true);
  EXPECT_TRUE(nothingSmallerNow());
  boost::shared_ptr<ElementEntity> food = edible(10);
  EXPECT_FALSE(nothingSmallerNow());
  food->setRemoved(true);
  EXPECT_TRUE(nothingSmallerNow());
}

TEST_F(GameWindowFailureTest, EmitterCountsItsSmallestCopyWhileEnabled) {
  boost::shared_ptr<ElementEntity> me = player(50);
  // A template too big to eat, but its smallest copy is half as wide.
  boost::shared_ptr<ElementEntity> spawner = edible(90);
  boost::shared_ptr<EntityEmitter> emitter = boost::make_shared<EntityEmitter>(spawner.get());
  EntityEmitter::Settings settings;
  settings.minSizeMult = 0.5;
  settings.maxSizeMult = 1.0;
  emitter->setSettings(settings);
  spawner->setEmitter(emitter);
  EXPECT_FALSE(nothingSmallerNow());
  // A template that has left play still emits; the test ignores that flag.
  spawner->setRemoved(true);
  EXPECT_FALSE(nothingSmallerNow());
  // With the emitter off no copies count any more, and the template itself is 90 wide and out of
  // play.
  emitter->setDisabled(true);
  EXPECT_TRUE(nothingSmallerNow());
  emitter->setDisabled(false);
  // Its smallest copy exactly the player's size is still edible.
  settings.minSizeMult = 50.0 / 90.0;
  emitter->setSettings(settings);
  ASSERT_NEAR(spawner->calcAreaFromWidth(90 * settings.minSizeMult), me->getArea(), 1e-9);
  EXPECT_FALSE(nothingSmallerNow());
  // Now the smallest copy is 90 x 0.6 = 54 wide, more than the player's 50.
  settings.minSizeMult = 0.6;
  emitter->setSettings(settings);
  EXPECT_TRUE(nothingSmallerNow());
}

TEST_F(GameWindowFailureTest, ScriptedEmittersAndTheBiggestPlayerDecide) {
  boost::shared_ptr<ElementEntity> small = player(20);
  EXPECT_TRUE(nothingSmallerNow());
  game.addScriptedEntityEmitting("bigfish", 1e9);
  EXPECT_TRUE(nothingSmallerNow());
  // The smallest area named so far is the one that counts, so the minnow takes over from the big
  // fish. It equals the player's own area, which is still edible.
  game.addScriptedEntityEmitting("minnow", small->getArea());
  EXPECT_DOUBLE_EQ(game.getSmallestScriptedEmitting(), small->getArea());
  EXPECT_FALSE(nothingSmallerNow());

  FailingGame two;
  two.setCurrentLevel(level);
  boost::shared_ptr<ElementEntity> a = makeRoundEntity(0, 0, 20), b = makeRoundEntity(0, 0, 60);
  a->setSizeFromWidth();
  b->setSizeFromWidth();
  // The empty entry comes first to show that the search for the biggest player passes over it. The
  // food of 55 is too big for the player of 20 but not for the one of 60, which is last in the
  // list.
  two.addPlayer(boost::shared_ptr<ElementEntity>());
  two.addPlayer(a);
  two.addPlayer(b);
  boost::shared_ptr<ElementEntity> food = edible(55);
  two.setTimeSinceAte(1000);
  // The bigger player can still eat it.
  EXPECT_FALSE(two.isNothingSmallerLeft());
  two.setCurrentLevel(nullptr);
}

TEST_F(GameWindowFailureTest, NoPlayersNeverFailAndNoSubLevelAlwaysDoes) {
  // Without scripted emitters the smallest area is the largest double, so the comparison with a
  // player's area finds nothing to eat there.
  EXPECT_EQ(game.getSmallestScriptedEmitting(), std::numeric_limits<double>::max());
  edible(10);
  EXPECT_FALSE(nothingSmallerNow());
  // A list holding just an empty entry counts as having no players, so there is still no loss.
  game.addPlayer(boost::shared_ptr<ElementEntity>());
  EXPECT_FALSE(nothingSmallerNow());
  player(50);
  EXPECT_FALSE(nothingSmallerNow());
  game.setCurrentLevel(nullptr);
  EXPECT_TRUE(nothingSmallerNow());
  // A level without an engine gives the same answer as no level at all, although a player is in
  // the list.
  Level bare;
  game.setCurrentLevel(&bare);
  EXPECT_TRUE(nothingSmallerNow());
  // The bare level ends with this test, so the game must not keep pointing at it.
  game.setCurrentLevel(level);
}

} // namespace
