/*
 * Runs the office demo without a display and checks how a level ends or changes: the triggers, the
 * delayed failure, victory, comic and credits windows, the move between sub-levels, pausing,
 * saving and the silencing of loops. The fixture builds the screen and its windows, and helpers
 * write altered copies of the demo's level files and start them. Tests then set timers and
 * counters directly and call single steps of the screen, so no real time has to pass. An end takes
 * two steps: runLevelEndActions starts the fade, and onTransitionFinished fills the windows.
 */
#include "game/world/DemoTreeSupport.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "KInput.h"
#include "OfficeDemoLevel.h"
#include "core/LevelDefinitions.h"
#include "core/LevelEntry.h"
#include "core/LevelProgress.h"
#include "core/MidLevelProgress.h"
#include "core/MidLevelSave.h"
#include "core/audio/LoopSound.h"
#include "core/audio/LoopVoice.h"
#include "core/audio/SoundEffectSystem.h"
#include "core/Options.h"
#include "core/script/ScriptManager.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "entity/EntityLink.h"
#include "entity/looks/VisualRep.h"
#include "entity/looks/ParticleEngine.h"
#include "entity/looks/VisualRepPaperclipBall.h"
#include "entity/water/WaterTileImages.h"
#include "game/core/audio/FakeEngineSound.h"
#include "game/entity/control/FakeRelativeMouse.h"
#include "input/Input.h"
#include "play/BitmapNumberManager.h"
#include "play/GameWindow.h"
#include "play/Comic.h"
#include "screens/ComicWindow.h"
#include "screens/CreditsWindow.h"
#include "core/DisplayModes.h"
#include "screens/FailureWindow.h"
#include "screens/GamePaused.h"
#include "play/PowerHats.h"
#include "play/SwitchToTabletWindow.h"
#include "screens/ScreensForPlay.h"
#include "screens/VictoryWindow.h"
#include "shell/GameServices.h"
#include "shell/Manager.h"
#include "shell/Timer.h"
#include "world/ElementEngine.h"
#include "world/ElementGooStart.h"
#include "world/ElementPointList.h"
#include "world/Level.h"
#include "world/MultiLevel.h"

