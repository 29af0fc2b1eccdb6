/*
 * Builds the whole game in one fixed order and takes it apart in another. Set-up goes from the
 * engine window through settings, manager, entity definitions and music to the active profile's
 * saves, and last makes the screens from one table. Teardown writes settings and progress first,
 * while their owners still exist, then deletes the screens, the singletons, the manager and the
 * engine window. The adapters handed to the shell and the two global pointers are set on the way
 * up and withdrawn on the way down.
 */
#include "screens/GameStartup.h"

#include "play/PowerHats.h"

#include <string>
#include <vector>

#include "text/AndroidFontOffsets.h"
#include "shell/CheatAccess.h"
#include "input/ControllerOnMenus.h"
#include "data/DebugLog.h"
#include "core/GameSteamProgress.h"
#include "online/FirstRunTracker.h"
#include "online/SteamProgressAccess.h"
#include "KWindowSDL.h"
#include "shell/Manager.h"
#include "data/Random.h"
#include "shell/ScriptAccess.h"
#include "shell/SettingsAccess.h"
#include "online/SlowDeviceTracker.h"
#include "online/SplashAds.h"
#include "online/SteamApi.h"
#include "online/WinHttpHelperManager.h"
#include "core/DifficultyCurveManager.h"
#include "core/audio/IntroLoop.h"
#include "core/LevelDefinitions.h"
#include "core/LevelProgress.h"
#include "core/MidLevelProgress.h"
#include "core/audio/MusicSystem.h"
#include "core/audio/SoundEffectSystem.h"
#include "core/Options.h"
#include "core/OptionsSettings.h"
#include "core/Profiles.h"
#include "core/script/ScriptManager.h"
#include "core/TotalEntitiesEaten.h"
#include "entity/ScriptableEntities.h"
#include "play/PowerHats.h"
#include "entity/water/WavePoolEngines.h"
#include "entity/EatenEntityDefs.h"
#include "atlas/ImageMaps.h"
#include "entity/ElementEntityDefs.h"
#include "entity/ElementEntityRefVarsManager.h"
#include "entity/EntityAICategories.h"
#include "world/GrowthCurveManager.h"
#include "entity/looks/QuickTweak.h"
#include "entity/looks/SkeletonManager.h"
#include "play/BitmapNumberManager.h"
#include "play/GameWindow.h"
#include "world/SpecialZoom.h"
#include "play/UnitConverter.h"
#include "screens/CheatFlags.h"
#include "core/Cheats.h"
#include "screens/ChangePlayerWindow.h"
#include "screens/ComicWindow.h"
#include "screens/ConfirmExitWindow.h"
#include "screens/ContinueLevelWindow.h"
#include "screens/ControlsWindow.h"
#include "screens/CreditsWindow.h"
#include "screens/DeletePlayerWindow.h"
#include "screens/DifficultyWindow.h"
#include "core/DisplayModes.h"
#include "screens/DisplayWindow.h"
#include "screens/DisplayWindowIOS.h"
#include "screens/EnterNameWindow.h"
#include "screens/FailureWindow.h"
#include "screens/GallerySelectWindow.h"
#include "screens/GalleryWindow.h"
#include "screens/GamePaused.h"
#include "screens/HubSelect.h"
#include "screens/LevelLoadingWindow.h"
#include "screens/LevelSelect.h"
#include "screens/LoadingDisplay.h"
#include "screens/LogoScreens.h"
#include "screens/MainMenu.h"
#include "screens/OptionsWindow.h"
#include "screens/PlayLevelWindow.h"
#include "screens/SoundWindow.h"
#include "screens/ScreensForPlay.h"
#include "screens/SplashAdWindow.h"
#include "screens/VictoryWindow.h"
#include "windows/Transition.h"
#include "entity/CombineEffects.h"

// Both point at singletons owned elsewhere. They are null outside the span between set-up and
// teardown, so code that may run early or late has to test them.
Options *g_options = nullptr;
Cheats *g_cheats = nullptr;

