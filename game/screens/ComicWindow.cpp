/*
 * Lays a comic's square panels out on a white screen and, when the button is pressed, hands over
 * to whatever follows. The constructor keeps a strip at the bottom for the button, which fixes the
 * content height that draw passes to layoutPanels on every call; drawPanel then turns each canvas
 * square into whole screen pixels. The comic and the exit mode are set from outside, and onNext
 * chooses the transition by that mode. Hiding the window clears the comic, so one has to be set
 * and loaded again before panels can show another time.
 */
#include "screens/ComicWindow.h"

#include <algorithm>
#include <cmath>

#include "atlas/ImageMap.h"
#include "core/Options.h"
#include "core/audio/IntroLoop.h"
#include "core/audio/MusicSystem.h"
#include "data/Utilities.h"
#include "graphics/Shapes.h"
#include "input/Input.h"
#include "play/GameWindow.h"
#include "play/Comic.h"
#include "screens/CreditsWindow.h"
#include "screens/MainMenu.h"
#include "shell/Manager.h"
#include "text/StringTable.h"
#include "widgets/TextButton.h"
#include "windows/Transition.h"

namespace {

const int GAP = 20;
const int LEAST_MARGIN = 15;

// Gives null when there is no Manager, so callers test the pointer before they use it.
PGUI::Window *findWindow(const char *name) {
  return Manager::exists() ? Manager::getInstance()->findWindow(name) : nullptr;
}

PGUI::Transition *makeTransition(int kind, double seconds) {
  PGUI::Transition *t = new PGUI::Transition();
  t->setType(kind);
  t->setDuration(seconds);
  return t;
}

// Panels per row for each count the comic window lays out.
std::vector<int> rowsFor(int count) {
  switch (count) {
  case 1: return {1};
  case 2: return {2};
  case 3: return {3};
  case 4: return {2, 2};
  case 5: return {3, 2};
  case 6: return {3, 3};
  // An empty list makes layoutPanels return no panels and a side of 0.
  default: return {};
  }
}

// Halves go up for negative values too: 2.5 gives 3 and -2.5 gives -2, so an edge left of the
// screen rounds in the same direction as one on it.
int roundPixel(float x) { return (int)std::floor(x + 0.5f); }

} // namespace

ComicWindow::ComicWindow() {
  MainMenu::fillDisplay(*this, "comicwindow", Options::getInstance());

  // The margin is 15 canvas units or the screen's bottom inset, whichever is larger, which keeps
  // the button clear of the inset.
  m_bottomMargin = std::max(LEAST_MARGIN, screenToCanvasLength(Manager::getScreenInsetBottom()));
  // What the button strip leaves for the panels: a canvas 1081 high with a margin of 15 gives 1081
  // - 15 - 116 = 950.
  m_contentHeight = getPixelHeight() - m_bottomMargin - m_buttonHeight;

  m_nextButton = new PGUI::TextButton(0, getCanvasScaler());
  m_nextButton->setText(StringTable::getInstance()->getString("nextcomic"));
  m_nextButton->setOffsetRelativeFlags(false, false);
  m_nextButton->setSizeRelativeFlags(false, false);
  m_nextButton->setPixelWidth(m_buttonWidth);
  m_nextButton->setPixelOffset(0, m_bottomMargin);
  m_nextButton->setAlignment(ALIGN_CENTRE, ALIGN_BOTTOM);
  m_nextButton->setListener(this);
  addChild(m_nextButton);

  m_comic = nullptr;
  m_exitMode = MODE_NONE;
  setModal(true);
}

ComicWindow::~ComicWindow() {
  // The button leaves its parent before it is freed, so that the parent is not left with a pointer
  // to it.
  if (PGUI::Window *parent = m_nextButton->getParent())
    parent->removeChild(m_nextButton);
  delete m_nextButton;
  if (m_parent)
    m_parent->removeChild(this);
}

// One side length must suit every row, so it is the smaller of what the height and the widest row
// allow. Five panels with width 1920, content height 950 and margins of 15 make rows of 3 and 2:
// the height allows (950 - 20 - 15 - 15) / 2 = 450, the row of three about 617, so the side is
// 450. The rows start at y 15 and 485, the first at x 265 and the second at x 500.
std::vector<ComicWindow::Panel> ComicWindow::layoutPanels(int count, int width, int contentHeight, int top,
                                                          int left, int right, int &side) {
  std::vector<Panel> panels;
  // Set before the early return, so the caller gets a defined side even for a count without rows.
  side = 0;
  const std::vector<int> rows = rowsFor(count);
  if (rows.empty())
    return panels;
  const int r = (int)rows.size();
  // Gaps lie only between rows, so r rows need r - 1 of them: 0 for one row, 20 for two.
  const int between = GAP * r - GAP;
  const int byHeight = roundToIntF((float)(contentHeight - between - top - LEAST_MARGIN) / (float)r);
  int byWidth = 0;
  for (size_t j = 0; j < rows.size(); ++j) {
    const int k = rows[j];
    const int fit = roundToIntF((float)(width - GAP * k - right - left + GAP) / (float)k);
    // The first row seeds the minimum; starting from the initial 0 would keep the width limit at
    // 0.
    byWidth = j == 0 ? fit : std::min(byWidth, fit);
  }
  side = std::min(byHeight, byWidth);
  const float y0 = contentHeight * 0.5f - (side * r + between) * 0.5f;
  for (int j = 0; j < r; ++j) {
    const int k = rows[j];
    // Each row is centred by its own panel count, so a shorter second row sits in the middle under
    // the first.
    const float x0 = width * 0.5f - (k * (side + GAP) - GAP) * 0.5f;
    for (int i = 0; i < k; ++i)
      panels.push_back(Panel{x0 + i * (side + GAP), y0 + j * (side + GAP)});
  }
  return panels;
}

