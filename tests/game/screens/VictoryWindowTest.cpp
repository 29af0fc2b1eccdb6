// The victory window: its grid, the scoring and bookkeeping of a won level,
// the count-up with its sounds and stars, and where it leads.

#include "LevelEndScreensSupport.h"
#include "game/screens/DrawnPixels.h"

#include <climits>
#include <cmath>
#include <set>

#include "containers/FancyWindow.h"
#include "containers/GraphicGroupBox.h"
#include "core/LevelEntry.h"
#include "data/Utilities.h"
#include "core/LevelResult.h"
#include "screens/BigStarWindow.h"
#include "screens/StarDisplay.h"
#include "screens/VictoryWindow.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "entity/ElementEntityRefVarsManager.h"
#include "entity/EntityAICategories.h"
#include "entity/looks/ParticleEngine.h"
#include "play/EatenCounts.h"
#include "gui/online/RecordingSteamClient.h"
#include "widgets/Graphic.h"
#include "widgets/Label.h"

namespace {

using levelend::LevelEndFixture;

const char kLevel[] = "co_goo1"; // par 1540 s, 100 points a second under it
const int kDifficulty = 2;

// A play screen and a victory window inside the level-end fixture. Tests hand a result over with
// win(), let the window in with entered() and then step frames, so each part of the count-up can
// be stopped and looked at.
class VictoryWindowTest : public LevelEndFixture {
protected:
  void SetUp() override {
    LevelEndFixture::SetUp();
    if (HasFatalFailure())
      return;
    play = addPlayScreen();
    play->setDifficulty(kDifficulty);
    victory = add(new VictoryWindow());
    // The thresholds go in from three stars down to one, the reverse of the order in which the
    // window's stars are numbered.
    entry()->setStarScores(kDifficulty, 100000, 50000, 30000);
  }

  LevelEntry *entry() { return LevelDefinitions::getInstance()->findLevel(kLevel); }
  LevelProgress *progress() { return LevelProgress::getInstance(); }

  // A result saved before this win, with the star total it gave.
  void savedResult(bool completed, int score, int starTotal) {
    // A completed result carries a score; the other kind only exists, so a later win still counts
    // as the first completion.
    if (completed)
      progress()->recordLevelResult(kDifficulty, kLevel, 1, true, score);
    else
      progress()->addLevelResult(kDifficulty, kLevel, 1);
    // Set after the result, so the total is the one the case asks for.
    progress()->setStarTotal(kDifficulty, 1, starTotal);
  }

  // The play screen's hand-over after its fade-out.
  void win(int points, int levelTimeMs, const std::vector<int> &counts = {}, const std::string &name = kLevel) {
    // Only the first value is given, and it comes back as the eat score. The order matters: reset,
    // then the eaten list, then the level's end, and the ready flag last, because the count-up may
    // begin once that is up.
    record.restore(points, 0, 0, 0, 0);
    victory->reset();
    victory->setEatenList(&eaten(counts));
    victory->recordLevelEnd(&record, levelTimeMs, name, 1);
    victory->setReady(true);
  }

  // The entry transition has ended: the count-up starts with the next update.
  void entered() {
    // All three calls stand in for the end of the fade-in; win() alone leaves the window in
    // STATE_SCORED however many frames pass.
    victory->setVisible(true);
    victory->setAlwaysActive(true);
    victory->onTransitionFinished(true);
  }

  // Frames until the state is reached; the number taken, or -1.
  int framesUntil(int state, int limit = 1000) {
    // The state is read after each frame, so the result is at least 1 even if the state was
    // already reached. The match is exact: a state that comes and goes within one frame is missed
    // and ends in -1.
    for (int n = 1; n <= limit; ++n) {
      frames(1);
      if (victory->getState() == state)
        return n;
    }
    return -1;
  }

  levelend::PlayScreen *play = nullptr;
  VictoryWindow *victory = nullptr;
  // Handed to the window by address, so it is a member and outlives win().
  PointsRecord record;
};

// The columns share a width of 390: three cells of 130, four of 97, five of 78, seven of 55. Rows
// are the kinds divided by the columns, rounded up, so 10 kinds in 4 columns take 3 rows. The box
// is rows times cell plus 36, here 327, and the frame is 560 more, 887. No kinds at all still
// gives one cell.
TEST_F(VictoryWindowTest, TheGridGrowsInColumnsAndRowsWithTheKindsEaten) {
  struct Case {
    int kinds, cell, columns, rows, gridBox, frame;
  } cases[] = {
      {0, 130, 1, 1, 166, 726},  {1, 130, 3, 1, 166, 726},  {9, 130, 3, 3, 426, 986},
      {10, 97, 4, 3, 327, 887},  {13, 97, 4, 4, 424, 984},  {17, 78, 5, 4, 348, 908},
      {40, 55, 7, 6, 366, 926},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.kinds);
    victory->setEatenList(&eaten(std::vector<int>(c.kinds, 1)));
    EXPECT_EQ(victory->getCellSize(), c.cell);
    EXPECT_EQ(victory->getGridColumns(), c.columns);
    EXPECT_EQ(victory->getGridRowsUsed(), c.rows);
    EXPECT_EQ(victory->getGridBox()->getPixelHeight(), c.gridBox);
    EXPECT_EQ(victory->getFrame()->getPixelHeight(), c.frame);
  }
}

