#include "MedievalSounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "WavWriter.h"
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
    {"bread", 0.2f, 400, 300, 0.05f, 0.4f, 14, 0},
    {"coins", 0.35f, 3000, 3400, 0.7f, 0.8f, 9, 0},
    {"largesquish", 0.4f, 150, 90, 0.2f, 0.3f, 7, 0},
    {"sword", 0.35f, 2200, 1800, 0.7f, 0.9f, 8, 0},
    {"badger", 0.3f, 500, 350, 0.5f, 0.4f, 10, 0.5f},
    {"sheep", 0.6f, 420, 380, 0.8f, 0.2f, 3, 0.6f},
    {"chick", 0.15f, 2600, 3200, 0.9f, 0.3f, 16, 0},
    {"squirrel", 0.2f, 1800, 1400, 0.7f, 0.5f, 14, 0.2f},
    {"dinosmallcarna", 0.5f, 160, 90, 0.6f, 0.3f, 5, 0.7f},
    {"dragonshoot", 0.5f, 200, 80, 0.2f, 0.7f, 5, 0},
    {"unicornvomit", 0.4f, 900, 1600, 0.6f, 0.5f, 6, 0.2f},
    {"boltshoot", 0.18f, 700, 300, 0.3f, 0.8f, 18, 0},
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

std::vector<SoundArt> makeMedievalSounds() {
  std::vector<SoundArt> sounds;
  for (const Voice &v : kSounds)
    sounds.push_back({v.name, kRate, voice(v), 0.8f});
  return sounds;
}

bool writeMedievalSounds(const std::string &soundsFolder, XmlElement &root,
                         std::vector<std::string> &errors) {
  bool ok = true;
  for (const SoundArt &sound : makeMedievalSounds()) {
    ok = writeWave(soundsFolder, sound, errors) && ok;
    XmlElement effect("sound");
    effect.setString("name", sound.name);
    effect.setDouble("mintimeapart", 0.1);
    for (int voices = 0; voices < 2; ++voices) {
      XmlElement sample("sample");
      sample.setString("filename", sound.name);
      sample.setDouble("volume", sound.volume);
      effect.addChild(sample);
    }
    root.addChild(effect);
  }
  return ok;
}
