/*
 * Checks the shape drawer by drawing on a transparent target and reading the pixels back. A shape
 * is given either with a view, which maps level units to pixels, or with none, where the numbers
 * are pixels already. Outlines, filled shapes and a colour gradient are drawn at once, while
 * delayed shapes wait in a queue that is drawn as often as asked and emptied by a separate call.
 * The drawer is a singleton, so the fixture deletes it after each test, and with it anything still
 * queued.
 */
#include "generic/KGraphicTestFixture.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <regex>

#include "data/DebugLog.h"
#include "data/Paths.h"
#include "graphics/Shapes.h"
#include "graphics/ViewTransform.h"

using namespace graphictest;

namespace {

// A 64 x 64 target cleared to transparent, the drawer made fresh per test and
// its debug log kept in the test's own folder.
class ShapesTest : public PictureFixture {
protected:
  KGraphicSDL *canvas = nullptr;

  void SetUp() override {
    PictureFixture::SetUp();
    // Must come before the first getInstance, which writes a line to the debug log when it creates
    // the drawer.
    setenv("XDG_DATA_HOME", dir.c_str(), 1);
    canvas = target(64, 64);
  }
  void TearDown() override {
    Shapes::deleteInstance();
    DebugLog::deleteInstance();
    Paths::deleteInstance();
    PictureFixture::TearDown();
  }

  // The first call in a test creates the drawer, so this is used only once SetUp has made the
  // target.
  Shapes *shapes() { return Shapes::getInstance(); }

  // The target starts transparent, so any alpha means something was drawn there, whatever its
  // colour.
  static bool lit(const Pixels &px, int x, int y) { return alphaOf(px.at(x, y)) != 0; }

  static int litCount(const Pixels &px) {
    int n = 0;
    for (uint32_t p : px.data)
      n += alphaOf(p) != 0;
    return n;
  }

  // Counts the rows with at least one lit pixel; the break leaves the inner loop so that a row
  // counts once.
  static int rowCount(const Pixels &px) {
    int rows = 0;
    for (int y = 0; y < px.h; y++)
      for (int x = 0; x < px.w; x++)
        if (lit(px, x, y)) {
          rows++;
          break;
        }
    return rows;
  }

