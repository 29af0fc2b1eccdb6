/*
 * Checks walls from plain data up to physics: size and position arithmetic, the XML and binary
 * records, the Box2D body built from the shape list, and the rule that decides which entities a
 * wall stops. Tests of plain data use a wall on the stack, while tests with a body share ownership
 * through the fixture and hand the wall its world before asking for a body. Two helpers outside
 * the fixture build one fully filled wall and compare two walls, so the record and clone tests
 * check the same values.
 */
#include "game/world/ShapeTestSupport.h"

#include <cmath>

#include <box2d/box2d.h>

#include "data/XmlDocument.h"
#include "data/XmlElement.h"
#include "entity/ElementEntity.h"
#include "entity/EntityTouchRules.h"
#include "world/BodyOwner.h"
#include "world/ElementWall.h"
#include "world/shapes/ShapeDefs.h"

namespace {

// Walls in a real Box2D world.
class ElementWallTest : public ShapeWorldTest {
protected:
  // A wall's destructor takes its body out of the world, so these references have to be dropped
  // while the world still exists.
  void releaseOwners() override { walls.clear(); }

  // At (x, y), width w, one circle of radius 0.5 (a fraction of the width).
  boost::shared_ptr<ElementWall> wall(double x, double y, double w) {
    boost::shared_ptr<ElementWall> made(new ElementWall());
    made->setPosition(Point2D(x, y));
    made->setWidth(w);
    made->setHeight(w);
    made->getShapes()->addShape(makeCircle(0, 0, 0.5));
    // The list is a second owner. A test that wants the destructor to run has to clear the list as
    // well as its own pointer.
    walls.push_back(made);
    return made;
  }

  // The world has to be set first, because createBody makes nothing without one. The wall also
  // receives its own shared pointer, and BodyOwner::lock gives the same wall back from the body.
  void place(const boost::shared_ptr<ElementWall> &w) {
    w->setWorld(world, w);
    w->setSnowWorld(world, w);
    w->createBody();
  }

  // Box2D links a body's fixtures in a list, so counting means walking it. The body must not be
  // null.
  static int fixtureCount(const b2Body *body) {
    int n = 0;
    for (const b2Fixture *f = body->GetFixtureList(); f; f = f->GetNext())
      ++n;
    return n;
  }