// The time score is 100 for each second under par: 1000 s gives 540 x 100 = 54000, and 1600 s
// gives -6000. With 20000 points the first case totals 74000, which passes 50000 but not 100000,
// so two stars. Stars gained are the new ones less the old, never below zero, and only those raise
// the star total.
TEST_F(VictoryWindowTest, ScoresStarsAndResultsOfAWin) {
  struct Case {
    const char *label;
    int savedScore; // -1: nothing saved
    int starTotalBefore;
    bool cheated;
    int points, levelTimeMs;
    int timeScore, total, oldStars, newStars, gained, starTotalAfter;
    bool newRecord;
    int resultAfter; // -1: no result
  } cases[] = {
      {"first win in time", -1, 0, false, 20000, 1000000, 54000, 74000, 0, 2, 2, 2, true, 74000},
      {"finished after the par time", -1, 4, false, 40000, 1600000, -6000, 34000, 0, 1, 1, 5, true, 34000},
      {"stars gained over an old result", 35000, 1, false, 100000, 1540000, 0, 100000, 1, 3, 2, 3, true, 100000},
      {"a poorer replay", 80000, 2, false, 40000, 1540000, 0, 40000, 2, 1, 0, 2, false, 80000},
      {"a cheated run", -1, 0, true, 100000, 1540000, 0, 100000, 0, 3, 0, 0, false, -1},
      // The points record stops at its clamp; the total stops there too.
      {"at the top of the points record", -1, 0, false, INT_MAX, 1000000, 54000, INT_MAX, 0, 3, 3, 3, true, INT_MAX},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.label);
    // Four letters of the label give each case a player of its own, so a result saved by one case
    // is not the old result of the next.
    progress()->load("tester" + std::string(c.label).substr(0, 4), "");
    if (c.savedScore >= 0)
      savedResult(true, c.savedScore, c.starTotalBefore);
    else
      progress()->setStarTotal(kDifficulty, 1, c.starTotalBefore);
    play->setCheated(c.cheated);
    win(c.points, c.levelTimeMs, {3, 4});
    EXPECT_EQ(victory->getState(), VictoryWindow::STATE_SCORED);
    EXPECT_EQ(victory->getEatScore(), c.points);
    EXPECT_EQ(victory->getTimeScore(), c.timeScore);
    EXPECT_EQ(victory->getTotalScore(), c.total);
    EXPECT_EQ(victory->getEatenTotal(), 7);
    EXPECT_EQ(victory->getOldStars(), c.oldStars);
    EXPECT_EQ(victory->getNewStars(), c.newStars);
    EXPECT_EQ(victory->getStarsGained(), c.gained);
    EXPECT_EQ(victory->getNewStarTotal(), c.starTotalAfter);
    EXPECT_EQ(progress()->getStarTotal(kDifficulty, 1), c.starTotalAfter);
    EXPECT_EQ(victory->isNewRecord(), c.newRecord);
    EXPECT_EQ(victory->getStarDisplay()->getShownStars(), c.starTotalBefore) << "the display starts at the old total";
    // Star 0 carries the lowest threshold and star 2 the highest.
    EXPECT_EQ(victory->getStar(0)->getNumber(), 30000);
    EXPECT_EQ(victory->getStar(2)->getNumber(), 100000);
    const LevelResult *result = progress()->findLevelResult(kDifficulty, kLevel, 1);
    // A cheated run must leave no result at all, not one with a score of zero.
    if (c.resultAfter < 0) {
      EXPECT_EQ(result, nullptr);
    } else {
      ASSERT_NE(result, nullptr);
      EXPECT_TRUE(result->isCompleted());
      EXPECT_EQ(result->getScore(), c.resultAfter);
    }
    // The play screen is shared by all the cases, so the flag is lowered again.
    play->setCheated(false);
  }
}

// The store client hears of every level end, a cheated one too.
TEST_F(VictoryWindowTest, EachWinUpdatesTheStoresAchievementsAndLeaderboards) {
  teststeam::RecordingSteamClient client;
  for (bool cheated : {false, true}) {
    SCOPED_TRACE(cheated ? "cheated" : "fair");
    // Emptied for each win, so that exactly one store call is expected each time; a call kept from
    // the fair win would make it two.
    client.calls.clear();
    play->setCheated(cheated);
    win(20000, 1000000);
    EXPECT_EQ(client.callsStarting("store"), std::vector<std::string>{"store"});
  }
  play->setCheated(false);
}

// The window still shows a cheated run its three stars. What must stay untouched is the progress,
// and saving and loading it again shows that nothing went into the file either.
TEST_F(VictoryWindowTest, ACheatedRunLeavesNoStarsForTheNextStart) {
  play->setCheated(true);
  win(100000, 1540000);
  EXPECT_EQ(victory->getNewStars(), 3);
  progress()->save();
  progress()->load("tester", "");
  EXPECT_EQ(progress()->getStarTotal(kDifficulty, 1), 0);
  EXPECT_FALSE(progress()->hasLevelResult(kDifficulty, kLevel, 1));
}

