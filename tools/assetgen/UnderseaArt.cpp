/*
 * Draws a set of sea creatures, craft and ruins from code, and supplies their skeletons, sounds
 * and display names. Single-picture objects are composed by hand, while a table of kinds drives
 * the body picture, the moving parts and the bones, each choosing its shapes by the kind's build.
 * Pictures and skeletons are tied together by name alone: a bone's cell names the skeleton plus a
 * suffix such as _body or _fin, so the condition that draws a part must match the one that adds
 * its bone. Nothing mutable is kept between calls; the pictures are rebuilt from the tables each
 * time.
 */
#include "UnderseaArt.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "CreatureArt.h"
#include "Distance.h"
#include "LayeredArt.h"
#include "SkeletonParts.h"
#include "SoundSet.h"
#include "data/XmlElement.h"

namespace underseaart {

namespace {

typedef SkeletonFileWriter::SkeletonSpec SkeletonSpec;
typedef SkeletonFileWriter::BoneSpec BoneSpec;
typedef SkeletonFileWriter::CellSpec CellSpec;

using layeredart::capsule;
using layeredart::darker;
using layeredart::ellipse;
using layeredart::Layer;
using layeredart::lighter;
using layeredart::Picture;
using layeredart::polygon;
using layeredart::rect;
using layeredart::Shape;
using skeletonparts::angleKey;
using skeletonparts::bob;
using skeletonparts::cell;
using skeletonparts::offsetBone;
using skeletonparts::offsetKey;
using skeletonparts::swing;
using skeletonparts::turningBone;
using soundset::effect;
using soundset::kRate;

Rgba hex(const char *text) { return Rgba::hex(text); }

const Rgba kWhite(1, 1, 1), kPupil(0.08f, 0.07f, 0.1f), kDark(0.2f, 0.16f, 0.12f);

// ---- The still things and the drifters ----

// A branching coral: a trunk and forked arms, different per index.
Picture coral(int index) {
  const Rgba red = hex("b1350e");
  // Index 3 stands upright; 1 leans its top 12 units to the left and 5 leans it 12 to the right.
  const float lean = (index - 3) * 6.0f;
  std::vector<Layer> layers{{capsule(0, 60, lean, -10, 9), red}};
  // Indexes 1 to 5 get 3, 4, 2, 3 and 4 arms. They start at y 30 and climb 22 units each, first
  // right, then left, since y grows downward.
  for (int i = 0; i < 2 + index % 3; ++i) {
    const float y = 30.0f - i * 22.0f, side = i % 2 ? -1.0f : 1.0f;
    layers.push_back({capsule(lean * 0.5f, y, side * (30 + 4 * index), y - 30, 6), red});
    // The upper half of the arm starts where the lower half ended and bends back towards the
    // trunk: for index 1 it goes from x 34 in to 25.
    layers.push_back({capsule(side * (30 + 4 * index), y - 30, side * (22 + 3 * index), y - 56, 5),
                      lighter(red, 0.15f)});
  }
  return {"red_coral_" + std::to_string(index), 120, 140, layers, true};
}

// A temple, a tower or a domed house of the sunken city.
Picture building(int index) {
  const Rgba stone = hex("e1d9cb"), shade = darker(stone, 0.75f);
  std::vector<Layer> layers;
  // Index 1 is the temple, 2 the tower, and any other index falls through to the domed house.
  if (index == 1) {
    layers = {{rect(-90, 40, 90, 60), stone},
              {polygon({{-96, -40}, {0, -80}, {96, -40}}), stone},
              {rect(-92, -42, 92, -32), shade}};
    // Five columns 14 wide and 36 apart, from x -80 to 78, which keeps them on the base that runs
    // from -90 to 90.
    for (int i = 0; i < 5; ++i)
      layers.push_back({rect(-80.0f + i * 36, -32, -66.0f + i * 36, 40), stone});
  } else if (index == 2) {
    layers = {{rect(-50, -70, 50, 60), stone}, {polygon({{-60, -70}, {0, -110}, {60, -70}}), shade}};
    for (int i = 0; i < 3; ++i)
      layers.push_back({rect(-10, -50.0f + i * 36, 10, -30.0f + i * 36, 8), darker(stone, 0.5f)});
  } else {
    layers = {{rect(-80, -20, 80, 60), stone}, {ellipse(0, -20, 60, 50), lighter(stone, 0.2f)}};
    // Added after the dome, whose lower half reaches down to y 30 and would otherwise cover the
    // top of the door.
    layers.push_back({rect(-16, 20, 16, 60, 12), darker(stone, 0.5f)});
  }
  return {"building_" + std::to_string(index), 200, 230, layers, true};
}

// Each entry gives a name, a width and height, and layers painted in order, so later shapes cover
// earlier ones. Coordinates are measured from the picture's centre with y downward: the column,
// 200 high, runs from -96 to 96. naturalSize looks these pictures up by name and reports their
// width and height, so changing either changes its answer.
std::vector<Picture> stillPictures() {
  std::vector<Picture> out;
  const Rgba gold = hex("f8c937"), stone = hex("c1bab4"), polyp = hex("9f9889");
  const Rgba jelly = hex("daf1f1").withAlpha(0.8f), wood = hex("7d624c"), sail = hex("800607");
  out.push_back({"feta_cheese", 90, 60,
                 {{rect(-40, -26, 40, 26, 6), hex("ffffed")},
                  {ellipse(-14, -6, 6, 5), darker(hex("ffffed"), 0.88f)},
                  {ellipse(16, 8, 5, 4), darker(hex("ffffed"), 0.88f)}},
                 true});
  {
    std::vector<Layer> layers;
    for (int i = 0; i < 5; ++i) {
      // Feet stand at x -48 to 48; the factor 0.8 below draws the tops inward, and the tops
      // alternate between y -20 and -32.
      const float x = -48.0f + i * 24, top = -20.0f - 12 * (i % 2);
      layers.push_back({capsule(x, 44, x * 0.8f, top, 6), polyp});
      layers.push_back({ellipse(x * 0.8f, top - 6, 11, 9), lighter(polyp, 0.3f)});
    }
    out.push_back({"polyp_group", 130, 110, layers, true});
  }
  for (int i = 1; i <= 5; ++i)
    out.push_back(coral(i));
  out.push_back({"column", 60, 200,
                 {{rect(-20, -90, 20, 90), stone},
                  {rect(-28, -96, 28, -80), lighter(stone, 0.2f)},
                  {rect(-28, 80, 28, 96), lighter(stone, 0.2f)},
                  {rect(-8, -78, -4, 78), darker(stone, 0.8f)},
                  {rect(4, -78, 8, 78), darker(stone, 0.8f)}},
                 true});
  out.push_back({"platform", 220, 70,
                 {{rect(-104, -10, 104, 30), stone}, {rect(-84, -30, 84, -8), lighter(stone, 0.15f)}},
                 true});
  out.push_back({"cracked_mirror", 90, 120,
                 {{ellipse(0, 0, 40, 54), gold},
                  {ellipse(0, 0, 30, 44), hex("f8f0b1")},
                  {capsule(-12, -30, 6, 4, 1.5f), kDark},
                  {capsule(6, 4, -4, 34, 1.5f), kDark},
                  {capsule(6, 4, 22, 10, 1.5f), kDark}},
                 true});
  {
    std::vector<distance::Point> teeth;
    for (int i = 0; i < 24; ++i) {
      // Points lie 15 degrees apart and change radius in pairs: 0 and 1 at 44, 2 and 3 at 34, and
      // so on. Four points make one tooth, so 24 make six with flat tops.
      const float a = (float)M_PI * i / 12, r = (i / 2) % 2 ? 34.0f : 44.0f;
      teeth.push_back({r * std::cos(a), r * std::sin(a)});
    }
    out.push_back({"gear", 100, 100,
                   {{polygon(teeth), gold}, {ellipse(0, 0, 12, 12), darker(gold, 0.45f)}}, true});
  }
  out.push_back({"helmet", 100, 90,
                 {{ellipse(0, 4, 38, 34), hex("fad644")},
                  {rect(-44, 24, 44, 34), darker(hex("fad644"), 0.8f)},
                  {capsule(-30, -34, 30, -34, 7), sail},
                  {rect(-10, -4, 10, 26, 3), kDark}},
                 true});
  out.push_back({"pottery_shard", 90, 70,
                 {{polygon({{-40, -20}, {10, -30}, {40, -8}, {24, 28}, {-30, 22}}), hex("bd5e22")},
                  {polygon({{-34, -2}, {30, -4}, {28, 6}, {-32, 8}}), hex("3a271b")}},
                 true});
  out.push_back({"ship_boat", 220, 120,
                 {{polygon({{-100, -4}, {100, -14}, {70, 44}, {-80, 40}}), wood},
                  {capsule(-10, -6, 30, -50, 4), darker(wood, 0.7f)},
                  {polygon({{28, -48}, {60, -30}, {24, -20}}), sail}},
                 true});
  {
    std::vector<Layer> layers{{polygon({{-108, -10}, {108, -20}, {80, 46}, {-90, 42}}), wood},
                              {rect(-80, 4, 70, 10), sail}};
    for (int i = 0; i < 6; ++i)
      layers.push_back({capsule(-70.0f + i * 26, 14, -80.0f + i * 26, 44, 2), darker(wood, 0.6f)});
    out.push_back({"warship_boat", 230, 120, layers, true});
  }
  out.push_back({"sandal", 110, 50,
                 {{capsule(-40, 8, 40, 8, 12), hex("5b432f")},
                  {capsule(-10, -8, 10, 8, 3), lighter(hex("5b432f"), 0.3f)},
                  {capsule(14, -8, 28, 8, 3), lighter(hex("5b432f"), 0.3f)}},
                 true});
  {
    const Rgba straw = hex("b3a88c");
    std::vector<Layer> layers{{polygon({{-40, -30}, {40, -30}, {30, 34}, {-30, 34}}), straw}};
    for (int i = 0; i < 4; ++i)
      layers.push_back({rect(-36, -22.0f + i * 14, 36, -19.0f + i * 14, 1), darker(straw, 0.75f)});
    out.push_back({"single_use_basket", 90, 80, layers, true});
  }
  {
    std::vector<Layer> layers;
    for (int i = 0; i < 6; ++i) {
      // Each turn drops 14 units, 7 across the front and 7 back in a darker shade. The back stroke
      // ends at the next turn's start, so the wire looks unbroken.
      const float y = -40.0f + i * 14;
      layers.push_back({capsule(-22, y, 22, y + 7, 4), gold});
      layers.push_back({capsule(22, y + 7, -22, y + 14, 4), darker(gold, 0.8f)});
    }
    out.push_back({"spring", 60, 110, layers, true});
  }
  out.push_back({"trident_head", 100, 110,
                 {{rect(-30, 10, 30, 20), gold},
                  {polygon({{-6, 12}, {0, -48}, {6, 12}}), gold},
                  {polygon({{-34, 12}, {-30, -34}, {-24, 12}}), gold},
                  {polygon({{24, 12}, {30, -34}, {34, 12}}), gold},
                  {rect(-5, 18, 5, 48), darker(gold, 0.7f)}},
                 true});
  for (int i = 1; i <= 3; ++i)
    out.push_back(building(i));
  out.push_back({"colossus", 120, 240,
                 {{ellipse(0, -90, 16, 18), gold},
                  {rect(-26, -70, 26, 20, 6), gold},
                  {capsule(24, -60, 46, -108, 7), gold},
                  {capsule(-24, -60, -36, 0, 7), gold},
                  {capsule(-14, 20, -20, 104, 9), darker(gold, 0.85f)},
                  {capsule(14, 20, 20, 104, 9), darker(gold, 0.85f)}},
                 true});
  {
    const Rgba sand = hex("d5ccbd");
    std::vector<Layer> layers{{rect(-110, -40, 110, 50, 20), sand}};
    // Two rows of seven openings: x runs from -84 to 84 in steps of 28, and the second row sits 40
    // units below the first.
    for (int row = 0; row < 2; ++row)
      for (int i = 0; i < 7; ++i)
        layers.push_back({capsule(-84.0f + i * 28, -14.0f + row * 40, -84.0f + i * 28, -2.0f + row * 40, 8),
                          darker(sand, 0.55f)});
    out.push_back({"colosseum", 240, 110, layers, true});
  }
  out.push_back({"at_rock_entity_1", 140, 100,
                 {{polygon({{-60, 30}, {-50, -20}, {-10, -42}, {40, -30}, {62, 10}, {44, 40}}),
                   hex("918170")},
                  {polygon({{-30, -18}, {0, -32}, {20, -20}, {-10, -8}}), lighter(hex("918170"), 0.2f)}},
                 true});
  // The drifters, drawn as one picture each for their swaying sheets.
  {
    std::vector<Layer> layers{{ellipse(0, -20, 44, 32), jelly}};
    for (int i = 0; i < 5; ++i)
      layers.push_back({capsule(-30.0f + i * 15, 6, -34.0f + i * 16, 56, 3), jelly});
    layers.push_back({rect(-40, -4, 40, 4, 3), darker(jelly, 0.85f)});
    out.push_back({"barrel_jelly", 100, 120, layers, false});
  }
  {
    std::vector<distance::Point> star;
    for (int i = 0; i < 16; ++i) {
      // Radii alternate between 34 and 16 every 22.5 degrees, so the 16 points give eight pointed
      // arms.
      const float a = (float)M_PI * i / 8, r = i % 2 ? 16.0f : 34.0f;
      star.push_back({r * std::cos(a), r * std::sin(a)});
    }
    out.push_back({"ephyrae", 80, 80, {{polygon(star), jelly}, {ellipse(0, 0, 10, 10), lighter(jelly, 0.4f)}},
                   false});
  }
  out.push_back({"diatom", 80, 80,
                 {{ellipse(0, 0, 34, 34), hex("6aa653")},
                  {ellipse(0, 0, 24, 24), lighter(hex("6aa653"), 0.3f)},
                  {ellipse(0, 0, 10, 10), darker(hex("6aa653"), 0.7f)}},
                 true});
  out.push_back({"last_years_toga", 110, 130,
                 {{polygon({{-40, -56}, {34, -56}, {48, 58}, {-46, 54}}), hex("eeebe4")},
                  {capsule(-20, -46, -26, 48, 2), darker(hex("eeebe4"), 0.8f)},
                  {capsule(8, -46, 14, 50, 2), darker(hex("eeebe4"), 0.8f)}},
                 true});
  {
    std::vector<Layer> layers{{capsule(0, 56, 0, -20, 9), polyp}};
    for (int i = 0; i < 6; ++i) {
      // The angles run from 0.15 to 0.85 of a half turn, 27 to 153 degrees, an even fan about the
      // vertical. The sine is subtracted below so that the arms point up.
      const float a = (float)M_PI * (0.15f + 0.14f * i);
      layers.push_back({capsule(0, -20, -40 * std::cos(a), -20 - 40 * std::sin(a), 4), lighter(polyp, 0.25f)});
    }
    out.push_back({"coral_polyp", 100, 130, layers, true});
  }
  return out;
}

// ---- The kinds drawn with skeletons ----

enum Build { FISH, LONG_FISH, TALL_FISH, SQUID, COPEPOD, SHELL, WINGED_SNAIL, MERFOLK, SEAHORSE,
             SUB, DIVER, WRECK_SUB, AIRSHIP, WRECK_AIRSHIP, BIRD, SHIP, SOLDIER, CENTAUR };

// One row of the table below. The rows are filled by position, so a field added or moved here must
// be added or moved in each row too.
struct Kind {
  // The skeleton's name and the prefix of its part pictures; naturalSize matches it against a
  // definition without its _base ending.
  const char *skeleton;
  // Hex colour strings: the main colour, then the one for details such as belly, arms or sails.
  const char *body, *second;
  Build build;
  // The closed eye's picture name, or null for a kind that doesn't blink.
  const char *blink;
  // Adds an airbubble bone near the front of the body.
  bool bubbles;
  // The size of the body picture, from which kindSkeleton also places the bones.
  int width, height;
};

// The row order sets the order of the kinds' pictures, skeletons and blink names. A blink name
// needs a build for which hasEye is true; otherwise blinkCellNames would list a picture that
// partPictures never draws.
const Kind kKinds[] = {
    {"copepod", "4ea582", "2f6b4f", COPEPOD, nullptr, false, 90, 60},
    {"cuttlefish", "8c8576", "5d584e", SQUID, "cuttlefish_eye_blink", false, 180, 90},
    {"goatfish", "847879", "72393d", FISH, "goatfish_eye_blink", true, 190, 90},
    {"catfish", "ad692b", "c1ac98", FISH, "catfish_eye_blink", true, 210, 100},
    {"sea_butterfly", "b9a012", "494943", WINGED_SNAIL, nullptr, false, 120, 90},
    {"scallop", "b2a892", "8a8170", SHELL, nullptr, false, 110, 100},
    {"hippocampus", "ecad29", "b07f16", SEAHORSE, "hippocampus_eye_blink", false, 150, 180},
    {"triton", "627748", "9e7c54", MERFOLK, "triton_eye_blink", true, 200, 150},
    {"tiny_triton", "cb5a39", "e9ad9b", MERFOLK, "tiny_triton_eye_blink", true, 150, 110},
    {"ratfish", "493924", "ccc6c2", FISH, "ratfish_eye_blink", true, 200, 80},
    {"sand_smelt", "9dacb8", "738390", LONG_FISH, "sand_smelt_eye_blink", false, 200, 60},
    {"wolfshark", "727075", "8b6270", LONG_FISH, nullptr, false, 260, 100},
    {"dercetis", "a89a82", "605b51", LONG_FISH, "dercetis_eye_blink", true, 260, 70},
    {"scylla", "8b6270", "b3b3b3", MERFOLK, "scylla_eye_blink", true, 240, 180},
    {"zeus_faber", "bda658", "8a7638", TALL_FISH, "zeus_faber_eye_blink", false, 180, 150},
    {"submarine", "f8c937", "7d624c", SUB, nullptr, true, 240, 110},
    {"giant_submarine", "f8c937", "7d624c", SUB, nullptr, true, 300, 130},
    {"diver", "dfae31", "405fa3", DIVER, nullptr, true, 200, 110},
    {"submarine_bur", "f8c937", "7d624c", WRECK_SUB, nullptr, false, 240, 120},
    {"giant_sub_bur", "f8c937", "7d624c", WRECK_SUB, nullptr, false, 300, 140},
    {"at_airship_bur", "f8c937", "7d624c", WRECK_AIRSHIP, nullptr, false, 260, 140},
    {"griffin", "805235", "d9b36c", BIRD, "griffin_eye_blink", false, 220, 140},
    {"siren", "936030", "615c59", MERFOLK, "siren_eye_blink", false, 200, 150},
    {"mech_gull", "f8c937", "c89e19", BIRD, nullptr, false, 180, 100},
    {"at_airship", "f8c937", "7d624c", AIRSHIP, nullptr, false, 260, 160},
    {"flying_fish", "6880a3", "4c596a", BIRD, nullptr, false, 170, 90},
    {"ship", "7d624c", "800607", SHIP, nullptr, false, 240, 200},
    {"warship", "7d624c", "800607", SHIP, nullptr, false, 280, 200},
    {"soldier", "f8c937", "8a0608", SOLDIER, nullptr, false, 100, 180},
    {"centaur", "664c37", "f8c937", CENTAUR, nullptr, false, 220, 200},
};

// Decides both the legs and the walk track, so a walking build gets the two together.
bool walks(Build b) { return b == SOLDIER || b == CENTAUR; }
// Wrecks lie tilted and get idle tracks but no movement tracks.
bool wrecked(Build b) { return b == WRECK_SUB || b == WRECK_AIRSHIP; }
// Chosen by name and not by build: the two kinds have different builds, and others of those builds
// may go without a jaw.
bool biter(const Kind &k) {
  return std::string(k.skeleton) == "cuttlefish" || std::string(k.skeleton) == "zeus_faber";
}
// Lists the builds without an eye, so a newly added build gets one unless it is named here.
bool hasEye(Build b) { return !wrecked(b) && b != SUB && b != AIRSHIP && b != SHIP && b != SHELL; }

// The body picture of a kind, facing right.
Picture bodyPicture(const Kind &k) {
  const Rgba body = hex(k.body), second = hex(k.second);
  // Half extents that leave a margin inside the picture: 8 percent of the width on each side and
  // 10 percent of the height above and below. A goatfish of 190 by 90 gets 79.8 and 36. The shapes
  // below are fractions of these, so one case serves kinds of different sizes.
  const float hw = k.width * 0.42f, hh = k.height * 0.4f;
  const std::string name = std::string(k.skeleton) + "_body";
  std::vector<Layer> layers;
  // There is no default: a build without a case would yield a picture with no layers. Moving parts
  // such as fins, legs and sails are left out here because partPictures draws them.
  switch (k.build) {
  case FISH:
  case LONG_FISH:
  case TALL_FISH:
    // The three fish builds share these shapes and differ through the width and height of their
    // rows.
    layers = {{ellipse(0, 0, hw, hh), body}, {ellipse(-hw * 0.1f, hh * 0.35f, hw * 0.7f, hh * 0.45f), second}};
    break;
  case SQUID:
    layers = {{ellipse(-hw * 0.2f, 0, hw * 0.75f, hh), body}};
    // The arms start 0.27 of hh apart and end 0.33 apart, so they spread a little towards the
    // front.
    for (int i = 0; i < 4; ++i)
      layers.push_back({capsule(hw * 0.4f, -hh * 0.4f + i * hh * 0.27f, hw, -hh * 0.5f + i * hh * 0.33f, 5),
                        second});
    break;
  case COPEPOD:
    layers = {{ellipse(0, 0, hw * 0.7f, hh * 0.7f), body},
              {capsule(hw * 0.4f, -hh * 0.3f, hw, -hh, 2), second},
              {capsule(hw * 0.4f, -hh * 0.2f, hw, -hh * 0.2f, 2), second}};
    break;
  case SHELL:
    layers = {{polygon({{-hw, hh}, {-hw * 0.9f, -hh * 0.4f}, {0, -hh}, {hw * 0.9f, -hh * 0.4f}, {hw, hh}}), body}};
    // Five ribs spread from the bottom centre, their tips running from -0.8 to 0.8 of hw.
    for (int i = -2; i <= 2; ++i)
      layers.push_back({capsule(0, hh, i * hw * 0.4f, -hh * 0.6f, 2), darker(body, 0.8f)});
    break;
  case WINGED_SNAIL:
    layers = {{ellipse(-hw * 0.5f, -hh * 0.3f, hw * 0.5f, hh * 0.5f), body},
              {ellipse(hw * 0.5f, -hh * 0.3f, hw * 0.5f, hh * 0.5f), body},
              {ellipse(0, hh * 0.3f, hw * 0.3f, hh * 0.5f), second}};
    break;
  case MERFOLK:
    layers = {{capsule(-hw * 0.8f, hh * 0.2f, 0, hh * 0.1f, hh * 0.35f), second},
              {rect(-hw * 0.05f, -hh * 0.6f, hw * 0.45f, hh * 0.3f, 8), body},
              {ellipse(hw * 0.35f, -hh * 0.8f, hh * 0.25f, hh * 0.25f), lighter(body, 0.2f)}};
    break;
  case SEAHORSE:
    layers = {{capsule(0, hh, 0, -hh * 0.3f, hw * 0.35f), body},
              {ellipse(hw * 0.3f, -hh * 0.7f, hw * 0.45f, hh * 0.25f), body},
              {capsule(-hw * 0.2f, -hh * 0.4f, -hw * 0.5f, -hh * 0.9f, 6), second}};
    break;
  case SUB:
  case WRECK_SUB:
    // The wreck has the same picture as the working craft; kindSkeleton tells them apart by the
    // tilt and the missing movement.
    layers = {{capsule(-hw * 0.7f, 0, hw * 0.7f, 0, hh * 0.6f), body},
              {rect(-hw * 0.2f, -hh, hw * 0.2f, -hh * 0.4f, 6), second},
              {ellipse(-hw * 0.3f, 0, hh * 0.18f, hh * 0.18f), lighter(body, 0.6f)},
              {ellipse(hw * 0.2f, 0, hh * 0.18f, hh * 0.18f), lighter(body, 0.6f)}};
    break;
  case AIRSHIP:
  case WRECK_AIRSHIP:
    layers = {{ellipse(0, -hh * 0.3f, hw, hh * 0.6f), body},
              {rect(-hw * 0.35f, hh * 0.45f, hw * 0.35f, hh * 0.9f, 4), second},
              {capsule(-hw * 0.2f, hh * 0.2f, -hw * 0.2f, hh * 0.5f, 2), second},
              {capsule(hw * 0.2f, hh * 0.2f, hw * 0.2f, hh * 0.5f, 2), second}};
    break;
  case DIVER:
    layers = {{capsule(-hw * 0.6f, 0, hw * 0.4f, 0, hh * 0.4f), second},
              {rect(-hw * 0.3f, -hh * 0.7f, hw * 0.1f, -hh * 0.3f, 6), body},
              {ellipse(hw * 0.55f, -hh * 0.1f, hh * 0.42f, hh * 0.42f), body},
              {ellipse(hw * 0.62f, -hh * 0.1f, hh * 0.24f, hh * 0.24f), lighter(second, 0.5f)}};
    break;
  case BIRD:
    // Body, head and beak; the wings are the _fin picture, swung by their own bone.
    layers = {{ellipse(0, 0, hw * 0.7f, hh * 0.5f), body},
              {ellipse(hw * 0.6f, -hh * 0.3f, hh * 0.35f, hh * 0.32f), body},
              {polygon({{hw * 0.85f, -hh * 0.35f}, {hw, -hh * 0.2f}, {hw * 0.8f, -hh * 0.15f}}), second}};
    break;
  case SHIP:
    // Hull and mast alone: the sail is the ship's _tail picture, so that it can sway.
    layers = {{polygon({{-hw, hh * 0.2f}, {hw, hh * 0.1f}, {hw * 0.7f, hh}, {-hw * 0.8f, hh}}), body},
              {rect(-4, -hh, 4, hh * 0.2f), darker(body, 0.7f)}};
    break;
  case SOLDIER:
    layers = {{rect(-hw * 0.5f, -hh * 0.5f, hw * 0.5f, hh * 0.4f, 8), second},
              {ellipse(0, -hh * 0.75f, hw * 0.35f, hh * 0.2f), body},
              {ellipse(-hw * 0.4f, 0, hw * 0.45f, hh * 0.45f), body}};
    break;
  case CENTAUR:
    // One _leg picture is used for the four legs, which kindSkeleton hangs below this body.
    layers = {{ellipse(-hw * 0.2f, hh * 0.2f, hw * 0.7f, hh * 0.35f), body},
              {rect(hw * 0.35f, -hh * 0.7f, hw * 0.7f, hh * 0.1f, 8), lighter(body, 0.3f)},
              {ellipse(hw * 0.52f, -hh * 0.85f, hw * 0.15f, hh * 0.15f), lighter(body, 0.3f)},
              {capsule(hw * 0.35f, -hh * 0.9f, hw * 0.7f, -hh * 0.9f, 4), second}};
    break;
  }
  return {name, k.width, k.height, layers, true};
}

// The parts that move: a tail or propeller, a fin, wing or sail, legs.
void partPictures(const Kind &k, std::vector<Picture> &out) {
  const Rgba body = hex(k.body), second = hex(k.second);
  const std::string n = k.skeleton;
  const float h = k.height * 0.4f;
  // The first matching branch gives the tail's form: a propeller blade, a ship's sail or a forked
  // tail. Soldiers and winged snails match none and get no picture, just as kindSkeleton gives
  // them no tail bone. The forked tail's picture is at least 40 high: a copepod 60 high has h 24,
  // and 1.6 times that would be 38.
  if (k.build == SUB || k.build == AIRSHIP || wrecked(k.build))
    out.push_back({n + "_tail", 40, 60, {{rect(-6, -24, 6, 24, 4), second}}, true});
  else if (k.build == SHIP)
    out.push_back({n + "_tail", 120, 140,
                   {{polygon({{-50, -60}, {50, -50}, {44, 50}, {-44, 56}}), second}}, true});
  else if (k.build != SOLDIER && k.build != WINGED_SNAIL)
    out.push_back({n + "_tail", 80, (int)std::max(40.0f, h * 1.6f),
                   {{polygon({{30, 0}, {-34, -h * 0.7f}, {-24, 0}, {-34, h * 0.7f}}), k.build == BIRD ? second : body}},
                   true});
  // The same builds as in kindSkeleton's fin test; a build added to one and not the other leaves a
  // bone without its picture or a picture without a bone.
  if (k.build == BIRD || k.build == FISH || k.build == LONG_FISH || k.build == TALL_FISH ||
      k.build == MERFOLK)
    out.push_back({n + "_fin", 100, 60,
                   {{ellipse(0, 0, 44, 22), k.build == BIRD ? second : darker(second, 0.9f)}}, true});
  if (walks(k.build))
    out.push_back({n + "_leg", 30, 90, {{capsule(0, -34, 0, 34, 10), darker(body, 0.8f)}}, true});
  if (hasEye(k.build)) {
    out.push_back({n + "_eye", 30, 30, {{ellipse(0, 0, 11, 11), kWhite}, {ellipse(3, 0, 5, 5), kPupil}}, true});
    // The lid's radius of 12 against the eye's 11 lets it cover the white completely.
    if (k.blink)
      out.push_back({k.blink, 30, 30, {{ellipse(0, 0, 12, 12), darker(body, 0.85f)}}, true});
  }
  if (biter(k))
    out.push_back({n + "_jaw", 50, 30, {{ellipse(0, 0, 20, 9), darker(body, 0.7f)}}, true});
}

// The still pictures come first, then for each kind its body followed by its parts.
std::vector<Picture> allPictures() {
  std::vector<Picture> out = stillPictures();
  for (const Kind &k : kKinds) {
    out.push_back(bodyPicture(k));
    partPictures(k, out);
  }
  return out;
}

// ---- Skeletons ----

// The movement track of a kind: what its movement style asks for. The
// siren is drawn as merfolk but flies.
const char *movement(const Kind &k) {
  // The siren is tested by name because her build would otherwise give "swim". A wreck also gets a
  // name here, but kindSkeleton adds no track under it.
  if (k.build == BIRD || k.build == AIRSHIP || std::string(k.skeleton) == "siren")
    return "fly";
  return walks(k.build) ? "walk" : "swim";
}

// Builds the chain root, torso, body and hangs the other bones from the body. Adding a bone to a
// children list stores a copy, so each bone needs its cells, tracks and children before it is
// added; the body therefore joins the torso near the end.
SkeletonSpec kindSkeleton(const Kind &k) {
  const std::string n = k.skeleton;
  const float w = (float)k.width, h = (float)k.height;
  const char *move = movement(k);
  const bool still = wrecked(k.build);
  // A wreck rests tilted by 12 degrees; the others lie level.
  BoneSpec body = turningBone("body", still ? 12.0f : 0.0f);
  // The last number is the draw order, higher in front: tail 10, far legs 15, body 20, near legs
  // and sail 25, fin 30, jaw 35, eye 40 and lid 41.
  body.cells.push_back(cell(n + "_body", 0, 0, 20));
  swing(body, "idle", -1, 1);
  if (!still)
    swing(body, move, -3, 3);
  if (k.build != SOLDIER && k.build != WINGED_SNAIL) {
    // False for a ship, whose "tail" is its sail: it sits amidships, in front of the hull, instead
    // of at the rear and behind the body.
    const bool back = k.build != SHIP;
    BoneSpec tail = turningBone("tail", back ? 180.0f : 0.0f, 0);
    tail.cells.push_back(cell(n + "_tail", back ? 20.0f : 0.0f, 0, back ? 10 : 25));
    swing(tail, "idle", -6, 6);
    if (!still)
      swing(tail, move, -18, 18);
    // The pivot holds the place and the bone inside it does the turning, so the swing keys needn't
    // know the position. For a goatfish 190 wide the pivot is at x -76, just inside the body's
    // rear edge at -79.8.
    BoneSpec pivot = offsetBone("tail_pivot", back ? -w * 0.4f : 0.0f, back ? 0.0f : -h * 0.25f);
    pivot.children.push_back(tail);
    body.children.push_back(pivot);
  }
  if (k.build == BIRD || k.build == FISH || k.build == LONG_FISH || k.build == TALL_FISH ||
      k.build == MERFOLK) {
    BoneSpec fin = turningBone("fin", -20, 20);
    fin.cells.push_back(cell(n + "_fin", 30, 0, 30));
    swing(fin, "idle", -5, 5);
    // A bird's wing beats from -45 to 35, a fish's fin just 15 either way. The siren has merfolk
    // fins, so she gets the small swing on her fly track.
    swing(fin, move, k.build == BIRD ? -45.0f : -15.0f, k.build == BIRD ? 35.0f : 15.0f);
    BoneSpec pivot = offsetBone("fin_pivot", -w * 0.05f, -h * 0.15f);
    pivot.children.push_back(fin);
    body.children.push_back(pivot);
  }
  if (walks(k.build)) {
    // Bones are numbered from 1: leg_1 is drawn in front of the body and leg_2 behind it, and so
    // on by turns.
    for (int i = 0; i < (k.build == CENTAUR ? 4 : 2); ++i) {
      BoneSpec leg = turningBone("leg_" + std::to_string(i + 1), 90, 30);
      leg.cells.push_back(cell(n + "_leg", 30, 0, i % 2 ? 15 : 25));
      swing(leg, "idle", 0, 0);
      // Neighbouring legs swing in opposite directions, so one goes forward while the other goes
      // back.
      swing(leg, "walk", i % 2 ? 20.0f : -20.0f, i % 2 ? -20.0f : 20.0f);
      // A centaur 220 wide has its rear pair at x -77 and its front pair at 22. The soldier's
      // first leg stands at 10 and the second at -10.
      const float x = k.build == CENTAUR ? (i < 2 ? -w * 0.35f : w * 0.1f) : (i ? -10.0f : 10.0f);
      BoneSpec pivot = offsetBone("leg_pivot_" + std::to_string(i + 1), x, h * 0.3f);
      pivot.children.push_back(leg);
      body.children.push_back(pivot);
    }
    // Its x runs from 1 to 3 and back with each step: the shadow bounces.
    BoneSpec bounce = offsetBone("shadowbounce", 1, 0);
    // The keys are added to the bone's resting x of 1, so 0, 2, 0 give 1, 3, 1.
    bounce.tracks.push_back({"walk", {offsetKey(0, 0, 0), offsetKey(0.5f, 2, 0), offsetKey(1, 0, 0)}});
    body.children.push_back(bounce);
  }
  if (hasEye(k.build)) {
    // The eye sits towards the front and above the middle. The lid, for kinds that blink, takes
    // the same spot one step higher in draw order.
    BoneSpec eye = offsetBone("eye", w * 0.3f, -h * 0.15f);
    eye.cells.push_back(cell(n + "_eye", 0, 0, 40));
    if (k.blink)
      eye.cells.push_back(cell(k.blink, 0, 0, 41));
    body.children.push_back(eye);
  }
  if (biter(k)) {
    BoneSpec jaw = turningBone("jaw", 0, 0);
    jaw.cells.push_back(cell(n + "_jaw", 10, 0, 35));
    // The three tracks share their timing and differ in the widest angle, 15, 30 or 45 halfway
    // through. Each starts and ends at 0, so the mouth closes again.
    jaw.tracks.push_back({"mouth_open_normal", {angleKey(0, 0), angleKey(0.5f, 15), angleKey(1, 0)}});
    jaw.tracks.push_back({"mouth_open_wide", {angleKey(0, 0), angleKey(0.5f, 30), angleKey(1, 0)}});
    jaw.tracks.push_back({"mouth_open_super_wide", {angleKey(0, 0), angleKey(0.5f, 45), angleKey(1, 0)}});
    BoneSpec pivot = offsetBone("jaw_pivot", w * 0.38f, h * 0.1f);
    pivot.children.push_back(jaw);
    body.children.push_back(pivot);
  }
  // An extra track for this one kind, added while the body can still be changed.
  if (n == "scylla")
    swing(body, "attack", -10, 14);
  // A bone with no cell and no track, there to mark a place by its name.
  if (k.bubbles)
    body.children.push_back(offsetBone("airbubble", w * 0.42f, -h * 0.05f));
  // The torso moves up and down while the body inside it turns, so the two motions combine without
  // sharing keys.
  BoneSpec torso = offsetBone("torso", 0, 0);
  bob(torso, "idle", 0, -2);
  if (!still)
    bob(torso, move, 0, -5);
  torso.children.push_back(body);
  SkeletonSpec s;
  s.name = n;
  s.root = offsetBone("root", 0, 0);
  s.root.children.push_back(torso);
  s.eatenDrawOrder = 22;
  return s;
}

} // namespace

std::vector<ArtCell> drawPictures() { return layeredart::drawLevels(allPictures(), 3.0f); }

// Builds the pictures in full to read their names, so the list follows the same source and order
// that drawPictures uses.
std::vector<std::string> pictureNames() {
  std::vector<std::string> names;
  for (const Picture &picture : allPictures())
    names.push_back(picture.name);
  return names;
}

// Strips _base and looks among the kinds first, then among the still pictures. submarine_base
// gives 240 by 110 with skeleton true; ship_bur_base becomes ship_boat and gives 220 by 120 with
// skeleton false. On a false return the three outputs are left untouched.
bool naturalSize(const std::string &definition, int &width, int &height, bool &skeleton) {
  const std::string suffix = "_base";
  // Rejects a bare _base too, and keeps the subtraction on the next line from wrapping below zero.
  if (definition.size() <= suffix.size() ||
      definition.compare(definition.size() - suffix.size(), suffix.size(), suffix) != 0)
    return false;
  std::string stem = definition.substr(0, definition.size() - suffix.size());
  for (const Kind &k : kKinds)
    if (stem == k.skeleton) {
      width = k.width;
      height = k.height;
      skeleton = true;
      return true;
    }
  // The looks whose pictures are named apart from their kinds.
  static const std::pair<const char *, const char *> kShown[] = {
      {"at_cheese", "feta_cheese"},     {"ship_bur", "ship_boat"},    {"warship_bur", "warship_boat"},
      {"at_rock", "at_rock_entity_1"}, {"building_1b", "building_1"}, {"building_2b", "building_2"},
      {"building_3b", "building_3"}};
  // The loop needs no break: no replacement name is itself a key in the table, so a stem changes
  // at most once.
  for (const auto &shown : kShown)
    if (stem == shown.first)
      stem = shown.second;
  // Parts such as goatfish_fin are not searched, so they have no natural size of their own.
  for (const Picture &picture : stillPictures())
    if (picture.name == stem) {
      width = picture.width;
      height = picture.height;
      skeleton = false;
      return true;
    }
  return false;
}

// One skeleton for each row of kKinds, in table order.
std::vector<SkeletonFileWriter::SkeletonSpec> makeSkeletons() {
  std::vector<SkeletonSpec> out;
  for (const Kind &k : kKinds)
    out.push_back(kindSkeleton(k));
  return out;
}

// The same names that kindSkeleton gives to the lid cells, without the kinds that have none.
std::vector<std::string> blinkCellNames() {
  std::vector<std::string> names;
  for (const Kind &k : kKinds)
    if (k.blink)
      names.push_back(k.blink);
  return names;
}

// The arguments of effect are seconds, noise cut, noise share, start and end pitch, decay, buzz
// and seed. The fish lasts 0.18 s, 3969 samples, and falls from 500 to 250 Hz; its decay of 20
// leaves under 3 percent of the level at the end. The rate must stay kRate, at which effect
// computes its samples. Each row has its own seed, so no two share their noise.
std::vector<SoundArt> makeSounds() {
  return {
      {"fish", kRate, effect(0.18f, 0.3f, 0.5f, 500, 250, 20, 0, 101u), 0.7f},
      {"goat", kRate, effect(0.5f, 0.2f, 0.2f, 420, 380, 5, 0.7f, 103u), 0.8f},
      {"cat", kRate, effect(0.45f, 0.15f, 0.15f, 700, 900, 5, 0.3f, 107u), 0.8f},
      {"horse", kRate, effect(0.6f, 0.25f, 0.3f, 500, 300, 4, 0.6f, 109u), 0.8f},
      {"tinydeath", kRate, effect(0.25f, 0.2f, 0.3f, 900, 500, 10, 0.2f, 113u), 0.7f},
      {"dog", kRate, effect(0.3f, 0.3f, 0.4f, 300, 220, 9, 0.6f, 127u), 0.8f},
      {"ladydeath", kRate, effect(0.5f, 0.1f, 0.2f, 800, 500, 5, 0.1f, 131u), 0.8f},
      {"electric", kRate, effect(0.4f, 0.95f, 0.6f, 120, 120, 6, 1.0f, 137u), 0.7f},
      {"scuba", kRate, effect(0.5f, 0.4f, 0.9f, 200, 160, 4, 0, 139u), 0.6f},
      {"eagle", kRate, effect(0.5f, 0.1f, 0.1f, 1800, 1200, 5, 0.2f, 149u), 0.8f},
      {"seagull_robot", kRate, effect(0.45f, 0.5f, 0.3f, 1400, 900, 6, 0.9f, 151u), 0.7f},
      {"tallship", kRate, effect(0.7f, 0.2f, 0.7f, 140, 80, 4, 0.3f, 157u), 0.8f},
      {"centaur", kRate, effect(0.6f, 0.2f, 0.3f, 350, 250, 4, 0.5f, 163u), 0.8f},
      {"solidmetal", kRate, effect(0.3f, 0.6f, 0.4f, 1200, 1100, 12, 0.2f, 167u), 0.8f},
      {"torpedo", kRate, effect(0.5f, 0.3f, 0.8f, 300, 600, 5, 0.2f, 173u), 0.8f},
  };
}

// The empty list means no loops, so the root gains "sound" rows and no "loopsound" ones.
bool writeSounds(const std::string &soundsFolder, XmlElement &root, std::vector<std::string> &errors) {
  return soundset::write(soundsFolder, makeSounds(), {}, root, errors);
}

// Text keys with their English display names. The keys are written by hand and don't always follow
// the picture names: the five corals share red_coral_disp, the buildings atlantean_build_disp, and
// at_airship has airship_disp. A new kind therefore needs its own entry here, as nothing derives
// one from kKinds.
std::vector<std::pair<std::string, std::string>> strings() {
  return {
      {"copepod_disp", "Copepod"},           {"cuttlefish_disp", "Cuttlefish"},
      {"goatfish_disp", "Goatfish"},         {"catfish_disp", "Catfish"},
      {"sea_butterfly_disp", "Sea Butterfly"}, {"scallop_disp", "Scallop"},
      {"barrel_jelly_disp", "Barrel Jelly"}, {"ephyrae_disp", "Ephyrae"},
      {"diatom_disp", "Diatom"},             {"at_cheese_disp", "Feta Cheese"},
      {"last_years_toga_disp", "Last Year's Toga"}, {"hippocampus_disp", "Hippocampus"},
      {"triton_disp", "Triton"},             {"tiny_triton_disp", "Tiny Triton"},
      {"ratfish_disp", "Ratfish"},           {"sand_smelt_disp", "Sand Smelt"},
      {"wolfshark_disp", "Wolfshark"},       {"dercetis_disp", "Dercetis"},
      {"scylla_disp", "Scylla"},             {"zeus_faber_disp", "Zeus Faber"},
      {"submarine_disp", "Submarine"},       {"giant_submarine_disp", "Giant Submarine"},
      {"diver_disp", "Diver"},               {"coral_polyp_disp", "Coral Polyp"},
      {"polyp_group_disp", "Polyp Group"},   {"red_coral_disp", "Red Coral"},
      {"column_disp", "Column"},             {"platform_disp", "Platform"},
      {"cracked_mirror_disp", "Cracked Mirror"}, {"gear_disp", "Gear"},
      {"helmet_disp", "Helmet"},             {"pottery_shard_disp", "Pottery Shard"},
      {"submarine_bur_disp", "Sunken Submarine"}, {"giant_sub_bur_disp", "Sunken Giant Submarine"},
      {"at_airship_bur_disp", "Sunken Airship"}, {"ship_bur_disp", "Sunken Ship"},
      {"warship_bur_disp", "Sunken Warship"}, {"sandal_disp", "Sandal"},
      {"single_use_basket_disp", "Single-Use Basket"}, {"spring_disp", "Spring"},
      {"trident_head_disp", "Trident Head"}, {"atlantean_build_disp", "Atlantean Building"},
      {"colossus_disp", "Colossus"},         {"colosseum_disp", "Colosseum"},
      {"at_rock_disp", "Rock"},              {"griffin_disp", "Griffin"},
      {"siren_disp", "Siren"},               {"mech_gull_disp", "Mechanical Gull"},
      {"airship_disp", "Airship"},           {"flying_fish_disp", "Flying Fish"},
      {"ship_disp", "Ship"},                 {"warship_disp", "Warship"},
      {"soldier_disp", "Soldier"},           {"centaur_disp", "Centaur"},
  };
}

} // namespace underseaart
