#pragma once

struct lua_State;

// The game's random source: one process-wide generator of 15-bit draws, 0 to 32767
// inclusive on every platform (the platform's own rand() may reach far higher, and
// the helpers below divide by 32767). The start-up seeds it once from the clock.
const int kRandomDrawMax = 32767;

void seedRandomNumbers(unsigned int seed);
// One fresh draw in [0, 32767].
int randomDraw();

// The lowest bit of a draw.
bool randomBool();
// draw / 32767: both 0 and 1 are reachable.
double randomUnit();
// Between a and b inclusive, also when b < a.
double randomRange(double a, double b);
float randomUnitF();
float randomRangeF(float a, float b);
// a to b - 1 for b > a; a when the bounds are equal; a down to b + 1 when b < a.
int randomIntRange(int a, int b);
// Within centre +- spread, brought into [0, 360).
double randomAngleAround(double centre, double spread);

// Lua globals randomDouble(a, b) and randomInt(a, b); the script host registers them.
int luaRandomDouble(lua_State *L);
int luaRandomInt(lua_State *L);