TEST_F(VictoryWindowTest, ALevelWithoutEntryIsScoredAgainstTheFallback) {
  win(1000, 60000, {}, "nosuchlevel");
  EXPECT_NE(logText().find("NO LEVEL DEFINITION FOR: nosuchlevel"), std::string::npos);
  // The catalogue has no "claypelican1": its own "dev" entry scores it.
  LevelDefinitions *definitions = LevelDefinitions::getInstance();
  const LevelEntry *fallback = definitions->findLevel("claypelican1");
  if (!fallback)
    fallback = definitions->getDevEntry();
  ASSERT_NE(fallback, nullptr);
  // The thresholds keep their defaults; the fallback only scores the time.
  EXPECT_EQ(victory->getParTime(), 180);
  // The fixture gave its own thresholds to another level, with 30000 for one star; reading 35000
  // here shows that those were not picked up.
  EXPECT_EQ(victory->getOneStarScore(), 35000);
  EXPECT_EQ(victory->getThreeStarScore(), 100000);
  EXPECT_EQ(victory->getTimeScore(), fallback->timeBonus(60000, 0.0f));
  EXPECT_EQ(victory->getState(), VictoryWindow::STATE_SCORED);
}

// The whole part is the number of thresholds passed and the fraction is the way to the next: 40000
// is past 30000 and halfway to 50000, so 1.5. Past the top threshold the value runs on above 3,
// and below zero it stays at 0. With 0/100/200 a total of 50 has passed the first step at once and
// is halfway through the second.
TEST_F(VictoryWindowTest, StarValuesAreDefinedForEveryThresholdSet) {
  struct Case {
    int total, one, two, three;
    double value;
  } cases[] = {
      {15000, 30000, 50000, 100000, 0.5}, {40000, 30000, 50000, 100000, 1.5}, {75000, 30000, 50000, 100000, 2.5},
      {250000, 30000, 50000, 100000, 5.0}, {-5000, 30000, 50000, 100000, 0.0},
      // Steps of no width count as passed.
      {50000, 30000, 50000, 50000, 3.0},  {0, 0, 0, 0, 3.0},  {-10, 0, 100, 200, 0.0},
      {50, 0, 100, 200, 1.5},             {30000, 30000, 30000, 60000, 2.0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.total << " against " << c.one << "/" << c.two << "/" << c.three);
    const double v = VictoryWindow::starValue(c.total, c.one, c.two, c.three);
    // A step of no width reached exactly would divide 0 by 0, which is where a NaN could come
    // from.
    EXPECT_FALSE(std::isnan(v));
    EXPECT_DOUBLE_EQ(v, c.value);
  }
}

// The shares split the count-up's time between the two scores. A score of 0 beside 20000 still
// gets 0.2 against 1, which scaled to a sum of 1 gives 1/1.2 and 0.2/1.2. 10000 and 30000 split
// plainly into 0.25 and 0.75. Where the sum is 0, as with 500 and -500, there is nothing to divide
// by and each gets half.
TEST_F(VictoryWindowTest, ScoreSharesAreEqualForANothingScore) {
  struct Case {
    int eat, time;
    double eatShare;
  } cases[] = {{0, 0, 0.5}, {500, -500, 0.5}, {20000, 0, 1.0 / 1.2}, {10000, 30000, 0.25}};
  for (const Case &c : cases) {
    double eat = 0.0, time = 0.0;
    VictoryWindow::scoreShares(c.eat, c.time, eat, time);
    EXPECT_NEAR(eat, c.eatShare, 1e-9) << c.eat << " " << c.time;
    EXPECT_NEAR(eat + time, 1.0, 1e-9);
  }
}

// Everything is zero at once: the points, the time score at exactly par, and all three thresholds.
// The count must still reach its end, and thresholds of 0 count as passed, so even the third star
// lights.
TEST_F(VictoryWindowTest, ANothingScoreStillCountsUpToTheEnd) {
  entry()->setStarScores(kDifficulty, 0, 0, 0);
  win(0, 1540000, {1});
  entered();
  EXPECT_GT(framesUntil(VictoryWindow::STATE_DONE), 0);
  EXPECT_TRUE(victory->getStar(2)->isLit());
}

// The scores at the points record's clamps count up to the clamp, the
// largest at the slowest pace.
TEST_F(VictoryWindowTest, ScoresAtThePointsRecordsClampsCountUpToThem) {
  struct Case {
    int points, levelTimeMs, timeScore, total;
    bool lit;
  } cases[] = {{INT_MAX, 1000000, 54000, INT_MAX, true}, {-INT_MAX, 1600000, -6000, -INT_MAX, false}};
  // The lower case mirrors the upper: -6000 added to -INT_MAX must stay at -INT_MAX and not wrap
  // round to a large positive total.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.points);
    win(c.points, c.levelTimeMs, {2});
    EXPECT_EQ(victory->getTotalScore(), c.total);
    entered();
    const int frameCount = framesUntil(VictoryWindow::STATE_EATEN);
    if (c.total > 0) {
      // At 0.016 s a frame 4 s is 250 frames; 240 leaves a little slack.
      EXPECT_GE(frameCount, 240) << "4 s for the scores";
    } else {
      EXPECT_GT(frameCount, 0);
    }
    // The shown numbers must end on the exact values. INT_MAX has no float of its own, so a count
    // that ended on a rounded number would be seen here.
    EXPECT_EQ(victory->getShownEat(), c.points);
    EXPECT_EQ(victory->getShownTime(), c.timeScore);
    EXPECT_EQ(victory->getShownTotal(), c.total);
    EXPECT_EQ(victory->getTotalLabel()->getText(), intToGroupedString(c.total));
    EXPECT_EQ(victory->getStar(2)->isLit(), c.lit);
  }
}

