/*
 * Paints each particle and ground print on its own 32 x 32 canvas by filling or stroking distance
 * functions. The animated painters take a phase t, which drawEffectArt works out from the frame's
 * number or place, so a whole sequence comes from one formula. effectCellNames runs the full
 * drawing and keeps just the names; it costs as much as drawing, but the two lists cannot drift
 * apart.
 */
#include "EffectArt.h"

#include <algorithm>
#include <cmath>

#include "Distance.h"

namespace {

const int SIDE = 32;
const float MID = SIDE / 2.0f;

// A round glow: full in the middle, fading to nothing at the radius.
Canvas glow(const Rgba &colour, float radius, float hardness) {
  Canvas c(SIDE, SIDE);
  // Hardness shares the radius between the solid circle and its fade: 15 at 0.1 gives a circle of
  // 1.5 and a fade value of 28, while 14 at 0.6 gives 8.4 and 12.2.
  c.fill([=](float x, float y) { return distance::circle(x, y, MID, MID, radius * hardness); }, colour,
         radius * (1.0f - hardness) * 2.0f + 1.0f);
  return c;
}

// A lumpy puff of three circles, grown by t (0..1) and thinned as it goes.
Canvas puff(float t, bool outlined) {
  Canvas c(SIDE, SIDE);
  // Over t from 0 to 1 the main circle grows from 5 to 13 pixels, the side circles move from 3 to
  // 7 pixels off the middle, and alpha falls from 1 to 0.4.
  const float r = 5.0f + 8.0f * t;
  const float spread = 3.0f + 4.0f * t;
  auto shape = [=](float x, float y, float grow) {
    float d = distance::circle(x, y, MID - spread, MID + 2, r * 0.8f + grow);
    d = std::min(d, distance::circle(x, y, MID + spread, MID + 2, r * 0.75f + grow));
    return std::min(d, distance::circle(x, y, MID, MID - spread * 0.6f, r + grow));
  };
  const float alpha = 1.0f - 0.6f * t;
  if (outlined)
    c.fill([=](float x, float y) { return shape(x, y, 1.5f); }, Rgba(0.35f, 0.35f, 0.35f, alpha));
  c.fill([=](float x, float y) { return shape(x, y, 0.0f); }, Rgba(1, 1, 1, alpha), outlined ? 1.0f : 3.0f);
  return c;
}

// A four-pointed sparkle that opens and then fades, t in 0..1.
Canvas sparkle(float t) {
  Canvas c(SIDE, SIDE);
  // The sine starts at 0.3 and peaks near t = 0.5, so the arms grow from about 7 to 14 pixels and
  // shrink back to about 7. With the 1.5 pixel radius the tips reach 15.5, just inside the half
  // side of 16.
  const float reach = 4.0f + 10.0f * std::sin(t * 3.14159f * 0.8f + 0.3f);
  // Full until t = 0.7, then falling to about 0.14 at t = 1, so the last frame's arms are still
  // faintly there.
  const float alpha = t < 0.7f ? 1.0f : 1.0f - (t - 0.7f) / 0.35f;
  auto star = [=](float x, float y) {
    float d = distance::capsule(x, y, MID - reach, MID, MID + reach, MID, 1.5f);
    return std::min(d, distance::capsule(x, y, MID, MID - reach, MID, MID + reach, 1.5f));
  };
  c.fill(star, Rgba(1, 1, 1, std::max(alpha, 0.1f)));
  // The core stays opaque while the arms fade.
  c.fill([=](float x, float y) { return distance::circle(x, y, MID, MID, 2.5f); }, Rgba(1, 1, 1, 1));
  return c;
}

// A clay crumb that breaks up: one lump shrinking, two chips flying out.
Canvas clayCrumb(float t) {
  Canvas c(SIDE, SIDE);
  const float r = 10.0f - 5.0f * t;
  const float out = 10.0f * t;
  auto lumps = [=](float x, float y) {
    float d = distance::circle(x, y, MID, MID, r);
    // The chips join while still hidden in the lump, so nothing jumps: at t = 0.2 the left one
    // reaches about 5.2 pixels from the middle and the lump 9. It first sticks out at about t =
    // 0.43.
    if (t > 0.2f) {
      d = std::min(d, distance::circle(x, y, MID - out, MID - out * 0.5f, 3.0f));
      d = std::min(d, distance::circle(x, y, MID + out, MID + out * 0.3f, 2.5f));
    }
    return d;
  };
  c.fill(lumps,
         [=](float, float y) { return Rgba::mix(Rgba(1, 1, 1), Rgba(0.75f, 0.75f, 0.75f), y / SIDE); });
  return c;
}

Canvas paperclip() {
  Canvas c(SIDE, SIDE);
  // Both loops have a radius of half their width, which makes their ends full half circles.
  c.stroke([](float x, float y) { return distance::roundedRect(x, y, 11, 4, 21, 28, 5); }, 2.0f,
           Rgba(1, 1, 1));
  c.stroke([](float x, float y) { return distance::roundedRect(x, y, 14, 8, 18, 22, 2); }, 2.0f,
           Rgba(1, 1, 1));
  return c;
}

// A tyre mark: a band with cross treads.
Canvas tyrePrint() {
  Canvas c(SIDE, SIDE);
  c.fill(
      [](float x, float y) {
        float band = distance::roundedRect(x, y, 4, 8, 28, 24, 3);
        // Treads: gaps every 6 pixels across the band.
        float gap = std::fabs(std::fmod(x + 1.0f, 6.0f) - 3.0f) - 1.0f;
        return std::max(band, -gap);
      },
      Rgba(1, 1, 1));
  return c;
}

// A foot: a sole and three toes.
Canvas footPrint() {
  Canvas c(SIDE, SIDE);
  auto foot = [](float x, float y) {
    float d = distance::roundedRect(x, y, 10, 13, 22, 28, 6);
    d = std::min(d, distance::circle(x, y, 10, 8, 3));
    d = std::min(d, distance::circle(x, y, 16, 6, 3));
    return std::min(d, distance::circle(x, y, 22, 8, 3));
  };
  c.fill(foot, Rgba(1, 1, 1));
  return c;
}

std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

} // namespace

