/*
 * Checks how a text box measures, places, scrolls and clips its text. The fixture builds boxes
 * with red text on a transparent background, so that a reddish pixel in a rendered picture can
 * only be text. Changes to text, width or spacing take effect at root.update(), so the tests
 * update before they read heights, bar state or pixels. Expected heights come from measuring the
 * same text directly with the font.
 */
#include "gui/widgets/WidgetAssetSupport.h"

#include "widgets/TextBox.h"

using namespace widgettest;
using PGUI::InputEvent;
using PGUI::TextBox;

namespace {

const char *const LONG_TEXT =
    "The quick brown fox jumps over the lazy dog while the cat watches from the warm "
    "windowsill and the birds sing in the old oak tree beside the quiet river that runs "
    "past the mill where the miller grinds the wheat into flour for the village bakery.";

class TextBoxTest : public AssetWidgetTest {
protected:
  TextBox *box(int x, int y, int w, int h, int horizontal, int vertical) {
    TextBox *b = make<TextBox>(nullptr, horizontal, vertical);
    b->setFont(textFont.get());
    b->setBackgroundColour(0, 0, 0, 0);
    b->setTextColour(1, 0, 0, 1);
    return place(b, x, y, w, h);
  }

  // The line height passed on includes the spacing, so the font's result also counts a gap below
  // the last line, which is taken off again. Three lines with spacing 6 give 3 x (height + 6) - 6,
  // that is three heights and two gaps.
  int measured(const std::string &text, int width, int spacing = 0) {
    float line = (float)(textFont->getHeight() + spacing);
    return textFont->measureTextBox(text, 0, width, 0, 0, 0.0f, line) - spacing;
  }

  // Rows of the picture that hold text of the box's red.
  static std::vector<int> redRows(const Pixels &px, int x1, int x2) {
    // A row is added once, at its first red pixel, and rows are visited from the top. The list is
    // therefore ascending, and front() and back() are the upper and lower edge of the text; check
    // for an empty list before using them. Column x2 itself is not searched.
    std::vector<int> rows;
    for (int y = 0; y < px.h; y++)
      for (int x = x1; x < x2; x++)
        if (px.isReddish(x, y)) {
          rows.push_back(y);
          break;
        }
    return rows;
  }
};

TEST_F(TextBoxTest, ContentHeightFollowsTheTextAndItsSpacing) {
  TextBox *b = box(0, 0, 300, 400, 0, 2);
  b->setText("one line");
  root.update();
  EXPECT_EQ(b->getContentHeight(), measured("one line", 300));
  EXPECT_EQ(b->getContentHeight(), textFont->getHeight());

  b->setText(LONG_TEXT);
  root.update();
  // The spacing is still zero here, so the division gives the exact line count that the check with
  // spacing needs below.
  int lines = b->getContentHeight() / textFont->getHeight();
  EXPECT_GE(lines, 3);
  EXPECT_EQ(b->getContentHeight(), measured(LONG_TEXT, 300));

  // The spacing after the last line does not count.
  b->setLineSpacing(6);
  root.update();
  EXPECT_EQ(b->getContentHeight(), measured(LONG_TEXT, 300, 6));
  EXPECT_EQ(b->getContentHeight(), lines * textFont->getHeight() + (lines - 1) * 6);
  EXPECT_FALSE(b->isVerticalBarShown());
}

TEST_F(TextBoxTest, UnchangedTextIsNotLaidOutAgain) {
  TextBox *b = box(0, 0, 300, 400, 4, 4);
  b->setText(LONG_TEXT);
  root.update();
  // Later counts are compared with this one, so it does not matter how many measurements the first
  // layout took. After it, a new text, width or spacing may each cost exactly one more.
  int count = b->getMeasureCount();
  for (int i = 0; i < 20; i++)
    root.update();
  EXPECT_EQ(b->getMeasureCount(), count);

  b->setText(std::string(LONG_TEXT) + " More.");
  root.update();
  EXPECT_EQ(b->getMeasureCount(), count + 1);
  b->setPixelWidth(250);
  root.update();
  EXPECT_EQ(b->getMeasureCount(), count + 2);
  b->setLineSpacing(3);
  root.update();
  EXPECT_EQ(b->getMeasureCount(), count + 3);
}

TEST_F(TextBoxTest, ShortTextIsCentredInTheBox) {
  TextBox *b = box(0, 0, 300, 200, 4, 4);
  b->setText("centre");
  root.update();
  Pixels px = drawn(b, 300, 200);
  std::vector<int> rows = redRows(px, 0, 300);
  ASSERT_FALSE(rows.empty());
  int line = textFont->getHeight();
  int top = (200 - line) / 2;
  EXPECT_GE(rows.front(), top);
  EXPECT_LE(rows.back(), top + line);
  // The limits start at the opposite ends, so the first red pixel replaces both.
  int minX = 300, maxX = 0;
  for (int y : rows)
    for (int x = 0; x < 300; x++)
      if (px.isReddish(x, y)) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
      }
  // The tolerance is there because the ink of the first and last glyph need not fill their advance
  // widths.
  EXPECT_NEAR((minX + maxX) / 2, 150, 3);
}

