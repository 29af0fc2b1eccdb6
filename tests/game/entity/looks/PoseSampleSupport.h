#pragma once

// A creature-sized skeleton with every kind of track and bone the posing
// code branches on, and a herd of players that walk it through plays,
// cross-fades, blends and rests. Each frame's values can be walked in one
// fixed order, so two builds of the posing code can be compared value by value.

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "entity/looks/AnimationBlendPlayer.h"
#include "entity/looks/AnimationNames.h"
#include "entity/looks/Bone.h"
#include "entity/looks/BoneCell.h"
#include "entity/looks/BonePose.h"
#include "entity/looks/CellPose.h"
#include "entity/looks/IndexedCellColours.h"
#include "entity/looks/Skeleton.h"
#include "entity/looks/SkeletonPose.h"

namespace posesample {

// Keys eased every way, repeats on some animations, one key alone on
// others, and a track that ends without a key at 1.
inline void addTrack(Bone &bone, int animation, float swing) {
  AnimationTrack &track = bone.getTrack(animation);
  if (animation == 11)
    return; // empty: the bone rests
  const int keys = animation == 9 ? 1 : 3 + animation % 3;
  for (int k = 0; k < keys; k++) {
    AnimationKey key;
    key.time = animation == 7 ? k / float(keys) : k / float(keys - 1 > 0 ? keys - 1 : 1);
    const float wave = std::sin(k * 1.3f + animation) * swing + (k == 1 && animation == 5 ? 300.0f : 0.0f);
    key.angle = wave;
    key.x = wave * 0.1f;
    key.y = -wave * 0.05f;
    key.easeIn = (k + animation) % 2 == 0;
    key.easeOut = (k + animation) % 3 != 0;
    key.repeat = animation >= 6 && animation != 7 ? 2 : 1;
    track.getKeys().push_back(key);
  }
  track.finishKeys();
}

inline void addCell(Bone &bone, int drawOrder, int colourIndex) {
  std::unique_ptr<BoneCell> cell(new BoneCell());
  cell->pictureName = bone.name + std::to_string(drawOrder);
  cell->drawOrder = drawOrder;
  cell->colourIndex = colourIndex;
  cell->x = 2.0f * drawOrder;
  cell->y = -1.5f * drawOrder;
  cell->angle = 5.0f * drawOrder;
  cell->scaleX = 1.0f + 0.01f * drawOrder;
  cell->scaleY = 0.9f;
  cell->colour = Colour(1.0f, 0.9f, 0.8f + 0.01f * drawOrder, 1.0f);
  for (int animation : {0, 1, 3, 6, 10}) {
    const int keys = animation == 6 ? 1 : 3;
    for (int k = 0; k < keys; k++) {
      CellColourKey key;
      key.time = k / 2.0f + (animation == 3 ? 0.1f : 0.0f);
      key.keyColour = Colour(1.0f, 1.0f - 0.2f * k, 1.0f, 1.0f - 0.1f * k);
      for (int c = 0; c < 4; c++)
        key.corners[c] = Colour(0.9f - 0.1f * c, 0.8f, 0.7f + 0.1f * k, 1.0f);
      key.scaleX = 1.0f + 0.05f * k;
      key.scaleY = 1.0f - 0.05f * k;
      key.interpolate = animation == 10 ? false : k != 1;
      key.repeat = animation == 1 && drawOrder % 2 ? 2 : 1;
      cell->colourTracks[animation].getKeys().push_back(key);
    }
  }
  bone.addCell(std::move(cell));
}

inline Bone *addBone(Bone &parent, const std::string &name, float angle, float length, bool blends, int steps = 0,
                     bool offset = false) {
  std::unique_ptr<Bone> bone(new Bone(name));
  bone->angle = angle;
  bone->length = length;
  bone->blends = blends;
  bone->steps = steps;
  bone->isOffsetBone = offset;
  bone->offsetX = offset ? 3.0f : 1.0f;
  bone->offsetY = offset ? -2.0f : 0.0f;
  for (int animation = 0; animation < kAnimationCount; animation++)
    addTrack(*bone, animation, 10.0f + length * 0.2f);
  return parent.addChild(std::move(bone));
}

// An offset root that steps (so cross-fades step too), a body, a head with
// a stepping jaw, legs, a tail, and an offset bone inside the tree.
inline std::unique_ptr<Skeleton> makeCreature() {
  std::unique_ptr<Bone> root(new Bone("root"));
  root->isOffsetBone = true;
  root->offsetX = 0.5f;
  root->steps = 0;
  for (int animation = 0; animation < kAnimationCount; animation++)
    addTrack(*root, animation, 3.0f);
  int order = 0;
  addCell(*root, order++, -1);
  Bone *body = addBone(*root, "body", 0.0f, 40.0f, true);
  addCell(*body, order++, 0);
  addCell(*body, order++, 1);
  Bone *head = addBone(*body, "head", 10.0f, 30.0f, true);
  addCell(*head, order++, 2);
  Bone *jaw = addBone(*head, "jaw", -20.0f, 18.0f, false, 4);
  addCell(*jaw, order++, 7); // outside the table
  Bone *hat = addBone(*head, "hat", 0.0f, 0.0f, true, 0, true);
  addCell(*hat, order++, 3);
  for (int leg = 0; leg < 3; leg++) {
    const std::string name = "leg" + std::to_string(leg);
    Bone *upper = addBone(*body, name + "_upper", 200.0f + 40.0f * leg, 20.0f, leg != 1);
    addCell(*upper, order++, 0);
    Bone *lower = addBone(*upper, name + "_lower", -30.0f, 16.0f, true, leg == 2 ? 3 : 0);
    addCell(*lower, order++, 1);
  }
  Bone *tail = body;
  for (int part = 0; part < 3; part++) {
    tail = addBone(*tail, "tail" + std::to_string(part), part ? 175.0f : 180.0f, 14.0f - part * 2.0f, part < 2);
    addCell(*tail, order++, part < 2 ? 0 : 2);
  }
  std::unique_ptr<Skeleton> skeleton(new Skeleton());
  skeleton->setName("sample_creature");
  skeleton->setRoot(std::move(root));
  skeleton->deriveLevels();
  return skeleton;
}

// A stepping root makes the cross-fade fraction step.
inline std::unique_ptr<Skeleton> makeSteppingCreature() {
  std::unique_ptr<Skeleton> skeleton = makeCreature();
  skeleton->getRoot()->steps = 5;
  return skeleton;
}

struct Posed {
  std::unique_ptr<SkeletonPose> pose;
  std::unique_ptr<AnimationBlendPlayer> player;
  IndexedCellColours colours;
};

const float STEP = 0.016f;

// What entity i does at frame f: plays, cross-fades, blends in and out,
// stops and restarts.
inline void script(Posed &e, int i, int f) {
  const int phase = (f + i * 7) % 90;
  if (phase == 10)
    e.player->play((i + f / 90) % kAnimationCount, 1.0f + 0.1f * (i % 3), i % 4 != 0, i % 5 == 0 ? 0.0f : 0.3f,
                   e.pose.get());
  if (i % 2 == 0 && phase == 20) {
    e.player->playBlend(10 - i % 3, 1.5f, i % 6 != 0, 0.2f, e.pose.get());
    e.player->blendIn(0.4);
  }
  if (i % 2 == 0 && phase == 50)
    e.player->blendOut(0.3);
  if (i % 2 == 0 && phase == 55)
    e.player->blendIn(0.2);
  if (i % 7 == 3 && phase == 70)
    e.player->stop();
  if (i % 7 == 3 && phase == 80)
    e.player->setAnim(i % kAnimationCount, 0.7f, false);
}

class Herd {
public:
  explicit Herd(Skeleton *skeleton, int count = 24) : m_entities(count) {
    for (int i = 0; i < count; i++) {
      Posed &e = m_entities[i];
      e.pose.reset(new SkeletonPose(skeleton));
      e.player.reset(new AnimationBlendPlayer());
      e.player->attachSkeleton(e.pose.get());
      for (int c = 0; c < 4; c++)
        e.colours.setColour(c, Colour(0.2f * c, 0.5f, 1.0f - 0.2f * c, 0.9f));
      e.player->initTrack(i % kAnimationCount, 0.5f + (i % 5) * 0.3f, (i % 10) / 10.0f, i % 3 != 0);
    }
  }

