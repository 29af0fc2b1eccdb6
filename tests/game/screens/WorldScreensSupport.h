#pragma once

// The hub, the level select and the loading window in a live manager, with
// spies standing in for the screens they hand over to, and the active
// profile's results and mid-level saves loaded so that fixture progress
// shows on the buttons.

#include "game/screens/MenuScreensSupport.h"

#include <lua.hpp>

#include "core/HubLevels.h"
#include "core/LevelDefinitions.h"
#include "core/LevelEntry.h"
#include "core/MidLevelProgress.h"
#include "core/audio/IntroLoop.h"
#include "core/script/ScriptManager.h"
#include "play/GameWindow.h"
#include "screens/ContinueLevelWindow.h"
#include "screens/HubButton.h"
#include "screens/LevelButton.h"
#include "screens/LevelLoadingWindow.h"
#include "screens/LevelSelect.h"
#include "screens/NotifyCloseWindow.h"
#include "screens/PlayLevelWindow.h"
#include "play/PowerHats.h"
#include "widgets/TextBox.h"

namespace worldtest {

using namespace menutest;

const int kNormal = 2;

class WorldFixture : public MenuFixture {
protected:
  void SetUp() override {
    MenuFixture::SetUp();
    if (HasFatalFailure())
      return;
    g_options->setDifficulty(kNormal);
    MainMenu::ensureProfile();
    const std::string active = Profiles::getInstance()->getActiveName();
    LevelProgress::getInstance()->load(active, "");
    MidLevelProgress::getInstance()->load(active, "");
    LevelDefinitions::getInstance()->refreshLevelStates();
  }

  void TearDown() override {
    delete loading;
    loading = nullptr;
    delete select;
    select = nullptr;
    delete hubScreen;
    hubScreen = nullptr;
    play = nullptr;
    resume = nullptr;
    game = nullptr;
    mainMenu = nullptr;
    paused = nullptr;
    MenuFixture::TearDown();
    PowerHats::deleteInstance();
    IntroLoop::deleteInstance();
    ScriptManager::deleteInstance();
    MidLevelProgress::deleteInstance();
    LevelDefinitions::deleteInstance();
  }

  // The real hub, level select and loading window; spies for the prompts,
  // the play screen (a real one that records), the pause window and the
  // main menu.
  void buildWorldScreens() {
    spies.push_back(play = new Spy<PlayLevelWindow>());
    spies.push_back(resume = new Spy<ContinueLevelWindow>());
    spies.push_back(game = new Spy<GameWindow>());
    spies.push_back(paused = new SpyScreen("gamepaused"));
    spies.push_back(mainMenu = new SpyScreen("mainmenu"));
    spies.push_back(comic = new SpyScreen("comicwindow"));
    for (SpyRecord *spy : spies)
      manager->addWindow(spy->window);
    select = new LevelSelect();
    select->setVisible(false);
    manager->addWindow(select);
    hubScreen = new HubSelect();
    hubScreen->setVisible(false);
    manager->addWindow(hubScreen);
    loading = new LevelLoadingWindow();
    loading->setVisible(false);
    manager->addWindow(loading);
  }

  // A screen as the one before it leaves it: shown, with the input.
  void show(PGUI::Window *screen) {
    screen->setVisible(true);
    screen->setAlwaysActive(true);
    frames(2);
  }

  void showLevelSelect(int world, int players = 1) {
    select->setWorld(world);
    select->setNumPlayers(players);
    select->refresh();
    show(select);
  }

  HubLevels *hubLevels(int world) { return LevelDefinitions::getInstance()->getHub(world); }

  void complete(const std::string &name, int score, int players = 1) {
    LevelProgress::getInstance()->recordLevelResult(kNormal, name, players, true, score);
  }

  // Every main level of the world completed with a top score.
  void completeWorld(int world, int players = 1) {
    for (int i = 0; i < hubLevels(world)->getMainLevelCount(); ++i)
      complete(hubLevels(world)->getMainLevel(i)->getName(), 100000000, players);
    LevelProgress::getInstance()->recountStars();
    LevelDefinitions::getInstance()->refreshLevelStates();
  }

  LevelButton *buttonFor(const std::string &name) {
    for (LevelButton *button : select->getButtons())
      if (button->getLevelName() == name)
        return button;
    return nullptr;
  }

  // Runs Lua text on the script host's main state.
  void runLua(const std::string &code) {
    lua_State *state = ScriptManager::getInstance()->getState();
    ASSERT_EQ(luaL_dostring(state, code.c_str()), LUA_OK) << lua_tostring(state, -1);
  }

  LevelSelect *select = nullptr;
  HubSelect *hubScreen = nullptr;
  LevelLoadingWindow *loading = nullptr;
  Spy<PlayLevelWindow> *play = nullptr;
  Spy<ContinueLevelWindow> *resume = nullptr;
  Spy<GameWindow> *game = nullptr;
  SpyScreen *paused = nullptr;
  SpyScreen *mainMenu = nullptr;
  SpyScreen *comic = nullptr;
};

} // namespace worldtest
