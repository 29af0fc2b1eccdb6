/*
 * Drives the play screen headless through whole level starts and checks what each start leaves
 * behind: cameras, players and their marks, script order, timers, resumed progress and the pause
 * button. The fixture builds on the demo tree, sets a 1920 x 1080 display and makes a new screen
 * for each test. A test sets the options it needs, calls loadLevel and reads the screen back; the
 * options must be set first, since the start is what applies them. Situations the demo levels do
 * not offer come from one-room variants, written into the levels folder as edited copies before
 * they are loaded. Starts that end early or leave a player out are recognised by the text they put
 * in the log file.
 */
#include "game/world/DemoTreeSupport.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "DemoLevels.h"
#include "core/LevelDefinitions.h"
#include "core/LevelProgress.h"
#include "core/MidLevelProgress.h"
#include "core/script/ScriptCoroutines.h"
#include "core/script/ScriptManager.h"
#include "core/script/ScriptValue.h"
#include "entity/ElementEntity.h"
#include "entity/looks/VisualRepPaperclipBall.h"
#include "entity/looks/VisualRepUFOSide.h"
#include "entity/looks/VisualRepUFOTopDown.h"
#include "entity/parts/EntityTrail.h"
#include "play/BitmapNumberManager.h"
#include "world/Camera.h"
#include "play/GameWindow.h"
#include "play/HelperArrows.h"
#include "play/PointsRecord.h"
#include "world/SubLevelGlobals.h"
#include "play/TimerDisplay.h"
#include "play/PauseButton.h"
#include "core/DisplayModes.h"
#include "play/PowerHats.h"
#include "shell/Timer.h"
#include "DemoRoom.h"
#include "world/ElementEngine.h"
#include "world/Layer.h"
#include "world/ElementGooStart.h"
#include "world/Level.h"
#include "world/MultiLevel.h"

