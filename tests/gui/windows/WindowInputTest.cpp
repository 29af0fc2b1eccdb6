/*
 * Feeds mouse, key and click calls into a window tree, mostly at its root, and checks which
 * windows receive them, in what order and in which coordinates. Probe windows stand in the tree
 * and write what reaches them to one log in the fixture, then hand the mouse and key calls on to
 * Window, so that pressing, hovering and routing work as in a plain window. A routing test builds
 * the tree, places the windows and calls root.update() before it sends input, because a window
 * that was just shown takes no part until its next update. Where the exact sequence matters, the
 * log is cleared right before the step under test.
 */
#include "gui/windows/WindowTestSupport.h"

#include <algorithm>
#include <list>
#include <string>
#include <vector>

#include "input/InputEvent.h"

using namespace windowtest;
using PGUI::Window;

namespace {

// A window that writes every hook and handler it receives to a shared log.
struct Probe : Window {
  // Borrowed, not owned: the vector must outlive the probe. The fixture's member does, as the
  // probes are locals of the test bodies.
  std::vector<std::string> *log;
  std::string tag;
  bool navigable = false;
  // How many more times firePendingClick() answers true. Tests set it directly.
  int pendingClicks = 0;
  Probe(std::vector<std::string> *log, const char *tag) : log(log), tag(tag) { setName(tag); }
  // The dot after the tag is part of the format; logOf() relies on it to tell one tag from
  // another.
  void note(const std::string &what) { log->push_back(tag + "." + what); }
  void note(const std::string &what, int x, int y) {
    log->push_back(tag + "." + what + "(" + std::to_string(x) + "," + std::to_string(y) + ")");
  }
  // The entry is written before the base call, which may pass the event to children. That is why a
  // parent's entry stands before its child's in the expected logs.
  void onMouseDown(int x, int y, int b) override {
    note("down", x, y);
    Window::onMouseDown(x, y, b);
  }
  void onMouseUpInside(int x, int y, int b) override {
    note("upInside");
    Window::onMouseUpInside(x, y, b);
  }
  void onMouseUpOutside(int x, int y, int b) override {
    note("upOutside");
    Window::onMouseUpOutside(x, y, b);
  }
  void onMouseReleasedOver(int x, int y, int b) override {
    note("releasedOver");
    Window::onMouseReleasedOver(x, y, b);
  }
  void onMouseMove(int x, int y, int b, bool m) override {
    note("move", x, y);
    Window::onMouseMove(x, y, b, m);
  }
  void onMouseDrag(int x, int y, int b, bool m) override {
    note("drag", x, y);
    Window::onMouseDrag(x, y, b, m);
  }
  void onMouseEnter(int x, int y, bool held) override {
    note("enter");
    Window::onMouseEnter(x, y, held);
  }
  void onMouseLeave(int x, int y, bool held) override {
    note("leave");
    Window::onMouseLeave(x, y, held);
  }
  // These four hooks log and do nothing else. isActive() still changes in the tests below, so the
  // state doesn't depend on the hooks calling Window.
  void onActivated() override { note("activated"); }
  void onDeactivated() override { note("deactivated"); }
  void onShown() override { note("shown"); }
  void onHidden() override { note("hidden"); }
  // Key events are logged with coordinates too. An event whose x and y were left alone shows up as
  // "key(0,0)".
  void onKey(PGUI::InputEvent &e) override {
    note("key", e.x, e.y);
    Window::onKey(e);
  }
  void draw() override {
    note("draw");
    Window::draw();
  }
  // Logged once the window's subtree is drawn, so a nested window's entries lie between its
  // parent's "draw" and "afterChildren".
  void drawAfterChildren() override { note("afterChildren"); }
  void drawLast() override { note("last"); }
  bool isNavigable() override { return navigable; }
  // Gives up one click per call and returns false at zero without logging. The countdown matters
  // because firePendingClicks() goes on until a walk finds nothing to fire.
  bool firePendingClick() override {
    if (pendingClicks == 0)
      return false;
    pendingClicks--;
    note("click");
    return true;
  }
};

class WindowInputTest : public WindowTest {
protected:
  std::vector<std::string> log;
  Window root;

  void SetUp() override {
    WindowTest::SetUp();
    makeRoot(root, 800, 600);
    shell.root = &root;
  }

