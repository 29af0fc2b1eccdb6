#pragma once

#include <cstdint>
#include <vector>

#include "entity/looks/AnimationKey.h"
#include "entity/looks/AnimationNames.h"
#include "entity/looks/CellColourKey.h"
#include "entity/looks/IndexedCellColours.h"
#include "maths/Colour.h"
#include "maths/FloatMatrix.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

class Bone;

// What posing reads of a skeleton, in flat arrays in a pose's tree order
// (each bone before its children, a bone's cells in its order), so the
// posing passes walk memory in order instead of chasing the bone tree. One
// rig serves every pose of a skeleton as the skeleton stood when the pose
// was made. The evaluations give exactly the floats of AnimationTrack and
// CellColourTrack; a cursor the caller keeps remembers where the last
// search ended, so a time that moves on a little finds its keys at once.
class SkeletonRig {
public:
  struct BoneData {
    int32_t parent; // index, -1 for the root
    uint32_t firstCell;
    uint32_t cellCount;
    int32_t steps;
    float angle, length, offsetX, offsetY;
    bool offset, blends, makesPrints;
  };

  // A run of keys of one track.
  struct Track {
    uint32_t first = 0;
    uint32_t count = 0;
    bool hasEndKey = false;
    // Ascending times without NaN: any key is a valid place to start a
    // search from. Others are searched from the first key, as ever.
    bool ordered = true;
    // An angle's track: a key that repeats folds the time (an offset's
    // never does).
    bool folds = false;
    // No key, or one: the values never change with time.
    bool constant() const { return count <= 1; }
  };

  // What a pass does with one bone for one animation: its track, and for a
  // track that never changes the bone's offset (x, y) or its angle (x), the
  // rest values already added in as posing adds them.
  struct BoneTrack {
    Track track;
    float x = 0.0f, y = 0.0f;
    // Some cell of the bone has a colour track that changes with time.
    bool changingCells = false;
  };

  // A bone's local matrix L and turn R laid out for placing the bone below
  // a parent frame P four products at a time: the tip is P x L, the base
  // P x R, or P itself for an offset bone, whose R is all zeros so that its
  // lanes give P's origin. Each lane sums what FloatMatrix::multiply sums,
  // in its order.
  struct alignas(16) PlaceTerms {
    float l1[4];  // L.a L.b L.tx L.a
    float l2[4];  // L.c L.d L.ty L.c
    float r1[4];  // R.a R.b R.tx R.a
    float r2[4];  // R.c R.d R.ty R.c
    float lr1[4]; // L.b L.tx R.b R.tx
    float lr2[4]; // L.d L.ty R.d R.ty
  };
  static void makeTerms(const FloatMatrix &local, const FloatMatrix &turn, PlaceTerms &out) {
    const float l1[4] = {local.a, local.b, local.tx, local.a}, l2[4] = {local.c, local.d, local.ty, local.c};
    const float r1[4] = {turn.a, turn.b, turn.tx, turn.a}, r2[4] = {turn.c, turn.d, turn.ty, turn.c};
    const float lr1[4] = {local.b, local.tx, turn.b, turn.tx}, lr2[4] = {local.d, local.ty, turn.d, turn.ty};
    for (int i = 0; i < 4; ++i) {
      out.l1[i] = l1[i];
      out.l2[i] = l2[i];
      out.r1[i] = r1[i];
      out.r2[i] = r2[i];
      out.lr1[i] = lr1[i];
      out.lr2[i] = lr2[i];
    }
  }
  // A rotating bone of that local matrix, turned by the cosine and sine:
  // each pass makes these for every bone whose turn changes.
  static void makeTurnTerms(const FloatMatrix &local, float cs, float sn, PlaceTerms &out) {
#if defined(__SSE2__)
    const __m128 top = _mm_loadu_ps(&local.a);                                              // a b tx c
    const __m128 rest = _mm_loadl_pi(_mm_setzero_ps(), reinterpret_cast<const __m64 *>(&local.d)); // d ty
    const __m128 cd = _mm_shuffle_ps(top, rest, _MM_SHUFFLE(1, 0, 3, 3));                   // c c d ty
    const __m128 r1 = _mm_setr_ps(cs, -sn, 0.0f, cs);
    _mm_store_ps(out.l1, _mm_shuffle_ps(top, top, _MM_SHUFFLE(0, 2, 1, 0)));
    _mm_store_ps(out.l2, _mm_shuffle_ps(cd, cd, _MM_SHUFFLE(0, 3, 2, 0)));
    _mm_store_ps(out.r1, r1);
    _mm_store_ps(out.r2, _mm_setr_ps(sn, cs, 0.0f, sn));
    _mm_store_ps(out.lr1, _mm_shuffle_ps(top, r1, _MM_SHUFFLE(2, 1, 2, 1)));
    _mm_store_ps(out.lr2, _mm_shuffle_ps(rest, r1, _MM_SHUFFLE(2, 0, 1, 0)));
#else
    makeTerms(local, FloatMatrix(cs, -sn, 0.0f, sn, cs, 0.0f), out);
#endif
  }
  // An offset bone at (x, y).
  static void makeOffsetTerms(float x, float y, PlaceTerms &out) {
#if defined(__SSE2__)
    const __m128 zero = _mm_setzero_ps();
    _mm_store_ps(out.l1, _mm_setr_ps(1.0f, 0.0f, x, 1.0f));
    _mm_store_ps(out.l2, _mm_setr_ps(0.0f, 1.0f, y, 0.0f));
    _mm_store_ps(out.r1, zero);
    _mm_store_ps(out.r2, zero);
    _mm_store_ps(out.lr1, _mm_setr_ps(0.0f, x, 0.0f, 0.0f));
    _mm_store_ps(out.lr2, _mm_setr_ps(1.0f, y, 0.0f, 0.0f));
#else
    makeTerms(FloatMatrix(1.0f, 0.0f, x, 0.0f, 1.0f, y), FloatMatrix(0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f), out);
#endif
  }

