/*
 * Synthesises short mono effects as float samples and writes sets of them as wave files with
 * matching table rows. The two synthesis functions share one recipe: low-passed noise and a
 * gliding sine, mixed under an attack, a decay and a closing fade. The writer encodes each sound,
 * replaces its file and appends its row to the root even when the file failed, so the caller
 * learns of a gap from the returned flag and the errors.
 */
#include "SoundSet.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "WavWriter.h"
#include "data/XmlElement.h"

namespace soundset {

namespace {

// A small fixed generator: the same noise on every run.
struct Noise {
  uint32_t state;
  float next() {
    state = state * 1664525u + 1013904223u;
    // The top 24 bits span 0 to 2^24 - 1; dividing by 2^23 and taking 1 off gives noise from -1 to
    // just below 1.
    return (float)(state >> 8) / (float)(1u << 23) - 1.0f;
  }
};

bool writeWave(const std::string &folder, const SoundArt &sound, std::vector<std::string> &errors) {
  std::vector<unsigned char> bytes = WavWriter::encode(WavWriter::toPcm(sound.wave), sound.rate);
  const std::string path = folder + sound.name + ".wav", temp = path + ".tmp";
  {
    // The inner scope closes the stream before the rename, so a finished file is what gets the
    // final name.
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

std::vector<float> effect(float seconds, float noiseCut, float noiseMix, float fromHz, float toHz, float decay,
                          float buzz, uint32_t seed) {
  const int count = (int)(seconds * kRate);
  std::vector<float> wave((size_t)count);
  Noise noise{seed};
  float low = 0, phase = 0;
  for (int i = 0; i < count; ++i) {
    const float t = (float)i / kRate, f = (float)i / count;
    // A one-pole low-pass: a cut of 1 passes the noise unchanged, a small one muffles it.
    low += noiseCut * (noise.next() - low);
    // Summing the phase step by step keeps the sine unbroken while its pitch glides.
    phase += 2.0f * (float)M_PI * (fromHz + (toHz - fromHz) * f) / kRate;
    float tone = std::sin(phase);
    if (buzz > 0)
      tone = std::tanh(tone * (1 + 6 * buzz));
    const float attack = std::min(1.0f, t / 0.005f);
    // Fades the last 10 ms, about 220 samples, so the sound doesn't end in a click.
    const float tail = std::min(1.0f, (count - i) / (0.01f * kRate));
    wave[(size_t)i] = (low * noiseMix + tone * (1 - noiseMix)) * attack * std::exp(-t * decay) * tail * 0.85f;
  }
  return wave;
}

namespace {

// FNV-1a over the name's bytes; the cast to uint8_t gives the same seed whether char is signed or
// not.
uint32_t seedOf(const std::string &name) {
  uint32_t h = 2166136261u;
  for (char c : name)
    h = (h ^ (uint8_t)c) * 16777619u;
  return h;
}

} // namespace

std::vector<float> voice(const Voice &v) {
  const int count = (int)(v.seconds * kRate);
  std::vector<float> wave((size_t)count);
  Noise noise{seedOf(v.name)};
  float low = 0.0f, phase = 0.0f;
  for (int i = 0; i < count; ++i) {
    const float t = (float)i / kRate, f = (float)i / count;
    low += v.brightness * (noise.next() - low);
    phase += 2.0f * (float)M_PI * (v.fromHz + (v.toHz - v.fromHz) * f) / kRate;
    float tone = std::sin(phase);
    if (v.buzz > 0)
      tone = std::tanh(tone * (1 + 6 * v.buzz));
    const float attack = std::min(1.0f, t / 0.005f);
    const float tail = std::min(1.0f, (count - i) / (0.01f * kRate));
    // toneMix weighs the tone here, where effect's noiseMix weighs the noise.
    wave[(size_t)i] = (low * (1 - v.toneMix) + tone * v.toneMix) * attack * std::exp(-t * v.decay) * tail * 0.85f;
  }
  return wave;
}

bool write(const std::string &soundsFolder, const std::vector<SoundArt> &sounds, const std::vector<SoundArt> &loops,
           XmlElement &root, std::vector<std::string> &errors) {
  bool ok = true;
  for (const SoundArt &sound : sounds) {
    // writeWave stands first so that an earlier failure doesn't skip it.
    ok = writeWave(soundsFolder, sound, errors) && ok;
    XmlElement effect("sound");
    effect.setString("name", sound.name);
    effect.setDouble("mintimeapart", 0.1);
    for (int voice = 0; voice < 2; ++voice) {
      XmlElement sample("sample");
      sample.setString("filename", sound.name);
      sample.setDouble("volume", sound.volume);
      effect.addChild(sample);
    }
    root.addChild(effect);
  }
  for (const SoundArt &loop : loops) {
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

} // namespace soundset