// Shown before the play screen has handed this level's results over, the
// window still holds an earlier level's: it waits, and presses count for
// nothing, until it is ready.
TEST_F(VictoryWindowTest, NothingCountsOrLeavesUntilTheWindowIsReady) {
  win(20000, 1000000, {2, 3});
  entered();
  victory->setReady(false);
  // The continue button is the strongest press there is, as it ends the count at once. If it were
  // remembered until the window is ready, the count below would already be done.
  click(victory->getContinueButton());
  frames(30);
  EXPECT_EQ(victory->getState(), VictoryWindow::STATE_ENTERED);
  EXPECT_EQ(victory->getShownEat(), 0);
  victory->setReady(true);
  frames(1);
  EXPECT_EQ(victory->getState(), VictoryWindow::STATE_EAT);
  // 60 frames are 0.96 s, far less than the four seconds and more that an unhurried count of this
  // win takes.
  frames(60);
  EXPECT_LT(victory->getState(), VictoryWindow::STATE_DONE) << "the press before it was ready did not hurry it";
  EXPECT_FALSE(victory->hasLeft());
}

TEST_F(VictoryWindowTest, CountsUpOnTheGameClock) {
  // Total 74000: a score duration of 2 + 2 x 44000 / 270000 s, shared
  // 20000 : 54000 between the eat and the time score; the eaten count
  // (under 100) takes 2 s.
  win(20000, 1000000, {2, 3});
  // This comes to about 2.33 s, of which the eat score takes about 0.63 s.
  const double duration = 2.0 + 2.0 * 44000.0 / 270000.0;
  const double eatSeconds = duration * 20000.0 / 74000.0;
  frames(3);
  EXPECT_EQ(victory->getState(), VictoryWindow::STATE_SCORED) << "waits for its entry transition";
  entered();
  frames(1);
  EXPECT_EQ(victory->getState(), VictoryWindow::STATE_EAT);
  EXPECT_TRUE(victory->isStarFillRunning());
  frames(9);
  // The frame that entered STATE_EAT counts too, so ten frames or 0.16 s have run: 20000 x 0.16 /
  // 0.6286 is 5090 when rounded.
  EXPECT_EQ(victory->getShownEat(), (int)std::floor(20000 * (10 * 0.016) / eatSeconds + 0.5));
  EXPECT_EQ(victory->getEatLabel()->getText(), "Eat Score: " + intToGroupedString(victory->getShownEat()));
  // The ten frames already run are added, so that toTime is measured from the start of the count.
  // A state changes on a whole frame, hence the tolerance of a little over one frame, and double
  // that once two changes have passed.
  int toTime = framesUntil(VictoryWindow::STATE_TIME) + 10;
  EXPECT_NEAR(toTime * 0.016, eatSeconds, 0.02);
  EXPECT_EQ(victory->getShownEat(), 20000);
  int toEaten = framesUntil(VictoryWindow::STATE_EATEN);
  EXPECT_NEAR((toTime + toEaten) * 0.016, duration, 0.04);
  EXPECT_EQ(victory->getShownTotal(), 74000);
  EXPECT_EQ(victory->getTotalLabel()->getText(), intToGroupedString(74000));
  int toDone = framesUntil(VictoryWindow::STATE_DONE);
  EXPECT_NEAR(toDone * 0.016, 2.0, 0.04);
  EXPECT_EQ(victory->getShownEaten(), 5);
  EXPECT_EQ(victory->getEatenLabel()->getText(), "Total eaten: 5");
  // Entries are numbered from 0: the last of the five creatures is the third of the second kind.
  EXPECT_EQ(victory->getCountedEntry(), 1);
  EXPECT_EQ(victory->getCountedInEntry(), 3);
  frames(200);
  EXPECT_FALSE(victory->hasLeft()) << "only the continue button leaves";
}

TEST_F(VictoryWindowTest, PressesSpeedTheCountUp) {
  win(20000, 1000000, {2, 3});
  entered();
  frames(2);
  int x = 0, y = 0;
  // The middle star is no button, so this press hurries the count and does not ask to leave.
  centreOf(victory->getStar(1), x, y);
  clickAt(x, y);
  // A first press: a third of the times. The rest takes well under a second.
  const int afterOne = framesUntil(VictoryWindow::STATE_DONE);
  // The unhurried count takes about 4.33 s, so a third is 1.44 s or some 90 frames. The lower
  // bound keeps one press from acting like two.
  EXPECT_GT(afterOne, 20);
  EXPECT_LT(afterOne * 0.016, (2.0 + 2.0 * 44000.0 / 270000.0 + 2.0) / 3.0);
  win(20000, 1000000, {2, 3});
  entered();
  frames(2);
  clickAt(x, y);
  clickAt(x, y);
  EXPECT_LE(framesUntil(VictoryWindow::STATE_DONE), 3) << "a second press all but skips it";
}

