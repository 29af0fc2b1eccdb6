/*
 * Exercises ShapeDefs through its binary and XML forms, its copy constructor, its random points
 * and its rotated extents. sampleList() supplies the reference list and expectSameList() judges
 * what comes back. The binary tests write through a BinaryFile or lay down raw bytes, then load
 * the file into a list that may already hold shapes, because both readers append. Damaged input is
 * judged twice: by the shapes that survive and by the text added to the log. The two readers
 * differ here: the binary one stops at a bad entry, while the XML one skips it and goes on.
 */
#include "game/world/ShapeTestSupport.h"

#include <cmath>

#include "data/RandomNumbers.h"
#include "data/XmlDocument.h"
#include "data/XmlElement.h"
#include "world/shapes/ShapeDefs.h"

namespace {

// Two shapes and a small shape.
ShapeDefs sampleList() {
  ShapeDefs list;
  list.addShape(makeCircle(1.5, -2.25, 7));
  list.addShape(makePoly({{0, 0}, {10, 0}, {12, 8}, {-1, 9}}));
  list.setSmallShape(makeCircle(0, 0, 4));
  return list;
}

// An ASSERT that fails here leaves only this function, so the calling test carries on after it.
// Coordinates and radii are compared exactly, without tolerance, since a round trip must give back
// the same doubles.
void expectSameList(const ShapeDefs &a, const ShapeDefs &b) {
  ASSERT_EQ(a.getShapes().size(), b.getShapes().size());
  for (size_t i = 0; i < a.getShapes().size(); ++i) {
    const ShapeDef &s = *a.getShapes()[i];
    const ShapeDef &t = *b.getShapes()[i];
    // Must come before the casts below: they are static and unchecked, so t has to be known to be
    // of the same type as s.
    ASSERT_EQ(s.getShapeType(), t.getShapeType());
    if (s.getShapeType() == ShapeDef::TYPE_CIRCLE) {
      const ShapeDefCircle &c = static_cast<const ShapeDefCircle &>(s);
      const ShapeDefCircle &d = static_cast<const ShapeDefCircle &>(t);
      EXPECT_EQ(c.getCentre().x, d.getCentre().x);
      EXPECT_EQ(c.getCentre().y, d.getCentre().y);
      EXPECT_EQ(c.getRadius(), d.getRadius());
    } else {
      EXPECT_TRUE(samePoints(pointsOf(static_cast<const ShapeDefConPoly &>(s)),
                             pointsOf(static_cast<const ShapeDefConPoly &>(t))));
    }
  }
  // Both lists must have a small shape or both must lack one; this also guards the use of b's
  // pointer below.
  ASSERT_EQ(a.getSmallShape() != nullptr, b.getSmallShape() != nullptr);
  if (a.getSmallShape()) {
    // The area can be asked of the base type, so no cast to a concrete shape is needed.
    EXPECT_EQ(a.getSmallShape()->getArea(), b.getSmallShape()->getArea());
  }
}

class ShapeDefsFileTest : public ShapeFileTest {
protected:
  // Loads into a fresh list, so the result holds only what the file gave. The open is checked with
  // EXPECT because gtest's fatal ASSERT macros work only in functions returning void.
  ShapeDefs readBack(const std::string &name, bool keepVertexLimit = true) {
    ShapeDefs list;
    BinaryFile file;
    EXPECT_TRUE(file.openForRead(path(name)));
    list.readBinary(file, keepVertexLimit);
    file.close();
    return list;
  }
};

TEST_F(ShapeDefsFileTest, BinaryRoundTrip) {
  ShapeDefs list = sampleList();
  BinaryFile out;
  ASSERT_TRUE(out.openForWrite(path("list.bin")));
  list.writeBinary(out);
  // Closed before the same path is opened for reading, so that nothing written is still pending.
  ASSERT_TRUE(out.close());
  expectSameList(readBack("list.bin"), list);
}

TEST_F(ShapeDefsFileTest, BinaryLayout) {
  ShapeDefs list;
  list.addShape(makeCircle(1, 2, 3));
  BinaryFile out;
  ASSERT_TRUE(out.openForWrite(path("one.bin")));
  list.writeBinary(out);
  ASSERT_TRUE(out.close());
  Bytes expected;
  // The whole layout in order: shape count, then for the circle its type name, centre x, centre y
  // and radius, and last a flag that is 0 when no small shape follows.
  expected.i32(1).str("circle").f64(1).f64(2).f64(3).i32(0);
  std::ifstream in(path("one.bin"), std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                   std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes, expected.data);
}

TEST_F(ShapeDefsFileTest, ReadingAppends) {
  ShapeDefs list = sampleList();
  BinaryFile out;
  ASSERT_TRUE(out.openForWrite(path("list.bin")));
  list.writeBinary(out);
  ASSERT_TRUE(out.close());
  ShapeDefs twice;
  // Each pass opens the file anew and so starts at its beginning, but fills the same list: 2 + 2 =
  // 4 shapes.
  for (int i = 0; i < 2; ++i) {
    BinaryFile file;
    ASSERT_TRUE(file.openForRead(path("list.bin")));
    twice.readBinary(file, true);
  }
  EXPECT_EQ(twice.getShapes().size(), 4u);
}

// A damaged list keeps what came before the damage and ends there.
TEST_F(ShapeDefsFileTest, DamagedBinaryListsEndWithALogLine) {
  Bytes circle;
  circle.str("circle").f64(1).f64(2).f64(3);
  struct Case {
    const char *what;
    Bytes bytes;
    size_t shapes;
    bool smallShape;
    const char *log;
  };
  // The count comes first in each case and the bytes then fall short of it or break a rule. In
  // "breaks off in a circle" the count promises 2, the first circle is whole and the second ends
  // after its x, so 1 shape is kept. In "radius not a number" the bad circle is first, so the good
  // one behind it is not read either and 0 remain.
  std::vector<Case> cases = {
      {"count beyond the file", Bytes().i32(2000000000).str("circle").f64(1).f64(2).f64(3).i32(0),
       0, false, "count is damaged"},
      {"negative count", Bytes().i32(-1).i32(0), 0, false, "count is damaged"},
      {"unknown type", Bytes(circle).i32(0), 0, false, ""},
      {"breaks off in a circle", Bytes().i32(2).str("circle").f64(1).f64(2).f64(3).str("circle").f64(1),
       1, false, "breaks off"},
      {"breaks off in a point list", Bytes().i32(1).str("poly").i32(3).f64(0).f64(0).f64(10).f64(0)
       .f64(0), 0, false, "breaks off"},
      {"point count beyond the file", Bytes().i32(1).str("poly").i32(1000000).f64(0).f64(0).i32(0),
       0, false, "breaks off"},
      {"no small-shape flag", Bytes().i32(1).str("circle").f64(1).f64(2).f64(3), 1, false,
       "before its small shape"},
      {"small shape of unknown type", Bytes().i32(0).i32(1).str("square").f64(1).f64(2).f64(3), 0,
       false, "unknown shape type \"square\""},
      {"radius not a number", Bytes().i32(2).str("circle").f64(1).f64(2).f64(NAN).str("circle")
       .f64(1).f64(2).f64(3).i32(0), 0, false, "not finite"},
  };
  // The unknown type sits second, after a whole circle, with a circle after it.
  cases[2].bytes = Bytes().i32(3).str("circle").f64(1).f64(2).f64(3).str("rect").f64(1).f64(2).f64(3)
                       .str("circle").f64(1).f64(2).f64(3).i32(0);
  // The circle behind "rect" is lost too: entries carry no length, so a reader that does not know
  // a type cannot tell where the next entry begins.
  cases[2].shapes = 1;
  cases[2].log = "unknown shape type \"rect\"";
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case &c = cases[i];
    std::string name = "damaged" + std::to_string(i) + ".bin";
    writeBytes(name, c.bytes);
    // The log keeps growing from case to case. Remembering its length lets the check look only at
    // text added by this read, so an earlier case's line cannot satisfy it.
    size_t logged = logText().size();
    ShapeDefs list = readBack(name);
    EXPECT_EQ(list.getShapes().size(), c.shapes) << c.what;
    EXPECT_EQ(list.getSmallShape() != nullptr, c.smallShape) << c.what;
    std::string log = logText().substr(logged);
    EXPECT_NE(log.find(c.log), std::string::npos) << c.what << "\n" << log;
  }
}

