/*
 * Opens the game window, owns the root of the window tree with the shared widgets on it, and runs
 * every frame. An update reads the input, steps timers and queued transitions, routes the mouse
 * into the tree, updates the tree and then carries out deferred deletions; a draw paints the tree
 * and lays particles, tooltip and cursor over it. Windows and transitions are queued during a
 * frame and handled at fixed points, so that nothing is freed in the middle of a walk. Screen
 * metrics, insets and the loading bar are static state and work without a manager instance.
 */
#include "shell/Manager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "animation/AnimationDefs.h"
#include "graphics/CanvasScaler.h"
#include "maths/Colour.h"
#include "widgets/ConsolePrompt.h"
#include "input/ControllerOnMenus.h"
#include "data/DebugLog.h"
#include "shell/EggTimers.h"
#include "input/EventDispatch.h"
#include "online/FirstRunTracker.h"
#include "text/Font.h"
#include "text/Fonts.h"
#include "shell/FrameRateCounter.h"
#include "shell/GameServices.h"
#include "atlas/ImageMap.h"
#include "atlas/ImageMaps.h"
#include "input/Input.h"
#include "KEngine.h"
#include "KGraphic.h"
#include "KMiscTools.h"
#include "KWindowSDL.h"
#include "widgets/Label.h"
#include "text/Languages.h"
#include "input/MouseCursor.h"
#include "input/MultiTouchTracker.h"
#include "data/Paths.h"
#include "online/PellamSteamworks.h"
#include "shell/SettingsAccess.h"
#include "graphics/Shapes.h"
#include "online/SplashAds.h"
#include "text/StringTable.h"
#include "widgets/TextBox.h"
#include "widgets/TextButton.h"
#include "shell/Timer.h"
#include "widgets/Tooltip.h"
#include "windows/Transition.h"
#include "online/WinHttpHelperManager.h"
#include "windows/Window.h"

Manager *Manager::s_instance = nullptr;
KWindow *Manager::s_engineWindow = nullptr;
int Manager::s_longerSide = 0;
int Manager::s_shorterSide = 0;
int Manager::s_pixelsPerInch = 0;
double Manager::s_meanSide = 0.0;
float Manager::s_uiScale = 1.0f;
int Manager::s_insetLeft = 0;
int Manager::s_insetTop = 0;
int Manager::s_insetRight = 0;
int Manager::s_insetBottom = 0;
double Manager::s_dimRed = 0.0;
double Manager::s_dimGreen = 0.0;
double Manager::s_dimBlue = 0.0;
int Manager::s_loadingBarStep = 0;
bool Manager::s_loadingBarStopped = false;
KGraphic *Manager::s_loadingBarPicture = nullptr;
int Manager::s_firstRunFrameCounter = 0;

namespace {

// Where the maker lists its other games.
const char *const kMoreGamesAddress = "https://vuzuvudadov.example/ios/moregames.htm";

void log(const std::string &text) { DebugLog::getInstance()->write(text); }

const char *boolText(bool value) { return value ? "true" : "false"; }

// Halves go upwards for either sign: 2.5 gives 3 and -2.5 gives -2.
int roundHalfUp(double v) { return (int)std::floor(v + 0.5); }

void engineEventCallback(KEvent *event) { onEngineEvent(event); }

} // namespace

// Installed as the atlas code's cursor hook. The existence test comes first because getInstance
// would otherwise build a whole manager just to show or hide a cursor.
void Manager::setCursorVisible(bool visible) {
  if (!exists())
    return;
  MouseCursor *cursor = getInstance()->getMouseCursor();
  if (!cursor)
    return;
  if (visible)
    cursor->show();
  else
    cursor->hide();
}

// The pointer is set only after the constructor has returned, so nothing the constructor runs may
// call this: it would start building a second manager.
Manager *Manager::getInstance() {
  if (!s_instance)
    s_instance = new Manager();
  return s_instance;
}

// The pointer still leads to the dying manager while its destructor runs, so calls made from there
// reach the old object and do not create a new one.
void Manager::deleteInstance() {
  delete s_instance;
  s_instance = nullptr;
}

// Does nothing when the window exists, so the game's set-up and the constructor can both call it.
// The window is static and outlives the manager; deleteEngineWindow frees it separately.
void Manager::createEngineWindow() {
  if (!s_engineWindow)
    s_engineWindow = createKWindow(0);
}

void Manager::deleteEngineWindow() {
  delete s_engineWindow;
  s_engineWindow = nullptr;
}

