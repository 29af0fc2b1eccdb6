#pragma once

// A program folder of the test's own, in which growth curve files are
// written where the game looks for them and the debug log can be read back.

#include "game/core/CurveFileSupport.h"
#include "game/entity/EditableFolderTestSupport.h"
#include "data/BinaryFile.h"
#include "world/GrowthCurveManager.h"
#include "maths/Point2D.h"

#include <string>
#include <vector>

namespace growthtest {

using curvefile::CurveSpec;

// The file is one section of curves.
inline bool writeCurveFile(const std::string &path, const std::vector<CurveSpec> &curves) {
  BinaryFile f;
  if (!f.openForWrite(path))
    return false;
  curvefile::writeSection(f, curves);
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
