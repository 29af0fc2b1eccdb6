// The generated campaign played through the whole program by a scripted
// player: every level started from the level select and its prompt, won,
// its unlocks checked against the level catalogue, and the progress, stars
// and eaten totals read back from the files the run left. The campaign runs
// in cases of a few levels each, so ctest runs them side by side; a case
// past the first starts from the results the cases before it would leave.

#include "LevelRunDriver.h"

#include "game/play/CampaignTreeSupport.h"

#include "tools/SharedTree.h"

#include <algorithm>
#include <memory>

#include <boost/shared_ptr.hpp>

#include "CampaignLevels.h"
#include "RunPictures.h"
#include "autoplay/ScriptedPlayer.h"
#include "KInput.h"
#include "KWindowSDL.h"
#include "core/Cheats.h"
#include "core/DifficultyCurveManager.h"
#include "core/DisplayModes.h"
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
#include "screens/VictoryWindow.h"
#include "widgets/TextButton.h"

namespace {

// The campaign in this many cases of one to three levels, each well within
// the suite's five minutes.
const int kCases = 72;
// Tries again of a lost level.
const int kRetries = 2;
// Game seconds a level may take before the run calls it lost.
const double kLevelLimit = getenv("CAMPAIGN_LIMIT") ? atof(getenv("CAMPAIGN_LIMIT")) : 150.0;
// The play screen runs at twice the game's speed: the same steps, half the frames.
const double kPlaySpeed = 2.0;

using campaigntree::campaignTree;
using campaigntree::useCampaignTree;

bool eats(ElementEntity &eater, ElementEntity &prey) { return ScriptedPlayer::eats(eater, prey); }

// The campaign in the order a player meets it: each world's main path, and
// a side level once the stars before it open it. A win is sure of one star
// only, so the order counts one a level: the run's own wins may earn fewer
// than the three the earlier cases' results are seeded with.
std::vector<levelrun::Level> campaignOrder() {
  LevelDefinitions *definitions = LevelDefinitions::getInstance();
  std::vector<levelrun::Level> out;
  std::vector<std::pair<const LevelEntry *, int>> waiting;
  int stars = 0;
  auto openSides = [&] {
    for (size_t i = 0; i < waiting.size();)
      if (waiting[i].first->getStarsRequired() <= stars) {
        out.push_back(levelrun::Level{waiting[i].first->getName(), waiting[i].second});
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
      out.push_back(levelrun::Level{hub->getMainLevel(i)->getName(), w});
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
    out.push_back(levelrun::Level{left.first->getName(), left.second});
  return out;
}

using runpictures::keepFrame;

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
    // A small display: the software renderer's pixels are nearly all of a
    // frame's cost.
    DisplayModes::createInstance(800, 600, {KDisplayMode{800, 600, 32, 60}});
    return runOn(campaignTree());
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
  std::vector<std::string> names;
  std::vector<levelrun::Level> mine;
  {
    // The order from the tree's own catalogue, as the program will read it.
    useCampaignTree();
    LevelDefinitions::deleteInstance();
    DifficultyCurveManager::deleteInstance();
    const std::vector<levelrun::Level> all = campaignOrder();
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
    mine.assign(all.begin() + (long)from, all.begin() + (long)to);
    ASSERT_FALSE(mine.empty());
    // The program makes its catalogue anew.
    LevelDefinitions::deleteInstance();
    DifficultyCurveManager::deleteInstance();
  }
  const char *only = getenv("CAMPAIGN_LEVEL");

  int difficulty = -1, starsInMemory = -1, eatenBefore = 0, eatenLast = 0, eatenInMemory = -1, eatenReadBack = -2;
  std::vector<Won> won;
  ScriptedPlayer *scripted = nullptr;
  bool victorySeen = false;
  runpictures::Album album;
  levelrun::LevelRun run(mine);
  run.limit = kLevelLimit;
  run.speed = kPlaySpeed;
  run.retries = kRetries;
  run.seed = [&] {
    difficulty = Options::getInstance()->getDifficulty();
    if (!LevelProgress::getInstance()->isLoaded())
      return run.stop("no profile's progress is loaded");
    // What the cases before this one would have left.
    LevelProgress *progress = LevelProgress::getInstance();
    for (const std::string &name : names) {
      const LevelEntry *entry = LevelDefinitions::getInstance()->findLevel(name);
      if (entry->getThreeStarScore(difficulty) <= 0)
        return run.stop(name + " has no star thresholds");
      progress->recordLevelResult(difficulty, name, 1, true, entry->getThreeStarScore(difficulty));
    }
    progress->recountStars();
    progress->save();
    LevelDefinitions::getInstance()->refreshLevelStates();
    eatenBefore = eatenLast = TotalEntitiesEaten::getInstance()->countEatenKinds();
  };
  run.finished = [&] {
    // The eaten totals as the next start reads them, while the kinds they
    // count are still known.
    eatenInMemory = TotalEntitiesEaten::getInstance()->countEatenKinds();
    starsInMemory = LevelProgress::getInstance()->getStarTotal(difficulty, 1);
    TotalEntitiesEaten::getInstance()->saveAfterLevel();
    TotalEntitiesEaten::deleteInstance();
    TotalEntitiesEaten::getInstance()->load(Profiles::getInstance()->getActiveName(), "");
    eatenReadBack = TotalEntitiesEaten::getInstance()->countEatenKinds();
  };
  run.makePlayer = [&](GameWindow &game) -> std::unique_ptr<PlayerSteering> {
    for (const char *other : {"hubselect", "levelselect", "mainmenu"})
      if (PGUI::Window *w = Manager::getInstance()->findWindow(other)) {
        EXPECT_FALSE(w->isVisible()) << other << " is shown over " << run.level().name;
      }
    auto player = std::make_unique<ScriptedPlayer>(game);
    scripted = player.get();
    return player;
  };
  run.playing = [&](GameWindow &game) {
    if (getenv("CAMPAIGN_DEBUG") && run.frames % 200 == 1) {
      const boost::shared_ptr<ElementEntity> me = game.getPlayer(0);
      printf("frame %d at %.0f,%.0f area %.0f steer %d,%d relative %d fake %d,%d\n", run.frames,
             me ? me->getPosition().x : 0.0, me ? me->getPosition().y : 0.0, me ? me->getArea() : 0.0,
             FakeRelativeMouse::x, FakeRelativeMouse::y, (int)KInput::isRelativeMouseMode(),
             KInput::getRelativeMouseX(), KInput::getRelativeMouseY());
      for (const boost::shared_ptr<ElementEntity> &e : scripted->seen())
        printf("    %s %.0f at %.0f,%.0f eats %d eaten %d\n", e->getDefinitionName().c_str(), e->getArea(),
               e->getPosition().x, e->getPosition().y, (int)eats(*e, *me), (int)eats(*me, *e));
      printf("  time %.2f active %d tip %d:", game.getLevelTime(), (int)game.isAlwaysActive(),
             (int)game.isTipShown());
      for (PGUI::Window *w : Manager::getInstance()->getRoot()->getChildren())
        if (w->isVisible())
          printf(" %s", w->getName().c_str());
      printf("\n");
    }
    // Three seconds in: the level under way, before the quick ones are won.
    if (run.frames == (int)(3.0 / (0.016 * kPlaySpeed)))
      keepFrame(run.level().name);
  };
  run.victory = [&](VictoryWindow &victory) {
    if (getenv("CAMPAIGN_DEBUG") && run.waited % 200 == 1)
      printf("victory visible %d transition %d state %d left %d\n", (int)victory.isVisible(),
             (int)(victory.getTransition() != nullptr), victory.getState(), (int)victory.hasLeft());
    // The window keeps the last level's leaving until it opens anew.
    if (victory.isVisible() && !victory.hasLeft())
      victorySeen = true;
    if (!victorySeen || !victory.hasLeft()) {
      if (!levelrun::ready(&victory))
        return false;
      // With pictures kept, the count runs unhurried past a picture of its
      // scores, one of its grid and one of its end.
      const std::string &name = run.level().name;
      if (runpictures::wanted()) {
        const int state = victory.getState();
        if (state == VictoryWindow::STATE_EAT)
          album.shot(name + "-victory-scores", 10);
        if (state == VictoryWindow::STATE_EATEN)
          album.shot(name + "-victory-eaten", 20);
        if (state != VictoryWindow::STATE_DONE || victory.isStarFillRunning() ||
            !album.shot(name + "-victory-done", 10))
          return false;
      }
      victory.onButtonClicked(victory.getContinueButton());
      return false;
    }
    victorySeen = false;
    const std::string name = run.level().name;
    LevelProgress *progress = LevelProgress::getInstance();
    bool completed = false;
    int score = 0;
    EXPECT_TRUE(progress->getLevelResult(difficulty, name, 1, completed, score)) << name;
    EXPECT_TRUE(completed) << name;
    EXPECT_EQ(score, victory.getTotalScore()) << name;
    const LevelEntry *entry = LevelDefinitions::getInstance()->findLevel(name);
    const int stars = entry->starsForScore(difficulty, score);
    EXPECT_EQ(stars, victory.getNewStars()) << name;
    // A win by par that gained points eating earns a star. The run's player
    // steers at double speed and may take several times the scripted
    // player's calibrated time, or lose points to what hurts it: such a win
    // may earn none, as time and meals both count.
    if (victory.getEatScore() > 0 && run.playSeconds() <= entry->getParTime()) {
      EXPECT_GE(stars, 1) << name << " won with " << score << " in " << run.playSeconds() << " s; one star needs "
                          << entry->getOneStarScore(difficulty) << ", par " << entry->getParTime() << " s";
    }
    won.push_back(Won{name, score, stars});
    const int eatenNow = TotalEntitiesEaten::getInstance()->countEatenKinds();
    EXPECT_GT(eatenNow, eatenLast) << name << "'s meals join the totals";
    eatenLast = eatenNow;
    expectUnlocks(difficulty, name);
    printf("%s: won in %.1f s, %d points, %d stars\n", name.c_str(), run.playSeconds(), score, stars);
    fflush(stdout);
    return true;
  };
  services.quitAfter = 2000000;
  services.onFrame = [&](int frame) { run.frame(frame); };
  ASSERT_EQ(runOnCampaign(), 0);
  EXPECT_EQ(run.phase, levelrun::LevelRun::DONE) << run.stopReason;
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
