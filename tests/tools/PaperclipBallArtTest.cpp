/*
 * Checks that the paperclip ball's pictures come back from the written atlas as mip sets with the
 * expected levels and raw sizes. SetUp makes the temporary folder itself the game's base path,
 * resets the singletons, copies in the cached atlas and opens a window. The test then selects
 * levels through each MipSet, whose currentMap and currentCell say what to measure.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <cstdlib>
#include <string>

#include "AssetTreeWriter.h"
#include "tools/SharedTree.h"
#include "KEngine.h"
#include "KMiscTools.h"
#include "KWindow.h"
#include "PaperclipBallArt.h"
#include "atlas/ImageMap.h"
#include "atlas/ImageMaps.h"
#include "atlas/MipSet.h"
#include "atlas/NamedCell.h"
#include "data/DebugLog.h"
#include "data/Paths.h"
#include "entity/looks/PaperclipColours.h"

namespace {

// The atlas the tool writes, read back through the game's picture lookup.
class PaperclipBallArtTest : public ::testing::Test {
protected:
  void SetUp() override {
    char pattern[] = "/tmp/paperclipart_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_dir = pattern;
    setenv("XDG_DATA_HOME", (m_dir + "/user").c_str(), 1);
    KMiscTools::initialize();
    KMiscTools::setBasePath((m_dir + "/").c_str());
    Paths::deleteInstance();
    DebugLog::deleteInstance();
    // Dropped as well, so that the first lookup in the test builds its maps from the new base
    // path.
    ImageMaps::deleteInstance();
    ASSERT_TRUE(sharedtree::copyTree("atlas", m_dir + "/", [](const std::string &base) {
      AssetTreeWriter writer(base);
      return writer.writeAtlas();
    }));
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
    m_window = createKWindow(0);
    ASSERT_TRUE(m_window->createGameWindow(320, 240, -1, true, "paperclips"));
  }
  void TearDown() override {
    // Runs before the window is deleted, so the maps do not outlive the window they were loaded
    // under.
    ImageMaps::deleteInstance();
    delete m_window;
    Paths::deleteInstance();
    DebugLog::deleteInstance();
    std::system(("rm -rf '" + m_dir + "'").c_str());
  }

  std::string m_dir;
  KWindow *m_window = nullptr;
};

TEST_F(PaperclipBallArtTest, EveryBallPictureIsAMipSetOfSeveralLevels) {
  ImageMaps *maps = ImageMaps::getInstance();
  struct Case {
    const char *name;
    int minLevel, maxLevel;
    double rawWidth;
  } cases[] = {{"paperclip_ball_ball", 4, 6, 4096},       {"paperclip_ball_eyeball", 4, 6, 1152},
               {"paperclip_ball_pupil", 4, 6, 384},       {"paperclip_ball_blink_quarter", 4, 6, 1152},
               {"paperclip_ball_blink_full", 4, 6, 1152}, {"paperclip", 2, 5, 1024}};
  // Ties the table to the generator's list: a seventh picture without a row here fails at once
  // instead of going unchecked.
  ASSERT_EQ(paperclipBallPictureNames().size(), sizeof(cases) / sizeof(cases[0]));
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    MipSet *set = maps->getMipSet(c.name);
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->minLevel, c.minLevel);
    EXPECT_EQ(set->maxLevel, c.maxLevel);
    // Both ends are included, so a range of 4 to 6 requires three levels with no gap.
    for (int level = c.minLevel; level <= c.maxLevel; ++level)
      EXPECT_NE(set->getLevel(level), nullptr) << level;
    // Every level draws at one raw size.
    EXPECT_NEAR(paperclip::smallestLevelWidth(set), c.rawWidth, 1e-9);
    // Selecting a level sets currentMap and currentCell, and setCell must follow before the width
    // is read. For "paperclip" this expects 1024 at level 5, the same as the helper gave above, so
    // changing level does not change the drawn size.
    set->selectLevel(c.maxLevel);
    ASSERT_NE(set->currentMap, nullptr);
    set->currentMap->setCell(set->currentCell);
    EXPECT_NEAR(set->currentMap->getUnscaledWidth(), c.rawWidth, 1e-9);
  }
  // The paperclip keeps its picture's aspect.
  MipSet *clip = maps->getMipSet("paperclip");
  // Needs no null check, as the loop has already asserted this set. The tolerance of 0.01 allows
  // about 10 units of height on a width of 1024.
  clip->selectMinLevel();
  clip->currentMap->setCell(clip->currentCell);
  EXPECT_NEAR(clip->currentMap->getUnscaledHeight() / clip->currentMap->getUnscaledWidth(),
              paperclip::kAspect, 0.01);
}

} // namespace
