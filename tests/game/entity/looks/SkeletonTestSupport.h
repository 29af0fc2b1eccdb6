/*
 * Turns skeleton test data into short expressions and loaded skeletons into text. The builders
 * fill in writer specs, and describeSkeleton walks a loaded skeleton from its root through
 * describeBone, so two skeletons can be compared as strings. Two file helpers patch and measure
 * the bytes on disk. The fixture drops the SkeletonManager singleton around each test, so
 * skeletons loaded by one test don't reach the next.
 */
#pragma once

// A program folder of the test's own, where skeleton files are written
// where the game looks for them and the debug log can be read back, and the
// smallest records of the file's kinds.

#include "SkeletonFileWriter.h"
#include "atlas/ImageMaps.h"
#include "entity/looks/SkeletonManager.h"
#include "game/entity/EditableFolderTestSupport.h"

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "entity/looks/Bone.h"
#include "entity/looks/BoneCell.h"
#include "entity/looks/Skeleton.h"

namespace skeltest {

typedef SkeletonFileWriter::SkeletonSpec SkeletonSpec;
typedef SkeletonFileWriter::BoneSpec BoneSpec;
typedef SkeletonFileWriter::CellSpec CellSpec;
typedef SkeletonFileWriter::TrackSpec TrackSpec;
typedef SkeletonFileWriter::ColourTrackSpec ColourTrackSpec;

// Leaves x and y as AnimationKey sets them, since the key is described by its angle alone.
inline AnimationKey key(float time, float angle, bool easeIn = false, bool easeOut = false, int repeat = 1) {
  AnimationKey k;
  k.time = time;
  k.angle = angle;
  k.easeIn = easeIn;
  k.easeOut = easeOut;
  k.repeat = repeat;
  return k;
}

inline BoneSpec bone(const std::string &name, float angle = 0.0f, float length = 0.0f) {
  BoneSpec b;
  b.name = name;
  b.first = angle;
  b.second = length;
  return b;
}

inline SkeletonSpec skeleton(const std::string &name, const BoneSpec &root) {
  SkeletonSpec s;
  s.name = name;
  s.root = root;
  return s;
}

// Everything a skeleton read from the file holds, pictures by address.
inline void describeBone(const Bone &bone, std::ostringstream &out) {
  out << "bone " << bone.name << ' ' << bone.makesPrints << bone.blends << bone.isOffsetBone << ' ' << bone.steps
      << ' ' << bone.angle << ' ' << bone.length << ' ' << bone.offsetX << ' ' << bone.offsetY << '\n';
  // The slot number is part of each line, so a key that moved to another track changes the text.
  // An empty track prints nothing.
  for (int i = 0; i < kAnimationCount; ++i)
    for (const AnimationKey &k : bone.getTrack(i).getKeys())
      out << " key " << i << ' ' << k.time << ' ' << k.angle << ' ' << k.x << ' ' << k.y << ' ' << k.repeat << '\n';
  // The cast prints the picture as an address, so two cells show whether they share one picture.
  // Such text compares only within one run.
  for (const std::unique_ptr<BoneCell> &cell : bone.getCells())
    out << " cell " << cell->pictureName << ' ' << (const void *)cell->picture << ' ' << cell->colourIndex << ' '
        << cell->drawOrder << ' ' << cell->x << ' ' << cell->y << ' ' << cell->scaleX << ' ' << cell->scaleY << ' '
        << cell->colourTracks.size() << '\n';
  for (const std::unique_ptr<Bone> &child : bone.getChildren())
    describeBone(*child, out);
}

inline std::string describeSkeleton(const Skeleton &s) {
  std::ostringstream out;
  out << "skeleton " << s.getName() << ' ' << s.getExtentSamples() << ' ' << s.getSpareFlag() << ' '
      << s.getEatenDrawOrder() << " levels " << s.getMinMipLevel() << '-' << s.getMaxMipLevel() << ' '
      << s.hasSizeFrames() << '\n';
  // The root is dereferenced unchecked, so the skeleton must have one.
  describeBone(*s.getRoot(), out);
  return out.str();
}

// Writes a little-endian int over the file's bytes at offset, as a damaged
// file would have it.
inline void overwriteInt(const std::string &path, long offset, int32_t value) {
  // Opening for both reading and writing keeps the existing bytes; writing alone would empty the
  // file first. The file must already exist.
  std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
  f.seekp(offset);
  // Lowest byte first whatever the machine's own order: 0x01020304 is written as 04 03 02 01.
  const unsigned char b[4] = {(unsigned char)value, (unsigned char)(value >> 8), (unsigned char)(value >> 16),
                              (unsigned char)(value >> 24)};
  f.write(reinterpret_cast<const char *>(b), 4);
}

inline long fileSize(const std::string &path) {
  // Opening at the end makes the read position the size in bytes. A file that can't be opened
  // gives -1.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  return (long)in.tellg();
}

class SkeletonFolderTest : public EditableFolderTest {
protected:
  SkeletonFolderTest() : EditableFolderTest("skeletons", "skeletons.bin") {}
  void SetUp() override {
    // Dropped before the folder is set up, so the test's first getInstance starts with a new
    // manager.
    SkeletonManager::deleteInstance();
    EditableFolderTest::SetUp();
  }
  void TearDown() override {
    // Cells hold picture pointers, so the skeletons go before the image maps, and both before the
    // base class finishes.
    SkeletonManager::deleteInstance();
    ImageMaps::deleteInstance();
    EditableFolderTest::TearDown();
  }
};

} // namespace skeltest
