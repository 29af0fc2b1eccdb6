/*
 * Draws wall and snow areas into a small picture and inspects the pixel at its centre. A test
 * builds an area, gives it a disc with giveDisc, sets the flags in the Cheats singleton and calls
 * drawnCentre, which renders into a new target and returns the pixel. Because the flags live in a
 * singleton, TearDown deletes it so that they do not carry over into the next test.
 */
#include "generic/KGraphicTestFixture.h"

#include "data/DebugLog.h"
#include "data/Paths.h"
#include "graphics/Shapes.h"
#include "graphics/ViewTransform.h"
#include "core/Cheats.h"
#include "world/ElementSnow.h"
#include "world/ElementWall.h"
#include "world/shapes/ShapeDefCircle.h"
#include "world/shapes/ShapeDefs.h"

using namespace graphictest;

namespace {

// Walls and snow areas draw their shapes only while their developer flag is
// on: a disc over the middle of a 64 x 64 target, level units 0..32.
class ElementShapeAreaDrawTest : public PictureFixture {
protected:
  KGraphicSDL *canvas = nullptr;

  void SetUp() override {
    PictureFixture::SetUp();
    setenv("XDG_DATA_HOME", dir.c_str(), 1);
    canvas = target(64, 64);
  }
  void TearDown() override {
    Cheats::deleteInstance();
    Shapes::deleteInstance();
    DebugLog::deleteInstance();
    Paths::deleteInstance();
    PictureFixture::TearDown();
  }

  // The view maps 32 level units onto 64 pixels, so the disc is centred on pixel (32, 32) with a
  // radius of 20 pixels, well clear of the sampled pixel's edge.
  static void giveDisc(ElementShapeArea &area) {
    area.setPosition(Point2D(16, 16));
    area.setWidth(20);
    boost::shared_ptr<ShapeDefCircle> disc(new ShapeDefCircle());
    disc->setRadius(0.5); // a fraction of the width: 10 units
    area.getShapes()->addShape(disc);
  }

  uint32_t drawnCentre(ElementShapeArea &area, double visibility = 1.0) {
    // Without a new target, the overlay from an earlier call would still be there and the
    // comparison with CLEAR would mean nothing.
    target(64, 64); // fresh and clear
    canvas = pictures.back();
    ViewTransform view;
    view.set(0, 0, 32, 32, 0, 0, 64, 64);
    view.visibility = visibility;
    area.draw(&view);
    return read(canvas).at(32, 32);
  }
};

TEST_F(ElementShapeAreaDrawTest, WallsDrawWithThePhysicsFlagInTheirTypeColour) {
  // Type 9 has no constant here and is drawn white, like EVERYTHING.
  struct Case {
    int type;
    int r, g, b; // 1 where the channel is lit
  } cases[] = {{ElementWall::GOO_ONLY, 0, 0, 1},
               {ElementWall::EVERYTHING, 1, 1, 1},
               {ElementWall::EDGE, 0, 1, 0},
               {9, 1, 1, 1}};
  for (const Case &c : cases) {
    ElementWall wall;
    giveDisc(wall);
    wall.setWallType(c.type);
    Cheats::getInstance()->debugDraw = false;
    // The snow flag is on while the wall's own is off, which proves that walls ignore it.
    Cheats::getInstance()->debugDrawSnow = true;
    EXPECT_EQ(drawnCentre(wall), CLEAR) << c.type;
    Cheats::getInstance()->debugDraw = true;
    uint32_t p = drawnCentre(wall);
    EXPECT_NE(alphaOf(p), 0) << c.type;
    EXPECT_EQ(redOf(p) != 0, c.r == 1) << c.type;
    EXPECT_EQ(greenOf(p) != 0, c.g == 1) << c.type;
    EXPECT_EQ(blueOf(p) != 0, c.b == 1) << c.type;
  }
}

TEST_F(ElementShapeAreaDrawTest, SnowDrawsWithItsOwnFlag) {
  struct Case {
    int type;
    int r, g, b;
  } cases[] = {{ElementSnow::COVERED, 0, 0, 1}, {ElementSnow::UNCOVERED, 1, 0, 0}, {4, 1, 1, 1}};
  for (const Case &c : cases) {
    ElementSnow snow;
    giveDisc(snow);
    snow.setSnowType(c.type);
    Cheats::getInstance()->debugDrawSnow = false;
    Cheats::getInstance()->debugDraw = true;
    EXPECT_EQ(drawnCentre(snow), CLEAR) << c.type;
    Cheats::getInstance()->debugDrawSnow = true;
    uint32_t p = drawnCentre(snow);
    EXPECT_NE(alphaOf(p), 0) << c.type;
    EXPECT_EQ(redOf(p) != 0, c.r == 1) << c.type;
    EXPECT_EQ(greenOf(p) != 0, c.g == 1) << c.type;
    EXPECT_EQ(blueOf(p) != 0, c.b == 1) << c.type;
  }
}

// Alpha 0.3 times the view's opacity.
TEST_F(ElementShapeAreaDrawTest, TheViewsOpacityFadesTheOverlay) {
  ElementWall wall;
  giveDisc(wall);
  Cheats::getInstance()->debugDraw = true;
  int full = alphaOf(drawnCentre(wall, 1.0));
  int half = alphaOf(drawnCentre(wall, 0.5));
  // Full opacity gives 0.3 * 255 = 76.5 and half gives 38.25; the tolerance of 2 absorbs rounding
  // to whole alpha values.
  EXPECT_NEAR(full, 0.3 * 255, 2);
  EXPECT_NEAR(half, 0.15 * 255, 2);
}

} // namespace
