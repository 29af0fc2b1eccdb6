/*
 * Builds the bone trees of the medieval creatures, tables and door as specs for the skeleton file
 * writer. One function makes every creature from a row of a table: a root holds a torso, the torso
 * a body, and the body the head, the feet and whatever is carried, so a movement of the torso
 * carries them all. Offsets are fractions of the body cell's pixel size, so they follow the art
 * when its size changes. Children are copied into their parents, so a bone must be complete,
 * tracks and children included, before it is pushed.
 */
#include "MedievalSkeletons.h"

#include "MedievalArt.h"
#include "SkeletonParts.h"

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

// Width when wide is true, otherwise height. An unknown picture gives 0, which would put every
// offset derived from it on the same spot.
float sizeOf(const std::string &picture, bool wide) {
  int w = 0, h = 0;
  medievalPictureSize(picture, w, h);
  return (float)(wide ? w : h);
}

// A foot that steps forward and back in the walk (and faster in the run)
// and leaves a print at each of its keys.
BoneSpec foot(const std::string &name, float x, float y, const std::string &picture, float stride,
              bool lead, bool runs) {
  // The pivot holds the resting place and the foot itself sits at zero on it, so the step keys can
  // swing evenly round zero wherever the foot belongs.
  BoneSpec pivot = offsetBone(name + "_pivot", x, y);
  BoneSpec f = offsetBone(name, 0, 0);
  f.makesPrints = true;
  f.cells.push_back(cell(picture, 0, 0, 10));
  // A leading foot starts forward and the other one back, half a cycle apart. With a stride of 8
  // the leading foot goes 8, -8, 8 and the other -8, 8, -8; the first and last keys are equal, so
  // the walk repeats without a jump.
  const float s = lead ? stride : -stride;
  f.tracks.push_back({"walk", {key(0, 0, s, 0), key(0.5f, 0, -s, 0), key(1, 0, s, 0)}});
  if (runs)
    f.tracks.push_back({"run", {key(0, 0, 2 * s, 0), key(0.5f, 0, -2 * s, 0), key(1, 0, 2 * s, 0)}});
  // Brings the foot back to its resting place when the creature stands.
  f.tracks.push_back({"idle", {key(0, 0, 0, 0), key(1, 0, 0, 0)}});
  pivot.children.push_back(f);
  return pivot;
}

// Chooses the feet and the place of the head: PERSON has two feet and the head close to the
// middle, the other two have four feet and the head at the front edge. RIDER adds a second bone on
// the back.
enum Build { ANIMAL, PERSON, RIDER };

struct Creature {
  // Prefix of the cells: "badger" needs pictures named badger_body, badger_head and badger_foot.
  const char *name;
  Build build;
  // Without runs there are no "run" tracks on body and feet. The bounce bone gets one regardless,
  // so bounces belongs with runs, as in the rows below.
  bool runs, bounces;
  const char *held; // a cell carried ahead; null: none
};

const Creature kCreatures[] = {
    {"bedbug", ANIMAL, false, false, nullptr},
    {"lice", ANIMAL, false, false, nullptr},
    {"flea", ANIMAL, true, true, nullptr},
    {"badger", ANIMAL, false, false, nullptr},
    {"hedgehog", ANIMAL, false, false, nullptr},
    {"me_sheep", ANIMAL, false, false, nullptr},
    {"quail_chick", PERSON, false, false, nullptr},
    {"squirrel", ANIMAL, true, true, nullptr},
    {"dragon_npc", ANIMAL, false, false, "dragon_npc_wing"},
    {"unicorn", ANIMAL, true, false, "unicorn_horn"},
    {"jousting_knight", RIDER, true, false, nullptr},
    {"jousting_knight_la", RIDER, true, false, "jousting_knight_la_lance"},
    {"female_peasant", PERSON, false, false, nullptr},
    {"male_peasant", PERSON, false, false, nullptr},
    {"jester", PERSON, false, false, nullptr},
    {"knight", PERSON, false, false, nullptr},
    {"knight_sword", PERSON, false, false, "knight_sword_sword"},
    {"princess", PERSON, false, false, nullptr},
    {"crossbow_man", PERSON, false, false, "crossbow_man_crossbow"},
};