  // Compares the whole entry, so a handler that notes a position has to be looked up with its
  // exact coordinates, as in "a.key(0,0)".
  bool logged(const std::string &entry) const {
    return std::find(log.begin(), log.end(), entry) != log.end();
  }
  // Compares the tag with its dot, so asking for "steady" doesn't also return the entries of
  // "steadyChild".
  std::vector<std::string> logOf(const std::string &tag) const {
    std::vector<std::string> out;
    for (const std::string &l : log)
      if (l.compare(0, tag.size() + 1, tag + ".") == 0)
        out.push_back(l);
    return out;
  }

  // The offset counts from the parent's corner, so a nested window moves with its parent.
  static void place(Window &w, int x, int y, int width, int height) {
    w.setPixelOffset(x, y);
    w.setPixelSize(width, height);
  }
};

TEST_F(WindowInputTest, HitShapes) {
  Window w;
  w.setPixelX(10);
  w.setPixelY(20);
  w.setPixelSize(30, 40);
  // The order of the cases matters: w keeps the last hit shape it was given and nothing sets it
  // back to the plain rectangle, so the cases of shape 0 must come first.
  struct Case {
    int shape;
    int x, y;
    bool hit;
  } cases[] = {
      {0, 10, 20, true},  {0, 39, 59, true},  {0, 40, 30, false}, {0, 20, 60, false},
      {0, 9, 30, false},  {1, 25, 35, true},  {1, 30, 35, true},  {1, 31, 35, false},
      {1, 29, 39, false}, {2, 12, 22, true},  {2, 11, 22, false}, {2, 16, 22, false},
      {2, 15, 27, false}, {2, 15, 26, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "shape " << c.shape << " at " << c.x << ", " << c.y);
    // The circle includes its edge: (30, 35) is exactly 5 from the centre and hits, (31, 35) is 6
    // away and misses. (29, 39) misses as well, at the root of 4 * 4 + 4 * 4, about 5.66.
    if (c.shape == 1)
      w.setHitCircle(15, 15, 5); // centre (25, 35)
    if (c.shape == 2)
      w.setHitRect(2, 2, 6, 7); // x 12..15, y 22..26
    EXPECT_EQ(w.containsPoint(c.x, c.y), c.hit);
  }
}

TEST_F(WindowInputTest, DistanceToCentreFollowsTheHitShape) {
  Window w;
  w.setPixelX(10);
  w.setPixelY(10);
  w.setPixelSize(20, 40); // centre (20, 30)
  EXPECT_DOUBLE_EQ(w.distanceToCentre(20, 30), 0);
  // The circle's centre is relative to the window, here (10, 10). The point (13, 14) is 3 and 4
  // away from it, which makes 5.
  w.setHitCircle(0, 0, 5);
  EXPECT_DOUBLE_EQ(w.distanceToCentre(13, 14), 5);
  w.setHitRect(0, 0, 10, 4); // middle (15, 12)
  EXPECT_DOUBLE_EQ(w.distanceToCentre(15, 12), 0);
}

TEST_F(WindowInputTest, BlockedTransparentAndModalWindows) {
  Window parent, w;
  parent.addChild(&w);
  w.setPixelSize(10, 10);
  EXPECT_TRUE(w.containsPoint(5, 5));
  w.setMouseTransparent(true);
  EXPECT_FALSE(w.containsPoint(5, 5));
  w.setMouseTransparent(false);

  w.setModal(true);
  EXPECT_TRUE(w.containsPoint(500, 500)); // every point
  EXPECT_TRUE(w.containsPointF(9, 9));
  // Being hidden outweighs being modal. Only the always-active flag set below lets a modal window
  // take points again while it is hidden.
  w.setVisible(false);
  EXPECT_FALSE(w.containsPoint(5, 5));
  w.setAlwaysActive(true); // modal and always active: even while blocked
  EXPECT_TRUE(w.containsPoint(500, 500));
  w.setAlwaysActive(false);
  w.setModal(false);
  w.setVisible(true);

  // The transition sits on the parent, yet the child is blocked: the check looks up the tree.
  // Setting nullptr lifts the block at once, with no update in between.
  parent.setTransition(new PGUI::Transition());
  EXPECT_TRUE(w.isInputBlocked());
  EXPECT_FALSE(w.containsPoint(5, 5));
  parent.setTransition(nullptr);
  EXPECT_TRUE(w.containsPoint(5, 5));
  // 1.5 lies past the parent's right edge. The modal window above took (9, 9) because it accepts
  // every point.
  EXPECT_FALSE(w.containsPointF(1.5, 0.5)); // relative units of the parent
  EXPECT_TRUE(w.containsPointF(0.05, 0.05));
}

TEST_F(WindowInputTest, AWindowShownDuringAFrameWaitsForItsNextUpdate) {
  Probe a(&log, "a");
  root.addChild(&a);
  a.setVisible(false);
  root.update();
  a.setVisible(true);
  root.draw();
  EXPECT_FALSE(logged("a.draw"));
  // Made active so that the missing key entry can only come from the update still to come, not
  // from an inactive window.
  a.setActive(true);
  PGUI::InputEvent key;
  key.kind = PGUI::InputEvent::KEY_DOWN;
  root.onKey(key);
  EXPECT_FALSE(logged("a.key(0,0)"));

  root.update();
  root.draw();
  root.onKey(key);
  EXPECT_TRUE(logged("a.draw"));
  EXPECT_TRUE(logged("a.key(0,0)"));
}

TEST_F(WindowInputTest, DrawWalksBottomToTopThenTheHooks) {
  Probe a(&log, "a"), b(&log, "b"), c(&log, "c");
  root.addChild(&a);
  root.addChild(&b);
  b.addChild(&c);
  Probe hiddenOnes(&log, "undrawn");
  root.addChild(&hiddenOnes);
  // Still visible and updated, but left out of the drawing together with its two later hooks.
  hiddenOnes.setDrawn(false);
  root.update();
  root.draw();
  EXPECT_EQ(log, (std::vector<std::string>{"a.draw", "a.afterChildren", "a.last", "b.draw",
                                           "c.draw", "c.afterChildren", "c.last",
                                           "b.afterChildren", "b.last"}));
}

TEST_F(WindowInputTest, UpperOfTwoOverlappingChildrenTakesThePress) {
  Probe lower(&log, "lower"), upper(&log, "upper");
  root.addChild(&lower);
  root.addChild(&upper);
  place(lower, 0, 0, 100, 100);
  place(upper, 50, 50, 100, 100);
  root.update();
  // (60, 60) lies in both rectangles; the child added last is on top and wins. It logs (60, 60)
  // and not (10, 10), since a handler gets the point in its parent's coordinates.
  root.onMouseDown(60, 60, 1);
  EXPECT_EQ(logOf("upper"), (std::vector<std::string>{"upper.down(60,60)", "upper.activated"}));
  EXPECT_TRUE(upper.isPressed());
  EXPECT_FALSE(lower.isPressed());
  EXPECT_TRUE(root.isPressed());
}

TEST_F(WindowInputTest, RouteToSubtreePicksTheNearestCentre) {
  Probe lower(&log, "lower"), upper(&log, "upper");
  root.addChild(&lower);
  root.addChild(&upper);
  // With this flag the nearest centre decides, not the stacking order. From (55, 55) it is about
  // 7.1 to lower's centre and 49.5 to upper's; at (85, 85) the two distances swap.
  root.setRouteMouseToSubtree(true);
  place(lower, 0, 0, 100, 100);   // centre (50, 50)
  place(upper, 40, 40, 100, 100); // centre (90, 90)
  root.update();
  root.onMouseDown(55, 55, 1);
  EXPECT_TRUE(lower.isPressed());
  EXPECT_FALSE(upper.isPressed());
  EXPECT_EQ(root.childAtPoint(55, 55), &lower);
  EXPECT_EQ(root.childAtPoint(85, 85), &upper);
  std::list<Window *> all;
  root.collectWindowsAtPoint(85, 85, all);
  EXPECT_EQ(all, (std::list<Window *>{&upper, &lower}));
}

TEST_F(WindowInputTest, ModalDialogTakesEveryClickButWindowsAboveKeepTheirs) {
  Probe below(&log, "below"), dialog(&log, "dialog"), above(&log, "above");
  root.addChild(&below);
  root.addChild(&dialog);
  root.addChild(&above);
  place(below, 0, 0, 800, 600);
  place(dialog, 300, 200, 200, 100);
  place(above, 0, 0, 50, 50);
  dialog.setModal(true);
  root.update();

  root.onMouseDown(700, 500, 1); // outside the dialog's rectangle
  // Ends the first press, so the next one starts with no window held.
  root.onMouseUpInside(700, 500, 1);
  EXPECT_TRUE(logged("dialog.down(700,500)"));
  EXPECT_FALSE(logged("below.down(700,500)"));

  // Inside above, which was added after the dialog. Modality holds back the windows beneath it,
  // not those on top.
  root.onMouseDown(10, 10, 1);
  EXPECT_TRUE(logged("above.down(10,10)"));
  EXPECT_FALSE(logged("dialog.down(10,10)"));
}

TEST_F(WindowInputTest, MouseTransparentSubtreeGetsNoMouseButStillKeys) {
  Probe glass(&log, "glass"), inside(&log, "inside");
  root.addChild(&glass);
  glass.addChild(&inside);
  place(glass, 0, 0, 200, 200);
  place(inside, 0, 0, 50, 50);
  // Set on the parent only, but inside is shut off from the mouse along with it. Keys go by the
  // active flag, which is why both windows are activated next.
  glass.setMouseTransparent(true);
  glass.setActive(true);
  inside.setActive(true);
  root.update();
  root.onMouseDown(10, 10, 1);
  root.onMouseMove(10, 10, 0, true);
  EXPECT_FALSE(logged("glass.down(10,10)"));
  EXPECT_FALSE(logged("inside.down(10,10)"));
  EXPECT_FALSE(logged("glass.move(10,10)"));
  EXPECT_EQ(root.deepestWindowAtPoint(10, 10), nullptr);
  PGUI::InputEvent key;
  key.kind = PGUI::InputEvent::KEY_DOWN;
  root.onKey(key);
  EXPECT_TRUE(logged("glass.key(0,0)"));
  EXPECT_TRUE(logged("inside.key(0,0)"));
}

TEST_F(WindowInputTest, PressActivatesTheChildAndDeactivatesItsSiblings) {
  Probe a(&log, "a"), b(&log, "b"), steady(&log, "steady"), steadyChild(&log, "steadyChild");
  root.addChild(&a);
  root.addChild(&b);
  root.addChild(&steady);
  steady.addChild(&steadyChild);
  place(a, 0, 0, 100, 100);
  place(b, 200, 0, 100, 100);
  place(steady, 400, 0, 100, 100);
  b.setActive(true);
  steadyChild.setActive(true);
  // Protects steady itself but not what it contains: the press on its sibling a still deactivates
  // steadyChild.
  steady.setAlwaysActive(true);
  // Drops the "activated" entries of the setup, leaving only what the press causes.
  log.clear();
  root.update();
  root.onMouseDown(10, 10, 1);
  EXPECT_TRUE(a.isActive());
  EXPECT_FALSE(b.isActive());
  EXPECT_TRUE(logged("b.deactivated"));
  EXPECT_TRUE(steady.isActive());
  EXPECT_FALSE(logged("steady.deactivated"));
  EXPECT_FALSE(steadyChild.isActive());
  EXPECT_TRUE(logged("steadyChild.deactivated"));
  EXPECT_TRUE(root.anyChildActive());
}

TEST_F(WindowInputTest, ActivationAndVisibilityHooksFireOnChangesOnly) {
  Probe parent(&log, "parent"), child(&log, "child");
  root.addChild(&parent);
  parent.addChild(&child);
  // Activates the chain from the top down. root is a plain Window and leaves no entry, so the log
  // begins with the parent.
  child.activateWithAncestors();
  EXPECT_TRUE(root.isActive());
  EXPECT_TRUE(parent.isActive());
  // Already active, so no hook fires. The same goes for the first setVisible(true) and the second
  // setVisible(false) below.
  child.setActive(true);
  parent.setActive(false); // takes the subtree with it
  parent.setVisible(true);
  parent.setVisible(false);
  parent.setVisible(false);
  parent.setVisible(true);
  EXPECT_EQ(log, (std::vector<std::string>{"parent.activated", "child.activated",
                                           "parent.deactivated", "child.deactivated",
                                           "parent.hidden", "parent.shown"}));
}

TEST_F(WindowInputTest, ReleaseOverAnotherWindow) {
  Probe a(&log, "a"), b(&log, "b");
  root.addChild(&a);
  root.addChild(&b);
  place(a, 0, 0, 100, 100);
  place(b, 200, 0, 100, 100);
  root.update();
  root.onMouseDown(10, 10, 1);
  log.clear();
  // Sent to the root as a release inside, since (250, 50) is inside the root. For the pressed
  // child it is outside: b, under the pointer, hears of it first, then a gets its upOutside.
  root.onMouseUpInside(250, 50, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"b.releasedOver", "a.upOutside"}));
  EXPECT_FALSE(a.isPressed());
  EXPECT_FALSE(root.isPressed());
  EXPECT_TRUE(b.isHovering());
}

