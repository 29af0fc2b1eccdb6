/*
 * Drives the menu navigation with simulated pad, mouse and keyboard state and checks which widget
 * has the focus and what it is told. A test places Pad widgets in the root window, writes input
 * into the shared shell object, and each nav->update() reads that input and advances time by one
 * 16 ms step. Control passes from the mouse to the navigation first, and after that the stick,
 * buttons or keys move or press the focus. Since everything happens per update, the number and
 * order of update calls is part of what each test checks.
 */
#include "gui/windows/WindowTestSupport.h"

#include "input/InputEvent.h"

#include <string>
#include <vector>

using namespace windowtest;
using PGUI::ControllerOnMenus;
using PGUI::Window;

namespace {

// A widget that takes part in the navigation and counts what it is told.
struct Pad : Window {
  std::string tag;
  bool navigable = true;
  // -1 keeps a widget out of the search for a back target; from 0 upwards it takes part, and the
  // highest value wins.
  int backPriority = -1;
  bool routesStick = false, consumesBack = false;
  int presses = 0, backs = 0, lost = 0, highlights = 0;
  std::vector<std::string> sticks;
  explicit Pad(const char *tag = "") : tag(tag) {}
  bool isNavigable() override { return navigable; }
  int getBackPriority() override { return backPriority; }
  bool routesStickToSelf() override { return routesStick; }
  bool consumesBackButton() override { return consumesBack; }
  void onFocusPress() override { presses++; }
  void onFocusBack() override { backs++; }
  void onFocusLost() override { lost++; }
  void onStickUp() override { sticks.push_back("up"); }
  void onStickDown() override { sticks.push_back("down"); }
  void onStickLeft() override { sticks.push_back("left"); }
  void onStickRight() override { sticks.push_back("right"); }
  void drawFocusHighlight(double) override { highlights++; }
};

class ControllerOnMenusTest : public WindowTest {
protected:
  Window root;
  ControllerOnMenus *nav = nullptr;

  // The base SetUp has to run before shell and the root are used. shell.root then points at the
  // window that add() fills.
  void SetUp() override {
    WindowTest::SetUp();
    makeRoot(root, 800, 600);
    shell.root = &root;
    nav = ControllerOnMenus::getInstance();
  }

  // The order of calls matters: a later widget lies on top of earlier ones, so it is collected
  // first, wins ties in priority and can cover what is below it. The root is updated after each
  // placement, before the navigation looks at the widgets.
  void add(Window &w, int x, int y, int width = 40, int height = 20) {
    root.addChild(&w);
    w.setPixelOffset(x, y);
    w.setPixelSize(width, height);
    root.update();
  }

  void updates(int n) {
    for (int i = 0; i < n; i++)
      nav->update();
  }

  // Hands the control to the gamepad with one accept press.
  void takeControlWithThePad() {
    // The accept press is released before the seven updates of activation delay have run, so it
    // hands over the control without pressing the widget that gets the focus. Tests can therefore
    // count presses from zero afterwards.
    shell.accept = true;
    nav->update();
    shell.accept = false;
    updates(7);
    ASSERT_TRUE(nav->isActive());
  }

