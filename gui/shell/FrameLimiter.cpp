/*
 * Holds each frame back until its time is due and carries the rounding error into the next one.
 */
#include "shell/FrameLimiter.h"

int FrameLimiter::waitForFrame(int frameRate) {
  uint32_t first = m_ticks();
  if (!m_started) {
    m_started = true;
    m_lastFrameTick = (int32_t)first;
  }
  // A zero rate would divide by zero; treat it as 60.
  float frameTime = 1000.0f / (float)(frameRate > 0 ? frameRate : 60);
  // At a rate of 60 without carry the target is 16; a 16 ms frame leaves about 0.67, so the next
  // target is 17.
  int target = (int)(frameTime + m_carry);
  int32_t now;
  int32_t elapsed;
  for (;;) {
    now = (int32_t)m_ticks();
    elapsed = now - m_lastFrameTick;
    if (elapsed < 1)
      elapsed = 1;
    if (elapsed >= target)
      break;
    if (m_idle && m_idle())
      continue;
    m_sleep(1);
  }
  m_carry += frameTime - (float)elapsed;
  if (m_carry < -200.0f)
    m_carry = -200.0f;
  m_lastFrameTick = now;
  return elapsed;
}
