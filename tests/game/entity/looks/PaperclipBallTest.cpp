/*
 * Checks how a paperclip ball turns meals and shed area into paperclips, keeps their number down,
 * and passes its state on to a copy or a successor. Areas are measured in units, where one unit is
 * the area of a paperclip 70 wide. A meal either adds growing paperclips at once or is left for
 * the next update, which lets one fly in from the prey's place. Time moves only through update, by
 * the global step time, and that step, the random seed and the static starting factor are set anew
 * for every test.
 */
#include <gtest/gtest.h>

#include <boost/make_shared.hpp>
#include <cmath>
#include <vector>

#include "data/RandomNumbers.h"
#include "entity/ElementEntity.h"
#include "entity/EntitySizeFormulas.h"
#include "entity/looks/PaperclipColours.h"
#include "entity/looks/SinglePaperclipBase.h"
#include "entity/looks/SinglePaperclipDynamic.h"
#include "entity/looks/VisualRepPaperclipBall.h"
#include "shell/Timer.h"

namespace {

// Dividing an area by both factors and taking the square root gives a paperclip's length; the size
// checks below rely on this.
const double kAspect = 0.465616, kCoverage = 0.291464;

// Opens up a flag that tests can't otherwise reach.
class Prey : public ElementEntity {
public:
  void setKeepSize(bool value) { m_eat.keepSize = value; }
};

// Puts a meal into the eaten list directly, without the eater having to catch it.
class Owner : public ElementEntity {
public:
  void addMeal(const boost::shared_ptr<ElementEntity> &meal) { m_live.eatenList.push_back(meal); }
};

// A ball at scale 1 (100 ball units, 100 level units wide) on an eater at
// the origin, stepped by 1/8 s.
class PaperclipBallTest : public ::testing::Test {
protected:
  void SetUp() override {
    m_step = g_stepTime;
    // The step is a global, so the old value is kept for TearDown. 0.125 is exact in binary, so
    // adding up frames brings no rounding into the timing checks.
    g_stepTime = 0.125;
    seedRandomNumbers(7);
    // The factor is static and createStartingPaperclips changes it, so a value left by an earlier
    // test would leak into this one.
    VisualRepPaperclipBall::setStartingFactor(1.0);
    owner = boost::make_shared<Owner>();
    owner->setNatWidth(100);
    owner->setWidth(100);
    owner->recalcSize();
    owner->setMoveModePaperclipBall();
    ball = new VisualRepPaperclipBall();
    // The ball is handed to the owner and not deleted here, so the raw pointer is good only as
    // long as that owner lives.
    owner->addVisualRep(ball);
    unit = areaFromDiameter(70.0, kAspect, kCoverage);
  }
  void TearDown() override {
    g_stepTime = m_step;
    VisualRepPaperclipBall::setStartingFactor(1.0);
  }
  // A prey whose meal is worth r paperclip units.
  boost::shared_ptr<Prey> prey(double r) {
    // With a feed factor of 1 the area counts in full. The body colour is white, so tinting it
    // leaves pure red, which can be told from the blue second colour.
    boost::shared_ptr<Prey> p = boost::make_shared<Prey>();
    p->setFeedFactor(1.0);
    p->setArea(r * unit);
    p->setColour(Colour(1.0f, 0.0f, 0.0f, 1.0f));
    p->setBodyColour(Colour(1.0f, 1.0f, 1.0f, 1.0f));
    p->setSecondColour(Colour(0.0f, 0.0f, 1.0f, 1.0f));
    return p;
  }
  void fillSettled(int count) {
    // Lays the paperclips out in rows of seven, 10 apart: number 8 goes to (-20, -20). They count
    // as settled straight away.
    for (int i = 0; i < count; ++i)
      ball->addDynamicPaperclip(-30.0 + (i % 7) * 10.0, -30.0 + (i / 7) * 10.0, 0.0, 40.0);
  }

