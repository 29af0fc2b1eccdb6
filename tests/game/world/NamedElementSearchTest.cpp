/*
 * Checks findNamedElement on lists of ElementPath and of ElementPointList, with null entries and
 * empty names.
 */
#include <gtest/gtest.h>

#include "world/ElementPath.h"
#include "world/ElementPointList.h"
#include "world/NamedElementSearch.h"

namespace {

// An empty name is a name like any other; a missing entry is passed over.
TEST(NamedElementSearchEdgeTest, AnEmptyNameFindsTheFirstUnnamedElement) {
  std::vector<boost::shared_ptr<ElementPath>> paths = {
      boost::shared_ptr<ElementPath>(), boost::shared_ptr<ElementPath>(new ElementPath()),
      boost::shared_ptr<ElementPath>(new ElementPath()),
      boost::shared_ptr<ElementPath>(new ElementPath())};
  paths[1]->setName("route");
  paths[2]->setName("");
  paths[3]->setName("");
  // Entries 2 and 3 both carry the empty name, so the earlier one must win.
  EXPECT_EQ(findNamedElement(paths, ""), paths[2]);
  EXPECT_EQ(findNamedElement(paths, "route"), paths[1]);

  std::vector<boost::shared_ptr<ElementPointList>> lists = {
      boost::shared_ptr<ElementPointList>(new ElementPointList())};
  lists[0]->setName("dots");
  // No entry here has the empty name, so the returned pointer is null.
  EXPECT_FALSE(findNamedElement(lists, ""));
}

} // namespace