TEST_F(WindowInputTest, ReleaseInsideThePressedWindow) {
  Probe a(&log, "a"), inner(&log, "inner");
  root.addChild(&a);
  a.addChild(&inner);
  place(a, 100, 100, 100, 100);
  place(inner, 10, 10, 20, 20);
  root.update();
  // a lies at (100, 100), so it logs (115, 115) itself and hands 115 - 100 = 15 on to inner.
  // inner's own offset of 10 isn't taken off, as it would be only for a child of inner.
  root.onMouseDown(115, 115, 1);
  EXPECT_TRUE(logged("inner.down(15,15)")); // local to each level
  log.clear();
  root.onMouseUpInside(115, 115, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"a.upInside", "inner.upInside"}));
  root.onMouseDown(115, 115, 1);
  log.clear();
  // The point is beyond the 800 by 600 root. The release still runs down the whole pressed chain,
  // so neither window is left pressed.
  root.onMouseUpOutside(900, 900, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"a.upOutside", "inner.upOutside"}));
}

TEST_F(WindowInputTest, RaiseOnClickChildComesToTheFrontAtOnce) {
  Window a, b;
  root.addChild(&a);
  root.addChild(&b);
  place(a, 0, 0, 100, 100);
  place(b, 50, 50, 100, 100);
  a.setRaiseOnClick(true);
  root.update();
  root.onMouseDown(10, 10, 1);
  // The front of the list is the top of the stack. No update() comes between the press and this
  // check.
  EXPECT_EQ(root.getChildren().front(), &a);
}