namespace {

// The shell and the play screen are given the addresses of these four objects. Static storage
// keeps them alive for the whole run, and teardown withdraws the addresses.
OptionsSettings s_optionsSettings;
GameSteamProgress s_steamProgress;
CheatFlags s_cheatFlags;
ScreensForPlay s_screensForPlay;
// One slot per screen, in the order the screens are made, added to the
// root window and deleted. The world-select screen says goodbye under its
// class's name.
struct ScreenSlot {
  // The two words go into the log lines only; no window is looked up by them.
  const char *createWord;
  const char *deleteWord;
  PGUI::Window *(*make)();
  // Null until set-up fills it and null again after teardown. When set-up stops early it stays
  // null, which delete accepts.
  PGUI::Window *window;
};

// Gives each screen class a plain function with the same signature, so that one table can hold the
// constructors of unrelated classes.
template <typename T> PGUI::Window *make() { return new T(); }

// The logo screen has to stay first, because set-up takes entry 0 as the screen to show at the
// start. Moving another entry changes when it is built, added to the root and deleted.
ScreenSlot s_screens[] = {
    {"LogoScreen", "LogoScreen", make<LogoScreens>, nullptr},
    {"MainMenu", "MainMenu", make<MainMenu>, nullptr},
    {"PlayLevelWindow", "PlayLevelWindow", make<PlayLevelWindow>, nullptr},
    {"ContinueLevelWindow", "ContinueLevelWindow", make<ContinueLevelWindow>, nullptr},
    {"GameWindow", "GameWindow", make<GameWindow>, nullptr},
    {"LevelSelect", "LevelSelect", make<LevelSelect>, nullptr},
    {"WorldSelect", "HubSelect", make<HubSelect>, nullptr},
    {"LevelLoadingWindow", "LevelLoadingWindow", make<LevelLoadingWindow>, nullptr},
    {"GamePaused", "GamePaused", make<GamePaused>, nullptr},
    {"SplashAdWindow", "SplashAdWindow", make<SplashAdWindow>, nullptr},
    {"ComicWindow", "ComicWindow", make<ComicWindow>, nullptr},
    {"CreditsWindow", "CreditsWindow", make<CreditsWindow>, nullptr},
    {"VictoryWindow", "VictoryWindow", make<VictoryWindow>, nullptr},
    {"FailureWindow", "FailureWindow", make<FailureWindow>, nullptr},
    {"OptionsWindow", "OptionsWindow", make<OptionsWindow>, nullptr},
    {"DifficultyWindow", "DifficultyWindow", make<DifficultyWindow>, nullptr},
    {"GallerySelectWindow", "GallerySelectWindow", make<GallerySelectWindow>, nullptr},
    {"GalleryWindow", "GalleryWindow", make<GalleryWindow>, nullptr},
    {"DisplayWindow", "DisplayWindow", make<DisplayWindow>, nullptr},
    {"DisplayWindowIOS", "DisplayWindowIOS", make<DisplayWindowIOS>, nullptr},
    {"SoundWindow", "SoundWindow", make<SoundWindow>, nullptr},
    {"ControlsWindow", "ControlsWindow", make<ControlsWindow>, nullptr},
    {"EnterNameWindow", "EnterNameWindow", make<EnterNameWindow>, nullptr},
    {"ChangePlayerWindow", "ChangePlayerWindow", make<ChangePlayerWindow>, nullptr},
    {"DeletePlayerWindow", "DeletePlayerWindow", make<DeletePlayerWindow>, nullptr},
    {"ConfirmExitWindow", "ConfirmExitWindow", make<ConfirmExitWindow>, nullptr},
};

void log(const std::string &text) { DebugLog::getInstance()->write(text); }

} // namespace

