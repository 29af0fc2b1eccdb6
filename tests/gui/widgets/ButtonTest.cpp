/*
 * Drives a Button through simulated frames of mouse, gamepad and clock, and checks its visual
 * state and the events its listener hears. The fixture puts one button into the bench's root
 * window; frame() then feeds input to the root, which passes it down and updates the tree. Gamepad
 * clicks take a second path: a focus press only marks a click as pending, and firing it later
 * tells the listener. Some tests call that second path directly, without running frames.
 */
#include "gui/widgets/ButtonTestSupport.h"

#include <string>
#include <vector>

using namespace buttontest;
using PGUI::Button;
using PGUI::ControllerOnMenus;

namespace {

// Counts the state hook and can hold a child.
struct HookButton : Button {
  // The states passed to the hook, in order, so a test can tell a silent change from an announced
  // one.
  std::vector<int> hooks;
  void onVisualStateChanged(int state) override { hooks.push_back(state); }
};

// The button covers x 100..179 and y 100..139 of the root.
const int IN_X = 120, IN_Y = 110;
const int OUT_X = 10, OUT_Y = 10;

// The bench deletes the button in TearDown, while the listener is a fixture member and lives until
// after that, so the button's listener pointer stays valid.
class ButtonTest : public WidgetTest {
protected:
  HookButton *button = nullptr;
  Recorder listener;

