/*
 * Tests what Element offers its derived classes, using ElementEntity objects: the position bounds,
 * the priority and its ordering, and the neutral default answers. The comparators exist for raw
 * and for shared pointers and look at the priority alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include <boost/make_shared.hpp>

#include "entity/ElementEntity.h"
#include "world/Element.h"

namespace {

// Both coordinates must lie strictly between -32768 and 32768: 32767.999 passes, while 32768 on
// either axis fails.
TEST(ElementTest, PositionIsValidOnlyStrictlyInsideTheBounds) {
  struct Case {
    double x, y;
    bool valid;
  } cases[] = {
      {0.0, 0.0, true},           {32767.999, -32767.999, true}, {32768.0, 0.0, false},
      {0.0, -32768.0, false},     {-32768.0, 0.0, false},        {0.0, 32768.0, false},
      {40000.0, 40000.0, false},  {-32767.5, 32767.5, true},
  };
  ElementEntity element;
  for (const Case &c : cases)
    EXPECT_EQ(element.isPositionValid(Point2D(c.x, c.y)), c.valid) << c.x << ", " << c.y;
}

TEST(ElementTest, NewElementHasPriorityZeroAndACopyKeepsItsPriority) {
  ElementEntity original;
  EXPECT_EQ(original.getPriority(), 0);
  original.setPriority(-17);
  ElementEntity copy(original);
  EXPECT_EQ(copy.getPriority(), -17);
  boost::shared_ptr<Element> cloned = original.clone();
  EXPECT_EQ(cloned->getPriority(), -17);
}

// std::sort needs a strict ordering, so equal priorities, and an element compared with itself,
// must give false both ways round.
TEST(ElementTest, ComparatorsOrderByPriorityAndLeaveTiesEquivalent) {
  ElementEntity low, high, alsoHigh;
  low.setPriority(1);
  high.setPriority(5);
  alsoHigh.setPriority(5);
  struct Case {
    const Element *a, *b;
    bool less;
  } cases[] = {
      {&low, &high, true}, {&high, &low, false}, {&high, &alsoHigh, false},
      {&alsoHigh, &high, false}, {&low, &low, false},
  };
  for (const Case &c : cases)
    EXPECT_EQ(elementPriorityLess(c.a, c.b), c.less);

  boost::shared_ptr<Element> a = boost::make_shared<ElementEntity>(), b = boost::make_shared<ElementEntity>();
  a->setPriority(3);
  b->setPriority(3);
  EXPECT_FALSE(elementPriorityLessShared(a, b));
  EXPECT_FALSE(elementPriorityLessShared(b, a));
  b->setPriority(4);
  EXPECT_TRUE(elementPriorityLessShared(a, b));

  // One element twice in the list: sorting keeps both entries.
  std::vector<Element *> list = {&high, &low, &high};
  // Sorting moves pointers, not elements: priorities 5, 1, 5 become 1, 5, 5, with the same address
  // in the last two places.
  std::sort(list.begin(), list.end(), elementPriorityLess);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0], &low);
  EXPECT_EQ(list[1], &high);
  EXPECT_EQ(list[2], &high);
}

TEST(ElementTest, BaseOperationsKeepTheirNeutralAnswers) {
  ElementEntity element;
  // The calls go through a base reference, as code holding an Element would make them.
  Element &base = element;
  EXPECT_FALSE(base.markSoundsUsed());
  EXPECT_EQ(base.reservedQuery(), 0);
  EXPECT_EQ(base.getElementType(), Element::TYPE_ENTITY);
}

} // namespace
