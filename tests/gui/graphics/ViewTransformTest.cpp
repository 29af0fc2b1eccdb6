/*
 * Checks the mapping between a rectangle of level units and a viewport in pixels. set() takes the
 * rectangle's edges, then the viewport's position and size, and the other calls use the scales and
 * offsets derived from them. The per-axis functions follow the viewport, while getMatrix() puts
 * the rectangle's centre in the middle of the display that the shared settings report, or of the
 * viewport size when no settings are registered.
 */
#include <gtest/gtest.h>

#include "shell/SettingsAccess.h"
#include "graphics/ViewTransform.h"

namespace {

struct FakeSettings : PGUI::SettingsAccess {
  int width = 1024, height = 768, activeWidth = 800, activeHeight = 600;
  int getWidth() const override { return width; }
  int getHeight() const override { return height; }
  int getActiveWidth() const override { return activeWidth; }
  int getActiveHeight() const override { return activeHeight; }
};

class ViewTransformTest : public ::testing::Test {
protected:
  // The registered pointer is global while FakeSettings lives on a test's stack, so leaving it set
  // would dangle and would also disturb the test that needs no settings.
  void TearDown() override { PGUI::setSettings(nullptr); }
};

TEST_F(ViewTransformTest, NewTransformIsNeutral) {
  ViewTransform vt;
  EXPECT_EQ(vt.left, 0);
  EXPECT_EQ(vt.bottom, 0);
  EXPECT_EQ(vt.viewportWidth, 0);
  EXPECT_EQ(vt.scaleX, 1.0);
  // The neutral offsets are 1, not 0, although the matrix of the same fresh object has no x
  // translation.
  EXPECT_EQ(vt.offsetX, 1.0);
  EXPECT_EQ(vt.scaleY, 1.0);
  EXPECT_EQ(vt.offsetY, 1.0);
  EXPECT_EQ(vt.getVisibility(), 1.0f);
  EXPECT_FALSE(vt.isEditorView());
  Matrix m = vt.getMatrix();
  EXPECT_EQ(m.a, 1.0);
  EXPECT_EQ(m.d, 1.0);
  EXPECT_EQ(m.tx, 0.0);
}

TEST_F(ViewTransformTest, SetMapsTheRectangleOntoTheViewport) {
  ViewTransform vt;
  // 200 x 100 level units into the right half of an 800 x 600 display.
  vt.set(100, 50, 300, 150, 400, 0, 400, 300);
  EXPECT_DOUBLE_EQ(vt.getWidth(), 200);
  EXPECT_DOUBLE_EQ(vt.getHeight(), 100);
  EXPECT_DOUBLE_EQ(vt.scaleX, 2.0);
  EXPECT_DOUBLE_EQ(vt.scaleY, 3.0);
  // The offset is subtracted after scaling: 2 * 100 - 400 = -200, so x = 100 maps to 200 + 200 =
  // 400.
  EXPECT_DOUBLE_EQ(vt.offsetX, 2.0 * 100 - 400);
  EXPECT_DOUBLE_EQ(vt.offsetY, 3.0 * 50);
  // Corners land on the viewport's corners.
  EXPECT_DOUBLE_EQ(vt.worldToScreenX(100), 400);
  EXPECT_DOUBLE_EQ(vt.worldToScreenX(300), 800);
  EXPECT_DOUBLE_EQ(vt.worldToScreenY(50), 0);
  EXPECT_DOUBLE_EQ(vt.worldToScreenY(150), 300);
  EXPECT_DOUBLE_EQ(vt.scaleLengthX(10), 20);
  EXPECT_DOUBLE_EQ(vt.scaleLengthY(10), 30);
  EXPECT_EQ(vt.getViewportLeft(), 400);
  EXPECT_EQ(vt.getViewportTop(), 0);
  EXPECT_EQ(vt.getViewportRight(), 800);
  EXPECT_EQ(vt.getViewportBottom(), 300);
}

TEST_F(ViewTransformTest, ScreenToWorldInvertsTheMapping) {
  ViewTransform vt;
  // 100 x 80 units on 320 x 200 pixels give unequal scales, 3.2 and 2.5, so mixed-up axes would
  // show. Lengths leave the offset out: 320 / 3.2 = 100 and 50 / 2.5 = 20.
  vt.set(-40, 10, 60, 90, 16, 8, 320, 200);
  for (double x : {-40.0, -3.5, 0.0, 17.25, 60.0})
    EXPECT_NEAR(vt.screenToWorldX(vt.worldToScreenX(x)), x, 1e-9);
  for (double y : {10.0, 33.3, 90.0})
    EXPECT_NEAR(vt.screenToWorldY(vt.worldToScreenY(y)), y, 1e-9);
  EXPECT_DOUBLE_EQ(vt.screenLengthToWorldX(320), 100);
  EXPECT_DOUBLE_EQ(vt.screenLengthToWorldY(50), 20);
  EXPECT_NEAR(vt.screenLengthToWorldX(vt.scaleLengthX(7)), 7, 1e-12);
}

TEST_F(ViewTransformTest, MatrixCentresTheRectangleOnTheActiveDisplay) {
  FakeSettings settings;
  PGUI::setSettings(&settings);
  ViewTransform vt;
  // Left half of the display; the matrix still centres on the whole display.
  vt.set(0, 0, 100, 150, 0, 0, 400, 600);
  Matrix m = vt.getMatrix();
  EXPECT_DOUBLE_EQ(m.a, 4.0);
  EXPECT_DOUBLE_EQ(m.d, 4.0) << "uniform: the x scale on both axes";
  EXPECT_DOUBLE_EQ(m.b, 0.0);
  EXPECT_DOUBLE_EQ(m.c, 0.0);
  Point2D centre = m.transformPoint(Point2D(50, 75));
  EXPECT_DOUBLE_EQ(centre.x, 400);
  EXPECT_DOUBLE_EQ(centre.y, 300);

  // The size passed here replaces the display as the area to centre in, so the middle moves to
  // (64, 32) while the scale stays 4.
  vt.centreInViewport(128, 64);
  centre = vt.getMatrix().transformPoint(Point2D(50, 75));
  EXPECT_DOUBLE_EQ(centre.x, 64);
  EXPECT_DOUBLE_EQ(centre.y, 32);
  EXPECT_DOUBLE_EQ(vt.getMatrix().a, 4.0);
}

TEST_F(ViewTransformTest, WithoutSettingsTheMatrixCentresOnTheViewportSize) {
  ViewTransform vt;
  vt.set(0, 0, 100, 100, 0, 0, 200, 200);
  Point2D centre = vt.getMatrix().transformPoint(Point2D(50, 50));
  EXPECT_DOUBLE_EQ(centre.x, 100);
  EXPECT_DOUBLE_EQ(centre.y, 100);
}

} // namespace
