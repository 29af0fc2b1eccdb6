/*
 * Checks how a camera's position, scale and visibility become a ViewTransform for a given
 * viewport, and how that transform maps between screen and world. The tests set up a Camera, pass
 * it to setFromCamera or setFromCameraWithParallax, then compare the resulting edges or mapped
 * points. The transform does not follow the camera by itself: after a camera move the setter has
 * to run again.
 */
#include <gtest/gtest.h>

#include "graphics/ViewTransform.h"
#include "world/Camera.h"
#include "world/ViewFromCamera.h"
#include "world/ViewParams.h"
#include "data/XmlDocument.h"
#include "data/XmlElement.h"
#include "entity/water/WaterAreaList.h"
#include "world/Layer.h"
#include "world/Level.h"

namespace {

// The parallax factors multiply the camera's position, then half of scale times the viewport size
// goes to each side. In the last row the centre is (50, 12.5) and the half spans are 100 and 50,
// so left is -50 and top is -37.5. The viewport's own offset of (10, 20) does not move the world
// edges.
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

// The other tests pass a default ViewParams, so this pins what they rely on: inactive, ratio 1 and
// no play camera.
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

// The rows cover scales above and below 1 and viewports that start away from the screen's origin,
// as in a split screen. In the second row world x 17.5 lies 1252 units right of the camera, which
// is 500.8 pixels at scale 2.5, so it lands at 960 + 500.8 = 1460.8.
TEST(ViewFromCameraTest, ScreenAndWorldMappingsRoundTrip) {
  struct Case {
    double x, y, scale;
    int vx, vy, width, height;
  } cases[] = {
      {0, 0, 1.0, 0, 0, 800, 600},
      {-1234.5, 987.25, 2.5, 0, 0, 1920, 1080},
      {50, -70, 0.3, 960, 0, 960, 1080},
      {50, -70, 0.3, 0, 540, 1920, 540},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << " " << c.scale << " " << c.vx << " " << c.vy);
    Camera camera;
    camera.setPosition(Point2D(c.x, c.y));
    camera.setScale(c.scale);
    ViewTransform view;
    setFromCamera(view, camera, 1, 1, c.vx, c.vy, c.width, c.height, false, ViewParams());
    // The camera's centre lands on the viewport's centre.
    EXPECT_NEAR(view.worldToScreenX(c.x), c.vx + c.width / 2.0, 1e-6);
    EXPECT_NEAR(view.worldToScreenY(c.y), c.vy + c.height / 2.0, 1e-6);
    // Several of these points fall outside the viewport, so the mappings must not clamp to it.
    for (double p : {-5000.0, -3.0, 0.0, 17.5, 4321.0}) {
      EXPECT_NEAR(view.screenToWorldX(view.worldToScreenX(p)), p, 1e-6);
      EXPECT_NEAR(view.screenToWorldY(view.worldToScreenY(p)), p, 1e-6);
      EXPECT_NEAR(view.worldToScreenX(view.screenToWorldX(p)), p, 1e-6);
      // Lengths are only scaled, with no offset added: at scale 2.5 a length of 17.5 becomes 7
      // pixels and then 17.5 again.
      EXPECT_NEAR(view.screenLengthToWorldX(view.scaleLengthX(p)), p, 1e-6);
      EXPECT_NEAR(view.screenLengthToWorldY(view.scaleLengthY(p)), p, 1e-6);
    }
    EXPECT_NEAR(view.scaleLengthX(c.scale), 1.0, 1e-12) << "one pixel is scale level units";
  }
}

TEST(ViewFromCameraTest, LayersTakeTheirParallaxFactors) {
  XmlDocument document;
  document.parse("<layer parx=\"0.5\" pary=\"0.25\"/>");
  XmlElement entry = document.getRoot();
  Layer layer(nullptr);
  layer.readXml(entry, nullptr);
  Camera camera;
  camera.setPosition(Point2D(400, 800));
  ViewTransform view;
  setFromCameraWithParallax(view, camera, layer, 0, 0, 200, 100, ViewParams());
  EXPECT_DOUBLE_EQ(view.getLeft(), 200 - 100);
  EXPECT_DOUBLE_EQ(view.getTop(), 200 - 50);
  // A point on the layer moves across the screen at half the camera's pace.
  const double before = view.worldToScreenX(300);
  camera.setPosition(Point2D(600, 800));
  setFromCameraWithParallax(view, camera, layer, 0, 0, 200, 100, ViewParams());
  // The camera moved by 200, so the view's centre moved by 200 * 0.5 = 100. World x 300 was at
  // screen x 200 and is now at 100.
  EXPECT_DOUBLE_EQ(before - view.worldToScreenX(300), 100.0);
}

// A level with water: its surface line is still 0, so a horizon-locked
// layer sits where an unlocked one does, and levels without water are
// never asked.
TEST(ViewFromCameraTest, HorizonLockShiftsOnlyByTheWatersSurfaceLine) {
  // Deriving from Level gives the test access to m_water, so it can add water without loading a
  // level.
  class WaterLevel : public Level {
  public:
    explicit WaterLevel(bool water) {
      if (water)
        m_water = new WaterAreaList();
    }
  };
  for (bool water : {false, true}) {
    WaterLevel level(water);
    Camera camera;
    camera.setPosition(Point2D(100, 300));
    // setFromCamera gets no level argument, so the camera is its route to the water; the level
    // must be set before the call.
    camera.setLevel(&level);
    ViewTransform locked, plain;
    setFromCamera(locked, camera, 1, 0.5, 0, 0, 800, 600, true, ViewParams());
    setFromCamera(plain, camera, 1, 0.5, 0, 0, 800, 600, false, ViewParams());
    EXPECT_DOUBLE_EQ(locked.getTop(), 150 - 300) << water;
    EXPECT_DOUBLE_EQ(locked.getTop(), plain.getTop()) << water;
    EXPECT_DOUBLE_EQ(locked.getLeft(), plain.getLeft()) << water;
  }
}

} // namespace
