#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "entity/looks/ExtentCanvas.h"
#include "gui/atlas/AtlasTestFixture.h"
#include "maths/Matrix.h"

using namespace atlastest;

namespace {

// A solid four-cornered shape, corners in order round it.
struct Quad {
  float x[4], y[4];
};

// An upright rectangle: the renderer blits it as a picture.
Quad rect(float x1, float y1, float x2, float y2) { return Quad{{x1, x2, x2, x1}, {y1, y1, y2, y2}}; }
// The same leaning a pixel to the right at the top: drawn as two triangles.
Quad leaning(float x1, float y1, float x2, float y2) { return Quad{{x1 + 1, x2 + 1, x2, x1}, {y1, y1, y2, y2}}; }

bool upright(const Quad &q) { return q.x[0] == q.x[3] && q.x[1] == q.x[2] && q.y[0] == q.y[1] && q.y[2] == q.y[3]; }

// The shapes of a case, and the box the measurement is told they lie in.
struct Case {
  const char *name;
  std::vector<Quad> quads;
  double box[4];
};

const Case CASES[] = {
    {"a square about the origin", {leaning(-10, -10, 10, 10)}, {-10, -10, 11, 10}},
    // Its top and bottom rows are narrow: the widest rows lie between them.
    {"a plus", {leaning(-40, -2, 40, 2), leaning(-3, -30, 3, 30)}, {-40, -30, 41, 30}},
    // Read back in pieces: the bar across lies in none of the top or bottom rows.
    {"a large plus", {leaning(-300, -2, 300, 2), leaning(-3, -200, 3, 200)}, {-300, -200, 301, 200}},
    {"an upright plus", {rect(-40, -2, 40, 2), rect(-3, -30, 3, 30)}, {-40, -30, 40, 30}},
    {"upright and leaning", {rect(-40, -2, 40, 2), leaning(-3, -30, 3, 30)}, {-40, -30, 40, 30}},
    // The one on the left lies past the first band.
    {"two squares at far corners",
     {leaning(-280, -200, -270, -190), leaning(290, 190, 300, 200)},
     {-300, -200, 301, 200}},
    // Every band from the left is empty until the last ones.
    {"a small square at the far end of a wide box", {leaning(250, -5, 260, 5)}, {-300, -100, 300, 100}},
    {"a thin slanted sliver", {Quad{{-100, -98, 100, 98}, {-50, -50, 50, 50}}}, {-100, -50, 100, 50}},
    {"a shape at the top of a tall box", {leaning(-5, -390, 5, -380)}, {-20, -400, 20, 400}},
};

class ExtentCanvasTest : public AtlasFixture {
protected:
  void SetUp() override {
    AtlasFixture::SetUp();
    if (HasFatalFailure())
      return;
    red = solid(4, 4, RED);
  }

  void drawQuad(const Quad &q, const Matrix &m) {
    red->blitQuadColours(0, 0, 4, 4, (float)m.a, (float)m.b, (float)m.tx, (float)m.c, (float)m.d, (float)m.ty,
                         q.x[0], q.y[0], q.x[1], q.y[1], q.x[2], q.y[2], q.x[3], q.y[3], 1, 1, 1, 1);
  }

  // Through a measurement's passes: upright rectangles whole, the others
  // in the bands, and when leaving out, only those that can reach the band.
  void drawFor(ExtentCanvas &canvas, const std::vector<Quad> &quads, bool leaveOut, int &drawn, int &left) {
    for (const Quad &q : quads) {
      if (canvas.isWholePass() != upright(q))
        continue;
      double box[4];
      boxOf(q, box);
      if (leaveOut && !canvas.isWholePass() && !canvas.mayCover(box[0], box[1], box[2], box[3])) {
        left++;
        continue;
      }
      drawn++;
      drawQuad(q, canvas.getPlacement());
    }
  }

  static void boxOf(const Quad &q, double box[4]) {
    box[0] = *std::min_element(q.x, q.x + 4);
    box[1] = *std::min_element(q.y, q.y + 4);
    box[2] = *std::max_element(q.x, q.x + 4);
    box[3] = *std::max_element(q.y, q.y + 4);
  }

