/*
 * Checks the size condition codes against a table, first with plain numbers and then with the
 * areas of two entities.
 */
#include <gtest/gtest.h>

#include "entity/ElementEntity.h"
#include "entity/control/SizeCondition.h"

namespace {

TEST(SizeConditionTest, EachConditionComparesTheSecondSizeWithTheFirst) {
  // Codes outside 0 to 5, here 6 and -1, count as "none" and hold for no size.
  struct Case {
    int condition;
    const char *name;
    bool smaller, equal, larger; // second size below, equal to, above the first
  } cases[] = {
      {0, "none", false, false, false},        {1, "all", true, true, true},
      {2, "smaller", true, false, false},      {3, "smallerequal", true, true, false},
      {4, "larger", false, false, true},       {5, "largerequal", false, true, true},
      {6, "none", false, false, false},        {-1, "none", false, false, false},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(sizeConditionToName(c.condition), c.name);
    // The first size stays 10 while the second goes 1, 10, 100, one per column; code 3 thus gives
    // true, true, false.
    EXPECT_EQ(sizeConditionHolds(c.condition, 10.0, 1.0), c.smaller) << c.condition;
    EXPECT_EQ(sizeConditionHolds(c.condition, 10.0, 10.0), c.equal) << c.condition;
    EXPECT_EQ(sizeConditionHolds(c.condition, 10.0, 100.0), c.larger) << c.condition;

    ElementEntity first, second;
    first.setArea(10.0);
    second.setArea(1.0);
    EXPECT_EQ(entitySizeConditionHolds(c.condition, first, second), c.smaller) << c.condition;
  }
}

} // namespace