// Copies the display settings into the members and resets the per-window state. Without installed
// settings the size, depth and title members keep the values they had. The constructor calls it
// again after each change to the settings.
void Manager::readWindowSettings() {
  PGUI::SettingsAccess *settings = PGUI::getSettings();
  if (settings) {
    m_width = settings->getWidth();
    m_height = settings->getHeight();
    m_depth = settings->getFullscreenDepth();
    m_vsync = settings->getVsync();
    m_windowed = settings->getWindowed();
    m_title = settings->getWindowTitle();
  }
  // A window has no fullscreen depth of its own, so the stored one is overridden.
  if (m_windowed)
    m_depth = -1;
  m_eventsBlocked = false;
  m_applicationActive = true;
  m_fillRequested = false;
  m_fillColour[0] = m_fillColour[1] = m_fillColour[2] = 0.0;
}

// Width, height and depth are narrowed to 16 bits, so they must fit a signed 16-bit integer.
bool Manager::createGameWindow() {
  if (!m_window)
    return false;
  KWindowSDL::setVerticalSync(m_vsync);
  return m_window->createGameWindow((int16_t)m_width, (int16_t)m_height, (int16_t)m_depth, m_windowed,
                                    m_title.c_str(), false);
}

// Works in a fixed order: engine window, settings, game window, then the root and the widgets that
// hang on it. A failed game window does not end construction; it leaves m_gameWindowCreated false,
// from which the start-up can tell that it has to give up.
Manager::Manager() {
  // The game's set-up makes the engine window first; a manager made without
  // it (the start-up's fallback) makes its own.
  createEngineWindow();
  m_window = s_engineWindow;
  readWindowSettings();
  PGUI::SettingsAccess *settings = PGUI::getSettings();
  PGUI::GameServices *services = PGUI::getGameServices();

  // A display mode the game does not list is replaced by the default and saved before a window is
  // tried with it. Without settings there is nothing to reset, so the mode is used as it is.
  if (services && !services->hasDisplayMode(m_width, m_height, m_depth, m_windowed) && settings) {
    settings->setDefaultDisplayMode();
    settings->writeXML();
    readWindowSettings();
  }

  // Opening the window is mostly waiting on the window system and the
  // renderer's start: the fonts' glyphs are laid out meanwhile. Without a
  // window system there is no such wait to fill.
  if (KWindowSDL::opensOnWindowSystem())
    Fonts::prepareAhead();
  log("CreateGameWindow " + std::to_string(m_width) + " " + std::to_string(m_height) + " depth: " +
      std::to_string(m_depth) + " windowed: " + boolText(m_windowed) + " vsync: " + boolText(m_vsync));
  m_gameWindowCreated = createGameWindow();
  log(std::string("CreateGameWindow success: ") + boolText(m_gameWindowCreated));

  // Second and last try. The default mode is saved, so the next start uses it too, and the engine
  // window is made afresh. m_window must be assigned again because it still points to the deleted
  // one.
  if (!m_gameWindowCreated) {
    log("Try default res");
    if (settings) {
      settings->setDefaultDisplayMode();
      settings->writeXML();
    }
    readWindowSettings();
    log("Pre recreateKwindow");
    deleteEngineWindow();
    createEngineWindow();
    log("Assign static new static class window to member");
    m_window = s_engineWindow;
    log("Post recreateKwindow");
    m_gameWindowCreated = createGameWindow();
    log(std::string("Second createGameWindow success: ") + boolText(m_gameWindowCreated));
  }

  // Applies while the run count is 0 or 1 and overrides whatever detail setting was loaded.
  if (settings && settings->getRunCount() <= 1)
    settings->setHighDetail(true);

  if (m_window) {
    m_window->setFrameRate(60);
    m_window->setFrameLimiter(true, 16, 1);
    m_window->setHiRes(settings && settings->getHighResTextures());
  }

  if (settings && settings->getCustomCursor())
    PGUI::Input::getInstance()->hideSystemCursor();

  // Nothing is drawn without a renderer.
  if (m_gameWindowCreated) {
    m_window->resetTransform();
    Shapes::getInstance()->drawFilledRect(nullptr, 0, 0, m_width, m_height, 0, 0, 0, 1);
  }

  log("Init Root Window");
  m_root = new PGUI::Window();
  m_root->setParentPixelSize(m_width, m_height);
  m_root->setParentScreenPosition(0, 0);
  m_root->setRelativeOffset(0.0, 0.0);
  m_root->setRelativeSize(1.0, 1.0);
  // The view spans as many units as the window has pixels, so one view unit of the root is one
  // pixel.
  m_root->setViewMinX(0.0);
  m_root->setViewMaxX(m_width);
  m_root->setViewMinY(0.0);
  m_root->setViewMaxY(m_height);
  // Filled in by cacheMainWindows once the screens exist.
  m_gameWindow = m_logoScreens = m_optionsWindow = nullptr;

  log("Setting the event callback");
  if (m_window)
    m_window->setEventCallback(engineEventCallback);

  PGUI::Input *input = PGUI::Input::getInstance();
  // Current and previous state start out equal, so the first frame sees no movement and does not
  // take a button already held down for a new press.
  m_mouseX = m_previousMouseX = input->getMouseX();
  m_mouseY = m_previousMouseY = input->getMouseY();
  m_leftButton = m_previousLeftButton = input->isLeftButtonDown();

  m_tooltip = new PGUI::Tooltip();
  if (services) {
    m_particleEngine = services->createParticleEngine(m_root, 600, false);
    m_additiveParticleEngine = services->createParticleEngine(m_root, 600, true);
  }
  m_consolePrompt = new PGUI::ConsolePrompt(this);

  Font *smallFont = Fonts::getInstance()->getFont(0);
  // Makes a red label at the bottom right, placed in pixels. It ignores the mouse so that clicks
  // reach the screens below, and being always on top it does not count as a screen in
  // isAnyScreenShown.
  auto frameRateLabel = [&](int y) {
    PGUI::Label *label = new PGUI::Label();
    label->setOffsetRelativeFlags(false, false);
    label->setSizeRelativeFlags(false, false);
    label->setPixelOffset(10, y);
    label->setColour(1, 0, 0, 1);
    label->setAlignment(PGUI::Window::ALIGN_RIGHT, PGUI::Window::ALIGN_BOTTOM);
    label->setAlwaysOnTop(true);
    label->setText("");
    label->setMouseTransparent(true);
    label->setFont(smallFont);
    m_root->addChild(label);
    return label;
  };
  m_updateFrameRateLabel = frameRateLabel(30);
  m_drawFrameRateLabel = frameRateLabel(10);
  m_updateFrameRateLabel->setVisible(false);
  m_drawFrameRateLabel->setVisible(false);

  m_debugInfoBox = new PGUI::TextBox(nullptr, PGUI::Window::ALIGN_LEFT, PGUI::Window::ALIGN_TOP);
  m_debugInfoBox->setOffsetRelativeFlags(true, true);
  m_debugInfoBox->setSizeRelativeFlags(true, true);
  m_debugInfoBox->setAlignment(PGUI::Window::ALIGN_CENTRE, PGUI::Window::ALIGN_BOTTOM);
  m_debugInfoBox->setRelativeOffsetY(0.05);
  m_debugInfoBox->setRelativeSize(0.5, 0.2);
  m_debugInfoBox->setPixelOffset(10, 10);
  m_debugInfoBox->setAlwaysOnTop(true);
  m_debugInfoBox->setBackgroundColour(1, 1, 1, 0);
  m_debugInfoBox->setTextColour(0, 1, 0, 1);
  m_debugInfoBox->setFont(smallFont);
  m_debugInfoBox->setMouseTransparent(true);
  m_debugInfoBox->setVisible(false);
  m_root->addChild(m_debugInfoBox);

  // Makes a hidden button on the root for the screens to share. Its text is looked up once, here,
  // in the string table as it stands at this moment.
  auto sharedButton = [this](const char *key, int width) {
    PGUI::TextButton *button = new PGUI::TextButton(PGUI::TextButton::KIND_SMALL);
    button->setPixelSize(width, 30);
    button->setText(StringTable::getInstance()->getString(key));
    button->setAlwaysOnTop(true);
    button->setVisible(false);
    m_root->addChild(button);
    return button;
  };
  m_okButton = sharedButton("ok", 110);
  m_yesButton = sharedButton("yes", 160);
  m_noButton = sharedButton("no", 160);

  m_mouseCursor = new MouseCursor();
  ImageMap::setCursorVisibilityHook(Manager::setCursorVisible);
  m_updateFrameRateCounter = new FrameRateCounter();
  m_drawFrameRateCounter = new FrameRateCounter();
  m_steamworks = new PGUI::PellamSteamworks();
}

