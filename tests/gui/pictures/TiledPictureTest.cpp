/*
 * Turns XML descriptions of PNG files and their chunks into image maps, and checks that the chunks
 * are drawn at their destinations, plain or scaled. The fixture writes two pictures of two colours
 * each; a test then writes its own logo.xml beside them, loads it and compares cells, destinations
 * or pixels read back from a 64 x 64 target. Each named file gives one map, and a chunk's cell and
 * destination share one index, so the tests watch that both lists keep the same length and order.
 */
#include "gui/atlas/AtlasTestFixture.h"

#include "atlas/ImageMapCell.h"
#include "pictures/TiledPicture.h"

using namespace atlastest;

namespace {

// Pictures of 32 x 16 made of two 16 x 16 halves.
Pattern halves(uint32_t left, uint32_t right) {
  return [left, right](int x, int) { return x < 16 ? left : right; };
}

class TiledPictureTest : public AtlasFixture {
protected:
  void SetUp() override {
    AtlasFixture::SetUp();
    if (HasFatalFailure())
      return;
    folder = dir + "/tiles/";
    // The pictures and logo.xml are written into this folder, so it has to exist before the first
    // writeTile().
    ASSERT_EQ(std::system(("mkdir -p '" + folder + "'").c_str()), 0);
    writeTile("redgreen.png", halves(RED, GREEN));
    writeTile("bluewhite.png", halves(BLUE, WHITE));
  }
  void TearDown() override {
    // The picture is a member and would outlive the base teardown, so its maps are dropped while
    // what the base set up is still there.
    picture.clear();
    AtlasFixture::TearDown();
  }

  void writeTile(const std::string &name, const Pattern &pattern) {
    std::vector<uint32_t> words = rgbaWords(32, 16, pattern);
    // The last argument is the length of a row in bytes: 32 pixels of 4 bytes.
    ASSERT_NE(stbi_write_png((folder + name).c_str(), 32, 16, 4, words.data(), 32 * 4), 0);
  }

  // Replaces logo.xml on each call. The picture is asked for by its name without the extension.
  void load(const std::string &xml) {
    writeText(folder + "logo.xml", xml);
    picture.load(folder, "logo");
  }

  // The second source corner is exclusive: srcX1 16 and srcX2 32 make a cell 16 pixels wide.
  static std::string chunk(int x1, int y1, int x2, int y2, int dx, int dy) {
    return "<chunk srcX1=\"" + std::to_string(x1) + "\" srcY1=\"" + std::to_string(y1) +
           "\" srcX2=\"" + std::to_string(x2) + "\" srcY2=\"" + std::to_string(y2) + "\" dstX=\"" +
           std::to_string(dx) + "\" dstY=\"" + std::to_string(dy) + "\"/>";
  }

  // The target is taken before the callback runs, so that what it draws is what read() returns.
  Pixels drawn(const std::function<void()> &draw) {
    KGraphicSDL *t = target(64, 64);
    draw();
    return read(t);
  }

  std::string folder;
  TiledPicture picture;
};

TEST_F(TiledPictureTest, ChunksBecomeCellsWithTheirDestinations) {
  load("<logo width=\"64\" height=\"16\">"
       "<file name=\"redgreen\">" + chunk(16, 0, 32, 16, 0, 0) + chunk(0, 0, 16, 16, 48, 0) +
       "</file><file name=\"bluewhite\">" + chunk(0, 0, 16, 16, 16, 0) +
       chunk(16, 0, 32, 16, 8, 0) + "</file></logo>");
  ASSERT_TRUE(picture.isLoaded());
  EXPECT_EQ(picture.getWidth(), 64);
  EXPECT_EQ(picture.getHeight(), 16);
  ASSERT_EQ(picture.getImageMapCount(), 2);
  struct Case {
    // The halves are listed right before left for the first picture and at scattered destinations,
    // so a mix-up of source and destination, or of the order, changes a value here.
    int map, cell, x1, x2, dx;
  } cases[] = {{0, 0, 16, 32, 0}, {0, 1, 0, 16, 48}, {1, 0, 0, 16, 16}, {1, 1, 16, 32, 8}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.map << "/" << c.cell);
    ImageMap *m = picture.getImageMap(c.map);
    ASSERT_TRUE(m->isLoaded());
    ASSERT_EQ(m->getCellCount(), 2);
    const ImageMapCell &cell = m->getCell(c.cell);
    EXPECT_EQ(cell.x1, c.x1);
    EXPECT_EQ(cell.x2, c.x2);
    EXPECT_EQ(cell.y1, 0);
    EXPECT_EQ(cell.y2, 16);
    EXPECT_EQ(cell.cropOffsetX, 0);
    EXPECT_EQ(cell.origWidth, 16);
    EXPECT_EQ(cell.scaleFromRaw, 1.0);
    ASSERT_EQ(picture.getDestinations(c.map).size(), 2u);
    // The destination of a cell is found under the cell's own index.
    EXPECT_EQ(picture.getDestinations(c.map)[c.cell], std::make_pair(c.dx, 0));
  }
  // An index outside the maps gives null or an empty list instead of a failure.
  EXPECT_EQ(picture.getImageMap(2), nullptr);
  EXPECT_TRUE(picture.getDestinations(-1).empty());
}

