#include "generic/KGraphicTestFixture.h"

#include "core/Options.h"
#include "data/DebugLog.h"
#include "data/Paths.h"
#include "graphics/Shapes.h"
#include "world/Camera.h"
#include "shell/Manager.h"
#include "world/Level.h"

using namespace graphictest;

namespace {

// A level whose edges lie at -16..16 seen by a camera at the origin over a
// 64 x 64 screen: the level covers pixels 16..48 each way, and the darkened
// outside is the frame around it.
class LevelEdgesDrawTest : public PictureFixture {
protected:
  class EdgedLevel : public Level {
  public:
    EdgedLevel() {
      m_edgeLeft = -16;
      m_edgeTop = -16;
      m_edgeRight = 16;
      m_edgeBottom = 16;
    }
  };

  EdgedLevel level;
  Camera camera;

  void SetUp() override {
    PictureFixture::SetUp();
    setenv("XDG_DATA_HOME", dir.c_str(), 1);
    Options::getInstance()->setActiveWidth(64);
    Options::getInstance()->setActiveHeight(64);
  }
  void TearDown() override {
    Manager::setScreenInsets(0, 0, 0, 0);
    Shapes::deleteInstance();
    Options::deleteInstance();
    DebugLog::deleteInstance();
    Paths::deleteInstance();
    PictureFixture::TearDown();
  }

  // Draws on a fresh white target and reads it back.
  Pixels draw(bool repeat, double fade) {
    KGraphicSDL *canvas = target(64, 64, WHITE);
    level.drawOutsideEdges(camera, repeat, fade);
    return read(canvas);
  }
  static bool framed(const Pixels &p) {
    return p.at(2, 32) == BLACK && p.at(60, 32) == BLACK && p.at(32, 2) == BLACK &&
           p.at(32, 60) == BLACK && p.at(32, 32) == WHITE;
  }
  // Zero-sized rectangles may still touch the outermost pixel row, so the
  // bands are probed inside.
  static bool unframed(const Pixels &p) {
    return p.at(2, 32) == WHITE && p.at(60, 32) == WHITE && p.at(32, 2) == WHITE &&
           p.at(32, 60) == WHITE && p.at(32, 32) == WHITE;
  }
};

TEST_F(LevelEdgesDrawTest, ScreensWithSideInsetsAreDarkenedOutsideTheEdges) {
  for (int side = 0; side < 2; ++side) {
    Manager::setScreenInsets(side == 0 ? 8 : 0, 0, side == 1 ? 8 : 0, 0);
    EXPECT_TRUE(framed(draw(false, 1.0))) << side;
  }
}

TEST_F(LevelEdgesDrawTest, WithoutSideInsetsNothingIsDrawnAndRepeatsStayOff) {
  Manager::setScreenInsets(0, 8, 0, 8);
  EXPECT_TRUE(unframed(draw(false, 1.0)));
  // The last plain call drew nothing, so a repeat draws nothing either.
  Manager::setScreenInsets(8, 0, 8, 0);
  EXPECT_TRUE(unframed(draw(true, 1.0)));
  EXPECT_TRUE(framed(draw(false, 1.0)));
  EXPECT_TRUE(framed(draw(true, 1.0)));
}

TEST_F(LevelEdgesDrawTest, FadeGrowsTheDarkeningAndAHiddenDrawStillCountsForRepeats) {
  Manager::setScreenInsets(8, 0, 8, 0);
  // Fade 0.5 gives zero-sized rectangles, yet they were drawn.
  EXPECT_TRUE(unframed(draw(false, 0.5)));
  EXPECT_TRUE(framed(draw(true, 1.0)));
  // Fade 0.75: the left band is (0.5 squared) a quarter of its 16 pixels.
  Pixels p = draw(false, 0.75);
  EXPECT_EQ(p.at(2, 32), BLACK);
  EXPECT_EQ(p.at(6, 32), WHITE);
  EXPECT_EQ(p.at(32, 32), WHITE);
}

TEST_F(LevelEdgesDrawTest, TheCameraVisibilityFadesTheDarkening) {
  Manager::setScreenInsets(8, 0, 8, 0);
  camera.setVisibility(0.5);
  EXPECT_TRUE(unframed(draw(false, 1.0)));
  camera.setVisibility(0.75);
  Pixels p = draw(false, 1.0);
  // Alpha (0.5 squared) a quarter over white.
  EXPECT_NEAR(redOf(p.at(2, 32)), 191, 2);
  EXPECT_EQ(p.at(32, 32), WHITE);
}

// A camera faded out skips the pass: nothing is drawn, not even hidden,
// so the last plain call that ran still decides the repeats.
TEST_F(LevelEdgesDrawTest, ACameraFadedOutSkipsThePass) {
  Manager::setScreenInsets(0, 0, 0, 0);
  EXPECT_TRUE(unframed(draw(false, 1.0)));
  Manager::setScreenInsets(8, 0, 8, 0);
  camera.setVisibility(0.0001);
  EXPECT_TRUE(unframed(draw(false, 1.0)));
  camera.setVisibility(1.0);
  EXPECT_TRUE(unframed(draw(true, 1.0)));
  EXPECT_TRUE(framed(draw(false, 1.0)));
}

} // namespace
