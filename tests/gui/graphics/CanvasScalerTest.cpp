/*
 * Checks how a canvas of a fixed size is fitted into a display and how positions and lengths are
 * converted between the two. The display size comes from a settings object registered globally,
 * which the fixture replaces with a fake. A test sets the display first, then gives a scaler its
 * canvas size, then reads the scale, the offsets and the conversions. Positions include the offset
 * while lengths use the scale alone. Sizes that cannot be scaled must leave scale 1 and one log
 * line.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <climits>
#include <string>
#include <vector>

#include "graphics/CanvasScaler.h"
#include "shell/SettingsAccess.h"
#include "support/LogCapture.h"

namespace {

// The display size and the active size give the same numbers, so these tests hold whichever pair
// the scaler reads.
struct FakeSettings : PGUI::SettingsAccess {
  int width = 0, height = 0;
  int getWidth() const override { return width; }
  int getHeight() const override { return height; }
  int getActiveWidth() const override { return width; }
  int getActiveHeight() const override { return height; }
};

class CanvasScalerTest : public ::testing::Test {
protected:
  FakeSettings settings;
  void SetUp() override { PGUI::setSettings(&settings); }
  // The global pointer refers to a member of this fixture, so it is taken back before the fixture
  // is destroyed.
  void TearDown() override { PGUI::setSettings(nullptr); }
  // Takes effect through the registered pointer; the tests call it before setCanvasSize.
  void display(int w, int h) {
    settings.width = w;
    settings.height = h;
  }
};

TEST_F(CanvasScalerTest, NewScalerIsTheIdentity) {
  // Without a canvas size the mapping is one to one, even though the fake display is still 0 x 0
  // here.
  PGUI::CanvasScaler s;
  EXPECT_EQ(s.getScale(), 1.0f);
  EXPECT_EQ(s.toScreenXInt(123), 123);
  EXPECT_EQ(s.toCanvasYInt(-7), -7);
  EXPECT_EQ(s.toScreenLengthInt(40), 40);
}

TEST_F(CanvasScalerTest, FitsTheCanvasIntoTheDisplay) {
  // The scale is the smaller of the two ratios, and half the space left over becomes the offset.
  // For 1920 x 1080 on 1024 x 768 the ratios are 0.5333 and 0.7111; at 0.5333 the canvas is 576
  // high, leaving 192, so offsetY is 96.
  struct Case {
    int displayW, displayH, canvasW, canvasH;
    float scale, offsetX, offsetY;
  } cases[] = {
      // Same aspect ratio: no offsets.
      {1280, 720, 1920, 1080, 720.0f / 1080.0f, 0, 0},
      {1920, 1080, 1920, 1080, 1, 0, 0},
      // Canvas wider than the display: fills the width, centred vertically.
      {1024, 768, 1920, 1080, 1024.0f / 1920.0f, 0, 96},
      // Canvas narrower: fills the height, centred horizontally.
      {1920, 1080, 1920, 1440, 0.75f, 240, 0},
      // A screen's canvas already widened to the display's ratio.
      {1024, 768, 1920, 1440, 1024.0f / 1920.0f, 0, 0},
      // Upscaling onto a larger display.
      {3840, 2160, 1920, 1080, 2, 0, 0},
  };
  for (const Case &c : cases) {
    display(c.displayW, c.displayH);
    PGUI::CanvasScaler s;
    s.setCanvasSize(c.canvasW, c.canvasH);
    std::string what = std::to_string(c.canvasW) + "x" + std::to_string(c.canvasH) + " on " +
                       std::to_string(c.displayW) + "x" + std::to_string(c.displayH);
    EXPECT_EQ(s.getCanvasWidth(), c.canvasW) << what;
    EXPECT_EQ(s.getCanvasHeight(), c.canvasH) << what;
    EXPECT_NEAR(s.getScale(), c.scale, 1e-5) << what;
    EXPECT_NEAR(s.getOffsetX(), c.offsetX, 1e-3) << what;
    EXPECT_NEAR(s.getOffsetY(), c.offsetY, 1e-3) << what;
    // The canvas centre lands on the display centre, its corners inside the display.
    EXPECT_NEAR(s.toScreenX(c.canvasW / 2.0f), c.displayW / 2.0f, 1e-2) << what;
    EXPECT_NEAR(s.toScreenY(c.canvasH / 2.0f), c.displayH / 2.0f, 1e-2) << what;
    // The small tolerances allow for float rounding where the canvas touches the display's edge
    // exactly.
    EXPECT_GE(s.toScreenX(0), -1e-3f) << what;
    EXPECT_LE(s.toScreenY((float)c.canvasH), c.displayH + 1e-2f) << what;
  }
}

TEST_F(CanvasScalerTest, ConversionsBothWays) {
  display(1024, 768);
  PGUI::CanvasScaler s;
  s.setCanvasSize(1920, 1080); // scale 0.533333, offset y 96
  EXPECT_NEAR(s.toScreenX(960), 512, 1e-3);
  EXPECT_NEAR(s.toScreenY(0), 96, 1e-3);
  // 1080 x 0.533333 is 576, plus the offset 96. The way back takes the offset off before dividing.
  EXPECT_NEAR(s.toScreenY(1080), 672, 1e-3);
  EXPECT_NEAR(s.toCanvasX(512), 960, 1e-3);
  EXPECT_NEAR(s.toCanvasY(96), 0, 1e-3);
  EXPECT_NEAR(s.toCanvasY(672), 1080, 1e-2);
  // No offset in a length: 300 x 0.533333 is 160.
  EXPECT_NEAR(s.toScreenLength(300), 160, 1e-3);
  EXPECT_NEAR(s.toCanvasLength(160), 300, 1e-3);
  for (float v : {0.0f, 17.0f, 333.3f, 1919.0f})
    EXPECT_NEAR(s.toCanvasX(s.toScreenX(v)), v, 1e-3) << v;
}

TEST_F(CanvasScalerTest, WholeNumberFormsRoundHalvesUp) {
  display(960, 540);
  PGUI::CanvasScaler s;
  // Both ratios are 0.5, so there is no offset and positions and lengths must give the same
  // numbers.
  s.setCanvasSize(1920, 1080); // scale 0.5 exactly
  struct Case {
    // Negative halves go up as well: -1 becomes -0.5 and then 0, and -3 becomes -1.5 and then -1.
    // Rounding away from zero would give -1 and -2.
    int in, screen, canvas, screenLength, canvasLength;
  } cases[] = {
      {0, 0, 0, 0, 0},       {1, 1, 2, 1, 2},     {3, 2, 6, 2, 6},
      {-1, 0, -2, 0, -2},    {-3, -1, -6, -1, -6}, {1001, 501, 2002, 501, 2002},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(s.toScreenXInt(c.in), c.screen) << c.in;
    EXPECT_EQ(s.toScreenYInt(c.in), c.screen) << c.in;
    EXPECT_EQ(s.toCanvasXInt(c.in), c.canvas) << c.in;
    EXPECT_EQ(s.toCanvasYInt(c.in), c.canvas) << c.in;
    EXPECT_EQ(s.toScreenLengthInt(c.in), c.screenLength) << c.in;
    EXPECT_EQ(s.toCanvasLengthInt(c.in), c.canvasLength) << c.in;
  }

  // With an offset the whole-number forms round the offset value too.
  display(1024, 768);
  PGUI::CanvasScaler t;
  // The offset is 96 down and 0 across, so column 1919 of the canvas still lands on 1023, the last
  // column of the display.
  t.setCanvasSize(1920, 1080);
  EXPECT_EQ(t.toScreenYInt(1), 97);          // 96.5333
  EXPECT_EQ(t.toCanvasYInt(97), 2);          // 1.875
  EXPECT_EQ(t.toScreenXInt(1919), 1023);     // 1023.4667
}

TEST_F(CanvasScalerTest, ExtremeValuesSaturate) {
  display(100, 100);
  PGUI::CanvasScaler s;
  s.setCanvasSize(1, 1); // scale 100
  // The product is a hundred times too large for an int, and converting such a float to int is
  // undefined in C++, so the value must be limited before the conversion.
  EXPECT_EQ(s.toScreenXInt(INT_MAX), INT_MAX);
  EXPECT_EQ(s.toScreenLengthInt(INT_MIN), INT_MIN);
  // Dividing brings the value back into range, so nothing is limited here: the result is 21474836.
  EXPECT_EQ(s.toCanvasXInt(INT_MAX), (int)(INT_MAX / 100.0 + 0.5));
}

TEST_F(CanvasScalerTest, ImpossibleSizesKeepTheMappingUsable) {
  struct Case {
    // A zero or negative canvas side, then a zero display side. Used as they are, they would give
    // a division by zero, or a scale of zero or below.
    int displayW, displayH, canvasW, canvasH;
  } cases[] = {{1024, 768, 1920, 0}, {1024, 768, 0, 1080}, {1024, 768, -5, 10}, {0, 768, 1920, 1080},
               {1024, 0, 1920, 1080}};
  for (const Case &c : cases) {
    display(c.displayW, c.displayH);
    // A new capture for each case, so the count below is the lines of one setCanvasSize.
    LogCapture log;
    PGUI::CanvasScaler s;
    s.setCanvasSize(c.canvasW, c.canvasH);
    EXPECT_EQ(s.getScale(), 1.0f);
    // The size is kept as it was given; only the mapping falls back to one to one.
    EXPECT_EQ(s.getCanvasWidth(), c.canvasW);
    EXPECT_EQ(s.toCanvasXInt(50), 50);
    // The way back divides by the scale, so a scale of 0 would break this conversion first.
    EXPECT_EQ(s.toCanvasLengthInt(50), 50);
    EXPECT_EQ(log.lines.size(), 1u);
  }
}

TEST_F(CanvasScalerTest, WithoutSettingsTheCanvasIsLeftUnscaled) {
  // Undoes what SetUp registered, so the scaler finds no display to ask.
  PGUI::setSettings(nullptr);
  LogCapture log;
  PGUI::CanvasScaler s;
  s.setCanvasSize(1920, 1080);
  EXPECT_EQ(s.getScale(), 1.0f);
  EXPECT_EQ(s.toScreenXInt(640), 640);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("CanvasScaler"), std::string::npos);
}

} // namespace
