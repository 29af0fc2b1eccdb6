/*
 * Runs the whole program inside the test process and steers it from services.onFrame, a callback
 * that gets the frame number. At chosen frames a test skips the logos, opens windows, calls click
 * handlers or queues key events, and some frames later copies what it sees into local variables.
 * These are checked once run() has returned, together with the files or log lines the run left
 * behind. The gaps between frame numbers matter: they give queued input and window transitions
 * time to take effect. Singletons filled while the asset tree is written must be dropped before
 * run().
 */
#include "game/screens/StartupRunSupport.h"

#include <stb_image_write.h>

#include "KWindowSDL.h"
#include "OfficeDemoLevel.h"
#include "core/EatenCountTable.h"
#include "core/Profiles.h"
#include "core/TotalEntitiesEaten.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "entity/ElementEntityRefVarsManager.h"
#include "entity/EntityAICategories.h"
#include "text/StringTable.h"
#include "animation/AnimationDefs.h"
#include "atlas/ImageMaps.h"
#include "world/GrowthCurveManager.h"
#include "entity/looks/SkeletonManager.h"
#include "text/Fonts.h"
#include "widgets/TextButton.h"
#include "input/InputEvent.h"
#include "core/EatenEntry.h"
#include "play/GameWindow.h"
#include "screens/ChangePlayerWindow.h"
#include "screens/EnterNameWindow.h"
#include "screens/GalleryItem.h"
#include "screens/GalleryWindow.h"
#include "screens/GamePaused.h"
#include "screens/SubWindow.h"

