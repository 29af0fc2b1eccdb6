/*
 * Tests NineSlice, which draws a frame whose corners keep their size while edges and middle
 * stretch to fill a rectangle. A slice goes through setPicture(), build() and setRect() before it
 * is drawn, and the tests check its 24 strip vertices or the pixels in a 64 x 64 target. Vertex
 * positions are relative to the rectangle's corner, so moving a slice leaves them alone. The
 * fixture adds the frame's cell but leaves loading to each test, because one of them needs to
 * build first.
 */
#include "gui/atlas/AtlasTestFixture.h"

#include "KVertexListSDL.h"
#include "atlas/NamedCell.h"
#include "pictures/NineSlice.h"

using namespace atlastest;

namespace {

// frame.png, 6 x 6: 2-pixel corners red, edges green, middle blue.
uint32_t framePattern(int x, int y) {
  bool edgeX = x < 2 || x >= 4, edgeY = y < 2 || y >= 4;
  if (edgeX && edgeY)
    return RED;
  if (edgeX || edgeY)
    return GREEN;
  return BLUE;
}

class NineSliceTest : public AtlasFixture {
protected:
  void SetUp() override {
    AtlasFixture::SetUp();
    if (HasFatalFailure())
      return;
    writeAtlas("frame.png", 6, 6, framePattern);
    frame = map("frame");
    frame->addCell(0, 0, 6, 6, 0, 0, 0, 0, 1.0);
  }

  void load() {
    frame->load();
    ASSERT_TRUE(frame->isLoaded());
    frame->getGraphic()->setTextureQuality(false);
  }

  // Callers run build() first, and the unchecked cast relies on the list being the SDL one.
  static const float *positions(NineSlice &s) {
    return static_cast<KVertexListSDL *>(s.getVertexList())->getPositions();
  }
  static const unsigned char *colours(NineSlice &s) {
    return static_cast<KVertexListSDL *>(s.getVertexList())->getColours();
  }

  ImageMap *frame = nullptr;
};

TEST_F(NineSliceTest, RawCutsAreDrawnAtHalfSizeAtScaleOne) {
  ImageMap *big = map("big");
  big->addCell(0, 0, 400, 300, 0, 0, 0, 0, 1.0);
  big->addCell(0, 0, 800, 600, 0, 0, 0, 0, 2.0);
  for (int index : {0, 1}) {
    NamedCell cell(big, index);
    NineSlice s;
    // The cuts are left, right, top and bottom in pixels at scale 1, and the atlas scale
    // multiplies them. The right border is 400 - 316 = 84 raw pixels, drawn as 42, which puts
    // column 2 at 500 - 42 = 458. The atlas stays unloaded, as the grid needs only the cell's
    // size.
    s.setPicture(&cell, 160, 316, 191, 245, 1.0f);
    EXPECT_EQ(s.getLeftCut(), 160 * (index + 1));
    EXPECT_EQ(s.getBottomCut(), 245 * (index + 1));
    EXPECT_FALSE(s.isBuilt());
    s.build();
    EXPECT_TRUE(s.isBuilt());
    ASSERT_EQ(s.getVertexList()->getCount(), 24);
    s.setRect(0, 0, 500, 400);
    // The same raw picture at either atlas scale gives the same grid.
    const float xs[4] = {0, 80, 458, 500}, ys[4] = {0, 95.5f, 372.5f, 400};
    const float *p = positions(s);
    for (int i = 0; i < 24; i++) {
      EXPECT_FLOAT_EQ(p[2 * i], xs[NineSlice::vertexColumn(i)]) << index << " vertex " << i;
      EXPECT_FLOAT_EQ(p[2 * i + 1], ys[NineSlice::vertexRow(i)]) << index << " vertex " << i;
    }
  }
  // The strip: left to right on rows 0-1, back on rows 1-2, forth on rows 2-3.
  const int order[24][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}, {0, 3}, {1, 3},
                            {1, 3}, {2, 3}, {1, 2}, {2, 2}, {1, 1}, {2, 1}, {1, 0}, {2, 0},
                            {2, 0}, {3, 0}, {2, 1}, {3, 1}, {2, 2}, {3, 2}, {2, 3}, {3, 3}};
  // Vertices 7 and 8 share a point, as do 15 and 16, so the strip turns at each end without a
  // visible triangle.
  for (int i = 0; i < 24; i++) {
    EXPECT_EQ(NineSlice::vertexRow(i), order[i][0]) << i;
    EXPECT_EQ(NineSlice::vertexColumn(i), order[i][1]) << i;
  }
}

