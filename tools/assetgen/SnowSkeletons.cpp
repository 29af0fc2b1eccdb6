/*
 * Builds bone trees for the animals, people, vehicles and snowman, and reports the size each is
 * drawn at. Each builder makes a body, hangs limbs on it and passes it to finish, which wraps it
 * in the common torso and root. A bone is copied into its parent, so its cells, tracks and
 * children must be complete before it is pushed. Offsets of animals and vehicles come from their
 * picture sizes, so redrawing a picture moves the limbs with it.
 */
#include "SnowSkeletons.h"

#include "SkeletonParts.h"
#include "SnowArt.h"

namespace {

typedef SkeletonFileWriter::SkeletonSpec SkeletonSpec;
typedef SkeletonFileWriter::BoneSpec BoneSpec;
typedef SkeletonFileWriter::CellSpec CellSpec;

using skeletonparts::bob;
using skeletonparts::cell;
using skeletonparts::key;
using skeletonparts::offsetBone;
using skeletonparts::swing;
using skeletonparts::turningBone;

// A foot that steps forward and back in the walk and leaves a print at
// each of its walk's keys.
BoneSpec foot(const std::string &name, float x, float y, const std::string &picture, float stride, int order,
              bool lead) {
  // The pivot holds the foot's place on the body, so the walk keys are plain offsets around zero.
  // With a stride of 10 a leading foot goes 10, -10, 10 while the other goes -10, 10, -10. The
  // first and last keys match, so the cycle repeats without a jump.
  BoneSpec pivot = offsetBone(name + "_pivot", x, y);
  BoneSpec f = offsetBone(name, 0, 0);
  f.makesPrints = true;
  f.cells.push_back(cell(picture, 0, 0, order));
  const float s = lead ? stride : -stride;
  f.tracks.push_back({"walk", {key(0, 0, s, 0), key(0.5f, 0, -s, 0), key(1, 0, s, 0)}});
  f.tracks.push_back({"idle", {key(0, 0, 0, 0), key(1, 0, 0, 0)}});
  pivot.children.push_back(f);
  return pivot;
}

// Puts the body under torso and root, the chain shared by all these skeletons. Both bob amounts
// are 0 in the present callers; movement comes from the tracks on the body and its limbs.
SkeletonSpec finish(const std::string &name, BoneSpec body, float bobIdle, float bobWalk) {
  BoneSpec torso = offsetBone("torso", 0, 0);
  bob(torso, "idle", 0, bobIdle);
  bob(torso, "walk", 0, bobWalk);
  torso.children.push_back(body);
  BoneSpec root = offsetBone("root", 0, 0);
  root.children.push_back(torso);
  SkeletonSpec s;
  s.name = name;
  s.root = root;
  s.eatenDrawOrder = 25;
  return s;
}

// An unknown picture measures 0, so a misspelt name raises no error here but pulls the offsets
// derived from it to the centre.
int width(const std::string &picture) {
  int w = 0, h = 0;
  snowPictureSize(picture, w, h);
  return w;
}
int height(const std::string &picture) {
  int w = 0, h = 0;
  snowPictureSize(picture, w, h);
  return h;
}

struct Animal {
  const char *name;
  bool tail;
};
// Each name is also the prefix of its pictures: _body, _head, _leg and, with the flag set, _tail.
// Both the builder and the size lookup read this table, so a new row reaches both.
const Animal kAnimals[] = {{"small_dog", true},  {"painted_turtle", false}, {"moose", true},
                           {"moose_female", true}, {"black_bear", true},  {"polar_bear", true},
                           {"beaver", true},     {"pill_bug", false}};

SkeletonSpec animal(const Animal &a) {
  const std::string n = a.name;
  const float w = (float)width(n + "_body"), h = (float)height(n + "_body");
  BoneSpec body = turningBone("body", 0, 0);
  body.cells.push_back(cell(n + "_body", 0, 0, 20));
  swing(body, "idle", -1, 1);
  swing(body, "walk", -4, 4);
  BoneSpec head = turningBone("head", 0, 0);
  head.cells.push_back(cell(n + "_head", 0, 0, 30));
  swing(head, "idle", -4, 4);
  swing(head, "walk", -8, 8);
  // The head hangs on a pivot at the body's front edge, so it turns about the neck and not about
  // the middle of the body.
  BoneSpec neck = offsetBone("head_pivot", w * 0.5f, 0);
  neck.children.push_back(head);
  body.children.push_back(neck);
  const float stride = w * 0.08f;
  int i = 0;
  // Feet come out front pair first, negative y before positive. Indices 0 and 3 lead, which are
  // diagonal opposites, so the animal trots instead of moving both feet of one side together.
  for (float fx : {w * 0.3f, -w * 0.3f})
    for (float fy : {-h * 0.45f, h * 0.45f}) {
      body.children.push_back(foot("foot_" + std::to_string(i + 1), fx, fy, n + "_leg", stride, 10, (i == 0 || i == 3)));
      ++i;
    }
  if (a.tail) {
    BoneSpec tail = turningBone("tail", 180, 20);
    tail.cells.push_back(cell(n + "_tail", 20, 0, 12));
    swing(tail, "idle", -10, 10);
    swing(tail, "walk", -20, 20);
    BoneSpec pivot = offsetBone("tail_pivot", -w * 0.5f, 0);
    pivot.children.push_back(tail);
    body.children.push_back(pivot);
  }
  return finish(n, body, 0, 0);
}

SkeletonSpec person(const std::string &n, const char *held, bool throws) {
  BoneSpec body = turningBone("body", 0, 0);
  body.cells.push_back(cell(n + "_body", 0, 0, 20));
  swing(body, "idle", -2, 2);
  swing(body, "walk", -8, 8);
  BoneSpec head = offsetBone("head", 2, 0);
  head.cells.push_back(cell(n + "_head", 0, 0, 40));
  body.children.push_back(head);
  // Side -1 is the left arm and 1 the right. Only the right one can hold an item or get the attack
  // track; the hand is a child of the arm, so the item follows its swing.
  for (int side = -1; side <= 1; side += 2) {
    BoneSpec arm = turningBone(side < 0 ? "arm_left" : "arm_right", 20.0f * side, 30);
    arm.cells.push_back(cell(n + "_arm", 18, 0, 30));
    swing(arm, "idle", 20.0f * side - 3, 20.0f * side + 3);
    swing(arm, "walk", 20.0f * side - 15, 20.0f * side + 15);
    if (side > 0 && held) {
      // Held at half its own size: the shots' pictures are drawn large.
      BoneSpec hand = offsetBone("hand", 38, 0);
      CellSpec item = cell(held, 10, 0, 35);
      item.scaleX = item.scaleY = 0.5f;
      hand.cells.push_back(item);
      arm.children.push_back(hand);
    }
    if (side > 0 && throws)
      arm.tracks.push_back({"attack", {key(0, 20, 0, 0), key(0.4f, 120, 0, 0), key(0.7f, -30, 0, 0), key(1, 20, 0, 0)}});
    BoneSpec shoulder = offsetBone(side < 0 ? "shoulder_left" : "shoulder_right", 0, 34.0f * side);
    shoulder.children.push_back(arm);
    body.children.push_back(shoulder);
  }
  body.children.push_back(foot("foot_left", 0, -12, n + "_foot", 10, 10, true));
  body.children.push_back(foot("foot_right", 0, 12, n + "_foot", 10, 10, false));
  return finish(n, body, 0, 0);
}

SkeletonSpec vehicle(const std::string &n) {
  const float w = (float)width(n + "_body"), h = (float)height(n + "_body");
  BoneSpec body = offsetBone("body", 0, 0);
  body.cells.push_back(cell(n + "_body", 0, 0, 20));
  // Shifts the cab towards the front: a body of 200 by 80 puts its centre at 60, so a cab 80 long
  // ends flush with the front edge at 100.
  body.cells.push_back(cell(n + "_cab", w * 0.5f - h * 0.5f, 0, 21));
  bob(body, "idle", 0, 0.5f);
  bob(body, "walk", 0, 1.5f);
  // The tracks print continuously: one key at every eighth of the cycle.
  for (int side = -1; side <= 1; side += 2) {
    BoneSpec track = offsetBone(side < 0 ? "track_left" : "track_right", -w * 0.35f, h * 0.42f * side);
    track.makesPrints = true;
    track.cells.push_back(cell(n + "_track", 0, 0, 10));
    SkeletonFileWriter::TrackSpec walk{"walk", {}};
    // The keys move nothing; they are there for the prints made at them. Counting to 8 inclusive
    // puts the last one exactly at the cycle's end.
    for (int k = 0; k <= 8; ++k)
      walk.keys.push_back(key(k / 8.0f, 0, 0, 0));
    track.tracks.push_back(walk);
    body.children.push_back(track);
  }
  return finish(n, body, 0, 0);
}

SkeletonSpec snowman() {
  BoneSpec body = offsetBone("body", 0, 0);
  body.cells.push_back(cell("snowman_hop_body", 0, 0, 20));
  // A hop a cycle: up, and down again onto its base.
  body.tracks.push_back({"walk", {key(0, 0, 0, 0), key(0.5f, 0, 0, -14), key(1, 0, 0, 0)}});
  bob(body, "idle", 0, -1);
  BoneSpec head = offsetBone("head", 4, 0);
  head.cells.push_back(cell("snowman_hop_head", 0, 0, 30));
  body.children.push_back(head);
  // As a child of the body the base rises with the hop. Its walk has keys only at 0 and 1, when
  // the body is down, so no print is made at the top.
  BoneSpec base = offsetBone("base", 0, 0);
  base.makesPrints = true;
  base.cells.push_back(cell("snowman_hop_base", 0, 40, 5));
  base.tracks.push_back({"walk", {key(0, 0, 0, 0), key(1, 0, 0, 0)}});
  body.children.push_back(base);
  return finish("snowman", body, 0, 0);
}

} // namespace

