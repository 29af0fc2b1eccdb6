/*
 * Produces MT19937 numbers from a block of 624 state words, refilled in place whenever nextInt()
 * has used them all.
 */
#include "data/Random.h"

#include <ctime>

static Random *s_instance = nullptr;

Random *Random::getInstance() {
  if (!s_instance)
    s_instance = new Random((uint32_t)time(nullptr));
  return s_instance;
}

void Random::deleteInstance() {
  delete s_instance;
  s_instance = nullptr;
}

Random::Random(uint32_t seed) {
  m_state[0] = seed;
  for (int i = 1; i < kStateSize; i++)
    m_state[i] = 1812433253u * (m_state[i - 1] ^ (m_state[i - 1] >> 30)) + (uint32_t)i;
  // Marks the block as used up, so the first nextInt() regenerates before it hands out a word.
  m_index = kStateSize;
}

void Random::regenerate() {
  const int m = 397;
  const uint32_t upper = 0x80000000u;
  const uint32_t lower = 0x7fffffffu;
  const uint32_t matrixA = 0x9908b0dfu;
  for (int i = 0; i < kStateSize; i++) {
    // Joins the top bit of one word to the low 31 bits of the next; the remainder wraps word 623
    // round to word 0.
    uint32_t y = (m_state[i] & upper) | (m_state[(i + 1) % kStateSize] & lower);
    m_state[i] = m_state[(i + m) % kStateSize] ^ (y >> 1) ^ ((y & 1u) ? matrixA : 0u);
  }
  m_index = 0;
}

int32_t Random::nextInt() {
  if (m_index >= kStateSize)
    regenerate();
  uint32_t y = m_state[m_index++];
  y ^= y >> 11;
  y ^= (y << 7) & 0x9d2c5680u;
  y ^= (y << 15) & 0xefc60000u;
  y ^= y >> 18;
  return (int32_t)y;
}
