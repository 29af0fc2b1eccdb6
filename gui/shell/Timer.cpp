/*
 * Each update turns the difference between two millisecond readings into a raw and a clamped frame
 * time, then publishes the step globals from the speed factor alone. The measured time therefore
 * never alters the step: at speed 1 it is 0.016 and its inverse 62.5. The Lua functions work on
 * the same single instance.
 */
#include "shell/Timer.h"

#include <lua.hpp>

#include "KMiscTools.h"

double g_stepTime = 0.01;
double g_inverseStepTime = 100.0;
float g_stepTimeF = 0.01f;

static Timer *s_instance = nullptr;

Timer *Timer::getInstance() {
  if (!s_instance)
    s_instance = new Timer();
  return s_instance;
}

void Timer::deleteInstance() {
  delete s_instance;
  s_instance = nullptr;
}

// The first update measures from this moment, so time spent between construction and the first
// frame counts as frame time.
Timer::Timer() : m_lastTicks((uint32_t)KMiscTools::getTicks()) {}

void Timer::update() { update((uint32_t)KMiscTools::getTicks()); }

void Timer::update(uint32_t nowTicks) {
  // Unsigned difference: still right when the tick counter wraps after 49.7 days.
  double raw = (uint32_t)(nowTicks - m_lastTicks) / 1000.0;
  m_rawFrameTime = raw;
  m_totalTime += raw;
  // A 250 ms frame gives raw 0.25 but clamped 0.04; two updates within one millisecond give raw 0
  // but clamped 0.001, so the frame time is never zero after an update. The total adds the raw
  // value.
  double clamped = raw;
  if (clamped < 0.001)
    clamped = 0.001;
  if (clamped > 0.04)
    clamped = 0.04;
  m_frameTime = clamped;
  m_lastTicks = nowTicks;

  g_stepTime = m_speed * 0.016;
  // The division stays finite because the speed starts at 1 and setSpeed lets nothing below 1e-8
  // through.
  g_inverseStepTime = 1.0 / g_stepTime;
  g_stepTimeF = (float)g_stepTime;
}

void Timer::setSpeed(double speed) {
  if (speed >= 1e-8)
    m_speed = speed;
}

int Timer::luaGetDeltaT(lua_State *L) {
  lua_pushnumber(L, getInstance()->getStepTime());
  return 1;
}

int Timer::luaGetSpeed(lua_State *L) {
  lua_pushnumber(L, getInstance()->getSpeed());
  return 1;
}

int Timer::luaSetSpeed(lua_State *L) {
  // lua_tonumber yields 0 for an argument that is not a number, and setSpeed ignores that.
  getInstance()->setSpeed(lua_tonumber(L, 1));
  return 0;
}
