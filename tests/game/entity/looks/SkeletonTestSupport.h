#pragma once

// A program folder of the test's own, where skeleton files are written
// where the game looks for them and the debug log can be read back, and the
// smallest records of the file's kinds.

#include "SkeletonFileWriter.h"
#include "atlas/ImageMaps.h"
#include "entity/looks/SkeletonManager.h"
#include "game/entity/EditableFolderTestSupport.h"

#include <string>

namespace skeltest {

typedef SkeletonFileWriter::SkeletonSpec SkeletonSpec;
typedef SkeletonFileWriter::BoneSpec BoneSpec;
typedef SkeletonFileWriter::CellSpec CellSpec;
typedef SkeletonFileWriter::TrackSpec TrackSpec;
typedef SkeletonFileWriter::ColourTrackSpec ColourTrackSpec;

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

class SkeletonFolderTest : public EditableFolderTest {
protected:
  SkeletonFolderTest() : EditableFolderTest("skeletons", "skeletons.bin") {}
  void SetUp() override {
    SkeletonManager::deleteInstance();
    EditableFolderTest::SetUp();
  }
  void TearDown() override {
    SkeletonManager::deleteInstance();
    ImageMaps::deleteInstance();
    EditableFolderTest::TearDown();
  }
};

} // namespace skeltest
