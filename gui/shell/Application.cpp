/*
 * Runs the life of the application around the shared Manager: start-up, one update and one draw
 * per call, and shutdown. The start-up turns the command line into switches, applies them to the
 * logs, the atlases and the renderer, and only then lets the installed game services build their
 * windows. Updates and draws pass straight to the Manager. The shutdown goes through the game
 * services when there are any, and otherwise deletes the singletons here.
 */
#include "shell/Application.h"

#include <tinyxml.h>

#include <ctime>

#include "animation/AnimationDefs.h"
#include "shell/AssetTreeCheck.h"
#include "data/DebugLog.h"
#include "online/FirstRunTracker.h"
#include "online/SlowDeviceTracker.h"
#include "shell/GameServices.h"
#include "atlas/ImageMap.h"
#include "atlas/ImageMaps.h"
#include "KEngine.h"
#include "KMiscTools.h"
#include "shell/Manager.h"
#include "data/Paths.h"
#include "data/RandomNumbers.h"

namespace {

StartupSwitches s_switches;

bool contains(const std::string &text, const char *flag) { return text.find(flag) != std::string::npos; }

} // namespace

int StartupSwitches::renderDriver() const {
  if (direct3D)
    return 1;
  if (openGL)
    return 0;
  return 1;
}

StartupSwitches readStartupSwitches(const std::string &commandLine, bool firstRun, const std::string &userFolder) {
  StartupSwitches s;
  if (contains(commandLine, "-verbose")) {
    s.verbose = true;
    s.engineLogPath = userFolder + "verboselog.txt";
  }
  // Tested after -verbose so that its log path wins: a first run started with -verbose still logs
  // to firstverboselog.txt.
  if (firstRun) {
    s.verbose = true;
    s.engineLogPath = userFolder + "firstverboselog.txt";
  }
  // Each renderer flag sets both booleans, so the last test that matches wins. With "-direct3d
  // -opengl" on the line the result is Direct3D, as that test runs later.
  if (contains(commandLine, "-opengl")) {
    s.openGL = true;
    s.direct3D = false;
  }
  if (contains(commandLine, "-direct3d")) {
    s.openGL = false;
    s.direct3D = true;
  }
  if (contains(commandLine, "-metal")) {
    s.openGL = false;
    s.direct3D = false;
  }
  if (contains(commandLine, "-nomipmaps"))
    s.mipmapsAllowed = false;
  return s;
}

const StartupSwitches &getStartupSwitches() { return s_switches; }

KWindow *startApplication(const char *commandLine) {
  std::string line = commandLine ? commandLine : "";
  DebugLog::getInstance()->write("commandLine: " + line);
  seedRandomNumbers((unsigned int)time(nullptr));
  KMiscTools::initialize();

  FirstRunTracker *tracker = FirstRunTracker::getInstance();
  // The switches must be stored before the log, atlas and renderer calls below, which all read
  // them.
  s_switches = readStartupSwitches(line, tracker->isFirstRun(), Paths::getInstance()->getUserFolder());
  DebugLog::setVerbose(s_switches.verbose);
  if (s_switches.verbose)
    enableLog(s_switches.engineLogPath.c_str(), "Munchora5", "1", 0);
  ImageMap::setMipmapsAllowed(s_switches.mipmapsAllowed);
  setRenderDriver(s_switches.renderDriver());
  TiXmlBase::SetCondenseWhiteSpace(false);

  ImageMaps::setLoadingBarStep(Manager::drawLoadingBar);
  AnimationDefs::setLoadingBarStep(Manager::drawLoadingBar);

  if (PGUI::GameServices *services = PGUI::getGameServices())
    services->createGameWindows();
  // Creates the manager, and with it the window, if the game's set-up has not done so already.
  Manager *manager = Manager::getInstance();
  if (!manager->hasGameWindow())
    return nullptr;
  reportAssetTreeProblems();
  return manager->getWindow();
}

void updateApplication() {
  SlowDeviceTracker::getInstance();
  Manager::getInstance()->update();
}

void drawApplication() { Manager::getInstance()->draw(); }

void shutdownApplication() {
  if (PGUI::GameServices *services = PGUI::getGameServices()) {
    // The game's shutdown covers the manager and the engine window too, so falling through would
    // repeat that work.
    services->destroyGameWindows();
    return;
  }
  // Without a game the shell tears down what it made itself.
  FirstRunTracker::deleteInstance();
  SlowDeviceTracker::deleteInstance();
  Manager::deleteInstance();
  Manager::deleteEngineWindow();
}
