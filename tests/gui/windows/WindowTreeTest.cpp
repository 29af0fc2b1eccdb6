/*
 * Checks how windows in a tree lay themselves out, order their children, share a canvas scaler,
 * convert coordinates and combine opacity. Many tests build a root with makeRoot, add children,
 * set values and call update() on the root before reading layout, screen positions or effective
 * opacity. Setters, addChild and the immediate reorders are checked without an update. Display
 * size, screen size and mouse come from the fixture's settings and shell, so a test changes those
 * before the call that reads them.
 */
#include "gui/windows/WindowTestSupport.h"

#include <vector>

#include "graphics/CanvasScaler.h"

using namespace windowtest;
using PGUI::Window;

namespace {

// Front to back: the first element is the topmost child. The copy keeps its order when the list
// changes later.
std::vector<Window *> order(Window &parent) {
  return std::vector<Window *>(parent.getChildren().begin(), parent.getChildren().end());
}

class WindowTreeTest : public WindowTest {};

TEST_F(WindowTreeTest, DefaultsAndViewRangeFromTheSettings) {
  settings.width = 801; // the half is truncated
  settings.height = 600;
  Window w;
  EXPECT_EQ(w.getPixelWidth(), 100);
  EXPECT_EQ(w.getPixelHeight(), 100);
  EXPECT_EQ(w.getHorizontalAlignment(), Window::ALIGN_LEFT);
  EXPECT_EQ(w.getVerticalAlignment(), Window::ALIGN_TOP);
  EXPECT_DOUBLE_EQ(w.getViewMinX(), -400);
  EXPECT_DOUBLE_EQ(w.getViewMaxX(), 400);
  EXPECT_DOUBLE_EQ(w.getViewMinY(), -300);
  EXPECT_DOUBLE_EQ(w.getViewMaxY(), 300);
  // Window position minus view minimum: 0 - (-400) = 400.
  EXPECT_DOUBLE_EQ(w.getViewOriginX(), 400);
  EXPECT_TRUE(w.isVisible());
  EXPECT_FALSE(w.isActive());
  EXPECT_TRUE(w.isAutoSize());
  EXPECT_EQ(w.getTooltipText(), "None");
  EXPECT_EQ(w.getFont(), Fonts::getInstance()->getFont(1));
  EXPECT_EQ(w.getBackPriority(), -1);
}

// Parent 200 x 100; child 50 x 20 with pixel offset (10, 5), placed at
// (33, 44) before the update. "keep" means the alignment does no layout.
TEST_F(WindowTreeTest, AlignmentTable) {
  const int keep = -1;
  struct Case {
    int horizontal, vertical;
    int x, y;
    double relX, relY;
  } cases[] = {
      {0, 2, 10, 5, 0.05, 0.05},       // left, top
      {1, 3, 140, 75, 0.70, 0.75},     // right, bottom
      {4, 4, 75, 40, 0.375, 0.40},     // centre ignores the offset
      {2, 0, keep, keep, 0.165, 0.44}, // the other axis's values: no layout
      {3, 1, keep, keep, 0.165, 0.44},
      {5, 7, keep, keep, 0.165, 0.44}, // unknown values: no layout
  };
  // Right is 200 - 50 - 10 = 140, centre (200 - 50) / 2 = 75. Without layout the relative values
  // follow the direct position: 33 / 200 = 0.165 and 44 / 100 = 0.44.
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "alignment " << c.horizontal << ", " << c.vertical);
    Window root, child;
    makeRoot(root, 200, 100);
    root.addChild(&child);
    child.setPixelSize(50, 20);
    child.setPixelOffset(10, 5);
    child.setAlignment(c.horizontal, c.vertical);
    root.update();
    // Moves the child between two updates, so the second shows whether the alignment puts it back.
    child.setPixelX(33);
    child.setPixelY(44);
    root.update();
    EXPECT_EQ(child.getPixelX(), c.x == keep ? 33 : c.x);
    EXPECT_EQ(child.getPixelY(), c.y == keep ? 44 : c.y);
    EXPECT_NEAR(child.getRelativeX(), c.relX, 1e-9);
    EXPECT_NEAR(child.getRelativeY(), c.relY, 1e-9);
  }
}

