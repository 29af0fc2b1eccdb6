// The generated campaign played through the whole program by a scripted
// player: every level started from the level select and its prompt, won,
// its unlocks checked against the level catalogue, and the progress, stars
// and eaten totals read back from the files the run left. The campaign runs
// in cases of a few levels each, so ctest runs them side by side; a case
// past the first starts from the results the cases before it would leave.

#include "StartupRunSupport.h"

#include "CampaignTreeSupport.h"

#include "tools/SharedTree.h"

#include <algorithm>
#include <cmath>

#include <boost/shared_ptr.hpp>

#include "CampaignLevels.h"
#include "RunPictures.h"
#include "autoplay/ScriptedPlayer.h"
#include "KInput.h"
#include "KWindowSDL.h"
#include "core/DifficultyCurveManager.h"
#include "core/HubLevels.h"
#include "core/LevelDefinitions.h"
#include "core/LevelEntry.h"
#include "core/LevelProgress.h"
#include "core/Options.h"
#include "core/Profiles.h"
#include "core/TotalEntitiesEaten.h"
#include "entity/ElementEntity.h"
#include "game/entity/control/FakeRelativeMouse.h"
#include "play/GameWindow.h"
#include "core/Cheats.h"
#include "screens/ComicWindow.h"
#include "screens/CreditsWindow.h"
#include "core/DisplayModes.h"
#include "screens/FailureWindow.h"
#include "screens/LevelButton.h"
#include "screens/LevelSelect.h"
#include "screens/MainMenu.h"
#include "screens/PlayLevelWindow.h"
#include "play/SwitchToTabletWindow.h"
#include "play/TipWindow.h"
#include "screens/VictoryWindow.h"
#include "shell/Timer.h"
#include "text/StringTable.h"
#include "widgets/TextButton.h"
#include "world/ElementEngine.h"
#include "world/Level.h"

