#include "MusicArt.h"

#include <algorithm>
#include <cmath>

namespace {

const int kRate = 22050;
const float kPi = 3.14159265f;

// A tune: tempo, key, the melody's scale steps per eighth note (-99 a rest),
// the bass's root steps per bar, and the voice's timbre.
struct Tune {
  const char *file;
  float bpm;
  int keyMidi;
  std::vector<int> melody;
  std::vector<int> bass;
  float brightness; // 0 a soft sine, 1 a reedy square-ish tone
  int repeats;      // times the phrase is played
};

const int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};

float midiToHz(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

// The pitch of a scale step over the key (steps below 0 go down octaves).
float stepNote(int key, int step) {
  int octave = step >= 0 ? step / 7 : -((-step + 6) / 7);
  int degree = step - octave * 7;
  return (float)(key + octave * 12 + kMajor[degree]);
}

// A note's tone with a soft attack and decay; `brightness` mixes odd
// harmonics in.
void addNote(std::vector<float> &wave, size_t start, size_t length, float hz, float gain, float brightness) {
  for (size_t i = 0; i < length && start + i < wave.size(); ++i) {
    const float t = (float)i / kRate;
    const float attack = std::min(1.0f, t / 0.01f);
    const float decay = std::exp(-t * 3.0f);
    const float release = std::min(1.0f, (float)(length - i) / (0.02f * kRate));
    const float phase = 2.0f * kPi * hz * t;
    float tone = std::sin(phase);
    tone += brightness * (std::sin(3.0f * phase) / 3.0f + std::sin(5.0f * phase) / 5.0f);
    wave[start + i] += gain * attack * decay * release * tone / (1.0f + brightness * 0.5f);
  }
}

// A short noise tick for the beat, from a fixed generator.
void addTick(std::vector<float> &wave, size_t start, float gain, unsigned &seed) {
  const size_t length = kRate / 30;
  for (size_t i = 0; i < length && start + i < wave.size(); ++i) {
    seed = seed * 1103515245u + 12345u;
    const float noise = (float)((seed >> 16) & 0x7fff) / 16383.5f - 1.0f;
    wave[start + i] += gain * noise * std::exp(-(float)i / (kRate * 0.008f));
  }
}

std::vector<float> render(const Tune &tune) {
  const float eighth = 30.0f / tune.bpm; // seconds
  const size_t eighthSamples = (size_t)(eighth * kRate);
  const size_t phrase = tune.melody.size() * eighthSamples;
  std::vector<float> wave(phrase * tune.repeats, 0.0f);
  unsigned seed = 99u + (unsigned)tune.keyMidi;
  for (int r = 0; r < tune.repeats; ++r) {
    const size_t base = phrase * r;
    for (size_t n = 0; n < tune.melody.size(); ++n) {
      if (tune.melody[n] == -99)
        continue;
      // A held note lasts until the next one.
      size_t length = 1;
      while (n + length < tune.melody.size() && tune.melody[n + length] == -98)
        ++length;
      if (tune.melody[n] == -98)
        continue;
      addNote(wave, base + n * eighthSamples, length * eighthSamples,
              midiToHz(stepNote(tune.keyMidi, tune.melody[n]) + 12.0f), 0.32f, tune.brightness);
    }
    const size_t bar = eighthSamples * 8;
    for (size_t b = 0; b < tune.bass.size(); ++b)
      for (int beat = 0; beat < 4; ++beat) {
        const float note = stepNote(tune.keyMidi, tune.bass[b] - (beat == 2 ? -4 : 0)) - 12.0f;
        addNote(wave, base + b * bar + beat * 2 * eighthSamples, 2 * eighthSamples, midiToHz(note), 0.28f, 0.2f);
        addTick(wave, base + b * bar + beat * 2 * eighthSamples, beat % 2 ? 0.12f : 0.06f, seed);
      }
  }
  for (float &s : wave)
    s = std::tanh(s * 1.2f) * 0.8f;
  return wave;
}

} // namespace

std::vector<MusicArt> makeMusic() {
  // -99 a rest, -98 holds the note before.
  const std::vector<Tune> tunes = {
      {"loop.ogg", 96.0f, 60, {0, 2, 4, -98, 2, 0, 4, -98, 5, 4, 2, -98, 0, -98, -99, -99}, {0, 3}, 0.1f, 4},
      {"a.ogg", 120.0f, 62, {4, -98, 2, 4, 5, 4, 2, 0, 1, 2, 4, -98, 2, -98, -99, -99}, {0, 4}, 0.4f, 5},
      {"o.ogg", 84.0f, 57, {0, -98, 4, -98, 3, 2, 1, -98, 2, 3, 4, 2, 0, -98, -98, -99}, {0, 3}, 0.2f, 3},
      {"p.ogg", 138.0f, 64, {0, 0, 4, 0, 5, 4, 2, 0, 0, 0, 4, 0, 6, 5, 4, 2}, {0, 3}, 0.8f, 5},
      {"l.ogg", 104.0f, 65, {4, -98, 3, 2, -98, 4, 2, -98, 1, -98, 2, 3, -98, 1, 0, -99}, {0, 1}, 0.3f, 4},
      {"q.ogg", 128.0f, 59, {0, 2, 0, 4, 0, 5, 4, 2, 0, 2, 0, 4, 7, 5, 4, -99}, {0, 4}, 0.6f, 5},
      {"r.ogg", 112.0f, 55, {0, -99, 0, 2, 4, -99, 4, 5, 7, -98, 5, 4, 2, -98, 0, -99}, {0, 3}, 0.9f, 4},
      {"s.ogg", 100.0f, 61, {2, 4, 6, 4, 2, -98, 1, 2, 4, 2, 1, -98, 0, -98, -99, -99}, {0, 5}, 0.5f, 4},
      {"b.ogg", 72.0f, 53, {0, -98, -98, 2, 4, -98, -98, -99, 5, -98, 4, -98, 2, -98, -98, -99}, {0, 3}, 0.0f, 3},
  };
  std::vector<MusicArt> pieces;
  for (const Tune &tune : tunes)
    pieces.push_back({tune.file, kRate, render(tune)});
  return pieces;
}
