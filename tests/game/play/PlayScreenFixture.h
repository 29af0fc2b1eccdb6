#pragma once

// The demo tree under the shell's engine window, as the program plays a
// level: the clock stepped by hand, one 1920 x 1080 display mode, the
// relative mouse stood in for. Tests derive from it and add their screens.

#include "game/world/DemoTreeSupport.h"
#include "game/play/EngineWindowSupport.h"

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "KGraphicSDL.h"
#include "KInput.h"
#include "core/LevelDefinitions.h"
#include "core/LevelProgress.h"
#include "core/MidLevelProgress.h"
#include "core/script/ScriptManager.h"
#include "entity/ElementEntity.h"
#include "entity/looks/SkeletonManager.h"
#include "entity/water/WaterTileImages.h"
#include "entity/water/WavePoolEngines.h"
#include "game/entity/control/FakeRelativeMouse.h"
#include "game/entity/control/SyntheticInput.h"
#include "input/Input.h"
#include "input/MultiTouchTracker.h"
#include "play/BitmapNumberManager.h"
#include "play/GameWindow.h"
#include "play/TutorialArrow.h"
#include "core/DisplayModes.h"
#include "play/PowerHats.h"
#include "shell/Manager.h"
#include "shell/Timer.h"
#include "text/StringTable.h"
#include "windows/Window.h"

class PlayScreenFixture : public DemoTreeFixture {
protected:
  static constexpr int W = 1920, H = 1080;
  static constexpr double kFrame = 0.016;
  static constexpr uint32_t kFrameTicks = 16;

  void SetUp() override {
    DemoTreeFixture::SetUp();
    if (HasFatalFailure())
      return;
    SkeletonManager::deleteInstance();
    takeEngineWindow(window);
    if (HasFatalFailure())
      return;
    m_savedStep = g_stepTime;
    g_stepTime = kFrame;
    DisplayModes::createInstance(W, H, {KDisplayMode{W, H, 32, 60}});
    ASSERT_EQ(Options::getInstance()->getWidth(), W);
    FakeRelativeMouse::armed = true;
    FakeRelativeMouse::x = FakeRelativeMouse::y = 0;
    KInput::setRelativeMouseMode(true);
    m_ticks = 1000;
    Timer::getInstance()->update(m_ticks);
  }

  // After the test's own screens are gone.
  void TearDown() override {
    for (int k = 0; k < KInput::KEY_STATE_COUNT; k++)
      KInput::setKeyState(k, false);
    KInput::setRelativeMouseMode(false);
    FakeRelativeMouse::armed = false;
    // Every texture goes before the engine window's renderer.
    for (KGraphicSDL *p : pictures)
      delete p;
    pictures.clear();
    ScriptManager::deleteInstance();
    MidLevelProgress::deleteInstance();
    LevelProgress::deleteInstance();
    LevelDefinitions::deleteInstance();
    PowerHats::deleteInstance();
    BitmapNumberManager::deleteInstance();
    PGUI::Input::deleteInstance();
    MultiTouchTracker::deleteInstance();
    Timer::deleteInstance();
    DisplayModes::deleteInstance();
    g_stepTime = m_savedStep;
    WaterTileImages::deleteInstance();
    // The foam engines keep the atlas's pictures, which go below.
    WavePoolEngines::deleteInstance();
    ScriptableEntities::deleteInstance();
    ElementEntityDefs::deleteInstance();
    AnimationDefs::deleteInstance();
    Fonts::deleteInstance();
    Shapes::deleteInstance();
    SkeletonManager::deleteInstance();
    ImageMaps::deleteInstance();
    Manager::deleteInstance();
    Manager::deleteEngineWindow();
    window = nullptr;
    DemoTreeFixture::TearDown();
  }

  // The clock's tick, the window's event pump and the input state's poll,
  // as the main loop runs them before a screen's update.
  void pumpFrame() {
    m_ticks += kFrameTicks;
    Timer::getInstance()->update(m_ticks);
    window->processEvents();
    PGUI::Input::getInstance()->update();
  }

  // The display as the screen draws it now; with MUNCH_PLAY_PNG set, also
  // saved there under the name.
  Pixels drawnPicture(PGUI::Window &screen, const std::string &name) {
    KGraphicSDL *canvas = target(W, H, graphictest::BLACK);
    screen.draw();
    Pixels pixels = read(canvas);
    if (const char *folder = getenv("MUNCH_PLAY_PNG")) {
      const std::string file = std::string(folder) + "/" + name + ".png";
      EXPECT_TRUE(canvas->savePicture(file.c_str(), 3)) << file;
    }
    return pixels;
  }

  double m_savedStep = 0.0;
  uint32_t m_ticks = 0;
};

// A play screen of the test's own over the fixture's tree, the tree's
// strings read for the HUD's labels, stepped frame by frame.
class OwnPlayScreenFixture : public PlayScreenFixture {
protected:
  void SetUp() override {
    PlayScreenFixture::SetUp();
    if (HasFatalFailure())
      return;
    StringTable::getInstance()->reload();
    m_screen.reset(new GameWindow());
  }
  void TearDown() override {
    m_screen.reset();
    StringTable::deleteInstance();
    PlayScreenFixture::TearDown();
  }

  void play(int frames) {
    for (int i = 0; i < frames; ++i) {
      pumpFrame();
      m_screen->update();
    }
  }

  // The first levels' tutorial arrow goes once the player has grown: the
  // first player grows by half, and a few frames later the arrow of that
  // name is going or gone.
  void expectArrowGoesOnceThePlayerGrows(const std::string &name) {
    boost::shared_ptr<ElementEntity> player = m_screen->getPlayer(0);
    ASSERT_TRUE(player);
    player->setArea(player->getArea() * 1.5);
    play(5);
    const TutorialArrowMap &arrows = m_screen->getTutorialArrows();
    auto arrow = arrows.find(name);
    if (arrow != arrows.end()) {
      EXPECT_TRUE(arrow->second->getState() == TutorialArrow::DISAPPEARING ||
                  arrow->second->getState() == TutorialArrow::GONE);
    }
  }

  std::unique_ptr<GameWindow> m_screen;
};
