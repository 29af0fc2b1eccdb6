/*
 * Flattens a bone tree into arrays and finds where a time falls among the keys of a track. The
 * constructor has collect walk the tree, then lays the tracks out by animation, works out the
 * placing terms of bones that hold still and lists the bones and cells that change. After that the
 * arrays stay as they are, and the state that moves between evaluations is the caller's Cursor.
 * matches tells whether a tree still agrees with the arrays, and sameShape whether two rigs can
 * share bone and cell indices.
 */
#include "entity/looks/SkeletonRig.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "entity/looks/AnimationNames.h"
#include "entity/looks/Bone.h"
#include "entity/looks/BonePose.h"
#include "entity/looks/BoneCell.h"
#include "entity/looks/IndexedCellColours.h"

namespace {

// Equal neighbouring times pass. The NaN test is needed for a lone first key, which has no
// neighbour to fail against; an empty track counts as ascending.
template <class Key> bool ascending(const std::vector<Key> &keys) {
  for (size_t i = 0; i < keys.size(); ++i)
    if (std::isnan(keys[i].time) || (i > 0 && !(keys[i - 1].time <= keys[i].time)))
      return false;
  return true;
}

// Compared by bits: a NaN reads as itself, -0 apart from 0.
template <class T> bool sameBits(const T &a, const T &b) { return std::memcmp(&a, &b, sizeof(T)) == 0; }

// Whether the two tracks find the same span at every time: keys at the same
// times with the same eases and repeats, and the time folded alike.
bool sameSpans(const SkeletonRig::Track &a, const AnimationKey *aKeys, int32_t aSteps, const SkeletonRig::Track &b,
               const AnimationKey *bKeys, int32_t bSteps) {
  // Angles and offsets are left out on purpose: a span holds only key indices and a fraction, so
  // tracks with different values can still share one.
  if (a.count != b.count || a.hasEndKey != b.hasEndKey || a.ordered != b.ordered || aSteps != bSteps)
    return false;
  bool repeats = false;
  for (uint32_t i = 0; i < a.count; ++i) {
    const AnimationKey &x = aKeys[i], &y = bKeys[i];
    if (!sameBits(x.time, y.time) || x.easeIn != y.easeIn || x.easeOut != y.easeOut || x.repeat != y.repeat)
      return false;
    repeats = repeats || x.repeat > 1;
  }
  // Folding matters only where some key has a repeat above 1. Without one, an angle track and an
  // offset track with the same key times can share a span.
  return a.folds == b.folds || !repeats;
}

// The key's spare value is not compared, so a change to it alone leaves a rig matching.
bool sameKey(const AnimationKey &a, const AnimationKey &b) {
  return sameBits(a.time, b.time) && sameBits(a.angle, b.angle) && sameBits(a.x, b.x) && sameBits(a.y, b.y) &&
         a.easeIn == b.easeIn && a.easeOut == b.easeOut && a.repeat == b.repeat;
}

bool sameColour(const Colour &a, const Colour &b) {
  return sameBits(a.r, b.r) && sameBits(a.g, b.g) && sameBits(a.b, b.b) && sameBits(a.a, b.a);
}

bool sameKey(const CellColourKey &a, const CellColourKey &b) {
  if (!sameBits(a.time, b.time) || !sameColour(a.keyColour, b.keyColour) || !sameBits(a.scaleX, b.scaleX) ||
      !sameBits(a.scaleY, b.scaleY) || a.interpolate != b.interpolate || a.repeat != b.repeat)
    return false;
  for (int i = 0; i < 4; ++i)
    if (!sameColour(a.corners[i], b.corners[i]))
      return false;
  return true;
}

template <class Key>
bool sameKeys(const std::vector<Key> &keys, const SkeletonRig::Track &track, const Key *rigKeys) {
  if (keys.size() != track.count)
    return false;
  for (size_t i = 0; i < keys.size(); ++i)
    if (!sameKey(keys[i], rigKeys[i]))
      return false;
  return true;
}

// Where the first key at which before(key) fails lies, from the cursor when
// the keys ascend (before then holds on a run from the first key), else
// from the first key.
template <class Key, class Before>
__attribute__((always_inline)) inline uint32_t search(const Key *keys, uint32_t n, bool ordered, uint32_t &cursor, Before before) {
  // With key times 0, 10, 20, 30 and the cursor at 2, a search for the first key not before 25
  // steps forward to 3, while one for 5 steps back to 1. Both agree with a scan from the first
  // key.
  uint32_t i = 0;
  if (!ordered) {
    while (i < n && before(keys[i]))
      ++i;
    return i;
  }
  // The cursor may have been left by a longer track, so it is clamped before it is used as an
  // index.
  i = cursor < n ? cursor : n;
  if (i > 0 && !before(keys[i - 1])) {
    do
      --i;
    while (i > 0 && !before(keys[i - 1]));
  } else {
    while (i < n && before(keys[i]))
      ++i;
  }
  cursor = i;
  return i;
}

} // namespace

