/*
 * Checks creation of shapes by type name and the geometry of the circle shape. The factory returns
 * an empty pointer for a name it does not know, so callers have to test the result. The circle
 * tests work on local objects and need no physics world.
 */
#include <gtest/gtest.h>

#include "data/RandomNumbers.h"
#include "world/shapes/ShapeDef.h"
#include "world/shapes/ShapeDefCircle.h"

namespace {

TEST(ShapeDefTest, TypeNamesAreExact) {
  struct Case {
    const char *name;
    int type; // -1: no shape
  } cases[] = {{"circle", ShapeDef::TYPE_CIRCLE}, {"poly", ShapeDef::TYPE_POLY},
               {"Circle", -1},  {"POLY", -1},  {"polygon", -1}, {"", -1}};
  for (const Case &c : cases) {
    boost::shared_ptr<ShapeDef> shape = ShapeDef::createFromTypeName(c.name);
    if (c.type < 0) {
      EXPECT_FALSE(shape) << c.name;
    } else {
      ASSERT_TRUE(shape) << c.name;
      EXPECT_EQ(shape->getShapeType(), c.type);
      EXPECT_EQ(shape->getTypeName(), c.name);
    }
  }
}

TEST(ShapeDefTest, NewCircleAndItsArea) {
  ShapeDefCircle circle;
  EXPECT_EQ(circle.getRadius(), 10.0);
  EXPECT_EQ(circle.getCentre().x, 0.0);
  circle.setRadius(1.0);
  // The stored files' areas were made with this constant, not full pi.
  EXPECT_EQ(circle.getArea(), 3.14159);
}

TEST(ShapeDefTest, CircleExtentsAndScaling) {
  ShapeDefCircle circle;
  circle.setCentre(Point2D(2, 3));
  circle.setRadius(4);
  // With y running down, the top is the smaller y: 3 - 4 = -1.
  EXPECT_EQ(circle.getMinX(), -2);
  EXPECT_EQ(circle.getMaxY(), 7);
  EXPECT_EQ(circle.getTopPoint().y, -1);
  EXPECT_EQ(circle.getBottomPoint().x, 2);
  // The first two arguments are added to the centre before scaling: (2 + 1) * 2 = 6 and (3 - 1) *
  // 2 = 4. The radius is only multiplied.
  circle.scaleAbout(1, -1, 2);
  EXPECT_EQ(circle.getCentre().x, 6);
  EXPECT_EQ(circle.getCentre().y, 4);
  EXPECT_EQ(circle.getRadius(), 8);
}

TEST(ShapeDefTest, CircleRandomPointsStayInside) {
  seedRandomNumbers(7);
  ShapeDefCircle circle;
  circle.setCentre(Point2D(100, -50));
  circle.setRadius(5);
  for (int i = 0; i < 200; ++i) {
    Point2D p = circle.getRandomPointInside();
    EXPECT_LE(std::hypot(p.x - 100, p.y + 50), 5.0 + 1e-9);
  }
}

TEST(ShapeDefTest, CloneIsDeep) {
  ShapeDefCircle circle;
  // The copy is taken before the radius changes, so it must still hold the default 10.
  boost::shared_ptr<ShapeDef> copy = circle.clone();
  circle.setRadius(3);
  EXPECT_EQ(static_cast<ShapeDefCircle &>(*copy).getRadius(), 10.0);
}

} // namespace
