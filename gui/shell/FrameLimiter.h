#pragma once

#include <cstdint>
#include <functional>

// Paces the limited frame loop: waits in 1 ms sleeps until the frame time plus a
// carry has passed since the last frame. The carry keeps the average frame on
// 1000 / rate ms although ticks are whole milliseconds; it never drops below -200.
class FrameLimiter {
public:
  typedef std::function<uint32_t()> TickSource;
  typedef std::function<void(uint32_t)> Sleeper;
  // Work for the time the frame would sleep: true when it did some (the
  // clock is read again), false when there is none left.
  typedef std::function<bool()> IdleWork;

  FrameLimiter(TickSource ticks, Sleeper sleep, IdleWork idle = nullptr)
      : m_ticks(ticks), m_sleep(sleep), m_idle(idle) {}

  // Waits for the next frame at the given rate; returns the milliseconds that elapsed.
  int waitForFrame(int frameRate);

  float getCarry() const { return m_carry; }

private:
  TickSource m_ticks;
  Sleeper m_sleep;
  IdleWork m_idle;
  bool m_started = false;
  int32_t m_lastFrameTick = 0;
  float m_carry = 0.0f;
};