// Takes things down in dependency order: pending windows while their parents live, then the tree
// and the widgets, then the queued transitions, and the shared singletons last. The debug log goes
// after the final log line, because log() asks for its instance on every call.
Manager::~Manager() {
  // Their parents are still alive now.
  runPendingDeletes();
  delete m_steamworks;
  m_steamworks = nullptr;
  delete s_loadingBarPicture;
  s_loadingBarPicture = nullptr;

  log("Delete root");
  // The labels, the text box and the buttons are children of the root yet are deleted one by one
  // further down, so deleting the root must not free them as well.
  delete m_root;
  m_root = nullptr;
  log("Delete tooltip");
  delete m_tooltip;
  m_tooltip = nullptr;
  log("Delete timer");
  Timer::deleteInstance();

  PGUI::GameServices *services = PGUI::getGameServices();
  log("Delete particleEngine");
  // The engine's type is only declared here, so it has to be freed by the services that made it.
  if (m_particleEngine && services)
    services->deleteParticleEngine(m_particleEngine);
  m_particleEngine = nullptr;
  log("Delete additiveParticleEngine");
  if (m_additiveParticleEngine && services)
    services->deleteParticleEngine(m_additiveParticleEngine);
  m_additiveParticleEngine = nullptr;

  log("Delete consolePrompt");
  delete m_consolePrompt;
  m_consolePrompt = nullptr;
  log("Delete updateFrameRateLabel");
  delete m_updateFrameRateLabel;
  m_updateFrameRateLabel = nullptr;
  log("Delete drawFrameRateLabel");
  delete m_drawFrameRateLabel;
  m_drawFrameRateLabel = nullptr;
  log("Delete debugInfoBox");
  delete m_debugInfoBox;
  m_debugInfoBox = nullptr;
  log("Delete okButton");
  delete m_okButton;
  m_okButton = nullptr;
  log("Delete yesButton");
  delete m_yesButton;
  m_yesButton = nullptr;
  log("Delete noButton");
  delete m_noButton;
  m_noButton = nullptr;
  log("Delete mouseCursor");
  // Unhooked before the cursor goes, so that no atlas call reaches it afterwards.
  ImageMap::setCursorVisibilityHook(nullptr);
  delete m_mouseCursor;
  m_mouseCursor = nullptr;
  log("Delete framerate timers");
  delete m_updateFrameRateCounter;
  m_updateFrameRateCounter = nullptr;
  delete m_drawFrameRateCounter;
  m_drawFrameRateCounter = nullptr;

  // A chained successor would queue itself back into this dying manager while
  // the queue is walked; unchain first so the successor is deleted with it.
  for (PGUI::Transition *transition : m_queuedTransitions) {
    transition->setNextWindow(nullptr);
    delete transition;
  }
  m_queuedTransitions.clear();
  m_queuedTransitionWindows.clear();

  log("Delete Fonts Instance");
  Fonts::deleteInstance();
  log("Delete Languages Instance");
  Languages::deleteInstance();
  log("Delete MultiTouchTracker");
  MultiTouchTracker::deleteInstance();
  log("Delete TileImages");
  if (services)
    services->deleteTileImages();
  log("Delete ImageMaps");
  ImageMaps::deleteInstance();
  log("Delete AnimationDefs");
  AnimationDefs::deleteInstance();
  log("Delete EggTimers");
  EggTimers::deleteInstance();
  log("Delete StringTable");
  StringTable::deleteInstance();
  log("Delete Shapes");
  Shapes::deleteInstance();
  log("Delete Input");
  PGUI::Input::deleteInstance();

  DebugLog::deleteInstance();
  Paths::deleteInstance();
}

