/*
 * Turns ticks and gathered frame times into a rate: 90 ticks over 1.5 seconds give 60.
 */
#include "shell/FrameRateCounter.h"

#include "shell/Timer.h"

void FrameRateCounter::sample() {
  m_accumulated += Timer::getInstance()->getDeltaT();
  if (m_accumulated >= 1.0) {
    m_rate = m_count / m_accumulated;
    m_count = 0;
    m_accumulated = 0.0;
  }
}
