#pragma once

#include <cstdint>

// Counts updates or draws per second of real time, measured over spans of at
// least one second of the clock's raw frame times.
class FrameRateCounter {
public:
  void tick() { m_count++; }
  // Adds the clock's last raw frame time; completes a measurement once a second has gathered.
  void sample();
  double getRate() const { return m_rate; }

private:
  int32_t m_count = 0;
  double m_accumulated = 0.0;
  double m_rate = 0.0;
};
