/*
 * Shows the kinds of one world as pages of tiles. The caller sets the world, then calls
 * buildPages, which filters and sorts the gallery table, loads the pictures and fills one
 * SubWindow per page inside m_pageArea. onActivated then writes the texts from that state. The
 * arrows go through turnPage, which changes m_currentPage at once and leaves the sliding to two
 * chained transitions, with isTurningPage holding off further turns until they are done. The tiles
 * keep pointers into the table, so the table has to outlive the pages built from it.
 */
#include "screens/GalleryWindow.h"

#include <algorithm>

#include "atlas/ImageMaps.h"
#include "containers/FancyWindow.h"
#include "containers/GraphicGroupBox.h"
#include "core/EatenCountTable.h"
#include "core/Options.h"
#include "core/TotalEntitiesEaten.h"
#include "core/WorldNames.h"
#include "data/Utilities.h"
#include "entity/EatenEntityDef.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntity.h"
#include "core/EatenEntry.h"
#include "screens/GalleryItem.h"
#include "screens/ModalHitTest.h"
#include "screens/ScreenBackdrop.h"
#include "screens/SubWindow.h"
#include "shell/Manager.h"
#include "text/StringTable.h"
#include "widgets/GraphicButton.h"
#include "widgets/Label.h"
#include "windows/Transition.h"

namespace {

// Kinds of PGUI::Transition.
const int FADE_OUT = 5;
const int FADE_IN = 6;
const int SLIDE_AWAY = 7;
const int SLIDE_IN = 8;
const int ALPHA_IN = 9;
const int ALPHA_OUT = 10;

// Given to the leaving and the arriving page alike.
const double PAGE_TURN_SECONDS = 0.35;

PGUI::Transition *makeTransition(int kind, int secondKind, double angle, double seconds) {
  PGUI::Transition *t = new PGUI::Transition();
  t->setType(kind);
  // A negative second kind means a single effect, and the angle is then ignored.
  if (secondKind >= 0) {
    t->setSecondType(secondKind);
    t->setAngle(angle);
  }
  t->setDuration(seconds);
  return t;
}

std::string text(const std::string &key, const std::string &a1 = "", const std::string &a2 = "") {
  return StringTable::getInstance()->getString(key, a1, a2);
}

// The kind's registered entity, or null.
ElementEntity *definitionEntity(const EatenEntry *entry) {
  boost::shared_ptr<EatenEntityDef> def = EatenEntityDefs::getInstance()->get(entry->kindIndex);
  if (!def)
    return nullptr;
  // A bare pointer that is good only as long as the definition keeps its entity.
  // compareGalleryEntries uses it at once and stores nothing.
  return def->getEntity().get();
}

PGUI::GraphicButton *makeArrow(PGUI::CanvasScaler *scaler, const std::string &picture, int horizontal, int x,
                               PGUI::Listener *listener) {
  PGUI::GraphicButton *arrow = new PGUI::GraphicButton(scaler);
  // The same picture serves all four states, so the colours set below are what tells a pressed
  // arrow from an idle, half-transparent one.
  arrow->setPictures(picture, picture, picture, picture);
  arrow->setOffsetRelativeFlags(false, false);
  arrow->setSizeRelativeFlags(false, false);
  arrow->setPixelOffset(x, 20);
  arrow->setPixelSize(116, 116);
  arrow->setAlignment(horizontal, PGUI::Window::ALIGN_BOTTOM);
  arrow->setPressedColour(0.8f, 0.8f, 0.8f, 1.0f);
  arrow->setColour(1.0f, 1.0f, 1.0f, 0.5f);
  arrow->setListener(listener);
  return arrow;
}

} // namespace

