#include "SoundArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

const int kRate = 22050;
const float kPi = 3.14159265f;

// A small fixed generator: the same noise on every run and machine.
class Noise {
public:
  explicit Noise(uint32_t seed) : m_state(seed) {}
  float next() {
    m_state = m_state * 1664525u + 1013904223u;
    return (float)(m_state >> 8) / (float)(1u << 23) - 1.0f;
  }

private:
  uint32_t m_state;
};

// A breathy burst: noise through a one-pole low-pass whose cut-off falls
// from `from` to `to` (0..1, the filter's coefficient), under a fast
// attack and an exponential decay, with a sine `tone` gliding down beside it.
std::vector<float> puff(float seconds, float from, float to, float decay, float toneHz, float toneMix,
                        uint32_t seed) {
  const int count = (int)(seconds * kRate);
  std::vector<float> wave(count);
  Noise noise(seed);
  float low = 0.0f, phase = 0.0f;
  for (int i = 0; i < count; ++i) {
    const float t = (float)i / kRate;
    const float f = (float)i / count;
    const float cutoff = from + (to - from) * f;
    low += cutoff * (noise.next() - low);
    const float attack = std::min(1.0f, t / 0.008f);
    const float envelope = attack * std::exp(-t * decay);
    phase += 2.0f * kPi * toneHz * (1.0f - 0.45f * f) / kRate;
    // Fades to silence at the end, so the last sample does not click.
    const float tail = std::min(1.0f, (count - i) / (0.01f * kRate));
    wave[i] = (low * (1.0f - toneMix) + std::sin(phase) * toneMix) * envelope * tail * 0.9f;
  }
  return wave;
}

} // namespace

std::vector<SoundArt> makeGulpSounds() {
  return {
      {"puff", kRate, puff(0.22f, 0.45f, 0.08f, 18.0f, 180.0f, 0.25f, 11u), 0.8f},
      // Splashier and shorter at the surface: brighter noise with a bubble tone.
      {"shortwaterpuff", kRate, puff(0.16f, 0.7f, 0.2f, 24.0f, 420.0f, 0.35f, 23u), 0.7f},
      // Muffled under water: darker noise, a low glug.
      {"shortunderwaterpuff", kRate, puff(0.18f, 0.12f, 0.03f, 20.0f, 110.0f, 0.45f, 37u), 0.7f},
  };
}
