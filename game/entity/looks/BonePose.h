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
class alignas(128) BonePose {
public:
  BonePose() = default;

  const Bone *getBone() const { return m_links->bone; }
  BonePose *getParent() const { return m_links->parent; }
  const PoseNodeList<BonePose> &getChildren() const { return m_links->children; }
  // One per cell of the bone, in the bone's order.
  const PoseNodeList<CellPose> &getCells() const { return m_links->cells; }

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
  // placeRotating once turn(a, length) has been called.
  void placeTurned(const FloatMatrix &parentTip, float a);
  // placeTurned from what the rig holds of a turn the node already keeps:
  // only the node's first line is written.
  void placeKeptTurn(const FloatMatrix &parentTip, const SkeletonRig::BoneTrack &step);
  // turn() out of line, for a pass that should call nothing on its usual way.
  __attribute__((noinline)) void turnOutOfLine(float a, float length) { turn(a, length); }
  void placeOffset(const FloatMatrix &parentTip, float x, float y);
  // placeOffset when the local matrix already is the offset (x, y): only
  // the node's first line is written.
  void placeOffsetKept(const FloatMatrix &parentTip, float x, float y);
  // An offset bone's local matrix without placing.
  void setOffset(float x, float y);
  // Whether turn() would find the angle and length it kept.
  bool turnsAsBefore(float a, float length) const {
    return m_turnKept && m_localKept && bonepose::bitsOf(a) == m_turnBits && bonepose::bitsOf(length) == m_lengthBits;
  }
  // As placeOffset and placeRotating when the parent's tip frame turns as it
  // did when this bone was last placed, and so does the bone: only the
  // translations and points are worked out.
  void moveOffset(const FloatMatrix &parentTip, float x, float y);
  void moveRotating(const FloatMatrix &parentTip) { moveRotating(parentTip, m_localMatrix.tx, m_localMatrix.ty); }
  // The same given what the second line of the node holds already, the
  // local offset (x, y) or the local matrix's translation (lx, ly): only the
  // first line is read and written.
  void moveOffsetKept(const FloatMatrix &parentTip, float x, float y);
  void moveRotating(const FloatMatrix &parentTip, float lx, float ly);
  // The tip alone, as both of those move it.
  void moveTip(const FloatMatrix &parentTip, float x, float y);
  void makePrints(const AnimationKey *keys, size_t count, float time, float previousTime,
                  ElementEntity &entity) const;

  // What posing reads and writes every frame, in two lines (the class is
  // aligned to them): the first holds the tip and the base, which children
  // and drawing read, the second the bone's own turn. A pass over a
  // thousand poses is bound by the lines it touches; what only finding and
  // walking read lies apart, behind m_links.
  FloatMatrix m_tipMatrix;
  float m_tipX = 0.0f, m_tipY = 0.0f;
  FloatMatrix m_baseMatrix;
  float m_baseX = 0.0f, m_baseY = 0.0f;
  FloatMatrix m_localMatrix;
  // The turn of a rotating bone's local matrix, kept so blending needs no
  // arc tangent; in (-180, 180] as the matrix would give it.
  float m_angle = 0.0f;
  // The angle bits turn() last worked from, valid once m_turnKept is set;
  // the length bits localMatrix was made with, valid while m_localKept.
  uint32_t m_turnBits = 0;
  uint32_t m_lengthBits = 0;
  // The cosine and sine of the angle of m_turnBits.
  float m_cos = 1.0f, m_sin = 0.0f;
  bool m_turnKept = false;
  bool m_localKept = false;
  // Set by a placing pass whose track search found a new turn: the turn is
  // already worked out, but the bone must be placed in full.
  bool m_freshTurn = false;
  // Where the bone's track was last searched: beside what a changing
  // bone's pass reads anyway.
  SkeletonRig::Cursor m_cursor;

