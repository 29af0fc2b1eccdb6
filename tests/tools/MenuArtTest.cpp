/*
 * Writes the menu's atlas, strings and title pictures to a temporary folder and reads them back
 * through ImageMap, ImageMaps and StringTable. SetUp points the game's base path at that folder
 * and drops the path and log singletons, so later getInstance() calls start from the new location.
 * A window is opened before any picture is loaded, and TearDown releases the picture maps before
 * deleting it.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "AssetTreeWriter.h"
#include "tools/SharedTree.h"
#include "KMiscTools.h"
#include "KEngine.h"
#include "KWindow.h"
#include "MenuArt.h"
#include "atlas/ImageMap.h"
#include "atlas/ImageMapCell.h"
#include "atlas/ImageMaps.h"
#include "atlas/NamedCell.h"
#include "data/DebugLog.h"
#include "data/Paths.h"
#include "text/StringTable.h"

namespace {

// The atlas, the strings and the title pictures written by the tool's own
// writers, then read back through the game's readers.
class MenuArtTest : public ::testing::Test {
protected:
  void SetUp() override {
    // An array rather than a pointer to a literal, because mkdtemp writes the final name into it.
    char pattern[] = "/tmp/menuart_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_dir = pattern;
    setenv("XDG_DATA_HOME", (m_dir + "/user").c_str(), 1);
    // The lambda runs only when the cached tree is absent or stale; otherwise the finished copy is
    // reused. Its key must differ from that of a tree with other contents.
    ASSERT_TRUE(sharedtree::copyTree("atlas-strings", m_dir + "/game", [](const std::string &base) {
      AssetTreeWriter writer(base);
      return writer.writeAtlas() && writer.writeStrings();
    }));
    std::vector<std::string> errors;
    // Goes into this test's own copy, after copyTree, so the title pictures are never part of the
    // cached tree.
    ASSERT_TRUE(writeMenuTitlePictures(m_dir + "/game/", errors));
    EXPECT_TRUE(errors.empty());
    KMiscTools::initialize();
    KMiscTools::setBasePath((m_dir + "/game/").c_str());
    Paths::deleteInstance();
    DebugLog::deleteInstance();
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
    m_window = createKWindow(0);
    ASSERT_TRUE(m_window->createGameWindow(640, 480, -1, true, "menu art"));
  }
  void TearDown() override {
    ImageMaps::deleteInstance();
    StringTable::deleteInstance();
    delete m_window;
    Paths::deleteInstance();
    DebugLog::deleteInstance();
    std::system(("rm -rf '" + m_dir + "'").c_str());
  }

  std::string m_dir;
  // Starts null because TearDown also runs after a failed assertion in SetUp, and deleting null
  // does nothing.
  KWindow *m_window = nullptr;
};

TEST_F(MenuArtTest, TitlePicturesLoadAsStandAloneMapsInBothSizes) {
  struct Case {
    const char *file;
    int width, height;
  };
  for (Case c : {Case{"gui_mainscreentitle", MENU_TITLE_WIDTH, MENU_TITLE_HEIGHT},
                 Case{"gui_mainscreentitle_high_res", MENU_TITLE_HIGH_RES_WIDTH, MENU_TITLE_HIGH_RES_HEIGHT}}) {
    ImageMap map(Paths::getInstance()->getGraphicsFolder(), c.file);
    map.setUseMipmaps(false);
    map.load();
    ASSERT_TRUE(map.isLoaded()) << c.file;
    // The file is a lone picture, so a cell spanning all of it is added and selected as index 0
    // before the size is read.
    map.addFullImageCell();
    map.setCell(0);
    EXPECT_EQ(map.getWidth(), c.width) << c.file;
    EXPECT_EQ(map.getHeight(), c.height) << c.file;
  }
}

TEST_F(MenuArtTest, ButtonAndStarCellsAreInTheAtlas) {
  ImageMaps *maps = ImageMaps::getInstance();
  for (const char *name : {"gui_change", "gui_star", "gui_star_small"}) {
    NamedCell *cell = maps->getNamedCell(name);
    ASSERT_NE(cell, nullptr) << name;
    const ImageMapCell &c = cell->map->getCell(cell->index);
    EXPECT_GT(c.width, 0) << name;
    EXPECT_EQ(c.width, c.height) << name << " is square, as the star widgets assume";
  }
}

TEST_F(MenuArtTest, EveryMenuTextReadsBackWithItsPlaceholder) {
  StringTable *strings = StringTable::getInstance();
  for (const auto &entry : menuStrings()) {
    ASSERT_TRUE(strings->hasString(entry.first)) << entry.first;
    // A text with a '%' is only checked for presence, since its stored form holds a placeholder.
    // The "Ann" line below checks one such substitution in full.
    if (std::string(entry.second).find('%') == std::string::npos) {
      EXPECT_EQ(strings->getString(entry.first), entry.second) << entry.first;
    }
  }
  EXPECT_EQ(strings->getString("profilewelcome", "Ann"), "Welcome, Ann!");
  for (const char *shared : {"yes", "no", "ok", "windowtitle", "nottablettablet", "nottabletmouse"})
    EXPECT_TRUE(strings->hasString(shared)) << shared;
}

} // namespace
