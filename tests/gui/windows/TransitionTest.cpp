/*
 * Runs window transitions (fades, slides, shows and hides) on a small window tree with a simulated
 * clock of 20 ms frames. A transition is given to a window and advances with the tree's updates.
 * The update that reaches its duration leaves the window in its end pose; the following one sets
 * the visibility, calls the finish hook and drops the transition. A successor for another window
 * travels through the shell's queue, which frame() empties before it updates the tree.
 */
#include "gui/windows/WindowTestSupport.h"

#include <cmath>
#include <limits>
#include <vector>

using namespace windowtest;
using PGUI::Transition;
using PGUI::Window;

namespace {

// Remembers what its transitions told it.
struct Screen : Window {
  // One entry per finished transition, so a hook called twice or not at all shows as well as a
  // wrong value.
  std::vector<bool> finished;
  void onTransitionFinished(bool endsVisible) override { finished.push_back(endsVisible); }
};

class TransitionTest : public WindowTest {
protected:
  Window root;
  // Declared after the root and therefore destroyed before it.
  Screen screen;

  void SetUp() override {
    WindowTest::SetUp();
    makeRoot(root, 800, 600);
    shell.root = &root;
    root.addChild(&screen);
    screen.setPixelSize(200, 100);
    // At (300, 250) with a size of 200 x 100, the window must travel 500 to clear the root
    // sideways and 350 to clear it up or down.
    screen.setPixelOffset(300, 250);
    // Lays the tree out once, so that transitions start from settled positions.
    root.update();
  }

  // One frame as the manager runs it: queued transitions first, then the tree.
  void frame(int ms = 20) {
    tick(ms);
    // A transition queued during the last frame reaches its window here and takes its first step
    // in the update below.
    shell.handOverQueued();
    root.update();
  }