  void frame(int f) {
    for (size_t i = 0; i < m_entities.size(); i++) {
      Posed &e = m_entities[i];
      script(e, static_cast<int>(i), f);
      e.player->update(STEP);
      e.player->applyToSkeleton(&e.colours, nullptr);
    }
  }

  // Every value of every pose, bones before their cells, each node before
  // its children.
  void visit(const std::function<void(float)> &value) const {
    for (const Posed &e : m_entities)
      if (e.pose->getRoot())
        visitBone(*e.pose->getRoot(), value);
  }

  const std::vector<Posed> &entities() const { return m_entities; }

private:
  static void visitMatrix(const FloatMatrix &m, const std::function<void(float)> &value) {
    for (float v : {m.a, m.b, m.tx, m.c, m.d, m.ty})
      value(v);
  }

  static void visitBone(const BonePose &bone, const std::function<void(float)> &value) {
    visitMatrix(bone.getLocalMatrix(), value);
    visitMatrix(bone.getTipMatrix(), value);
    visitMatrix(bone.getBaseMatrix(), value);
    for (float v : {bone.getBaseX(), bone.getBaseY(), bone.getTipX(), bone.getTipY()})
      value(v);
    for (const CellPose *cell : bone.getCells()) {
      visitMatrix(cell->matrix, value);
      for (const Colour &c : cell->cornerColours)
        for (float v : {c.r, c.g, c.b, c.a})
          value(v);
      value(cell->scaleFactorX);
      value(cell->scaleFactorY);
    }
    for (const BonePose *child : bone.getChildren())
      visitBone(*child, value);
  }

  std::vector<Posed> m_entities;
};

} // namespace posesample