void createGameWindows() {
  // Without a Steam client the game runs on alone.
  PGUI::steamApiInit();
  // Metrics and insets go in before the scale is computed, since computeUiScale takes no arguments
  // and has to work from what was set before it. The engine window is created after all three.
  Manager::setScreenMetrics(1920, 1080, 100);
  Manager::setScreenInsets(0, 0, 0, 0);
  Manager::computeUiScale();
  Manager::createEngineWindow();
  // The atlases, the catalogue's geometry file and the skeletons are read
  // while the window and fonts are made.
  ImageMaps::readAhead();
  // These two start here and are collected much later: the full definitions are asked for once the
  // manager stands.
  ElementEntityDefs::readAhead();
  SkeletonManager::readAhead();

  log("Get Options Instance");
  DisplayModes::getInstance();
  // Fetched before the manager because the log line below reads the size, depth and windowed flag
  // through g_options. The adapter is installed in the same stretch, so the shell has its settings
  // before the manager is built.
  g_options = Options::getInstance();
  PGUI::setSettings(&s_optionsSettings);
  PGUI::setSteamProgress(&s_steamProgress);
  // Set before any window exists, so the global key handler and the preview mode find a cheat
  // state from the first event on.
  g_cheats = Cheats::getInstance();
  PGUI::setCheats(&s_cheatFlags);
  QuickTweak::getInstance();
  // The console reaches the script host through this; the host is built
  // when it is first asked for.
  PGUI::setScriptHostGetter(ScriptManager::getScriptAccess);

  log("Maye init SplashAds");
  SplashAds::getInstance();

  // The windowed flag is written as a digit: a 1280 by 720 window at depth 32 gives "Width:1280
  // Height:720 Depth:32 Windowed:1".
  log("Create Manager. Width:" + std::to_string(g_options->getWidth()) +
      " Height:" + std::to_string(g_options->getHeight()) +
      " Depth:" + std::to_string(g_options->getFullscreenDepth()) +
      " Windowed:" + std::to_string(g_options->getWindowed() ? 1 : 0) + "\n");
  // The loop decodes for the device the game window opens, from the moment
  // it is open: while the rest of the manager and the catalogue are built.
  KWindowSDL::setAudioOpenedHook(IntroLoop::readAhead);
  // The first request builds the manager, and with it the game window, so the hook has to be in
  // place before this line.
  Manager *manager = Manager::getInstance();
  // The hook is needed for this one opening. Left in place, a later opening of the audio device
  // would call the read-ahead again.
  KWindowSDL::setAudioOpenedHook(nullptr);
  // On this early return the settings and cheat pointers are already set, but no profile or save
  // has been loaded and every screen slot is still null.
  if (!manager->hasGameWindow())
    return;
  // Nothing when it has begun already.
  IntroLoop::readAhead();

  // Every entity definition, built by the catalogue once for the whole run.
  ElementEntityDefs::getInstance();

  log("Play IntroLoop");
  IntroLoop::getInstance()->play();

  Profiles *profiles = Profiles::getInstance();
  // A profile that is already active means this is not the first run. Otherwise a default profile
  // is added and then one is made active, in that order, so that there is a profile to choose.
  if (profiles->hasActiveProfile()) {
    profiles->setFirstRun(false);
  } else {
    profiles->setFirstRun(true);
    profiles->addDefaultProfile();
    profiles->ensureActiveProfile();
  }
  // Read after both branches, so that a profile added a moment ago can supply the name. The three
  // saves below are loaded under this same name, before the screens that may show progress are
  // constructed.
  std::string active = profiles->getActiveName();
  TotalEntitiesEaten::getInstance()->load(active, "");
  MidLevelProgress::getInstance()->load(active, "");
  LevelProgress::getInstance()->load(active, "");

  // The play screen reaches its pause, failure and level-end windows
  // through this.
  PlayScreenWindows::install(&s_screensForPlay);
  // The first pass only builds and hides. Hiding each screen before it joins the root window keeps
  // it from showing when it is added.
  for (ScreenSlot &slot : s_screens) {
    log(std::string("Create ") + slot.createWord);
    slot.window = slot.make();
    slot.window->setVisible(false);
  }

  // A second pass, so that every screen exists before the first one joins the root. The table's
  // order is also the order in which they are added.
  log("Add All Windows");
  for (ScreenSlot &slot : s_screens)
    manager->addWindow(slot.window);

  // The logo screen shows at once and takes the input.
  PGUI::Window *logos = s_screens[0].window;
  // A transition of zero seconds shows the logo screen without a fade. It is handed over to the
  // window and not deleted here.
  PGUI::Transition *first = new PGUI::Transition();
  first->setType(PGUI::Transition::STILL_SHOW);
  first->setDuration(0.0);
  logos->setTransition(first);
  // The other screens stay hidden and without this flag; a screen change later sets it on the
  // screen that takes over.
  logos->setAlwaysActive(true);

  // Comes after the adding loop, so that the screens are already in the manager when it caches its
  // main windows.
  manager->cacheMainWindows();
}