  void SetUp() override {
    WidgetTest::SetUp();
    button = place(make<HookButton>(), 100, 100, 80, 40);
    button->setListener(&listener);
    // The bench's pointer starts at (-1, -1), outside the root. This frame brings it into the root
    // but off the button, so the enter event is over before a test begins.
    frame(OUT_X, OUT_Y, false);
  }
};

// The input of one frame and what must hold right after it.
struct Step {
  int x, y;
  bool down;
  // As the cases show: 0 at rest, 1 down, 2 highlighted, 3 disabled.
  int state;
  const char *events; // everything heard so far, drags aside
};

struct Sequence {
  const char *name;
  bool sticky, toggle;
  std::vector<Step> steps;
};

// Each sequence runs on a new button, because toggle value and visual state would otherwise leak
// from one sequence into the next.
TEST_F(ButtonTest, VisualStatesFollowThePointerAndTheButton) {
  const Sequence sequences[] = {
      {"hover",
       false,
       false,
       {{IN_X, IN_Y, false, 2, ""}, {OUT_X, OUT_Y, false, 0, ""}, {IN_X, IN_Y, false, 2, ""}}},
      {"press and release over it",
       false,
       false,
       {{IN_X, IN_Y, false, 2, ""},
        {IN_X, IN_Y, true, 1, "pressed"},
        {IN_X, IN_Y, false, 2, "pressed clicked"}}},
      {"leave and come back while held",
       false,
       false,
       {{IN_X, IN_Y, true, 1, "pressed"},
        {OUT_X, OUT_Y, true, 2, "pressed"},
        {IN_X, IN_Y, true, 1, "pressed"},
        {IN_X, IN_Y, false, 2, "pressed clicked"}}},
      {"release far away",
       false,
       false,
       {{IN_X, IN_Y, true, 1, "pressed"},
        {OUT_X, OUT_Y, true, 2, "pressed"},
        {OUT_X, OUT_Y, false, 0, "pressed"}}},
      {"sticky press keeps the down look",
       true,
       false,
       {{IN_X, IN_Y, true, 1, "pressed"},
        {OUT_X, OUT_Y, true, 1, "pressed"},
        {OUT_X, OUT_Y, false, 0, "pressed"}}},
      {"press begun elsewhere, released over it",
       false,
       false,
       {{OUT_X, OUT_Y, true, 0, ""}, {IN_X, IN_Y, true, 0, ""}, {IN_X, IN_Y, false, 2, ""}}},
      {"toggle mode mirrors the toggled value",
       false,
       true,
       {{IN_X, IN_Y, false, 0, ""},
        {IN_X, IN_Y, true, 1, "pressed"},
        {IN_X, IN_Y, false, 1, "pressed clicked"},
        {OUT_X, OUT_Y, false, 1, "pressed clicked"},
        {IN_X, IN_Y, true, 1, "pressed clicked pressed"},
        {IN_X, IN_Y, false, 0, "pressed clicked pressed clicked"},
        {OUT_X, OUT_Y, false, 0, "pressed clicked pressed clicked"}}},
  };
  for (const Sequence &seq : sequences) {
    SCOPED_TRACE(seq.name);
    HookButton *b = place(make<HookButton>(), 300, 300, 80, 40);
    // Removed from the root only; the bench still owns the old button and deletes it at the end.
    root.removeChild(button);
    button = b;
    Recorder heard;
    b->setListener(&heard);
    b->setStickyPress(seq.sticky);
    b->setToggleMode(seq.toggle);
    // Moves the button from its first place at (300, 300) to the spot that IN_X and IN_Y point at.
    // The frame below lays it out there.
    b->setPixelOffset(100, 100);
    frame(OUT_X, OUT_Y, false);
    for (size_t i = 0; i < seq.steps.size(); i++) {
      const Step &s = seq.steps[i];
      frame(s.x, s.y, s.down);
      EXPECT_EQ(b->getVisualState(), s.state) << "step " << i;
      EXPECT_EQ(heard.summary(), s.events) << "step " << i;
    }
    frame(OUT_X, OUT_Y, false);
    // heard dies with this loop pass but the button lives until TearDown, so the link has to be
    // cut here.
    b->setListener(nullptr);
    root.removeChild(b);
  }
}

TEST_F(ButtonTest, HeldButtonRepeatsAfterHalfASecondThenEverySeventyMilliseconds) {
  frame(IN_X, IN_Y, false);
  std::vector<int> repeatFrames;
  frame(IN_X, IN_Y, true);
  ASSERT_EQ(listener.summary(), "pressed");
  for (int f = 1; f <= 45; f++) {
    // Comparing the count around each frame gives the number of the frame that repeated.
    int before = listener.count("repeat");
    frame(IN_X, IN_Y, true);
    if (listener.count("repeat") > before)
      repeatFrames.push_back(f);
  }
  // 16 ms frames: held 0.512 s at frame 32, then 5 frames (0.08 s) apart.
  EXPECT_EQ(repeatFrames, (std::vector<int>{32, 37, 42}));

  // Off the button the repeats pause; coming back resumes at once.
  for (int f = 0; f < 10; f++)
    frame(OUT_X, OUT_Y, true);
  EXPECT_EQ(listener.count("repeat"), 3);
  // Frames 43 to 45 and this one add only 0.064 s since the repeat at frame 42, short of 0.07 s,
  // so the time spent off the button has to count too.
  frame(IN_X, IN_Y, true);
  EXPECT_EQ(listener.count("repeat"), 4);
  frame(IN_X, IN_Y, false);
  EXPECT_EQ(listener.count("clicked"), 1);
}

TEST_F(ButtonTest, LongFramesRepeatAtMostOncePerFrame) {
  frame(IN_X, IN_Y, true, 16);
  int frames = 0;
  for (; frames < 100 && listener.count("repeat") == 0; frames++)
    frame(IN_X, IN_Y, true, 250); // clamped to 0.04 s
  // 0.04 s per frame: past 0.5 s after 13 updates.
  EXPECT_EQ(frames, 14);
  // The loop above stopped at the first repeat. Ten more frames give one repeat for every two, so
  // 1 + 5 = 6.
  for (int f = 0; f < 10; f++)
    frame(IN_X, IN_Y, true, 250);
  // Each repeat needs two such frames (0.08 s > 0.07 s).
  EXPECT_EQ(listener.count("repeat"), 6);
}

// With a margin of 10 the accepted area grows from x 100..179 to 90..189 and from y 100..139 to
// 90..149. A click accepted in the margin also leaves the button highlighted, as if the pointer
// were still over it.
TEST_F(ButtonTest, ReleaseMarginDecidesAClickOutsideTheButton) {
  struct Case {
    int margin, x, y;
    bool clicked;
    int state;
  } cases[] = {
      {10, 185, IN_Y, true, 2},  // 5 pixels right of the button
      {-1, 185, IN_Y, false, 0}, // no margin
      {10, 189, IN_Y, true, 2},  // last pixel inside the margin
      {10, 190, IN_Y, false, 0}, // first one outside
      {10, 90, IN_Y, true, 2},   // the margin reaches 10 to the left
      {10, 89, IN_Y, false, 0},
      {10, IN_X, 149, true, 2},
      {10, IN_X, 150, false, 0},
      {0, 180, IN_Y, false, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.margin) + " at " + std::to_string(c.x) + "," +
                 std::to_string(c.y));
    // The cases share one listener, so the count has to start from zero each time.
    listener.events.clear();
    button->setReleaseMargin(c.margin);
    frame(IN_X, IN_Y, true);
    // The pointer leaves with the button still held, so the release comes from a place already
    // outside.
    frame(c.x, c.y, true);
    frame(c.x, c.y, false);
    EXPECT_EQ(listener.count("clicked"), c.clicked ? 1 : 0);
    EXPECT_EQ(button->getVisualState(), c.state);
    frame(OUT_X, OUT_Y, false);
  }
}