std::vector<ArtCell> drawEffectArt() {
  std::vector<ArtCell> cells;
  cells.push_back({"particle1", glow(Rgba(1, 1, 1), 15.0f, 0.1f), 1.0});
  cells.push_back({"particle5", glow(Rgba(1, 1, 1), 14.0f, 0.6f), 1.0});
  cells.push_back({"particle5black", glow(Rgba(0, 0, 0), 14.0f, 0.6f), 1.0});
  const int clayFrames[] = {1, 3, 5, 7, 9, 11, 13, 14};
  // The phase follows the frame's number, not its place in the list, so the uneven last step from
  // 13 to 14 moves t just from 0.92 to 1.
  for (int f : clayFrames)
    cells.push_back({"clay_smooth_particle_" + std::to_string(f), clayCrumb((f - 1) / 13.0f), 1.0});
  for (int i = 1; i <= 7; ++i)
    cells.push_back({"cart_cell5_smoke_" + twoDigits(i), puff((i - 1) / 6.0f, true), 1.0});
  const char *sparkleFrames[] = {"01", "02", "03", "04", "05", "06", "07", "07a", "08"};
  // Here the phase follows the place in the list, since "07a" has no number of its own: it gets
  // 0.875, between 0.75 and 1.
  for (int i = 0; i < 9; ++i)
    cells.push_back({std::string("small_particle6_") + sparkleFrames[i], sparkle(i / 8.0f), 1.0});
  // The phase stops at 0.6, so these puffs end smaller and denser than the smoke: radius 9.8 and
  // alpha 0.64.
  for (int i = 1; i <= 5; ++i)
    cells.push_back({"small_particle4_" + twoDigits(i), puff((i - 1) / 4.0f * 0.6f, false), 1.0});
  cells.push_back({"paperclip_particle", paperclip(), 1.0});
  cells.push_back({"tireprint3", footPrint(), 1.0});
  cells.push_back({"tireprint7", tyrePrint(), 1.0});
  return cells;
}

std::vector<std::string> effectCellNames() {
  std::vector<std::string> names;
  for (const ArtCell &cell : drawEffectArt())
    names.push_back(cell.name);
  return names;
}
