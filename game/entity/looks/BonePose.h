#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "entity/looks/CellPose.h"
#include "maths/FloatMatrix.h"

class AnimationTrack;
class Bone;
class ElementEntity;
class IndexedCellColours;
class SkeletonPose;

// A run of a pose's nodes by pointer, in tree order; the pose owns both.
template <class T> class PoseNodeList {
public:
  PoseNodeList() = default;
  PoseNodeList(T *const *first, size_t count) : m_first(first), m_count(count) {}
  T *const *begin() const { return m_first; }
  T *const *end() const { return m_first + m_count; }
  size_t size() const { return m_count; }
  bool empty() const { return m_count == 0; }
  T *operator[](size_t i) const { return m_first[i]; }
  T *front() const { return m_first[0]; }
  T *back() const { return m_first[m_count - 1]; }

private:
  T *const *m_first = nullptr;
  size_t m_count = 0;
};

// One bone's placement in an entity's pose, mirroring the bone tree. The
// SkeletonPose keeps every node and cell of a pose in one block each, in
// tree order, and links them; a node made alone has no children or cells.
class BonePose {
public:
  BonePose(const Bone *bone, BonePose *parent);

  const Bone *getBone() const { return m_bone; }
  BonePose *getParent() const { return m_parent; }
  const PoseNodeList<BonePose> &getChildren() const { return m_children; }
  // One per cell of the bone, in the bone's order.
  const PoseNodeList<CellPose> &getCells() const { return m_cells; }

  // The frame handed to the children: where the entity parts attach.
  const FloatMatrix &getTipMatrix() const { return m_tipMatrix; }
  // The frame the bone's cells are placed in.
  const FloatMatrix &getBaseMatrix() const { return m_baseMatrix; }
  // The bone relative to its parent's tip frame.
  const FloatMatrix &getLocalMatrix() const { return m_localMatrix; }
  float getBaseX() const { return m_baseX; }
  float getBaseY() const { return m_baseY; }
  float getTipX() const { return m_tipX; }
  float getTipY() const { return m_tipY; }

  // The time the bone shows: t, or t stepped down into the bone's steps.
  float quantiseTime(float t) const;

  // The four ways of posing the subtree and its cells, each in the parent
  // tip frame given. Bones that make prints hand the entity's play screen
  // one for every key passed since previousTime.
  void setRest(const FloatMatrix &parentTip);
  // Without place, only the values a blend reads are set: the turn or the
  // local offset, and the cells' colours and scales.
  void animate(const FloatMatrix &parentTip, const IndexedCellColours *colours, int index, float time,
               float previousTime, ElementEntity *entity, bool place = true);
  // From the frozen snapshot of this subtree toward animation index at time.
  void crossFade(const FloatMatrix &parentTip, const BonePose &snapshot, const IndexedCellColours *colours, int index,
                 float time, float fraction, bool place = true);
  // The blend of the same node of two poses; weight counts only for bones that blend.
  void blend(const FloatMatrix &parentTip, const BonePose &a, const BonePose &b, float weight);
  // Both points and the three matrices, node by node.
  void copyValuesFrom(const BonePose &other);

  BonePose *findBone(const std::string &name);
  CellPose *findCell(const std::string &pictureName);
  // Depth-first: this node's cells in order, then its children's subtrees.
  CellPose *findFirstCellWithPicture() const;
  // This node's cells, then its children's subtrees.
  void collectCells(std::vector<CellPose *> &cells) const;

private:
  friend class SkeletonPose;

  // This node alone, as animate, setRest and blend pose it before its children.
  void setRestNode(const FloatMatrix &parentTip);
  void animateNode(const FloatMatrix &parentTip, const IndexedCellColours *colours, int index, float time,
                   float previousTime, ElementEntity *entity, bool place);
  void blendNode(const FloatMatrix &parentTip, const BonePose &a, const BonePose &b, float weight);
  // The turn matrix of angle a; the last one is kept, as most bones turn
  // the same from frame to frame.
  const FloatMatrix &turn(float a);
  // The rotating bone at angle a, or the offset bone at (x, y), below parentTip.
  void placeRotating(const FloatMatrix &parentTip, float a);
  void placeOffset(const FloatMatrix &parentTip, float x, float y);
  void makePrints(const AnimationTrack &track, float time, float previousTime, ElementEntity &entity) const;

  const Bone *m_bone;
  BonePose *m_parent;
  PoseNodeList<BonePose> m_children;
  PoseNodeList<CellPose> m_cells;
  FloatMatrix m_localMatrix;
  FloatMatrix m_tipMatrix;
  FloatMatrix m_baseMatrix;
  float m_baseX = 0.0f, m_baseY = 0.0f;
  float m_tipX = 0.0f, m_tipY = 0.0f;
  // The turn of a rotating bone's local matrix, kept so blending needs no
  // arc tangent; in (-180, 180] as the matrix would give it.
  float m_angle = 0.0f;
  // The angle bits turn() last worked from, valid once m_turnKept is set.
  uint32_t m_turnBits = 0;
  bool m_turnKept = false;
  FloatMatrix m_turn;
};
