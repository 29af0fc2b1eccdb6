#include "game/world/DecorationTestSupport.h"

#include "graphics/ViewTransform.h"

using namespace decotest;

namespace {

// Decorations drawn into a 64 x 64 target through a view of level units
// 0..64, one pixel per unit, the "deco" atlas loaded with nearest filtering.
class ElementDecorationDrawTest : public DecorationFixture {
protected:
  void SetUp() override {
    DecorationFixture::SetUp();
    if (HasFatalFailure())
      return;
    ASSERT_NE(loadedMap("deco"), nullptr);
  }

  Pixels drawn(ElementDecoration &d, double opacity = 1.0) {
    KGraphicSDL *t = target(64, 64);
    ViewTransform view;
    view.set(0, 0, 64, 64, 0, 0, 64, 64);
    view.visibility = opacity;
    d.draw(&view);
    return read(t);
  }

  static std::string boxText(const Box &b) {
    return std::to_string(b.x1) + "," + std::to_string(b.y1) + " .. " + std::to_string(b.x2) +
           "," + std::to_string(b.y2);
  }
};

// The untrimmed frame of the cell is centred on the position; the visible
// rectangle of a trimmed cell sits where it lies in the frame, mirrored
// within the frame when flipped.
TEST_F(ElementDecorationDrawTest, PicturesSitInTheirUntrimmedFrame) {
  struct Case {
    const char *picture;
    bool flipX, flipY, explicitSize;
    double width, height;
    int x1, y1, x2, y2;
    uint32_t colour;
  } cases[] = {
      {"square", false, false, false, 16, 16, 24, 24, 39, 39, RED},
      {"square", false, false, false, 32, 32, 16, 16, 47, 47, RED},
      {"trimmed", false, false, false, 32, 16, 16, 24, 31, 39, GREEN},
      {"trimmed", true, false, false, 32, 16, 32, 24, 47, 39, GREEN},
      {"trimmed", false, true, false, 32, 16, 16, 24, 31, 39, GREEN},
      {"trimmed", true, false, false, 64, 32, 32, 16, 63, 47, GREEN},
      {"wide", false, false, true, 32, 48, 16, 8, 47, 55, BLUE},
  };
  for (const Case &c : cases) {
    ElementDecoration d;
    d.setPictureByName(c.picture);
    d.setPosition(Point2D(32, 32));
    d.setWidth(c.width);
    d.setHeight(c.height);
    if (c.explicitSize)
      d.scaleHeight(1);
    d.setFlipX(c.flipX);
    d.setFlipY(c.flipY);
    Pixels px = drawn(d);
    Box b = opaqueBox(px);
    std::string what = std::string(c.picture) + (c.flipX ? " flipx" : "") +
                       (c.flipY ? " flipy" : "") + " width " + std::to_string(c.width) +
                       ": " + boxText(b);
    EXPECT_EQ(b.x1, c.x1) << what;
    EXPECT_EQ(b.y1, c.y1) << what;
    EXPECT_EQ(b.x2, c.x2) << what;
    EXPECT_EQ(b.y2, c.y2) << what;
    EXPECT_EQ(px.at((c.x1 + c.x2) / 2, (c.y1 + c.y2) / 2), c.colour) << what;
  }
}

TEST_F(ElementDecorationDrawTest, TintAndOpacity) {
  ElementDecoration d;
  d.setPictureByName("narrow"); // white
  d.setPosition(Point2D(32, 32));
  d.setWidth(15);
  d.setColour(Colour(0.0f, 1.0f, 0.0f, 1.0f));
  EXPECT_EQ(drawn(d).at(32, 32), GREEN);
  d.setColour(Colour(1.0f, 1.0f, 1.0f, 0.5f));
  uint32_t half = drawn(d, 0.5).at(32, 32);
  EXPECT_NEAR(alphaOf(half), 64, 4);
}

TEST_F(ElementDecorationDrawTest, AMapThatIsNotLoadedDrawsNothing) {
  ElementDecoration d;
  d.setPictureByName("square");
  d.setPosition(Point2D(32, 32));
  d.setWidth(16);
  EXPECT_FALSE(opaqueBox(drawn(d)).empty());
  ImageMaps::getImageMap("deco")->unload();
  EXPECT_TRUE(opaqueBox(drawn(d)).empty());
  ElementDecoration none;
  EXPECT_TRUE(opaqueBox(drawn(none)).empty());
}

// A cropped picture is drawn by its sprite with the margins cut off; the
// frame stays where the whole picture would be.
TEST_F(ElementDecorationDrawTest, CroppedPicturesLoseTheirMargins) {
  ElementDecoration d;
  d.setPictureByName("wide"); // 32 x 16
  d.setClip(8, 4, 0, 0);
  d.setPicture(cell("wide"));
  ASSERT_NE(d.getSprite(), nullptr);
  d.setPosition(Point2D(32, 32));
  d.setWidth(32);
  Box b = opaqueBox(drawn(d));
  EXPECT_EQ(b.x1, 16 + 8) << boxText(b);
  EXPECT_EQ(b.y1, 24 + 4) << boxText(b);
  EXPECT_EQ(b.x2, 47) << boxText(b);
  EXPECT_EQ(b.y2, 39) << boxText(b);
}

} // namespace