namespace {

// The view sizes and scales in the camera cases are worked out from this display size, so changing
// it means working out that table again.
const int W = 1920, H = 1080;

// The play screen with the run's counters the tests set directly.
class StartedScreen : public GameWindow {
public:
  bool boostTipOnce() const { return m_boostTipOnce; }
  bool boostTipShown() const { return m_boostTipShown; }
  // Writes the counters straight into the base's members, so a test gets a run of a known length
  // without stepping frames. The next loadLevel then has values it must either reset or replace
  // with the stored ones.
  void setRun(double levelTime, bool cheated) {
    m_levelTime = levelTime;
    m_cheated = cheated;
  }
};

// A file that cannot be opened reads as empty text. writeVariant checks for that on the settings
// file, and a log not yet written simply contains no message. Binary mode keeps the bytes
// unchanged, which the copy of a room's .bin file needs.
std::string readText(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Replaces a file that is already there. The stream closes on return, so the text is on disk
// before the caller goes on to load it.
void writeText(const std::string &path, const std::string &text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

// Works on its own copy of the text and returns it. The pattern must not be empty: an empty one
// matches at every position and the loop would not end.
std::string replaceAll(std::string text, const std::string &from, const std::string &to) {
  // The search goes on behind the inserted text, so a replacement that contains the pattern is not
  // matched again. With "aa", from "a" to "aa": the match at 0 gives "aaa", the search resumes at
  // 2 and gives "aaaa", then resumes at 4 and finds nothing.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// The demo play multi-level started headless on a 1920 x 1080 display.
class LevelStartTest : public DemoTreeFixture {
protected:
  void SetUp() override {
    DemoTreeFixture::SetUp();
    // A failed ASSERT in the base's SetUp only returns from that function, so it has to be asked
    // for here before building on a tree that may be incomplete.
    if (HasFatalFailure())
      return;
    DisplayModes::createInstance(W, H, {KDisplayMode{W, H, 32, 60}});
    // The options have to report the size of the one mode just offered, because the expected view
    // sizes rest on it.
    ASSERT_EQ(Options::getInstance()->getWidth(), W);
    screen.reset(new StartedScreen());
  }
  // Undoes SetUp backwards: the screen goes before the singletons it worked with, and the demo
  // tree goes last. Deleting the instances keeps progress, definitions and hats of one test from
  // reaching the next.
  void TearDown() override {
    screen.reset();
    ScriptManager::deleteInstance();
    MidLevelProgress::deleteInstance();
    LevelProgress::deleteInstance();
    LevelDefinitions::deleteInstance();
    PowerHats::deleteInstance();
    BitmapNumberManager::deleteInstance();
    Timer::deleteInstance();
    DisplayModes::deleteInstance();
    DemoTreeFixture::TearDown();
  }

  // The option is stored as "horizontal", hence the negation. A vertical split puts the views side
  // by side, 960 x 1080 each; the other puts them one above the other, 1920 x 540 each. Call it
  // before loadLevel.
  void setSplit(bool on, bool vertical) {
    Options::getInstance()->setSavedSplitScreen(on);
    Options::getInstance()->setSavedSplitScreenHorizontal(!vertical);
  }

  // A one-room multi-level made from the play multi-level's first room,
  // with its settings file changed by the replacements.
  void writeVariant(const std::string &name,
                    const std::vector<std::pair<std::string, std::string>> &replacements) {
    // A variant consists of three files under the new name: the room's settings, edited as text,
    // the room's .bin copied byte for byte, and a multi-level file that names only this room.
    const std::string levels = Paths::getInstance()->getLevelsFolder();
    const std::string room = DemoLevels::kPlayMultiLevelParts[0];
    std::string settings = readText(levels + room + ".xml");
    ASSERT_FALSE(settings.empty());
    for (const auto &r : replacements) {
      // A pattern that is not in the settings would leave the room unchanged, and the test would
      // then check the ordinary level without noticing. The message names the missing text.
      ASSERT_NE(settings.find(r.first), std::string::npos) << r.first;
      // Replacements apply in the order given, each to the result of the one before, and change
      // every occurrence in the file.
      settings = replaceAll(settings, r.first, r.second);
    }
    writeText(levels + name + "_1.xml", settings);
    writeText(levels + name + "_1.bin", readText(levels + room + ".bin"));
    std::string multi = readText(MultiLevel::makeFilePath(DemoLevels::kPlayMultiLevelName));
    // The second room gets a fixed name first, so that its entry can be found below whatever the
    // demo level calls it.
    multi = replaceAll(multi, DemoLevels::kPlayMultiLevelParts[1], "unused_room");
    multi = replaceAll(multi, room, name + "_1");
    // Only the first room: the second names a file that is not there.
    const size_t second = multi.find("<level name=\"unused_room\"");
    ASSERT_NE(second, std::string::npos);
    // Cuts from the start of the entry through its closing "/>"; the 2 covers those two
    // characters. An entry starting at 100 with "/>" at 140 loses the 42 characters 100 to 141.
    // This relies on the entry being a single self-closing element.
    multi.erase(second, multi.find("/>", second) + 2 - second);
    writeText(MultiLevel::makeFilePath(name), multi);
  }

  // Reads the file afresh on each call, so a check sees what was logged up to that moment.
  std::string logText() { return readText(Paths::getInstance()->getUserFolder() + "debugfile.txt"); }

  std::unique_ptr<StartedScreen> screen;
};

TEST_F(LevelStartTest, TheDemoTreeHoldsThePlayAndBenchLevels) {
  MultiLevel play(nullptr);
  play.load(DemoLevels::kPlayMultiLevelName);
  ASSERT_EQ(play.getNumLevels(), 2);
  EXPECT_EQ(play.getTipScriptFunction(), "tips_office");
  for (int i = 0; i < 2; ++i) {
    Level *level = play.getLevel(i);
    EXPECT_EQ(level->getName(), DemoLevels::kPlayMultiLevelParts[i]);
    int single = 0, first = 0, second = 0;
    // The flags add up as 0 or 1, so a start that serves several roles counts under each of them.
    // Other tests rely on exactly one start per role, for example when they switch one role off
    // and expect a fallback or a missing player.
    for (const auto &start : level->getGooStarts()) {
      single += start->isSinglePlayer();
      first += start->isMultiplayer1();
      second += start->isMultiplayer2();
    }
    EXPECT_EQ(single, 1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
  }
  EXPECT_EQ(specialLevelIndex(DemoLevels::kPlayMultiLevelParts[1]), 32) << "a transition of its own";

  // Loaded without a screen, so no start adds players and the count covers only what the room
  // itself holds.
  MultiLevel bench(nullptr);
  bench.load(DemoLevels::kBenchMultiLevelName);
  ASSERT_EQ(bench.getNumLevels(), 1);
  std::vector<boost::shared_ptr<ElementEntity>> entities;
  bench.getLevel(0)->getElementEngine()->collectEntities(entities);
  EXPECT_EQ(entities.size(), DemoLevels::kBenchEntityCount);
}

TEST_F(LevelStartTest, CamerasFollowThePlayerCountAndTheSplit) {
  // The split counts only with two players; alone, it changes nothing. Two players without a split
  // share one camera in mode 1. The square root of 1920 x 1080 is 1440, which gives scale 1 for
  // the whole display and about 1.414 for a 960 x 1080 view. A 1920 x 540 view has the same area
  // but is expected at 2.0, which is 1080 / 540, so the area alone does not settle the scale.
  struct Case {
    int players;
    bool split, vertical;
    int cameras, mode;
    int activeWidth, activeHeight;
    double scale;
  } cases[] = {
      {1, false, true, 1, 0, 1920, 1080, 1.0},
      {1, true, true, 1, 0, 1920, 1080, 1.0},
      {2, false, true, 1, 1, 1920, 1080, 1.15},
      {2, true, true, 2, 0, 960, 1080, 1440.0 / std::sqrt(960.0 * 1080.0)},
      {2, true, false, 2, 0, 1920, 540, 2.0},
  };
  // All cases run on the same screen, so each load must also replace the cameras, players and
  // arrows of the case before: going from one camera to two, none may be left over.
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.players << " players, split " << c.split << " vertical "
                                    << c.vertical);
    setSplit(c.split, c.vertical);
    screen->loadLevel(DemoLevels::kPlayMultiLevelName, c.players, -1);
    ASSERT_TRUE(screen->hasMultiLevel());
    EXPECT_EQ(screen->getNumPlayers(), c.players);
    EXPECT_EQ(screen->getPlayerEntityCount(), c.players);
    EXPECT_EQ(screen->getHelperArrowsCount(), c.players);
    ASSERT_EQ(screen->getCameraCount(), c.cameras);
    // The active size is that of one view, not of the display, so it shrinks to half in the split
    // cases.
    EXPECT_EQ(Options::getInstance()->getActiveWidth(), c.activeWidth);
    EXPECT_EQ(Options::getInstance()->getActiveHeight(), c.activeHeight);
    for (int i = 0; i < c.cameras; ++i) {
      Camera *camera = screen->getCamera(i);
      EXPECT_EQ(camera->getMode(), c.mode);
      EXPECT_NEAR(camera->getTargetScale(), c.scale, 1e-9);
      EXPECT_EQ(camera->getLevel(), screen->getCurrentLevel());
    }
  }
}

TEST_F(LevelStartTest, PlayersAreTheWorldsCreatureOnTheirStarts) {
  screen->loadLevel(DemoLevels::kPlayMultiLevelName, 2, -1);
  Level *level = screen->getCurrentLevel();
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->getName(), DemoLevels::kPlayMultiLevelParts[0]);
  EXPECT_EQ(screen->getWorld(), 0);
  EXPECT_EQ(screen->getWorldType(), 0);
  // Reports whether the second player had to take a start that is not its own. The demo room has
  // one for it, so it must stay false.
  bool fellBack = false;
  const boost::shared_ptr<ElementGooStart> starts[] = {screen->findFirstPlayerGooStart(level),
                                                       screen->findSecondPlayerGooStart(level, fellBack)};
  EXPECT_FALSE(fellBack);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    boost::shared_ptr<ElementEntity> player = screen->getPlayer(i);
    ASSERT_TRUE(player);
    EXPECT_EQ(player->getDefinitionName(), "paperclipball");
    EXPECT_EQ(player->getScriptName(), "player_" + std::to_string(i));
    // The player must also be registered under its script name, and the registry must hand out the
    // same object, not a copy.
    EXPECT_EQ(ScriptableEntities::getInstance()->findEntity("player_" + std::to_string(i)), player);
    EXPECT_EQ(player->getPosition().x, starts[i]->getPosition().x);
    EXPECT_EQ(player->getPriority(), starts[i]->getPriority());
    EXPECT_EQ(player->getLevel(), level);
    // Player and start share a layer as well as a priority; on another layer the player would be
    // drawn and updated apart from its surroundings.
    EXPECT_EQ(level->getElementEngine()->findLayerOfElement(player.get()),
              level->getElementEngine()->findLayerOfElement(starts[i].get()));
    EXPECT_EQ(screen->getHelperArrows(i)->getPlayer(), player);
  }
  // This is the entitytype number in the demo room's settings, the one the variants below replace
  // to get other creatures.
  EXPECT_EQ(screen->getFirstGooStartPlayerType(), 12);
}

TEST_F(LevelStartTest, WithoutASecondPlayerStartBothShareTheSinglePlayerOne) {
  // Only the second player is moved to the single-player start. The first still has its own start,
  // which lies at another x, as the last check shows.
  writeVariant("nosecond", {{"multiplayer2=\"true\"", "multiplayer2=\"false\""}});
  screen->loadLevel("nosecond", 2, -1);
  ASSERT_EQ(screen->getPlayerEntityCount(), 2);
  boost::shared_ptr<ElementGooStart> single = screen->findSinglePlayerGooStart(screen->getCurrentLevel());
  ASSERT_TRUE(single);
  EXPECT_EQ(screen->getPlayer(1)->getPosition().x, single->getPosition().x);
  // Both starts of this priority would tie without the extra 1, for instance 5 for the start and 6
  // for the second player.
  EXPECT_EQ(screen->getPlayer(1)->getPriority(), single->getPriority() + 1) << "drawn over the first";
  EXPECT_NE(screen->getPlayer(0)->getPosition().x, single->getPosition().x) << "the first keeps its own";
}

TEST_F(LevelStartTest, APlayerWithoutStartOrCreatureIsSkippedWithALogLine) {
  // No start at all for one player.
  writeVariant("nostart", {{"singleplayer=\"true\"", "singleplayer=\"false\""}});
  screen->loadLevel("nostart", 1, -1);
  // The missing start costs only the player and its helper arrows; the multi-level itself stays
  // loaded. The two multiplayer starts are still in the room but do not stand in for a player
  // alone.
  ASSERT_TRUE(screen->hasMultiLevel());
  EXPECT_EQ(screen->getPlayerEntityCount(), 0);
  EXPECT_EQ(screen->getHelperArrowsCount(), 0);
  EXPECT_NE(logText().find("No goo start for player 0 in nostart_1"), std::string::npos);

  // A creature no world plays: no prototype to copy.
  writeVariant("nocreature", {{"entitytype=\"12\"", "entitytype=\"1\""}});
  screen->loadLevel("nocreature", 1, -1);
  EXPECT_EQ(screen->getPlayerEntityCount(), 0);
  EXPECT_NE(logText().find("No player prototype"), std::string::npos);
}

TEST_F(LevelStartTest, TwoPlayersWearHatsOrTheSecondIsMarked) {
  struct Case {
    const char *name;
    int entityType; // of the starts
    int worldType;
    bool hats;
  } cases[] = {
      {"hatsdragon", 15, 4, true},
      {"hatshippo", 16, 2, true},
      {"hatspaperclip", 12, 0, false},
  };
  // The paperclip case below reads the ball's own look, so the prototype is checked for it first.
  // A missing look then fails here and not in the middle of the cases.
  boost::shared_ptr<ElementEntity> ball = ElementEntityDefs::getInstance()->find("paperclipball");
  ASSERT_TRUE(ball);
  ASSERT_TRUE(ball->getPaperclipBallRep());
  ASSERT_TRUE(ball->isMoveModePaperclipBall());
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    writeVariant(c.name, {{"entitytype=\"12\"", "entitytype=\"" + std::to_string(c.entityType) + "\""}});
    screen->loadLevel(c.name, 2, -1);
    ASSERT_EQ(screen->getPlayerEntityCount(), 2);
    EXPECT_EQ(screen->getWorldType(), c.worldType);
    PowerHats *hats = PowerHats::getInstance();
    for (int i = 0; i < 2; ++i) {
      // The hat's key joins the world type and the player, so the two players are expected to wear
      // different entries of the same world. Without hats the expected value is null.
      PowerHat *expected =
          c.hats ? hats->findHat(PowerHats::hatKey(c.worldType, i == 0 ? "player1" : "player2")) : nullptr;
      if (c.hats) {
        // Without this, a hat missing from the table and a player without a hat would both be null
        // and compare equal, and the test would pass for nothing.
        ASSERT_NE(expected, nullptr);
      }
      EXPECT_EQ(screen->getPlayer(i)->getHat(), expected) << i;
    }
    if (!c.hats) {
      VisualRepPaperclipBall *first = screen->getPlayer(0)->getPaperclipBallRep();
      VisualRepPaperclipBall *second = screen->getPlayer(1)->getPaperclipBallRep();
      ASSERT_NE(first, nullptr);
      ASSERT_NE(second, nullptr);
      EXPECT_FALSE(first->getOneEye());
      EXPECT_TRUE(second->getOneEye()) << "only the second player's ball is marked";
    }
  }
  // One player wears nothing, even in a hat world.
  screen->loadLevel("hatsdragon", 1, -1);
  // The dragon variant's files from the loop are still in the levels folder, so it loads again
  // with just one player.
  ASSERT_EQ(screen->getPlayerEntityCount(), 1);
  EXPECT_EQ(screen->getPlayer(0)->getHat(), nullptr);
}

