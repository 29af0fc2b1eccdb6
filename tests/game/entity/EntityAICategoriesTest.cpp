/*
 * Checks the list of category names: adding keeps duplicates, lookups are case-sensitive, and an
 * index out of range gives an empty name. The shared instance is deleted after each test.
 */
#include <gtest/gtest.h>

#include "entity/EntityAICategories.h"

namespace {

class EntityAICategoriesTest : public ::testing::Test {
protected:
  void TearDown() override { EntityAICategories::deleteInstance(); }
  EntityAICategories *categories = EntityAICategories::getInstance();
};

TEST_F(EntityAICategoriesTest, AddAlwaysAppendsAndLookupsTakeTheFirstExactMatch) {
  int first = categories->add("cow");
  int second = categories->add("cow");
  EXPECT_NE(first, second);
  EXPECT_EQ(categories->find("cow"), first);
  EXPECT_EQ(categories->findOrAdd("cow"), first);

  // Read first, since a new name has to get the old count as its index.
  int count = categories->getCount();
  EXPECT_EQ(categories->findOrAdd("player"), count);
  EXPECT_EQ(categories->getCount(), count + 1);

  EXPECT_EQ(categories->find("Player"), -1);
  EXPECT_EQ(categories->find("horse"), -1);
  EXPECT_EQ(categories->getName(-1), "");
  EXPECT_EQ(categories->getName(categories->getCount()), "");
}

} // namespace
