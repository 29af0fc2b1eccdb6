#pragma once

// Doubles of the game's settings and services, and a headless manager,
// for the tests of event dispatch, the input state, the cursor and the
// tooltip.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "input/ControllerOnMenus.h"
#include "data/DebugLog.h"
#include "shell/GameServices.h"
#include "input/Input.h"
#include "input/InputEvent.h"
#include "KEvent.h"
#include "KInput.h"
#include "KMiscTools.h"
#include "shell/Manager.h"
#include "data/Paths.h"
#include "shell/SettingsAccess.h"
#include "shell/ShellAccess.h"
#include "shell/Timer.h"

namespace shelltest {

struct FakeSettings : PGUI::SettingsAccess {
  int width = 800, height = 600;
  int runCount = 5;
  bool customCursor = false;
  bool joystickOnStart = false;
  int controlMethod = 0;
  bool probablyTablet = false;
  int writes = 0;

  int getWidth() const override { return width; }
  int getHeight() const override { return height; }
  int getActiveWidth() const override { return width; }
  int getActiveHeight() const override { return height; }
  int getRunCount() const override { return runCount; }
  bool getCustomCursor() const override { return customCursor; }
  void setCustomCursor(bool on) override { customCursor = on; }
  bool getJoystickOnNew2() const override { return joystickOnStart; }
  void setControlMethod(int method) override { controlMethod = method; }
  void setProbablyTablet(bool tablet) override { probablyTablet = tablet; }
  bool writeXML() override {
    writes++;
    return true;
  }
};

// Everything that reaches the game, in one ordered record.
struct FakeServices : PGUI::GameServices {
  std::vector<std::string> *trace = nullptr;
  std::vector<PGUI::InputEvent> globalEvents;
  int tipRefreshes = 0;

  void onGlobalKey(const PGUI::InputEvent &event) override {
    globalEvents.push_back(event);
    if (trace)
      trace->push_back("global " + std::to_string(event.kind));
  }
  void showGameTip() override { tipRefreshes++; }
};

// Presses the gamepad's accept button once, then lets the navigation run
// until it takes control (more than 0.1 s of game time later).
struct AcceptOnceShell : PGUI::ShellAccess {
  bool pressed = false;
  bool wasAcceptPressed() override {
    bool now = !pressed;
    pressed = true;
    return now;
  }
};

inline void activateGamepadNavigation() {
  AcceptOnceShell shell;
  PGUI::setShell(&shell);
  g_stepTime = 0.016;
  PGUI::ControllerOnMenus *navigation = PGUI::ControllerOnMenus::getInstance();
  for (int i = 0; i < 8; i++)
    navigation->update();
  PGUI::setShell(nullptr);
  EXPECT_TRUE(navigation->isActive());
}

inline KEvent engineEvent(int type, int x = 0, int y = 0, int button = 0) {
  KEvent e;
  memset(&e, 0, sizeof(e));
  e.type = type;
  e.mouseX = x;
  e.mouseY = y;
  e.button = button;
  return e;
}

// Settings and services installed, user and program folders in a temporary
// folder, SDL's video started; makeManager builds the headless manager.
class ShellFixture : public ::testing::Test {
protected:
  FakeSettings settings;
  FakeServices services;
  std::string dir;

  void SetUp() override {
    char pattern[] = "/tmp/shell_testXXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    setenv("XDG_DATA_HOME", (dir + "/user").c_str(), 1);
    KMiscTools::initialize();
    KMiscTools::setBasePath((dir + "/").c_str());
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    PGUI::setSettings(&settings);
    PGUI::setGameServices(&services);
  }

  void TearDown() override {
    if (Manager::exists())
      Manager::deleteInstance();
    Manager::deleteEngineWindow();
    PGUI::ControllerOnMenus::deleteInstance();
    PGUI::Input::deleteInstance();
    DebugLog::deleteInstance();
    Paths::deleteInstance();
    PGUI::setGameServices(nullptr);
    PGUI::setSettings(nullptr);
    for (int k = 0; k < KInput::KEY_STATE_COUNT; k++)
      KInput::setKeyState(k, false);
    std::string cmd = "rm -rf '" + dir + "'";
    if (std::system(cmd.c_str()) != 0)
      ADD_FAILURE() << "could not remove " << dir;
  }

  Manager *makeManager() {
    Manager *manager = Manager::getInstance();
    EXPECT_TRUE(manager->hasGameWindow());
    return manager;
  }

  // The debug log's lines without their numbers.
  std::vector<std::string> logLines() {
    std::ifstream in(Paths::getInstance()->getUserFolder() + "debugfile.txt");
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
      size_t blank = line.find(' ');
      lines.push_back(blank == std::string::npos ? std::string() : line.substr(blank + 1));
    }
    return lines;
  }
};

} // namespace shelltest