TEST_F(WindowInputTest, HoverEnterLeaveAndDrag) {
  Probe a(&log, "a"), b(&log, "b");
  root.addChild(&a);
  root.addChild(&b);
  place(a, 0, 0, 100, 100);
  place(b, 200, 0, 100, 100);
  root.update();
  root.onMouseEnter(10, 10, false);
  root.onMouseMove(10, 10, 0, true);
  // The window under the pointer gets its move before its enter, and the window left behind gets
  // its leave last.
  EXPECT_EQ(log, (std::vector<std::string>{"a.move(10,10)", "a.enter"}));
  EXPECT_TRUE(a.isHovered());
  // isHovered() follows the pointer, while isHovering() tells whether the tooltip timer runs. A
  // press, or entering with the button held, keeps the second false.
  EXPECT_TRUE(a.isHovering());
  EXPECT_DOUBLE_EQ(a.getMouseRelX(), 0.1);
  log.clear();
  root.onMouseMove(210, 20, 0, true);
  EXPECT_EQ(log, (std::vector<std::string>{"b.move(210,20)", "b.enter", "a.leave"}));
  EXPECT_FALSE(a.isHovered());

  // A drag goes to the pressed child wherever the pointer is.
  root.onMouseDown(210, 20, 1);
  EXPECT_FALSE(b.isHovering()); // a press stops the tooltip timer
  log.clear();
  root.onMouseDrag(20, 20, 1, true);
  // Only the drag itself is tied to the pressed child. Enter and leave follow the pointer, so b
  // gets its leave while it is still pressed.
  EXPECT_EQ(log, (std::vector<std::string>{"b.drag(20,20)", "a.enter", "b.leave"}));
  EXPECT_FALSE(a.isHovering()); // entered with the button held

  log.clear();
  root.onMouseLeave(-5, -5, false);
  // b has nothing to add, because it already had its leave during the drag.
  EXPECT_EQ(log, (std::vector<std::string>{"a.leave"}));
}