bool compareGalleryEntries(const EatenEntry *a, const EatenEntry *b) {
  ElementEntity *first = definitionEntity(a);
  ElementEntity *second = definitionEntity(b);
  // Sorting needs an answer for each pair that never contradicts another. One missing entity puts
  // the other entry first; two missing ones fall back to the index, so kind 4 comes before kind 9.
  // Equal names give false both ways, and the stable sort then keeps their table order.
  if (!first || !second) {
    if (first)
      return true;
    if (second)
      return false;
    return a->kindIndex < b->kindIndex;
  }
  // Byte order, the shorter name first when one starts the other.
  return first->getDisplayName().compare(second->getDisplayName()) < 0;
}

GalleryWindow::GalleryWindow(PGUI::CanvasScaler *scaler) : PGUI::Window(scaler) {
  createCanvasScaler(Options::getDesignWidth(), Options::getDesignHeight());
  setOffsetRelativeFlags(false, false);
  setSizeRelativeFlags(false, false);
  setPixelSize(Options::getDesignWidth(), Options::getDesignHeight());
  setAlignment(ALIGN_LEFT, ALIGN_TOP);

  m_frame = new PGUI::FancyWindow(getCanvasScaler(), 1, false, "");
  addChild(m_frame);
  setName("gallerywindow");
  m_frame->setTitle(text("galleryselectwindowtitle"));
  setAlwaysActive(false);
  setRaiseOnClick(false);
  m_world = -1;

  // Read once, here: a texture level changed later does not resize a window that already exists.
  const Options *options = Options::peekInstance();
  if (options && options->getTextureLevel() != 0)
    m_tileSize = 190;
  const int pitch = m_tileSize + m_gapX;
  // The 2 is both 6-unit margins less the gap after the last tile. Tiles of 130 give a pitch of
  // 140, an area of 842 by 422 and a frame of 902 by 732; tiles of 190 give 1202 by 602 and 1262
  // by 912. The frame's extra 62 leaves 30 units on each side of the area, and its extra 312 holds
  // the 140 above the area and 170 below for arrows and page number.
  m_areaWidth = m_columns * pitch + 2;
  m_areaHeight = m_rows * pitch + 2;
  m_frameWidth = m_columns * pitch + 62;
  m_frameHeight = m_rows * pitch + 312;

  m_frame->setOffsetRelativeFlags(false, false);
  m_frame->setSizeRelativeFlags(false, false);
  m_frame->setPixelSize(m_frameWidth, m_frameHeight);
  m_frame->createBackButton();
  if (PGUI::GraphicButton *back = m_frame->getBackButton())
    back->setListener(this);
  m_frame->setAlignment(ALIGN_CENTRE, ALIGN_CENTRE);

  m_eatenLabel = new PGUI::Label(getCanvasScaler());
  m_eatenLabel->setText(text("worldgalleryeaten", "0"));
  m_eatenLabel->setOffsetRelativeFlags(false, false);
  m_eatenLabel->setPixelOffset(0, 90);
  m_eatenLabel->setAlignment(ALIGN_CENTRE, ALIGN_TOP);
  m_frame->addChild(m_eatenLabel);

  m_pageArea = new PGUI::GraphicGroupBox(getCanvasScaler());
  m_pageArea->setOffsetRelativeFlags(false, false);
  m_pageArea->setSizeRelativeFlags(false, false);
  m_pageArea->setPixelOffset(m_areaLeft, m_areaTop);
  m_pageArea->setPixelSize(m_areaWidth, m_areaHeight);
  m_pageArea->setAlignment(ALIGN_LEFT, ALIGN_TOP);
  m_frame->addChild(m_pageArea);

  // Measured from the left edge for one arrow and from the right edge for the other. As an arrow
  // is 116 wide, its inner edge stays 90 units from the middle whatever the frame's width: for 902
  // it spans 245 to 361, and the middle is 451.
  const int arrowX = m_frameWidth / 2 - 206;
  m_previousButton = makeArrow(getCanvasScaler(), "gui_gallery_left", ALIGN_LEFT, arrowX, this);
  m_frame->addChild(m_previousButton);
  m_nextButton = makeArrow(getCanvasScaler(), "gui_gallery_right", ALIGN_RIGHT, arrowX, this);
  m_frame->addChild(m_nextButton);

  m_pageLabel = new PGUI::Label(getCanvasScaler());
  m_pageLabel->setText("none");
  m_pageLabel->setColour(1, 1, 1, 1);
  m_pageLabel->setFontByIndex(4);
  m_pageLabel->setOffsetRelativeFlags(false, false);
  m_pageLabel->setPixelOffset(200, 60);
  m_pageLabel->setAlignment(ALIGN_CENTRE, ALIGN_BOTTOM);
  // A wide page text must not take the arrows' clicks.
  m_pageLabel->setMouseTransparent(true);
  m_frame->addChild(m_pageLabel);
}

