/*
 * Checks a list box's selection, scrolling and drawing with pointer, keys, wheel and gamepad. The
 * fixture places one list in the root and attaches a recorder, so tests compare both the selected
 * index and the exact series of notifications. Rows are added first and root.update then brings
 * the layout up to date, which clicks and scroll checks rely on. The last two tests build their
 * own lists and look at pixels.
 */
#include "gui/widgets/WidgetAssetSupport.h"

#include "widgets/ListBox.h"

using namespace widgettest;
using PGUI::InputEvent;
using PGUI::ListBox;

namespace {

// Keeps the indices in the order they were told, with -1 for a dropped selection, so a needless
// repeat shows up as well.
struct SelectionRecorder : PGUI::Listener {
  std::vector<int> heard;
  void onSelectionChanged(PGUI::Window *, int index) override { heard.push_back(index); }
};

// The list covers x 100..299 and y 100..199 of the root; rows are 12 units
// high (a font without a face), so eight whole rows fit.
const int LX = 100, LY = 100, LW = 200, LH = 100, ROW = 12;

class ListBoxTest : public AssetWidgetTest {
protected:
  ListBox *list = nullptr;
  SelectionRecorder heard;

  void SetUp() override {
    AssetWidgetTest::SetUp();
    if (HasFatalFailure())
      return;
    list = make<ListBox>();
    list->setFont(plainFont.get());
    place(list, LX, LY, LW, LH);
    list->setListener(&heard);
  }

  void rows(int count) {
    for (int i = 0; i < count; i++)
      list->addItem("row " + std::to_string(i));
    root.update();
  }

  // Clicks a point of the list, in its own units.
  void clickAt(int x, int y) { click(LX + x, LY + y); }

  // One push of the left stick, then its release.
  void push(double y) {
    // Down is positive. The stick must return to 0 in a frame of its own, so that the next call
    // counts as a new push.
    shell.axisY[0] = y;
    frame(mouseX, mouseY, false);
    shell.axisY[0] = 0;
    frame(mouseX, mouseY, false);
  }
};

TEST_F(ListBoxTest, ClickPicksTheRowUnderThePointer) {
  rows(5);
  ASSERT_EQ(list->getRowHeight(), ROW);
  // 2 * 12 + 5 = 29 lies in row 2, which spans 24 to 35.
  clickAt(20, 2 * ROW + 5);
  EXPECT_EQ(list->getSelectedIndex(), 2);
  clickAt(20, 0);
  EXPECT_EQ(list->getSelectedIndex(), 0);
  EXPECT_EQ(heard.heard, (std::vector<int>{2, 0}));
}

TEST_F(ListBoxTest, ClickBelowTheRows) {
  struct Case {
    const char *name;
    bool keep;
    int before;
    int after;
    std::vector<int> told;
  };
  const Case cases[] = {
      {"drops the selection", false, 1, -1, {1, -1}},
      {"keeps it when asked to", true, 1, 1, {1}},
      {"with nothing selected tells nobody", false, -1, -1, {}},
  };
  rows(3);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // Keeping must be off for select(-1) to drop the last case's selection, and the recorder is
    // cleared after it because that drop may be reported.
    list->setKeepSelection(false);
    list->select(-1);
    heard.heard.clear();
    list->setKeepSelection(c.keep);
    if (c.before >= 0)
      list->select(c.before);
    // 60 is below the three rows, which end at 36, but still inside the view of 100.
    clickAt(20, 5 * ROW);
    EXPECT_EQ(list->getSelectedIndex(), c.after);
    EXPECT_EQ(heard.heard, c.told);
  }
}

