#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/FrameLimiter.h"
#include "shell/ProgramEntry.h"

namespace {

// A clock that only moves when the limiter sleeps or a frame "works".
struct FakeClock {
  uint32_t now = 1000;
  FrameLimiter make() {
    return FrameLimiter([this] { return now; }, [this](uint32_t ms) { now += ms; });
  }
};

} // namespace

TEST(FrameLimiter, SixtyHertzRunsSixteenSeventeenSeventeen) {
  FakeClock clock;
  FrameLimiter limiter = clock.make();
  limiter.waitForFrame(60); // first frame: sets the reference tick
  std::vector<int> lengths;
  for (int i = 0; i < 9; i++)
    lengths.push_back(limiter.waitForFrame(60));
  int total = 0;
  for (int i = 0; i < 9; i++)
    total += lengths[i];
  EXPECT_EQ(150, total); // 50 ms per three frames
  for (int l : lengths)
    EXPECT_TRUE(l == 16 || l == 17) << l;
}

TEST(FrameLimiter, LongFrameFloorsCarryAndFramesRunBackToBack) {
  FakeClock clock;
  FrameLimiter limiter = clock.make();
  limiter.waitForFrame(60);
  clock.now += 500; // a frame that took 500 ms
  EXPECT_EQ(500, limiter.waitForFrame(60));
  EXPECT_FLOAT_EQ(-200.0f, limiter.getCarry());
  // With the carry at -200 the target is negative: no waiting, and each instant frame raises the carry.
  uint32_t before = clock.now;
  EXPECT_EQ(1, limiter.waitForFrame(60)); // equal readings count as 1 ms
  EXPECT_EQ(before, clock.now);
  EXPECT_NEAR(-200.0f + (1000.0f / 60.0f - 1.0f), limiter.getCarry(), 1e-3);
}

TEST(FrameLimiter, IdleWorkFillsTheWaitWithoutMovingTheFrames) {
  FakeClock clock;
  int calls = 0, sleeps = 0;
  // Three pieces of 5 ms, then nothing left.
  FrameLimiter limiter([&clock] { return clock.now; },
                       [&clock, &sleeps](uint32_t ms) {
                         clock.now += ms;
                         sleeps++;
                       },
                       [&clock, &calls] {
                         if (calls >= 3)
                           return false;
                         calls++;
                         clock.now += 5;
                         return true;
                       });
  // 15 ms of work, then one sleep to the 16 ms target.
  EXPECT_EQ(limiter.waitForFrame(60), 16);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(sleeps, 1);
  std::vector<int> lengths;
  for (int i = 0; i < 6; i++)
    lengths.push_back(limiter.waitForFrame(60));
  for (int l : lengths)
    EXPECT_TRUE(l == 16 || l == 17) << l;
  // Work longer than the wait makes a long frame, which the carry evens out.
  FakeClock slow;
  bool done = false;
  FrameLimiter late([&slow] { return slow.now; }, [&slow](uint32_t ms) { slow.now += ms; },
                    [&slow, &done] {
                      if (done)
                        return false;
                      done = true;
                      slow.now += 40;
                      return true;
                    });
  EXPECT_EQ(late.waitForFrame(60), 40);
  EXPECT_NEAR(late.getCarry(), 1000.0f / 60.0f - 40.0f, 1e-3);
}

TEST(FrameLimiter, ZeroRateDoesNotDivideByZero) {
  FakeClock clock;
  FrameLimiter limiter = clock.make();
  limiter.waitForFrame(0);
  int l = limiter.waitForFrame(0);
  EXPECT_GE(l, 16);
  EXPECT_LE(l, 17);
}

TEST(ProgramEntry, JoinsArgumentsWithTrailingBlanks) {
  struct Case {
    std::vector<std::string> args;
    std::string expected;
  } cases[] = {
      {{"game"}, ""},
      {{"game", "-verbose", "x"}, "-verbose x "},
      {{"game", "-opengl"}, "-opengl "},
  };
  for (auto &c : cases) {
    std::vector<char *> argv;
    for (auto &a : c.args)
      argv.push_back(const_cast<char *>(a.c_str()));
    EXPECT_EQ(c.expected, joinCommandLine((int)argv.size(), argv.data()));
  }
}

TEST(ProgramEntry, OverlongCommandLineIsCutNotOverflowed) {
  std::string big(600, 'a');
  std::vector<char *> argv = {const_cast<char *>("game"), const_cast<char *>(big.c_str()),
                              const_cast<char *>(big.c_str())};
  std::string joined = joinCommandLine(3, argv.data());
  EXPECT_LE(joined.size(), 999u);
  EXPECT_EQ(big + " ", joined);
}
