#pragma once

#include <cstdint>

struct lua_State;

// Published by every Timer::update for the whole program: the simulation step in
// seconds (speed factor x 0.016; 0.01 until the first update), its inverse and a
// single-precision copy.
extern double g_stepTime;
extern double g_inverseStepTime;
extern float g_stepTimeF;

// The game clock. Once per frame it measures the real time since the previous frame;
// GUI animations use that time clamped to 0.001..0.04 s, while game logic advances by
// the fixed simulation step, so the game runs slower than real time on long frames.
class Timer {
public:
  static Timer *getInstance();
  static void deleteInstance();

  // The per-frame tick from the engine's millisecond clock.
  void update();
  // The same tick with the clock reading given.
  void update(uint32_t nowTicks);

  // The measured time of the last frame, unclamped.
  double getDeltaT() const { return m_rawFrameTime; }
  // The measured time clamped to 0.001..0.04 s.
  double getFrameTime() const { return m_frameTime; }
  double getClampedDeltaT() const { return m_frameTime; }
  // Speed factor x 0.016, reflecting a speed set since the last update.
  double getStepTime() const { return m_speed * 0.016; }
  double getTotalTime() const { return m_totalTime; }

  double getSpeed() const { return m_speed; }
  // Values below 1e-8 (zero, negative, NaN) are ignored; the published step
  // follows at the next update.
  void setSpeed(double speed);

  // Lua globals getDeltaT (the simulation step), getSpeed and setSpeed(speed);
  // the script host registers them.
  static int luaGetDeltaT(lua_State *L);
  static int luaGetSpeed(lua_State *L);
  static int luaSetSpeed(lua_State *L);

private:
  Timer();

  double m_rawFrameTime = 0.0;
  double m_frameTime = 0.0;
  double m_speed = 1.0;
  uint32_t m_lastTicks = 0;
  double m_totalTime = 0.0;
};
