/*
 * Checks the arrow and reticle pictures pixel by pixel after a round trip through a written atlas.
 * The fixture builds an atlas tree in a fresh temporary folder, points the game's path lookup at
 * it, opens a small window and decodes the atlas picture itself. A test then asks for a cell by
 * name: the registry gives the rectangle, the decoded picture gives the bytes, and the test
 * measures that copy.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "ArrowArt.h"
#include "AssetTreeWriter.h"
#include "tools/SharedTree.h"
#include "KEngine.h"
#include "KImage.h"
#include "KMiscTools.h"
#include "KWindow.h"
#include "atlas/ImageMap.h"
#include "atlas/ImageMapCell.h"
#include "atlas/ImageMaps.h"
#include "atlas/NamedCell.h"
#include "data/DebugLog.h"
#include "data/Paths.h"

namespace {

// One cell of the written atlas as the game finds it: its rectangle from
// the atlas registry, its pixels from the decoded atlas picture.
struct CellPixels {
  int width = 0, height = 0;
  std::vector<unsigned char> rgba;
  // Rows are packed with four bytes a pixel: in a cell 10 wide, pixel (3, 2) starts at byte (2 *
  // 10 + 3) * 4 = 92. The coordinates must lie inside the cell.
  const unsigned char *at(int x, int y) const { return &rgba[((size_t)y * width + x) * 4]; }
  int alpha(int x, int y) const { return at(x, y)[3]; }
  bool opaque(int x, int y) const { return alpha(x, y) > 128; }
};

class ArrowArtTest : public ::testing::Test {
protected:
  void SetUp() override {
    char pattern[] = "/tmp/arrowart_XXXXXX";
    // mkdtemp fills in the XXXXXX in place, so the pattern is a writable array and is copied to
    // m_dir only afterwards.
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_dir = pattern;
    setenv("XDG_DATA_HOME", (m_dir + "/user").c_str(), 1);
    ASSERT_TRUE(sharedtree::copyTree("atlas", m_dir + "/game/", [](const std::string &base) {
      AssetTreeWriter writer(base);
      return writer.writeAtlas();
    }));
    KMiscTools::initialize();
    KMiscTools::setBasePath((m_dir + "/game/").c_str());
    // Dropped once the new user folder and base path are set, so that the next getInstance()
    // starts from them and not from an earlier test's tree.
    Paths::deleteInstance();
    DebugLog::deleteInstance();
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
    m_window = createKWindow(0);
    ASSERT_TRUE(m_window->createGameWindow(64, 64, -1, true, "arrow art"));

    std::ifstream in(Paths::getInstance()->getGraphicsFolder() + "guiatlas.png", std::ios::binary);
    const std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_TRUE(m_atlas.decodeImage(K_IMAGE_PNG, (const unsigned char *)png.data(), png.size()));
  }
  void TearDown() override {
    // The maps go while the window and its renderer still exist, and the window goes before
    // SDL_Quit.
    ImageMaps::deleteInstance();
    delete m_window;
    SDL_Quit();
    Paths::deleteInstance();
    DebugLog::deleteInstance();
    // TearDown runs even when SetUp stopped early; an empty m_dir means that no folder was made.
    if (!m_dir.empty())
      std::system(("rm -rf '" + m_dir + "'").c_str());
  }

  // Copies one cell out of the page, with x2 and y2 exclusive. An unknown name records a failure
  // and gives a cell of size 0, so callers assert the width before they read pixels.
  CellPixels cell(const std::string &name) {
    CellPixels out;
    NamedCell *named = ImageMaps::getInstance()->getNamedCell(name);
    EXPECT_NE(named, nullptr) << name;
    if (!named)
      return out;
    const ImageMapCell &c = named->map->getCell(named->index);
    out.width = c.x2 - c.x1;
    out.height = c.y2 - c.y1;
    const unsigned char *atlas = (const unsigned char *)m_atlas.getPixels();
    for (int y = c.y1; y < c.y2; ++y)
      for (int x = c.x1; x < c.x2; ++x)
        for (int k = 0; k < 4; ++k)
          out.rgba.push_back(atlas[((size_t)y * m_atlas.getWidth() + x) * 4 + k]);
    return out;
  }

  std::string m_dir;
  KWindow *m_window = nullptr;
  KImage m_atlas;
};

// Tinting multiplies: anything but white would shift the target's colour.
TEST_F(ArrowArtTest, EveryArrowPictureIsWhiteWhereItShows) {
  const std::vector<std::string> names = arrowCellNames();
  // The loop below sees only the names in the list, so a picture dropped from it would go
  // unnoticed without this check.
  for (const char *needed : {"helperarrow", "helperarrowback", "reticle"})
    EXPECT_NE(std::find(names.begin(), names.end(), needed), names.end()) << needed;
  for (const std::string &name : names) {
    CellPixels p = cell(name);
    ASSERT_GT(p.width, 0) << name;
    int shown = 0;
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x)
        if (p.opaque(x, y)) {
          ++shown;
          for (int k = 0; k < 3; ++k)
            ASSERT_EQ(p.at(x, y)[k], 255) << name << " at " << x << "," << y;
        }
    // A blank picture would pass the white check with nothing to compare. A 64 by 64 cell needs
    // more than 4096 / 10 = 409 opaque pixels.
    EXPECT_GT(shown, p.width * p.height / 10) << name;
  }
}

TEST_F(ArrowArtTest, TheArrowPointsRightAndItsUnderlayCoversIt) {
  CellPixels arrow = cell("helperarrow");
  CellPixels back = cell("helperarrowback");
  ASSERT_GT(arrow.width, 0);
  // Drawn centred at one scale, the two line up only in one frame size.
  ASSERT_EQ(back.width, arrow.width);
  ASSERT_EQ(back.height, arrow.height);

  // The tip: the rightmost opaque pixel lies on the middle row.
  int tipX = -1, tipY = -1;
  // The break leaves only the inner loop; the test of tipX in the outer condition ends the scan.
  // tipY is the topmost opaque pixel of that column.
  for (int x = arrow.width - 1; x >= 0 && tipX < 0; --x)
    for (int y = 0; y < arrow.height; ++y)
      if (arrow.opaque(x, y)) {
        tipX = x;
        tipY = y;
        break;
      }
  ASSERT_GE(tipX, 0);
  EXPECT_GT(tipX, arrow.width * 3 / 4);
  EXPECT_NEAR(tipY, arrow.height / 2, 2);
  // The head is wider than the tail.
  auto columnHeight = [&](int x) {
    int n = 0;
    for (int y = 0; y < arrow.height; ++y)
      n += arrow.opaque(x, y) ? 1 : 0;
    return n;
  };
  // At a width of 64 this compares column 38, in the head, with column 16, in the tail.
  EXPECT_GT(columnHeight(arrow.width * 3 / 5), columnHeight(arrow.width / 4) * 3 / 2);
  // An empty tail column would satisfy the comparison above, so it is ruled out here.
  EXPECT_GT(columnHeight(arrow.width / 4), 0);

  int arrowCount = 0, backCount = 0;
  for (int y = 0; y < arrow.height; ++y)
    for (int x = 0; x < arrow.width; ++x) {
      arrowCount += arrow.opaque(x, y) ? 1 : 0;
      backCount += back.opaque(x, y) ? 1 : 0;
      if (arrow.opaque(x, y)) {
        EXPECT_GE(back.alpha(x, y), arrow.alpha(x, y)) << x << "," << y;
      }
    }
  // The underlay must show around the arrow: 400 arrow pixels ask for more than 500 in the
  // underlay.
  EXPECT_GT(backCount, arrowCount * 5 / 4);
}

// The game turns the one piece by 0, 90, 180 and 270 degrees for the four
// corners, so the piece must be the top-left one.
TEST_F(ArrowArtTest, TheReticleIsATopLeftCorner) {
  CellPixels r = cell("reticle");
  ASSERT_GT(r.width, 0);
  ASSERT_EQ(r.width, r.height);
  const int n = r.width;
  int top = 0, left = 0, bottomRight = 0;
  // Samples the middle half of the top and left bars, a sixth of the way in. With n = 64, i runs
  // from 16 to 47 along row 10 and column 10, and all 32 samples must be opaque.
  for (int i = n / 4; i < n * 3 / 4; ++i) {
    top += r.opaque(i, n / 6) ? 1 : 0;
    left += r.opaque(n / 6, i) ? 1 : 0;
  }
  // Stricter than opaque(): even a faint pixel in the bottom right quarter counts.
  for (int y = n / 2; y < n; ++y)
    for (int x = n / 2; x < n; ++x)
      bottomRight += r.alpha(x, y) > 0 ? 1 : 0;
  EXPECT_EQ(top, n / 2);
  EXPECT_EQ(left, n / 2);
  EXPECT_EQ(bottomRight, 0);
}

} // namespace