GalleryWindow::~GalleryWindow() {
  // Must run while m_pageArea still exists, as it takes each page out of it. The frame comes last
  // in the list below, being the parent of the rest.
  deletePages();
  PGUI::Window *widgets[] = {m_eatenLabel, m_previousButton, m_nextButton, m_pageLabel, m_pageArea, m_frame};
  for (PGUI::Window *widget : widgets) {
    if (PGUI::Window *parent = widget->getParent())
      parent->removeChild(widget);
    delete widget;
  }
  if (m_parent)
    m_parent->removeChild(this);
}

bool GalleryWindow::containsPoint(int x, int y) { return modalHitTest(this, x, y); }

bool GalleryWindow::containsPointF(double x, double y) { return modalHitTest(this, x, y); }

void GalleryWindow::draw() { drawScreenBackdrop(this); }

SubWindow *GalleryWindow::getPage(int index) const {
  return index >= 0 && index < (int)m_pages.size() ? m_pages[index] : nullptr;
}

void GalleryWindow::deletePages() {
  // m_currentPage is not touched here; buildPages sets it back to 0 once the new pages exist.
  for (SubWindow *page : m_pages) {
    m_pageArea->removeChild(page);
    delete page;
  }
  m_pages.clear();
}

void GalleryWindow::buildPages() {
  deletePages();
  ImageMaps *maps = ImageMaps::getInstance();
  // The order matters: the marks are cleared, the entities of this world mark their pictures, and
  // only then are the maps loaded. Clearing later would wipe out the marks just made.
  maps->setAllNeeded(false);

  std::vector<EatenEntry *> entries;
  if (const EatenCountTable *table = TotalEntitiesEaten::getInstance()->getGalleryTable())
    for (const auto &named : table->getEntries()) {
      EatenEntry *entry = named.second.get();
      // The count is not tested, so kinds never eaten get a tile too and appear as question marks.
      if (entry->entity && entry->entity->getWorldIndex() == m_world)
        entries.push_back(entry);
    }
  std::stable_sort(entries.begin(), entries.end(), compareGalleryEntries);
  for (EatenEntry *entry : entries)
    entry->entity->markImagesUsed();
  maps->loadNeededMaps(true);

  const int count = (int)entries.size();
  // Rounds up: 37 entries give (37 + 17) / 18 = 3 pages, the last with one tile, and no entries
  // give no pages.
  const int pages = (count + m_perPage - 1) / m_perPage;
  for (int p = 0; p < pages; ++p) {
    SubWindow *page = new SubWindow(this, getCanvasScaler());
    page->setAlwaysActive(false);
    page->setOffsetRelativeFlags(false, false);
    page->setSizeRelativeFlags(false, false);
    page->setPixelSize(m_areaWidth, m_areaHeight);
    page->setPixelOffset(0, 0);
    for (int i = 0; i < m_perPage && p * m_perPage + i < count; ++i) {
      // Tiles run left to right, then down. The tile with i = 8 is in column 2 of row 1, at x 6 +
      // 140 * 2 = 286 and y 146 for 130-unit tiles.
      const int column = i % m_columns;
      const int row = i / m_columns;
      GalleryItem *item = new GalleryItem(entries[p * m_perPage + i], getCanvasScaler());
      item->setOffsetRelativeFlags(false, false);
      item->setSizeRelativeFlags(false, false);
      item->setPixelOffset(m_marginLeft + (m_tileSize + m_gapX) * column,
                           m_marginTop + (m_tileSize + m_gapY) * row);
      item->setPixelSize(m_tileSize, m_tileSize);
      if (i == 0)
        item->setFocusPriority(10);
      page->addItem(item);
    }
    page->setAlwaysOnTop(true);
    m_pages.push_back(page);
    m_pageArea->addChild(page);
  }

  m_currentPage = 0;
  // Just the first page may show; isTurningPage takes a hidden current page for a turn in
  // progress.
  for (SubWindow *page : m_pages)
    page->setVisible(false);
  if (!m_pages.empty())
    m_pages[0]->setVisible(true);

  if (pages < 2) {
    m_previousButton->showDisabled();
    m_nextButton->showDisabled();
  } else {
    m_previousButton->showNormal();
    m_nextButton->showNormal();
  }
}