TEST_F(TiledPictureTest, DrawsEveryChunkInFileThenChunkOrder) {
  load("<logo width=\"64\" height=\"16\">"
       "<file name=\"redgreen\">" + chunk(16, 0, 32, 16, 0, 0) + chunk(0, 0, 16, 16, 48, 0) +
       "</file><file name=\"bluewhite\">" + chunk(0, 0, 16, 16, 16, 0) +
       chunk(16, 0, 32, 16, 8, 0) + "</file></logo>");
  // Drawn from y 24, the 16 rows end at 39, so the samples at y 20 and y 40 lie just outside.
  // Column 40 falls in the gap between the blue chunk, which ends at 31, and the red one, which
  // begins at 48.
  Pixels px = drawn([&] { picture.draw(0, 24, 1.0f); });
  struct Case {
    int x, y;
    uint32_t colour;
  } cases[] = {
      {4, 32, GREEN}, {56, 32, RED}, {28, 32, BLUE},
      // The last chunk lies over the first two.
      {12, 32, WHITE}, {20, 32, WHITE},
      {40, 32, CLEAR}, {4, 20, CLEAR}, {4, 40, CLEAR},
  };
  for (const Case &c : cases)
    EXPECT_EQ(px.at(c.x, c.y), c.colour) << c.x << "," << c.y;
}

TEST_F(TiledPictureTest, IncompleteEntriesAreSkippedWithoutShiftingTheOthers) {
  // The file without a name gives no map at all. In the second file the chunk without dstY and the
  // element that is not a chunk are passed over, so the last chunk becomes cell 1 with destination
  // 20.
  load("<logo width=\"64\" height=\"16\">"
       "<file>" + chunk(0, 0, 16, 16, 0, 0) + "</file>"
       "<file name=\"redgreen\">" + chunk(0, 0, 16, 16, 0, 0) +
       "<chunk srcX1=\"16\" srcY1=\"0\" srcX2=\"32\" srcY2=\"16\" dstX=\"40\"/>"
       "<tile srcX1=\"16\" srcY1=\"0\" srcX2=\"32\" srcY2=\"16\" dstX=\"40\" dstY=\"0\"/>" +
       chunk(16, 0, 32, 16, 20, 0) + "</file></logo>");
  ASSERT_EQ(picture.getImageMapCount(), 1);
  ImageMap *m = picture.getImageMap(0);
  ASSERT_EQ(m->getCellCount(), 2);
  EXPECT_EQ(m->getCell(1).x1, 16);
  ASSERT_EQ(picture.getDestinations(0).size(), 2u);
  EXPECT_EQ(picture.getDestinations(0)[1], std::make_pair(20, 0));
  Pixels px = drawn([&] { picture.draw(0, 0, 1.0f); });
  EXPECT_EQ(px.at(8, 8), RED);
  EXPECT_EQ(px.at(24, 8), GREEN);
  // Both skipped entries aimed at x 40, so this pixel would be green if either had been drawn.
  EXPECT_EQ(px.at(44, 8), CLEAR);
}

TEST_F(TiledPictureTest, ABackgroundLoadDrawsAsALoadDoes) {
  load("<logo width=\"64\" height=\"16\">"
       "<file name=\"redgreen\">" + chunk(16, 0, 32, 16, 0, 0) + chunk(0, 0, 16, 16, 48, 0) +
       "</file><file name=\"bluewhite\">" + chunk(0, 0, 16, 16, 16, 0) + "</file></logo>");
  TiledPicture background;
  background.load(folder, "logo", true);
  ASSERT_EQ(background.getImageMapCount(), 2);
  // Still decoding: nothing is uploaded before the first draw.
  for (int i = 0; i < 2; i++)
    EXPECT_TRUE(background.getImageMap(i)->isPending());
  // The plain round is the first draw of the background picture and so has to finish its loading;
  // the scaled round finds it loaded.
  for (bool scaled : {false, true}) {
    SCOPED_TRACE(scaled);
    auto draw = [scaled](TiledPicture &p) {
      if (scaled)
        p.drawScaled(4, 8, 48, 20, 0.75f);
      else
        p.draw(0, 24, 0.75f);
    };
    Pixels want = drawn([&] { draw(picture); });
    Pixels got = drawn([&] { draw(background); });
    EXPECT_TRUE(got.data == want.data);
    // Two blank targets would be equal as well, so the comparison counts only if something was
    // drawn.
    ASSERT_FALSE(opaqueBox(got).empty());
  }
  background.clear();
}

