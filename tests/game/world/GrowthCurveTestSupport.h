#pragma once

// A program folder of the test's own, in which growth curve files are
// written where the game looks for them and the debug log can be read back.

#include "game/entity/EditableFolderTestSupport.h"
#include "data/BinaryFile.h"
#include "world/GrowthCurveManager.h"
#include "maths/Point2D.h"

#include <string>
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

class CurveFolderTest : public EditableFolderTest {
protected:
  CurveFolderTest() : EditableFolderTest("growthcurves", "growthcurves.bin") {}
  void SetUp() override {
    EditableFolderTest::SetUp();
    ASSERT_EQ(m_path, m_dir + "/assets/editabledirect/growthcurves.bin");
  }
  void TearDown() override {
    GrowthCurveManager::deleteInstance();
    EditableFolderTest::TearDown();
  }
};

} // namespace growthtest