void destroyGameWindows() {
  // The pointer is null when set-up never ran or teardown has already been done, and there are
  // then no settings to write.
  if (g_options) {
    log("Options->writeXML");
    g_options->writeXML();
  }
  // Twelve line breaks set the teardown apart from the run's own lines in the log.
  log(std::string(12, '\n'));
  log("Write TotalEntitiesEaten");
  // The saves are unloaded here, well before their singletons are deleted further down. The
  // screens are still alive at this point, and the profile list is written after the three saves.
  MidLevelProgress::getInstance()->unload();
  TotalEntitiesEaten::getInstance()->unload();
  log("Write LevelProgress");
  LevelProgress::getInstance()->unload();
  Profiles::getInstance()->writeXML();

  // Withdrawn before the loop, so that the play screen can't reach a pause or level-end window
  // that has been deleted.
  PlayScreenWindows::remove(&s_screensForPlay);
  for (ScreenSlot &slot : s_screens) {
    log(std::string("Delete ") + slot.deleteWord);
    // Each screen leaves the root window as it goes.
    delete slot.window;
    // Clearing the slot means a second pass over the table would delete nothing.
    slot.window = nullptr;
  }

  // Every line keeps its place in the teardown; the singletons that later
  // parts of the game add are deleted at their line.
  log("Delete ScriptableEntities Instance");
  // From here on no screen exists, so the singletons that screens draw on can go.
  ScriptableEntities::deleteInstance();
  log("Delete Profiles Instance");
  Profiles::deleteInstance();
  log("Delete Options Instance");
  // The shell lets go of the adapter before the settings behind it are deleted; the cheat state
  // below follows the same order.
  PGUI::setSettings(nullptr);
  Options::deleteInstance();
  g_options = nullptr;
  log("Delete Cheats Instance");
  PGUI::setCheats(nullptr);
  Cheats::deleteInstance();
  // The manager lives on for many more lines. With this pointer null, a key event arriving
  // meanwhile is ignored and the preview mode reads 0.
  g_cheats = nullptr;
  log("Delete QuickTweak Instance");
  QuickTweak::deleteInstance();
  log("Delete DisplayModes Instance");
  DisplayModes::deleteInstance();
  log("Delete ElementEntityDefs Instance");
  ElementEntityDefs::deleteInstance();
  log("Delete EatenEntityDefs Instance");
  EatenEntityDefs::deleteInstance();
  log("Delete EntityAICategories Instance");
  EntityAICategories::deleteInstance();
  log("Delete SkeletonManager Instance");
  SkeletonManager::deleteInstance();
  log("Delete LevelDefinitions Instance");
  LevelDefinitions::deleteInstance();
  log("Delete LevelProgress Instance");
  LevelProgress::deleteInstance();
  log("Delete TotalEntitiesEaten Instance");
  TotalEntitiesEaten::deleteInstance();
  log("Delete MidLevelProgress Instance");
  MidLevelProgress::deleteInstance();
  log("Delete UnitConverter Instance");
  UnitConverter::deleteInstance();
  log("Delete CombineEffects Instance");
  CombineEffects::deleteInstance();
  log("Delete LoadingDisplay Instance");
  LoadingDisplay::deleteInstance();
  log("Delete WavePoolEngines Instance");
  WavePoolEngines::deleteInstance();
  log("Delete AndroidFontOffsets Instance");
  AndroidFontOffsets::deleteInstance();
  log("Delete WinHttpHelperManager Instance");
  WinHttpHelperManager::deleteInstance();
  log("Delete ScriptManager Instance");
  // The getter goes first, because a console request through it after the deletion could build the
  // script host anew.
  PGUI::setScriptHostGetter(nullptr);
  ScriptManager::deleteInstance();
  log("Delete MusicSystem Instance");
  // The music systems and the sound effects go while the manager and its game window still stand.
  MusicSystem::deleteInstance();
  log("Delete IntroLoop Instance");
  IntroLoop::deleteInstance();
  log("Delete SoundEffectSystem Instance");
  SoundEffectSystem::deleteInstance();
  log("Delete DifficultyCurveManager");
  DifficultyCurveManager::deleteInstance();
  log("Delete GrowthCurveManager");
  GrowthCurveManager::deleteInstance();
  log("Delete SpecialZoom");
  SpecialZoom::deleteInstance();
  log("Delete PowerHats");
  PowerHats::deleteInstance();
  log("Delete BitmapNumberManager");
  BitmapNumberManager::deleteInstance();
  log("Delete Random");
  Random::deleteInstance();
  log("Delete SplashAds");
  SplashAds::deleteInstance();
  log("Delete SlowDeviceTracker");
  SlowDeviceTracker::deleteInstance();
  log("Delete ElementEntityRefVarsManager Instance");
  ElementEntityRefVarsManager::deleteInstance();
  log("Delete ControllerOnMenus");
  PGUI::ControllerOnMenus::deleteInstance();
  log("Delete FirstRunTracker");
  FirstRunTracker::deleteInstance();
  log("Delete Manager");
  // The manager closes the debug log; the advert's line reopens it at its
  // end rather than over it.
  DebugLog::setAppendOnNextOpen(true);
  // The manager goes after the game's singletons but before the engine window, which was created
  // ahead of it.
  Manager::deleteInstance();
  SplashAdWindow::openChosenAdvert();
  // Deleted only now because the advert step above may still write a line. The append flag is then
  // put back for the next opening.
  DebugLog::deleteInstance();
  DebugLog::setAppendOnNextOpen(false);
  Manager::deleteEngineWindow();
  // The progress adapter is withdrawn before the Steam interface closes, so the shell has no route
  // to it afterwards.
  PGUI::setSteamProgress(nullptr);
  PGUI::steamApiShutdown();
}

// Events that come before set-up or after the cheat state is gone are ignored.
void onGlobalKey(const PGUI::InputEvent &event) {
  if (g_cheats)
    g_cheats->onKey(event);
}
