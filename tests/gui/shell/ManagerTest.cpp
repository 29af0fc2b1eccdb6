#include "support/TestIsolation.h"
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "graphics/CanvasScaler.h"
#include "input/Listener.h"
#include "shell/EggTimer.h"
#include "shell/GameServices.h"
#include "KWindow.h"
#include "KWindowSDL.h"
#include "shell/Manager.h"
#include "data/Paths.h"
#include "shell/SettingsAccess.h"
#include "widgets/Button.h"
#include "windows/Transition.h"
#include "windows/Window.h"

namespace {

// Global, so that const methods, destructors and objects that know nothing of the fixture can all
// write to it in one order.
std::vector<std::string> g_calls;

// Distinct addresses stand for the two particle engines.
char g_normalEngine, g_additiveEngine;
// Only the address is used. The pointer is handed back to the services below, which compare it and
// never read through it.
ParticleEngine *normalEngine() { return reinterpret_cast<ParticleEngine *>(&g_normalEngine); }
ParticleEngine *additiveEngine() { return reinterpret_cast<ParticleEngine *>(&g_additiveEngine); }
std::string engineName(ParticleEngine *engine) { return engine == normalEngine() ? "normal" : "additive"; }

// The two answers can be changed by a test; the other methods only note that they were called, and
// with which engine.
struct RecordingServices : PGUI::GameServices {
  bool knownMode = true;
  int previewMode = 0;
  ParticleEngine *createParticleEngine(PGUI::Window *, int count, bool additive) override {
    g_calls.push_back("createParticles:" + std::to_string(count) + (additive ? ":additive" : ":normal"));
    return additive ? additiveEngine() : normalEngine();
  }
  void updateParticleEngine(ParticleEngine *engine) override {
    g_calls.push_back("updateParticles:" + engineName(engine));
  }
  void drawParticleEngine(ParticleEngine *engine) override { g_calls.push_back("drawParticles:" + engineName(engine)); }
  void deleteParticleEngine(ParticleEngine *engine) override {
    g_calls.push_back("deleteParticles:" + engineName(engine));
  }
  void updateMusic(double) override { g_calls.push_back("music"); }
  void addLevelPlayTime() override { g_calls.push_back("levelPlayTime"); }
  int getScreenPreviewMode() const override {
    g_calls.push_back("previewMode");
    return previewMode;
  }
  // Not recorded, so the question does not show up in the expected call lists.
  bool hasDisplayMode(int, int, int, bool) const override { return knownMode; }
  void deleteStartupLoadingText() override { g_calls.push_back("deleteLoadingText"); }
};

struct RecordingSettings : PGUI::SettingsAccess {
  int width = 640, height = 480;
  bool windowed = true;
  bool vsync = false;
  int runCount = 5;
  bool getVsync() const override { return vsync; }
  int getWidth() const override { return width; }
  int getHeight() const override { return height; }
  int getActiveWidth() const override { return width; }
  int getActiveHeight() const override { return height; }
  // A windowed mode has no depth of its own, which is told by -1.
  int getFullscreenDepth() const override { return windowed ? -1 : 32; }
  bool getWindowed() const override { return windowed; }
  // Changes the values as well as noting the call, so whoever reads the settings afterwards gets
  // 800 x 600 windowed.
  void setDefaultDisplayMode() override {
    g_calls.push_back("defaultDisplayMode");
    width = 800;
    height = 600;
    windowed = true;
  }
  bool writeXML() override {
    g_calls.push_back("writeSettings");
    return true;
  }
  int getRunCount() const override { return runCount; }
  void setHighDetail(bool on) override { g_calls.push_back(on ? "highDetail:on" : "highDetail:off"); }
  void addPlayTime() override { g_calls.push_back("playTime"); }
};

// Notes its own update, draw and transitions, then goes on to the base class. The flags make it
// call the manager from inside the tree update, where a real screen would do so.
struct RecordingWindow : PGUI::Window {
  bool queueOnUpdate = false;
  bool fillOnUpdate = false;
  bool markOnUpdate = false;
  void updateSelf() override {
    g_calls.push_back("tree:" + getName());
    if (markOnUpdate)
      Manager::getInstance()->markGameplayFrame();
    if (queueOnUpdate) {
      // Cleared first, so the window queues one transition and not another in each later update.
      queueOnUpdate = false;
      Manager::getInstance()->queueTransition(new PGUI::Transition(), this);
    }
    if (fillOnUpdate)
      Manager::getInstance()->requestBackgroundFill();
    PGUI::Window::updateSelf();
  }
  void draw() override {
    g_calls.push_back("draw:" + getName());
    PGUI::Window::draw();
  }
  // A null transition is noted too, so tests that reset a window clear the list before they look
  // at it again.
  void setTransition(PGUI::Transition *transition) override {
    g_calls.push_back("setTransition:" + getName());
    PGUI::Window::setTransition(transition);
  }
};

struct RecordingTimer : PGUI::EggTimer {
  void onTimer() override { g_calls.push_back("eggTimer"); }
};

// Drops the entries that begin with the prefix. The match is at the start only: "playTime" removes
// "playTime" but leaves "levelPlayTime".
std::vector<std::string> without(const std::vector<std::string> &calls, const std::string &prefix) {
  std::vector<std::string> out;
  for (const std::string &c : calls)
    if (c.compare(0, prefix.size(), prefix) != 0)
      out.push_back(c);
  return out;
}

class ManagerTest : public ::testing::Test {
protected:
  void SetUp() override {
    // mkdtemp() writes the final name over the X characters, so this has to be a writable array
    // and not a pointer to a literal.
    char pattern[] = "/tmp/manager_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_dir = pattern;
    // Set before the user folder is asked for, so that the log lands in this test's own directory.
    setenv("XDG_DATA_HOME", m_dir.c_str(), 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_GAMECONTROLLER), 0);
    m_logPath = Paths::getInstance()->getUserFolder() + "debugfile.txt";
    PGUI::setSettings(&settings);
    PGUI::setGameServices(&services);
    g_calls.clear();
  }
  void TearDown() override {
    // These windows belong to the test and must leave the tree before the manager is gone. A test
    // that deletes the manager itself should not use addWindow(), because getInstance() would
    // build a new manager here.
    for (RecordingWindow *w : m_windows) {
      Manager::getInstance()->getRoot()->removeChild(w);
      delete w;
    }
    Manager::deleteInstance();
    Manager::deleteEngineWindow();
    // Both objects are members of the fixture, so the global pointers are cleared before they are
    // destroyed, but only after the manager's teardown has used them.
    PGUI::setGameServices(nullptr);
    PGUI::setSettings(nullptr);
    std::system(("rm -rf '" + m_dir + "'").c_str());
  }