void Manager::addWindow(PGUI::Window *window) {
  if (window)
    m_root->addChild(window);
}

PGUI::Window *Manager::findWindow(std::string name) { return m_root->findChildByName(name); }

void Manager::bringWindowToFront(PGUI::Window *window) { m_root->queueBringToFront(window); }

void Manager::bringWindowToFrontByName(std::string name) { m_root->queueBringToFrontByName(name); }

// The two lists run in parallel: the transition at one position belongs to the window at the same
// position, so every change has to be made to both. The manager owns the transition until the next
// update hands it to its window.
void Manager::queueTransition(PGUI::Transition *transition, PGUI::Window *window) {
  m_queuedTransitions.push_back(transition);
  m_queuedTransitionWindows.push_back(window);
  PGUI::ControllerOnMenus::getInstance()->markTransitionRunning();
}

// Lets a window ask for its own deletion from inside an event or update, where freeing it at once
// would pull it from under the running code. A repeated request is ignored, as a second entry
// would delete the window twice.
void Manager::deleteWindowLater(PGUI::Window *window) {
  if (!window)
    return;
  if (std::find(m_pendingDeletes.begin(), m_pendingDeletes.end(), window) == m_pendingDeletes.end())
    m_pendingDeletes.push_back(window);
}

// Removes every reference the manager's queues hold to a window, so that none is left pointing at
// it once it is gone. It repeats until a pass finds nothing: if deleting transition A queues B for
// the same window, the second pass drops B and the third one returns.
void Manager::forgetWindow(PGUI::Window *window) {
  m_pendingDeletes.remove(window);
  // Deleting a dropped transition may queue its successor, perhaps for this
  // window again; the queue is changed first, then they are deleted.
  for (;;) {
    std::vector<PGUI::Transition *> dropped;
    auto transition = m_queuedTransitions.begin();
    auto queued = m_queuedTransitionWindows.begin();
    while (queued != m_queuedTransitionWindows.end()) {
      if (*queued == window) {
        dropped.push_back(*transition);
        transition = m_queuedTransitions.erase(transition);
        queued = m_queuedTransitionWindows.erase(queued);
      } else {
        ++transition;
        ++queued;
      }
    }
    if (dropped.empty())
      return;
    for (PGUI::Transition *t : dropped)
      delete t;
  }
}

