/*
 * Paints a 128 by 128 block in greys, back to front: a dark rounded plate, a lighter face 5 units
 * inside it that darkens downwards, then a thin outline on that face.
 */
#include "CampaignArt.h"

#include "Distance.h"

namespace {

Canvas block() {
  Canvas c(128, 128);
  c.fill([](float x, float y) { return distance::roundedRect(x, y, 1, 1, 127, 127, 10); }, Rgba::hex("5a5a5a"));
  // Light from above: a brighter face over a darker base.
  c.fill([](float x, float y) { return distance::roundedRect(x, y, 6, 6, 122, 122, 7); },
         [](float, float y) { return Rgba::mix(Rgba::hex("f4f4f4"), Rgba::hex("b8b8b8"), (y - 6) / 116); });
  c.stroke([](float x, float y) { return distance::roundedRect(x, y, 14, 14, 114, 114, 5); }, 2, Rgba::hex("d0d0d0"));
  return c;
}

} // namespace

std::vector<ArtCell> drawCampaignArt() { return {{"campaign_block", block(), 1.0}}; }
