#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "entity/looks/CellPose.h"
#include "entity/looks/ParentFrame.h"
#include "entity/looks/SkeletonRig.h"
#include "maths/FloatMatrix.h"

struct AnimationKey;
class Bone;
class ElementEntity;
class IndexedCellColours;
class SkeletonPose;

namespace bonepose {
inline uint32_t bitsOf(float f) {
  uint32_t bits;
  std::memcpy(&bits, &f, sizeof bits);
  return bits;
}
} // namespace bonepose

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
class alignas(64) BonePose {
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
  friend class CellPose;
  friend class SkeletonPose;

  // This node alone, as animate, setRest and blend pose it before its children.
  void setRestNode(const FloatMatrix &parentTip);
  void animateNode(const FloatMatrix &parentTip, const IndexedCellColours *colours, int index, float time,
                   float previousTime, ElementEntity *entity, bool place);
  void crossFadeNode(const FloatMatrix &parentTip, const BonePose &snapshot, const IndexedCellColours *colours,
                     int index, float time, float fraction, bool place);
  void blendNode(const FloatMatrix &parentTip, const BonePose &a, const BonePose &b, float weight);
  // The turn matrix of angle a, and localMatrix = R(a) x T(length, 0): both
  // are kept from the last call, as most bones turn the same from frame to
  // frame.
  FloatMatrix turn(float a, float length);
  // The rotating bone at angle a, or the offset bone at (x, y), below parentTip.
  void placeRotating(const FloatMatrix &parentTip, float a, float length);
  void placeOffset(const FloatMatrix &parentTip, float x, float y);
  // An offset bone's local matrix without placing.
  void setOffset(float x, float y);
  // Whether turn() would find the angle and length it kept.
  bool turnsAsBefore(float a, float length) const {
    return m_turnKept && m_localKept && bonepose::bitsOf(a) == m_turnBits && bonepose::bitsOf(length) == m_lengthBits;
  }
  // As placeOffset and placeRotating when the parent's tip frame turns as it
  // did when this bone was last placed, and so does the bone: the products
  // and points are the kept sums plus the parent's translation.
  void moveOffset(const FloatMatrix &parentTip, float x, float y);
  void moveRotating(const FloatMatrix &parentTip);
  void makePrints(const AnimationKey *keys, size_t count, float time, float previousTime,
                  ElementEntity &entity) const;

  // What posing reads and writes every frame comes first: the first line of
  // the node (the class is aligned to lines) holds the tip and the base, the
  // second what a pass needs to move a bone whose turning parts stand. A
  // pass over a thousand poses is bound by the lines it touches.
  FloatMatrix m_tipMatrix;
  float m_tipX = 0.0f, m_tipY = 0.0f;
  FloatMatrix m_baseMatrix;
  float m_baseX = 0.0f, m_baseY = 0.0f;
  FloatMatrix m_localMatrix;
  // The tip's sums before the parent's translation, and P's before its own
  // (P the parent's tip frame), as the last placing worked them out.
  ParentFrame::Sums m_tipSums = {{0.0f, 0.0f}, {0.0f, 0.0f}};
  float m_baseSums[2] = {0.0f, 0.0f};
  // The turn of a rotating bone's local matrix, kept so blending needs no
  // arc tangent; in (-180, 180] as the matrix would give it.
  float m_angle = 0.0f;
  // The angle bits turn() last worked from, valid once m_turnKept is set;
  // the length bits localMatrix was made with, valid while m_localKept.
  uint32_t m_turnBits = 0;
  uint32_t m_lengthBits = 0;
  bool m_turnKept = false;
  bool m_localKept = false;
  // Set by a pass: the turning part of the tip may differ from the pass
  // before, so the children work their products out in full.
  bool m_spun = true;
  // The cosine and sine of the angle of m_turnBits.
  float m_cos = 1.0f, m_sin = 0.0f;
  // Where the bone's track was last searched.
  SkeletonRig::Cursor m_cursor;

  const Bone *m_bone;
  BonePose *m_parent;
  // The pose whose block holds this node; none for a node made alone.
  SkeletonPose *m_owner = nullptr;
  PoseNodeList<BonePose> m_children;
  PoseNodeList<CellPose> m_cells;
};

