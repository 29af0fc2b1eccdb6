/*
 * Checks the level status widget, which shows either a growth bar with the player's size or a
 * counter of things eaten. Growth tests hand it a chain of bare levels that carry nothing but a
 * target area, choose the current sub-level and the starting area, then feed it an area and read
 * back the fill or the size text. Counter tests drive it through a target and a count and read the
 * label. One widget is carried through the rows of a case table, so a row also shows that state
 * from the previous row does not leak into it. The last test hangs the widget in a HUD window and
 * checks where it lands.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "atlas/ImageMaps.h"
#include "core/Options.h"
#include "game/entity/PlayScreenDoubles.h"
#include "game/play/HudTestSupport.h"
#include "play/LevelStatus.h"
#include "shell/Manager.h"
#include "text/Fonts.h"
#include "widgets/Label.h"
#include "world/Level.h"
#include "world/MultiLevel.h"

namespace {

// A multi-level of plain sub-levels, each with its target area.
class ChainOfLevels : public MultiLevel {
public:
  ChainOfLevels(const std::vector<double> &targets) : MultiLevel(nullptr) {
    for (double target : targets) {
      Level *level = new Level();
      level->setTriggerArea(target);
      m_levels.push_back(level);
    }
    // With targets the chain starts in its first sub-level; with none the index is -1, until
    // enter() overwrites it without checking the range.
    m_currentIndex = targets.empty() ? -1 : 0;
  }
  void enter(int index) { m_currentIndex = index; }
};

class LevelStatusTest : public HudTextFixture {
protected:
  void SetUp() override {
    HudTextFixture::SetUp();
    status.reset(new LevelStatus(nullptr));
  }
  void TearDown() override {
    // The widget goes before the chain, which it was handed as a raw pointer and which lives until
    // the fixture itself is destroyed. It also goes before the images, fonts and options are
    // deleted.
    status.reset();
    ImageMaps::deleteInstance();
    Fonts::deleteInstance();
    Options::deleteInstance();
    HudTextFixture::TearDown();
  }

  // Growth mode in sub-level `index` of a chain with these targets, begun
  // at `start`; answers the fill at `area`.
  double fillAt(const std::vector<double> &targets, int index, double start, double area) {
    // Rebuilds everything the fill depends on, so calls can follow one another in a loop. The
    // chain stays alive afterwards, which lets a test go on calling updateGrowth() or hand the
    // same chain over again.
    chain.reset(new ChainOfLevels(targets));
    chain->enter(index);
    status->reset();
    status->setLevelScale(0.01);
    status->setMultiLevel(chain.get());
    status->showGrowthBar();
    status->setStartArea(start);
    status->updateGrowth(area, 0);
    return status->getFill();
  }

  std::unique_ptr<LevelStatus> status;
  std::unique_ptr<ChainOfLevels> chain;
};

// The expected fill is (index + sqrt((area - start) / (target - start))) / number of sub-levels,
// with the root held between 0 and 1. For the second of three levels at area 175, that is (1 +
// sqrt(75 / 300)) / 3 = 0.5. An area of 60, under the start, counts as no growth, and 900 stops at
// the end of the slice.
TEST_F(LevelStatusTest, FillGivesEachSubLevelAnEqualSliceGrowingWithTheSquareRootOfArea) {
  struct Case {
    std::vector<double> targets;
    int index;
    double start, area, fill;
  } cases[] = {
      {{400}, 0, 100, 100, 0.0},
      {{400}, 0, 100, 175, 0.5}, // the square root of a quarter of the way
      {{400}, 0, 100, 400, 1.0},
      {{400}, 0, 100, 900, 1.0},
      {{400}, 0, 100, 60, 0.0},
      {{400, 400, 400}, 1, 100, 100, 1.0 / 3},
      {{400, 400, 400}, 1, 100, 175, 0.5},
      {{400, 400, 400}, 1, 100, 400, 2.0 / 3},
      {{400, 400, 400}, 2, 100, 400, 1.0},
      {{400, 2000}, 1, 400, 1200, 0.5 + std::sqrt(0.5) / 2},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "sub-level " << c.index << " of " << c.targets.size() << ", area "
                                    << c.area);
    EXPECT_NEAR(fillAt(c.targets, c.index, c.start, c.area), c.fill, 1e-12);
  }
}

TEST_F(LevelStatusTest, TargetNotAboveTheStartFillsItsSliceOnlyOnceReached) {
  struct Case {
    double start, target, area, fill;
  } cases[] = {
      {400, 400, 399, 0.5},
      {400, 400, 400, 1.0}, // no range: 0 / 0 must not reach the bar
      {400, 400, 401, 1.0},
      {500, 400, 450, 1.0}, // a target below the start is already reached
      {500, 400, 300, 0.5},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "start " << c.start << ", target " << c.target << ", area " << c.area);
    // The tested level is the second of two, so its slice runs from 0.5 to 1.0: an unreached
    // target shows 0.5 and a reached one 1.0.
    double fill = fillAt({100, c.target}, 1, c.start, c.area);
    EXPECT_TRUE(std::isfinite(fill));
    EXPECT_DOUBLE_EQ(fill, c.fill);
  }
}

TEST_F(LevelStatusTest, HeldBelowFullUntilTheLevelIsWon) {
  fillAt({400}, 0, 100, 50);
  status->setHoldBelowFull(true);
  // The area has met the target, yet the bar stops at 0.98 while the level is not won.
  status->updateGrowth(400, 0);
  EXPECT_DOUBLE_EQ(status->getFill(), 0.98);
  status->updateGrowth(200, 0);
  EXPECT_NEAR(status->getFill(), std::sqrt(1.0 / 3), 1e-12) << "below the hold the fill is its own";
  status->setLevelComplete();
  // Area 200 alone would give about 0.58; completion overrides both that and the hold, which is
  // still switched on.
  status->updateGrowth(200, 0);
  EXPECT_DOUBLE_EQ(status->getFill(), 1.0);
  // Won stays won until the next level starts.
  status->updateGrowth(50, 0);
  EXPECT_DOUBLE_EQ(status->getFill(), 1.0);
  status->reset();
  status->showGrowthBar();
  status->setMultiLevel(chain.get());
  status->setStartArea(100);
  status->updateGrowth(100, 0);
  EXPECT_DOUBLE_EQ(status->getFill(), 0.0);
}

TEST_F(LevelStatusTest, WithoutSubLevelsTheBarStaysEmpty) {
  // fillAt() enters index 0 of an empty chain, so this covers a current index with no sub-level
  // behind it; the null chain below is a separate case.
  EXPECT_DOUBLE_EQ(fillAt({}, 0, 100, 400), 0.0);
  status->setMultiLevel(nullptr);
  status->updateGrowth(400, 0);
  EXPECT_DOUBLE_EQ(status->getFill(), 0.0);
}

// The number is 2 * sqrt(area / pi) * level scale * fudge factor. Area 100 pi has a diameter of 20
// units, and at scale 0.5 that makes 10 metres. Smaller sizes are given in centimetres, and a zero
// scale gives a bare "0" without a unit.
TEST_F(LevelStatusTest, SizeTextIsTheDiameterOfThePlayersAreaInMetres) {
  struct Case {
    double area, levelScale, fudge;
    const char *text;
  } cases[] = {
      {M_PI / 4, 0.01, 1.0, "1 centimeters_full"}, // a disc one level unit across
      {M_PI / 4, 0.01, 2.5, "2.5 centimeters_full"},
      {M_PI * 100, 0.5, 1.0, "10 meters_full"},
      {M_PI * 100, 0.0, 1.0, "0"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    // The huge target and tiny start keep the row's area inside the level's range; scale and fudge
    // are then replaced before the update that is measured.
    fillAt({1e9}, 0, 0.1, 0.1);
    status->setLevelScale(c.levelScale);
    status->setFudgeFactor(c.fudge);
    status->updateGrowth(c.area, 0);
    EXPECT_EQ(status->getSizeText(), c.text);
    EXPECT_EQ(status->getSizeLabel()->getText(), c.text);
  }
}

TEST_F(LevelStatusTest, AnUnchangedSizeOrCountLeavesItsLabelUntouched) {
  fillAt({400}, 0, 100, M_PI / 4);
  ASSERT_EQ(status->getSizeLabel()->getText(), "1 centimeters_full");
  // Writing a marker straight into the label exposes a rewrite: it survives as long as the widget
  // sees the same value, and a changed value replaces it. The area here is far below the start of
  // 100, so the size text follows the area even while the bar is empty.
  status->getSizeLabel()->setText("kept");
  status->updateGrowth(M_PI / 4, 0);
  EXPECT_EQ(status->getSizeLabel()->getText(), "kept");
  status->updateGrowth(M_PI, 0);
  EXPECT_EQ(status->getSizeLabel()->getText(), "2 centimeters_full");

  status->showEatenCounter(5);
  status->setEatenCount(3);
  ASSERT_EQ(status->getCountLabel()->getText(), "3 of 5");
  status->getCountLabel()->setText("kept");
  status->setEatenCount(3);
  EXPECT_EQ(status->getCountLabel()->getText(), "kept");
  status->setEatenCount(4);
  EXPECT_EQ(status->getCountLabel()->getText(), "4 of 5");
}

TEST_F(LevelStatusTest, CountIsClampedToZeroAndTheTarget) {
  status->showEatenCounter(5);
  EXPECT_EQ(status->getCountLabel()->getText(), "0 of 5");
  struct Case {
    int count, shown;
    // The stored count is clamped as well as the text: 7 is kept as 5 and -3 as 0. Counts also
    // fall between rows, so the counter can go down.
    const char *text;
  } cases[] = {{2, 2, "2 of 5"}, {7, 5, "5 of 5"}, {5, 5, "5 of 5"}, {-3, 0, "0 of 5"}, {1, 1, "1 of 5"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.count);
    status->setEatenCount(c.count);
    EXPECT_EQ(status->getEatenCount(), c.shown);
    EXPECT_EQ(status->getCountLabel()->getText(), c.text);
  }
}

TEST_F(LevelStatusTest, ModesShowTheirOwnPartsOnly) {
  EXPECT_FALSE(status->isGrowthMode());
  EXPECT_FALSE(status->isCountMode());
  EXPECT_FALSE(status->getCountLabel()->isVisible());
  EXPECT_EQ(status->getCountLabel()->getText(), "0 of 0");

  status->showEatenCounter(8);
  EXPECT_TRUE(status->isCountMode());
  EXPECT_FALSE(status->isGrowthMode());
  EXPECT_EQ(status->getPixelWidth(), 180);
  EXPECT_TRUE(status->getCountLabel()->isVisible());
  EXPECT_TRUE(status->getCountBox()->isVisible());
  EXPECT_FALSE(status->getSizeLabel()->isVisible());
  EXPECT_EQ(status->getCountLabel()->getText(), "0 of 8");

  // Switching straight from the counter, without a reset between, must hide the counter's parts
  // and change the width from 180 to 280.
  status->showGrowthBar();
  EXPECT_TRUE(status->isGrowthMode());
  EXPECT_FALSE(status->isCountMode());
  EXPECT_EQ(status->getPixelWidth(), 280);
  EXPECT_EQ(status->getSizeBox()->getPixelWidth(), 280);
  EXPECT_EQ(status->getSizeBox()->getPixelHeight(), 37);
  EXPECT_FALSE(status->getCountLabel()->isVisible());
  EXPECT_FALSE(status->getCountBox()->isVisible());
  EXPECT_TRUE(status->getSizeLabel()->isVisible());

  status->reset();
  EXPECT_FALSE(status->isGrowthMode());
  EXPECT_FALSE(status->isCountMode());
  EXPECT_EQ(status->getTargetCount(), 0);
  EXPECT_EQ(status->getCountLabel()->getText(), "0 of 0");
  EXPECT_FALSE(status->getCountLabel()->isVisible());
}

// The widget's place in a 1000 x 601 HUD with margins 40 (left), 30 (top).
TEST_F(LevelStatusTest, PlacedForOneCameraAndBothSplits) {
  struct Case {
    int cameras;
    bool sideBySide;
    int x, y;
  } cases[] = {
      {1, true, 40, 30},
      {1, false, 40, 30},
      {2, true, (1000 - 280) / 2, 30}, // top centre
      {2, false, 40, (601 - 47) / 2},  // left, in the middle
  };
  // The first value is the top margin and the third the left one. They are set on the class, not
  // on a HUD, so they are put back to zero at the end for the tests that follow.
  Manager::setScreenInsets(30, 20, 40, 0);
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.cameras << " cameras" << (c.sideBySide ? ", side by side" : ""));
    RecordingGameWindow game;
    game.setCameraCount(c.cameras);
    Options::getInstance()->setSavedSplitScreenHorizontal(!c.sideBySide);
    Options::getInstance()->applyDisplayChoice();
    PGUI::Window hud;
    hud.setPixelSize(1000, 601);
    hud.addChild(status.get());
    // Growth mode makes the widget 280 wide, the width that the centred position (1000 - 280) / 2
    // = 360 relies on, so it is chosen before the HUD's update places it.
    status->showGrowthBar();
    hud.update();
    EXPECT_EQ(status->getPixelX(), c.x);
    EXPECT_EQ(status->getPixelY(), c.y);
    // The fixture owns the widget and the next row adds it to a new window, so it is detached
    // before this local HUD is destroyed.
    hud.removeChild(status.get());
  }
  Manager::setScreenInsets(0, 0, 0, 0);
}

} // namespace