// A direct position takes effect at once, 0.5 * 200 = 100, but lasts only until the next update:
// left and top alignment then place the window from its offset, which is still 0.
TEST_F(WindowTreeTest, DefaultAlignmentOverwritesDirectPositionsAtTheNextUpdate) {
  Window root, child;
  makeRoot(root, 200, 100);
  root.addChild(&child);
  root.update();
  child.setRelativePosition(0.5, 0.5);
  EXPECT_EQ(child.getPixelX(), 100);
  EXPECT_EQ(child.getPixelY(), 50);
  root.update();
  EXPECT_EQ(child.getPixelX(), 0);
  EXPECT_EQ(child.getPixelY(), 0);
}

// A flagged window keeps its share of the parent, an unflagged one its pixels. Width 50 of 200 is
// 0.25, which makes 100 of 400; without the flag 50 stays and the share drops to 50 / 400 = 0.125.
TEST_F(WindowTreeTest, RelativeFlagsDecideWhatSurvivesAParentResize) {
  Window root, relative, absolute;
  makeRoot(root, 200, 100);
  root.addChild(&relative);
  root.addChild(&absolute);
  root.update();
  for (Window *w : {&relative, &absolute}) {
    w->setPixelSize(50, 20);
    w->setPixelOffset(20, 10);
  }
  relative.setSizeRelativeFlags(true, true);
  relative.setOffsetRelativeFlags(true, true);
  root.update();

  // The root's own parent size is still 200 x 100, so this size has to last through the update.
  root.setPixelSize(400, 300);
  root.update();
  EXPECT_EQ(relative.getPixelWidth(), 100);
  EXPECT_EQ(relative.getPixelHeight(), 60);
  EXPECT_EQ(relative.getPixelX(), 40);
  EXPECT_EQ(relative.getPixelY(), 30);
  EXPECT_DOUBLE_EQ(relative.getRelativeWidth(), 0.25);

  EXPECT_EQ(absolute.getPixelWidth(), 50);
  EXPECT_EQ(absolute.getPixelHeight(), 20);
  EXPECT_EQ(absolute.getPixelX(), 20);
  EXPECT_EQ(absolute.getPixelY(), 10);
  EXPECT_DOUBLE_EQ(absolute.getRelativeWidth(), 0.125);
}

// Setting one value of a pair converts the other through the parent size with no update: 0.3 * 200
// = 60, 25 / 100 = 0.25. Setting a width also turns automatic sizing off.
TEST_F(WindowTreeTest, SettersKeepBothValuesOfAPairInStep) {
  Window w;
  w.setParentPixelSize(200, 100);
  w.setRelativeWidth(0.3);
  EXPECT_FALSE(w.isAutoSize());
  EXPECT_EQ(w.getPixelWidth(), 60);
  w.setPixelHeight(25);
  EXPECT_DOUBLE_EQ(w.getRelativeHeight(), 0.25);
  w.setRelativeOffset(0.1, 0.1);
  EXPECT_EQ(w.getPixelOffsetX(), 20);
  EXPECT_EQ(w.getPixelOffsetY(), 10);
  w.setPixelOffset(50, 50);
  EXPECT_DOUBLE_EQ(w.getRelativeOffsetX(), 0.25);
  EXPECT_DOUBLE_EQ(w.getRelativeOffsetY(), 0.5);
  // Halves go up, also below zero.
  w.setParentPixelSize(1, 1);
  // With a 1 x 1 parent the relative value is the pixel value before rounding. Rounding away from
  // zero would turn -0.5 into -1.
  w.setRelativePosition(-0.5, 2.5);
  EXPECT_EQ(w.getPixelX(), 0);
  EXPECT_EQ(w.getPixelY(), 3);
}