TEST_F(LevelStartTest, TheSaucerFliesTopDownOnlyWhereTheSubLevelSaysSo) {
  writeVariant("saucerside", {{"entitytype=\"12\"", "entitytype=\"17\""}});
  // Both variants have the same creature type and differ only in this setting, so a different
  // definition can come from nothing else. The world type stays 3 for both.
  writeVariant("saucertop", {{"entitytype=\"12\"", "entitytype=\"17\""},
                             {"usetopdownufo=\"false\"", "usetopdownufo=\"true\""}});
  const std::pair<const char *, const char *> cases[] = {{"saucerside", "ufo"}, {"saucertop", "ufo_top_down"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.first);
    screen->loadLevel(c.first, 1, -1);
    ASSERT_EQ(screen->getPlayerEntityCount(), 1);
    ASSERT_TRUE(screen->getPlayer(0));
    EXPECT_EQ(screen->getPlayer(0)->getDefinitionName(), c.second);
    EXPECT_EQ(screen->getWorldType(), 3);
  }
}

TEST_F(LevelStartTest, TheSecondPlayersSaucerShowsItsMarker) {
  writeVariant("twosaucers", {{"entitytype=\"12\"", "entitytype=\"17\""}});
  writeVariant("twoclaysaucers", {{"entitytype=\"12\"", "entitytype=\"13\""}});
  writeVariant("twosaucerstop", {{"entitytype=\"12\"", "entitytype=\"17\""},
                                 {"usetopdownufo=\"false\"", "usetopdownufo=\"true\""}});
  for (const char *name : {"twosaucers", "twoclaysaucers", "twosaucerstop"}) {
    SCOPED_TRACE(name);
    screen->loadLevel(name, 2, -1);
    ASSERT_EQ(screen->getPlayerEntityCount(), 2);
    for (int i = 0; i < 2; ++i) {
      ElementEntity *player = screen->getPlayer(i).get();
      ASSERT_NE(player, nullptr);
      EXPECT_EQ(player->getHat(), nullptr);
      // A saucer has either the side look or the top-down look, and the getter gives null for the
      // one it lacks. Comparing with i == 1 checks both directions: the second player is marked
      // and the first is not.
      if (VisualRepUFOSide *side = player->getUfoSideRep()) {
        EXPECT_EQ(side->isPlayerTwo(), i == 1) << i;
      } else {
        VisualRepUFOTopDown *top = player->getUfoTopDownRep();
        ASSERT_NE(top, nullptr) << i;
        EXPECT_EQ(top->isPlayerTwo(), i == 1) << i;
      }
    }
  }
}

