#include "gui/atlas/AtlasTestFixture.h"

#include "maths/Colour.h"
#include "maths/Matrix.h"
#include "atlas/NamedCell.h"

using namespace atlastest;

namespace {

// sprites.png, 160 x 8: columns 0-3 red and 4-7 green (rows 0-3), 8-11
// white, 100-139 blue; everything else transparent.
uint32_t spritesPattern(int x, int y) {
  if (y >= 4)
    return CLEAR;
  if (x < 4)
    return RED;
  if (x < 8)
    return GREEN;
  if (x < 12)
    return WHITE;
  if (x >= 100 && x < 140)
    return BLUE;
  return CLEAR;
}

class ImageMapTest : public AtlasFixture {
protected:
  void SetUp() override {
    AtlasFixture::SetUp();
    if (HasFatalFailure())
      return;
    writeAtlas("sprites.png", 160, 8, spritesPattern);
    sprites = map("sprites");
    sprites->addCell(0, 0, 8, 4, 0, 0, 0, 0, 1.0);    // 0: halves, no crop
    sprites->addCell(0, 0, 8, 4, 1, 1, 12, 6, 1.0);   // 1: halves inside a 12 x 6 picture
    sprites->addCell(8, 0, 12, 4, 0, 0, 0, 0, 1.0);   // 2: white
    sprites->addCell(100, 0, 140, 4, 10, 0, 64, 4, 1.0); // 3: blue, 40 of 64 wide
    sprites->addCell(0, 0, 8, 4, 0, 0, 0, 0, 2.0);    // 4: halves at two atlas pixels per raw
    sprites->load();
    ASSERT_TRUE(sprites->isLoaded());
    // Nearest filtering so each pixel shows one texel.
    sprites->getGraphic()->setTextureQuality(false);
  }

  Pixels drawn(int w, int h, const std::function<void()> &draw) {
    KGraphicSDL *t = target(w, h);
    draw();
    return read(t);
  }

