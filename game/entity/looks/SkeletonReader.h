#pragma once

#include <cstdint>
#include <memory>
#include <string>

class BinaryFile;
class Bone;
class BoneCell;
class MipSet;
class Skeleton;

// Reads skeleton records of the skeleton file. The file is outside input:
// every count and text length is held to a bound and the bone tree to a
// depth, so a damaged file can neither exhaust memory nor the stack; the
// first fault ends the record.
class SkeletonReader {
public:
  // Far beyond any real skeleton; past these the file is taken as damaged.
  static const int32_t kMaxSkeletons = 4096;
  static const int32_t kMaxTextBytes = 1024; // with the NUL
  static const int32_t kMaxTracks = 256;
  static const int32_t kMaxKeys = 4096;
  static const int32_t kMaxCells = 1024;
  static const int32_t kMaxChildren = 1024;
  static const int kMaxDepth = 64; // the root is at depth 1

  // Without lookUpPictures every cell's picture stays null, its name kept.
  explicit SkeletonReader(BinaryFile &file, bool lookUpPictures = true);
  // The atlas registry's picture of that name, as a cell read takes it.
  static MipSet *pictureNamed(const std::string &name);

  // The skeleton count at the head of the file; -1 when it is damaged.
  int32_t readSkeletonCount();
  // One skeleton record into the skeleton (its root replaced); false on a fault.
  bool readSkeleton(Skeleton &skeleton);
  bool ok() const;

private:
  std::unique_ptr<Bone> readBone(int depth);
  bool readTracks(Bone &bone);
  bool readCell(BoneCell &cell);
  bool readColourTracks(BoneCell &cell);
  std::string readText();
  // A count within 0..limit; anything else is a fault and gives 0.
  int32_t readCount(int32_t limit, int32_t bytesPerItem);
  void fault() { m_fault = true; }

  BinaryFile &m_file;
  bool m_lookUpPictures;
  bool m_fault = false;
};