TEST_F(VictoryWindowTest, TheContinueButtonFinishesAndLeavesOnceAfterTheCount) {
  win(20000, 1000000, {2, 3});
  entered();
  frames(5);
  click(victory->getContinueButton());
  // The click lands within the three frames of the press and release: the
  // count has ended by then, and leaving waits for the next update.
  EXPECT_EQ(victory->getState(), VictoryWindow::STATE_DONE);
  EXPECT_FALSE(victory->isStarFillRunning());
  EXPECT_FALSE(victory->hasLeft());
  frames(1);
  EXPECT_TRUE(victory->hasLeft());
  // 74000 is 2.48 stars against 30000, 50000 and 100000.
  for (int k = 0; k < 3; ++k)
    EXPECT_FLOAT_EQ(victory->getStar(k)->getFill(), k < 2 ? 1.0f : 0.48f);
  EXPECT_TRUE(victory->getStar(1)->isLit());
  EXPECT_FALSE(victory->getStar(2)->isLit());
  EXPECT_EQ(levelSelect->refreshes, 1);
  frames(5);
  EXPECT_EQ(levelSelect->refreshes, 1) << "once per level end";
}

// The expected numbers of sounds are worked out frame by frame from the window's state and
// compared with what the recorded sounds were asked to play. A tock is due in any frame of the
// score count that finds none sounding, a tick whenever the eaten number rises.
TEST_F(VictoryWindowTest, TockWhileTheScoresCountAndTickForEveryEatenStep) {
  win(20000, 1000000, {2, 3});
  entered();
  int tocks = 0, ticks = 0, frame = 0;
  while (victory->getState() != VictoryWindow::STATE_DONE && frame < 1000) {
    // Both values are read before the frame, because the frame itself raises the number and may
    // start the tock.
    const int shownBefore = victory->getShownEaten();
    const bool tockSounding = tock->sounding;
    frames(1);
    ++frame;
    const int state = victory->getState();
    if ((state == VictoryWindow::STATE_EAT || state == VictoryWindow::STATE_TIME) && !tockSounding)
      ++tocks;
    if (state == VictoryWindow::STATE_EATEN && victory->getShownEaten() > shownBefore)
      ++ticks;
    // The tock ends every tenth frame.
    if (frame % 10 == 0)
      tock->sounding = false;
  }
  EXPECT_EQ(tock->plays, tocks);
  // The scores count for about 2.33 s or 145 frames, and a tock is cut every tenth, which gives
  // some fourteen.
  EXPECT_GT(tocks, 10);
  EXPECT_EQ(tick->plays, ticks);
  // Five creatures are counted, but a step that falls in the frame reaching STATE_DONE is not
  // among those the loop expects a tick for.
  EXPECT_GE(ticks, 4);
  EXPECT_FLOAT_EQ(tock->lastVolume, 1.0f);
  EXPECT_FLOAT_EQ(tock->lastPan, 0.0f);
}

// A win of 100000 is worth three stars. Over an old 60000, worth two, the total goes from 12 to
// 13; on a first win from 4 it must pass through 5 and 6. The display is read after every frame,
// so a jump of two stars would leave a number out of the list.
TEST_F(VictoryWindowTest, TheStarTotalRisesOncePerGainedStar) {
  struct Case {
    const char *label;
    int savedScore, starTotalBefore;
    std::vector<int> shown;
  } cases[] = {
      {"one star gained over two", 60000, 12, {12, 13}},
      {"three stars on a first win", -1, 4, {4, 5, 6, 7}},
      {"nothing gained", 120000, 9, {9}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.label);
    progress()->load(std::string("p") + c.label[0] + c.label[1], "");
    if (c.savedScore >= 0)
      savedResult(true, c.savedScore, c.starTotalBefore);
    else
      progress()->setStarTotal(kDifficulty, 1, c.starTotalBefore);
    win(100000, 1540000);
    entered();
    std::vector<int> shown{victory->getStarDisplay()->getShownStars()};
    // The star fill may still run when the count is done, so the loop waits for both to end.
    for (int n = 0; n < 600 && (victory->isStarFillRunning() || victory->getState() < VictoryWindow::STATE_DONE); ++n) {
      frames(1);
      if (victory->getStarDisplay()->getShownStars() != shown.back())
        shown.push_back(victory->getStarDisplay()->getShownStars());
    }
    EXPECT_EQ(shown, c.shown);
    for (int k = 0; k < 3; ++k)
      EXPECT_TRUE(victory->getStar(k)->isLit());
  }
}

TEST_F(VictoryWindowTest, TheLastLevelOfAWorldLeadsToTheHubOnlyTheFirstTime) {
  // The level has a result but not a completed one, so this win is what completes it.
  savedResult(false, 0, 0);
  play->setWorldForTest(3);
  win(100000, 1540000);
  EXPECT_TRUE(victory->isFirstCompletionOfWorld());
  entered();
  // Called directly, so the press needs neither the button's place on the screen nor the frames of
  // a real click.
  victory->onButtonClicked(victory->getContinueButton());
  framesUntil(VictoryWindow::STATE_DONE);
  frames(3);
  ASSERT_TRUE(victory->hasLeft());
  // World 3 was finished and the hub is asked for 4. The level select must not be refreshed on
  // this way out.
  EXPECT_EQ(hub->selectedWorlds, std::vector<int>({4}));
  EXPECT_EQ(hub->getNumPlayers(), 1);
  EXPECT_EQ(levelSelect->refreshes, 0);
  ASSERT_NE(victory->getTransition(), nullptr);
  EXPECT_EQ(victory->getTransition()->getType(), 5);
  EXPECT_EQ(victory->getTransition()->getNextWindow(), hub->window);
  // The input passes to the hub as soon as the window leaves, before the transition is over.
  EXPECT_FALSE(victory->isAlwaysActive());
  EXPECT_TRUE(hub->window->isAlwaysActive());
  waitSeconds(0.3);
  EXPECT_EQ(hub->transitionKinds, std::vector<int>({6}));

  // The same level won again goes to the level select.
  victory->setVisible(true);
  play->setWorldForTest(5);
  win(100000, 1540000);
  EXPECT_FALSE(victory->isFirstCompletionOfWorld());
  entered();
  victory->onButtonClicked(victory->getContinueButton());
  framesUntil(VictoryWindow::STATE_DONE);
  frames(3);
  ASSERT_TRUE(victory->hasLeft());
  EXPECT_EQ(levelSelect->refreshes, 1);
  ASSERT_NE(victory->getTransition(), nullptr);
  EXPECT_EQ(victory->getTransition()->getType(), 5);
  EXPECT_EQ(victory->getTransition()->getSecondType(), 7);
  waitSeconds(0.3);
  EXPECT_EQ(levelSelect->transitionKinds, std::vector<int>({6}));
  EXPECT_EQ(hub->selectedWorlds.size(), 1u);
}