void GalleryWindow::onActivated() {
  PGUI::Window::onActivated();
  m_frame->setTitle(worldDisplayName(m_world));
  m_eatenLabel->setText(
      text("worldgalleryeaten", intToGroupedString(TotalEntitiesEaten::getInstance()->countEatenKindsInWorld(m_world))));
  updatePageLabel();
}

void GalleryWindow::updatePageLabel() {
  m_pageLabel->setText(text("gallerypagenumber", intToString(m_currentPage + 1), intToString((int)m_pages.size())));
}

// Also true when there are no pages, which keeps turnPage from indexing an empty list. All pages
// are checked because m_currentPage already names the arriving page while the leaving one still
// carries the transition.
bool GalleryWindow::isTurningPage() {
  SubWindow *current = getPage(m_currentPage);
  if (!current || !current->isVisible())
    return true;
  for (SubWindow *page : m_pages)
    if (page->getTransition())
      return true;
  return false;
}

void GalleryWindow::turnPage(int direction) {
  if (isTurningPage())
    return;
  const int count = (int)m_pages.size();
  int next = m_currentPage + direction;
  // Wraps round: with three pages, going back from page 0 leads to page 2, and going on from page
  // 2 leads to page 0.
  if (next < 0)
    next = count - 1;
  else if (next >= count)
    next = 0;
  // The new page comes in from the side the old one leaves by.
  const double outAngle = direction < 0 ? 0.0 : 180.0;
  const double inAngle = direction < 0 ? 180.0 : 0.0;
  PGUI::Transition *out = makeTransition(SLIDE_AWAY, ALPHA_OUT, outAngle, PAGE_TURN_SECONDS);
  out->setNext(makeTransition(SLIDE_IN, ALPHA_IN, inAngle, PAGE_TURN_SECONDS));
  // The arriving page receives its own slide through the chain, so only the leaving page is given
  // a transition directly.
  out->setNextWindow(m_pages[next]);
  m_pages[m_currentPage]->setTransition(out);
  m_currentPage = next;
}

void GalleryWindow::onButtonClicked(PGUI::Window *sender) {
  if (sender == m_frame->getBackButton()) {
    // Without the selection window this one still fades out. The pages are kept until the next
    // buildPages or the destructor.
    PGUI::Window *select = Manager::exists() ? Manager::getInstance()->findWindow("galleryselectwindow") : nullptr;
    PGUI::Transition *out = makeTransition(FADE_OUT, -1, 0.0, 0.25);
    if (select) {
      select->setAlwaysActive(true);
      out->setNext(makeTransition(FADE_IN, -1, 0.0, 0.25));
      out->setNextWindow(select);
    }
    setTransition(out);
    setAlwaysActive(false);
  } else if (sender == m_previousButton) {
    turnPage(-1);
  } else if (sender == m_nextButton) {
    turnPage(1);
  }
}
