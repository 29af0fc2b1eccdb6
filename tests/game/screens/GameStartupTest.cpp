/*
 * Runs the program from start-up to shutdown inside a test, and checks the order of its logged
 * steps, the first screen, the default profile, decoding on worker threads and the opening of an
 * advert's address. Each test hangs callbacks on services and then calls run(), which returns the
 * exit code after everything has been torn down. What lives only during the run is therefore
 * copied into locals by the callbacks, while the log is read afterwards. Some tests call run()
 * twice to see what the first run leaves for the next.
 */
#include "game/screens/StartupRunSupport.h"

#include <algorithm>
#include <set>

#include "KSampleReadAhead.h"
#include "core/Options.h"
#include "core/Profiles.h"
#include "core/audio/IntroLoop.h"
#include "input/MouseCursor.h"
#include "shell/SettingsAccess.h"
#include "atlas/ImageMap.h"
#include "atlas/ImageMaps.h"
#include "online/SteamApi.h"
#include "screens/LogoEntry.h"
#include "screens/LogoScreens.h"
#include "screens/SplashAdWindow.h"
#include "windows/Window.h"

namespace {

using startuprun::StartupRunFixture;

// The screens in the order they are made, added and deleted.
const char *const kScreenNames[] = {
    "logoscreens",         "mainmenu",         "playlevelwindow",  "continuelevelwindow", "gamewindow",       "levelselect",
    "hubselect",           "levelloadingwindow", "gamepaused",        "splashad",         "comicwindow",
    "creditswindow",       "victorywindow",    "failurewindow",       "optionswindow",    "difficultywindow",
    "galleryselectwindow", "gallerywindow",    "displaywindow",       "displaywindowios", "soundwindow",
    "controlswindow",      "enternamewindow",  "changeplayerwindow",  "deleteplayerwindow", "confirmexitwindow"};

// The words the log uses for the same 26 screens, in the same order as kScreenNames. They serve
// for both the "Create" and the "Delete" lines, so a new screen needs an entry at the same place
// in both lists.
const char *const kCreateWords[] = {
    "LogoScreen",     "MainMenu",         "PlayLevelWindow",  "ContinueLevelWindow", "GameWindow",         "LevelSelect",
    "WorldSelect",    "LevelLoadingWindow", "GamePaused",        "SplashAdWindow",     "ComicWindow",
    "CreditsWindow",  "VictoryWindow",    "FailureWindow",       "OptionsWindow",      "DifficultyWindow",
    "GallerySelectWindow", "GalleryWindow", "DisplayWindow",     "DisplayWindowIOS",   "SoundWindow",
    "ControlsWindow", "EnterNameWindow",  "ChangePlayerWindow",  "DeletePlayerWindow", "ConfirmExitWindow"};

// The lines logged after the last screen is deleted, in order. They are compared as whole lines,
// so those with "Instance" at the end and those without must stay as they are. The manager comes
// last.
const char *const kSingletonLines[] = {"Delete ScriptableEntities Instance",
                                       "Delete Profiles Instance",
                                       "Delete Options Instance",
                                       "Delete Cheats Instance",
                                       "Delete QuickTweak Instance",
                                       "Delete DisplayModes Instance",
                                       "Delete ElementEntityDefs Instance",
                                       "Delete EatenEntityDefs Instance",
                                       "Delete EntityAICategories Instance",
                                       "Delete SkeletonManager Instance",
                                       "Delete LevelDefinitions Instance",
                                       "Delete LevelProgress Instance",
                                       "Delete TotalEntitiesEaten Instance",
                                       "Delete MidLevelProgress Instance",
                                       "Delete UnitConverter Instance",
                                       "Delete CombineEffects Instance",
                                       "Delete LoadingDisplay Instance",
                                       "Delete WavePoolEngines Instance",
                                       "Delete AndroidFontOffsets Instance",
                                       "Delete WinHttpHelperManager Instance",
                                       "Delete ScriptManager Instance",
                                       "Delete MusicSystem Instance",
                                       "Delete IntroLoop Instance",
                                       "Delete SoundEffectSystem Instance",
                                       "Delete DifficultyCurveManager",
                                       "Delete GrowthCurveManager",
                                       "Delete SpecialZoom",
                                       "Delete PowerHats",
                                       "Delete BitmapNumberManager",
                                       "Delete Random",
                                       "Delete SplashAds",
                                       "Delete SlowDeviceTracker",
                                       "Delete ElementEntityRefVarsManager Instance",
                                       "Delete ControllerOnMenus",
                                       "Delete FirstRunTracker",
                                       "Delete Manager"};

std::vector<std::string> startGolden() {
  // These must match the log letter for letter, because picked() drops any line that is not in the
  // golden list and the comparison would then miss it.
  std::vector<std::string> golden = {"Get Options Instance", "Maye init SplashAds", "Create Manager", "Play IntroLoop"};
  for (const char *word : kCreateWords)
    golden.push_back(std::string("Create ") + word);
  golden.push_back("Add All Windows");
  return golden;
}

std::vector<std::string> stopGolden() {
  // The options and progress files are written before the first deletion, while the objects
  // holding their data still exist. The screens are then deleted in the order they were created,
  // not in reverse. The seventh is logged as WorldSelect when created and as HubSelect when
  // deleted.
  std::vector<std::string> golden = {"Options->writeXML", "Write TotalEntitiesEaten", "Write LevelProgress"};
  for (const char *word : kCreateWords)
    golden.push_back(std::string("Delete ") + (std::string(word) == "WorldSelect" ? "HubSelect" : word));
  for (const char *line : kSingletonLines)
    golden.push_back(line);
  return golden;
}

// The lines of the log that belong to the golden list, in log order; the
// manager's line is cut to its first words.
std::vector<std::string> picked(const std::vector<std::string> &lines, const std::vector<std::string> &golden) {
  // The set only answers whether a line is wanted. Order and repeats come from the log itself, so
  // a step logged twice appears twice in the result and fails the comparison.
  std::set<std::string> wanted(golden.begin(), golden.end());
  std::vector<std::string> out;
  for (std::string line : lines) {
    // rfind with position 0 can match only at the start of the line, so this is a prefix test.
    // "Create Manager. Width:800 Height:600" becomes "Create Manager", which frees the comparison
    // of the sizes; the caller checks those separately.
    if (line.rfind("Create Manager. Width:", 0) == 0)
      line = "Create Manager";
    if (wanted.count(line))
      out.push_back(line);
  }
  return out;
}

class GameStartupTest : public StartupRunFixture {};

TEST_F(GameStartupTest, StartAndShutdownLogTheirStepsInTheirFixedOrder) {
  std::string managerLine;
  // Reads the options during the first frame, because the instance is deleted before run()
  // returns.
  services.onFrame = [&](int frame) {
    if (frame != 0)
      return;
    // The dummy display offers no windowed mode: the line is checked
    // against the settings the run took.
    Options *options = Options::getInstance();
    // For 1920 by 1080 in full screen at 32 bits this gives "Create Manager. Width:1920
    // Height:1080 Depth:32 Windowed:0"; in windowed mode the depth is logged as -1. The second
    // newline is the empty line that follows in the log.
    managerLine = "Create Manager. Width:" + std::to_string(options->getWidth()) +
                  " Height:" + std::to_string(options->getHeight()) +
                  " Depth:" + std::to_string(options->getWindowed() ? -1 : options->getFullscreenDepth()) +
                  " Windowed:" + (options->getWindowed() ? "1" : "0") + "\n\n";
  };
  EXPECT_EQ(run(), 0);
  std::vector<std::string> lines = logLines();
  std::vector<std::string> all = startGolden();
  std::vector<std::string> stop = stopGolden();
  // This list only selects which log lines count. The expected list is built separately, as it
  // holds "Play IntroLoop" a second time, between the start and the stop.
  all.insert(all.end(), stop.begin(), stop.end());
  // "Play IntroLoop" comes again when the first logo starts.
  std::vector<std::string> expected = startGolden();
  expected.push_back("Play IntroLoop");
  expected.insert(expected.end(), stop.begin(), stop.end());
  EXPECT_EQ(picked(lines, all), expected);

  std::string text = log();
  size_t manager = text.find("Create Manager. Width:");
  ASSERT_NE(manager, std::string::npos);
  // Finding the full line at the very position of its prefix shows that the first manager line
  // carries the run's settings.
  EXPECT_EQ(text.find(managerLine), manager) << text.substr(manager, 80);
  size_t written = text.find("Options->writeXML\n");
  // Twelve newlines after a space, and one more that ends the log line. The search starts at the
  // options line, so an earlier gap cannot match.
  size_t blank = text.find(" " + std::string(12, '\n') + "\n", written);
  EXPECT_NE(blank, std::string::npos) << "twelve newlines";
  EXPECT_LT(blank, text.find("Write TotalEntitiesEaten"));
  // The manager's own lines follow its own; the log ends with them.
  EXPECT_LT(text.find("Delete Manager"), text.find("Delete root"));
  // The expected ending is exactly 20 characters long with its leading space and newline, so
  // nothing may be logged after it.
  EXPECT_EQ(text.substr(text.size() - 20), " Delete PGUI::Input\n");
  // No advert was chosen in this run, so no address may be logged; the last test covers the other
  // case.
  EXPECT_EQ(text.find("URL: "), std::string::npos);
  EXPECT_FALSE(PGUI::isSteamApiStarted()) << "stopped at the end";
}

TEST_F(GameStartupTest, OnlyTheLogoScreenShowsAndTakesTheInputAfterStartUp) {
  std::vector<std::string> visible;
  int found = 0;
  bool logoShown = false, musicPlays = false, logoActive = false;
  services.onFrame = [&](int frame) {
    if (frame != 0)
      return;
    Manager *manager = Manager::getInstance();
    for (const char *name : kScreenNames) {
      PGUI::Window *screen = manager->findWindow(name);
      // A missing screen is skipped here and shows up later, when the count falls short of 26.
      if (!screen)
        continue;
      ++found;
      EXPECT_EQ(screen->getParent(), manager->getRoot()) << name;
      if (screen->isVisible())
        visible.push_back(name);
    }
    LogoScreens *logos = dynamic_cast<LogoScreens *>(manager->getLogoScreens());
    // A failed assertion leaves only this callback. The flags below then keep their false start
    // values, so the checks after run() fail as well.
    ASSERT_NE(logos, nullptr);
    logoActive = logos->isAlwaysActive();
    // Index 0 is the first logo. It must be the current one and already have its picture by the
    // first frame.
    logoShown = logos->getCurrent() == 0 && logos->getLogo(0)->hasPicture();
    musicPlays = IntroLoop::getInstance()->isPlaying();
  };
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(found, 26);
  EXPECT_EQ(visible, std::vector<std::string>{"logoscreens"});
  EXPECT_TRUE(logoActive);
  EXPECT_TRUE(logoShown) << "our logo comes from the tree";
  EXPECT_TRUE(musicPlays);
}

// A first start makes the default profile before any screen exists; the
// next start finds it active.
TEST_F(GameStartupTest, AFirstStartMakesTheDefaultProfileAndALaterOneKeepsIt) {
  struct Seen {
    bool firstRun = false;
    std::string active;
  } seen[2];
  // Both rounds use the same fixture, so the second start finds the files the first one wrote. The
  // callback is set anew each time to fill the next entry.
  for (Seen &s : seen) {
    services.onFrame = [&](int frame) {
      if (frame == 0) {
        s.firstRun = Profiles::getInstance()->isFirstRun();
        s.active = Profiles::getInstance()->getActiveName();
      }
    };
    EXPECT_EQ(run(), 0);
  }
  EXPECT_TRUE(seen[0].firstRun);
  // Without this, two empty names would pass the comparison at the end.
  EXPECT_FALSE(seen[0].active.empty());
  EXPECT_FALSE(seen[1].firstRun);
  EXPECT_EQ(seen[1].active, seen[0].active);
}

// The atlases the start-up decodes on worker threads; a quit before
// anything drew them stops the program while they may still decode.
// The menu loop is decoded on a thread of its own while the catalogue is
// built; the loop the start-up plays is that chunk.
TEST_F(GameStartupTest, TheMenuLoopDecodedAheadIsTheOneThatPlays) {
  // The counter may already stand above zero from earlier runs in this process, so only the rise
  // by one is checked.
  int takenBefore = KSampleReadAhead::takenCount();
  int pending = -1;
  bool playing = false;
  // Sampled when start-up has finished and before any frame. A count of 0 means no sample decoded
  // ahead is still waiting to be taken, and the -1 start value shows if the callback never ran.
  services.onStarted = [&] {
    pending = KSampleReadAhead::pendingCount();
    playing = IntroLoop::getInstance()->isPlaying();
  };
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(KSampleReadAhead::takenCount(), takenBefore + 1);
  EXPECT_EQ(pending, 0);
  EXPECT_TRUE(playing);
  EXPECT_EQ(KSampleReadAhead::pendingCount(), 0);
}

// Maps that are not marked as always needed are left out, whatever their state. It walks the live
// ImageMaps, so it is called only from callbacks during a run.
int pendingAtlases() {
  int pending = 0;
  for (const auto &entry : ImageMaps::getInstance()->getMaps())
    if (entry.second->isAlwaysNeeded() && entry.second->isPending())
      ++pending;
  return pending;
}

TEST_F(GameStartupTest, AQuitBeforeTheAtlasesAreDecodedStillShutsDownCleanly) {
  int atStart = -1, atFirstFrame = -1;
  services.onStarted = [&] {
    atStart = pendingAtlases();
    // Quits before the first frame, while the atlases counted just above are still pending.
    startuprun::HookedServices::quit();
  };
  services.onFrame = [&](int frame) {
    if (frame == 0)
      atFirstFrame = pendingAtlases();
  };
  // Together with the quit above, this holds the run to a single frame.
  services.quitAfter = 0;
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(services.frames, 1) << "the frame whose event pump saw the quit";
  EXPECT_GT(atStart, 0) << "nothing has asked for the pixels yet";
  // The wait before the first frame makes the textures of those already
  // decoded; none is made because the logo's frame needs it.
  EXPECT_GE(atFirstFrame, 0);
  // How many are done by now depends on the speed of the workers, so only the range is fixed: with
  // 5 pending at the start, anything from 0 to 5 passes. The -1 start value fails if the frame
  // never came.
  EXPECT_LE(atFirstFrame, atStart);
  std::string text = log();
  // The manager goes before the image maps, so the maps are still there while it is being deleted.
  EXPECT_LT(text.find("Delete Manager"), text.find("Delete ImageMaps"));
  EXPECT_EQ(text.substr(text.size() - 20), " Delete PGUI::Input\n");
  // The next start decodes them again, from new workers if need be.
  services.onStarted = [&] { atStart = pendingAtlases(); };
  // This run has neither the early quit nor the frame callback, and ends through quitAfter alone.
  services.onFrame = nullptr;
  services.quitAfter = 2;
  EXPECT_EQ(run(), 0);
  EXPECT_GT(atStart, 0);
}

// The first logo frame draws the mouse cursor without the interface
// atlas's texture; the texture is made in the two frames after, during the
// logo.
TEST_F(GameStartupTest, TheAtlasTextureIsMadeRightAfterTheFirstLogoFrame) {
  bool cursorDrawn = false;
  std::vector<bool> pending;
  services.onFrame = [&](int frame) {
    // Looked up afresh in each frame, and in the draw callback as well, so no pointer to the map
    // is held from one callback to the next.
    ImageMap *atlas = ImageMaps::getImageMap("guiatlas");
    ASSERT_NE(atlas, nullptr);
    LogoScreens *logos = dynamic_cast<LogoScreens *>(Manager::getInstance()->getLogoScreens());
    ASSERT_NE(logos, nullptr);
    EXPECT_TRUE(logos->isVisible() && logos->getCurrent() == 0) << frame;
    if (frame == 0)
      cursorDrawn = PGUI::getSettings()->getCustomCursor() && Manager::getInstance()->getMouseCursor()->isDrawn();
    pending.push_back(atlas->isPending());
  };
  bool pendingAfterFirstDraw = false, firstDrawSeen = false;
  services.onDrawn = [&] {
    // Takes only the first draw of the first frame; should the callback come again within that
    // frame, firstDrawSeen keeps the earlier answer.
    if (services.frames == 1 && !firstDrawSeen) {
      firstDrawSeen = true;
      pendingAfterFirstDraw = ImageMaps::getImageMap("guiatlas")->isPending();
    }
  };
  services.quitAfter = 4;
  EXPECT_EQ(run(), 0);
  EXPECT_TRUE(cursorDrawn) << "the first frame draws the cursor";
  // The checks read the first entry and everything from the third on, so four frames are needed to
  // have two settled ones. The second entry is left open: true, either, false, false is what
  // passes.
  ASSERT_GE(pending.size(), 4u);
  EXPECT_TRUE(pending[0]);
  EXPECT_TRUE(pendingAfterFirstDraw) << "the first frame made the whole atlas texture";
  // Its empty texture after the first frame, its filling after the second.
  EXPECT_EQ(std::count(pending.begin() + 2, pending.end(), true), 0);
}

std::vector<std::string> s_opened;
// Both flags start at the opposite of what the test expects, so an opener that is never called
// fails the checks and cannot pass by default.
bool s_managerAtOpen = true;
bool s_steamAtOpen = false;

// Stands in for the real opener, so no browser is started. It notes the state at the moment of the
// call, which could no longer be read once run() has returned.
void recordOpen(const std::string &url) {
  s_opened.push_back(url);
  s_managerAtOpen = Manager::exists();
  s_steamAtOpen = PGUI::isSteamApiStarted();
}

// Leaving through an advert opens its address once everything but the
// engine window and Steam is gone.
TEST_F(GameStartupTest, TheChosenAdvertOpensAfterTheManagerIsGone) {
  s_opened.clear();
  // Installed before run(), because the address is opened inside it, during shutdown.
  SplashAdWindow::setUrlOpener(recordOpen);
  services.onFrame = [](int frame) {
    if (frame == 0)
      SplashAdWindow::setExitUrl("http://adverts.invalid/game");
  };
  EXPECT_EQ(run(), 0);
  // The address and the opener are static and outlast the run. Left in place, they would make a
  // later test's run open and log an address again, and the first test expects none in its log.
  SplashAdWindow::clearExitUrl();
  SplashAdWindow::setUrlOpener(nullptr);
  EXPECT_EQ(s_opened, std::vector<std::string>{"http://adverts.invalid/game"});
  EXPECT_FALSE(s_managerAtOpen);
  EXPECT_TRUE(s_steamAtOpen);
  std::string text = log();
  size_t url = text.find(" URL: http://adverts.invalid/game\n");
  ASSERT_NE(url, std::string::npos) << "the line is added to the closed log, not over it";
  // The address is logged after the line that ends the log of an ordinary run, so it comes last of
  // all.
  EXPECT_LT(text.find("Delete PGUI::Input"), url);
  EXPECT_NE(text.find("Get Options Instance"), std::string::npos) << "the run's log is kept";
}

} // namespace
