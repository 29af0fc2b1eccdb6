/*
 * Checks which levels and worlds are open to the player, derived from recorded results and star
 * totals. Results go into LevelProgress, refreshLevelStates works the flags out for the current
 * difficulty, and the tests read them from the hubs. Going by the checks, getStateFlag is true
 * while a level is shut, and getSecondStateFlag is true while it is highlighted as open but not
 * yet played. Both are kept separately for one and two players, so a change to the data needs a
 * refresh before the flags are read.
 */
#include "game/core/CampaignTestSupport.h"

#include "core/HubLevels.h"
#include "core/LevelDefinitions.h"
#include "core/LevelEntry.h"
#include "core/LevelProgress.h"
#include "core/Options.h"
#include "core/Cheats.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const int kNormal = 2;
const int kHard = 3;

// The fixture leaves the flags ready for a new profile at normal difficulty: the first test reads
// them without a refresh.
class LevelStatesTest : public CampaignTest {
protected:
  void SetUp() override {
    CampaignTest::SetUp();
    Options::getInstance()->setDifficulty(kNormal);
    activateProfile("Tester");
    LevelProgress::getInstance()->load("Tester", "");
    m_catalogue = LevelDefinitions::getInstance();
    m_progress = LevelProgress::getInstance();
  }

  HubLevels *hub(int world) const { return m_catalogue->getHub(world); }

  // Completes every main level of worlds 0..lastWorld with a top score.
  void completeMainLevels(int lastWorld, int difficulty, int playerCount) {
    // This only records results; the caller has to refresh before looking at the flags.
    for (int world = 0; world <= lastWorld; ++world)
      for (int i = 0; i < hub(world)->getMainLevelCount(); ++i)
        m_progress->recordLevelResult(difficulty, hub(world)->getMainLevel(i)->getName(), playerCount, true,
                                      1000000);
  }

  LevelDefinitions *m_catalogue = nullptr;
  LevelProgress *m_progress = nullptr;
};

// In a new profile a single level is open and highlighted, the first main level of world 0, and
// this holds for each player count. The other worlds are locked, and their first main level is
// shut with them.
TEST_F(LevelStatesTest, NewProfileOpensOnlyTheFirstLevel) {
  for (int players : {1, 2}) {
    EXPECT_FALSE(hub(0)->isWorldLocked(players));
    const LevelEntry *first = hub(0)->getMainLevel(0);
    EXPECT_EQ(first->getName(), "pc_paperclip3part1");
    EXPECT_FALSE(first->getStateFlag(players));
    EXPECT_TRUE(first->getSecondStateFlag(players));
    for (int i = 1; i < hub(0)->getMainLevelCount(); ++i) {
      EXPECT_TRUE(hub(0)->getMainLevel(i)->getStateFlag(players)) << i;
      EXPECT_FALSE(hub(0)->getMainLevel(i)->getSecondStateFlag(players)) << i;
    }
    // No stars yet: even pc_maze2 (40 stars) stays shut.
    for (int i = 0; i < hub(0)->getSideLevelCount(); ++i) {
      EXPECT_TRUE(hub(0)->getSideLevel(i)->getStateFlag(players)) << i;
      EXPECT_FALSE(hub(0)->getSideLevel(i)->getSecondStateFlag(players)) << i;
    }
    EXPECT_TRUE(hub(0)->hasHighlightedLevel(players));
    for (int world = 1; world < LevelDefinitions::kHubCount; ++world) {
      EXPECT_TRUE(hub(world)->isWorldLocked(players)) << world;
      EXPECT_FALSE(hub(world)->hasHighlightedLevel(players)) << world;
      EXPECT_TRUE(hub(world)->getMainLevel(0)->getStateFlag(players)) << world;
    }
    EXPECT_EQ(m_progress->getStarTotal(kNormal, players), 0);
  }
}

