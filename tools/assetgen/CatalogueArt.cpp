/*
 * Describes shot, dung and clay creature art as lists of coloured shapes, and builds the matching
 * skeletons, sounds and name strings. The kClayKinds table drives two paths: addClayKind() turns a
 * row into cell pictures, and clayKindSkeleton() turns the same row into bones that refer to those
 * pictures by name. Both take their sizes from bodySize(), so art and joints stay in proportion.
 * The two paths are tied by name suffixes such as "_body" and "_leg", so a suffix or a condition
 * changed in one has to be changed in the other.
 */
#include "CatalogueArt.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "CreatureArt.h"
#include "Distance.h"
#include "LayeredArt.h"
#include "SkeletonParts.h"
#include "SoundSet.h"
#include "data/XmlElement.h"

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
using skeletonparts::bob;
using skeletonparts::cell;
using skeletonparts::offsetBone;
using skeletonparts::swing;
using skeletonparts::turningBone;
using soundset::effect;
using soundset::kRate;

// One colour all over, a lighter highlight up and to the left.
Picture blob(const std::string &name, int w, int h, Shape shape, const Rgba &colour) {
  // The highlight is placed from the picture's size, not the shape's, so the shape should fill
  // most of its picture. At 60 by 60 its centre is (-9, -10.5), with radii 7.5 and 5.4.
  const float hw = w * 0.5f, hh = h * 0.5f;
  return {name, w, h,
          {{shape, colour},
           {ellipse(-hw * 0.3f, -hh * 0.35f, hw * 0.25f, hh * 0.18f), lighter(colour, 0.45f)}},
          true};
}

const Rgba kWhite(1, 1, 1), kPupil(0.08f, 0.07f, 0.1f);

// The shots.
void addProjectiles(std::vector<Picture> &out) {
  // Coordinates run from the picture's centre, x to the right and y down. The crossbow bolt's tip
  // points along +x.
  const Rgba laser = Rgba::hex("ea6d58");
  out.push_back({"clay_laser", 120, 32,
                 {{capsule(-48, 0, 48, 0, 14), laser}, {capsule(-40, 0, 40, 0, 6), lighter(laser, 0.7f)}},
                 false});
  out.push_back(blob("spit_ball", 60, 60, ellipse(0, 0, 26, 26), Rgba::hex("e8eef0")));
  const Rgba wood = Rgba::hex("a3723a");
  out.push_back({"crossbow_bolt", 140, 28,
                 {{capsule(-60, 0, 40, 0, 4), wood},
                  {polygon({{40, -11}, {66, 0}, {40, 11}}), Rgba(0.6f, 0.62f, 0.66f)},
                  {polygon({{-66, -11}, {-48, 0}, {-66, 11}, {-54, 0}}), Rgba(0.85f, 0.2f, 0.2f)}},
                 true});
  const Rgba fire = Rgba::hex("d89116");
  // The three discs shrink from 36 to 26 to 13 while their centres move from 0 to 4 to 8, so the
  // bright core sits towards +x.
  out.push_back({"fireball", 80, 80,
                 {{ellipse(0, 0, 36, 36), Rgba(0.85f, 0.3f, 0.08f)},
                  {ellipse(4, 0, 26, 26), fire},
                  {ellipse(8, 0, 13, 13), Rgba(1, 0.95f, 0.5f)}},
                 false});
  out.push_back(blob("snowball", 70, 70, ellipse(0, 0, 31, 31), Rgba(0.96f, 0.98f, 1.0f)));
  const Rgba handle = Rgba::hex("a17b3a");
  out.push_back({"lumberjack_axe_1", 100, 100,
                 {{capsule(-38, 38, 26, -26, 6), handle},
                  {polygon({{8, -44}, {44, -30}, {40, 4}, {14, -10}}), Rgba(0.72f, 0.74f, 0.78f)},
                  {capsule(14, -40, 42, -28, 2), lighter(Rgba(0.72f, 0.74f, 0.78f), 0.6f)}},
                 true});
  out.push_back(blob("uf_bullet", 50, 24, capsule(-14, 0, 14, 0, 9), Rgba::hex("bdbdbd")));
  const Rgba red = Rgba::hex("ff2e18");
  out.push_back({"uf_laser", 120, 24,
                 {{capsule(-50, 0, 50, 0, 9), red}, {capsule(-44, 0, 44, 0, 3), lighter(red, 0.7f)}},
                 false});
  out.push_back({"lightning_bolt", 60, 120,
                 {{polygon({{6, -56}, {-22, 4}, {-2, 4}, {-10, 56}, {22, -10}, {2, -10}}),
                   Rgba::hex("f8c937")}},
                 true});
  // The rainbow ball's cells.
  const Rgba pink = Rgba::hex("ff00dc");
  // The bands' centres move down from 0 to 8 to 14 as they shrink, so their lower edges, at 36, 28
  // and 24, crowd together at the bottom of the ball.
  out.push_back({"rainbowball_ball", 80, 80,
                 {{ellipse(0, 0, 36, 36), pink},
                  {ellipse(0, 8, 28, 20), Rgba(1, 0.6f, 0.1f)},
                  {ellipse(0, 14, 20, 10), Rgba(0.2f, 0.6f, 1)}},
                 true});
  // A picture of its own, because rainbowBall() hangs it on a separate bone.
  out.push_back({"rainbowball_shine", 30, 30, {{ellipse(0, 0, 11, 8), Rgba(1, 1, 1, 0.8f)}}, false});
}