SkeletonRig::SkeletonRig(const Bone *root) {
  // Collected bone by bone, then laid out animation by animation: a pass
  // reads one animation's tracks in order.
  std::vector<Track> tracks, colourTracks;
  // A null root leaves a rig without bones or cells, and the loops below then have nothing to
  // fill.
  if (root)
    collect(root, -1, tracks, colourTracks);
  const size_t bones = m_bones.size(), cells = m_cells.size();
  m_colourTracks.resize(colourTracks.size());
  // Turns the order from cell by cell to animation by animation. With 3 cells, animation 2 of cell
  // 1 lands at 2 * 3 + 1 = 7.
  for (size_t a = 0; a < (size_t)kAnimationCount; ++a)
    for (size_t k = 0; k < cells; ++k)
      m_colourTracks[a * cells + k] = colourTracks[k * kAnimationCount + a];
  // Stands in for the colour tracks of an index outside the animations, so it needs an empty track
  // for each cell; the floor of 1 keeps the array from being empty.
  m_noTracks.resize(std::max<size_t>(1, std::max(bones, cells)));
  m_boneTracks.resize((kAnimationCount + 1) * bones);
  m_placeTerms.resize((kAnimationCount + 1) * bones);
  // Row 0 is for no animation and keeps empty tracks, so its bones stand at their rest values.
  // Animation a is in row a + 1, the same shift the accessors make.
  for (size_t row = 0; row <= (size_t)kAnimationCount; ++row)
    for (size_t i = 0; i < bones; ++i) {
      const BoneData &b = m_bones[i];
      BoneTrack &step = m_boneTracks[row * bones + i];
      if (row > 0)
        step.track = tracks[i * kAnimationCount + row - 1];
      // The constant values as posing works them out: the track's value,
      // 0 for none, plus the rest value.
      const AnimationKey *key = step.track.count == 1 ? &m_keys[step.track.first] : nullptr;
      // A rest offset of 5 with a single key of 2 gives 7 at every time. For a track of several
      // keys, key is null here, so x, y and the terms hold the rest pose until a pass works out
      // its own.
      if (b.offset) {
        step.x = b.offsetX + (key ? key->x : 0.0f);
        step.y = b.offsetY + (key ? key->y : 0.0f);
        makeOffsetTerms(step.x, step.y, m_placeTerms[row * bones + i]);
      } else {
        step.x = (key ? key->angle : 0.0f) + b.angle;
        // As BonePose::turn makes them.
        const FloatMatrix turn = bonepose::rotation(step.x);
        // Turns first, then moves along the turned axis by the bone's length, which puts the local
        // origin at the tip. The terms also take the turn alone, for the base.
        const FloatMatrix local = turn.multiply(bonepose::translation(b.length, 0.0f));
        makeTurnTerms(local, turn.a, turn.c, m_placeTerms[row * bones + i]);
      }
      // The test on row comes before the index, since row - 1 would wrap round for row 0.
      for (size_t k = b.firstCell; row > 0 && k < b.firstCell + b.cellCount; ++k)
        step.changingCells = step.changingCells || !m_colourTracks[(row - 1) * cells + k].constant();
    }
  // Cells were collected bone by bone, so appending in bone order lines up with the cell indices:
  // two cells on bone 0 and one on bone 1 give 0, 0, 1.
  for (size_t i = 0; i < bones; ++i)
    for (size_t k = 0; k < m_bones[i].cellCount; ++k)
      m_cellBones.push_back(static_cast<uint32_t>(i));
  const size_t rows = kAnimationCount + 1;
  // One entry more than there are rows, so that the last row's run has an end to read at [row +
  // 1].
  m_changingBones.assign(rows + 1, 0);
  m_changingCells.assign(rows + 1, 0);
  for (size_t row = 0; row < rows; ++row) {
    m_changingBones[row] = m_changing.size();
    const BoneTrack *steps = m_boneTracks.data() + row * bones;
    std::vector<bool> listed(bones, false);
    for (size_t i = 0; i < bones; ++i) {
      if (steps[i].track.count <= 1 || listed[i])
        continue;
      m_changing.push_back(static_cast<uint32_t>(i));
      m_sharesSpan.push_back(0);
      // Bones with the same spans are pulled up behind the first of them. If bones 1, 2 and 4
      // change and 4 falls as 1 does, the list is 1, 4, 2 with flags 0, 1, 0. The list therefore
      // does not keep parents before children.
      for (size_t j = i + 1; j < bones; ++j)
        if (steps[j].track.count > 1 && !listed[j] &&
            sameSpans(steps[i].track, keys(steps[i].track), m_bones[i].steps, steps[j].track, keys(steps[j].track),
                      m_bones[j].steps)) {
          listed[j] = true;
          m_changing.push_back(static_cast<uint32_t>(j));
          m_sharesSpan.push_back(1);
        }
    }
  }
  // Closes the last bone run before any cell is appended, as the cell runs follow in the same
  // array.
  m_changingBones[rows] = m_changing.size();
  for (size_t row = 0; row < rows; ++row) {
    m_changingCells[row] = m_changing.size();
    for (size_t k = 0; row > 0 && k < cells; ++k)
      if (!m_colourTracks[(row - 1) * cells + k].constant()) {
        m_changing.push_back(static_cast<uint32_t>(k));
        // Not a statement about the cell: it keeps this array the same length as m_changing.
        m_sharesSpan.push_back(0);
      }
  }
  m_changingCells[rows] = m_changing.size();
}

