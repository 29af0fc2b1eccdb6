/*
 * Draws 15-bit numbers from a single state word and scales them to units, ranges and angles, for
 * C++ and for Lua. Each helper takes exactly one draw, except that the order of calls decides
 * which value each gets after a given seed.
 */
#include "data/RandomNumbers.h"

#include <cstdint>

#include <lua.hpp>

#include "maths/Geometry.h"
#include "data/Utilities.h"

namespace {

// Linear congruential generator with the classic 15-bit output of bits 16..30.
uint32_t s_state = 1;

} // namespace

void seedRandomNumbers(unsigned int seed) { s_state = seed; }

int randomDraw() {
  // Unsigned arithmetic wraps at 2^32 by definition. From state 1 this gives 2745024, whose upper
  // bits make the draw 41.
  s_state = s_state * 214013u + 2531011u;
  return (int)((s_state >> 16) & 0x7FFFu);
}

bool randomBool() { return (randomDraw() & 1) != 0; }

double randomUnit() { return randomDraw() / 32767.0; }

double randomRange(double a, double b) { return randomDraw() / 32767.0 * (b - a) + a; }

float randomUnitF() { return (float)randomDraw() / 32767.0f; }

float randomRangeF(float a, float b) { return (float)randomDraw() / 32767.0f * (b - a) + a; }

int randomIntRange(int a, int b) {
  // Widened so that bounds far apart cannot overflow; equal bounds would be a
  // remainder by zero.
  int64_t r = randomDraw();
  // With a draw of 41, bounds 5 and 8 give 5 + 41 % 3 = 7, and bounds 8 and 5 give 8 - 2 = 6.
  if (b > a)
    return (int)(a + r % ((int64_t)b - a));
  if (b < a)
    return (int)(a - r % ((int64_t)a - b));
  return a;
}

double randomAngleAround(double centre, double spread) {
  double low = centre - spread;
  double high = centre + spread;
  return wrapAngle360(low + randomDraw() / 32767.0 * (high - low));
}

int luaRandomDouble(lua_State *L) {
  double a = lua_tonumber(L, 1);
  double b = lua_tonumber(L, 2);
  lua_pushnumber(L, randomRange(a, b));
  return 1;
}

int luaRandomInt(lua_State *L) {
  int a = roundToInt(lua_tonumber(L, 1));
  int b = roundToInt(lua_tonumber(L, 2));
  lua_pushnumber(L, (lua_Number)randomIntRange(a, b));
  return 1;
}
