/*
 * Builds the office furniture, vehicles and creatures as bone trees with pictures and idle and
 * walk motions. Two builders feed one table: stacked puts whole pictures on a single moving body,
 * while creature hangs legs, an eye, a tail and perhaps a head on one. The table is filled on
 * first use and then shared, so the specs, names and sizes handed out by the public functions
 * agree. Positions are offsets from the parent bone, with y growing downwards.
 */
#include "OfficeSkeletons.h"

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

// The extent is typed in by hand beside the spec, not worked out from the pictures, so moving or
// adding a picture means checking width and height too.
struct Office {
  SkeletonSpec spec;
  int width, height;
};

// Goods standing on or in another picture: a still body that only settles
// a little while idle and rattles while carried.
Office stacked(const std::string &name, int width, int height,
               std::vector<std::pair<std::string, std::pair<float, float>>> pictures) {
  BoneSpec body = offsetBone("body", 0, 0);
  int order = 10;
  // Pictures take draw orders 10, 11, 12 and so on as listed, so a later one lies over an earlier
  // one: the semi truck's trailer, then the cab's base, then its top.
  for (const auto &p : pictures)
    body.cells.push_back(cell(p.first, p.second.first, p.second.second, order++));
  bob(body, "idle", 0, -0.5f);
  bob(body, "walk", 0, -2.0f);
  BoneSpec root = offsetBone("root", 0, 0);
  // The child is copied in, so the body needs its cells and motions before this point; later
  // changes to it would not reach the root.
  root.children.push_back(body);
  Office office;
  office.spec.name = name;
  office.spec.root = root;
  office.spec.eatenDrawOrder = 5;
  office.width = width;
  office.height = height;
  return office;
}

// A creature seen from the side, facing right: a body with legs, a head
// carrying the eye, and a tail.
struct CreatureLook {
  const char *name;
  int width, height;
  // The eye's offset counts from the neck when there is a head, else from the body's centre. The
  // office worker's eye rests at x 0 + 4 = 4, y -56 + 2 = -54.
  float headX, headY, eyeX, eyeY, tailX, tailY;
  // A leg points straight down from its hip at rest, so the foot is at legY + legLength: 30 + 48 =
  // 78 for the office worker, just inside half its height of 160.
  float legY, legFront, legBack, legLength;
  bool hasHead, hasTail;
};

Office creature(const CreatureLook &c) {
  const std::string kind = c.name;
  BoneSpec body = offsetBone("body", 0, 0);
  body.cells.push_back(cell(kind + "_body", 0, 0, 20));
  bob(body, "idle", 0, -1.0f);
  bob(body, "walk", 0, -2.5f);

  // Both legs use the same picture and swing in opposite directions while walking. The body's draw
  // order is 20, so the front leg at 22 passes before it and the back leg at 12 behind it.
  for (int front = 0; front < 2; ++front) {
    BoneSpec legBone = turningBone(front ? "leg_front" : "leg_back", 90, c.legLength);
    legBone.cells.push_back(cell(kind + "_leg", c.legLength * 0.5f, 0, front ? 22 : 12));
    swing(legBone, "idle", 0, 0);
    swing(legBone, "walk", front ? -25.0f : 25.0f, front ? 25.0f : -25.0f);
    BoneSpec hip = offsetBone(legBone.name + "_hip", front ? c.legFront : c.legBack, c.legY);
    hip.children.push_back(legBone);
    body.children.push_back(hip);
  }

  // With a head, the eye bone is the head's child, follows its nod and has no picture of its own.
  // Without one, it hangs from the body and carries the eye picture.
  BoneSpec eye = offsetBone("eye", c.eyeX, c.eyeY);
  if (c.hasHead) {
    BoneSpec head = turningBone("head", 0, 0);
    head.cells.push_back(cell(kind + "_head", 0, 0, 30));
    swing(head, "idle", -3, 3);
    swing(head, "walk", -5, 5);
    head.children.push_back(eye);
    BoneSpec neck = offsetBone("neck", c.headX, c.headY);
    neck.children.push_back(head);
    body.children.push_back(neck);
  } else {
    eye.cells.push_back(cell(kind + "_eye", 0, 0, 31));
    swing(eye, "idle", 0, 0);
    body.children.push_back(eye);
  }

  // The tail bone is made even when hasTail is false; only its picture is left out.
  BoneSpec tail = turningBone("tail", 180, 10);
  if (c.hasTail)
    tail.cells.push_back(cell(kind + "_tail", 8, 0, 8));
  swing(tail, "idle", -10, 10);
  swing(tail, "walk", -20, 20);
  BoneSpec rump = offsetBone("tail_base", c.tailX, c.tailY);
  rump.children.push_back(tail);
  body.children.push_back(rump);

  BoneSpec root = offsetBone("root", 0, 0);
  root.children.push_back(body);
  Office office;
  office.spec.name = kind;
  office.spec.root = root;
  // Falls between the body and legs, at 22 or less, and the head or eye, at 30 or 31.
  office.spec.eatenDrawOrder = 25;
  office.width = c.width;
  office.height = c.height;
  return office;
}