// What a clay-ufo kind's skeleton is made of.
enum Build { FOUR_LEGS, TWO_LEGS, FLYER, LYING_FACE, WORM, SUN };

// One row of the table. `skeleton` is both the skeleton's name and the stem of its picture names;
// the colours are six hex digits as Rgba::hex() reads them.
struct ClayKind {
  const char *skeleton;
  const char *body, *second;
  // Picks the body size and body picture, and which of head, legs and wings are made.
  Build build;
  // Written out in full because they need not follow the skeleton's name: clay_worm2 uses
  // clay_worm_blink_2. Set both or neither, as the code tests `closed` alone before it uses
  // `half`.
  const char *closed, *half; // the blink cells; null: none
  // Turns on both the tail picture and the tail bones.
  bool tail;
};

const ClayKind kClayKinds[] = {
    {"clay_cow", "EAD6C4", "35312F", FOUR_LEGS, "clay_cow_closed", "clay_cow_half", true},
    {"clay_pig", "ffb0a4", "e58b80", FOUR_LEGS, "clay_pig_blink_2", "clay_pig_blink_1", true},
    {"clay_chicken", "ffe2fc", "ca5150", TWO_LEGS, "clay_chicken_blink_full",
     "clay_chicken_blink_half", true},
    {"clay_yellow_fly", "c7b704", "cda079", FLYER, "clay_yellow_fly_blink_2",
     "clay_yellow_fly_blink_1", false},
    {"clay_dragonfly", "bc43c1", "d4d5da", FLYER, "clay_dragonfly_blink_2",
     "clay_dragonfly_blink_1", true},
    {"clay_blue_jay", "d8bffd", "6d8ac9", FLYER, "clay_blue_jay_blink_full",
     "clay_blue_jay_blink_half", true},
    {"clay_swallow", "656364", "ff8f00", FLYER, "clay_swallow_blink_2", "clay_swallow_blink_1",
     true},
    {"clay_dung_face", "9f793c", "6e5228", LYING_FACE, "clay_dung_face_blink_2",
     "clay_dung_face_blink_1", false},
    {"clay_worm2", "d48bb8", "b06a96", WORM, "clay_worm_blink_2", "clay_worm_blink_1", true},
    {"clay_sun_smile", "ea8224", "ecc106", SUN, nullptr, nullptr, false},
};

// Body sizes in skeleton units.
void bodySize(Build build, int &w, int &h) {
  // There is no default: a Build value without a case would leave w and h as the caller set them.
  // Both callers start from 0.
  switch (build) {
  case FOUR_LEGS:
    w = 240, h = 150;
    return;
  case TWO_LEGS:
    w = 150, h = 130;
    return;
  case FLYER:
    w = 160, h = 90;
    return;
  case LYING_FACE:
    w = 200, h = 120;
    return;
  case WORM:
    w = 220, h = 60;
    return;
  case SUN:
    w = 200, h = 200;
    return;
  }
}