void SkeletonRig::collect(const Bone *bone, int32_t parent, std::vector<Track> &tracks,
                          std::vector<Track> &colourTracks) {
  // Taken before the bone is added, and handed to the children as their parent. A parent's index
  // is thus below those of its whole subtree.
  const int32_t index = static_cast<int32_t>(m_bones.size());
  BoneData b;
  b.parent = parent;
  b.firstCell = static_cast<uint32_t>(m_cells.size());
  b.cellCount = static_cast<uint32_t>(bone->getCells().size());
  b.steps = bone->steps;
  b.angle = bone->angle;
  b.length = bone->length;
  b.offsetX = bone->offsetX;
  b.offsetY = bone->offsetY;
  b.offset = bone->isOffsetBone;
  b.blends = bone->blends;
  b.makesPrints = bone->makesPrints;
  m_bones.push_back(b);
  for (int a = 0; a < kAnimationCount; ++a) {
    const AnimationTrack &source = bone->getTrack(a);
    Track track;
    // An index and not a pointer, because m_keys still grows and may move while the tree is
    // walked.
    track.first = static_cast<uint32_t>(m_keys.size());
    track.count = static_cast<uint32_t>(source.getKeys().size());
    track.hasEndKey = source.hasEndKey();
    track.ordered = ascending(source.getKeys());
    // Offset tracks leave the time of a repeating key alone, so only a bone that rotates sets
    // this.
    track.folds = !bone->isOffsetBone;
    m_keys.insert(m_keys.end(), source.getKeys().begin(), source.getKeys().end());
    tracks.push_back(track);
  }
  for (const std::unique_ptr<BoneCell> &cell : bone->getCells()) {
    m_cells.push_back({cell->colour, cell->colourIndex});
    for (int a = 0; a < kAnimationCount; ++a) {
      const std::vector<CellColourKey> &keys = cell->colourTracks[a].getKeys();
      Track track;
      track.first = static_cast<uint32_t>(m_colourKeys.size());
      track.count = static_cast<uint32_t>(keys.size());
      track.ordered = ascending(keys);
      m_colourKeys.insert(m_colourKeys.end(), keys.begin(), keys.end());
      colourTracks.push_back(track);
    }
  }
  // Each child's whole subtree is added before the next child, which is the order matches has to
  // reproduce.
  for (const std::unique_ptr<Bone> &child : bone->getChildren())
    collect(child.get(), index, tracks, colourTracks);
}

