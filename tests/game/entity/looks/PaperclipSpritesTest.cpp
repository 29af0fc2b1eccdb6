/*
 * Drives the paperclip sprites by hand: a test sets the global g_stepTime, calls update() a
 * counted number of times and checks the state reached, so the time elapsed is the step times the
 * number of calls. The fixture saves g_stepTime and puts it back, because the global outlives each
 * test. The last two tests need no clock and check the colour helpers.
 */
#include <gtest/gtest.h>

#include "entity/looks/PaperclipColours.h"
#include "entity/looks/SinglePaperclipBase.h"
#include "entity/looks/SinglePaperclipDynamic.h"
#include "shell/Timer.h"

namespace {

class PaperclipSpritesTest : public ::testing::Test {
protected:
  void SetUp() override { m_step = g_stepTime; }
  void TearDown() override { g_stepTime = m_step; }

private:
  double m_step = 0.0;
};

void expectColour(const Colour &c, float r, float g, float b, float a) {
  EXPECT_FLOAT_EQ(c.r, r);
  EXPECT_FLOAT_EQ(c.g, g);
  EXPECT_FLOAT_EQ(c.b, b);
  EXPECT_FLOAT_EQ(c.a, a);
}

TEST_F(PaperclipSpritesTest, AFadeIsHalfWayAtTwoSecondsAndExactAfterFour) {
  g_stepTime = 0.5;
  SinglePaperclipBase clip;
  clip.setColourValue(Colour(1.0f, 1.0f, 1.0f, 0.5f));
  clip.fadeToColour(Colour(0.0f, 0.2f, 0.6f, 0.25f));
  for (int i = 0; i < 4; ++i)
    clip.update();
  // Red, green and blue are the mean of start and target, for green (1 + 0.2) / 2 = 0.6. Alpha is
  // expected at 1 here, not at the 0.375 between 0.5 and 0.25; the target's alpha is checked after
  // the end.
  expectColour(clip.getColour(), 0.5f, 0.6f, 0.8f, 1.0f);
  EXPECT_TRUE(clip.isFading());
  for (int i = 0; i < 4; ++i)
    clip.update();
  EXPECT_TRUE(clip.isFading()) << "at exactly 4 s the fade still runs";
  // The ninth step brings the time to 4.5 s: a fade ends past 4 s, not on it.
  clip.update();
  EXPECT_FALSE(clip.isFading());
  expectColour(clip.getColour(), 0.0f, 0.2f, 0.6f, 0.25f);
  EXPECT_DOUBLE_EQ(clip.getFadeTime(), 4.5) << "the time keeps growing";
}

TEST_F(PaperclipSpritesTest, AGrowingPaperclipHasNoStateTimeUntilItSettles) {
  g_stepTime = 0.25;
  SinglePaperclipDynamic clip;
  clip.setPlacement(Point2D(3, 4), 10.0, 80.0);
  clip.startGrow();
  EXPECT_DOUBLE_EQ(clip.getCurrentScale(), 0.0);
  clip.update();
  EXPECT_DOUBLE_EQ(clip.getCurrentScale(), 80.0) << "full size after 0.15 s";
  EXPECT_DOUBLE_EQ(clip.stateTime(), -1.0);
  EXPECT_TRUE(clip.isPresent());
  EXPECT_FALSE(clip.isSettled());
  clip.update();
  clip.update();
  EXPECT_DOUBLE_EQ(clip.stateTime(), -1.0);
  // The fourth step completes 1 s, and the state time leaves -1 for 0 here, so the growth itself
  // is not counted in it.
  clip.update();
  EXPECT_TRUE(clip.isSettled());
  EXPECT_DOUBLE_EQ(clip.stateTime(), 0.0);
  clip.update();
  EXPECT_DOUBLE_EQ(clip.stateTime(), 0.25);
}

TEST_F(PaperclipSpritesTest, AFlyInMovesAlongItsLineAndSettles) {
  g_stepTime = 0.075;
  SinglePaperclipDynamic clip;
  clip.setPlacement(Point2D(0, 0), 0.0, 50.0);
  clip.startFlyIn(Point2D(10, 20), Point2D(30, -20));
  EXPECT_DOUBLE_EQ(clip.stateTime(), -1.0);
  // Two steps of 0.075 s make up the flight, so the first lands midway between (10, 20) and (30,
  // -20).
  clip.update();
  EXPECT_NEAR(clip.getPosition().x, 20.0, 1e-9);
  EXPECT_NEAR(clip.getPosition().y, 0.0, 1e-9);
  clip.update();
  EXPECT_NEAR(clip.getPosition().x, 30.0, 1e-9);
  EXPECT_TRUE(clip.isSettled());
}

TEST_F(PaperclipSpritesTest, AFadingPaperclipIsGoneAfterOneSecondAtFullScale) {
  g_stepTime = 0.25;
  SinglePaperclipDynamic clip;
  clip.setPlacement(Point2D(0, 0), 0.0, 40.0);
  clip.startFadeOut();
  EXPECT_DOUBLE_EQ(clip.stateTime(), 1000000.0);
  clip.update();
  EXPECT_FLOAT_EQ(clip.getOpacity(), 0.75f);
  EXPECT_FALSE(clip.isPresent());
  for (int i = 0; i < 3; ++i)
    clip.update();
  EXPECT_TRUE(clip.isGone());
  EXPECT_FLOAT_EQ(clip.getOpacity(), 0.0f);
  EXPECT_DOUBLE_EQ(clip.getCurrentScale(), 40.0);
  clip.update();
  EXPECT_TRUE(clip.isGone());
  EXPECT_DOUBLE_EQ(clip.getCurrentScale(), 40.0);
}

TEST_F(PaperclipSpritesTest, SmallerCopiesAreWhitened) {
  struct Case {
    int level;
    float red, other;
  } cases[] = {{4, 1.0f, 0.25f},      {3, 1.0f, 1.0f - 0.83333f}, {2, 1.0f, 1.0f - 0.916666f},
               {1, 1.0f, 0.0f},       {5, 1.0f, 0.0f},            {-1, 1.0f, 0.0f},
               {9, 1.0f, 0.0f}};
  for (const Case &c : cases) {
    // A full channel stays at 1 while an empty one is lifted, to 0.25 at level 4. Levels 1, 5, -1
    // and 9 leave both unchanged.
    EXPECT_FLOAT_EQ(paperclip::whitenForLevel(1.0f, c.level), c.red) << c.level;
    EXPECT_FLOAT_EQ(paperclip::whitenForLevel(0.0f, c.level), c.other) << c.level;
  }
}

TEST_F(PaperclipSpritesTest, RandomColoursComeFromTheSix) {
  for (int i = 0; i < 50; ++i) {
    const Colour c = randomPaperclipColour();
    bool found = false;
    for (int k = 0; k < kPaperclipColourCount; ++k) {
      const Colour p = paperclipColour(k);
      found = found || (p.r == c.r && p.g == c.g && p.b == c.b && c.a == 1.0f);
    }
    EXPECT_TRUE(found);
  }
  expectColour(paperclipColour(2), 0.12f, 0.53f, 0.92f, 1.0f);
}

} // namespace
