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

// A voiced sound: a few harmonics of a pitch that moves through the given
// notes (Hz, evenly spaced in time), with a little vibrato, and one envelope
// per syllable so the mouth seems to open and close.
std::vector<float> voice(float seconds, const std::vector<float> &notes, int syllables,
                         float brightness, float vibratoHz) {
  const int count = (int)(seconds * kRate);
  std::vector<float> wave(count);
  float phase = 0.0f;
  const int segments = (int)notes.size() - 1;
  for (int i = 0; i < count; ++i) {
    const float t = (float)i / kRate;
    const float f = (float)i / count;
    float pitch = notes[0];
    if (segments > 0) {
      const float at = f * segments;
      const int k = std::min((int)at, segments - 1);
      pitch = notes[k] + (notes[k + 1] - notes[k]) * (at - k);
    }
    pitch *= 1.0f + 0.02f * std::sin(2.0f * kPi * vibratoHz * t);
    phase += 2.0f * kPi * pitch / kRate;
    float sample = std::sin(phase);
    float weight = brightness;
    for (int h = 2; h <= 4; ++h, weight *= brightness)
      sample += weight * std::sin(phase * h);
    const float syllable = std::sin(kPi * std::fmod(f * syllables, 1.0f));
    const float attack = std::min(1.0f, t / 0.01f);
    const float tail = std::min(1.0f, (count - i) / (0.02f * kRate));
    wave[i] = sample / (1.0f + brightness * 1.5f) * syllable * attack * tail * 0.9f;
  }
  return wave;
}

} // namespace

std::vector<SoundArt> makePlayerVoiceSounds() {
  struct Kind {
    const char *hurt, *victory, *yumYum;
    float pitch, brightness, vibrato;
  };
  const Kind kinds[] = {
      {"cetushurt", "cetusvictory", "cetusyumyum", 180.0f, 0.5f, 5.0f},
      {"dragonhurt", "dragonvictory", "dragonyumyum", 110.0f, 0.8f, 7.0f},
      {"goohurt1", "goovictory1", "gooyumyum1", 300.0f, 0.4f, 6.0f},
      {"hippohurt", "hippovictory", "hippoyumyum", 140.0f, 0.6f, 4.0f},
      {"papercliphurt", "paperclipvictory", "paperclipyumyum", 420.0f, 0.7f, 9.0f},
      {"ufohurt", "ufovictory", "ufoyumyum", 620.0f, 0.9f, 12.0f},
  };
  std::vector<SoundArt> sounds;
  for (const Kind &k : kinds) {
    const float p = k.pitch;
    // A yelp drops; a cheer climbs in three steps; a yum-yum is two hums.
    const float b = k.brightness, v = k.vibrato;
    sounds.push_back({k.hurt, kRate, voice(0.35f, {p * 1.6f, p * 0.9f}, 1, b, v), 0.8f});
    sounds.push_back(
        {k.victory, kRate, voice(0.8f, {p, p * 1.25f, p * 1.5f, p * 2.0f}, 3, b, v), 0.8f});
    sounds.push_back({k.yumYum, kRate, voice(0.5f, {p * 1.1f, p, p * 1.2f}, 2, b, v), 0.8f});
  }
  // The goo cries apart from its yelp when eaten: long and falling.
  sounds.push_back({"goodie1", kRate, voice(0.6f, {480.0f, 300.0f, 150.0f}, 1, 0.4f, 6.0f), 0.8f});
  return sounds;
}

std::vector<SoundArt> makeGulpSounds() {
  return {
      {"puff", kRate, puff(0.22f, 0.45f, 0.08f, 18.0f, 180.0f, 0.25f, 11u), 0.8f},
      // Splashier and shorter at the surface: brighter noise with a bubble tone.
      {"shortwaterpuff", kRate, puff(0.16f, 0.7f, 0.2f, 24.0f, 420.0f, 0.35f, 23u), 0.7f},
      // Muffled under water: darker noise, a low glug.
      {"shortunderwaterpuff", kRate, puff(0.18f, 0.12f, 0.03f, 20.0f, 110.0f, 0.45f, 37u), 0.7f},
  };
}
