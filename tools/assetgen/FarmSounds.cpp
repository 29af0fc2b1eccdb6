#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "FarmArt.h"
#include "WavWriter.h"
#include "data/XmlElement.h"

namespace farmart {

namespace {

const int kRate = 22050;
const float kPi = 3.14159265f;

struct Noise {
  uint32_t state;
  float next() {
    state = state * 1664525u + 1013904223u;
    return (float)(state >> 8) / (float)(1u << 23) - 1.0f;
  }
};

// Filtered noise and a gliding tone under one decaying envelope.
std::vector<float> effect(float seconds, float noiseCut, float noiseMix, float fromHz, float toHz,
                          float decay, float buzz, uint32_t seed) {
  const int count = (int)(seconds * kRate);
  std::vector<float> wave((size_t)count);
  Noise noise{seed};
  float low = 0, phase = 0;
  for (int i = 0; i < count; ++i) {
    const float t = (float)i / kRate, f = (float)i / count;
    low += noiseCut * (noise.next() - low);
    phase += 2.0f * kPi * (fromHz + (toHz - fromHz) * f) / kRate;
    float tone = std::sin(phase);
    if (buzz > 0)
      tone = std::tanh(tone * (1 + 6 * buzz));
    const float attack = std::min(1.0f, t / 0.005f);
    const float tail = std::min(1.0f, (count - i) / (0.01f * kRate));
    wave[(size_t)i] = (low * noiseMix + tone * (1 - noiseMix)) * attack * std::exp(-t * decay) * tail * 0.85f;
  }
  return wave;
}

// Half a second holding whole cycles of the hum, so the loop does not click.
std::vector<float> hum(float hz, float overtone, float wobble) {
  const int count = kRate / 2;
  std::vector<float> wave((size_t)count);
  const float cycles = std::round(hz / 2);
  for (int i = 0; i < count; ++i) {
    const float phase = 2.0f * kPi * cycles * (float)i / count;
    const float beat = 1.0f + wobble * std::sin(2.0f * kPi * 2 * (float)i / count);
    wave[(size_t)i] = (0.3f * std::tanh(2 * std::sin(phase)) + overtone * std::sin(3 * phase)) * beat * 0.8f;
  }
  return wave;
}

bool writeWave(const std::string &folder, const SoundArt &sound, std::vector<std::string> &errors) {
  std::vector<unsigned char> bytes = WavWriter::encode(WavWriter::toPcm(sound.wave), sound.rate);
  const std::string path = folder + sound.name + ".wav", temp = path + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out || !out.write(reinterpret_cast<const char *>(bytes.data()), (std::streamsize)bytes.size()) ||
        !out.flush()) {
      errors.push_back("cannot write " + temp);
      return false;
    }
  }
  std::error_code failed;
  std::filesystem::rename(temp, path, failed);
  if (failed) {
    errors.push_back("cannot replace " + path + ": " + failed.message());
    return false;
  }
  return true;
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
  bool ok = true;
  for (const SoundArt &sound : makeSounds()) {
    ok = writeWave(soundsFolder, sound, errors) && ok;
    XmlElement entry("sound");
    entry.setString("name", sound.name);
    entry.setDouble("mintimeapart", 0.1);
    for (int voice = 0; voice < 2; ++voice) {
      XmlElement sample("sample");
      sample.setString("filename", sound.name);
      sample.setDouble("volume", sound.volume);
      entry.addChild(sample);
    }
    root.addChild(entry);
  }
  for (const SoundArt &loop : makeLoopSounds()) {
    ok = writeWave(soundsFolder, loop, errors) && ok;
    XmlElement entry("loopsound");
    entry.setString("name", loop.name);
    entry.setString("filename", loop.name);
    entry.setInt("num", 2);
    entry.setDouble("volume", loop.volume);
    root.addChild(entry);
  }
  return ok;
}

} // namespace farmart