// Unlike forgetWindow, this leaves a pending deletion of the window in place and makes a single
// pass, calling forgetChainWindows on each transition before deleting it.
void Manager::dropQueuedTransitionsFor(PGUI::Window *window) {
  std::vector<PGUI::Transition *> dropped;
  auto transition = m_queuedTransitions.begin();
  auto queued = m_queuedTransitionWindows.begin();
  while (queued != m_queuedTransitionWindows.end()) {
    if (*queued == window) {
      dropped.push_back(*transition);
      transition = m_queuedTransitions.erase(transition);
      queued = m_queuedTransitionWindows.erase(queued);
    } else {
      ++transition;
      ++queued;
    }
  }
  for (PGUI::Transition *t : dropped) {
    t->forgetChainWindows();
    delete t;
  }
}

void Manager::runPendingDeletes() {
  // A window's destructor may ask for more.
  while (!m_pendingDeletes.empty()) {
    // The entry leaves the list before the window is deleted, so requests made or withdrawn by its
    // destructor work on a consistent list, and the loop picks up new ones.
    PGUI::Window *window = m_pendingDeletes.front();
    m_pendingDeletes.pop_front();
    // The qualified name calls the base class's removeChild directly, passing over any override in
    // the parent's class. The parent has to let go before the delete, or it would keep a dangling
    // child.
    if (PGUI::Window *parent = window->getParent())
      parent->PGUI::Window::removeChild(window);
    delete window;
  }
}

// Ends the start-up phase: from here on drawLoadingBar returns at once. It must run after the
// screens have been added to the root, because the three pointers are looked up by name this one
// time.
void Manager::cacheMainWindows() {
  s_loadingBarStopped = true;
  // The frames wait for the display's refresh again, as the settings ask.
  if (KWindowSDL *window = KWindowSDL::getRendererWindow())
    window->setPresentWaits(true);
  if (PGUI::GameServices *services = PGUI::getGameServices())
    services->deleteStartupLoadingText();
  m_gameWindow = findWindow("gamewindow");
  m_logoScreens = findWindow("logoscreens");
  m_optionsWindow = findWindow("optionswindow");
}

int Manager::screenToViewX(int x) { return m_root->screenToViewX(x); }

int Manager::screenToViewY(int y) { return m_root->screenToViewY(y); }

bool Manager::isConsoleVisible() const { return m_consolePrompt && m_consolePrompt->isOpen(); }

void Manager::setConsoleVisible(bool visible) {
  if (m_consolePrompt)
    m_consolePrompt->setOpen(visible);
}

// Both labels take the opposite of the update label's state, so they are in step afterwards even
// if they differed before.
void Manager::toggleFrameRateLabels() {
  bool show = !m_updateFrameRateLabel->isVisible();
  m_updateFrameRateLabel->setVisible(show);
  m_drawFrameRateLabel->setVisible(show);
}

bool Manager::isUpdateFrameRateLabelVisible() const {
  return m_updateFrameRateLabel && m_updateFrameRateLabel->isVisible();
}

bool Manager::isDrawFrameRateLabelVisible() const {
  return m_drawFrameRateLabel && m_drawFrameRateLabel->isVisible();
}

std::string Manager::getUpdateFrameRateText() const {
  return m_updateFrameRateLabel ? m_updateFrameRateLabel->getText() : std::string();
}

std::string Manager::getDrawFrameRateText() const {
  return m_drawFrameRateLabel ? m_drawFrameRateLabel->getText() : std::string();
}

void Manager::setDebugInfoText(std::string text) {
  if (m_debugInfoBox)
    m_debugInfoBox->setText(std::move(text));
}

bool Manager::isDebugInfoVisible() const { return m_debugInfoBox && m_debugInfoBox->isVisible(); }

// Events are blocked before the engine window is told to terminate.
void Manager::quit() {
  m_eventsBlocked = true;
  if (m_window)
    m_window->terminate();
}

// Counts as focused while there is no manager, but as unfocused when the manager has no window.
bool Manager::isWindowFocused() {
  if (!s_instance)
    return true;
  return s_instance->m_window && s_instance->m_window->hasFocus();
}

void Manager::openMoreGamesPage() { KMiscTools::openURL(kMoreGamesAddress); }

// Asks for a plain fill behind the next draw. The colour is copied now, so a later change of the
// dim colour affects only later requests, and the request itself lasts until the next update
// clears it.
void Manager::requestBackgroundFill() {
  m_fillRequested = true;
  m_fillColour[0] = s_dimRed;
  m_fillColour[1] = s_dimGreen;
  m_fillColour[2] = s_dimBlue;
}

