#pragma once

#include <cstdint>

// MT19937 source, seeded from the clock on first use. Its sequence for a seed is
// the reference generator's.
class Random {
public:
  static Random *getInstance();
  static void deleteInstance();

  // Reference seeding by one 32-bit value.
  explicit Random(uint32_t seed);

  // The next tempered 32-bit output, as a signed value.
  int32_t nextInt();

private:
  static const int kStateSize = 624;
  void regenerate();

  uint32_t m_state[kStateSize];
  int m_index;
};