namespace {

// Reads in binary so that the same bytes can be written back later. A file that cannot be opened
// gives an empty string, not an error, so a caller that needs the text must check for that.
std::string readText(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The profile screens, the pause menu and a gallery page in the running
// program. With MUNCH_SCREENS_PNG set (a path ending in ".png") the frames
// are also kept as pictures, the screen's name before the extension.
class ScreensInTheProgramTest : public startuprun::StartupRunFixture {
protected:
  // The tree's writers look texts, pictures and kinds up on the way, before
  // the program's folders point at the tree: the program must make its own.
  void SetUp() override {
    StartupRunFixture::SetUp();
    dropWritersLeftovers();
  }
  // Needed again in each test that calls OfficeDemo::writeLevels, since that happens after SetUp
  // has already dropped the first set.
  static void dropWritersLeftovers() {
    StringTable::deleteInstance();
    ImageMaps::deleteInstance();
    Fonts::deleteInstance();
    AnimationDefs::deleteInstance();
    SkeletonManager::deleteInstance();
    ElementEntityDefs::deleteInstance();
    EatenEntityDefs::deleteInstance();
    EntityAICategories::deleteInstance();
    ElementEntityRefVarsManager::deleteInstance();
    GrowthCurveManager::deleteInstance();
  }
  // The cast gives null when the found window is of another type, so the callbacks assert the
  // pointers before using them.
  template <class T> static T *window(const char *name) {
    return dynamic_cast<T *>(Manager::getInstance()->findWindow(name));
  }
  // Draws the frame now and keeps it.
  static void keepPicture(const std::string &suffix) {
    const char *png = getenv("MUNCH_SCREENS_PNG");
    if (!png)
      return;
    Manager *manager = Manager::getInstance();
    // Drawing here makes the pixels read below show the state of this very moment, including
    // changes made earlier in the same callback.
    manager->draw();
    KWindowSDL *sdl = static_cast<KWindowSDL *>(Manager::getEngineWindow());
    const int w = manager->getScreenWidth(), h = manager->getScreenHeight();
    std::vector<uint32_t> pixels((size_t)w * h);
    // On a little-endian machine ABGR8888 lies in memory as the bytes R, G, B, A, the order stb
    // expects for four channels. Rows are w * 4 bytes apart, without padding, both here and in the
    // PNG call.
    if (SDL_RenderReadPixels(sdl->getRenderer(), nullptr, SDL_PIXELFORMAT_ABGR8888, pixels.data(), w * 4) != 0)
      return;
    std::string file = png;
    // The suffix goes before the last dot: "shots.png" with "_pause" becomes "shots_pause.png". A
    // name without a dot gets it at the end.
    const size_t dot = file.rfind('.');
    file.insert(dot == std::string::npos ? file.size() : dot, suffix);
    EXPECT_NE(stbi_write_png(file.c_str(), w, h, 4, pixels.data(), w * 4), 0) << file;
  }
  // Leaves the logos for good, as their end would.
  static void skipLogos() {
    Manager *manager = Manager::getInstance();
    manager->getLogoScreens()->setVisible(false);
    manager->getLogoScreens()->setAlwaysActive(false);
  }
  // Queues a press and its release together. SDL copies each event, so the local one may go out of
  // scope, but the program sees them only when it next reads its queue. Look for the effect in a
  // later frame. Only the scancode is filled in; the key symbol stays zero.
  static void pushKey(SDL_Scancode code) {
    for (bool down : {true, false}) {
      SDL_Event e;
      SDL_zero(e);
      e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
      e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
      e.key.keysym.scancode = code;
      SDL_PushEvent(&e);
    }
  }
};

// A player made, chosen and kept: the list file the next start reads names
// the new player as the active one.
TEST_F(ScreensInTheProgramTest, AProfileIsMadeAndChosen) {
  bool listed = false, typed = false;
  services.quitAfter = 120;
  services.onFrame = [&](int frame) {
    ChangePlayerWindow *list = window<ChangePlayerWindow>("changeplayerwindow");
    EnterNameWindow *name = window<EnterNameWindow>("enternamewindow");
    // A failed ASSERT leaves only this call of the callback. The failure is recorded, but the run
    // goes on to its last frame.
    ASSERT_NE(list, nullptr);
    ASSERT_NE(name, nullptr);
    if (frame == 3) {
      skipLogos();
      list->setAlwaysActive(true);
      // The rows are refreshed before one of them is selected, and the window is shown last.
      list->refreshList();
      list->selectActiveProfile();
      list->setVisible(true);
    } else if (frame == 10) {
      list->onButtonClicked(list->getNewPlayerButton());
    } else if (frame == 40) {
      keepPicture("_changeplayer_newname");
      for (SDL_Scancode key : {SDL_SCANCODE_Z, SDL_SCANCODE_O, SDL_SCANCODE_R, SDL_SCANCODE_A})
        pushKey(key);
    } else if (frame == 42) {
      // Two frames after the four keys were queued, the field must hold them in lower case. Return
      // is pushed only after the text has been read.
      typed = name->getText() == "zora";
      pushKey(SDL_SCANCODE_RETURN);
    } else if (frame == 80) {
      listed = list->getSelectedName() == "zora" && list->isAlwaysActive();
      keepPicture("_changeplayer");
      list->onButtonClicked(list->getDoneButton());
    }
  };
  EXPECT_EQ(run(), 0);
  EXPECT_TRUE(typed) << "the letters reached the name field";
  EXPECT_TRUE(listed) << "the new row is selected";
  std::string active;
  std::vector<std::string> files;
  Paths::listFiles(m_userFolder, files);
  std::string listFile;
  // The file is known only by its ending. The size test comes first, so the subtraction cannot
  // wrap for short names, and it asks for at least one character before the eight of "p123.xml".
  for (const std::string &f : files)
    if (f.size() > 8 && f.compare(f.size() - 8, 8, "p123.xml") == 0)
      listFile = f;
  ASSERT_FALSE(listFile.empty());
  XmlDocument list;
  list.loadFile(m_userFolder + listFile);
  ASSERT_TRUE(list.isLoaded());
  list.getRoot().getString("active", active);
  EXPECT_EQ(active, "zora");
}

// Frame 3 loads the level, Escape at 30 pauses it and P at 60 resumes it, each checked thirty
// frames later. From frame 90 the level is hidden and the gallery takes its place, with eaten
// counts made up for it.
TEST_F(ScreensInTheProgramTest, PauseMenuOverALevelAndAGalleryPage) {
  std::vector<std::string> errors;
  ASSERT_TRUE(OfficeDemo::writeLevels(startuprun::assetTree(), errors));
  dropWritersLeftovers();
  bool pausedShown = false, resumed = false, tilesDrawn = false;
  services.quitAfter = 200;
  services.onFrame = [&](int frame) {
    GameWindow *game = GameWindow::getInstance();
    GamePaused *paused = window<GamePaused>("gamepaused");
    GalleryWindow *gallery = window<GalleryWindow>("gallerywindow");
    ASSERT_NE(game, nullptr);
    ASSERT_NE(paused, nullptr);
    ASSERT_NE(gallery, nullptr);
    if (frame == 3) {
      skipLogos();
      game->loadLevel(OfficeDemo::kMultiLevelName, 1, 0);
      game->setVisible(true);
      game->setAlwaysActive(true);
    } else if (frame == 30) {
      pushKey(SDL_SCANCODE_ESCAPE);
    } else if (frame == 60) {
      // Asking for no transition as well means the menu has to be fully in place, not just on its
      // way in.
      pausedShown = game->isPaused() && paused->isVisible() && !paused->getTransition();
      keepPicture("_pause");
      pushKey(SDL_SCANCODE_P);
    } else if (frame == 90) {
      resumed = !game->isPaused() && !paused->isVisible();
      game->setVisible(false);
      game->setAlwaysActive(false);
      // Every office kind eaten a few times, one of them never.
      TotalEntitiesEaten *eaten = TotalEntitiesEaten::getInstance();
      // n counts only the entries of world 0 that have an entity, because && stops before n++ for
      // the others. The third finds n at 2 and is skipped. n has already grown when the amount is
      // worked out, so the first four get 7, 14, nothing and 28.
      int n = 0;
      for (const auto &named : eaten->getGalleryTable()->getEntries())
        if (named.second->entity && named.second->entity->getWorldIndex() == 0 && n++ != 2)
          eaten->addEaten(named.second->entity->getEatenKindIndex(), n * 7);
      eaten->snapshot();
      gallery->setWorld(0);
      gallery->buildPages();
      gallery->setAlwaysActive(true);
      gallery->setVisible(true);
    } else if (frame == 95) {
      if (SubWindow *page = gallery->getPage(0)) {
        // Takes the fifth tile, or the last one on a shorter page: with three tiles the index is
        // 2.
        GalleryItem *tile = page->getItems()[std::min<size_t>(4, page->getItems().size() - 1)];
        const int x = (int)tile->canvasToScreenXf((tile->getContentLeft() + tile->getContentRight()) / 2.0f);
        const int y = (int)tile->canvasToScreenYf((tile->getContentTop() + tile->getContentBottom()) / 2.0f);
        // The pointer itself where a display takes it, and in the tree.
        SDL_WarpMouseInWindow(static_cast<KWindowSDL *>(Manager::getEngineWindow())->getSDLWindow(), x, y);
        Manager::getInstance()->getRoot()->onMouseMove(x, y, 0, true);
      }
    } else if (frame == 130) {
      // The count is checked first, so page 0 is touched only when there is one.
      tilesDrawn = gallery->getPageCount() > 0 && gallery->getPage(0)->isVisible();
      keepPicture("_gallery");
    }
  };
  EXPECT_EQ(run(), 0);
  EXPECT_TRUE(pausedShown) << "Escape paused the level under the menu";
  EXPECT_TRUE(resumed) << "P resumed it";
  EXPECT_TRUE(tilesDrawn);
}

// Start-up and level scripts that never end, and the strict-globals idiom
// that makes every missing name an error, in the running program: each
// runaway is stopped with a line, the missing multi-level script starts
// nothing, and the level plays on.
TEST_F(ScreensInTheProgramTest, RunawayAndStrictScriptsLeaveTheGamePlaying) {
  std::vector<std::string> errors;
  ASSERT_TRUE(OfficeDemo::writeLevels(startuprun::assetTree(), errors));
  dropWritersLeftovers();
  const std::string folder = startuprun::assetTree() + "assets/editabledirect/scripts/";
  // Puts a script's old text back when the test is left, also through a failed ASSERT. Both texts
  // are read before either file is overwritten below.
  struct Restore {
    std::string path, text;
    ~Restore() { std::ofstream(path, std::ios::binary | std::ios::trunc) << text; }
  } tips{folder + "tips.lua", readText(folder + "tips.lua")},
      levels{folder + "scriptlevels.lua", readText(folder + "scriptlevels.lua")};
  ASSERT_FALSE(tips.text.empty());
  std::string scripts = levels.text;
  for (const auto &change : std::vector<std::pair<std::string, std::string>>{
           // The first room's script; the level has no multi-level script.
           {"  setScriptVariable(\"pc_level2_room\", \"side\")", "  while true do end"}}) {
    // If the script no longer holds this line, the test stops here instead of running without its
    // endless loop.
    const size_t at = scripts.find(change.first);
    ASSERT_NE(at, std::string::npos) << change.first;
    scripts.replace(at, change.first.size(), change.second);
  }
  // Added at the end, so the script's own definitions are in place first. __index is asked only
  // for names _G lacks, and level 2 puts the error at the line that read the name.
  scripts += "\nsetmetatable(_G, {__index = function(_, k) error('undefined ' .. k, 2) end})\n";
  // Both streams are temporaries, closed at the end of their statements, so the files are complete
  // before run() starts.
  std::ofstream(levels.path, std::ios::binary | std::ios::trunc) << scripts;
  std::ofstream(tips.path, std::ios::binary | std::ios::trunc) << tips.text << "\nwhile true do end\n";

  // Equal starting values make the final comparison fail if the callback never reaches frames 10
  // and 40.
  double playedAt10 = -1.0, playedAt40 = -1.0;
  services.quitAfter = 45;
  services.onFrame = [&](int frame) {
    GameWindow *game = GameWindow::getInstance();
    ASSERT_NE(game, nullptr);
    if (frame == 3) {
      skipLogos();
      game->loadLevel(OfficeDemo::kMultiLevelName, 1, 0);
      game->setVisible(true);
      game->setAlwaysActive(true);
    } else if (frame == 10) {
      playedAt10 = game->getPlayTime();
    } else if (frame == 40) {
      playedAt40 = game->getPlayTime();
    }
  };
  EXPECT_EQ(run(), 0);
  EXPECT_GT(playedAt40, playedAt10) << "the level plays on";
  std::vector<std::string> stopped;
  for (const std::string &line : logLines())
    if (line.find("ran past") != std::string::npos)
      stopped.push_back(line);
  // The count must hold before the two lines are indexed. Their order matters too: the start-up
  // script is stopped first, the level's script second.
  ASSERT_EQ(stopped.size(), 2u);
  EXPECT_NE(stopped[0].find("tips.lua:"), std::string::npos) << stopped[0];
  EXPECT_EQ(stopped[1].find("lua_resume ERROR: "), 0u) << stopped[1];
  EXPECT_NE(stopped[1].find("scriptlevels.lua:"), std::string::npos) << stopped[1];
}

} // namespace