  struct CellData {
    Colour colour;
    int32_t colourIndex;
  };

  // Where two searches of a track stopped: before a repeat folds the time,
  // and after.
  struct Cursor {
    uint32_t key = 0;
    uint32_t repeated = 0;
  };

  // Where a time falls in a track of more than one key: the keys around it
  // (one key when it alone gives the value) and the eased fraction of the
  // way between them. Only the keys' times, eases and repeats count, so
  // tracks whose keys fall alike share it.
  struct Span {
    uint32_t prev = 0, next = 0;
    float fraction = 0.0f;
  };

  explicit SkeletonRig(const Bone *root);

  // Whether the tree below root still reads as this rig.
  bool matches(const Bone *root) const;
  // The same parents and cell counts, node by node.
  bool sameShape(const SkeletonRig &other) const;

  size_t boneCount() const { return m_bones.size(); }
  size_t cellCount() const { return m_cells.size(); }
  const BoneData &bone(size_t i) const { return m_bones[i]; }
  // Every bone's data, in order: read through it, a pass need not fetch the
  // array again after each store into a pose.
  const BoneData *bones() const { return m_bones.data(); }
  const CellData &cell(size_t i) const { return m_cells[i]; }
  // Every bone's track of animation index, bone by bone, and every cell's;
  // an index outside the slots reads as empty tracks.
  const BoneTrack *boneTracks(int index) const {
    const size_t row = index >= 0 && index < kAnimationCount ? (size_t)index + 1 : 0;
    // By pointer: a skeleton without bones has an empty array.
    return m_boneTracks.data() + row * m_bones.size();
  }
  const Track &track(size_t bone, int index) const { return boneTracks(index)[bone].track; }
  // Every bone's terms for animation index, as its constant track poses it;
  // a changing bone's are worked out by the pass.
  const PlaceTerms *placeTerms(int index) const {
    const size_t row = index >= 0 && index < kAnimationCount ? (size_t)index + 1 : 0;
    return m_placeTerms.data() + row * m_bones.size();
  }
  // The bones whose track of animation index changes with time, and the
  // cells whose colour track does, in order; but a bone whose keys fall as
  // those of an earlier one in the list follows that one and the others
  // that do.
  const uint32_t *changingBones(int index, size_t &count) const {
    const size_t row = index >= 0 && index < kAnimationCount ? (size_t)index + 1 : 0;
    count = m_changingBones[row + 1] - m_changingBones[row];
    return m_changing.data() + m_changingBones[row];
  }
  // For each of those bones, whether its span at any time is that of the
  // bone before it in the list: the same key times, eases, repeats and
  // steps.
  const uint8_t *sharesSpan(int index) const {
    const size_t row = index >= 0 && index < kAnimationCount ? (size_t)index + 1 : 0;
    return m_sharesSpan.data() + m_changingBones[row];
  }
  const uint32_t *changingCells(int index, size_t &count) const {
    const size_t row = index >= 0 && index < kAnimationCount ? (size_t)index + 1 : 0;
    count = m_changingCells[row + 1] - m_changingCells[row];
    return m_changing.data() + m_changingCells[row];
  }
  // The bone a cell belongs to.
  uint32_t cellBone(size_t cell) const { return m_cellBones[cell]; }
  const Track *colourTracks(int index) const {
    return index >= 0 && index < kAnimationCount ? m_colourTracks.data() + (size_t)index * m_cells.size()
                                                 : m_noTracks.data();
  }
  const AnimationKey *keys(const Track &track) const { return m_keys.data() + track.first; }
  const CellColourKey *colourKeys(const Track &track) const { return m_colourKeys.data() + track.first; }