  Manager *make() {
    // The engine window has to exist before the first getInstance() constructs the manager.
    Manager::createEngineWindow();
    return Manager::getInstance();
  }
  RecordingWindow *addWindow(const std::string &name) {
    RecordingWindow *w = new RecordingWindow();
    w->setName(name);
    Manager::getInstance()->addWindow(w);
    // Remembered for TearDown(). Windows that the manager is to delete through deleteLater() are
    // created directly instead, or they would be freed twice.
    m_windows.push_back(w);
    return w;
  }
  std::string log() {
    std::ifstream in(m_logPath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  RecordingSettings settings;
  RecordingServices services;
  std::string m_dir;
  std::string m_logPath;
  std::vector<RecordingWindow *> m_windows;
};

TEST_F(ManagerTest, ConstructionMakesTheWindowAndTheSharedServices) {
  Manager *m = make();
  EXPECT_TRUE(m->hasGameWindow());
  EXPECT_EQ(m->getScreenWidth(), 640);
  EXPECT_EQ(m->getScreenHeight(), 480);
  EXPECT_TRUE(m->getWindow()->isFrameLimited());
  EXPECT_EQ(m->getWindow()->getFrameRate(), 60);
  EXPECT_NE(m->getTooltip(), nullptr);
  EXPECT_NE(m->getMouseCursor(), nullptr);
  EXPECT_NE(m->getSteamworks(), nullptr);
  EXPECT_EQ(m->getParticleEngine(), normalEngine());
  EXPECT_EQ(m->getAdditiveParticleEngine(), additiveEngine());
  EXPECT_TRUE(m->isApplicationActive());
  EXPECT_EQ(m->getRoot()->getViewMaxX(), 640.0);
  EXPECT_EQ(m->getRoot()->getViewMaxY(), 480.0);
  // The whole list is compared, so construction with a later run's count makes no other recorded
  // call, such as a change of the detail setting.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"createParticles:600:normal", "createParticles:600:additive"}));
  EXPECT_NE(log().find("CreateGameWindow 640 480 depth: -1 windowed: true vsync: false"), std::string::npos);
}

TEST_F(ManagerTest, UpdateRunsItsStepsInOrder) {
  Manager *m = make();
  addWindow("screen");
  RecordingTimer timer;
  // Shorter than a frame, so the timer fires in the first update that advances it.
  timer.setDuration(0.001);
  timer.start();
  m->queueTransition(new PGUI::Transition(), m_windows[0]);
  g_calls.clear();
  m->update();
  // Timers and queued transitions come before the tree, so a window is updated with its new
  // transition in the same frame.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"playTime", "eggTimer", "setTransition:screen", "levelPlayTime",
                                               "updateParticles:normal", "updateParticles:additive",
                                               "tree:screen", "music"}));
  EXPECT_EQ(m->getQueuedTransitionCount(), 0u);
}

