/*
 * Turns a fixed table of voices into one-shot samples, computes one engine loop directly, and
 * passes both sets to the shared sound writer. Nothing is kept between calls; the samples are made
 * afresh each time.
 */
#include "SnowSounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "SoundSet.h"
#include "data/XmlElement.h"

namespace {

using soundset::kRate;
const float kPi = 3.14159265f;

const soundset::Voice kSounds[] = {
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

} // namespace

std::vector<SoundArt> makeSnowSounds() {
  std::vector<SoundArt> sounds;
  for (const soundset::Voice &v : kSounds)
    sounds.push_back({v.name, kRate, soundset::voice(v), 0.8f});
  return sounds;
}

std::vector<SoundArt> makeSnowLoopSounds() {
  // A two-stroke buzz: whole cycles of 80 Hz in half a second, so the loop
  // does not click.
  const int count = kRate / 2;
  std::vector<float> wave((size_t)count);
  for (int i = 0; i < count; ++i) {
    // Dividing by count makes exactly 40 cycles fit the buffer, so the sample after the last would
    // equal the first. The overtone at twice the phase fits 80. The tanh flattens the peaks, and
    // the sum stays below 0.45.
    const float phase = 2.0f * kPi * 40 * (float)i / count;
    wave[(size_t)i] = 0.3f * std::tanh(3 * std::sin(phase)) + 0.15f * std::sin(2 * phase);
  }
  return {{"snowmobileloop", kRate, wave, 0.6f}};
}

bool writeSnowSounds(const std::string &soundsFolder, XmlElement &root, std::vector<std::string> &errors) {
  // Both sets have the same type, so the compiler would not notice them swapped: one-shots go
  // first, loops second.
  return soundset::write(soundsFolder, makeSnowSounds(), makeSnowLoopSounds(), root, errors);
}