  // Level units 0..32 on the whole 64 x 64 target: two pixels per unit.
  static ViewTransform doubling() {
    ViewTransform vt;
    vt.set(0, 0, 32, 32, 0, 0, 64, 64);
    return vt;
  }
};

TEST_F(ShapesTest, CreationLogsOnceAndDeleteStartsAfresh) {
  Shapes *first = Shapes::getInstance();
  EXPECT_EQ(Shapes::getInstance(), first);
  std::ifstream in(Paths::getInstance()->getUserFolder() + "debugfile.txt");
  std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // One line, whatever the process's line counter had reached.
  EXPECT_TRUE(std::regex_match(log, std::regex("[0-9]+ CreateKGraphic in Shapes\n"))) << log;
  // Left in the queue on purpose: the count of 0 after the deletion shows that the new drawer took
  // nothing over.
  first->addDelayedLine(false, 0, 0, 1, 1, 1, 1, 1, 1);
  Shapes::deleteInstance();
  EXPECT_EQ(Shapes::getInstance()->getDelayedShapeCount(), 0u);
}

TEST_F(ShapesTest, LineIsMappedThroughTheView) {
  ViewTransform vt = doubling();
  // Level (2, 5) to (20, 5) becomes pixels (4, 10) to (40, 10), one pixel thick.
  shapes()->drawLine(&vt, 2, 5, 20, 5, 1, 0, 0, 1);
  Pixels px = read(canvas);
  EXPECT_EQ(px.at(4, 10), RED);
  EXPECT_EQ(px.at(40, 10), RED);
  EXPECT_EQ(px.at(20, 10), RED);
  EXPECT_FALSE(lit(px, 20, 11));
  EXPECT_FALSE(lit(px, 20, 5)) << "unmapped position stays empty";
  EXPECT_FALSE(lit(px, 42, 10));
}

TEST_F(ShapesTest, RectOutlineFilledRectAndFrame) {
  ViewTransform vt = doubling();
  shapes()->drawRect(&vt, 2, 2, 12, 12, 0, 1, 0, 1); // pixels 4..24
  // The right and bottom edges are not included: pixels 30 to 39 across and 4 to 13 down. The
  // outline above does draw its far edge, at 24.
  shapes()->drawFilledRect(nullptr, 30, 4, 40, 14, 0, 0, 1, 1);
  // The outer rectangle comes first, then the hole: bands four pixels wide round a hole from (8,
  // 38) to (20, 50).
  shapes()->drawFrame(nullptr, 4, 34, 24, 54, 8, 38, 20, 50, 1, 0, 0, 1);
  Pixels px = read(canvas);
  // Outline: every side, nothing inside.
  EXPECT_EQ(px.at(14, 4), GREEN);
  EXPECT_EQ(px.at(14, 24), GREEN);
  EXPECT_EQ(px.at(4, 14), GREEN);
  EXPECT_EQ(px.at(24, 14), GREEN);
  EXPECT_FALSE(lit(px, 14, 14));
  // Filled rectangle covers its inside, not beyond.
  EXPECT_EQ(px.at(30, 4), BLUE);
  EXPECT_EQ(px.at(39, 13), BLUE);
  EXPECT_FALSE(lit(px, 40, 14));
  EXPECT_FALSE(lit(px, 29, 8));
  // Frame: the four bands, the hole empty.
  EXPECT_EQ(px.at(5, 44), RED);  // left
  EXPECT_EQ(px.at(22, 44), RED); // right
  EXPECT_EQ(px.at(14, 35), RED); // top
  EXPECT_EQ(px.at(14, 52), RED); // bottom
  EXPECT_FALSE(lit(px, 14, 44));
  EXPECT_FALSE(lit(px, 8, 38)) << "the hole's corner belongs to no band";
  EXPECT_FALSE(lit(px, 25, 44));
}

TEST(ShapesSegments, CircleSegmentCountFollowsTheRadius) {
  // The numbers fit radius x pi / 4, cut to a whole number and held between 10 and 100: 100 gives
  // 78.5 and so 78, 14 gives 10.99 and so 10, 128 gives 100.5 and so 100. At 1e300 the limit has
  // to come before the conversion to int, which could not hold the value.
  struct Case {
    double radius;
    int segments;
  } cases[] = {{5, 10},   {0, 10},    {-3, 10},   {12.7, 10}, {13, 10}, {14, 10},
               {100, 78}, {127, 99},  {128, 100}, {1000, 100}, {1e300, 100}};
  for (const Case &c : cases)
    EXPECT_EQ(Shapes::circleSegments(c.radius), c.segments) << "radius " << c.radius;
  // Comparisons with NaN are false, so it would slip through a plain range check; it must end at
  // the lower limit.
  EXPECT_EQ(Shapes::circleSegments(std::numeric_limits<double>::quiet_NaN()), 10);
  EXPECT_EQ(Shapes::circleSegments(std::numeric_limits<double>::infinity()), 100);
}

TEST_F(ShapesTest, CircleOutlineTouchesItsRadiusAndLeavesTheCentre) {
  ViewTransform vt = doubling();
  shapes()->drawCircle(&vt, 16, 16, 10, 1, 1, 1, 1); // centre 32, 32, radius 20 pixels
  Pixels px = read(canvas);
  EXPECT_EQ(px.at(52, 32), WHITE);
  EXPECT_FALSE(lit(px, 32, 32));
  // This pixel is 14 across and 17 down from the centre, about 22 away against a radius of 20.
  EXPECT_FALSE(lit(px, 32 + 14, 32 + 14 + 3)) << "no stroke well outside the circle";
  bool top = false, left = false, bottom = false;
  // The circle is made of straight segments, which need not pass through the exact topmost, lowest
  // or leftmost pixel, so a neighbour on either side will do.
  for (int d = -1; d <= 1; d++) {
    top = top || lit(px, 32 + d, 12);
    bottom = bottom || lit(px, 32 + d, 52);
    left = left || lit(px, 12, 32 + d);
  }
  EXPECT_TRUE(top);
  EXPECT_TRUE(bottom);
  EXPECT_TRUE(left);
}

TEST_F(ShapesTest, CircleOutsideTheViewportIsCulledOnlyWithAView) {
  // Viewport is the right half; one level unit per pixel.
  ViewTransform vt;
  // Level x 0 to 32 goes to screen x 32 to 64, so -20 lands on 12 and the circle ends at 17, short
  // of the viewport.
  vt.set(0, 0, 32, 64, 32, 0, 32, 64);
  shapes()->drawCircle(&vt, -20, 16, 5, 1, 1, 1, 1); // screen (12, 16), wholly left of x 32
  EXPECT_EQ(litCount(read(canvas)), 0);
  // The same place on the screen, but without a view there is no viewport to cull against.
  shapes()->drawCircle(nullptr, 12, 16, 5, 1, 1, 1, 1);
  EXPECT_GT(litCount(read(canvas)), 0);
  // Partly inside the viewport: not culled.
  canvas = target(64, 64);
  shapes()->drawCircle(&vt, -2, 40, 5, 1, 1, 1, 1); // screen x 30, reaches 35
  EXPECT_GT(litCount(read(canvas)), 0);
}

TEST_F(ShapesTest, FilledCircleRows) {
  shapes()->drawFilledCircle(nullptr, 10, 10, 0, 1, 1, 1, 1);
  // 0.4 rounds to 0, so it must behave like the radius 0 above.
  shapes()->drawFilledCircle(nullptr, 10, 10, 0.4, 1, 1, 1, 1);
  EXPECT_EQ(litCount(read(canvas)), 0) << "radius rounding to 0 draws nothing";

  shapes()->drawFilledCircle(nullptr, 10, 10, 1, 1, 1, 1, 1);
  Pixels px = read(canvas);
  // A radius r covers 2r rows, from y - r to y + r - 1. For radius 1 at y 10, row 9 has only its
  // middle pixel, row 10 has pixels 9 to 11, and row 11 stays empty.
  EXPECT_EQ(rowCount(px), 2);
  EXPECT_TRUE(lit(px, 10, 9));
  EXPECT_FALSE(lit(px, 9, 9));
  EXPECT_TRUE(lit(px, 9, 10));
  EXPECT_TRUE(lit(px, 11, 10));
  EXPECT_FALSE(lit(px, 10, 11));
}

TEST_F(ShapesTest, FilledCircleThroughAView) {
  ViewTransform vt = doubling();
  shapes()->drawFilledCircle(&vt, 16, 16, 8, 1, 0, 0, 1); // centre 32, 32, radius 16
  Pixels px = read(canvas);
  // Rows 16 to 47, twice the radius of 16; row 48 is outside, as checked at the end.
  EXPECT_EQ(rowCount(px), 32);
  EXPECT_EQ(px.at(32, 32), RED);
  EXPECT_EQ(px.at(32, 16), RED);
  EXPECT_EQ(px.at(47, 32), RED);
  EXPECT_FALSE(lit(px, 17, 17)) << "corner of the bounding box";
  EXPECT_FALSE(lit(px, 32, 48));
}

TEST_F(ShapesTest, ImpossibleCirclesDrawNothingAndReturn) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // NaN and infinity have no meaningful pixel position, and an infinite radius would give a row
  // loop no end.
  shapes()->drawFilledCircle(nullptr, nan, 10, 5, 1, 1, 1, 1);
  shapes()->drawFilledCircle(nullptr, 10, 10, inf, 1, 1, 1, 1);
  shapes()->drawCircle(nullptr, 10, nan, 5, 1, 1, 1, 1);
  shapes()->drawCircle(nullptr, 10, 10, inf, 1, 1, 1, 1);
  EXPECT_EQ(litCount(read(canvas)), 0);
  // A radius far beyond any target still finishes promptly and fills the target.
  shapes()->drawFilledCircle(nullptr, 32, 32, 1e9, 0, 0, 1, 1);
  Pixels px = read(canvas);
  EXPECT_EQ(px.at(0, 0), BLUE);
  EXPECT_EQ(px.at(63, 63), BLUE);
}