TEST_F(ManagerTest, AFrameOfPlayIsKnownForTheOneUpdateAfterIt) {
  Manager *m = make();
  RecordingWindow *screen = addWindow("screen");
  EXPECT_FALSE(m->wasGameplayFrame());
  screen->markOnUpdate = true;
  m->update();
  // The mark was made during the tree update and stays readable after it, up to the next update.
  EXPECT_TRUE(m->wasGameplayFrame());
  screen->markOnUpdate = false;
  m->update();
  EXPECT_FALSE(m->wasGameplayFrame()) << "an update without play clears it";
  // A mark left from outside an update does not count for the next one.
  m->markGameplayFrame();
  m->update();
  EXPECT_FALSE(m->wasGameplayFrame());
}

TEST_F(ManagerTest, TransitionQueuedDuringAnUpdateArrivesBeforeTheNextTreeUpdate) {
  Manager *m = make();
  RecordingWindow *w = addWindow("screen");
  w->queueOnUpdate = true;
  m->update();
  // The hand-over step of this frame had already run when the window queued it, so the transition
  // waits for the next update.
  EXPECT_EQ(m->getQueuedTransitionCount(), 1u);
  g_calls.clear();
  m->update();
  std::vector<std::string> calls = without(without(g_calls, "updateParticles"), "playTime");
  EXPECT_EQ(calls, (std::vector<std::string>{"setTransition:screen", "levelPlayTime", "tree:screen", "music"}));
}

TEST_F(ManagerTest, QueuedChainedTransitionsAreFreedAtTeardown) {
  Manager *m = make();
  RecordingWindow *first = addWindow("first");
  RecordingWindow *second = addWindow("second");
  PGUI::Transition *head = new PGUI::Transition();
  head->setNext(new PGUI::Transition());
  // The successor goes to this window and not to the one that runs the head.
  head->setNextWindow(second);
  m->queueTransition(head, first);
  // The queue counts the head only; the successor hangs on it.
  EXPECT_EQ(m->getQueuedTransitionCount(), 1u);
  // The teardown deletes the manager with the chain still queued; under the
  // sanitizers a successor that re-queued itself into the dying queue shows as
  // a use after free.
}

// Says when it is destroyed, so a test can tell whether that happened in the
// middle of the tree's update.
struct MortalWindow : RecordingWindow {
  ~MortalWindow() override { g_calls.push_back("destroyed:" + getName()); }
};

// Builds a two-part chain: the first part runs on the window it is given to, the second is meant
// for nextWindow.
PGUI::Transition *chained(PGUI::Window *nextWindow) {
  PGUI::Transition *head = new PGUI::Transition();
  head->setNext(new PGUI::Transition());
  head->setNextWindow(nextWindow);
  return head;
}