TEST_F(LevelStartTest, TheMultiLevelScriptStartsBeforeTheSubLevelsOne) {
  screen->loadLevel(DemoLevels::kPlayMultiLevelName, 1, -1);
  ScriptValue value;
  ASSERT_TRUE(screen->getScriptRunner()->getVariable("playScriptsStarted", value));
  // The names stand in the order the scripts started, so this checks the order as well as that
  // both ran, and that neither ran twice.
  EXPECT_EQ(value.text, "pc_ants1,pc_ants1_1");
}

TEST_F(LevelStartTest, AnInterruptedRunResumesWithItsTimePointsAndCheatedFlag) {
  screen->loadLevel(DemoLevels::kPlayMultiLevelName, 1, -1);
  screen->setRun(42.5, true);
  screen->getPointsRecord()->restore(1234, 1200, 1500, 266, 30);
  // The store has to come before the next load, because a start without stored progress resets
  // these same values.
  screen->storeMidLevelProgress();

  screen->loadLevel(DemoLevels::kPlayMultiLevelName, 1, -1);
  EXPECT_EQ(screen->getCurrentLevel()->getName(), DemoLevels::kPlayMultiLevelParts[0]);
  EXPECT_DOUBLE_EQ(screen->getLevelTime(), 42.5);
  EXPECT_TRUE(screen->getCheated());
  EXPECT_EQ(screen->getPointsRecord()->getPoints(), 1234);
  EXPECT_EQ(screen->getPointsRecord()->getDamageTotal(), 30);

  // Without a save the run starts afresh.
  MidLevelProgress::getInstance()->remove(DemoLevels::kPlayMultiLevelName, screen->getDifficulty(), 1);
  // The removal above names the same level, difficulty and player count the run was stored under.
  // The screen still holds the resumed values at this point, so the zeros below show that the
  // start clears them.
  screen->loadLevel(DemoLevels::kPlayMultiLevelName, 1, -1);
  EXPECT_EQ(screen->getLevelTime(), 0.0);
  EXPECT_FALSE(screen->getCheated());
  EXPECT_EQ(screen->getPointsRecord()->getPoints(), 0);
}