  ImageMap *sprites = nullptr;
};

TEST_F(ImageMapTest, CellSizesFollowTheirDeclaration) {
  ImageMap *m = map("unused");
  m->addCell(10, 20, 74, 52, 0, 0, 0, 0, 1.0);
  m->addCell(0, 0, 4, 4, 0, 0, 7, 5, 2.0);
  const ImageMapCell &a = m->getCell(0);
  EXPECT_EQ(a.origWidth, 64);
  EXPECT_EQ(a.origHeight, 32);
  EXPECT_EQ(a.width, 64);
  const ImageMapCell &b = m->getCell(1);
  EXPECT_EQ(b.halfOrigWidth, 3.0);
  EXPECT_EQ(b.halfOrigHeight, 2.0);
  m->setCell(1);
  EXPECT_EQ(m->getWidth(), 7);
  EXPECT_DOUBLE_EQ(m->getUnscaledWidth(), 3.5);
  EXPECT_DOUBLE_EQ(m->getCellScale(), 2.0);
}

TEST_F(ImageMapTest, CellGridsCountRowByRow) {
  struct Case {
    int declaredW, declaredH, cellW, cellH, count;
    bool padded;
    int expected;
  } cases[] = {
      {256, 128, 64, 64, 5, false, 5}, {256, 128, 64, 64, -1, false, 8},
      {-1, -1, 64, 64, -1, false, 0},  {66, 66, 64, 64, -1, true, 1},
      {256, 128, 0, 64, -1, false, 0}, {256, 128, 64, -3, -1, true, 0},
  };
  for (const Case &c : cases) {
    ImageMap *m = map("grid");
    m->setSize(c.declaredW, c.declaredH);
    if (c.padded)
      m->addPaddedCellGrid(c.cellW, c.cellH, c.count);
    else
      m->addCellGrid(c.cellW, c.cellH, c.count);
    EXPECT_EQ(m->getCellCount(), c.expected) << c.declaredW << " " << c.cellW << " " << c.count;
  }
  ImageMap *m = map("grid5");
  m->setSize(256, 128);
  m->addCellGrid(64, 64, 5);
  const int expected[5][4] = {
      {0, 0, 64, 64}, {64, 0, 128, 64}, {128, 0, 192, 64}, {192, 0, 256, 64}, {0, 64, 64, 128}};
  for (int i = 0; i < 5; i++) {
    const ImageMapCell &c = m->getCell(i);
    EXPECT_EQ((std::vector<int>{c.x1, c.y1, c.x2, c.y2}),
              (std::vector<int>(expected[i], expected[i] + 4)));
  }
  ImageMap *padded = map("padded");
  padded->setSize(66, 66);
  padded->addPaddedCellGrid(64, 64, -1);
  const ImageMapCell &p = padded->getCell(0);
  EXPECT_EQ((std::vector<int>{p.x1, p.y1, p.x2, p.y2}), (std::vector<int>{1, 1, 65, 65}));
}

TEST_F(ImageMapTest, FullImageCellUsesThePictureOnceLoaded) {
  ImageMap *m = map("sprites");
  m->setSize(20, 10);
  m->addFullImageCell();
  m->load();
  m->addFullImageCell();
  EXPECT_EQ(m->getCell(0).x2, 20);
  EXPECT_EQ(m->getCell(0).y2, 10);
  EXPECT_EQ(m->getCell(1).x2, 160);
  EXPECT_EQ(m->getCell(1).y2, 8);
}

TEST_F(ImageMapTest, LoadSmoothsAndSelectsNoCell) {
  ImageMap *m = map("sprites");
  m->addCell(0, 0, 8, 4, 0, 0, 0, 0, 1.0);
  m->setCell(0);
  m->setClipRect(true, 1, 2, 3, 4);
  m->load();
  ASSERT_TRUE(m->isLoaded());
  EXPECT_TRUE(m->getGraphic()->getTextureQuality());
  EXPECT_EQ(m->getGraphic()->getTextureWrap(), 0);
  EXPECT_TRUE(m->getGraphic()->getMipmap());
  EXPECT_EQ(m->getCurrentCellIndex(), -1);
  EXPECT_EQ(countLogLines("Loading " + graphics + "sprites.png"), 2); // the fixture's and this
  // Nothing selected: nothing drawn, and the clip was reset.
  Pixels px = drawn(64, 64, [&] { m->drawAt(0, 0, 0, 1, 1); });
  EXPECT_TRUE(opaqueBox(px).empty());
  m->setCell(0);
  px = drawn(64, 64, [&] { m->drawAt(20, 20, 0, 1, 1); });
  EXPECT_EQ(px.at(20, 20), RED);

  m->setWrapRepeat();
  EXPECT_EQ(m->getGraphic()->getTextureWrap(), 1);
  m->unload();
  EXPECT_FALSE(m->isLoaded());
  EXPECT_EQ(m->getGraphic(), nullptr);
}

TEST_F(ImageMapTest, HalfSizeAndMipmapSettingsApplyAtTheNextLoad) {
  ImageMap *m = map("sprites");
  m->setHalfSize(true);
  m->setUseMipmaps(false);
  m->load();
  ASSERT_TRUE(m->isLoaded());
  EXPECT_EQ(m->getGraphic()->getWidth(), 320.0f);
  EXPECT_FALSE(m->getGraphic()->getMipmap());

  ImageMap::setMipmapsAllowed(false);
  ImageMap *n = map("sprites");
  n->setUseMipmaps(true);
  EXPECT_FALSE(n->getUseMipmaps());
  n->load();
  EXPECT_FALSE(n->getGraphic()->getMipmap());
  ImageMap::setMipmapsAllowed(true);
}

TEST_F(ImageMapTest, NeededStaysWhileAlwaysNeeded) {
  ImageMap *m = map("x");
  m->setNeeded(true);
  m->setNeeded(false);
  EXPECT_FALSE(m->isNeeded());
  m->setAlwaysNeeded(true);
  EXPECT_TRUE(m->isNeeded());
  m->setNeeded(false);
  EXPECT_TRUE(m->isNeeded());
  NamedCell cell(m, 0);
  m->setAlwaysNeeded(false);
  m->setNeeded(false);
  cell.markNeeded();
  EXPECT_TRUE(m->isNeeded());
}

TEST_F(ImageMapTest, CentredPlacementHonoursCropAndFlip) {
  // A 40-wide rectangle 10 pixels into a 64-wide picture, centred at 500:
  // its left edge lands at 500 - 32 + 10; flipped, the 14-pixel right margin
  // comes first.
  struct Case {
    bool flip;
    int left;
  } cases[] = {{false, 478}, {true, 482}};
  for (const Case &c : cases) {
    sprites->setCell(3);
    Pixels px = drawn(560, 8, [&] { sprites->drawCentred(500, 4, 0, 1, 1, c.flip, false); });
    Box b = opaqueBox(px);
    EXPECT_EQ(b.x1, c.left) << c.flip;
    EXPECT_EQ(b.x2, c.left + 39) << c.flip;
    EXPECT_EQ(b.y1, 2);
    EXPECT_EQ(b.y2, 5);
    EXPECT_EQ(px.at(c.left + 5, 3), BLUE);
  }
}

TEST_F(ImageMapTest, PivotCropFlipAndTintPlaceTheRightTexels) {
  struct Case {
    const char *name;
    std::function<void()> draw;
    // Pixels that must hold a colour, and pixels that must stay empty.
    std::vector<std::pair<std::pair<int, int>, uint32_t>> expect;
  };
  // Cell 1 lies at (1, 1) of a 12 x 6 picture: centred at (32, 32) its
  // rectangle starts at (27, 30); flipped in x at (29, 30) and mirrored.
  std::vector<Case> cases = {
      {"centred",
       [&] {
         sprites->setCell(1);
         sprites->drawCentred(32, 32, 0, 1, 1);
       },
       {{{27, 30}, RED}, {{30, 33}, RED}, {{31, 30}, GREEN}, {{34, 33}, GREEN}, {{26, 30}, CLEAR},
        {{35, 30}, CLEAR}, {{27, 29}, CLEAR}, {{27, 34}, CLEAR}}},
      {"flipX",
       [&] {
         sprites->setCell(1);
         sprites->drawCentred(32, 32, 0, 1, 1, true, false);
       },
       {{{29, 30}, GREEN}, {{32, 30}, GREEN}, {{33, 30}, RED}, {{36, 33}, RED}, {{28, 30}, CLEAR},
        {{37, 30}, CLEAR}}},
      {"flipY",
       [&] {
         sprites->setCell(1);
         sprites->drawCentred(32, 32, 0, 1, 1, false, true);
       },
       // fy = 6 - 2 - 4 = 0: same rows.
       {{{27, 30}, RED}, {{31, 33}, GREEN}, {{27, 29}, CLEAR}}},
      {"pivot at the corner, turned 90 degrees",
       [&] {
         sprites->setCell(0);
         // The rectangle's right goes up from the pivot.
         sprites->drawPivoted(32, 32, 0, 0, 90, 1, 1, 1);
       },
       // Sampled a pixel in from the edges: a turned quad's edges may fall
       // either side of a pixel centre.
       {{{32, 29}, RED}, {{35, 29}, RED}, {{32, 25}, GREEN}, {{34, 25}, GREEN}, {{31, 30}, CLEAR},
        {{32, 32}, CLEAR}, {{36, 28}, CLEAR}, {{33, 22}, CLEAR}}},
      {"scaled about the pivot",
       [&] {
         sprites->setCell(0);
         sprites->drawPivoted(10, 10, 0, 0, 0, 2, 3, 1);
       },
       {{{10, 10}, RED}, {{17, 21}, RED}, {{18, 10}, GREEN}, {{25, 21}, GREEN}, {{26, 10}, CLEAR},
        {{10, 22}, CLEAR}}},
      {"cropped left margin",
       [&] {
         sprites->setCell(0);
         sprites->drawPivotedCropped(20, 10, 0, 0, 0, 1, 1, false, false, 4, 0, 0, 1);
       },
       // The red half is cut; green stays where it was, one row less.
       {{{23, 10}, CLEAR}, {{24, 10}, GREEN}, {{27, 12}, GREEN}, {{24, 13}, CLEAR}}},
      {"cropped and flipped",
       [&] {
         sprites->setCell(0);
         sprites->drawPivotedCropped(20, 10, 0, 0, 0, 1, 1, true, false, 4, 0, 0, 0);
       },
       // Flipped, the cut red half was on the right: green fills 20-23.
       {{{20, 10}, GREEN}, {{23, 13}, GREEN}, {{24, 10}, CLEAR}}},
      {"tinted",
       [&] {
         sprites->setCell(2);
         sprites->setColour(1, 0, 1, 1);
         sprites->drawCentred(32, 32, 0, 1, 1);
         sprites->resetColour();
       },
       {{{31, 31}, argb(255, 255, 0, 255)}}},
      {"stretched and flipped",
       [&] {
         sprites->setCell(0);
         sprites->drawStretched(0, 0, 16, 8, 1, true, false);
       },
       {{{0, 0}, GREEN}, {{7, 7}, GREEN}, {{8, 0}, RED}, {{15, 7}, RED}, {{16, 0}, CLEAR}}},
      {"stretched partly",
       [&] {
         sprites->setCell(0);
         sprites->drawStretchedPartial(0, 0, 16, 8, 1, 0.25f);
       },
       {{{0, 0}, RED}, {{3, 7}, RED}, {{4, 0}, CLEAR}}},
      {"quad",
       [&] {
         sprites->setCell(0);
         sprites->drawQuad(10, 10, 26, 10, 26, 14, 10, 14);
       },
       {{{10, 10}, RED}, {{17, 13}, RED}, {{18, 10}, GREEN}, {{25, 13}, GREEN}, {{26, 10}, CLEAR}}},
      {"matrix in raw units about the centre",
       [&] {
         sprites->setCell(4); // two atlas pixels per raw unit: 4 x 2 raw
         Matrix m;
         m.setTranslation(32, 32);
         m.scale(2);
         sprites->drawWithMatrix(m);
       },
       {{{28, 30}, RED}, {{31, 33}, RED}, {{32, 30}, GREEN}, {{35, 33}, GREEN}, {{27, 30}, CLEAR},
        {{36, 30}, CLEAR}, {{28, 34}, CLEAR}}},
  };
  for (const Case &c : cases) {
    Pixels px = drawn(64, 64, c.draw);
    for (const auto &e : c.expect)
      EXPECT_EQ(px.at(e.first.first, e.first.second), e.second)
          << c.name << " at " << e.first.first << "," << e.first.second;
  }
}

TEST_F(ImageMapTest, AlphaAndFourColoursShadeTheCell) {
  sprites->setCell(2);
  Pixels px = drawn(64, 64, [&] { sprites->drawCentred(32, 32, 0, 1, 0.5f); });
  EXPECT_NEAR(alphaOf(px.at(31, 31)), 128, 1);

  px = drawn(64, 64, [&] {
    Matrix m;
    m.setTranslation(32, 32);
    m.scale(4); // 16 x 16
    sprites->drawWithMatrixFourColours(m, Colour(1, 0, 0, 1), Colour(0, 1, 0, 1),
                                       Colour(0, 0, 1, 1), Colour(1, 1, 1, 1), 1);
  });
  // Corner colours blend across the quad: the corner pixels lean to theirs.
  struct Corner {
    int x, y, r, g, b;
  } corners[] = {{24, 24, 1, 0, 0}, {39, 24, 0, 1, 0}, {24, 39, 0, 0, 1}, {39, 39, 1, 1, 1}};
  for (const Corner &c : corners) {
    uint32_t p = px.at(c.x, c.y);
    EXPECT_EQ(redOf(p) > 200, c.r == 1) << c.x << "," << c.y;
    EXPECT_EQ(greenOf(p) > 200, c.g == 1) << c.x << "," << c.y;
    EXPECT_EQ(blueOf(p) > 200, c.b == 1) << c.x << "," << c.y;
  }
}

TEST_F(ImageMapTest, DrawAtCutsToTheClip) {
  sprites->setCell(0);
  sprites->setClipRect(true, 10, 0, 64, 64);
  // Five pixels left of the clip: source from x1 + 5 at the clip's edge.
  Pixels px = drawn(64, 64, [&] { sprites->drawAt(5, 20, 0, 1, 1); });
  Box b = opaqueBox(px);
  EXPECT_EQ(b.x1, 10);
  EXPECT_EQ(b.x2, 12);
  EXPECT_EQ(px.at(10, 20), GREEN);
  // Cut on the right and at the bottom too.
  sprites->setClipRect(true, 0, 0, 14, 22);
  px = drawn(64, 64, [&] { sprites->drawAt(10, 20, 0, 1, 1); });
  b = opaqueBox(px);
  EXPECT_EQ(b.x2, 13);
  EXPECT_EQ(b.y2, 21);
  EXPECT_EQ(px.at(13, 21), RED);
  // Wholly outside: nothing.
  sprites->setClipRect(true, 0, 0, 10, 10);
  px = drawn(64, 64, [&] { sprites->drawAt(30, 30, 0, 1, 1); });
  EXPECT_TRUE(opaqueBox(px).empty());
  // Cropped cell with the clip off: the full picture's corner is at (x, y).
  sprites->setClipRect(false, 0, 0, 0, 0);
  sprites->setCell(1);
  px = drawn(64, 64, [&] { sprites->drawAt(20, 20, 0, 1, 1, true, false); });
  b = opaqueBox(px);
  EXPECT_EQ(b.x1, 23); // 12 - 1 - 8 = 3 pixels of margin on the left when flipped
  EXPECT_EQ(b.y1, 21);
  EXPECT_EQ(px.at(23, 21), GREEN);
}

TEST_F(ImageMapTest, MissingBadOrUnselectedCellsDrawNothing) {
  ImageMap *missing = map("nosuchfile");
  missing->addCell(0, 0, 8, 4, 0, 0, 0, 0, 1.0);
  missing->load();
  EXPECT_FALSE(missing->isLoaded());
  missing->setCell(0);
  missing->setColour(1, 0, 0, 1);

  sprites->setCell(99); // a widget asking for a cell that does not exist
  EXPECT_EQ(sprites->getWidth(), 0);
  EXPECT_EQ(sprites->getHeight(), 0);
  NamedCell(sprites, -5).select();
  EXPECT_EQ(sprites->getWidthDouble(), 0.0);

  ImageMap *skipped = map("sprites");
  skipped->addCell(0, 0, 8, 4, 0, 0, 0, 0, 1.0);
  skipped->load();
  skipped->setSkipDrawing(true);
  skipped->setCell(0);

  Pixels px = drawn(64, 64, [&] {
    for (ImageMap *m : {missing, sprites, skipped}) {
      m->drawCentred(32, 32, 0, 1, 1);
      m->drawPivoted(32, 32, 0, 0, 0, 1, 1, 1);
      m->drawPivotedCropped(32, 32, 0, 0, 0, 1, 1, false, false, 1, 1, 1, 1);
      m->drawAt(10, 10, 0, 1, 1);
      m->drawStretched(0, 0, 64, 64, 1);
      m->drawStretchedPartial(0, 0, 64, 64, 1, 1);
      m->drawQuad(0, 0, 64, 0, 64, 64, 0, 64);
      m->drawWithMatrix(Matrix());
      m->drawWithMatrixFourColours(Matrix(), whiteColour, whiteColour, whiteColour, whiteColour,
                                   1);
    }
    missing->drawSourceRectWithMatrix(0, 0, 8, 4, Matrix(), 0, 0, 8, 0, 8, 4, 0, 4, 1, 1, 1, 1);
    skipped->drawSourceRectWithMatrix(0, 0, 8, 4, Matrix(), 0, 0, 8, 0, 8, 4, 0, 4, 1, 1, 1, 1);
  });
  EXPECT_TRUE(opaqueBox(px).empty());
}

TEST_F(ImageMapTest, BrokenPictureIsLoggedAndDrawsNothing) {
  writeText(graphics + "broken.png", "not a picture");
  writeAtlas("broken.jpg", 4, 4, [](int, int) { return RED; });
  ImageMap *m = map("broken");
  m->addCell(0, 0, 4, 4, 0, 0, 0, 0, 1.0);
  m->load();
  // It counts as loaded, so the JPEG is not tried, but draws nothing.
  EXPECT_TRUE(m->isLoaded());
  EXPECT_FALSE(m->isDrawable());
  EXPECT_EQ(countLogLines("*** ERROR ***"), 1);
  EXPECT_EQ(countLogLines("Loading " + graphics + "broken.jpg"), 0);
  m->setCell(0);
  Pixels px = drawn(64, 64, [&] {
    m->drawStretched(0, 0, 64, 64, 1);
    m->drawCentred(32, 32, 0, 4, 1);
  });
  EXPECT_TRUE(opaqueBox(px).empty());
  m->unload();
  m->load();
  EXPECT_EQ(countLogLines("*** ERROR ***"), 2);
}

TEST_F(ImageMapTest, PixelsArriveOnFirstUse) {
  ImageMap *m = map("sprites");
  m->addCell(100, 0, 140, 4, 0, 0, 0, 0, 1.0);
  m->setSize(20, 10);
  m->loadInBackground();
  // Loaded and sized, still decoding: size queries and texture coordinates
  // do not wait for the pixels.
  EXPECT_TRUE(m->isLoaded());
  EXPECT_TRUE(m->isPending());
  m->addFullImageCell();
  EXPECT_EQ(m->getCell(1).x2, 160);
  ASSERT_NE(m->peekGraphic(), nullptr);
  EXPECT_EQ(m->peekGraphic()->getWidth(), 160.0f);
  EXPECT_TRUE(m->isPending());
  m->setAdditiveBlend();
  m->setCell(0);
  Pixels px = drawn(64, 64, [&] { m->drawAt(10, 20, 0, 1, 1); });
  EXPECT_FALSE(m->isPending());
  EXPECT_EQ(m->getGraphic()->getAlphaMode(), 0);
  // Added, as the blend chosen before the pixels came asks: the colour
  // arrives, the target's alpha stays.
  EXPECT_EQ(px.at(10, 20), 0x000000ffu);
  EXPECT_EQ(px.at(49, 23), 0x000000ffu);
  EXPECT_EQ(px.at(50, 20), CLEAR);
}

// Only drawAt of a cell kept apart draws before the map's whole texture is
// made; every other draw of a pending map makes it first and draws as ever.
TEST_F(ImageMapTest, CellsKeptApartDrawWithoutTheWholeTexture) {
  enum Draw { AT, CENTRED, STRETCHED };
  struct Case {
    const char *name;
    int cell;
    Draw draw;
    bool stillPending;
    int x, y;
    uint32_t colour;
  };
  const Case cases[] = {
      {"kept apart, drawAt", 0, AT, true, 14, 21, GREEN},
      {"kept apart, drawn centred", 0, CENTRED, false, 32, 32, GREEN},
      {"kept apart, stretched", 0, STRETCHED, false, 40, 10, GREEN},
      {"another cell", 2, AT, false, 10, 20, WHITE},
      {"kept apart past the picture's edge", 3, AT, false, 10, 20, BLUE},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    ImageMap *m = map("sprites");
    m->addCell(0, 0, 8, 4, 0, 0, 0, 0, 1.0);
    m->addCell(100, 0, 140, 4, 0, 0, 0, 0, 1.0);
    m->addCell(8, 0, 12, 4, 0, 0, 0, 0, 1.0);
    m->addCell(136, 0, 164, 4, 0, 0, 0, 0, 1.0); // four columns past the picture
    m->keepCellApart(0);
    m->keepCellApart(3);
    m->loadInBackground();
    ASSERT_TRUE(m->isPending());
    m->setCell(c.cell);
    Pixels px = drawn(64, 64, [&] {
      if (c.draw == AT)
        m->drawAt(10, 20, 0, 1, 1);
      else if (c.draw == CENTRED)
        m->drawCentred(32, 32, 0, 1, 1);
      else
        m->drawStretched(0, 0, 64, 64, 1);
    });
    EXPECT_EQ(m->isPending(), c.stillPending);
    EXPECT_EQ(px.at(c.x, c.y), c.colour);
    // Drawn again once the whole texture is made: the same pixels.
    ASSERT_TRUE(m->isDrawable());
    Pixels whole = drawn(64, 64, [&] {
      if (c.draw == AT)
        m->drawAt(10, 20, 0, 1, 1);
      else if (c.draw == CENTRED)
        m->drawCentred(32, 32, 0, 1, 1);
      else
        m->drawStretched(0, 0, 64, 64, 1);
    });
    EXPECT_EQ(px.data, whole.data);
  }
}

TEST_F(ImageMapTest, CellKeptApartOfABrokenPictureIsLoggedOnceAndDrawsNothing) {
  std::ifstream in(graphics + "sprites.png", std::ios::binary);
  std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GT(whole.size(), 60u);
  writeText(graphics + "cut.png", whole.substr(0, 40));
  ImageMap *m = map("cut");
  m->addCell(0, 0, 8, 4, 0, 0, 0, 0, 1.0);
  m->keepCellApart(0);
  m->loadInBackground();
  m->setCell(0);
  for (int i = 0; i < 2; i++) {
    Pixels px = drawn(64, 64, [&] { m->drawAt(0, 0, 0, 1, 1); });
    EXPECT_TRUE(opaqueBox(px).empty());
  }
  EXPECT_FALSE(m->isPending());
  EXPECT_EQ(countLogLines("*** ERROR ***"), 1);
  EXPECT_TRUE(m->isLoaded());
}

TEST_F(ImageMapTest, CutOfACellKeptApartGoesWithItsPicture) {
  ImageMap *m = map("sprites");
  m->addCell(0, 0, 8, 4, 0, 0, 0, 0, 1.0);
  m->keepCellApart(0);
  m->loadInBackground();
  m->setCell(0);
  EXPECT_EQ(drawn(64, 64, [&] { m->drawAt(0, 0, 0, 1, 1); }).at(0, 0), RED);
  EXPECT_TRUE(m->isPending());
  // Unloaded and loaded again from another file of the same name: the old cut is gone.
  m->unload();
  writeAtlas("sprites.png", 160, 8, [](int, int) { return BLUE; });
  m->loadInBackground();
  m->setCell(0);
  EXPECT_EQ(drawn(64, 64, [&] { m->drawAt(0, 0, 0, 1, 1); }).at(0, 0), BLUE);
  EXPECT_TRUE(m->isPending());
}

TEST_F(ImageMapTest, CorruptPixelsAreLoggedWhenFirstNeeded) {
  // A readable header over cut-off image data: known only once decoded.
  std::ifstream in(graphics + "sprites.png", std::ios::binary);
  std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GT(whole.size(), 60u);
  writeText(graphics + "cut.png", whole.substr(0, 40));
  ImageMap *m = map("cut");
  m->addCell(0, 0, 8, 4, 0, 0, 0, 0, 1.0);
  m->loadInBackground();
  EXPECT_TRUE(m->isLoaded());
  EXPECT_EQ(countLogLines("*** ERROR ***"), 0);
  m->setCell(0);
  Pixels px = drawn(64, 64, [&] { m->drawStretched(0, 0, 64, 64, 1); });
  EXPECT_TRUE(opaqueBox(px).empty());
  EXPECT_FALSE(m->isDrawable());
  EXPECT_EQ(countLogLines("*** ERROR ***"), 1);
  // Logged once, and the map stays loaded, as a broken file always did.
  EXPECT_FALSE(m->isDrawable());
  EXPECT_TRUE(m->isLoaded());
  EXPECT_EQ(countLogLines("*** ERROR ***"), 1);
}

TEST_F(ImageMapTest, UnloadedBeforeUseNeverMakesATexture) {
  ImageMap *m = map("sprites");
  m->loadInBackground();
  ASSERT_TRUE(m->isPending());
  m->unload();
  EXPECT_FALSE(m->isLoaded());
  EXPECT_FALSE(m->isPending());
  EXPECT_EQ(m->getGraphic(), nullptr);
  // Loaded again, it decodes again and draws.
  m->addCell(0, 0, 8, 4, 0, 0, 0, 0, 1.0);
  m->loadInBackground();
  m->setCell(0);
  Pixels px = drawn(64, 64, [&] { m->drawAt(0, 0, 0, 1, 1); });
  EXPECT_EQ(px.at(0, 0), RED);
}

TEST_F(ImageMapTest, JpegTakesTheFirstMaskFoundAndPngWins) {
  std::vector<uint32_t> red = rgbaWords(4, 4, [](int, int) { return RED; });
  ASSERT_NE(stbi_write_jpg((graphics + "photo.jpg").c_str(), 4, 4, 4, red.data(), 95), 0);
  // Mask: left half transparent.
  std::vector<unsigned char> mask(16);
  for (int i = 0; i < 16; i++)
    mask[i] = i % 4 < 2 ? 0 : 255;
  ASSERT_NE(stbi_write_bmp((graphics + "photomask.bmp").c_str(), 4, 4, 1, mask.data()), 0);
  std::vector<unsigned char> opaque(16, 255);
  ASSERT_NE(stbi_write_png((graphics + "photomask.png").c_str(), 4, 4, 1, opaque.data(), 4), 0);

  ImageMap *m = map("photo");
  m->addCell(0, 0, 4, 4, 0, 0, 0, 0, 1.0);
  m->load();
  ASSERT_TRUE(m->isDrawable());
  EXPECT_EQ(countLogLines("Loading " + graphics + "photo.jpg and " + graphics + "photomask.bmp"),
            1);
  m->getGraphic()->setTextureQuality(false);
  m->setCell(0);
  Pixels px = drawn(64, 64, [&] { m->drawAt(0, 0, 0, 1, 1); });
  EXPECT_EQ(alphaOf(px.at(0, 0)), 0);
  EXPECT_EQ(alphaOf(px.at(3, 3)), 255);

  ImageMap *plain = map("plain");
  ASSERT_NE(stbi_write_jpg((graphics + "plain.jpg").c_str(), 4, 4, 4, red.data(), 95), 0);
  plain->load();
  EXPECT_EQ(countLogLines("Loading " + graphics + "plain.jpg"), 1);
  EXPECT_TRUE(plain->isDrawable());

  writeAtlas("plain.png", 2, 2, [](int, int) { return GREEN; });
  ImageMap *both = map("plain");
  both->load();
  EXPECT_EQ(countLogLines("Loading " + graphics + "plain.png"), 1);
  EXPECT_EQ(both->getGraphic()->getWidth(), 2.0f);

  ImageMap *standalone = new ImageMap(dir + "/", "elsewhere");
  ownMaps.push_back(standalone);
  writeAtlas("../../../elsewhere.png", 3, 3, [](int, int) { return BLUE; });
  standalone->load();
  EXPECT_TRUE(standalone->isLoaded());
  EXPECT_EQ(standalone->getName(), "elsewhere");
}

TEST_F(ImageMapTest, TeardownLinesAreLogged) {
  ImageMap *m = new ImageMap("sprites");
  m->load();
  delete m;
  std::vector<std::string> lines = logLines();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[lines.size() - 3], "Delete ImageMap: sprites");
  EXPECT_EQ(lines[lines.size() - 2], "Clear All Graphics: sprites");
  EXPECT_EQ(lines[lines.size() - 1], "SAFE_DELETE( graphic )");
}

