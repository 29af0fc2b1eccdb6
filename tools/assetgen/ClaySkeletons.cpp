/*
 * Builds the clay kinds' jointed figures from one table, kKinds: each row gives a size, colours, a
 * build and optional blink cells, and the rest is derived from these. The build decides the
 * silhouette and which parts are hung on it. kindSkeleton() assembles bones that refer to cells by
 * name, and skeletonCellPictures() paints pictures under those same names, so a part added,
 * renamed or dropped in one must change in the other. naturalSize() reads the same rows first and
 * falls back to the still pictures, which keeps the geometry in step with the art.
 */
#include <set>

#include "ClayArt.h"
#include "ClayPainting.h"
#include "SkeletonParts.h"

namespace clayart {

namespace {

typedef SkeletonFileWriter::SkeletonSpec SkeletonSpec;
typedef SkeletonFileWriter::BoneSpec BoneSpec;
typedef SkeletonFileWriter::CellSpec CellSpec;

using skeletonparts::angleKey;
using skeletonparts::cell;
using skeletonparts::offsetBone;
using skeletonparts::offsetKey;
using skeletonparts::swing;
using skeletonparts::turningBone;

const Rgba kHat(0.16f, 0.13f, 0.11f);

// A new value needs its own case in body(), whose switch has no default: without one the body
// picture comes out with no layers at all. The predicates below also have to list it if it is to
// get a tail, fin, eye or movement track.
enum Build { FISH, LONG, KRAKEN, MANTA, PRAWN, BIRD, TURTLE, PIRATE, RAFT, ROWBOAT, COIN,
             CANNON, STAR, ASTRONAUT, SPACESHIP, FLARE, CLAP };

// The colours are hex text without a leading sign. The two blink names go together: code tests
// blinkFull alone and then uses blinkHalf as a string, so a row must set both or neither.
struct Kind {
  const char *skeleton;
  int width, height;
  Build build;
  const char *body, *second;
  const char *blinkFull, *blinkHalf;
  bool bubbles, biter;
};

// Rows are filled by position, so they must follow the field order of Kind. Order between rows
// matters too: where several rows name the same blink cell, as the raft, the row boat and the
// pirate do, the first one sets its colour.
const Kind kKinds[] = {
    {"clay_coin", 60, 60, COIN, "ffdd00", "e0b000", nullptr, nullptr, false, false},
    {"clay_cannon", 160, 90, CANNON, "ada7ac", "ae6b5b", nullptr, nullptr, false, false},
    {"clay_raft_pirate", 200, 160, RAFT, "ab7759", "e7d9b6", "clay_pirate_blink_full",
     "clay_pirate_blink_half", false, false},
    {"clay_row_boat_pi", 220, 150, ROWBOAT, "bc8760", "825049", "clay_pirate_blink_full",
     "clay_pirate_blink_half", false, false},
    {"yellow_boxfish", 110, 90, FISH, "f3df48", "333238", "yellow_boxfish_blink2",
     "yellow_boxfish_blink_half", false, false},
    {"clay_dolphin_2", 240, 110, LONG, "a0a2a8", "d8c0ac", "clay_dolphin_2_eye_closed",
     "clay_dolphin_2_eye_half", true, true},
    {"clay_hammerhead", 260, 110, LONG, "7f8081", "c8c5af", "clay_hammerhead_blink_full",
     "clay_hammerhead_blink_half", false, true},
    {"clay_humpback", 360, 160, LONG, "47affb", "b5dff6", "clay_humpback_blink_full",
     "clay_humpback_blink_half", true, true},
    {"clay_kraken", 260, 220, KRAKEN, "d47200", "ac6c10", "clay_kraken_fullblink",
     "clay_kraken_halfblink", false, true},
    {"clay_manta", 220, 150, MANTA, "98b5ce", "929da9", "clay_manta_blink_full",
     "clay_manta_blink_half", false, false},
    {"clay_manta_patch", 220, 150, MANTA, "98b5ce", "929da9", nullptr, nullptr, false, false},
    {"clay_octopus", 140, 140, KRAKEN, "c869a9", "a04f86", "clay_octopus_blink_full",
     "clay_octopus_blink_half", false, false},
    {"clay_fish", 110, 70, FISH, "ffffff", "dddddd", "clay_fish_blink_full", "clay_fish_blink_half",
     false, false},
    {"clay_prawn", 100, 60, PRAWN, "d2545f", "f09a9f", "clay_prawn_blink_full",
     "clay_prawn_blink_half", false, false},
    {"clay_seagull", 160, 110, BIRD, "f7e7c4", "ef821f", "clay_seagull_blink_full",
     "clay_seagull_blink_half", false, false},
    {"clay_pelican", 200, 140, BIRD, "f7e7c4", "ef821f", "clay_pelican_blink_full",
     "clay_pelican_blink_half", false, true},
    {"blue_angelfish", 110, 120, FISH, "d7c02a", "2e62a7", "blue_ringed_angelfish_closed",
     "blue_ringed_angelfish_half", false, false},
    {"clay_turtle", 180, 110, TURTLE, "c3885a", "43b484", "clay_turtle_eye_closed",
     "clay_turtle_eye_half", false, false},
    {"clay_turtle_patch", 180, 110, TURTLE, "c3885a", "43b484", nullptr, nullptr, false, false},
    {"clay_pirate", 100, 170, PIRATE, "d9d9d9", "825049", "clay_pirate_blink_full",
     "clay_pirate_blink_half", false, false},
    {"clay_star_yellow", 160, 160, STAR, "e1d245", "f6ec9a", nullptr, nullptr, false, false},
    {"clay_star_blue", 160, 160, STAR, "8787ae", "c4c4e0", nullptr, nullptr, false, false},
    {"clay_star_red", 160, 160, STAR, "d56f6f", "f0b0a0", nullptr, nullptr, false, false},
    {"clay_astronaut", 110, 150, ASTRONAUT, "cfcabd", "3a4a66", nullptr, nullptr, false, false},
    {"clay_astronaut_ph", 110, 150, ASTRONAUT, "cfcabd", "d8a23a", nullptr, nullptr, false, false},
    {"clay_space_ship", 220, 110, SPACESHIP, "93999d", "b64b3a", nullptr, nullptr, false, false},
    {"clay_solar_flare", 120, 120, FLARE, "d2b61b", "f08a1b", nullptr, nullptr, false, false},
    {"smoosh_clap2", 160, 120, CLAP, "b7a48c", "8f7c64", nullptr, nullptr, false, false},
};

bool swims(Build b) { return b == FISH || b == LONG || b == KRAKEN || b == MANTA || b == PRAWN || b == TURTLE; }
// Every build listed here or in hasFin() must also have a movement() name, because kindSkeleton()
// passes that name to swing() for tails and fins without testing it for null.
bool hasTail(Build b) { return b == FISH || b == LONG || b == PRAWN || b == BIRD || b == TURTLE; }
bool hasFin(Build b) { return b == FISH || b == LONG || b == BIRD || b == MANTA || b == TURTLE; }
bool hasEye(Build b) { return swims(b) || b == BIRD || b == PIRATE || b == RAFT || b == ROWBOAT ||
                              b == STAR || b == CLAP; }
// The name of the track a build moves with, or null for builds that only have "idle", such as the
// coin. The pirate's "run" is not returned here; kindSkeleton() adds it separately.
const char *movement(Build b) {
  if (swims(b) || b == RAFT || b == ROWBOAT)
    return "swim";
  if (b == BIRD)
    return "fly";
  return b == PIRATE ? "walk" : nullptr;
}

// The body picture: the kind's silhouette in its colours.
Picture body(const Kind &k) {
  const Rgba a = hex(k.body), b = hex(k.second);
  // Half extents at 45% rather than 50% leave a margin for the 3 unit rim that paint() adds
  // outside a shape. The coin, 60 wide, gets hw = 27 of the 30 available, so its rim just fits.
  const float hw = k.width * 0.45f, hh = k.height * 0.45f;
  std::vector<Layer> layers;
  switch (k.build) {
  case FISH:
  case LONG:
  case PRAWN:
    layers = {{ellipse(0, 0, hw, hh * (k.build == LONG ? 0.6f : 0.8f)), a},
              {ellipse(0, hh * 0.25f, hw * 0.8f, hh * 0.3f), b}};
    // The one look chosen by skeleton name instead of build. The bar covers the front 30% of the
    // half width, from 81.9 to 117 for a width of 260.
    if (std::string(k.skeleton) == "clay_hammerhead")
      layers.push_back({rect(hw * 0.7f, -hh * 0.7f, hw, hh * 0.7f, 8), a});
    break;
  case KRAKEN:
    layers = {{ellipse(0, -hh * 0.3f, hw * 0.6f, hh * 0.6f), a}};
    // Four arms that start close together under the head and spread towards the bottom. With hw =
    // 117 their tops run from about -53 to 53 and their ends from about -82 to 76.
    for (int i = 0; i < 4; ++i)
      layers.push_back({capsule(-hw * 0.45f + i * hw * 0.3f, hh * 0.1f, -hw * 0.7f + i * hw * 0.45f, hh, 8), b});
    break;
  case MANTA:
    layers = {{polygon({{-hw, 0}, {0, -hh}, {hw, 0}, {0, hh * 0.6f}}), a}, {ellipse(0, 0, hw * 0.3f, hh * 0.3f), b}};
    break;
  case BIRD:
    layers = {{ellipse(0, 0, hw * 0.6f, hh * 0.5f), a},
              {polygon({{hw * 0.5f, -hh * 0.1f}, {hw, hh * 0.05f}, {hw * 0.5f, hh * 0.2f}}), b}};
    break;
  case TURTLE:
    layers = {{ellipse(hw * 0.75f, 0, hw * 0.2f, hh * 0.3f), a}, {ellipse(0, 0, hw * 0.65f, hh * 0.7f), b},
              {ellipse(0, 0, hw * 0.45f, hh * 0.5f), darker(b, 0.8f)}};
    break;
  case PIRATE:
    layers = {{rect(-hw * 0.5f, -hh * 0.2f, hw * 0.5f, hh * 0.6f, 10), b},
              {ellipse(0, -hh * 0.55f, hw * 0.45f, hh * 0.3f), a},
              {polygon({{-hw * 0.6f, -hh * 0.75f}, {0, -hh}, {hw * 0.6f, -hh * 0.75f}}), kHat}};
    break;
  case RAFT:
  case ROWBOAT:
    // The rider's two colours are written out because the row's own colours belong to the boat.
    // They repeat those of the "clay_pirate" row, so recolouring the pirate means changing them
    // here as well.
    layers = {{rect(-hw, hh * 0.3f, hw, hh * 0.8f, 10), a},
              {rect(-hw * 0.2f, -hh * 0.4f, hw * 0.2f, hh * 0.3f, 6), hex("825049")},
              {ellipse(0, -hh * 0.6f, hw * 0.22f, hh * 0.22f), hex("d9d9d9")}};
    if (k.build == RAFT)
      layers.push_back({rect(-hw * 0.6f, -hh, -hw * 0.5f, hh * 0.3f, 2), b});
    break;
  case COIN:
    layers = {{ellipse(0, 0, hw, hh), a}, {ellipse(0, 0, hw * 0.65f, hh * 0.65f), b}};
    break;
  case CANNON:
    layers = {{capsule(-hw * 0.6f, -hh * 0.2f, hw, -hh * 0.4f, hh * 0.35f), a},
              {ellipse(-hw * 0.3f, hh * 0.5f, hh * 0.45f, hh * 0.45f), b}};
    break;
  case STAR:
    layers = {{ellipse(0, 0, hw, hh), a}, {ellipse(-hw * 0.3f, -hh * 0.3f, hw * 0.3f, hh * 0.25f), b}};
    break;
  case ASTRONAUT:
    layers = {{rect(-hw * 0.6f, -hh * 0.2f, hw * 0.6f, hh, 14), a},
              {ellipse(0, -hh * 0.55f, hw * 0.55f, hh * 0.4f), a},
              {ellipse(hw * 0.1f, -hh * 0.55f, hw * 0.4f, hh * 0.28f), b}};
    break;
  case SPACESHIP:
    layers = {{ellipse(0, hh * 0.2f, hw, hh * 0.4f), a}, {ellipse(0, -hh * 0.2f, hw * 0.4f, hh * 0.4f), b}};
    break;
  case FLARE:
    layers = {{ellipse(0, 0, hw * 0.6f, hh * 0.6f), a}, {capsule(-hw, 0, hw, 0, hh * 0.2f), b}};
    break;
  case CLAP:
    layers = {{ellipse(-hw * 0.45f, 0, hw * 0.45f, hh * 0.7f), a}, {ellipse(hw * 0.45f, 0, hw * 0.45f, hh * 0.7f), b}};
    break;
  }
  // The picture keeps the row's full size, not the reduced extents, and naturalSize() reports that
  // same size.
  return {std::string(k.skeleton) + "_body", k.width, k.height, layers};
}

// Builds the tree root, torso, body, then hangs the optional parts on the body so that they follow
// its bob and swing. Each moving part is a turning bone inside an offset "pivot" bone: the pivot
// holds the place, scaled from the kind's size, and the child holds only the angle. Swinging a
// part therefore never shifts its joint.
SkeletonSpec kindSkeleton(const Kind &k) {
  const std::string n = k.skeleton;
  const float w = (float)k.width, h = (float)k.height;
  const char *move = movement(k.build);
  BoneSpec torso = offsetBone("torso", 0, 0);
  // A rise of 2 units halfway through. The first and last keys are equal, so the track can repeat
  // without a jump.
  torso.tracks.push_back({"idle", {offsetKey(0, 0, 0), offsetKey(0.5f, 0, -2), offsetKey(1, 0, 0)}});
  BoneSpec bodyBone = turningBone("body");
  bodyBone.cells.push_back(cell(n + "_body", 0, 0, 20));
  swing(bodyBone, "idle", k.build == STAR || k.build == FLARE ? -8.0f : -1.0f, k.build == STAR ? 8.0f : 1.0f);
  if (move)
    swing(bodyBone, move, -3, 3);
  if (k.build == PIRATE)
    swing(bodyBone, "run", -6, 6);
  if (hasTail(k.build)) {
    BoneSpec tail = turningBone("tail", 180, 0);
    tail.cells.push_back(cell(n + "_tail", 20, 0, 10));
    swing(tail, "idle", -6, 6);
    swing(tail, move, -20, 20);
    BoneSpec pivot = offsetBone("tail_pivot", -w * 0.4f, 0);
    pivot.children.push_back(tail);
    bodyBone.children.push_back(pivot);
  }
  if (hasFin(k.build)) {
    BoneSpec fin = turningBone("fin", -20, 20);
    fin.cells.push_back(cell(n + "_fin", 30, 0, 30));
    swing(fin, "idle", -5, 5);
    swing(fin, move, k.build == BIRD ? -45.0f : -15.0f, k.build == BIRD ? 35.0f : 15.0f);
    BoneSpec pivot = offsetBone("fin_pivot", -w * 0.05f, -h * 0.15f);
    pivot.children.push_back(fin);
    bodyBone.children.push_back(pivot);
  }
  if (k.build == PIRATE) {
    for (int i = 0; i < 2; ++i) {
      BoneSpec leg = turningBone("leg_" + std::to_string(i + 1), 90, 30);
      leg.cells.push_back(cell(n + "_leg", 30, 0, i ? 15 : 25));
      swing(leg, "idle", 0, 0);
      // The second leg gets the first one's angles with the signs swapped, so the two swing in
      // opposite directions. Both use the same "_leg" cell, which is painted once.
      swing(leg, "walk", i ? 20.0f : -20.0f, i ? -20.0f : 20.0f);
      swing(leg, "run", i ? 35.0f : -35.0f, i ? -35.0f : 35.0f);
      BoneSpec pivot = offsetBone("leg_pivot_" + std::to_string(i + 1), i ? -10.0f : 10.0f, h * 0.3f);
      pivot.children.push_back(leg);
      bodyBone.children.push_back(pivot);
    }
    // This bone has no cell and so draws nothing itself; it only carries an offset that shifts
    // sideways in the middle of a step, further for "run" than for "walk".
    BoneSpec bounce = offsetBone("shadowbounce", 1, 0);
    bounce.tracks.push_back({"walk", {offsetKey(0, 0, 0), offsetKey(0.5f, 2, 0), offsetKey(1, 0, 0)}});
    bounce.tracks.push_back({"run", {offsetKey(0, 0, 0), offsetKey(0.5f, 3, 0), offsetKey(1, 0, 0)}});
    bodyBone.children.push_back(bounce);
  }
  if (hasEye(k.build)) {
    const bool person = k.build == PIRATE || k.build == RAFT || k.build == ROWBOAT;
    // For people the eye must land on the head that body() draws high in the picture. On the raft,
    // 160 tall, the head's centre is at -43.2 and the eye at -44.8. Other builds carry it towards
    // the front, at 30% of the width.
    BoneSpec eye = offsetBone("eye", person ? w * 0.05f : w * 0.3f, person ? -h * 0.28f : -h * 0.15f);
    eye.cells.push_back(cell(n + "_eye", 0, 0, 40));
    // The lids sit at the same offset as the open eye, and their pictures share its 30 by 30 size,
    // so they cover it exactly.
    if (k.blinkFull) {
      eye.cells.push_back(cell(k.blinkFull, 0, 0, 41));
      eye.cells.push_back(cell(k.blinkHalf, 0, 0, 42));
    }
    bodyBone.children.push_back(eye);
  }
  if (k.biter) {
    BoneSpec jaw = turningBone("jaw", 0, 0);
    jaw.cells.push_back(cell(n + "_jaw", 10, 0, 35));
    // The three mouth tracks differ only in their widest angle, 15, 30 or 45, and all return to 0.
    // The pivot below puts the hinge near the front of the body.
    jaw.tracks.push_back({"mouth_open_normal", {angleKey(0, 0), angleKey(0.5f, 15), angleKey(1, 0)}});
    jaw.tracks.push_back({"mouth_open_wide", {angleKey(0, 0), angleKey(0.5f, 30), angleKey(1, 0)}});
    jaw.tracks.push_back({"mouth_open_super_wide", {angleKey(0, 0), angleKey(0.5f, 45), angleKey(1, 0)}});
    BoneSpec pivot = offsetBone("jaw_pivot", w * 0.38f, h * 0.1f);
    pivot.children.push_back(jaw);
    bodyBone.children.push_back(pivot);
  }
  if (k.bubbles)
    bodyBone.children.push_back(offsetBone("airbubble", w * 0.42f, -h * 0.05f));
  // The body joins the torso only now, because push_back stores a copy: a part added to bodyBone
  // after this would not reach the skeleton.
  torso.children.push_back(bodyBone);
  SkeletonSpec s;
  s.name = n;
  s.root = offsetBone("root", 0, 0);
  s.root.children.push_back(torso);
  s.eatenDrawOrder = 22;
  return s;
}

} // namespace

// Paints the cells that kindSkeleton() names, under the same hasTail, hasFin, hasEye, pirate and
// biter conditions. A condition changed on one side only would leave a bone naming a cell that has
// no picture, or a picture no bone uses.
std::vector<Picture> skeletonCellPictures() {
  std::vector<Picture> out;
  std::set<std::string> blinks;
  const Rgba white(1, 1, 1), pupil(0.08f, 0.07f, 0.1f);
  for (const Kind &k : kKinds) {
    const std::string n = k.skeleton;
    const Rgba a = hex(k.body), b = hex(k.second);
    out.push_back(body(k));
    const float h = k.height * 0.4f;
    // The height follows the kind but never drops below 40. The prawn, 60 tall, has h = 24 and
    // would get 38, so it is raised to 40; the boxfish, 90 tall, gets 57.
    if (hasTail(k.build))
      out.push_back({n + "_tail", 80, (int)std::max(40.0f, h * 1.6f),
                     {{polygon({{30, 0}, {-34, -h * 0.7f}, {-24, 0}, {-34, h * 0.7f}}), k.build == BIRD ? b : a}}});
    if (hasFin(k.build))
      out.push_back({n + "_fin", 100, 60, {{ellipse(0, 0, 44, 22), darker(b, 0.9f)}}});
    if (k.build == PIRATE)
      out.push_back({n + "_leg", 30, 90, {{capsule(0, -34, 0, 34, 10), darker(b, 0.8f)}}});
    if (hasEye(k.build)) {
      std::vector<Layer> eye{{ellipse(0, 0, 11, 11), white}, {ellipse(3, 0, 5, 5), pupil}};
      // Kinds with "_patch" in their name get a dark disc and a slanting strap in place of the
      // open eye.
      if (n.find("_patch") != std::string::npos)
        eye = {{ellipse(0, 0, 12, 12), pupil}, {capsule(-14, -10, 14, 10, 2), pupil}};
      out.push_back({n + "_eye", 30, 30, eye});
      // insert() reports false for a name already taken, so a blink cell shared by several kinds
      // is painted once. The lid's radius of 12 covers the eye's 11, and with the 3 unit rim it
      // exactly fills the half width of 15.
      if (k.blinkFull && blinks.insert(k.blinkFull).second) {
        out.push_back({k.blinkFull, 30, 30, {{ellipse(0, 0, 12, 12), darker(a, 0.85f)}}});
        // Half closed: the lid colour covers the eye from its top down to the middle, and no pupil
        // is drawn.
        out.push_back({k.blinkHalf, 30, 30,
                       {{ellipse(0, 0, 11, 11), white}, {rect(-12, -12, 12, 0, 1), darker(a, 0.85f)}}});
      }
    }
    if (k.biter)
      out.push_back({n + "_jaw", 50, 30, {{ellipse(0, 0, 20, 9), darker(a, 0.7f)}}});
  }
  return out;
}

// Turns a definition name into the name of its look, then searches the skeletons and after them
// the still pictures. "clay_kraken_base" loses its suffix and gives 260 by 220 with skeleton true,
// while "clay_dolphin_base" needs the table to reach "clay_dolphin_2". On false the output
// arguments are left untouched.
bool naturalSize(const std::string &definition, int &width, int &height, bool &skeleton) {
  // The looks whose names are not their kinds'.
  static const std::pair<const char *, const char *> kShown[] = {
      {"clay_dolphin_base", "clay_dolphin_2"},
      {"clay_sun_base", "clay_star_yellow"},
      {"smoosh_clap", "smoosh_clap2"},
      {"clay_hook_base", "clay_hook_1"},
      {"clay_flintlock_pistol_base", "clay_flintlock_pistol_3"},
      {"clay_barrel_shad_base", "clay_barrel_2"},
      {"clay_sea_grass_1_base", "clay_sea_grass_3"},
      {"clay_tricorn_shad_base", "clay_tricorn"},
      {"clay_crate_shad_base", "clay_crate"},
      {"clay_crate_base", "clay_crate"},
      {"clay_earth_base", "clay_earth5"},
      {"clay_space_background", "clay_space_background2"},
  };
  std::string look;
  for (const auto &shown : kShown)
    if (definition == shown.first)
      look = shown.second;
  const std::string suffix = "_base";
  // The table wins over the suffix rule. The size test comes first so that the subtraction cannot
  // wrap round on a short name, and a bare "_base" is refused because it would leave an empty
  // look.
  if (look.empty() && definition.size() > suffix.size() &&
      definition.compare(definition.size() - suffix.size(), suffix.size(), suffix) == 0)
    look = definition.substr(0, definition.size() - suffix.size());
  if (look.empty())
    return false;
  for (const Kind &k : kKinds)
    if (look == k.skeleton) {
      width = k.width;
      height = k.height;
      skeleton = true;
      return true;
    }
  // The picture list is built anew on each call that gets this far, which skeleton kinds avoid by
  // returning earlier.
  for (const Picture &picture : stillPictures())
    if (picture.name == look) {
      width = picture.width;
      height = picture.height;
      skeleton = false;
      return true;
    }
  return false;
}

std::vector<SkeletonFileWriter::SkeletonSpec> makeSkeletons() {
  std::vector<SkeletonSpec> out;
  for (const Kind &k : kKinds)
    out.push_back(kindSkeleton(k));
  return out;
}

// Lists each full lid followed by its half, in table order. Only the full name is checked for
// repeats, so two rows sharing a half lid must share the full one too. The names match the painted
// lids as long as every row with a blink has a build that hasEye() accepts.
std::vector<std::string> blinkCellNames() {
  std::set<std::string> seen;
  std::vector<std::string> names;
  for (const Kind &k : kKinds)
    if (k.blinkFull && seen.insert(k.blinkFull).second) {
      names.push_back(k.blinkFull);
      names.push_back(k.blinkHalf);
    }
  return names;
}

} // namespace clayart
