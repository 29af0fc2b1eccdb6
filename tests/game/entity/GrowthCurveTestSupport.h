#pragma once

// A program folder of the test's own, in which growth curve files are
// written where the game looks for them and the debug log can be read back.

#include "data/BinaryFile.h"
#include "data/DebugLog.h"
#include "data/Paths.h"
#include "entity/GrowthCurveManager.h"
#include "KMiscTools.h"
#include "maths/Point2D.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace growthtest {

struct CurveSpec {
  std::string name;
  std::vector<Point2D> points;
};

// The file layout: curve count, then name, point count and (x, y) pairs.
inline bool writeCurveFile(const std::string &path, const std::vector<CurveSpec> &curves) {
  BinaryFile f;
  if (!f.openForWrite(path))
    return false;
  f.writeInt((int32_t)curves.size());
  for (const CurveSpec &c : curves) {
    f.writeString(c.name);
    f.writeInt((int32_t)c.points.size());
    for (const Point2D &p : c.points) {
      f.writeDouble(p.x);
      f.writeDouble(p.y);
    }
  }
  return f.close();
}

class CurveFolderTest : public ::testing::Test {
protected:
  void SetUp() override {
    char pattern[] = "/tmp/growthcurves_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_dir = pattern;
    setenv("XDG_DATA_HOME", (m_dir + "/user").c_str(), 1);
    KMiscTools::initialize();
    KMiscTools::setBasePath((m_dir + "/").c_str());
    for (const char *sub : {"/assets", "/assets/editabledirect"})
      ASSERT_EQ(mkdir((m_dir + sub).c_str(), 0755), 0);
    Paths::deleteInstance();
    m_path = Paths::getInstance()->getEditableDirectFolder() + "growthcurves.bin";
    ASSERT_EQ(m_path, m_dir + "/assets/editabledirect/growthcurves.bin");
  }
  void TearDown() override {
    GrowthCurveManager::deleteInstance();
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

} // namespace growthtest
