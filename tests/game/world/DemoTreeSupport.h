#pragma once

// The asset tool's demo tree as the game's data root, for tests that load
// the demo levels.

#include "generic/KGraphicTestFixture.h"

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AssetTreeWriter.h"
#include "ClayLevelWriter.h"
#include "ClayUfoLevelWriter.h"
#include "tools/SharedTree.h"
#include "DemoLevelWriter.h"
#include "FarmDemoLevel.h"
#include "OfficeDemoLevel.h"
#include "MedievalDemoLevel.h"
#include "Paperclip3Demo.h"
#include "SnowDemoLevel.h"
#include "UnderseaLevelWriter.h"
#include "WaterDemoLevel.h"
#include "KMiscTools.h"
#include "animation/AnimationDefs.h"
#include "atlas/ImageMaps.h"
#include "core/Options.h"
#include "entity/ScriptableEntities.h"
#include "data/DebugLog.h"
#include "data/Paths.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntityDefs.h"
#include "entity/ElementEntityRefVarsManager.h"
#include "entity/EntityAICategories.h"
#include "entity/looks/SkeletonManager.h"
#include "world/GrowthCurveManager.h"
#include "graphics/Shapes.h"
#include "world/SpecialZoom.h"
#include "core/Cheats.h"
#include "text/Fonts.h"
#include "entity/CombineEffects.h"

// The asset tool's tree, written once a build (see SharedTree.h): the
// writers are deterministic, so every test sees the same files.
inline const std::string &demoTree() {
  static std::string dir;
  if (dir.empty()) {
    char pattern[] = "/tmp/demolevels_XXXXXX";
    if (!mkdtemp(pattern))
      return dir;
    dir = pattern;
    std::atexit([] { std::system(("rm -rf '" + dir + "'").c_str()); });
    bool ok = sharedtree::copyTree("demo", dir + "/game/", [](const std::string &base) {
      AssetTreeWriter tree(base);
      bool ok = tree.writeAll();
      for (DemoLevelWriter::Set set : {DemoLevelWriter::OFFICE, DemoLevelWriter::PLAY, DemoLevelWriter::BENCH,
                                       DemoLevelWriter::OFFICE_VARIANTS}) {
        DemoLevelWriter levels(base, set);
        ok = levels.writeAll() && ok;
      }
      std::vector<std::string> officeErrors;
      ok = OfficeDemo::writeLevels(base, officeErrors) && ok;
      ok = Paperclip3Demo::writeLevels(base, officeErrors) && ok;
      std::vector<std::string> errors;
      ok = waterdemo::writeWaterDemoLevels(base, errors) && ok;
      ok = SnowDemo::writeLevels(base, errors) && ok;
      ok = MedievalDemo::writeLevels(base, errors) && ok;
      ok = UnderseaLevel::write(base, errors) && ok;
      ok = FarmDemo::write(base, errors) && ok;
      ok = ClayLevel::write(base, errors) && ok;
      ok = ClayUfoLevel::write(base, errors) && ok;
      return ok;
    });
    if (!ok)
      ADD_FAILURE() << "the demo tree was not written";
  }
  static const std::string base = dir + "/game/";
  return base;
}

// The demo tree as the game's data root, over a headless window so that
// the atlas loads and the levels can be drawn.
class DemoTreeFixture : public graphictest::PictureFixture {
protected:
  void SetUp() override {
    PictureFixture::SetUp();
    if (HasFatalFailure())
      return;
    const std::string &tree = treeBase();
    ASSERT_FALSE(tree.empty());
    // The tree is the process's; the user folder stays the test's own.
    KMiscTools::initialize();
    KMiscTools::setBasePath(tree.c_str());
    Paths::deleteInstance();
    DebugLog::deleteInstance();
    // Skeletons point into the atlas: a table kept from another tree or an
    // older atlas would point at freed cells.
    SkeletonManager::deleteInstance();
    ImageMaps::getInstance();
  }
  void TearDown() override {
    SkeletonManager::deleteInstance();
    ScriptableEntities::deleteInstance();
    ElementEntityDefs::deleteInstance();
    EatenEntityDefs::deleteInstance();
    EntityAICategories::deleteInstance();
    ElementEntityRefVarsManager::deleteInstance();
    GrowthCurveManager::deleteInstance();
    SpecialZoom::deleteInstance();
    AnimationDefs::deleteInstance();
    Fonts::deleteInstance();
    Shapes::deleteInstance();
    ImageMaps::deleteInstance();
    Cheats::deleteInstance();
    CombineEffects::deleteInstance();
    Options::deleteInstance();
    DebugLog::deleteInstance();
    Paths::deleteInstance();
    PictureFixture::TearDown();
  }

  // The tree the fixture reads; a test of another tree gives its own.
  virtual const std::string &treeBase() const { return demoTree(); }

  std::string levelFile(const std::string &name) const {
    return Paths::getInstance()->getLevelsFolder() + name;
  }
};

