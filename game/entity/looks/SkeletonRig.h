#pragma once

#include <cstdint>
#include <vector>

#include "entity/looks/AnimationKey.h"
#include "entity/looks/AnimationNames.h"
#include "entity/looks/CellColourKey.h"
#include "entity/looks/IndexedCellColours.h"
#include "maths/Colour.h"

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
    // No key, or one: the values never change with time.
    bool constant() const { return count <= 1; }
  };

  // What a pass does with one bone for one animation: its track, and for a
  // track that never changes the bone's offset (x, y) or its angle (x), the
  // rest values already added in as posing adds them.
  struct BoneTrack {
    Track track;
    float x = 0.0f, y = 0.0f;
    // For such a rotating bone, the translation of its local matrix as its
    // turn makes it: a pass that finds the turn as it was reads it here
    // rather than from the pose.
    float localX = 0.0f, localY = 0.0f;
    // Its turn's cosine and sine and the rest of that local matrix, for a
    // pass that places such a bone below a parent that turned otherwise.
    float cos = 1.0f, sin = 0.0f;
    float localA = 1.0f, localB = 0.0f, localC = 0.0f, localD = 1.0f;
    // Some cell of the bone has a colour track that changes with time.
    bool changingCells = false;
  };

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
  // The bones whose track of animation index changes with time, in order,
  // and the cells whose colour track does.
  const uint32_t *changingBones(int index, size_t &count) const {
    const size_t row = index >= 0 && index < kAnimationCount ? (size_t)index + 1 : 0;
    count = m_changingBones[row + 1] - m_changingBones[row];
    return m_changing.data() + m_changingBones[row];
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
  float searchedAngleAt(const Track &track, float t, Cursor &cursor) const;
  void searchedOffsetAt(const Track &track, float t, Cursor &cursor, float &x, float &y) const;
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
  std::vector<Track> m_colourTracks; // animation by animation, a track per cell
  std::vector<Track> m_noTracks;     // empty, as many as bones or cells
  // Runs of m_changing, one a row (no animation, then the animations): the
  // row's run starts at [row] and ends at [row + 1].
  std::vector<uint32_t> m_changing;
  std::vector<size_t> m_changingBones, m_changingCells;
  std::vector<uint32_t> m_cellBones;
  std::vector<AnimationKey> m_keys;
  std::vector<CellColourKey> m_colourKeys;
};
