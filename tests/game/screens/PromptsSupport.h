#pragma once

// The level prompts and the failure window in a live manager with the play
// screen, on the asset tool's demo tree: a fresh profile, the real prompts,
// and spies for the screens they hand over to (the loading screen, the
// level select and the comic screen).

#include "game/screens/MenuScreensSupport.h"
#include "game/world/DemoTreeSupport.h"

#include <cstdio>
#include <fstream>
#include <string>

#include "OfficeDemoLevel.h"
#include "Paperclip3Demo.h"
#include "core/LevelDefinitions.h"
#include "core/MidLevelProgress.h"
#include "core/audio/IntroLoop.h"
#include "core/audio/MusicSystem.h"
#include "core/audio/SoundEffectSystem.h"
#include "core/script/ScriptManager.h"
#include "entity/ScriptableEntities.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntityDefs.h"
#include "entity/ElementEntityRefVarsManager.h"
#include "entity/EntityAICategories.h"
#include "world/GrowthCurveManager.h"
#include "entity/looks/SkeletonManager.h"
#include "entity/water/WaterTileImages.h"
#include "animation/AnimationDefs.h"
#include "input/MultiTouchTracker.h"
#include "play/BitmapNumberManager.h"
#include "core/Difficulty.h"
#include "play/GameWindow.h"
#include "world/SpecialZoom.h"
#include "screens/ComicWindow.h"
#include "screens/ContinueLevelWindow.h"
#include "screens/FailureWindow.h"
#include "screens/LevelLoadingWindow.h"
#include "screens/LevelSelect.h"
#include "screens/PlayLevelWindow.h"
#include "screens/ScreensForPlay.h"
#include "play/PowerHats.h"
#include "entity/CombineEffects.h"

namespace promptstest {

using menutest::Spy;
using menutest::SpyRecord;

const char *const kProfile = "prompttester";

class PromptsFixture : public menutest::MenuFixture {
protected:
  void SetUp() override {
    // The demo levels, scripts and catalogue data; the pictures, strings
    // and fonts the manager loads come from the menu fixture's own tree,
    // written by the same writers.
    ASSERT_FALSE(demoTree().empty());
    // What writing the tree left behind was read from no tree.
    StringTable::deleteInstance();
    SkeletonManager::deleteInstance();
    ImageMaps::deleteInstance();
    Fonts::deleteInstance();
    // The headless window never has the focus SDL wants for pad presses.
    setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
    MenuFixture::SetUp();
    if (HasFatalFailure())
      return;
    KMiscTools::setBasePath(demoTree().c_str());
    Paths::deleteInstance();
    PlayLevelWindow::setLevelStartedOnce(false);

    const std::string user = Paths::getInstance()->getUserFolder();
    for (const std::string &file : {Profiles::progressFileName(kProfile), Profiles::midLevelFileName(kProfile),
                                    Profiles::eatenFileName(kProfile)})
      std::remove((user + file + ".xml").c_str());
    Profiles::getInstance()->addProfile(kProfile);
    Profiles::getInstance()->setActiveProfile(kProfile);

    game = new GameWindow();
    game->setVisible(false);
    manager->addWindow(game);
    play = new PlayLevelWindow();
    play->setVisible(false);
    cont = new ContinueLevelWindow();
    cont->setVisible(false);
    PlayScreenWindows::install(&screensForPlay);
    failure = new FailureWindow();
    failure->setVisible(false);
    spies.push_back(select = new Spy<LevelSelect>());
    spies.push_back(loading = new Spy<LevelLoadingWindow>());
    spies.push_back(comic = new Spy<ComicWindow>());
    for (PGUI::Window *w : {(PGUI::Window *)play, (PGUI::Window *)cont, (PGUI::Window *)failure})
      manager->addWindow(w);
    for (SpyRecord *s : spies)
      manager->addWindow(s->window);
  }

  void TearDown() override {
    PlayScreenWindows::remove(&screensForPlay);
    PlayLevelWindow::setLevelStartedOnce(false);
    if (Manager::exists()) {
      PGUI::Window *root = Manager::getInstance()->getRoot();
      for (PGUI::Window *w : {(PGUI::Window *)play, (PGUI::Window *)cont, (PGUI::Window *)failure})
        root->removeChild(w);
      if (game)
        root->removeChild(game);
    }
    delete play;
    delete cont;
    delete failure;
    delete game;
    play = nullptr;
    cont = nullptr;
    failure = nullptr;
    game = nullptr;
    ScriptManager::deleteInstance();
    MidLevelProgress::deleteInstance();
    LevelDefinitions::deleteInstance();
    PowerHats::deleteInstance();
    BitmapNumberManager::deleteInstance();
    MultiTouchTracker::deleteInstance();
    MusicSystem::deleteInstance();
    IntroLoop::deleteInstance();
    SoundEffectSystem::deleteInstance();
    WaterTileImages::deleteInstance();
    ScriptableEntities::deleteInstance();
    ElementEntityDefs::deleteInstance();
    EatenEntityDefs::deleteInstance();
    EntityAICategories::deleteInstance();
    ElementEntityRefVarsManager::deleteInstance();
    GrowthCurveManager::deleteInstance();
    SpecialZoom::deleteInstance();
    AnimationDefs::deleteInstance();
    CombineEffects::deleteInstance();
    MenuFixture::TearDown();
  }

  int difficulty() const { return Options::getInstance()->getDifficulty(); }

  // The next transition a spy or prompt got, by kind; -1 when none.
  static int lastKind(SpyRecord *s) { return s->transitionKinds.empty() ? -1 : s->transitionKinds.back(); }

  // A mid-level record of that level for the current difficulty, read
  // from a file as the profile's own would be.
  void writeMidLevelSave(const std::string &name, int players) {
    const std::string file = "midlevel_fixture.xml";
    std::ofstream out(Paths::getInstance()->getUserFolder() + file);
    out << "<midlevelprogress><midlevel multilevelname=\"" << name << "\" difficulty=\""
        << difficultyToName(difficulty()) << "\" numplayers=\"" << players << "\" levelname=\"" << name
        << "_1\" leveltime=\"1.5\" points=\"10\"/></midlevelprogress>\n";
    out.close();
    MidLevelProgress::getInstance()->readXML(file);
  }

  ScreensForPlay screensForPlay;
  GameWindow *game = nullptr;
  PlayLevelWindow *play = nullptr;
  ContinueLevelWindow *cont = nullptr;
  FailureWindow *failure = nullptr;
  Spy<LevelSelect> *select = nullptr;
  Spy<LevelLoadingWindow> *loading = nullptr;
  Spy<ComicWindow> *comic = nullptr;
};

} // namespace promptstest