  // The result is for setTransition or setNext, which take over ownership. A second kind of 0 adds
  // no further effect.
  static Transition *make(int kind, int second, double duration, double angle = 0) {
    Transition *t = new Transition();
    t->setType(kind);
    t->setSecondType(second);
    t->setDuration(duration);
    t->setAngle(angle);
    return t;
  }
};

TEST_F(TransitionTest, FadeOutReachesZeroHidesAndReportsAtTheNextUpdate) {
  Transition *t = make(Transition::FADE_OUT, 0, 0.5);
  screen.setTransition(t);
  double last = 1.0;
  int frames = 0;
  // The frame limit turns a transition that does not finish into a failure instead of an endless
  // loop.
  while (!t->isFinished() && frames < 100) {
    frame();
    frames++;
    EXPECT_LT(screen.getEffectiveAlpha(), last);
    last = screen.getEffectiveAlpha();
  }
  EXPECT_GE(t->getElapsed(), 0.5);
  // The overshoot is less than one frame of 0.02 s.
  EXPECT_LT(t->getElapsed(), 0.52);
  EXPECT_DOUBLE_EQ(screen.getEffectiveAlpha(), 0.0);
  // At the end of the fade the window is transparent but still counts as visible; hiding and
  // reporting wait for the next update.
  EXPECT_TRUE(screen.isVisible());
  EXPECT_TRUE(screen.finished.empty());

  // The window lets go of its transition in this frame, so t must not be used afterwards.
  frame();
  EXPECT_FALSE(screen.isVisible());
  EXPECT_EQ(screen.finished, (std::vector<bool>{false}));
  EXPECT_EQ(screen.getTransition(), nullptr);
}

TEST_F(TransitionTest, SlideInFromAboveStopsAtItsLaidOutPlace) {
  // Hidden first, to show that setting the transition is what makes the window visible.
  screen.setVisible(false);
  screen.setTransition(make(Transition::SLIDE_IN, 0, 1.0, 90));
  EXPECT_TRUE(screen.isVisible()); // every transition starts with its window shown
  // Until the first update the window is parked far above the root and not at its laid-out 250.
  EXPECT_EQ(screen.getPixelY(), -2000);
  std::vector<int> ys;
  while (screen.getTransition() && ys.size() < 100) {
    frame();
    ys.push_back(screen.getPixelY());
    EXPECT_EQ(screen.getPixelX(), 300);
  }
  // One second in steps of 20 ms takes at least 50 frames.
  ASSERT_GE(ys.size(), 50u);
  // The first frame is well above the final place (decelerating ease).
  EXPECT_LT(ys.front(), 250);
  // The path is 350 long, from -100 to 250. After one frame the progress is 0.02 and its root
  // about 0.141, so some 300 pixels remain and y is near -50. The 1 allows for rounding.
  EXPECT_LE(ys.front(), 250 - 350 * (1 - std::sqrt(0.02)) + 1);
  // The window moves down without a step back, so it cannot overshoot and return.
  for (size_t i = 1; i < ys.size(); i++)
    EXPECT_GE(ys[i], ys[i - 1]);
  EXPECT_EQ(ys.back(), 250);
  EXPECT_EQ(screen.finished, (std::vector<bool>{true}));
}

TEST_F(TransitionTest, SlideOutUpwardsWithTheParentAreaFading) {
  Transition *t = make(Transition::SLIDE_OUT, Transition::OVERLAY_IN, 0.5, 90);
  screen.setTransition(t);
  EXPECT_FALSE(t->endsVisible());
  std::vector<int> ys;
  while (!t->isFinished() && ys.size() < 100) {
    frame();
    ys.push_back(screen.getPixelY());
  }
  for (size_t i = 1; i < ys.size(); i++)
    EXPECT_LE(ys[i], ys[i - 1]);
  // Just outside the root at the end: its bottom on the root's top edge.
  EXPECT_EQ(ys.back() + screen.getPixelHeight(), 0);
  // Accelerating: the first half of the time covers a quarter of the way.
  size_t half = ys.size() / 2;
  // With 25 frames, index 12 is the 13th, at progress 0.52. Squared that is 0.27, or about 95 of
  // the 350 pixels, well under half.
  EXPECT_LT(250 - ys[half], 350 / 2);
  frame();
  EXPECT_FALSE(screen.isVisible());
}

TEST_F(TransitionTest, SlideSpeedCarriesTheWindowJustOutsideTheRoot) {
  struct Case {
    double angle;
    int endX, endY;
  } cases[] = {
      {0, 800, 250},    // right: left edge on the root's right edge
      {180, -200, 250}, // left
      {270, 300, 600},  // down
      {90, 300, -100},  // up
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "angle " << c.angle);
    // Puts the window back to its laid-out place, visible and without a transition, since the last
    // case left it outside the root.
    screen.setTransition(nullptr);
    screen.setVisible(true);
    root.update();
    Transition *t = make(Transition::SLIDE_OUT, 0, 0.3, c.angle);
    screen.setTransition(t);
    while (!t->isFinished())
      frame();
    // Read before another update, while the finished transition still holds the window at its end
    // position.
    EXPECT_EQ(screen.getPixelX(), c.endX);
    EXPECT_EQ(screen.getPixelY(), c.endY);
  }
}

TEST_F(TransitionTest, FadeInWhileSlidingIn) {
  // An alpha other than 1 shows that the fade scales the window's own alpha and does not replace
  // it.
  screen.setAlpha(0.8);
  Transition *t = make(Transition::FADE_IN, Transition::SLIDE_IN, 1.0, 180);
  screen.setTransition(t);
  // The fade applies as soon as it is set, so the window is not seen at full alpha before the
  // first update.
  EXPECT_DOUBLE_EQ(screen.getEffectiveAlpha(), 0.0);
  frame();
  frame();
  EXPECT_NEAR(screen.getEffectiveAlpha(), 0.8 * t->getProgress(), 1e-12);
  EXPECT_LT(screen.getPixelX(), 300); // displaced along 180 degrees: from the left
  EXPECT_EQ(screen.getPixelY(), 250);
  while (screen.getTransition())
    frame();
  EXPECT_NEAR(screen.getEffectiveAlpha(), 0.8, 1e-12);
  EXPECT_EQ(screen.getPixelX(), 300);
  EXPECT_TRUE(screen.isVisible());
}

