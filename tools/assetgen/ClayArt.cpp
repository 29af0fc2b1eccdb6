/*
 * Describes still pictures as lists of coloured shapes around a centre point, with y running down,
 * and rasterises them at a series of halving sizes. stillPictures() builds the list, partly
 * through helpers for shapes that recur with other colours and sizes. drawPictures() joins it with
 * skeletonCellPictures() and paints each picture once per level, while pictureNames() walks the
 * same two lists in the same order. The order of layers within a picture matters, as later shapes
 * lie over earlier ones: caps over rock, sails over masts.
 */
#include "ClayArt.h"

#include "ClayPainting.h"
#include "CreatureArt.h"

namespace clayart {

namespace {

const Rgba kDark(0.16f, 0.13f, 0.11f), kWhite(1, 1, 1);

// `lean` shifts the top of the trunk sideways, and the crown with it; a negative value leans left.
Picture palmTree(const char *name, float lean) {
  const Rgba trunk = hex("c7845c"), leaf = hex("00966a");
  std::vector<Layer> layers{{capsule(0, 90, lean, -50, 9), trunk}};
  for (int i = 0; i < 5; ++i) {
    // The angles run from 198 to 342 degrees in steps of 36, which is the upper half circle with y
    // down. The tips end at y -5 + 45 * sin(a), so even the middle one, at -50, hangs below the
    // crown at -55 and the leaves droop.
    const float a = (float)M_PI * (1.1f + 0.2f * i);
    layers.push_back({capsule(lean, -55, lean + 70 * std::cos(a), -45 + 45 * std::sin(a) + 40, 10),
                      i % 2 ? leaf : lighter(leaf, 0.2f)});
  }
  return {name, 180, 220, layers};
}

// A hill with a pale cap: one, three or a range of peaks.
Picture mountain(const char *name, const char *rock, const char *cap, int peaks) {
  std::vector<Layer> layers;
  // The peaks share a width of 240. Two of them give a step of 120 and centres at -60 and 60, with
  // tops at -90 and -65. Each base reaches 0.9 of a step to either side, so neighbours overlap and
  // no gap shows between them.
  const float step = 240.0f / peaks;
  for (int i = 0; i < peaks; ++i) {
    const float x = -120 + step * (i + 0.5f), top = -90.0f + 25 * (i % 2);
    layers.push_back({polygon({{x - step * 0.9f, 90}, {x, top}, {x + step * 0.9f, 90}}), hex(rock)});
    layers.push_back({polygon({{x - step * 0.25f, top + 35}, {x, top}, {x + step * 0.25f, top + 35}}),
                      hex(cap)});
  }
  return {name, 260, 200, layers};
}

Picture planet(const char *name, const char *body, const char *band, int size) {
  // Leaves a margin of 5% of the size on each side; size 160 gives radius 72.
  const float r = size * 0.45f;
  std::vector<Layer> layers{{ellipse(0, 0, r, r), hex(body)}};
  // `band` may be null for a plain disc. The stripes' far corners lie at about 0.93 and 0.86 of
  // the radius, so they stay inside the disc; wider stripes would stick out past its edge.
  if (band) {
    layers.push_back({rect(-r * 0.9f, -r * 0.25f, r * 0.9f, -r * 0.1f, 4), hex(band)});
    layers.push_back({rect(-r * 0.8f, r * 0.2f, r * 0.8f, r * 0.32f, 4), hex(band)});
  }
  layers.push_back({ellipse(-r * 0.35f, -r * 0.35f, r * 0.2f, r * 0.15f), lighter(hex(body), 0.3f)});
  return {name, size, size, layers};
}

Picture rockLump(const char *name, const char *colour, int width, int height) {
  // The outline is given in fractions of these half sizes, so one lump stretches to any
  // proportion: 110 by 80 gives 49.5 and 33.6.
  const float hw = width * 0.45f, hh = height * 0.42f;
  return {name, width, height,
          {{polygon({{-hw, hh}, {-hw * 0.8f, -hh * 0.3f}, {-hw * 0.2f, -hh}, {hw * 0.6f, -hh * 0.7f},
                     {hw, hh * 0.2f}, {hw * 0.7f, hh}}),
            hex(colour)},
           {ellipse(-hw * 0.2f, -hh * 0.3f, hw * 0.2f, hh * 0.15f), lighter(hex(colour), 0.25f)}}};
}

Picture ship(const char *name, const char *hull, const char *sail, int width, int masts) {
  const float hw = width * 0.45f;
  std::vector<Layer> layers{{polygon({{-hw, 20}, {hw, 10}, {hw * 0.75f, 70}, {-hw * 0.8f, 70}}), hex(hull)}};
  for (int i = 0; i < masts; ++i) {
    // Spreads the masts evenly over the middle half of the width: two on a width of 240 stand at
    // -54 and 54, three on 320 at -72, 0 and 72. The max() avoids a division by zero for a single
    // mast, which would stand at the left end.
    const float x = -hw * 0.5f + i * hw / std::max(1, masts - 1);
    layers.push_back({rect(x - 3, -90, x + 3, 20, 1), darker(hex(hull), 0.7f)});
    layers.push_back({rect(x - 34, -80, x + 34, -30, 6), hex(sail)});
    layers.push_back({rect(x - 28, -26, x + 28, 10, 6), hex(sail)});
  }
  return {name, width, 200, layers};
}

} // namespace

std::vector<Picture> stillPictures() {
  std::vector<Picture> out;
  out.push_back(palmTree("clay_palm_tree_1", 20));
  out.push_back(palmTree("clay_palm_tree_2", -24));
  {
    const Rgba leaf = hex("00966a");
    std::vector<Layer> layers;
    for (int i = 0; i < 6; ++i) {
      // Six leaves from 189 to 351 degrees, 32.4 apart, fan upwards from one root. The ellipse
      // added after the loop covers the point where they meet.
      const float a = (float)M_PI * (1.05f + 0.18f * i);
      layers.push_back({capsule(0, 40, 60 * std::cos(a), 40 + 60 * std::sin(a), 9),
                        i % 2 ? leaf : lighter(leaf, 0.2f)});
    }
    layers.push_back({ellipse(0, 42, 18, 10), hex("c7845c")});
    out.push_back({"clay_palm_bush_1", 140, 110, layers});
  }
  {
    std::vector<distance::Point> arms, shadow;
    for (int i = 0; i < 10; ++i) {
      // Ten points 36 degrees apart, alternating between radius 40 and 16, make five arms, and the
      // -0.5 turns the first one straight up. The shadow reuses the same points, slightly wider
      // and squashed to half the height, so it matches the star's outline.
      const float a = (float)M_PI * (i / 5.0f - 0.5f), r = i % 2 ? 16.0f : 40.0f;
      arms.push_back({r * std::cos(a), r * std::sin(a)});
      shadow.push_back({r * std::cos(a) * 1.05f, r * std::sin(a) * 0.5f});
    }
    out.push_back({"clay_sea_star_2", 100, 100,
                   {{polygon(arms), hex("fa9500")}, {ellipse(0, 0, 10, 10), hex("dfba80")}}});
    out.push_back({"clay_sea_star_shadow_2", 100, 60, {{polygon(shadow), Rgba(0, 0, 0, 0.4f)}}});
  }
  out.push_back({"clay_tricorn", 120, 70,
                 {{polygon({{-56, 20}, {0, -30}, {56, 20}, {0, 30}}), hex("987150")},
                  {ellipse(0, -2, 30, 20), darker(hex("987150"), 0.85f)},
                  {rect(-40, 14, 40, 20, 2), hex("e8d9a8")}}});
  out.push_back({"clay_crate", 110, 110,
                 {{rect(-50, -50, 50, 50, 4), hex("9a704b")},
                  {rect(-44, -44, 44, 44, 2), hex("c9954c")},
                  {capsule(-42, -42, 42, 42, 6), hex("9a704b")},
                  {capsule(-42, 42, 42, -42, 6), hex("9a704b")}}});
  {
    std::vector<Layer> layers{{ellipse(0, 10, 56, 38), hex("c69045")}};
    // Four slanting ridges, 12 apart, each rising by 4 from left to right.
    for (int i = 0; i < 4; ++i)
      layers.push_back({capsule(-40, -10.0f + i * 12, 40, -14.0f + i * 12, 3), hex("ffbb01")});
    out.push_back({"clay_brain_coral1", 130, 100, layers});
  }
  {
    std::vector<Layer> layers{{capsule(0, 56, 0, 20, 6), darker(hex("ec9500"), 0.8f)}};
    layers.push_back({ellipse(0, -10, 56, 44), hex("ec9500")});
    // Five ribs spread from one point at the bottom to x -44, -22, 0, 22 and 44 at the top.
    for (int i = -2; i <= 2; ++i)
      layers.push_back({capsule(0, 30, i * 22.0f, -44, 2), darker(hex("ec9500"), 0.75f)});
    out.push_back({"clay_fan_coral", 130, 130, layers});
  }
  {
    std::vector<Layer> layers;
    for (int i = 0; i < 3; ++i) {
      // Three tubes 30 apart, the middle one 16 lower than its neighbours. The dark ellipse at
      // each top makes the tube look hollow.
      const float x = -30.0f + i * 30, top = -40.0f + 16 * (i % 2);
      layers.push_back({capsule(x, 50, x, top, 13), hex("e4d600")});
      layers.push_back({ellipse(x, top, 8, 4), darker(hex("e4d600"), 0.6f)});
    }
    out.push_back({"clay_tube_sponge1", 110, 130, layers});
  }
  out.push_back(rockLump("clay_rock1", "95a0ac", 110, 80));
  out.push_back(rockLump("clay_rock2", "a4adb8", 90, 90));
  out.push_back({"clay_hook_1", 70, 120,
                 {{rect(-22, 20, 22, 56, 6), hex("6f6c61")},
                  {capsule(0, 20, 0, -20, 4), hex("999580")},
                  {capsule(0, -20, -16, -40, 4), hex("999580")},
                  {capsule(-16, -40, -4, -52, 4), hex("999580")}}});
  out.push_back({"clay_flintlock_pistol_3", 140, 80,
                 {{capsule(-50, -10, 50, -10, 8), hex("f4c84a")},
                  {polygon({{-56, -18}, {-20, -18}, {-30, 34}, {-56, 30}}), hex("b48665")},
                  {rect(-20, -6, -8, 10, 2), darker(hex("b48665"), 0.7f)}}});
  out.push_back(mountain("clay_mountain1", "858589", "d2c7ae", 1));
  out.push_back(mountain("clay_mountain3", "666256", "d3c7b2", 2));
  out.push_back(mountain("clay_mountain4", "666256", "d3c7b2", 3));
  out.push_back(mountain("clay_mountain6", "897c70", "d0c8b3", 4));
  out.push_back({"clay_volcano3", 240, 180,
                 {{polygon({{-110, 80}, {-24, -60}, {24, -60}, {110, 80}}), hex("785e4a")},
                  {polygon({{-24, -60}, {0, -40}, {24, -60}, {12, -20}, {-12, -20}}), hex("e2572a")},
                  {ellipse(0, -74, 18, 10), Rgba(0.6f, 0.58f, 0.55f, 0.8f)}}});
  for (const char *name : {"clay_cloud1", "clay_cloud2"}) {
    // Index 10 is the digit right after "clay_cloud", so a name with a longer or shorter stem
    // would break this test.
    const bool wide = name[10] == '2';
    out.push_back({name, wide ? 240 : 180, 100,
                   {{ellipse(-40, 10, 50, 30), hex("a9a49b")},
                    {ellipse(10, -10, 50, 38), lighter(hex("a9a49b"), 0.2f)},
                    {ellipse(wide ? 70.0f : 50.0f, 14, 44, 28), hex("a9a49b")}}});
  }
  out.push_back({"clay_pirate_flag", 160, 110,
                 {{rect(-74, -48, 74, 48, 2), hex("313338")},
                  {ellipse(0, -8, 18, 16), hex("d0c9b4")},
                  {capsule(-26, 20, 26, 36, 4), hex("d0c9b4")},
                  {capsule(-26, 36, 26, 20, 4), hex("d0c9b4")},
                  {ellipse(-7, -10, 4, 4), hex("313338")},
                  {ellipse(7, -10, 4, 4), hex("313338")}}});
  out.push_back({"clay_treasure_map", 150, 110,
                 {{rect(-68, -48, 68, 48, 6), hex("c7a786")},
                  {capsule(-50, 30, -10, -10, 2), darker(hex("c7a786"), 0.7f)},
                  {capsule(30, 10, 46, 26, 4), hex("dc5c43")},
                  {capsule(46, 10, 30, 26, 4), hex("dc5c43")}}});
  // The roof comes after the wall and reaches down to y 0, past the wall's top at -10, so no gap
  // shows between them.
  out.push_back({"clay_hut_angle", 200, 180,
                 {{rect(-70, -10, 70, 80, 4), hex("dbb989")},
                  {polygon({{-96, 0}, {0, -84}, {96, 0}}), darker(hex("dbb989"), 0.85f)},
                  {rect(-16, 30, 16, 80, 8), kDark}}});
  out.push_back({"clay_cannonball", 60, 60,
                 {{ellipse(0, 0, 26, 26), hex("97959a")}, {ellipse(-8, -8, 7, 5), lighter(hex("97959a"), 0.4f)}}});
  out.push_back({"clay_rum", 60, 130,
                 {{rect(-24, -10, 24, 56, 10), hex("aa895d")},
                  {rect(-8, -56, 8, -8, 3), hex("aa895d")},
                  {rect(-20, 8, 20, 36, 3), hex("e4cfad")}}});
  out.push_back(ship("clay_tall_ship", "ac7962", "e1dbbb", 240, 2));
  out.push_back(ship("clay_tall_ship_big", "bb845c", "c8b498", 320, 3));
  out.push_back({"clay_barrel_2", 90, 110,
                 {{ellipse(0, 0, 40, 50), hex("986846")},
                  {rect(-40, -30, 40, -24, 2), hex("908f8e")},
                  {rect(-40, 24, 40, 30, 2), hex("908f8e")}}});
  {
    std::vector<Layer> layers;
    for (int i = 0; i < 5; ++i) {
      // Blades 20 apart lean left and right in turn by 12, with tops at -60, -48, -36, -60 and
      // -48. The ellipse added last hides their roots.
      const float x = -40.0f + i * 20;
      layers.push_back({capsule(x, 70, x + (i % 2 ? 12.0f : -12.0f), -60.0f + 12 * (i % 3), 7),
                        i % 2 ? hex("009a7f") : lighter(hex("009a7f"), 0.2f)});
    }
    layers.push_back({ellipse(0, 70, 50, 10), hex("a2a4b5")});
    out.push_back({"clay_sea_grass_3", 120, 160, layers});
  }
  out.push_back(planet("clay_earth5", "1b3e7f", nullptr, 160));
  // These add to the planet just pushed, so they have to follow its push_back directly; another
  // picture in between would get the land instead.
  out.back().layers.push_back({ellipse(-20, 10, 30, 22), hex("397861")});
  out.back().layers.push_back({ellipse(30, -30, 20, 14), hex("397861")});
  // The ring is drawn twice: the full ellipse behind the ball, then a flat strip across its front,
  // so that it seems to pass around the planet.
  out.push_back({"clay_saturn", 240, 140,
                 {{ellipse(0, 0, 110, 22), hex("ad8657")},
                  {ellipse(0, 0, 54, 54), hex("95725b")},
                  {rect(-100, -4, 100, 6, 4), hex("ad8657")}}});
  out.push_back(planet("clay_mars", "a74937", nullptr, 100));
  out.push_back(rockLump("clay_asteroid1", "9b7f68", 100, 90));
  out.push_back(rockLump("clay_asteroid2", "7a7b79", 90, 100));
  for (const char *name : {"clay_asteroids1", "clay_asteroids2"}) {
    std::vector<Layer> layers;
    for (int i = 0; i < 5; ++i) {
      // Index 14 is the digit after "clay_asteroids". For '2' the heights change sign, so -18 and
      // 20 become 18 and -20 and the second group is the first one flipped upside down.
      const float x = -60.0f + i * 30, y = (i % 2 ? 20.0f : -18.0f) * (name[14] == '2' ? -1 : 1);
      layers.push_back({ellipse(x, y, 18.0f + 4 * (i % 3), 14.0f + 3 * (i % 2)), i % 2 ? hex("9b7f68") : hex("7a7b79")});
    }
    out.push_back({name, 180, 110, layers});
  }
  out.push_back(planet("clay_moon", "757879", nullptr, 110));
  out.back().layers.push_back({ellipse(18, 14, 12, 10), darker(hex("757879"), 0.8f)});
  out.push_back(planet("clay_uranus", "9ebabd", "bbbfc0", 120));
  out.push_back(planet("clay_venus", "e9872e", "e79829", 110));
  out.push_back(planet("clay_neptune", "407da2", "86a2b4", 120));
  out.push_back(planet("clay_jupiter", "b79c6c", "876348", 200));
  out.push_back(planet("clay_mercury", "8c694d", "b58e3a", 80));
  {
    std::vector<Layer> layers{{rect(-190, -140, 190, 140, 0), hex("1c1816")}};
    for (int i = 0; i < 24; ++i) {
      // Multiplying and wrapping scatters the stars without a random source, so each run draws the
      // same sky. Star 1 lands at (-73, -59); star 4 wraps, 388 to 48 and 244 to 4, and lands at
      // (-122, -116). Positions stay within the backdrop's 190 and 140.
      const float x = -170.0f + (i * 97 % 340), y = -120.0f + (i * 61 % 240);
      layers.push_back({ellipse(x, y, 3, 3), kWhite});
    }
    out.push_back({"clay_space_background2", 400, 300, layers});
  }
  return out;
}

std::vector<ArtCell> drawPictures() {
  std::vector<ArtCell> cells;
  // The divisor that the smallest level needs: a size that is a multiple of it halves without a
  // remainder down to kCreatureLastLevel.
  const int whole = 1 << kCreatureLastLevel;
  std::vector<Picture> all = stillPictures();
  for (Picture &picture : skeletonCellPictures())
    all.push_back(picture);
  for (const Picture &picture : all) {
    Picture padded = picture;
    // Rounds up to the next multiple of `whole`. If that were 16, a width of 180 would become 195
    // / 16 * 16 = 192, and shifting it right by 4 would give exactly 12. Without the padding the
    // shift would cut off part of a pixel and the levels would no longer match in proportion.
    padded.width = (picture.width + whole - 1) / whole * whole;
    padded.height = (picture.height + whole - 1) / whole * whole;
    for (int level = kCreatureFirstLevel; level <= kCreatureLastLevel; ++level) {
      // Two to the power of -level, the same halving as the shifts below, so the shapes shrink in
      // step with the canvas: level 2 gives 0.25.
      const float scale = std::ldexp(1.0f, -level);
      Canvas canvas(padded.width >> level, padded.height >> level);
      paint(padded, canvas, scale);
      cells.push_back({picture.name + "_dip" + std::to_string(level), canvas, scale});
    }
  }
  return cells;
}

std::vector<std::string> pictureNames() {
  std::vector<std::string> names;
  // Must visit the same sources as drawPictures(), or the names and the drawn cells no longer
  // agree. These are base names, without the "_dip" suffix and level.
  for (const Picture &picture : stillPictures())
    names.push_back(picture.name);
  for (const Picture &picture : skeletonCellPictures())
    names.push_back(picture.name);
  return names;
}

} // namespace clayart
