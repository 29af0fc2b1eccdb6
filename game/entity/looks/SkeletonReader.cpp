/*
 * Turns the bytes of a skeleton record into a Skeleton with its tree of bones, animation tracks,
 * cells and keys. readSkeleton drives the work: readBone takes one bone's own fields, has
 * readTracks and readCell fill in the rest, then calls itself for the children. Records carry no
 * field tags, so the order of the reads is the format, and readSkeletonCount has to run before the
 * first record. A failed check sets a flag that no method here clears, so one bad value ends the
 * reading for good.
 */
#include "entity/looks/SkeletonReader.h"

#include <cstring>

#include "atlas/ImageMaps.h"
#include "atlas/MipSet.h"
#include "data/BinaryFile.h"
#include "entity/looks/AnimationNames.h"
#include "entity/looks/Bone.h"
#include "entity/looks/BoneCell.h"
#include "entity/looks/Skeleton.h"

namespace {
// The fewest bytes each record can take; a count the rest of the file
// cannot hold is damage, found before anything is allocated.
const int32_t kMinBoneBytes = 41;
// Counts four bytes to a bool as to an int or float: a name of 5 (length and NUL), four bools 16,
// two ints 8, five floats 20 and the track count 4 make 53.
const int32_t kMinCellBytes = 53;
const int32_t kMinTrackBytes = 9;
const int32_t kKeyBytes = 32;
// Three floats 12, the key colour as 4 bytes, four corners of four floats 64, a bool and an int 8:
// 88.
const int32_t kColourKeyBytes = 88;
} // namespace

SkeletonReader::SkeletonReader(BinaryFile &file, bool lookUpPictures)
    : m_file(file), m_lookUpPictures(lookUpPictures) {}

MipSet *SkeletonReader::pictureNamed(const std::string &name) { return ImageMaps::getInstance()->getMipSet(name); }

bool SkeletonReader::ok() const { return !m_fault && m_file.ok(); }

int32_t SkeletonReader::readSkeletonCount() {
  // A skeleton holds at least its root bone, so the bone minimum is a sound, if loose, floor for a
  // whole record.
  const int32_t count = readCount(kMaxSkeletons, kMinBoneBytes);
  return ok() ? count : -1;
}

int32_t SkeletonReader::readCount(int32_t limit, int32_t bytesPerItem) {
  if (!ok())
    return 0;
  // The file checks the count against the bytes it has left, the limit then caps what would fit
  // but is still absurd.
  const int32_t n = m_file.readCount(bytesPerItem);
  if (!m_file.ok() || n > limit) {
    fault();
    return 0;
  }
  return n;
}

std::string SkeletonReader::readText() {
  const int32_t n = m_file.readInt();
  // A stored text counts its NUL.
  if (!ok() || n < 1 || n > kMaxTextBytes) {
    fault();
    return std::string();
  }
  // One byte more than the longest text, so the terminator below has room even when n is
  // kMaxTextBytes. The string ends at the first NUL, wherever it lies; n of 1 gives an empty name.
  char bytes[kMaxTextBytes + 1];
  for (int32_t i = 0; i < n; ++i)
    bytes[i] = (char)m_file.readByte();
  bytes[n] = '\0';
  return std::string(bytes, strlen(bytes));
}

bool SkeletonReader::readSkeleton(Skeleton &skeleton) {
  skeleton.m_name = readText();
  skeleton.m_extentSamples = m_file.readInt();
  if (!ok())
    return false;
  std::unique_ptr<Bone> root = readBone(1);
  if (!root)
    return false;
  // The old root goes only once the new tree is whole. The name and sample count are overwritten
  // earlier, so after a false return the skeleton can be a mixture and should not be used.
  skeleton.m_root = std::move(root);
  skeleton.m_spareFlag = m_file.readBool();
  skeleton.m_eatenDrawOrder = m_file.readInt();
  return ok();
}

