/*
 * Checks how a Sprite turns a still cell or an animation frame into a placement, pixels, extents
 * and names. The arithmetic tests ask for a placement on a synthetic map of cells with chosen
 * sizes, so expected scales and pivots can be worked out by hand. The drawing tests extend the
 * same fixture with a loaded map, draw into a small render target and read the pixels back. Later
 * tests cover usage counts, atlas marking and copying, where a sprite must not share playback
 * state with its copy. Most tests run a table of cases with a fresh Sprite per row, so a row
 * cannot inherit settings from the one before.
 */
#include "gui/animation/AnimationTestSupport.h"

#include <cmath>

#include "animation/Animation.h"
#include "animation/AnimationPlayer.h"
#include "atlas/NamedCell.h"
#include "animation/Sprite.h"
#include "shell/Timer.h"
#include "graphics/ViewTransform.h"
#include "animation/VisualSource.h"

using namespace animtest;

namespace {

// The offsets are in screen units and are subtracted after scaling: with scale 2 and offsetX -10,
// a sprite at x 3 lands at 3 x 2 + 10 = 16.
ViewTransform makeView(double scale, double offsetX = 0.0, double offsetY = 0.0) {
  ViewTransform vt;
  vt.scaleX = vt.scaleY = scale;
  vt.offsetX = offsetX;
  vt.offsetY = offsetY;
  return vt;
}

// Fixture for tests that need no pixels. Cells are referred to by index throughout, and the index
// is the order of the addCell calls in SetUp, so a new cell belongs at the end; one inserted
// earlier would shift the numbers used in the tables.
class SpriteTest : public AnimationFixture {
protected:
  void SetUp() override {
    AnimationFixture::SetUp();
    // A fatal failure in the base SetUp only returns from that function, so it has to be checked
    // here before the rest of the set-up relies on it.
    if (HasFatalFailure())
      return;
    useTestAtlases();
    // One updateAnimation call advances playback by this step. CopiesPlayOnTheirOwnPlayer sizes
    // its animation as four steps of 0.016 and would land on other frames if the value changed.
    g_stepTime = 0.016;
    // Cells of known sizes for the arithmetic; this map is never loaded.
    sizes = map("sizes");
    sizes->addCell(0, 0, 20, 10, 0, 0, 200, 100, 1.0); // 0: 200 x 100
    // Zeros in the seventh and eighth arguments mean no separate full size: the cell's own width
    // and height count instead. Cell 5 is therefore measured as 101 x 31, while cell 0 is measured
    // as 200 x 100 and not as 20 x 10.
    sizes->addCell(0, 0, 10, 10, 0, 0, 0, 0, 0.5);     // 1: scaleFromRaw 0.5
    sizes->addCell(0, 0, 10, 10, 0, 0, 100, 50, 1.0);  // 2: 100 x 50
    sizes->addCell(0, 0, 0, 10, 0, 0, 0, 0, 1.0);      // 3: no width
    sizes->addCell(0, 0, 10, 10, 0, 0, 0, 0, 0.0);     // 4: no scale from raw
    sizes->addCell(0, 0, 101, 31, 0, 0, 0, 0, 2.0);    // 5: odd sizes
  }

  // An animation of one frame on cell 2 of the sizes map (100 x 50).
  Animation *oneFrame(bool flipX, bool flipY, float angle, double offsetX, double offsetY,
                      float scale = 1.0f) {
    // The fixture owns the animation and the caller gets a plain pointer that stays valid until
    // the test ends. Holding it through unique_ptr matters because the vector may reallocate when
    // a later row adds another animation.
    animations.emplace_back(new Animation());
    Animation *a = animations.back().get();
    // The centre is off the middle and differs between the axes, so a mirrored pivot can be told
    // from an unmirrored one: 25 becomes 75 across the width of 100, and 20 becomes 30 across the
    // height of 50.
    a->setCenterX(0.25);
    a->setCenterY(0.4);
    a->addFrame(sizes, 2, 1.0, flipX, flipY, offsetX, offsetY, angle, scale, 1.0f, false, false,
                false, -1);
    // Runs once the last frame has been added; the other animations with frames in these tests
    // keep the same order.
    a->normaliseFrameTimes();
    return a;
  }

  // Uses EXPECT because the ASSERT macros cannot be used in a function that returns a value. The
  // test therefore goes on after a mismatch, and with expectDrawn false the returned fields carry
  // no meaning.
  Sprite::Placement placed(const Sprite &s, const ViewTransform &vt, bool expectDrawn = true) {
    Sprite::Placement p;
    EXPECT_EQ(s.getPlacement(vt, p), expectDrawn);
    return p;
  }