void addClayKind(std::vector<Picture> &out, const ClayKind &k) {
  const std::string n = k.skeleton;
  const Rgba body = Rgba::hex(k.body), second = Rgba::hex(k.second);
  int w = 0, h = 0;
  bodySize(k.build, w, h);
  // A little under half the picture, which leaves a margin: 240 by 150 gives 108 and 63 against
  // 120 and 75.
  const float hw = w * 0.45f, hh = h * 0.42f;
  if (k.build == SUN) {
    std::vector<distance::Point> star;
    // 24 points, 15 degrees apart and alternating between radius 96 and 72, make 12 rays. The disc
    // over them has radius 64, so the rays and a thin ring of the second colour stay in view.
    for (int i = 0; i < 24; ++i) {
      const float a = (float)M_PI * i / 12, r = i % 2 ? 72.0f : 96.0f;
      star.push_back({r * std::cos(a), r * std::sin(a)});
    }
    out.push_back({n + "_body", w, h,
                   {{polygon(star), second}, {ellipse(0, 0, 64, 64), body},
                    {capsule(-26, 22, 26, 22, 5), darker(body, 0.5f)}},
                   true});
  } else if (k.build == WORM) {
    // The end points are pulled in by 20, to 79 instead of 99, to leave room for the capsule's
    // round ends.
    out.push_back({n + "_body", w, h,
                   {{capsule(-hw + 20, 0, hw - 20, 0, hh), body},
                    {capsule(-hw + 40, 4, hw - 40, 4, hh * 0.25f), second}},
                   true});
  } else if (k.build == LYING_FACE) {
    // A wide ellipse and a smaller one above it share one colour and so read as a single lump; the
    // darker capsule is the mouth.
    out.push_back({n + "_body", w, h,
                   {{ellipse(0, 10, hw, hh * 0.8f), body},
                    {ellipse(0, -20, hw * 0.6f, hh * 0.6f), body},
                    {capsule(-24, 24, 24, 24, 4), darker(body, 0.5f)}},
                   true});
  } else {
    // FOUR_LEGS, TWO_LEGS and FLYER land here, the same three that clayKindSkeleton() gives a head
    // bone. The patch at x 24 on the head makes the creature face +x, as does the pupil's shift in
    // the eye.
    out.push_back(blob(n + "_body", w, h, ellipse(0, 0, hw, hh), body));
    out.push_back({n + "_head", 110, 100,
                   {{ellipse(0, 0, 46, 42), body}, {ellipse(24, 14, 18, 12), second}},
                   true});
  }
  out.push_back({n + "_eye", 40, 40, {{ellipse(0, 0, 16, 16), kWhite}, {ellipse(4, 0, 7, 7), kPupil}},
                 true});
  if (k.closed) {
    // Radius 17 against the eye's 16, so the lid hides the white completely. Both blink pictures
    // keep the eye's 40 by 40 size and therefore line up with it at the same offset.
    out.push_back({k.closed, 40, 40, {{ellipse(0, 0, 17, 17), darker(body, 0.85f)}}, true});
    // The lid covers y -18 to 0, the upper half, and the pupil drops to y 4 so that most of it
    // shows below the lid.
    out.push_back({k.half, 40, 40,
                   {{ellipse(0, 0, 16, 16), kWhite}, {ellipse(4, 4, 7, 7), kPupil},
                    {rect(-18, -18, 18, 0, 2), darker(body, 0.85f)}},
                   false});
  }
  if (k.tail)
    out.push_back({n + "_tail", 80, 40, {{capsule(-30, 0, 30, 0, 10), second}}, true});
  // These conditions mirror the ones in clayKindSkeleton(), where a bone names the picture drawn
  // here. TWO_LEGS passes both this test and the next, so it gets legs and wings.
  if (k.build == FOUR_LEGS || k.build == TWO_LEGS)
    out.push_back({n + "_leg", 30, 80, {{capsule(0, -30, 0, 30, 10), darker(body, 0.8f)}}, true});
  if (k.build == FLYER || k.build == TWO_LEGS)
    out.push_back({n + "_wing", 120, 60,
                   {{ellipse(0, 0, 52, 24), second}, {ellipse(-10, -4, 30, 12), lighter(second, 0.3f)}},
                   true});
}