TEST_F(ListBoxTest, SelectionScrollsIntoViewByWholeRows) {
  rows(30);
  ASSERT_TRUE(list->isVerticalBarShown());
  struct Step {
    int select, scroll;
  };
  // Eight whole rows fit. Row 20 scrolls to 13 * 12 = 156, showing rows 13 to 20; row 5 is above
  // that and goes to 60; row 29 needs 22 * 12 = 264. The order matters, as each step starts from
  // the scroll of the one before.
  const Step steps[] = {
      {20, (20 - LH / ROW + 1) * ROW}, // below: becomes the last whole row
      {5, 5 * ROW},                    // above: goes to the top
      {7, 5 * ROW},                    // in view: stays
      {29, 22 * ROW},                  // the last row, fully in view
      {0, 0},
  };
  for (const Step &s : steps) {
    list->select(s.select);
    root.update();
    EXPECT_EQ(list->getScrollY(), s.scroll) << s.select;
    EXPECT_EQ(list->getScrollY() % ROW, 0);
    int top = s.select * ROW - list->getScrollY();
    EXPECT_GE(top, 0);
    EXPECT_LE(top + ROW, list->getViewHeight());
  }

  // Scrolling snaps to the nearest row: 17 / 12 is about 1.4 and gives 12, while 19 / 12 is about
  // 1.6 and gives 24.
  list->setScrollY(17);
  EXPECT_EQ(list->getScrollY(), ROW);
  list->setScrollY(19);
  EXPECT_EQ(list->getScrollY(), 2 * ROW);
}

TEST_F(ListBoxTest, UpAndDownKeysMoveTheSelection) {
  rows(3);
  list->setActive(true);
  root.update();
  struct Step {
    int key, selected;
  };
  // Key 1 is up and 2 is down. Up with nothing selected does nothing, Down then takes row 0, and
  // both ends hold.
  const Step steps[] = {{1, -1}, {2, 0}, {2, 1}, {2, 2}, {2, 2}, {1, 1}, {1, 0}, {1, 0}};
  for (const Step &s : steps) {
    send(InputEvent::KEY_DOWN, s.key);
    EXPECT_EQ(list->getSelectedIndex(), s.selected);
  }
  EXPECT_EQ(list->getScrollY(), 0) << "the keys move the selection, not the view";
  // Eight keys give five reports: a key that changes nothing is not reported.
  EXPECT_EQ(heard.heard, (std::vector<int>{0, 1, 2, 1, 0}));
}

TEST_F(ListBoxTest, WheelStillScrolls) {
  rows(30);
  list->setActive(true);
  root.update();
  send(InputEvent::WHEEL_DOWN);
  EXPECT_EQ(list->getScrollY(), 84) << "80 rounded to whole rows";
}

TEST_F(ListBoxTest, GamepadEngagesTheListAndTheStickMovesTheSelection) {
  rows(3);
  takeControlWithThePad();
  ASSERT_EQ(PGUI::ControllerOnMenus::getInstance()->getFocused(), list);
  // Focus alone isn't enough; the list must be engaged with accept before the stick moves its
  // selection.
  EXPECT_FALSE(list->isEngaged());

  pressAccept();
  EXPECT_TRUE(list->isEngaged());
  EXPECT_TRUE(list->routesStickToSelf());
  push(1.0);
  EXPECT_EQ(list->getSelectedIndex(), 0);
  push(1.0);
  push(1.0);
  // One push past the last row: the selection stays at 2 and nothing more is reported.
  push(1.0);
  EXPECT_EQ(list->getSelectedIndex(), 2);
  push(-1.0);
  EXPECT_EQ(list->getSelectedIndex(), 1);
  EXPECT_EQ(heard.heard, (std::vector<int>{0, 1, 2, 1}));

  // Back lets go of the list instead of leaving the screen.
  shell.back = true;
  frame(mouseX, mouseY, false);
  shell.back = false;
  EXPECT_FALSE(list->isEngaged());
  // The list has used up the press, so none is left for the screen to act on.
  EXPECT_FALSE(PGUI::ControllerOnMenus::getInstance()->consumeUnhandledBack());
  push(1.0);
  EXPECT_EQ(list->getSelectedIndex(), 1);
}

