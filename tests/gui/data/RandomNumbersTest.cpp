/*
 * Checks the random draw and the unit, range, bool and angle helpers built on it, first from C++
 * and then through their Lua bindings. The draws continue one shared sequence, so each test seeds
 * it before drawing and does not depend on what ran earlier. Fixed seeds also make the statistical
 * checks repeatable: a run that passes once gives the same numbers next time.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include <lua.hpp>

#include "data/RandomNumbers.h"

namespace {

// The seed whose next draw is the given value.
unsigned int seedForDraw(int wanted) {
  // The search tries up to 67108864 seeds and uses up the first draw of the seed it finds. Callers
  // must therefore seed again with the returned value before they draw.
  for (unsigned int seed = 0; seed < 0x4000000u; seed++) {
    seedRandomNumbers(seed);
    if (randomDraw() == wanted)
      return seed;
  }
  ADD_FAILURE() << "no seed gives " << wanted;
  return 0;
}

TEST(RandomNumbers, DrawsStayInFifteenBitsAndCoverTheRange) {
  seedRandomNumbers(12345);
  int low = 32767, high = 0;
  for (int i = 0; i < 200000; i++) {
    int r = randomDraw();
    ASSERT_GE(r, 0);
    ASSERT_LE(r, kRandomDrawMax);
    low = std::min(low, r);
    high = std::max(high, r);
  }
  // 200000 draws over 32768 values is about six per value, enough for this fixed seed to reach
  // both ends.
  EXPECT_EQ(0, low);
  EXPECT_EQ(32767, high);
}

TEST(RandomNumbers, SameSeedSameSequenceIndependentOfCRand) {
  seedRandomNumbers(77);
  int first[8];
  for (int &v : first)
    v = randomDraw();
  // Using the C library's generator in between would disturb the second run if both shared state.
  srand(1);
  (void)rand();
  seedRandomNumbers(77);
  for (int v : first)
    EXPECT_EQ(v, randomDraw());
}

TEST(RandomNumbers, UnitEndsAreExact) {
  unsigned int top = seedForDraw(32767);
  seedRandomNumbers(top);
  EXPECT_EQ(1.0, randomUnit());
  seedRandomNumbers(top);
  EXPECT_EQ(1.0f, randomUnitF());
  seedRandomNumbers(top);
  EXPECT_EQ(-3.0, randomRange(5.0, -3.0)); // reversed bounds reach b too

  unsigned int bottom = seedForDraw(0);
  seedRandomNumbers(bottom);
  EXPECT_EQ(0.0, randomUnit());
  seedRandomNumbers(bottom);
  EXPECT_FALSE(randomBool());
}

struct IntRangeCase {
  int a, b, low, high; // inclusive result bounds
};

TEST(RandomNumbers, IntRangeTable) {
  const IntRangeCase cases[] = {
      {3, 7, 3, 6},        // b is never reached
      {5, 1, 2, 5},        // reversed bounds stay between them
      {4, 4, 4, 4},        // equal bounds give that bound
      {-3, 0, -3, -1},
      {INT32_MIN, INT32_MAX, INT32_MIN, INT32_MAX - 1},
  };
  seedRandomNumbers(99);
  for (const IntRangeCase &c : cases) {
    std::set<int> seen;
    for (int i = 0; i < 2000; i++) {
      int v = randomIntRange(c.a, c.b);
      ASSERT_GE(v, c.low) << c.a << ".." << c.b;
      ASSERT_LE(v, c.high) << c.a << ".." << c.b;
      seen.insert(v);
    }
    // Only narrow ranges can be expected to show every value in 2000 draws; 3 to 6 must give four.
    // The subtraction is done in long long because the full int range does not fit in an int.
    if (c.high - (long long)c.low < 10) {
      EXPECT_EQ((size_t)(c.high - c.low + 1), seen.size()) << c.a << ".." << c.b;
    }
  }
}

TEST(RandomNumbers, AngleAroundWrapsIntoCircle) {
  seedRandomNumbers(5);
  bool below = false, above = false;
  for (int i = 0; i < 5000; i++) {
    // 350 plus or minus 20 spans 330 to 370, and the part past 360 must come back as 0 to 10.
    double v = randomAngleAround(350, 20);
    ASSERT_GE(v, 0.0);
    ASSERT_LT(v, 360.0);
    ASSERT_TRUE(v >= 330.0 || v <= 10.0) << v;
    below = below || v < 20;
    above = above || v > 300;
  }
  EXPECT_TRUE(below);
  EXPECT_TRUE(above);
}

class RandomLua : public ::testing::Test {
protected:
  void SetUp() override {
    L = luaL_newstate();
    lua_register(L, "randomInt", luaRandomInt);
    lua_register(L, "randomDouble", luaRandomDouble);
    seedRandomNumbers(2024);
  }
  void TearDown() override { lua_close(L); }
  // Each call leaves one number on the Lua stack, which is popped again so that the stack does not
  // grow over hundreds of calls.
  std::set<double> collect(const char *call, int times) {
    std::set<double> seen;
    for (int i = 0; i < times; i++) {
      EXPECT_EQ(LUA_OK, luaL_dostring(L, call));
      seen.insert(lua_tonumber(L, -1));
      lua_pop(L, 1);
    }
    return seen;
  }
  lua_State *L = nullptr;
};

TEST_F(RandomLua, RandomIntRoundsBounds) {
  // 1.4 rounds to 1 and 3.6 to 4, and the upper bound is never returned, which leaves 1, 2 and 3.
  EXPECT_EQ((std::set<double>{1, 2, 3}), collect("return randomInt(1.4, 3.6)", 500));
  EXPECT_EQ((std::set<double>{2, 3, 4, 5}), collect("return randomInt(5, 1)", 500));
  // Both bounds round to 7, so this is the case of equal bounds.
  EXPECT_EQ((std::set<double>{7}), collect("return randomInt(7.2, 6.8)", 20));
  EXPECT_EQ((std::set<double>{0}), collect("return randomInt()", 5));
}

TEST_F(RandomLua, RandomDoubleBetweenBounds) {
  for (double v : collect("return randomDouble(-2, 3)", 500)) {
    EXPECT_GE(v, -2.0);
    EXPECT_LE(v, 3.0);
  }
  ASSERT_EQ(LUA_OK, luaL_dostring(L, "return randomInt(1, 3)"));
  EXPECT_FALSE(lua_isinteger(L, -1)); // pushed as a float
}

} // namespace
