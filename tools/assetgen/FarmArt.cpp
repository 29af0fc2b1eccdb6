/*
 * Describes a set of pictures as layered distance shapes, paints them at a run of halving sizes,
 * and builds jointed skeletons that carry the painted parts. One table, kKinds, drives the moving
 * kinds: its rows give the body and part pictures, the bones, the natural sizes and the blink cell
 * names, while the still pictures are written out by hand. Pictures and skeletons meet by name
 * alone, so a cell named in kindSkeleton has to match a name that bodyPicture or partPictures
 * gives. Picture lists are rebuilt on request from constant data, so the public functions can be
 * called in any order.
 */
#include "FarmArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include "CreatureArt.h"
#include "Distance.h"
#include "SkeletonParts.h"

namespace farmart {

namespace {

// Signed distance to an outline, in picture units from the centre: negative inside, zero on the
// edge, positive outside. x grows to the right and y downwards, so roofs and heads have negative
// y.
typedef std::function<float(float x, float y)> Shape;

// One coat of colour over the layers before it. Its alpha carries over to the rim, since darker()
// leaves alpha alone.
struct Layer {
  Shape shape;
  Rgba colour;
};

// Layers painted back to front about the picture's centre, each with a
// dark rim.
struct Picture {
  // The name has no level suffix; drawPictures adds "_dip" and the level.
  std::string name;
  // Full size in pixels at scale 1. Shapes count from the centre, so a width of 140 spans -70 to
  // 70.
  int width, height;
  std::vector<Layer> layers;
};

// Scales the point to a unit circle and turns the result back into units by the smaller radius.
// This is exact for a circle and falls short of the true distance along the longer axis. With
// radii 40 and 20, a point 6 units past the long end gives (46 / 40 - 1) * 20 = 3, so a rim of 3
// comes out 6 wide there. Both radii must be above zero because they are divisors.
Shape ellipse(float cx, float cy, float rx, float ry) {
  return [=](float x, float y) {
    const float nx = (x - cx) / rx, ny = (y - cy) / ry;
    return (std::sqrt(nx * nx + ny * ny) - 1.0f) * std::min(rx, ry);
  };
}
// A thick line from a to b with round ends. The radius r reaches past both end points, so the
// whole length is the distance between them plus 2r.
Shape capsule(float ax, float ay, float bx, float by, float r) {
  return [=](float x, float y) { return distance::capsule(x, y, ax, ay, bx, by, r); };
}
// The corners are copied into the returned function, which outlives this call and its argument.
Shape polygon(std::vector<distance::Point> corners) {
  return [=](float x, float y) { return distance::polygon(x, y, corners); };
}
// Takes two opposite corners, left and top first, rather than a corner and a size.
Shape rect(float x1, float y1, float x2, float y2, float radius = 2) {
  return [=](float x, float y) { return distance::roundedRect(x, y, x1, y1, x2, y2, radius); };
}

Rgba hex(const char *text) { return Rgba::hex(text); }
// f is the share of brightness kept, so 0.8 is a slight shade and a smaller f is darker. Alpha
// stays as it was.
Rgba darker(const Rgba &c, float f) { return Rgba(c.r * f, c.g * f, c.b * f, c.a); }
Rgba lighter(const Rgba &c, float f) {
  return Rgba(c.r + (1 - c.r) * f, c.g + (1 - c.g) * f, c.b + (1 - c.b) * f, c.a);
}

const Rgba kWhite(1, 1, 1), kPupil(0.08f, 0.07f, 0.1f), kWood = Rgba::hex("8a6a44");

// ---- The still pictures: buildings, crops, drifters and cells ----

std::vector<Picture> stillPictures() {
  // Each entry is a name, a full size and its layers, back to front. The names matter beyond
  // drawing: naturalSize finds a still look by taking "_base" off a definition name and comparing
  // the rest with these.
  std::vector<Picture> out;
  const Rgba corn = hex("ebbd46"), stalk = hex("5e7b4b"), hay = hex("d5b372");
  const Rgba cellWall = hex("f5c43d"), glass = hex("e8f4f8").withAlpha(0.85f);
  // Sizes leave room beside the shapes for the rim: half of 140 is 70, and the envelope's 62 plus
  // a rim of 3 ends at 65.
  out.push_back({"hot_air_balloon", 140, 190,
                 {{ellipse(0, -30, 62, 66), hex("f5f5f5")},
                  {rect(-8, -96, 8, 36, 6), hex("d43a2f")},
                  {polygon({{-40, 20}, {40, 20}, {16, 60}, {-16, 60}}), hex("e05a3a")},
                  {rect(-18, 70, 18, 92, 4), kWood}}});
  out.push_back({"mail_parachute", 120, 150,
                 {{ellipse(0, -40, 56, 30), hex("e8e0cc")},
                  {capsule(-50, -34, -14, 40, 2), darker(kWood, 0.8f)},
                  {capsule(50, -34, 14, 40, 2), darker(kWood, 0.8f)},
                  {rect(-22, 36, 22, 70, 4), hex("a99675")}}});
  out.push_back({"bomb", 60, 130,
                 {{ellipse(0, 10, 24, 50), hex("669a4c")},
                  {polygon({{-22, -40}, {22, -40}, {14, -60}, {-14, -60}}), darker(hex("669a4c"), 0.7f)}}});
  // The puffs are translucent and overlap, so where they cross, several coats and their rims lie
  // on top of each other.
  out.push_back({"crop_duster_dust", 160, 110,
                 {{ellipse(-30, 0, 50, 36), Rgba(1, 1, 1, 0.6f)},
                  {ellipse(30, -6, 46, 40), Rgba(1, 1, 1, 0.6f)},
                  {ellipse(0, 14, 60, 30), Rgba(1, 1, 1, 0.5f)}}});
  // The milk is painted after the glass, 3 units in from its sides, and starts at -4 where the
  // glass body starts at -20, which leaves a clear band below the neck. The cap comes last to
  // cover the top of the neck.
  out.push_back({"glass_milk_bottle", 50, 110,
                 {{rect(-20, -20, 20, 50, 10), glass},
                  {rect(-10, -50, 10, -14, 4), glass},
                  {rect(-17, -4, 17, 46, 8), kWhite},
                  {rect(-11, -54, 11, -46, 3), hex("4b7fc8")}}});
  out.push_back({"glass_milk_bottle_case", 200, 130,
                 {{rect(-92, -30, 92, 60, 4), hex("dedede")},
                  {rect(-80, -56, -40, -20, 8), glass},
                  {rect(-20, -56, 20, -20, 8), glass},
                  {rect(40, -56, 80, -20, 8), glass}}});
  out.push_back({"milking_stool", 100, 90,
                 {{rect(-44, -36, 44, -22, 6), hex("b09b6e")},
                  {capsule(-30, -20, -40, 40, 5), darker(hex("b09b6e"), 0.8f)},
                  {capsule(30, -20, 40, 40, 5), darker(hex("b09b6e"), 0.8f)},
                  {capsule(0, -20, 0, 40, 5), darker(hex("b09b6e"), 0.8f)}}});
  out.push_back({"military_facility", 300, 170,
                 {{rect(-140, -40, 140, 78), hex("917965")},
                  {rect(-100, -74, 20, -40), darker(hex("917965"), 0.85f)},
                  {rect(70, -80, 90, -40), hex("606060")},
                  {rect(-30, 20, 30, 78), hex("4a4a40")}}});
  out.push_back({"military_lab", 260, 170,
                 {{rect(-120, -40, 120, 78), hex("fffffe")},
                  {ellipse(0, -40, 70, 40), hex("e0e4e8")},
                  {rect(-90, 0, -50, 30), hex("8fb8d8")},
                  {rect(50, 0, 90, 30), hex("8fb8d8")}}});
  out.push_back({"silo", 110, 280,
                 {{rect(-46, -100, 46, 136, 4), hex("c8c8c8")},
                  {ellipse(0, -100, 46, 34), lighter(hex("c8c8c8"), 0.3f)},
                  {rect(-46, -40, 46, -34), darker(hex("c8c8c8"), 0.8f)},
                  {rect(-46, 40, 46, 46), darker(hex("c8c8c8"), 0.8f)}}});
  out.push_back({"silo_walkway", 220, 60,
                 {{rect(-106, -6, 106, 6), hex("c8c8c8")},
                  {capsule(-100, -26, 100, -26, 3), darker(hex("c8c8c8"), 0.7f)}}});
  out.push_back({"barn", 260, 230,
                 {{rect(-116, -30, 116, 110), hex("ba2909")},
                  {polygon({{-128, -26}, {0, -110}, {128, -26}}), darker(hex("ba2909"), 0.75f)},
                  {rect(-40, 20, 40, 110), kWhite},
                  {rect(-34, 26, 34, 110), darker(hex("ba2909"), 0.85f)}}});
  out.push_back({"farmhouse", 240, 210,
                 {{rect(-100, -20, 100, 100), hex("ddc012")},
                  {polygon({{-116, -16}, {0, -100}, {116, -16}}), hex("7a3a22")},
                  {rect(-70, 10, -30, 50), hex("8fb8d8")},
                  {rect(20, 30, 60, 100), hex("6b4a2a")}}});
  out.push_back({"scarecrow", 130, 220,
                 {{capsule(0, -60, 0, 104, 5), kWood},
                  {capsule(-60, -30, 60, -30, 5), kWood},
                  {rect(-30, -40, 30, 40, 6), hex("82abce")},
                  {ellipse(0, -66, 22, 22), hay},
                  {polygon({{-36, -80}, {36, -80}, {0, -106}}), hex("505788")}}});
  out.push_back({"corn_kernel_2", 30, 36, {{ellipse(0, 2, 12, 15), corn}}});
  out.push_back({"corn_kernel_group", 80, 60,
                 {{ellipse(-20, 6, 12, 15), corn}, {ellipse(4, -6, 12, 15), corn}, {ellipse(24, 8, 12, 15), corn}}});
  out.push_back({"corncob", 60, 170,
                 {{ellipse(0, 0, 24, 76), corn},
                  {polygon({{-28, 40}, {-4, 80}, {-30, 80}}), stalk},
                  {polygon({{28, 40}, {4, 80}, {30, 80}}), stalk}}});
  out.push_back({"corncob_blank", 60, 170, {{ellipse(0, 0, 22, 76), hex("dbd2b2")}}});
  out.push_back({"corn_stalk_cornless", 110, 320,
                 {{capsule(0, -150, 0, 150, 6), stalk},
                  {capsule(0, 40, -44, -20, 5), lighter(stalk, 0.2f)},
                  {capsule(0, 0, 46, -70, 5), lighter(stalk, 0.2f)}}});
  // The first three layers and the size equal those of corn_stalk_cornless, so the two pictures
  // differ by the cob alone and one can take the other's place without a shift. Change both
  // together.
  out.push_back({"corn_stalk", 110, 320,
                 {{capsule(0, -150, 0, 150, 6), stalk},
                  {capsule(0, 40, -44, -20, 5), lighter(stalk, 0.2f)},
                  {capsule(0, 0, 46, -70, 5), lighter(stalk, 0.2f)},
                  {ellipse(16, -20, 12, 34), corn}}});
  out.push_back({"weevil_egg", 30, 40, {{ellipse(0, 0, 12, 17), hex("dcd5bd")}}});
  out.push_back({"grain_mite_egg", 30, 36, {{ellipse(0, 0, 12, 15), hex("d4cbbd")}}});
  out.push_back({"round_hay", 140, 140,
                 {{ellipse(0, 0, 64, 64), hay},
                  {ellipse(0, 0, 40, 40), darker(hay, 0.9f)},
                  {ellipse(0, 0, 16, 16), darker(hay, 0.8f)}}});
  out.push_back({"rec_hay", 160, 90,
                 {{rect(-74, -38, 74, 38, 6), hay},
                  {rect(-40, -38, -34, 38, 1), darker(hay, 0.7f)},
                  {rect(34, -38, 40, 38, 1), darker(hay, 0.7f)}}});
  out.push_back({"cell_1", 200, 190,
                 {{ellipse(0, 0, 94, 88), cellWall}, {ellipse(0, 0, 84, 78), lighter(cellWall, 0.5f)},
                  {ellipse(10, -6, 26, 24), hex("ada03f")}}});
  // Same size and wall as cell_1 but without the inner body, so the two line up.
  out.push_back({"cell_1_empty", 200, 190,
                 {{ellipse(0, 0, 94, 88), cellWall}, {ellipse(0, 0, 84, 78), lighter(cellWall, 0.55f)}}});
  {
    std::vector<Layer> layers;
    // Centres run -80, -40, 0, 40, 80 across and switch between -30 and 30 down. Wall and inside
    // are added together for one cell before the next, so a later cell overlaps its neighbour
    // whole; adding the walls first would merge the insides.
    for (int i = 0; i < 5; ++i) {
      const float x = -80.0f + 40 * i, y = i % 2 ? 30.0f : -30.0f;
      layers.push_back({ellipse(x, y, 44, 42), cellWall});
      layers.push_back({ellipse(x, y, 36, 34), lighter(cellWall, 0.5f)});
    }
    out.push_back({"cell_cluster", 260, 170, layers});
  }
  out.push_back({"amyloplast", 120, 90, {{ellipse(0, 0, 54, 38), hex("abb24c")}, {ellipse(-10, -4, 20, 14), lighter(hex("abb24c"), 0.4f)}}});
  out.push_back({"mitochondria", 150, 80,
                 {{ellipse(0, 0, 70, 34), hex("9e5946")}, {capsule(-50, 0, 50, 0, 4), lighter(hex("9e5946"), 0.4f)}}});
  out.push_back({"nucleus", 130, 130, {{ellipse(0, 0, 60, 60), hex("ada03f")}, {ellipse(10, -8, 20, 20), darker(hex("ada03f"), 0.7f)}}});
  out.push_back({"vacuole", 140, 120, {{ellipse(0, 0, 66, 54), hex("4393d0").withAlpha(0.8f)}}});
  out.push_back({"golgi_1", 150, 100,
                 {{capsule(-56, -20, 56, -20, 9), hex("a7622b")},
                  {capsule(-50, 4, 50, 4, 9), hex("a7622b")},
                  {capsule(-40, 28, 40, 28, 9), hex("a7622b")}}});
  return out;
}

// ---- The kinds drawn with skeletons ----

enum Build { ANIMAL, PERSON, BIRD, BUG, PLANE, DRONE, MOTHERSHIP, WINDMILL, TRACTOR, CRAWLER, SAUCER };

// One row of the table from which a moving kind's pictures, bones and natural size are made.
struct Kind {
  // Names the skeleton and also starts the names of its cells, as in "goat_body" and "goat_leg".
  // Some branches compare it with fixed names, so renaming a row can change its look as well.
  const char *skeleton;
  Build build;
  // Size of the body picture. The bones are placed by fractions of it too, so a new size moves
  // legs, wings and eye along with the body.
  int width, height;
  // Six hex digits each. What the second colour paints depends on the build: the muzzle of an
  // animal, the head of a person or the wings of a plane.
  const char *body, *second;
  const char *blink; // the blink cell over its eye; null: none
  // Adds the pack to an animal's or bird's body, a "smoke_emit" bone and a "fly" track on the
  // torso. A bird with a jetpack also goes without walking legs.
  bool jetpack;
  // Adds "run" tracks to the torso and the legs. The leg part applies to builds that walks()
  // accepts, other than the tractor.
  bool runs;
};

// Rows are filled by position, so a field added in the middle of Kind shifts the values after it.
// Rows may share a blink cell, as uf_pig and uf_pig_jet do; the first of them gives the cell its
// colour.
const Kind kKinds[] = {
    {"ufo_topdown", SAUCER, 160, 160, "b8c4cc", "7fd0ff", nullptr, false, false},
    {"uf_pig", ANIMAL, 170, 110, "ffb0a4", "e88a80", "uf_pig_eye_blink", false, false},
    {"uf_chicken", BIRD, 90, 100, "cfa15e", "d22e1e", "uf_chicken_eye_blink", false, false},
    {"uf_chicken_glide", BIRD, 120, 90, "cfa15e", "d22e1e", "uf_chicken_eye_blink", false, false},
    {"goat", ANIMAL, 160, 130, "c6c6c6", "8a8a8a", "goat_eye_blink", false, false},
    {"uf_cow", ANIMAL, 220, 150, "c9ae91", "3c2c22", "uf_cow_eye_blink", false, false},
    {"farmer", PERSON, 80, 190, "4e5993", "d8b48a", "farmer_eye_blink", false, true},
    {"farmer_milking", PERSON, 90, 170, "4e5993", "d8b48a", "farmer_eye_blink", false, true},
    {"cowboy", PERSON, 80, 190, "636d83", "8a5a30", "cowboy_eye_blink", false, true},
    {"golden_eagle", BIRD, 200, 110, "7e5e43", "f0c040", "golden_eagle_eye_blink", false, false},
    {"crow", BIRD, 130, 80, "2c3140", "4a4a4a", "crow_eye_blink", false, false},
    {"firefly_quick", BUG, 60, 40, "fee373", "4a4030", nullptr, false, false},
    {"firefly_long", BUG, 60, 40, "fee373", "4a4030", nullptr, false, false},
    {"firefly_glow", BUG, 60, 40, "fee373", "4a4030", nullptr, false, false},
    {"firefly_on", BUG, 60, 40, "fee373", "4a4030", nullptr, false, false},
    {"firefly_single", BUG, 60, 40, "fee373", "4a4030", nullptr, false, false},
    {"maize_weevil", BUG, 70, 40, "8e7551", "5a4a34", nullptr, false, false},
    {"biplane", PLANE, 260, 110, "366ccd", "e8e8e8", nullptr, false, false},
    {"cowplane", PLANE, 260, 120, "bc0000", "ffffff", nullptr, false, false},
    {"military_plane", PLANE, 300, 100, "60823a", "3a4a2a", nullptr, false, false},
    {"alien_drone", DRONE, 160, 90, "b50c0c", "9ef0a0", nullptr, false, false},
    {"alien_drone_trac", DRONE, 160, 130, "b50c0c", "f0f08a", nullptr, false, false},
    {"alien_mothership", MOTHERSHIP, 420, 160, "b98dd5", "9ef0a0", nullptr, false, false},
    {"uf_chicken_jet", BIRD, 100, 110, "cfa15e", "d22e1e", "uf_chicken_eye_blink", true, false},
    {"uf_pig_jet", ANIMAL, 170, 120, "ffb0a4", "e88a80", "uf_pig_eye_blink", true, false},
    {"goat_jet", ANIMAL, 160, 140, "c6c6c6", "8a8a8a", "goat_eye_blink", true, false},
    {"uf_cow_jet", ANIMAL, 220, 160, "c9ae91", "3c2c22", "uf_cow_eye_blink", true, false},
    {"windmill", WINDMILL, 200, 300, "856c48", "e8dcc0", nullptr, false, false},
    {"tractor", TRACTOR, 200, 140, "eb3c17", "303030", nullptr, false, false},
    {"weevil_larva", CRAWLER, 90, 40, "dbdbdb", "8a6a44", nullptr, false, false},
    {"grain_mite5", CRAWLER, 50, 40, "d1c4ac", "7a6a50", nullptr, false, false},
};

// The tractor counts because its torso has a "walk" track, but it has wheels, so code that makes
// legs excludes it by hand. Birds are left out here though they get walking legs in kindSkeleton:
// their "walk" moves wing and legs while the torso has no such track.
bool walks(Build b) { return b == ANIMAL || b == PERSON || b == TRACTOR || b == CRAWLER; }
// A jetpack lets an animal fly as well as walk, so goat_jet gets both torso tracks. Drones, the
// mothership and the saucer are not counted and keep to "idle".
bool flies(const Kind &k) { return k.build == BIRD || k.build == BUG || k.build == PLANE || k.jetpack; }

Picture bodyPicture(const Kind &k) {
  const Rgba body = hex(k.body), second = hex(k.second);
  // Half the size less 6 units, so that a shape reaching a full hw or hh still has room for its
  // rim. A cow of 220 by 150 gives hw 104 and hh 69. Kinds with a head or nose face right, towards
  // positive x.
  const float hw = k.width * 0.5f - 6, hh = k.height * 0.5f - 6;
  std::vector<Layer> layers;
  // There is no default, so a new Build without a case here gives a body picture with no layers.
  switch (k.build) {
  case SAUCER:
    layers = {{ellipse(0, 0, hw, hh), body}, {ellipse(0, 0, hw * 0.45f, hh * 0.45f), second}};
    break;
  case ANIMAL:
    // The parts overlap so that no gap shows at the neck. For the cow the trunk ends at -15.6 + 78
    // = 62.4 while the head starts at 67.6 - 31.2 = 36.4.
    layers = {{ellipse(-hw * 0.15f, hh * 0.1f, hw * 0.75f, hh * 0.55f), body},
              {ellipse(hw * 0.65f, -hh * 0.3f, hw * 0.3f, hh * 0.35f), body},
              {ellipse(hw * 0.85f, -hh * 0.2f, hw * 0.14f, hh * 0.14f), second}};
    // Finds uf_cow and uf_cow_jet. The names cowboy and cowplane also hold "cow", but their builds
    // never come to this case.
    if (std::string(k.skeleton).find("cow") != std::string::npos)
      layers.push_back({ellipse(-hw * 0.3f, 0, hw * 0.2f, hh * 0.25f), second});
    // Added last so that the pack lies over the trunk, behind the head.
    if (k.jetpack)
      layers.push_back({rect(-hw * 0.4f, -hh * 0.95f, hw * 0.1f, -hh * 0.35f, 6), hex("707880")});
    break;
  case PERSON:
    // The trunk stops at half of hh because the legs are cells of their own, hung below it by
    // kindSkeleton.
    layers = {{rect(-hw * 0.6f, -hh * 0.35f, hw * 0.6f, hh * 0.5f, 8), body},
              {ellipse(0, -hh * 0.6f, hw * 0.5f, hh * 0.22f), second},
              {rect(-hw * 0.9f, -hh, hw * 0.9f, -hh * 0.8f, 4),
               std::string(k.skeleton) == "cowboy" ? hex("8a5a30") : hex("d8c070")}};
    break;
  case BIRD:
    layers = {{ellipse(-hw * 0.1f, hh * 0.1f, hw * 0.7f, hh * 0.55f), body},
              {ellipse(hw * 0.55f, -hh * 0.35f, hw * 0.3f, hh * 0.35f), body},
              {polygon({{hw * 0.8f, -hh * 0.45f}, {hw, -hh * 0.3f}, {hw * 0.8f, -hh * 0.15f}}), hex("f0b030")},
              {ellipse(hw * 0.55f, -hh * 0.8f, hw * 0.12f, hh * 0.12f), second}};
    if (k.jetpack)
      layers.push_back({rect(-hw * 0.5f, -hh * 0.8f, 0, -hh * 0.2f, 6), hex("707880")});
    break;
  case BUG:
    // The fireflies' bodies are lightened by 0.3 while the weevil keeps its plain colour. The
    // second colour is the head.
    layers = {{ellipse(-hw * 0.3f, 0, hw * 0.6f, hh * 0.7f),
               std::string(k.skeleton) == "maize_weevil" ? body : lighter(body, 0.3f)},
              {ellipse(hw * 0.5f, 0, hw * 0.4f, hh * 0.6f), second}};
    break;
  case PLANE:
    layers = {{capsule(-hw * 0.85f, 0, hw * 0.8f, 0, hh * 0.3f), body},
              {rect(-hw * 0.1f, -hh * 0.9f, hw * 0.25f, hh * 0.9f, 4), second},
              {polygon({{-hw, -hh * 0.8f}, {-hw * 0.7f, -hh * 0.2f}, {-hw, 0}}), body},
              {ellipse(hw * 0.3f, -hh * 0.35f, hw * 0.12f, hh * 0.2f), hex("8fb8d8")}};
    if (std::string(k.skeleton) == "cowplane")
      layers.push_back({ellipse(-hw * 0.3f, 0, hw * 0.12f, hh * 0.2f), hex("202020")});
    break;
  case DRONE:
    layers = {{ellipse(0, -hh * 0.1f, hw, hh * 0.4f), body}, {ellipse(0, -hh * 0.4f, hw * 0.4f, hh * 0.4f), second}};
    // The beam is part of the body picture, so it moves with the drone and needs no bone. It
    // widens from 0.3 to 0.6 of hw on its way down to the full hh, and its half alpha lets what
    // lies behind show through.
    if (std::string(k.skeleton) == "alien_drone_trac")
      layers.push_back({polygon({{-hw * 0.3f, hh * 0.2f}, {hw * 0.3f, hh * 0.2f}, {hw * 0.6f, hh}, {-hw * 0.6f, hh}}),
                        hex("f0f08a").withAlpha(0.5f)});
    break;
  case MOTHERSHIP:
    layers = {{ellipse(0, 0, hw, hh * 0.45f), body},
              {ellipse(0, -hh * 0.35f, hw * 0.35f, hh * 0.5f), second},
              {rect(-hw * 0.7f, -4, hw * 0.7f, 4, 2), darker(body, 0.7f)}};
    break;
  case WINDMILL:
    // The cap has to stay under the sails' hub. At a height of 300, hh is 144 and the cap runs
    // from -64.8 up to -100.8, while kindSkeleton puts the sails' pivot at -0.3 * 300 = -90.
    layers = {{polygon({{-hw * 0.35f, hh}, {hw * 0.35f, hh}, {hw * 0.18f, -hh * 0.5f}, {-hw * 0.18f, -hh * 0.5f}}), body},
              {polygon({{-hw * 0.25f, -hh * 0.45f}, {hw * 0.25f, -hh * 0.45f}, {0, -hh * 0.7f}}), darker(body, 0.7f)}};
    break;
  case TRACTOR:
    layers = {{rect(-hw * 0.9f, -hh * 0.1f, hw * 0.9f, hh * 0.45f, 6), body},
              {rect(-hw * 0.6f, -hh * 0.8f, 0, -hh * 0.1f, 4), body},
              {rect(-hw * 0.5f, -hh * 0.7f, -hw * 0.1f, -hh * 0.25f, 3), hex("8fb8d8")},
              {rect(hw * 0.5f, -hh * 0.7f, hw * 0.6f, -hh * 0.1f, 2), second}};
    break;
  case CRAWLER:
    // Four overlapping segments at -0.6, -0.2, 0.2 and 0.6 of hw. The last one, on the right, is
    // the head and takes the second colour.
    for (int i = 0; i < 4; ++i)
      layers.push_back({ellipse(-hw * 0.6f + hw * 0.4f * i, 0, hw * 0.3f, hh * 0.6f), i == 3 ? second : body});
    break;
  }
  // kindSkeleton asks for this cell by the same "_body" ending.
  return {std::string(k.skeleton) + "_body", k.width, k.height, layers};
}

// The parts that move: legs, wings, propellers, sails, wheels and the eye.
void partPictures(const Kind &k, std::vector<Picture> &out, std::set<std::string> &blinks) {
  // The conditions below mirror those in kindSkeleton: a part given to a build there needs its
  // picture here under the same name. The blinks set is shared over the whole table by the caller.
  const Rgba body = hex(k.body), second = hex(k.second);
  const std::string n = k.skeleton;
  if (walks(k.build) && k.build != TRACTOR)
    out.push_back({n + "_leg", 24, 60, {{capsule(0, -22, 0, 22, 8), darker(body, 0.8f)}}});
  // For birds without a jetpack this picture serves twice, as the wing and as the walking legs.
  if (k.build == BIRD || k.build == BUG)
    out.push_back({n + "_wing", 80, 40, {{ellipse(0, 0, 34, 14), k.build == BUG ? Rgba(1, 1, 1, 0.6f) : darker(body, 0.85f)}}});
  if (k.build == BUG && n != "maize_weevil")
    out.push_back({n + "_glow", 50, 50, {{ellipse(0, 0, 20, 20), Rgba::hex("fff7a0", 0.7f)}}});
  if (k.build == PLANE)
    out.push_back({n + "_prop", 20, 90, {{ellipse(0, 0, 6, 40), hex("404040")}}});
  // The name is fixed rather than built from the kind, which suits a table with a single windmill.
  // The picture is square because the sails turn about its centre.
  if (k.build == WINDMILL)
    out.push_back({"windmill_sails", 260, 260,
                   {{rect(-8, -124, 8, 124), second}, {rect(-124, -8, 124, 8), second}, {ellipse(0, 0, 16, 16), darker(body, 0.7f)}}});
  if (k.build == TRACTOR)
    out.push_back({n + "_wheel", 70, 70, {{ellipse(0, 0, 30, 30), second}, {ellipse(0, 0, 12, 12), hex("d0a020")}}});
  // The lid's radius of 10 covers the eye's 9, so a closed eye leaves no white at the edge. The
  // pupil sits 2 units to the right, the way the kind faces.
  if (k.blink) {
    out.push_back({n + "_eye", 24, 24, {{ellipse(0, 0, 9, 9), kWhite}, {ellipse(2, 0, 4, 4), kPupil}}});
    // insert() reports true for a name not seen before, so a lid shared by several rows is drawn
    // once, in the first row's body colour.
    if (blinks.insert(k.blink).second)
      out.push_back({k.blink, 24, 24, {{ellipse(0, 0, 10, 10), darker(body, 0.85f)}}});
  }
}

std::vector<Picture> allPictures() {
  // The still pictures come first, then for each row its body and its parts. drawPictures and
  // pictureNames both walk this list, which keeps their names and order in step.
  std::vector<Picture> out = stillPictures();
  std::set<std::string> blinks;
  for (const Kind &k : kKinds) {
    out.push_back(bodyPicture(k));
    partPictures(k, out, blinks);
  }
  return out;
}

void paint(const Picture &picture, Canvas &canvas, float scale) {
  const float hw = picture.width * 0.5f, hh = picture.height * 0.5f;
  for (const Layer &layer : picture.layers) {
    const Shape shape = layer.shape;
    // Turns a canvas pixel into picture units about the centre, and the distance back into canvas
    // pixels. At scale 0.5 and width 64, pixel 16 becomes 16 / 0.5 - 32 = 0, the centre. Without
    // the last factor, distances would be in full-size units and edges would be measured wrongly
    // on the smaller levels.
    auto pixels = [=](float px, float py) { return shape(px / scale - hw, py / scale - hh) * scale; };
    const float rim = 3.0f * scale;
    // Taking the rim off the distance grows the shape by 3 full-size units. This dark coat covers
    // the whole grown shape, so the layer's own colour has to follow it, leaving just the border
    // dark. Doing this layer by layer outlines inner shapes too.
    canvas.fill([=](float px, float py) { return pixels(px, py) - rim; }, darker(layer.colour, 0.55f));
    canvas.fill(pixels, layer.colour);
  }
}

} // namespace

std::vector<ArtCell> drawPictures() {
  std::vector<ArtCell> cells;
  // The largest division the last level makes. Sides that are multiples of it halve without a
  // remainder at each level.
  const int whole = 1 << kCreatureLastLevel;
  for (const Picture &picture : allPictures()) {
    Picture padded = picture;
    // Rounds up to the next multiple of whole. If whole were 8, a width of 90 would become (90 +
    // 7) / 8 * 8 = 96. paint measures from the padded centre, so the extra is split evenly between
    // both sides.
    padded.width = (picture.width + whole - 1) / whole * whole;
    padded.height = (picture.height + whole - 1) / whole * whole;
    for (int level = kCreatureFirstLevel; level <= kCreatureLastLevel; ++level) {
      // Two to the power of minus level, so level 2 gives 0.25 and matches the shift by level in
      // the canvas size.
      const float scale = std::ldexp(1.0f, -level);
      Canvas canvas(padded.width >> level, padded.height >> level);
      paint(padded, canvas, scale);
      cells.push_back({picture.name + "_dip" + std::to_string(level), canvas, scale});
    }
  }
  return cells;
}

std::vector<std::string> pictureNames() {
  // Gives the names without "_dip" and level, and describes the pictures without painting them.
  std::vector<std::string> names;
  for (const Picture &picture : allPictures())
    names.push_back(picture.name);
  return names;
}

// Looks for a renamed kind first, then takes "_base" off the name, and searches the skeleton table
// before the still pictures. "uf_cow_base" gives 220, 150 and true; "barn_base" gives 260, 230 and
// false. The sizes are the ones written in the tables, before drawPictures pads them. When it
// returns false, the three outputs are left untouched.
bool naturalSize(const std::string &definition, int &width, int &height, bool &skeleton) {
  // The farm's kinds whose look is named apart from their stem.
  static const std::pair<const char *, const char *> kLooks[] = {
      {"ufo_top_down_load_base", "ufo_topdown"}, {"windmill_fast_base", "windmill"},
      {"grain_mite_base", "grain_mite5"},        {"cell_cluster_smaller_col_base", "cell_cluster"}};
  std::string look;
  for (const auto &named : kLooks)
    if (definition == named.first)
      look = named.second;
  const std::string suffix = "_base";
  if (look.empty()) {
    // The length test comes first because the subtraction is unsigned and would wrap round for a
    // shorter name. It also refuses a bare "_base", which would leave an empty look.
    if (definition.size() <= suffix.size() ||
        definition.compare(definition.size() - suffix.size(), suffix.size(), suffix) != 0)
      return false;
    look = definition.substr(0, definition.size() - suffix.size());
  }
  for (const Kind &k : kKinds)
    if (look == k.skeleton) {
      width = k.width;
      height = k.height;
      skeleton = true;
      return true;
    }
  // Only the kinds of this world: other worlds share no picture names here.
  static const std::set<std::string> kStill = [] {
    // Built on the first call that gets this far and kept from then on, so that later names of
    // other worlds are refused without making the pictures again.
    std::set<std::string> names;
    for (const Picture &p : stillPictures())
      names.insert(p.name);
    return names;
  }();
  if (!kStill.count(look))
    return false;
  for (const Picture &picture : stillPictures())
    if (picture.name == look) {
      width = picture.width;
      height = picture.height;
      skeleton = false;
      return true;
    }
  return false;
}

std::vector<std::string> blinkCellNames() {
  // A vector with a search, rather than a set, keeps the names in table order while a lid shared
  // by several rows appears once.
  std::vector<std::string> names;
  for (const Kind &k : kKinds)
    if (k.blink && std::find(names.begin(), names.end(), k.blink) == names.end())
      names.push_back(k.blink);
  return names;
}

// The keys are written out and not derived from the tables, and they differ from picture names in
// places: there is a "cell_disp" but the picture is cell_1. A new kind therefore needs its entry
// added by hand.
std::vector<std::pair<std::string, std::string>> strings() {
  return {
      {"goat_disp", "Goat"},
      {"goat_kid_disp", "Goat Kid"},
      {"cow_baby_disp", "Calf"},
      {"farmer_disp", "Farmer"},
      {"cowboy_disp", "Cowboy"},
      {"golden_eagle_disp", "Golden Eagle"},
      {"crow_disp", "Crow"},
      {"firefly_disp", "Firefly"},
      {"maize_weevil_disp", "Maize Weevil"},
      {"hot_air_balloon_disp", "Hot-Air Balloon"},
      {"mail_parachute_disp", "Mail Parachute"},
      {"bomb_disp", "Bomb"},
      {"crop_duster_dust_disp", "Crop Dust"},
      {"biplane_disp", "Biplane"},
      {"cowplane_disp", "Cow Plane"},
      {"military_plane_disp", "Military Plane"},
      {"alien_drone_disp", "Alien Drone"},
      {"alien_mothership_disp", "Alien Mothership"},
      {"chicken_jet_disp", "Jetpack Chicken"},
      {"pig_jet_disp", "Jetpack Pig"},
      {"goat_jet_disp", "Jetpack Goat"},
      {"cow_jet_disp", "Jetpack Cow"},
      {"glass_milk_bottle_disp", "Milk Bottle"},
      {"glass_milk_bottle_case_disp", "Milk Bottle Case"},
      {"milking_stool_disp", "Milking Stool"},
      {"military_facility_disp", "Military Facility"},
      {"military_lab_disp", "Military Lab"},
      {"silo_disp", "Silo"},
      {"silo_walkway_disp", "Silo Walkway"},
      {"windmill_disp", "Windmill"},
      {"barn_disp", "Barn"},
      {"farmhouse_disp", "Farmhouse"},
      {"scarecrow_disp", "Scarecrow"},
      {"corn_kernel_disp", "Corn Kernel"},
      {"corn_kernel_group_disp", "Corn Kernels"},
      {"corncob_disp", "Corncob"},
      {"corncob_blank_disp", "Bare Corncob"},
      {"corn_stalk_disp", "Corn Stalk"},
      {"weevil_egg_disp", "Weevil Egg"},
      {"grain_mite_egg_disp", "Grain Mite Egg"},
      {"amyloplast_disp", "Amyloplast"},
      {"mitochondria_disp", "Mitochondria"},
      {"cell_disp", "Cell"},
      {"cell_cluster_disp", "Cell Cluster"},
      {"nucleus_disp", "Nucleus"},
      {"vacuole_disp", "Vacuole"},
      {"golgi_1_disp", "Golgi Body"},
      {"tractor_disp", "Tractor"},
      {"tractor_runaway_disp", "Runaway Tractor"},
      {"hay_bale_disp", "Hay Bale"},
      {"weevil_larva_disp", "Weevil Larva"},
      {"grain_mite_disp", "Grain Mite"},
  };
}

// ---- Skeletons ----

namespace {

typedef SkeletonFileWriter::SkeletonSpec SkeletonSpec;
typedef SkeletonFileWriter::BoneSpec BoneSpec;
typedef SkeletonFileWriter::CellSpec CellSpec;

using skeletonparts::angleKey;
using skeletonparts::bob;
using skeletonparts::cell;
using skeletonparts::offsetBone;
using skeletonparts::offsetKey;
using skeletonparts::swing;
using skeletonparts::turningBone;

// A full turn each pass, with no easing: sails and propellers.
void spin(BoneSpec &bone, const char *animation) {
  // The middle key lies on the straight line from 0 to 360, so both halves turn at the same speed,
  // and the end angle equals the start, so the loop closes without a jump.
  std::vector<AnimationKey> keys = {angleKey(0, 0), angleKey(0.5f, 180), angleKey(1, 360)};
  // With easing the turn would slow down at the keys, which would show as a hitch twice in each
  // round.
  for (AnimationKey &k : keys)
    k.easeIn = k.easeOut = false;
  bone.tracks.push_back({animation, keys});
}

// Builds the tree root, torso, body, parts. The torso carries the up and down bob and the body a
// slight tilt, so both reach every part below. A moving part hangs from a pivot bone that gives
// its place, while the bone inside it turns. push_back stores a copy, so a bone must have its
// cells, tracks and children before it is added to its parent; later changes to the local would be
// lost.
SkeletonSpec kindSkeleton(const Kind &k) {
  const std::string n = k.skeleton;
  const float w = (float)k.width, h = (float)k.height;
  BoneSpec body = turningBone("body");
  body.cells.push_back(cell(n + "_body", 0, 0, 20));
  swing(body, "idle", -1, 1);
  if (walks(k.build) && k.build != TRACTOR) {
    // Three legs for a crawler, two for a person, and four for the remaining build, the animal.
    const int legs = k.build == CRAWLER ? 3 : (k.build == PERSON ? 2 : 4);
    for (int i = 0; i < legs; ++i) {
      BoneSpec leg = turningBone("leg_" + std::to_string(i + 1), 90, 20);
      // The last number alternates between 25 and 15, on either side of the body's 20, which
      // splits the legs between the two sides of the body.
      leg.cells.push_back(cell(n + "_leg", 20, 0, i % 2 ? 15 : 25));
      // A swing from 0 to 0 gives the leg an "idle" track that holds it still.
      swing(leg, "idle", 0, 0);
      // Neighbouring legs swing in opposite directions: the first goes from -20 to 20 while the
      // second goes from 20 to -20. The run below keeps the same pattern at twice the angle.
      swing(leg, "walk", i % 2 ? 20.0f : -20.0f, i % 2 ? -20.0f : 20.0f);
      if (k.runs)
        swing(leg, "run", i % 2 ? 40.0f : -40.0f, i % 2 ? -40.0f : 40.0f);
      // Two legs stand at 0.15 of the width either side of the centre, the first one in front.
      // More legs are spread evenly from -0.35 to 0.35 of the width: a goat 160 wide has them at
      // -56, about -18.7, about 18.7 and 56.
      const float x = legs == 2 ? (i ? -w * 0.15f : w * 0.15f) : -w * 0.35f + w * 0.7f * i / (legs - 1);
      BoneSpec pivot = offsetBone("leg_pivot_" + std::to_string(i + 1), x, h * 0.3f);
      pivot.children.push_back(leg);
      body.children.push_back(pivot);
    }
  }
  if (k.build == TRACTOR)
    for (int i = 0; i < 2; ++i) {
      BoneSpec wheel = turningBone("wheel_" + std::to_string(i + 1));
      wheel.cells.push_back(cell(n + "_wheel", 0, 0, 30));
      // The wheels have a "walk" track alone, so nothing turns them in "idle".
      spin(wheel, "walk");
      BoneSpec pivot = offsetBone("wheel_pivot_" + std::to_string(i + 1), i ? w * 0.3f : -w * 0.3f, h * 0.3f);
      pivot.children.push_back(wheel);
      body.children.push_back(pivot);
    }
  if (k.build == BIRD || k.build == BUG) {
    BoneSpec wing = turningBone("wing", -10, 20);
    wing.cells.push_back(cell(n + "_wing", 20, 0, 30));
    swing(wing, "idle", -5, 5);
    swing(wing, "fly", -45, 35);
    // The test covers the eagle and the crow as well as the chickens. Bugs and jetpack birds get a
    // wing and no legs.
    if (k.build == BIRD && !k.jetpack) {
      // The chickens walk too.
      swing(wing, "walk", -8, 8);
      for (int i = 0; i < 2; ++i) {
        BoneSpec leg = turningBone("leg_" + std::to_string(i + 1), 90, 16);
        // partPictures draws no "_leg" for birds, so the wing picture stands in, with 10 against
        // the body's 20.
        leg.cells.push_back(cell(n + "_wing", 10, 0, 10));
        swing(leg, "walk", i ? 25.0f : -25.0f, i ? -25.0f : 25.0f);
        BoneSpec pivot = offsetBone("leg_pivot_" + std::to_string(i + 1), i ? -8.0f : 8.0f, h * 0.3f);
        pivot.children.push_back(leg);
        body.children.push_back(pivot);
      }
    }
    BoneSpec pivot = offsetBone("wing_pivot", -w * 0.05f, -h * 0.1f);
    pivot.children.push_back(wing);
    body.children.push_back(pivot);
  }
  if (k.build == BUG && n != "maize_weevil") {
    BoneSpec glow = offsetBone("glow", -w * 0.3f, 0);
    glow.cells.push_back(cell(n + "_glow", 0, 0, 35));
    // The light drifts further on firefly_quick, by 6 units against 2 for the other fireflies.
    bob(glow, "idle", 0, n == "firefly_quick" ? -6.0f : -2.0f);
    body.children.push_back(glow);
  }
  if (k.build == PLANE) {
    BoneSpec prop = turningBone("prop");
    prop.cells.push_back(cell(n + "_prop", 0, 0, 30));
    // The propeller turns in both tracks, so it keeps going whether the plane plays "idle" or
    // "fly".
    spin(prop, "idle");
    spin(prop, "fly");
    // Just ahead of the nose: for a biplane 260 wide the pivot is at 124.8, and the hull in
    // bodyPicture ends near 114.
    BoneSpec pivot = offsetBone("prop_pivot", w * 0.48f, 0);
    pivot.children.push_back(prop);
    body.children.push_back(pivot);
  }
  if (k.build == WINDMILL) {
    BoneSpec sails = turningBone("sails");
    sails.cells.push_back(cell("windmill_sails", 0, 0, 30));
    spin(sails, "idle");
    BoneSpec pivot = offsetBone("sails_pivot", 0, -h * 0.3f);
    pivot.children.push_back(sails);
    body.children.push_back(pivot);
  }
  if (k.blink) {
    // Follows the head that bodyPicture draws. A person's head is above the middle, a farmer's eye
    // being at 8, -57; the other kinds carry theirs at the right end, a cow's at 77, -30. Moving a
    // head there means moving the eye here.
    BoneSpec eye = offsetBone("eye", k.build == PERSON ? w * 0.1f : w * 0.35f, k.build == PERSON ? -h * 0.3f : -h * 0.2f);
    eye.cells.push_back(cell(n + "_eye", 0, 0, 40));
    // The lid shares the eye's bone and place, so it stays on the eye in every movement; its 41 is
    // one above the eye's 40.
    eye.cells.push_back(cell(k.blink, 0, 0, 41));
    body.children.push_back(eye);
  }
  // A bone without a cell: it marks a spot behind the middle of the body and shows nothing itself.
  if (k.jetpack)
    body.children.push_back(offsetBone("smoke_emit", -w * 0.2f, h * 0.1f));
  BoneSpec torso = offsetBone("torso", 0, 0);
  // Negative y is up, so the torso rises by 2 when idle, and by 4, 7 and 5 in the walk, run and
  // fly tracks that a kind has.
  bob(torso, "idle", 0, -2);
  if (walks(k.build))
    bob(torso, "walk", 0, -4);
  if (k.runs)
    bob(torso, "run", 0, -7);
  if (flies(k))
    bob(torso, "fly", 0, -5);
  // Has to come after the last part is added to the body, since the torso takes a copy.
  torso.children.push_back(body);
  SkeletonSpec s;
  s.name = n;
  s.root = offsetBone("root", 0, 0);
  s.root.children.push_back(torso);
  s.eatenDrawOrder = 22;
  return s;
}

} // namespace

std::vector<SkeletonFileWriter::SkeletonSpec> makeSkeletons() {
  // The skeletons follow table order. The row skipped below still gets its body picture from
  // drawPictures and its size from naturalSize.
  std::vector<SkeletonSpec> out;
  for (const Kind &k : kKinds)
    // The loading saucer wears the player's top-down saucer, whose skeleton
    // the player set writes with its walk, run and swim tracks.
    if (std::string(k.skeleton) != "ufo_topdown")
      out.push_back(kindSkeleton(k));
  return out;
}

} // namespace farmart