// The settings' width of 800 would give (800 - 200) / 2 = 300. The shell's gives (1001 - 200) / 2
// = 400.5, cut to 400. The result goes into the offset, not the position.
TEST_F(WindowTreeTest, CentringOnScreenUsesTheManagersScreenSize) {
  shell.screenWidth = 1001;
  shell.screenHeight = 600;
  Window w;
  w.setPixelSize(200, 100);
  w.centreHorizontallyOnScreen();
  w.centreVerticallyOnScreen();
  EXPECT_EQ(w.getPixelOffsetX(), 400);
  EXPECT_EQ(w.getPixelOffsetY(), 250);
}

TEST_F(WindowTreeTest, AlwaysOnTopInsertion) {
  Window parent, a, b, top1, top2, c;
  top1.setAlwaysOnTop(true);
  top2.setAlwaysOnTop(true);
  parent.addChild(&a);    // [a]
  parent.addChild(&top1); // [top1 a]
  parent.addChild(&b);    // below every always-on-top child: [top1 b a]
  parent.addChild(&top2); // the very front: [top2 top1 b a]
  parent.addChild(&c);    // [top2 top1 c b a]
  EXPECT_EQ(order(parent), (std::vector<Window *>{&top2, &top1, &c, &b, &a}));
  parent.addChildAtBottom(&c); // list insertion only: c twice now
  EXPECT_EQ(parent.getChildren().back(), &c);
  parent.removeChild(&c); // every occurrence goes
  EXPECT_EQ(order(parent), (std::vector<Window *>{&top2, &top1, &b, &a}));
  EXPECT_EQ(c.getParent(), nullptr);

  // With only always-on-top children an ordinary one goes to the back.
  Window tops, x, y, z;
  x.setAlwaysOnTop(true);
  y.setAlwaysOnTop(true);
  tops.addChild(&x);
  tops.addChild(&y);
  tops.addChild(&z);
  EXPECT_EQ(order(tops), (std::vector<Window *>{&y, &x, &z}));
  EXPECT_EQ(z.getParent(), &tops);
}

// Raising an ordinary child stops below the always-on-top ones, so a passes b but not top. Sending
// to the back has no such limit: top ends behind both. A null child leaves the list unchanged.
TEST_F(WindowTreeTest, ImmediateReordersKeepAlwaysOnTopRules) {
  Window parent, a, b, top;
  top.setAlwaysOnTop(true);
  parent.addChild(&a);
  parent.addChild(&b);
  parent.addChild(&top); // [top b a]
  parent.bringChildToFront(&a);
  EXPECT_EQ(order(parent), (std::vector<Window *>{&top, &a, &b}));
  parent.sendChildToBack(&top);
  EXPECT_EQ(order(parent), (std::vector<Window *>{&a, &b, &top}));
  parent.bringChildToFront(nullptr);
  parent.sendChildToBack(nullptr);
  EXPECT_EQ(order(parent).size(), 3u);
}

// A child that raises and lowers siblings during its update.
struct Reorderer : Window {
  std::vector<std::pair<bool, std::string>> requests;
  std::vector<Window *> seenDuringUpdate;
  void updateSelf() override {
    Window::updateSelf();
    for (auto &r : requests) {
      if (r.first)
        getParent()->queueBringToFrontByName(r.second);
      else
        getParent()->queueSendToBackByName(r.second);
    }
    // Cleared so that another update would not repeat the requests. The order is copied after
    // queueing, to show that queueing alone moves nothing.
    requests.clear();
    seenDuringUpdate = order(*getParent());
  }
};

// From [r c b a], raising a gives [a r c b] and raising b gives [b a r c], where c is already
// last. The name "nobody" matches no child and changes nothing.
TEST_F(WindowTreeTest, QueuedReordersApplyAfterTheUpdateRaisesFirst) {
  Window root, a, b, c;
  Reorderer r;
  a.setName("a");
  b.setName("b");
  c.setName("c");
  makeRoot(root, 100, 100);
  root.addChild(&a);
  root.addChild(&b);
  root.addChild(&c);
  root.addChild(&r); // [r c b a]
  r.requests = {{false, "c"}, {true, "a"}, {true, "b"}, {true, "nobody"}};
  root.update();
  EXPECT_EQ(r.seenDuringUpdate, (std::vector<Window *>{&r, &c, &b, &a}));
  // Raises in request order (a, then b on top), then the lower of c.
  EXPECT_EQ(order(root), (std::vector<Window *>{&b, &a, &r, &c}));
}