TEST_F(VictoryWindowTest, WithoutAPlayScreenTheHubSelectsTheFirstWorld) {
  // Taken out of the root and out of the fixture's list before it is deleted, so that neither is
  // left with a pointer to it.
  manager->getRoot()->removeChild(play);
  owned.erase(std::find(owned.begin(), owned.end(), play));
  delete play;
  play = nullptr;
  // The saved result is on difficulty 1 and not on kDifficulty, since that is the one used when no
  // play screen can be asked.
  progress()->addLevelResult(1, kLevel, 1);
  win(1000, 1540000);
  EXPECT_TRUE(victory->isFirstCompletionOfWorld()) << "difficulty 1 without a play screen";
  entered();
  victory->onButtonClicked(victory->getContinueButton());
  framesUntil(VictoryWindow::STATE_DONE);
  frames(3);
  EXPECT_EQ(hub->selectedWorlds, std::vector<int>({0}));
}

} // namespace

namespace {

TEST_F(VictoryWindowTest, EachKindBurstsFromItsCountAsItIsCountedIn) {
  win(20000, 1000000, {2, 3});
  entered();
  ParticleEngine *engine = manager->getParticleEngine();
  ASSERT_NE(engine, nullptr);
  while (victory->getState() < VictoryWindow::STATE_EATEN)
    frames(1);
  EXPECT_FALSE(entries[0]->tallyDone) << "no count drawn yet";
  EXPECT_EQ(engine->getActiveCount(), 0);
  // Three counted creatures are both of the first kind and one of the second, so the tallies read
  // 2 and 1.
  while (victory->getShownEaten() < 3)
    frames(1);
  EXPECT_TRUE(entries[0]->tallyDone);
  EXPECT_EQ(entries[0]->talliedCount, 2);
  EXPECT_EQ(entries[1]->talliedCount, 1);
  const std::vector<const Particle *> particles = engine->getActiveParticles();
  ASSERT_FALSE(particles.empty());
  // The speed is given in canvas units and the particles live in screen pixels. They fly straight
  // up, which is negative y, at between half and the whole of that speed.
  const double speed = victory->canvasToScreenLengthF(450.0f);
  for (const Particle *p : particles) {
    EXPECT_DOUBLE_EQ(p->velocity.x, 0.0);
    EXPECT_LE(-p->velocity.y, speed + 1e-6);
    EXPECT_GE(-p->velocity.y, 0.5 * speed - 1e-6);
    EXPECT_FLOAT_EQ(p->lifetime, 0.3f);
  }
  // Each burst starts where the kind's count stands.
  EXPECT_NEAR(particles.front()->position.x, entries[0]->position.x, 1e-6);
  EXPECT_GT(entries[1]->position.x, entries[0]->position.x) << "the second kind stands right of the first";
}

} // namespace

namespace {

// The bursts of either art style put their picture on the screen where the
// count stands.
TEST_F(VictoryWindowTest, BurstsOfBothStylesDrawAtTheCount) {
  for (bool cell : {false, true}) {
    SCOPED_TRACE(cell ? "cell style" : "clay style");
    ParticleEngine *engine = manager->getParticleEngine();
    ASSERT_NE(engine, nullptr);
    // Particles of the style before would otherwise end the wait below at once and be measured in
    // place of the new ones.
    engine->releaseAll();
    victory->setCellStyle(cell);
    win(20000, 1000000, {2, 3});
    victory->setCellStyle(cell);
    entered();
    // Stops in the first frame with a burst, while its particles are still close to where they
    // started.
    for (int n = 0; n < 1000 && engine->getActiveCount() == 0; ++n)
      frames(1);
    const std::vector<const Particle *> particles = engine->getActiveParticles();
    ASSERT_FALSE(particles.empty());
    const Point2D at = particles.front()->position;
    SDL_Renderer *renderer = window->getRenderer();
    // Drawn to the window's own output and onto black, with nothing but the particle engine, so a
    // lit pixel can only come from a burst.
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    engine->draw(nullptr);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    std::vector<unsigned char> pixels((size_t)w * h * 4);
    // Four bytes a pixel, of which the check below reads the first three, the colours, and leaves
    // the alpha out.
    ASSERT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, pixels.data(), w * 4), 0);
    int lit = 0;
    // 30 canvas units turned into pixels, and two more for rounding. The loops clip this square to
    // the output, so a burst at the edge does not read outside the buffer.
    const int reach = (int)victory->canvasToScreenLengthF(30.0f) + 2;
    for (int y = std::max(0, (int)at.y - reach); y < std::min(h, (int)at.y + reach); ++y)
      for (int x = std::max(0, (int)at.x - reach); x < std::min(w, (int)at.x + reach); ++x) {
        const unsigned char *p = &pixels[((size_t)y * w + x) * 4];
        if (p[0] > 8 || p[1] > 8 || p[2] > 8)
          ++lit;
      }
    EXPECT_GT(lit, 0) << "at " << at.x << ", " << at.y;
    engine->releaseAll();
  }
}

