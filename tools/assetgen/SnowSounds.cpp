#include "SnowSounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "SoundSet.h"
#include "data/XmlElement.h"

namespace {

const int kRate = 22050;
const float kPi = 3.14159265f;

// Noise against a tone gliding from one pitch to another, under one
// envelope; `buzz` squares the tone off (voices, engines).
struct Voice {
  const char *name;
  float seconds, fromHz, toHz, toneMix, brightness, decay, buzz;
};

const Voice kSounds[] = {
    {"glass", 0.3f, 2600, 2500, 0.6f, 0.8f, 12, 0},
    {"crunch", 0.14f, 300, 200, 0.1f, 0.6f, 28, 0},
    {"loon", 0.6f, 600, 900, 0.9f, 0.1f, 3, 0},
    {"coin", 0.25f, 3200, 3200, 0.8f, 0.7f, 14, 0},
    {"pillowdestroy", 0.3f, 200, 150, 0.05f, 0.3f, 10, 0},
    {"wrapper", 0.2f, 500, 400, 0.05f, 0.95f, 14, 0},
    {"rubberthump", 0.12f, 120, 80, 0.7f, 0.2f, 30, 0},
    {"moose", 0.7f, 140, 100, 0.75f, 0.15f, 3, 0.6f},
    {"bear", 0.5f, 110, 80, 0.6f, 0.25f, 4, 0.7f},
    {"beaver", 0.25f, 900, 600, 0.6f, 0.4f, 12, 0.3f},
    {"throw", 0.2f, 300, 900, 0.2f, 0.5f, 9, 0},
};

uint32_t seedOf(const std::string &name) {
  uint32_t h = 2166136261u;
  for (char c : name)
    h = (h ^ (uint8_t)c) * 16777619u;
  return h;
}

std::vector<float> voice(const Voice &v) {
  const int count = (int)(v.seconds * kRate);
  std::vector<float> wave((size_t)count);
  uint32_t state = seedOf(v.name);
  float low = 0.0f, phase = 0.0f;
  for (int i = 0; i < count; ++i) {
    state = state * 1664525u + 1013904223u;
    const float noise = (float)(state >> 8) / (float)(1u << 23) - 1.0f;
    const float t = (float)i / kRate, f = (float)i / count;
    low += v.brightness * (noise - low);
    phase += 2.0f * kPi * (v.fromHz + (v.toHz - v.fromHz) * f) / kRate;
    float tone = std::sin(phase);
    if (v.buzz > 0)
      tone = std::tanh(tone * (1 + 6 * v.buzz));
    const float attack = std::min(1.0f, t / 0.005f);
    const float tail = std::min(1.0f, (count - i) / (0.01f * kRate));
    wave[(size_t)i] = (low * (1 - v.toneMix) + tone * v.toneMix) * attack * std::exp(-t * v.decay) * tail * 0.85f;
  }
  return wave;
}

} // namespace

std::vector<SoundArt> makeSnowSounds() {
  std::vector<SoundArt> sounds;
  for (const Voice &v : kSounds)
    sounds.push_back({v.name, kRate, voice(v), 0.8f});
  return sounds;
}

std::vector<SoundArt> makeSnowLoopSounds() {
  // A two-stroke buzz: whole cycles of 80 Hz in half a second, so the loop
  // does not click.
  const int count = kRate / 2;
  std::vector<float> wave((size_t)count);
  for (int i = 0; i < count; ++i) {
    const float phase = 2.0f * kPi * 40 * (float)i / count;
    wave[(size_t)i] = 0.3f * std::tanh(3 * std::sin(phase)) + 0.15f * std::sin(2 * phase);
  }
  return {{"snowmobileloop", kRate, wave, 0.6f}};
}

bool writeSnowSounds(const std::string &soundsFolder, XmlElement &root, std::vector<std::string> &errors) {
  return soundset::write(soundsFolder, makeSnowSounds(), makeSnowLoopSounds(), root, errors);
}