// The order of the steps matters: clock and input come first because the rest reads them, the
// defaults of the frame are set before the tree can change them, and the previous-frame copies are
// taken at the very end.
void Manager::update() {
  PGUI::GameServices *services = PGUI::getGameServices();
  PGUI::SettingsAccess *settings = PGUI::getSettings();
  PGUI::Input *input = PGUI::Input::getInstance();
  PGUI::ControllerOnMenus *navigation = PGUI::ControllerOnMenus::getInstance();

  m_gameplayFrame = false;
  m_steamworks->runCallbacks();
  SplashAds::getInstance()->update();
  FirstRunTracker *tracker = FirstRunTracker::getInstance();
  // The first 15 updates are left out; the tracker is updated from the 16th on, while its upload
  // is polled in every frame.
  if (++s_firstRunFrameCounter > 15)
    tracker->update();
  tracker->pollUpload();

  Timer::getInstance()->update();
  input->update();
  navigation->update();
  if (settings)
    settings->addPlayTime();

  // The draw counter ticks in draw but is sampled here, so both rates are measured over the same
  // clock times.
  m_updateFrameRateCounter->tick();
  m_updateFrameRateCounter->sample();
  m_drawFrameRateCounter->sample();

  WinHttpHelperManager::getInstance()->update();
  // The fill, the cursor's shape and its opacity last for one frame, so whatever wants something
  // else has to ask again in each update.
  m_fillRequested = false;
  m_mouseCursor->setShape(MouseCursor::ARROW);
  m_mouseCursor->setAlpha(1.0f);
  EggTimers::getInstance()->update();

  // Each pair leaves both lists before it is used, so a transition queued meanwhile joins the end
  // and is handled in this same loop. The window receives the transition; with no window to take
  // it, it is deleted here.
  while (!m_queuedTransitionWindows.empty()) {
    PGUI::Window *window = m_queuedTransitionWindows.front();
    PGUI::Transition *transition = m_queuedTransitions.front();
    m_queuedTransitionWindows.pop_front();
    m_queuedTransitions.pop_front();
    if (window)
      window->setTransition(transition);
    else
      delete transition;
  }

  if (services)
    services->addLevelPlayTime();
  // Hidden anew in every frame, so it stays visible only if it is shown again later in the update.
  m_tooltip->hide();
  if (services) {
    if (m_particleEngine)
      services->updateParticleEngine(m_particleEngine);
    if (m_additiveParticleEngine)
      services->updateParticleEngine(m_additiveParticleEngine);
  }

  // Without focus the stored position and button keep their last values, so nothing looks like a
  // movement or a click.
  if (m_window && m_window->hasFocus())
    routeMouse();

  updateFrameRateLabels();
  m_debugInfoBox->setVisible(!m_debugInfoBox->getText().empty());

  // Cleared before the tree is updated, because a transition queued during that update sets the
  // mark again and would lose it if the clearing came afterwards.
  navigation->clearTransitionRunning();
  m_root->update();
  // Runs only after the walk through the tree, when no window on the list is still in the middle
  // of its own update.
  runPendingDeletes();
  // Screens paint the whole frame; with none shown nothing would, and stale
  // pictures (the loading bar, earlier cursor positions) would stay.
  if (!isAnyScreenShown())
    requestBackgroundFill();
  m_consolePrompt->update();

  if (services)
    services->updateMusic(g_stepTime);

  // Saved last, since routeMouse finds presses, releases and movement by comparing the current
  // values with these.
  m_previousMouseX = m_mouseX;
  m_previousMouseY = m_mouseY;
  m_previousLeftButton = m_leftButton;
  m_previousGameplayFrame = m_gameplayFrame;
}

bool Manager::isAnyScreenShown() const {
  // The manager's own widgets stay on top of the screens.
  for (PGUI::Window *child : m_root->getChildren())
    if (child->isVisible() && !child->isAlwaysOnTop())
      return true;
  return false;
}