// The same nine-point file is read twice. With the limit on, 8 points remain; with it off, all 9
// do, which shows that the limit and not the file causes the loss.
TEST_F(ShapeDefsFileTest, PolygonPointsGoThroughTheLimitWhenRead) {
  Bytes bytes;
  bytes.i32(1).str("poly").i32(9);
  for (int i = 0; i < 9; ++i) {
    Point2D p;
    p.setFromAngle(100, i * 40.0);
    bytes.f64(p.x).f64(p.y);
  }
  // The flag for no small shape; without it the list would count as damaged.
  bytes.i32(0);
  writeBytes("nine.bin", bytes);
  ShapeDefs limited = readBack("nine.bin", true);
  ShapeDefs unlimited = readBack("nine.bin", false);
  ASSERT_EQ(limited.getShapes().size(), 1u);
  EXPECT_EQ(static_cast<ShapeDefConPoly &>(*limited.getShapes()[0]).getPointCount(), 8);
  EXPECT_EQ(static_cast<ShapeDefConPoly &>(*unlimited.getShapes()[0]).getPointCount(), 9);
}

TEST(ShapeDefsXmlTest, XmlRoundTrip) {
  ShapeDefs list = sampleList();
  XmlElement parent("shapes");
  list.writeXml(parent);
  ShapeDefs back;
  back.readXml(parent, true);
  expectSameList(back, list);
}

