/*
 * Stores a set of look-alike names in a NameTable and checks that every name leads back to its own
 * value. A name's index in the list is the value stored under it, so a mix-up shows as a wrong
 * number. The first test takes one table through growth, filtering, clearing and reuse in that
 * order, and the second checks what an entry holds before anything is assigned.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/script/NameTable.h"

namespace {

// Names of every length from empty to past two words, and ones that differ
// only in their last byte, in their first, or in a middle byte.
std::vector<std::string> testNames() {
  std::vector<std::string> names;
  for (int length = 0; length <= 20; ++length)
    for (char last : {'a', 'b', 'z'})
      names.push_back(std::string((size_t)length, 'x') + last);
  for (int i = 0; i < 200; ++i)
    names.push_back("bench" + std::to_string(i));
  for (char first = 'a'; first <= 'z'; ++first)
    names.push_back(std::string(1, first) + "_same_tail");
  names.push_back("abcdefg");
  names.push_back("abcXefg");
  // The explicit length 7 keeps the zero byte and what follows it. Without it both strings would
  // be "nul", and the size check would fail on the duplicate.
  names.push_back(std::string("nul\0one", 7));
  names.push_back(std::string("nul\0two", 7));
  names.push_back("");
  return names;
}

TEST(NameTableTest, EveryNameFindsItsOwnValueThroughGrowthAndRemoval) {
  const std::vector<std::string> names = testNames();
  NameTable<int> table;
  EXPECT_EQ(table.find("anything"), nullptr) << "an empty table";
  for (size_t i = 0; i < names.size(); ++i)
    table[names[i]] = (int)i;
  EXPECT_EQ(table.size(), names.size());
  for (size_t i = 0; i < names.size(); ++i) {
    const int *found = table.find(names[i]);
    ASSERT_NE(found, nullptr) << names[i];
    EXPECT_EQ(*found, (int)i) << names[i];
  }
  // The numbered names stop at bench199, so this one is a near miss.
  EXPECT_EQ(table.find("bench200"), nullptr);
  EXPECT_EQ(table.find("nul"), nullptr) << "the whole text is the name";

  // Dropping every other entry keeps the rest reachable.
  table.keepIf([](const std::string &, const int &value) { return value % 2 == 0; });
  int visited = 0;
  table.forEach([&](const std::string &name, const int &value) {
    ++visited;
    EXPECT_EQ(value % 2, 0) << name;
  });
  EXPECT_EQ((size_t)visited, table.size());
  // Values equal indexes, so exactly the names at even indexes must be left.
  for (size_t i = 0; i < names.size(); ++i)
    EXPECT_EQ(table.find(names[i]) != nullptr, i % 2 == 0) << names[i];

  table.clear();
  EXPECT_EQ(table.size(), 0u);
  EXPECT_EQ(table.find("bench0"), nullptr);
  table["bench0"] = 5;
  EXPECT_EQ(*table.find("bench0"), 5);
}

TEST(NameTableTest, ANewEntryStartsValueInitialised) {
  NameTable<double> table;
  table["a"] = 2.5;
  EXPECT_EQ(table["b"], 0.0);
  EXPECT_EQ(table["a"], 2.5);
  EXPECT_EQ(table.size(), 2u);
}

} // namespace