// Turns the polled mouse state into events for the root by comparing this frame with the one
// before. One frame can send several: a fresh press inside may be followed at once by a drag.
void Manager::routeMouse() {
  PGUI::Input *input = PGUI::Input::getInstance();
  m_mouseX = input->getMouseX();
  m_mouseY = input->getMouseY();
  m_mouseCursor->setPosition(m_mouseX, m_mouseY);
  m_mouseCursor->update();
  m_leftButton = input->isLeftButtonDown();

  // While the controller steers the menus the mouse sends no events; only clicks already waiting
  // are fired. The position and button have been stored by then, so they remain current.
  if (PGUI::ControllerOnMenus::getInstance()->isActive()) {
    m_root->firePendingClicks();
    return;
  }

  // The far edges are outside: in a window 800 wide, x = 799 is inside and x = 800 is not.
  bool inside = m_mouseX >= 0 && m_mouseX < m_width && m_mouseY >= 0 && m_mouseY < m_height;
  bool wasInside = m_previousMouseX >= 0 && m_previousMouseX < m_width && m_previousMouseY >= 0 &&
                   m_previousMouseY < m_height;
  bool moved = m_mouseX != m_previousMouseX || m_mouseY != m_previousMouseY;

  if (m_leftButton && !m_previousLeftButton && inside)
    m_root->onMouseDown(m_mouseX, m_mouseY, 1);
  // A release is reported even outside the window as long as the root is pressed, so that a press
  // begun inside always gets its end.
  if (m_previousLeftButton && !m_leftButton && m_root->isPressed()) {
    if (inside)
      m_root->onMouseUpInside(m_mouseX, m_mouseY, 1);
    else
      m_root->onMouseUpOutside(m_mouseX, m_mouseY, 1);
  }
  // Sent in every frame the button is held, moving or not, and also beyond the window's edge; the
  // last argument tells whether the mouse moved.
  if (m_leftButton && m_root->isPressed())
    m_root->onMouseDrag(m_mouseX, m_mouseY, 1, moved);
  if (!m_leftButton && inside)
    m_root->onMouseMove(m_mouseX, m_mouseY, 0, moved);
  if (inside && !wasInside)
    m_root->onMouseEnter(m_mouseX, m_mouseY, m_leftButton);
  if (!inside && wasInside)
    m_root->onMouseLeave(m_mouseX, m_mouseY, m_leftButton);
}

void Manager::updateFrameRateLabels() {
  char text[64];
  if (m_updateFrameRateLabel->isVisible()) {
    snprintf(text, sizeof(text), "Update: %f", m_updateFrameRateCounter->getRate());
    m_updateFrameRateLabel->setText(text);
  }
  if (m_drawFrameRateLabel->isVisible()) {
    snprintf(text, sizeof(text), "Draw: %f", m_drawFrameRateCounter->getRate());
    m_drawFrameRateLabel->setText(text);
  }
}

// What is drawn later covers what came before: the optional fill lies at the bottom, then the
// tree, particles, tooltip, cursor and preview bars, with the console on top.
void Manager::draw() {
  PGUI::GameServices *services = PGUI::getGameServices();
  m_drawFrameRateCounter->tick();
  if (m_fillRequested)
    Shapes::getInstance()->drawFilledRect(nullptr, 0, 0, m_width, m_height, m_fillColour[0], m_fillColour[1],
                                          m_fillColour[2], 1.0);
  m_root->draw();
  if (services) {
    if (m_particleEngine)
      services->drawParticleEngine(m_particleEngine);
    if (m_additiveParticleEngine)
      services->drawParticleEngine(m_additiveParticleEngine);
  }
  m_tooltip->draw();
  m_mouseCursor->draw();
  PGUI::ControllerOnMenus::getInstance()->draw();
  drawPreviewBars(services ? services->getScreenPreviewMode() : 0, m_width, m_height);
  m_consolePrompt->draw();
}

// Two modes share each size, the odd one with see-through bars and the even one with solid bars.
// Mode 3 in a 1920 by 1080 window picks 1024 by 768 and gives x1 = 448, y1 = 156 and alpha 0.75.
// For modes outside 1 to 8 it returns false and leaves the outputs untouched.
bool Manager::getPreviewRect(int mode, int width, int height, int &x1, int &y1, double &alpha) {
  static const int sizes[4][2] = {{800, 600}, {1024, 768}, {1136, 640}, {960, 640}};
  if (mode < 1 || mode > 8)
    return false;
  x1 = (width - sizes[(mode - 1) / 2][0]) / 2;
  y1 = (height - sizes[(mode - 1) / 2][1]) / 2;
  alpha = (mode % 2 == 1) ? 0.75 : 1.0;
  return true;
}

void Manager::drawPreviewBars(int mode, int width, int height) {
  int x1 = 0, y1 = 0;
  double alpha = 1.0;
  if (!getPreviewRect(mode, width, height, x1, y1, alpha))
    return;
  // The inner rectangle is centred, so its far corner mirrors the near one: with x1 = 448 in a
  // width of 1920 it ends at 1472.
  Shapes::getInstance()->drawFrame(nullptr, 0, 0, width, height, x1, y1, width - x1, height - y1, 0, 0, 0,
                                   alpha);
}

