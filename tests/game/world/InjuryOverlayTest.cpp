/*
 * Checks how strongly the injury overlay shows over time, and that the camera paints it. Pulses
 * and flashes are started by a call and aged by update, which moves them on by the global
 * g_stepTime; both fixtures set that to 0.01 s and put the old value back. The first tests read
 * the alphas directly, the last ones draw through Camera onto a small canvas and read pixels.
 */
#include "gui/atlas/AtlasTestFixture.h"

#include "atlas/NamedCell.h"
#include "world/Camera.h"
#include "world/InjuryOverlay.h"
#include "shell/Timer.h"

using namespace graphictest;

namespace {

// Steps of 0.01 s; age(n) runs n updates.
class InjuryOverlayTest : public ::testing::Test {
protected:
  double savedStep = 0.0;
  InjuryOverlay overlay;

  void SetUp() override {
    savedStep = g_stepTime;
    g_stepTime = 0.01;
  }
  void TearDown() override { g_stepTime = savedStep; }
  void age(int steps) {
    for (int i = 0; i < steps; ++i)
      overlay.update();
  }
};

TEST_F(InjuryOverlayTest, ANewOverlayShowsNothing) {
  EXPECT_EQ(overlay.getLossAlpha(), 0.0);
  EXPECT_EQ(overlay.getGainAlpha(), 0.0);
  EXPECT_EQ(overlay.getFlashAlpha(), 0.0);
}

TEST_F(InjuryOverlayTest, PulsePeaksFollowTheAmount) {
  // Peaks hold from 0.06 to 0.12 s; 0.08 s is inside.
  struct Case {
    bool loss;
    std::vector<double> amounts;
    double peak;
  } cases[] = {
      {true, {10}, 0.425},       {true, {20}, 0.425},   {true, {60}, 0.8},
      {true, {100}, 1.0},        {true, {1000}, 1.0},   {true, {10, 10}, 0.85},
      {true, {10, 10, 10}, 1.0}, {false, {10}, 0.25},   {false, {100}, 0.75},
      {false, {60}, 0.5},        {false, {100, 100}, 1.0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.loss << " " << c.amounts.size() << " " << c.amounts[0]);
    // A new overlay for each case, since pulses add up: two of 0.425 show 0.85, and three are held
    // at 1 instead of 1.275.
    InjuryOverlay fresh;
    for (double a : c.amounts)
      c.loss ? fresh.addLossPulse(a) : fresh.addGainPulse(a);
    for (int i = 0; i < 8; ++i)
      fresh.update();
    EXPECT_NEAR(c.loss ? fresh.getLossAlpha() : fresh.getGainAlpha(), c.peak, 1e-9);
    EXPECT_EQ(c.loss ? fresh.getGainAlpha() : fresh.getLossAlpha(), 0.0);
  }
}

TEST_F(InjuryOverlayTest, PulsesRiseHoldFadeAndAreGoneAfterTheirLifetime) {
  overlay.addLossPulse(10);
  EXPECT_EQ(overlay.getLossAlpha(), 0.0) << "rises from 0";
  age(3);
  // 0.03 s is half of the 0.06 s rise.
  EXPECT_NEAR(overlay.getLossAlpha(), 0.425 * 0.5, 1e-9);
  age(12); // 0.15 s: 0.03 into a fade of 0.15
  EXPECT_NEAR(overlay.getLossAlpha(), 0.425 * 0.8, 1e-9);
  age(15); // 0.30 s: faded out
  EXPECT_EQ(overlay.getLossAlpha(), 0.0);
  // A pulse that has faded out at 0.27 s stays in the list until its lifetime ends, between 0.51
  // and 0.53 s. The checks keep off the end itself, where summed steps of 0.01 could fall on
  // either side.
  EXPECT_EQ(overlay.getLossPulseCount(), 1);
  age(21); // 0.51 s
  EXPECT_EQ(overlay.getLossPulseCount(), 1);
  age(2); // 0.53 s
  EXPECT_EQ(overlay.getLossPulseCount(), 0);
  overlay.addGainPulse(50);
  age(53);
  EXPECT_EQ(overlay.getGainPulseCount(), 0);
}

TEST_F(InjuryOverlayTest, FlashStrengthSetsPeakAndFade) {
  struct Case {
    double strength;
    int steps;
    double alpha;
  } cases[] = {
      {0.1, 8, 0.6},   {0.1, 22, 0.3},  {0.1, 32, 0.0}, // fades over 0.2 s after 0.12 s
      {1.0, 8, 1.5},   {1.0, 32, 0.75}, {1.0, 52, 0.0}, // term 1.5, fade 0.4 s
      {0.0, 8, 0.5},   {0.01, 8, 0.5},
  };
  // A flash of 0.1 is halfway through its fade at 0.22 s, so 0.6 becomes 0.3. A flash of 1.0 is
  // halfway at 0.32 s, at 1.5 * 0.5 = 0.75. Unlike the sum of the pulses, a flash may go above 1.
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.strength << " " << c.steps);
    InjuryOverlay fresh;
    fresh.flash(c.strength);
    for (int i = 0; i < c.steps; ++i)
      fresh.update();
    EXPECT_NEAR(fresh.getFlashAlpha(), c.alpha, 1e-9);
  }
}