std::vector<SkeletonFileWriter::SkeletonSpec> makeSnowSkeletons() {
  std::vector<SkeletonSpec> out;
  out.push_back(snowman());
  for (const Animal &a : kAnimals)
    out.push_back(animal(a));
  // The first argument is both the skeleton's name and its picture prefix. Names of people and
  // vehicles added here must also go into the lists in snowSkeletonSize, or their size stays 0 and
  // the geometry code does not take them for skeletons.
  out.push_back(person("lumberjack", nullptr, false));
  out.push_back(person("lumberjack_axe", "lumberjack_axe_1", true));
  out.push_back(person("lumberjack_sb", "snowball", true));
  for (const char *n : {"hockey_player", "hockey_player_o", "hockey_player_s", "hockey_player_so"})
    out.push_back(person(n, "hockey_stick", false));
  for (const char *n : {"snowmobile", "ice_resurfacer", "logging_truck", "maple_truck"})
    out.push_back(vehicle(n));
  return out;
}

void snowSkeletonSize(const std::string &name, int &w, int &h) {
  w = h = 0;
  for (const Animal &a : kAnimals)
    if (name == a.name) {
      // The head is centred on the body's front edge, so only half of it adds length. A body 120
      // wide with a head of 60 and a tail gives 120 + 30 + 40 = 190.
      w = width(name + "_body") + width(name + "_head") / 2 + (a.tail ? 40 : 0);
      h = height(name + "_body") + 16;
      return;
    }
  if (name == "snowman") {
    w = h = 112;
    return;
  }
  for (const char *n : {"lumberjack", "lumberjack_axe", "lumberjack_sb", "hockey_player", "hockey_player_o",
                        "hockey_player_s", "hockey_player_so"})
    if (name == n) {
      w = 96;
      h = 120;
      return;
    }
  for (const char *n : {"snowmobile", "ice_resurfacer", "logging_truck", "maple_truck"})
    if (name == n) {
      w = width(name + "_body");
      h = height(name + "_body");
      return;
    }
}
