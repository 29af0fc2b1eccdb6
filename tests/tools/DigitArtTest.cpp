/*
 * Writes the atlas into a temporary game folder and checks the number font against it, first by
 * comparing each glyph's cell with the font's own measures, then by drawing a number into an
 * offscreen target and measuring the painted area. The fixture must redirect the base path and
 * drop the old instances before a test asks for the atlas.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "AssetTreeWriter.h"
#include "tools/SharedTree.h"
#include "DigitArt.h"
#include "KEngine.h"
#include "KGraphicSDL.h"
#include "KMiscTools.h"
#include "KWindow.h"
#include "KWindowSDL.h"
#include "atlas/ImageMap.h"
#include "atlas/ImageMaps.h"
#include "atlas/NamedCell.h"
#include "data/DebugLog.h"
#include "data/Paths.h"
#include "maths/Colour.h"
#include "play/BitmapDigitFont.h"
#include "play/BitmapNumberManager.h"

namespace {

// The tool's atlas written into a temporary game folder and read back
// through the game's atlas registry over a headless window.
class DigitArtTest : public ::testing::Test {
protected:
  void SetUp() override {
    char pattern[] = "/tmp/digitart_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_dir = pattern;
    setenv("XDG_DATA_HOME", (m_dir + "/user").c_str(), 1);
    ASSERT_TRUE(sharedtree::copyTree("atlas", m_dir + "/game/", [](const std::string &base) {
      AssetTreeWriter writer(base);
      return writer.writeAtlas();
    }));
    KMiscTools::initialize();
    // Set before the instances below are dropped, so the ones created next are built on the
    // temporary folder.
    KMiscTools::setBasePath((m_dir + "/game/").c_str());
    Paths::deleteInstance();
    DebugLog::deleteInstance();
    ImageMaps::deleteInstance();
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
    m_window = createKWindow(0);
    ASSERT_TRUE(m_window->createGameWindow(640, 480, -1, true, "digits"));
  }
  void TearDown() override {
    // Holders of pictures go before the window, because SDL destroys a renderer's textures
    // together with the renderer.
    BitmapNumberManager::deleteInstance();
    ImageMaps::deleteInstance();
    delete m_window;
    Paths::deleteInstance();
    DebugLog::deleteInstance();
    SDL_Quit();
    if (!m_dir.empty())
      std::system(("rm -rf '" + m_dir + "'").c_str());
  }

  std::string m_dir;
  // Starts as null so that TearDown can delete it even if SetUp stopped early.
  KWindow *m_window = nullptr;
};

TEST_F(DigitArtTest, EveryGlyphOfTheFontIsInTheAtlasAtItsSize) {
  const std::vector<std::string> names = digitCellNames();
  ASSERT_EQ(names.size(), 12u);
  ImageMaps *maps = ImageMaps::getInstance();
  const BitmapDigitFont &font = *BitmapNumberManager::getInstance()->getFont(0);
  for (int glyph = 0; glyph < BitmapDigitFont::GLYPH_COUNT; ++glyph) {
    const std::string &name = font.getPictureName(glyph);
    SCOPED_TRACE(name);
    // The tool's list and the font's glyph indices must run in the same order.
    EXPECT_EQ(names[(size_t)glyph], name);
    NamedCell *cell = maps->getNamedCell(name);
    ASSERT_NE(cell, nullptr);
    cell->select();
    EXPECT_NEAR(cell->map->getUnscaledHeight(), font.getHeight(), 0.01);
    // Whole stored pixels: within two units of the advance.
    EXPECT_NEAR(cell->map->getUnscaledWidth(), font.getAdvance(glyph), 2.0);
  }
}

TEST_F(DigitArtTest, TheFontDrawsTheGlyphsFromTheAtlas) {
  ImageMaps::getInstance();
  KGraphicSDL *target = static_cast<KGraphicSDL *>(createKGraphic());
  ASSERT_TRUE(target->makeRenderTarget(200, 60));
  target->beginRenderToTarget();
  SDL_Renderer *renderer = static_cast<KWindowSDL *>(m_window)->getRenderer();
  // Cleared to zero alpha, so that a pixel with alpha left in it can only come from the drawing.
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
  SDL_RenderClear(renderer);
  // "1,000" at 43.3 pixels is 155.5 pixels wide around x = 100.
  BitmapNumberManager::getInstance()->getFont(0)->draw("1,000", 100, 30, 0, 43.3,
                                                      Colour(1, 1, 1, 1), 1.0);
  target->endRenderToTarget();
  uint32_t *pixels = nullptr;
  ASSERT_TRUE(target->readPixels(&pixels));
  // The bounds start inside out; a right edge still at -1 means that no painted pixel was found.
  int left = 200, right = -1, top = 60, bottom = -1;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 200; ++x)
      if (pixels[y * 200 + x] >> 24) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  // Released before the fatal check below, which would otherwise return without freeing them.
  delete[] pixels;
  delete target;
  ASSERT_GE(right, 0) << "nothing was drawn";
  // Half of 155.5 is 77.75, rounded up to 78, which allows columns 22 to 178. Half of 43.3 is
  // 21.65, rounded up to 22, which allows rows 8 to 52.
  EXPECT_GE(left, 100 - 78);
  EXPECT_LE(right, 100 + 78);
  EXPECT_GT(right - left, 120) << "five glyphs side by side";
  EXPECT_GE(top, 30 - 22);
  EXPECT_LE(bottom, 30 + 22);
}

} // namespace