int g_hidden = 0, g_shown = 0;
void countCursor(bool visible) { (visible ? g_shown : g_hidden)++; }

TEST_F(ImageMapTest, OpaqueBoundsMeasureVisiblePixelsInRawUnits) {
  g_hidden = g_shown = 0;
  ImageMap::setCursorVisibilityHook(countCursor);
  // Cell 1: an 8 x 4 rectangle at (1, 1) of a 12 x 6 picture, so pixels
  // -5..2 across and -2..1 down about the picture's centre.
  sprites->setCell(1);
  int minX = 0, minY = 0, maxX = 0, maxY = 0;
  sprites->getOpaqueBounds(minX, minY, maxX, maxY);
  EXPECT_EQ(minX, -5);
  EXPECT_EQ(minY, -2);
  EXPECT_EQ(maxX, 2);
  EXPECT_EQ(maxY, 1);
  EXPECT_EQ(g_hidden, 1);
  EXPECT_EQ(g_shown, 1);

  // The box only widens.
  minX = -10, minY = 0, maxX = 0, maxY = 5;
  sprites->getOpaqueBounds(minX, minY, maxX, maxY);
  EXPECT_EQ(minX, -10);
  EXPECT_EQ(maxX, 2);
  EXPECT_EQ(maxY, 5);

  // Nothing visible (or nothing selected): the box stays.
  ImageMap *m = map("sprites");
  m->addCell(20, 0, 30, 8, 0, 0, 0, 0, 1.0); // transparent texels
  m->load();
  m->setCell(0);
  minX = minY = maxX = maxY = 1;
  m->getOpaqueBounds(minX, minY, maxX, maxY);
  m->setCell(7);
  m->getOpaqueBounds(minX, minY, maxX, maxY);
  EXPECT_EQ((std::vector<int>{minX, minY, maxX, maxY}), (std::vector<int>{1, 1, 1, 1}));
  ImageMap::setCursorVisibilityHook(nullptr);
}

TEST_F(ImageMapTest, OpaqueBoundsOfAHugePictureStopAtTheLargestTarget) {
  // White drawn 4 x 4 atlas pixels at 1/4000 atlas pixel per raw unit covers
  // 16000 pixels: wider than every target tried. The search ends with the
  // largest target, cut at its edges.
  g_hidden = g_shown = 0;
  ImageMap::setCursorVisibilityHook(countCursor);
  sprites->addCell(8, 0, 12, 4, 0, 0, 0, 0, 1.0 / 4000);
  sprites->setCell(sprites->getCellCount() - 1);
  int minX = 0, minY = 0, maxX = 0, maxY = 0;
  sprites->getOpaqueBounds(minX, minY, maxX, maxY);
  const int half = ImageMap::OPAQUE_BOUNDS_MAX_SIDE / 2;
  EXPECT_EQ(minX, -half);
  EXPECT_EQ(minY, -half);
  EXPECT_EQ(maxX, half - 1);
  EXPECT_EQ(maxY, half - 1);
  EXPECT_EQ(g_hidden, 2); // 4096, then 8192
  EXPECT_EQ(g_shown, 2);
  ImageMap::setCursorVisibilityHook(nullptr);
}

} // namespace