TEST_F(WindowInputTest, TooltipAfterTheDelayAtThePointerThenGoneOnLeave) {
  Window panel, button;
  root.addChild(&panel);
  panel.addChild(&button);
  place(panel, 100, 100, 400, 400);
  place(button, 50, 50, 100, 40);
  button.setTooltip(true, "Press me");
  root.update();
  root.onMouseEnter(160, 170, false);
  root.onMouseMove(160, 170, 0, true); // (10, 20) inside the button

  int frames = 0;
  // The limit of 100 frames makes a tooltip that never comes a failed check and not an endless
  // loop.
  while (shell.tooltips.empty() && frames < 100) {
    tick(20);
    root.update();
    frames++;
  }
  // 0.7 s at 20 ms frames: shown in the frame in which the timer passes 0.7.
  EXPECT_GE(frames, 35);
  EXPECT_LE(frames, 36);
  ASSERT_FALSE(shell.tooltips.empty());
  // Given in screen units: panel 100 + button 50 + 10 inside the button = 160, and 100 + 50 + 20 =
  // 170.
  EXPECT_EQ(shell.tooltips.back().x, 160);
  EXPECT_EQ(shell.tooltips.back().y, 170);
  EXPECT_EQ(shell.tooltips.back().text, "Press me");

  // The pointer moves on: the anchor stays where the delay ran out.
  root.onMouseMove(170, 175, 0, true);
  tick(20);
  root.update();
  EXPECT_EQ(shell.tooltips.back().x, 160);

  // Emptied first, so that any entry found after the next update is a new request from a button
  // the pointer has left.
  shell.tooltips.clear();
  root.onMouseMove(400, 400, 0, true); // leaves the button
  tick(20);
  root.update();
  EXPECT_TRUE(shell.tooltips.empty());
  EXPECT_FALSE(button.isTooltipShowing());
}