std::vector<Picture> allPictures() {
  std::vector<Picture> out;
  addProjectiles(out);
  out.push_back({"clay_dung_1", 140, 70,
                 {{ellipse(0, 12, 62, 22), Rgba::hex("9f793c")},
                  {ellipse(0, -4, 42, 18), Rgba::hex("9f793c")},
                  {ellipse(0, -18, 20, 12), lighter(Rgba::hex("9f793c"), 0.2f)}},
                 true});
  for (const ClayKind &k : kClayKinds)
    addClayKind(out, k);
  return out;
}

// ---- Skeletons ----

// Root, a torso that breathes, walks and hovers, and the body under it.
BoneSpec rootWith(const BoneSpec &body) {
  // The torso bobs and the body inside it swings, so the two movements add up without sharing a
  // bone. The bob grows from 2 when idle to 5 walking and 8 flying.
  BoneSpec torso = offsetBone("torso", 0, 0);
  bob(torso, "idle", 0, -2);
  bob(torso, "walk", 0, -5);
  bob(torso, "fly", 0, -8);
  torso.children.push_back(body);
  BoneSpec root = offsetBone("root", 0, 0);
  root.children.push_back(torso);
  return root;
}

// The eye: its picture and the blink cells over it.
BoneSpec eyeBone(const ClayKind &k, float x, float y) {
  // x and y are relative to the bone the caller hangs this on: the head, or the body itself for
  // builds without a head.
  BoneSpec eye = offsetBone("eye", x, y);
  eye.cells.push_back(cell(std::string(k.skeleton) + "_eye", 0, 0, 40));
  if (k.closed) {
    eye.cells.push_back(cell(k.closed, 0, 0, 41));
    eye.cells.push_back(cell(k.half, 0, 0, 42));
  }
  return eye;
}

SkeletonSpec clayKindSkeleton(const ClayKind &k) {
  const std::string n = k.skeleton;
  int w = 0, h = 0;
  bodySize(k.build, w, h);
  // Built from the inside out: a bone gets its cells, tracks and children before it is pushed onto
  // its parent.
  BoneSpec body = turningBone("body");
  // The last number orders the cells from back to front: tail 10, far legs 15, body 20, near legs
  // 25, head 30, wing 35, eye 40 and its lids above that.
  body.cells.push_back(cell(n + "_body", 0, 0, 20));
  swing(body, "idle", -1, 1);
  swing(body, "walk", -3, 3);
  const bool headed = k.build == FOUR_LEGS || k.build == TWO_LEGS || k.build == FLYER;
  if (headed) {
    BoneSpec head = turningBone("head");
    head.cells.push_back(cell(n + "_head", 0, 0, 30));
    swing(head, "idle", -3, 3);
    swing(head, "walk", -6, 6);
    head.children.push_back(eyeBone(k, 16, -10));
    // A still pivot bone holds the joint's place and the turning bone under it holds the swing.
    // For a body of 240 by 150 the head joint lands at (108, -45), near the upper front edge.
    BoneSpec pivot = offsetBone("head_pivot", w * 0.45f, -h * 0.3f);
    pivot.children.push_back(head);
    body.children.push_back(pivot);
  } else {
    body.children.push_back(eyeBone(k, -w * 0.15f, -h * 0.2f));
    if (k.closed) {
      // A face lying down has two eyes.
      BoneSpec right = eyeBone(k, w * 0.15f, -h * 0.2f);
      // eyeBone() names its bone "eye" each time, so the second one needs its own name to stay
      // distinct. The worm takes this path as well as the lying face.
      right.name = "eye_right";
      body.children.push_back(right);
    }
  }
  if (k.tail) {
    BoneSpec tail = turningBone("tail", 180, 30);
    // The tail's capsule runs from -30 to 30 in its picture, so an offset of 30 puts its near end
    // on the joint and the tail swings from there, not from its middle.
    tail.cells.push_back(cell(n + "_tail", 30, 0, 10));
    swing(tail, "idle", -8, 8);
    swing(tail, "walk", -15, 15);
    swing(tail, "fly", -10, 10);
    BoneSpec pivot = offsetBone("tail_pivot", -w * 0.45f, 0);
    pivot.children.push_back(tail);
    body.children.push_back(pivot);
  }
  const int legs = k.build == FOUR_LEGS ? 4 : k.build == TWO_LEGS ? 2 : 0;
  for (int i = 0; i < legs; ++i) {
    BoneSpec leg = turningBone("leg_" + std::to_string(i + 1), 90, 40);
    leg.cells.push_back(cell(n + "_leg", 30, 0, i % 2 ? 15 : 25));
    // Legs 1 and 3 swing from -20 to 20 while 2 and 4 go from 20 to -20, so the legs of a pair
    // step in opposite directions.
    const float phase = i % 2 ? -1.0f : 1.0f;
    swing(leg, "idle", 0, 0);
    swing(leg, "walk", -20 * phase, 20 * phase);
    // With four legs, 1 and 2 stand at x 72 and 3 and 4 at -72; with two, they stand at 12 and
    // -12. The joint's 0.35 of the height is less than the body's 0.42, so the leg starts inside
    // the body.
    BoneSpec pivot =
        offsetBone("leg_" + std::to_string(i + 1) + "_pivot",
                   legs == 4 ? (i < 2 ? w * 0.3f : -w * 0.3f) : (i ? -12.0f : 12.0f), h * 0.35f);
    pivot.children.push_back(leg);
    body.children.push_back(pivot);
  }
  if (k.build == FLYER || k.build == TWO_LEGS) {
    BoneSpec wing = turningBone("wing", -20, 20);
    wing.cells.push_back(cell(n + "_wing", 40, 0, 35));
    swing(wing, "idle", -5, 5);
    swing(wing, "walk", -10, 10);
    // Much wider than the walk swing of -10 to 10, for a real flap. The head, the body and the
    // legs are given no fly swing here.
    swing(wing, "fly", -40, 30);
    BoneSpec pivot = offsetBone("wing_pivot", 0, -h * 0.3f);
    pivot.children.push_back(wing);
    body.children.push_back(pivot);
  }
  SkeletonSpec s;
  s.name = n;
  s.root = rootWith(body);
  // Falls between the body's 20 and the head's 30.
  s.eatenDrawOrder = 22;
  return s;
}

