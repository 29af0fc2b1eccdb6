#pragma once

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <vector>

#include "KMiscTools.h"
#include "KWindow.h"
#include "animation/AnimationDefs.h"
#include "atlas/ImageMaps.h"
#include "entity/ScriptableEntities.h"
#include "data/DebugLog.h"
#include "data/Paths.h"
#include "data/XmlDocument.h"
#include "data/XmlElement.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntityDefs.h"
#include "entity/ElementEntityRefVarsManager.h"
#include "entity/EntityAICategories.h"
#include "entity/looks/Bone.h"
#include "entity/looks/SkeletonManager.h"
#include "world/SpecialZoom.h"
#include "text/StringTable.h"
#include "tools/SharedTree.h"

namespace writtentree {

// How many entries of this tag below the root of the table at path give
// each name (the sound table's "sound" or "loopsound" entries).
inline std::map<std::string, int> entryCounts(const std::string &path, const char *tag) {
  std::map<std::string, int> counts;
  XmlDocument doc;
  doc.loadFile(path);
  EXPECT_TRUE(doc.isLoaded()) << path;
  XmlElement root = doc.getRoot();
  for (XmlElement e = root.nextChild(tag); e.isValid(); e = root.nextChild(tag)) {
    std::string name;
    e.getString("name", name);
    ++counts[name];
  }
  return counts;
}

inline std::string toolPath() {
  char *base = SDL_GetBasePath();
  std::string path = std::string(base ? base : "./") + "../munch_assetgen";
  SDL_free(base);
  return path;
}

inline void collectBones(const Bone *bone, std::vector<const Bone *> &out) {
  out.push_back(bone);
  for (const auto &child : bone->getChildren())
    collectBones(child.get(), out);
}

// The whole tree below a fresh folder made from the mkdtemp pattern,
// written once a build; empty where the generator is not built or fails.
inline std::string write(const char *pattern) {
  struct stat info;
  if (stat(toolPath().c_str(), &info) != 0)
    return std::string();
  std::string buffer = pattern;
  if (!mkdtemp(&buffer[0]))
    return std::string();
  const std::string dir = buffer;
  const bool written = sharedtree::copyTree(
      "tool", dir,
      [](const std::string &base) {
        setenv("XDG_DATA_HOME", (base + "user").c_str(), 1);
        int status = std::system(("'" + toolPath() + "' '" + base + "game' > /dev/null 2>&1").c_str());
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
      },
      {toolPath()});
  setenv("XDG_DATA_HOME", (dir + "/user").c_str(), 1);
  return written ? dir : std::string();
}

} // namespace writtentree

// The tree written once a suite; each test reads it through the game's own
// readers in a small window. Suite names its folder's pattern in kPattern.
template <class Suite> class WrittenTreeTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { s_dir = writtentree::write(Suite::kPattern); }
  static void TearDownTestSuite() {
    if (!s_dir.empty())
      std::system(("rm -rf '" + s_dir + "'").c_str());
    s_dir.clear();
  }
  void SetUp() override {
    if (s_dir.empty())
      GTEST_SKIP() << "munch_assetgen is not built";
    KMiscTools::initialize();
    KMiscTools::setBasePath((s_dir + "/game/").c_str());
    Paths::deleteInstance();
    DebugLog::deleteInstance();
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
    window.reset(createKWindow(0));
    ASSERT_TRUE(window->createGameWindow(320, 240, -1, true, "assets"));
  }
  void TearDown() override {
    if (s_dir.empty())
      return;
    registry.reset();
    ScriptableEntities::deleteInstance();
    ElementEntityDefs::deleteInstance();
    EatenEntityDefs::deleteInstance();
    EntityAICategories::deleteInstance();
    ElementEntityRefVarsManager::deleteInstance();
    SkeletonManager::deleteInstance();
    StringTable::deleteInstance();
    SpecialZoom::deleteInstance();
    AnimationDefs::deleteInstance();
    ImageMaps::deleteInstance();
    window.reset();
    Paths::deleteInstance();
    DebugLog::deleteInstance();
  }

  // The registry of the given builders, with the tree's intersection table.
  void buildRegistry(const ElementEntityDefs::BuilderList &bases,
                     const ElementEntityDefs::BuilderList &variants) {
    registry.reset(new ElementEntityDefs(bases, variants,
                                         Paths::getInstance()->getEditableDirectFolder() +
                                             "entityintersections.xml"));
  }

  static std::string s_dir;
  std::unique_ptr<KWindow> window;
  std::unique_ptr<ElementEntityDefs> registry;
};

template <class Suite> std::string WrittenTreeTest<Suite>::s_dir;