  // Set again by SetUp for each test, since the framework builds a new fixture object every time.
  ImageMap *sizes = nullptr;
  std::vector<std::unique_ptr<Animation>> animations;
};

// A plain size gives size x view scale / full cell width: 10 x 0.5 / 200 = 0.025. Native size
// always gives 1, whatever the size, the view or a relative size say. A relative size is
// multiplied by the view scale only: 3 x 0.5 = 1.5. The frame's scale is a further factor: 50 /
// 100 x 3 = 1.5. A cell that offers no usable width or raw scale makes getPlacement return false,
// even in native mode.
TEST_F(SpriteTest, ScaleFromSizeNativeOrCell) {
  struct Case {
    const char *name;
    int cell;
    double viewScale;
    double size;
    bool native;
    double relative; // 0: not relative to the cell
    float frameScale; // 0: a still picture
    bool drawn;
    float scale;
  } cases[] = {
      {"size over full width", 0, 0.5, 10, false, 0, 0, true, 0.025f},
      {"larger view", 0, 2.0, 40, false, 0, 0, true, 0.4f},
      {"native ignores size", 0, 0.5, 77, true, 0, 0, true, 1.0f},
      {"native wins over relative", 1, 4.0, 10, true, 3, 0, true, 1.0f},
      {"relative to the cell", 1, 1.0, 10, false, 3, 0, true, 3.0f},
      {"relative in a zoomed view", 1, 0.5, 10, false, 3, 0, true, 1.5f},
      {"frame scale multiplies", 2, 1.0, 50, false, 0, 3.0f, true, 1.5f},
      {"cell without width", 3, 1.0, 10, false, 0, 0, false, 0},
      {"cell without width, native", 3, 1.0, 10, true, 0, 0, false, 0},
      {"cell without scale from raw", 4, 1.0, 10, false, 2, 0, false, 0},
      {"cell outside the map", 9, 1.0, 10, false, 0, 0, false, 0},
  };
  for (const Case &c : cases) {
    Sprite s;
    s.setImageMap(sizes);
    s.setCell(c.cell);
    s.setSize(c.size);
    s.nativeSize = c.native;
    // Comes after setSize, so the relative size is the one in effect. On the 10 wide cell 1 the
    // plain size of 10 would give scale 1, not the expected 3.
    if (c.relative > 0)
      s.setSizeRelativeToCell(c.relative);
    if (c.frameScale > 0) {
      // Without a map the animation frame is the only source of the picture, so the frame's scale
      // must show up in the result.
      s.setImageMap(nullptr);
      s.setAnimation(oneFrame(false, false, 0, 0, 0, c.frameScale), 1.0, nullptr);
    }
    Sprite::Placement p = placed(s, makeView(c.viewScale), c.drawn);
    if (c.drawn) {
      EXPECT_FLOAT_EQ(p.scale, c.scale) << c.name;
      EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << c.name;
    }
  }
}

// Per axis the final flip is the exclusive or of the frame's and the sprite's flip, and the pivot
// is mirrored only when that result is set. The angle follows another rule: each frame flip
// negates the frame angle, while sprite flips leave it alone. With one frame flip the sum is 10 -
// 30 = -20, with none or two it is 10 + 30 = 40.
TEST_F(SpriteTest, SpriteFlipsCombineWithFrameFlips) {
  // Pivot fractions 0.25 and 0.4 of a 100 x 50 picture; sprite angle 10,
  // frame angle 30.
  struct Case {
    bool frameX, frameY, spriteX, spriteY;
    bool flipX, flipY;
    float pivotX, pivotY, angle;
  } cases[] = {
      {false, false, false, false, false, false, 25, 20, 40},
      {true, false, false, false, true, false, 75, 20, -20},
      {false, false, true, false, true, false, 75, 20, 40},
      // Both flips cancel: drawn unflipped about the animation's own pivot,
      // the frame angle negated once by the frame's flip.
      {true, false, true, false, false, false, 25, 20, -20},
      {false, true, false, false, false, true, 25, 30, -20},
      {false, true, false, true, false, false, 25, 20, -20},
      // Both frame flips restore the frame angle.
      {true, true, false, false, true, true, 75, 30, 40},
      {false, false, true, true, true, true, 75, 30, 40},
      {true, true, true, true, false, false, 25, 20, 40},
  };
  for (const Case &c : cases) {
    Sprite s;
    s.setAnimation(oneFrame(c.frameX, c.frameY, 30.0f, 0, 0), 1.0, nullptr);
    s.nativeSize = true;
    s.angle = 10.0;
    s.setFlip(c.spriteX, c.spriteY);
    Sprite::Placement p = placed(s, makeView(1.0));
    // Four digits in the order frameX, frameY, spriteX, spriteY; 1010 is the row where both x
    // flips cancel.
    std::string name = std::to_string(c.frameX) + std::to_string(c.frameY) +
                       std::to_string(c.spriteX) + std::to_string(c.spriteY);
    EXPECT_EQ(p.flipX, c.flipX) << name;
    EXPECT_EQ(p.flipY, c.flipY) << name;
    EXPECT_FLOAT_EQ(p.pivotX, c.pivotX) << name;
    EXPECT_FLOAT_EQ(p.pivotY, c.pivotY) << name;
    EXPECT_FLOAT_EQ(p.angle, c.angle) << name;

    ImageMap *m = nullptr;
    // Starts at a value that no cell has, so the check below fails if getFrameState leaves the
    // output untouched.
    int cell = -1;
    bool fx = false, fy = false;
    s.getFrameState(m, cell, fx, fy);
    EXPECT_EQ(m, sizes);
    EXPECT_EQ(cell, 2);
    EXPECT_EQ(fx, c.flipX) << name;
    EXPECT_EQ(fy, c.flipY) << name;
  }
}

TEST_F(SpriteTest, StillPicturesPivotOnTheirCentre) {
  Sprite s;
  s.setImageMap(sizes);
  s.setCell(2);
  s.setPosition(Point2D(3, 4));
  s.angle = 25;
  s.setFlip(true, false);
  Sprite::Placement p = placed(s, makeView(2.0, -10, 6));
  EXPECT_FLOAT_EQ(p.pivotX, 50);
  EXPECT_FLOAT_EQ(p.pivotY, 25);
  EXPECT_FLOAT_EQ(p.x, 16); // 3 x 2 + 10
  EXPECT_FLOAT_EQ(p.y, 2);  // 4 x 2 - 6
  EXPECT_FLOAT_EQ(p.angle, 25);
  EXPECT_TRUE(p.flipX);
  EXPECT_FALSE(p.flipY);
  // No size has been set, so this also pins the default size at 10: 10 x 2 / 100 = 0.2.
  EXPECT_FLOAT_EQ(p.scale, 0.2f);
  EXPECT_EQ(p.opacity, 1.0f);

  ImageMap *m = nullptr;
  int cell = -1;
  // Starts as true so that the expected false has to be written by getFrameState.
  bool fx = false, fy = true;
  s.getFrameState(m, cell, fx, fy);
  EXPECT_EQ(m, sizes);
  EXPECT_EQ(cell, 2);
  EXPECT_TRUE(fx);
  EXPECT_FALSE(fy);
}

// The offset is multiplied by the sprite's scale, mirrored by the sprite's flips and turned by the
// sprite's angle; the frame's own flip, angle and scale do not touch it. Offset 10 at scale 2
// gives 20, and a turn of 90 degrees takes (20, 0) to (0, -20), which is upwards on screen. With
// frame scale 3 the picture's scale is 6, yet the offset (10, 5) still becomes (20, 10).
TEST_F(SpriteTest, FrameOffsetsScaleTurnAndMirrorWithTheSprite) {
  // Cell 2 is 100 wide: size 200 in a view of scale 1 draws at scale 2.
  struct Case {
    const char *name;
    double offsetX, offsetY;
    double angle;
    bool spriteX, spriteY, frameX;
    float frameScale;
    double dx, dy;
    float scale;
  } cases[] = {
      {"plain", 10, 0, 0, false, false, false, 1, 20, 0, 2},
      {"sprite flipped in x", 10, 0, 0, true, false, false, 1, -20, 0, 2},
      {"turned 90 degrees", 10, 0, 90, false, false, false, 1, 0, -20, 2},
      {"turned -90 degrees", 10, 0, -90, false, false, false, 1, 0, 20, 2},
      {"sprite flipped in y", 0, 10, 0, false, true, false, 1, 0, -20, 2},
      {"a frame flip does not mirror the offset", 10, 0, 0, false, false, true, 1, 20, 0, 2},
      {"the frame scale does not scale the offset", 10, 5, 0, false, false, false, 3, 20, 10, 6},
  };
  for (const Case &c : cases) {
    Sprite s;
    // Each frame is turned by 45 degrees. If that angle leaked into the offset, even the plain row
    // would miss its expected (20, 0).
    s.setAnimation(oneFrame(c.frameX, false, 45.0f, c.offsetX, c.offsetY, c.frameScale), 1.0,
                   nullptr);
    s.setSize(200);
    s.angle = c.angle;
    s.setFlip(c.spriteX, c.spriteY);
    s.setPosition(Point2D(100, 50));
    Sprite::Placement p = placed(s, makeView(1.0));
    // A tolerance is needed because the sine and cosine of a right angle are not exact in floating
    // point.
    EXPECT_NEAR(p.x - 100, c.dx, 1e-4) << c.name;
    EXPECT_NEAR(p.y - 50, c.dy, 1e-4) << c.name;
    EXPECT_FLOAT_EQ(p.scale, c.scale) << c.name;
  }
}

TEST_F(SpriteTest, NothingToShowDrawsNothing) {
  // Declared outside the loop because the sprites are given its address and it must outlive them.
  Animation empty;
  struct Case {
    const char *name;
    std::function<void(Sprite &)> setUp;
  } cases[] = {
      {"neither map nor player", [](Sprite &) {}},
      {"animation without frames", [&](Sprite &s) { s.setAnimation(&empty, 1.0, nullptr); }},
      {"no animation", [](Sprite &s) { s.setAnimation(nullptr, 1.0, nullptr); }},
  };
  ImageMap *anims = loadedMap("testanims");
  // The map serves as a non-null start value for getFrameState further down; were it null, the
  // check that the output is reset to null would prove nothing.
  ASSERT_NE(anims, nullptr);
  for (const Case &c : cases) {
    Sprite s;
    c.setUp(s);
    // Also shows that stepping is harmless when there is no player or no frame to step to.
    s.updateAnimation();
    placed(s, makeView(1.0), false);
    KGraphicSDL *t = target(64, 64);
    s.draw(makeView(1.0));
    EXPECT_TRUE(opaqueBox(read(t)).empty()) << c.name;
    EXPECT_EQ(s.getWidth(), 0) << c.name;
    EXPECT_EQ(s.getHeight(), 0) << c.name;
    EXPECT_EQ(s.getUnscaledWidth(), 0) << c.name;
    EXPECT_EQ(s.getLeft(), 0) << c.name;
    EXPECT_EQ(s.getBottom(), 0) << c.name;
    ImageMap *m = anims;
    int cell = -1;
    bool fx = true, fy = true;
    s.getFrameState(m, cell, fx, fy);
    EXPECT_EQ(m, nullptr) << c.name;
    EXPECT_FALSE(fx || fy) << c.name;
  }
}

// ---------------------------------------------------------------------------
// Drawing, read back from a render target.

class SpriteDrawTest : public SpriteTest {
protected:
  // Adds a map that can really be drawn, which the pixel tests need. The fatal failure check is
  // repeated because the inherited SetUp may have stopped early.
  void SetUp() override {
    SpriteTest::SetUp();
    if (HasFatalFailure())
      return;
    anims = loadedMap("testanims");
    ASSERT_NE(anims, nullptr);
    ASSERT_TRUE(anims->isDrawable());
  }