TEST_F(ListBoxTest, EmptyListIgnoresTheStick) {
  // The handlers are called directly, so the list must cope with having no rows by itself.
  list->onFocusPress();
  list->onStickDown();
  list->onStickUp();
  EXPECT_EQ(list->getSelectedIndex(), -1);
  EXPECT_TRUE(heard.heard.empty());
  list->onFocusLost();
  EXPECT_FALSE(list->isEngaged());
}

TEST_F(ListBoxTest, ClearDropsRowsAndTheSelectionUnlessKept) {
  rows(4);
  list->select(2);
  list->clear();
  EXPECT_EQ(list->getRowCount(), 0);
  EXPECT_EQ(list->getSelectedIndex(), -1);
  EXPECT_EQ(heard.heard, (std::vector<int>{2, -1}));

  rows(4);
  list->select(3);
  list->setKeepSelection(true);
  list->clear();
  // With keeping on, the index survives clear and an out-of-range select. It can therefore point
  // at a row that no longer exists, so check it against getRowCount before using it.
  list->select(9);
  EXPECT_EQ(list->getSelectedIndex(), 3);
  EXPECT_EQ(heard.heard, (std::vector<int>{2, -1, 3}));
}

TEST_F(ListBoxTest, HighlightIsClippedToTheView) {
  ListBox *small = make<ListBox>();
  small->setFont(plainFont.get());
  place(small, 0, 0, 120, 30);
  // A clear background leaves the highlight and the bar as the things that show.
  small->setBackgroundColour(1, 1, 1, 0);
  for (int i = 0; i < 10; i++)
    small->addItem("x");
  root.update();
  small->select(2);
  root.update();
  // Two whole rows fit into 30, so row 2 needs a scroll of (2 - 2 + 1) * 12 = 12.
  ASSERT_EQ(small->getScrollY(), ROW);
  // Row 2 shows from 12 to 24.
  Pixels px = drawn(small, 150, 60);
  EXPECT_EQ(blueOf(px.at(20, 18)), 255);
  EXPECT_EQ(redOf(px.at(20, 18)), 51);
  EXPECT_TRUE(px.isClear(20, 8));
  EXPECT_FALSE(px.isClear(110, 18)) << "the bar";

  // Back at the top row 2 reaches below the view: the part outside is cut.
  small->scrollToTop();
  px = drawn(small, 150, 60);
  EXPECT_EQ(blueOf(px.at(20, 27)), 255);
  EXPECT_TRUE(px.isClear(20, 33));
  EXPECT_TRUE(px.isClear(20, 40));
}

TEST_F(ListBoxTest, CellsAreAlignedInTheirColumnsAndAgainstTheView) {
  ListBox *table = make<ListBox>();
  // Needs a font that draws glyphs, unlike the plain one used for the other lists.
  table->setFont(textFont.get());
  place(table, 0, 0, 300, 100);
  table->setBackgroundColour(1, 1, 1, 0);
  table->addRow({"left", "right"});
  root.update();

  // Without columns no text is drawn.
  Pixels none = drawn(table, 320, 120);
  for (int y = 0; y < 100; y++)
    for (int x = 0; x < 300; x++)
      ASSERT_TRUE(none.isClear(x, y)) << x << "," << y;

  // The second column's right edge lies beyond the view: the cell is
  // right-aligned against the view's width.
  table->addColumn(10, 100, 0);
  // The column would end at 5120. Aligned there the text would be out of sight, so the view's 300
  // is used and the last pixel may be at most 299.
  table->addColumn(120, 5000, 1);
  Pixels px = drawn(table, 320, 120);
  // Start values that fail the checks below if nothing at all is drawn.
  int minX = 1000, maxX = -1;
  for (int y = 0; y < 30; y++)
    for (int x = 0; x < 320; x++)
      if (!px.isClear(x, y)) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
      }
  EXPECT_GE(minX, 10);
  EXPECT_LE(minX, 13);
  EXPECT_LE(maxX, 299);
  EXPECT_GE(maxX, 292);
}

} // namespace
