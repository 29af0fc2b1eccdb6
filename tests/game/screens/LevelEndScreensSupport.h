#pragma once

// The screens after a level in a live manager over a headless game window:
// the victory, comic and credits windows with the play screen, and spies in
// the places of the hub, the level select and the options screen.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MenuScreensSupport.h"
#include "core/LevelDefinitions.h"
#include "core/LevelProgress.h"
#include "core/MidLevelProgress.h"
#include "core/Profiles.h"
#include "core/audio/IntroLoop.h"
#include "core/audio/MusicSystem.h"
#include "core/audio/SoundEffect.h"
#include "core/audio/SoundEffectSystem.h"
#include "core/script/ScriptManager.h"
#include "entity/ScriptableEntities.h"
#include "core/EatenEntry.h"
#include "play/GameWindow.h"
#include "play/PointsRecord.h"
#include "screens/LevelSelect.h"
#include "play/PowerHats.h"

namespace levelend {

// A sound that only counts: playing marks it as sounding until the test
// lets it end.
struct RecordingSound : SoundEffect {
  SoundSample *play(float volume, float pan) override {
    plays++;
    lastVolume = volume;
    lastPan = pan;
    sounding = true;
    return nullptr;
  }
  bool isPlaying() const override { return sounding; }
  int plays = 0;
  float lastVolume = -1.0f, lastPan = -1.0f;
  bool sounding = false;
};

// The play screen with the world the level-end windows read.
struct PlayScreen : GameWindow {
  void setWorldForTest(int world) { m_world = world; }
};

struct HubSpy : menutest::Spy<HubSelect> {
  void setSelectedWorld(int world) override {
    selectedWorlds.push_back(world);
    HubSelect::setSelectedWorld(world);
  }
  std::vector<int> selectedWorlds;
};

struct LevelSelectSpy : menutest::Spy<LevelSelect> {
  void refresh() override { refreshes++; }
  int refreshes = 0;
};

class LevelEndFixture : public menutest::MenuFixture {
protected:
  void SetUp() override {
    MenuFixture::SetUp();
    if (HasFatalFailure())
      return;
    LevelProgress::getInstance()->load("tester", "");
    spies.push_back(hub = new HubSpy());
    spies.push_back(levelSelect = new LevelSelectSpy());
    spies.push_back(optionsSpy = new menutest::SpyScreen("optionswindow"));
    for (menutest::SpyRecord *s : spies)
      manager->addWindow(s->window);
    SoundEffectSystem *sounds = SoundEffectSystem::getInstance();
    sounds->addSound("tick", tick = new RecordingSound());
    sounds->addSound("tock", tock = new RecordingSound());
  }

  void TearDown() override {
    PGUI::Window *root = manager ? manager->getRoot() : nullptr;
    for (PGUI::Window *w : owned) {
      if (root)
        root->removeChild(w);
      delete w;
    }
    owned.clear();
    entries.clear();
    ScriptManager::deleteInstance();
    ScriptableEntities::deleteInstance();
    SoundEffectSystem::deleteInstance();
    IntroLoop::deleteInstance();
    MusicSystem::deleteInstance();
    MidLevelProgress::deleteInstance();
    LevelDefinitions::deleteInstance();
    PowerHats::deleteInstance();
    MenuFixture::TearDown();
  }

  // A screen of the start-up in the manager's tree, freed by the fixture.
  template <class T> T *add(T *window) {
    window->setVisible(false);
    manager->addWindow(window);
    owned.push_back(window);
    return window;
  }

  PlayScreen *addPlayScreen() {
    PlayScreen *play = add(new PlayScreen());
    return play;
  }

  // Eaten kinds with these counts and no creature to draw.
  const std::vector<EatenEntry *> &eaten(const std::vector<int> &counts) {
    entries.clear();
    list.clear();
    for (int count : counts) {
      entries.emplace_back(new EatenEntry());
      entries.back()->count = count;
      list.push_back(entries.back().get());
    }
    return list;
  }

  std::vector<PGUI::Window *> owned;
  std::vector<std::unique_ptr<EatenEntry>> entries;
  std::vector<EatenEntry *> list;
  HubSpy *hub = nullptr;
  LevelSelectSpy *levelSelect = nullptr;
  menutest::SpyScreen *optionsSpy = nullptr;
  RecordingSound *tick = nullptr;
  RecordingSound *tock = nullptr;
};

} // namespace levelend