// Both queues name a when it is removed; applying them afterwards must not put it back into the
// list.
TEST_F(WindowTreeTest, RemovingAChildDropsItsQueuedReorders) {
  Window root, a, b;
  root.addChild(&a);
  root.addChild(&b);
  root.queueBringToFront(&a);
  root.queueSendToBack(&a);
  root.removeChild(&a);
  root.applyQueuedReorders();
  EXPECT_EQ(order(root), (std::vector<Window *>{&b}));
}

TEST_F(WindowTreeTest, FindChildByNameLooksAtDirectChildrenOnly) {
  Window root, child, grandchild, twin;
  child.setName("panel");
  twin.setName("panel");
  grandchild.setName("button");
  root.addChild(&child);
  root.addChild(&twin); // on top: found first
  child.addChild(&grandchild);
  EXPECT_EQ(root.findChildByName("panel"), &twin);
  EXPECT_EQ(root.findChildByName("button"), nullptr);
  EXPECT_EQ(root.findChildByName("Panel"), nullptr);
  // The length 7 keeps the zero byte and the x in the string. Without it the literal would end at
  // the zero and match "panel".
  EXPECT_EQ(root.findChildByName(std::string("panel\0x", 7)), nullptr);
  // The result tells whether a child had the name; the frontmost match, twin, is the one hidden.
  EXPECT_TRUE(root.setChildVisibleByName("panel", false));
  EXPECT_FALSE(twin.isVisible());
  EXPECT_FALSE(root.setChildVisibleByName("button", false));
}

TEST_F(WindowTreeTest, ScalerIsHandedDownByAddChildButNotOverAnOwnOne) {
  Window screen, panel, widget, other;
  screen.createCanvasScaler(1600, 1200); // 800 x 600 display: half scale
  ASSERT_NE(screen.getCanvasScaler(), nullptr);
  EXPECT_TRUE(screen.ownsCanvasScaler());

  // widget joins before panel has a scaler, so adding panel to screen must hand the scaler down
  // the whole subtree.
  panel.addChild(&widget);
  screen.addChild(&panel);
  EXPECT_EQ(panel.getCanvasScaler(), screen.getCanvasScaler());
  EXPECT_EQ(widget.getCanvasScaler(), screen.getCanvasScaler());
  EXPECT_EQ(panel.canvasToScreenX(100), 50);
  EXPECT_EQ(panel.screenToCanvasX(50), 100);

  // A window that has a scaler keeps it when an ancestor makes one later.
  PGUI::CanvasScaler own;
  Window outer, inner;
  // An inherited scaler is borrowed: own lives on the stack, so inner must not delete it.
  inner.inheritCanvasScaler(&own);
  outer.addChild(&inner);
  outer.createCanvasScaler(800, 600);
  EXPECT_EQ(inner.getCanvasScaler(), &own);
  // Only addChild overwrites it.
  screen.addChild(&inner);
  EXPECT_EQ(inner.getCanvasScaler(), screen.getCanvasScaler());

  // Without a scaler the conversions pass values through.
  EXPECT_EQ(other.canvasToScreenX(123), 123);
  EXPECT_FLOAT_EQ(other.screenToCanvasLengthF(2.5f), 2.5f);
}

// addChild replaces the child's scaler with the parent's and clears the child's ownership; with
// ownership kept, both destructors would delete the same object. The windows are on the heap so
// that the child can go first, and the conversion after that still reads the parent's scaler, 1:1
// for an 800 x 600 canvas on this display.
TEST_F(WindowTreeTest, AddingAWindowWithItsOwnScalerUnderAScaledParentDoesNotFreeTwice) {
  Window *parent = new Window();
  Window *child = new Window();
  parent->createCanvasScaler(800, 600);
  child->createCanvasScaler(400, 300);
  parent->addChild(child);
  EXPECT_EQ(child->getCanvasScaler(), parent->getCanvasScaler());
  EXPECT_FALSE(child->ownsCanvasScaler());
  // Taken out first, so the parent's list holds no pointer to a deleted window.
  parent->removeChild(child);
  delete child; // must leave the parent's scaler alone
  EXPECT_EQ(parent->canvasToScreenX(100), 100);
  delete parent;
}

