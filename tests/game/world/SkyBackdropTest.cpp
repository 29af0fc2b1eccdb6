#include "generic/KGraphicTestFixture.h"

#include <cstdlib>

#include "core/Options.h"
#include "world/SkyBackdrop.h"
#include "graphics/Shapes.h"
#include "graphics/ViewTransform.h"
#include "maths/Colour.h"
#include "world/ViewParams.h"
#include "world/Level.h"

using namespace graphictest;

namespace {

// A level whose sky and background settings the tests set.
class SkyLevel : public Level {
public:
  void sky(int scheme, double topY, double midY, double bottomY) {
    m_hasAirSky = true;
    m_skyColourType = scheme;
    m_airSkyTopWorldY = topY;
    m_airSkyMidWorldY = midY;
    m_airSkyBottomWorldY = bottomY;
  }
  void background(double r, double g, double b) {
    m_hasBackgroundColour = true;
    m_backgroundR = r;
    m_backgroundG = g;
    m_backgroundB = b;
  }
};

// A 64 x 64 screen seeing world rows viewTop..viewTop + 64 one to one.
class SkyBackdropTest : public PictureFixture {
protected:
  void SetUp() override {
    PictureFixture::SetUp();
    setenv("XDG_DATA_HOME", dir.c_str(), 1);
    Options::getInstance()->setActiveWidth(64);
    Options::getInstance()->setActiveHeight(64);
  }
  void TearDown() override {
    Shapes::deleteInstance();
    Options::deleteInstance();
    PictureFixture::TearDown();
  }

  Pixels draw(double viewTop, double opacity, uint32_t clearColour = GREEN) {
    KGraphicSDL *canvas = target(64, 64, clearColour);
    ViewTransform view;
    view.set(0, viewTop, 64, viewTop + 64, 0, 0, 64, 64);
    level.drawSkyBackdrop(view, opacity, ViewParams());
    return read(canvas);
  }

  static uint32_t rgb(unsigned int hex) { return 0xff000000u | hex; }
  // Every channel within one step or two of the expected colour.
  static ::testing::AssertionResult near(uint32_t actual, uint32_t expected, int tolerance = 2) {
    if (std::abs(redOf(actual) - redOf(expected)) <= tolerance &&
        std::abs(greenOf(actual) - greenOf(expected)) <= tolerance &&
        std::abs(blueOf(actual) - blueOf(expected)) <= tolerance)
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << std::hex << "got " << actual << ", expected " << expected;
  }
  static bool allRows(const Pixels &p, uint32_t colour) {
    for (int y = 0; y < 64; y += 7)
      for (int x : {0, 31, 63})
        if (!near(p.at(x, y), colour))
          return false;
    return true;
  }

  SkyLevel level;
};

TEST_F(SkyBackdropTest, WithBothFlagsOffNothingIsDrawn) {
  EXPECT_TRUE(allRows(draw(0, 1), GREEN));
  EXPECT_TRUE(allRows(draw(-5000, 1, BLUE), BLUE));
}

TEST_F(SkyBackdropTest, WithoutASkyTheBackgroundFillsTheScreenAtTheOpacity) {
  level.background(1, 0, 0);
  EXPECT_TRUE(allRows(draw(0, 1), RED));
  EXPECT_TRUE(allRows(draw(90000, 1), RED));
  // Half of red over white.
  EXPECT_TRUE(allRows(draw(0, 0.5, WHITE), argb(255, 255, 128, 128)));
}

// Each scheme with the gradient from world y 0 (top colour) over 1000 to
// 2000: one view well above the top, one centred on the middle row, one
// just above the bottom. The long bands make each sampled row the colour
// itself within a step.
TEST_F(SkyBackdropTest, EachSchemePaintsItsThreeColoursAtTheirWorldHeights) {
  struct Case {
    int scheme;
    unsigned int top, middle, bottom;
  } cases[] = {
      {0, 0x04509f, 0x549ae2, 0xdde2e6}, {1, 0x1e71a5, 0xdfd3c7, 0xd34821},
      {2, 0x14161f, 0x103553, 0x216a57}, {3, 0x160e00, 0xb40202, 0xff9c00},
      {4, 0xe6ba61, 0xcc9e49, 0x928261}, {5, 0x0c0b09, 0x362312, 0xb37930},
      {6, 0x000000, 0x549ae2, 0xdde2e6}, {7, 0x202020, 0x323445, 0x313860},
      {8, 0x4a5383, 0x707fc8, 0xa5bcdd}, {9, 0xffffff, 0xffffff, 0xffffff},
      {-1, 0xffffff, 0xffffff, 0xffffff},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.scheme);
    level.sky(c.scheme, 0, 1000, 2000);
    EXPECT_TRUE(allRows(draw(-100, 1), rgb(c.top)));
    // World row 1000 is screen row 32.
    Pixels middle = draw(968, 1);
    EXPECT_TRUE(near(middle.at(10, 31), rgb(c.middle)));
    EXPECT_TRUE(near(middle.at(10, 32), rgb(c.middle)));
    // The bottom colour is reached two rows past world 2000 (screen 30).
    Pixels bottom = draw(1970, 1);
    EXPECT_TRUE(near(bottom.at(10, 29), rgb(c.bottom)));
    EXPECT_TRUE(near(bottom.at(10, 31), rgb(c.bottom)));
    // Below the sky: what was there.
    EXPECT_EQ(bottom.at(10, 40), GREEN);
  }
}

