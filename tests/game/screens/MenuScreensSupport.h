#pragma once

// The title screen and its dialogs in a live manager over a headless game
// window, on a small tree written by the asset tool's writers. The screens
// the menu hands over to stand in as spies: plain named windows that record
// the transitions and the always-active changes they receive.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "AssetTreeWriter.h"
#include "tools/SharedTree.h"
#include "KMiscTools.h"
#include "KWindowSDL.h"
#include "MenuArt.h"
#include "atlas/ImageMaps.h"
#include "core/LevelProgress.h"
#include "core/Options.h"
#include "core/OptionsSettings.h"
#include "core/Profiles.h"
#include "core/TotalEntitiesEaten.h"
#include "data/DebugLog.h"
#include "data/Paths.h"
#include "entity/looks/ParticleEngine.h"
#include "entity/looks/SkeletonManager.h"
#include "game/entity/control/SyntheticInput.h"
#include "graphics/Shapes.h"
#include "input/ControllerOnMenus.h"
#include "input/Input.h"
#include "online/FirstRunTracker.h"
#include "online/SplashAds.h"
#include "online/WinHttpHelperManager.h"
#include "shell/EggTimers.h"
#include "screens/ChangePlayerWindow.h"
#include "core/Cheats.h"
#include "screens/GallerySelectWindow.h"
#include "screens/HubSelect.h"
#include "screens/OptionsWindow.h"
#include "play/PowerHats.h"
#include "screens/ConfirmExitWindow.h"
#include "screens/GameStartup.h"
#include "screens/MainMenu.h"
#include "shell/GameServices.h"
#include "shell/Manager.h"
#include "shell/Timer.h"
#include "text/Fonts.h"
#include "text/StringTable.h"
#include "widgets/TextButton.h"
#include "windows/Transition.h"