TEST_F(LevelStartTest, RefusedAndMissingMultiLevelsEndTheStartWithALogLine) {
  // A path, a space, a dot and an empty name are each turned down before any file is looked for.
  // Letters, digits and underscores pass, as the longer name further down shows.
  for (const char *name : {"../levels/pc_ants1", "pc ants", "pc_ants1.xml", ""}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(isBareLevelName(name));
    screen->loadLevel(name, 1, -1);
    EXPECT_FALSE(screen->hasMultiLevel());
    EXPECT_EQ(screen->getPlayerEntityCount(), 0);
  }
  EXPECT_NE(logText().find("Refused multi-level name: ../levels/pc_ants1"), std::string::npos);
  EXPECT_TRUE(isBareLevelName("pc_ants1easy_2"));

  // A working level is loaded first so that the failing start has something to clear away. On an
  // empty screen the checks after it would hold anyway.
  screen->loadLevel(DemoLevels::kPlayMultiLevelName, 1, -1);
  ASSERT_TRUE(screen->hasMultiLevel());
  screen->loadLevel("no_such_level", 1, -1);
  EXPECT_FALSE(screen->hasMultiLevel()) << "the previous run's multi-level went too";
  EXPECT_EQ(screen->getCurrentLevel(), nullptr);
  EXPECT_EQ(screen->getCameraCount(), 0);
  EXPECT_NE(logText().find("Multi-level did not load: no_such_level"), std::string::npos);
  // A frame over nothing does nothing.
  screen->setVisible(true);
  // The screen was made visible because a hidden one skips its frame, and the call would then
  // prove nothing. Here it runs with no level and no camera.
  screen->updateSelf();
}