// The caller owns the document, so it outlives the root element and the whole read.
ShapeDefs readXmlText(const std::string &text, XmlDocument &doc) {
  doc.parse(text);
  XmlElement root = doc.getRoot();
  ShapeDefs list;
  list.readXml(root, true);
  return list;
}

// Missing attributes do not drop an entry: the radius falls back to 10 and the centre's x to 0. A
// p element counts as a point even with no attributes, hence 3 points.
TEST(ShapeDefsXmlTest, MissingValuesTakeTheDefaults) {
  XmlDocument doc;
  ShapeDefs list = readXmlText("<shapes><shape type=\"circle\"/>"
                               "<shape type=\"poly\"><p x=\"5\"/><p y=\"5\"/><p/></shape></shapes>",
                               doc);
  ASSERT_EQ(list.getShapes().size(), 2u);
  const ShapeDefCircle &circle = static_cast<const ShapeDefCircle &>(*list.getShapes()[0]);
  EXPECT_EQ(circle.getRadius(), 10);
  EXPECT_EQ(circle.getCentre().x, 0);
  EXPECT_EQ(static_cast<const ShapeDefConPoly &>(*list.getShapes()[1]).getPointCount(), 3);
}

// Needs a suite name of its own: gtest does not allow TEST and TEST_F in one suite, and
// ShapeDefsXmlTest already uses TEST.
class ShapeDefsXmlLogTest : public ShapeFileTest {};

// Of four entries only the last survives. Type names are case-sensitive, so "Circle" is unknown,
// and an entry without a type is dropped as well.
TEST_F(ShapeDefsXmlLogTest, UnknownTypesAndBadNumbersSkipTheEntry) {
  XmlDocument doc;
  ShapeDefs list = readXmlText("<shapes><shape type=\"Circle\" radius=\"3\"/>"
                               "<shape type=\"circle\" radius=\"nan\"/>"
                               "<shape radius=\"3\"/>"
                               "<shape type=\"circle\" radius=\"4\"/></shapes>",
                               doc);
  ASSERT_EQ(list.getShapes().size(), 1u);
  EXPECT_EQ(static_cast<const ShapeDefCircle &>(*list.getShapes()[0]).getRadius(), 4);
  EXPECT_NE(logText().find("unknown type \"Circle\""), std::string::npos) << logText();
  EXPECT_NE(logText().find("not finite"), std::string::npos) << logText();
}

