/*
 * Paints a cloud, a potted plant and a filing cabinet from simple distance shapes, each on a
 * canvas of its own size. Outlines are made by filling a larger dark shape first and a smaller
 * coloured one over it, so the fills must keep their order.
 */
#include "SceneryArt.h"

#include <algorithm>
#include <cmath>

#include "Distance.h"

namespace {

const Rgba kOutline = Rgba::hex("0b2a45");

Canvas cloud() {
  Canvas c(192, 96);
  // Overlapping puffs: the union is the smallest distance.
  auto puffs = [](float x, float y, float grow) {
    // The amount grow is added to the radius of each circle, while in the rounded rectangle it
    // alters the corner radius alone.
    float d = distance::circle(x, y, 60, 58, 30 + grow);
    d = std::min(d, distance::circle(x, y, 98, 44, 38 + grow));
    d = std::min(d, distance::circle(x, y, 138, 58, 30 + grow));
    return std::min(d, distance::roundedRect(x, y, 30, 56, 162, 86, 15 + grow));
  };
  c.fill([=](float x, float y) { return puffs(x, y, 0); }, Rgba::hex("c9d9ea"), 3);
  // Sampling at y + 6 moves the white shape up by 6 pixels: the first puff's centre goes from 58
  // to 52 and its radius from 30 to 25. The bluish layer below stays visible as shade along the
  // underside.
  c.fill([=](float x, float y) { return puffs(x, y + 6, -5); }, Rgba(1, 1, 1), 3);
  return c;
}

Canvas plant() {
  Canvas c(96, 128);
  // Leaves first, the pot in front of their stems.
  const float leaves[][4] = {{48, 70, 22, 22}, {48, 70, 74, 26}, {48, 70, 48, 8}, {48, 70, 34, 40}, {48, 70, 64, 42}};
  for (const auto &l : leaves) {
    // Outline and fill alternate leaf by leaf, so a later leaf's outline still shows where it
    // crosses an earlier leaf.
    c.fill([=](float x, float y) { return distance::capsule(x, y, l[0], l[1], l[2], l[3], 9); }, kOutline);
    c.fill([=](float x, float y) { return distance::capsule(x, y, l[0], l[1], l[2], l[3], 6.5f); },
           Rgba::hex("4caf50"));
  }
  const std::vector<distance::Point> pot = {{26, 80}, {70, 80}, {62, 124}, {34, 124}};
  // Taking 2.5 off the distance pushes the edge out by that much all round, which gives the
  // outline.
  c.fill([&](float x, float y) { return distance::polygon(x, y, pot) - 2.5f; }, kOutline);
  c.fill([&](float x, float y) { return distance::polygon(x, y, pot); },
         [](float, float y) { return Rgba::mix(Rgba::hex("d9774b"), Rgba::hex("a44f2c"), (y - 80) / 44); });
  return c;
}

Canvas cabinet() {
  Canvas c(96, 160);
  c.fill([](float x, float y) { return distance::roundedRect(x, y, 6, 4, 90, 156, 6); }, kOutline);
  c.fill([](float x, float y) { return distance::roundedRect(x, y, 9, 7, 87, 153, 4); },
         [](float x, float) { return Rgba::mix(Rgba::hex("aab4bf"), Rgba::hex("7d8894"), (x - 9) / 78); });
  // Three drawers, each with a handle.
  for (int i = 0; i < 3; ++i) {
    // The drawers start at 14, 61 and 108 and are 40 high, so the last ends at 148, inside the
    // body's edge at 153.
    float top = 14 + i * 47.0f;
    c.stroke([=](float x, float y) { return distance::roundedRect(x, y, 15, top, 81, top + 40, 3); }, 2,
             kOutline);
    c.fill([=](float x, float y) { return distance::capsule(x, y, 38, top + 12, 58, top + 12, 3); }, kOutline);
  }
  return c;
}

} // namespace

std::vector<ArtCell> drawSceneryArt() {
  return {{"scenery_cloud", cloud(), 1.0}, {"scenery_plant", plant(), 1.0}, {"scenery_cabinet", cabinet(), 1.0}};
}
