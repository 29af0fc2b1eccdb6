#pragma once

// Test doubles for the window tree: settings with a display size, a shell
// that records what the windows ask of the manager and lets the test set the
// gamepad, and a clock driven by injected ticks.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "input/ControllerOnMenus.h"
#include "data/DebugLog.h"
#include "text/Fonts.h"
#include "data/Paths.h"
#include "shell/SettingsAccess.h"
#include "graphics/Shapes.h"
#include "shell/ShellAccess.h"
#include "text/StringTable.h"
#include "shell/Timer.h"
#include "windows/Transition.h"
#include "windows/Window.h"

namespace windowtest {

struct FakeSettings : PGUI::SettingsAccess {
  int width = 800, height = 600;
  int getWidth() const override { return width; }
  int getHeight() const override { return height; }
  int getActiveWidth() const override { return width; }
  int getActiveHeight() const override { return height; }
};

struct FakeShell : PGUI::ShellAccess {
  PGUI::Window *root = nullptr;
  int screenWidth = 800, screenHeight = 600;
  int mouseX = 0, mouseY = 0;
  struct TooltipRequest {
    int x, y;
    std::string text;
  };
  std::vector<TooltipRequest> tooltips;
  std::vector<std::pair<PGUI::Transition *, PGUI::Window *>> queued;
  bool overlay = false, floatingKeyboard = false;
  bool pad[2][16] = {};
  double axisX[2] = {}, axisY[2] = {};
  bool accept = false, back = false, leftButton = false;

  ~FakeShell() override {
    for (auto &entry : queued)
      delete entry.first;
  }

  PGUI::Window *getRoot() override { return root; }
  int getScreenWidth() override { return screenWidth; }
  int getScreenHeight() override { return screenHeight; }
  int getMouseX() override { return mouseX; }
  int getMouseY() override { return mouseY; }
  void showTooltip(int x, int y, const std::string &text) override {
    tooltips.push_back({x, y, text});
  }
  void queueTransition(PGUI::Transition *t, PGUI::Window *w) override {
    queued.emplace_back(t, w);
    PGUI::ControllerOnMenus::getInstance()->markTransitionRunning();
  }
  bool isOverlayShown() override { return overlay; }
  bool isFloatingKeyboardShown() override { return floatingKeyboard; }
  bool isPadButtonDown(int p, int b) override {
    return p >= 0 && p < 2 && b >= 0 && b < 16 && pad[p][b];
  }
  double getPadAxisX(int p) override { return p >= 0 && p < 2 ? axisX[p] : 0.0; }
  double getPadAxisY(int p) override { return p >= 0 && p < 2 ? axisY[p] : 0.0; }
  bool wasAcceptPressed() override { return accept; }
  bool wasBackPressed() override { return back; }
  bool isLeftButtonDown() override { return leftButton; }

  // What the manager does at the start of its update.
  void handOverQueued() {
    auto entries = std::move(queued);
    queued.clear();
    for (auto &entry : entries)
      entry.second->setTransition(entry.first);
  }
};

// Settings and shell installed, the game clock at a known tick, logs kept in
// a folder of the test's own, and every singleton a test may touch deleted
// again at the end.
struct WindowEnvironment {
  FakeSettings settings;
  FakeShell shell;
  uint32_t now = 1000000;

  void start(const std::string &folder) {
    setenv("XDG_DATA_HOME", folder.c_str(), 1);
    PGUI::setSettings(&settings);
    PGUI::setShell(&shell);
    Timer::getInstance()->update(now);
    g_stepTime = 0.016;
  }

  void stop() {
    PGUI::setShell(nullptr);
    PGUI::setSettings(nullptr);
    if (PGUI::ControllerOnMenus::exists())
      PGUI::ControllerOnMenus::deleteInstance();
    Timer::deleteInstance();
    Fonts::deleteInstance();
    Shapes::deleteInstance();
    StringTable::deleteInstance();
    DebugLog::deleteInstance();
    Paths::deleteInstance();
  }

  // One frame of the game clock, in milliseconds of measured time.
  void tick(int ms) {
    now += (uint32_t)ms;
    Timer::getInstance()->update(now);
  }
};

// A root the size of the screen, as the manager sets it up.
inline void makeRoot(PGUI::Window &root, int width, int height) {
  root.setParentPixelSize(width, height);
  root.setParentScreenPosition(0, 0);
  root.setRelativeOffset(0, 0);
  root.setRelativeSize(1, 1);
  root.setViewMinX(0);
  root.setViewMaxX(width);
  root.setViewMinY(0);
  root.setViewMaxY(height);
}

class WindowTest : public ::testing::Test {
protected:
  WindowEnvironment env;
  FakeSettings &settings = env.settings;
  FakeShell &shell = env.shell;
  std::string dir;

  void SetUp() override {
    char pattern[] = "/tmp/window_testXXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    env.start(dir);
  }

  void TearDown() override {
    env.stop();
    std::string cmd = "rm -rf '" + dir + "'";
    if (std::system(cmd.c_str()) != 0)
      ADD_FAILURE() << "could not remove " << dir;
  }

  void tick(int ms) { env.tick(ms); }
};

} // namespace windowtest