  // The view has scale 1 and no offset, so sprite positions are target pixels and the expected
  // boxes can be read off directly.
  Pixels drawn(Sprite &s, uint32_t background = CLEAR) {
    KGraphicSDL *t = target(64, 64, background);
    s.draw(makeView(1.0));
    return read(t);
  }

  ImageMap *anims = nullptr;
};

// A frame flip and a sprite flip must swap the halves alike, and both together must cancel. The
// box stays at 24..39 in each row, 16 pixels with both ends included, since mirroring happens
// about the centre.
TEST_F(SpriteDrawTest, FlipsShowTheMirroredPicture) {
  // testwalk0 is red on its left half and green on its right; drawn at
  // (32, 32) about its centre it covers 24..39.
  struct Case {
    bool frameX, spriteX;
    uint32_t left, right;
  } cases[] = {{false, false, RED, GREEN},
               {true, false, GREEN, RED},
               {false, true, GREEN, RED},
               {true, true, RED, GREEN}};
  for (const Case &c : cases) {
    Animation a;
    a.addFrame(anims, 0, 1.0, c.frameX, false, 0, 0, 0, 1, 1, false, false, false, -1);
    a.normaliseFrameTimes();
    Sprite s;
    s.setAnimation(&a, 1.0, nullptr);
    s.nativeSize = true;
    s.setFlip(c.spriteX, false);
    s.setPosition(Point2D(32, 32));
    Pixels px = drawn(s);
    Box b = opaqueBox(px);
    EXPECT_EQ(b.x1, 24) << c.frameX << c.spriteX;
    EXPECT_EQ(b.x2, 39) << c.frameX << c.spriteX;
    // Columns 26 and 37 lie well inside the two halves, away from the outer edges and from the
    // seam at 32.
    EXPECT_EQ(px.at(26, 32), c.left) << c.frameX << c.spriteX;
    EXPECT_EQ(px.at(37, 32), c.right) << c.frameX << c.spriteX;
  }
}

// The cell is 16 pixels wide, so size 32 doubles it to 16..47 and size 8 halves it to 28..35,
// still centred on 32.
TEST_F(SpriteDrawTest, SizeScalesThePictureAboutItsPosition) {
  struct Case {
    double size;
    int x1, x2;
  } cases[] = {{16, 24, 39}, {32, 16, 47}, {8, 28, 35}};
  for (const Case &c : cases) {
    Sprite s;
    s.setImageMap(anims);
    s.setCell(0);
    s.setSize(c.size);
    s.setPosition(Point2D(32, 32));
    Box b = opaqueBox(drawn(s));
    EXPECT_EQ(b.x1, c.x1) << c.size;
    EXPECT_EQ(b.x2, c.x2) << c.size;
    // Height has no setting of its own; the one scale applies to both axes, so the square cell
    // must stay square.
    EXPECT_EQ(b.y2 - b.y1, b.x2 - b.x1) << c.size;
  }
}

TEST_F(SpriteDrawTest, ShadowIsBlackAtAThirdOfTheOpacity) {
  // The white cell at half alpha, its shadow 20 pixels to the right.
  Sprite s;
  s.setImageMap(anims);
  s.setCell(2);
  s.nativeSize = true;
  s.setColour(1, 1, 1, 0.5f);
  s.setShadow(true, 20, 0);
  s.setPosition(Point2D(20, 32));
  Pixels px = drawn(s);
  uint32_t shadow = px.at(40, 32);
  // The shadow's alpha is 0.35 times the picture's: 0.35 x 0.5 = 0.175, about 45 of 255. The
  // tolerance absorbs rounding to 8 bits.
  EXPECT_NEAR(alphaOf(shadow), 0.175 * 255, 1.5);
  EXPECT_EQ(redOf(shadow) | greenOf(shadow) | blueOf(shadow), 0);
  uint32_t picture = px.at(14, 32); // left of where the shadow reaches
  EXPECT_NEAR(alphaOf(picture), 128, 1.5);
  EXPECT_EQ(redOf(picture), blueOf(picture));
  // The tint stays on the map.
  anims->setCell(2);
  KGraphicSDL *t = target(64, 64);
  // No colour is set before this draw, so alpha 128 can only be the 0.5 the sprite left behind.
  // Code that draws straight from a map after a sprite has used it must set its own colour first.
  anims->drawCentred(32, 32, 0, 1, 1);
  EXPECT_NEAR(alphaOf(read(t).at(32, 32)), 128, 1.5);
}

// The frame's opacity of 0.5 multiplies whichever colour is used, and the shadow too: 0.35 x 0.5 x
// 255 is about 45.
TEST_F(SpriteDrawTest, FrameOpacityMultipliesTheColour) {
  Animation a;
  a.addFrame(anims, 2, 1.0, false, false, 0, 0, 0, 1, 0.5f, false, false, false, -1);
  a.normaliseFrameTimes();
  Sprite s;
  s.setAnimation(&a, 1.0, nullptr);
  s.nativeSize = true;
  s.setPosition(Point2D(32, 32));
  s.setShadow(true, 0, 20);
  Pixels px = drawn(s);
  EXPECT_NEAR(alphaOf(px.at(32, 32)), 128, 1.5);
  EXPECT_NEAR(alphaOf(px.at(32, 50)), 0.35 * 0.5 * 255, 1.5);
  // drawWithColour keeps the colour it was given.
  s.setShadow(false, 0, 0);
  // A new target is needed, because drawing over the earlier picture would blend the two and raise
  // the alpha.
  KGraphicSDL *t = target(64, 64);
  s.drawWithColour(makeView(1.0), Colour(1, 0, 0, 0.5f));
  uint32_t p = read(t).at(32, 32);
  // Given alpha 0.5 times frame opacity 0.5 is 0.25, about 64 of 255.
  EXPECT_NEAR(alphaOf(p), 64, 1.5);
  EXPECT_EQ(greenOf(p), 0);
  EXPECT_FLOAT_EQ(s.colour.a, 0.5f);
}

TEST_F(SpriteDrawTest, CropCutsMarginsOff) {
  Sprite s;
  s.setImageMap(anims);
  s.setCell(0);
  s.nativeSize = true;
  s.setPosition(Point2D(32, 32));
  // The first margin cuts the left side and the last the bottom: x1 moves from 24 to 32 and y2
  // from 39 to 35. What remains is not centred again.
  s.setCrop(true, 8, 0, 0, 4);
  Pixels px = drawn(s);
  Box b = opaqueBox(px);
  EXPECT_EQ(b.x1, 32); // the red half is gone, green stays where it was
  EXPECT_EQ(b.x2, 39);
  EXPECT_EQ(b.y1, 24);
  EXPECT_EQ(b.y2, 35);
  EXPECT_EQ(px.at(33, 30), GREEN);
}

TEST_F(SpriteDrawTest, AdditiveBlendIsUndoneAfterTheDraw) {
  Sprite s;
  s.setImageMap(anims);
  s.setCell(2);
  s.nativeSize = true;
  s.setPosition(Point2D(16, 32));
  s.setColour(0.5f, 0.5f, 0.5f, 1);
  s.additive = true;
  KGraphicSDL *t = target(64, 64, RED);
  s.draw(makeView(1.0));
  // The map itself draws with alpha blending again.
  anims->setCell(2);
  // Drawn well to the right of the sprite, on untouched red. The sprite's grey tint is still on
  // the map, so alpha blending replaces the red with 128; had additive mode stayed on, red would
  // remain at 255.
  anims->drawCentred(48, 32, 0, 1, 1);
  Pixels px = read(t);
  // Adding half white to full red saturates the red at 255 and lifts green from 0 to about 128.
  EXPECT_EQ(redOf(px.at(16, 32)), 255);
  EXPECT_NEAR(greenOf(px.at(16, 32)), 128, 2);
  EXPECT_NEAR(redOf(px.at(48, 32)), 128, 2);
  EXPECT_NEAR(greenOf(px.at(48, 32)), 128, 2);
}

// ---------------------------------------------------------------------------
// Extents, names and bookkeeping.

TEST_F(SpriteTest, ExtentsOfStillPicturesAndAnimations) {
  Animation a;
  a.setExtents(-7, 9, -11, 13);
  a.addFrame(sizes, 0, 1.0, false, false, 0, 0, 0, 1, 1, false, false, false, -1);
  a.addFrame(sizes, 5, 1.0, false, false, 0, 0, 0, 1, 1, false, false, false, -1);
  a.normaliseFrameTimes();
  struct Case {
    const char *name;
    bool animated;
    int cell;
    int width, height, unscaledWidth, unscaledHeight, left, right, top, bottom;
  } cases[] = {
      // 101 x 31 at two atlas pixels per raw pixel: 50.5 rounds up.
      {"odd still picture", false, 5, 101, 31, 51, 16, -50, 50, -15, 15},
      {"even still picture", false, 2, 100, 50, 100, 50, -50, 50, -25, 25},
      {"cell outside the map", false, 8, 0, 0, 0, 0, 0, 0, 0, 0},
      {"animation", true, 0, 200, 100, 200, 100, -7, 9, -11, 13},
  };
  for (const Case &c : cases) {
    Sprite s;
    s.setImageMap(sizes);
    s.setCell(c.cell);
    // The map stays set, yet the animation row expects the animation's edges: -7 and 9, not the
    // -100 and 100 of cell 0. Extents thus prefer the animation, whereas getPictureName prefers
    // the still picture.
    if (c.animated)
      s.setAnimation(&a, 1.0, nullptr);
    EXPECT_EQ(s.getWidth(), c.width) << c.name;
    EXPECT_EQ(s.getHeight(), c.height) << c.name;
    EXPECT_EQ(s.getUnscaledWidth(), c.unscaledWidth) << c.name;
    EXPECT_EQ(s.getUnscaledHeight(), c.unscaledHeight) << c.name;
    EXPECT_EQ(s.getLeft(), c.left) << c.name;
    EXPECT_EQ(s.getRight(), c.right) << c.name;
    EXPECT_EQ(s.getTop(), c.top) << c.name;
    EXPECT_EQ(s.getBottom(), c.bottom) << c.name;
  }
}

// The kind is 0 for nothing, 1 for a still picture and 2 for an animation. It is set even when the
// name is empty, as for an unnamed cell or an animation outside the catalogue, so an empty name
// does not mean that the sprite shows nothing.
TEST_F(SpriteTest, PictureNameSaysWhatTheSpriteShows) {
  // The definitions are put in place before AnimationDefs is asked for an animation by name.
  copyFixtureAnimationDefs();
  ImageMap *anims = ImageMaps::getImageMap("testanims");
  Animation *walk = AnimationDefs::getAnimation("testwalk");
  ASSERT_TRUE(anims && walk);
  Animation loose;
  struct Case {
    const char *name;
    ImageMap *map;
    int cell;
    Animation *animation;
    int kind;
    std::string imageName, animationName;
  } cases[] = {
      {"named cell", anims, 1, nullptr, 1, "testwalk1", ""},
      {"cell without a name", anims, 2, nullptr, 1, "", ""},
      {"the still picture wins", anims, 0, walk, 1, "testwalk0", ""},
      {"catalogue animation", nullptr, 0, walk, 2, "", "testwalk"},
      {"animation outside the catalogue", nullptr, 0, &loose, 2, "", ""},
      {"nothing", nullptr, 0, nullptr, 0, "", ""},
  };
  for (const Case &c : cases) {
    Sprite s;
    s.setImageMap(c.map);
    s.setCell(c.cell);
    if (c.animation)
      s.setAnimation(c.animation, 1.0, nullptr);
    VisualSource v = s.getPictureName();
    EXPECT_EQ(v.kind, c.kind) << c.name;
    EXPECT_EQ(v.getImageName(), c.imageName) << c.name;
    EXPECT_EQ(v.getAnimationName(), c.animationName) << c.name;
  }
}

// Both maps are filled by the caller passing them from sprite to sprite: collectMaxSize keeps the
// larger of the stored and the new size, so the order of 10 and 30 does not matter, and countUse
// adds one per call.
TEST_F(SpriteTest, CollectsLargestSizesAndCountsUses) {
  ImageMap *anims = ImageMaps::getImageMap("testanims");
  NamedCell *walk0 = ImageMaps::getInstance()->getNamedCell("testwalk0");
  ASSERT_TRUE(anims && walk0);
  struct Case {
    const char *name;
    std::vector<double> sizesOnWalk0;
    double largest;
  } cases[] = {{"growing", {10, 30}, 30}, {"shrinking", {30, 10}, 30}, {"one", {12}, 12}};
  for (const Case &c : cases) {
    std::map<NamedCell *, double> largest;
    std::map<NamedCell *, int> uses;
    for (double size : c.sizesOnWalk0) {
      Sprite s;
      s.setImageMap(anims);
      s.setCell(0);
      s.setSize(size);
      s.collectMaxSize(largest);
      s.countUse(uses);
    }
    // Checked before the lookups below, because operator[] inserts a missing key and would change
    // the count.
    EXPECT_EQ(largest.size(), 1u) << c.name;
    EXPECT_EQ(largest[walk0], c.largest) << c.name;
    EXPECT_EQ(uses[walk0], (int)c.sizesOnWalk0.size()) << c.name;
  }

  // A cell without a name is collected under no name and not counted;
  // a sprite without a still picture adds nothing.
  std::map<NamedCell *, double> largest;
  std::map<NamedCell *, int> uses;
  Sprite unnamed;
  unnamed.setImageMap(anims);
  unnamed.setCell(3);
  unnamed.setSize(5);
  unnamed.collectMaxSize(largest);
  unnamed.countUse(uses);
  Sprite none;
  none.collectMaxSize(largest);
  none.countUse(uses);
  EXPECT_EQ(largest.size(), 1u);
  // Whoever walks this map has to expect a null key.
  EXPECT_EQ(largest.count(nullptr), 1u);
  EXPECT_TRUE(uses.empty());
}

TEST_F(SpriteTest, MarksItsAtlasesNeeded) {
  copyFixtureAnimationDefs();
  Animation *pop = AnimationDefs::getAnimation("testpop");
  ASSERT_NE(pop, nullptr);
  ImageMap *anims = ImageMaps::getImageMap("testanims");
  ImageMap *icons = ImageMaps::getImageMap("testicons");
  ImageMaps::getInstance()->setAllNeeded(false);
  Sprite still;
  still.setImageMap(icons);
  still.markNeeded();
  EXPECT_TRUE(icons->isNeeded());
  EXPECT_FALSE(anims->isNeeded());
  // The flags live on the shared maps, so without a second reset the icons atlas would still be
  // marked from the still sprite and the next check would prove nothing.
  ImageMaps::getInstance()->setAllNeeded(false);
  Sprite animated;
  animated.setAnimation(pop, 1.0, nullptr);
  animated.markNeeded();
  EXPECT_TRUE(icons->isNeeded());
  EXPECT_TRUE(anims->isNeeded());
  Sprite none;
  // There is nothing to compare; the call only has to return when the sprite has neither map nor
  // player.
  none.markNeeded();
}

TEST_F(SpriteTest, CopiesPlayOnTheirOwnPlayer) {
  Animation a;
  // Four equal frames over four steps: one update at speed 1 moves exactly one frame on, so the
  // cell number counts the updates.
  a.setTotalTime(4 * 0.016);
  for (int i = 0; i < 4; i++)
    a.addFrame(sizes, i, 1.0, false, false, 0, 0, 0, 1, 1, false, false, false, -1);
  a.normaliseFrameTimes();
  Sprite original;
  original.setAnimation(&a, 1.0, nullptr);
  original.setSize(42);
  original.updateAnimation();
  ASSERT_EQ(original.getAnimationPlayer()->getCell(), 1);

  Sprite copy(original);
  ASSERT_NE(copy.getAnimationPlayer(), nullptr);
  EXPECT_NE(copy.getAnimationPlayer(), original.getAnimationPlayer());
  EXPECT_EQ(copy.size, 42);
  // The copy carries on from the frame it was copied at, 1 to 2, while the original stays on 1. A
  // shared player would have moved both.
  copy.updateAnimation();
  EXPECT_EQ(copy.getAnimationPlayer()->getCell(), 2);
  EXPECT_EQ(original.getAnimationPlayer()->getCell(), 1);

  Sprite assigned;
  assigned.setAnimation(&a, 1.0, nullptr);
  assigned = copy;
  EXPECT_NE(assigned.getAnimationPlayer(), copy.getAnimationPlayer());
  EXPECT_EQ(assigned.getAnimationPlayer()->getCell(), 2);
  Sprite &self = assigned;
  // An assignment that dropped its own player before copying from the source would lose the frame
  // here.
  assigned = self;
  EXPECT_EQ(assigned.getAnimationPlayer()->getCell(), 2);

  Sprite still;
  still.setImageMap(sizes);
  // Assigning from a sprite without an animation must also remove the player the target already
  // had.
  assigned = still;
  EXPECT_EQ(assigned.getAnimationPlayer(), nullptr);
  EXPECT_EQ(assigned.imageMap, sizes);

  // A new animation starts over on a new player.
  original.setAnimation(&a, 2.0, nullptr);
  EXPECT_EQ(original.getAnimationPlayer()->getCell(), 0);
  original.updateAnimation();
  // At speed 2 a single update covers two of the four frames, from 0 to 2.
  EXPECT_EQ(original.getAnimationPlayer()->getCell(), 2);
}

// The kind follows the latest setter, but the image name is kept when an animation name is set, so
// readers must go by the kind and not by which name is filled. Skeleton and animation names share
// one value and one kind: a name set through either is returned by both getters.
TEST(VisualSource, KindFollowsTheLastName) {
  VisualSource v;
  EXPECT_EQ(v.kind, 0);
  EXPECT_EQ(v.getImageName(), "");
  EXPECT_EQ(v.getAnimationName(), "");
  v.setImageName("rock");
  EXPECT_EQ(v.kind, 1);
  EXPECT_EQ(v.getImageName(), "rock");
  v.setSkeletonName("crab");
  EXPECT_EQ(v.kind, 2);
  EXPECT_EQ(v.getSkeletonName(), "crab");
  EXPECT_EQ(v.getAnimationName(), "crab");
  EXPECT_EQ(v.getImageName(), "rock");
  v.setAnimationName("wave");
  EXPECT_EQ(v.kind, 2);
  EXPECT_EQ(v.getSkeletonName(), "wave");
}

} // namespace