TEST_F(NineSliceTest, CornersKeepTheirSizeAndTheRestStretches) {
  load();
  NamedCell cell(frame, 0);
  NineSlice s;
  s.setPicture(&cell, 2, 4, 2, 4, 2.0f); // border scale 1
  s.build();
  struct Case {
    int x1, y1, x2, y2;
  } cases[] = {{10, 10, 40, 30}, {20, 30, 50, 50}, {5, 5, 12, 60}};
  for (const Case &c : cases) {
    s.setRect(c.x1, c.y1, c.x2, c.y2);
    KGraphicSDL *t = target(64, 64);
    s.draw();
    Pixels px = read(t);
    // The rectangle's far edges are exclusive: one from 10 to 40 has its last pixel at 39, and
    // opaqueBox() reports that inclusive value.
    int r = c.x2 - 1, b = c.y2 - 1;
    EXPECT_EQ(px.at(c.x1, c.y1), RED) << c.x1;
    EXPECT_EQ(px.at(c.x1 + 1, c.y1 + 1), RED) << c.x1;
    EXPECT_EQ(px.at(r, b), RED) << c.x1;
    EXPECT_EQ(px.at(r, c.y1), RED) << c.x1;
    EXPECT_EQ(px.at(c.x1 + 2, c.y1), GREEN) << c.x1;
    EXPECT_EQ(px.at(r - 2, b), GREEN) << c.x1;
    EXPECT_EQ(px.at(c.x1, c.y1 + 2), GREEN) << c.x1;
    EXPECT_EQ(px.at(c.x1 + 2, c.y1 + 2), BLUE) << c.x1;
    EXPECT_EQ(px.at(r - 2, b - 2), BLUE) << c.x1;
    Box box = opaqueBox(px);
    EXPECT_EQ(box.x1, c.x1);
    EXPECT_EQ(box.y1, c.y1);
    EXPECT_EQ(box.x2, r);
    EXPECT_EQ(box.y2, b);
  }
}

TEST_F(NineSliceTest, MovesAndRepeatedColoursLeaveTheVerticesAlone) {
  load();
  NamedCell cell(frame, 0);
  NineSlice s;
  s.setPicture(&cell, 2, 4, 2, 4, 2.0f);
  s.build();
  s.setRect(0, 0, 30, 20);
  KVertexList *list = s.getVertexList();
  // Marks that a rewrite would wipe out.
  list->setPosition(0, 99, 99);
  // Still 30 x 20, so the mark at vertex 0 survives. One pixel more width then forces the rewrite.
  s.setRect(7, 9, 37, 29);
  EXPECT_EQ(positions(s)[0], 99.0f);
  s.setRect(0, 0, 31, 20);
  EXPECT_EQ(positions(s)[0], 0.0f);

  s.drawWithAlpha(0.5f);
  EXPECT_EQ(colours(s)[3], 127);
  list->setColor(0, 0, 0, 0, 0);
  s.drawWithAlpha(0.5f);
  // The draw before left white at alpha 0.5, so setting that same colour must not touch the zeroed
  // vertex. A change in green and blue alone has to rewrite it.
  s.setColour(1, 1, 1, 0.5f);
  EXPECT_EQ(colours(s)[3], 0);
  s.setColour(1, 0, 0, 0.5f);
  EXPECT_EQ(colours(s)[3], 127);
  EXPECT_EQ(colours(s)[1], 0);

  // Drawn with the tint.
  s.setColour(1, 1, 1, 1);
  s.setRect(10, 10, 40, 40);
  KGraphicSDL *t = target(64, 64);
  s.drawWithAlpha(0.5f);
  Pixels px = read(t);
  EXPECT_NEAR(alphaOf(px.at(20, 20)), 128, 1);
}

TEST_F(NineSliceTest, TooSmallRectanglesCrossTheirBordersWithoutHarm) {
  load();
  NamedCell cell(frame, 0);
  NineSlice s;
  s.setPicture(&cell, 2, 4, 2, 4, 2.0f);
  s.build();
  s.setRect(10, 10, 12, 11);
  const float *p = positions(s);
  // Column 1 at 2, column 2 at 2 - 2 = 0: crossed, as drawn.
  EXPECT_FLOAT_EQ(p[2 * 2], 2.0f); // vertex 2: column 1
  EXPECT_FLOAT_EQ(p[2 * 4], 0.0f); // vertex 4: column 2
  KGraphicSDL *t = target(64, 64);
  s.draw();
  read(t);
  // The size becomes -10 x -10; the test only asks that drawing it gets through.
  s.setRect(10, 10, 0, 0); // negative size
  s.draw();
}

TEST_F(NineSliceTest, AtlasLoadedAfterBuildOrMissingCells) {
  NamedCell cell(frame, 0);
  NineSlice s;
  s.setPicture(&cell, 2, 4, 2, 4, 2.0f);
  s.build(); // the atlas is not loaded yet
  s.setRect(10, 10, 30, 30);
  KGraphicSDL *t = target(64, 64);
  s.draw();
  EXPECT_TRUE(opaqueBox(read(t)).empty());

  load();
  t = target(64, 64);
  // Neither build() nor setRect() is repeated, so the slice built earlier must pick up the atlas
  // by itself at this draw.
  s.draw();
  Pixels px = read(t);
  EXPECT_EQ(px.at(10, 10), RED);
  EXPECT_EQ(px.at(20, 20), BLUE);

  // No picture, or a cell the atlas does not have: nothing drawn, no harm.
  NamedCell bad(frame, 42);
  NineSlice none, wrong;
  none.setPicture(nullptr, 2, 4, 2, 4, 1.0f);
  wrong.setPicture(&bad, 2, 4, 2, 4, 1.0f);
  for (NineSlice *n : {&none, &wrong}) {
    n->build();
    n->setRect(0, 0, 20, 20);
    n->setColour(1, 0, 0, 1);
    n->drawWithAlpha(0.5f);
  }
  NineSlice unbuilt;
  unbuilt.setRect(0, 0, 5, 5);
  unbuilt.draw();
}

} // namespace
