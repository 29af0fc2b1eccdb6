/*
 * Checks when the play screen offers its boost tip, by putting a game double into a chosen state
 * and calling updateBoostTip once per check. The sub-level's name first sets a once or an always
 * flag; the update then weighs the sub-level time, the spacing since the last tip, each player's
 * idle time and the control method. A shown tip is a call to the script function
 * boostTipLaterInGame, which the fixture replaces with a counter, so tests read the outcome from
 * the script as well as from the game's flags. The find functions must run after each change of
 * sub-level, as the update relies on their flags.
 */
#include "game/core/script/ScriptHostTestSupport.h"

#include <boost/make_shared.hpp>

#include <string>
#include <vector>

#include "core/Options.h"
#include "entity/ElementEntity.h"
#include "entity/control/ControllerGreyGoo.h"
#include "game/entity/PlayScreenDoubles.h"
#include "play/TipWindow.h"
#include "world/Level.h"

namespace {

// A player controller that has gone that long without steering hard.
class IdleGoo : public ControllerGreyGoo {
public:
  // Answers with a fixed idle time, so a test needs no real input and no waiting to reach a
  // threshold.
  explicit IdleGoo(double seconds) : m_idle(seconds) {}
  double getTimeSinceStrongInput() const override { return m_idle; }

private:
  double m_idle;
};

class NamedLevel : public Level {
public:
  explicit NamedLevel(const std::string &name) { m_name = name; }
};

// The play screen's boost-tip state, set by the test. It borrows a tip
// window when it has none of its own.
class TipGame : public RecordingGameWindow {
public:
  TipGame() {
    // A window is made only if the base class left the pointer null; it starts hidden because a
    // visible one holds the boost tip back.
    if (!m_tipWindow) {
      m_borrowedTip.reset(new TipWindow(nullptr));
      m_tipWindow = m_borrowedTip.get();
    }
    m_tipWindow->setVisible(false);
  }
  // This body runs before the members and the base class are destroyed, so the base never sees a
  // pointer to the borrowed window once it is freed.
  ~TipGame() override {
    if (m_borrowedTip)
      m_tipWindow = nullptr;
  }
  void setSubLevelTime(double t) { m_subLevelTime = t; }
  void setTimeSinceKeyboard(double t) { m_timeSinceKeyboard = t; }
  void setTimeSinceGamepad(double t) { m_timeSinceGamepad = t; }
  void setTimeSinceBoostTip(double t) { m_timeSinceBoostTip = t; }
  double timeSinceBoostTip() const { return m_timeSinceBoostTip; }
  bool boostTipShown() const { return m_boostTipShown; }
  bool boostTipOnce() const { return m_boostTipOnce; }
  bool boostTipAlways() const { return m_boostTipAlways; }
  // A player whose first controller has idled that long; a negative time
  // gives it no controller.
  void addIdlePlayer(double seconds) {
    boost::shared_ptr<ElementEntity> player = boost::make_shared<ElementEntity>();
    if (seconds >= 0.0)
      player->addController(new IdleGoo(seconds));
    addPlayer(player);
    // Keeps the player alive after this function returns, whatever addPlayer itself holds on to.
    m_ownPlayers.push_back(player);
  }

private:
  std::unique_ptr<TipWindow> m_borrowedTip;
  std::vector<boost::shared_ptr<ElementEntity>> m_ownPlayers;
};

class GameWindowBoostTipTest : public ScriptHostFixture {
protected:
  void SetUp() override {
    ScriptHostFixture::SetUp();
    // The counter is a script global, defined before any game double exists; the stub's only
    // effect is to add one.
    run("boostTipCalls = 0\nfunction boostTipLaterInGame() boostTipCalls = boostTipCalls + 1 end");
  }
  void TearDown() override {
    // The control method is kept in the Options singleton and would otherwise carry over into the
    // next test.
    Options::deleteInstance();
    ScriptHostFixture::TearDown();
  }
  int calls() { return std::stoi(eval("boostTipCalls")); }
};

TEST_F(GameWindowBoostTipTest, SubLevelNamesChooseOnceAlwaysOrNever) {
  struct Case {
    const char *name;
    // The names are compared whole and by exact case: at_atlantis1_12 is on the always list while
    // at_atlantis1_1 is on neither, and upper case or a trailing space makes a listed name
    // unknown.
    bool once, always;
  } cases[] = {{"pc_ants1easy_1", true, false},   {"hh_snowballfight1_1", true, false},
               {"pc_paperclip3_4part2", true, false}, {"at_atlantis1_12", false, true},
               {"hh_iceresurfacer1_1", false, true},  {"at_sub3_1", false, true},
               {"at_atlantis1_1", false, false},      {"PC_ANTS1_1", false, false},
               {"pc_ants1_1 ", false, false},         {"", false, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    TipGame game;
    NamedLevel level(c.name);
    game.setCurrentLevel(&level);
    game.findBoostTipOnceLevels();
    game.findBoostTipAlwaysLevels();
    EXPECT_EQ(game.boostTipOnce(), c.once);
    EXPECT_EQ(game.boostTipAlways(), c.always);
    // The level is declared after the game and so is destroyed first; the game has to drop its
    // pointer before that.
    game.setCurrentLevel(nullptr);
  }
  // Without a sub-level the flags stay as they were.
  TipGame game;
  NamedLevel level("at_flying1_3");
  game.setCurrentLevel(&level);
  game.findBoostTipAlwaysLevels();
  // The always flag was set by at_flying1_3. With no current level both functions return without
  // clearing it.
  game.setCurrentLevel(nullptr);
  game.findBoostTipOnceLevels();
  game.findBoostTipAlwaysLevels();
  EXPECT_TRUE(game.boostTipAlways());
}

TEST_F(GameWindowBoostTipTest, TheTipNeedsLongIdlePlayersTheRightInputAndSpacing) {
  // The rows sit on both sides of each limit: 30.0 s into the sub-level is too early and 30.1 is
  // enough, a spacing of 60.0 is refused and 60.01 accepted, and a keyboard used 10 s ago still
  // counts while 10.01 does not. Apart from the changed value, each refusing row would pass, so it
  // fails for the reason it names.
  struct Case {
    const char *what;
    const char *level;
    int method;
    double subLevelTime, keyboard, gamepad, sinceTip;
    std::vector<double> idle;
    bool shows;
  } cases[] = {
      {"the first tip may come at once", "at_flying1_1", CONTROL_JOYSTICK, 30.1, 1000, 1000, 1000, {31}, true},
      {"not in the first 30 s of the sub-level", "at_flying1_1", CONTROL_JOYSTICK, 30.0, 0, 0, 1000, {31}, false},
      {"not within 60 s of the last tip", "at_flying1_1", CONTROL_JOYSTICK, 100, 0, 0, 60.0, {31}, false},
      {"just after 60 s", "at_flying1_1", CONTROL_JOYSTICK, 100, 0, 0, 60.01, {31}, true},
      {"a player steered within 30 s", "at_flying1_1", CONTROL_JOYSTICK, 100, 0, 0, 1000, {30.0}, false},
      {"every player must idle", "at_flying1_1", CONTROL_JOYSTICK, 100, 0, 0, 1000, {31, 29}, false},
      {"both players idle", "at_flying1_1", CONTROL_MOUSEKEYBOARD, 100, 5, 1000, 1000, {31, 45}, true},
      {"a player without a controller never idles", "at_flying1_1", CONTROL_JOYSTICK, 100, 0, 0, 1000, {31, -1},
       false},
      {"mouse and keyboard: keyboard used 10 s ago", "at_flying1_1", CONTROL_MOUSEKEYBOARD, 100, 10, 1000, 1000,
       {31}, true},
      {"mouse and keyboard: pad used 10 s ago", "at_flying1_1", CONTROL_MOUSEKEYBOARD, 100, 1000, 10, 1000, {31},
       true},
      {"mouse and keyboard: neither touched for 10 s", "at_flying1_1", CONTROL_MOUSEKEYBOARD, 100, 10.01, 10.01,
       1000, {31}, false},
      {"accelerometer always passes", "at_flying1_1", CONTROL_ACCELEROMETER, 100, 1000, 1000, 1000, {31}, true},
      {"physical joystick always passes", "at_flying1_1", CONTROL_PHYSICALJOYSTICK, 100, 1000, 1000, 1000, {31},
       true},
      {"touch never passes", "at_flying1_1", CONTROL_TOUCH, 100, 0, 0, 1000, {31}, false},
      {"trackpad never passes", "at_flying1_1", CONTROL_TRACKPAD, 100, 0, 0, 1000, {31}, false},
      {"other sub-levels never show it", "at_atlantis1_1", CONTROL_JOYSTICK, 100, 0, 0, 1000, {31}, false},
      {"a once-only sub-level", "pc_guard1_1", CONTROL_JOYSTICK, 100, 0, 0, 1000, {31}, true},
      {"no players, no tip", "at_flying1_1", CONTROL_JOYSTICK, 100, 0, 0, 1000, {}, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // The script state lives through the whole loop, so the counter has to start again for each
    // row.
    run("boostTipCalls = 0");
    TipGame game;
    NamedLevel level(c.level);
    game.setCurrentLevel(&level);
    game.findBoostTipOnceLevels();
    game.findBoostTipAlwaysLevels();
    // The last row has an empty idle list: the game is set to one player but none is added, and a
    // check over no players must not pass as if all were idle.
    game.setNumPlayers(c.idle.size() > 1 ? 2 : 1);
    Options::getInstance()->setControlMethod(c.method);
    game.setSubLevelTime(c.subLevelTime);
    game.setTimeSinceKeyboard(c.keyboard);
    game.setTimeSinceGamepad(c.gamepad);
    game.setTimeSinceBoostTip(c.sinceTip);
    for (double idle : c.idle)
      game.addIdlePlayer(idle);
    game.updateBoostTip();
    EXPECT_EQ(calls(), c.shows ? 1 : 0);
    EXPECT_EQ(game.boostTipShown(), c.shows);
    // Only a shown tip restarts the spacing; a refusal must leave the time as it was, or the tip
    // would be pushed back again and again.
    EXPECT_EQ(game.timeSinceBoostTip(), c.shows ? 0.0 : c.sinceTip);
    game.setCurrentLevel(nullptr);
  }
}

TEST_F(GameWindowBoostTipTest, OnceOnlyShowsOnceAndAnOpenTipWindowHoldsItBack) {
  Options::getInstance()->setControlMethod(CONTROL_JOYSTICK);
  TipGame game;
  NamedLevel once("at_zeus1_2"), again("at_tower1_1"), onceMore("at_zeus1_1");
  game.setCurrentLevel(&once);
  game.findBoostTipOnceLevels();
  game.findBoostTipAlwaysLevels();
  game.setSubLevelTime(100);
  game.addIdlePlayer(100);

  // An open tip window keeps the flags and the spacing as they were.
  game.getTipWindow()->setVisible(true);
  game.updateBoostTip();
  EXPECT_EQ(calls(), 0);
  EXPECT_FALSE(game.boostTipShown());
  // This test has not set the spacing, so 1000 is the value the game starts with. Being over 60,
  // it lets the first tip come without a wait.
  EXPECT_EQ(game.timeSinceBoostTip(), 1000.0);
  game.getTipWindow()->setVisible(false);

  game.updateBoostTip();
  EXPECT_EQ(calls(), 1);
  // With the spacing satisfied again, only the shown flag can be what stops a second tip.
  game.setTimeSinceBoostTip(1000);
  game.updateBoostTip();
  EXPECT_EQ(calls(), 1);
  // A change to another once-only sub-level recomputes the flags but keeps
  // the shown flag.
  game.setCurrentLevel(&onceMore);
  game.findBoostTipOnceLevels();
  game.findBoostTipAlwaysLevels();
  // The last refusal left the spacing at 1000, so here too the kept flag is the only thing in the
  // way.
  game.updateBoostTip();
  EXPECT_EQ(calls(), 1);
  // On a sub-level that always may, it comes again after each 60 s.
  game.setCurrentLevel(&again);
  game.findBoostTipOnceLevels();
  game.findBoostTipAlwaysLevels();
  game.setTimeSinceBoostTip(61);
  game.updateBoostTip();
  EXPECT_EQ(calls(), 2);
  // The tip just shown put the spacing back to 0, so an immediate second call is refused even on
  // an always sub-level.
  game.updateBoostTip();
  EXPECT_EQ(calls(), 2);
  game.setTimeSinceBoostTip(60.5);
  game.updateBoostTip();
  EXPECT_EQ(calls(), 3);
  game.setCurrentLevel(nullptr);
}

// A level script that fails is reported by the host; the play screen goes
// on.
TEST_F(GameWindowBoostTipTest, MissingOrFailingScriptIsLoggedAndTheTipCountsAsShown) {
  // Removes the stub, so the game calls a function that does not exist.
  run("boostTipLaterInGame = nil");
  Options::getInstance()->setControlMethod(CONTROL_JOYSTICK);
  TipGame game;
  NamedLevel level("at_flying1_2");
  game.setCurrentLevel(&level);
  game.findBoostTipAlwaysLevels();
  game.setSubLevelTime(100);
  game.addIdlePlayer(100);
  game.updateBoostTip();
  // The flag and the spacing are set although the call failed, so a broken script is not tried
  // again, and logged again, on the very next update.
  EXPECT_TRUE(game.boostTipShown());
  EXPECT_EQ(game.timeSinceBoostTip(), 0.0);
  EXPECT_FALSE(logLines().empty());
  game.setCurrentLevel(nullptr);
}

} // namespace
