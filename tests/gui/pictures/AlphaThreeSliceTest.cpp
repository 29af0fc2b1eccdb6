#include "gui/atlas/AtlasTestFixture.h"

#include "pictures/AlphaThreeSlice.h"
#include "KVertexListSDL.h"
#include "atlas/NamedCell.h"

using namespace atlastest;

namespace {

// fill.png, 9 x 2: columns 0-2 red, 3-5 green, 6-8 blue.
uint32_t fillPattern(int x, int) { return x < 3 ? RED : (x < 6 ? GREEN : BLUE); }

class AlphaThreeSliceTest : public AtlasFixture {
protected:
  void SetUp() override {
    AtlasFixture::SetUp();
    if (HasFatalFailure())
      return;
    writeAtlas("fill.png", 9, 2, fillPattern);
    fill = map("fill");
    fill->addCell(0, 0, 9, 2, 0, 0, 0, 0, 1.0);
    fill->load();
    ASSERT_TRUE(fill->isLoaded());
    fill->getGraphic()->setTextureQuality(false);
  }

  static KVertexListSDL *list(AlphaThreeSlice &s) {
    return static_cast<KVertexListSDL *>(s.getVertexList());
  }

  ImageMap *fill = nullptr;
};

TEST_F(AlphaThreeSliceTest, FillShowsTheLeadingPartOfTheFullBar) {
  // Cell 90 x 20 in a 90-wide picture: 30-pixel ends at border scale 1.
  ImageMap *wide = map("wide");
  wide->addCell(0, 0, 90, 20, 0, 0, 0, 0, 1.0);
  wide->setSize(90, 20);
  writeAtlas("wide.png", 90, 20, [](int, int) { return WHITE; });
  wide->load();
  NamedCell cell(wide, 0);
  struct Case {
    float w, full;
    float columns[4];
    float u[4]; // texture columns in atlas pixels
  } cases[] = {
      {300, 300, {0, 30, 270, 300}, {0, 30, 60, 90}},
      {10, 300, {0, 10, 10, 10}, {0, 10, 30, 30}},  // the leftmost third of the left end
      {45, 300, {0, 30, 45, 45}, {0, 30, 45, 60}},  // half the middle's texture
      {150, 300, {0, 30, 150, 150}, {0, 30, 60, 60}}, // past the middle's texture: clamped
      {285, 300, {0, 30, 270, 285}, {0, 30, 60, 75}}, // half of the right end
      {400, 300, {0, 30, 370, 400}, {0, 30, 60, 90}}, // longer than full: the whole bar
  };
  for (const Case &c : cases) {
    AlphaThreeSlice s;
    s.setPicture(&cell, 30, 60, 2.0f);
    s.build();
    EXPECT_EQ(s.getHeight(), 20); // the cell's height is known once built
    s.setPosition(3, 4, 3 + c.w, c.full);
    KVertexListSDL *l = list(s);
    const float *p = l->getPositions();
    const float *uv = l->getTexCoords();
    const unsigned char *rgba = l->getColours();
    for (int i = 0; i < 8; i++) {
      EXPECT_FLOAT_EQ(p[2 * i], c.columns[i / 2]) << c.w << " vertex " << i;
      EXPECT_FLOAT_EQ(p[2 * i + 1], i % 2 ? 20.0f : 0.0f) << c.w;
      EXPECT_FLOAT_EQ(uv[2 * i] * 90.0f, c.u[i / 2]) << c.w << " vertex " << i;
      EXPECT_EQ(rgba[4 * i], 255);
      EXPECT_EQ(rgba[4 * i + 3], 255);
    }
  }
}

TEST_F(AlphaThreeSliceTest, DrawnFillStopsAtTheFillWidth) {
  NamedCell cell(fill, 0);
  AlphaThreeSlice s;
  s.setPicture(&cell, 3, 6, 2.0f); // 3-pixel ends at border scale 1
  s.build();
  struct Case {
    float w;
    std::vector<std::pair<int, uint32_t>> expect; // x on row 5
  } cases[] = {
      {30, {{10, RED}, {12, RED}, {13, GREEN}, {36, GREEN}, {37, BLUE}, {39, BLUE}, {40, CLEAR}}},
      {2, {{10, RED}, {11, RED}, {12, CLEAR}}},
      {15, {{12, RED}, {13, GREEN}, {24, GREEN}, {25, CLEAR}}},
      {28, {{36, GREEN}, {37, BLUE}, {38, CLEAR}}},
      {-5, {{9, CLEAR}, {10, CLEAR}}},
  };
  for (const Case &c : cases) {
    s.setPosition(10, 5, 10 + c.w, 30);
    KGraphicSDL *t = target(64, 64);
    s.draw(1.0f);
    Pixels px = read(t);
    for (const auto &e : c.expect)
      EXPECT_EQ(px.at(e.first, 5), e.second) << c.w << " at " << e.first;
  }
}

TEST_F(AlphaThreeSliceTest, SameAlphaAndSizeRewriteNothing) {
  NamedCell cell(fill, 0);
  AlphaThreeSlice s;
  s.setPicture(&cell, 3, 6, 2.0f);
  s.build();
  s.setPosition(0, 0, 20, 30);
  s.draw(0.5f);
  EXPECT_EQ(list(s)->getColours()[3], 127);
  list(s)->setColor(0, 0, 0, 0, 0);
  list(s)->setPosition(1, 55, 55);
  s.draw(0.5f);
  s.setPosition(8, 9, 28, 30); // moved, same fill and full
  EXPECT_EQ(list(s)->getColours()[3], 0);
  EXPECT_EQ(list(s)->getPositions()[2], 55.0f);
  // A new fill rewrites both, keeping the alpha.
  s.setPosition(8, 9, 29, 30);
  EXPECT_EQ(list(s)->getColours()[3], 127);
  EXPECT_EQ(list(s)->getPositions()[2], 0.0f);

  KGraphicSDL *t = target(64, 64);
  s.draw(0.5f);
  Pixels px = read(t);
  EXPECT_NEAR(alphaOf(px.at(10, 9)), 128, 1);
}

} // namespace
