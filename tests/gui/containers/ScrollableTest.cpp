#include "gui/widgets/WidgetAssetSupport.h"

#include <cmath>

#include "widgets/GraphicButton.h"
#include "containers/Scrollable.h"

using namespace widgettest;
using PGUI::InputEvent;
using PGUI::Scrollable;

namespace {

// The area covers x 100..299 and y 100..249 of the root.
const int AX = 100, AY = 100, AW = 200, AH = 150;

class ScrollableTest : public AssetWidgetTest {
protected:
  Scrollable *area = nullptr;

  void SetUp() override {
    AssetWidgetTest::SetUp();
    if (HasFatalFailure())
      return;
    area = place(make<Scrollable>(), AX, AY, AW, AH);
  }

  void content(int width, int height) {
    area->setContentWidth(width);
    area->setContentHeight(height);
    root.update();
  }
};

TEST_F(ScrollableTest, BarsAppearForTheContentThatDoesNotFit) {
  struct Case {
    const char *name;
    int contentWidth, contentHeight;
    bool vertical, horizontal;
    int viewWidth, viewHeight;
  };
  const Case cases[] = {
      {"fits", 200, 150, false, false, 200, 150},
      {"taller", 0, 300, true, false, AW - UP_W, 150},
      // The vertical bar's width makes the content wider than the view.
      {"taller and exactly as wide", 200, 300, true, true, AW - UP_W, AH - LEFT_H},
      {"wider", 300, 100, false, true, 200, AH - LEFT_H},
      // The horizontal bar's height makes it taller than the view.
      {"wider and nearly as tall", 300, 140, true, true, AW - UP_W, AH - LEFT_H},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    content(c.contentWidth, c.contentHeight);
    EXPECT_EQ(area->isVerticalBarShown(), c.vertical);
    EXPECT_EQ(area->isHorizontalBarShown(), c.horizontal);
    EXPECT_EQ(area->getViewWidth(), c.viewWidth);
    EXPECT_EQ(area->getViewHeight(), c.viewHeight);
    EXPECT_EQ(area->getUpButton()->isVisible(), c.vertical);
    EXPECT_EQ(area->getDownButton()->isVisible(), c.vertical);
    EXPECT_EQ(area->getLeftButton()->isVisible(), c.horizontal);
    EXPECT_EQ(area->getRightButton()->isVisible(), c.horizontal);
    if (c.vertical) {
      EXPECT_EQ(area->getUpButton()->getPixelX(), c.viewWidth);
      EXPECT_EQ(area->getUpButton()->getPixelY(), 0);
      EXPECT_EQ(area->getDownButton()->getPixelY(), c.viewHeight - DOWN_H);
    }
    if (c.horizontal) {
      EXPECT_EQ(area->getLeftButton()->getPixelX(), 0);
      EXPECT_EQ(area->getLeftButton()->getPixelY(), c.viewHeight);
      EXPECT_EQ(area->getRightButton()->getPixelX(), c.viewWidth - RIGHT_W);
    }
  }
}

TEST_F(ScrollableTest, ScrollPositionStaysWithinTheContent) {
  content(100, 100);
  area->setScrollY(50);
  area->setScrollX(-5);
  EXPECT_EQ(area->getScrollY(), 0);
  EXPECT_EQ(area->getScrollX(), 0);

  content(0, 600);
  area->setScrollY(10000);
  EXPECT_EQ(area->getScrollY(), 600 - AH);
  area->setScrollY(-1);
  EXPECT_EQ(area->getScrollY(), 0);
}

TEST_F(ScrollableTest, ThumbShowsTheViewAndThePosition) {
  content(0, 600);
  int track = AH - DOWN_H - UP_H;
  EXPECT_EQ(area->getTrackTop(), UP_H);
  EXPECT_EQ(area->getTrackBottom(), AH - DOWN_H);
  EXPECT_EQ(area->getThumbBottom() - area->getThumbTop(), (int)std::floor(track * 0.25 + 0.5));
  EXPECT_EQ(area->getThumbTop(), UP_H);
  area->setScrollY(300);
  root.update();
  EXPECT_EQ(area->getThumbTop(), UP_H + (int)std::floor(track * 0.5 + 0.5));
  EXPECT_EQ(area->getThumbLeft(), AW - UP_W);
  EXPECT_EQ(area->getThumbRight(), AW);
}

TEST_F(ScrollableTest, PressOnTheTrackPagesAndRepeatsUntilTheThumbPassesThePointer) {
  content(0, 1200);
  const int x = AX + AW - 8, y = AY + 100;
  frame(x, y, false, 30);
  frame(x, y, true, 30);
  EXPECT_TRUE(area->isPagingDown());
  EXPECT_EQ(area->getScrollY(), AH);

  // Record when each page happened.
  std::vector<std::pair<double, int>> pages;
  double held = 0;
  for (int i = 0; i < 100; i++) {
    int before = area->getScrollY();
    frame(x, y, true, 30);
    held += 0.03;
    if (area->getScrollY() != before)
      pages.push_back({held, area->getScrollY()});
  }
  ASSERT_EQ(pages.size(), 4u);
  EXPECT_GT(pages[0].first, 0.5);
  EXPECT_LT(pages[0].first, 0.54);
  for (size_t i = 0; i < pages.size(); i++) {
    EXPECT_EQ(pages[i].second, AH * (int)(i + 2));
    if (i > 0) {
      EXPECT_GT(pages[i].first - pages[i - 1].first, 0.099);
      EXPECT_LT(pages[i].first - pages[i - 1].first, 0.121);
    }
  }
  // The pointer is now above the thumb's bottom: no page passes it.
  EXPECT_LT(y - AY, area->getThumbBottom());
  frame(x, y, false, 20);
  EXPECT_FALSE(area->isPagingDown());

  // A press above the thumb pages up.
  frame(x, AY + UP_H + 2, true, 20);
  EXPECT_EQ(area->getScrollY(), AH * 4);
  frame(x, AY + UP_H + 2, false, 20);
}

TEST_F(ScrollableTest, ThumbDragFollowsThePointerUntilItStraysSideways) {
  content(0, 600);
  const int thumbX = AX + AW - 8, thumbY = AY + UP_H + 5;
  int track = AH - DOWN_H - UP_H;
  frame(thumbX, thumbY, false);
  frame(thumbX, thumbY, true);
  ASSERT_TRUE(area->isDraggingVerticalThumb());

  frame(thumbX, thumbY + 31, true);
  EXPECT_EQ(area->getScrollY(), (int)std::floor(31 / ((double)track / 600) + 0.5));
  int dragged = area->getScrollY();

  // 150 units or more left of the thumb's left edge lets go of the position.
  int thumbLeft = AX + area->getThumbLeft();
  frame(thumbLeft - 149, thumbY + 31, true);
  EXPECT_EQ(area->getScrollY(), dragged);
  frame(thumbLeft - 150, thumbY + 31, true);
  EXPECT_EQ(area->getScrollY(), 0);
  frame(thumbX, thumbY + 31, true);
  EXPECT_EQ(area->getScrollY(), dragged);

  frame(thumbX, thumbY + 31, false);
  EXPECT_FALSE(area->isDraggingVerticalThumb());
}

TEST_F(ScrollableTest, HorizontalThumbDragAndPaging) {
  content(800, 0);
  ASSERT_TRUE(area->isHorizontalBarShown());
  const int barY = AY + AH - 5;
  int thumbX = AX + area->getHorizontalThumbLeft() + 3;
  frame(thumbX, barY, false);
  frame(thumbX, barY, true);
  ASSERT_TRUE(area->isDraggingHorizontalThumb());
  int track = area->getHorizontalTrackRight() - area->getHorizontalTrackLeft();
  frame(thumbX + 20, barY, true);
  EXPECT_EQ(area->getScrollX(), (int)std::floor(20 / ((double)track / 800) + 0.5));
  frame(thumbX + 20, barY, false);

  area->scrollToTop();
  area->setScrollX(0);
  root.update();
  int right = AX + area->getHorizontalTrackRight() - 3;
  frame(right, barY, true);
  EXPECT_TRUE(area->isPagingRight());
  EXPECT_EQ(area->getScrollX(), AW);
  frame(right, barY, false);
}

TEST_F(ScrollableTest, WheelAndArrowKeysScrollByTheirSteps) {
  content(600, 600);
  area->setActive(true);
  root.update();
  struct Step {
    int kind, key;
    int scrollX, scrollY;
  };
  const Step steps[] = {
      {InputEvent::WHEEL_DOWN, -1, 0, 80},
      {InputEvent::WHEEL_DOWN, -1, 0, 160},
      {InputEvent::WHEEL_UP, -1, 0, 80},
      {Scrollable::WHEEL_RIGHT, -1, 80, 80},
      {Scrollable::WHEEL_LEFT, -1, 0, 80},
      {InputEvent::KEY_DOWN, 1, 0, 75},
      {InputEvent::KEY_DOWN, 2, 0, 80},
      {InputEvent::KEY_UP, 2, 0, 80},
      {InputEvent::KEY_DOWN, 0, 0, 80},
  };
  for (const Step &s : steps) {
    send(s.kind, s.key);
    EXPECT_EQ(area->getScrollX(), s.scrollX) << s.kind << " " << s.key;
    EXPECT_EQ(area->getScrollY(), s.scrollY) << s.kind << " " << s.key;
  }

  area->setWheelScrolling(false);
  area->setArrowKeyScrolling(false);
  send(InputEvent::WHEEL_DOWN);
  send(InputEvent::KEY_DOWN, 2);
  EXPECT_EQ(area->getScrollY(), 80);
}

TEST_F(ScrollableTest, ArrowButtonsScrollOnPressAndWhileHeld) {
  content(0, 600);
  ASSERT_EQ(area->getButtonStep(), 10);
  const int x = AX + AW - 8, y = AY + AH - DOWN_H / 2;
  frame(x, y, false);
  frame(x, y, true);
  EXPECT_EQ(area->getScrollY(), 10);
  for (int i = 0; i < 25; i++) // 0.4 s
    frame(x, y, true);
  EXPECT_EQ(area->getScrollY(), 10);
  for (int i = 0; i < 25; i++)
    frame(x, y, true);
  EXPECT_GT(area->getScrollY(), 30);
  frame(x, y, false);
  int now = area->getScrollY();

  const int upY = AY + UP_H / 2;
  frame(x, upY, true);
  EXPECT_EQ(area->getScrollY(), now - 10);
  frame(x, upY, false);
  EXPECT_FALSE(area->getUpButton()->isNavigable());
}

TEST_F(ScrollableTest, BackgroundIsDrawnOnlyAboveAlmostTransparent) {
  Scrollable *small = place(make<Scrollable>(), 0, 0, 40, 40);
  root.update();
  Pixels px = drawn(small, 60, 60);
  EXPECT_EQ(px.at(20, 20), 0xffffffffu) << "opaque white by default";
  EXPECT_TRUE(px.isClear(50, 50));

  small->setBackgroundColour(1, 0, 0, 0.01f);
  px = drawn(small, 60, 60);
  EXPECT_TRUE(px.isClear(20, 20));

  small->setBackgroundColour(0, 0, 1, 0.5f);
  px = drawn(small, 60, 60);
  EXPECT_GT(blueOf(px.at(20, 20)), 100);
  EXPECT_EQ(redOf(px.at(20, 20)), 0);
  EXPECT_NEAR(alphaOf(px.at(20, 20)), 128, 2);
}

TEST_F(ScrollableTest, ThumbIsABevelLightAboveAndDarkBelow) {
  area->setBackgroundColour(0, 0, 0, 0);
  content(0, 600);
  Pixels px = drawn(area, 400, 300);
  int x1 = AX + area->getThumbLeft(), x2 = AX + area->getThumbRight();
  int y1 = AY + area->getThumbTop(), y2 = AY + area->getThumbBottom();
  int mid = (x1 + x2) / 2;
  EXPECT_NEAR(redOf(px.at(mid, y1)), 230, 1);
  EXPECT_NEAR(redOf(px.at(x1, (y1 + y2) / 2)), 230, 1);
  EXPECT_NEAR(redOf(px.at(mid, y2 - 1)), 51, 1);
  EXPECT_NEAR(redOf(px.at(x2 - 1, (y1 + y2) / 2)), 51, 1);
  EXPECT_NEAR(redOf(px.at(mid, (y1 + y2) / 2)), 191, 1);
  EXPECT_NEAR(redOf(px.at(mid, (y2 + AY + area->getTrackBottom()) / 2)), 204, 1) << "track";
}

} // namespace