bool SkeletonRig::matches(const Bone *root) const {
  if (!root)
    return m_bones.empty();
  // The tree in the order it was collected, by an explicit stack.
  std::vector<const Bone *> pending(1, root);
  size_t i = 0, cellIndex = 0;
  while (!pending.empty()) {
    const Bone *bone = pending.back();
    pending.pop_back();
    // The tree has more bones than the rig, so there is nothing left to compare this one with.
    if (i >= m_bones.size())
      return false;
    const BoneData &b = m_bones[i];
    if (b.cellCount != bone->getCells().size() || b.steps != bone->steps || !sameBits(b.angle, bone->angle) ||
        !sameBits(b.length, bone->length) || !sameBits(b.offsetX, bone->offsetX) ||
        !sameBits(b.offsetY, bone->offsetY) || b.offset != bone->isOffsetBone || b.blends != bone->blends ||
        b.makesPrints != bone->makesPrints)
      return false;
    // The parent is the node whose subtree this one opens: checked through
    // the child count below, as each node's children follow it in order.
    for (int a = 0; a < kAnimationCount; ++a) {
      const AnimationTrack &source = bone->getTrack(a);
      // The local variable hides the method of the same name from its own initialiser on, hence
      // the explicit this.
      const Track &track = this->track(i, a);
      if (track.hasEndKey != source.hasEndKey() || !sameKeys(source.getKeys(), track, keys(track)))
        return false;
    }
    for (const std::unique_ptr<BoneCell> &cell : bone->getCells()) {
      if (cellIndex >= m_cells.size())
        return false;
      const CellData &c = m_cells[cellIndex];
      // Only what the rig holds of a cell is compared. Its picture, place, angle and scale can
      // change without making the rig stale.
      if (!sameColour(c.colour, cell->colour) || c.colourIndex != cell->colourIndex)
        return false;
      for (int a = 0; a < kAnimationCount; ++a) {
        const Track &track = colourTracks(a)[cellIndex];
        if (!sameKeys(cell->colourTracks[a].getKeys(), track, colourKeys(track)))
          return false;
      }
      ++cellIndex;
    }
    // Later bones suffice, as children always come after their parent. The scan makes the whole
    // check quadratic in the number of bones.
    size_t children = 0;
    for (size_t j = i + 1; j < m_bones.size(); ++j)
      children += m_bones[j].parent == static_cast<int32_t>(i) ? 1 : 0;
    if (children != bone->getChildren().size())
      return false;
    // Pushed last to first, so the first child is popped next and its subtree is finished before
    // its sibling begins.
    for (auto child = bone->getChildren().rbegin(); child != bone->getChildren().rend(); ++child)
      pending.push_back(child->get());
    ++i;
  }
  // Running out of tree early also fails: bones or cells left over in the rig mean that some were
  // removed.
  return i == m_bones.size() && cellIndex == m_cells.size();
}