  std::vector<boost::shared_ptr<ElementWall>> walls;
};

TEST_F(ElementWallTest, NewWall) {
  ElementWall w;
  EXPECT_EQ(w.getWidth(), 50);
  EXPECT_EQ(w.getHeight(), 50);
  EXPECT_EQ(w.getWallType(), ElementWall::EVERYTHING);
  EXPECT_EQ(w.getBody(), nullptr);
  EXPECT_TRUE(w.getShapes()->getShapes().empty());
  EXPECT_EQ(w.getDebugName(), "Wall");
  EXPECT_EQ(w.getElementType(), 4);
  EXPECT_EQ(w.getUpdateClass(), 0);
  EXPECT_FALSE(w.isRemoved());
  // Walls stay upright: neither setting an angle nor rotating has an effect.
  w.setAngle(30);
  w.rotate(30);
  EXPECT_EQ(w.getAngle(), 0);
}

// The position is the centre and y grows downwards. In the second row, left is 100 - 6 / 2 = 97
// and top is -50 - 30 / 2 = -65.
TEST_F(ElementWallTest, RectangleGeometry) {
  struct Case {
    double x, y, w, h;
    double left, right, top, bottom, boundsMaxSide, maxSide;
  } cases[] = {
      {0, 0, 10, 4, -5, 5, -2, 2, 10, 10},
      {100, -50, 6, 30, 97, 103, -65, -35, 30, 30},
  };
  for (const Case &c : cases) {
    ElementWall w;
    w.setPosition(Point2D(c.x, c.y));
    w.setWidth(c.w);
    w.setHeight(c.h);
    EXPECT_EQ(w.getLeft(), c.left);
    EXPECT_EQ(w.getRight(), c.right);
    EXPECT_EQ(w.getTop(), c.top);
    EXPECT_EQ(w.getBottom(), c.bottom);
    EXPECT_EQ(w.getBoundsMaxSide(), c.boundsMaxSide);
    EXPECT_EQ(w.getMaxSide(), c.maxSide);
    EXPECT_DOUBLE_EQ(w.getDiagonal(), std::sqrt(c.w * c.w + c.h * c.h));
    EXPECT_DOUBLE_EQ(w.getRadius(), w.getDiagonal() * 0.5);
    EXPECT_EQ(w.getX(), c.x);
    EXPECT_EQ(w.getY(), c.y);
  }
}

// Names compare exactly: a capital letter makes any name "everything".
TEST_F(ElementWallTest, WallTypeNames) {
  struct Case {
    const char *name;
    int type;
  } cases[] = {{"goo_only", 0}, {"everything", 1}, {"edge", 2},     {"Edge", 1},
               {"Goo_Only", 1}, {"Everything", 1}, {"edges", 1},    {"wall", 1}};
  for (const Case &c : cases) {
    XmlElement record("wall");
    record.setString("walltype", c.name);
    ElementWall w;
    // Starts away from the constructor's EVERYTHING, so a row that ends at 1 got it from the
    // record.
    w.setWallType(0);
    w.readXml(record);
    EXPECT_EQ(w.getWallType(), c.type) << c.name;
  }
  // No name leaves the type as it was.
  for (int type : {0, 2}) {
    XmlElement record("wall");
    record.setString("walltype", "");
    ElementWall w;
    w.setWallType(type);
    w.readXml(record);
    EXPECT_EQ(w.getWallType(), type);
  }
  EXPECT_EQ(ElementWall::wallTypeToName(0), "goo_only");
  EXPECT_EQ(ElementWall::wallTypeToName(1), "everything");
  EXPECT_EQ(ElementWall::wallTypeToName(2), "edge");
  EXPECT_EQ(ElementWall::wallTypeToName(3), "");
}

TEST_F(ElementWallTest, XmlWithoutValues) {
  ElementWall w;
  // Position and priority behave differently when the record lacks them: x falls back to 0, while
  // the priority stays 3.
  w.setPosition(Point2D(5, 5));
  w.setPriority(3);
  XmlElement record("wall");
  w.readXml(record);
  // Not the constructor's 50 by 50.
  EXPECT_EQ(w.getWidth(), 10);
  EXPECT_EQ(w.getHeight(), 10);
  EXPECT_EQ(w.getX(), 0);
  EXPECT_EQ(w.getPriority(), 3);
  EXPECT_EQ(w.getWallType(), 1);
  EXPECT_TRUE(w.getShapes()->getShapes().empty());
}

void expectSameWall(const ElementWall &a, const ElementWall &b) {
  EXPECT_EQ(a.getX(), b.getX());
  EXPECT_EQ(a.getY(), b.getY());
  EXPECT_EQ(a.getWidth(), b.getWidth());
  EXPECT_EQ(a.getHeight(), b.getHeight());
  EXPECT_EQ(a.getWallType(), b.getWallType());
  EXPECT_EQ(a.getPriority(), b.getPriority());
  // Stops here if the lengths differ, since the loop indexes both lists by the first one's size.
  // It leaves only this helper; the calling test goes on.
  ASSERT_EQ(a.getShapes()->getShapes().size(), b.getShapes()->getShapes().size());
  for (size_t i = 0; i < a.getShapes()->getShapes().size(); ++i)
    EXPECT_EQ(a.getShapes()->getShapes()[i]->getArea(), b.getShapes()->getShapes()[i]->getArea());
}

// The values differ from a new wall's, so a field that is not carried over shows up. The wall is
// not in the fixture's list; a test that gives it a body adds it there.
boost::shared_ptr<ElementWall> recordWall() {
  boost::shared_ptr<ElementWall> w(new ElementWall());
  w->setPosition(Point2D(120.5, -33.25));
  w->setWidth(300);
  w->setHeight(40);
  w->setWallType(ElementWall::EDGE);
  w->setPriority(-7);
  w->getShapes()->addShape(makePoly({{-0.5, -0.1}, {0.5, -0.1}, {0.5, 0.1}, {-0.5, 0.1}}));
  w->getShapes()->addShape(makeCircle(0.25, 0, 0.05));
  return w;
}

TEST_F(ElementWallTest, XmlRoundTrip) {
  boost::shared_ptr<ElementWall> w = recordWall();
  XmlElement record("wall");
  w->writeXml(record);
  ElementWall back;
  back.readXml(record);
  expectSameWall(back, *w);
  // The shapes are appended to what the wall had.
  back.readXml(record);
  EXPECT_EQ(back.getShapes()->getShapes().size(), 4u);
}

TEST_F(ElementWallTest, BinaryRoundTrip) {
  boost::shared_ptr<ElementWall> w = recordWall();
  BinaryFile out;
  ASSERT_TRUE(out.openForWrite(path("wall.bin")));
  w->writeBinary(out);
  // A marker behind the record: reading it back proves that readBinary consumed exactly the bytes
  // writeBinary produced.
  out.writeInt(12345);
  ASSERT_TRUE(out.close());
  ElementWall back;
  BinaryFile in;
  ASSERT_TRUE(in.openForRead(path("wall.bin")));
  back.readBinary(in, 0);
  EXPECT_EQ(in.readInt(), 12345);
  EXPECT_TRUE(in.ok());
  expectSameWall(back, *w);
}

TEST_F(ElementWallTest, FlagByteOneMeansNoShapeList) {
  // Four doubles, a string, the flag byte and the priority. With the flag at 1 the priority
  // follows at once, with no shape data between, and 12345 again marks the end.
  writeBytes("noshapes.bin",
             Bytes().f64(1).f64(2).f64(3).f64(4).str("").byte(1).i32(9).i32(12345));
  ElementWall w;
  // Not the constructor's type, so the check below can tell a type left alone from one reset.
  w.setWallType(ElementWall::GOO_ONLY);
  BinaryFile in;
  ASSERT_TRUE(in.openForRead(path("noshapes.bin")));
  w.readBinary(in, 0);
  EXPECT_EQ(w.getPriority(), 9);
  EXPECT_EQ(w.getWallType(), ElementWall::GOO_ONLY);
  EXPECT_EQ(w.getHeight(), 4);
  EXPECT_TRUE(w.getShapes()->getShapes().empty());
  EXPECT_EQ(in.readInt(), 12345);
}

TEST_F(ElementWallTest, BodyIsStaticAndScaledByTheWidth) {
  boost::shared_ptr<ElementWall> w = wall(100, 200, 100);
  place(w);
  b2Body *body = w->getBody();
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->GetType(), b2_staticBody);
  // Lengths shrink by 0.03 on the way into Box2D: 100 becomes 3 and 200 becomes 6.
  EXPECT_FLOAT_EQ(body->GetPosition().x, 3.0f);
  EXPECT_FLOAT_EQ(body->GetPosition().y, 6.0f);
  EXPECT_EQ(BodyOwner::lock(body), w);
  ASSERT_EQ(fixtureCount(body), 1);
  const b2Fixture *f = body->GetFixtureList();
  // The fraction 0.5 of width 100 is 50, and 50 * 0.03 = 1.5.
  EXPECT_FLOAT_EQ(f->GetShape()->m_radius, 1.5f);
  EXPECT_FLOAT_EQ(f->GetFriction(), 1.0f);
  EXPECT_FLOAT_EQ(f->GetRestitution(), 0.0f);
  EXPECT_FLOAT_EQ(f->GetDensity(), 1.0f);
  EXPECT_FALSE(f->IsSensor());
  // The same world was passed as world and as snow world, yet only one body is made.
  EXPECT_EQ(world->GetBodyCount(), 1);
}

