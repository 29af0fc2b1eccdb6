#pragma once

// The asset tool's demo tree as the game's data root, for tests that load
// the demo levels.

#include "generic/KGraphicTestFixture.h"

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "AssetTreeWriter.h"
#include "ShippedTree.h"
#include "tools/SharedTree.h"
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
      const bool art = tree.writeAll();
      return ShippedTree::writeDemos(base) && art;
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

