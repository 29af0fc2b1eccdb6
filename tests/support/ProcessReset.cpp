// The reset between two tests of one program, layer by layer from the top,
// each in the order its own shutdown keeps. MUNCH_TEST_LAYER names the
// highest layer the program links: 0 the engine, 1 the toolkit, 2 the game.

#include "support/TestIsolation.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "KDecodeQueue.h"
#include "KInput.h"
#include "KMiscTools.h"
#include "KSampleReadAhead.h"
#include "KTrueText.h"
#include "KWindowSDL.h"

#if MUNCH_TEST_LAYER >= 1
#include <tinyxml.h>

#include "animation/AnimationDefs.h"
#include "atlas/ImageMap.h"
#include "atlas/ImageMaps.h"
#include "data/DebugLog.h"
#include "data/Paths.h"
#include "data/Random.h"
#include "data/RandomNumbers.h"
#include "graphics/Shapes.h"
#include "input/ControllerOnMenus.h"
#include "input/EventDispatch.h"
#include "input/Input.h"
#include "input/MultiTouchTracker.h"
#include "online/FirstRunTracker.h"
#include "online/SlowDeviceTracker.h"
#include "online/SplashAds.h"
#include "online/SteamProgressAccess.h"
#include "online/WinHttpHelperManager.h"
#include "shell/CheatAccess.h"
#include "shell/EggTimers.h"
#include "shell/GameServices.h"
#include "shell/Manager.h"
#include "shell/ScriptAccess.h"
#include "shell/SettingsAccess.h"
#include "shell/ShellAccess.h"
#include "shell/Timer.h"
#include "text/AndroidFontOffsets.h"
#include "text/Fonts.h"
#include "text/Languages.h"
#include "text/StringTable.h"
#endif

#if MUNCH_TEST_LAYER >= 2
#include "core/Cheats.h"
#include "core/DifficultyCurveManager.h"
#include "core/DisplayModes.h"
#include "core/LevelDefinitions.h"
#include "core/LevelProgress.h"
#include "core/MidLevelProgress.h"
#include "core/Options.h"
#include "core/Profiles.h"
#include "core/TotalEntitiesEaten.h"
#include "core/audio/IntroLoop.h"
#include "core/audio/MusicSystem.h"
#include "core/audio/SoundEffectSystem.h"
#include "core/script/ScriptManager.h"
#include "entity/CombineEffects.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntityDefs.h"
#include "entity/ElementEntityRefVarsManager.h"
#include "entity/EntityAICategories.h"
#include "entity/ScriptableEntities.h"
#include "entity/looks/QuickTweak.h"
#include "entity/looks/SkeletonManager.h"
#include "entity/looks/VisualRepPaperclipBall.h"
#include "entity/water/WaterTileImages.h"
#include "entity/water/WavePoolEngines.h"
#include "play/BitmapNumberManager.h"
#include "play/PowerHats.h"
#include "play/UnitConverter.h"
#include "screens/LoadingDisplay.h"
#include "screens/PlayLevelWindow.h"
#include "screens/StartupLoadingImage.h"
#include "world/GrowthCurveManager.h"
#include "world/SpecialZoom.h"
#include "world/SubLevelGlobals.h"
#endif