// A still kind in either slot turns off movement and fading for both. Whether the window ends
// visible still follows the first kind: FADE_OUT with STILL_SHOW ends hidden.
TEST_F(TransitionTest, StillKindsSuppressEveryEffect) {
  struct Case {
    int kind, second;
    bool endsVisible;
  } cases[] = {
      {Transition::STILL_SHOW, Transition::FADE_OUT, true},
      {Transition::STILL_HIDE, Transition::SLIDE_OUT, false},
      {Transition::FADE_OUT, Transition::STILL_SHOW, false},
      {Transition::SLIDE_IN, Transition::STILL_HIDE, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "kinds " << c.kind << ", " << c.second);
    // The case before may have left the window hidden and an entry in the list.
    screen.setVisible(true);
    screen.finished.clear();
    root.update();
    Transition *t = make(c.kind, c.second, 0.1, 90);
    screen.setTransition(t);
    while (!t->isFinished()) {
      frame();
      EXPECT_EQ(screen.getPixelX(), 300);
      EXPECT_EQ(screen.getPixelY(), 250);
      EXPECT_DOUBLE_EQ(screen.getEffectiveAlpha(), 1.0);
    }
    frame();
    EXPECT_EQ(screen.isVisible(), c.endsVisible);
    EXPECT_EQ(screen.finished, (std::vector<bool>{c.endsVisible}));
  }
}

TEST_F(TransitionTest, ChainHandsTheNextTransitionOverThroughTheManager) {
  Screen next;
  root.addChild(&next);
  next.setVisible(false);
  Transition *out = make(Transition::FADE_OUT, 0, 0.1);
  out->setNext(make(Transition::FADE_IN, 0, 0.1));
  out->setNextWindow(&next);
  screen.setTransition(out);
  while (!out->isFinished())
    frame();
  // Queued in the step that finished it, applied at the next manager update.
  ASSERT_EQ(shell.queued.size(), 1u);
  EXPECT_EQ(shell.queued[0].second, &next);
  // The successor has moved to the queue, so the finished transition no longer holds it and cannot
  // free it.
  EXPECT_EQ(out->getNext(), nullptr);
  EXPECT_TRUE(PGUI::ControllerOnMenus::getInstance()->isTransitionRunning());
  // This one frame does both halves of the change: the hand-over shows the next window, then the
  // update hides the old one.
  frame();
  EXPECT_TRUE(next.isVisible());
  EXPECT_NE(next.getTransition(), nullptr);
  EXPECT_FALSE(screen.isVisible());
  for (int i = 0; i < 10 && next.getTransition(); i++)
    frame();
  EXPECT_EQ(next.getTransition(), nullptr);
  EXPECT_EQ(next.finished, (std::vector<bool>{true}));
  EXPECT_EQ(screen.finished, (std::vector<bool>{false}));
  EXPECT_DOUBLE_EQ(next.getEffectiveAlpha(), 1.0);
}

TEST_F(TransitionTest, ReplacingARunningTransitionStillStartsItsSuccessor) {
  Screen next;
  Transition *a = make(Transition::FADE_OUT, 0, 1.0);
  Transition *b = make(Transition::FADE_IN, 0, 1.0);
  a->setNext(b);
  a->setNextWindow(&next);
  screen.setTransition(a);
  frame();
  // Cuts the one-second fade off after a single frame. Its successor is queued at once, with the
  // window it was meant for.
  screen.setTransition(make(Transition::SHOW, 0, 1.0));
  ASSERT_EQ(shell.queued.size(), 1u);
  EXPECT_EQ(shell.queued[0].first, b);
  EXPECT_EQ(shell.queued[0].second, &next);

  // A successor without its window goes with the transition (no leak, no hand-over).
  Transition *c = make(Transition::FADE_OUT, 0, 1.0);
  c->setNext(make(Transition::FADE_IN, 0, 1.0));
  c->setNext(make(Transition::FADE_IN, 0, 1.0)); // replaces (and frees) the first
  screen.setTransition(c);
  screen.setTransition(nullptr);
  // Still just the entry for b: dropping c queued nothing, as no window was named for its
  // successor.
  EXPECT_EQ(shell.queued.size(), 1u);
}

