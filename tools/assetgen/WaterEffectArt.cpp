#include "WaterEffectArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Distance.h"

namespace {

const int SIDE = 32;
const float MID = SIDE / 2.0f;
const float kPi = 3.14159265f;

// A soft vertical shaft, brightest at its top and centre line, fading to
// nothing at the sides and the bottom.
Canvas lightRay() {
  const int w = 32, h = 128;
  Canvas c(w, h);
  c.fill([](float, float) { return -1.0f; },
         [=](float x, float y) {
           const float across = 1.0f - std::fabs(x - w / 2.0f) / (w / 2.0f);
           const float down = 1.0f - y / h;
           const float a = across * across * (3.0f - 2.0f * across) * down * down;
           return Rgba(1, 1, 1, std::max(0.0f, std::min(1.0f, a)));
         });
  return c;
}

// A lumpy clay crumb of three bumps; t (0..1) spreads and shrinks them.
Canvas bumpyCrumb(float t) {
  Canvas c(SIDE, SIDE);
  const float r = 8.0f - 4.0f * t;
  const float out = 2.0f + 6.0f * t;
  auto shape = [=](float x, float y) {
    float d = distance::circle(x, y, MID - out, MID + out * 0.4f, r * 0.8f);
    d = std::min(d, distance::circle(x, y, MID + out, MID + out * 0.3f, r * 0.7f));
    return std::min(d, distance::circle(x, y, MID, MID - out * 0.6f, r));
  };
  c.fill([=](float x, float y) { return shape(x, y) - 1.0f; }, Rgba(0.6f, 0.6f, 0.6f));
  c.fill(shape, Rgba(1, 1, 1));
  return c;
}

// A round clay drop that shrinks with t.
Canvas smoothDrop(float t) {
  Canvas c(SIDE, SIDE);
  const float r = 10.0f - 6.0f * t;
  c.fill([=](float x, float y) { return distance::circle(x, y, MID, MID, r + 1.0f); },
         Rgba(0.65f, 0.65f, 0.65f));
  c.fill([=](float x, float y) { return distance::circle(x, y, MID - 1, MID - 1, r); }, Rgba(1, 1, 1));
  return c;
}

// A ring of foam bubbles that opens and thins out with t.
Canvas cellFoam(float t) {
  Canvas c(SIDE, SIDE);
  const float ring = 5.0f + 7.0f * t;
  const float r = 4.0f - 2.0f * t;
  const float alpha = 1.0f - 0.5f * t;
  auto shape = [=](float x, float y) {
    float d = distance::circle(x, y, MID, MID, r + 1.0f);
    for (int i = 0; i < 5; ++i) {
      const float a = i * 2.0f * kPi / 5.0f + t;
      d = std::min(d, distance::circle(x, y, MID + ring * std::cos(a), MID + ring * std::sin(a), r));
    }
    return d;
  };
  c.stroke(shape, 1.5f, Rgba(0.3f, 0.3f, 0.3f, alpha));
  c.fill(shape, Rgba(1, 1, 1, alpha));
  return c;
}

// An air bubble: a thin bright rim, a clear middle and a highlight; the
// frames wobble it a little.
Canvas donut(float t) {
  Canvas c(SIDE, SIDE);
  const float r = 12.0f + 0.8f * std::sin(t * 2.0f * kPi);
  auto rim = [=](float x, float y) { return std::fabs(distance::circle(x, y, MID, MID, r)) - 1.5f; };
  c.fill([=](float x, float y) { return distance::circle(x, y, MID, MID, r); }, Rgba(1, 1, 1, 0.15f));
  c.fill(rim, Rgba(1, 1, 1, 0.9f));
  c.fill([=](float x, float y) { return distance::circle(x, y, MID - r * 0.4f, MID - r * 0.4f, 2.5f); },
         Rgba(1, 1, 1, 1));
  return c;
}

// A bubble bursting: the rim broken into drops flying out.
Canvas burst(float t) {
  Canvas c(SIDE, SIDE);
  const float ring = 9.0f + 5.0f * t;
  const float r = 2.5f - t;
  auto drops = [=](float x, float y) {
    float d = 1e9f;
    for (int i = 0; i < 8; ++i) {
      const float a = i * kPi / 4.0f;
      d = std::min(d, distance::circle(x, y, MID + ring * std::cos(a), MID + ring * std::sin(a), r));
    }
    return d;
  };
  c.fill(drops, Rgba(1, 1, 1, 1.0f - 0.4f * t));
  return c;
}

// The same noise on every run and machine.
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

// Noise under a fast attack and a decay, low-passed more as it fades, with
// bubbly bloops rising under it.
std::vector<float> splashWave(float seconds, float decay, float brightness, float bloopHz,
                              int bloops, uint32_t seed) {
  const int rate = 22050;
  const int count = (int)(seconds * rate);
  std::vector<float> wave((size_t)count);
  Noise noise(seed);
  float low = 0.0f, phase = 0.0f;
  for (int i = 0; i < count; ++i) {
    const float t = (float)i / rate;
    const float f = (float)i / count;
    low += brightness * (1.0f - 0.7f * f) * (noise.next() - low);
    const float envelope = std::min(1.0f, t / 0.005f) * std::exp(-t * decay);
    const float bloop = std::fmod(f * bloops, 1.0f);
    phase += 2.0f * kPi * bloopHz * (1.0f + bloop) / rate;
    const float tail = std::min(1.0f, (count - i) / (0.01f * rate));
    wave[(size_t)i] = (low * 0.8f + std::sin(phase) * 0.25f * (1.0f - bloop)) * envelope * tail;
  }
  return wave;
}

} // namespace

std::vector<ArtCell> drawWaterEffectArt() {
  std::vector<ArtCell> cells;
  cells.push_back({"lightray2", lightRay(), 1.0});
  for (int i = 1; i <= 16; ++i)
    cells.push_back({"clay_bumpy_particle_" + std::to_string(i), bumpyCrumb((i - 1) / 15.0f), 1.0});
  // The even frames; the effect set holds the odd ones and the last.
  for (int i = 2; i <= 12; i += 2)
    cells.push_back({"clay_smooth_particle_" + std::to_string(i), smoothDrop((i - 1) / 13.0f), 1.0});
  for (int i = 1; i <= 8; ++i)
    cells.push_back({"cellfoam" + std::to_string(i), cellFoam((i - 1) / 7.0f), 1.0});
  for (int i = 1; i <= 15; ++i)
    cells.push_back({"donut_particle_" + std::to_string(i), donut((i - 1) / 15.0f), 1.0});
  cells.push_back({"particleairbubbleburst1", burst(0.0f), 1.0});
  cells.push_back({"particleairbubbleburst2", burst(1.0f), 1.0});
  return cells;
}

std::vector<std::string> waterEffectCellNames() {
  std::vector<std::string> names;
  for (const ArtCell &cell : drawWaterEffectArt())
    names.push_back(cell.name);
  return names;
}

std::vector<SoundArt> makeSplashSounds() {
  return {
      {"tinysplash", 22050, splashWave(0.25f, 18.0f, 0.6f, 900.0f, 2, 101u), 0.6f},
      {"smallsplash", 22050, splashWave(0.45f, 10.0f, 0.45f, 600.0f, 3, 202u), 0.7f},
      {"splash", 22050, splashWave(0.8f, 5.0f, 0.35f, 350.0f, 4, 303u), 0.9f},
      {"splashout", 22050, splashWave(0.6f, 7.0f, 0.5f, 450.0f, 3, 404u), 0.8f},
  };
}