TEST_F(ManagerTest, DeletingAWindowDropsWhatIsQueuedForIt) {
  struct Case {
    const char *name;
    // What is queued for the doomed window before it is deleted; the kept
    // window always has one plain transition queued after these.
    void (*queue)(Manager *, PGUI::Window *doomed, PGUI::Window *kept);
    // Includes the one queued for the kept window. It is 1 when everything of the doomed window is
    // dropped, and 2 when the successor of its chain moves on to the kept window.
    size_t queuedAfter;
    std::vector<std::string> handedOver;
  } cases[] = {
      {"plain transitions",
       [](Manager *m, PGUI::Window *doomed, PGUI::Window *) {
         m->queueTransition(new PGUI::Transition(), doomed);
         m->queueTransition(new PGUI::Transition(), doomed);
       },
       1, {"setTransition:kept"}},
      // As when a running transition is replaced early, its chain goes on.
      {"a chain to another window",
       [](Manager *m, PGUI::Window *doomed, PGUI::Window *kept) {
         m->queueTransition(chained(kept), doomed);
       },
       2, {"setTransition:kept", "setTransition:kept"}},
      {"a chain back to itself",
       [](Manager *m, PGUI::Window *doomed, PGUI::Window *) {
         m->queueTransition(chained(doomed), doomed);
       },
       1, {"setTransition:kept"}},
      {"its running transition chained to itself",
       [](Manager *, PGUI::Window *doomed, PGUI::Window *) { doomed->setTransition(chained(doomed)); },
       1, {"setTransition:kept"}},
  };
  Manager *m = make();
  RecordingWindow *kept = addWindow("kept");
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    MortalWindow *doomed = new MortalWindow();
    doomed->setName("doomed");
    m->addWindow(doomed);
    c.queue(m, doomed, kept);
    m->queueTransition(new PGUI::Transition(), kept);
    m->getRoot()->removeChild(doomed);
    // The deletion has to clear the queue by itself; an entry left behind would hand a transition
    // to freed memory in the next update.
    delete doomed;
    EXPECT_EQ(m->getQueuedTransitionCount(), c.queuedAfter);
    g_calls.clear();
    // The hand-over must not reach the deleted window.
    m->update();
    std::vector<std::string> handedOver;
    // The length 14 is that of "setTransition:", so the window names stay in the result and a
    // hand-over to the wrong window would show.
    for (const std::string &call : g_calls)
      if (call.compare(0, 14, "setTransition:") == 0)
        handedOver.push_back(call);
    EXPECT_EQ(handedOver, c.handedOver);
    // The kept window lives through all cases, so its transition is taken off to let the next case
    // begin with none.
    kept->setTransition(nullptr);
  }
}

// A fade-in already queued for a window that starts to leave is dropped with
// its chain; what is queued for the other windows still arrives.
TEST_F(ManagerTest, AWindowThatLeavesDropsWhatIsQueuedForIt) {
  Manager *m = make();
  RecordingWindow *leaving = addWindow("leaving");
  RecordingWindow *other = addWindow("other");
  PGUI::Transition *fadeIn = new PGUI::Transition();
  fadeIn->setType(PGUI::Transition::OVERLAY_OUT);
  fadeIn->setNext(new PGUI::Transition());
  // In contrast to a deleted window, whose chain goes on to its next window, a leaving one loses
  // the successor as well. That is why 1 remains below and not 2.
  fadeIn->setNextWindow(other);
  m->queueTransition(fadeIn, leaving);
  m->queueTransition(new PGUI::Transition(), other);
  PGUI::Transition *away = new PGUI::Transition();
  away->setType(PGUI::Transition::OVERLAY_IN);
  // Setting a transition that leads away clears the queue at once, without waiting for an update.
  leaving->setTransition(away);
  EXPECT_EQ(m->getQueuedTransitionCount(), 1u);
  g_calls.clear();
  m->update();
  std::vector<std::string> handedOver;
  for (const std::string &call : g_calls)
    if (call.compare(0, 14, "setTransition:") == 0)
      handedOver.push_back(call);
  EXPECT_EQ(handedOver, (std::vector<std::string>{"setTransition:other"}));
  // The queued fade-in did not replace the running transition.
  EXPECT_EQ(leaving->getTransition(), away);
  leaving->setTransition(nullptr);
  other->setTransition(nullptr);
}