// A 64 x 64 black screen and a white "injureclear" picture: the overlay
// tints it red by the flash's alpha.
class InjuryOverlayDrawTest : public atlastest::AtlasFixture {
protected:
  double savedStep = 0.0;

  void SetUp() override {
    AtlasFixture::SetUp();
    if (HasFatalFailure())
      return;
    savedStep = g_stepTime;
    g_stepTime = 0.01;
  }
  void TearDown() override {
    g_stepTime = savedStep;
    AtlasFixture::TearDown();
  }

  void writeHudAtlas(const char *cellName) {
    writeImageMapsXml(std::string("<imagemap name=\"hud\" width=\"8\" height=\"8\">\n") +
                      "<cell name=\"" + cellName + "\" x1=\"0\" y1=\"0\" x2=\"8\" y2=\"8\"/>\n" +
                      "</imagemap>\n");
    writeAtlas("hud.png", 8, 8, [](int, int) { return WHITE; });
    ImageMaps *maps = ImageMaps::getInstance();
    // loadNeededMaps goes by the marks, so the cell is marked first.
    if (NamedCell *cell = maps->getNamedCell(cellName))
      cell->markNeeded();
    maps->loadNeededMaps(false);
  }

  Pixels drawOver(Camera &camera) {
    // Each call starts from a black canvas, so tints of two calls do not add up. 8 and 56 are
    // corners, not a size: (60, 60) lies outside.
    KGraphicSDL *canvas = target(64, 64, BLACK);
    camera.drawInjury(8, 8, 56, 56);
    return read(canvas);
  }
};

TEST_F(InjuryOverlayDrawTest, FlashTintsTheRectangleOnly) {
  writeHudAtlas("injureclear");
  Camera camera;
  EXPECT_EQ(drawOver(camera).at(32, 32), BLACK) << "nothing showing";
  camera.getInjuryOverlay()->flash(0.1);
  for (int i = 0; i < 8; ++i)
    camera.getInjuryOverlay()->update();
  Pixels p = drawOver(camera);
  // (0.7, 0.1, 0.3) at alpha 0.6 over black.
  EXPECT_NEAR(redOf(p.at(32, 32)), 107, 3);
  // The channels come to 0.7 * 0.6 * 255 = 107, 0.1 * 0.6 * 255 = 15 and 0.3 * 0.6 * 255 = 46,
  // with 3 left for rounding.
  EXPECT_NEAR(greenOf(p.at(32, 32)), 15, 3);
  EXPECT_NEAR(blueOf(p.at(32, 32)), 46, 3);
  EXPECT_EQ(p.at(4, 32), BLACK) << "outside the rectangle";
  EXPECT_EQ(p.at(60, 60), BLACK);
}

TEST_F(InjuryOverlayDrawTest, WithoutInjureclearNothingIsDrawn) {
  writeHudAtlas("somethingelse");
  Camera camera;
  camera.getInjuryOverlay()->flash(1.0);
  camera.getInjuryOverlay()->addGainPulse(100);
  for (int i = 0; i < 8; ++i)
    camera.getInjuryOverlay()->update();
  // The overlay is showing, so the black pixel below comes from the missing cell and not from an
  // alpha of 0.
  ASSERT_GT(camera.getInjuryOverlay()->getFlashAlpha(), 0.0);
  EXPECT_EQ(drawOver(camera).at(32, 32), BLACK);
}

} // namespace