// Called by the atlas and animation loading as each step is done. Every call moves the bar on by
// 1/22, so the 11th shows it half full and from the 22nd on it stays full. The step is counted
// even when there is no window to draw on.
void Manager::drawLoadingBar() {
  if (s_loadingBarStopped)
    return;
  s_loadingBarStep++;
  double t = std::min(1.0, std::max(0.0, s_loadingBarStep / 22.0));

  Colour light(std::string("55a5de"));
  Colour dark(std::string("0d4167"));
  PGUI::SettingsAccess *settings = PGUI::getSettings();
  int w = settings ? settings->getWidth() : 0;
  int h = settings ? settings->getHeight() : 0;
  // At 1280 by 720 the bar is 1229 by 36 pixels, starts at x = 26 and reaches from y = 666 to 702
  // with a border of 2. Half full, the fill is (1229 - 4) * 0.5 = 612.5, rounded to 613.
  int barWidth = roundHalfUp(w * 0.96);
  int barHeight = roundHalfUp(h * 0.05);
  int x0 = w / 2 - barWidth / 2;
  int bottom = h - barHeight / 2;
  int top = bottom - barHeight;
  int border = (int)std::ceil(barHeight * 0.05);
  int fillWidth = roundHalfUp((barWidth - 2 * border) * t);

  // Without a game window there is nothing to draw on.
  KWindowSDL *target = KWindowSDL::getRendererWindow();
  // The picture is drawn by the renderer's window but s_engineWindow is flipped below, so the two
  // must be the same.
  if (!target || target != s_engineWindow)
    return;
  // Made at the first drawn step and kept for the later ones; the manager's destructor frees it.
  if (!s_loadingBarPicture)
    s_loadingBarPicture = createKGraphic();
  if (!s_loadingBarPicture)
    return;
  s_loadingBarPicture->drawRect(0, 0, w, h, 0, 0, 0, 1);
  if (PGUI::GameServices *services = PGUI::getGameServices())
    services->drawStartupLoadingText(light.r, light.g, light.b);
  s_loadingBarPicture->drawRect(x0, top, x0 + barWidth, bottom, dark.r, dark.g, dark.b, 1);
  s_loadingBarPicture->drawRect(x0 + border, top + border, x0 + border + fillWidth, bottom - border, light.r,
                                light.g, light.b, 1);
  // Each step is shown at once: waiting for the display's refresh at every
  // one would only hold the start-up back.
  target->setPresentWaits(false);
  // Waiting for the refresh stays off after this until cacheMainWindows turns it on again.
  s_engineWindow->flipBackBuffer(false);
}

// The two sides may come in either order: 1080 and 1920 give the same result as 1920 and 1080,
// with a mean side of 1500.
void Manager::setScreenMetrics(int a, int b, int pixelsPerInch) {
  s_longerSide = std::max(a, b);
  s_shorterSide = std::min(a, b);
  s_pixelsPerInch = pixelsPerInch;
  s_meanSide = (s_longerSide + s_shorterSide) * 0.5;
}

// Measures the mean of the two sides, not the diagonal: a mean of 1500 pixels at 300 per inch
// gives 5. The metrics must have been set first.
double Manager::getScreenInches() { return s_meanSide / s_pixelsPerInch; }

double Manager::getScreenDiagonalInches() {
  return std::sqrt((double)s_shorterSide * s_shorterSide + (double)s_longerSide * s_longerSide) / s_pixelsPerInch;
}

// Enlarges the interface on small screens, going by the area in square inches. Up to 10 the scale
// is 1.4, from 50 on it is 1.0, and between them it falls in a straight line: an area of 30 gives
// x = 0.5 and a scale of 1.2. The result is also kept in s_uiScale.
float Manager::computeUiScale() {
  double ppi = s_pixelsPerInch;
  double x = ((double)s_shorterSide / ppi * ((double)s_longerSide / ppi) - 10.0) / 40.0;
  // Also catches a NaN from a zero density.
  if (!(x >= 0.0))
    x = 0.0;
  if (x > 1.0)
    x = 1.0;
  s_uiScale = (float)((1.0 - x) * (1.4 - 1.0) + 1.0);
  return s_uiScale;
}

// Stored as given; the margin getters convert them to canvas lengths on every call.
void Manager::setScreenInsets(int left, int top, int right, int bottom) {
  s_insetLeft = left;
  s_insetTop = top;
  s_insetRight = right;
  s_insetBottom = bottom;
}

namespace {

// Adds 10 to the inset, converted first when a scaler is given, and never returns less than 10.
// Without a scaler an inset of 44 gives 54, and one of -20 gives 10.
int margin(int inset, PGUI::CanvasScaler *scaler) {
  int value = (scaler ? scaler->toCanvasLengthInt(inset) : inset) + 10;
  return std::max(value, 10);
}

} // namespace

int Manager::getLeftMargin(PGUI::CanvasScaler *scaler) { return margin(s_insetLeft, scaler); }

int Manager::getRightMargin(PGUI::CanvasScaler *scaler) { return margin(s_insetRight, scaler); }

int Manager::getTopMargin(PGUI::CanvasScaler *scaler) { return margin(s_insetTop, scaler); }