TEST_F(WindowInputTest, TooltipNeverStartsWhilePressed) {
  Window button;
  root.addChild(&button);
  place(button, 0, 0, 100, 100);
  button.setTooltip(true, "tip");
  root.update();
  // Starts the hover before the press, so the press has to stop a timer that is already running.
  root.onMouseMove(10, 10, 0, true);
  root.onMouseDown(10, 10, 1);
  // 60 frames of 20 ms are 1.2 s, well past the 0.7 s delay and enough for the check that the
  // pressed time exceeds 1.0.
  for (int i = 0; i < 60; i++) {
    tick(20);
    root.update();
  }
  EXPECT_TRUE(shell.tooltips.empty());
  EXPECT_GT(button.getPressedTime(), 1.0);
}

TEST_F(WindowInputTest, ParentTransitionBlocksMouseAndEvents) {
  Probe screen(&log, "screen"), button(&log, "button");
  root.addChild(&screen);
  screen.addChild(&button);
  place(screen, 0, 0, 800, 600);
  place(button, 0, 0, 100, 100);
  screen.setActive(true);
  button.setActive(true);
  PGUI::Transition *t = new PGUI::Transition();
  t->setType(PGUI::Transition::SHOW);
  screen.setTransition(t);
  root.update();
  log.clear();
  root.onMouseDown(10, 10, 1);
  root.onMouseMove(10, 10, 0, true);
  PGUI::InputEvent key;
  key.kind = PGUI::InputEvent::KEY_DOWN;
  root.onKey(key);
  // The press may still deactivate windows, but nothing else may be logged. "deactivated" has 11
  // letters, so in "button.deactivated", 18 characters long, it must start at 18 - 11 = 7.
  for (const std::string &entry : log)
    EXPECT_EQ(entry.find("deactivated"), entry.size() - 11) << entry;
}

TEST_F(WindowInputTest, EventsReachEveryActiveChildAndScaledScreensSeeCanvasUnits) {
  settings.width = 800;
  settings.height = 600;
  Probe scaled(&log, "scaled"), plain(&log, "plain"), idle(&log, "idle"), inner(&log, "inner");
  scaled.createCanvasScaler(1600, 1200); // half scale
  root.addChild(&idle);
  root.addChild(&plain);
  root.addChild(&scaled);
  scaled.addChild(&inner);
  scaled.setActive(true);
  plain.setActive(true);
  inner.setActive(true);
  root.update();
  log.clear();
  PGUI::InputEvent move;
  move.kind = PGUI::InputEvent::MOUSE_MOVE;
  move.x = 100;
  move.y = 50;
  // The canvas is twice the screen, so (100, 50) becomes (200, 100) for scaled and its child.
  // plain comes after them and still has to see (100, 50), so the conversion must not carry over
  // to siblings.
  root.onKey(move);
  EXPECT_EQ(log, (std::vector<std::string>{"scaled.key(200,100)", "inner.key(200,100)",
                                           "plain.key(100,50)"}));
  log.clear();
  PGUI::InputEvent key;
  key.kind = PGUI::InputEvent::KEY_DOWN;
  // A key event keeps its coordinates even in a scaled screen; converted, this would be 6.
  key.x = 3;
  root.onKey(key);
  EXPECT_TRUE(logged("scaled.key(3,0)"));
}

