/*
 * Builds small animations from tables of frames and compares durations, easing weights, blended
 * frame states and player positions with values worked out by hand. The helpers add the frames and
 * then normalise their times, which turns weights into shares of the total time. Some tests query
 * an Animation directly, others drive an AnimationPlayer through update(). How far an update moves
 * depends on the global g_stepTime, so a player test sets it before its first update and must not
 * rely on what an earlier test left there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "animation/Animation.h"
#include "animation/AnimationFrame.h"
#include "animation/AnimationListener.h"
#include "animation/AnimationPlayer.h"
#include "shell/Timer.h"

namespace {

// The member order matters for the brace lists below: {1.0, true} sets time and interpolate, {0.0,
// true, true, true} adds both smooth flags. The time is a weight, not a number of seconds.
struct FrameDef {
  double time;
  bool interpolate = false;
  bool smoothIn = false, smoothOut = false;
  float scale = 1.0f, angle = 0.0f, opacity = 1.0f;
  double offsetX = 0.0, offsetY = 0.0;
  bool flipX = false, flipY = false;
};

// Frames without an atlas: timing and easing need none.
void addFrames(Animation &a, const std::vector<FrameDef> &frames) {
  for (size_t i = 0; i < frames.size(); i++) {
    const FrameDef &f = frames[i];
    // The cell is the frame's own position, so getCell() can tell frames apart. addFrame takes
    // angle before scale while interpolate() takes scale first; both are floats, so a swapped pair
    // would still compile.
    a.addFrame(nullptr, (int)i, f.time, f.flipX, f.flipY, f.offsetX, f.offsetY, f.angle, f.scale,
               f.opacity, f.interpolate, f.smoothIn, f.smoothOut, -1);
  }
  // A share depends on the sum of the weights, so this comes after the last frame. With weights 1,
  // 1, 2 and a total of 2 s, the first frame gets 1 / 4 x 2 = 0.5 s.
  a.normaliseFrameTimes();
}

void addPlainFrames(Animation &a, const std::vector<double> &times) {
  std::vector<FrameDef> frames;
  for (double t : times)
    frames.push_back(FrameDef{t});
  addFrames(a, frames);
}

struct CountingListener : AnimationListener {
  int calls = 0;
  AnimationPlayer *sender = nullptr;
  void onAnimationFinished(AnimationPlayer *p) override {
    calls++;
    sender = p;
  }
};

// Scale and opacity start at 0 rather than at the neutral 1, so a test expecting 1 fails unless
// the queried code really wrote its outputs.
struct State {
  bool flipX = false, flipY = false;
  float scale = 0, angle = 0, opacity = 0;
  Point2D offset;
};

State interpolated(const Animation &a, int frame, float t) {
  State s;
  a.interpolate(frame, t, s.flipX, s.flipY, s.scale, s.angle, s.opacity, s.offset);
  return s;
}

bool finite(const State &s) {
  return std::isfinite(s.scale) && std::isfinite(s.angle) && std::isfinite(s.opacity) &&
         std::isfinite(s.offset.x) && std::isfinite(s.offset.y);
}

// Negative and NaN weights count as 0, so {NAN, 3} over 1 s gives 0 and 1. If the weights sum to 0
// there is nothing to divide by, and the frames share the time equally.
TEST(Animation, FrameDurationsAreSharesOfTheTotalTime) {
  struct Case {
    const char *name;
    std::vector<double> times;
    double total;
    std::vector<double> durations;
  } cases[] = {
      {"weights 1, 1, 2", {1, 1, 2}, 2.0, {0.5, 0.5, 1.0}},
      {"single frame", {3}, 0.7, {0.7}},
      {"a zero-time frame takes no time", {1, 0, 1}, 1.0, {0.5, 0.0, 0.5}},
      {"negative time weighs nothing", {-1, 1}, 1.0, {0.0, 1.0}},
      {"every time zero: equal shares", {0, 0}, 1.0, {0.5, 0.5}},
      {"undefined time weighs nothing", {NAN, 3}, 1.0, {0.0, 1.0}},
  };
  for (const Case &c : cases) {
    Animation a;
    a.setTotalTime(c.total);
    addPlainFrames(a, c.times);
    ASSERT_EQ(a.getFrameCount(), (int)c.durations.size()) << c.name;
    for (size_t i = 0; i < c.durations.size(); i++)
      EXPECT_DOUBLE_EQ(a.getFrameDuration((int)i), c.durations[i]) << c.name << " frame " << i;
    EXPECT_EQ(a.getFrameDuration(-1), 0.0) << c.name;
    EXPECT_EQ(a.getFrameDuration((int)c.durations.size()), 0.0) << c.name;
  }
}

TEST(Animation, EasingWeights) {
  struct Case {
    float x;
    bool in, out;
    double expected;
  } cases[] = {
      {0.5f, true, true, 0.5},       {0.5f, true, false, 0.41421356},
      {0.5f, false, true, 0.58578644}, {0.5f, false, false, 0.5},
      {0.25f, true, true, 0.125},    {0.75f, true, true, 0.875},
      {0.2f, true, false, 0.08},     {0.8f, false, true, 0.92},
      {0.6f, false, true, 0.70294374},     {0.1f, false, true, 0.11715729},
      {0.0f, true, true, 0.0},       {0.0f, true, false, 0.0},
      {0.0f, false, true, 0.0},      {0.0f, false, false, 0.0},
      {1.0f, true, true, 1.0},       {1.0f, true, false, 1.0},
      {1.0f, false, true, 1.0},      {1.0f, false, false, 1.0},
  };
  for (const Case &c : cases)
    EXPECT_NEAR(Animation::easingWeight(c.x, c.in, c.out), c.expected, 1e-6)
        << "x " << c.x << " in " << c.in << " out " << c.out;
}

TEST(Animation, EasedCurvesJoinWithoutAJump) {
  // Either side of each join the weight differs only by the step.
  struct Case {
    float join;
    bool in, out;
  } cases[] = {{0.29289322f, true, false}, {0.70710677f, false, true}, {0.5f, true, true}};
  for (const Case &c : cases) {
    float below = Animation::easingWeight(c.join - 1e-4f, c.in, c.out);
    float above = Animation::easingWeight(c.join + 1e-4f, c.in, c.out);
    // The samples lie 2e-4 apart. The steepest join is the one with both flags, where a slope of 2
    // makes the weights differ by about 4e-4, still under the limit. The strict less-than also
    // rejects a flat spot or a step backwards.
    EXPECT_NEAR(below, above, 5e-4) << c.join;
    EXPECT_LT(below, above) << c.join;
  }
}

// Flips come from the current frame and are not blended, so flipX stays true even once the next
// frame's scale is reached. Without smooth flags the numbers move linearly: a quarter in, the
// scale is 1 + 0.25 x (3 - 1) = 1.5.
TEST(Animation, InterpolationMovesTowardsTheNextFrame) {
  FrameDef first{1.0, true};
  first.scale = 1.0f;
  first.angle = 10.0f;
  first.opacity = 0.0f;
  first.offsetX = 4.0;
  first.offsetY = -2.0;
  first.flipX = true;
  FrameDef second{1.0, true};
  second.scale = 3.0f;
  second.angle = 30.0f;
  second.opacity = 1.0f;
  second.offsetX = 8.0;
  second.offsetY = 2.0;
  FrameDef held{1.0};
  held.scale = 2.0f;

  struct Case {
    const char *name;
    bool looping;
    int frame;
    float t;
    float scale, angle, opacity;
    double offsetX, offsetY;
    bool flipX;
  } cases[] = {
      {"start of the first frame", false, 0, 0.0f, 1, 10, 0, 4, -2, true},
      // Each frame lasts 1 s of the 3 s total.
      {"halfway", false, 0, 0.5f, 2, 20, 0.5f, 6, 0, true},
      {"quarter", false, 0, 0.25f, 1.5f, 15, 0.25f, 5, -1, true},
      {"second frame eases to a held frame", false, 1, 0.5f, 2.5f, 15, 1, 4, 1, false},
      {"a frame without interpolate holds", false, 2, 0.5f, 2, 0, 1, 0, 0, false},
      {"past the frame's end the next frame's values hold", false, 0, 5.0f, 3, 30, 1, 8, 2, true},
      {"negative time holds the frame's own values", false, 0, -1.0f, 1, 10, 0, 4, -2, true},
  };
  for (const Case &c : cases) {
    Animation a;
    a.setTotalTime(3.0);
    a.setLooping(c.looping);
    addFrames(a, {first, second, held});
    State s = interpolated(a, c.frame, c.t);
    EXPECT_NEAR(s.scale, c.scale, 1e-5) << c.name;
    EXPECT_NEAR(s.angle, c.angle, 1e-4) << c.name;
    EXPECT_NEAR(s.opacity, c.opacity, 1e-5) << c.name;
    EXPECT_NEAR(s.offset.x, c.offsetX, 1e-5) << c.name;
    EXPECT_NEAR(s.offset.y, c.offsetY, 1e-5) << c.name;
    EXPECT_EQ(s.flipX, c.flipX) << c.name;
  }
}

// Without looping the last frame blends with itself and stays at 5. With looping its target is
// frame 0, so halfway gives (5 + 1) / 2 = 3 and the end gives 1, where the next pass starts.
TEST(Animation, LastFrameEasesTowardsItselfOrWrapsWhenLooping) {
  FrameDef a0{1.0, true};
  a0.scale = 1.0f;
  FrameDef a1{1.0, true};
  a1.scale = 5.0f;
  struct Case {
    bool looping;
    float t;
    float scale;
  } cases[] = {{false, 0.0f, 5}, {false, 0.5f, 5}, {false, 0.99f, 5},
               {true, 0.0f, 5},  {true, 0.5f, 3},  {true, 1.0f, 1}};
  for (const Case &c : cases) {
    Animation a;
    a.setTotalTime(2.0);
    a.setLooping(c.looping);
    addFrames(a, {a0, a1});
    EXPECT_NEAR(interpolated(a, 1, c.t).scale, c.scale, 1e-5)
        << "looping " << c.looping << " t " << c.t;
  }
}

TEST(Animation, DegenerateFramesGiveFiniteStates) {
  FrameDef eased{0.0, true, true, true};
  eased.scale = 2.0f;
  FrameDef next{1.0};
  next.scale = 4.0f;
  // An index outside the list gives the neutral scale 1, not the 4 of the only frame, so it is not
  // clamped to a neighbour.
  struct Case {
    const char *name;
    double total;
    std::vector<FrameDef> frames;
    int frame;
    float t;
    float scale;
  } cases[] = {
      // A frame without duration is over as soon as it starts.
      {"zero-time frame", 1.0, {eased, next}, 0, 0.0f, 4},
      {"zero total time", 0.0, {FrameDef{1.0, true}, next}, 0, 0.0f, 4},
      {"frame outside the list", 1.0, {next}, 5, 0.3f, 1},
      {"negative frame index", 1.0, {next}, -1, 0.3f, 1},
  };
  for (const Case &c : cases) {
    Animation a;
    a.setTotalTime(c.total);
    addFrames(a, c.frames);
    State s = interpolated(a, c.frame, c.t);
    EXPECT_TRUE(finite(s)) << c.name;
    EXPECT_FLOAT_EQ(s.scale, c.scale) << c.name;
  }
  Animation empty;
  empty.normaliseFrameTimes();
  State s = interpolated(empty, 0, 0.5f);
  EXPECT_TRUE(finite(s));
  EXPECT_EQ(s.opacity, 1.0f);
  EXPECT_EQ(empty.getMaxWidth(), 0);
  EXPECT_EQ(empty.getMaxHeight(), 0);
}

// ---------------------------------------------------------------------------
// The player.

int updatesUntilEnded(AnimationPlayer &p, int limit) {
  for (int i = 1; i <= limit; i++) {
    p.update();
    if (p.hasEnded())
      return i;
  }
  return -1;
}

TEST(AnimationPlayer, NonLoopingEndsOnceAndStaysOnTheLastFrame) {
  struct Case {
    double step, speed;
    int endsOn;
  } cases[] = {{0.016, 1.0, 63}, {0.016, 2.0, 32}, {0.016, 0.4, 157}, {0.25, 1.0, 4}};
  for (const Case &c : cases) {
    g_stepTime = c.step;
    Animation a;
    a.setTotalTime(1.0);
    addPlainFrames(a, {1, 1, 2});
    CountingListener listener;
    AnimationPlayer p(&listener, &a, c.speed);
    EXPECT_EQ(updatesUntilEnded(p, 1000), c.endsOn) << c.step << " x " << c.speed;
    EXPECT_EQ(p.getElapsed(), 1.0);
    EXPECT_EQ(p.getFrameIndex(), 2);
    EXPECT_EQ(listener.calls, 1);
    EXPECT_EQ(listener.sender, &p);
    for (int i = 0; i < 10; i++)
      p.update();
    EXPECT_EQ(listener.calls, 1);
    EXPECT_EQ(p.getFrameIndex(), 2);
    EXPECT_EQ(p.getElapsed(), 1.0);
  }
}

// No total time is set, so the default counts here: ending on the second 0.5 s step puts it above
// 0.5 s and at most at 1 s.
TEST(AnimationPlayer, EndsWithoutAListener) {
  g_stepTime = 0.5;
  Animation a;
  addPlainFrames(a, {1});
  AnimationPlayer p(nullptr, &a, 1.0);
  EXPECT_EQ(updatesUntilEnded(p, 10), 2);
}

TEST(AnimationPlayer, FramesFollowElapsedTime) {
  // Durations 0.5, 0.5 and 1 s of a 2 s animation; steps of 1/8 s add up
  // exactly.
  g_stepTime = 0.125;
  struct Case {
    int updates;
    int frame;
    double frameStart;
  } cases[] = {{1, 0, 0.0},  {3, 0, 0.0},  {4, 1, 0.5},  {7, 1, 0.5},
               {8, 2, 1.0},  {15, 2, 1.0}, {16, 2, 1.0}, {40, 2, 1.0}};
  // A frame owns its start but not its end: after 4 updates, at 0.5 s, frame 1 is already current.
  // Only the last frame stays current once the 2 s are over.
  for (const Case &c : cases) {
    Animation a;
    a.setTotalTime(2.0);
    addPlainFrames(a, {1, 1, 2});
    AnimationPlayer p(nullptr, &a, 1.0);
    for (int i = 0; i < c.updates; i++)
      p.update();
    EXPECT_EQ(p.getFrameIndex(), c.frame) << c.updates;
    EXPECT_NEAR(p.getFrameStart(), c.frameStart, 1e-9) << c.updates;
    EXPECT_EQ(p.hasEnded(), c.updates >= 16) << c.updates;
  }
}

// An update subtracts the total at most once, so elapsed time can stay above it: 2.5 leaves 1.5,
// then 4.0 leaves 3.0, and the player rests on the last frame. A wrap is not an ending, so the
// listener hears nothing.
TEST(AnimationPlayer, LoopingWrapsOncePerPass) {
  struct Case {
    double step;
    int updates;
    double elapsed;
    int frame;
  } cases[] = {
      // 10 x 0.101 = 1.01 wraps to 0.01, back on frame 0.
      {0.101, 10, 0.01, 0},
      {0.101, 9, 0.909, 1},
      {0.25, 4, 0.0, 0},
      {0.25, 7, 0.75, 1},
      // A step longer than the pass wraps once per update.
      {2.5, 1, 1.5, 1},
      {2.5, 2, 3.0, 1},
  };
  for (const Case &c : cases) {
    g_stepTime = c.step;
    Animation a;
    a.setTotalTime(1.0);
    a.setLooping(true);
    addPlainFrames(a, {1, 1});
    CountingListener listener;
    AnimationPlayer p(&listener, &a, 1.0);
    for (int i = 0; i < c.updates; i++)
      p.update();
    EXPECT_NEAR(p.getElapsed(), c.elapsed, 1e-9) << c.step << " x " << c.updates;
    EXPECT_EQ(p.getFrameIndex(), c.frame) << c.step << " x " << c.updates;
    EXPECT_FALSE(p.hasEnded());
    EXPECT_EQ(listener.calls, 0);
  }
}

TEST(AnimationPlayer, CatchUpIsCappedPerUpdate) {
  // 100 frames of 1 s; steps of 35 s would pass 35 frames each.
  g_stepTime = 35.0;
  Animation a;
  a.setTotalTime(100.0);
  addPlainFrames(a, std::vector<double>(100, 1.0));
  AnimationPlayer p(nullptr, &a, 1.0);
  // An update passes at most 30 frames, so 35 s stops at frame 30 and 70 s at frame 60. At 105 s
  // the animation is over and the player goes straight to frame 99, where the cap alone would have
  // held it at 90.
  int expected[] = {30, 60, 99};
  for (int frame : expected) {
    p.update();
    EXPECT_EQ(p.getFrameIndex(), frame);
  }
  EXPECT_TRUE(p.hasEnded());
}

// Ten steps of 0.1 added as doubles fall just short of 1.0, so eleven are needed to be past that
// boundary. At 1.1 s the first case has crossed both empty frames, and the looping one has wrapped
// to 0.1 s on frame 0.
TEST(AnimationPlayer, ZeroTimeFramesArePassedOver) {
  g_stepTime = 0.1;
  struct Case {
    const char *name;
    std::vector<double> times;
    double total;
    bool looping;
    int updates;
    int frame;
  } cases[] = {
      {"zero-time frames in the middle", {1, 0, 0, 1}, 2.0, false, 11, 3},
      {"zero-time frame at the start", {0, 1}, 1.0, false, 1, 1},
      {"zero-time last frame, looping", {1, 0}, 1.0, true, 11, 0},
      {"zero total time, looping", {1, 1}, 0.0, true, 3, 1},
      {"zero total time, once", {1, 1}, 0.0, false, 1, 1},
  };
  for (const Case &c : cases) {
    Animation a;
    a.setTotalTime(c.total);
    a.setLooping(c.looping);
    addPlainFrames(a, c.times);
    AnimationPlayer p(nullptr, &a, 1.0);
    for (int i = 0; i < c.updates; i++)
      p.update();
    EXPECT_EQ(p.getFrameIndex(), c.frame) << c.name;
    State s;
    p.getFrameState(s.flipX, s.flipY, s.scale, s.angle, s.opacity, s.offset);
    EXPECT_TRUE(finite(s)) << c.name;
  }
}

TEST(AnimationPlayer, WithoutFramesOrAnimationNothingIsRead) {
  g_stepTime = 0.3;
  Animation empty;
  empty.setLooping(false);
  Animation emptyLooping;
  emptyLooping.setLooping(true);
  Animation *animations[] = {&empty, &emptyLooping, nullptr};
  for (Animation *a : animations) {
    CountingListener listener;
    AnimationPlayer p(&listener, a, 1.0);
    for (int i = 0; i < 10; i++)
      p.update();
    EXPECT_EQ(p.getImageMap(), nullptr);
    EXPECT_EQ(p.getCell(), 0);
    EXPECT_FALSE(p.getFlipX());
    EXPECT_FALSE(p.getFlipY());
    State s;
    p.getFrameState(s.flipX, s.flipY, s.scale, s.angle, s.opacity, s.offset);
    EXPECT_TRUE(finite(s));
    EXPECT_EQ(s.scale, 1.0f);
    EXPECT_EQ(s.opacity, 1.0f);
  }
}

// Opacity runs from 0 to the default 1 of f1, so it equals the easing weight itself. Only f0 has
// flipY set, which makes the flag show the frame change at 1 s.
TEST(AnimationPlayer, FrameStateIsTheEasedCurrentFrame) {
  g_stepTime = 0.25;
  FrameDef f0{1.0, true, true, true};
  f0.opacity = 0.0f;
  f0.flipY = true;
  FrameDef f1{1.0};
  Animation a;
  a.setTotalTime(2.0);
  addFrames(a, {f0, f1});
  AnimationPlayer p(nullptr, &a, 1.0);
  p.update();
  p.update(); // 0.5 s into a 1 s frame, both eased: b = 0.5
  State s;
  p.getFrameState(s.flipX, s.flipY, s.scale, s.angle, s.opacity, s.offset);
  EXPECT_FLOAT_EQ(s.opacity, 0.5f);
  EXPECT_TRUE(s.flipY);
  EXPECT_TRUE(p.getFlipY());
  EXPECT_EQ(p.getCell(), 0);
  p.update();
  p.update();
  EXPECT_EQ(p.getCell(), 1);
  EXPECT_FALSE(p.getFlipY());
}

// The copy takes over the position: it starts on frame 1 at 0.5 s, and two steps bring it to 1.5 s
// and frame 3. Both players use the same Animation, so the position has to live in the player.
TEST(AnimationPlayer, CopiesRunOnTheirOwn) {
  g_stepTime = 0.5;
  Animation a;
  a.setTotalTime(2.0);
  addPlainFrames(a, {1, 1, 1, 1});
  AnimationPlayer p(nullptr, &a, 1.0);
  p.update();
  AnimationPlayer copy(p);
  EXPECT_EQ(copy.getAnimation(), &a);
  EXPECT_EQ(copy.getFrameIndex(), 1);
  copy.update();
  copy.update();
  EXPECT_EQ(copy.getFrameIndex(), 3);
  EXPECT_EQ(p.getFrameIndex(), 1);
  EXPECT_DOUBLE_EQ(p.getElapsed(), 0.5);
}

} // namespace
