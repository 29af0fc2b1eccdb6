/*
 * Checks the conversions between difficulty number and name and the factor of each difficulty.
 */
#include "core/Difficulty.h"

#include <gtest/gtest.h>

namespace {

TEST(Difficulty, NamesAndFactors) {
  struct Case {
    int difficulty;
    const char *name;
    double factor;
  } cases[] = {{0, "veryeasy", 0.0}, {1, "easy", 1.0}, {2, "normal", 3.0}, {3, "hard", 9.0}, {4, "veryhard", 12.0}};
  for (const Case &c : cases) {
    EXPECT_EQ(difficultyToName(c.difficulty), c.name);
    EXPECT_EQ(difficultyFromName(c.name), c.difficulty);
    EXPECT_DOUBLE_EQ(difficultyFactor(c.difficulty), c.factor);
  }
  // The fallbacks differ: a number outside 0 to 4 gets the name of difficulty 0 but the factor
  // 1.0, which is that of difficulty 1.
  EXPECT_EQ(difficultyToName(5), "veryeasy");
  EXPECT_EQ(difficultyToName(-1), "veryeasy");
  EXPECT_DOUBLE_EQ(difficultyFactor(7), 1.0);
  EXPECT_EQ(difficultyFromName("Hard"), 0) << "names compare exactly";
  EXPECT_EQ(difficultyFromName(""), 0);
  EXPECT_EQ(difficultyFromName("hard "), 0);
}

} // namespace
