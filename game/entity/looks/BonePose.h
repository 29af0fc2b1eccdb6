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
  // Where the base and the tip frames put (0, 0).
  float getBaseX() const;
  float getBaseY() const;
  float getTipX() const;
  float getTipY() const;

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
  // The tip and base matrices from the terms of the bone's local matrix
  // and turn, below the parent frame whose floats (a, b, tx, c) and (d, ty)
  // start at top and rest; kOffset as the bone is an offset bone. The
  // points are left to be worked out from the matrices when read.
  template <bool kOffset> void placeByTerms(const float *top, const float *rest, const SkeletonRig::PlaceTerms &k);
  // An offset bone's local matrix without placing.
  void setOffset(float x, float y);
  // Whether turn() would find the angle and length it kept.
  bool turnsAsBefore(float a, float length) const {
    return m_turnKept && m_localKept && bonepose::bitsOf(a) == m_turnBits && bonepose::bitsOf(length) == m_lengthBits;
  }
  void makePrints(const AnimationKey *keys, size_t count, float time, float previousTime,
                  ElementEntity &entity) const;
  // The points as the matrices give them, and whether this node's points
  // are to be so worked out rather than read.
  void pointsFromMatrices(float &baseX, float &baseY, float &tipX, float &tipY) const;
  bool pointsDerived() const;
  // Stores the points the matrices give.
  void keepPoints() { pointsFromMatrices(m_baseX, m_baseY, m_tipX, m_tipY); }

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

// Both products and the points, four lanes at a time; a lane where
// FloatMatrix adds nothing adds -0, which leaves every float as it is.
template <bool kOffset>
inline void BonePose::placeByTerms(const float *top, const float *rest, const SkeletonRig::PlaceTerms &k) {
#if defined(__SSE2__)
  const __m128 pTop = _mm_loadu_ps(top);                                             // a b tx c
  const __m128 pRest = _mm_loadl_pi(_mm_setzero_ps(), reinterpret_cast<const __m64 *>(rest)); // d ty
  const __m128 lane2 = _mm_castsi128_ps(_mm_setr_epi32(0, 0, -1, 0));
  const __m128 negativeZeroBut2 = _mm_setr_ps(-0.0f, -0.0f, 0.0f, -0.0f);
  const __m128 a = _mm_shuffle_ps(pTop, pTop, _MM_SHUFFLE(3, 0, 0, 0));             // a a a c
  const __m128 bd = _mm_shuffle_ps(pTop, pRest, _MM_SHUFFLE(0, 0, 1, 1));           // b b d d
  const __m128 b = _mm_shuffle_ps(bd, bd, _MM_SHUFFLE(2, 0, 0, 0));                 // b b b d
  const __m128 c = _mm_shuffle_ps(pTop, pTop, _MM_SHUFFLE(3, 3, 3, 3));
  const __m128 d = _mm_shuffle_ps(pRest, pRest, _MM_SHUFFLE(0, 0, 0, 0));
  const __m128 t1 = _mm_or_ps(_mm_and_ps(pTop, lane2), negativeZeroBut2); // -0 -0 tx -0
  const __m128 t2 = _mm_unpacklo_ps(_mm_set1_ps(-0.0f), _mm_shuffle_ps(pRest, pRest, _MM_SHUFFLE(1, 1, 1, 1))); // -0 ty -0 ty
  const __m128 tipTop =
      _mm_add_ps(_mm_add_ps(_mm_mul_ps(a, _mm_load_ps(k.l1)), _mm_mul_ps(b, _mm_load_ps(k.l2))), t1);
  // An offset bone's R is all zeros: only the translation lanes count.
  const __m128 r1 = kOffset ? _mm_setzero_ps() : _mm_load_ps(k.r1);
  const __m128 r2 = kOffset ? _mm_setzero_ps() : _mm_load_ps(k.r2);
  const __m128 baseTop = _mm_add_ps(_mm_add_ps(_mm_mul_ps(a, r1), _mm_mul_ps(b, r2)), t1);
  // tip d, tip ty, base d, base ty
  const __m128 both =
      _mm_add_ps(_mm_add_ps(_mm_mul_ps(c, _mm_load_ps(k.lr1)), _mm_mul_ps(d, _mm_load_ps(k.lr2))), t2);
  // Each 16-byte store runs on into the point that follows the matrix,
  // which is not kept here.
  _mm_store_ps(&m_tipMatrix.a, tipTop);
  _mm_store_ps(&m_tipMatrix.d, both);
  _mm_store_ps(&m_baseMatrix.a, kOffset ? pTop : baseTop);
  _mm_store_ps(&m_baseMatrix.d, kOffset ? pRest : _mm_movehl_ps(both, both));
#else
  const FloatMatrix p(top[0], top[1], top[2], top[3], rest[0], rest[1]);
  const FloatMatrix local(k.l1[0], k.l1[1], k.l1[2], k.l2[0], k.l2[1], k.l2[2]);
  const FloatMatrix turn(k.r1[0], k.r1[1], k.r1[2], k.r2[0], k.r2[1], k.r2[2]);
  m_baseMatrix = kOffset ? p : p.multiply(turn);
  m_tipMatrix = p.multiply(local);
#endif
}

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

inline void BonePose::setOffset(float x, float y) {
  m_localMatrix = bonepose::translation(x, y);
  m_localKept = false;
}

inline void BonePose::placeOffset(const FloatMatrix &parentTip, float x, float y) {
  setOffset(x, y);
  const ParentFrame p(parentTip);
  p.origin(m_baseX, m_baseY);
  p.copyTo(m_baseMatrix);
  p.timesTranslation(x, y, m_tipMatrix, m_tipX, m_tipY);
}