namespace {

const int W = 1920, H = 1080;

class EndingScreen : public GameWindow {
public:
  // Both counters are set because a win may go by the specials of the whole level or by those of
  // the last sub-level.
  void setSpecials(int level, int subLevel) {
    m_specialsEatenInLevel = level;
    m_specialsEatenInSubLevel = subLevel;
  }
  void setLevelTime(double seconds) { m_levelTime = seconds; }
  // Lets a test stand just before or just after a delay without running the frames in between.
  void setTimes(double won, double failed) {
    m_timeSinceWon = won;
    m_timeSinceFailed = failed;
  }
};

// Binary mode keeps the bytes as they are, which the copied .bin files need. A file that cannot be
// opened gives an empty string, which the callers that write level variants assert against.
std::string readText(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Changes the first occurrence and leaves the rest; a text without a match comes back unchanged,
// so callers who need the change must check for it themselves.
std::string replaced(std::string text, const std::string &from, const std::string &to) {
  const size_t at = text.find(from);
  if (at != std::string::npos)
    text.replace(at, from.size(), to);
  return text;
}

// The shell's two particle engines, as the game makes them.
struct ParticleServices : PGUI::GameServices {
  ParticleEngine *createParticleEngine(PGUI::Window *, int count, bool) override { return new ParticleEngine(count); }
  void deleteParticleEngine(ParticleEngine *engine) override { delete engine; }
};

// The office demo started headless with the level-end windows in the
// manager's tree.
class GameWindowLevelEndTest : public DemoTreeFixture {
protected:
  void SetUp() override {
    DemoTreeFixture::SetUp();
    // A fatal assertion in the base SetUp returns from that function alone, so without this check
    // the screen would be built on a demo that failed to start.
    if (HasFatalFailure())
      return;
    DisplayModes::createInstance(W, H, {KDisplayMode{W, H, 32, 60}});
    m_savedStep = g_stepTime;
    g_stepTime = 0.016;
    // The earlier services are kept, to be put back once the manager that ran with these is gone.
    m_savedServices = PGUI::getGameServices();
    PGUI::setGameServices(&m_services);
    screen = new EndingScreen();
    Manager *manager = Manager::getInstance();
    PlayScreenWindows::install(&screensForPlay);
    // Held in a list so that TearDown can detach and delete the same windows that were added here.
    windows = {new GamePaused(), new FailureWindow(), new VictoryWindow(), new ComicWindow(), new CreditsWindow()};
    for (PGUI::Window *w : windows)
      manager->addWindow(w);
  }
  void TearDown() override {
    PlayScreenWindows::remove(&screensForPlay);
    PGUI::Window *root = Manager::getInstance()->getRoot();
    for (PGUI::Window *w : windows) {
      // Detached first, so the root never holds a pointer to a deleted window.
      root->removeChild(w);
      delete w;
    }
    // May be null: the test of the loops deletes the screen itself, and deleting null does
    // nothing.
    delete screen;
    g_stepTime = m_savedStep;
    // These instances would otherwise carry definitions, progress and input over into the next
    // test.
    ScriptManager::deleteInstance();
    MidLevelProgress::deleteInstance();
    LevelProgress::deleteInstance();
    LevelDefinitions::deleteInstance();
    PowerHats::deleteInstance();
    BitmapNumberManager::deleteInstance();
    PGUI::Input::deleteInstance();
    Timer::deleteInstance();
    DisplayModes::deleteInstance();
    WaterTileImages::deleteInstance();
    Manager::deleteInstance();
    // Put back only after the manager is deleted, so an engine it gives up on the way out can
    // still reach the services that made it.
    PGUI::setGameServices(m_savedServices);
    DemoTreeFixture::TearDown();
  }

  // A copy of the demo's multi-level under that name, with its first
  // occurrences of the texts replaced.
  void writeVariant(const std::string &name, const std::vector<std::pair<std::string, std::string>> &changes) {
    std::string text = readText(MultiLevel::makeFilePath(OfficeDemo::kMultiLevelName));
    ASSERT_FALSE(text.empty());
    for (const auto &c : changes) {
      // A text that is not in the demo file fails here; otherwise the variant would be a plain
      // copy and the test would check the wrong level. The assertion ends this helper, not the
      // test that called it.
      ASSERT_NE(text.find(c.first), std::string::npos) << c.first;
      // Later changes work on the result of earlier ones, so their order matters when the texts
      // overlap.
      text = replaced(text, c.first, c.second);
    }
    std::ofstream(MultiLevel::makeFilePath(name), std::ios::binary | std::ios::trunc) << text;
  }
  // Started afresh: no record of an earlier run to resume.
  void start(const std::string &name, int players = 1) {
    // The record is kept by name, difficulty and player count, so the three have to match the run
    // about to start.
    MidLevelProgress::getInstance()->remove(name, Options::getInstance()->getDifficulty(), players);
    screen->loadLevel(name, players, -1);
    ASSERT_TRUE(screen->hasMultiLevel()) << name;
    screen->setVisible(true);
    screen->setAlwaysActive(true);
  }
  // The demo's two rooms under new names, every goo start of that entity
  // type and the second room flown from above when topDownSecond is set.
  void writeRooms(const std::string &name, const std::string &entityType, bool topDownSecond) {
    const std::string levels = Paths::getInstance()->getLevelsFolder();
    std::string multi = readText(MultiLevel::makeFilePath(OfficeDemo::kMultiLevelName));
    ASSERT_FALSE(multi.empty());
    for (int room = 1; room <= 2; ++room) {
      const std::string from = std::string(OfficeDemo::kMultiLevelName) + "_" + std::to_string(room);
      const std::string to = name + "_" + std::to_string(room);
      std::string settings = readText(levels + from + ".xml");
      ASSERT_FALSE(settings.empty()) << from;
      // The search goes on from the place just replaced, so the new type must not be 12 itself, or
      // the same spot would be found for ever. The 15 is the length of the text searched for,
      // quotes included.
      for (size_t at = 0; (at = settings.find("entitytype=\"12\"", at)) != std::string::npos;)
        settings.replace(at, 15, "entitytype=\"" + entityType + "\"");
      if (room == 2 && topDownSecond)
        settings = replaced(settings, "usetopdownufo=\"false\"", "usetopdownufo=\"true\"");
      std::ofstream(levels + to + ".xml", std::ios::binary | std::ios::trunc) << settings;
      std::ofstream(levels + to + ".bin", std::ios::binary | std::ios::trunc) << readText(levels + from + ".bin");
      // The quotes are part of the match, so a room's name is not found inside a longer one.
      multi = replaced(multi, "\"" + from + "\"", "\"" + to + "\"");
    }
    std::ofstream(MultiLevel::makeFilePath(name), std::ios::binary | std::ios::trunc) << multi;
  }
  // Gives null both for a name that is not in the tree and for a window of another type.
  template <class T> T *window(const char *name) {
    return dynamic_cast<T *>(Manager::getInstance()->findWindow(name));
  }
  std::string logText() { return readText(Paths::getInstance()->getUserFolder() + "debugfile.txt"); }

  ScreensForPlay screensForPlay;
  EndingScreen *screen = nullptr;
  std::vector<PGUI::Window *> windows;
  double m_savedStep = 0.0;
  ParticleServices m_services;
  PGUI::GameServices *m_savedServices = nullptr;
};

// What one test of the triggers does: move on, win, or nothing.
TEST_F(GameWindowLevelEndTest, TriggerDecisionTable) {
  struct Case {
    const char *what;
    int victoryType;
    const char *lastTrigger; // the last sub-level's "triggerspecial"
    bool onLast;
    double area;
    int specials;
    double levelTime;
    bool movesOn, wins;
  } cases[] = {
      {"the area trigger moves on to the next sub-level", 0, "-1", false, 700, 0, 5, true, false},
      {"below the trigger area nothing happens", 0, "-1", false, 500, 0, 5, false, false},
      {"the last sub-level's area wins a size level", 0, "-1", true, 400, 0, 5, false, true},
      {"a specials level is not won by size", 1, "-1", true, 400, 0, 5, false, false},
      {"specials of the last sub-level win even a size level", 0, "2", true, 10, 2, 5, false, true},
      {"too few specials of the last sub-level", 0, "2", true, 10000, 1, 5, false, false},
      {"a specials level is won after 2 s", 1, "-1", true, 10, 1, 2.0, false, true},
      {"but not before", 1, "-1", true, 10, 1, 1.99, false, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // The second pair puts back the same text; its use is that writeVariant then asserts that the
    // attribute is there.
    writeVariant("pc_variant", {{"victorytype=\"0\"", "victorytype=\"" + std::to_string(c.victoryType) + "\""},
                                {"triggerspecial=\"-1\"", "triggerspecial=\"-1\""}});
    // The last sub-level's trigger count is the second "triggerspecial".
    std::string text = readText(MultiLevel::makeFilePath("pc_variant"));
    // The inner search finds the first trigger, and starting one character later makes the outer
    // one find the second.
    const size_t second = text.find("triggerspecial=\"-1\"", text.find("triggerspecial=\"-1\"") + 1);
    ASSERT_NE(second, std::string::npos);
    text.replace(second, std::string("triggerspecial=\"-1\"").size(), std::string("triggerspecial=\"") + c.lastTrigger + "\"");
    std::ofstream(MultiLevel::makeFilePath("pc_variant"), std::ios::trunc) << text;
    start("pc_variant");
    if (c.onLast) {
      screen->nextSubLevel();
      // Ends the cross-fade at once, so the triggers are checked with the last room settled.
      screen->getMultiLevel()->finishTransition();
    }
    // Taken after the move to the last sub-level, so a difference later on comes from the triggers
    // and not from this preparation.
    Level *before = screen->getCurrentLevel();
    screen->getPlayer(0)->setArea(c.area);
    screen->setSpecials(c.specials, c.specials);
    screen->setLevelTime(c.levelTime);
    // A row may be won here or by the timers below, which run only if this call has not won
    // already. The specials level shows the limit: 2.0 s wins, 1.99 s does not.
    screen->checkSubLevelTriggers();
    if (!screen->isWon())
      screen->updateLevelEndTimers();
    EXPECT_EQ(screen->getCurrentLevel() != before, c.movesOn);
    EXPECT_EQ(screen->isWon(), c.wins);
  }
}

TEST_F(GameWindowLevelEndTest, TheWindowsComeHalfASecondAfterTheEnd) {
  start(OfficeDemo::kMultiLevelName);
  FailureWindow *failure = window<FailureWindow>("failurewindow");
  screen->setFailed(true);
  // The delay has to be exceeded, not just reached: 0.5 does nothing and 0.51 starts the fade.
  screen->setTimes(0.0, 0.5);
  screen->runLevelEndActions();
  EXPECT_EQ(screen->getTransition(), nullptr) << "not at 0.5 s";
  screen->setTimes(0.0, 0.51);
  screen->runLevelEndActions();
  ASSERT_NE(screen->getTransition(), nullptr);
  EXPECT_TRUE(screen->isPaused());
  EXPECT_TRUE(failure->isAlwaysActive());

  // A fresh start clears the failure and its transition, so the victory half does not lean on the
  // first half.
  start(OfficeDemo::kMultiLevelName);
  VictoryWindow *victory = window<VictoryWindow>("victorywindow");
  screen->setWon(true);
  screen->setTimes(0.51, 0.0);
  // The odd fraction tests the rounding: 61.2345 s is 61234.5 ms, which counts as 61235.
  screen->setLevelTime(61.2345);
  // A stale flag, as if left from an earlier level; the check below shows that starting the fade
  // takes it back.
  victory->setReady(true);
  screen->runLevelEndActions();
  ASSERT_NE(screen->getTransition(), nullptr);
  EXPECT_TRUE(screen->isVictoryWindowPending());
  EXPECT_NE(victory->getState(), VictoryWindow::STATE_SCORED);
  EXPECT_FALSE(victory->isReady()) << "not ready while it holds no results of this level";
  // Called by hand in place of the fade running out. Until then the window must hold no score.
  screen->onTransitionFinished(false);
  EXPECT_EQ(victory->getState(), VictoryWindow::STATE_SCORED) << "filled once the fade-out ends";
  EXPECT_TRUE(victory->isReady());
  EXPECT_FALSE(screen->isVictoryWindowPending());
  EXPECT_EQ(victory->getState(), 1);
  EXPECT_EQ(victory->getEatScore(), 0);
  // 100 points a second under the level's par time, the tree's.
  const int par = LevelDefinitions::getInstance()->findLevel(OfficeDemo::kMultiLevelName)->getParTime();
  // A tenth of a point per millisecond, rounded to the nearest with halves going up. With a par
  // time of 100 s that would be 0.1 * 38765 = 3876.5, so 3877.
  EXPECT_EQ(victory->getTimeScore(), (int)std::floor(100 / 1000.0 * (par * 1000 - 61235) + 0.5));
}

TEST_F(GameWindowLevelEndTest, ComicAndCreditsComeBeforeTheVictoryWindow) {
  struct Case {
    const char *what;
    const char *name;
    const char *endFunction;
    bool comic, credits;
    int mode;
  } cases[] = {
      {"a comic, then the victory window", "pc_variant", "comic_office_end", true, false, ComicWindow::MODE_VICTORY},
      {"the game's end: the comic, then the credits", "co_goo1", "comic_office_end", true, false,
       ComicWindow::MODE_CREDITS},
      {"a comic set without an end function is not shown", "pc_variant", "", false, false, 0},
      {"the game's end without a comic rolls the credits", "co_goo1", "", false, true, 0},
      {"a plain level", "pc_variant", "", false, false, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // An earlier row may have rolled the credits, so the option is cleared for each row.
    Options::getInstance()->setPlayedCredits(false);
    // The new attribute goes in front of an existing one, which is written back as part of the
    // replacement.
    writeVariant(c.name, {{"levelmusicscript=", std::string("comicendfunction=\"") + c.endFunction + "\" levelmusicscript="}});
    start(c.name);
    // The end function's comic, as a script's createComic sets it; it is
    // only loaded when the multi-level names an end function.
    screen->getComic()->clear();
    // Set in every row, also in those that expect no comic, which shows that a comic alone is not
    // enough without an end function.
    screen->getComic()->set("office_end", 2);
    screen->setWon(true);
    screen->setTimes(0.6, 0.0);
    screen->runLevelEndActions();
    EXPECT_EQ(screen->isComicPending(), c.comic);
    EXPECT_EQ(screen->isCreditsPending(), c.credits);
    // The victory window stays pending even when a comic or the credits come first, as its
    // bookkeeping is still to be done.
    EXPECT_TRUE(screen->isVictoryWindowPending());
    ComicWindow *comic = window<ComicWindow>("comicwindow");
    CreditsWindow *credits = window<CreditsWindow>("creditswindow");
    // The windows outlive a row, so old values are wiped before the transition ends; a mode found
    // afterwards was set by this row.
    comic->setMode(0);
    credits->setAfterGameEnd(false);
    screen->onTransitionFinished(false);
    EXPECT_EQ(comic->getMode(), c.mode);
    EXPECT_EQ(comic->isAlwaysActive(), c.comic);
    EXPECT_EQ(credits->isAfterGameEnd(), c.credits);
    EXPECT_EQ(window<VictoryWindow>("victorywindow")->getState(), VictoryWindow::STATE_SCORED) << "the bookkeeping runs once either way";
    // Left on, it would fail the next row that expects no comic.
    comic->setAlwaysActive(false);
  }
}

// The plain rows fit half the perimeter kept between 20 and 300: 100 gives 50, 24 would give 12
// and is raised, 1000 would give 500 and is cut. Clay stops at 200 for the same 1000. For
// paperclips 90 gives 23, which is a quarter, 22.5, rounded up.
TEST_F(GameWindowLevelEndTest, TheBurstCountIsClamped) {
  struct Case {
    double perimeter;
    bool clay, paperclip;
    int count;
  } cases[] = {{24, false, false, 20}, {1000, false, false, 300}, {100, false, false, 50}, {48, true, false, 15},
               {1000, true, false, 200}, {400, false, true, 100}, {90, false, true, 23}};
  for (const Case &c : cases)
    EXPECT_EQ(GameWindow::burstParticleCount(c.perimeter, c.clay, c.paperclip), c.count) << c.perimeter;
}

// Without its paperclips' colours the burst would take the particles' own.
TEST_F(GameWindowLevelEndTest, APaperclipBallBurstsInTheColoursOfItsPaperclips) {
  start(OfficeDemo::kMultiLevelName);
  ASSERT_EQ(screen->getWorldType(), 0) << "the paperclip world";
  VisualRepPaperclipBall *ball = screen->getPlayer(0)->getPaperclipBallRep();
  ASSERT_NE(ball, nullptr);
  // A ball with too few paperclips would make the comparison of colours say little.
  ASSERT_GT(ball->getDynamicCount(), 4);
  ball->setBaseColour(true, true, Colour(0.1f, 0.8f, 0.3f, 1.0f));
  std::vector<Colour> colours;
  ball->collectColours(colours);
  ParticleEngine *engine = Manager::getInstance()->getParticleEngine();
  ASSERT_NE(engine, nullptr);
  // Particles already in flight would be counted as part of the burst, so the engine is emptied
  // first.
  engine->releaseAll();
  screen->playVictoryBurst();
  const std::vector<const Particle *> particles = engine->getActiveParticles();
  // With no particles the loop below would pass without checking anything.
  ASSERT_FALSE(particles.empty());
  for (const Particle *p : particles) {
    bool found = false;
    // A particle passes if all four channels match one and the same paperclip; the small tolerance
    // allows for floating-point differences.
    for (const Colour &c : colours)
      found = found || (std::fabs(p->red - c.r) < 1e-6 && std::fabs(p->green - c.g) < 1e-6 &&
                        std::fabs(p->blue - c.b) < 1e-6 && std::fabs(p->alpha - c.a) < 1e-6);
    EXPECT_TRUE(found) << p->red << " " << p->green << " " << p->blue;
  }
}

TEST_F(GameWindowLevelEndTest, APlayerArrivesAtLeastAsBigAsTheTriggerScaledIntoTheNextSubLevel) {
  start(OfficeDemo::kMultiLevelName);
  MultiLevel *multi = screen->getMultiLevel();
  const double trigger = screen->getCurrentLevel()->getTriggerArea();
  // Lengths change by the ratio of the scales and areas by its square. With a ratio of 0.5, a
  // trigger area of 600 would become 150.
  const double r = multi->getLevel(0)->getScale() / multi->getLevel(1)->getScale();
  // The player has to start below the trigger, or its own area would carry over and the lower
  // limit would not be tested.
  ASSERT_LT(500, trigger);
  screen->getPlayer(0)->setArea(500);
  screen->nextSubLevel();
  EXPECT_NEAR(screen->getPlayer(0)->getArea(), trigger * r * r, 1e-6);
  // From the side room to the floor seen from above: the start, without
  // "gootostart".
  boost::shared_ptr<ElementGooStart> start = screen->findSinglePlayerGooStart(screen->getCurrentLevel());
  ASSERT_TRUE(start);
  EXPECT_NEAR(screen->getPlayer(0)->getPosition().x, start->getPosition().x, 1e-6);
  EXPECT_NEAR(screen->getPlayer(0)->getPosition().y, start->getPosition().y, 1e-6);
}

// Stands for the old player's look: records what it is fed.
// The player made anew for the next room takes the old one's lights over,
// also when the saucer turns into the one flown from above.
TEST_F(GameWindowLevelEndTest, ThePlayerOfTheNextSubLevelTakesTheOldOnesLights) {
  writeRooms("pc_saucerrooms", "17", true);
  struct Case {
    const char *name, *before, *after;
    bool lights;
  } cases[] = {{OfficeDemo::kMultiLevelName, "paperclipball", "paperclipball", true},
               {OfficeDemo::kMultiLevelName, "paperclipball", "paperclipball", false},
               {"pc_saucerrooms", "ufo", "ufo_top_down", true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.lights ? " lit" : " dark"));
    start(c.name);
    // Holding the old player keeps it alive through the change, so the new one cannot turn up at
    // the same address and the comparison below means something.
    boost::shared_ptr<ElementEntity> old = screen->getPlayer(0);
    ASSERT_TRUE(old);
    ASSERT_EQ(old->getDefinitionName(), c.before);
    old->setUfoSideFlag(c.lights);
    // The prototype, which the new player is copied from, has the other.
    ElementEntityDefs::getInstance()->find(c.after)->setUfoSideFlag(!c.lights);
    screen->nextSubLevel();
    boost::shared_ptr<ElementEntity> player = screen->getPlayer(0);
    ASSERT_TRUE(player);
    ASSERT_NE(player, old);
    EXPECT_EQ(player->getDefinitionName(), c.after);
    EXPECT_EQ(player->getUfoSideFlag(), c.lights);
    // The prototype is shared by all rows, so the flag is put back.
    ElementEntityDefs::getInstance()->find(c.after)->setUfoSideFlag(false);
  }
}

// Put on the old player in the cross-fade test, it keeps the last position it was given and the
// number of updates, and draws on nothing else. A clone starts with the values recorded so far.
class RecordingRep : public VisualRep {
public:
  VisualRep *clone() const override { return new RecordingRep(*this); }
  int getType() const override { return 0; }
  void setPosition(const Point2D &p) override { position = p; }
  void update(ElementEntity &) override { ++updates; }
  Point2D position;
  int updates = 0;
};

// An eraser placed in the room the players are in now.
boost::shared_ptr<ElementEntity> placeEraser(Level *level, const Point2D &at) {
  boost::shared_ptr<ElementEntity> prototype = ElementEntityDefs::getInstance()->find("eraser_base");
  if (!prototype)
    return prototype;
  boost::shared_ptr<ElementEntity> eraser = prototype->cloneShared();
  eraser->setPosition(at);
  eraser->setLevel(level);
  // The level may report a negative character layer; the eraser then goes into layer 0.
  level->getElementEngine()->addElement(eraser, std::max(level->getCharacterLayerNum(), 0), false);
  return eraser;
}

// Creatures that may come along do, players never: the new room makes its
// own. The point lists of the room left move into the new coordinates.
TEST_F(GameWindowLevelEndTest, AChangeCarriesCreaturesButNoPlayerAndMovesThePointLists) {
  start(OfficeDemo::kMultiLevelName);
  Level *first = screen->getCurrentLevel();
  const int kMarked = 500;
  // Two erasers alike but for the player flag, so a difference in what arrives can come from that
  // flag alone.
  for (bool player : {false, true}) {
    boost::shared_ptr<ElementEntity> eraser = placeEraser(first, Point2D(200, 100));
    ASSERT_TRUE(eraser);
    // Allows one change of room; the eraser that arrives has used it up and shows 0.
    eraser->setTransitionLevels(1);
    // The mark tells these erasers from the new room's own creatures. It comes out one lower after
    // the change, so 499 is looked for below.
    eraser->setSpecial(kMarked);
    eraser->setPlayerFlag(player);
  }
  const std::vector<Point2D> points = {Point2D(100, 200), Point2D(-50, 30)};
  boost::shared_ptr<ElementPointList> list = boost::make_shared<ElementPointList>();
  for (const Point2D &p : points)
    list->addPoint(p);
  // The test keeps its own pointer to the list, so the points can still be read after the room is
  // left.
  first->getPointLists().push_back(list);

  screen->nextSubLevel();
  MultiLevel *multi = screen->getMultiLevel();
  ASSERT_NE(screen->getCurrentLevel(), first);
  std::vector<boost::shared_ptr<ElementEntity>> arrived;
  screen->getCurrentLevel()->getElementEngine()->collectEntities(arrived);
  int carried = 0;
  for (const boost::shared_ptr<ElementEntity> &e : arrived)
    if (e && e->getSpecial() == kMarked - 1) {
      ++carried;
      EXPECT_FALSE(e->isPlayer());
      EXPECT_EQ(e->getTransitionLevels(), 0);
    }
  // Exactly one: none would mean that nothing travels, two that the one flagged as a player came
  // along.
  EXPECT_EQ(carried, 1);
  ASSERT_EQ(list->getPoints().size(), points.size());
  for (size_t k = 0; k < points.size(); ++k) {
    // The list is changed in place, so the expected values are worked out from the untouched copy
    // of the points.
    const Point2D expected = multi->convertPointFromPreviousLevel(points[k]);
    EXPECT_NEAR(list->getPoints()[k].x, expected.x, 1e-9) << k;
    EXPECT_NEAR(list->getPoints()[k].y, expected.y, 1e-9) << k;
  }
  // Guards the test itself: if both rooms shared the same coordinates, the loop above would pass
  // without any conversion.
  ASSERT_GT(std::fabs(multi->convertPointFromPreviousLevel(points[0]).x - points[0].x), 1.0)
      << "the rooms' coordinates differ";
}

// While the rooms cross-fade, the old player in the room left shadows the
// new one, look included, and the parts hung on it keep moving there.
TEST_F(GameWindowLevelEndTest, DuringAChangeTheOldPlayerAndItsPartsKeepUpInTheRoomLeft) {
  start(OfficeDemo::kMultiLevelName);
  Level *first = screen->getCurrentLevel();
  boost::shared_ptr<ElementEntity> old = screen->getPlayer(0);
  boost::shared_ptr<ElementEntity> part = placeEraser(first, old->getPosition());
  ASSERT_TRUE(part);
  // The player may have no group yet, and the part can only be hung on one.
  if (!old->getLinkGroup())
    old->setLinkGroup(boost::make_shared<EntityLink>());
  old->getLinkGroup()->addMember(part);

  screen->nextSubLevel();
  MultiLevel *multi = screen->getMultiLevel();
  ASSERT_TRUE(multi->isInTransition());
  ASSERT_EQ(screen->getPreviousPlayers().size(), 1u);
  // The old player is not dropped at once; it is kept aside for as long as the fade lasts.
  ASSERT_EQ(screen->getPreviousPlayers()[0], old);
  EXPECT_TRUE(part->getParticlesConverted());
  ASSERT_EQ(screen->getCarriedEntities().size(), 1u);
  EXPECT_EQ(screen->getCarriedEntities()[0], part);

  // The other looks are switched to state 0 so that selectVisualRep settles on the recorder, which
  // has state 1. The assertion below makes sure of it, as otherwise the counts would stay at zero.
  for (int i = 0; i < old->getNumVisualReps(); ++i)
    old->getVisualRep(i)->setState(0);
  RecordingRep *look = new RecordingRep();
  look->setState(1);
  old->addVisualRep(look);
  old->selectVisualRep();
  ASSERT_EQ(old->getVisualRep(old->getCurrentVisualRep()), look);

  boost::shared_ptr<ElementEntity> live = screen->getPlayer(0);
  live->setPosition(Point2D(321, -45));
  live->setAngle(37);
  // Set to the opposite of the old player's flip, so that the two can agree later only if the
  // value was passed on.
  live->setFlipY(!old->getFlipY());
  const double age = part->getAge();
  screen->keepPreviousPlayersInStep();
  // The live player stands in the new room's coordinates, so its position has to be taken back
  // into those of the room left.
  const Point2D there = multi->convertPointToPreviousLevel(Point2D(321, -45));
  EXPECT_NEAR(old->getPosition().x, there.x, 1e-9);
  EXPECT_NEAR(old->getPosition().y, there.y, 1e-9);
  EXPECT_DOUBLE_EQ(old->getAngle(), 37);
  EXPECT_EQ(old->getFlipY(), live->getFlipY());
  EXPECT_NEAR(look->position.x, there.x, 1e-9) << "the look follows";
  EXPECT_NEAR(look->position.y, there.y, 1e-9);
  // One call gives the look one update; a second would run its animation at double speed.
  EXPECT_EQ(look->updates, 1);
  EXPECT_GT(part->getAge(), age) << "the part gets its update";

  // With the fade over, the next call finds no transition and empties the list of carried parts.
  multi->finishTransition();
  screen->keepPreviousPlayersInStep();
  EXPECT_TRUE(screen->getCarriedEntities().empty()) << "let go after the change";
}

// A frame of play tells the application so; a frozen one does not.
TEST_F(GameWindowLevelEndTest, TheApplicationKnowsWhetherTheLastUpdateRanAFrameOfPlay) {
  start(OfficeDemo::kMultiLevelName);
  Manager *manager = Manager::getInstance();
  // The manager updates the windows in its tree, so the screen has to be in it for these frames.
  manager->addWindow(screen);
  screen->setTipShown(true);
  manager->update();
  EXPECT_FALSE(manager->wasGameplayFrame()) << "a shown tip freezes play";
  screen->setTipShown(false);
  manager->update();
  EXPECT_TRUE(manager->wasGameplayFrame());
  screen->setPaused(true);
  manager->update();
  EXPECT_FALSE(manager->wasGameplayFrame());
  // Taken out again because TearDown deletes the screen before the manager, and the tree must not
  // keep a pointer to it.
  manager->getRoot()->removeChild(screen);
}

TEST_F(GameWindowLevelEndTest, AChangeIsSavedAJumpIsNot) {
  MidLevelProgress *progress = MidLevelProgress::getInstance();
  start(OfficeDemo::kMultiLevelName);
  screen->nextSubLevel();
  // The save is looked up by level, difficulty and player count, and names the room entered, not
  // the one left.
  const MidLevelSave *save = progress->find(OfficeDemo::kMultiLevelName, screen->getDifficulty(), 1);
  ASSERT_NE(save, nullptr);
  EXPECT_EQ(save->levelName, OfficeDemo::kTopDownName);

  // Removed so that a record found at the end could only come from the jump. The pointer from
  // above is not used after this.
  progress->remove(OfficeDemo::kMultiLevelName, screen->getDifficulty(), 1);
  start(OfficeDemo::kMultiLevelName);
  screen->startOnSubLevel(OfficeDemo::kTopDownName);
  EXPECT_EQ(screen->getCurrentLevel()->getName(), OfficeDemo::kTopDownName);
  // A jump goes straight to the room, without the cross-fade that nextSubLevel starts.
  EXPECT_FALSE(screen->getMultiLevel()->isInTransition());
  EXPECT_FALSE(progress->has(OfficeDemo::kMultiLevelName, screen->getDifficulty(), 1));
}

TEST_F(GameWindowLevelEndTest, AJumpToAnUnknownOrEarlierSubLevelIsLoggedAndChangesNothing) {
  start(OfficeDemo::kMultiLevelName);
  // Now on the second room, which makes the side room an earlier one.
  screen->startOnSubLevel(OfficeDemo::kTopDownName);
  Level *current = screen->getCurrentLevel();
  for (const char *name : {"no_such_room", OfficeDemo::kSideName}) {
    SCOPED_TRACE(name);
    screen->startOnSubLevel(name);
    EXPECT_EQ(screen->getCurrentLevel(), current);
    // The name is part of the message, so the line from one pass cannot satisfy the other.
    EXPECT_NE(logText().find(std::string("startOnSubLevel: no later sub-level named ") + name), std::string::npos);
  }
  screen->startOnSubLevel(OfficeDemo::kTopDownName);
  EXPECT_EQ(screen->getCurrentLevel(), current) << "the current one: nothing to do";
}

TEST_F(GameWindowLevelEndTest, SubLevelsAreCountedForBareNamesOnly) {
  // Counted from the multi-level's name alone, with no level started. A name that is unknown or
  // holds a path gives 0, not an error.
  EXPECT_EQ(countMultiLevelSubLevels(OfficeDemo::kMultiLevelName), 2);
  EXPECT_EQ(countMultiLevelSubLevels("no_such_multilevel"), 0);
  EXPECT_EQ(countMultiLevelSubLevels("../levels/multilevels/pc_level2"), 0);
  EXPECT_EQ(countMultiLevelSubLevels(""), 0);
}

// Mouse motion of the same length 50 each frame, early in the first run:
// each frame after the first is suspicious, and the tablet offer comes on
// the frame that brings the count to 61.
TEST_F(GameWindowLevelEndTest, TouchLikeMouseMotionOffersTheTabletControls) {
  start(OfficeDemo::kMultiLevelName);
  Options::getInstance()->setControlMethod(0);
  FakeRelativeMouse::armed = true;
  // 30 and 40 make a step of length 50, as 900 + 1600 = 2500.
  FakeRelativeMouse::x = 30;
  FakeRelativeMouse::y = 40;
  KInput::setRelativeMouseMode(true);
  PGUI::Input *input = PGUI::Input::getInstance();
  SwitchToTabletWindow *offer = screen->getSwitchToTabletWindow();
  int frames = 0, before = 0;
  // The limit of 100 ends the loop if the offer never comes, and the assertion after it then
  // fails.
  while (!offer->isVisible() && frames < 100) {
    // Read before the frame runs, so when the loop ends it holds the count from just before the
    // deciding frame.
    before = screen->getTouchSuspicion();
    input->update();
    screen->checkForTouchMouse();
    ++frames;
  }
  ASSERT_TRUE(offer->isVisible());
  EXPECT_EQ(before, 60) << "not yet at 60";
  EXPECT_EQ(screen->getTouchSuspicion(), 61);
  // One frame that is not counted and 61 that are make 62, which leaves one to spare.
  EXPECT_LE(frames, 63) << "one count per frame";
  // Frozen by the offer: no time passes, the points still show.
  const double played = screen->getPlayTime();
  screen->updateSelf();
  EXPECT_EQ(screen->getPlayTime(), played);
  // The fake mouse's state is static and the mode is global, so both are reset for the tests that
  // follow.
  KInput::setRelativeMouseMode(false);
  FakeRelativeMouse::armed = false;
}

TEST_F(GameWindowLevelEndTest, PauseOpensThePauseMenuAndResumeUnfreezes) {
  start(OfficeDemo::kMultiLevelName);
  GamePaused *menu = window<GamePaused>("gamepaused");
  // Taken before the refused pause: the count may rise by one in all, so the refused call must not
  // have laid out the menu.
  const int layouts = menu->getLayoutCount();
  screen->setTipShown(true);
  screen->pause();
  EXPECT_FALSE(screen->isPaused()) << "a tip on screen keeps the pause away";
  screen->setTipShown(false);
  screen->pause();
  EXPECT_TRUE(screen->isPaused());
  EXPECT_TRUE(menu->isAlwaysActive());
  EXPECT_EQ(menu->getLayoutCount(), layouts + 1);
  const double played = screen->getPlayTime();
  screen->updateSelf();
  EXPECT_EQ(screen->getPlayTime(), played) << "a paused frame stands still";
  // Resuming through the menu has to unfreeze the screen, and the next update shows it by letting
  // the play time move on.
  menu->resume();
  EXPECT_FALSE(screen->isPaused());
  screen->updateSelf();
  EXPECT_GT(screen->getPlayTime(), played);
}

// Every way out of a level silences its loops: none sounds on under the
// level-end windows, and no voice is left naming a creature that goes.
TEST_F(GameWindowLevelEndTest, EveryWayOutOfALevelStopsItsLoops) {
  // Declared first so that it outlives the loop and its voice; the sound system is deleted at the
  // end of the test while the factory is still there.
  FakeSoundFactory sounds;
  LoopSound *loop = new LoopSound("test_hum", 1, 1.0f);
  loop->load();
  SoundEffectSystem::getInstance()->addLoopSound("test_hum", loop);
  // The first player takes the voice, as its update would.
  auto hum = [&]() {
    ElementEntity *player = screen->getPlayer(0).get();
    player->setLoopSound("test_hum");
    player->setLoopChannel(0, loop->play(1.0f, 0.0f, -1, player));
    return player;
  };
  // Checks two separate things: the voice no longer points at a creature, and the sound itself has
  // stopped. A voice could be freed while its sound played on.
  auto expectSilent = [&](const char *what) {
    EXPECT_EQ(loop->getVoice(0)->getEntity(), nullptr) << what;
    EXPECT_FALSE(sounds.made[0]->playing) << what;
  };

  start(OfficeDemo::kMultiLevelName);
  ElementEntity *player = hum();
  // Shows that the loop really runs, or the later checks for silence would prove nothing.
  ASSERT_EQ(loop->getVoice(0)->getEntity(), player);
  ASSERT_TRUE(sounds.made[0]->playing);
  screen->setFailed(true);
  screen->setTimes(0.0, 0.51);
  screen->runLevelEndActions();
  ASSERT_TRUE(screen->isPaused());
  // Minus one means that the player holds no channel, so it cannot later touch a voice that
  // something else has taken.
  EXPECT_EQ(player->getLoopChannel(0), -1);
  expectSilent("the failure window's fade");

  // The loop is started again on the failed level, so the restart has something to silence.
  hum();
  start(OfficeDemo::kMultiLevelName);
  expectSilent("a restart");

  // The restart replaced the player, so the old pointer is not used again.
  player = hum();
  screen->setWon(true);
  screen->setTimes(0.51, 0.0);
  screen->runLevelEndActions();
  ASSERT_TRUE(screen->isPaused());
  EXPECT_EQ(player->getLoopChannel(0), -1);
  expectSilent("the victory window's fade");

  hum();
  delete screen;
  // Cleared so that TearDown does not delete the screen a second time. The player went with it, so
  // this time the voice and the sound are checked but not the channel.
  screen = nullptr;
  expectSilent("quitting deletes the play screen");
  SoundEffectSystem::deleteInstance();
}

} // namespace