TEST_F(ShapesTest, PolygonsNeedThreePoints) {
  // Two points would show as a diagonal line if the outline were drawn, so an empty canvas proves
  // the early return.
  std::vector<Point2D> two = {{4, 4}, {40, 40}};
  shapes()->drawPolygon(nullptr, two, 1, 1, 1, 1);
  shapes()->drawFilledPolygon(nullptr, two, 1, 1, 1, 1);
  shapes()->drawPolygon(nullptr, {}, 1, 1, 1, 1);
  EXPECT_EQ(litCount(read(canvas)), 0);
}

TEST_F(ShapesTest, PolygonOutlineIsClosed) {
  ViewTransform vt = doubling();
  std::vector<Point2D> triangle = {{2, 2}, {20, 2}, {2, 20}}; // pixels (4,4) (40,4) (4,40)
  shapes()->drawPolygon(&vt, triangle, 0, 1, 0, 1);
  Pixels px = read(canvas);
  EXPECT_EQ(px.at(20, 4), GREEN);
  EXPECT_EQ(px.at(4, 20), GREEN) << "last point joins the first";
  // On the slanted side from (40, 4) to (4, 40), where x + y is 44.
  EXPECT_EQ(px.at(22, 22), GREEN);
  EXPECT_FALSE(lit(px, 12, 12));
}

TEST_F(ShapesTest, FilledPolygonIsAFanAroundTheFirstPoint) {
  // A square whose fan triangles are (0,1,2) and (0,2,3): both halves fill.
  std::vector<Point2D> square = {{4, 4}, {36, 4}, {36, 36}, {4, 36}};
  shapes()->drawFilledPolygon(nullptr, square, 1, 0, 0, 1);
  Pixels px = read(canvas);
  EXPECT_EQ(px.at(30, 10), RED); // first triangle
  EXPECT_EQ(px.at(10, 30), RED); // second triangle
  EXPECT_FALSE(lit(px, 40, 20));

  // A concave outline shows the fan: the notch between p0 and p2 is filled.
  canvas = target(64, 64);
  std::vector<Point2D> dart = {{4, 4}, {60, 4}, {20, 20}, {4, 60}};
  shapes()->drawFilledPolygon(nullptr, dart, 1, 0, 0, 1);
  px = read(canvas);
  // (10, 10) lies on the line from p0 to p2 that both triangles share. (40, 30) is below the edge
  // from p1 to p2, which is at y 12 there, so it is in neither.
  EXPECT_EQ(px.at(10, 10), RED);
  EXPECT_FALSE(lit(px, 40, 30));
}

