/*
 * Lays out and draws a horizontal bar whose two ends keep their size while the middle stretches. A
 * test gives a ThreeSlice a cell, two inner cut columns and a scale, calls build() and then
 * setPosition(), and looks at the vertex positions or at the pixels of a 64 x 64 target. The
 * geometry test gets by with a map that is never loaded, as the layout needs only the cell's
 * numbers.
 */
#include "gui/atlas/AtlasTestFixture.h"

#include <cmath>

#include "KVertexListSDL.h"
#include "atlas/NamedCell.h"
#include "pictures/ThreeSlice.h"

using namespace atlastest;

namespace {

// bar.png, 6 x 2: columns 0-1 red, 2-3 green, 4-5 blue.
uint32_t barPattern(int x, int) { return x < 2 ? RED : (x < 4 ? GREEN : BLUE); }

class ThreeSliceTest : public AtlasFixture {
protected:
  void SetUp() override {
    AtlasFixture::SetUp();
    // An ASSERT in the base SetUp() leaves only that function, so a failure there has to be
    // checked for here.
    if (HasFatalFailure())
      return;
    writeAtlas("bar.png", 6, 2, barPattern);
    bar = map("bar");
    bar->addCell(0, 0, 6, 2, 0, 0, 0, 0, 1.0);
    bar->load();
    ASSERT_TRUE(bar->isLoaded());
    // Exact colours are compared right up to the cuts, so the stretched middle must not blend into
    // the ends.
    bar->getGraphic()->setTextureQuality(false);
  }

  static const float *positions(ThreeSlice &s) {
    return static_cast<KVertexListSDL *>(s.getVertexList())->getPositions();
  }

  ImageMap *bar = nullptr;
};

TEST_F(ThreeSliceTest, EndsKeepTheirWidthAndMeetWhenSqueezed) {
  ImageMap *wide = map("wide");
  wide->addCell(0, 0, 70, 20, 0, 0, 0, 0, 1.0);
  NamedCell cell(wide, 0);
  struct Case {
    int mode;
    float width;
    // One x for each pair of vertices: i / 2 picks the column, odd vertices lie at the bottom.
    float columns[4];
    float height;
  } cases[] = {
      {0, 100, {0, 30, 70, 100}, 20},
      // 40 wide with two 30-pixel ends: both cut to 20, no middle.
      {0, 40, {0, 20, 20, 40}, 20},
      {1, 40, {0, 20, 20, 40}, 20 * std::sqrt(20.0f / 30.0f)},
      {1, 100, {0, 30, 70, 100}, 20},
  };
  for (const Case &c : cases) {
    ThreeSlice s;
    s.setPicture(&cell, 30, 40, 2.0f); // border scale 1
    s.setSqueezeMode(c.mode);
    s.build();
    ASSERT_EQ(s.getVertexList()->getCount(), 8);
    // The third argument is the right edge, not a width. The vertices stay relative to the
    // position, so the first column is 0 and not 5.
    s.setPosition(5, 6, 5 + c.width);
    const float *p = positions(s);
    for (int i = 0; i < 8; i++) {
      EXPECT_FLOAT_EQ(p[2 * i], c.columns[i / 2]) << c.mode << " " << c.width << " vertex " << i;
      EXPECT_FLOAT_EQ(p[2 * i + 1], i % 2 ? c.height : 0.0f) << c.mode << " " << c.width;
    }
    EXPECT_EQ(s.getHeight(), 10 * 2);
  }
}

TEST_F(ThreeSliceTest, DrawsEndsAndStretchedMiddle) {
  NamedCell cell(bar, 0);
  ThreeSlice s;
  s.setPicture(&cell, 2, 4, 2.0f);
  s.build();
  EXPECT_EQ(s.getHeight(), 2);
  s.setPosition(10, 5, 30);
  KGraphicSDL *t = target(64, 64);
  s.draw();
  Pixels px = read(t);
  EXPECT_EQ(px.at(10, 5), RED);
  EXPECT_EQ(px.at(11, 6), RED);
  EXPECT_EQ(px.at(12, 5), GREEN);
  EXPECT_EQ(px.at(27, 6), GREEN);
  EXPECT_EQ(px.at(28, 5), BLUE);
  EXPECT_EQ(px.at(29, 6), BLUE);
  Box b = opaqueBox(px);
  // The box is inclusive: a right edge of 30 makes 29 the last column.
  EXPECT_EQ((std::vector<int>{b.x1, b.y1, b.x2, b.y2}), (std::vector<int>{10, 5, 29, 6}));

  // Squeezed to 4: one pixel of each end.
  s.setPosition(40, 20, 42);
  t = target(64, 64);
  s.drawWithAlpha(1.0f);
  px = read(t);
  EXPECT_EQ(px.at(40, 20), RED);
  EXPECT_EQ(px.at(41, 20), BLUE);
  EXPECT_EQ(opaqueBox(px).x2, 41);

  // Moving keeps the geometry; the colour follows.
  s.getVertexList()->setPosition(0, 77, 77);
  // The width is 2 as before, so the vertices are not rewritten and the planted 77 survives.
  s.setPosition(0, 0, 2);
  EXPECT_EQ(positions(s)[0], 77.0f);
  s.setColour(1, 1, 1, 0.5f);
  s.setPosition(0, 0, 20);
  t = target(64, 64);
  s.draw();
  px = read(t);
  EXPECT_NEAR(alphaOf(px.at(10, 0)), 128, 1);
}

TEST_F(ThreeSliceTest, MissingPictureOrCellDrawsNothing) {
  NamedCell bad(bar, 5);
  ThreeSlice none, wrong;
  none.setPicture(nullptr, 1, 2, 1);
  wrong.setPicture(&bad, 1, 2, 1);
  KGraphicSDL *t = target(64, 64);
  for (ThreeSlice *s : {&none, &wrong}) {
    s->build();
    s->setPosition(0, 0, 30);
    // A right edge left of the start, a width of -30, must be accepted too.
    s->setPosition(0, 0, -30);
    s->drawWithAlpha(0.3f);
  }
  EXPECT_TRUE(opaqueBox(read(t)).empty());
}

} // namespace
