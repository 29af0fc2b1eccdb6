/*
 * Synthesises the office sound effects as mono samples from two tables of numbers. A bite is
 * filtered noise mixed with a sine under a fading envelope; an engine loop is a sum of three sines
 * whose end meets its start. The noise is seeded from the sound's own name, so reordering the
 * table or running the tool again leaves a sound unchanged.
 */
#include "OfficeSounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

const int kRate = 22050;
const float kPi = 3.14159265f;

// What a bite of the thing sounds like: noise (crunch, rustle) against a
// ringing tone (metal, glass), how bright, how long and how quickly it dies.
struct Material {
  const char *name;
  // toneMix and brightness belong in 0 to 1. A toneMix of 0 leaves pure noise, as for paper and
  // rip. decay is a rate per second: at 40 the sound is down to about 2 percent after 0.1 seconds.
  float seconds, toneHz, toneMix, brightness, decay;
};

const Material kSounds[] = {
    {"paperclip", 0.15f, 2400, 0.6f, 0.6f, 40},    {"plasticsmall", 0.15f, 1200, 0.3f, 0.5f, 45},
    {"verysmallmetal", 0.15f, 3200, 0.7f, 0.7f, 50}, {"plasticcup", 0.16f, 900, 0.35f, 0.45f, 30},
    {"plasticmedium", 0.16f, 700, 0.3f, 0.4f, 28},  {"tinymetal", 0.15f, 4000, 0.7f, 0.8f, 60},     {"stapler", 0.2f, 1500, 0.5f, 0.6f, 22},
    {"scissors", 0.2f, 2800, 0.55f, 0.75f, 20},     {"metalglass", 0.25f, 2000, 0.6f, 0.7f, 16},    {"woodlarge", 0.3f, 220, 0.25f, 0.3f, 12},
    {"paper", 0.2f, 0, 0.0f, 0.8f, 18},             {"plasticimpactlarge", 0.3f, 400, 0.3f, 0.35f, 12},
    {"popcan", 0.18f, 1800, 0.45f, 0.6f, 24},       {"computermouse", 0.16f, 1000, 0.3f, 0.45f, 28},
    {"computerkeyboard", 0.25f, 1400, 0.25f, 0.6f, 14}, {"cardboardbox", 0.25f, 180, 0.15f, 0.3f, 14},
    {"mediummetal", 0.3f, 900, 0.55f, 0.5f, 10},    {"plasticlarge", 0.3f, 350, 0.3f, 0.35f, 12},
    {"smallmetal", 0.2f, 1600, 0.55f, 0.6f, 18},    {"rip", 0.25f, 0, 0.0f, 0.9f, 10},
    {"tree", 0.35f, 150, 0.2f, 0.4f, 8},            {"bush", 0.3f, 0, 0.0f, 0.5f, 10},
    {"stonea", 0.35f, 120, 0.15f, 0.25f, 9},
    {"hugemetal", 0.45f, 300, 0.5f, 0.4f, 6},       {"stonesmalla", 0.2f, 200, 0.15f, 0.3f, 18},
    {"bucket", 0.25f, 600, 0.5f, 0.45f, 14},        {"clay", 0.2f, 150, 0.1f, 0.2f, 18},
    {"death", 0.35f, 260, 0.5f, 0.3f, 8},           {"mouse", 0.15f, 2200, 0.6f, 0.5f, 22},
    {"guineapig", 0.25f, 1600, 0.6f, 0.45f, 12},    {"crunchsquish", 0.15f, 400, 0.15f, 0.45f, 26},
    {"paperairplanebullet", 0.15f, 0, 0.0f, 0.7f, 30},
};

struct Engine {
  const char *name;
  float hz; // the hum; the loop holds a whole number of its cycles
  // Strength of the third harmonic, scaled by 0.25 in hum: 0.4 adds a sine of height 0.1.
  float rumble;
};

const Engine kLoops[] = {
    {"smallboat", 60, 0.3f}, {"forkliftloop", 90, 0.2f}, {"carloop1", 75, 0.25f}, {"mediumboat", 45, 0.4f}};

uint32_t seedOf(const std::string &name) {
  uint32_t h = 2166136261u;
  // The cast to an unsigned byte gives the same seed whether the platform's char is signed or not.
  for (char c : name)
    h = (h ^ (uint8_t)c) * 16777619u;
  return h;
}

class Noise {
public:
  explicit Noise(uint32_t seed) : m_state(seed) {}
  float next() {
    m_state = m_state * 1664525u + 1013904223u;
    // Keeps the upper 24 bits, which a float holds exactly, and maps them to -1 up to just below
    // 1. The low bits of such a generator repeat quickly, so they are dropped.
    return (float)(m_state >> 8) / (float)(1u << 23) - 1.0f;
  }

private:
  uint32_t m_state;
};

std::vector<float> bite(const Material &m) {
  const int count = (int)(m.seconds * kRate);
  std::vector<float> wave(count);
  Noise noise(seedOf(m.name));
  float low = 0.0f, phase = 0.0f;
  for (int i = 0; i < count; ++i) {
    const float t = (float)i / kRate;
    // A one-pole low-pass filter: a brightness near 1 follows the noise closely, while a small one
    // smooths it into a dull thud.
    low += m.brightness * (noise.next() - low);
    phase += 2.0f * kPi * m.toneHz / kRate;
    const float attack = std::min(1.0f, t / 0.004f);
    // Fades the last 10 milliseconds, about 220 samples, so that a slowly decaying sound does not
    // stop with a click. The 4 millisecond attack does the same for the start.
    const float tail = std::min(1.0f, (count - i) / (0.01f * kRate));
    const float envelope = attack * std::exp(-t * m.decay) * tail;
    // The two mix weights add up to 1 and both sources stay within -1 to 1, so the result never
    // exceeds 0.85 either way.
    wave[i] = (low * (1.0f - m.toneMix) + std::sin(phase) * m.toneMix) * envelope * 0.85f;
  }
  return wave;
}

std::vector<float> hum(const Engine &e) {
  // Half a second, rounded to whole cycles of the hum.
  const int cycles = std::max(1, (int)std::lround(e.hz * 0.5f));
  // For carloop1, 75 Hz gives 37.5 cycles, rounded to 38, and 38 * 22050 / 75 = 11172 samples.
  const int count = (int)std::lround(cycles * kRate / e.hz);
  std::vector<float> wave(count);
  for (int i = 0; i < count; ++i) {
    // Derived from cycles and count instead of hz, so the loop still closes exactly when count had
    // to be rounded. The second and third harmonics close with it.
    const float phase = 2.0f * kPi * cycles * (float)i / count;
    wave[i] = 0.35f * std::sin(phase) + 0.2f * std::sin(2 * phase) + e.rumble * 0.25f * std::sin(3 * phase);
  }
  return wave;
}

} // namespace

std::vector<SoundArt> makeOfficeSounds() {
  std::vector<SoundArt> sounds;
  for (const Material &m : kSounds)
    sounds.push_back({m.name, kRate, bite(m), 0.8f});
  return sounds;
}

std::vector<SoundArt> makeOfficeLoopSounds() {
  std::vector<SoundArt> loops;
  for (const Engine &e : kLoops)
    loops.push_back({e.name, kRate, hum(e), 0.6f});
  return loops;
}