TEST_F(LevelStatesTest, MainPathOpensLevelByLevelAndWorldByWorld) {
  // Completing level 0 moves the highlight one step: level 0 loses it, level 1 opens and gains it,
  // and level 2 stays shut.
  m_progress->recordLevelResult(kNormal, "pc_paperclip3part1", 1, true, 10);
  m_catalogue->refreshLevelStates();
  EXPECT_FALSE(hub(0)->getMainLevel(0)->getSecondStateFlag(1));
  EXPECT_FALSE(hub(0)->getMainLevel(1)->getStateFlag(1));
  EXPECT_TRUE(hub(0)->getMainLevel(1)->getSecondStateFlag(1));
  EXPECT_TRUE(hub(0)->getMainLevel(2)->getStateFlag(1));
  // Player counts keep separate paths.
  EXPECT_TRUE(hub(0)->getMainLevel(1)->getStateFlag(2));
  EXPECT_TRUE(hub(0)->getMainLevel(0)->getSecondStateFlag(2));

  // Finishing the main levels of world 0 opens world 1 and no more. World 2 waits for world 1, and
  // for two players world 1 stays locked. Side levels are not needed for this.
  completeMainLevels(0, kNormal, 1);
  m_catalogue->refreshLevelStates();
  EXPECT_FALSE(hub(1)->isWorldLocked(1));
  EXPECT_TRUE(hub(1)->getMainLevel(0)->getSecondStateFlag(1));
  EXPECT_TRUE(hub(2)->isWorldLocked(1));
  EXPECT_TRUE(hub(1)->isWorldLocked(2));

  // States follow the current difficulty: nothing is completed at hard.
  Options::getInstance()->setDifficulty(kHard);
  m_catalogue->refreshLevelStates();
  EXPECT_TRUE(hub(1)->isWorldLocked(1));
  EXPECT_TRUE(hub(0)->getMainLevel(0)->getSecondStateFlag(1));
  EXPECT_TRUE(hub(0)->getMainLevel(1)->getStateFlag(1));
}

// Completion once earned stays: a failed replay of a finished level must
// not shut the levels after it again.
TEST_F(LevelStatesTest, AFailedReplayKeepsTheNextLevelOpen) {
  // The failed 500 comes first so that the completion arrives with a lower score, 10. It must
  // still count as a change, or the next level would never open.
  m_progress->recordLevelResult(kNormal, "pc_paperclip3part1", 1, false, 500);
  EXPECT_TRUE(m_progress->recordLevelResult(kNormal, "pc_paperclip3part1", 1, true, 10));
  m_catalogue->refreshLevelStates();
  ASSERT_FALSE(hub(0)->getMainLevel(1)->getStateFlag(1));

  // This replay is below the best score and not completed, so it leaves the stored result as it
  // was.
  m_progress->recordLevelResult(kNormal, "pc_paperclip3part1", 1, false, 20);
  m_catalogue->refreshLevelStates();
  EXPECT_TRUE(m_progress->isLevelCompleted(kNormal, "pc_paperclip3part1", 1));
  EXPECT_FALSE(hub(0)->getMainLevel(1)->getStateFlag(1));
}

TEST_F(LevelStatesTest, SideLevelsOpenByStarsAndLoseTheirHighlightOncePlayed) {
  // The total is set directly, without results behind it, to test the limit itself: pc_maze2 needs
  // 40 stars, so 39 keeps it shut and 40 opens it.
  m_progress->setStarTotal(kNormal, 1, 39);
  m_catalogue->refreshLevelStates();
  const LevelEntry *maze2 = hub(0)->getSideLevel(0);
  ASSERT_EQ(maze2->getName(), "pc_maze2");
  EXPECT_TRUE(maze2->getStateFlag(1));

  m_progress->setStarTotal(kNormal, 1, 40);
  m_catalogue->refreshLevelStates();
  EXPECT_FALSE(maze2->getStateFlag(1));
  EXPECT_TRUE(maze2->getSecondStateFlag(1));
  EXPECT_TRUE(hub(0)->getSideLevel(1)->getStateFlag(1)) << "pc_justpaperclip1 needs 50";

  // Started once, never finished: still open, no longer highlighted.
  EXPECT_TRUE(m_progress->addLevelResult(kNormal, "pc_maze2", 1));
  m_catalogue->refreshLevelStates();
  EXPECT_FALSE(maze2->getStateFlag(1));
  EXPECT_FALSE(maze2->getSecondStateFlag(1));

  // Stars alone do not open side levels of a locked world.
  m_progress->setStarTotal(kNormal, 1, 1000);
  m_catalogue->refreshLevelStates();
  // World 1 is still locked because no main level has been completed, so 1000 stars do not help
  // there, while the same total opens a late side level of world 0.
  EXPECT_TRUE(hub(1)->getSideLevel(0)->getStateFlag(1));
  EXPECT_FALSE(hub(0)->getSideLevel(12)->getStateFlag(1));
}

