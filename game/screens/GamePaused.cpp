/*
 * Runs the pause menu over the play screen and carries out its five choices. Each choice finds the
 * play screen through playScreen, switches the always-active flag from this dialog to whatever
 * comes next, and hangs transitions on the windows involved. Resume and a single-level restart
 * hand control straight back to the game, while the other choices hide or fade the game itself. A
 * transition prepared for the game is deleted by hand when there is no game to take it.
 */
#include "screens/GamePaused.h"

#include "containers/FancyWindow.h"
#include "core/Options.h"
#include "core/audio/IntroLoop.h"
#include "core/audio/MusicSystem.h"
#include "graphics/Shapes.h"
#include "input/Input.h"
#include "input/InputEvent.h"
#include "play/GameWindow.h"
#include "screens/LevelLoadingWindow.h"
#include "screens/LevelSelect.h"
#include "screens/ModalHitTest.h"
#include "screens/OptionsWindow.h"
#include "shell/Manager.h"
#include "text/StringTable.h"
#include "widgets/TextButton.h"
#include "windows/Transition.h"

namespace {

// Kinds of PGUI::Transition.
const int HIDE_QUIETLY = 4;
const int FADE_OUT = 5;
const int FADE_IN = 6;
const int SLIDE_AWAY = 7;
const int ALPHA_IN = 9;
const int ALPHA_OUT = 10;

// The play screen's pause keys.
const int KEY_ESCAPE = 24;
const int KEY_P = 40;

const int FRAME_WIDTH = 400;
// Five buttons start at 90 and follow every 130 units, so the last runs from 610 to 650 and leaves
// 120 units below it.
const int FRAME_HEIGHT = 770;
const int BUTTON_WIDTH = 350;
const int BUTTON_HEIGHT = 40;

PGUI::Transition *makeTransition(int kind, int secondKind, double seconds) {
  PGUI::Transition *t = new PGUI::Transition();
  t->setType(kind);
  // The angle is set only along with a second effect, so each sliding pair here moves along the
  // same 90-degree line.
  if (secondKind >= 0) {
    t->setSecondType(secondKind);
    t->setAngle(90.0);
  }
  t->setDuration(seconds);
  return t;
}

std::string text(const std::string &key) { return StringTable::getInstance()->getString(key); }

PGUI::Window *findWindow(const std::string &name) {
  return Manager::exists() ? Manager::getInstance()->findWindow(name) : nullptr;
}

} // namespace

GamePaused::GamePaused(PGUI::CanvasScaler *scaler) : PGUI::Window(scaler) {
  createCanvasScaler(Options::getDesignWidth(), Options::getDesignHeight());
  setName("gamepaused");
  setOffsetRelativeFlags(false, false);
  setSizeRelativeFlags(false, false);
  setPixelSize(Options::getDesignWidth(), Options::getDesignHeight());
  setAlignment(ALIGN_LEFT, ALIGN_TOP);
  setAlwaysActive(false);
  setRaiseOnClick(false);

  m_frame = new PGUI::FancyWindow(getCanvasScaler(), 1, false, "");
  addChild(m_frame);
  m_frame->setTitle(text("gamepausedtitle"));

  struct Row {
    PGUI::TextButton **button;
    const char *key;
    const char *tip;
  };
  // Each row holds the address of the member to fill, so one loop creates, labels and stores all
  // the buttons. A null tip means no tooltip.
  const Row rows[] = {{&m_resumeButton, "resume", "resumetip"},
                      {&m_restartButton, "restart", "restarttip"},
                      {&m_optionsButton, "options", nullptr},
                      {&m_levelSelectButton, "pauselevelselect", "pauselevelselecttip"},
                      {&m_mainMenuButton, "mainmenu", "mainmenutip"}};
  for (const Row &row : rows) {
    PGUI::TextButton *button = new PGUI::TextButton(0, getCanvasScaler());
    button->setText(text(row.key));
    if (row.tip)
      button->setTooltip(true, text(row.tip));
    button->setListener(this);
    m_frame->addChild(button);
    *row.button = button;
  }
  m_resumeButton->setFocusPriority(10);
  m_resumeButton->setBackPriority(10);
  // Has to follow the loop, as it uses all five button pointers.
  layoutButtons();
}