// View to screen stretches the range over the window: 0 is halfway through -10 to 10, so 100 + 10
// / 20 * 400 = 300. Screen to view only subtracts the origin: 120 - 110 = 10. The two are not
// inverses here, as view 10 maps to screen 500.
TEST_F(WindowTreeTest, ViewRangeMapsOntoTheContentRectangle) {
  Window root, view;
  makeRoot(root, 800, 600);
  root.addChild(&view);
  view.setPixelSize(400, 200);
  view.setPixelOffset(100, 50);
  view.setViewMinX(-10);
  view.setViewMaxX(10);
  view.setViewMinY(0);
  view.setViewMaxY(100);
  root.update();
  EXPECT_EQ(view.getContentLeft(), 100);
  EXPECT_EQ(view.getContentRight(), 500);
  EXPECT_EQ(view.getContentBottom(), 250);
  EXPECT_EQ(view.viewToScreenX(0.0), 300);
  EXPECT_EQ(view.viewToScreenXInt(-10), 100);
  EXPECT_EQ(view.viewToScreenY(50.0), 150);
  EXPECT_FLOAT_EQ(view.viewToScreenXf(5.0), 400.0f);
  EXPECT_DOUBLE_EQ(view.viewLengthToPixelsX(5), 100);
  EXPECT_DOUBLE_EQ(view.viewLengthToPixelsY(10), 20);
  // One view unit per pixel on the way back.
  EXPECT_EQ(view.screenToViewX(120), 10);
  EXPECT_EQ(view.screenToViewY(60), 10);
  EXPECT_EQ(view.pixelToViewX(3), -7);
  EXPECT_DOUBLE_EQ(view.getViewOriginX(), 110);
  EXPECT_DOUBLE_EQ(view.getViewOriginY(), 50);
  shell.mouseX = 130;
  shell.mouseY = 70;
  Point2D mouse = view.getMouseViewPosition();
  EXPECT_DOUBLE_EQ(mouse.x, 20);
  EXPECT_DOUBLE_EQ(mouse.y, 20);
  Point2D p = view.parentPointToView(110, 60);
  EXPECT_DOUBLE_EQ(p.x, 0);
  EXPECT_DOUBLE_EQ(p.y, 10);
}

// The update adds offsets from the root down: 0 + 100 + 5 = 105. The conversions take one step
// each: parentToScreenX adds a's 100, localToParentY adds b's 7.
TEST_F(WindowTreeTest, ScreenPositionsAddUpDownTheTree) {
  Window root, a, b;
  makeRoot(root, 800, 600);
  root.addChild(&a);
  a.addChild(&b);
  a.setPixelOffset(100, 10);
  b.setPixelOffset(5, 7);
  root.update();
  EXPECT_EQ(b.getScreenX(), 105);
  EXPECT_EQ(b.getScreenY(), 17);
  EXPECT_EQ(b.getParentScreenX(), 100);
  EXPECT_EQ(b.getParentPixelWidth(), 100);
  EXPECT_EQ(b.parentToScreenX(1), 101);
  EXPECT_EQ(b.localToParentY(1), 8);
}

// The root is fully opaque, so b ends at 1 * 0.5 * 0.5 = 0.25. Own opacity is clamped at 1 and
// effective opacity at 0.
TEST_F(WindowTreeTest, OpacityMultipliesDownTheTreeAndClamps) {
  Window root, a, b;
  makeRoot(root, 100, 100);
  root.addChild(&a);
  a.addChild(&b);
  a.setAlpha(0.5);
  b.setAlpha(1.5);
  EXPECT_DOUBLE_EQ(b.getAlpha(), 1.0);
  b.setAlpha(0.5);
  root.update();
  EXPECT_DOUBLE_EQ(b.getEffectiveAlpha(), 0.25);
  b.setEffectiveAlpha(-1);
  EXPECT_DOUBLE_EQ(b.getEffectiveAlpha(), 0.0);
}

} // namespace