TEST_F(LevelStartTest, ALevelWithoutDefinitionRunsUntimedWhateverRanBefore) {
  // The campaign defines the play multi-level: it shows the timer.
  screen->loadLevel(DemoLevels::kPlayMultiLevelName, 1, -1);
  EXPECT_TRUE(screen->isTimed());
  EXPECT_EQ(screen->getTimeLimit(), 36000000.0);
  EXPECT_TRUE(screen->getTimerDisplay()->isVisible());
  // Has to be asked before the variant loads, since that load writes this very text into the log.
  EXPECT_EQ(logText().find("level definition not found"), std::string::npos);

  // With no replacements the room is an exact copy; only the name is new, and no definition exists
  // for that name.
  writeVariant("nodefinition", {});
  screen->loadLevel("nodefinition", 1, -1);
  ASSERT_TRUE(screen->hasMultiLevel());
  EXPECT_FALSE(screen->isTimed());
  EXPECT_FALSE(screen->getTimerDisplay()->isVisible());
  // Not the 36000000 of the level before: the limit goes back to its default even though the run
  // is untimed.
  EXPECT_EQ(screen->getTimeLimit(), 10.0);
  EXPECT_NE(logText().find("level definition not found"), std::string::npos);
  EXPECT_EQ(screen->getPointsRecord()->getDamageFactor(), 1.0);
}

TEST_F(LevelStartTest, TheLevelStartResetsTheRun) {
  screen->loadLevel(DemoLevels::kPlayMultiLevelName, 1, -1);
  // From here each call leaves a trace of a run in the screen. Nothing is stored as progress, so
  // the second load is a fresh start and not a resume.
  screen->setRun(30.0, true);
  screen->addSpecialEaten();
  screen->addCanGetStuckArea(0, 0, 10, 10, 1);
  screen->addScriptedEntityEmitting("spawner", 50.0);
  screen->setWon(true);
  screen->loadLevel(DemoLevels::kPlayMultiLevelName, 1, -1);
  EXPECT_EQ(screen->getLevelTime(), 0.0);
  EXPECT_FALSE(screen->getCheated());
  EXPECT_FALSE(screen->isWon());
  EXPECT_EQ(screen->getSpecialEaten(), 0);
  // The point lies inside the area added above, so any result but -1 would mean that the area
  // survived the start.
  EXPECT_EQ(screen->findCanGetStuckArea(Point2D(5, 5)), -1);
  // The largest double is the answer when no emitting entity is registered; the 50.0 from above
  // would be smaller and show up here.
  EXPECT_EQ(screen->getSmallestScriptedEmitting(), std::numeric_limits<double>::max());
  EXPECT_EQ(screen->getPlayerEntityCount(), 1);
  EXPECT_EQ(screen->getCameraCount(), 1);
}

} // namespace

namespace {

TEST_F(LevelStartTest, TheNextSubLevelRebuildsThePlayersAndStartsItsScript) {
  screen->loadLevel(DemoLevels::kPlayMultiLevelName, 1, -1);
  // The shared pointer keeps the first room's player alive across the change, so comparing the new
  // player with it is meaningful.
  const boost::shared_ptr<ElementEntity> player = screen->getPlayer(0);
  ASSERT_TRUE(player);
  EXPECT_EQ(screen->getSpecialLevelIndex(), -1);
  EXPECT_TRUE(screen->boostTipOnce()) << "the first room shows the boost tip once";
  screen->nextSubLevel();
  EXPECT_FALSE(screen->boostTipOnce());
  Level *second = screen->getCurrentLevel();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->getName(), DemoLevels::kPlayMultiLevelParts[1]);
  EXPECT_EQ(screen->getSpecialLevelIndex(), 32);
  // The index is also kept in a static that does not belong to the screen, and the two must agree
  // after each change of room.
  EXPECT_EQ(SubLevelGlobals::getSpecialLevelIndex(), 32);
  ASSERT_TRUE(screen->getPlayer(0));
  EXPECT_NE(screen->getPlayer(0), player) << "the player is made anew";
  EXPECT_EQ(screen->getPlayer(0)->getDefinitionName(), player->getDefinitionName());
  EXPECT_EQ(screen->getPlayer(0)->getLevel(), second);
  ASSERT_EQ(screen->getPreviousPlayers().size(), 1u);
  EXPECT_EQ(screen->getPreviousPlayers()[0], player) << "the old one stays behind";
  EXPECT_EQ(screen->getCamera(0)->getLevel(), second);
  ScriptValue value;
  ASSERT_TRUE(screen->getScriptRunner()->getVariable("playScriptsStarted", value));
  // The list grows by the second room only. The multi-level's own script keeps running through the
  // change and is not started again.
  EXPECT_EQ(value.text, "pc_ants1,pc_ants1_1,pc_ants1_2");