TEST_F(ManagerTest, WindowsClosedDuringTheUpdateAreDeletedAfterTheTree) {
  // Bottom to top: a dialog that closes itself and its neighbour when its
  // transition ends, the neighbour, and a window updated after both.
  struct Dialog : MortalWindow {
    PGUI::Window *neighbour = nullptr;
    void onTransitionFinished(bool) override {
      deleteLater();
      neighbour->deleteLater();
      // Asked for twice on purpose: the window must still be deleted only once.
      neighbour->deleteLater();
    }
  };
  Manager *m = make();
  Dialog *dialog = new Dialog();
  dialog->setName("dialog");
  m->addWindow(dialog);
  MortalWindow *neighbour = new MortalWindow();
  neighbour->setName("neighbour");
  m->addWindow(neighbour);
  dialog->neighbour = neighbour;
  addWindow("last");
  PGUI::Transition *t = new PGUI::Transition();
  t->setDuration(0.05);
  dialog->setTransition(t);
  // The duration is in real time, so the number of updates is open; 100 is only a limit against an
  // endless loop. The search fails as soon as the dialog has closed itself.
  for (int i = 0; i < 100 && m->findWindow("dialog"); i++) {
    // Cleared in each round, so that only the calls of the closing frame are left after the loop.
    g_calls.clear();
    m->update();
  }
  std::vector<std::string> tree = without(without(g_calls, "music"), "updateParticles");
  tree = without(without(tree, "playTime"), "levelPlayTime");
  // Both were updated to the end of their frame, then deleted once each.
  EXPECT_EQ(tree, (std::vector<std::string>{"tree:dialog", "tree:neighbour", "tree:last",
                                            "destroyed:dialog", "destroyed:neighbour"}));
  EXPECT_EQ(m->findWindow("dialog"), nullptr);
  EXPECT_EQ(m->findWindow("neighbour"), nullptr);
  g_calls.clear();
  m->update();
  // Filtering changes nothing, which means that no window was destroyed a second time.
  EXPECT_EQ(without(g_calls, "destroyed:"), g_calls);
}

TEST_F(ManagerTest, ListenerMayCloseTheDialogOfTheClickedButton) {
  // Window and listener in one object: deleting it inside the callback would free both while the
  // button is still working with them.
  struct Dialog : MortalWindow, PGUI::Listener {
    void onButtonClicked(PGUI::Window *) override { deleteLater(); }
  };
  Manager *m = make();
  Dialog *dialog = new Dialog();
  dialog->setName("dialog");
  dialog->setPixelSize(200, 200);
  m->addWindow(dialog);
  PGUI::Button *button = new PGUI::Button();
  button->setPixelOffset(10, 10);
  button->setPixelSize(80, 40);
  button->setListener(dialog);
  dialog->addChild(button);
  m->update();
  // The point (20, 20) lies inside the button, which starts at (10, 10) and is 80 x 40 in size.
  m->getRoot()->onMouseDown(20, 20, 1);
  // The button finishes its release after the listener returns.
  m->getRoot()->onMouseUpInside(20, 20, 1);
  EXPECT_EQ(m->findWindow("dialog"), nullptr) << "closed at once";
  EXPECT_EQ(without(g_calls, "destroyed:"), g_calls) << "but not yet deleted";
  m->update();
  EXPECT_NE(std::find(g_calls.begin(), g_calls.end(), "destroyed:dialog"), g_calls.end());
  // The dialog did not delete its child, so the button is still the test's to free, and only after
  // the dialog is gone.
  delete button;
}

TEST_F(ManagerTest, WindowsStillWaitingForDeletionGoWithTheManager) {
  Manager *m = make();
  MortalWindow *w = new MortalWindow();
  w->setName("w");
  m->addWindow(w);
  // No update follows, so the usual point of deletion is not reached and the manager's own
  // teardown must free the window.
  w->deleteLater();
  g_calls.clear();
  Manager::deleteInstance();
  EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "destroyed:w"), 1);
}

TEST_F(ManagerTest, DrawPaintsTheTreeThenTheOverlays) {
  Manager *m = make();
  addWindow("lower");
  addWindow("upper");
  services.previewMode = 4;
  m->update();
  g_calls.clear();
  m->draw();
  // Windows are painted in the order they were added, with the later one on top. Particles follow,
  // and the preview setting is asked for last, so its bars can cover everything.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"draw:lower", "draw:upper", "drawParticles:normal",
                                               "drawParticles:additive", "previewMode"}));
}