SkeletonSpec creature(const Creature &c) {
  const std::string n = c.name;
  const float w = sizeOf(n + "_body", true), h = sizeOf(n + "_body", false);
  BoneSpec body = turningBone("body", 0, 0);
  body.cells.push_back(cell(n + "_body", 0, 0, 20));
  swing(body, "idle", -1, 1);
  swing(body, "walk", -4, 4);
  if (c.runs)
    swing(body, "run", -6, 6);
  BoneSpec head = turningBone("head", 0, 0);
  head.cells.push_back(cell(n + "_head", 0, 0, 30));
  swing(head, "idle", -4, 4);
  swing(head, "walk", -8, 8);
  // For a body 100 wide the head sits 10 ahead of the centre on a person and 50 ahead on the
  // others.
  BoneSpec neck = offsetBone("head_pivot", c.build == PERSON ? w * 0.1f : w * 0.5f, 0);
  if (c.build == RIDER) {
    // The rider sits on the horse's back.
    BoneSpec rider = offsetBone("rider", -w * 0.1f, 0);
    rider.cells.push_back(cell(n + "_head", 0, 0, 40));
    body.children.push_back(rider);
  }
  neck.children.push_back(head);
  body.children.push_back(neck);
  if (c.held) {
    BoneSpec hand = offsetBone("hand", w * 0.45f, h * 0.3f);
    // The cell is pushed ahead of the hand by 0.4 of its own width, 20 for a cell 50 wide, so that
    // long things reach forward.
    hand.cells.push_back(cell(c.held, sizeOf(c.held, true) * 0.4f, 0, 35));
    if (n == "crossbow_man")
      hand.tracks.push_back({"attack", {key(0, 0, 0, 0), key(0.3f, -20, 4, 0), key(1, 0, 0, 0)}});
    body.children.push_back(hand);
  }
  const float stride = w * 0.08f;
  if (c.build == PERSON) {
    body.children.push_back(foot("foot_1", w * 0.1f, -h * 0.3f, n + "_foot", stride, true, c.runs));
    body.children.push_back(foot("foot_2", w * 0.1f, h * 0.3f, n + "_foot", stride, false, c.runs));
  } else {
    // The feet come in the order front -y, front +y, back -y, back +y. Feet 0 and 3 lead, so
    // diagonal pairs step together as in a trot.
    int i = 0;
    for (float fx : {w * 0.3f, -w * 0.3f})
      for (float fy : {-h * 0.45f, h * 0.45f}) {
        body.children.push_back(foot("foot_" + std::to_string(i + 1), fx, fy, n + "_foot", stride,
                                     i == 0 || i == 3, c.runs));
        ++i;
      }
  }
  // The bob sits on a bone of its own above the body, apart from the body's swing tracks.
  BoneSpec torso = offsetBone("torso", 0, 0);
  bob(torso, "walk", 0, 1);
  torso.children.push_back(body);
  BoneSpec root = offsetBone("root", 0, 0);
  root.children.push_back(torso);
  if (c.bounces) {
    // Hops with the gait: the shadow follows this bone.
    BoneSpec bounce = offsetBone("shadowbounce", 0, 0);
    bob(bounce, "walk", 0, h * 0.3f);
    bob(bounce, "run", 0, h * 0.6f);
    root.children.push_back(bounce);
  }
  SkeletonSpec s;
  s.name = n;
  s.root = root;
  // Between the body cell's 20 and the head cell's 30.
  s.eatenDrawOrder = 25;
  return s;
}

// A skeleton of one body bone with only an idle track. Without swings the track is still there
// with all its keys at zero; with it the body goes from 0 to 4 and back over the keys 0, 1 and 2.
SkeletonSpec still(const std::string &name, std::vector<CellSpec> cells, bool swings) {
  BoneSpec body = turningBone("body", 0, 0);
  body.cells = cells;
  body.tracks.push_back({"idle", {key(0, 0, 0, 0), key(1, swings ? 4.0f : 0.0f, 0, 0), key(2, 0, 0, 0)}});
  BoneSpec root = offsetBone("root", 0, 0);
  root.children.push_back(body);
  SkeletonSpec s;
  s.name = name;
  s.root = root;
  s.eatenDrawOrder = 25;
  return s;
}

} // namespace

std::vector<SkeletonFileWriter::SkeletonSpec> makeMedievalSkeletons() {
  std::vector<SkeletonSpec> out;
  for (const Creature &c : kCreatures)
    out.push_back(creature(c));
  // The tables differ in their cloths.
  const float cloth[3][2] = {{-40, -10}, {30, 10}, {0, 0}};
  for (int i = 0; i < 3; ++i) {
    // The index is counted from one in the name: the first gives table_rect_var1, whose top cell
    // also sets the size of that base's geometry.
    const std::string n = "table_rect_var" + std::to_string(i + 1);
    out.push_back(still(n, {cell(n + "_top", 0, 0, 10), cell(n + "_cloth", cloth[i][0], cloth[i][1], 20)}, false));
  }
  out.push_back(still("castle_door", {cell("castle_door_panel", 0, 0, 10)}, true));
  return out;
}