// What a player sees of the finished count, read back from the renderer.
class VictoryPictureTest : public drawn::AtGameDisplay<VictoryWindowTest> {
protected:
  void SetUp() override {
    AtGameDisplay::SetUp();
    if (HasFatalFailure())
      return;
    ASSERT_TRUE(menutest::writeCreatureLooks(dir + "/game/"));
  }
  void TearDown() override {
    // The entries are dropped first, while the display and the creature catalogue they were made
    // with still exist.
    counts.clear();
    AtGameDisplay::TearDown();
    ElementEntityDefs::deleteInstance();
    EatenEntityDefs::deleteInstance();
    EntityAICategories::deleteInstance();
    ElementEntityRefVarsManager::deleteInstance();
  }

  // A win of that total, counted to its end in a few frames and shown.
  void counted(int total, const std::vector<EatenEntry *> *list) {
    // Not win(), because the list may be null here. The level time is exactly par, so the time
    // score is 0 and the total is the number passed in.
    record.restore(total, 0, 0, 0, 0);
    victory->reset();
    victory->setEatenList(list);
    victory->recordLevelEnd(&record, 1540000, kLevel, 1);
    victory->setReady(true);
    entered();
    frames(1);
    // Two presses all but skip the count. They go straight to the window, so no button is hit and
    // it does not leave.
    victory->onMouseDown(0, 0, 1);
    victory->onMouseDown(0, 0, 1);
    for (int n = 0; n < 200 && (victory->getState() != VictoryWindow::STATE_DONE || victory->isStarFillRunning());
         ++n)
      frames(1);
    ASSERT_EQ(victory->getState(), VictoryWindow::STATE_DONE);
  }

  // Frames until the new-record text's blink, on the real clock, is in that
  // phase.
  void blinkTo(bool shown) {
    // Stepped frames move the game clock, not the real one, so each try also waits 5 ms: up to a
    // second or more in all.
    for (int n = 0; n < 200 && victory->isNewRecordShown() != shown; ++n) {
      SDL_Delay(5);
      frames(1);
    }
    ASSERT_EQ(victory->isNewRecordShown(), shown);
  }

  // A label's letters and shadow in the frame drawn now.
  drawn::Box labelInk(PGUI::Label *label) {
    // Copied first, because the callback empties the label to get the picture without it.
    const std::string text = label->getText();
    return drawn::drawnBy(window, [&](bool shown) { label->setText(shown ? text : ""); });
  }

  // A group box of the victory window less its panel picture's rim.
  drawn::Box insidePanel(PGUI::GraphicGroupBox *box) {
    // An empty box of the same size shows the panel picture alone, so its rim can be measured
    // without the labels and stars that stand in the real one. The insets are then taken off the
    // real box's place on the screen.
    PGUI::GraphicGroupBox bare(box->getCanvasScaler());
    bare.setPixelSize(box->getPixelWidth(), box->getPixelHeight());
    return drawn::insideRim(drawn::screenBox(box), drawn::rimInsets(window, bare));
  }

  EatenCounts counts;
};

TEST_F(VictoryPictureTest, TheTitleSitsInsideTheFrame) {
  counted(20000, nullptr);
  drawn::expectTitleInsideRim(window, victory->getFrame());
}

// The new-record text follows the total, whose width grows with its digits:
// beside it while the score box has room, else over its right end; inside
// the box and clear of the digits either way, and the score labels with it.
TEST_F(VictoryPictureTest, TheNewRecordAndTheScoresStayInTheirPanel) {
  struct Case {
    int total;
    bool beside;
  } cases[] = {{8, true}, {26786, true}, {126786, true}, {1234567, true}, {123456789, false}};
  int run = 0;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.total);
    // A new player for each total, so no earlier result stands in the way of a new record.
    progress()->load("record" + std::to_string(run++), "");
    counted(c.total, nullptr);
    drawn::keepPicture(window, "victory_record_" + std::to_string(c.total));
    ASSERT_TRUE(victory->isNewRecord());
    const drawn::Box panel = insidePanel(victory->getScoreBox());
    // The text is blinked off while the labels are measured, since with nine digits it lies close
    // to the total's right end.
    blinkTo(false);
    const drawn::Box total = labelInk(victory->getTotalLabel());
    for (PGUI::Label *label : {victory->getTotalLabel(), victory->getEatLabel(), victory->getTimeLabel()})
      EXPECT_TRUE(panel.contains(labelInk(label))) << label->getText() << " drawn over " << labelInk(label)
                                                   << ", the score panel inside its rim is " << panel;
    // The blink itself switches the text on and off here, so what differs between the two pictures
    // is the new-record text.
    const drawn::Box record = drawn::drawnBy(window, [&](bool shown) { blinkTo(shown); });
    ASSERT_FALSE(record.empty()) << "no new-record text drawn";
    EXPECT_TRUE(panel.contains(record)) << "the new record drawn over " << record << ", the panel is " << panel;
    EXPECT_FALSE(record.overlaps(total)) << record << " over the total " << total;
    // Beside means that the two share some height and that the text starts right of the last
    // digit.
    const bool sameLine = record.top < total.bottom && record.bottom > total.top && record.left > total.right;
    EXPECT_EQ(sameLine, c.beside) << record << " beside the total " << total;
  }
}

