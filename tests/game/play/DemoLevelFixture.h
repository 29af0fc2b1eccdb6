#pragma once

#include "game/world/DemoTreeSupport.h"
#include "game/play/EngineWindowSupport.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "KGraphicSDL.h"
#include "KWindowSDL.h"
#include "atlas/ImageMaps.h"
#include "core/LevelDefinitions.h"
#include "core/LevelProgress.h"
#include "core/MidLevelProgress.h"
#include "core/Options.h"
#include "core/OptionsSettings.h"
#include "core/script/ScriptManager.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "entity/looks/SkeletonManager.h"
#include "entity/water/WaterTileImages.h"
#include "entity/water/WavePoolEngines.h"
#include "graphics/Shapes.h"
#include "play/BitmapNumberManager.h"
#include "play/GameWindow.h"
#include "core/DisplayModes.h"
#include "play/PowerHats.h"
#include "play/TipWindow.h"
#include "shell/Manager.h"
#include "shell/SettingsAccess.h"
#include "shell/Timer.h"
#include "text/Fonts.h"
#include "text/StringTable.h"
#include "windows/Window.h"
#include "world/ElementEngine.h"
#include "widgets/TextButton.h"
#include "world/Level.h"

// A demo level of the asset tool's tree started through the play screen on
// a 1920 x 1080 display, at a fixed step, drawn through the shell's engine
// window. The screen sits under a root the size of the display and is
// updated as a whole, as the manager does it, so that its HUD gets the
// game's canvas and lays out.
class DemoLevelFixture : public DemoTreeFixture {
protected:
  static constexpr int W = 1920, H = 1080;

  void SetUp() override {
    DemoTreeFixture::SetUp();
    if (HasFatalFailure())
      return;
    // The level writers may have made these before the tree was the data
    // root: read them afresh from it.
    StringTable::deleteInstance();
    SkeletonManager::deleteInstance();
    ElementEntityDefs::deleteInstance();
    Fonts::deleteInstance();
    // Fonts are loaded after the swap: the HUD's texts come out only there.
    takeEngineWindow(window);
    if (HasFatalFailure())
      return;
    m_savedStep = g_stepTime;
    g_stepTime = 0.016;
    DisplayModes::createInstance(W, H, {KDisplayMode{W, H, 32, 60}});
    // The HUD's canvas and scaler come from the settings, installed before
    // any screen is made.
    PGUI::setSettings(&m_settings);
    ASSERT_EQ(Options::getInstance()->getWidth(), W);
    m_root.setParentPixelSize(W, H);
    m_root.setRelativeOffset(0.0, 0.0);
    m_root.setRelativeSize(1.0, 1.0);
    screen.reset(new GameWindow());
    m_root.addChild(screen.get());
  }
  void TearDown() override {
    screen.reset();
    PGUI::setSettings(nullptr);
    ScriptManager::deleteInstance();
    MidLevelProgress::deleteInstance();
    LevelProgress::deleteInstance();
    LevelDefinitions::deleteInstance();
    PowerHats::deleteInstance();
    BitmapNumberManager::deleteInstance();
    Timer::deleteInstance();
    DisplayModes::deleteInstance();
    WaterTileImages::deleteInstance();
    WavePoolEngines::deleteInstance();
    ElementEntityDefs::deleteInstance();
    SkeletonManager::deleteInstance();
    StringTable::deleteInstance();
    g_stepTime = m_savedStep;
    // Every texture goes before the engine window's renderer.
    for (KGraphicSDL *p : pictures)
      delete p;
    pictures.clear();
    Fonts::deleteInstance();
    Shapes::deleteInstance();
    SkeletonManager::deleteInstance();
    ImageMaps::deleteInstance();
    Manager::deleteInstance();
    Manager::deleteEngineWindow();
    window = nullptr;
    DemoTreeFixture::TearDown();
  }

  std::vector<boost::shared_ptr<ElementEntity>> entities() const {
    std::vector<boost::shared_ptr<ElementEntity>> all;
    screen->getCurrentLevel()->getElementEngine()->collectEntities(all);
    return all;
  }

  // One frame of the whole window tree: the screen's own update, then its
  // HUD's.
  void step() { m_root.update(); }

  // Plays on, the view shown and the tip already seen.
  void play(int frames) {
    screen->setVisible(true);
    screen->setTipShown(false);
    for (int i = 0; i < frames; ++i)
      step();
  }

  // The level's tip holds play at its start until the player presses the
  // tip's Continue button; the tip then slides away.
  void closeTip() {
    TipWindow *tip = screen->getTipWindow();
    if (!tip || !screen->isTipShown())
      return;
    tip->onButtonClicked(tip->getContinueButton());
    // The tip finds the play screen through the manager, which these tests
    // do without.
    screen->setTipShown(false);
    // The slide runs on the interface clock: frames of 16 ms.
    uint32_t ticks = 0;
    for (int frame = 0; frame < 100 && tip->isVisible(); ++frame) {
      Timer::getInstance()->update(ticks += 16);
      tip->update();
    }
    EXPECT_FALSE(tip->isVisible()) << "the tip has gone";
  }

  // The view as drawn now; saved as `picture` in MUNCH_PLAY_PNG's folder
  // when that is set.
  Pixels drawn(const std::string &picture) {
    KGraphicSDL *canvas = target(W, H, graphictest::BLACK);
    screen->draw();
    Pixels pixels = read(canvas);
    if (const char *folder = getenv("MUNCH_PLAY_PNG")) {
      EXPECT_TRUE(canvas->savePicture((std::string(folder) + "/" + picture).c_str(), 3));
    }
    return pixels;
  }

  // Of every 16th pixel each way, how many `wanted` holds for, and how many
  // there are.
  template <class Wanted> static std::pair<int, int> countPixels(const Pixels &pixels, Wanted wanted) {
    int count = 0, all = 0;
    for (int y = 0; y < H; y += 16)
      for (int x = 0; x < W; x += 16, ++all)
        count += wanted(pixels.at(x, y)) ? 1 : 0;
    return {count, all};
  }

  static double distanceBetween(const ElementEntity &a, const ElementEntity &b) {
    return std::hypot(a.getPosition().x - b.getPosition().x, a.getPosition().y - b.getPosition().y);
  }

  double m_savedStep = 0.0;
  OptionsSettings m_settings;
  // Declared before the screen, which leaves it when deleted.
  PGUI::Window m_root;
  std::unique_ptr<GameWindow> screen;
};