  boost::shared_ptr<Owner> owner;
  VisualRepPaperclipBall *ball = nullptr;
  double unit = 0.0;

private:
  double m_step = 0.0;
};

TEST_F(PaperclipBallTest, AMealAddsPaperclipsWithDiminishingReturns) {
  // The units fit a falling scale: the first 2 count in full, the next 3 at 0.7, the next 4 at 0.4
  // and the rest at 0.2. So 7.0 gives 2 + 2.1 + 0.8 = 4.9 units. The number of paperclips is the
  // nearest whole number, with 1.5 going down to 1 and 0.3 still giving one. Of five, 3.75 rounded
  // to 4 are red.
  struct Case {
    double r;
    int count;
    double eachUnits;
    int firstColour;
  } cases[] = {{1.5, 1, 1.5, 1}, {1.7, 2, 0.85, 2}, {7.0, 5, 4.9 / 5, 4},
               {15.0, 7, 6.9 / 7, 5}, {0.3, 1, 0.3, 1}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.r);
    // TearDown has to come first. A second SetUp on its own would save 0.125 as the old step time,
    // and the real one would be lost. The pair also gives each row a new ball and the same random
    // sequence.
    TearDown();
    SetUp();
    // Starts as true so that the check shows the call clearing it.
    bool skip = true;
    ball->addPaperclipsForMeal(*owner, *prey(c.r), 1.0, skip);
    EXPECT_FALSE(skip);
    ASSERT_EQ(ball->getDynamicCount(), c.count);
    // The units are shared evenly. For 7.0 each paperclip gets 0.98 units, which makes it 70 x
    // sqrt(0.98), about 69.3 long.
    const double length = std::sqrt(c.eachUnits * unit / kAspect / kCoverage);
    int red = 0;
    for (int i = 0; i < c.count; ++i) {
      const SinglePaperclipDynamic &clip = ball->getDynamic(i);
      EXPECT_NEAR(clip.getScale(), length, 1e-9);
      EXPECT_EQ(clip.getState(), SinglePaperclipDynamic::GROW);
      EXPECT_DOUBLE_EQ(clip.getCurrentScale(), 0.0);
      // Inside the ball: the far end of the paperclip within its rim.
      const Point2D p = clip.getPosition();
      EXPECT_LE(std::sqrt(p.x * p.x + p.y * p.y), 50.0 + 1e-9);
      if (clip.getColour().r == 1.0f && clip.getColour().b == 0.0f)
        ++red;
    }
    EXPECT_EQ(red, c.firstColour) << "three quarters take the tinted body colour";
  }
}

TEST_F(PaperclipBallTest, TheFactorScalesAMealByItsSquare) {
  bool skip = false;
  // The factor is a length scale, so an area of 3.5 units grows by 2 x 2 to 14.
  ball->addPaperclipsForMeal(*owner, *prey(3.5), 2.0, skip);
  // r = 14: 2 + 2.1 + 1.6 + 1.0 = 6.7 units in 7 paperclips.
  ASSERT_EQ(ball->getDynamicCount(), 7);
  EXPECT_NEAR(ball->getDynamic(0).getScale(), std::sqrt(6.7 / 7 * unit / kAspect / kCoverage), 1e-9);
}

TEST_F(PaperclipBallTest, ABallOfNoSizeAddsNothing) {
  // Scale 0 makes the unit area 0, so neither a meal nor shed area can be counted in units. Both
  // calls must leave the ball as it was.
  ball->setScale(0.0);
  EXPECT_DOUBLE_EQ(ball->unitArea(), 0.0);
  bool skip = true;
  ball->addPaperclipsForMeal(*owner, *prey(5.0), 1.0, skip);
  EXPECT_FALSE(skip);
  EXPECT_EQ(ball->getDynamicCount(), 0);
  ball->absorbShed(70.0, Colour(1.0f, 0.0f, 0.0f, 1.0f));
  for (int i = 0; i < ball->getBaseCount(); ++i)
    EXPECT_FALSE(ball->getBase(i).isFading());
}

TEST_F(PaperclipBallTest, APreyOfAMuchBiggerEaterFliesInOnce) {
  boost::shared_ptr<Prey> meal = prey(2.0);
  meal->setNatWidth(100);
  // A width of 20 against the eater's 100 is small enough for the other path: the call adds
  // nothing itself and reports that through skip.
  meal->setWidth(20);
  meal->recalcSize();
  meal->setPosition(Point2D(80, 0));
  meal->setColour(Colour(0.0f, 1.0f, 0.0f, 1.0f));
  meal->setKeepSize(true);
  bool skip = false;
  ball->addPaperclipsForMeal(*owner, *meal, 1.0, skip);
  EXPECT_TRUE(skip);
  EXPECT_EQ(ball->getDynamicCount(), 0);
  // The flying paperclip is made by update from the eaten list, so the meal has to be in the list
  // before the first update.
  owner->addMeal(meal);
  ball->update(*owner);
  ASSERT_EQ(ball->getDynamicCount(), 1);
  EXPECT_TRUE(meal->isProcessedByBall());
  const SinglePaperclipDynamic &clip = ball->getDynamic(0);
  EXPECT_EQ(clip.getState(), SinglePaperclipDynamic::FLY_IN);
  // The paperclip takes its size from the prey's width, 20 x 1.04 = 20.8, not from the meal's
  // area.
  EXPECT_DOUBLE_EQ(clip.getScale(), 20.0 * 1.04);
  EXPECT_FLOAT_EQ(clip.getColour().g, 1.0f);
  EXPECT_NEAR(clip.getPosition().x, 80.0, 1e-9) << "it starts where the prey is";
  // The meal is still in the list on these frames; its processed mark keeps it from being added
  // again.
  ball->update(*owner);
  ball->update(*owner);
  EXPECT_EQ(ball->getDynamicCount(), 1) << "once only";
  // It lands inside the ball.
  EXPECT_TRUE(ball->getDynamic(0).isSettled());
  const Point2D p = ball->getDynamic(0).getPosition();
  EXPECT_LT(std::sqrt(p.x * p.x + p.y * p.y), 50.0);
}

