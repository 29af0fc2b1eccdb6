/*
 * Writes a full asset tree with the water demo levels into a temporary folder, points the game's
 * readers at it and checks the result. SetUp redirects the user folder and the base path before
 * the tests use the readers, and TearDown drops the singletons before removing the files. One test
 * opens a window and compares pixels across the edges where pictures repeat; the other loads both
 * demo levels and checks their seas, creatures and log.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <cstdlib>
#include <string>
#include <vector>

#include "AssetTreeWriter.h"
#include "KEngine.h"
#include "KGraphicSDL.h"
#include "KMiscTools.h"
#include "KWindow.h"
#include "WaterArt.h"
#include "WaterDemoLevel.h"
#include "animation/AnimationDefs.h"
#include "atlas/ImageMap.h"
#include "atlas/ImageMapCell.h"
#include "atlas/ImageMaps.h"
#include "atlas/NamedCell.h"
#include "entity/ScriptableEntities.h"
#include "data/DebugLog.h"
#include "data/Paths.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "entity/ElementEntityRefVarsManager.h"
#include "entity/EntityAICategories.h"
#include "entity/water/WaterArea.h"
#include "entity/water/WaterAreaList.h"
#include "entity/water/WaterTileImages.h"
#include "world/SpecialZoom.h"
#include "world/ElementEngine.h"
#include "world/Level.h"
#include "world/MultiLevel.h"

namespace {

// The tree with the water's pictures and its demo levels, written into a
// folder of the test's own and read back with the game's readers.
class WaterAssetsTest : public ::testing::Test {
protected:
  void SetUp() override {
    // mkdtemp writes the finished name over the X's, so the pattern must be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/waterassets_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    // Set only once the folder exists; TearDown runs even after a failed SetUp and takes an empty
    // m_dir to mean there is nothing to remove.
    m_dir = pattern;
    setenv("XDG_DATA_HOME", (m_dir + "/user").c_str(), 1);
    // Dropped after the environment changes, so a log made later is created under the new setting.
    DebugLog::deleteInstance();
    AssetTreeWriter tree(m_dir + "/game");
    ASSERT_TRUE(tree.writeAll());
    std::vector<std::string> errors;
    ASSERT_TRUE(waterdemo::writeWaterDemoLevels(m_dir + "/game", errors));
    EXPECT_TRUE(errors.empty());
    KMiscTools::initialize();
    KMiscTools::setBasePath((m_dir + "/game/").c_str());
    // Dropped after the base path changes, so that the next instance starts from the new folder.
    Paths::deleteInstance();
  }
  void TearDown() override {
    // Objects kept past the test would carry data from a folder about to be deleted into the next
    // one.
    WaterTileImages::deleteInstance();
    ScriptableEntities::deleteInstance();
    ElementEntityDefs::deleteInstance();
    EatenEntityDefs::deleteInstance();
    EntityAICategories::deleteInstance();
    ElementEntityRefVarsManager::deleteInstance();
    SpecialZoom::deleteInstance();
    AnimationDefs::deleteInstance();
    ImageMaps::deleteInstance();
    DebugLog::deleteInstance();
    Paths::deleteInstance();
    if (!m_dir.empty()) {
      EXPECT_EQ(std::system(("rm -rf '" + m_dir + "'").c_str()), 0);
    }
  }

  KWindow *openWindow() {
    // Non-fatal checks, because GoogleTest's ASSERT macros cannot be used in a function that
    // returns a value. The caller owns the window and deletes it.
    EXPECT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
    KWindow *window = createKWindow(0);
    EXPECT_TRUE(window->createGameWindow(320, 240, -1, true, "water"));
    return window;
  }

  // The largest step of any colour channel between the last column and the
  // first (across) or the last row and the first (down), against the
  // largest step between neighbours inside.
  static void expectSeamless(KGraphicSDL *graphic, const std::string &name, bool down) {
    uint32_t *raw = nullptr;
    // A failure here leaves only this helper; the calling test goes on to its next picture.
    ASSERT_TRUE(graphic->readPixels(&raw)) << name;
    const int w = (int)graphic->getPixelWidth(), h = (int)graphic->getPixelHeight();
    // Compares the four 8-bit channels and returns the largest difference: 0x10203040 against
    // 0x10253040 gives 5, from the one channel that differs.
    auto step = [](uint32_t a, uint32_t b) {
      int most = 0;
      for (int shift = 0; shift < 32; shift += 8)
        most = std::max(most, std::abs((int)(a >> shift & 255) - (int)(b >> shift & 255)));
      return most;
    };
    // Both maxima run over the whole picture, so the seam is measured against the sharpest
    // neighbouring step in any row, not just its own.
    int inside = 0, seam = 0;
    for (int y = 0; y < h; ++y) {
      for (int x = 1; x < w; ++x)
        inside = std::max(inside, step(raw[y * w + x], raw[y * w + x - 1]));
      seam = std::max(seam, step(raw[y * w], raw[y * w + w - 1]));
    }
    // Allows two levels more than the picture's own contrast: with an inside step of 6, a seam of
    // 8 passes and 9 fails.
    EXPECT_LE(seam, inside + 2) << name << " across";
    if (down) {
      int seamDown = 0, insideDown = 0;
      for (int x = 0; x < w; ++x) {
        for (int y = 1; y < h; ++y)
          insideDown = std::max(insideDown, step(raw[y * w + x], raw[(y - 1) * w + x]));
        seamDown = std::max(seamDown, step(raw[x], raw[(h - 1) * w + x]));
      }
      EXPECT_LE(seamDown, insideDown + 2) << name << " down";
    }
    delete[] raw;
  }

  std::string m_dir;
};

TEST_F(WaterAssetsTest, TheWaterPicturesLoadAndRepeatWithoutASeam) {
  KWindow *window = openWindow();
  {
    WaterTileImages *tiles = WaterTileImages::getInstance();
    struct Picture {
      const char *name;
      ImageMap *map;
      // False for pictures checked across only, here the two foams, whose top and bottom need not
      // match.
      bool down;
    } pictures[] = {{"tilewaterclay", tiles->getTileClay(), true},
                    {"tilewatercell", tiles->getTileCell(), true},
                    {"waterfoamclay", tiles->getFoamClay(), false},
                    {"waterfoamcell", tiles->getFoamCell(), false},
                    {"white", tiles->getWhitePicture(), true}};
    for (const Picture &p : pictures) {
      ASSERT_NE(p.map, nullptr) << p.name;
      ASSERT_NE(p.map->getGraphic(), nullptr) << p.name;
      EXPECT_GT(p.map->getWidth(), 0) << p.name;
      expectSeamless(p.map->getGraphic(), p.name, p.down);
    }
    // The far strips are cells of the atlas whose tiles meet edge to edge.
    ImageMaps *maps = ImageMaps::getInstance();
    maps->setAllNeeded(true);
    maps->loadNeededMaps(false);
    for (const std::string &name : waterart::waterStripCellNames()) {
      NamedCell *cell = maps->getNamedCell(name);
      ASSERT_NE(cell, nullptr) << name;
      const ImageMapCell &box = cell->map->getCell(cell->index);
      EXPECT_GT(box.origWidth, 0) << name;
      EXPECT_GT(box.origHeight, 0) << name;
    }
    for (const waterart::WaterPicture &p : waterart::drawWaterPictures()) {
      const Canvas &c = p.canvas;
      // Samples rows 0, 7, 14 and so on, and compares the alpha of the first and last columns.
      for (int y = 0; y < c.height(); y += 7) {
        const Rgba a = c.pixel(0, y), b = c.pixel(c.width() - 1, y);
        EXPECT_NEAR(a.a, b.a, 0.1) << p.name << " row " << y;
      }
    }
  }
  // Pictures go before the window, and the window before SDL, since textures cannot outlive the
  // renderer that made them.
  WaterTileImages::deleteInstance();
  ImageMaps::deleteInstance();
  delete window;
  SDL_Quit();
}

TEST_F(WaterAssetsTest, TheSideWaterDemoLoadsWithOneWideSeaPerLook) {
  MultiLevel multi(nullptr);
  multi.load(waterdemo::kMultiLevelName);
  ASSERT_EQ(multi.getNumLevels(), 2);
  // Indexed by level, as are the names: level 0 has art type 1, and level 1 has type 2 and the
  // clay look.
  const int artTypes[] = {1, 2};
  for (int i = 0; i < 2; ++i) {
    Level *level = multi.getLevel(i);
    EXPECT_EQ(level->getName(), waterdemo::kSubLevelNames[i]);
    EXPECT_EQ(level->getViewType(), 1);
    EXPECT_EQ(level->getArtType(), artTypes[i]);
    EXPECT_FALSE(level->getGooStarts().empty());
    WaterAreaList *water = WaterAreaList::of(level);
    ASSERT_NE(water, nullptr);
    ASSERT_EQ(water->getNumAreas(), 1);
    WaterArea *sea = water->getArea(0);
    EXPECT_EQ(sea->getTopLeft().x, waterdemo::kLeft);
    EXPECT_EQ(sea->getBottomRight().x, waterdemo::kRight);
    EXPECT_EQ(sea->getStillLine(), waterdemo::kSurface);
    EXPECT_TRUE(sea->hasSurface());
    EXPECT_TRUE(sea->hasPerspectiveSurface());
    EXPECT_TRUE(sea->hasSoftEdges());
    EXPECT_EQ(sea->isClayLook(), i == 1);
    // Swimmers below the surface, walkers on the islands above it.
    std::vector<boost::shared_ptr<ElementEntity>> entities;
    level->getElementEngine()->collectEntities(entities);
    int below = 0, above = 0;
    // The conditional yields one of the two counters itself and the increment applies to that one,
    // so an entity is counted once.
    for (const boost::shared_ptr<ElementEntity> &e : entities)
      (water->isBelowSurface(e->getPosition()) ? below : above)++;
    EXPECT_GE(below, 8);
    EXPECT_GE(above, 2);
  }
  // Read after both levels have loaded, so that messages from either are included.
  const std::string log = [&] {
    std::ifstream in(Paths::getInstance()->getUserFolder() + "debugfile.txt");
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }();
  EXPECT_EQ(log.find("level content"), std::string::npos) << log;
  EXPECT_EQ(log.find("water area"), std::string::npos) << log;
}

} // namespace