std::unique_ptr<Bone> SkeletonReader::readBone(int depth) {
  // Deeper trees would only serve to exhaust the stack of every tree walk.
  if (depth > kMaxDepth) {
    fault();
    return nullptr;
  }
  std::unique_ptr<Bone> bone(new Bone(readText()));
  bone->makesPrints = m_file.readBool();
  bone->blends = m_file.readBool();
  bone->steps = m_file.readInt();
  bone->isOffsetBone = m_file.readBool();
  // Both floats are stored for either kind of bone, and the flag just read decides what they mean.
  // Two statements fix the order of the reads.
  const float first = m_file.readFloat();
  const float second = m_file.readFloat();
  if (bone->isOffsetBone) {
    bone->offsetX = first;
    bone->offsetY = second;
  } else {
    bone->angle = first;
    bone->length = second;
  }
  if (!readTracks(*bone))
    return nullptr;

  const int32_t cells = readCount(kMaxCells, kMinCellBytes);
  for (int32_t i = 0; i < cells && ok(); ++i) {
    std::unique_ptr<BoneCell> cell(new BoneCell());
    if (!readCell(*cell))
      return nullptr;
    bone->addCell(std::move(cell));
  }
  const int32_t children = readCount(kMaxChildren, kMinBoneBytes);
  for (int32_t i = 0; i < children && ok(); ++i) {
    // With the root at depth 1, a bone at depth 64 may exist but not have children: the call for
    // depth 65 faults, and the null passes up through every level.
    std::unique_ptr<Bone> child = readBone(depth + 1);
    if (!child)
      return nullptr;
    bone->addChild(std::move(child));
  }
  if (!ok())
    return nullptr;
  return bone;
}

bool SkeletonReader::readTracks(Bone &bone) {
  const int32_t tracks = readCount(kMaxTracks, kMinTrackBytes);
  for (int32_t t = 0; t < tracks && ok(); ++t) {
    // A name that occurs twice gives the same index, so its later keys are appended to the earlier
    // ones.
    const int index = animationIndexFromName(readText());
    const int32_t keys = readCount(kMaxKeys, kKeyBytes);
    // An unknown animation is read in full and dropped, so reading stays in step.
    AnimationTrack dropped;
    AnimationTrack &track = index >= 0 ? bone.getTrack(index) : dropped;
    for (int32_t k = 0; k < keys && ok(); ++k) {
      AnimationKey key;
      key.time = m_file.readFloat();
      key.angle = m_file.readFloat();
      key.spare = m_file.readFloat();
      key.x = m_file.readFloat();
      key.y = m_file.readFloat();
      key.easeIn = m_file.readBool();
      key.easeOut = m_file.readBool();
      key.repeat = m_file.readInt();
      track.getKeys().push_back(key);
    }
    track.finishKeys();
  }
  return ok();
}

bool SkeletonReader::readCell(BoneCell &cell) {
  cell.pictureName = readText();
  if (!ok())
    return false;
  if (m_lookUpPictures)
    cell.picture = pictureNamed(cell.pictureName);
  cell.colourIndex = m_file.readInt();
  cell.spareFlag = m_file.readBool();
  cell.untinted = m_file.readBool();
  cell.sizeFrames = m_file.readBool();
  cell.angle = m_file.readFloat();
  cell.x = m_file.readFloat();
  cell.y = m_file.readFloat();
  cell.drawOrder = m_file.readInt();
  cell.scaleX = m_file.readFloat();
  cell.scaleY = m_file.readFloat();
  // The colour's bytes are present only when this flag is set; otherwise the cell keeps the colour
  // it was constructed with.
  if (m_file.readBool())
    cell.colour.readBytes(m_file);
  return readColourTracks(cell);
}

bool SkeletonReader::readColourTracks(BoneCell &cell) {
  const int32_t tracks = readCount(kMaxTracks, kMinTrackBytes);
  for (int32_t t = 0; t < tracks && ok(); ++t) {
    const int index = animationIndexFromName(readText());
    const int32_t keys = readCount(kMaxKeys, kColourKeyBytes);
    CellColourTrack dropped;
    CellColourTrack &track = index >= 0 ? cell.colourTracks[index] : dropped;
    for (int32_t k = 0; k < keys && ok(); ++k) {
      CellColourKey key;
      key.time = m_file.readFloat();
      key.scaleX = m_file.readFloat();
      key.scaleY = m_file.readFloat();
      key.keyColour.readBytes(m_file);
      for (Colour &corner : key.corners) {
        // Read into locals first, because C++ leaves the order in which call arguments are
        // evaluated open and the channels could be swapped.
        const float r = m_file.readFloat();
        const float g = m_file.readFloat();
        const float b = m_file.readFloat();
        const float a = m_file.readFloat();
        corner.set(r, g, b, a);
      }
      key.interpolate = m_file.readBool();
      key.repeat = m_file.readInt();
      track.getKeys().push_back(key);
    }
  }
  return ok();
}