  // As AnimationTrack::evaluateAngle and evaluateOffset. A track of one key
  // finds that key whatever the time, and is read straight away.
  float angleAt(const Track &track, float t, Cursor &cursor) const {
    if (track.count == 0)
      return 0.0f;
    if (track.count == 1)
      return m_keys[track.first].angle;
    return searchedAngleAt(track, t, cursor);
  }
  void offsetAt(const Track &track, float t, Cursor &cursor, float &x, float &y) const {
    if (track.count > 1) {
      searchedOffsetAt(track, t, cursor, x, y);
    } else if (track.count == 1) {
      x = m_keys[track.first].x;
      y = m_keys[track.first].y;
    } else {
      x = y = 0.0f;
    }
  }
  // The same for tracks of more than one key.
  float searchedAngleAt(const Track &track, float t, Cursor &cursor) const {
    return angleIn(track, spanAt(track, t, cursor));
  }
  void searchedOffsetAt(const Track &track, float t, Cursor &cursor, float &x, float &y) const {
    offsetIn(track, spanAt(track, t, cursor), x, y);
  }
  // Those in two steps: the span of a track of more than one key, and the
  // value of a track that shares it.
  Span spanAt(const Track &track, float t, Cursor &cursor) const;
  float angleIn(const Track &track, const Span &span) const {
    const AnimationKey *k = keys(track);
    return span.prev == span.next ? k[span.prev].angle
                                  : animationkeys::angleFrom(k[span.prev], k[span.next], span.fraction);
  }
  void offsetIn(const Track &track, const Span &span, float &x, float &y) const {
    const AnimationKey *k = keys(track);
    if (span.prev == span.next) {
      x = k[span.prev].x;
      y = k[span.prev].y;
    } else {
      animationkeys::offsetFrom(k[span.prev], k[span.next], span.fraction, x, y);
    }
  }
  // As CellColourTrack::evaluate with the base colour already formed.
  void coloursAt(const Track &track, float t, Cursor &cursor, const Colour &base, Colour corners[4], float &scaleX,
                 float &scaleY) const;
  // BoneCell::getBaseColour of cell i.
  Colour baseColour(size_t i, const IndexedCellColours *colours) const {
    const CellData &c = m_cells[i];
    if (!colours || c.colourIndex < 0 || c.colourIndex >= colours->getCount())
      return c.colour;
    return c.colour.multiply(colours->getColour(c.colourIndex));
  }

private:
  void collect(const Bone *bone, int32_t parent, std::vector<Track> &tracks, std::vector<Track> &colourTracks);
  void keysAround(const Track &track, float t, uint32_t &cursor, const AnimationKey *&prev,
                  const AnimationKey *&next) const;
  void colourKeysAround(const Track &track, float t, uint32_t &cursor, const CellColourKey *&prev,
                        const CellColourKey *&next, float &f) const;

  std::vector<BoneData> m_bones;
  std::vector<CellData> m_cells;
  std::vector<BoneTrack> m_boneTracks; // no animation, then animation by animation, one per bone
  std::vector<PlaceTerms> m_placeTerms; // likewise
  std::vector<Track> m_colourTracks; // animation by animation, a track per cell
  std::vector<Track> m_noTracks;     // empty, as many as bones or cells
  // Runs of m_changing, one a row (no animation, then the animations): the
  // row's run starts at [row] and ends at [row + 1].
  std::vector<uint32_t> m_changing;
  std::vector<uint8_t> m_sharesSpan; // beside m_changing
  std::vector<size_t> m_changingBones, m_changingCells;
  std::vector<uint32_t> m_cellBones;
  std::vector<AnimationKey> m_keys;
  std::vector<CellColourKey> m_colourKeys;
};