TEST_F(WindowInputTest, ScaledScreenTakesMouseInCanvasUnits) {
  Probe scaled(&log, "scaled"), button(&log, "button");
  scaled.createCanvasScaler(1600, 1200);
  // The size is in canvas units and covers the 800 by 600 root exactly at half scale.
  scaled.setPixelSize(1600, 1200);
  root.addChild(&scaled);
  scaled.addChild(&button);
  place(button, 1000, 800, 200, 100);
  root.update();
  root.onMouseDown(550, 425, 1); // canvas (1100, 850)
  // The scaled window itself still gets its parent's units; the conversion applies from its
  // children on.
  EXPECT_TRUE(logged("scaled.down(550,425)"));
  EXPECT_TRUE(logged("button.down(1100,850)")); // canvas units from the screen down
  EXPECT_EQ(root.deepestWindowAtPoint(550, 425), &button);
  // 450 * 2 = 900 on the canvas, left of the button, which begins at 1000.
  EXPECT_EQ(root.deepestWindowAtPoint(450, 425), &scaled);
  EXPECT_TRUE(scaled.containsScreenPoint(799, 599));
}

TEST_F(WindowInputTest, DeepestWindowAndNavigableWidgets) {
  Probe panel(&log, "panel"), a(&log, "a"), b(&log, "b"), hidden(&log, "hidden"),
      inButton(&log, "inButton");
  root.addChild(&panel);
  panel.addChild(&a);
  panel.addChild(&b);
  panel.addChild(&hidden);
  a.addChild(&inButton);
  place(panel, 100, 100, 300, 300);
  place(a, 0, 0, 100, 100);
  place(b, 100, 0, 100, 100);
  place(inButton, 0, 0, 10, 10);
  // hidden is navigable too, so only its visibility can keep it out of the list.
  a.navigable = b.navigable = hidden.navigable = inButton.navigable = true;
  hidden.setVisible(false);
  root.update();
  EXPECT_EQ(root.deepestWindowAtPoint(150, 150), &a);
  EXPECT_EQ(root.deepestWindowAtPoint(105, 105), &inButton);
  EXPECT_EQ(root.deepestWindowAtPoint(390, 390), &panel);
  // Outside the panel only the root is hit, and the root doesn't report itself.
  EXPECT_EQ(root.deepestWindowAtPoint(50, 50), nullptr);
  std::list<Window *> widgets;
  // The walk goes through panel, which isn't navigable, and stops at the first navigable window on
  // each branch, so inButton is not listed under a.
  root.collectNavigableWidgets(widgets);
  EXPECT_EQ(widgets, (std::list<Window *>{&b, &a})); // from the top; not inside a
}

// A click that hides the window that fired it restarts the walk.
struct Hider : Probe {
  Window *toHide = nullptr;
  using Probe::Probe;
  // Hides the target from within the click but still reports the click as fired, which is what
  // sends the walk round again.
  bool firePendingClick() override {
    bool fired = Probe::firePendingClick();
    if (fired && toHide)
      toHide->setVisible(false);
    return fired;
  }
};

TEST_F(WindowInputTest, PendingClicksFireUntilAWalkFindsNone) {
  Probe a(&log, "a"), nested(&log, "nested"), hiddenOne(&log, "hiddenOne");
  Hider h(&log, "h");
  root.addChild(&a);
  root.addChild(&hiddenOne);
  root.addChild(&h);
  a.addChild(&nested);
  a.pendingClicks = 1;
  nested.pendingClicks = 2;
  h.pendingClicks = 1;
  h.toHide = &h;
  hiddenOne.pendingClicks = 1;
  hiddenOne.setVisible(false);
  // Hiding hiddenOne above has already logged "hiddenOne.hidden".
  log.clear();
  // h is on top, so it fires first and hides itself. Then a fires before its child nested, whose
  // two clicks take two calls. hiddenOne is skipped and keeps its click.
  root.firePendingClicks();
  EXPECT_EQ(log, (std::vector<std::string>{"h.click", "h.hidden", "a.click", "nested.click",
                                           "nested.click"}));
  EXPECT_EQ(hiddenOne.pendingClicks, 1);
}

} // namespace
