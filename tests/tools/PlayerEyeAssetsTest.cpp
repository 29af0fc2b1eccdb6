#include <gtest/gtest.h>

#include <SDL.h>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <stb_image.h>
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
#include "atlas/ImageMapCell.h"
#include "entity/looks/BoneCell.h"
#include "entity/looks/BonePose.h"
#include "entity/looks/CellPose.h"
#include "entity/looks/SkeletonManager.h"
#include "entity/looks/SkeletonPose.h"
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


// The atlas as the tree holds it, to read the pictures' drawn pixels.
class AtlasPixels {
public:
  explicit AtlasPixels(const std::string &path) {
    int channels = 0;
    m_pixels.reset(stbi_load(path.c_str(), &m_width, &m_height, &channels, 4));
  }
  bool loaded() const { return m_pixels != nullptr; }
  // The alpha of a picture at a point of its own units, centred as drawn.
  int alphaAt(const ImageMapCell &c, double x, double y) const {
    const double px = x * c.scaleFromRaw + c.origWidth * 0.5 - c.cropOffsetX;
    const double py = y * c.scaleFromRaw + c.origHeight * 0.5 - c.cropOffsetY;
    const int ix = static_cast<int>(std::floor(px)), iy = static_cast<int>(std::floor(py));
    if (ix < 0 || iy < 0 || ix >= c.x2 - c.x1 || iy >= c.y2 - c.y1)
      return 0;
    return m_pixels.get()[((size_t)(c.y1 + iy) * m_width + c.x1 + ix) * 4 + 3];
  }
  // How far from its centre a picture's drawn pixels reach, in its units;
  // the hippo's cheek is a faint blush.
  double reach(const ImageMapCell &c) const {
    double most = 0.0;
    for (int iy = 0; iy < c.y2 - c.y1; ++iy)
      for (int ix = 0; ix < c.x2 - c.x1; ++ix)
        if (m_pixels.get()[((size_t)(c.y1 + iy) * m_width + c.x1 + ix) * 4 + 3] >= 64) {
          const double x = (ix + 0.5 + c.cropOffsetX - c.origWidth * 0.5) / c.scaleFromRaw;
          const double y = (iy + 0.5 + c.cropOffsetY - c.origHeight * 0.5) / c.scaleFromRaw;
          most = std::max(most, std::hypot(x, y) + 0.5 / c.scaleFromRaw);
        }
    return most;
  }

private:
  struct Free {
    void operator()(unsigned char *p) const { stbi_image_free(p); }
  };
  std::unique_ptr<unsigned char, Free> m_pixels;
  int m_width = 0, m_height = 0;
};

const ImageMapCell &cellOf(MipSet &set, int level) {
  NamedCell *named = set.getLevel(level);
  return named->map->getCell(named->index);
}

// Wherever each player eye looks, at every detail level its creature is
// drawn at, its pupil lies on the drawn part of its white: the eye back, or
// the skeleton cell under the eye. The hippo's nostrils and cheek keep to
// its head.
TEST_F(PlayerEyeAssetsTest, EveryPupilStaysOnItsWhiteWhereverItLooks) {
  SkeletonManager *skeletons = SkeletonManager::getInstance();
  ASSERT_TRUE(skeletons->loadFile(skeletons->getBinPath()));
  const AtlasPixels atlas(m_dir + "/game/assets/built/graphics/guiatlas.png");
  ASSERT_TRUE(atlas.loaded());
  struct Case {
    int kind;
    const char *skeleton, *white;
  } cases[] = {
      {18, "clay_goo", "clay_goo_eye"}, {19, "clay_goo", "clay_goo_eye"}, {20, "dragon", "dragon_eyeleft"},
      {21, "dragon", "dragon_eyeright"}, {22, "hippo", nullptr},         {23, "hippo", nullptr},
      {24, "hippo", "hippo_head"},       {25, "hippo", "hippo_head"},     {26, "cetus", "cetus_eye"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.kind);
    ElementEntity entity;
    entity.setSkeleton(skeletons->getSkeleton(c.skeleton), false);
    entity.createSkeletonPose();
    SkeletonPose *pose = entity.getSkeletonPose();
    ASSERT_NE(pose, nullptr);
    pose->setRestPose(nullptr, FloatMatrix());
    entity.setupEyes(c.kind);
    EntityEyeball &eye = *entity.getEyeball(0);
    BonePose *bone = eye.getBone(entity);
    ASSERT_NE(bone, nullptr);
    ASSERT_NE(eye.getPupilImage(), nullptr);
    // From the eye's frame into the white picture's units.
    MipSet *white = eye.getBackImage();
    Matrix toWhite;
    if (!white) {
      // The eye's own cell first: both goo eyes' whites share a name.
      CellPose *cell = bone->findCell(c.white);
      if (!cell)
        cell = pose->findCell(c.white);
      ASSERT_NE(cell, nullptr) << c.white;
      white = cell->getCell()->picture;
      // The cell hangs from the frame the eye's bone starts at: the white's
      // bone is the eye's, the head's ends where the overlay's starts.
      const Matrix cellFrame = Matrix().multiplyFloat(bone->getBaseMatrix()).multiplyFloat(cell->matrix);
      toWhite = cellFrame.inverse().multiply(Matrix().multiplyFloat(bone->getTipMatrix()));
    }
    ASSERT_NE(white, nullptr);
    // The levels the entity draws at are its skeleton's.
    int low = 0, high = 7;
    pose->clampSizeFrame(low);
    pose->clampSizeFrame(high);
    for (int level = low; level <= high; ++level) {
      SCOPED_TRACE(level);
      eye.selectFrame(level);
      int pupilLevel = level, whiteLevel = level;
      eye.getPupilImage()->clampLevel(pupilLevel);
      white->clampLevel(whiteLevel);
      const double reach = atlas.reach(cellOf(*eye.getPupilImage(), pupilLevel));
      ASSERT_GT(reach, 0.0);
      const ImageMapCell &whiteCell = cellOf(*white, whiteLevel);
      int outside = 0;
      for (int angle = 0; angle < 360; angle += 3) {
        const Point2D o = eye.computeLookOffset(angle);
        for (int k = 0; k < 24; ++k) {
          const double t = k * 2.0 * M_PI / 24.0;
          const Point2D p = toWhite.transformPoint(Point2D(o.x + reach * std::cos(t), o.y + reach * std::sin(t)));
          if (atlas.alphaAt(whiteCell, p.x, p.y) < 128 && ++outside <= 3)
            ADD_FAILURE() << "looking at " << angle << " the pupil reaches (" << p.x << ", " << p.y
                          << ") off the white";
        }
      }
      EXPECT_EQ(outside, 0);
    }
  }
}

} // namespace