SkeletonSpec rainbowBall() {
  BoneSpec body = turningBone("body");
  body.cells.push_back(cell("rainbowball_ball", 0, 0, 20));
  swing(body, "idle", -10, 10);
  swing(body, "walk", -20, 20);
  swing(body, "fly", -30, 30);
  // A child of the body, so it turns along with the ball.
  BoneSpec shine = offsetBone("shine", -12, -14);
  shine.cells.push_back(cell("rainbowball_shine", 0, 0, 30));
  body.children.push_back(shine);
  SkeletonSpec s;
  s.name = "rainbowball";
  s.root = rootWith(body);
  s.eatenDrawOrder = 22;
  return s;
}

} // namespace

std::vector<ArtCell> drawCatalogueArt() { return layeredart::drawLevels(allPictures(), 4.0f); }

std::vector<std::string> cataloguePictureNames() {
  std::vector<std::string> names;
  // Walks the same list that drawCatalogueArt() draws, so the names stay in step with the art.
  // Nothing is rasterised, and no level suffix is added.
  for (const Picture &picture : allPictures())
    names.push_back(picture.name);
  return names;
}

std::vector<SkeletonFileWriter::SkeletonSpec> makeCatalogueSkeletons() {
  // The ball has no row in kClayKinds, so it is put in by hand ahead of the table's kinds.
  std::vector<SkeletonSpec> skeletons{rainbowBall()};
  for (const ClayKind &k : kClayKinds)
    skeletons.push_back(clayKindSkeleton(k));
  return skeletons;
}