TEST_F(PaperclipBallTest, TrimmingShedsFiveAtMostAndTheRestOnLaterFrames) {
  // Up to 30 settled paperclips may stay. With 40, the first trim sheds five and leaves 35, and
  // the trim inside update sheds the other five. A fading paperclip no longer counts as settled,
  // so it can't be shed twice.
  struct Case {
    int settled, fadingAfterTrim, fadingAfterFrame;
  } cases[] = {{30, 0, 0}, {31, 1, 1}, {40, 5, 10}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.settled);
    TearDown();
    SetUp();
    // Fresh paperclips at 0 s settled: every time ratio has a largest value
    // of 0, and the shed must still happen.
    fillSettled(c.settled);
    ball->trimExcess();
    auto fading = [&] {
      int n = 0;
      for (int i = 0; i < ball->getDynamicCount(); ++i)
        if (ball->getDynamic(i).getState() == SinglePaperclipDynamic::FADE_OUT)
          ++n;
      return n;
    };
    EXPECT_EQ(fading(), c.fadingAfterTrim);
    ball->update(*owner);
    EXPECT_EQ(fading(), c.fadingAfterFrame);
    EXPECT_EQ(ball->countSettled(), std::min(c.settled, 30));
  }
}

TEST_F(PaperclipBallTest, GonePaperclipsLeaveTheList) {
  fillSettled(31);
  ball->trimExcess();
  // Eight frames make 1 s, enough for the shed paperclip to fade out and be removed from the list.
  for (int i = 0; i < 8; ++i)
    ball->update(*owner);
  EXPECT_EQ(ball->getDynamicCount(), 30);
}

TEST_F(PaperclipBallTest, ShedAreaRecoloursAFixedPaperclipPastFourUnits) {
  const Colour red(1.0f, 0.0f, 0.0f, 1.0f);
  auto fadingCount = [&] {
    int n = 0;
    for (int i = 0; i < ball->getBaseCount(); ++i)
      if (ball->getBase(i).isFading())
        ++n;
    return n;
  };
  // A width of 70 is exactly one unit, so this makes 3 units of red.
  for (int i = 0; i < 3; ++i)
    ball->absorbShed(70.0, red);
  EXPECT_EQ(fadingCount(), 0) << "3 U is not past 4 U";
  ASSERT_EQ(ball->getShedColours().size(), 1u);
  // A near colour joins the same record; the fifth unit is past 4 U.
  ball->absorbShed(70.0, Colour(0.9f, 0.1f, 0.0f, 1.0f));
  // The fourth unit only reaches the limit; this fifth one passes it. One fixed paperclip starts
  // to fade, 4 units are paid for it, and 5 - 4 = 1 unit stays in the record.
  ball->absorbShed(70.0, red);
  EXPECT_EQ(ball->getShedColours().size(), 1u);
  EXPECT_EQ(fadingCount(), 1);
  EXPECT_NEAR(ball->getShedColours()[0]->amount, unit, 1e-6);
  // Blue is too far from red to share its record, so a second one is opened.
  ball->absorbShed(70.0, Colour(0.0f, 0.0f, 1.0f, 1.0f));
  EXPECT_EQ(ball->getShedColours().size(), 2u);
}