TEST_F(ButtonTest, ToggleModeFlipsOnEveryClickAndSetToggledOnSkipsTheHook) {
  button->setToggleMode(true);
  click(IN_X, IN_Y);
  EXPECT_TRUE(button->isToggledOn());
  click(IN_X, IN_Y);
  EXPECT_FALSE(button->isToggledOn());
  EXPECT_EQ(button->getVisualState(), 0);
  EXPECT_EQ(listener.count("clicked"), 2);

  frame(OUT_X, OUT_Y, false);
  // The two clicks above have filled the list, so it is emptied before checking that setToggledOn
  // adds nothing.
  button->hooks.clear();
  button->setToggledOn(1);
  EXPECT_TRUE(button->isToggledOn());
  EXPECT_EQ(button->getVisualState(), 1);
  EXPECT_TRUE(button->hooks.empty());
  // The hook fires only for a real change.
  button->setVisualState(1);
  EXPECT_TRUE(button->hooks.empty());
  button->setVisualState(2);
  EXPECT_EQ(button->hooks, std::vector<int>{2});
}

TEST_F(ButtonTest, DisablingAndEnabling) {
  frame(IN_X, IN_Y, false);
  ASSERT_EQ(button->getVisualState(), 2);
  button->setDisabled(false);
  EXPECT_EQ(button->getVisualState(), 2); // enabling leaves a highlight alone
  button->setDisabled(true);
  EXPECT_EQ(button->getVisualState(), 3);
  EXPECT_FALSE(button->isEnabled());
  EXPECT_FALSE(button->isNavigable());
  button->setDisabled(false);
  // The pointer is still over the button, but no frame has run, so enabling gives the rest state
  // and not the highlight.
  EXPECT_EQ(button->getVisualState(), 0);
  EXPECT_TRUE(button->isNavigable());
  // An enabled button can still be taken out of the navigation on its own.
  button->setNavigable(false);
  EXPECT_FALSE(button->isNavigable());
}