// A window handed a fade-in by another window's fade-out may start to leave
// before that fade-out ends: leaving drops the fade-in still coming to it,
// and only leaving does.
TEST_F(TransitionTest, AWindowThatLeavesDropsTheFadeStillComingToIt) {
  // ownKind is what the waiting window starts by itself while a fade-in is still on its way to it.
  // The last two fields say which windows are visible once everything has run out.
  struct Case {
    const char *what;
    int ownKind;
    bool ownChainedToThird;
    bool nextShownAtTheEnd, thirdShownAtTheEnd;
  } cases[] = {
      {"a fade-out drops it", Transition::FADE_OUT, false, false, false},
      {"a slide-out drops it", Transition::SLIDE_OUT, false, false, false},
      {"its own hand-over goes on", Transition::FADE_OUT, true, false, true},
      {"showing keeps it", Transition::SHOW, false, true, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    Screen next, third;
    for (Screen *w : {&next, &third}) {
      root.addChild(w);
      w->setPixelSize(100, 100);
      w->setVisible(false);
    }
    screen.setVisible(true);
    Transition *out = make(Transition::FADE_OUT, 0, 0.2);
    out->setNext(make(Transition::FADE_IN, 0, 0.2));
    out->setNextWindow(&next);
    screen.setTransition(out);
    // One frame of 20 ms leaves the 0.2 s fade-out running, so its successor has not been queued
    // yet.
    frame();
    Transition *own = make(c.ownKind, 0, 0.1);
    if (c.ownChainedToThird) {
      own->setNext(make(Transition::FADE_IN, 0, 0.1));
      own->setNextWindow(&third);
    }
    next.setTransition(own);
    // The drop happens inside setTransition: the other window's transition has lost its successor
    // before any further frame.
    EXPECT_EQ(out->getNext() != nullptr, c.nextShownAtTheEnd);
    // 60 frames are 1.2 s, more than the longest chain of 0.2 + 0.2 s needs.
    for (int i = 0; i < 60; i++)
      frame();
    EXPECT_FALSE(screen.isVisible());
    EXPECT_EQ(next.isVisible(), c.nextShownAtTheEnd);
    EXPECT_EQ(third.isVisible(), c.thirdShownAtTheEnd);
    EXPECT_EQ(next.getTransition(), nullptr);
    EXPECT_TRUE(shell.queued.empty());
    // Both windows are locals of this pass, so the root has to release them before they are
    // destroyed.
    root.removeChild(&next);
    root.removeChild(&third);
  }
}

TEST_F(TransitionTest, HookMayReplaceTheFinishedTransition) {
  struct Relay : Window {
    int finishes = 0;
    void onTransitionFinished(bool) override {
      // Only the first finish starts another transition; without the check the window would
      // restart itself for ever.
      if (++finishes == 1) {
        Transition *again = new Transition();
        again->setType(Transition::HIDE);
        again->setDuration(0.05);
        setTransition(again);
      }
    }
  } relay;
  root.addChild(&relay);
  Transition *t = make(Transition::SHOW, 0, 0.05);
  relay.setTransition(t);
  // Each transition of 0.05 s needs three frames and one more to report, so ten cover both.
  for (int i = 0; i < 10; i++)
    frame();
  // The transition set inside the hook must survive the clean-up of the one that just finished, or
  // the count would stop at 1.
  EXPECT_EQ(relay.finishes, 2);
  EXPECT_FALSE(relay.isVisible());
  EXPECT_EQ(relay.getTransition(), nullptr);
}

TEST_F(TransitionTest, TransitionsMarkTheNavigationAndSetTransitionClearsIt) {
  PGUI::ControllerOnMenus *nav = PGUI::ControllerOnMenus::getInstance();
  Transition *t = make(Transition::SHOW, 0, 1.0);
  screen.setTransition(t);
  // Setting a transition does not raise the mark; its first update does.
  EXPECT_FALSE(nav->isTransitionRunning());
  frame();
  EXPECT_TRUE(nav->isTransitionRunning());
  nav->clearTransitionRunning();
  // The mark is raised again by each update of a running transition, so clearing it lasts only
  // until the next frame.
  frame();
  EXPECT_TRUE(nav->isTransitionRunning());
  screen.setTransition(nullptr);
  EXPECT_FALSE(nav->isTransitionRunning());
}

TEST_F(TransitionTest, DurationHasAFloor) {
  struct Case {
    // The duration asked for and the one kept. Not-a-number compares false with everything, so a
    // plain "less than 0.05" test would let it through; it has to end at the floor too.
    double in, out;
  } cases[] = {{0, 0.05},   {-3, 0.05}, {0.05, 0.05}, {0.04, 0.05},
               {0.2, 0.2},  {std::numeric_limits<double>::quiet_NaN(), 0.05}};
  for (const Case &c : cases) {
    Transition t;
    t.setDuration(c.in);
    EXPECT_DOUBLE_EQ(t.getDuration(), c.out) << c.in;
  }
  // A duration of 0 runs as 0.05 s: three 20 ms frames.
  Transition *t = make(Transition::FADE_OUT, 0, 0);
  screen.setTransition(t);
  frame();
  frame();
  EXPECT_FALSE(t->isFinished());
  frame();
  EXPECT_TRUE(t->isFinished());
}

TEST_F(TransitionTest, KindsDecideTheEnd) {
  for (int kind = -1; kind <= 12; kind++) {
    Transition t;
    t.setType(kind);
    // The numbers of the kinds that end hidden. Any other number, including -1 and those past the
    // last kind, ends visible.
    bool hides = kind == 2 || kind == 4 || kind == 5 || kind == 7 || kind == 10;
    EXPECT_EQ(t.endsHidden(), hides) << kind;
    EXPECT_EQ(t.endsVisible(), !hides) << kind;
  }
  Transition fresh;
  EXPECT_EQ(fresh.getType(), 1);
  EXPECT_TRUE(fresh.endsVisible());
}

TEST_F(TransitionTest, EaseAcceleratesOutAndDeceleratesIn) {
  Transition out, in;
  out.setType(Transition::FADE_IN);
  // The slide sits in the second slot here and still decides the curve, although the first kind is
  // a fade-in.
  out.setSecondType(Transition::SLIDE_OUT);
  in.setType(Transition::SLIDE_IN);
  // Leaving squares the progress (0.5 gives 0.25), while arriving takes its root (0.25 gives 0.5).
  // Progress outside 0 to 1 is clamped first.
  EXPECT_DOUBLE_EQ(out.ease(0.5), 0.25);
  EXPECT_DOUBLE_EQ(in.ease(0.25), 0.5);
  EXPECT_DOUBLE_EQ(in.ease(-1), 0.0);
  EXPECT_DOUBLE_EQ(out.ease(3), 1.0);
}

TEST_F(TransitionTest, ColourConversions) {
  struct Case {
    // Hue runs from 0 to 1 for a full turn, so 1 is red again like 0. In the last case the weakest
    // channel is 0.8 x (1 - 0.5) = 0.4.
    double h, s, v, r, g, b;
  } cases[] = {
      {0, 0, 0.5, 0.5, 0.5, 0.5},   {0, 1, 1, 1, 0, 0},       {1, 1, 1, 1, 0, 0},
      {1.0 / 3, 1, 1, 0, 1, 0},     {2.0 / 3, 1, 1, 0, 0, 1}, {0.5, 1, 1, 0, 1, 1},
      {1.0 / 6, 1, 1, 1, 1, 0},     {5.0 / 6, 1, 1, 1, 0, 1}, {0.5, 0.5, 0.8, 0.4, 0.8, 0.8},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "hsv " << c.h << ", " << c.s << ", " << c.v);
    double r, g, b;
    PGUI::hsvToRgb(c.h, c.s, c.v, r, g, b);
    EXPECT_NEAR(r, c.r, 1e-9);
    EXPECT_NEAR(g, c.g, 1e-9);
    EXPECT_NEAR(b, c.b, 1e-9);
    if (c.h < 1) { // h 1 comes back as 0
      double h, s, v;
      // Starts from the table's colour and not from the result above, so an error in one direction
      // cannot cancel one in the other.
      PGUI::rgbToHsv(c.r, c.g, c.b, h, s, v);
      EXPECT_NEAR(v, c.v, 1e-9);
      EXPECT_NEAR(s, c.s < 0.001 ? 0 : c.s, 1e-9);
      // A grey has no hue, so hue and saturation are both expected as 0.
      EXPECT_NEAR(h, c.s < 0.001 ? 0 : c.h, 1e-9);
    }
  }
  double r, g, b;
  PGUI::hsvToRgb(1e300, 1, 1, r, g, b); // out of range: some colour, no fault
  // Also fails for not-a-number, which compares false.
  EXPECT_GE(r, 0);
}

} // namespace
