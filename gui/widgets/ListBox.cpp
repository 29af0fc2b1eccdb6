/*
 * Keeps rows of text cells with one selected row and draws them inside a clipped view. Clicks,
 * arrow keys and the stick all end in select(), which hands a valid index to scrollToIndex() and
 * then tells the listener if the index differs from the old one. While the font gives a row
 * height, the scroll position stays on multiples of it, and row i is drawn at row height * i -
 * m_scrollY. A selection is scrolled to once at once and once more in the next update, when the
 * content height is fresh.
 */
#include "widgets/ListBox.h"

#include <algorithm>

#include "text/Font.h"
#include "input/InputEvent.h"
#include "KWindow.h"
#include "shell/Manager.h"
#include "graphics/Shapes.h"
#include "data/Utilities.h"

namespace PGUI {

namespace {
const int KEY_UP = 1;
const int KEY_DOWN = 2;
} // namespace

ListBox::ListBox(CanvasScaler *scaler) : Scrollable(scaler) {
  m_arrowKeyScrolling = false;
  m_buttonStep = getRowHeight();
}

ListBox::~ListBox() {}

int ListBox::getRowHeight() {
  Font *font = getFont();
  return screenToCanvasLength(font ? font->getHeight() : 0);
}

void ListBox::addColumn(int left, int right, int alignment) {
  m_columns.push_back({left, right, alignment});
}

void ListBox::addRow(const std::vector<std::string> &cells) { m_rows.push_back(cells); }

// The text becomes the first cell of a new row, so it shows only once addColumn() has defined at
// least one column.
void ListBox::addItem(const std::string &text) { m_rows.push_back({text}); }

// Callers save the old index before they change anything and call this last, so the listener sees
// the finished state. In clear(), for example, the rows are already gone.
void ListBox::notifyIfChanged(int old) {
  if (m_listener && m_selected != old)
    m_listener->onSelectionChanged(this, m_selected);
}

void ListBox::clear() {
  int old = m_selected;
  m_rows.clear();
  if (!m_keepSelection)
    m_selected = -1;
  notifyIfChanged(old);
}

// An index outside the rows clears the selection to -1, or leaves it alone when the selection is
// kept. Selecting the current row again brings it back into view without a notification.
void ListBox::select(int index) {
  int old = m_selected;
  if (index >= 0 && index < (int)m_rows.size()) {
    scrollToIndex(index);
    // Rows added since the last update are not yet in m_contentHeight, which limits setScrollY(),
    // so the scroll is repeated in updateSelf().
    m_scrollToSelectionPending = true;
  } else if (!m_keepSelection) {
    m_selected = -1;
  }
  notifyIfChanged(old);
}

void ListBox::scrollToIndex(int index) {
  if (index < 0 || index >= (int)m_rows.size())
    return;
  // Set before the height check, so that selecting works even when there is no font to give a row
  // height.
  m_selected = index;
  int h = getRowHeight();
  if (h <= 0)
    return;
  // With rows of 20, a view of 100 and no scroll, row 7 has top 140 and ends at 160, below the
  // view. The new position is (7 - 5 + 1) * 20 = 60, which puts the row at 80 to 100, the last
  // full place.
  int top = h * index - m_scrollY;
  if (top < 0)
    setScrollY(h * index);
  else if (top + h >= m_viewHeight)
    setScrollY((index - m_viewHeight / h + 1) * h);
}

void ListBox::setScrollY(int y) {
  int h = getRowHeight();
  // Without a row height there is no grid to snap to, and the divisions below would divide by
  // zero.
  if (h <= 0) {
    Scrollable::setScrollY(y);
    return;
  }
  // The limit goes up to a whole row too, so that the last row can come
  // fully into view without the position leaving the row grid.
  int overflow = maxInt(0, m_contentHeight - m_viewHeight);
  // Rounds the overflow up to a whole row: ten rows of 20 in a view of 90 overflow by 110, so the
  // limit is 120.
  int high = (overflow + h - 1) / h * h;
  // Snaps to the nearest row, so 33 with rows of 20 becomes 40.
  int target = h * roundToInt((double)y / h);
  m_scrollY = target < 0 ? 0 : (target > high ? high : target);
}

void ListBox::updateSelf() {
  m_contentWidth = 0;
  m_contentHeight = getRowHeight() * (int)m_rows.size();
  Scrollable::updateSelf();
  // Runs after the content height is known. It calls scrollToIndex() and not select(), so the flag
  // is not raised again and the listener is not called.
  if (m_scrollToSelectionPending) {
    m_scrollToSelectionPending = false;
    scrollToIndex(m_selected);
  }
}

void ListBox::onMouseDown(int x, int y, int button) {
  int lx = x, ly = y;
  toLocalFromParent(lx, ly);
  int h = getRowHeight();
  // The height test guards the division. With rows of 20 and a scroll of 40, a click at 25 picks
  // row 65 / 20 = 3; a click below the last row gives an index that select() treats as out of
  // range.
  if (h > 0 && 0 <= lx && lx < m_viewWidth && 0 <= ly && ly < m_viewHeight)
    select((ly + m_scrollY) / h);
  Scrollable::onMouseDown(x, y, button);
}

void ListBox::onKey(InputEvent &event) {
  Scrollable::onKey(event);
  if (event.kind != InputEvent::KEY_DOWN)
    return;
  // The keys stop at both ends. With nothing selected (-1), up does nothing and down picks row 0.
  if (event.key == KEY_UP && m_selected > 0)
    select(m_selected - 1);
  else if (event.key == KEY_DOWN && m_selected < (int)m_rows.size() - 1)
    select(m_selected + 1);
}

bool ListBox::isNavigable() { return true; }

bool ListBox::routesStickToSelf() { return m_engaged; }

bool ListBox::consumesBackButton() { return m_engaged; }

void ListBox::onFocusPress() { m_engaged = !m_engaged; }

void ListBox::onFocusBack() { m_engaged = false; }

void ListBox::onFocusLost() { m_engaged = false; }

bool ListBox::isEngaged() { return m_engaged; }

void ListBox::onStickDown() {
  // An empty list must return early, because the clamp below needs count - 1 to be at least 0.
  int count = (int)m_rows.size();
  if (!m_engaged || count == 0)
    return;
  int n;
  if (m_selected < 0)
    n = 0;
  else if (m_selected < count - 1)
    n = m_selected + 1;
  else
    n = count - 1;
  select(std::min(std::max(n, 0), count - 1));
}

void ListBox::onStickUp() {
  int count = (int)m_rows.size();
  if (!m_engaged || count == 0)
    return;
  int n;
  // A kept selection can lie past the end after the rows were replaced by fewer; stepping up then
  // lands on the last row.
  if (m_selected >= count)
    n = count - 1;
  else if (m_selected > 0)
    n = m_selected - 1;
  else
    n = 0;
  select(std::min(std::max(n, 0), count - 1));
}

void ListBox::draw() {
  Scrollable::draw();

  Font *font = getFont();
  int h = getRowHeight();
  if (!font || h <= 0 || m_rows.empty())
    return;
  int left = getContentLeft(), top = getContentTop();
  KWindow *window = Manager::getEngineWindow();
  if (window)
    window->setClipRect(true, canvasToScreenXf((float)left), canvasToScreenYf((float)top),
                        canvasToScreenXf((float)(left + m_viewWidth)),
                        canvasToScreenYf((float)(top + m_viewHeight)));

  double alpha = getEffectiveAlpha();
  // Only the rows that reach into the view: y + h >= 0 and y <= viewHeight.
  int count = (int)m_rows.size();
  // With rows of 20, a scroll of 40 and a view of 100 this gives rows 1 to 7 at most, so a long
  // list costs no more to draw than a short one.
  int first = std::max(0, m_scrollY / h - 1);
  int last = std::min(count - 1, (m_scrollY + m_viewHeight) / h);
  for (int i = first; i <= last; i++) {
    int y = h * i - m_scrollY;
    if (y + h < 0 || y > m_viewHeight)
      continue;
    if (i == m_selected) {
      Shapes::getInstance()->drawFilledRect(
          nullptr, canvasToScreenXf((float)(left - m_scrollX)), canvasToScreenYf((float)(top + y)),
          canvasToScreenXf((float)(left + m_viewWidth)), canvasToScreenYf((float)(top + y + h)),
          0.2, 0.2, 1.0, alpha);
      font->setColour(1, 1, 1, (float)alpha);
    } else {
      font->setColour(0, 0, 0, (float)alpha);
    }
    drawRow(m_rows[i], left - m_scrollX, top + y);
  }

  if (window)
    window->setClipRect(false, 0, 0, 0, 0);
}

void ListBox::drawRow(const std::vector<std::string> &cells, int rowX, int rowY) {
  Font *font = getFont();
  if (!font || m_columns.empty() || cells.empty())
    return;
  // Cells without a column and columns without a cell are left out.
  size_t n = std::min(m_columns.size(), cells.size());
  int y = canvasToScreenY(rowY);
  for (size_t k = 0; k < n; k++) {
    const Column &column = m_columns[k];
    // The right edge stops at the view's width, so right-aligned and centred text is placed within
    // the visible part of a wide column. Left-aligned text does not use it.
    int r = rowX + std::min(m_viewWidth, column.right);
    switch (column.alignment) {
    case ALIGN_LEFT:
      font->drawText(cells[k], canvasToScreenX(rowX + column.left), y);
      break;
    case ALIGN_RIGHT:
      font->drawTextRight(cells[k], canvasToScreenX(r), y);
      break;
    case ALIGN_CENTRE:
      font->drawTextCentred(cells[k], canvasToScreenX(rowX + column.left), canvasToScreenX(r), y);
      break;
    default:
      break;
    }
  }
}

} // namespace PGUI