namespace menutest {

// What a screen the menu hands over to received.
struct SpyRecord {
  PGUI::Window *window = nullptr;
  std::vector<int> transitionKinds;
  std::vector<int> secondKinds;
  int madeAlwaysActive = 0;
  virtual ~SpyRecord() {}
};

// One of the start-up's screens that records what reaches it.
template <class Screen> struct Spy : Screen, SpyRecord {
  Spy() {
    window = this;
    Screen::setVisible(false);
  }
  void setTransition(PGUI::Transition *t) override {
    if (t) {
      transitionKinds.push_back(t->getType());
      secondKinds.push_back(t->getSecondType());
    }
    Screen::setTransition(t);
  }
  void setAlwaysActive(bool on) override {
    if (on)
      madeAlwaysActive++;
    Screen::setAlwaysActive(on);
  }
};

// A plain window that only records.
struct SpyScreen : PGUI::Window, SpyRecord {
  explicit SpyScreen(const char *name) {
    window = this;
    setName(name);
    setVisible(false);
  }
  void setTransition(PGUI::Transition *t) override {
    if (t) {
      transitionKinds.push_back(t->getType());
      secondKinds.push_back(t->getSecondType());
    }
    PGUI::Window::setTransition(t);
  }
  void setAlwaysActive(bool on) override {
    if (on)
      madeAlwaysActive++;
    PGUI::Window::setAlwaysActive(on);
  }
};

// The game's global hook, as the game's services hand it on.
struct CheatServices : PGUI::GameServices {
  void onGlobalKey(const PGUI::InputEvent &event) override { ::onGlobalKey(event); }
  // The manager's particle engines, as the game's services make them.
  ParticleEngine *createParticleEngine(PGUI::Window *, int count, bool) override { return new ParticleEngine(count); }
  void updateParticleEngine(ParticleEngine *engine) override { engine->update(); }
  void deleteParticleEngine(ParticleEngine *engine) override { delete engine; }
};

// The creatures' skeletons, animations and shapes of the asset tool's tree,
// for screens that draw eaten kinds.
inline bool writeCreatureLooks(const std::string &gameFolder) {
  AssetTreeWriter writer(gameFolder);
  return writer.writeSkeletons() && writer.writeAnimations() && writer.writeEntityGeometry();
}

inline std::string row(const std::string &key, const std::string &text) {
  return "<Row><Cell><Data ss:Type=\"String\">" + key + "</Data></Cell><Cell><Data ss:Type=\"String\">" + text +
         "</Data></Cell></Row>";
}

class MenuFixture : public ::testing::Test {
protected:
  void SetUp() override {
    char pattern[] = "/tmp/menuscreens_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    setenv("XDG_DATA_HOME", (dir + "/user").c_str(), 1);
    ASSERT_TRUE(sharedtree::copyTree("menus", dir + "/game/", [](const std::string &base) {
      AssetTreeWriter writer(base);
      std::vector<std::string> errors;
      return writer.writeAtlas() && writer.writeStrings() && writer.copyFonts() &&
             writeMenuTitlePictures(base, errors);
    }));
    KMiscTools::initialize();
    KMiscTools::setBasePath((dir + "/game/").c_str());
    Paths::deleteInstance();
    DebugLog::deleteInstance();
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_JOYSTICK), 0) << SDL_GetError();
    PGUI::setSettings(&settings);
    PGUI::setGameServices(&services);
    g_options = Options::getInstance();
    g_cheats = Cheats::getInstance();
    beforeEngineWindow();
    Manager::createEngineWindow();
    manager = Manager::getInstance();
    ASSERT_TRUE(manager->hasGameWindow());
    window = static_cast<KWindowSDL *>(Manager::getEngineWindow());
    g_stepTime = 0.016;
  }

  // Options exist, the engine window does not yet.
  virtual void beforeEngineWindow() {}

  void TearDown() override {
    for (SDL_JoystickID id : pads)
      synthetic::detach(id);
    pads.clear();
    delete menu;
    menu = nullptr;
    delete confirm;
    confirm = nullptr;
    for (SpyRecord *spy : spies)
      delete spy;
    spies.clear();
    hub = nullptr;
    gallery = nullptr;
    options = nullptr;
    players = nullptr;
    if (Manager::exists())
      Manager::deleteInstance();
    Manager::deleteEngineWindow();
    PGUI::ControllerOnMenus::deleteInstance();
    PGUI::Input::deleteInstance();
    // What the manager's update made, so that no later test sees this one's folders.
    FirstRunTracker::deleteInstance();
    SplashAds::deleteInstance();
    WinHttpHelperManager::deleteInstance();
    EggTimers::deleteInstance();
    Timer::deleteInstance();
    Cheats::deleteInstance();
    g_cheats = nullptr;
    Options::deleteInstance();
    g_options = nullptr;
    Profiles::deleteInstance();
    TotalEntitiesEaten::deleteInstance();
    LevelProgress::deleteInstance();
    // It keeps the atlas's cells: it goes before them.
    PowerHats::deleteInstance();
    SkeletonManager::deleteInstance();
    ImageMaps::deleteInstance();
    Fonts::deleteInstance();
    Shapes::deleteInstance();
    StringTable::deleteInstance();
    PGUI::setGameServices(nullptr);
    PGUI::setSettings(nullptr);
    DebugLog::deleteInstance();
    Paths::deleteInstance();
    for (int k = 0; k < KInput::KEY_STATE_COUNT; k++)
      KInput::setKeyState(k, false);
    std::system(("rm -rf '" + dir + "'").c_str());
    SDL_Quit();
  }

  // The screens of the start-up that the menu reaches, in its order.
  void buildScreens(bool withSpies = true) {
    menu = new MainMenu();
    menu->setVisible(false);
    confirm = new ConfirmExitWindow();
    confirm->setVisible(false);
    manager->addWindow(menu);
    if (withSpies) {
      spies.push_back(hub = new Spy<HubSelect>());
      spies.push_back(gallery = new Spy<GallerySelectWindow>());
      spies.push_back(options = new Spy<OptionsWindow>());
      spies.push_back(players = new Spy<ChangePlayerWindow>());
      for (SpyRecord *spy : spies)
        manager->addWindow(spy->window);
    }
    manager->addWindow(confirm);
  }

  SpyRecord *spy(const std::string &name) {
    for (SpyRecord *s : spies)
      if (s->window->getName() == name)
        return s;
    return nullptr;
  }

  // The menu as the logo sequence leaves it: shown, with the input.
  void showMenu() {
    menu->setVisible(true);
    menu->setAlwaysActive(true);
    frames(2);
  }

  // A frame as the program runs it. The headless window never has the
  // input focus, so the manager routes no pointer: the pending presses of
  // the gamepad and keyboard navigation are fired here as the manager fires
  // them for a focused window.
  void frames(int n) {
    for (int i = 0; i < n; i++) {
      window->processEvents();
      manager->update();
      if (!window->hasFocus() && PGUI::ControllerOnMenus::getInstance()->isActive())
        manager->getRoot()->firePendingClicks();
      manager->draw();
    }
  }

  // Transitions run on the real frame time, clamped to 0.04 s a frame:
  // frames until that much transition time has passed.
  void waitSeconds(double seconds) {
    double passed = 0.0;
    while (passed < seconds) {
      SDL_Delay(10);
      frames(1);
      passed += Timer::getInstance()->getFrameTime();
    }
    frames(1);
  }

  // The share of a widget's pixels that are pure white in a frame drawn now:
  // white text on a white box reads as 1.
  double whiteShare(PGUI::Window *w) {
    manager->draw();
    const int x0 = (int)w->canvasToScreenXf((float)w->getContentLeft());
    const int y0 = (int)w->canvasToScreenYf((float)w->getContentTop());
    const int x1 = (int)w->canvasToScreenXf((float)w->getContentRight());
    const int y1 = (int)w->canvasToScreenYf((float)w->getContentBottom());
    if (x1 <= x0 || y1 <= y0)
      return 0.0;
    std::vector<Uint32> pixels((size_t)(x1 - x0) * (y1 - y0));
    const SDL_Rect rect = {x0, y0, x1 - x0, y1 - y0};
    if (SDL_RenderReadPixels(window->getRenderer(), &rect, SDL_PIXELFORMAT_RGB888, pixels.data(), rect.w * 4) != 0)
      return 0.0;
    size_t white = 0;
    for (Uint32 p : pixels)
      white += (p & 0xffffff) == 0xffffff;
    return (double)white / (double)pixels.size();
  }

  // The centre of a widget in screen pixels.
  void centreOf(PGUI::Window *w, int &x, int &y) {
    x = (int)w->canvasToScreenXf((w->getContentLeft() + w->getContentRight()) / 2.0f);
    y = (int)w->canvasToScreenYf((w->getContentTop() + w->getContentBottom()) / 2.0f);
  }

  // A left click at a screen point: SDL's button events go through the
  // event pump and the dispatcher, and the press and release reach the
  // window tree as the manager's pointer routing hands them on.
  void clickAt(int x, int y) {
    SDL_WarpMouseInWindow(window->getSDLWindow(), x, y);
    PGUI::Window *root = manager->getRoot();
    root->onMouseMove(x, y, 0, true);
    mouseButton(true, x, y);
    frames(1);
    root->onMouseDown(x, y, 1);
    mouseButton(false, x, y);
    frames(1);
    if (root->isPressed())
      root->onMouseUpInside(x, y, 1);
    frames(1);
  }

  void click(PGUI::Window *w) {
    int x = 0, y = 0;
    centreOf(w, x, y);
    clickAt(x, y);
  }

  void mouseButton(bool down, int x, int y) {
    SDL_Event e;
    SDL_zero(e);
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
  }

  void tapKey(SDL_Scancode code) {
    synthetic::key(code, true);
    frames(1);
    synthetic::key(code, false);
    frames(1);
  }

  // Lower-case letters, as the keyboard types them.
  void typeText(const std::string &text) {
    for (char c : text) {
      SDL_Scancode code = (SDL_Scancode)(SDL_SCANCODE_A + (c - 'a'));
      synthetic::key(code, true);
      synthetic::key(code, false);
    }
    frames(1);
  }

  std::string logText() {
    std::ifstream in(Paths::getInstance()->getUserFolder() + "debugfile.txt");
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  std::string dir;
  OptionsSettings settings;
  CheatServices services;
  Manager *manager = nullptr;
  KWindowSDL *window = nullptr;
  MainMenu *menu = nullptr;
  ConfirmExitWindow *confirm = nullptr;
  std::vector<SpyRecord *> spies;
  Spy<HubSelect> *hub = nullptr;
  Spy<GallerySelectWindow> *gallery = nullptr;
  Spy<OptionsWindow> *options = nullptr;
  Spy<ChangePlayerWindow> *players = nullptr;
  std::vector<SDL_JoystickID> pads;
};

} // namespace menutest