std::vector<SoundArt> makeCatalogueSounds() {
  return {
      {"metalcrunch", kRate, effect(0.35f, 0.6f, 0.7f, 900, 300, 9, 0.6f, 3u), 0.8f},
      {"explosion", kRate, effect(0.7f, 0.15f, 0.85f, 90, 40, 5, 0, 5u), 0.9f},
      {"tinysquish", kRate, effect(0.12f, 0.3f, 0.5f, 700, 350, 25, 0, 7u), 0.6f},
      {"woodsmall", kRate, effect(0.15f, 0.5f, 0.4f, 420, 380, 30, 0.3f, 13u), 0.7f},
      {"sizzle", kRate, effect(0.45f, 0.9f, 0.9f, 2000, 1500, 6, 0, 17u), 0.6f},
      {"snowball", kRate, effect(0.2f, 0.2f, 0.8f, 200, 120, 18, 0, 19u), 0.7f},
      {"cow", kRate, effect(0.8f, 0.1f, 0.15f, 150, 110, 2, 0.5f, 29u), 0.8f},
      {"snort", kRate, effect(0.3f, 0.25f, 0.6f, 180, 120, 10, 0.4f, 31u), 0.8f},
      {"chickenhurt", kRate, effect(0.3f, 0.2f, 0.2f, 900, 1300, 8, 0.5f, 41u), 0.8f},
      {"fly", kRate, effect(0.4f, 0.3f, 0.2f, 230, 210, 4, 0.8f, 43u), 0.6f},
      {"squish", kRate, effect(0.2f, 0.25f, 0.6f, 300, 150, 16, 0, 47u), 0.7f},
      {"cardinal", kRate, effect(0.3f, 0.1f, 0.1f, 2400, 3200, 7, 0, 53u), 0.7f},
  };
}

std::vector<SoundArt> makeCatalogueLoopSounds() {
  // A steady whirr of wings; whole cycles, so the loop does not click.
  const int count = kRate;
  std::vector<float> wave((size_t)count);
  for (int i = 0; i < count; ++i) {
    const float t = (float)i / kRate;
    // A 60 Hz tone whose loudness pulses at 30 Hz between 0.2 and 1, so the peak stays within 0.4.
    // The one second of samples holds exactly 60 and 30 cycles; 60.5 would end on half a cycle and
    // break the join.
    wave[(size_t)i] = 0.4f * std::sin(2.0f * (float)M_PI * 60 * t) *
                      (0.6f + 0.4f * std::sin(2.0f * (float)M_PI * 30 * t));
  }
  return {{"hummingbirdloop", kRate, wave, 0.5f}};
}

bool writeCatalogueSounds(const std::string &soundsFolder, XmlElement &root,
                          std::vector<std::string> &errors) {
  return soundset::write(soundsFolder, makeCatalogueSounds(), makeCatalogueLoopSounds(), root, errors);
}

std::vector<std::pair<std::string, std::string>> catalogueStrings() {
  // The two kinds of key do not always share a stem: ufoplayer_disp goes with clay_ufo_lower,
  // ufo_lower and ufo_top_down_lower. Renaming one player can therefore mean changing several
  // rows.
  return {
      {"paperclipball_disp", "Paperclip Ball"},
      {"dragonplayer_disp", "Dragon"},
      {"hippo_disp", "Hippo"},
      {"ufoplayer_disp", "Flying Saucer"},
      {"goo_disp", "Goo"},
      {"cetus_disp", "Cetus"},
      {"paperclipball_lower", "paperclip ball"},
      {"dragon_lower", "dragon"},
      {"hippo_lower", "hippo"},
      {"clay_ufo_lower", "flying saucer"},
      {"ufo_lower", "flying saucer"},
      {"ufo_top_down_lower", "flying saucer"},
      {"clay_goo_lower", "goo"},
      {"cetus_lower", "cetus"},
      {"laser_bolt_disp", "Laser Bolt"},
      {"spit_ball_disp", "Spit Ball"},
      {"crossbow_bolt_disp", "Crossbow Bolt"},
      {"fireball_disp", "Fireball"},
      {"rainbowball_disp", "Rainbow Ball"},
      {"snowball_disp", "Snowball"},
      {"axe_disp", "Axe"},
      {"uf_bullet_disp", "Bullet"},
      {"uf_laser_disp", "Laser"},
      {"lightning_bolt_disp", "Lightning Bolt"},
      {"cow_disp", "Cow"},
      {"pig_disp", "Pig"},
      {"chicken_disp", "Chicken"},
      {"yellow_fly_disp", "Yellow Fly"},
      {"dragonfly_disp", "Dragonfly"},
      {"blue_jay_disp", "Blue Jay"},
      {"swallow_disp", "Swallow"},
      {"dung_disp", "Dung"},
      {"worm_disp", "Worm"},
      {"sun_disp", "Sun"},
  };
}
