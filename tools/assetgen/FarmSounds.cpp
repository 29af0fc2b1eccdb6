/*
 * Synthesises the farm world's sounds in code, so no recordings are read. One-shot effects come
 * from the shared effect generator, while the looping engine drones are built here by hum.
 * writeSounds hands both lists to soundset::write, which gets the XML root and the error list as
 * well.
 */
#include <cmath>

#include "FarmArt.h"
#include "SoundSet.h"

namespace farmart {

namespace {

using soundset::effect;
using soundset::kRate;
const float kPi = 3.14159265f;

// Half a second holding whole cycles of the hum, so the loop does not click.
std::vector<float> hum(float hz, float overtone, float wobble) {
  const int count = kRate / 2;
  std::vector<float> wave((size_t)count);
  // Rounding to whole cycles per half second makes the last sample run on into the first: 110 Hz
  // gives 55 cycles, while 111 would give 56 and so sound at 112 Hz.
  const float cycles = std::round(hz / 2);
  for (int i = 0; i < count; ++i) {
    const float phase = 2.0f * kPi * cycles * (float)i / count;
    // The beat also has to close on itself, so it swings exactly twice per loop.
    const float beat = 1.0f + wobble * std::sin(2.0f * kPi * 2 * (float)i / count);
    wave[(size_t)i] = (0.3f * std::tanh(2 * std::sin(phase)) + overtone * std::sin(3 * phase)) * beat * 0.8f;
  }
  return wave;
}

} // namespace

std::vector<SoundArt> makeSounds() {
  return {
      {"goldeneagle", kRate, effect(0.55f, 0.1f, 0.1f, 2000, 1300, 5, 0.25f, 301u), 0.8f},
      {"crow", kRate, effect(0.35f, 0.4f, 0.4f, 700, 500, 7, 0.8f, 303u), 0.8f},
      {"planecrash", kRate, effect(0.8f, 0.5f, 0.8f, 400, 80, 3, 0.5f, 307u), 0.8f},
      {"bullet", kRate, effect(0.12f, 0.7f, 0.7f, 1800, 900, 30, 0.3f, 311u), 0.6f},
      {"balloonpop", kRate, effect(0.2f, 0.9f, 0.9f, 300, 200, 25, 0, 313u), 0.8f},
      {"laser", kRate, effect(0.3f, 0.2f, 0.1f, 2400, 600, 8, 0.6f, 317u), 0.6f},
  };
}

std::vector<SoundArt> makeLoopSounds() {
  return {
      {"drone", kRate, hum(110, 0.05f, 0.1f), 0.5f},
      {"prop", kRate, hum(70, 0.12f, 0.3f), 0.5f},
      {"ufoloop", kRate, hum(50, 0.08f, 0.4f), 0.5f},
  };
}

bool writeSounds(const std::string &soundsFolder, XmlElement &root, std::vector<std::string> &errors) {
  return soundset::write(soundsFolder, makeSounds(), makeLoopSounds(), root, errors);
}

} // namespace farmart
