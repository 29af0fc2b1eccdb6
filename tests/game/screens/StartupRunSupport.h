#pragma once

// The whole program run on the asset tool's tree, with a hook at the end of
// every frame's update: tests look at the screens there and push the SDL
// events the next frame reads.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "AssetTreeWriter.h"
#include "tools/SharedTree.h"
#include "KMiscTools.h"
#include "atlas/ImageMaps.h"
#include "data/DebugLog.h"
#include "data/Paths.h"
#include "data/XmlDocument.h"
#include "screens/GameShellServices.h"
#include "shell/Manager.h"
#include "shell/ProgramEntry.h"
#include "text/StringTable.h"
#include "windows/Window.h"

namespace startuprun {

// The program's window of this name, if it is one of these.
template <class T> T *screen(const char *name) { return dynamic_cast<T *>(Manager::getInstance()->findWindow(name)); }

// A window the player can use now: shown, its fade over.
inline bool ready(PGUI::Window *w) { return w && w->isVisible() && !w->getTransition(); }

// Shown, fully faded in and taking the input.
inline bool settled(PGUI::Window *w) { return ready(w) && w->isAlwaysActive(); }

// Written once a build (see SharedTree.h); the writers are deterministic.
inline const std::string &assetTree() {
  static std::string dir;
  if (dir.empty()) {
    char pattern[] = "/tmp/startuptree_XXXXXX";
    if (!mkdtemp(pattern))
      return dir;
    dir = pattern;
    std::atexit([] { std::system(("rm -rf '" + dir + "'").c_str()); });
    if (!sharedtree::copyTree("startup", dir + "/game/",
                              [](const std::string &base) { return AssetTreeWriter(base).writeAll(); }))
      ADD_FAILURE() << "the asset tree was not written";
  }
  static const std::string base = dir + "/game/";
  return base;
}

// The game's own services with the frame hook; the hook may ask to quit.
class HookedServices : public GameShellServices {
public:
  std::function<void(int frame)> onFrame;
  // Right after the start-up made its windows, before the first frame.
  std::function<void()> onStarted;
  // Late in each frame's draw, after the mouse cursor (the manager asks
  // for the preview mode then).
  std::function<void()> onDrawn;
  int frames = 0;
  int quitAfter = 2;

  int getScreenPreviewMode() const override {
    if (onDrawn)
      onDrawn();
    return GameShellServices::getScreenPreviewMode();
  }

  void createGameWindows() override {
    GameShellServices::createGameWindows();
    if (onStarted)
      onStarted();
  }
  void updateMusic(double step) override {
    GameShellServices::updateMusic(step);
    int frame = frames++;
    if (onFrame)
      onFrame(frame);
    if (frames == quitAfter)
      quit();
  }
  static void quit() {
    SDL_Event e;
    SDL_zero(e);
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
  }
};

class StartupRunFixture : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_FALSE(assetTree().empty());
    char pattern[] = "/tmp/startupuser_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_dir = pattern;
    setenv("XDG_DATA_HOME", m_dir.c_str(), 1);
    Paths::deleteInstance();
    m_userFolder = Paths::getInstance()->getUserFolder();
    // A later run, so that the run is not verbose and the log shows it all.
    XmlDocument doc;
    XmlElement root("firstruntracker");
    root.setString("firstrunsucceeded", "true");
    root.setString("uploadedfirstdebuglog", "false");
    doc.setRoot(root);
    ASSERT_TRUE(doc.saveFile(m_userFolder + "firstrun.xml"));
    PGUI::setGameServices(&services);
  }
  void TearDown() override {
    PGUI::setGameServices(nullptr);
    DebugLog::deleteInstance();
    Paths::deleteInstance();
    // Back to the folder beside the tests for the suite's other runs.
    if (char *base = SDL_GetBasePath()) {
      KMiscTools::setBasePath(base);
      SDL_free(base);
    }
    std::system(("rm -rf '" + m_dir + "'").c_str());
  }
  int run() {
    services.frames = 0;
    KMiscTools::initialize();
    KMiscTools::setBasePath(assetTree().c_str());
    Paths::deleteInstance();
    DebugLog::deleteInstance();
    // Writing the tree opens the atlas registry before the tree has its
    // atlas; the program starts with none, as a real start does.
    ImageMaps::deleteInstance();
    char name[] = "munchora5";
    char *arguments[] = {name, nullptr};
    return programMain(1, arguments);
  }
  // The whole program over another tree, its paths, log and strings read
  // afresh from it; the display, if the caller set one, stays.
  int runOn(const std::string &tree) {
    services.frames = 0;
    KMiscTools::initialize();
    KMiscTools::setBasePath(tree.c_str());
    Paths::deleteInstance();
    DebugLog::deleteInstance();
    // Read from this tree, not from wherever the suite or the case before
    // made them.
    StringTable::deleteInstance();
    char name[] = "munchora5";
    char *arguments[] = {name, nullptr};
    return programMain(1, arguments);
  }
  std::string log() const {
    std::ifstream in(m_userFolder + "debugfile.txt", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // The log's lines without their numbers.
  std::vector<std::string> logLines() const {
    std::vector<std::string> lines;
    std::string text = log();
    size_t at = 0;
    while (at < text.size()) {
      size_t end = text.find('\n', at);
      if (end == std::string::npos)
        end = text.size();
      std::string line = text.substr(at, end - at);
      size_t blank = line.find(' ');
      if (blank != std::string::npos && blank > 0 && line.find_first_not_of("0123456789") == blank)
        line = line.substr(blank + 1);
      lines.push_back(line);
      at = end + 1;
    }
    return lines;
  }

  HookedServices services;
  std::string m_dir;
  std::string m_userFolder;
};

} // namespace startuprun
