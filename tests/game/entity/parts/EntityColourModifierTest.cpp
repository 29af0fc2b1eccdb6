/*
 * Checks how eaten meals tint their eater over time, frame by frame, against hand-worked colour
 * factors. Meals are fed in through addTint, each update ages the tints by g_stepTime, and the
 * red, green and blue factors are then read back, 1 meaning no change. The last test goes through
 * an entity's own modifier instead, driven by the entity's update. The expected numbers depend on
 * the fixture's step time and owner area.
 */
#include <gtest/gtest.h>

#include "entity/ElementEntity.h"
#include "entity/parts/EntityColourModifier.h"
#include "shell/Timer.h"

namespace {

// An owner of area 6 and meals whose area gives the weight (3 x meal / 6).
class ColourModifierTest : public ::testing::Test {
protected:
  void SetUp() override {
    // 0.075 s is six frames.
    g_stepTime = 0.0125;
    owner.setArea(6.0);
  }
  // The step time is a global, so the 0.01 is put back for tests that run later in the same
  // program.
  void TearDown() override { g_stepTime = 0.01; }

  // The meal is destroyed on return while the tint goes on ageing, so addTint must not hold on to
  // the meal itself.
  void eat(double area, const Colour &tint, const Colour &body = Colour()) {
    ElementEntity meal;
    meal.setArea(area);
    meal.setColour(tint);
    meal.setBodyColour(body);
    modifier.addTint(owner, meal);
  }
  // Frames until the first tint is that old.
  void age(double seconds) {
    // Adding 0.5 rounds to the nearest frame; a quotient just under 74 would otherwise lose one.
    for (int i = 0; i < static_cast<int>(seconds / g_stepTime + 0.5); ++i)
      modifier.update();
  }

  ElementEntity owner;
  EntityColourModifier modifier;
};

TEST_F(ColourModifierTest, AMealFadesInHoldsAndFadesOutByItsWeight) {
  eat(1.0, Colour(1.0f, 0.0f, 0.0f, 1.0f)); // weight 0.5
  ASSERT_EQ(modifier.getTints().size(), 1u);
  EXPECT_DOUBLE_EQ(modifier.getTints()[0].weight, 0.5);
  struct Step {
    double until;
    float green; // red stays 1, blue follows green
  } steps[] = {
      {0.075, 1.0f - 0.25f}, // half faded in: weight 0.25
      {1.0, 0.5f},           // held: half way to the meal's colour
      {2.0, 0.75f},          // half faded out
  };
  double now = 0.0;
  for (const Step &s : steps) {
    SCOPED_TRACE(s.until);
    // The table holds times since the meal, so only the difference is aged: 0.075, then 0.925,
    // then 1.0 s.
    age(s.until - now);
    now = s.until;
    EXPECT_FLOAT_EQ(modifier.getRed(), 1.0f);
    EXPECT_NEAR(modifier.getGreen(), s.green, 1e-4);
    EXPECT_NEAR(modifier.getBlue(), s.green, 1e-4);
  }
  age(0.6);
  EXPECT_TRUE(modifier.getTints().empty()) << "gone after 2.5 s";
  EXPECT_FLOAT_EQ(modifier.getGreen(), 1.0f);
}

TEST_F(ColourModifierTest, MealsMixByWeightAndAMealAsBigAsTheOwnerGivesItsColour) {
  // Two weights of 0.5 add up to 1, which leaves no white in the mix and so no green.
  eat(1.0, Colour(1.0f, 0.0f, 0.0f, 1.0f));
  eat(1.0, Colour(0.0f, 0.0f, 1.0f, 1.0f));
  age(1.0);
  EXPECT_NEAR(modifier.getRed(), 0.5f, 1e-6);
  EXPECT_NEAR(modifier.getGreen(), 0.0f, 1e-6);
  EXPECT_NEAR(modifier.getBlue(), 0.5f, 1e-6);

  EntityColourModifier big;
  ElementEntity meal;
  meal.setArea(6.0);
  // The visible colour is the tint times the body colour.
  meal.setColour(Colour(0.5f, 1.0f, 1.0f, 1.0f));
  meal.setBodyColour(Colour(1.0f, 0.5f, 0.2f, 1.0f));
  // The weight here is 3 x 6 / 6 = 3, yet the result must stop at the meal's colour and not
  // overshoot it.
  big.addTint(owner, meal);
  for (int i = 0; i < 100; ++i)
    big.update();
  EXPECT_NEAR(big.getRed(), 0.5f, 1e-6);
  EXPECT_NEAR(big.getGreen(), 0.5f, 1e-6);
  EXPECT_NEAR(big.getBlue(), 0.2f, 1e-6);
}

TEST_F(ColourModifierTest, AnOwnerWithoutAreaTakesNoTint) {
  owner.setArea(0.0);
  eat(1.0, Colour(1.0f, 0.0f, 0.0f, 1.0f));
  EXPECT_TRUE(modifier.getTints().empty());
  age(1.0);
  EXPECT_FLOAT_EQ(modifier.getGreen(), 1.0f);
}

TEST_F(ColourModifierTest, ACopyTakesTheTintsFactorsAndFlag) {
  eat(1.0, Colour(1.0f, 0.0f, 0.0f, 1.0f));
  age(1.0);
  modifier.setActive(false);
  EntityColourModifier copy;
  copy.copyFrom(modifier);
  EXPECT_FALSE(copy.isActive());
  // Compared before any update, so the factors themselves must be copied, not just the tints.
  EXPECT_FLOAT_EQ(copy.getGreen(), modifier.getGreen());
  ASSERT_EQ(copy.getTints().size(), 1u);
  copy.update();
  EXPECT_NEAR(copy.getGreen(), 0.5f, 1e-6) << "the copied meal goes on ageing";
}

// The entity takes the factors into its tint every frame, alpha untouched.
TEST_F(ColourModifierTest, TheEntityWearsTheTintWhileTheModifierIsActive) {
  owner.setColour(Colour(0.2f, 0.2f, 0.2f, 0.6f));
  EntityColourModifier *part = owner.createColourModifier();
  ElementEntity meal;
  meal.setArea(2.0);
  meal.setColour(Colour(0.0f, 1.0f, 0.0f, 1.0f));
  part->addTint(owner, meal); // weight 1
  for (int i = 0; i < 50; ++i)
    owner.update();
  EXPECT_NEAR(owner.getColour().r, 0.0f, 1e-6);
  EXPECT_NEAR(owner.getColour().g, 1.0f, 1e-6);
  EXPECT_NEAR(owner.getColour().a, 0.6f, 1e-6);
  part->setActive(false);
  // The earlier updates overwrote the owner's colour, so the grey is set again to show that an
  // inactive modifier leaves it alone.
  owner.setColour(Colour(0.2f, 0.2f, 0.2f, 0.6f));
  owner.update();
  EXPECT_NEAR(owner.getColour().g, 0.2f, 1e-6);
}

} // namespace
