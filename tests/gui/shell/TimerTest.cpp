/*
 * Feeds chosen millisecond clock readings to the one shared Timer and checks what it derives from
 * them: the measured gap, the clamped frame time, the running total and the published global step.
 * The fixture starts each of its tests at reading 1000 and deletes the instance afterwards, so no
 * speed or total carries over. The Lua fixture drives the same instance from scripts, and the
 * frame rate counter is measured against its time.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include <lua.hpp>

#include "shell/FrameRateCounter.h"
#include "shell/Timer.h"

namespace {

class TimerTest : public ::testing::Test {
protected:
  void SetUp() override {
    timer = Timer::getInstance();
    timer->update(1000); // a known clock reading to measure from
  }
  void TearDown() override { Timer::deleteInstance(); }
  Timer *timer = nullptr;
};

TEST(TimerStart, PublishedStepBeforeFirstUpdate) {
  // Checked in a freshly started copy of this program, whatever ran before here.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // _Exit ends the child at once, without exit handlers or static destructors, so its status
  // carries just the result of the three comparisons.
  EXPECT_EXIT(
      {
        bool fresh = g_stepTime == 0.01 && g_inverseStepTime == 100.0 && g_stepTimeF == 0.01f;
        std::_Exit(fresh ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

struct FrameCase {
  uint32_t gapMs;
  double raw, clamped;
};

// The raw gap goes into getDeltaT and the total, while the frame time is held between 0.001 and
// 0.04 s: a 100 ms gap gives 0.1 raw but 0.04 clamped, and a zero gap gives 0.001.
TEST_F(TimerTest, FrameTimeTable) {
  const FrameCase cases[] = {
      {5, 0.005, 0.005}, {100, 0.1, 0.04}, {0, 0.0, 0.001}, {40, 0.04, 0.04}, {1, 0.001, 0.001}, {16, 0.016, 0.016},
  };
  uint32_t now = 1000;
  double total = timer->getTotalTime();
  for (const FrameCase &c : cases) {
    now += c.gapMs;
    timer->update(now);
    total += c.raw;
    EXPECT_DOUBLE_EQ(c.raw, timer->getDeltaT()) << c.gapMs;
    EXPECT_DOUBLE_EQ(c.clamped, timer->getFrameTime()) << c.gapMs;
    EXPECT_DOUBLE_EQ(c.clamped, timer->getClampedDeltaT()) << c.gapMs;
    EXPECT_DOUBLE_EQ(0.016, g_stepTime); // independent of the measured time
  }
  EXPECT_NEAR(total, timer->getTotalTime(), 1e-12);
}

TEST_F(TimerTest, LongStallKeepsNormalStepButFullTotal) {
  double before = timer->getTotalTime();
  timer->update(1000 + 30000);
  EXPECT_DOUBLE_EQ(0.04, timer->getFrameTime());
  EXPECT_DOUBLE_EQ(0.016, g_stepTime);
  EXPECT_DOUBLE_EQ(30.0, timer->getTotalTime() - before);
}

TEST_F(TimerTest, TicksWrapAround) {
  // The gap is taken modulo 32 bits, so going from 0xFFFFFFFE to 3 counts as 5 ms and not as a
  // huge or negative time.
  timer->update(0xFFFFFFFEu);
  timer->update(3u);
  EXPECT_DOUBLE_EQ(0.005, timer->getDeltaT());
}

TEST_F(TimerTest, SpeedFactor) {
  timer->setSpeed(0.5);
  EXPECT_DOUBLE_EQ(0.008, timer->getStepTime()); // at once
  EXPECT_DOUBLE_EQ(0.016, g_stepTime);           // published at the next update
  timer->update(1016);
  EXPECT_DOUBLE_EQ(0.008, g_stepTime);
  EXPECT_DOUBLE_EQ(125.0, g_inverseStepTime);
  EXPECT_FLOAT_EQ(0.008f, g_stepTimeF);

  for (double ignored : {0.0, -1.0, 1e-9}) {
    timer->setSpeed(ignored);
    EXPECT_DOUBLE_EQ(0.5, timer->getSpeed()) << ignored;
  }
}

TEST_F(TimerTest, FirstUpdateMeasuresFromConstruction) {
  Timer::deleteInstance();
  Timer *fresh = Timer::getInstance();
  // Without an argument update() reads the real clock, so only loose bounds can be checked.
  fresh->update();
  EXPECT_GE(fresh->getDeltaT(), 0.0);
  EXPECT_LT(fresh->getDeltaT(), 5.0);
}

class TimerLua : public TimerTest {
protected:
  void SetUp() override {
    TimerTest::SetUp();
    L = luaL_newstate();
    lua_register(L, "getDeltaT", Timer::luaGetDeltaT);
    lua_register(L, "getSpeed", Timer::luaGetSpeed);
    lua_register(L, "setSpeed", Timer::luaSetSpeed);
  }
  void TearDown() override {
    lua_close(L);
    TimerTest::TearDown();
  }
  double eval(const char *code) {
    EXPECT_EQ(LUA_OK, luaL_dostring(L, code)) << lua_tostring(L, -1);
    double v = lua_tonumber(L, -1);
    // Empties the stack, since results or an error message left by one chunk would pile up under
    // the next.
    lua_settop(L, 0);
    return v;
  }
  lua_State *L = nullptr;
};

TEST_F(TimerLua, ScriptsSetAndReadSpeed) {
  EXPECT_DOUBLE_EQ(0.016, eval("return getDeltaT()"));
  eval("setSpeed(0.5)");
  EXPECT_DOUBLE_EQ(0.5, eval("return getSpeed()"));
  EXPECT_DOUBLE_EQ(0.008, eval("return getDeltaT()")); // the step, at once
  for (const char *ignored : {"setSpeed(0)", "setSpeed(-1)", "setSpeed('fast')", "setSpeed()"})
    eval(ignored);
  EXPECT_DOUBLE_EQ(0.5, eval("return getSpeed()"));
  // Lua converts the numeric string '2' to a number, whereas 'fast' above has no numeric value and
  // leaves the speed alone.
  EXPECT_DOUBLE_EQ(2.0, eval("setSpeed('2') return getSpeed()"));
  ASSERT_EQ(LUA_OK, luaL_dostring(L, "return setSpeed(3)"));
  EXPECT_EQ(0, lua_gettop(L)); // no results
}

TEST_F(TimerTest, FrameRateCounterMeasuresWholeSeconds) {
  FrameRateCounter counter;
  uint32_t now = 1000;
  for (int frame = 1; frame <= 62; frame++) {
    now += 16;
    timer->update(now);
    counter.tick();
    counter.sample();
    EXPECT_EQ(0.0, counter.getRate()) << frame; // 62 x 16 ms < 1 s
  }
  now += 16;
  timer->update(now);
  counter.tick();
  counter.sample();
  // The 63rd frame brings the time to 1008 ms. The count is divided by the time that really
  // passed, giving 62.5 and not 63.
  EXPECT_NEAR(63 / 1.008, counter.getRate(), 1e-9);

  // The next measurement starts from zero: 8 frames of 125 ms make exactly one second.
  for (int frame = 0; frame < 8; frame++) {
    now += 125;
    timer->update(now);
    counter.tick();
    counter.sample();
  }
  // Exactly one second must already complete a measurement, otherwise the rate would still read
  // 62.5.
  EXPECT_DOUBLE_EQ(8.0, counter.getRate());
}

} // namespace
