/*
 * Exercises path and point list elements through the same stages: construction, saving to XML and
 * to a binary file and loading back, moving, scaling and turning, and cloning. Both kinds keep
 * their points in level coordinates beside a separate centre, so setPosition has to shift the
 * points while setCentreOnly changes the centre alone. The path tests take their data from
 * givePath, which feeds a spline through the element's XML reader, and compare results with
 * expectPoint. Binary tests close the written file before opening it for reading, and some
 * assemble the bytes by hand to pin down the record layout.
 */
#include "game/world/ShapeTestSupport.h"

#include "animation/Path.h"
#include "data/XmlElement.h"
#include "world/ElementPath.h"
#include "world/ElementPointList.h"

namespace {

using PGUI::SplinePoint;

// Three spline points around (100, 50) with handles of their own.
void givePath(ElementPath &e) {
  e.setCentreOnly(Point2D(100, 50));
  PGUI::Path path;
  path.addPoint(SplinePoint(Point2D(80, 50), Point2D(-5, 0), Point2D(5, 0)));
  path.addPoint(SplinePoint(Point2D(100, 30), Point2D(-4, 2), Point2D(4, -2)));
  path.addPoint(SplinePoint(Point2D(130, 60), Point2D(0, -6), Point2D(0, 6)));
  XmlElement holder("path");
  path.writeXml(holder);
  XmlElement record("pathelement");
  record.addChild(holder);
  e.readXml(record); // also takes the defaults of the head
  // Reading replaced the centre with the default, because the record holds no position.
  // setPosition would shift the points just read, so the centre is restored without touching them.
  e.setCentreOnly(Point2D(100, 50));
  e.setWidth(60);
  e.setHeight(40);
}

// Compares the position and both handles within 1e-9, since turning and scaling can leave rounding
// errors that exact equality would reject. The label tells which case or point failed.
void expectPoint(const SplinePoint &p, const SplinePoint &q, const std::string &what) {
  EXPECT_NEAR(p.pos.x, q.pos.x, 1e-9) << what;
  EXPECT_NEAR(p.pos.y, q.pos.y, 1e-9) << what;
  EXPECT_NEAR(p.coefIn.x, q.coefIn.x, 1e-9) << what;
  EXPECT_NEAR(p.coefIn.y, q.coefIn.y, 1e-9) << what;
  EXPECT_NEAR(p.coefOut.x, q.coefOut.x, 1e-9) << what;
  EXPECT_NEAR(p.coefOut.y, q.coefOut.y, 1e-9) << what;
}

class ElementPathTest : public ShapeFileTest {};

TEST_F(ElementPathTest, NewPath) {
  ElementPath e;
  EXPECT_EQ(e.getDebugName(), "Path");
  EXPECT_EQ(e.getElementType(), 7);
  EXPECT_EQ(e.getUpdateClass(), 0);
  EXPECT_EQ(e.getWidth(), 50);
  // A new element has no path object at all, so callers must test for null before using it;
  // writeCode then returns empty text, whereas an element filled by givePath returns some.
  EXPECT_EQ(e.getPath(), nullptr);
  EXPECT_EQ(e.writeCode(), "");
}

TEST_F(ElementPathTest, RecordsRoundTrip) {
  ElementPath e;
  givePath(e);
  e.setName("patrol");
  e.setPriority(-2);

  XmlElement record("path");
  e.writeXml(record);
  ElementPath fromXml;
  fromXml.readXml(record);

  BinaryFile out;
  ASSERT_TRUE(out.openForWrite(path("path.bin")));
  e.writeBinary(out);
  // Closing comes first so that the whole record is on disk when the second BinaryFile opens it.
  ASSERT_TRUE(out.close());
  ElementPath fromBinary;
  BinaryFile in;
  ASSERT_TRUE(in.openForRead(path("path.bin")));
  fromBinary.readBinary(in, 0);
  EXPECT_TRUE(in.close());

  for (const ElementPath *r : {&fromXml, &fromBinary}) {
    EXPECT_EQ(r->getName(), "patrol");
    EXPECT_EQ(r->getX(), 100);
    EXPECT_EQ(r->getY(), 50);
    EXPECT_EQ(r->getWidth(), 60);
    EXPECT_EQ(r->getHeight(), 40);
    EXPECT_EQ(r->getPriority(), -2);
    // These two checks are ASSERTs because the loop below dereferences the path and indexes three
    // points.
    ASSERT_NE(r->getPath(), nullptr);
    ASSERT_EQ(r->getPath()->getPointCount(), 3);
    for (int i = 0; i < 3; ++i)
      expectPoint(r->getPath()->getPoint(i), e.getPath()->getPoint(i), std::to_string(i));
    // Loading alone must leave a polyline behind; nothing has moved, scaled or turned the loaded
    // element yet.
    EXPECT_GT(r->getPath()->getSegmentedPointCount(), 0);
  }
}

// For paths the flag byte 1 says a path follows; with 0 the priority comes
// straight after it.
TEST_F(ElementPathTest, FlagOneMeansAPathFollows) {
  struct Case {
    int flag;
    bool hasPath;
  } cases[] = {{1, true}, {0, false}};
  for (const Case &c : cases) {
    Bytes b;
    // The record starts with the name, the centre and the size; the flag byte decides what the
    // reader expects next.
    b.str("p").f64(1).f64(2).f64(30).f64(40).byte(c.flag);
    // A path is a point count followed by six doubles for a point: position, then the two handles.
    // One point therefore adds 4 + 48 = 52 bytes.
    if (c.flag == 1)
      b.i32(1).f64(5).f64(6).f64(0).f64(0).f64(0).f64(0);
    // The priority comes last, so reading back 55 shows that the reader consumed exactly the bytes
    // before it in both cases.
    b.i32(55);
    writeBytes("flag.bin", b);
    ElementPath e;
    BinaryFile in;
    ASSERT_TRUE(in.openForRead(path("flag.bin")));
    e.readBinary(in, 0);
    EXPECT_TRUE(in.close()) << c.flag;
    EXPECT_EQ(e.getPath() != nullptr, c.hasPath) << c.flag;
    EXPECT_EQ(e.getPriority(), 55) << c.flag;
    EXPECT_EQ(e.getName(), "p");
  }
  // A path-less element writes the flag 0 and no path.
  ElementPath none;
  none.setPriority(8);
  BinaryFile out;
  ASSERT_TRUE(out.openForWrite(path("none.bin")));
  none.writeBinary(out);
  ASSERT_TRUE(out.close());
  // Opening at the end makes tellg return the file size, here 42 bytes: 5 for the name, 32 for
  // four doubles, 1 for the flag and 4 for the priority. Any path data would make it larger.
  EXPECT_EQ(std::ifstream(path("none.bin"), std::ios::binary | std::ios::ate).tellg(),
            (std::streamoff)(4 + 1 + 4 * 8 + 1 + 4));
}

// Moving, scaling and turning act about the centre and carry the handles
// along; setCentreOnly moves nothing.
TEST_F(ElementPathTest, GeometryFollowsTheCentre) {
  // Pairs a change to the element with the mapping expected for a single point. The lambdas
  // capture nothing, as function pointers require, so the centre (100, 50) is written into the
  // formulas.
  struct Case {
    const char *what;
    void (*apply)(ElementPath &);
    SplinePoint (*expect)(const SplinePoint &); // from a point of the original
  } cases[] = {
      {"move",
       [](ElementPath &e) { e.setPosition(Point2D(110, 40)); },
       [](const SplinePoint &p) {
         // The centre goes from (100, 50) to (110, 40), so (80, 50) becomes (90, 40). Handles are
         // offsets from their point and stay as they are.
         return SplinePoint(Point2D(p.pos.x + 10, p.pos.y - 10), p.coefIn, p.coefOut);
       }},
      {"centre only", [](ElementPath &e) { e.setCentreOnly(Point2D(0, 0)); },
       [](const SplinePoint &p) { return p; }},
      {"scale 2", [](ElementPath &e) { e.scale(2); },
       [](const SplinePoint &p) {
         // Distances from the centre double: (130, 60) lies 30 right and 10 below, and lands on
         // (160, 70). The handles double without the centre being involved.
         return SplinePoint(Point2D(100 + (p.pos.x - 100) * 2, 50 + (p.pos.y - 50) * 2),
                            Point2D(p.coefIn.x * 2, p.coefIn.y * 2),
                            Point2D(p.coefOut.x * 2, p.coefOut.y * 2));
       }},
      // A quarter turn counter-clockwise on the y-down screen: (x, y) -> (y, -x).
      {"turn 90", [](ElementPath &e) { e.rotate(90); },
       [](const SplinePoint &p) {
         // The point (80, 50) is 20 left of the centre and ends 20 below it, at (100, 70); its
         // incoming handle (-5, 0) becomes (0, 5).
         return SplinePoint(Point2D(100 + (p.pos.y - 50), 50 - (p.pos.x - 100)),
                            Point2D(p.coefIn.y, -p.coefIn.x), Point2D(p.coefOut.y, -p.coefOut.x));
       }},
  };
  for (const Case &c : cases) {
    ElementPath e;
    givePath(e);
    // The points are copied out before the change, because apply alters the element's own path and
    // the expected values need the originals.
    std::vector<SplinePoint> before;
    for (int i = 0; i < 3; ++i)
      before.push_back(e.getPath()->getPoint(i));
    c.apply(e);
    for (int i = 0; i < 3; ++i)
      expectPoint(e.getPath()->getPoint(i), c.expect(before[i]), c.what);
  }
  ElementPath e;
  givePath(e);
  e.scale(2);
  EXPECT_EQ(e.getWidth(), 120);
  EXPECT_EQ(e.getHeight(), 80);
  e.setPosition(Point2D(1, 2));
  EXPECT_EQ(e.getX(), 1);
  EXPECT_EQ(e.getY(), 2);
  // The polyline is rebuilt: its first point is the moved first spline point.
  EXPECT_NEAR(e.getPath()->getSegmentedPoints().front().x, e.getPath()->getPoint(0).pos.x, 1e-9);
}

// A clone must not share its path, or moving one element would drag the other along. Moving the
// original from (100, 50) to (0, 0) takes its first point from x 80 to -20, while the copy stays
// at 80.
TEST_F(ElementPathTest, CloneOwnsACopyOfThePath) {
  ElementPath e;
  givePath(e);
  e.setName("a");
  boost::shared_ptr<Element> copy = e.clone();
  ElementPath &c = static_cast<ElementPath &>(*copy);
  ASSERT_NE(c.getPath(), nullptr);
  EXPECT_NE(c.getPath(), e.getPath());
  EXPECT_EQ(c.getPath()->getPointCount(), 3);
  EXPECT_EQ(c.getName(), "a");
  e.setPosition(Point2D(0, 0));
  EXPECT_EQ(c.getPath()->getPoint(0).pos.x, 80);
  EXPECT_NE(e.writeCode(), "");
}

class ElementPointListTest : public ShapeFileTest {};

TEST_F(ElementPointListTest, NewList) {
  ElementPointList e;
  EXPECT_EQ(e.getDebugName(), "PointList");
  EXPECT_EQ(e.getElementType(), 9);
  EXPECT_EQ(e.getUpdateClass(), 0);
  EXPECT_EQ(e.getWidth(), 50);
  EXPECT_TRUE(e.getPoints().empty());
}

TEST_F(ElementPointListTest, RecordsRoundTrip) {
  ElementPointList e;
  e.setName("visits");
  // The position is set before any point is added; setting it afterwards would shift the points
  // away from the values compared below.
  e.setPosition(Point2D(-5, 5));
  e.setWidth(33.5);
  e.setHeight(44);
  e.setPriority(12);
  const std::vector<Point2D> points = {{1.5, 2}, {-300, 400.25}, {0, 0}, {1e6, -1e-3}};
  for (const Point2D &p : points)
    e.addPoint(p);

  XmlElement record("pointlist");
  e.writeXml(record);
  ElementPointList fromXml;
  fromXml.readXml(record);

  BinaryFile out;
  ASSERT_TRUE(out.openForWrite(path("points.bin")));
  e.writeBinary(out);
  ASSERT_TRUE(out.close());
  ElementPointList fromBinary;
  BinaryFile in;
  ASSERT_TRUE(in.openForRead(path("points.bin")));
  fromBinary.readBinary(in, 0);
  EXPECT_TRUE(in.close());

  for (const ElementPointList *r : {&fromXml, &fromBinary}) {
    EXPECT_EQ(r->getName(), "visits");
    EXPECT_EQ(r->getX(), -5);
    EXPECT_EQ(r->getWidth(), 33.5);
    EXPECT_EQ(r->getHeight(), 44);
    EXPECT_EQ(r->getPriority(), 12);
    EXPECT_TRUE(samePoints(r->getPoints(), points));
  }
}

// A point lacking x or y gets 0 for that coordinate instead of being dropped. Children with
// another tag are skipped, so the 9 appears nowhere, and the remaining points keep their order.
TEST_F(ElementPointListTest, XmlPointsWithoutCoordinatesAreAtZero) {
  XmlElement record("pointlist");
  XmlElement a("point");
  a.setDouble("x", 7);
  record.addChild(a);
  XmlElement other("notapoint");
  other.setDouble("x", 9);
  record.addChild(other);
  XmlElement b("point");
  b.setDouble("y", -7);
  record.addChild(b);
  ElementPointList e;
  e.readXml(record);
  EXPECT_TRUE(samePoints(e.getPoints(), {{7, 0}, {0, -7}}));
}

TEST_F(ElementPointListTest, GeometryFollowsTheCentre) {
  struct Case {
    const char *what;
    void (*apply)(ElementPointList &);
    // Expected results for the points (10, 0) and (20, 10) about the centre (10, 10). Scaling by 3
    // turns the offset (0, -10) into (0, -30), giving (10, -20); the quarter turn makes it (-10,
    // 0), giving (0, 10).
    std::vector<Point2D> points;
  } cases[] = {
      {"move", [](ElementPointList &e) { e.setPosition(Point2D(13, 7)); },
       {{13, -3}, {23, 7}}},
      {"centre only", [](ElementPointList &e) { e.setCentreOnly(Point2D(13, 7)); },
       {{10, 0}, {20, 10}}},
      {"scale 3", [](ElementPointList &e) { e.scale(3); }, {{10, -20}, {40, 10}}},
      {"turn 90", [](ElementPointList &e) { e.rotate(90); }, {{0, 10}, {10, 0}}},
  };
  for (const Case &c : cases) {
    ElementPointList e;
    e.setCentreOnly(Point2D(10, 10));
    e.addPoint(Point2D(10, 0));
    e.addPoint(Point2D(20, 10));
    c.apply(e);
    ASSERT_EQ(e.getPoints().size(), 2u) << c.what;
    for (size_t i = 0; i < 2; ++i) {
      EXPECT_NEAR(e.getPoints()[i].x, c.points[i].x, 1e-9) << c.what << " " << i;
      EXPECT_NEAR(e.getPoints()[i].y, c.points[i].y, 1e-9) << c.what << " " << i;
    }
  }
}

// The original moves after cloning, so a list shared between the two would show up as shifted
// points in the copy.
TEST_F(ElementPointListTest, CloneCopiesThePoints) {
  ElementPointList e;
  e.addPoint(Point2D(1, 2));
  e.setName("n");
  boost::shared_ptr<Element> copy = e.clone();
  e.setPosition(Point2D(50, 50));
  const ElementPointList &c = static_cast<const ElementPointList &>(*copy);
  EXPECT_EQ(c.getName(), "n");
  EXPECT_TRUE(samePoints(c.getPoints(), {{1, 2}}));
}

} // namespace