const std::vector<Office> &all() {
  static const std::vector<Office> skeletons = [] {
    std::vector<Office> s;
    s.push_back(stacked("table_var1", 128, 96, {{"table", {0, 12}}, {"laptop", {10, -32}}}));
    s.push_back(stacked("table_var2", 128, 120, {{"table", {0, 24}}, {"lcd_monitor", {0, -32}}}));
    s.push_back(stacked("table_var3", 128, 112, {{"table", {0, 20}}, {"printer", {0, -36}}}));
    s.push_back(stacked("shipping_pa_box1", 128, 120, {{"shipping_palette", {0, 40}}, {"cardboard_box", {0, -16}}}));
    s.push_back(stacked("warehouse_shel1", 112, 128,
                        {{"warehouse_shelves", {0, 0}}, {"cardboard_box", {-20, -12}}, {"filing_box", {22, 28}}}));
    // lookOf in OfficeGeometry.cpp turns the kind name forklift_stacked1 into this spelling, so
    // the two must change together.
    s.push_back(stacked("forklift_stacked_1", 128, 128, {{"forklift", {-4, 16}}, {"cardboard_box", {40, -30}}}));
    Office semi = stacked("semi_truck", 224, 80,
                          {{"semi_trailer", {-44, -6}}, {"semi_cab_base", {64, 0}}, {"semi_cab_top", {64, 0}}});
    s.push_back(semi);
    const CreatureLook creatures[] = {
        {"office_worker", 48, 160, 0, -56, 4, 2, -18, -10, 30, 8, -8, 48, true, false},
        {"security_guard", 52, 164, 0, -58, 4, 2, -20, -10, 30, 8, -8, 48, true, false},
        {"hamster", 96, 72, 0, 0, 74, 24, -20, 36, 24, 22, -18, 20, false, true},
        {"guinea_pig", 112, 72, 0, 0, 90, 26, -50, 34, 24, 30, -30, 20, false, true},
        {"pc_ant", 80, 56, 0, 0, 64, 14, -24, 20, 10, 8, -10, 24, false, true},
    };
    for (const CreatureLook &c : creatures)
      s.push_back(creature(c));
    return s;
  }();
  return skeletons;
}

} // namespace

std::vector<SkeletonFileWriter::SkeletonSpec> makeOfficeSkeletons() {
  std::vector<SkeletonSpec> specs;
  for (const Office &office : all())
    specs.push_back(office.spec);
  return specs;
}

std::vector<std::string> officeSkeletonNames() {
  std::vector<std::string> names;
  for (const Office &office : all())
    names.push_back(office.spec.name);
  return names;
}

void officeSkeletonSize(const std::string &name, int &width, int &height) {
  // Cleared before the search because lookOf takes a width above 0 to mean that the skeleton
  // exists.
  width = height = 0;
  for (const Office &office : all())
    if (office.spec.name == name) {
      width = office.width;
      height = office.height;
    }
}