TEST_F(PaperclipBallTest, CollectedColoursAreTheLastFortyOrFiveAverages) {
  ball->createStartingPaperclips(500.0);
  std::vector<Colour> few;
  VisualRepPaperclipBall small;
  for (int i = 0; i < 4; ++i)
    small.addDynamicPaperclip(0, 0, 0, 10);
  small.collectColours(few);
  // With only a few paperclips the result is five copies of the average colour, which is white for
  // new paperclips.
  ASSERT_EQ(few.size(), 5u);
  for (const Colour &c : few)
    EXPECT_FLOAT_EQ(c.r, 1.0f);

  fillSettled(31); // 50 in all
  ASSERT_EQ(ball->getDynamicCount(), 50);
  std::vector<Colour> many;
  ball->collectColours(many);
  ASSERT_EQ(many.size(), 40u);
  const Colour last = ball->getDynamic(49).getColour();
  // The newest come first: entry 0 is paperclip 49 and entry 39 is paperclip 10, so the ten oldest
  // are left out.
  EXPECT_FLOAT_EQ(many[0].r, last.r);
  EXPECT_FLOAT_EQ(many[39].g, ball->getDynamic(10).getColour().g);
}

TEST_F(PaperclipBallTest, TheAverageIsWeightedBySquaredSize) {
  float r, g, b, a;
  ball->getAverageColour(r, g, b, a);
  EXPECT_FLOAT_EQ(r, 1.0f) << "no paperclips: white";
  ball->addDynamicPaperclip(0, 0, 0, 10.0);
  ball->addDynamicPaperclip(0, 0, 0, 30.0);
  // The second argument carries the black over to the moving paperclips too; without it the
  // average would stay white.
  ball->setBaseColour(true, true, Colour(0.0f, 0.0f, 0.0f, 1.0f));
  ball->update(*owner); // the average is valid for one frame only
  ball->getAverageColour(r, g, b, a);
  // The sum starts with white at a weight of 1e-4, which gives white for an empty ball and avoids
  // a division by zero. The two black paperclips add 10 x 10 + 30 x 30 = 1000 to the weight and
  // nothing to the red.
  EXPECT_NEAR(r, 1e-4f / (1e-4f + 1000.0f), 1e-7);
  EXPECT_FLOAT_EQ(a, 1.0f);
}

TEST_F(PaperclipBallTest, StartingPaperclipsAppendForTheSize) {
  ball->createStartingPaperclips(250.0);
  ASSERT_EQ(ball->getDynamicCount(), 19);
  // A size of 250 is half of 500, and the paperclips' sizes and places shrink with it.
  EXPECT_DOUBLE_EQ(VisualRepPaperclipBall::getStartingFactor(), 0.5);
  EXPECT_DOUBLE_EQ(ball->getDynamic(0).getScale(), 175.0);
  EXPECT_DOUBLE_EQ(ball->getDynamic(18).getPosition().y, 25.2);
  EXPECT_TRUE(ball->getDynamic(0).isSettled());
  ball->createStartingPaperclips(500.0);
  // The second call adds 19 more instead of replacing the first ones.
  EXPECT_EQ(ball->getDynamicCount(), 38);
}

TEST_F(PaperclipBallTest, EyesSitByTheirFlags) {
  // One eye pulls the pair's x from 17 to 0, and three eyes lift the pair to -10 and add an eye at
  // 19. With both flags the list still has three entries, two of them on the same spot.
  struct Case {
    bool one, three;
    std::vector<Point2D> eyes;
  } cases[] = {
      {false, false, {Point2D(-17, 0), Point2D(17, 0)}},
      {true, false, {Point2D(0, 0)}},
      {false, true, {Point2D(-17, -10), Point2D(17, -10), Point2D(0, 19)}},
      {true, true, {Point2D(0, -10), Point2D(0, -10), Point2D(0, 19)}},
  };
  for (const Case &c : cases) {
    ball->setOneEye(c.one);
    ball->setThreeEyes(c.three);
    const std::vector<Point2D> eyes = ball->eyeOffsets();
    ASSERT_EQ(eyes.size(), c.eyes.size());
    for (size_t i = 0; i < eyes.size(); ++i) {
      EXPECT_DOUBLE_EQ(eyes[i].x, c.eyes[i].x);
      EXPECT_DOUBLE_EQ(eyes[i].y, c.eyes[i].y);
    }
  }
}

TEST_F(PaperclipBallTest, TheBallBlinksForAFifthOfASecond) {
  const double wait = ball->getNextBlink();
  EXPECT_GE(wait, 0.5);
  EXPECT_LE(wait, 3.0);
  int frames = 0;
  // The limit of 100 frames ends the loop even if no blink comes.
  while (!ball->isBlinking() && frames < 100) {
    ball->update(*owner);
    ++frames;
  }
  // The blink starts on the first frame past the wait, not on reaching it: a wait of 1.0 s takes 8
  // + 1 = 9 frames.
  EXPECT_EQ(frames, static_cast<int>(std::floor(wait / 0.125)) + 1);
  ball->update(*owner);
  EXPECT_TRUE(ball->isBlinking());
  ball->update(*owner);
  EXPECT_FALSE(ball->isBlinking()) << "0.25 s is past the 0.2 s blink";
}