// The three stars stand inside the score box's rim; each threshold stays on
// its own star and reads against it, lit or unlit.
TEST_F(VictoryPictureTest, TheStarsAndTheirNumbersStayReadableInTheScoreBox) {
  struct Case {
    int three, two, one, total;
    bool lit;
  } cases[] = {{29330, 15730, 8930, 40000, true},
               {29330, 15730, 8930, 2000, false},
               {100000, 50000, 30000, 120000, true}};
  int run = 0;
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.one) + "/" + std::to_string(c.two) + "/" + std::to_string(c.three) + " for " +
                 std::to_string(c.total));
    progress()->load("stars" + std::to_string(run++), "");
    entry()->setStarScores(kDifficulty, c.three, c.two, c.one);
    counted(c.total, nullptr);
    drawn::keepPicture(window, "victory_stars_" + std::to_string(run));
    const drawn::Box panel = insidePanel(victory->getScoreBox());
    for (int k = 0; k < 3; ++k) {
      BigStarWindow *star = victory->getStar(k);
      SCOPED_TRACE(star->getNumberLabel()->getText());
      // All three stars go together in these cases: 40000 is above the top threshold of 29330,
      // 2000 is below the lowest of 8930.
      ASSERT_EQ(star->isLit(), c.lit);
      // Grown by 60 pixels, so that a part drawn outside the star's own area is still seen.
      const drawn::Box near = drawn::grown(drawn::screenBox(star), 60);
      const drawn::Box whole = drawn::drawnBy(window, [&](bool shown) { star->setVisible(shown); }, near);
      EXPECT_TRUE(panel.contains(whole)) << "the star drawn over " << whole << ", the score panel is " << panel;

      // Where the star's own picture lies, against the black of a hidden star.
      const drawn::Box number = labelInk(star->getNumberLabel());
      ASSERT_FALSE(number.empty());
      star->getNumberLabel()->setVisible(false);
      // Two pictures without the number, one with the star and one with its picture and overlay
      // hidden. Where they differ, the star is what lies behind the number.
      const drawn::Picture bare = drawn::drawNow(window);
      star->getStar()->setVisible(false);
      star->getOverlay()->setVisible(false);
      const drawn::Picture none = drawn::drawNow(window);
      // The star is put back as it was before the contrast is measured, as the number has to be
      // compared with the star and not with the empty panel.
      star->set(star->getNumber(), c.lit);
      star->getStar()->setVisible(true);
      star->getNumberLabel()->setVisible(true);
      const int middle = (number.top + number.bottom) / 2;
      // The right edge is one past the last column, hence the -1. If the star is found behind both
      // ends at middle height, the number does not hang over its sides.
      for (int x : {number.left, number.right - 1})
        EXPECT_NE(bare.at(x, middle), none.at(x, middle))
            << "the number drawn over " << number << " leaves its star at x " << x;
      const int contrast =
          drawn::inkContrast(window, [&](bool shown) { star->getNumberLabel()->setVisible(shown); }, number);
      EXPECT_GE(contrast, 100) << "the number hardly stands out from its star";
    }
  }
}

// A long kind fills its cell, and it wobbles: the first cell's kind stays
// inside the grid panel's rim at every angle of its wobble.
TEST_F(VictoryPictureTest, TheEatenKindsStayInsideTheGridPanel) {
  boost::shared_ptr<ElementEntity> prototype = ElementEntityDefs::getInstance()->find("paperclip_base");
  ASSERT_TRUE(prototype);
  boost::shared_ptr<ElementEntity> placed = prototype->cloneShared();
  placed->setArea(5000);
  counts.add(placed.get());
  // The list points at an entry owned by counts, which is a member and so outlives the window's
  // use of it.
  const std::vector<EatenEntry *> grid = {counts.getEntry(0)};
  counted(20000, &grid);
  const drawn::Box panel = insidePanel(victory->getGridBox());
  const drawn::Box near = drawn::grown(drawn::screenBox(victory->getGridBox()), 60);
  drawn::Box reach;
  // 90 frames are 1.44 s of game time; the boxes of all of them are joined into one.
  for (int n = 0; n < 90; ++n) {
    frames(1);
    // The count's bursts fly on as they are drawn.
    manager->getParticleEngine()->releaseAll();
    const drawn::Box ink =
        drawn::drawnBy(window, [&](bool shown) { victory->setEatenList(shown ? &grid : nullptr); }, near);
    ASSERT_FALSE(ink.empty()) << "frame " << n;
    // The box grows by points, so the last column and row that were really drawn are added, not
    // the edges one past them.
    reach.add(ink.left, ink.top);
    reach.add(ink.right - 1, ink.bottom - 1);
  }
  EXPECT_TRUE(panel.contains(reach)) << "the paperclip reached over " << reach << ", the grid panel is " << panel;
}

} // namespace