TEST_F(ShapesTest, TriangleQuadAndGradientQuad) {
  ViewTransform vt = doubling();
  shapes()->drawFilledTriangle(&vt, 1, 1, 15, 1, 1, 15, 0, 0, 1, 1); // (2,2) (30,2) (2,30)
  shapes()->drawFilledQuad(nullptr, 36, 4, 60, 4, 60, 28, 36, 28, 0, 1, 0, 1);
  // The corners go round from the top left by way of the top right, and the colours follow in the
  // same order: red for the upper two, blue for the lower two.
  shapes()->drawGradientQuad(nullptr, 4, 36, 60, 36, 60, 60, 4, 60, Colour(1, 0, 0, 1),
                             Colour(1, 0, 0, 1), Colour(0, 0, 1, 1), Colour(0, 0, 1, 1));
  Pixels px = read(canvas);
  EXPECT_EQ(px.at(6, 6), BLUE);
  // The slanted side runs where x + y is 32, and this pixel has 48.
  EXPECT_FALSE(lit(px, 24, 24)) << "beyond the hypotenuse";
  EXPECT_EQ(px.at(48, 16), GREEN);
  EXPECT_FALSE(lit(px, 48, 30));
  // One row below the top edge and the last row above the bottom, where the colours are nearly
  // pure but not exactly so; hence limits instead of equality.
  uint32_t top = px.at(32, 37), bottom = px.at(32, 59);
  EXPECT_GT(redOf(top), 200);
  EXPECT_LT(blueOf(top), 50);
  EXPECT_GT(blueOf(bottom), 200);
  EXPECT_LT(redOf(bottom), 50);
}

TEST_F(ShapesTest, QueuedShapesDrawUntilCleared) {
  ViewTransform vt = doubling();
  // The first argument says whether the shape is mapped through the view that is passed later, at
  // drawing time. The same line is queued both ways so that the two rows can be told apart.
  shapes()->addDelayedLine(true, 2, 2, 20, 2, 1, 0, 0, 1);    // mapped: row 4
  shapes()->addDelayedLine(false, 2, 2, 20, 2, 0, 1, 0, 1);   // unmapped: row 2
  shapes()->addDelayedCircle(true, 16, 16, 4, 0, 0, 1, 1);    // outline at (32,32) r 8
  shapes()->addDelayedFilledCircle(false, 50, 50, 3, 1, 1, 1, 1);
  EXPECT_EQ(shapes()->getDelayedShapeCount(), 4u);
  EXPECT_EQ(litCount(read(canvas)), 0) << "queuing draws nothing";

  shapes()->drawDelayedShapes(&vt);
  Pixels px = read(canvas);
  EXPECT_EQ(px.at(20, 4), RED);
  EXPECT_EQ(px.at(10, 2), GREEN);
  // The circle is mapped to centre 32 and radius 8, so its right edge is at 40.
  EXPECT_EQ(px.at(40, 32), BLUE);
  EXPECT_FALSE(lit(px, 32, 32)) << "outline circle";
  EXPECT_EQ(px.at(50, 50), WHITE);

  // Drawn again each frame until the update clears the queue.
  canvas = target(64, 64);
  // Drawing leaves the queue as it is, so the same shapes appear on the new target.
  shapes()->drawDelayedShapes(&vt);
  EXPECT_EQ(read(canvas).at(20, 4), RED);

  shapes()->clearDelayedShapes();
  EXPECT_EQ(shapes()->getDelayedShapeCount(), 0u);
  // A new target, because pixels left by the drawing above would hide whether the empty queue
  // draws anything.
  canvas = target(64, 64);
  shapes()->drawDelayedShapes(&vt);
  EXPECT_EQ(litCount(read(canvas)), 0);
}

TEST_F(ShapesTest, QueuedShapesWithoutAViewStayInScreenPixels) {
  shapes()->addDelayedLine(true, 2, 2, 20, 2, 1, 0, 0, 1);
  // The line asks to be mapped, but with no view it stays on row 2 instead of moving to row 4.
  shapes()->drawDelayedShapes(nullptr);
  Pixels px = read(canvas);
  EXPECT_EQ(px.at(10, 2), RED);
  EXPECT_FALSE(lit(px, 10, 4));
}

} // namespace
