#include "game/world/ShapeTestSupport.h"

#include "data/XmlElement.h"
#include "world/ElementWater.h"

namespace {

// Every surface setting and pool bit away from its default, and corners
// stored out of order, as only a file can hold them.
void giveEverything(ElementWater &w) {
  w.setName("lagoon");
  w.setSkyGradient(true);
  w.setSkyGradientDelayed(true);
  w.setSkyGradientOffset(-12.5);
  w.setSkyGradientHeight(1234.25);
  w.setDepthGradient(true);
  w.setDepthGradientHeight(777.0);
  w.setSurface(true);
  w.setPerspectiveSurface(true);
  w.setSoftEdges(true);
  w.setWaveStrength(0.3);
  w.setDriftSize(2.75);
  w.setFoamLineScale(0.1f);
  w.setBackLightRays(false);
  w.setFrontLightRays(false);
  w.setStyle(10);
  w.setPoolBit(0, false);
  w.setPoolBit(1, true);
  w.setPoolBit(2, false);
  w.setPosition(Point2D(-300.5, 42.125));
  w.setWidth(640);
  w.setHeight(480.5);
  w.setPriority(-7);
}

void expectSurfaceDefaults(const ElementWater &w) {
  EXPECT_FALSE(w.hasSkyGradient());
  EXPECT_FALSE(w.isSkyGradientDelayed());
  EXPECT_EQ(w.getSkyGradientOffset(), 0.0);
  EXPECT_EQ(w.getSkyGradientHeight(), 2000.0);
  EXPECT_FALSE(w.hasDepthGradient());
  EXPECT_EQ(w.getDepthGradientHeight(), 1500.0);
  EXPECT_FALSE(w.hasSurface());
  EXPECT_FALSE(w.hasPerspectiveSurface());
  EXPECT_FALSE(w.hasSoftEdges());
  EXPECT_EQ(w.getWaveStrength(), 1.0);
  EXPECT_EQ(w.getDriftSize(), 1.0);
  EXPECT_EQ(w.getFoamLineScale(), 1.0f);
  EXPECT_TRUE(w.hasBackLightRays());
  EXPECT_TRUE(w.hasFrontLightRays());
  EXPECT_EQ(w.getStyle(), 0);
  for (int i = 0; i < 3; ++i)
    EXPECT_TRUE(w.getPoolBit(i)) << i;
}

TEST(ElementWaterTest, NewWater) {
  ElementWater w;
  EXPECT_EQ(w.getDebugName(), "Water");
  EXPECT_EQ(w.getElementType(), 8);
  EXPECT_EQ(w.getWidth(), 50);
  EXPECT_EQ(w.getHeight(), 50);
  EXPECT_EQ(w.getName(), "");
  expectSurfaceDefaults(w);
  w.setAngle(30);
  w.rotate(30);
  EXPECT_EQ(w.getAngle(), 0);
}

// Each coordinate is put in order on its own against the other corner as it
// stands, whichever corner was set: corner1 is set first, then corner2, on a
// new element whose corners are both at the origin.
TEST(ElementWaterTest, CornersStayOrdered) {
  struct Case {
    Point2D first, second;
    Point2D corner1, corner2;
  } cases[] = {
      {{0, 0}, {10, 10}, {0, 0}, {10, 10}},
      {{10, 10}, {0, 0}, {0, 0}, {0, 0}}, // corner1 went to corner2, then was replaced
      {{10, -5}, {0, 5}, {0, -5}, {0, 5}},
      {{-3, 8}, {4, -8}, {-3, -8}, {4, 0}},
      {{-3, -8}, {4, 8}, {-3, -8}, {4, 8}},
  };
  for (const Case &c : cases) {
    ElementWater w;
    w.setCorner1(c.first);
    w.setCorner2(c.second);
    EXPECT_EQ(w.getCorner1().x, c.corner1.x) << c.first << c.second;
    EXPECT_EQ(w.getCorner1().y, c.corner1.y) << c.first << c.second;
    EXPECT_EQ(w.getCorner2().x, c.corner2.x) << c.first << c.second;
    EXPECT_EQ(w.getCorner2().y, c.corner2.y) << c.first << c.second;
  }
  // Setting corner1 past a corner2 at the origin swaps them.
  ElementWater w;
  w.setCorner1(Point2D(10, 10));
  EXPECT_EQ(w.getCorner1().x, 0);
  EXPECT_EQ(w.getCorner1().y, 0);
  EXPECT_EQ(w.getCorner2().x, 10);
  EXPECT_EQ(w.getCorner2().y, 10);
}

TEST(ElementWaterTest, LevelCornersFollowThePosition) {
  ElementWater w;
  w.setPosition(Point2D(100, 200));
  w.setCorner2At(Point2D(150, 260));
  w.setCorner1At(Point2D(50, 140));
  EXPECT_EQ(w.getCorner1().x, -50);
  EXPECT_EQ(w.getCorner1().y, -60);
  EXPECT_EQ(w.getCorner2().x, 50);
  EXPECT_EQ(w.getCorner2().y, 60);
  w.setPosition(Point2D(0, 0));
  EXPECT_EQ(w.getCorner1At().x, -50);
  EXPECT_EQ(w.getCorner2At().y, 60);
  w.setCentre(Point2D(10, 10));
  EXPECT_EQ(w.getCorner2At().x, 60);
  EXPECT_EQ(w.getLeft(), 10 - 25);
  EXPECT_EQ(w.getBottom(), 10 + 25);
}

TEST(ElementWaterTest, ScaleTakesSizeAndCorners) {
  ElementWater w;
  w.setCorner1(Point2D(-10, -4));
  w.setCorner2(Point2D(30, 6));
  w.scale(2);
  EXPECT_EQ(w.getWidth(), 100);
  EXPECT_EQ(w.getHeight(), 100);
  EXPECT_EQ(w.getCorner1().x, -20);
  EXPECT_EQ(w.getCorner1().y, -8);
  EXPECT_EQ(w.getCorner2().x, 60);
  EXPECT_EQ(w.getCorner2().y, 12);
}

class ElementWaterFileTest : public ShapeFileTest {};

TEST_F(ElementWaterFileTest, BinaryRecordKeepsEveryValue) {
  ElementWater w;
  giveEverything(w);
  w.setCorner1(Point2D(-100, -50));
  w.setCorner2(Point2D(100, 75));

  BinaryFile out;
  ASSERT_TRUE(out.openForWrite(path("water.bin")));
  w.writeBinary(out);
  ASSERT_TRUE(out.close());
  // 19 fields of the surface: a string, 10 bools, 5 doubles, a float and an
  // int; then 8 doubles and the priority.
  const size_t expected = (4 + 7) + 11 * 4 + 5 * 8 + 4 + 4 + 8 * 8 + 4;
  ASSERT_EQ(std::ifstream(path("water.bin"), std::ios::binary | std::ios::ate).tellg(),
            (std::streamoff)expected);

  ElementWater r;
  BinaryFile in;
  ASSERT_TRUE(in.openForRead(path("water.bin")));
  r.readBinary(in, 12345);
  EXPECT_TRUE(in.close());
  EXPECT_EQ(r.getName(), "lagoon");
  EXPECT_TRUE(r.hasSkyGradient());
  EXPECT_TRUE(r.isSkyGradientDelayed());
  EXPECT_EQ(r.getSkyGradientOffset(), -12.5);
  EXPECT_EQ(r.getSkyGradientHeight(), 1234.25);
  EXPECT_TRUE(r.hasDepthGradient());
  EXPECT_EQ(r.getDepthGradientHeight(), 777.0);
  EXPECT_TRUE(r.hasSurface());
  EXPECT_TRUE(r.hasPerspectiveSurface());
  EXPECT_TRUE(r.hasSoftEdges());
  EXPECT_EQ(r.getWaveStrength(), 0.3);
  EXPECT_EQ(r.getDriftSize(), 2.75);
  EXPECT_EQ(r.getFoamLineScale(), 0.1f); // a float in the file, not a double
  EXPECT_FALSE(r.hasBackLightRays());
  EXPECT_FALSE(r.hasFrontLightRays());
  EXPECT_EQ(r.getStyle(), 10);
  EXPECT_FALSE(r.getPoolBit(0));
  EXPECT_TRUE(r.getPoolBit(1));
  EXPECT_FALSE(r.getPoolBit(2));
  EXPECT_EQ(r.getX(), -300.5);
  EXPECT_EQ(r.getY(), 42.125);
  EXPECT_EQ(r.getWidth(), 640);
  EXPECT_EQ(r.getHeight(), 480.5);
  EXPECT_EQ(r.getCorner1().x, -100);
  EXPECT_EQ(r.getCorner2().y, 75);
  EXPECT_EQ(r.getPriority(), -7);
}

// The file's corners are taken as they stand, without putting them in order.
TEST_F(ElementWaterFileTest, BinaryCornersAreStoredAsRead) {
  Bytes b;
  b.str("w");
  for (int i = 0; i < 2; ++i)
    b.i32(0);
  b.f64(0).f64(2000).i32(0).f64(1500).i32(0).i32(0).i32(0).f64(1).f64(1);
  b.i32(0x3f800000); // 1.0f
  b.i32(1).i32(1).i32(0);
  b.i32(0).i32(0).i32(0); // no pool bit
  b.f64(5).f64(6).f64(20).f64(30);
  b.f64(10).f64(10).f64(-10).f64(-10);
  b.i32(3);
  writeBytes("w.bin", b);
  ElementWater r;
  BinaryFile in;
  ASSERT_TRUE(in.openForRead(path("w.bin")));
  r.readBinary(in, 0);
  EXPECT_TRUE(in.close());
  EXPECT_EQ(r.getCorner1().x, 10);
  EXPECT_EQ(r.getCorner2().x, -10);
  for (int i = 0; i < 3; ++i)
    EXPECT_FALSE(r.getPoolBit(i)) << i;
  EXPECT_EQ(r.getX(), 5);
  EXPECT_EQ(r.getWidth(), 20);
  EXPECT_EQ(r.getPriority(), 3);
}

// The XML form holds the rectangle only: the surface settings come back at
// their defaults.
TEST_F(ElementWaterFileTest, XmlRecordKeepsTheRectangleOnly) {
  ElementWater w;
  giveEverything(w);
  w.setCorner1(Point2D(-100, -50));
  w.setCorner2(Point2D(100, 75));
  XmlElement record("water");
  w.writeXml(record);
  double value = 0;
  EXPECT_EQ(record.getDouble("x2", value), 0);
  EXPECT_EQ(value, 100);

  ElementWater r;
  r.readXml(record);
  EXPECT_EQ(r.getName(), "lagoon");
  EXPECT_EQ(r.getX(), -300.5);
  EXPECT_EQ(r.getY(), 42.125);
  EXPECT_EQ(r.getWidth(), 640);
  EXPECT_EQ(r.getHeight(), 480.5);
  EXPECT_EQ(r.getCorner1().x, -100);
  EXPECT_EQ(r.getCorner1().y, -50);
  EXPECT_EQ(r.getCorner2().x, 100);
  EXPECT_EQ(r.getCorner2().y, 75);
  EXPECT_EQ(r.getPriority(), -7);
  expectSurfaceDefaults(r);

  // A record without values: 10 by 10 at the origin, the name and priority
  // as they were.
  XmlElement empty("water");
  r.readXml(empty);
  EXPECT_EQ(r.getName(), "lagoon");
  EXPECT_EQ(r.getX(), 0);
  EXPECT_EQ(r.getWidth(), 10);
  EXPECT_EQ(r.getHeight(), 10);
  EXPECT_EQ(r.getCorner2().x, 0);
  EXPECT_EQ(r.getPriority(), -7);
}

TEST(ElementWaterTest, CloneCopiesEveryValue) {
  ElementWater w;
  giveEverything(w);
  w.setCorner1(Point2D(1, 2));
  w.setCorner2(Point2D(3, 4));
  boost::shared_ptr<Element> copy = w.clone();
  const ElementWater &c = static_cast<const ElementWater &>(*copy);
  EXPECT_EQ(c.getName(), "lagoon");
  EXPECT_EQ(c.getFoamLineScale(), 0.1f);
  EXPECT_EQ(c.getStyle(), 10);
  EXPECT_FALSE(c.getPoolBit(0));
  EXPECT_TRUE(c.getPoolBit(1));
  EXPECT_EQ(c.getCorner2At().x, -300.5 + 3);
  EXPECT_EQ(c.getPriority(), -7);
  EXPECT_EQ(c.getHeight(), 480.5);
}

} // namespace