  // One push of the stick, then its release.
  void push(double x, double y) {
    // The second update, with the stick at rest, ends the hold. Without it the next push would
    // count as the same one and wait for the repeat delay.
    shell.axisX[0] = x;
    shell.axisY[0] = y;
    nav->update();
    shell.axisX[0] = shell.axisY[0] = 0;
    nav->update();
  }
};

TEST_F(ControllerOnMenusTest, FirstPushActivatesSevenUpdatesLaterOnTheHighestPriority) {
  Pad low("low"), high("high"), tie("tie");
  add(low, 10, 10);
  add(high, 100, 10);
  add(tie, 200, 10);
  low.setFocusPriority(1);
  high.setFocusPriority(5);
  tie.setFocusPriority(5);
  EXPECT_TRUE(nav->isMouseInControl());

  // One update above the threshold is enough to start the activation; the stick is back at rest
  // while the delay runs out.
  shell.axisX[1] = 0.7; // beyond 0.6 on the second pad
  nav->update();
  shell.axisX[1] = 0;
  for (int i = 0; i < 6; i++) {
    nav->update();
    EXPECT_FALSE(nav->isActive()) << i;
  }
  nav->update();
  EXPECT_TRUE(nav->isActive());
  EXPECT_FALSE(nav->isMouseInControl());
  // Collected from the top: the later-added tie comes first and wins.
  EXPECT_EQ(nav->getFocused(), &tie);
}

TEST_F(ControllerOnMenusTest, SmallPushesDoNotTakeTheControl) {
  Pad a;
  add(a, 10, 10);
  // 0.5 stays under the 0.6 needed to take the control, however long it is held. Once the
  // navigation is active a smaller push is enough, as the repeat test shows with 0.4.
  shell.axisX[0] = 0.5;
  updates(20);
  EXPECT_FALSE(nav->isActive());
  EXPECT_EQ(nav->getFocused(), nullptr);
}

TEST_F(ControllerOnMenusTest, MouseTakesBackControlAndHistoryReturnsTheFocus) {
  Pad a("a"), b("b");
  add(a, 10, 10);
  add(b, 100, 10);
  // b outranks a, so finding a focused again at the end can come only from the history and not
  // from the priorities.
  b.setFocusPriority(10);
  takeControlWithThePad();
  push(-1, 0); // from b to a
  ASSERT_EQ(nav->getFocused(), &a);

  // Handing back to the mouse tells the widget that it lost the focus and also stores it as the
  // newest history entry.
  nav->onMouseUsed();
  EXPECT_FALSE(nav->isActive());
  EXPECT_TRUE(nav->isMouseInControl());
  EXPECT_EQ(nav->getFocused(), nullptr);
  EXPECT_EQ(a.lost, 1);
  EXPECT_EQ(nav->getHistory().back(), &a);

  takeControlWithThePad();
  EXPECT_EQ(nav->getFocused(), &a); // history before priority
}

TEST_F(ControllerOnMenusTest, LeftButtonDownEndsTheNavigation) {
  Pad a;
  add(a, 10, 10);
  takeControlWithThePad();
  ASSERT_EQ(nav->getFocused(), &a);
  shell.leftButton = true;
  nav->update();
  EXPECT_FALSE(nav->isActive());
  EXPECT_EQ(a.lost, 1);
  shell.leftButton = false;
  // Far more updates than the activation delay: releasing the mouse button must not bring the
  // navigation back by itself.
  updates(20);
  EXPECT_FALSE(nav->isActive());
}

TEST_F(ControllerOnMenusTest, HoldingTheStickRepeatsAfterTheDelay) {
  std::vector<Pad> row(8);
  for (int i = 0; i < 8; i++)
    add(row[i], 10 + 60 * i, 100);
  row[0].setFocusPriority(1);
  takeControlWithThePad();
  ASSERT_EQ(nav->getFocused(), &row[0]);

  std::vector<int> moves;
  // Comparing with the focus of the previous update records the index of each update that moved
  // it. Four moves in 60 updates lead from row[0] to row[4]; the next repeat would come at 68.
  Window *focused = nav->getFocused();
  shell.axisX[0] = 1;
  for (int i = 0; i < 60; i++) {
    nav->update();
    if (nav->getFocused() != focused)
      moves.push_back(i);
    focused = nav->getFocused();
  }
  // At the push; then once the hold passes 0.6 s (38 steps of 16 ms); then
  // whenever the repeat time passes 0.15 s again (10 steps).
  EXPECT_EQ(moves, (std::vector<int>{0, 38, 48, 58}));
  EXPECT_EQ(nav->getFocused(), &row[4]);

  // Below the release threshold the next push moves at once.
  shell.axisX[0] = 0.2;
  nav->update();
  // The direction is reversed and the push is weaker than before, yet it moves at once from row[4]
  // to row[3], because the dip to 0.2 ended the hold.
  shell.axisX[0] = -0.4;
  nav->update();
  EXPECT_EQ(nav->getFocused(), &row[3]);
}

TEST_F(ControllerOnMenusTest, StickRoutedToTheWidgetBySector) {
  Pad slider;
  // With this set, a push calls the widget's stick hooks instead of moving the focus, which is why
  // the slider is still focused after all the cases.
  slider.routesStick = true;
  add(slider, 10, 10);
  takeControlWithThePad();
  ASSERT_EQ(nav->getFocused(), &slider);
  struct Case {
    double x, y;
    const char *hook;
  } cases[] = {
      {1, 0, "right"},  {-1, 0, "left"},  {0, -1, "up"},          {0, 1, "down"},
      {0.7, -0.7, ""},  {-0.7, 0.7, ""},  {1, -0.5, "right"},     {-0.3, -1, "up"},
  };
  // Negative y is up. (1, -0.5) lies about 27 degrees off the x axis and still counts as right,
  // while the exact diagonals at 45 degrees belong to no sector and call no hook. The list is
  // cleared for each case so that one push must give exactly one call.
  for (const Case &c : cases) {
    slider.sticks.clear();
    push(c.x, c.y);
    if (*c.hook)
      EXPECT_EQ(slider.sticks, (std::vector<std::string>{c.hook})) << c.x << ", " << c.y;
    else
      EXPECT_TRUE(slider.sticks.empty()) << c.x << ", " << c.y;
  }
  EXPECT_EQ(nav->getFocused(), &slider);
}

TEST_F(ControllerOnMenusTest, DpadButtonsOfEitherPad) {
  Pad left, right, below;
  add(left, 100, 100);
  add(right, 300, 100);
  add(below, 100, 300);
  left.setFocusPriority(1);
  takeControlWithThePad();
  ASSERT_EQ(nav->getFocused(), &left);
  // Buttons 12, 13 and 14 act as down, left and right on either pad. Each press is followed by an
  // update with the button up, so the next one counts as a new press.
  shell.pad[1][14] = true; // right on the second pad
  nav->update();
  shell.pad[1][14] = false;
  nav->update();
  EXPECT_EQ(nav->getFocused(), &right);
  shell.pad[0][13] = true; // left
  nav->update();
  shell.pad[0][13] = false;
  nav->update();
  shell.pad[0][12] = true; // down
  nav->update();
  EXPECT_EQ(nav->getFocused(), &below);
}

TEST_F(ControllerOnMenusTest, SpatialMovePicksTheNearestWithinFortyDegrees) {
  Pad from, straight, nearDiagonal, steep;
  add(from, 100, 290);         // reference (100, 300)
  add(straight, 300, 290);     // 0 degrees, 200 away
  add(nearDiagonal, 200, 220); // about 35 degrees, 122 away
  // Its reference point (150, 200) is only about 112 away, nearer than the other two, so distance
  // alone would choose it. The angle limit is what rules it out.
  add(steep, 150, 190);        // about 63 degrees: outside
  from.setFocusPriority(1);
  takeControlWithThePad();
  ASSERT_EQ(nav->getFocused(), &from);
  push(1, 0);
  EXPECT_EQ(nav->getFocused(), &nearDiagonal);
  EXPECT_TRUE(nav->getHistory().empty()); // a move does not enter the history
  // The search starts again from the new focus: from (200, 230) the widget at (300, 300) is 35
  // degrees off and within the limit.
  push(1, 0);
  EXPECT_EQ(nav->getFocused(), &straight);
  push(1, 0); // nothing further right
  EXPECT_EQ(nav->getFocused(), &straight);
}

TEST_F(ControllerOnMenusTest, CoveredWidgetsAreNoCandidates) {
  Pad covered, open;
  add(covered, 100, 100);
  add(open, 300, 100);
  covered.setFocusPriority(5);
  Window cover;
  // The cover spans 90 to 190 on both axes and so hides all of the 40 x 20 widget at (100, 100).
  // Being covered outweighs the higher priority.
  add(cover, 90, 90, 100, 100);
  takeControlWithThePad();
  EXPECT_EQ(nav->getFocused(), &open);
}

TEST_F(ControllerOnMenusTest, HiddenFocusIsDroppedAndComesBackFromTheHistory) {
  Pad a, b;
  add(a, 10, 10);
  add(b, 200, 10);
  a.setFocusPriority(3);
  takeControlWithThePad();
  ASSERT_EQ(nav->getFocused(), &a);
  a.setVisible(false);
  // Dropping and replacing take two updates: this one clears the focus and files a in the history,
  // the next one chooses b. Unlike a handover to the mouse, the drop does not call onFocusLost.
  nav->update();
  EXPECT_EQ(nav->getFocused(), nullptr);
  EXPECT_EQ(nav->getHistory().back(), &a);
  EXPECT_EQ(a.lost, 0);
  nav->update();
  EXPECT_EQ(nav->getFocused(), &b);
  // Not navigable any more counts the same.
  b.navigable = false;
  a.setVisible(true);
  nav->update();
  nav->update();
  EXPECT_EQ(nav->getFocused(), &a);
}

TEST_F(ControllerOnMenusTest, HistoryKeepsTheLastTen) {
  // The vector gets its full size at once because the root and the navigation hold pointers to the
  // elements, which a reallocation would invalidate.
  std::vector<Pad> pads(11);
  for (auto &p : pads) {
    add(p, 10, 10);
    p.setVisible(false);
  }
  // Nothing is visible yet, so the navigation becomes active without a focus and the loop decides
  // the order in which the pads get it.
  takeControlWithThePad();
  for (auto &p : pads) {
    p.setVisible(true);
    nav->update();
    ASSERT_EQ(nav->getFocused(), &p);
    // Hiding the pad pushes it into the history on the next update. Eleven pads go through this,
    // so the entry for pads[0] falls out and pads[1] becomes the oldest.
    p.setVisible(false);
    nav->update();
  }
  ASSERT_EQ(nav->getHistory().size(), 10u);
  EXPECT_EQ(nav->getHistory().front(), &pads[1]);
  EXPECT_EQ(nav->getHistory().back(), &pads[10]);
  nav->forgetWidget(&pads[10]);
  EXPECT_EQ(nav->getHistory().size(), 9u);
}

TEST_F(ControllerOnMenusTest, AcceptPressesTheFocusedWidget) {
  Pad a;
  add(a, 10, 10);
  takeControlWithThePad();
  shell.accept = true;
  nav->update();
  EXPECT_EQ(a.presses, 1);
}

TEST_F(ControllerOnMenusTest, BackGoesToTheFocusOrTheHighestBackPriority) {
  Pad focus, cancel, close, other;
  add(focus, 10, 10);
  add(cancel, 100, 10);
  add(close, 200, 10);
  add(other, 300, 10);
  focus.setFocusPriority(9);
  cancel.backPriority = 2;
  close.backPriority = 2; // on top: collected first, wins the tie
  other.backPriority = 0;
  takeControlWithThePad();
  ASSERT_EQ(nav->getFocused(), &focus);

  shell.back = true;
  nav->update();
  // The back target receives an ordinary press, not onFocusBack. Finding one also means that the
  // back press does not count as unhandled.
  EXPECT_EQ(close.presses, 1);
  EXPECT_EQ(cancel.presses, 0);
  EXPECT_FALSE(nav->consumeUnhandledBack());

  // shell.back is still set, so the next update handles back again. A focused widget that consumes
  // it gets onFocusBack, and the search by back priority is skipped.
  focus.consumesBack = true;
  nav->update();
  EXPECT_EQ(focus.backs, 1);
  EXPECT_EQ(close.presses, 1);
}

TEST_F(ControllerOnMenusTest, UnhandledBackIsReportedOnce) {
  Pad a;
  add(a, 10, 10);
  takeControlWithThePad();
  shell.back = true;
  nav->update();
  shell.back = false;
  // Reading the flag also clears it, so one back press can be acted on once.
  EXPECT_TRUE(nav->consumeUnhandledBack());
  EXPECT_FALSE(nav->consumeUnhandledBack());

  // With no candidate at all the same.
  a.setVisible(false);
  shell.back = true;
  nav->update();
  EXPECT_EQ(nav->getFocused(), nullptr);
  shell.back = false;
  nav->update(); // cleared at the start of every update
  EXPECT_FALSE(nav->consumeUnhandledBack());
}

TEST_F(ControllerOnMenusTest, RunningTransitionSuspendsButtonsAndHighlight) {
  Pad a;
  add(a, 10, 10);
  takeControlWithThePad();
  nav->draw();
  EXPECT_EQ(a.highlights, 1);

  nav->markTransitionRunning();
  shell.accept = true;
  shell.back = true;
  nav->update();
  nav->draw();
  EXPECT_EQ(a.presses, 0);
  EXPECT_FALSE(nav->consumeUnhandledBack());
  EXPECT_EQ(a.highlights, 1);

  // The accept button is still held, so the first update after the transition delivers the press
  // that was held off.
  nav->clearTransitionRunning();
  nav->update();
  EXPECT_EQ(a.presses, 1);
}

TEST_F(ControllerOnMenusTest, SteamOverlayStopsInputAndHighlight) {
  Pad a, b;
  add(a, 10, 10);
  add(b, 200, 10);
  a.setFocusPriority(1);
  takeControlWithThePad();
  shell.overlay = true;
  push(1, 0);
  shell.accept = true;
  nav->update();
  nav->draw();
  EXPECT_EQ(nav->getFocused(), &a);
  EXPECT_EQ(a.presses, 0);
  EXPECT_EQ(a.highlights, 0);
  shell.overlay = false;
  // A floating keyboard on its own also suppresses the highlight.
  shell.floatingKeyboard = true;
  nav->draw();
  EXPECT_EQ(a.highlights, 0);
}

TEST_F(ControllerOnMenusTest, HighlightPulsesOnceASecond) {
  Pad a;
  add(a, 10, 10);
  takeControlWithThePad();
  double peak = 0;
  int risingUpdates = 0;
  double previous = nav->getHighlightPhase();
  // 62 updates of 16 ms make 0.992 s, about one full pulse. The starting phase is not fixed, hence
  // the tolerance of 2 on the rising half.
  for (int i = 0; i < 62; i++) {
    nav->update();
    double phase = nav->getHighlightPhase();
    if (phase > previous)
      risingUpdates++;
    peak = std::max(peak, phase);
    previous = phase;
    EXPECT_GE(phase, 0.0);
    EXPECT_LE(phase, 1.0);
  }
  EXPECT_DOUBLE_EQ(peak, 1.0);
  EXPECT_NEAR(risingUpdates, 31, 2); // half of 62 updates of 16 ms
}

TEST_F(ControllerOnMenusTest, DeletedFocusIsForgotten) {
  Pad *a = new Pad();
  add(*a, 10, 10);
  takeControlWithThePad();
  ASSERT_EQ(nav->getFocused(), a);
  // The widget leaves the tree before it is deleted, and the navigation must hold no pointer to it
  // afterwards, or the draw below would reach freed memory.
  root.removeChild(a);
  delete a;
  EXPECT_EQ(nav->getFocused(), nullptr);
  nav->draw(); // nothing left to highlight
}

// The keyboard drives the same navigation as the pad.
class MenuKeysTest : public ControllerOnMenusTest {
protected:
  // Sends one key press and runs a single update, so whatever a test checks next has to take
  // effect within that update. No key release is sent.
  void key(int code, bool shift = false) {
    PGUI::InputEvent event;
    event.kind = PGUI::InputEvent::KEY_DOWN;
    event.key = code;
    event.shift = shift;
    nav->onKey(event);
    nav->update();
  }
  enum { LEFT = 0, UP = 1, DOWN = 2, RIGHT = 3, RETURN = 7, TAB = 23, ESCAPE = 24 };
};

TEST_F(MenuKeysTest, FirstKeyShowsTheFocusAtOnceAndArrowsMoveIt) {
  Pad a("a"), b("b"), c("c");
  add(a, 10, 10);
  add(b, 10, 100);
  add(c, 200, 100);
  a.setFocusPriority(10);
  key(DOWN);
  EXPECT_TRUE(nav->isActive()) << "no activation delay for a key";
  EXPECT_FALSE(nav->isMouseInControl());
  EXPECT_EQ(nav->getFocused(), &a) << "the first key only brings up the focus";
  key(DOWN);
  EXPECT_EQ(nav->getFocused(), &b);
  key(RIGHT);
  EXPECT_EQ(nav->getFocused(), &c);
  key(LEFT);
  EXPECT_EQ(nav->getFocused(), &b);
  key(UP);
  EXPECT_EQ(nav->getFocused(), &a);
  EXPECT_EQ(a.presses + b.presses + c.presses, 0);
}

TEST_F(MenuKeysTest, TabStepsInReadingOrderAndWraps) {
  Pad a("a"), b("b"), c("c");
  // The widgets are added in the order c, a, b, so stepping a, b, c shows that Tab goes by
  // position, top row first and then left to right, and not by the order of adding.
  add(c, 200, 100);
  add(a, 10, 10);
  add(b, 10, 100);
  a.setFocusPriority(10);
  key(TAB);
  ASSERT_EQ(nav->getFocused(), &a);
  key(TAB);
  EXPECT_EQ(nav->getFocused(), &b);
  key(TAB);
  EXPECT_EQ(nav->getFocused(), &c);
  key(TAB);
  EXPECT_EQ(nav->getFocused(), &a) << "wraps to the first";
  key(TAB, true);
  EXPECT_EQ(nav->getFocused(), &c) << "Shift+Tab steps back";
}

TEST_F(MenuKeysTest, ReturnPressesTheFocusAndEscapeIsTheBackButton) {
  Pad yes("yes"), no("no");
  add(yes, 10, 10);
  add(no, 100, 10);
  yes.setFocusPriority(10);
  no.backPriority = 10;
  // Unlike an arrow key, which spends its first press on showing the focus, Return does both in
  // the same update.
  key(RETURN);
  EXPECT_EQ(yes.presses, 1) << "Return presses the widget it brings up";
  key(ESCAPE);
  EXPECT_EQ(no.presses, 1);
  EXPECT_EQ(yes.presses, 1);

  nav->markTransitionRunning();
  key(RETURN);
  key(ESCAPE);
  nav->clearTransitionRunning();
  EXPECT_EQ(yes.presses + no.presses, 2) << "no presses while a transition runs";
}

TEST_F(MenuKeysTest, OtherKeysAndKeyReleasesLeaveTheMouseInControl) {
  Pad a;
  add(a, 10, 10);
  PGUI::InputEvent up;
  up.kind = PGUI::InputEvent::KEY_UP;
  up.key = RETURN;
  nav->onKey(up);
  PGUI::InputEvent letter;
  letter.kind = PGUI::InputEvent::KEY_DOWN;
  letter.key = 25;
  nav->onKey(letter);
  // Ten updates are more than the seven of the pad's activation delay, so a delayed takeover would
  // show as well.
  updates(10);
  EXPECT_FALSE(nav->isActive());
  EXPECT_EQ(a.presses, 0);

  key(RETURN);
  ASSERT_TRUE(nav->isActive());
  nav->onMouseUsed();
  EXPECT_FALSE(nav->isActive()) << "the mouse takes the control back";
}

} // namespace