// Inline: the posing passes place every bone of every pose each frame.
namespace bonepose {

// Built here rather than by the matrix's setters, so the products see the
// ones and zeros and drop what multiplying by one leaves unchanged. The same
// constant and functions as FloatMatrix::setRotation: the same floats.
inline FloatMatrix rotation(float degrees) {
  const float t = degrees * 0.017453294f;
  const float cs = std::cos(t);
  const float sn = std::sin(t);
  return FloatMatrix(cs, -sn, 0.0f, sn, cs, 0.0f);
}

inline FloatMatrix translation(float x, float y) { return FloatMatrix(1.0f, 0.0f, x, 0.0f, 1.0f, y); }

// Into (-180, 180], where an arc tangent of the turned matrix would land;
// an angle already there is left as it is.
inline float wrapHalfTurn(float degrees) {
  if (degrees > -180.0f && degrees <= 180.0f)
    return degrees;
  const float wrapped = degrees - 360.0f * std::floor((degrees + 180.0f) / 360.0f);
  return wrapped <= -180.0f ? wrapped + 360.0f : wrapped;
}

} // namespace bonepose

// Compared by bits: -0 turns otherwise than 0 in the last place of a sine.
inline FloatMatrix BonePose::turn(float a, float length) {
  const uint32_t bits = bonepose::bitsOf(a), lengthBits = bonepose::bitsOf(length);
  float cs = m_cos, sn = m_sin;
  if (!m_turnKept || bits != m_turnBits) {
    const FloatMatrix r = bonepose::rotation(a);
    cs = r.a;
    sn = r.c;
    m_cos = cs;
    m_sin = sn;
    m_turnBits = bits;
    m_turnKept = true;
    m_localKept = false;
  }
  const FloatMatrix r(cs, -sn, 0.0f, sn, cs, 0.0f);
  if (!m_localKept || lengthBits != m_lengthBits) {
    m_localMatrix = r.multiply(bonepose::translation(length, 0.0f));
    m_lengthBits = lengthBits;
    m_localKept = true;
  }
  return r;
}

// The turn first: nothing waits in registers across its sine and cosine.
inline void BonePose::placeRotating(const FloatMatrix &parentTip, float a, float length) {
  m_angle = bonepose::wrapHalfTurn(a);
  const FloatMatrix r = turn(a, length);
  const ParentFrame p(parentTip);
  p.origin(m_baseX, m_baseY, m_baseSums);
  p.timesTurn(r.a, r.c, m_baseMatrix);
  p.times(m_localMatrix, m_tipMatrix, m_tipX, m_tipY, &m_tipSums);
}

inline void BonePose::setOffset(float x, float y) {
  m_localMatrix = bonepose::translation(x, y);
  m_localKept = false;
}

inline void BonePose::placeOffset(const FloatMatrix &parentTip, float x, float y) {
  const ParentFrame p(parentTip);
  p.origin(m_baseX, m_baseY, m_baseSums);
  p.copyTo(m_baseMatrix);
  setOffset(x, y);
  p.timesTranslation(x, y, m_tipMatrix, m_tipX, m_tipY, &m_tipSums);
}

// P x T(x, y) sums P.a * x + P.b * y before adding P.tx; the turning parts
// of the tip and the base are P's, which stand.
inline void BonePose::moveOffset(const FloatMatrix &parentTip, float x, float y) {
  const float px = parentTip.tx, py = parentTip.ty;
  if (bonepose::bitsOf(x) != bonepose::bitsOf(m_localMatrix.tx) ||
      bonepose::bitsOf(y) != bonepose::bitsOf(m_localMatrix.ty)) {
    m_tipSums.moved[0] = parentTip.a * x + parentTip.b * y;
    m_tipSums.moved[1] = parentTip.c * x + parentTip.d * y;
    m_localMatrix.tx = x;
    m_localMatrix.ty = y;
  }
  m_baseMatrix.tx = px;
  m_baseMatrix.ty = py;
  m_baseX = m_baseSums[0] + px;
  m_baseY = m_baseSums[1] + py;
  m_tipMatrix.tx = m_tipSums.moved[0] + px;
  m_tipMatrix.ty = m_tipSums.moved[1] + py;
  m_tipX = m_tipSums.point[0] + m_tipMatrix.tx;
  m_tipY = m_tipSums.point[1] + m_tipMatrix.ty;
}

// P x R adds P.a * 0 + P.b * 0 to P.tx, as P's own point does.
inline void BonePose::moveRotating(const FloatMatrix &parentTip) {
  const float px = parentTip.tx, py = parentTip.ty;
  m_baseX = m_baseSums[0] + px;
  m_baseY = m_baseSums[1] + py;
  m_baseMatrix.tx = m_baseX;
  m_baseMatrix.ty = m_baseY;
  m_tipMatrix.tx = m_tipSums.moved[0] + px;
  m_tipMatrix.ty = m_tipSums.moved[1] + py;
  m_tipX = m_tipSums.point[0] + m_tipMatrix.tx;
  m_tipY = m_tipSums.point[1] + m_tipMatrix.ty;
}