TEST_F(TextBoxTest, OverlongTextMovesWithItsBarAndStaysInsideTheView) {
  const int W = 200, H = 60;
  TextBox *b = box(0, 0, W, H, 0, 4);
  b->setText(LONG_TEXT);
  root.update();
  ASSERT_TRUE(b->isVerticalBarShown());
  // The view width is only meaningful after the update, once the bar has taken its share of the
  // box.
  int view = b->getViewWidth();
  // Laid out beside the bar.
  EXPECT_EQ(b->getContentHeight(), measured(LONG_TEXT, view));

  // The picture is larger than the box on the right and at the bottom, so text that escaped the
  // view would show up in it.
  Pixels top = drawn(b, W + 20, H + 40);
  std::vector<int> rows = redRows(top, 0, W + 20);
  ASSERT_FALSE(rows.empty());
  EXPECT_LT(rows.front(), textFont->getHeight()) << "starts at the top, not centred";
  EXPECT_LT(rows.back(), H) << "cut at the bottom of the view";
  for (int y = 0; y < H; y++)
    for (int x = view; x < W + 20; x++)
      ASSERT_FALSE(top.isReddish(x, y)) << "text under the bar at " << x << "," << y;

  // One line down by the arrow key, then the wheel to the end.
  int step = b->getKeyStep();
  ASSERT_EQ(step, b->screenToCanvasLength(Fonts::getInstance()->getFont(1)->getHeight()));
  b->setActive(true);
  root.update();
  send(InputEvent::KEY_DOWN, 2);
  ASSERT_EQ(b->getScrollY(), step);
  root.update();
  Pixels scrolled = drawn(b, W + 20, H + 40);
  // Scrolling by step must shift the picture exactly: row 0 now equals the earlier row step. The
  // loop ends where y + step reaches H, since rows beyond that were cut off in the first picture.
  for (int y = 0; y + step < H; y++)
    for (int x = 0; x < view; x++)
      ASSERT_EQ(scrolled.at(x, y), top.at(x, y + step)) << x << "," << y;

  // Ten notches are more than enough for this text; the position has to stop where the last line
  // meets the bottom of the view.
  for (int i = 0; i < 10; i++)
    send(InputEvent::WHEEL_DOWN);
  root.update();
  EXPECT_EQ(b->getScrollY(), b->getContentHeight() - H);
  Pixels end = drawn(b, W + 20, H + 40);
  std::vector<int> endRows = redRows(end, 0, view);
  ASSERT_FALSE(endRows.empty());
  EXPECT_GE(endRows.back(), H - textFont->getHeight()) << "the last line at the bottom";
  EXPECT_LT(endRows.back(), H);
}

TEST_F(TextBoxTest, ShorterTextBringsTheScrollPositionBack) {
  TextBox *b = box(0, 0, 200, 60, 0, 2);
  b->setText(LONG_TEXT);
  root.update();
  // The position only needs to be above zero here. Without the correction at the next update, the
  // short text would stay scrolled out of sight.
  b->setScrollY(10000);
  ASSERT_GT(b->getScrollY(), 0);
  b->setText("short");
  root.update();
  EXPECT_FALSE(b->isVerticalBarShown());
  EXPECT_EQ(b->getScrollY(), 0);
}

} // namespace
