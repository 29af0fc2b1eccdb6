#pragma once

// A program folder of the test's own, where skeleton files are written
// where the game looks for them and the debug log can be read back, and the
// smallest records of the file's kinds.

#include "SkeletonFileWriter.h"
#include "atlas/ImageMaps.h"
#include "data/DebugLog.h"
#include "data/Paths.h"
#include "entity/looks/SkeletonManager.h"
#include "KMiscTools.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>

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

class SkeletonFolderTest : public ::testing::Test {
protected:
  void SetUp() override {
    char pattern[] = "/tmp/skeletons_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_dir = pattern;
    setenv("XDG_DATA_HOME", (m_dir + "/user").c_str(), 1);
    KMiscTools::initialize();
    KMiscTools::setBasePath((m_dir + "/").c_str());
    for (const char *sub : {"/assets", "/assets/editabledirect"})
      ASSERT_EQ(mkdir((m_dir + sub).c_str(), 0755), 0);
    SkeletonManager::deleteInstance();
    DebugLog::deleteInstance();
    Paths::deleteInstance();
    m_path = Paths::getInstance()->getEditableDirectFolder() + "skeletons.bin";
  }
  void TearDown() override {
    SkeletonManager::deleteInstance();
    ImageMaps::deleteInstance();
    DebugLog::deleteInstance();
    Paths::deleteInstance();
    if (!m_dir.empty())
      std::system(("rm -rf '" + m_dir + "'").c_str());
  }

  std::string debugLog() const {
    std::ifstream in(Paths::getInstance()->getUserFolder() + "debugfile.txt", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  std::string m_dir;
  std::string m_path;
};

} // namespace skeltest