GamePaused::~GamePaused() {
  PGUI::Window *widgets[] = {m_resumeButton, m_restartButton, m_optionsButton, m_levelSelectButton,
                             m_mainMenuButton, m_frame};
  // The frame is last because it is the parent of the buttons. Each widget is detached before
  // deletion, so its parent keeps no pointer to it.
  for (PGUI::Window *widget : widgets) {
    if (PGUI::Window *parent = widget->getParent())
      parent->removeChild(widget);
    delete widget;
  }
  if (m_parent)
    m_parent->removeChild(this);
}

void GamePaused::layoutButtons() {
  ++m_layoutCount;
  m_frame->setOffsetRelativeFlags(false, false);
  m_frame->setSizeRelativeFlags(false, false);
  m_frame->setPixelSize(FRAME_WIDTH, FRAME_HEIGHT);
  m_frame->setAlignment(ALIGN_CENTRE, ALIGN_CENTRE);
  PGUI::TextButton *buttons[] = {m_resumeButton, m_restartButton, m_optionsButton, m_levelSelectButton,
                                 m_mainMenuButton};
  int top = 90;
  for (PGUI::TextButton *button : buttons) {
    button->setOffsetRelativeFlags(false, false);
    button->setSizeRelativeFlags(false, false);
    button->setPixelSize(BUTTON_WIDTH, BUTTON_HEIGHT);
    button->setPixelOffset(0, top);
    button->setAlignment(ALIGN_CENTRE, ALIGN_TOP);
    top += 130;
  }
  m_levelSelectButton->setVisible(true);
}

bool GamePaused::containsPoint(int x, int y) { return modalHitTest(this, x, y); }

bool GamePaused::containsPointF(double x, double y) { return modalHitTest(this, x, y); }

void GamePaused::draw() {
  if (Manager::exists()) {
    Manager *manager = Manager::getInstance();
    // Drawn before the window's own content so that the dialog stays bright on top. It covers the
    // whole screen, not just the canvas, and fades with the dialog: at an effective alpha of 0.4
    // the dimming is 0.2.
    Shapes::getInstance()->drawFilledRect(nullptr, 0, 0, manager->getScreenWidth(), manager->getScreenHeight(),
                                          Manager::getDimRed(), Manager::getDimGreen(), Manager::getDimBlue(),
                                          0.5 * getEffectiveAlpha());
  }
  PGUI::Window::draw();
}

void GamePaused::onKey(PGUI::InputEvent &event) {
  if (event.kind == PGUI::InputEvent::KEY_DOWN && (event.key == KEY_ESCAPE || event.key == KEY_P))
    resume();
  // The base class gets the key even after it has resumed the game, so one press may ask for
  // resume twice; the check in resume makes the second request harmless.
  PGUI::Window::onKey(event);
}

void GamePaused::updateSelf() {
  PGUI::Window::updateSelf();
  if (PGUI::Input::exists()) {
    PGUI::Input *input = PGUI::Input::getInstance();
    // Start on either of the two pads works, but not while the dialog is still sliding in or out.
    if ((input->wasStartPressed(0) || input->wasStartPressed(1)) && isVisible() && !getTransition())
      resume();
  }
  m_levelSelectButton->setText(text("pauselevelselect"));
}

GameWindow *GamePaused::playScreen() const {
  // The managed window of that name is preferred, with the class's own instance as the fallback.
  // The result can still be null, and the callers test for it.
  if (GameWindow *game = dynamic_cast<GameWindow *>(findWindow("gamewindow")))
    return game;
  return GameWindow::getInstance();
}

void GamePaused::onButtonClicked(PGUI::Window *sender) {
  if (sender == m_resumeButton)
    resume();
  else if (sender == m_restartButton)
    restart();
  else if (sender == m_optionsButton)
    openOptions();
  else if (sender == m_levelSelectButton)
    leaveLevelFor("levelselect");
  else if (sender == m_mainMenuButton)
    leaveLevelFor("mainmenu");
}

void GamePaused::resume() {
  // Escape reaches both the menu and the menu keys' back button.
  if (!isAlwaysActive())
    return;
  setTransition(makeTransition(ALPHA_OUT, SLIDE_AWAY, 0.3));
  setAlwaysActive(false);
  if (GameWindow *game = playScreen()) {
    game->setAlwaysActive(true);
    game->setPaused(false);
  }
}