// An empty shape list is no failure: the body exists, but its fixture list is null.
TEST_F(ElementWallTest, EmptyListGivesABodyWithoutFixtures) {
  boost::shared_ptr<ElementWall> w(new ElementWall());
  walls.push_back(w);
  place(w);
  ASSERT_NE(w->getBody(), nullptr);
  EXPECT_EQ(w->getBody()->GetType(), b2_staticBody);
  EXPECT_EQ(fixtureCount(w->getBody()), 0);
}

TEST_F(ElementWallTest, WithoutAWorldThereIsNoBody) {
  boost::shared_ptr<ElementWall> w = wall(0, 0, 10);
  w->createBody();
  EXPECT_EQ(w->getBody(), nullptr);
}

TEST_F(ElementWallTest, DestroyingTheBodyFreesItsOwnerRecord) {
  boost::shared_ptr<ElementWall> w = wall(0, 0, 10);
  place(w);
  // The counter is static and shared, so it is compared with the fixture's starting count, not
  // with zero.
  EXPECT_EQ(BodyOwner::getLiveCount(), liveRecords + 1);
  w->destroyBody();
  EXPECT_EQ(w->getBody(), nullptr);
  EXPECT_EQ(world->GetBodyCount(), 0);
  EXPECT_EQ(BodyOwner::getLiveCount(), liveRecords);
  // A second call, with no body left, has to do nothing.
  w->destroyBody();

  // The destructor does the same.
  place(w);
  // Both owners must let go before the destructor runs.
  walls.clear();
  w.reset();
  EXPECT_EQ(world->GetBodyCount(), 0);
  EXPECT_EQ(BodyOwner::getLiveCount(), liveRecords);
}