TEST_F(ManagerTest, BackgroundFillLastsFromTheTreeUpdateToTheDraw) {
  Manager *m = make();
  RecordingWindow *w = addWindow("screen");
  // Made too early: the update drops old requests before it walks the tree. Only one made during
  // the walk lasts until the draw.
  m->requestBackgroundFill();
  m->update();
  EXPECT_FALSE(m->isBackgroundFillRequested()) << "a request before the update is cleared";
  w->fillOnUpdate = true;
  m->update();
  EXPECT_TRUE(m->isBackgroundFillRequested()) << "a screen's request is drawn in the same frame";
}

TEST_F(ManagerTest, FrameWithoutAScreenIsFilled) {
  Manager *m = make();
  m->update();
  EXPECT_TRUE(m->isBackgroundFillRequested()) << "an empty tree";
  RecordingWindow *overlay = addWindow("overlay");
  // Being always on top marks a window as an overlay, so it does not count as a screen that covers
  // the background.
  overlay->setAlwaysOnTop(true);
  m->update();
  EXPECT_TRUE(m->isBackgroundFillRequested()) << "the manager's own widgets are no screen";
  // One visible ordinary window is enough to switch the fill off; hiding it switches the fill on
  // again.
  RecordingWindow *screen = addWindow("screen");
  m->update();
  EXPECT_FALSE(m->isBackgroundFillRequested());
  screen->setVisible(false);
  m->update();
  EXPECT_TRUE(m->isBackgroundFillRequested()) << "every screen hidden";
}

TEST_F(ManagerTest, UnknownDisplayModeFallsBackBeforeTheFirstAttempt) {
  settings.width = 1234;
  settings.height = 567;
  settings.windowed = false;
  // The unknown mode is noticed before a window is tried. The default mode is set and saved first,
  // and only then is the window created, with 800 x 600.
  services.knownMode = false;
  Manager *m = make();
  EXPECT_EQ(m->getScreenWidth(), 800);
  EXPECT_EQ(m->getDepth(), -1);
  EXPECT_EQ(g_calls[0], "defaultDisplayMode");
  EXPECT_EQ(g_calls[1], "writeSettings");
  Manager::deleteInstance();
  std::string text = log();
  EXPECT_NE(text.find("CreateGameWindow 800 600 depth: -1 windowed: true vsync: false"), std::string::npos);
  // Looked for as the window line writes a size: the log also holds
  // pointers, whose digits may run "1234" anywhere.
  EXPECT_EQ(text.find("1234 567"), std::string::npos) << text;
  // The first attempt already used the default mode and succeeded, so there was no second one.
  EXPECT_EQ(text.find("Try default res"), std::string::npos);
}

TEST_F(ManagerTest, FirstRunSwitchesHighDetailOn) {
  // Has to be set before make(), since the run count is looked at during construction.
  settings.runCount = 1;
  make();
  EXPECT_EQ(g_calls[0], "highDetail:on");
}

TEST_F(ManagerTest, LaterRunLeavesHighDetailAlone) {
  settings.runCount = 2;
  make();
  for (const std::string &c : g_calls)
    EXPECT_EQ(c.find("highDetail"), std::string::npos);
}

TEST_F(ManagerTest, FindWindowByName) {
  Manager *m = make();
  RecordingWindow *w = addWindow("optionswindow");
  EXPECT_EQ(m->findWindow("optionswindow"), w);
  EXPECT_EQ(m->findWindow("nosuchwindow"), nullptr);
  // The main windows are looked up by name at this moment; one that is not in the tree is kept as
  // null.
  m->cacheMainWindows();
  EXPECT_EQ(m->getOptionsWindow(), w);
  EXPECT_EQ(m->getGameWindow(), nullptr);
}

