#include "PlayerSkeletons.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "CreatureArt.h"
#include "SkeletonParts.h"

namespace {

typedef SkeletonFileWriter::SkeletonSpec SkeletonSpec;
typedef SkeletonFileWriter::BoneSpec BoneSpec;
typedef SkeletonFileWriter::CellSpec CellSpec;
typedef SkeletonFileWriter::TrackSpec TrackSpec;

using skeletonparts::addTrack;
using skeletonparts::angleKey;
using skeletonparts::bob;
using skeletonparts::cell;
using skeletonparts::offsetBone;
using skeletonparts::offsetKey;
using skeletonparts::pivoted;
using skeletonparts::swing;
using skeletonparts::turningBone;

// Bobs twice per cycle: keys at the quarters, for a step with each foot.
void bobTwice(BoneSpec &bone, const char *animation, float x, float y) {
  addTrack(
      bone, animation,
      {offsetKey(0, 0, 0), offsetKey(0.25f, x, y), offsetKey(0.5f, 0, 0), offsetKey(0.75f, x, y), offsetKey(1, 0, 0)});
}

void hold(BoneSpec &bone, const char *animation, float angle) { addTrack(bone, animation, {angleKey(0, angle)}); }

void holdOffset(BoneSpec &bone, const char *animation, float x, float y) {
  addTrack(bone, animation, {offsetKey(0, x, y)});
}

// Out to `peak` early in the cycle and back.
void thrust(BoneSpec &bone, const char *animation, float peak) {
  addTrack(bone, animation, {angleKey(0, 0), angleKey(0.35f, peak), angleKey(1, 0)});
}

// A foot's single key: the track passes it once per cycle, and each pass
// leaves a print.
void footfall(BoneSpec &foot, const char *animation, float time) {
  AnimationKey k;
  k.time = time;
  foot.tracks.push_back({animation, {k}});
}

// The jaw: each mouth animation holds it open by its own amount, widest
// first; the attack snaps it open and shut.
BoneSpec jaw(const CellSpec &picture, float widest) {
  BoneSpec b = turningBone("jaw");
  b.blends = true;
  b.cells.push_back(picture);
  const char *mouths[] = {"mouth_open_super_wide", "mouth_open_wide", "mouth_open_med_wide", "mouth_open_normal",
                          "mouth_open_small"};
  const float share[] = {1.0f, 0.75f, 0.55f, 0.35f, 0.18f};
  for (int i = 0; i < 5; ++i)
    hold(b, mouths[i], widest * share[i]);
  addTrack(b, "attack", {angleKey(0, 0), angleKey(0.3f, widest * 0.9f), angleKey(0.6f, 2), angleKey(1, 0)});
  return b;
}

// The saucers' mouths: the side saucers' belly opening and hinge, and the
// top saucer's opening in its front deck between the dome and the rim.
const float kHatchY = 64, kHatchHalfSpan = 60, kHatchHinge = -62;
const float kTopHatchX = 112, kTopHatchHalfSpan = 44;

// The beam under the saucer's trapdoor. Unseen in the body's own
// animations, it fades in with the blended mouth animations as far as each
// opens the door, and flashes with the attack's snap.
BoneSpec tractorBeam(CellSpec beam, float x, float y) {
  BoneSpec b = offsetBone("beam", x, y);
  b.blends = true;
  const auto shown = [](float time, float alpha) {
    CellColourKey k;
    k.time = time;
    k.keyColour = Colour(1, 1, 1, alpha);
    return k;
  };
  for (const char *unseen : {"idle", "walk", "run", "swim", "fly", "custom1"})
    beam.colourTracks.push_back({unseen, {shown(0, 0)}});
  const char *mouths[] = {"mouth_open_super_wide", "mouth_open_wide", "mouth_open_med_wide", "mouth_open_normal",
                          "mouth_open_small"};
  const float share[] = {1.0f, 0.85f, 0.7f, 0.5f, 0.3f};
  for (int i = 0; i < 5; ++i)
    beam.colourTracks.push_back({mouths[i], {shown(0, share[i])}});
  beam.colourTracks.push_back({"attack", {shown(0, 0), shown(0.3f, 1), shown(0.6f, 0.2f), shown(1, 0)}});
  b.cells.push_back(beam);
  return b;
}

// The puff bone: short (and so quiet) at rest, long while the animations
// that should smoke play.
BoneSpec smokeEmit(float restX, float restY, float longX, float longY) {
  BoneSpec b = offsetBone("smoke_emit", restX, restY);
  // The attack plays as the blended second track.
  b.blends = true;
  addTrack(b, "attack",
           {offsetKey(0, 0, 0), offsetKey(0.3f, longX, longY), offsetKey(0.7f, longX, longY), offsetKey(1, 0, 0)});
  return b;
}

// The part of every skeleton above its body: the root, and a "torso" whose
// offset carries the body's breathing, steps, strokes and hover.
BoneSpec rootWith(const BoneSpec &body, float lift) {
  BoneSpec torso = offsetBone("torso", 0, 0);
  bob(torso, "idle", 0, -0.5f * lift);
  bobTwice(torso, "walk", 0, -0.8f * lift);
  bobTwice(torso, "run", 0, -1.3f * lift);
  bob(torso, "swim", 0, -lift);
  bob(torso, "fly", 0, -1.6f * lift);
  bob(torso, "custom1", 0, -0.3f * lift);
  torso.children.push_back(body);
  BoneSpec root = offsetBone("root", 0, 0);
  root.children.push_back(torso);
  return root;
}

SkeletonSpec skeleton(const std::string &name, const BoneSpec &root, int eatenDrawOrder) {
  SkeletonSpec s;
  s.name = name;
  s.root = root;
  s.eatenDrawOrder = eatenDrawOrder;
  return s;
}

// A leg hanging from its hip, swinging while walking and running, with a
// print-making foot that lands once per cycle at `landing`.
BoneSpec leg(const std::string &side, const std::string &kind, float length, float footLength, float phase,
             float landing) {
  BoneSpec l = turningBone("leg_" + side, 90, length);
  l.cells.push_back(cell(kind + "_leg", length * 0.5f, 0, 12));
  swing(l, "walk", -20 * phase, 20 * phase);
  swing(l, "run", -32 * phase, 32 * phase);
  swing(l, "swim", -10 * phase, 10 * phase);
  BoneSpec f = turningBone("foot_" + side, -90, footLength);
  f.makesPrints = true;
  f.cells.push_back(cell(kind + "_foot", footLength * 0.5f, 0, 13));
  footfall(f, "walk", landing);
  footfall(f, "run", landing);
  l.children.push_back(f);
  return l;
}

SkeletonSpec dragon() {
  BoneSpec body = turningBone("body");
  body.cells.push_back(cell("dragon_body", 0, 0, 20));
  hold(body, "run", -4);
  hold(body, "fly", -8);

  for (int near = 0; near < 2; ++near) {
    BoneSpec wing = turningBone(near ? "wing" : "wing_far", near ? 0.0f : -10.0f);
    wing.cells.push_back(cell("dragon_wing", 40, -100, near ? 30 : 5));
    swing(wing, "idle", -4, 4);
    swing(wing, "walk", -6, 6);
    swing(wing, "run", -10, 10);
    swing(wing, "fly", -35, 25);
    swing(wing, "swim", -5, 5);
    body.children.push_back(pivoted(near ? 10.0f : -10.0f, near ? -80.0f : -90.0f, wing));
  }
  body.children.push_back(pivoted(-120, 80, leg("back", "dragon", 130, 60, -1, 0.5f)));
  body.children.push_back(pivoted(130, 80, leg("front", "dragon", 130, 60, 1, 0.0f)));

  // The tail strip hangs from this bone; its swing sways the strip.
  BoneSpec tail = turningBone("tail", 170, 40);
  swing(tail, "idle", -5, 5);
  swing(tail, "walk", -10, 10, 2);
  swing(tail, "run", -14, 14, 2);
  swing(tail, "fly", -8, 8);
  swing(tail, "swim", -12, 12);
  body.children.push_back(pivoted(-215, 20, tail));

  BoneSpec head = turningBone("dragon_head");
  head.blends = true;
  head.cells.push_back(cell("dragon_head", 80, -10, 40));
  swing(head, "idle", -3, 3);
  swing(head, "walk", -4, 4, 2);
  hold(head, "run", 6);
  hold(head, "fly", -6);
  swing(head, "swim", -3, 3);
  swing(head, "custom1", -10, 10, 2);
  thrust(head, "attack", 12);
  head.children.push_back(pivoted(0, 25, jaw(cell("dragon_jaw", 95, 0, 35), 40)));
  BoneSpec leftEye = offsetBone("eyeball_left", 20, -50);
  leftEye.cells.push_back(cell("dragon_eyeleft", 20, -50, 45));
  BoneSpec rightEye = offsetBone("eyeball_right", 60, -55);
  rightEye.cells.push_back(cell("dragon_eyeright", 60, -55, 44));
  head.children.push_back(leftEye);
  head.children.push_back(rightEye);
  head.children.push_back(pivoted(190, -20, smokeEmit(4, 0, 160, 0)));
  head.children.push_back(offsetBone("hat", -20, -90));
  body.children.push_back(pivoted(180, -70, head));
  return skeleton("dragon", rootWith(body, 12), 34);
}

SkeletonSpec hippo() {
  BoneSpec body = turningBone("body");
  body.cells.push_back(cell("hippo_body", 0, 0, 20));
  hold(body, "run", -3);
  body.children.push_back(pivoted(-140, 90, leg("back", "hippo", 110, 70, -1, 0.5f)));
  body.children.push_back(pivoted(150, 90, leg("front", "hippo", 110, 70, 1, 0.0f)));

  BoneSpec ear = turningBone("ear");
  ear.cells.push_back(cell("hippo_ear", 0, -20, 15));
  swing(ear, "idle", -8, 8, 2);
  swing(ear, "walk", -12, 12, 2);
  body.children.push_back(pivoted(180, -120, ear));

  BoneSpec head = turningBone("hippo_head");
  head.blends = true;
  head.cells.push_back(cell("hippo_head", 90, 0, 40));
  swing(head, "idle", -2, 2);
  swing(head, "walk", -3, 3, 2);
  hold(head, "run", 4);
  swing(head, "swim", -3, 3);
  swing(head, "custom1", -8, 8, 2);
  thrust(head, "attack", 10);
  head.children.push_back(pivoted(10, 40, jaw(cell("hippo_jaw", 115, 0, 35), 45)));
  // The eyes, nostrils and cheek are drawn by the eye parts on these bones.
  head.children.push_back(offsetBone("eyeball_left", 30, -75));
  head.children.push_back(offsetBone("eyeball_right", 70, -78));
  head.children.push_back(offsetBone("hippo_nose", 190, -30));
  // Within the snout and the head as far as the overlays wander.
  head.children.push_back(offsetBone("overlay_1", 160, -5));
  head.children.push_back(offsetBone("overlay_3", 80, -4));
  head.children.push_back(pivoted(200, -40, smokeEmit(0, -4, 0, -160)));
  head.children.push_back(offsetBone("hat", 0, -100));
  body.children.push_back(pivoted(210, -40, head));
  return skeleton("hippo", rootWith(body, 10), 34);
}

SkeletonSpec cetus() {
  BoneSpec body = turningBone("body");
  body.cells.push_back(cell("cetus_body", 0, 0, 20));
  swing(body, "swim", -4, 4);
  swing(body, "run", -3, 3);

  // The swimming stroke is the tail's.
  BoneSpec tail = turningBone("tail");
  tail.cells.push_back(cell("cetus_tail", -80, 0, 15));
  swing(tail, "idle", -6, 6);
  swing(tail, "walk", -10, 10);
  swing(tail, "run", -25, 25);
  swing(tail, "swim", -25, 25);
  swing(tail, "fly", -15, 15);
  swing(tail, "custom1", -8, 8);
  body.children.push_back(pivoted(-270, 0, tail));

  BoneSpec fin = turningBone("fin", 30);
  fin.cells.push_back(cell("cetus_fin", 60, 0, 25));
  swing(fin, "idle", -5, 5);
  swing(fin, "swim", -25, 25);
  swing(fin, "run", -30, 30);
  body.children.push_back(pivoted(60, 50, fin));

  body.children.push_back(pivoted(120, 40, jaw(cell("cetus_jaw", 110, 0, 22), 35)));
  BoneSpec eye = offsetBone("eyeball", 170, -35);
  eye.cells.push_back(cell("cetus_eye", 170, -35, 30));
  body.children.push_back(eye);
  // The blowhole.
  body.children.push_back(pivoted(180, -90, smokeEmit(0, -4, 0, -160)));
  body.children.push_back(offsetBone("hat", 60, -110));
  return skeleton("cetus", rootWith(body, 10), 21);
}

// A saucer from the side. Its cells' colour indices are those its light
// show writes: ring A's four lamps dim at 0..3 and lit at 12..15, ring B's
// eight dim at 4..11 and lit at 16..23, the dome at 24 and the second
// player's marker at 25.
SkeletonSpec saucer(const std::string &name) {
  BoneSpec body = turningBone("body");
  body.cells.push_back(cell(name + "_hull", 0, 0, 20));
  body.cells.push_back(cell(name + "_dome", 0, -70, 10, 24));
  for (int i = 0; i < 4; ++i) {
    const float x = -60.0f + 40.0f * i;
    body.cells.push_back(cell(name + "_lamp", x, -38, 30, i));
    body.cells.push_back(cell(name + "_lamp_glow", x, -38, 31, i + 12));
  }
  for (int j = 0; j < 8; ++j) {
    const float x = -210.0f + 60.0f * j;
    body.cells.push_back(cell(name + "_lamp", x, 5, 30, 4 + j));
    body.cells.push_back(cell(name + "_lamp_glow", x, 5, 31, 16 + j));
  }
  body.cells.push_back(cell(name + "_marker", 0, -150, 32, 25));
  swing(body, "idle", -2, 2);
  swing(body, "swim", -3, 3);
  hold(body, "fly", -6);
  hold(body, "run", -8);
  swing(body, "custom1", -4, 4, 2);

  // The mouth is a trapdoor in the belly: hinged at its left end, it lies
  // flush over the opening while shut and swings down as the mouth opens,
  // and the tractor beam shines from the opening meanwhile.
  // The beam takes the dome's colour index, the tractor-beam colour.
  body.cells.push_back(cell(name + "_hatch_hole", 0, kHatchY, 21));
  body.children.push_back(pivoted(kHatchHinge, kHatchY, jaw(cell(name + "_hatch", -kHatchHinge, 0, 22), 80)));
  body.children.push_back(tractorBeam(cell(name + "_beam", 0, kHatchY + 86, 19, 24), 0, kHatchY));
  BoneSpec smoke = smokeEmit(-4, 0, -160, 0);
  holdOffset(smoke, "swim", -70, 0);
  holdOffset(smoke, "fly", -70, 0);
  holdOffset(smoke, "run", -90, 0);
  body.children.push_back(pivoted(-250, 10, smoke));
  body.children.push_back(offsetBone("hat", 0, -170));
  return skeleton(name, rootWith(body, 10), 14);
}

// The saucer from above: eight lamps round the rim, dim at 0..7 and lit at
// 8..15, and the second player's marker at 16.
SkeletonSpec saucerFromAbove() {
  BoneSpec body = turningBone("body");
  body.cells.push_back(cell("ufo_topdown_hull", 0, 0, 20));
  body.cells.push_back(cell("ufo_topdown_dome", 0, 0, 25));
  const float rim[8][2] = {{160, 0},  {113, 113},   {0, 160},  {-113, 113},
                           {-160, 0}, {-113, -113}, {0, -160}, {113, -113}};
  for (int j = 0; j < 8; ++j) {
    body.cells.push_back(cell("ufo_lamp", rim[j][0], rim[j][1], 30, j));
    body.cells.push_back(cell("ufo_lamp_glow", rim[j][0], rim[j][1], 31, 8 + j));
  }
  body.cells.push_back(cell("ufo_marker", 0, 0, 32, 16));
  swing(body, "idle", -3, 3);
  swing(body, "fly", -5, 5);
  swing(body, "custom1", -20, 20);

  // The mouth is an opening in the front deck, under the beam's light: its
  // door, hinged at the opening's left end, slides round under the dome as
  // the mouth opens, and the light inside comes up meanwhile.
  body.cells.push_back(cell("ufo_topdown_hatch_hole", kTopHatchX, 0, 21));
  body.children.push_back(tractorBeam(cell("ufo_topdown_beam", kTopHatchX, 0, 22), kTopHatchX, 0));
  body.children.push_back(
      pivoted(kTopHatchX, -kTopHatchHalfSpan, jaw(cell("ufo_topdown_hatch", 0, kTopHatchHalfSpan, 23), 80)));
  BoneSpec smoke = smokeEmit(-4, 0, -160, 0);
  holdOffset(smoke, "fly", -70, 0);
  holdOffset(smoke, "run", -90, 0);
  body.children.push_back(pivoted(-195, 0, smoke));
  body.children.push_back(offsetBone("hat", 0, -30));
  return skeleton("ufo_topdown", rootWith(body, 6), 14);
}

// The clay goo: every clay cell takes colour index 0, which the goo's
// look sets from what it has eaten. The blink cells lie over the eyes:
// "_4" closes an eye, "_2" half closes it, "h" is the right eye's.
SkeletonSpec clayGoo() {
  BoneSpec body = turningBone("body");
  body.cells.push_back(cell("clay_goo_body", 0, 0, 20, 0));
  swing(body, "idle", -3, 3);
  swing(body, "walk", -6, 6, 2);
  swing(body, "run", -8, 8, 2);
  swing(body, "swim", -4, 4);

  for (int front = 0; front < 2; ++front) {
    BoneSpec lump = turningBone(front ? "lump_front" : "lump_back", front ? 30.0f : 150.0f);
    lump.cells.push_back(cell("clay_goo_lump", 40, 0, front ? 16 : 15, 0));
    const float sign = front ? 1.0f : -1.0f;
    swing(lump, "idle", -5 * sign, 5 * sign);
    swing(lump, "walk", -20 * sign, 20 * sign);
    swing(lump, "run", -30 * sign, 30 * sign);
    swing(lump, "swim", -15 * sign, 15 * sign);
    body.children.push_back(pivoted(front ? 140.0f : -150.0f, front ? 90.0f : 80.0f, lump));
  }

  body.children.push_back(pivoted(30, 50, jaw(cell("clay_goo_mouth", 80, 0, 25, 0), 35)));
  const struct {
    const char *bone, *closed, *half;
    float x, y;
  } eyes[] = {{"eye_left", "clay_goo_blink_4", "clay_goo_blink_2", -10, -60},
              {"eye_right", "clay_goo_blink_4h", "clay_goo_blink_2h", 90, -70}};
  for (const auto &e : eyes) {
    BoneSpec eye = offsetBone(e.bone, e.x, e.y);
    eye.cells.push_back(cell("clay_goo_eye", e.x, e.y, 30));
    eye.cells.push_back(cell(e.closed, e.x, e.y, 31, 0));
    eye.cells.push_back(cell(e.half, e.x, e.y, 31, 0));
    body.children.push_back(eye);
  }
  body.children.push_back(pivoted(0, -140, smokeEmit(0, -4, 0, -160)));
  body.children.push_back(offsetBone("hat", 0, -150));
  return skeleton("clay_goo", rootWith(body, 16), 24);
}

// Lengths, offsets, cell places and offset keys from drawing units into
// skeleton units; angles keep. The puff bone keeps its length: the smoke
// part reads quiet, smoke and sparks from it in plain skeleton units.
void scaleBone(BoneSpec &bone, float factor) {
  if (bone.name != "smoke_emit") {
    if (bone.isOffsetBone)
      bone.first *= factor;
    bone.second *= factor;
    for (TrackSpec &track : bone.tracks)
      for (AnimationKey &k : track.keys) {
        k.x *= factor;
        k.y *= factor;
      }
  }
  for (CellSpec &c : bone.cells) {
    c.x *= factor;
    c.y *= factor;
  }
  for (BoneSpec &child : bone.children)
    scaleBone(child, factor);
}

SkeletonSpec scaled(SkeletonSpec s) {
  scaleBone(s.root, creatureScale(s.name).factor);
  return s;
}

// A 2 x 3 matrix: x' = a x + b y + tx, y' = c x + d y + ty.
struct Frame {
  float a = 1, b = 0, tx = 0, c = 0, d = 1, ty = 0;
  Frame then(const Frame &o) const {
    Frame r;
    r.a = a * o.a + b * o.c;
    r.b = a * o.b + b * o.d;
    r.tx = a * o.tx + b * o.ty + tx;
    r.c = c * o.a + d * o.c;
    r.d = c * o.b + d * o.d;
    r.ty = c * o.tx + d * o.ty + ty;
    return r;
  }
};

Frame moved(float x, float y) {
  Frame f;
  f.tx = x;
  f.ty = y;
  return f;
}

Frame turned(float degrees) {
  const float t = degrees * 3.14159265f / 180.0f;
  Frame f;
  f.a = f.d = std::cos(t);
  f.b = -std::sin(t);
  f.c = std::sin(t);
  return f;
}

// Widens the box by the rest pose's cells below the parent's tip frame,
// placed as the game places them: a cell in its bone's base frame.
void widen(const BoneSpec &bone, const Frame &parentTip, float box[4]) {
  // The beam is light, not body: it shows only while the mouth is open.
  if (bone.name == "beam")
    return;
  Frame base = parentTip, tip;
  if (bone.isOffsetBone) {
    tip = parentTip.then(moved(bone.first, bone.second));
  } else {
    base = parentTip.then(turned(bone.first));
    tip = base.then(moved(bone.second, 0));
  }
  for (const CellSpec &c : bone.cells) {
    int w = 0, h = 0;
    if (!creaturePictureSize(c.pictureName, w, h))
      continue;
    const Frame f = base.then(moved(c.x, c.y)).then(turned(c.angle));
    for (float x : {-0.5f * w * c.scaleX, 0.5f * w * c.scaleX})
      for (float y : {-0.5f * h * c.scaleY, 0.5f * h * c.scaleY}) {
        const float px = f.a * x + f.b * y + f.tx, py = f.c * x + f.d * y + f.ty;
        box[0] = std::min(box[0], px);
        box[1] = std::min(box[1], py);
        box[2] = std::max(box[2], px);
        box[3] = std::max(box[3], py);
      }
  }
  for (const BoneSpec &child : bone.children)
    widen(child, tip, box);
}

} // namespace