TEST_F(ElementWallTest, ScaleLeavesTheBodyUntilRecalcSize) {
  boost::shared_ptr<ElementWall> w = wall(0, 0, 100);
  // With no body yet, recalcSize must not create one.
  w->recalcSize();
  EXPECT_EQ(w->getBody(), nullptr);
  place(w);
  w->scale(2);
  EXPECT_EQ(w->getWidth(), 200);
  EXPECT_EQ(w->getHeight(), 200);
  EXPECT_FLOAT_EQ(w->getBody()->GetFixtureList()->GetShape()->m_radius, 1.5f);
  w->recalcSize();
  // Now 0.5 * 200 * 0.03 = 3. The counts below show that no old body or owner record stays behind.
  EXPECT_FLOAT_EQ(w->getBody()->GetFixtureList()->GetShape()->m_radius, 3.0f);
  EXPECT_EQ(world->GetBodyCount(), 1);
  EXPECT_EQ(BodyOwner::getLiveCount(), liveRecords + 1);
}

TEST_F(ElementWallTest, CloneCopiesTheRecordButNotTheBody) {
  boost::shared_ptr<ElementWall> w = recordWall();
  // Set only so that its absence from the copy means something: clone carries over the shape list
  // but not the small shape.
  w->getShapes()->setSmallShape(makeCircle(0, 0, 1));
  walls.push_back(w);
  place(w);
  boost::shared_ptr<Element> copy = w->clone();
  ElementWall &c = static_cast<ElementWall &>(*copy);
  expectSameWall(c, *w);
  EXPECT_EQ(c.getBody(), nullptr);
  EXPECT_FALSE(c.getShapes()->getSmallShape());
  // The shapes themselves are copied, so changing one wall's shape cannot alter the other's.
  EXPECT_NE(c.getShapes()->getShapes()[0], w->getShapes()->getShapes()[0]);
  // Without a world of its own the copy makes no body.
  c.createBody();
  EXPECT_EQ(c.getBody(), nullptr);
}

// EVERYTHING stops whoever lacks the passes-walls setting, player or not. GOO_ONLY stops the
// player, even one that may go through edges, and lets others by. EDGE ignores the player flag and
// yields to either go-through-edge or passes-walls. An unknown type such as 7 stops nobody.
TEST_F(ElementWallTest, WhichEntitiesAWallStops) {
  struct Case {
    int type;
    bool player, goThroughEdge, passesWalls;
    bool stops;
  } cases[] = {
      {ElementWall::EVERYTHING, false, true, false, true},
      {ElementWall::EVERYTHING, true, false, true, false},
      {ElementWall::GOO_ONLY, true, true, false, true},
      {ElementWall::GOO_ONLY, false, false, false, false},
      {ElementWall::EDGE, true, false, false, true},
      {ElementWall::EDGE, true, true, false, false},
      {ElementWall::EDGE, false, false, false, true},
      {ElementWall::EDGE, false, false, true, false},
      {7, true, false, false, false},
  };
  for (const Case &c : cases) {
    ElementWall w;
    w.setWallType(c.type);
    ElementEntity e;
    e.setPlayerFlag(c.player);
    e.setGoThroughEdge(c.goThroughEdge);
    // The setter takes no argument, so it is called only for rows that want it, and each row gets
    // a new entity.
    if (c.passesWalls)
      e.setPassesWalls();
    EXPECT_EQ(wallStopsEntity(w, e), c.stops)
        << c.type << " " << c.player << c.goThroughEdge << c.passesWalls;
  }
}

} // namespace