namespace {

// The campaign in this many cases of one to three levels, each well within
// the suite's five minutes.
const int kCases = 72;
// Game seconds a level may take before the run calls it lost.
const int kRetries = 2;
const double kLevelLimit = getenv("CAMPAIGN_LIMIT") ? atof(getenv("CAMPAIGN_LIMIT")) : 150.0;
// The play screen runs at twice the game's speed: the same steps, half the frames.
const double kPlaySpeed = 2.0;

using campaigntree::campaignTree;
using campaigntree::useCampaignTree;

bool eats(ElementEntity &eater, ElementEntity &prey) { return ScriptedPlayer::eats(eater, prey); }

// The scripted player's hand as mouse motion: at the default sensitivity
// the controller reads 40 pixels of motion as a full stick.
void mouseMotion(const Steer &want, int &dx, int &dy) {
  dx = static_cast<int>(std::lround(want.x * 40.0));
  dy = static_cast<int>(std::lround(want.y * 40.0));
}

struct Stage {
  std::string name;
  int world;
};

// The campaign in the order a player meets it: each world's main path, and
// a side level once the stars before it open it. A win is sure of one star
// only, so the order counts one a level: the run's own wins may earn fewer
// than the three the earlier cases' results are seeded with.
std::vector<Stage> campaignOrder() {
  LevelDefinitions *definitions = LevelDefinitions::getInstance();
  std::vector<Stage> out;
  std::vector<std::pair<const LevelEntry *, int>> waiting;
  int stars = 0;
  auto openSides = [&] {
    for (size_t i = 0; i < waiting.size();)
      if (waiting[i].first->getStarsRequired() <= stars) {
        out.push_back(Stage{waiting[i].first->getName(), waiting[i].second});
        stars += 1;
        waiting.erase(waiting.begin() + (long)i);
        i = 0;
      } else {
        ++i;
      }
  };
  for (int w = 0; w < LevelDefinitions::kHubCount; ++w) {
    const HubLevels *hub = definitions->getHub(w);
    if (!hub)
      continue;
    for (int i = 0; i < hub->getSideLevelCount(); ++i)
      waiting.emplace_back(hub->getSideLevel(i), w);
    for (int i = 0; i < hub->getMainLevelCount(); ++i) {
      openSides();
      out.push_back(Stage{hub->getMainLevel(i)->getName(), w});
      stars += 1;
    }
    openSides();
  }
  // Those left need more stars than one a win: by their need, so the three
  // each level before them is seeded with reach it.
  std::stable_sort(waiting.begin(), waiting.end(), [](const auto &a, const auto &b) {
    return a.first->getStarsRequired() < b.first->getStarsRequired();
  });
  for (const auto &left : waiting)
    out.push_back(Stage{left.first->getName(), left.second});
  return out;
}

using runpictures::keepFrame;

template <class T> T *screen(const char *name) { return dynamic_cast<T *>(Manager::getInstance()->findWindow(name)); }

// A window the player can use now: shown, its fade over.
bool ready(PGUI::Window *w) { return w && w->isVisible() && !w->getTransition(); }

struct Won {
  std::string name;
  int score;
  int stars;
};

class CampaignRunTest : public startuprun::StartupRunFixture,
                        public ::testing::WithParamInterface<int> {
protected:
  void TearDown() override {
    FakeRelativeMouse::armed = false;
    LevelProgress::deleteInstance();
    TotalEntitiesEaten::deleteInstance();
    LevelDefinitions::deleteInstance();
    Profiles::deleteInstance();
    Options::deleteInstance();
    Cheats::deleteInstance();
    StartupRunFixture::TearDown();
  }
  int runOnCampaign() {
    services.frames = 0;
    useCampaignTree();
    DebugLog::deleteInstance();
    // Read anew from the tree, not from wherever the case before left it.
    StringTable::deleteInstance();
    // A small display: the software renderer's pixels are nearly all of a
    // frame's cost.
    DisplayModes::createInstance(800, 600, {KDisplayMode{800, 600, 32, 60}});
    char name[] = "munchora5";
    char *arguments[] = {name, nullptr};
    return programMain(1, arguments);
  }

  // The catalogue's lock of every level and world after these wins: the
  // main path opens one level past the last won, a world opens once every
  // main level before it is won, a side level once the stars reach its need.
  void expectUnlocks(int difficulty, const std::string &after) {
    LevelDefinitions *definitions = LevelDefinitions::getInstance();
    LevelProgress *progress = LevelProgress::getInstance();
    const int stars = progress->getStarTotal(difficulty, 1);
    bool open = true;
    for (int w = 0; w < LevelDefinitions::kHubCount; ++w) {
      const HubLevels *hub = definitions->getHub(w);
      if (!hub)
        continue;
      EXPECT_EQ(hub->isWorldLocked(1), !open) << "world " << w << " after " << after;
      for (int i = 0; i < hub->getMainLevelCount(); ++i) {
        const LevelEntry *level = hub->getMainLevel(i);
        EXPECT_EQ(level->getStateFlag(1), !open) << level->getName() << " after " << after;
        if (open && !progress->isLevelCompleted(difficulty, level->getName(), 1))
          open = false;
      }
      const bool worldOpen = !hub->isWorldLocked(1);
      for (int i = 0; i < hub->getSideLevelCount(); ++i) {
        const LevelEntry *level = hub->getSideLevel(i);
        EXPECT_EQ(level->getStateFlag(1), !worldOpen || stars < level->getStarsRequired())
            << level->getName() << " needs " << level->getStarsRequired() << ", has " << stars << ", after "
            << after;
      }
    }
  }
};

TEST_P(CampaignRunTest, EveryLevelIsStartedFromTheLevelSelectAndWon) {
  const int part = GetParam();
  // By name: the catalogue is made anew inside the program.
  std::vector<std::string> names, mine;
  std::vector<int> worlds;
  {
    // The order from the tree's own catalogue, as the program will read it.
    useCampaignTree();
    LevelDefinitions::deleteInstance();
    DifficultyCurveManager::deleteInstance();
    const std::vector<Stage> all = campaignOrder();
    size_t from = all.size() * part / kCases, to = all.size() * (part + 1) / kCases;
    // With CAMPAIGN_LEVEL set, the case that holds the level plays it alone,
    // from the results of every level before it.
    if (const char *only = getenv("CAMPAIGN_LEVEL")) {
      for (size_t i = from; i < to; ++i)
        if (all[i].name == only) {
          from = i;
          to = i + 1;
          break;
        }
      if (to - from != 1 || all[from].name != only)
        GTEST_SKIP() << only << " is not in this case";
    }
    for (size_t i = 0; i < from; ++i)
      names.push_back(all[i].name);
    for (size_t i = from; i < to; ++i) {
      mine.push_back(all[i].name);
      worlds.push_back(all[i].world);
    }
    ASSERT_FALSE(mine.empty());
    // The program makes its catalogue anew.
    LevelDefinitions::deleteInstance();
    DifficultyCurveManager::deleteInstance();
  }
  const char *only = getenv("CAMPAIGN_LEVEL");

  enum Phase { START, SELECT, PROMPT, PLAY, VICTORY, DONE, STOPPED } phase = START;
  size_t next = 0;
  int difficulty = -1, starsInMemory = -1, eatenBefore = 0, eatenLast = 0, eatenInMemory = -1, eatenReadBack = -2, playFrames = 0, waited = 0;
  std::vector<Won> won;
  std::unique_ptr<ScriptedPlayer> player;
  bool victorySeen = false;
  // Tries again of the level under way after a loss.
  int retries = 0;
  bool retrying = false;
  runpictures::Album album;
  std::string stopReason;
  const auto stop = [&](const std::string &why) {
    stopReason = why;
    phase = STOPPED;
    startuprun::HookedServices::quit();
  };
  services.quitAfter = 2000000;
  services.onFrame = [&](int frame) {
    GameWindow *game = screen<GameWindow>("gamewindow");
    LevelSelect *select = screen<LevelSelect>("levelselect");
    PlayLevelWindow *prompt = screen<PlayLevelWindow>("playlevelwindow");
    VictoryWindow *victory = screen<VictoryWindow>("victorywindow");
    if (!game || !select || !prompt || !victory)
      return;
    // Nothing waits this long between two steps of a level's start.
    if (phase != PLAY && phase != DONE && phase != STOPPED && ++waited > 3000)
      return stop("stuck in phase " + std::to_string(phase));
    switch (phase) {
    case START: {
      if (frame < 5)
        return;
      Manager::getInstance()->getLogoScreens()->setVisible(false);
      Manager::getInstance()->getLogoScreens()->setAlwaysActive(false);
      difficulty = Options::getInstance()->getDifficulty();
      // The main menu's first showing makes the fresh profile.
      MainMenu::ensureProfile();
      if (!LevelProgress::getInstance()->isLoaded())
        return stop("no profile's progress is loaded");
      // What the cases before this one would have left.
      LevelProgress *progress = LevelProgress::getInstance();
      for (const std::string &name : names) {
        const LevelEntry *entry = LevelDefinitions::getInstance()->findLevel(name);
        if (entry->getThreeStarScore(difficulty) <= 0)
          return stop(name + " has no star thresholds");
        progress->recordLevelResult(difficulty, name, 1, true, entry->getThreeStarScore(difficulty));
      }
      progress->recountStars();
      progress->save();
      LevelDefinitions::getInstance()->refreshLevelStates();
      eatenBefore = eatenLast = TotalEntitiesEaten::getInstance()->countEatenKinds();
      for (const char *other : {"mainmenu", "hubselect"})
        if (PGUI::Window *w = Manager::getInstance()->findWindow(other))
          w->setVisible(false);
      phase = SELECT;
      waited = 0;
      return;
    }
    case SELECT: {
      if (next == mine.size() || (only && !won.empty())) {
        // The eaten totals as the next start reads them, while the kinds
        // they count are still known.
        eatenInMemory = TotalEntitiesEaten::getInstance()->countEatenKinds();
        starsInMemory = LevelProgress::getInstance()->getStarTotal(difficulty, 1);
        TotalEntitiesEaten::getInstance()->saveAfterLevel();
        TotalEntitiesEaten::deleteInstance();
        TotalEntitiesEaten::getInstance()->load(Profiles::getInstance()->getActiveName(), "");
        eatenReadBack = TotalEntitiesEaten::getInstance()->countEatenKinds();
        phase = DONE;
        startuprun::HookedServices::quit();
        return;
      }
      if (only && mine[next] != only) {
        ++next;
        return;
      }
      // The victory hands over to the next screen with a fade of its own;
      // a click before it ends would have that fade show the select again.
      if (victory->isVisible() || victory->getTransition())
        return;
      const int world = worlds[next];
      if (!select->isVisible()) {
        // After a world's last main level the victory hands over to the
        // hub; the player picks the world again.
        if (PGUI::Window *hub = Manager::getInstance()->findWindow("hubselect"))
          if (hub->isVisible()) {
            // Left shown, it would stay over the level.
            if (ready(hub))
              hub->setVisible(false);
            return;
          }
        select->setWorld(world);
        select->setNumPlayers(1);
        select->refresh();
        select->setVisible(true);
        select->setAlwaysActive(true);
        Manager::getInstance()->bringWindowToFront(select);
        return;
      }
      if (!ready(select) || !select->isAlwaysActive())
        return;
      if (select->getWorld() != world) {
        select->setWorld(world);
        select->refresh();
      }
      const std::string &name = mine[next];
      for (LevelButton *button : select->getButtons())
        if (button->getLevelName() == name) {
          if (button->isLocked()) {
            const LevelEntry *entry = LevelDefinitions::getInstance()->findLevel(name);
            return stop(name + " is locked on the level select: needs " +
                        std::to_string(entry ? entry->getStarsRequired() : -1) + " stars, has " +
                        std::to_string(LevelProgress::getInstance()->getStarTotal(difficulty, 1)));
          }
          select->onButtonClicked(button);
          phase = PROMPT;
          waited = 0;
          return;
        }
      return stop(name + " has no button on the level select");
    }
    case PROMPT:
      if (!ready(prompt) || !prompt->isAlwaysActive())
        return;
      prompt->onButtonClicked(prompt->getPlayButton());
      phase = PLAY;
      playFrames = 0;
      player.reset();
      return;
    case PLAY: {
      if (TipWindow *tip = game->getTipWindow())
        if (game->isTipShown() && ready(tip) && tip->isAlwaysActive())
          tip->onButtonClicked(tip->getContinueButton());
      if (ComicWindow *comic = screen<ComicWindow>("comicwindow"))
        if (ready(comic) && comic->isAlwaysActive())
          comic->onButtonClicked(comic->getNextButton());
      if (FailureWindow *failed = screen<FailureWindow>("failurewindow"))
        if (failed->isVisible() || game->isFailed()) {
          // The goo's steering reads each frame's real time, so a level plays a
          // little differently on a loaded machine; like a person, the scripted
          // player may try a lost level again, but not for ever.
          if (!retrying) {
            if (retries == kRetries)
              return stop(mine[next] + " was lost");
            if (!ready(failed) || !failed->isAlwaysActive())
              return;
            printf("%s: lost, tried again\n", mine[next].c_str());
            failed->onButtonClicked(failed->getRetryButton());
            FakeRelativeMouse::armed = false;
            player.reset();
            playFrames = 0;
            retrying = true;
            ++retries;
          }
          return;
        }
      retrying = false;
      // Until the level loads, the screen still holds the last one's win.
      if (game->isWon() && game->getMultiLevelName() == mine[next]) {
        FakeRelativeMouse::armed = false;
        Timer::getInstance()->setSpeed(1.0);
        phase = VICTORY;
        waited = 0;
        return;
      }
      // The steady mouse looks like a touch screen to the game: the player
      // keeps the mouse.
      if (SwitchToTabletWindow *offer = game->getSwitchToTabletWindow())
        if (offer->isVisible() && !offer->isAnswered())
          offer->onButtonClicked(offer->getMouseButton());
      if (!game->hasMultiLevel() || game->getMultiLevelName() != mine[next] || !ready(game) ||
          game->isPaused())
        return;
      if (!player) {
        for (const char *other : {"hubselect", "levelselect", "mainmenu"})
          if (PGUI::Window *w = Manager::getInstance()->findWindow(other)) {
            EXPECT_FALSE(w->isVisible()) << other << " is shown over " << mine[next];
          }
        player.reset(new ScriptedPlayer(*game));
        Timer::getInstance()->setSpeed(kPlaySpeed);
        FakeRelativeMouse::armed = true;
      }
      if (++playFrames * 0.016 * kPlaySpeed > kLevelLimit) {
        const boost::shared_ptr<ElementEntity> me = game->getPlayer(0);
        return stop(mine[next] + " not won in " + std::to_string(kLevelLimit) + " s, area " +
                    std::to_string(me ? me->getArea() : 0.0));
      }
      // Headless SDL keeps no relative mode of its own; the game asked for it.
      if (!KInput::isRelativeMouseMode())
        KInput::setRelativeMouseMode(true);
      int dx = 0, dy = 0;
      mouseMotion(player->steer(), dx, dy);
      if (getenv("CAMPAIGN_DEBUG") && playFrames % 200 == 1) {
        const boost::shared_ptr<ElementEntity> me = game->getPlayer(0);
        printf("frame %d at %.0f,%.0f area %.0f steer %d,%d relative %d fake %d,%d\n", playFrames,
               me ? me->getPosition().x : 0.0, me ? me->getPosition().y : 0.0, me ? me->getArea() : 0.0, dx, dy,
               (int)KInput::isRelativeMouseMode(), KInput::getRelativeMouseX(), KInput::getRelativeMouseY());
        for (const boost::shared_ptr<ElementEntity> &e : player->seen())
          printf("    %s %.0f at %.0f,%.0f eats %d eaten %d\n", e->getDefinitionName().c_str(), e->getArea(),
                 e->getPosition().x, e->getPosition().y, (int)eats(*e, *me), (int)eats(*me, *e));
        printf("  time %.2f active %d tip %d:", game->getLevelTime(), (int)game->isAlwaysActive(),
               (int)game->isTipShown());
        for (PGUI::Window *w : Manager::getInstance()->getRoot()->getChildren())
          if (w->isVisible())
            printf(" %s", w->getName().c_str());
        printf("\n");
      }
      // Three seconds in: the level under way, before the quick ones are won.
      if (playFrames == (int)(3.0 / (0.016 * kPlaySpeed)))
        keepFrame(mine[next]);
      FakeRelativeMouse::x = dx;
      FakeRelativeMouse::y = dy;
      return;
    }
    case VICTORY:
      if (getenv("CAMPAIGN_DEBUG") && waited % 200 == 1)
        printf("victory visible %d transition %d state %d left %d\n", (int)victory->isVisible(),
               (int)(victory->getTransition() != nullptr), victory->getState(), (int)victory->hasLeft());
      // A world's end comic, and after the last the credits, come before the
      // victory; the player reads them through.
      if (ComicWindow *comic = screen<ComicWindow>("comicwindow"))
        if (ready(comic) && comic->isAlwaysActive() && waited % 20 == 0)
          comic->onButtonClicked(comic->getNextButton());
      if (CreditsWindow *credits = screen<CreditsWindow>("creditswindow"))
        if (ready(credits) && !credits->isFinished() && waited % 20 == 0)
          credits->onButtonClicked(credits->getSkipButton());
      // The window keeps the last level's leaving until it opens anew.
      if (victory->isVisible() && !victory->hasLeft())
        victorySeen = true;
      if (!victorySeen || !victory->hasLeft()) {
        if (!ready(victory))
          return;
        // With pictures kept, the count runs unhurried past a picture of
        // its scores, one of its grid and one of its end.
        if (runpictures::wanted()) {
          const int state = victory->getState();
          if (state == VictoryWindow::STATE_EAT)
            album.shot(mine[next] + "-victory-scores", 10);
          if (state == VictoryWindow::STATE_EATEN)
            album.shot(mine[next] + "-victory-eaten", 20);
          if (state != VictoryWindow::STATE_DONE || victory->isStarFillRunning() ||
              !album.shot(mine[next] + "-victory-done", 10))
            return;
        }
        victory->onButtonClicked(victory->getContinueButton());
        return;
      }
      victorySeen = false;
      {
        const std::string name = mine[next];
        LevelProgress *progress = LevelProgress::getInstance();
        bool completed = false;
        int score = 0;
        EXPECT_TRUE(progress->getLevelResult(difficulty, name, 1, completed, score)) << name;
        EXPECT_TRUE(completed) << name;
        EXPECT_EQ(score, victory->getTotalScore()) << name;
        const LevelEntry *entry = LevelDefinitions::getInstance()->findLevel(name);
        const int stars = entry->starsForScore(difficulty, score);
        EXPECT_EQ(stars, victory->getNewStars()) << name;
        // A win by par that gained points eating earns a star. The run's
        // player steers at double speed and may take several times the
        // scripted player's calibrated time, or lose points to what hurts it:
        // such a win may earn none, as time and meals both count.
        if (victory->getEatScore() > 0 && playFrames * 0.016 * kPlaySpeed <= entry->getParTime()) {
          EXPECT_GE(stars, 1) << name << " won with " << score << " in " << playFrames * 0.016 * kPlaySpeed
                              << " s; one star needs " << entry->getOneStarScore(difficulty) << ", par "
                              << entry->getParTime() << " s";
        }
        won.push_back(Won{name, score, stars});
        const int eatenNow = TotalEntitiesEaten::getInstance()->countEatenKinds();
        EXPECT_GT(eatenNow, eatenLast) << name << "'s meals join the totals";
        eatenLast = eatenNow;
        expectUnlocks(difficulty, name);
        printf("%s: won in %.1f s, %d points, %d stars\n", name.c_str(), playFrames * 0.016 * kPlaySpeed, score,
               stars);
        fflush(stdout);
      }
      ++next;
      retries = 0;
      phase = SELECT;
      waited = 0;
      return;
    case DONE:
    case STOPPED:
      return;
    }
  };
  ASSERT_EQ(runOnCampaign(), 0);
  EXPECT_EQ(phase, DONE) << stopReason;
  if (!only) {
    EXPECT_EQ(won.size(), mine.size());
  }

  // What the run left on disk, through the game's own readers.
  useCampaignTree();
  LevelProgress::deleteInstance();
  TotalEntitiesEaten::deleteInstance();
  const std::string profile = Profiles::getInstance()->getActiveName();
  ASSERT_FALSE(profile.empty());
  LevelProgress *progress = LevelProgress::getInstance();
  progress->load(profile, "");
  int stars = 0;
  for (const Won &w : won) {
    bool completed = false;
    int score = 0;
    EXPECT_TRUE(progress->getLevelResult(difficulty, w.name, 1, completed, score)) << w.name;
    EXPECT_TRUE(completed) << w.name;
    EXPECT_EQ(score, w.score) << w.name;
    stars += w.stars;
  }
  // The total as the game kept it, and at least the stars of these wins.
  EXPECT_EQ(progress->getStarTotal(difficulty, 1), starsInMemory);
  EXPECT_GE(progress->getStarTotal(difficulty, 1), stars);
  EXPECT_EQ(eatenReadBack, eatenInMemory);
  if (!won.empty()) {
    EXPECT_GT(eatenInMemory, eatenBefore) << "the meals of the won levels are kept";
  }
}

std::string caseName(const ::testing::TestParamInfo<int> &info) {
  return "Case" + std::string(info.param < 10 ? "0" : "") + std::to_string(info.param);
}

// Under the sanitizers a run costs several times as much: every eighth case
// still takes the whole flow through them.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CAMPAIGN_SAMPLED
#endif
#endif
#ifdef CAMPAIGN_SAMPLED
INSTANTIATE_TEST_SUITE_P(Campaign, CampaignRunTest, ::testing::Range(0, kCases, 8), caseName);
#else
INSTANTIATE_TEST_SUITE_P(Campaign, CampaignRunTest, ::testing::Range(0, kCases), caseName);
#endif

} // namespace