TEST_F(ButtonTest, DisabledButtonHearsNothingButPassesInputToItsChildren) {
  Button *child = make<Button>();
  Recorder childHeard;
  child->setListener(&childHeard);
  button->addChild(child);
  child->setPixelOffset(10, 10);
  child->setPixelSize(20, 20);
  button->setDisabled(true);
  frame(OUT_X, OUT_Y, false);

  // The child covers 110..129 both ways, so this point lies on the child and on its disabled
  // parent.
  frame(115, 115, false);
  frame(115, 115, true);
  // The disabled parent still tracks the press, although its listener hears nothing and its repeat
  // timer stays at zero.
  EXPECT_TRUE(button->isPressed());
  for (int f = 0; f < 40; f++)
    frame(115, 115, true);
  EXPECT_EQ(button->getRepeatTimer(), 0.0);
  frame(115, 115, false);
  EXPECT_FALSE(button->isPressed());
  EXPECT_TRUE(listener.events.empty());
  EXPECT_EQ(button->getVisualState(), 3);
  // 40 held frames of 16 ms cover the child's repeats at frames 32 and 37; the next would come at
  // 42.
  EXPECT_EQ(childHeard.summary(), "pressed repeat repeat clicked");
  button->removeChild(child);
}

TEST_F(ButtonTest, GamepadAcceptClicksTheFocusedButtonOnce) {
  // The accept press that hands over control does not click: the summary below holds only the
  // click of the second press.
  takeControlWithThePad();
  ASSERT_EQ(ControllerOnMenus::getInstance()->getFocused(), button);
  pressAccept();
  EXPECT_EQ(listener.summary(), "clicked");
  for (int f = 0; f < 5; f++)
    frame(mouseX, mouseY, false);
  EXPECT_EQ(listener.count("clicked"), 1);
  EXPECT_FALSE(button->isClickPending());
}

TEST_F(ButtonTest, PendingClickFiresOnceAndLosingTheFocusCancelsIt) {
  button->onFocusPress();
  // Returns true when a click was waiting and uses it up, so the second call finds none.
  EXPECT_TRUE(button->firePendingClick());
  EXPECT_FALSE(button->firePendingClick());
  EXPECT_EQ(listener.count("clicked"), 1);

  button->onFocusPress();
  button->onFocusLost();
  EXPECT_FALSE(button->firePendingClick());
  EXPECT_EQ(listener.count("clicked"), 1);

  // Without a listener the click is still used up.
  button->setListener(nullptr);
  button->onFocusPress();
  EXPECT_TRUE(button->firePendingClick());
  EXPECT_FALSE(button->isClickPending());
}

TEST_F(ButtonTest, ClickListenerMayDeleteTheButtonOfAPendingClick) {
  listener.onClick = [this](PGUI::Window *sender) {
    // Detached first, so the root keeps no pointer to a deleted child.
    root.removeChild(sender);
    // Without this the bench would delete the button a second time in TearDown.
    owned.erase(std::find(owned.begin(), owned.end(), sender));
    delete sender;
    button = nullptr;
  };
  button->onFocusPress();
  // Goes through the root and not the button, so the root's own walk has to survive a child
  // vanishing inside the callback.
  root.firePendingClicks();
  EXPECT_EQ(button, nullptr);
  EXPECT_EQ(listener.count("clicked"), 1);
}

TEST_F(ButtonTest, BackPriorityPressesTheButtonThroughTheNavigation) {
  button->setBackPriority(3);
  Button *other = place(make<Button>(), 300, 100, 80, 40);
  // Gives the other button the focus, so the back press has to reach a button that is not focused.
  other->setFocusPriority(5);
  Recorder otherHeard;
  other->setListener(&otherHeard);
  takeControlWithThePad();
  ASSERT_EQ(ControllerOnMenus::getInstance()->getFocused(), other);
  // Back is held for a single frame, so it counts as one press.
  shell.back = true;
  frame(mouseX, mouseY, false);
  shell.back = false;
  EXPECT_EQ(listener.summary(), "clicked");
  EXPECT_TRUE(otherHeard.events.empty());
}

TEST_F(ButtonTest, DragsReachTheListenerInTheParentsSpace) {
  frame(IN_X, IN_Y, true);
  frame(150, 120, true);
  // Stops the test here if nothing was heard, since back() on an empty vector is undefined.
  ASSERT_FALSE(listener.events.empty());
  // In the button's own space, with its corner at (100, 100), the same point would be (50, 20).
  EXPECT_EQ(listener.events.back(), "dragged(150,120)");
}

} // namespace
