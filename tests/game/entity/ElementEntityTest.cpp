/*
 * Checks the basic rules of an entity outside the running engine: the geometry that follows from
 * its size values, its update class, what a copy takes along, and its place in the quadtree. The
 * tests set values on an entity and read back what follows from them. In the last one the entity
 * sits in a tree, so a change of position also has to keep its node right.
 */
#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include "entity/ElementEntity.h"
#include "world/ElementEngine.h"
#include "world/QuadTreeNode.h"

namespace {

TEST(ElementEntityTest, GeometryFollowsTheDiameter) {
  // Width 40, natural width 20, natural diameter 30: scale 2, diameter 60.
  struct Case {
    double width, aspect;
    int natWidth;
    double natDiameter, x, y;
    double left, top, right, bottom, maxSide, height;
  } cases[] = {
      {40.0, 1.0, 20, 30.0, 0.0, 0.0, -30.0, -30.0, 30.0, 30.0, 40.0, 40.0},
      {40.0, 2.0, 20, 30.0, 100.0, -50.0, 70.0, -80.0, 130.0, -20.0, 80.0, 80.0},
      {10.0, 0.5, 10, 8.0, 5.0, 5.0, 1.0, 1.0, 9.0, 9.0, 10.0, 5.0},
  };
  for (const Case &c : cases) {
    ElementEntity entity;
    entity.setWidth(c.width);
    entity.setAspectRatio(c.aspect);
    entity.setNatWidth(c.natWidth);
    entity.setNatDiameter(c.natDiameter);
    // Runs once the size values are in. The scale is width / natural width and the diameter is
    // natural diameter * scale; in the third row 10 / 10 = 1 and 8 * 1 = 8, so the sides lie 4
    // from the centre at 5, on 1 and 9.
    entity.recalcSize();
    entity.setPosition(Point2D(c.x, c.y));
    EXPECT_DOUBLE_EQ(entity.getLeft(), c.left);
    EXPECT_DOUBLE_EQ(entity.getTop(), c.top);
    EXPECT_DOUBLE_EQ(entity.getRight(), c.right);
    EXPECT_DOUBLE_EQ(entity.getBottom(), c.bottom);
    // The bounds are a square on the diameter, whatever the aspect ratio: in the second row the
    // entity is 40 wide and 80 high, yet its bounds measure 60 each way.
    EXPECT_DOUBLE_EQ(entity.getBoundsMaxSide(), c.right - c.left);
    EXPECT_DOUBLE_EQ(entity.getDiagonal(), c.right - c.left);
    EXPECT_DOUBLE_EQ(entity.getRadius(), (c.right - c.left) * 0.5);
    EXPECT_DOUBLE_EQ(entity.getHeight(), c.height);
    EXPECT_DOUBLE_EQ(entity.getMaxSide(), c.maxSide);
  }
}

TEST(ElementEntityTest, StaticEntitiesAreUpdatedOnlyInViewUnlessAlwaysUpdated) {
  struct Case {
    bool isStatic, alwaysUpdated;
    int updateClass;
  } cases[] = {{false, false, 0}, {false, true, 0}, {true, false, 1}, {true, true, 0}};
  for (const Case &c : cases) {
    ElementEntity entity;
    entity.setStatic(c.isStatic);
    entity.setAlwaysUpdated(c.alwaysUpdated);
    EXPECT_EQ(entity.getUpdateClass(), c.updateClass);
  }
}

TEST(ElementEntityTest, IdentityAndFlagsComeAlongWithACopy) {
  ElementEntity entity;
  entity.setName("crab_base", false);
  EXPECT_EQ(entity.getDebugName(), "Entity crab_base");
  EXPECT_TRUE(entity.getGoThroughEdge());
  EXPECT_FALSE(entity.getPassesWalls());
  EXPECT_FALSE(entity.isDestroyedOnWallContact());
  // The wall and edge flags are turned away from the defaults just checked, so a copy that fell
  // back to those defaults would fail below.
  entity.setPlayerFlag(true);
  entity.setPassesWalls();
  entity.setDestroyedOnWallContact();
  entity.setGoThroughEdge(false);
  entity.setStatic(true);
  entity.setPosition(Point2D(3, 4));
  ElementEntity copy(entity);
  EXPECT_EQ(copy.getDefinitionName(), "crab_base");
  EXPECT_TRUE(copy.isPlayer());
  EXPECT_TRUE(copy.getPassesWalls());
  EXPECT_TRUE(copy.isDestroyedOnWallContact());
  EXPECT_FALSE(copy.getGoThroughEdge());
  EXPECT_TRUE(copy.isStatic());
  EXPECT_EQ(copy.getPosition().x, 3.0);
  EXPECT_EQ(copy.getQuadTreeNode(), nullptr);
  EXPECT_EQ(copy.getBody(), nullptr);
  // No rule yet: "no rule matched".
  EXPECT_EQ(entity.getEatRuleResult(&copy, 0), 2);
  EXPECT_EQ(entity.getEatRuleResult(&copy, 1), 2);
}

class MovingEntity : public ElementEntity {
public:
  bool beingEaten = false;
  bool isBeingEaten() const override { return beingEaten; }
};

TEST(ElementEntityTest, SetPositionMovesTheEntityToTheNodeItNowFits) {
  QuadTreeNode root(nullptr, 65536, -32768, -32768);
  boost::shared_ptr<MovingEntity> entity = boost::make_shared<MovingEntity>();
  entity->setWidth(100);
  entity->setNatWidth(100);
  entity->setNatDiameter(100);
  entity->recalcSize();
  entity->setPosition(Point2D(10, 10));
  root.insert(entity);
  QuadTreeNode *before = entity->getQuadTreeNode();
  ASSERT_NE(before, nullptr);
  // Eight halvings of the root's 65536 give 256, with corners on multiples of 256. At (10, 10) a
  // diameter of 100 reaches from -40 to 60, across such an edge, so a node need not contain the
  // whole entity.
  EXPECT_EQ(before->getSize(), 256);

  // Inside its own square: the node stays.
  entity->setPosition(Point2D(200, 200));
  EXPECT_EQ(entity->getQuadTreeNode(), before);

  // Across the right edge: a new node, the old one pruned.
  entity->setPosition(Point2D(300, 200));
  QuadTreeNode *after = entity->getQuadTreeNode();
  ASSERT_NE(after, nullptr);
  // The centre's x of 300 lies between 256 and 512. With its node pruned, `before` must not be
  // used from here on.
  EXPECT_EQ(after->getX(), 256);
  EXPECT_EQ(after->getY(), 0);
  QuadTreeNode *found = nullptr;
  ASSERT_TRUE(root.find(entity.get(), found));
  EXPECT_EQ(found, after);

  // While being eaten only the position is stored.
  entity->beingEaten = true;
  entity->setPosition(Point2D(-5000, -5000));
  EXPECT_EQ(entity->getQuadTreeNode(), after);
  EXPECT_EQ(entity->getX(), -5000.0);
}

} // namespace