namespace {

#if MUNCH_TEST_LAYER >= 2
// The game's teardown. The saves go first, as there: each writes through
// the profiles and options, which would otherwise be made again for it.
void resetGame() {
  MidLevelProgress::deleteInstance();
  TotalEntitiesEaten::deleteInstance();
  LevelProgress::deleteInstance();
  ScriptableEntities::deleteInstance();
  Profiles::deleteInstance();
  PGUI::setSettings(nullptr);
  Options::deleteInstance();
  PGUI::setCheats(nullptr);
  Cheats::deleteInstance();
  QuickTweak::deleteInstance();
  DisplayModes::deleteInstance();
  ElementEntityDefs::deleteInstance();
  EatenEntityDefs::deleteInstance();
  EntityAICategories::deleteInstance();
  SkeletonManager::deleteInstance();
  LevelDefinitions::deleteInstance();
  UnitConverter::deleteInstance();
  CombineEffects::deleteInstance();
  LoadingDisplay::deleteInstance();
  WavePoolEngines::deleteInstance();
  PGUI::setScriptHostGetter(nullptr);
  ScriptManager::deleteInstance();
  MusicSystem::deleteInstance();
  IntroLoop::deleteInstance();
  SoundEffectSystem::deleteInstance();
  DifficultyCurveManager::deleteInstance();
  GrowthCurveManager::deleteInstance();
  SpecialZoom::deleteInstance();
  PowerHats::deleteInstance();
  BitmapNumberManager::deleteInstance();
  ElementEntityRefVarsManager::deleteInstance();
  StartupLoadingImage::deleteInstance();
  // The manager's teardown deletes these through the game's services.
  WaterTileImages::deleteInstance();

  // What a run keeps from one level to the next.
  PlayLevelWindow::setLevelStartedOnce(false);
  SubLevelGlobals::set(0, 0, -1);
  VisualRepPaperclipBall::setStartingFactor(1.0);
}
#endif

#if MUNCH_TEST_LAYER >= 1
// The shell's teardown, then what a test made without a manager to delete it.
void resetToolkit() {
  AndroidFontOffsets::deleteInstance();
  WinHttpHelperManager::deleteInstance();
  Random::deleteInstance();
  SplashAds::deleteInstance();
  SlowDeviceTracker::deleteInstance();
  PGUI::ControllerOnMenus::deleteInstance();
  FirstRunTracker::deleteInstance();
  Manager::deleteInstance();
  Manager::deleteEngineWindow();
  Timer::deleteInstance();
  Fonts::deleteInstance();
  Languages::deleteInstance();
  MultiTouchTracker::deleteInstance();
  ImageMaps::deleteInstance();
  AnimationDefs::deleteInstance();
  EggTimers::deleteInstance();
  StringTable::deleteInstance();
  Shapes::deleteInstance();
  PGUI::Input::deleteInstance();
  DebugLog::deleteInstance();
  DebugLog::setVerbose(false);
  DebugLog::setAppendOnNextOpen(false);
  Paths::deleteInstance();

  // What the start-up installs or chooses for the run.
  PGUI::setGameServices(nullptr);
  PGUI::setShell(nullptr);
  PGUI::setSteamProgress(nullptr);
  setConsoleEventHandler(nullptr);
  ImageMap::setMipmapsAllowed(true);
  ImageMap::setCursorVisibilityHook(nullptr);
  ImageMaps::setLoadingBarStep(nullptr);
  AnimationDefs::setLoadingBarStep(nullptr);
  TiXmlBase::SetCondenseWhiteSpace(true);
  Manager::setScreenMetrics(0, 0, 0);
  Manager::setScreenInsets(0, 0, 0, 0);
  // The generator's state and the step when a process starts.
  seedRandomNumbers(1);
  g_stepTime = 0.01;
  g_inverseStepTime = 100.0;
  g_stepTimeF = 0.01f;
}
#endif

// The program's end: the read-ahead dropped, the mixer and SDL stopped, the
// engine's archives and libraries released.
void resetEngine() {
  KSampleReadAhead::dropAll();
  KDecodeQueue::dropPrefetched();
  KDecodeQueue::shutdown();
  while (Mix_QuerySpec(nullptr, nullptr, nullptr))
    Mix_CloseAudio();
  Mix_Quit();
  SDL_Quit();
  KMiscTools::shutdown();
  KMiscTools::setBasePath("");
  // The last relative mouse reading stays until the next one; taken with
  // SDL down, it is no movement.
  KInput::updateRelativeMouse();
  // A key a test pressed and never let go would stay held for the next.
  for (int key = 0; key < KInput::KEY_STATE_COUNT; key++)
    KInput::setKeyState(key, false);
  KWindowSDL::setVerticalSync(false);
  KTrueText::setLayoutCacheEnabled(true);
}

} // namespace

void isolation::resetProcessState() {
#if MUNCH_TEST_LAYER >= 2
  resetGame();
#endif
#if MUNCH_TEST_LAYER >= 1
  resetToolkit();
#endif
  resetEngine();
}