  // The node's place in its pose, kept by the pose.
  struct Links {
    const Bone *bone = nullptr;
    BonePose *parent = nullptr;
    // The pose whose block holds this node.
    SkeletonPose *owner = nullptr;
    PoseNodeList<BonePose> children;
    PoseNodeList<CellPose> cells;
  };
  const Links *m_links = nullptr;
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
// Out of line and cold: a pass that calls nothing on its usual way keeps
// its values in registers.
__attribute__((noinline, cold)) inline float wrapOutOfRange(float degrees) {
  const float wrapped = degrees - 360.0f * std::floor((degrees + 180.0f) / 360.0f);
  return wrapped <= -180.0f ? wrapped + 360.0f : wrapped;
}

inline float wrapHalfTurn(float degrees) {
  if (degrees > -180.0f && degrees <= 180.0f)
    return degrees;
  return wrapOutOfRange(degrees);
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
  p.origin(m_baseX, m_baseY);
  p.timesTurn(r.a, r.c, m_baseMatrix);
  p.times(m_localMatrix, m_tipMatrix, m_tipX, m_tipY);
}

inline void BonePose::placeTurned(const FloatMatrix &parentTip, float a) {
  m_angle = bonepose::wrapHalfTurn(a);
  const ParentFrame p(parentTip);
  p.origin(m_baseX, m_baseY);
  p.timesTurn(m_cos, m_sin, m_baseMatrix);
  p.times(m_localMatrix, m_tipMatrix, m_tipX, m_tipY);
}

inline void BonePose::placeKeptTurn(const FloatMatrix &parentTip, const SkeletonRig::BoneTrack &step) {
  const ParentFrame p(parentTip);
  p.origin(m_baseX, m_baseY);
  p.timesTurn(step.cos, step.sin, m_baseMatrix);
  const FloatMatrix local(step.localA, step.localB, step.localX, step.localC, step.localD, step.localY);
  p.times(local, m_tipMatrix, m_tipX, m_tipY);
}

inline void BonePose::setOffset(float x, float y) {
  m_localMatrix = bonepose::translation(x, y);
  m_localKept = false;
}

inline void BonePose::placeOffset(const FloatMatrix &parentTip, float x, float y) {
  setOffset(x, y);
  placeOffsetKept(parentTip, x, y);
}

inline void BonePose::placeOffsetKept(const FloatMatrix &parentTip, float x, float y) {
  const ParentFrame p(parentTip);
  p.origin(m_baseX, m_baseY);
  p.copyTo(m_baseMatrix);
  p.timesTranslation(x, y, m_tipMatrix, m_tipX, m_tipY);
}

// The sums a point of a matrix adds before the matrix's own translation,
// and those a product P x M adds before P's: while the turning parts of P
// and M stand, they come out as they did when the bone was placed in full,
// and working them out again costs less than keeping them in the node.
namespace bonepose {
inline float zeroSum(float a, float b) { return a * 0.0f + b * 0.0f; }
} // namespace bonepose

// P x T(x, y) sums P.a * x + P.b * y before adding P.tx; the turning parts
// of the tip and the base are P's, which stand.
inline void BonePose::moveOffset(const FloatMatrix &parentTip, float x, float y) {
  m_localMatrix.tx = x;
  m_localMatrix.ty = y;
  moveOffsetKept(parentTip, x, y);
}

// The tip moved to (x, y) in the parent's tip frame, turned as it was.
inline void BonePose::moveTip(const FloatMatrix &parentTip, float x, float y) {
  const float tx = (parentTip.a * x + parentTip.b * y) + parentTip.tx;
  const float ty = (parentTip.c * x + parentTip.d * y) + parentTip.ty;
  const FloatMatrix &t = m_tipMatrix;
  m_tipX = bonepose::zeroSum(t.a, t.b) + tx;
  m_tipY = bonepose::zeroSum(t.c, t.d) + ty;
  ParentFrame::storeWhole(m_tipMatrix, t.a, t.b, tx, t.c, t.d, ty);
}

inline void BonePose::moveOffsetKept(const FloatMatrix &parentTip, float x, float y) {
  const float px = parentTip.tx, py = parentTip.ty;
  m_baseMatrix.tx = px;
  m_baseMatrix.ty = py;
  m_baseX = bonepose::zeroSum(parentTip.a, parentTip.b) + px;
  m_baseY = bonepose::zeroSum(parentTip.c, parentTip.d) + py;
  moveTip(parentTip, x, y);
}

// P x R adds P.a * 0 + P.b * 0 to P.tx, as P's own point does.
inline void BonePose::moveRotating(const FloatMatrix &parentTip, float lx, float ly) {
  const float px = parentTip.tx, py = parentTip.ty;
  m_baseX = bonepose::zeroSum(parentTip.a, parentTip.b) + px;
  m_baseY = bonepose::zeroSum(parentTip.c, parentTip.d) + py;
  m_baseMatrix.tx = m_baseX;
  m_baseMatrix.ty = m_baseY;
  moveTip(parentTip, lx, ly);
}
