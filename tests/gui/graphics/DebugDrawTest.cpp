/*
 * Checks the drawer that shows Box2D shapes, by drawing on a small target and reading its pixels
 * back. Points and radii arrive in physics units, are turned into level units, and then pass
 * through the view if one is set. Most tests call the drawing methods directly; the last one lets
 * a b2World call them, governed by the drawer's flags. The fixture sets up the target and the view
 * first and deletes the shared singletons after each test.
 */
#include "generic/KGraphicTestFixture.h"

#include <box2d/box2d.h>

#include "graphics/DebugDraw.h"
#include "data/DebugLog.h"
#include "data/Paths.h"
#include "graphics/Shapes.h"
#include "graphics/ViewTransform.h"

using namespace graphictest;

namespace {

// Physics units are level units times 0.03; the view maps level units
// 0..64 one to one onto the 64 x 64 target cleared to opaque black.
class DebugDrawTest : public PictureFixture {
protected:
  KGraphicSDL *canvas = nullptr;
  ViewTransform view;
  // Declared after the view it points to, so it is destroyed first.
  PGUI::DebugDraw draw;

  void SetUp() override {
    PictureFixture::SetUp();
    // Has to come after the base SetUp, which provides dir, and before anything asks for the
    // singletons, so that paths and the debug log end up in the test's folder.
    setenv("XDG_DATA_HOME", dir.c_str(), 1);
    canvas = target(64, 64, BLACK);
    // The first four numbers are the level rectangle, the last four the screen rectangle.
    view.set(0, 0, 64, 64, 0, 0, 64, 64);
    draw.setView(&view);
  }
  void TearDown() override {
    // The singletons would otherwise live on into the next test with paths found under this test's
    // folder.
    Shapes::deleteInstance();
    DebugLog::deleteInstance();
    Paths::deleteInstance();
    PictureFixture::TearDown();
  }