  // The change is drawn from the transition camera over the outgoing room.
  MultiLevel *multi = screen->getMultiLevel();
  ASSERT_TRUE(multi->isInTransition());
  Camera *camera = screen->getCamera(0);
  // Moves the play camera to a known spot, so that the outgoing camera's position has to come from
  // converting this point and not from a default.
  camera->setPosition(Point2D(100, 50));
  screen->prepareTransitionView(camera);
  Camera &outgoing = screen->getTransitionCamera();
  EXPECT_EQ(outgoing.getLevel(), multi->getPreviousLevel());
  const Point2D expected = multi->convertPointToPreviousLevel(camera->getPosition());
  EXPECT_NEAR(outgoing.getPosition().x, expected.x, 1e-9);
  // Position and scale are converted into the previous room's measure, because the outgoing room
  // is drawn in its own coordinates.
  EXPECT_NEAR(outgoing.getScale(), multi->convertLengthToPreviousLevel(camera->getScale()), 1e-12);
  for (int i = 0; i < 2; ++i) {
    const ViewParams &params = screen->getTransitionViewParams(i);
    EXPECT_TRUE(params.active);
    // The two views share both cameras and the ratio and differ only in direction: the first runs
    // in reverse, the second forwards.
    EXPECT_EQ(params.reverse, i == 0);
    EXPECT_EQ(params.playCamera, camera);
    EXPECT_EQ(params.transitionCamera, &outgoing);
    // The ratio goes the other way from the scale above: it is the length in the current room of
    // one unit of the previous one.
    EXPECT_NEAR(params.ratio, multi->convertLengthFromPreviousLevel(1.0), 1e-12);
  }

  // The last sub-level has no next one.
  screen->nextSubLevel();
  EXPECT_EQ(screen->getCurrentLevel(), second);
}

TEST_F(LevelStartTest, AResumeOnALaterSubLevelStartsThere) {
  screen->loadLevel(DemoLevels::kPlayMultiLevelName, 1, -1);
  screen->nextSubLevel();
  screen->setRun(12.0, false);
  screen->storeMidLevelProgress();
  screen->loadLevel(DemoLevels::kPlayMultiLevelName, 1, -1);
  EXPECT_EQ(screen->getCurrentLevel()->getName(), DemoLevels::kPlayMultiLevelParts[1]);
  // nextSubLevel leaves the multi-level in transition, but a resume goes straight to the stored
  // room and has no outgoing room to show.
  EXPECT_FALSE(screen->getMultiLevel()->isInTransition()) << "a jump shows no change";
  EXPECT_DOUBLE_EQ(screen->getLevelTime(), 12.0);
  EXPECT_EQ(logText().find("startOnSubLevel:"), std::string::npos);
}

TEST_F(LevelStartTest, FramesOfPlayCountTimeUnlessFrozenAndStopTheLevelTimeOnceWon) {
  screen->loadLevel(DemoLevels::kPlayMultiLevelName, 1, -1);
  // The step length is a global shared by the whole test program, so its value is kept here and
  // put back at the end.
  const double savedStep = g_stepTime;
  g_stepTime = 0.02;
  // A hidden screen does nothing.
  screen->setVisible(false);
  screen->updateSelf();
  EXPECT_EQ(screen->getPlayTime(), 0.0);
  screen->setVisible(true);
  // The level's tip script opens the tip, which holds play until it closes.
  ASSERT_TRUE(screen->isTipShown());
  screen->updateSelf();
  EXPECT_EQ(screen->getPlayTime(), 0.0);
  screen->setTipShown(false);
  for (int i = 0; i < 5; ++i)
    screen->updateSelf();
  // Five frames of 0.02 make 0.1. The frames before, hidden and under the tip, must have added
  // nothing.
  EXPECT_NEAR(screen->getPlayTime(), 0.1, 1e-9);
  EXPECT_NEAR(screen->getLevelTime(), 0.1, 1e-9);
  EXPECT_NEAR(screen->getSubLevelTime(), 0.1, 1e-9);
  // Pause and tip are tried one after the other, one frame each, since either must freeze play by
  // itself. If one of them failed to, the play time would read 0.12.
  screen->setPaused(true);
  screen->updateSelf();
  screen->setPaused(false);
  screen->setTipShown(true);
  screen->updateSelf();
  screen->setTipShown(false);
  EXPECT_NEAR(screen->getPlayTime(), 0.1, 1e-9) << "a frozen frame stands still";
  screen->setWon(true);
  screen->updateSelf();
  // The frame after the victory still adds 0.02 to the play time, while the level time keeps the
  // 0.1 at which the level was won.
  EXPECT_NEAR(screen->getPlayTime(), 0.12, 1e-9);
  EXPECT_NEAR(screen->getLevelTime(), 0.1, 1e-9) << "the level's time stops at the victory";
  g_stepTime = savedStep;
}

} // namespace