// Equal cell counts in the same order also give equal firstCell values, so an index names the same
// node or cell slot in both rigs. Angles, lengths and keys may differ.
bool SkeletonRig::sameShape(const SkeletonRig &other) const {
  if (m_bones.size() != other.m_bones.size())
    return false;
  for (size_t i = 0; i < m_bones.size(); ++i)
    if (m_bones[i].parent != other.m_bones[i].parent || m_bones[i].cellCount != other.m_bones[i].cellCount)
      return false;
  return true;
}

// Inline, as the search: twice for a repeated track, for every changing bone
// of every pose each frame.
__attribute__((always_inline)) inline void SkeletonRig::keysAround(const Track &track, float t, uint32_t &cursor,
                                                                   const AnimationKey *&prev,
                                                                   const AnimationKey *&next) const {
  const AnimationKey *k = keys(track);
  // Finds the first key at or after t, or count when all lie before it. A NaN time is after no
  // key, so the search gives 0.
  const uint32_t i = search(k, track.count, track.ordered, cursor, [t](const AnimationKey &key) { return key.time < t; });
  animationkeys::around(k, track.count, i, track.hasEndKey, prev, next);
}

// An angle track folds the time of a repeat; an offset track never does,
// and none of the tracks that share its span is an angle's.
SkeletonRig::Span SkeletonRig::spanAt(const Track &track, float t, Cursor &cursor) const {
  const AnimationKey *k = keys(track);
  const AnimationKey *prev, *next;
  keysAround(track, t, cursor.key, prev, next);
  // Whether to fold depends on the key found for the unfolded time, so the first search cannot be
  // skipped. The second has its own cursor, since the folded time jumps back at each repeat and
  // would drag the first one about.
  if (track.folds && prev->repeat > 1) {
    t = animationkeys::repeatedTime(*prev, t);
    keysAround(track, t, cursor.repeated, prev, next);
  }
  Span span;
  // Counted from the track's own first key, so the span can be applied to another track whose keys
  // fall alike.
  span.prev = static_cast<uint32_t>(prev - k);
  span.next = static_cast<uint32_t>(next - k);
  // When one key alone gives the value, the fraction stays 0 and the readers of the span take that
  // key directly.
  if (prev != next)
    span.fraction = animationkeys::easedFraction(*prev, *next, t);
  return span;
}

void SkeletonRig::colourKeysAround(const Track &track, float t, uint32_t &cursor, const CellColourKey *&prev,
                                   const CellColourKey *&next, float &f) const {
  const CellColourKey *k = colourKeys(track);
  // Written as not at or after, which differs from a plain less-than for NaN: a NaN time or key
  // counts as before, so a NaN t gives count here where keysAround gives 0.
  const uint32_t found =
      search(k, track.count, track.ordered, cursor, [t](const CellColourKey &key) { return !(key.time >= t); });
  colourkeys::around(k, track.count, found, t, prev, next, f);
}

void SkeletonRig::coloursAt(const Track &track, float t, Cursor &cursor, const Colour &base, Colour corners[4],
                            float &scaleX, float &scaleY) const {
  scaleX = scaleY = 1.0f;
  // Without keys the four corners take the base colour unchanged and the scales stay 1. Returning
  // here also keeps the searches from being asked for a key that does not exist.
  if (track.count == 0) {
    for (int i = 0; i < 4; ++i)
      corners[i] = base;
    return;
  }
  const CellColourKey *prev, *next;
  float f;
  colourKeysAround(track, t, cursor.key, prev, next, f);
  if (prev->repeat > 1) {
    // Keeps the fractional part, so the time runs through 0 to 1 once per repeat: with a repeat of
    // 3, t = 0.5 gives 1.5 and folds to 0.5. The second search replaces prev, next and f together.
    const float r = static_cast<float>(prev->repeat) * t;
    colourKeysAround(track, r - std::floor(r), cursor.repeated, prev, next, f);
  }
  colourkeys::mix(*prev, next, f, base, corners, scaleX, scaleY);
}