TEST_F(ManagerTest, FrameRateLabelsToggleTogether) {
  Manager *m = make();
  EXPECT_FALSE(m->isUpdateFrameRateLabelVisible());
  m->toggleFrameRateLabels();
  EXPECT_TRUE(m->isUpdateFrameRateLabelVisible());
  EXPECT_TRUE(m->isDrawFrameRateLabelVisible());
  m->update();
  // rfind() with position 0 tests for a beginning. The number behind it depends on the timing and
  // is left open.
  EXPECT_EQ(m->getUpdateFrameRateText().rfind("Update: ", 0), 0u);
  EXPECT_EQ(m->getDrawFrameRateText().rfind("Draw: ", 0), 0u);
  m->toggleFrameRateLabels();
  EXPECT_FALSE(m->isUpdateFrameRateLabelVisible());
  EXPECT_FALSE(m->isDrawFrameRateLabelVisible());
}

TEST_F(ManagerTest, QuitBlocksEventsAndEndsTheLoop) {
  Manager *m = make();
  EXPECT_FALSE(m->areEventsBlocked());
  m->quit();
  // Quitting takes effect at once for input, while the loop learns of it through the window's
  // flag.
  EXPECT_TRUE(m->areEventsBlocked());
  EXPECT_TRUE(m->getWindow()->isQuitRequested());
}

TEST_F(ManagerTest, LoadingBarStepsUntilTheMainWindowsAreCached) {
  // Once the main windows are cached the bar stays stopped for the process.
  if (isolation::handedToFreshProcess())
    return;
  Manager *m = make();
  // The counter is static and may already have moved, so the test compares with its value at the
  // start.
  int before = Manager::getLoadingBarStep();
  for (int i = 0; i < 30; i++)
    Manager::drawLoadingBar();
  EXPECT_EQ(Manager::getLoadingBarStep(), before + 30);
  m->cacheMainWindows();
  EXPECT_TRUE(Manager::isLoadingBarStopped());
  EXPECT_EQ(g_calls.back(), "deleteLoadingText");
  Manager::drawLoadingBar();
  // Once stopped, a further call leaves the counter where it was.
  EXPECT_EQ(Manager::getLoadingBarStep(), before + 30);
}

