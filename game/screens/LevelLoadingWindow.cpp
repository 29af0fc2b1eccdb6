/*
 * Covers the display and starts a level only once the cover hides what is behind it. draw notes
 * the first nearly opaque frame, and updateSelf then waits for the old window to go before it
 * starts the level, once. setLevel clears both flags and so has to come before each new load. The
 * mode decides between a start through PlayLevelWindow and a reload into the existing game window.
 */
#include "screens/LevelLoadingWindow.h"

#include "core/Options.h"
#include "graphics/Shapes.h"
#include "maths/Colour.h"
#include "play/GameWindow.h"
#include "screens/ModalHitTest.h"
#include "screens/PlayLevelWindow.h"
#include "shell/Manager.h"
#include "text/Font.h"
#include "text/Fonts.h"
#include "text/StringTable.h"
#include "windows/Transition.h"

namespace {

const int TEXT_FONT = 4;

// A missing manager or window counts as not visible, so updateSelf does not wait for a window that
// does not exist.
bool isWindowVisible(const std::string &name) {
  PGUI::Window *window = Manager::exists() ? Manager::getInstance()->findWindow(name) : nullptr;
  return window && window->isVisible();
}

} // namespace

LevelLoadingWindow::LevelLoadingWindow(PGUI::CanvasScaler *scaler) : PGUI::Window(scaler) {
  setName("levelloadingwindow");
  setAlwaysActive(false);
  setRaiseOnClick(false);
  setOffsetRelativeFlags(false, false);
  setSizeRelativeFlags(false, false);
  Options *options = Options::getInstance();
  setPixelSize(options->getWidth(), options->getHeight());
  setAlignment(ALIGN_CENTRE, ALIGN_CENTRE);
  setModal(true);
  setAlwaysOnTop(true);
}

LevelLoadingWindow::~LevelLoadingWindow() = default;

void LevelLoadingWindow::setLevel(const std::string &name, int players, int world) {
  m_levelName = name;
  m_numPlayers = players;
  m_world = world;
  // Without this reset a second load would stop at the m_started test in updateSelf.
  m_started = false;
  m_fullyShown = false;
}

void LevelLoadingWindow::draw() {
  const double alpha = getEffectiveAlpha();
  if (Manager::exists()) {
    Manager *manager = Manager::getInstance();
    // Fills the manager's whole screen, not just this window's own rectangle.
    Shapes::getInstance()->drawFilledRect(nullptr, 0, 0, manager->getScreenWidth(), manager->getScreenHeight(), 0, 0,
                                          0, alpha);
  }
  if (Font *font = Fonts::getInstance()->getFont(TEXT_FONT)) {
    Options *options = Options::getInstance();
    const Colour colour("aed7f4");
    font->setColour(colour.r, colour.g, colour.b, (float)alpha);
    font->drawTextCentred(StringTable::getInstance()->getString("ingameloading"), 0, options->getWidth(),
                          options->getHeight() / 2 - font->getHeight() / 2);
  }
  // Only a frame drawn all but opaque hides the switch behind it.
  if (alpha > 0.999)
    m_fullyShown = true;
  PGUI::Window::draw();
}

void LevelLoadingWindow::updateSelf() {
  PGUI::Window::updateSelf();
  if (!m_fullyShown || m_started)
    return;
  switch (m_mode) {
  case MODE_START:
  case MODE_RETRY:
    // Returns with m_started still false, so the next update asks again.
    if (isWindowVisible("levelselect"))
      return;
    m_started = true;
    PlayLevelWindow::startLevel(this, m_levelName, m_numPlayers, m_world);
    break;
  case MODE_RELOAD:
    if (isWindowVisible("gamewindow"))
      return;
    // Set before the call, so that no later update can start the same level twice.
    m_started = true;
    reloadIntoGame();
    break;
  default:
    break;
  }
}

void LevelLoadingWindow::reloadIntoGame() {
  if (!Manager::exists())
    return;
  Manager *manager = Manager::getInstance();
  if (PGUI::Window *paused = manager->findWindow("gamepaused")) {
    paused->setVisible(false);
    paused->setAlwaysActive(false);
  }
  PGUI::Window *game = manager->findWindow("gamewindow");
  if (game) {
    game->setAlwaysActive(true);
    // The same play screen, the same music: no comic and no new song.
    if (GameWindow *play = dynamic_cast<GameWindow *>(game)) {
      // The load happens behind the opaque cover, and the pause is lifted only after it.
      play->loadLevel(m_levelName, m_numPlayers, m_world);
      play->setPaused(false);
    }
  }
  // Keeps the cover above the game window while it fades away.
  manager->bringWindowToFront(this);
  PGUI::Transition *out = new PGUI::Transition();
  out->setType(5);
  out->setDuration(0.25);
  // Without a game window the cover still fades out, but no fade-in follows.
  if (game) {
    PGUI::Transition *in = new PGUI::Transition();
    in->setType(6);
    in->setDuration(0.25);
    out->setNext(in);
    out->setNextWindow(game);
  }
  setTransition(out);
  setAlwaysActive(false);
}

bool LevelLoadingWindow::containsPoint(int x, int y) { return modalHitTest(this, x, y); }

bool LevelLoadingWindow::containsPointF(double x, double y) { return modalHitTest(this, x, y); }