TEST_F(SkyBackdropTest, TheGradientRunsBetweenItsWorldHeights) {
  // Scheme 6: black above world 10, 549ae2 at 40, dde2e6 at 50 (52 with
  // the seam), then the background.
  level.sky(6, 10, 40, 50);
  level.background(0, 0, 1);
  Pixels p = draw(0, 1);
  EXPECT_EQ(p.at(5, 0), BLACK);
  EXPECT_EQ(p.at(5, 9), BLACK);
  // Half-way from black to 549ae2 (row 25 centres at 25.5 of 10..40).
  EXPECT_TRUE(near(p.at(5, 25), rgb(0x2c4f75), 4));
  EXPECT_TRUE(near(p.at(5, 39), rgb(0x549ae2), 4));
  // 549ae2 to dde2e6 over rows 40..52.
  EXPECT_TRUE(near(p.at(5, 46), rgb(0x9fc1e4), 8));
  EXPECT_TRUE(near(p.at(5, 51), rgb(0xdde2e6), 8));
  EXPECT_EQ(p.at(5, 53), BLUE);
  EXPECT_EQ(p.at(63, 63), BLUE);

  // A view wholly below the sky's bottom shows the background only, or
  // nothing without one.
  EXPECT_TRUE(allRows(draw(200, 1), BLUE));
  SkyLevel bare;
  bare.sky(6, 10, 40, 50);
  KGraphicSDL *canvas = target(64, 64, GREEN);
  ViewTransform view;
  view.set(0, 200, 64, 264, 0, 0, 64, 64);
  bare.drawSkyBackdrop(view, 1, ViewParams());
  EXPECT_TRUE(allRows(read(canvas), GREEN));
}

TEST_F(SkyBackdropTest, HalfOpacityHalvesEverySkyAndBackgroundColour) {
  level.sky(3, 10, 40, 50);
  level.background(0, 0, 0);
  Pixels p = draw(0, 0.5, WHITE);
  // 160e00 over white at half: each channel (c + 255) / 2.
  EXPECT_TRUE(near(p.at(5, 3), argb(255, 0x8a, 0x86, 0x80)));
  // The background: black at half.
  EXPECT_TRUE(near(p.at(5, 60), argb(255, 128, 128, 128)));
  // Above the top of a view wholly in the sky.
  EXPECT_TRUE(allRows(draw(-500, 0.5, WHITE), argb(255, 0x8a, 0x86, 0x80)));
}

TEST(SkyBackdropSchemesTest, AnUnknownSchemeIsWhite) {
  for (int scheme : {-100, -1, SkyBackdrop::NUM_SCHEMES, 1000}) {
    Colour top(0.0f, 0.0f, 0.0f, 0.0f), middle = top, bottom = top;
    SkyBackdrop::getSchemeColours(scheme, top, middle, bottom);
    for (const Colour &c : {top, middle, bottom}) {
      EXPECT_EQ(c.r, 1.0f) << scheme;
      EXPECT_EQ(c.g, 1.0f) << scheme;
      EXPECT_EQ(c.b, 1.0f) << scheme;
      EXPECT_EQ(c.a, 1.0f) << scheme;
    }
  }
}

} // namespace