// The sample's 2 shapes plus 1 read make 3. The small shape is replaced, not kept: radius 4 gives
// way to 2, and the later 3 is ignored.
TEST(ShapeDefsXmlTest, ReadingAppendsAndOnlyTheFirstSmallShapeCounts) {
  XmlDocument doc;
  doc.parse("<shapes><shape type=\"circle\" radius=\"1\"/>"
            "<smallshape type=\"circle\" radius=\"2\"/>"
            "<smallshape type=\"circle\" radius=\"3\"/></shapes>");
  XmlElement root = doc.getRoot();
  ShapeDefs list = sampleList();
  list.readXml(root, true);
  EXPECT_EQ(list.getShapes().size(), 3u);
  ASSERT_TRUE(list.getSmallShape());
  EXPECT_EQ(static_cast<const ShapeDefCircle &>(*list.getSmallShape()).getRadius(), 2);
}

// Shapes are reached through pointers, so a copy sharing them would show 99 here instead of 7 and
// 4.
TEST(ShapeDefsTest, CopiesAreDeep) {
  ShapeDefs list = sampleList();
  ShapeDefs copy(list);
  static_cast<ShapeDefCircle &>(*list.getShapes()[0]).setRadius(99);
  static_cast<ShapeDefCircle &>(*list.getSmallShape()).setRadius(99);
  EXPECT_EQ(static_cast<const ShapeDefCircle &>(*copy.getShapes()[0]).getRadius(), 7);
  EXPECT_EQ(static_cast<const ShapeDefCircle &>(*copy.getSmallShape()).getRadius(), 4);
}

// With a total area of 0 there is nothing to choose by. The zero-radius circle at (40, 40) makes
// sure that the origin is returned and not that circle's centre.
TEST(ShapeDefsTest, RandomPointWithoutAreaIsTheOrigin) {
  seedRandomNumbers(11);
  ShapeDefs empty;
  ShapeDefs flat;
  flat.addShape(makePoly({}));
  flat.addShape(makeCircle(40, 40, 0));
  for (const ShapeDefs *list : {&empty, &flat}) {
    Point2D p = list->getRandomPointInside();
    EXPECT_EQ(p.x, 0.0);
    EXPECT_EQ(p.y, 0.0);
  }
}

// Areas of 1 and 9 parts put about 900 of 1000 points on the right. The standard deviation is
// about 9.5, so the bounds lie more than five deviations away, and the fixed seed makes runs
// repeatable. The circles are far apart, so the sign of x tells which one was hit.
TEST(ShapeDefsTest, RandomPointsFollowTheAreas) {
  seedRandomNumbers(5);
  ShapeDefs list;
  list.addShape(makeCircle(-100, 0, 1));
  list.addShape(makeCircle(100, 0, 3)); // nine times the area
  int right = 0;
  for (int i = 0; i < 1000; ++i)
    right += list.getRandomPointInside().x > 0;
  EXPECT_GT(right, 850);
  EXPECT_LT(right, 950);
}

TEST(ShapeDefsTest, RotatedExtentsTurnTopAndBottomBack) {
  ShapeDefs list;
  list.addShape(makeCircle(0, 0, 5));
  list.addShape(makeCircle(20, 0, 5));
  Point2D top, bottom;
  double maxX = 0;
  list.getRotatedExtents(90, false, top, bottom, maxX);
  // In the turned frame the circle at (20, 0) sits at (0, 20): lowest; the
  // largest x is 5 from either circle.
  EXPECT_NEAR(maxX, 5, 1e-9);
  // The lowest turned point is (0, 20 + 5); turning it back gives (25, 0). The highest, (0, -5),
  // comes back as (-5, 0).
  EXPECT_NEAR(bottom.x, 25, 1e-9);
  EXPECT_NEAR(bottom.y, 0, 1e-9);
  EXPECT_NEAR(top.x, -5, 1e-9);
}

} // namespace