TEST_F(LevelStatesTest, FinishedProfileHasEverythingOpenAndNothingHighlighted) {
  for (int world = 0; world < LevelDefinitions::kHubCount; ++world) {
    for (int i = 0; i < hub(world)->getMainLevelCount(); ++i)
      m_progress->recordLevelResult(kNormal, hub(world)->getMainLevel(i)->getName(), 1, true, 1000000);
    for (int i = 0; i < hub(world)->getSideLevelCount(); ++i)
      m_progress->recordLevelResult(kNormal, hub(world)->getSideLevel(i)->getName(), 1, true, 1000000);
  }
  // Brings the star totals in line with the results just recorded, which the checks below rely on.
  m_progress->recountStars();
  // Three stars for each of the 145 levels, 435 in all, booked only under the difficulty and
  // player count that were played.
  EXPECT_EQ(m_progress->getStarTotal(kNormal, 1), 3 * 145);
  EXPECT_EQ(m_progress->getStarTotal(kNormal, 2), 0);
  EXPECT_EQ(m_progress->getStarTotal(kHard, 1), 0);

  m_catalogue->refreshLevelStates();
  for (int world = 0; world < LevelDefinitions::kHubCount; ++world) {
    EXPECT_FALSE(hub(world)->isWorldLocked(1)) << world;
    EXPECT_FALSE(hub(world)->hasHighlightedLevel(1)) << world;
    for (int i = 0; i < hub(world)->getMainLevelCount(); ++i)
      EXPECT_FALSE(hub(world)->getMainLevel(i)->getStateFlag(1));
    for (int i = 0; i < hub(world)->getSideLevelCount(); ++i)
      EXPECT_FALSE(hub(world)->getSideLevel(i)->getStateFlag(1));
  }
  // The two-player campaign is still new.
  EXPECT_TRUE(hub(1)->isWorldLocked(2));
  EXPECT_TRUE(hub(0)->hasHighlightedLevel(2));
}

TEST_F(LevelStatesTest, StarTotalsAreRecountedFromTheResultsOnLoad) {
  m_progress->recordLevelResult(kNormal, "pc_paperclip3part1", 1, true, 0);
  m_progress->recordLevelResult(kNormal, "pc_level2", 1, false, 50); // not completed: no stars
  m_progress->recordLevelResult(kHard, "pc_level2", 2, true, 0);
  m_progress->recordLevelResult(kNormal, "no_such_level", 1, true, 0); // counted nowhere
  // Plants a wrong total, so that the 3 read after loading can only come from a recount. Of the
  // one-player results at normal, just the first is both completed and a known level, and it earns
  // three stars even with a score of 0.
  m_progress->setStarTotal(kNormal, 1, 77);
  ASSERT_TRUE(m_progress->save());
  m_progress->unload();
  m_progress->load("Tester", "");
  EXPECT_EQ(m_progress->getStarTotal(kNormal, 1), 3);
  EXPECT_EQ(m_progress->getStarTotal(kHard, 2), 3);
  EXPECT_EQ(m_progress->getStarTotal(kNormal, 2), 0);
  // An unknown level earns no stars, but its result is kept through the save and load and the name
  // is noted in the debug file.
  EXPECT_TRUE(m_progress->hasLevelResult(kNormal, "no_such_level", 1));
  EXPECT_NE(readFile(userPath("debugfile.txt")).find("not found lpi no_such_level"), std::string::npos);
}

TEST_F(LevelStatesTest, UnlockAllOpensEverythingAndKeepsTheHighlight) {
  // The flags are read straight after this call, so it must update them itself, for both player
  // counts.
  Cheats::getInstance()->unlockAllLevels();
  for (int players : {1, 2})
    for (int world = 0; world < LevelDefinitions::kHubCount; ++world) {
      EXPECT_FALSE(hub(world)->isWorldLocked(players));
      for (int i = 0; i < hub(world)->getMainLevelCount(); ++i)
        EXPECT_FALSE(hub(world)->getMainLevel(i)->getStateFlag(players));
      for (int i = 0; i < hub(world)->getSideLevelCount(); ++i)
        EXPECT_FALSE(hub(world)->getSideLevel(i)->getStateFlag(players));
    }
  EXPECT_TRUE(hub(0)->getMainLevel(0)->getSecondStateFlag(1));
  // Worlds opened this way gain no highlight; it stays on the first level, the next one on the
  // normal path.
  EXPECT_FALSE(hub(1)->hasHighlightedLevel(1));
  // Later refreshes keep everything open.
  m_catalogue->refreshLevelStates();
  // One level of a late world, which nothing but the unlock could have opened, stands for the
  // rest.
  EXPECT_FALSE(hub(5)->getMainLevel(3)->getStateFlag(1));
}

} // namespace