void ComicWindow::draw() {
  const float alpha = (float)getEffectiveAlpha();
  if (Manager::exists()) {
    Manager *manager = Manager::getInstance();
    // The white ground is given in screen pixels, not canvas units, so it also covers any part of
    // the screen outside the canvas.
    Shapes::getInstance()->drawFilledRect(nullptr, 0, 0, manager->getScreenWidth(), manager->getScreenHeight(), 1.0,
                                          1.0, 1.0, alpha);
  }
  if (m_comic && m_comic->isLoaded()) {
    const int top = std::max(LEAST_MARGIN, screenToCanvasLength(Manager::getScreenInsetTop()));
    const int left = std::max(LEAST_MARGIN, screenToCanvasLength(Manager::getScreenInsetLeft()));
    const int right = std::max(LEAST_MARGIN, screenToCanvasLength(Manager::getScreenInsetRight()));
    int side = 0;
    const std::vector<Panel> panels =
        layoutPanels(m_comic->getPanelCount(), getPixelWidth(), m_contentHeight, top, left, right, side);
    for (size_t i = 0; i < panels.size(); ++i)
      drawPanel((int)i, panels[i].x, panels[i].y, panels[i].x + side, panels[i].y + side);
  }
  PGUI::Window::draw();
}

void ComicWindow::drawPanel(int index, float x1, float y1, float x2, float y2) {
  const float alpha = (float)getEffectiveAlpha();
  // The corners are rounded once here, and the picture and its frame both use the results, so no
  // fractional seam opens between them.
  const float sx1 = (float)roundPixel(canvasToScreenXf(x1)), sy1 = (float)roundPixel(canvasToScreenYf(y1));
  const float sx2 = (float)roundPixel(canvasToScreenXf(x2)), sy2 = (float)roundPixel(canvasToScreenYf(y2));
  // A comic whose pictures were not loaded shows its frames alone.
  if (ImageMap *picture = m_comic->getPanel(index))
    if (picture->isLoaded()) {
      picture->setCell(0);
      picture->drawStretched(sx1, sy1, sx2, sy2, alpha);
    }
  // At least one pixel each, so the frame does not vanish when the canvas is scaled down.
  const float t1 = (float)std::max(1, canvasToScreenLength(1));
  const float t2 = (float)std::max(1, canvasToScreenLength(2));
  Shapes *shapes = Shapes::getInstance();
  // Each strip reaches t2 outside the panel's edge and t1 inside it. Drawn after the picture, the
  // strips cover its outermost pixels.
  shapes->drawFilledRect(nullptr, sx1 - t2, sy1 - t2, sx1 + t1, sy2 + t2, 0, 0, 0, alpha);
  shapes->drawFilledRect(nullptr, sx2 - t1, sy1 - t2, sx2 + t2, sy2 + t2, 0, 0, 0, alpha);
  shapes->drawFilledRect(nullptr, sx1 - t2, sy1 - t2, sx2 + t2, sy1 + t1, 0, 0, 0, alpha);
  shapes->drawFilledRect(nullptr, sx1 - t2, sy2 - t1, sx2 + t2, sy2 + t2, 0, 0, 0, alpha);
}

void ComicWindow::onHidden() {
  PGUI::Window::onHidden();
  // clear also drops the loaded mark, which draw tests before it lays out any panels.
  if (m_comic && m_comic->isSet())
    m_comic->clear();
}

void ComicWindow::onButtonClicked(PGUI::Window *sender) {
  if (sender == m_nextButton)
    onNext();
}

void ComicWindow::onNext() {
  if (PGUI::Input::exists())
    PGUI::Input::getInstance()->switchToTouchControls();
  if (m_exitMode == MODE_NONE) {
    setTransition(makeTransition(10, 0.5));
    if (GameWindow *game = dynamic_cast<GameWindow *>(findWindow("gamewindow"))) {
      game->setPaused(false);
      game->setAlwaysActive(true);
      game->setVisible(true);
    }
    setAlwaysActive(false);
    // The game has just been made visible, so the comic is raised above it to be seen while its
    // own transition runs.
    if (Manager::exists())
      Manager::getInstance()->bringWindowToFront(this);
  } else if (m_exitMode == MODE_VICTORY) {
    PGUI::Transition *fade = makeTransition(5, 0.5);
    PGUI::Window *victory = findWindow("victorywindow");
    if (victory) {
      PGUI::Transition *slideIn = makeTransition(6, 0.5);
      slideIn->setSecondType(8);
      slideIn->setAngle(90.0);
      fade->setNext(slideIn);
      // The victory window and its slide-in are attached before the fade is started below. When no
      // such window is found, the comic fades out alone.
      fade->setNextWindow(victory);
    }
    setTransition(fade);
    setAlwaysActive(false);
    if (victory)
      victory->setAlwaysActive(true);
    // The intro loop takes 0.5 seconds to fade in and the music 0.3 to fade out, so the two
    // overlap briefly.
    IntroLoop::getInstance()->playFadeIn(0.5);
    MusicSystem *music = MusicSystem::getInstance();
    music->fadeOut(0.3);
    music->setAutoPlay(false);
  } else if (m_exitMode == MODE_CREDITS) {
    PGUI::Transition *fade = makeTransition(5, 0.5);
    CreditsWindow *credits = dynamic_cast<CreditsWindow *>(findWindow("creditswindow"));
    if (credits) {
      fade->setNext(makeTransition(6, 1.0));
      fade->setNextWindow(credits);
      // The credits are told that they follow the end of the game before this window's fade
      // starts.
      credits->setAfterGameEnd(true);
      credits->setAlwaysActive(true);
    }
    setTransition(fade);
    setAlwaysActive(false);
  }
}
