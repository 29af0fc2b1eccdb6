#pragma once

// The options screen and its four dialogs as the start-up makes them, in a
// live manager over a headless game window, in a temporary user folder.
// The screens they hand over to (main menu, pause menu, play screen,
// credits) stand in as spies; the display modes are injected.

#include "game/screens/MenuScreensSupport.h"

#include <list>
#include <string>
#include <vector>

#include "containers/FancyWindow.h"
#include "core/LevelDefinitions.h"
#include "data/Utilities.h"
#include "core/audio/IntroLoop.h"
#include "core/audio/MusicSystem.h"
#include "core/audio/SoundEffectSystem.h"
#include "screens/ControlsWindow.h"
#include "screens/CreditsWindow.h"
#include "screens/DifficultyWindow.h"
#include "core/DisplayModes.h"
#include "screens/DisplayWindow.h"
#include "screens/SoundWindow.h"

namespace optionstest {

using menutest::SpyRecord;
using menutest::SpyScreen;

// The difficulty dialog, counting the level catalogue's refreshes.
struct CountingDifficultyWindow : DifficultyWindow {
  int refreshes = 0;
  void refreshLevelStates() override {
    ++refreshes;
    DifficultyWindow::refreshLevelStates();
  }
};

// The display dialog, over the real engine window unless a refusal is asked for.
struct SwitchingDisplayWindow : DisplayWindow {
  std::vector<bool> switches;
  bool refuse = false;
  bool useEngineWindow = false;
  bool switchFullScreen(bool fullScreen) override {
    switches.push_back(fullScreen);
    if (refuse)
      return false;
    return useEngineWindow ? DisplayWindow::switchFullScreen(fullScreen) : true;
  }
};

// Counts the frames in which its parent drew its children.
struct DrawCounter : PGUI::Window {
  int draws = 0;
  DrawCounter() {
    setSizeRelativeFlags(false, false);
    setPixelSize(1, 1);
    setMouseTransparent(true);
  }
  void draw() override { ++draws; }
};

inline KDisplayMode mode(int w, int h, int bpp) { return KDisplayMode{w, h, bpp, 60}; }

class OptionsFixture : public menutest::MenuFixture {
protected:
  void SetUp() override {
    MenuFixture::SetUp();
    if (HasFatalFailure())
      return;
    buildOptionScreens();
  }

  void TearDown() override {
    deleteOptionScreens();
    MusicSystem::deleteInstance();
    IntroLoop::deleteInstance();
    SoundEffectSystem::deleteInstance();
    LevelDefinitions::deleteInstance();
    DisplayModes::deleteInstance();
    SDL_ResetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS);
    MenuFixture::TearDown();
  }

  // In the start-up's order, all hidden.
  void buildOptionScreens() {
    mainMenu = new SpyScreen("mainmenu");
    game = new SpyScreen("gamewindow");
    paused = new SpyScreen("gamepaused");
    credits = new menutest::Spy<CreditsWindow>();
    credits->setName("creditswindow");
    optionsScreen = new OptionsWindow();
    difficulty = new CountingDifficultyWindow();
    display = new SwitchingDisplayWindow();
    sound = new SoundWindow();
    controls = new ControlsWindow();
    screens = {mainMenu, game, paused, credits, optionsScreen, difficulty, display, sound, controls};
    for (PGUI::Window *screen : screens) {
      screen->setVisible(false);
      manager->addWindow(screen);
    }
    counter = new DrawCounter();
    optionsScreen->getFrame()->addChild(counter);
    manager->cacheMainWindows();
  }

  void deleteOptionScreens() {
    if (counter) {
      optionsScreen->getFrame()->removeChild(counter);
      delete counter;
      counter = nullptr;
    }
    for (auto it = screens.rbegin(); it != screens.rend(); ++it)
      delete *it;
    screens.clear();
  }

  // The options screen as the main menu (1) or the pause menu (0) leaves it.
  void openOptions(int mode) {
    optionsScreen->setMode(mode);
    optionsScreen->setAlwaysActive(true);
    optionsScreen->setVisible(true);
    frames(2);
  }

  // A button of the options screen, then the slide-in.
  void openDialog(PGUI::Window *button, PGUI::Window *dialog) {
    click(button);
    waitSeconds(0.4);
    ASSERT_TRUE(dialog->isVisible());
    ASSERT_EQ(dialog->getTransition(), nullptr);
  }

  // The settings as the next start reads them from options.xml.
  Options *readBack() {
    Options::deleteInstance();
    g_options = Options::getInstance();
    return g_options;
  }

  // The colour of a screen pixel of the frame just drawn, as 0xRRGGBB.
  unsigned pixelAt(int x, int y) {
    manager->draw();
    SDL_Rect rect = {x, y, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(window->getRenderer(), &rect, SDL_PIXELFORMAT_RGB888, &pixel, 4);
    return pixel & 0xffffff;
  }

  // SDL's pad events reach a window that has no focus.
  SDL_JoystickID attachPad() {
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    return synthetic::attachPad(window, pads);
  }
  // A pad button held for one frame, released in the next.
  void padPress(SDL_JoystickID pad, int button) {
    synthetic::button(pad, button, true);
    frames(1);
    synthetic::button(pad, button, false);
    frames(1);
  }

  SpyScreen *mainMenu = nullptr;
  SpyScreen *game = nullptr;
  SpyScreen *paused = nullptr;
  menutest::Spy<CreditsWindow> *credits = nullptr;
  OptionsWindow *optionsScreen = nullptr;
  CountingDifficultyWindow *difficulty = nullptr;
  SwitchingDisplayWindow *display = nullptr;
  SoundWindow *sound = nullptr;
  ControlsWindow *controls = nullptr;
  DrawCounter *counter = nullptr;
  std::vector<PGUI::Window *> screens;
};

} // namespace optionstest