void GamePaused::restart() {
  GameWindow *game = playScreen();
  if (!game)
    return;
  // The save of the run being thrown away must not offer itself again. It
  // is kept under the run's own difficulty, which the options may have
  // changed since.
  game->clearMidLevelSave(true, game->getDifficulty());
  // Taken as copies before anything is reloaded, since loadLevel below is called on the very
  // object they come from.
  const std::string name = game->getMultiLevelName();
  const int players = game->getNumPlayers();
  const int world = game->getWorld();

  if (countMultiLevelSubLevels(name) <= 1) {
    setTransition(makeTransition(ALPHA_OUT, SLIDE_AWAY, 0.3));
    setAlwaysActive(false);
    game->setAlwaysActive(true);
    // The new level is loaded while the game is still paused, so the old one does not run on for a
    // moment.
    game->loadLevel(name, players, world);
    game->setPaused(false);
    return;
  }

  PGUI::Window *loading = findWindow("levelloadingwindow");
  if (LevelLoadingWindow *window = dynamic_cast<LevelLoadingWindow *>(loading)) {
    // The level is handed over before the loading screen becomes active. A window of another type
    // under that name is still shown, but gets no level.
    window->setMode(1);
    window->setLevel(name, players, world);
  }
  if (loading) {
    loading->setAlwaysActive(true);
    // The manager needs no check: findWindow returns null without one, and then this branch is not
    // reached.
    Manager::getInstance()->bringWindowToFront(loading);
  }
  // The level goes in the same quarter second in which the loading screen, already in front, fades
  // in over it.
  game->setTransition(makeTransition(HIDE_QUIETLY, -1, 0.25));
  game->setAlwaysActive(false);
  setAlwaysActive(false);
  if (loading)
    loading->setTransition(makeTransition(ALPHA_IN, -1, 0.25));
}

void GamePaused::openOptions() {
  PGUI::Window *options = findWindow("optionswindow");
  GameWindow *game = playScreen();
  PGUI::Transition *away = makeTransition(FADE_OUT, -1, 0.25);
  // This one goes on the play screen, not on the dialog: the level is hidden during the dialog's
  // fade-out, and the options fade in as the next link of its chain.
  PGUI::Transition *hold = makeTransition(HIDE_QUIETLY, -1, 0.25);
  if (game)
    game->setAlwaysActive(false);
  if (OptionsWindow *window = dynamic_cast<OptionsWindow *>(options))
    window->setMode(0);
  if (options) {
    options->setAlwaysActive(true);
    hold->setNext(makeTransition(FADE_IN, -1, 0.25));
    hold->setNextWindow(options);
  }
  setTransition(away);
  setAlwaysActive(false);
  if (game)
    game->setTransition(hold);
  else
    delete hold;
}

void GamePaused::leaveLevelFor(const std::string &target) {
  PGUI::Window *next = findWindow(target);
  GameWindow *game = playScreen();
  if (game)
    game->setAlwaysActive(false);
  if (next) {
    if (LevelSelect *select = dynamic_cast<LevelSelect *>(next))
      select->refresh();
    Manager::getInstance()->bringWindowToFrontByName(target);
    next->setAlwaysActive(true);
  }
  PGUI::Transition *levelOut = makeTransition(FADE_OUT, -1, 0.3);
  if (next) {
    levelOut->setNext(makeTransition(FADE_IN, -1, 0.3));
    levelOut->setNextWindow(next);
  }
  setTransition(makeTransition(SLIDE_AWAY, ALPHA_OUT, 0.25));
  setAlwaysActive(false);
  // The fade-in of the next window hangs on the level's fade-out, while the dialog slides away by
  // itself and slightly faster, in 0.25 s against 0.3 s.
  if (game)
    game->setTransition(levelOut);
  else
    delete levelOut;
  // The two sounds cross over, the intro loop rising for 0.5 s while the level's music sinks
  // within 0.3 s. This happens even if the target window or the play screen was not found.
  IntroLoop::getInstance()->playFadeIn(0.5);
  MusicSystem *music = MusicSystem::getInstance();
  music->fadeOut(0.3);
  music->setAutoPlay(false);
}