std::vector<SkeletonFileWriter::SkeletonSpec> makePlayerSkeletons() {
  std::vector<SkeletonSpec> out;
  for (const SkeletonSpec &s :
       {dragon(), hippo(), cetus(), saucer("ufo"), saucer("clay_ufo"), saucerFromAbove(), clayGoo()})
    out.push_back(scaled(s));
  return out;
}

bool playerMouth(const std::string &definition, PlayerMouth &mouth) {
  // Below the side hull, reaching up over the opening's whole span; on the
  // top saucer, the opening and a little round it.
  if (definition == "ufo" || definition == "clay_ufo")
    mouth = {0.0f, kHatchY + 40, kHatchHalfSpan - 4};
  else if (definition == "ufo_top_down" || definition == "ufo_topdown")
    mouth = {kTopHatchX, 0.0f, kTopHatchHalfSpan + 8};
  else
    return false;
  return true;
}

bool playerNaturalSize(const std::string &definition, int &width, int &height) {
  const std::string skeleton = definition == "ufo_top_down" ? "ufo_topdown" : definition;
  static const char *const kNames[] = {"dragon", "hippo", "cetus", "ufo", "clay_ufo", "ufo_topdown", "clay_goo"};
  if (std::find(std::begin(kNames), std::end(kNames), skeleton) == std::end(kNames))
    return false;
  for (const SkeletonSpec &s : makePlayerSkeletons()) {
    if (s.name != skeleton)
      continue;
    float box[4] = {0, 0, 0, 0};
    widen(s.root, Frame(), box);
    // Twice the reach from the origin each way, as the entity measures.
    width = (int)std::ceil(2.0f * std::max(-box[0], box[2]));
    height = (int)std::ceil(2.0f * std::max(-box[1], box[3]));
    return width > 0 && height > 0;
  }
  return false;
}
