/*
 * Has the tool write only the atlas and the strings into a temporary folder, then reads them back
 * through the game's own singletons. The fixture points the paths at that folder and opens a
 * window before a test first asks for PowerHats, ImageMaps or StringTable. The badge test uses no
 * fixture: it inspects the drawn canvases directly, before any packing.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>

#include "AssetTreeWriter.h"
#include "tools/SharedTree.h"
#include "KEngine.h"
#include "KMiscTools.h"
#include "KWindow.h"
#include "WorldSelectArt.h"
#include "atlas/ImageMap.h"
#include "atlas/ImageMapCell.h"
#include "atlas/ImageMaps.h"
#include "atlas/NamedCell.h"
#include "core/WorldNames.h"
#include "data/DebugLog.h"
#include "data/Paths.h"
#include "play/CharWorldGUIDraw.h"
#include "play/PowerHats.h"
#include "text/StringTable.h"

namespace {

// The hub's and the level select's pictures and the loading text, written
// by the tool's writers and read back by the game.
class WorldSelectArtTest : public ::testing::Test {
protected:
  void SetUp() override {
    char pattern[] = "/tmp/worldselectart_XXXXXX";
    // mkdtemp replaces the X characters in place, so the pattern has to be a writable array and is
    // copied to m_dir only afterwards.
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_dir = pattern;
    // Set before Paths is made again below, so user data goes into the temporary folder too.
    setenv("XDG_DATA_HOME", (m_dir + "/user").c_str(), 1);
    ASSERT_TRUE(sharedtree::copyTree("atlas-strings", m_dir + "/game", [](const std::string &base) {
      AssetTreeWriter writer(base);
      return writer.writeAtlas() && writer.writeStrings();
    }));
    KMiscTools::initialize();
    KMiscTools::setBasePath((m_dir + "/game/").c_str());
    // Instances left by an earlier test could still hold that test's folder.
    Paths::deleteInstance();
    DebugLog::deleteInstance();
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
    m_window = createKWindow(0);
    ASSERT_TRUE(m_window->createGameWindow(640, 480, -1, true, "world select art"));
  }
  void TearDown() override {
    // Runs even when an assertion in SetUp has failed; m_window is then possibly still null, which
    // delete accepts. The pictures go before the window they were loaded under.
    PowerHats::deleteInstance();
    ImageMaps::deleteInstance();
    StringTable::deleteInstance();
    delete m_window;
    Paths::deleteInstance();
    DebugLog::deleteInstance();
    std::system(("rm -rf '" + m_dir + "'").c_str());
  }

  std::string m_dir;
  KWindow *m_window = nullptr;
};

TEST_F(WorldSelectArtTest, EveryWorldHasItsSquarePictureForTheHubAndTheLevelSelect) {
  PowerHats *hats = PowerHats::getInstance();
  ImageMaps *maps = ImageMaps::getInstance();
  for (int world = 0; world < PowerHats::WORLD_COUNT; ++world) {
    const std::string name = "worlds_" + worldInternalName(world);
    SCOPED_TRACE(name);
    ASSERT_TRUE(maps->namedCellExists(name));
    CharWorldGUIDraw *item = hats->getWorldItem(world);
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(item->picture, maps->getNamedCell(name));
    const ImageMapCell &cell = item->picture->map->getCell(item->picture->index);
    EXPECT_GT(cell.origWidth, 0);
    EXPECT_EQ(cell.origWidth, cell.origHeight) << "drawn into square areas";
  }
  for (const char *name : {"gui_lock", "gui_new"})
    EXPECT_TRUE(maps->namedCellExists(name)) << name;
}

TEST_F(WorldSelectArtTest, LoadingTextReadsBack) {
  // Compares against the writer's own list, so a string added there is tested without a change
  // here.
  for (const auto &entry : worldSelectStrings())
    EXPECT_EQ(StringTable::getInstance()->getString(entry.first), entry.second) << entry.first;
}

// Each world's badge is opaque in the middle, clear in the corners, and
// unlike the others.
TEST(WorldSelectArtPictures, BadgesAreRoundAndTellTheWorldsApart) {
  const std::vector<ArtCell> cells = drawWorldSelectArt();
  const std::vector<std::string> names = worldPictureNames();
  ASSERT_EQ(names.size(), 7u);
  std::set<std::string> colours;
  for (const std::string &name : names) {
    SCOPED_TRACE(name);
    auto found = std::find_if(cells.begin(), cells.end(), [&](const ArtCell &c) { return c.name == name; });
    ASSERT_NE(found, cells.end());
    const Canvas &canvas = found->canvas;
    EXPECT_EQ(found->scaleFromRaw, 0.5);
    EXPECT_GT(canvas.pixel(canvas.width() / 2, canvas.height() / 2).a, 0.99f);
    EXPECT_LT(canvas.pixel(1, 1).a, 0.01f);
    // Samples the middle column 20 rows down. Each channel is cut to a whole number, 0.5 giving
    // 127, so badges whose colours differ by less than one step would count as the same.
    const Rgba edge = canvas.pixel(canvas.width() / 2, 20);
    colours.insert(std::to_string((int)(edge.r * 255)) + "," + std::to_string((int)(edge.g * 255)) + "," +
                   std::to_string((int)(edge.b * 255)));
  }
  EXPECT_EQ(colours.size(), 7u);
}

} // namespace