TEST_F(TiledPictureTest, ScaledDrawingMapsTheDeclaredSizeOntoTheRectangle) {
  load("<logo width=\"32\" height=\"16\"><file name=\"redgreen\">" + chunk(0, 0, 16, 16, 0, 0) +
       chunk(16, 0, 32, 16, 16, 0) + "</file></logo>");
  ASSERT_TRUE(picture.isLoaded());
  picture.getImageMap(0)->getGraphic()->setTextureQuality(false);
  struct Case {
    // Each axis has its own factor, the rectangle divided by the declared size. For 32 x 16 drawn
    // into 64 x 16 at y 20 the factors are 2 and 1: red covers columns 0 to 31, green 32 to 63,
    // and the rows run from 20 to 35.
    double x, y, w, h;
    std::vector<std::pair<std::pair<int, int>, uint32_t>> samples;
  } cases[] = {
      // Twice the size: red over 8..40, green from 40, both 8..40 down.
      {8, 8, 64, 32, {{{10, 10}, RED}, {{38, 38}, RED}, {{42, 10}, GREEN}, {{62, 38}, GREEN},
                      {{4, 4}, CLEAR}, {{10, 42}, CLEAR}}},
      // Half the size: 8 x 8 chunks.
      {0, 0, 16, 8, {{{2, 2}, RED}, {{6, 6}, RED}, {{10, 2}, GREEN}, {{14, 6}, GREEN},
                     {{18, 2}, CLEAR}, {{2, 10}, CLEAR}}},
      // Wider than high.
      {0, 20, 64, 16, {{{2, 22}, RED}, {{30, 34}, RED}, {{34, 22}, GREEN}, {{62, 34}, GREEN},
                       {{2, 38}, CLEAR}}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
    Pixels px = drawn([&] { picture.drawScaled(c.x, c.y, c.w, c.h, 1.0f); });
    for (const auto &s : c.samples)
      EXPECT_EQ(px.at(s.first.first, s.first.second), s.second)
          << s.first.first << "," << s.first.second;
  }
}

TEST_F(TiledPictureTest, UnknownSizeLeavesScaledDrawingEmpty) {
  // Without a declared size there is nothing to scale from, so drawScaled() draws nothing, while
  // draw() needs only the chunks and still works.
  load("<logo><file name=\"redgreen\">" + chunk(0, 0, 16, 16, 0, 0) + "</file></logo>");
  ASSERT_TRUE(picture.isLoaded());
  EXPECT_EQ(picture.getWidth(), 0);
  Pixels px = drawn([&] { picture.drawScaled(0, 0, 64, 64, 1.0f); });
  EXPECT_TRUE(opaqueBox(px).empty());
  px = drawn([&] { picture.draw(0, 0, 1.0f); });
  EXPECT_EQ(px.at(8, 8), RED);
}

TEST_F(TiledPictureTest, MissingOrBrokenDescriptionLoadsNothing) {
  picture.load(folder, "absent");
  EXPECT_FALSE(picture.isLoaded());
  // The elements are not closed, so the description as a whole is rejected and the file entry
  // already opened leaves no map behind.
  load("<logo width=\"64\"><file name=\"redgreen\">");
  EXPECT_FALSE(picture.isLoaded());
  EXPECT_EQ(picture.getImageMapCount(), 0);
}

TEST_F(TiledPictureTest, MissingPictureFileKeepsItsCellsButDrawsNothing) {
  load("<logo width=\"64\" height=\"16\"><file name=\"nothere\">" + chunk(0, 0, 16, 16, 0, 0) +
       "</file></logo>");
  // Loaded here means that the description was read; whether a picture file was found is told by
  // its own map.
  ASSERT_TRUE(picture.isLoaded());
  EXPECT_FALSE(picture.getImageMap(0)->isLoaded());
  EXPECT_EQ(picture.getImageMap(0)->getCellCount(), 1);
  Pixels px = drawn([&] {
    picture.draw(0, 0, 1.0f);
    picture.drawScaled(0, 0, 64, 64, 1.0f);
  });
  EXPECT_TRUE(opaqueBox(px).empty());
}

TEST_F(TiledPictureTest, ClearDropsEverything) {
  load("<logo width=\"32\" height=\"16\"><file name=\"redgreen\">" + chunk(0, 0, 16, 16, 0, 0) +
       "</file><file name=\"bluewhite\">" + chunk(0, 0, 16, 16, 16, 0) + "</file></logo>");
  ASSERT_EQ(picture.getImageMapCount(), 2);
  picture.clear();
  EXPECT_FALSE(picture.isLoaded());
  // After clear() index 0 is out of range like any other, and drawing an empty picture does
  // nothing.
  EXPECT_TRUE(picture.getDestinations(0).empty());
  Pixels px = drawn([&] { picture.draw(0, 0, 1.0f); });
  EXPECT_TRUE(opaqueBox(px).empty());
}

} // namespace
