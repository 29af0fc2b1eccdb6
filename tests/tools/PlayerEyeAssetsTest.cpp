#include <gtest/gtest.h>

#include <SDL.h>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>

#include "KEngine.h"
#include "KMiscTools.h"
#include "KWindow.h"
#include "atlas/ImageMaps.h"
#include "atlas/MipSet.h"
#include "atlas/NamedCell.h"
#include "atlas/ImageMap.h"
#include "data/DebugLog.h"
#include "data/Paths.h"
#include "entity/ElementEntity.h"
#include "entity/looks/SkeletonManager.h"
#include "entity/parts/EntityEyeball.h"
#include "maths/Matrix.h"

namespace {

std::string eyeToolPath() {
  char *base = SDL_GetBasePath();
  std::string path = std::string(base ? base : "./") + "../munch_assetgen";
  SDL_free(base);
  return path;
}

// The player eye table's kinds on the generated tree: each eye sits on a
// bone of its creature's skeleton and finds every picture it names.
class PlayerEyeAssetsTest : public ::testing::Test {
protected:
  void SetUp() override {
    struct stat info;
    if (stat(eyeToolPath().c_str(), &info) != 0)
      GTEST_SKIP() << "munch_assetgen is not built";
    char pattern[] = "/tmp/eyeassets_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_dir = pattern;
    setenv("XDG_DATA_HOME", (m_dir + "/user").c_str(), 1);
    const int status = std::system(("'" + eyeToolPath() + "' '" + m_dir + "/game' > /dev/null 2>&1").c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    KMiscTools::initialize();
    KMiscTools::setBasePath((m_dir + "/game/").c_str());
    Paths::deleteInstance();
    DebugLog::deleteInstance();
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
    m_window = createKWindow(0);
    ASSERT_TRUE(m_window->createGameWindow(320, 240, -1, true, "eyes"));
  }
  void TearDown() override {
    SkeletonManager::deleteInstance();
    ImageMaps::deleteInstance();
    delete m_window;
    Paths::deleteInstance();
    DebugLog::deleteInstance();
    if (!m_dir.empty())
      std::system(("rm -rf '" + m_dir + "'").c_str());
  }

  std::string m_dir;
  KWindow *m_window = nullptr;
};

TEST_F(PlayerEyeAssetsTest, EveryPlayerEyeFindsItsBoneAndPictures) {
  ImageMaps *maps = ImageMaps::getInstance();
  SkeletonManager *skeletons = SkeletonManager::getInstance();
  ASSERT_TRUE(skeletons->loadFile(skeletons->getBinPath()));
  maps->setAllNeeded(true);
  maps->loadNeededMaps(false);
  struct Case {
    int kind;
    const char *skeleton;
    bool closedLid, halfLid, back;
  } cases[] = {
      {18, "clay_goo", false, false, false}, {19, "clay_goo", false, false, false},
      {20, "dragon", true, true, false},     {21, "dragon", true, true, false},
      {22, "hippo", true, false, true},      {23, "hippo", true, false, true},
      {24, "hippo", false, false, false},    {25, "hippo", false, false, false},
      {26, "cetus", true, false, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.kind);
    ElementEntity entity;
    entity.setSkeleton(skeletons->getSkeleton(c.skeleton), false);
    entity.createSkeletonPose();
    ASSERT_NE(entity.getSkeletonPose(), nullptr);
    entity.setupEyes(c.kind);
    EntityEyeball &eye = *entity.getEyeball(0);
    EXPECT_NE(eye.getBone(entity), nullptr) << eye.getBoneName();
    ASSERT_NE(eye.getPupilImage(), nullptr);
    EXPECT_EQ(eye.getClosedLidImage() != nullptr, c.closedLid);
    EXPECT_EQ(eye.getHalfLidImage() != nullptr, c.halfLid);
    EXPECT_EQ(eye.getBackImage() != nullptr, c.back);
    for (MipSet *set : {eye.getPupilImage(), eye.getClosedLidImage(), eye.getHalfLidImage(), eye.getBackImage()}) {
      if (!set)
        continue;
      ASSERT_NE(set->getLevel(set->minLevel), nullptr);
      EXPECT_TRUE(set->getLevel(set->minLevel)->map->isLoaded());
    }
    // Every detail level the entity may ask for draws without a missing level.
    for (int level = -1; level <= 8; ++level) {
      eye.selectFrame(level);
      eye.drawOnSkeleton(entity, Matrix(), 1.0f);
    }
  }
}

} // namespace