TEST_F(PaperclipBallTest, BaseColourOffStoresTheColourOnly) {
  ball->randomizeBaseColours();
  const Colour before = ball->getBase(0).getColour();
  ball->setBaseColour(false, true, Colour(0.1f, 0.2f, 0.3f, 1.0f));
  EXPECT_FALSE(ball->isOverrideOn());
  EXPECT_FLOAT_EQ(ball->getOverrideColour().g, 0.2f);
  EXPECT_FLOAT_EQ(ball->getBase(0).getColour().r, before.r);
  ball->setBaseColour(true, false, Colour(0.1f, 0.2f, 0.3f, 1.0f));
  // 21 is the last of the 22 fixed paperclips, so the colour has reached the end of the row.
  EXPECT_FLOAT_EQ(ball->getBase(21).getColour().b, 0.3f);
}

TEST_F(PaperclipBallTest, ACloneKeepsTheFlagsButNotTheCrowd) {
  ball->setOneEye(true);
  ball->setThreeEyes(true);
  ball->createStartingPaperclips(500.0);
  ball->setBaseColour(true, false, Colour(0.5f, 0.5f, 0.5f, 1.0f));
  VisualRepPaperclipBall *copy = static_cast<VisualRepPaperclipBall *>(ball->clone());
  EXPECT_TRUE(copy->getOneEye());
  EXPECT_TRUE(copy->getThreeEyes());
  EXPECT_TRUE(copy->isOverrideOn());
  EXPECT_EQ(copy->getDynamicCount(), 0);
  ASSERT_EQ(copy->getBaseCount(), 22);
  // The override flag is copied as on, but its grey is not applied to the copy's fixed paperclips.
  EXPECT_FLOAT_EQ(copy->getBase(0).getColour().r, 1.0f) << "fresh white fixed paperclips";
  // The copy was not given to an entity, so it has to be deleted here.
  delete copy;
}

TEST_F(PaperclipBallTest, TheNextSubLevelsBallTakesTheState) {
  boost::shared_ptr<Owner> next = boost::make_shared<Owner>();
  next->setMoveModePaperclipBall();
  VisualRepPaperclipBall *nextBall = new VisualRepPaperclipBall();
  next->addVisualRep(nextBall);
  // The random colours make the comparison of fixed paperclips below tell a copied colour from the
  // white of a new ball.
  ball->createStartingPaperclips(500.0);
  ball->randomizeBaseColours();
  ball->setOneEye(true);
  ball->absorbShed(70.0, Colour(1.0f, 0.0f, 0.0f, 1.0f));
  // The four calls together move the state over at scale 0.5. Lengths are halved, while shed area
  // shrinks by 0.5 x 0.5 = 0.25.
  next->copySkeletonValueA(*owner, 0.5);
  next->copySkeletonValueB(*owner);
  next->copySkeletonValueC(*owner);
  next->copySkeletonValueE(*owner, 0.5);
  ASSERT_EQ(nextBall->getDynamicCount(), 19);
  EXPECT_DOUBLE_EQ(nextBall->getDynamic(0).getScale(), 175.0);
  EXPECT_FLOAT_EQ(nextBall->getBase(5).getColour().g, ball->getBase(5).getColour().g);
  EXPECT_TRUE(nextBall->getOneEye());
  ASSERT_EQ(nextBall->getShedColours().size(), 1u);
  // The shed records are handed over, not copied; if both balls kept them, the same area could
  // recolour paperclips twice.
  EXPECT_TRUE(ball->getShedColours().empty());
  EXPECT_NEAR(nextBall->getShedColours()[0]->amount, unit * 0.25, 1e-6);

  // Meals no ball has handled turn into paperclips once.
  boost::shared_ptr<Prey> meal = prey(1.5);
  owner->addMeal(meal);
  const int before = nextBall->getDynamicCount();
  // The meal sits in the old owner's list, but its paperclip goes to the new ball. The second call
  // finds the meal already handled and adds nothing.
  next->copySkeletonState(*owner, 1.0);
  EXPECT_EQ(nextBall->getDynamicCount(), before + 1);
  next->copySkeletonState(*owner, 1.0);
  EXPECT_EQ(nextBall->getDynamicCount(), before + 1);
}

} // namespace