TEST_F(ManagerTest, LoadingBarPresentsWithoutWaitingForTheRefresh) {
  if (isolation::handedToFreshProcess())
    return;
  // The frames wait for the display's refresh when the setting asks for it,
  // the loading bar's steps never.
  auto waits = [] {
    // Asks the renderer itself and not the settings, so it shows what the next present will really
    // do.
    SDL_RendererInfo info;
    EXPECT_EQ(SDL_GetRendererInfo(KWindowSDL::getRendererWindow()->getRenderer(), &info), 0);
    return (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  };
  settings.vsync = true;
  Manager *m = make();
  ASSERT_NE(KWindowSDL::getRendererWindow(), nullptr);
  EXPECT_TRUE(waits());
  Manager::drawLoadingBar();
  EXPECT_FALSE(waits());
  // The second step must not switch the waiting back on.
  Manager::drawLoadingBar();
  EXPECT_FALSE(waits());
  m->cacheMainWindows();
  // Caching the main windows ends the loading and brings back what the setting asked for.
  EXPECT_TRUE(waits());
}

TEST_F(ManagerTest, TeardownDeletesAndLogsInOrder) {
  make();
  g_calls.clear();
  Manager::deleteInstance();
  // No window deletion or music call may slip in between; the engines go in the order they were
  // made.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"deleteParticles:normal", "deleteParticles:additive"}));
  std::string text = log();
  const char *lines[] = {"Delete root",          "Delete tooltip",         "Delete timer",
                         "Delete particleEngine", "Delete additiveParticleEngine", "Delete mouseCursor",
                         "Delete framerate timers", "Delete Fonts Instance", "Delete Languages Instance",
                         "Delete MultiTouchTracker", "Delete TileImages",  "Delete ImageMaps",
                         "Delete AnimationDefs", "Delete EggTimers",       "Delete StringTable",
                         "Delete Shapes",        "Delete Input",           "Delete PGUI::Input"};
  size_t at = 0;
  for (const char *line : lines) {
    // A log line is a number, a blank and the text, so the blank and the line end force a match of
    // the whole text. The search goes on from the last hit, which enforces the order but allows
    // other lines in between.
    size_t found = text.find(std::string(" ") + line + "\n", at);
    ASSERT_NE(found, std::string::npos) << line;
    at = found;
  }
}

// The scale falls as the display grows: 1024 x 600 at 300 per inch is about 3.4 x 2 inches and
// gives 1.4, while 1920 x 1080 at 100 is 19.2 x 10.8 inches and gives 1.0. The order of the two
// sides makes no difference.
struct UiScaleCase {
  int a, b, ppi;
  float scale;
};

class UiScaleTest : public ::testing::TestWithParam<UiScaleCase> {};

TEST_P(UiScaleTest, FromTheDisplayArea) {
  const UiScaleCase &c = GetParam();
  Manager::setScreenMetrics(c.a, c.b, c.ppi);
  EXPECT_NEAR(Manager::computeUiScale(), c.scale, 1e-4);
  EXPECT_EQ(Manager::getUiScale(), Manager::computeUiScale());
}

INSTANTIATE_TEST_SUITE_P(Table, UiScaleTest,
                         ::testing::Values(UiScaleCase{1024, 768, 132, 1.0487f}, UiScaleCase{1024, 600, 300, 1.4f},
                                           UiScaleCase{1920, 1080, 100, 1.0f}, UiScaleCase{768, 1024, 132, 1.0487f}),
                         [](const ::testing::TestParamInfo<UiScaleCase> &info) {
                           // Test names may hold only letters, digits and underscores, so the
                           // index is used and not the values.
                           return "Case" + std::to_string(info.index);
                         });

TEST(ManagerMetricsTest, InchesAndMargins) {
  Manager::setScreenMetrics(1080, 1920, 100);
  // The sides are 10.8 and 19.2 inches: 15.0 is their mean, and the diagonal is the root of
  // 485.28, about 22.03.
  EXPECT_DOUBLE_EQ(Manager::getScreenInches(), 15.0);
  EXPECT_NEAR(Manager::getScreenDiagonalInches(), 22.0291, 1e-4);
  // The insets are static and stay set from one test to the next, so they are put to zero first.
  Manager::setScreenInsets(0, 0, 0, 0);
  EXPECT_EQ(Manager::getLeftMargin(nullptr), 10);
  // The order is left, top, right, bottom. Each inset is added to a base of 10: 20 gives 30 and 5
  // gives 15, while -50 would give -40 and is held at 10.
  Manager::setScreenInsets(20, 5, -50, 0);
  EXPECT_EQ(Manager::getLeftMargin(nullptr), 30);
  EXPECT_EQ(Manager::getTopMargin(nullptr), 15);
  EXPECT_EQ(Manager::getRightMargin(nullptr), 10) << "never below 10";
  PGUI::CanvasScaler identity;
  EXPECT_EQ(Manager::getLeftMargin(&identity), 30);
  EXPECT_EQ(Manager::getTouchButtonScale(), 1.3f);
}

TEST(ManagerPreviewTest, BarsOfEachMode) {
  int x1 = -1, y1 = -1;
  double alpha = 0;
  EXPECT_FALSE(Manager::getPreviewRect(0, 1920, 1080, x1, y1, alpha));
  EXPECT_FALSE(Manager::getPreviewRect(9, 1920, 1080, x1, y1, alpha));
  // The results are the bars at the left and the top. Here 1920 - 2 * 448 leaves 1024 and 1080 - 2
  // * 156 leaves 768; in the next case 800 x 600 remains.
  ASSERT_TRUE(Manager::getPreviewRect(4, 1920, 1080, x1, y1, alpha));
  EXPECT_EQ(x1, 448);
  EXPECT_EQ(y1, 156);
  EXPECT_EQ(alpha, 1.0);
  ASSERT_TRUE(Manager::getPreviewRect(1, 1920, 1080, x1, y1, alpha));
  EXPECT_EQ(x1, 560);
  EXPECT_EQ(y1, 240);
  EXPECT_EQ(alpha, 0.75);
  // Integer halves truncate toward zero, also for a window smaller than the preview.
  ASSERT_TRUE(Manager::getPreviewRect(6, 1135, 639, x1, y1, alpha));
  EXPECT_EQ(x1, 0);
  EXPECT_EQ(y1, 0);
  ASSERT_TRUE(Manager::getPreviewRect(7, 951, 631, x1, y1, alpha));
  // Halving an odd shortfall such as -9 gives -4 in integer division; rounding down would give -5.
  EXPECT_EQ(x1, -4);
  EXPECT_EQ(y1, -4);
}

} // namespace