  static b2Vec2 phys(double x, double y) { return b2Vec2((float)(x * 0.03), (float)(y * 0.03)); }
  static int litCount(const Pixels &px) {
    int n = 0;
    for (uint32_t p : px.data)
      n += (p & 0xffffffu) != 0;
    return n;
  }
};

TEST_F(DebugDrawTest, StartsWithoutAView) {
  PGUI::DebugDraw fresh;
  EXPECT_EQ(fresh.getView(), nullptr);
  EXPECT_EQ(fresh.GetFlags(), 0u);
}

TEST_F(DebugDrawTest, SolidPolygonIsTranslucentInsideWithAnOpaqueOutline) {
  b2Vec2 box[4] = {phys(10, 10), phys(40, 10), phys(40, 40), phys(10, 40)};
  draw.DrawSolidPolygon(box, 4, b2Color(1, 1, 1));
  Pixels px = read(canvas);
  int inside = redOf(px.at(25, 25));
  // 0.4 x 255 is 102; the tolerance of 3 leaves room for rounding in the blending.
  EXPECT_NEAR(inside, 102, 3) << "alpha 0.4 over black";
  EXPECT_EQ(px.at(25, 10), WHITE) << "outline at alpha 1";
  EXPECT_EQ(px.at(40, 25), WHITE);
  EXPECT_EQ(px.at(50, 25), BLACK);
}

TEST_F(DebugDrawTest, OutlinesOnlyForHollowShapes) {
  b2Vec2 tri[3] = {phys(4, 4), phys(30, 4), phys(4, 30)};
  draw.DrawPolygon(tri, 3, b2Color(0, 1, 0));
  // The radius is in physics units too: 10 x 0.03 is 10 level units, so the right edge is at 44 +
  // 10 = 54.
  draw.DrawCircle(phys(44, 44), 10 * 0.03f, b2Color(1, 0, 0));
  Pixels px = read(canvas);
  EXPECT_EQ(px.at(15, 4), GREEN);
  EXPECT_EQ(px.at(8, 8), BLACK);
  EXPECT_EQ(px.at(54, 44), RED);
  EXPECT_EQ(px.at(44, 44), BLACK);
}

TEST_F(DebugDrawTest, SolidCircleIsHalfTransparentAndItsAxisIsNotDrawn) {
  draw.DrawSolidCircle(phys(32, 32), 12 * 0.03f, b2Vec2(1, 0), b2Color(0, 0, 1));
  Pixels px = read(canvas);
  EXPECT_NEAR(blueOf(px.at(32, 32)), 128, 3);
  // An axis along (1, 0) would run from x 32 to 44 and cross this pixel.
  EXPECT_NEAR(blueOf(px.at(38, 32)), 128, 3) << "no axis line from the centre";
  EXPECT_EQ(px.at(44, 32), BLUE);
}

TEST_F(DebugDrawTest, SegmentsTransformsAndPointsDrawNothing) {
  draw.DrawSegment(phys(0, 0), phys(60, 60), b2Color(1, 1, 1));
  b2Transform xf;
  xf.Set(phys(32, 32), 0.5f);
  draw.DrawTransform(xf);
  draw.DrawPoint(phys(20, 20), 8, b2Color(1, 1, 1));
  // With a count of 0 the null array must not be read.
  draw.DrawPolygon(nullptr, 0, b2Color(1, 1, 1));
  draw.DrawSolidPolygon(nullptr, 0, b2Color(1, 1, 1));
  EXPECT_EQ(litCount(read(canvas)), 0);
}

TEST_F(DebugDrawTest, ScaledThroughTheView) {
  // Level units 0..32 on 64 pixels: everything doubles.
  view.set(0, 0, 32, 32, 0, 0, 64, 64);
  draw.DrawCircle(phys(16, 16), 10 * 0.03f, b2Color(1, 1, 1));
  Pixels px = read(canvas);
  // The edge at level 16 + 10 = 26 lands on pixel 52. A radius left unscaled would reach 32 + 10 =
  // 42, which is checked next.
  EXPECT_EQ(px.at(52, 32), WHITE);
  EXPECT_EQ(px.at(42, 32), BLACK);
  // Without a view level units are screen pixels.
  canvas = target(64, 64, BLACK);
  draw.setView(nullptr);
  draw.DrawCircle(phys(16, 16), 10 * 0.03f, b2Color(1, 1, 1));
  px = read(canvas);
  EXPECT_EQ(px.at(26, 16), WHITE);
  EXPECT_EQ(px.at(52, 32), BLACK);
}

TEST_F(DebugDrawTest, DrawsAWorldsBodies) {
  b2World world(b2Vec2(0, 0));
  world.SetDebugDraw(&draw);
  // A new drawer has no flags set, and Box2D then asks it to draw nothing.
  draw.SetFlags(b2Draw::e_shapeBit);

  b2BodyDef ground;
  ground.position = phys(20, 20);
  b2PolygonShape box;
  // SetAsBox takes half sizes, so the box covers level units 12 to 28 both ways.
  box.SetAsBox(8 * 0.03f, 8 * 0.03f);
  world.CreateBody(&ground)->CreateFixture(&box, 0);

  b2BodyDef ball;
  ball.type = b2_dynamicBody;
  ball.position = phys(46, 46);
  b2CircleShape circle;
  circle.m_radius = 10 * 0.03f;
  world.CreateBody(&ball)->CreateFixture(&circle, 1);

  // The world is not stepped, so the bodies are still where they were created. Box2D picks the
  // colours, which is why the checks below ask for anything but black.
  world.DebugDraw();
  Pixels px = read(canvas);
  EXPECT_NE(px.at(20, 20), BLACK) << "static box filled";
  EXPECT_NE(px.at(20, 12), BLACK) << "its top edge";
  EXPECT_NE(px.at(46, 46), BLACK) << "dynamic circle filled";
  EXPECT_NE(px.at(56, 46), BLACK) << "its outline";
  // Between the two: the box ends at 28, and the circle's centre is about 18 away with a radius of
  // 10.
  EXPECT_EQ(px.at(33, 33), BLACK);

  // Flags off: nothing.
  canvas = target(64, 64, BLACK);
  draw.SetFlags(0);
  world.DebugDraw();
  EXPECT_EQ(litCount(read(canvas)), 0);
}

} // namespace
