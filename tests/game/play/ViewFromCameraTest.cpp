/*
 * Derives a view rectangle from a camera and checks its edges: the centre is the camera's position
 * times the parallax factor of each axis, and the size is the viewport's times the scale. A second
 * test pins the values a fresh camera and fresh view parameters start with.
 */
#include <gtest/gtest.h>

#include "graphics/ViewTransform.h"
#include "play/Camera.h"
#include "play/ViewFromCamera.h"
#include "play/ViewParams.h"

namespace {

TEST(ViewFromCameraTest, TheViewSpansScaleTimesTheViewportAroundTheParallaxCentre) {
  struct Case {
    double x, y, scale, parallaxX, parallaxY;
    int vx, vy, width, height;
    double left, top, right, bottom;
  } cases[] = {
      {0, 0, 1.0, 1, 1, 0, 0, 800, 600, -400, -300, 400, 300},
      {100, 50, 2.0, 1, 1, 0, 0, 800, 600, -700, -550, 900, 650},
      {100, 50, 1.0, 0.5, 0.25, 10, 20, 200, 100, -50, -37.5, 150, 62.5},
  };
  for (const Case &c : cases) {
    Camera camera;
    camera.setPosition(Point2D(c.x, c.y));
    camera.setScale(c.scale);
    camera.setVisibility(0.25);
    ViewTransform view;
    // For the third row the centre is 100 * 0.5 = 50 across and 50 * 0.25 = 12.5 down; half of 200
    // x 100 to each side gives -50 to 150 and -37.5 to 62.5. The viewport's offset of 10, 20
    // leaves these edges alone.
    setFromCamera(view, camera, c.parallaxX, c.parallaxY, c.vx, c.vy, c.width, c.height, false,
                  ViewParams());
    EXPECT_DOUBLE_EQ(view.getLeft(), c.left);
    EXPECT_DOUBLE_EQ(view.getTop(), c.top);
    EXPECT_DOUBLE_EQ(view.getRight(), c.right);
    EXPECT_DOUBLE_EQ(view.getBottom(), c.bottom);
    EXPECT_EQ(view.getViewportLeft(), c.vx);
    EXPECT_EQ(view.getViewportBottom(), c.vy + c.height);
    EXPECT_DOUBLE_EQ(view.visibility, 0.25);
    EXPECT_FLOAT_EQ(view.getVisibility(), 0.25f);
    EXPECT_FALSE(view.isEditorView());
  }
}

TEST(ViewFromCameraTest, NewCameraAndViewParamsHaveTheirDefaults) {
  Camera camera;
  EXPECT_EQ(camera.getScale(), 1.0);
  EXPECT_EQ(camera.getVisibility(), 1.0);
  EXPECT_EQ(camera.getPosition().x, 0.0);
  EXPECT_FALSE(camera.isEditorView());
  ViewParams params;
  EXPECT_FALSE(params.active);
  EXPECT_EQ(params.ratio, 1.0);
  EXPECT_EQ(params.playCamera, nullptr);
}

} // namespace