namespace {

TEST_F(LevelStartTest, ThePauseButtonShowsOnlyForTouchPlayedAlone) {
  // Method 2 with one player is the only case that shows the button; changing either the method or
  // the player count hides it.
  struct Case {
    int controlMethod, players;
    bool shown;
  } cases[] = {{2, 1, true}, {0, 1, false}, {3, 1, false}, {2, 2, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.controlMethod << " " << c.players);
    Options::getInstance()->setControlMethod(c.controlMethod);
    screen->loadLevel(DemoLevels::kPlayMultiLevelName, c.players, -1);
    EXPECT_EQ(screen->getPauseButton()->isVisible(), c.shown);
  }
}

// The button sits beside the timer with one view, at the top centre over a
// side-by-side split and in the middle between views one above the other.
TEST_F(LevelStartTest, ThePauseButtonPlacesItselfForTheViews) {
  // The trailing underscore only keeps the alignment apart from the split's own field. The last
  // case has the split switched on for one player, which must place the button as if there were a
  // single view.
  struct Case {
    int players;
    bool split, vertical;
    int horizontal, vertical_;
  } cases[] = {
      {1, false, true, PGUI::Window::ALIGN_RIGHT, PGUI::Window::ALIGN_TOP},
      {2, true, true, PGUI::Window::ALIGN_CENTRE, PGUI::Window::ALIGN_TOP},
      {2, true, false, PGUI::Window::ALIGN_CENTRE, PGUI::Window::ALIGN_CENTRE},
      {1, true, false, PGUI::Window::ALIGN_RIGHT, PGUI::Window::ALIGN_TOP},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.players << " " << c.split << " " << c.vertical);
    setSplit(c.split, c.vertical);
    screen->loadLevel(DemoLevels::kPlayMultiLevelName, c.players, -1);
    PauseButton *button = screen->getPauseButton();
    EXPECT_EQ(button->getHorizontalAlignment(), c.horizontal);
    EXPECT_EQ(button->getVerticalAlignment(), c.vertical_);
    // Only the right-aligned button sits at its home offset beside the timer; for the centred ones
    // the offset is left unchecked.
    if (c.horizontal == PGUI::Window::ALIGN_RIGHT) {
      EXPECT_EQ(button->getPixelOffsetX(), button->getHomeX());
    }
  }
}

} // namespace

namespace {

// The walls of a level's play layer.
std::vector<Element *> wallsOf(Level *level) {
  // Elements are gathered from two lists, those always updated and those within a rectangle wide
  // enough for the whole room. One element can be in both, hence the search before a wall is
  // added. The pointers own nothing and are good only while the level is loaded.
  std::vector<Element *> all, walls;
  Layer *layer = level->getElementEngine()->getLayer(DemoRoom::kPlayLayer);
  layer->collectAlwaysUpdated(all);
  layer->collectVisible(-1e6, -1e6, 1e6, 1e6, all);
  for (Element *element : all)
    if (element->getElementType() == Element::TYPE_WALL &&
        std::find(walls.begin(), walls.end(), element) == walls.end())
      walls.push_back(element);
  return walls;
}

// Right of the starts a wall reaches down to a slot over the floor lower
// than the player's body: the player passes only by squeezing. The body,
// not the look, is what meets the walls; the ball's look is taller.
TEST_F(LevelStartTest, ThePlayRoomsHaveASlotLowerThanThePlayersBody) {
  screen->loadLevel(DemoLevels::kPlayMultiLevelName, 1, -1);
  boost::shared_ptr<ElementEntity> player = screen->getPlayer(0);
  ASSERT_TRUE(player);
  ASSERT_TRUE(player->getBody());
  EXPECT_LT(player->getPosition().x, DemoRoom::kGapLeft);
  // The body is a circle, so twice its radius is the height it needs to pass.
  const double body = 2.0 * firstCircleRadius(*player);
  ASSERT_GT(body, 0.0);
  int slots = 0;
  for (Element *wall : wallsOf(screen->getCurrentLevel())) {
    // Picks out the slot's wall by both its edges; the small tolerance allows for rounding in the
    // stored positions.
    if (std::abs(wall->getLeft() - DemoRoom::kGapLeft) > 1e-6 || std::abs(wall->getRight() - DemoRoom::kGapRight) > 1e-6)
      continue;
    ++slots;
    // y grows downwards, so the opening is the floor's top minus the wall's lower edge. For a body
    // 100 high, the slot must lie strictly between 80 and 100: too low to walk through, yet
    // passable when squeezed.
    const double slot = DemoRoom::kFloorTop - wall->getBottom();
    EXPECT_GT(slot, 0.0);
    EXPECT_LT(slot, body) << "narrower than the player's body";
    EXPECT_GT(slot, body * 0.8) << "high enough for a body squeezed to 0.8 of its size";
  }
  // The checks above run only for a matching wall. Without this count, a room with no slot at all
  // would pass.
  EXPECT_EQ(slots, 1);

  MultiLevel office(nullptr);
  office.load(DemoLevels::kMultiLevelName);
  ASSERT_GE(office.getNumLevels(), 1);
  for (Element *wall : wallsOf(office.getLevel(0)))
    EXPECT_GT(std::abs(wall->getLeft() - DemoRoom::kGapLeft), 1e-6) << "the office has no slot";
}

} // namespace
