/*
 * Lets the player pick which world's gallery to open. The constructor builds the frame, the total
 * label and one button per world, and a button's index in m_worldButtons is its world number
 * throughout. onActivated renews the total, while refreshWorldButtons is a separate step that
 * neither it nor the constructor takes. A click prepares the next window, makes it active and
 * leaves through the chained fades of handOver.
 */
#include "screens/GallerySelectWindow.h"

#include "containers/FancyWindow.h"
#include "core/TotalEntitiesEaten.h"
#include "core/WorldNames.h"
#include "data/Utilities.h"
#include "screens/DialogFrame.h"
#include "screens/GalleryWindow.h"
#include "screens/ModalHitTest.h"
#include "screens/ScreenBackdrop.h"
#include "shell/Manager.h"
#include "text/StringTable.h"
#include "widgets/GraphicButton.h"
#include "widgets/Label.h"
#include "widgets/TextButton.h"
#include "windows/Transition.h"

namespace {

// Kinds of PGUI::Transition.
const int FADE_OUT = 5;
const int FADE_IN = 6;

// The constructor gives button 0 the focus priority without a check, so this must stay at least 1.
const int WORLD_COUNT = 7;

// A fade to black on one window, then a fade in on the next.
PGUI::Transition *handOver(PGUI::Window *next) {
  // With no next window the result is a plain fade-out, so the caller's window still closes when
  // its target cannot be found.
  PGUI::Transition *out = new PGUI::Transition();
  out->setType(FADE_OUT);
  out->setDuration(0.25);
  if (next) {
    PGUI::Transition *in = new PGUI::Transition();
    in->setType(FADE_IN);
    in->setDuration(0.25);
    out->setNext(in);
    out->setNextWindow(next);
  }
  return out;
}

std::string text(const std::string &key, const std::string &a1 = "") {
  return StringTable::getInstance()->getString(key, a1);
}

PGUI::Window *findWindow(const std::string &name) {
  return Manager::exists() ? Manager::getInstance()->findWindow(name) : nullptr;
}

} // namespace

GallerySelectWindow::GallerySelectWindow(PGUI::CanvasScaler *scaler) : PGUI::Window(scaler) {
  // GalleryWindow's back button finds this window by the same name.
  m_frame = setUpDialogFrame(*this, "galleryselectwindow", text("galleryselectwindowtitle"), 1100, 670);
  m_frame->createBackButton();
  if (PGUI::GraphicButton *back = m_frame->getBackButton())
    back->setListener(this);

  m_eatenLabel = new PGUI::Label(getCanvasScaler());
  m_eatenLabel->setOffsetRelativeFlags(false, false);
  m_eatenLabel->setPixelOffset(0, 90);
  m_eatenLabel->setText(text("galleryeaten", "0"));
  m_eatenLabel->setAlignment(ALIGN_CENTRE, ALIGN_TOP);
  m_frame->addChild(m_eatenLabel);

  for (int i = 0; i < WORLD_COUNT; ++i) {
    PGUI::TextButton *button = new PGUI::TextButton(0, getCanvasScaler());
    button->setText(worldDisplayName(i));
    button->setOffsetRelativeFlags(false, false);
    button->setSizeRelativeFlags(false, false);
    button->setPixelWidth(523);
    // Two columns, filled row by row. World 3 lands at x 557, y 270, and world 6 alone in the last
    // row at x 20, y 530. With buttons 523 wide the columns span 20 to 543 and 557 to 1080,
    // leaving 20 units at either side of the 1100-wide frame.
    button->setPixelOffset(i % 2 == 0 ? 20 : 557, 140 + 130 * (i / 2));
    button->setAlignment(ALIGN_LEFT, ALIGN_TOP);
    m_frame->addChild(button);
    button->setListener(this);
    m_worldButtons.push_back(button);
  }
  m_worldButtons[0]->setFocusPriority(10);
}

GallerySelectWindow::~GallerySelectWindow() {
  // The frame is the parent of the label and the buttons, so it goes last. Each widget leaves its
  // parent before it is deleted, so that no parent keeps a pointer to freed memory.
  std::vector<PGUI::Window *> widgets = {m_eatenLabel};
  widgets.insert(widgets.end(), m_worldButtons.begin(), m_worldButtons.end());
  widgets.push_back(m_frame);
  for (PGUI::Window *widget : widgets) {
    if (PGUI::Window *parent = widget->getParent())
      parent->removeChild(widget);
    delete widget;
  }
  if (m_parent)
    m_parent->removeChild(this);
}

PGUI::TextButton *GallerySelectWindow::getWorldButton(int world) const {
  return world >= 0 && world < (int)m_worldButtons.size() ? m_worldButtons[world] : nullptr;
}

bool GallerySelectWindow::containsPoint(int x, int y) { return modalHitTest(this, x, y); }

bool GallerySelectWindow::containsPointF(double x, double y) { return modalHitTest(this, x, y); }

void GallerySelectWindow::draw() { drawScreenBackdrop(this); }

void GallerySelectWindow::refreshWorldButtons() {
  ++m_refreshCount;
  TotalEntitiesEaten *eaten = TotalEntitiesEaten::getInstance();
  for (int i = 0; i < (int)m_worldButtons.size(); ++i) {
    PGUI::TextButton *button = m_worldButtons[i];
    // onButtonClicked opens the world of whichever button reports a click and does not look at the
    // count, so the state set here is what keeps an empty world closed.
    if (eaten->countEatenKindsInWorld(i) <= 0) {
      button->setText("???");
      button->showDisabled();
    } else {
      button->setText(worldDisplayName(i));
      button->showNormal();
    }
  }
}

void GallerySelectWindow::onActivated() {
  PGUI::Window::onActivated();
  // Replaces the "0" the constructor put there, so the total is current each time the window is
  // activated.
  m_eatenLabel->setText(text("galleryeaten", intToGroupedString(TotalEntitiesEaten::getInstance()->countEatenKinds())));
}

void GallerySelectWindow::onButtonClicked(PGUI::Window *sender) {
  if (sender == m_frame->getBackButton()) {
    PGUI::Window *menu = findWindow("mainmenu");
    if (menu) {
      menu->setAlwaysActive(true);
      Manager::getInstance()->bringWindowToFrontByName("mainmenu");
    }
    setTransition(handOver(menu));
    setAlwaysActive(false);
    return;
  }
  for (int i = 0; i < (int)m_worldButtons.size(); ++i) {
    if (sender != m_worldButtons[i])
      continue;
    PGUI::Window *found = findWindow("gallerywindow");
    if (GalleryWindow *gallery = dynamic_cast<GalleryWindow *>(found)) {
      // buildPages picks its entries by the world set here, so the world comes first. Both come
      // before the window is shown, because its onActivated writes the title and page count from
      // them.
      gallery->setWorld(i);
      gallery->buildPages();
    }
    // Tested apart from the cast: a window of that name is shown even if it is of another type,
    // just without new pages.
    if (found)
      found->setAlwaysActive(true);
    setTransition(handOver(found));
    setAlwaysActive(false);
    return;
  }
}
