/*
 * Tests an area element whose region is a list of shapes placed relative to its position and sized
 * by its width. The record tests write an area to XML and binary, read it into fresh areas and
 * compare the fields. The geometry tests set position and width first, because both turn shape
 * coordinates into level units for random points and the centre. The last test fills lists of
 * areas, paths and point lists with the same names and puts both name searches through the same
 * cases.
 */
#include "game/world/ShapeTestSupport.h"

#include <cmath>

#include "data/XmlElement.h"
#include "world/ElementDefinedArea.h"
#include "world/ElementPath.h"
#include "world/ElementPointList.h"
#include "world/NamedElementSearch.h"
#include "world/shapes/ShapeDefs.h"

namespace {

class ElementDefinedAreaTest : public ShapeFileTest {
protected:
  // A disc of radius 0.1 centred a quarter width right of the position and
  // a square above it.
  static void giveShapes(ElementDefinedArea &area) {
    // Shape coordinates are fractions of the area's width. At width 200 this disc is centred 50
    // units right of the position with a radius of 20.
    area.getShapes()->addShape(makeCircle(0.25, 0, 0.1));
    area.getShapes()->addShape(makePoly({{-0.5, -0.5}, {-0.3, -0.5}, {-0.3, -0.3}, {-0.5, -0.3}}));
  }
};

TEST_F(ElementDefinedAreaTest, NewArea) {
  ElementDefinedArea a;
  EXPECT_EQ(a.getDebugName(), "DefinedArea");
  EXPECT_EQ(a.getElementType(), 6);
  EXPECT_EQ(a.getUpdateClass(), 0);
  EXPECT_EQ(a.getWidth(), 50);
  EXPECT_EQ(a.getHeight(), 50);
  EXPECT_EQ(a.getName(), "");
  // An assertion that ends the test, because the next line goes through this pointer.
  ASSERT_NE(a.getShapes(), nullptr);
  EXPECT_TRUE(a.getShapes()->getShapes().empty());
}

TEST_F(ElementDefinedAreaTest, RecordsRoundTrip) {
  ElementDefinedArea a;
  a.setName("pond");
  a.setPosition(Point2D(12.5, -40));
  a.setWidth(200);
  a.setHeight(120.25);
  a.setPriority(9);
  giveShapes(a);

  XmlElement record("definedarea");
  a.writeXml(record);
  ElementDefinedArea fromXml;
  fromXml.readXml(record);

  BinaryFile out;
  ASSERT_TRUE(out.openForWrite(path("area.bin")));
  a.writeBinary(out);
  // The writer has to be closed before the same path is opened for reading, so that buffered bytes
  // have reached the file.
  ASSERT_TRUE(out.close());
  ElementDefinedArea fromBinary;
  BinaryFile in;
  ASSERT_TRUE(in.openForRead(path("area.bin")));
  fromBinary.readBinary(in, 0);
  EXPECT_TRUE(in.close());

  // Both copies go through the same checks, so a field kept by one format and lost by the other
  // shows up here.
  for (const ElementDefinedArea *r : {&fromXml, &fromBinary}) {
    EXPECT_EQ(r->getName(), "pond");
    EXPECT_EQ(r->getX(), 12.5);
    EXPECT_EQ(r->getY(), -40);
    EXPECT_EQ(r->getWidth(), 200);
    EXPECT_EQ(r->getHeight(), 120.25);
    EXPECT_EQ(r->getPriority(), 9);
    ASSERT_EQ(r->getShapes()->getShapes().size(), 2u);
    EXPECT_EQ(r->getShapes()->getShapes()[0]->getShapeType(), ShapeDef::TYPE_CIRCLE);
    // The number -0.3 has no exact binary form, so the exact comparison asks both formats to bring
    // back the very same double.
    EXPECT_EQ(r->getShapes()->getShapes()[1]->getMaxX(), -0.3);
  }
}

// For areas the flag byte 0 says a shape list follows; 1 says none.
TEST_F(ElementDefinedAreaTest, FlagZeroMeansShapesFollow) {
  struct Case {
    int flag;
    size_t shapes;
  } cases[] = {{0, 1}, {1, 0}};
  for (const Case &c : cases) {
    Bytes b;
    // The record is laid out by hand: the name, four doubles, the flag byte, the shape list if
    // there is one, and last the priority.
    b.str("a").f64(1).f64(2).f64(30).f64(40).byte(c.flag);
    if (c.flag == 0)
      b.i32(1).str("circle").f64(0).f64(0).f64(0.5).i32(0); // one circle, no small shape
    // The priority comes after the optional list. A reader that took the flag the wrong way round
    // would look for it at the wrong offset, so getting 77 back shows that reading stayed in step.
    b.i32(77);
    writeBytes("flag.bin", b);
    ElementDefinedArea a;
    BinaryFile in;
    ASSERT_TRUE(in.openForRead(path("flag.bin")));
    a.readBinary(in, 0);
    EXPECT_TRUE(in.close()) << c.flag;
    EXPECT_EQ(a.getShapes()->getShapes().size(), c.shapes) << c.flag;
    EXPECT_EQ(a.getPriority(), 77) << c.flag;
  }
}

TEST_F(ElementDefinedAreaTest, XmlDefaultsAndKeptValues) {
  ElementDefinedArea a;
  a.setName("keep");
  a.setPriority(4);
  XmlElement record("definedarea");
  // The record has no attributes. Name and priority keep what the area had, while width and height
  // become 10, not the 50 of a new area.
  a.readXml(record);
  EXPECT_EQ(a.getName(), "keep");
  EXPECT_EQ(a.getPriority(), 4);
  EXPECT_EQ(a.getWidth(), 10);
  EXPECT_EQ(a.getHeight(), 10);
  EXPECT_EQ(a.getX(), 0);
}

TEST_F(ElementDefinedAreaTest, RandomPointsLieInsideTheShapesInLevelUnits) {
  ElementDefinedArea a;
  a.setPosition(Point2D(1000, 500));
  a.setWidth(100);
  a.getShapes()->addShape(makeCircle(0.25, 0, 0.1));
  for (int i = 0; i < 200; ++i) {
    Point2D p = a.getRandomPoint();
    // The disc's centre is 1000 + 0.25 * 100 = 1025 across and its radius is 0.1 * 100 = 10. The
    // small extra allows for rounding.
    EXPECT_LE(std::hypot(p.x - 1025, p.y - 500), 10.0 + 1e-9) << p;
  }
}

// Scripts may ask an area without shapes for a point: it answers with its
// position.
TEST_F(ElementDefinedAreaTest, AnAreaWithoutShapesGivesItsPosition) {
  ElementDefinedArea a;
  a.setPosition(Point2D(-321, 654));
  a.setWidth(80);
  // Asked several times because the method is random: the fallback has to hold on every call, with
  // no offset scaled by the width.
  for (int i = 0; i < 10; ++i) {
    Point2D p = a.getRandomPoint();
    EXPECT_EQ(p.x, -321);
    EXPECT_EQ(p.y, 654);
  }
  EXPECT_EQ(a.getCentre().x, -321);
  EXPECT_EQ(a.getCentre().y, 654);
}

TEST_F(ElementDefinedAreaTest, CentreIsTheMiddleOfTheShapesScaledByTheWidth) {
  ElementDefinedArea a;
  a.setPosition(Point2D(100, 100));
  a.setWidth(200);
  giveShapes(a); // x from -0.5 to 0.35, y from -0.5 to 0.1
  Point2D c = a.getCentre();
  // Across, the middle is -0.075, which gives 100 - 15 = 85. Down, it is -0.2, which gives 100 -
  // 40 = 60. The height is still 50 and plays no part, since the width scales both axes.
  EXPECT_NEAR(c.x, 100 + 200 * (-0.5 + 0.35) / 2, 1e-9);
  EXPECT_NEAR(c.y, 100 + 200 * (-0.5 + 0.1) / 2, 1e-9);
}

TEST_F(ElementDefinedAreaTest, ScaleAndTurn) {
  ElementDefinedArea a;
  a.setPosition(Point2D(5, 5));
  a.scale(2);
  EXPECT_EQ(a.getWidth(), 100);
  EXPECT_EQ(a.getHeight(), 100);
  // An area does not turn and does not stretch along one axis: after these calls the angle reads 0
  // and the sides are still 100, not 300.
  a.rotate(45);
  a.setAngle(45);
  a.scaleWidth(3);
  a.scaleHeight(3);
  EXPECT_EQ(a.getAngle(), 0);
  EXPECT_EQ(a.getWidth(), 100);
  EXPECT_EQ(a.getHeight(), 100);
}

TEST_F(ElementDefinedAreaTest, CloneCopiesTheShapes) {
  ElementDefinedArea a;
  a.setName("copy me");
  a.setPriority(3);
  giveShapes(a);
  boost::shared_ptr<Element> copy = a.clone();
  ElementDefinedArea &c = static_cast<ElementDefinedArea &>(*copy);
  EXPECT_EQ(c.getName(), "copy me");
  EXPECT_EQ(c.getPriority(), 3);
  ASSERT_EQ(c.getShapes()->getShapes().size(), 2u);
  // The copy has its own list and its own shape objects, so editing the shapes of one area does
  // not reach the other.
  EXPECT_NE(c.getShapes(), a.getShapes());
  EXPECT_NE(c.getShapes()->getShapes()[0], a.getShapes()->getShapes()[0]);
}

TEST_F(ElementDefinedAreaTest, InitDefaultsStartsAgain) {
  ElementDefinedArea a;
  a.setName("x");
  a.setWidth(7);
  giveShapes(a);
  // Keeps the old list alive over the reset. The area has to take a new list and not empty this
  // one, because other holders may still be using its two shapes.
  boost::shared_ptr<ShapeDefs> old = a.getShapes();
  a.initDefaults();
  EXPECT_EQ(a.getName(), "");
  EXPECT_EQ(a.getWidth(), 50);
  EXPECT_TRUE(a.getShapes()->getShapes().empty());
  EXPECT_EQ(old->getShapes().size(), 2u);
}

// Lookups compare names exactly, and take the first of equal names.
TEST(NamedElementSearchTest, NamesCompareExactly) {
  std::vector<boost::shared_ptr<ElementDefinedArea>> areas;
  std::vector<boost::shared_ptr<ElementPath>> paths;
  std::vector<boost::shared_ptr<ElementPointList>> lists;
  const char *names[] = {"Nest", "nest", "nest ", "ne", "nest", ""};
  for (const char *name : names) {
    areas.push_back(boost::shared_ptr<ElementDefinedArea>(new ElementDefinedArea()));
    areas.back()->setName(name);
    paths.push_back(boost::shared_ptr<ElementPath>(new ElementPath()));
    paths.back()->setName(name);
    lists.push_back(boost::shared_ptr<ElementPointList>(new ElementPointList()));
    lists.back()->setName(name);
  }
  // The last name is built with an explicit length of 5 and so ends in a null character. Compared
  // as a C string it would pass for "nest"; compared by its full length it matches nothing.
  struct Case {
    std::string name;
    int index; // -1 none
  } cases[] = {{"Nest", 0},  {"nest", 1},          {"nest ", 2},      {"ne", 3},
               {"NEST", -1}, {"nes", -1},          {"", 5},           {"nestx", -1},
               {" nest", -1}, {std::string("nest\0", 5), -1}};
  for (const Case &c : cases) {
    boost::shared_ptr<ElementDefinedArea> a = findElementByName(areas, c.name);
    boost::shared_ptr<ElementPath> p = findNamedElement(paths, c.name);
    boost::shared_ptr<ElementPointList> l = findNamedElement(lists, c.name);
    if (c.index < 0) {
      EXPECT_FALSE(a) << c.name;
      EXPECT_FALSE(p) << c.name;
      EXPECT_FALSE(l) << c.name;
    } else {
      // Pointers are compared, not names, so for "nest" the element at index 4 would fail although
      // its name is equal.
      EXPECT_EQ(a, areas[c.index]) << c.name;
      EXPECT_EQ(p, paths[c.index]) << c.name;
      EXPECT_EQ(l, lists[c.index]) << c.name;
    }
  }
  areas.clear();
  EXPECT_FALSE(findElementByName(areas, "nest"));
}

} // namespace