  // The covered box of the shapes drawn into one large picture about its
  // centre, every pixel looked at.
  std::vector<int> reference(const std::vector<Quad> &quads) {
    const int side = 1024;
    Matrix m;
    m.setTranslation(side / 2, side / 2);
    const Box box = drawnBox(side, side, [&]() {
      for (const Quad &q : quads)
        drawQuad(q, m);
    });
    if (box.empty())
      return {};
    return {box.x1 - side / 2, box.y1 - side / 2, box.x2 - side / 2, box.y2 - side / 2};
  }

  KGraphicSDL *red = nullptr;
};

TEST_F(ExtentCanvasTest, WholePictureAndBandsAgreeWithOneLargePicture) {
  for (const Case &c : CASES) {
    SCOPED_TRACE(c.name);
    const std::vector<int> expected = reference(c.quads);
    ASSERT_EQ(expected.size(), 4u);

    ExtentCanvas whole("test", c.box[0], c.box[1], c.box[2], c.box[3]);
    ASSERT_TRUE(whole.begin());
    for (const Quad &q : c.quads)
      drawQuad(q, whole.getPlacement());
    std::vector<int> finished = {1000000, 1000000, -1000000, -1000000};
    EXPECT_TRUE(whole.finish(finished[0], finished[1], finished[2], finished[3]));
    EXPECT_EQ(finished, expected);

    ExtentCanvas banded("test", c.box[0], c.box[1], c.box[2], c.box[3]);
    std::vector<int> measured = {1000000, 1000000, -1000000, -1000000};
    int drawn = 0, left = 0;
    EXPECT_TRUE(banded.measure([&]() { drawFor(banded, c.quads, false, drawn, left); }, measured[0], measured[1],
                               measured[2], measured[3]));
    EXPECT_EQ(measured, expected);
  }
}

TEST_F(ExtentCanvasTest, ShapesThatCannotReachTheBandMayBeLeftOut) {
  for (const Case &c : CASES) {
    SCOPED_TRACE(c.name);
    ExtentCanvas canvas("test", c.box[0], c.box[1], c.box[2], c.box[3]);
    double box[4];
    boxOf(c.quads[0], box);
    EXPECT_TRUE(canvas.mayCover(box[0], box[1], box[2], box[3])) << "outside a measurement";
    int drawn = 0, left = 0;
    std::vector<int> measured = {1000000, 1000000, -1000000, -1000000};
    canvas.measure([&]() { drawFor(canvas, c.quads, true, drawn, left); }, measured[0], measured[1], measured[2],
                   measured[3]);
    EXPECT_EQ(measured, reference(c.quads));
    EXPECT_GT(drawn, 0);
    const std::string name = c.name;
    if (name == "two squares at far corners" || name == "a small square at the far end of a wide box") {
      EXPECT_GT(left, 0) << "the bands far from a shape leave it out";
    }
  }
}

TEST_F(ExtentCanvasTest, NothingDrawnLeavesTheBoundsAlone) {
  for (bool banded : {false, true}) {
    SCOPED_TRACE(banded ? "in bands" : "whole");
    ExtentCanvas canvas("test", -20, -20, 20, 20);
    std::vector<int> bounds = {1, 2, 3, 4};
    bool covered;
    if (banded) {
      int calls = 0;
      covered = canvas.measure([&]() { calls++; }, bounds[0], bounds[1], bounds[2], bounds[3]);
      // The whole pass, then 45 pixels across in bands of 8, 8, 16 and 13.
      EXPECT_EQ(calls, 5) << "the bands from the left reach the right edge once";
    } else {
      ASSERT_TRUE(canvas.begin());
      covered = canvas.finish(bounds[0], bounds[1], bounds[2], bounds[3]);
    }
    EXPECT_FALSE(covered);
    EXPECT_EQ(bounds, (std::vector<int>{1, 2, 3, 4}));
  }
}

} // namespace
