/*
 * Draws with KGraphicSDL on a small target and checks the pixels read back, either against boxes
 * and colours worked out by hand or against a reference drawn another way, often straight through
 * SDL. The usual order is target(), which also points the renderer at the new picture, then the
 * draws, then read(). DrawTest adds helper pictures and covered(), which turns a read-back into
 * the box of its drawn pixels. Blit colours, window transforms, clips and viewports outlive a
 * draw, so tests that set them put them back where a later draw or read would be affected.
 * Pictures come from the fixture, while vertex lists are deleted by the test that made them.
 */
#include "KGraphicTestFixture.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "KMatrix4.h"
#include "KVertexListSDL.h"

using namespace graphictest;

namespace {

// Half-open pixel bounds. The start values are inverted, with a huge minimum and a maximum of -1,
// so the first pixel found sets all four sides through min and max without a special case.
struct Box {
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1; // x1, y1 exclusive
  // Testing x1 alone is enough: covered() stores x + 1, which is at least 1 once a pixel is found,
  // and it changes all four sides together.
  bool empty() const { return x1 < 0; }
};

class DrawTest : public PictureFixture {
protected:
  // Bounds of the pixels whose alpha is not zero, whatever their colour. That tells something only
  // on a clear target: over an opaque ground each pixel counts and the box is the whole target.
  // Holes inside the box do not show.
  Box covered(const Pixels &px) {
    Box b;
    for (int y = 0; y < px.h; y++)
      for (int x = 0; x < px.w; x++)
        if (alphaOf(px.at(x, y)) != 0) {
          // The far sides take x + 1 and y + 1 because they are exclusive: a lone pixel at (10,
          // 20) gives 10, 20, 11, 21.
          b.x0 = std::min(b.x0, x);
          b.y0 = std::min(b.y0, y);
          b.x1 = std::max(b.x1, x + 1);
          b.y1 = std::max(b.y1, y + 1);
        }
    return b;
  }

  // Texel (x, y) of a 64 x 64 picture shows red 4x and green 4y.
  KGraphicSDL *coordinatePicture() {
    // The largest value is 63 x 4 = 252, which fits a byte, so a colour read back names its texel:
    // red 124 and green 60 are column 31, row 15.
    return pictureFrom(64, 64, [](int x, int y) { return argb(255, x * 4, y * 4, 0); });
  }

  // TL red, TR green, BL blue, BR white.
  KGraphicSDL *quadrants(int size) {
    return pictureFrom(size, size, [size](int x, int y) {
      bool right = x >= size / 2, bottom = y >= size / 2;
      return bottom ? (right ? WHITE : BLUE) : (right ? GREEN : RED);
    });
  }
};

TEST_F(DrawTest, BlitRectPlacesTheSourceRectangleAndFlipsMirror) {
  KGraphicSDL *p = coordinatePicture();
  KGraphicSDL *t = target(64, 64);
  // A 32 x 16 source at (10, 20) fills columns 10 to 41 and rows 20 to 35. The two corner pixels
  // checked below also rule out a source shifted or scaled by a texel, which the box alone would
  // miss.
  p->blitRect(0, 0, 32, 16, 10, 20, false, false);
  Pixels px = read(t);
  Box b = covered(px);
  EXPECT_EQ(b.x0, 10);
  EXPECT_EQ(b.y0, 20);
  EXPECT_EQ(b.x1, 42);
  EXPECT_EQ(b.y1, 36);
  EXPECT_EQ(px.at(10, 20), argb(255, 0, 0, 0));
  EXPECT_EQ(px.at(41, 35), argb(255, 31 * 4, 15 * 4, 0));

  t = target(64, 64);
  // A flip mirrors inside the same destination: source column 0 now lands at x 41 and column 31 at
  // x 10, where red is 124. Rows keep their order, so green at the bottom is still 15 x 4.
  p->blitRect(0, 0, 32, 16, 10, 20, true, false);
  px = read(t);
  EXPECT_EQ(redOf(px.at(41, 20)), 0) << "the picture's left edge lands at x 42";
  EXPECT_EQ(redOf(px.at(10, 20)), 31 * 4);
  EXPECT_EQ(greenOf(px.at(10, 35)), 15 * 4);

  t = target(64, 64);
  p->blitRect(0, 0, 32, 16, 10, 20, false, true);
  px = read(t);
  EXPECT_EQ(greenOf(px.at(10, 35)), 0);
  EXPECT_EQ(greenOf(px.at(10, 20)), 15 * 4);
}

// The pivot is an offset from the rectangle's centre, not from its corner: (0, 0) turns and zooms
// about the centre. The expected box is in target pixels.
struct RotationCase {
  float angle, zoom, pivotX, pivotY;
  Box expected;
};

// The unturned rectangle spans (20, 20) to (40, 30) with its centre at (30, 25). At 90 degrees it
// is 10 wide and 20 high about that centre, hence 25 to 35 and 15 to 35. With pivot (10, 5) the
// fixed point is (40, 30), so half a turn carries the rectangle to (40, 30) to (60, 40).
TEST_F(DrawTest, RotatedBlitsTurnAndZoomAboutTheShiftedCentre) {
  // A 20 x 10 rectangle drawn at (20, 20).
  const RotationCase cases[] = {
      {0, 1, 0, 0, {20, 20, 40, 30}},      // top-left corner lands on (dx, dy)
      {90, 1, 0, 0, {25, 15, 35, 35}},     // centre (30, 25) stays
      {0, 2, 0, 0, {10, 15, 50, 35}},      // zoom about the centre
      {0, 0.5f, -10, -5, {20, 20, 30, 25}}, // pivot at the top-left corner
      {180, 1, 10, 5, {40, 30, 60, 40}},   // turned about the bottom-right corner
  };
  KGraphicSDL *p = solid(20, 10, WHITE);
  for (const RotationCase &c : cases) {
    KGraphicSDL *t = target(64, 64);
    p->blitAlphaRectFx(0, 0, 20, 10, 20, 20, c.angle, c.zoom, 1.0f, false, false, c.pivotX,
                       c.pivotY);
    Box b = covered(read(t));
    SCOPED_TRACE(testing::Message() << "angle " << c.angle << " zoom " << c.zoom << " pivot "
                                    << c.pivotX << "," << c.pivotY);
    // Turned corners are computed in floating point and may fall just to either side of a pixel
    // boundary, so each side may be off by one.
    EXPECT_NEAR(b.x0, c.expected.x0, 1);
    EXPECT_NEAR(b.y0, c.expected.y0, 1);
    EXPECT_NEAR(b.x1, c.expected.x1, 1);
    EXPECT_NEAR(b.y1, c.expected.y1, 1);
  }
}

TEST_F(DrawTest, PositiveAngleTurnsCounterClockwise) {
  // Left half red, right half blue: after a quarter turn the right half is on top.
  KGraphicSDL *p = pictureFrom(20, 10, [](int x, int) { return x < 10 ? RED : BLUE; });
  KGraphicSDL *t = target(64, 64);
  // After the turn the picture covers x 25 to 35 and y 15 to 35, with the halves meeting at y 25.
  // The samples at y 18 and y 32 lie well inside their halves, so rounding at the edges cannot
  // decide the result.
  p->blitAlphaRectFxF(0, 0, 20, 10, 20.0f, 20.0f, 90, 1, 1);
  Pixels px = read(t);
  EXPECT_EQ(px.at(30, 18), BLUE);
  EXPECT_EQ(px.at(30, 32), RED);

  t = target(64, 64);
  // The zoom acts about the centre at y 25, so a factor of -1 swaps the top and bottom of the same
  // rows 20 to 30. Mirroring about the top edge would instead put the picture above y 20.
  p->blitAlphaRectFxFScaled(0, 0, 20, 10, 20.0f, 20.0f, 0, 1, -1, 1);
  px = read(t);
  EXPECT_EQ(covered(px).y0, 20) << "a negative y zoom mirrors in place";
}

TEST_F(DrawTest, BlitColourAndAlphaModulateThePicture) {
  KGraphicSDL *p = solid(8, 8, WHITE);
  // The ground is opaque black, so a white picture's opacity can be read directly as the red
  // value.
  KGraphicSDL *t = target(32, 8, BLACK);
  p->setBlitColor(1, 0.5f, 0, 1);
  p->blitRect(0, 0, 8, 8, 0, 0);
  p->resetBlitColor();
  p->blitAlphaRectFx(0, 0, 8, 8, 8, 0, 0, 1, 0.5f);
  // The colour's alpha and the blit's alpha multiply: 0.5 x 0.5 of 255 is about 63 at x 18. The
  // plain blit after it takes no alpha of its own, so it shows the colour's half alone, about 127.
  p->setBlitColor(1, 1, 1, 0.5f);
  p->blitAlphaRectFx(0, 0, 8, 8, 16, 0, 0, 1, 0.5f);
  p->blitRect(0, 0, 8, 8, 24, 0);
  Pixels px = read(t);
  EXPECT_EQ(redOf(px.at(2, 2)), 255);
  EXPECT_NEAR(greenOf(px.at(2, 2)), 127, 1);
  EXPECT_EQ(blueOf(px.at(2, 2)), 0);
  EXPECT_NEAR(redOf(px.at(10, 2)), 127, 2);
  EXPECT_NEAR(redOf(px.at(18, 2)), 63, 2);
  EXPECT_NEAR(redOf(px.at(26, 2)), 127, 2);
}

// Each alpha blit of a white picture at alpha 0.5 over black, followed by the
// plain blits, which draw with the picture's own colour.
TEST_F(DrawTest, AnAlphaBlitsAlphaStaysWithThatBlit) {
  // The plain blits after each alpha blit go to their own 8-pixel columns, at x 8 and x 16. An
  // alpha left behind on the picture would turn their white to about 127.
  struct Case {
    const char *name;
    std::function<void(KGraphicSDL *)> alphaBlit; // into 0..8 x 0..8
  } const cases[] = {
      {"rotated", [](KGraphicSDL *p) { p->blitAlphaRectFx(0, 0, 8, 8, 0, 0, 0, 1, 0.5f); }},
      {"matrix", [](KGraphicSDL *p) { p->blitMatrixAlpha(0, 0, 8, 8, 1, 0, 0, 0, 1, 0, 0.5f); }},
      {"quad colours",
       [](KGraphicSDL *p) {
         // The arguments are the source rectangle, six matrix numbers (the identity here), four
         // destination points and one colour, whose last value is the alpha under test.
         p->blitQuadColours(0, 0, 8, 8, 1, 0, 0, 0, 1, 0, 0, 0, 8, 0, 8, 8, 0, 8, 1, 1, 1, 0.5f);
       }},
      {"arbitrary quad", [](KGraphicSDL *p) { p->blitArbitraryQuadAlpha(0, 0, 8, 8, 0, 0, 8, 8, 0.5f, 0); }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    KGraphicSDL *p = solid(8, 8, WHITE);
    KGraphicSDL *t = target(24, 8, BLACK);
    c.alphaBlit(p);
    EXPECT_EQ(p->getBlitColourBytes()[3], 255);
    p->blitRect(0, 0, 8, 8, 8, 0);
    p->blitArbitraryQuad(0, 0, 8, 0, 8, 8, 0, 8, 16, 0, 24, 0, 24, 8, 16, 8);
    Pixels px = read(t);
    EXPECT_NEAR(redOf(px.at(4, 4)), 127, 2);
    EXPECT_EQ(px.at(12, 4), WHITE);
    EXPECT_EQ(px.at(20, 4), WHITE);
  }
}

// NaN is among the zooms because it compares false with everything: a test for zoom <= 0 alone
// would let it through, and its corners would then have no usable position.
TEST_F(DrawTest, NothingIsDrawnWithoutZoomOrAlpha) {
  struct Case {
    float zoom, alpha;
  } const cases[] = {{0, 1}, {-1, 1}, {1, 0}, {1, -0.5f}, {NAN, 1}};
  KGraphicSDL *p = solid(8, 8, WHITE);
  // An alpha of 0.8 is exactly 204 of 255. A value other than 255 makes it visible if a blit that
  // draws nothing still resets or overwrites the picture's alpha on its way out.
  p->setBlitColor(1, 1, 1, 0.8f);
  for (const Case &c : cases) {
    KGraphicSDL *t = target(16, 16);
    p->blitAlphaRectFx(0, 0, 8, 8, 0, 0, 0, c.zoom, c.alpha);
    p->blitAlphaRectFxFScaled(0, 0, 8, 8, 0, 0, 0, c.zoom, 1, c.alpha);
    EXPECT_TRUE(covered(read(t)).empty()) << c.zoom << " " << c.alpha;
    EXPECT_EQ(p->getBlitColourBytes()[3], 204) << "alpha byte unchanged";
  }
  KGraphicSDL *t = target(16, 16);
  p->blitMatrixAlpha(0, 0, 8, 8, 1, 0, 0, 0, 1, 0, 0);
  p->blitQuadColours(0, 0, 8, 8, 1, 0, 0, 0, 1, 0, 0, 0, 8, 0, 8, 8, 0, 8, 1, 1, 1, 0);
  p->blitArbitraryQuadAlpha(0, 0, 8, 8, 0, 0, 8, 8, 0, 0);
  EXPECT_TRUE(covered(read(t)).empty());
}

TEST_F(DrawTest, ClipRectLimitsDrawing) {
  KGraphicSDL *p = solid(64, 64, WHITE);
  KGraphicSDL *t = target(64, 64);
  // The far edges have fractions on purpose: both 24.9 and 24.5 end at 24, so column 24 and row 24
  // stay clear. Rounding 24.9 to the nearest whole number would let column 24 through.
  window->setClipRect(true, 8, 8, 24.9f, 24.5f);
  p->blitRect(0, 0, 64, 64, 0, 0);
  window->setClipRect(false, 0, 0, 0, 0);
  Box b = covered(read(t));
  EXPECT_EQ(b.x0, 8);
  EXPECT_EQ(b.y0, 8);
  EXPECT_EQ(b.x1, 24);
  EXPECT_EQ(b.y1, 24);
}

// The transform here scales by 2 and then moves by (10, 20), so the 4 x 4 picture at the origin
// covers (10, 20) to (18, 28).
TEST_F(DrawTest, WindowTransformMovesBlitsAndRectsButNotLines) {
  KGraphicSDL *p = solid(4, 4, WHITE);
  KGraphicSDL *t = target(64, 64);
  window->setTransform(10, 20, 0, 2, false);
  p->blitRect(0, 0, 4, 4, 0, 0);
  window->resetTransform();
  Box b = covered(read(t));
  EXPECT_EQ(b.x0, 10);
  EXPECT_EQ(b.y0, 20);
  EXPECT_EQ(b.x1, 18);
  EXPECT_EQ(b.y1, 28);

  t = target(64, 64);
  window->setTransform(10, 20, 0, 2, false);
  p->drawRect(0, 0, 4, 4, 1, 0, 0, 1);
  // Drawn under the same transform as the rectangle, the line still appears at its own
  // coordinates: green at (2, 1), while the rectangle moves to (10, 20).
  p->drawLine(0, 1, 4, 1, 0, 1, 0, 1);
  window->resetTransform();
  Pixels px = read(t);
  EXPECT_EQ(px.at(2, 1), GREEN);
  EXPECT_EQ(px.at(10, 20), RED);
  EXPECT_EQ(px.at(17, 27), RED);
  EXPECT_EQ(px.at(18, 27), CLEAR);

  // A pushed scale acts before the translation below it; popping restores it.
  t = target(64, 64);
  window->setTransform(10, 20, 0, 1, false);
  KMatrix4 scale;
  scale.setScale(2, 2, 1);
  // With the scale acting first, local (1, 1) becomes (2, 2) and then (12, 22), and the far corner
  // (5, 5) becomes (20, 30). In the other order the near corner would be 2 x (11, 21) = (22, 42).
  window->pushTransform(scale);
  p->blitRect(0, 0, 4, 4, 1, 1);
  window->popTransform();
  // Drawn after the pop, so the scale is gone but the translation remains: (40, 40) goes to (50,
  // 60) and the picture is 4 pixels wide again, ending at x 54. Its last row is 63, the target's
  // last, which is why the clear pixel is sampled there.
  p->blitRect(0, 0, 4, 4, 40, 40);
  window->resetTransform();
  px = read(t);
  EXPECT_EQ(px.at(12, 22), WHITE);
  EXPECT_EQ(px.at(19, 29), WHITE);
  EXPECT_EQ(px.at(20, 30), CLEAR);
  EXPECT_EQ(px.at(50, 60), WHITE);
  EXPECT_EQ(px.at(54, 64 - 1), CLEAR);
}

TEST_F(DrawTest, DrawRectUnderAMirroringTransformStillFills) {
  KGraphicSDL *p = picture();
  KGraphicSDL *t = target(32, 32);
  KMatrix4 mirror;
  mirror.setScale(-1, 1, 1);
  window->setTransform(20, 0, 0, 1, false);
  window->pushTransform(mirror);
  // The mirror and the move take x to 20 - x, so the left side 0 lands at 20 and the right side 8
  // at 12. The corners reach the fill in reversed order, and a width taken as right minus left
  // would be -8.
  p->drawRect(0, 0, 8, 8, 1, 1, 1, 1);
  window->popTransform();
  window->resetTransform();
  Box b = covered(read(t));
  EXPECT_EQ(b.x0, 12);
  EXPECT_EQ(b.x1, 20);
}

// A filled rectangle gives what SDL's own blend of the colour gives, over a
// half-clear background where copying and blending part: copied straight
// only where the two agree.
TEST_F(DrawTest, DrawRectMatchesSdlsBlendAtEveryOpacity) {
  // The ground's alpha is 0x80, so copying and blending differ in alpha as well as in colour. At
  // opacity 0.5 a copy would leave alpha near 127, while blending leaves about 127 + 128 x 128 /
  // 255 = 191. The opacity 0.999 tries the edge of what counts as opaque.
  const uint32_t background = 0x80306090u;
  KGraphicSDL *p = picture();
  SDL_Renderer *r = window->getRenderer();
  for (float alpha : {1.0f, 0.999f, 0.5f, 0.2f, 0.0f}) {
    KGraphicSDL *drawn = target(8, 8, background);
    p->drawRect(0, 0, 8, 8, 0.8f, 0.4f, 0.1f, alpha);
    const uint32_t got = read(drawn).at(3, 3);
    // The returned pointer is not kept here: the renderer now draws into this new target, and it
    // is fetched below as the last entry of the fixture's picture list. Making another picture in
    // between would break that.
    target(8, 8, background);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, kColourToByte(0.8f), kColourToByte(0.4f), kColourToByte(0.1f),
                           kColourToByte(alpha));
    SDL_RenderFillRect(r, nullptr);
    KGraphicSDL *blended = pictures.back();
    EXPECT_EQ(got, read(blended).at(3, 3)) << "alpha " << alpha;
  }
}

// An opaque rectangle over the whole target is drawn as a clear, which
// passes over the viewport and the clip: it must still colour only what the
// viewport, the clip and the rectangle leave.
struct FillCase {
  // The corners are in the units the draw call takes, before scale, while the expected box is in
  // target pixels. In the viewport case the rectangle starts at the viewport's origin (4, 4) and
  // is cut at 4 + 8 = 12.
  const char *name;
  float x1, y1, x2, y2;
  SDL_Rect viewport; // w 0: the whole target
  SDL_Rect clip;     // w 0: none
  float scale;
  Box expected;
};

TEST_F(DrawTest, OpaqueDrawRectColoursOnlyTheRectangleTheViewportAndTheClipLeave) {
  const FillCase cases[] = {
      {"whole target", 0, 0, 16, 16, {0, 0, 0, 0}, {0, 0, 0, 0}, 1, {0, 0, 16, 16}},
      {"past the target", -5, -5, 30, 30, {0, 0, 0, 0}, {0, 0, 0, 0}, 1, {0, 0, 16, 16}},
      {"a row short", 0, 0, 16, 15, {0, 0, 0, 0}, {0, 0, 0, 0}, 1, {0, 0, 16, 15}},
      {"clipped", 0, 0, 16, 16, {0, 0, 0, 0}, {2, 3, 8, 9}, 1, {2, 3, 10, 12}},
      {"in a viewport", 0, 0, 16, 16, {4, 4, 8, 8}, {0, 0, 0, 0}, 1, {4, 4, 12, 12}},
      {"scaled to the whole target", 0, 0, 8, 8, {0, 0, 0, 0}, {0, 0, 0, 0}, 2, {0, 0, 16, 16}},
      {"scaled short", 0, 0, 8, 7, {0, 0, 0, 0}, {0, 0, 0, 0}, 2, {0, 0, 16, 14}},
  };
  KGraphicSDL *p = picture();
  SDL_Renderer *r = window->getRenderer();
  for (const FillCase &c : cases) {
    SCOPED_TRACE(c.name);
    KGraphicSDL *t = target(16, 16);
    // SDL applies the render scale to viewport and clip rectangles too. No case combines a scale
    // of 2 with either of them, so the expected boxes can be read straight from the table; a new
    // case that combines them has to allow for it.
    SDL_RenderSetScale(r, c.scale, c.scale);
    if (c.viewport.w)
      SDL_RenderSetViewport(r, &c.viewport);
    if (c.clip.w)
      SDL_RenderSetClipRect(r, &c.clip);
    p->drawRect(c.x1, c.y1, c.x2, c.y2, 1, 0, 0, 1);
    // These settings belong to the renderer and not to the rectangle, so they are undone before
    // the read-back, which would otherwise be limited to the viewport.
    SDL_RenderSetClipRect(r, nullptr);
    SDL_RenderSetViewport(r, nullptr);
    SDL_RenderSetScale(r, 1, 1);
    const Pixels px = read(t);
    const Box b = covered(px);
    EXPECT_EQ(b.x0, c.expected.x0);
    EXPECT_EQ(b.y0, c.expected.y0);
    EXPECT_EQ(b.x1, c.expected.x1);
    EXPECT_EQ(b.y1, c.expected.y1);
    // An empty box still holds its start values, and using 1 << 30 as a pixel index would read far
    // outside the data.
    if (!b.empty()) {
      EXPECT_EQ(px.at(b.x0, b.y0), RED);
    }
  }
}

TEST_F(DrawTest, DrawQuadGivesEachCornerItsColour) {
  KGraphicSDL *p = picture();
  KGraphicSDL *t = target(32, 32);
  // Points go around; colours go to the corners in vertex order, so the third
  // colour belongs to the fourth point.
  p->drawQuad(0, 0, 32, 0, 32, 32, 0, 32, 1, 0, 0, 1, 0, 1, 0, 1, 0, 0, 1, 1, 1, 1, 1, 1);
  Pixels px = read(t);
  // Samples are taken one pixel in from the corners. There the neighbours' colours already mix in
  // by about 5 percent each (1.5 / 32), so the checks are bounds such as above 200 and below 60,
  // not exact colours.
  uint32_t tl = px.at(1, 1), tr = px.at(30, 1), br = px.at(30, 30), bl = px.at(1, 30);
  EXPECT_GT(redOf(tl), 200);
  EXPECT_LT(greenOf(tl), 60);
  EXPECT_GT(greenOf(tr), 200);
  EXPECT_LT(redOf(tr), 60);
  EXPECT_GT(blueOf(bl), 200);
  EXPECT_LT(redOf(bl), 60);
  EXPECT_GT(redOf(br), 200);
  EXPECT_GT(greenOf(br), 200);
  EXPECT_GT(blueOf(br), 200);

  t = target(32, 32);
  p->drawQuad(0, 0, 32, 0, 32, 32, 0, 32, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 1, 1, 1, 1, 1, 1);
  p->drawTriangleQuad(0, 0, 32, 0, 32, 32, 0, 32, 1, 1, 1, 0);
  EXPECT_TRUE(covered(read(t)).empty()) << "a transparent first colour draws nothing";
}

TEST_F(DrawTest, AlphaModeZeroDrawsAdditively) {
  KGraphicSDL *p = solid(8, 8, RED);
  KGraphicSDL *t = target(24, 8, argb(255, 0, 128, 0));
  // Adding red to the ground (0, 128, 0) gives (255, 128, 0), while ordinary blending of the
  // opaque red replaces the green. One pixel therefore tells which mode was in use.
  p->setAlphaMode(0);
  p->blitRect(0, 0, 8, 8, 0, 0);
  p->setAlphaMode(5); // keeps additive
  p->blitRect(0, 0, 8, 8, 8, 0);
  p->setAlphaMode(1);
  p->blitRect(0, 0, 8, 8, 16, 0);
  Pixels px = read(t);
  EXPECT_EQ(px.at(4, 4), argb(255, 255, 128, 0));
  EXPECT_EQ(px.at(12, 4), argb(255, 255, 128, 0));
  EXPECT_EQ(px.at(20, 4), RED);
}

TEST_F(DrawTest, PictureWithoutTextureDrawsItsColour) {
  KGraphicSDL *p = picture();
  p->setBlitColor(0, 0, 1, 1);
  KGraphicSDL *t = target(32, 32);
  // With no texture to sample, the source rectangle still gives the size: 8 x 8 at (4, 4) fills up
  // to pixel 11 in the blit colour and leaves 12 clear.
  p->blitRect(0, 0, 8, 8, 4, 4);
  p->blitAlphaRectFx(0, 0, 8, 8, 20, 20, 0, 1, 1);
  Pixels px = read(t);
  EXPECT_EQ(px.at(4, 4), BLUE);
  EXPECT_EQ(px.at(11, 11), BLUE);
  EXPECT_EQ(px.at(12, 12), CLEAR);
  EXPECT_EQ(px.at(27, 27), BLUE);
}

TEST_F(DrawTest, ArbitraryQuadsMapSourceCornersToDestinationCorners) {
  KGraphicSDL *p = quadrants(16);
  KGraphicSDL *t = target(16, 16);
  // Destination corners run the other way round: a mirror image.
  p->blitArbitraryQuad(0, 0, 16, 0, 16, 16, 0, 16, 16, 0, 0, 0, 0, 16, 16, 16);
  Pixels px = read(t);
  EXPECT_EQ(px.at(2, 2), GREEN);
  EXPECT_EQ(px.at(13, 2), RED);
  EXPECT_EQ(px.at(2, 13), WHITE);
  EXPECT_EQ(px.at(13, 13), BLUE);

  // Source top-left, top-right, bottom-right, bottom-left onto points turned a
  // quarter clockwise.
  t = target(16, 16);
  // The four numbers after the points are the colour (0, 0, 0, 1). The picture still comes out in
  // its own red, green, white and blue, so the colour part does not tint this blit; its alpha is
  // what counts.
  p->blitQuadColours(0, 0, 16, 16, 1, 0, 0, 0, 1, 0, 16, 0, 16, 16, 0, 16, 0, 0, 0, 0, 0, 1);
  px = read(t);
  EXPECT_EQ(px.at(13, 2), RED);
  EXPECT_EQ(px.at(13, 13), GREEN);
  EXPECT_EQ(px.at(2, 13), WHITE);
  EXPECT_EQ(px.at(2, 2), BLUE);

  t = target(16, 16);
  // The destination is 16 x 8, half the source's height, and the last argument flips it
  // vertically: the blue bottom-left quarter appears at the top left, and y 9 lies below the quad.
  p->blitArbitraryQuadAlpha(0, 0, 16, 16, 0, 0, 16, 8, 1, 0, false, true);
  px = read(t);
  EXPECT_EQ(px.at(2, 1), BLUE);
  EXPECT_EQ(px.at(13, 6), GREEN);
  EXPECT_EQ(px.at(2, 9), CLEAR);
}

TEST_F(DrawTest, BlitMatrixTakesOneColourPerCorner) {
  KGraphicSDL *p = solid(16, 16, WHITE);
  KGraphicSDL *t = target(32, 32);
  const float red[4] = {1, 0, 0, 1}, green[4] = {0, 1, 0, 1}, blue[4] = {0, 0, 1, 1},
              white[4] = {1, 1, 1, 1};
  // The corner colours replace the picture's colour and are not multiplied by it: with this half
  // grey mixed in, no channel could pass the checks for more than 200.
  p->setBlitColor(0.5f, 0.5f, 0.5f, 0.5f);
  // The six matrix numbers are two rows, so x becomes x + 8 and y becomes y + 8. The colours go to
  // top left, top right, bottom left and bottom right: blue belongs to (8, 23) and white to (23,
  // 23).
  p->blitMatrix(0, 0, 16, 16, 1, 0, 8, 0, 1, 8, 1, red, green, blue, white);
  Pixels px = read(t);
  EXPECT_GT(redOf(px.at(8, 8)), 200);
  EXPECT_GT(greenOf(px.at(23, 8)), 200);
  EXPECT_GT(blueOf(px.at(8, 23)), 200);
  EXPECT_GT(greenOf(px.at(23, 23)), 200);
  EXPECT_GT(redOf(px.at(23, 23)), 200);
  EXPECT_EQ(px.at(7, 7), CLEAR);
  EXPECT_EQ(p->getBlitColourBytes()[0], 127) << "the picture's colour stays";

  t = target(32, 32);
  p->blitMatrix(0, 0, 16, 16, 1, 0, 8, 0, 1, 8, 0, red, green, blue, white);
  // A single missing corner colour drops the whole draw, just as the zero alpha does in the call
  // before it.
  p->blitMatrix(0, 0, 16, 16, 1, 0, 8, 0, 1, 8, 1, red, nullptr, blue, white);
  EXPECT_TRUE(covered(read(t)).empty());

  // The matrix scales the rectangle's local corners.
  t = target(32, 32);
  p->resetBlitColor();
  // Each coordinate becomes 2 x value + 1, so the local corners 0 and 4 land at 1 and 9.
  p->blitMatrixAlpha(0, 0, 4, 4, 2, 0, 1, 0, 2, 1, 1);
  Box b = covered(read(t));
  EXPECT_EQ(b.x0, 1);
  EXPECT_EQ(b.y0, 1);
  EXPECT_EQ(b.x1, 9);
  EXPECT_EQ(b.y1, 9);
}

TEST_F(DrawTest, VertexStripsDrawWithTheirOwnColours) {
  KGraphicSDL *p = solid(16, 16, WHITE);
  p->setBlitColor(0, 0, 0, 0); // not used by vertex lists
  KVertexListSDL *list = static_cast<KVertexListSDL *>(createKVertexList());
  list->resize(4);
  // Strip order goes across and then down, so vertices 0, 1, 2 and 1, 2, 3 form the two triangles.
  // Since the rectangle is as large as the picture, the same numbers serve as texture coordinates,
  // which are given in texels.
  const float xy[4][2] = {{0, 0}, {16, 0}, {0, 16}, {16, 16}};
  for (int i = 0; i < 4; i++) {
    list->setPosition(i, xy[i][0], xy[i][1]);
    list->setTexCoord(i, p, xy[i][0], xy[i][1]);
    list->setColor(i, 1, 0, 0, 1);
  }
  KGraphicSDL *t = target(32, 32);
  window->setTransform(0, 4, 0, 1, false);
  // The list's matrix and the window transform add up: 8 across from the first, 4 down from the
  // second. The last vertex (16, 16) thus ends at (24, 20), which are entries 6 and 7 of the flat
  // x, y list of screen positions.
  p->drawVertexList(list, 1, 0, 8, 0, 1, 0);
  window->resetTransform();
  Pixels px = read(t);
  Box b = covered(px);
  EXPECT_EQ(b.x0, 8);
  EXPECT_EQ(b.y0, 4);
  EXPECT_EQ(b.x1, 24);
  EXPECT_EQ(b.y1, 20);
  EXPECT_EQ(px.at(15, 11), RED);
  EXPECT_FLOAT_EQ(list->getScreenPositions()[6], 24.0f);
  EXPECT_FLOAT_EQ(list->getScreenPositions()[7], 20.0f);

  // Two vertices make no triangle.
  t = target(32, 32);
  list->resize(2);
  p->drawVertexList(list, 1, 0, 0, 0, 1, 0);
  p->drawVertexList(nullptr, 1, 0, 0, 0, 1, 0);
  EXPECT_TRUE(covered(read(t)).empty());
  delete list;
}

TEST_F(DrawTest, StubbedBlitsLogAndDrawThroughTheRotatedBlit) {
  KGraphicSDL *p = solid(4, 4, WHITE);
  KGraphicSDL *t = target(32, 8);
  // The capture has to exist before the calls, because their messages are checked. Each blit goes
  // to its own 8-pixel column, so the pixels show separately which of them also draw.
  LogCapture log;
  p->blitRectF(0, 0, 4, 4, 0.0f, 0.0f);
  p->blitSplicedAlphaRectFxFWrapper(0, 0, 4, 4, 8, 0, 0, 1, 1);
  p->blitSplicedRectFxFWrapper(0, 0, 4, 4, 16, 0, 0, 1);
  p->blitRectFx(0, 0, 4, 4, 24, 0, 0, 1);
  p->plotPixel(1, 1, 1, 1, 1, 1);
  Pixels px = read(t);
  EXPECT_TRUE(log.has("!!!KGraphicSDL::blitRectF stub."));
  EXPECT_TRUE(log.has("!!!KGraphicSDL::blitSplicedAlphaRectFxF stub."));
  EXPECT_TRUE(log.has("!!!KGraphicSDL::blitSplicedRectFxF stub."));
  EXPECT_TRUE(log.has("!!!KGraphicSDL::blitRectFx stub."));
  EXPECT_TRUE(log.has("!!!KGraphicSDL::plotPixel stub."));
  EXPECT_EQ(px.at(1, 1), WHITE);
  EXPECT_EQ(px.at(9, 1), WHITE);
  EXPECT_EQ(px.at(17, 1), CLEAR) << "the spliced plain blit draws nothing";
  EXPECT_EQ(px.at(25, 1), WHITE);
}

} // namespace

namespace {

// Two bands of a sliced picture in one strip, as the nine-slice builds it:
// left to right along rows 0 and 1, then right to left along rows 1 and 2.
// The cut columns and rows fall between pixels.
TEST_F(DrawTest, SlicedStripBandsMeetWithoutSeams) {
  KGraphicSDL *p = pictureFrom(32, 32, [](int x, int) { return x < 24 ? RED : GREEN; });
  KVertexListSDL *list = static_cast<KVertexListSDL *>(createKVertexList());
  list->resize(16);
  const float columns[4] = {0, 5.5f, 20.3f, 50.6f}, texColumns[4] = {0, 8, 16, 32};
  const float rows[3] = {0, 7.4f, 30}, texRows[3] = {0, 8, 32};
  for (int i = 0; i < 16; i++) {
    // Vertices 0 to 7 run left to right over rows 0 and 1, and 8 to 15 run right to left over rows
    // 1 and 2. Vertex 7 and vertex 8 are both row 1, column 3, so the triangles joining the bands
    // have no area and draw nothing.
    int band = i / 8, row = band + i % 2, column = band == 0 ? (i % 8) / 2 : 3 - (i % 8) / 2;
    list->setPosition(i, columns[column], rows[row]);
    list->setTexCoord(i, p, texColumns[column], texRows[row]);
    list->setColor(i, 1, 1, 1, 1);
  }
  KGraphicSDL *t = target(64, 32);
  p->drawVertexList(list, 1, 0, 0, 0, 1, 0);
  Pixels px = read(t);
  // The leftmost green pixel of a row, or -1 if there is none, which fails the lower bound below.
  // Row 3 lies in the upper band and row 20 in the lower one, as the cut is at 7.4.
  auto firstGreen = [&px](int y) {
    for (int x = 0; x < px.w; x++)
      if (px.at(x, y) == GREEN)
        return x;
    return -1;
  };
  int top = firstGreen(3), bottom = firstGreen(20);
  // Texel 24 lands at 20.3 + 8 x 30.3 / 16 = 35.45.
  EXPECT_GE(top, 35);
  EXPECT_LE(top, 36);
  EXPECT_EQ(bottom, top) << "the right column starts at one x in both bands";
  delete list;
}

} // namespace

namespace {

// A picture of one colour is drawn as a fill in software: it must land on
// the pixels, and in the colours, its textured draw gives. The second
// picture differs in one texel the draws never reach, so it stays textured.
TEST_F(DrawTest, APlainPictureDrawsAsItsTexturedTwin) {
  const uint32_t tone = argb(255, 200, 120, 40);
  KGraphicSDL *plain = solid(16, 16, tone);
  KGraphicSDL *twin = pictureFrom(16, 16, [tone](int x, int y) {
    return x == 15 && y == 15 ? BLUE : tone;
  });
  EXPECT_TRUE(plain->isUniform());
  EXPECT_FALSE(twin->isUniform());
  KVertexListSDL *list = static_cast<KVertexListSDL *>(createKVertexList());
  list->resize(4);
  // A slanted quad without a single upright or level side, so coverage is tested along edges that
  // cross pixels at different fractions.
  const float xy[4][2] = {{3, 2}, {27, 6}, {1, 25}, {30, 29}};
  for (int i = 0; i < 4; i++) {
    list->setPosition(i, xy[i][0], xy[i][1]);
    list->setColor(i, 1.0f, 0.5f, 0.25f, 0.6f);
  }
  const uint32_t ground = argb(255, 20, 90, 160);
  Pixels drawn[2], turned[2];
  KGraphicSDL *pictures[2] = {plain, twin};
  for (int k = 0; k < 2; k++) {
    // Both pictures share one list, but texture coordinates are set against a given picture and so
    // are set again for each. They stay between 0 and 8, away from the twin's odd texel at (15,
    // 15).
    for (int i = 0; i < 4; i++)
      list->setTexCoord(i, pictures[k], (float)(i & 1) * 8, (float)(i >> 1) * 8);
    KGraphicSDL *t = target(40, 40, ground);
    pictures[k]->drawVertexList(list, 1, 0, 0, 0, 1, 0);
    drawn[k] = read(t);
    t = target(40, 40, ground);
    pictures[k]->blitAlphaRectFx(0, 0, 8, 8, 24, 24, 30, 1.5f, 0.5f);
    turned[k] = read(t);
  }
  // A turned picture is one turned copy, its plain twin a fill of the same
  // triangles: they agree within a pixel.
  std::string where;
  EXPECT_TRUE(sameWithin(turned[0], turned[1], ground, 1, true, where)) << where;
  int covered = 0;
  for (int y = 0; y < 40; y++)
    for (int x = 0; x < 40; x++) {
      const uint32_t a = drawn[0].at(x, y), b = drawn[1].at(x, y);
      // Coverage has to agree exactly, pixel by pixel. Only the blended colour may differ, by up
      // to 2 a channel, since fill and textured draw round separately.
      EXPECT_EQ(a == ground, b == ground) << x << ", " << y;
      EXPECT_LE(std::abs(redOf(a) - redOf(b)), 2) << x << ", " << y;
      EXPECT_LE(std::abs(greenOf(a) - greenOf(b)), 2) << x << ", " << y;
      EXPECT_LE(std::abs(blueOf(a) - blueOf(b)), 2) << x << ", " << y;
      covered += a != ground;
    }
  // Two blank results would agree as well, so a minimum is needed. The quad's area is about 607
  // pixels.
  EXPECT_GT(covered, 400);
  delete list;
}

// A long translucent strip of a plain picture, as a path's band is drawn:
// its rows are joined where its triangles meet, yet every pixel must be
// blended as often as the textured twin blends it, once along the band and
// twice where the band crosses or folds back over itself.
TEST_F(DrawTest, APlainStripBlendsAsItsTexturedTwinWhereItOverlapsItself) {
  const uint32_t tone = argb(255, 255, 255, 255);
  KGraphicSDL *plain = solid(16, 16, tone);
  KGraphicSDL *twin = pictureFrom(16, 16, [tone](int x, int y) { return x == 15 && y == 15 ? BLUE : tone; });
  // Each strip as pairs of corners, (x, y) twice per pair.
  std::vector<float> eight, zigzag;
  // Half a figure of eight and a little more: the band passes its middle twice.
  for (int i = 0; i < 60; i++) {
    // The curve is at its middle (48, 36) for s = 0 and for s = pi. Running from -0.6 to pi + 0.6
    // takes the band through both, so it really crosses itself there.
    const double s = -0.6 + (M_PI + 1.2) * i / 59.0;
    const double cx = 48 + 30 * std::sin(s), cy = 36 + 20 * std::sin(s) * std::cos(s);
    // The derivative of the curve, used to step 4 pixels to either side at a right angle. It has
    // no zero: where cos(s) is 0, cos(2s) is -1, so the division by its length is sound.
    const double tx = 30 * std::cos(s), ty = 20 * std::cos(2 * s), along = std::hypot(tx, ty);
    for (double r : {4.0, -4.0}) {
      eight.push_back((float)(cx - r * ty / along));
      eight.push_back((float)(cy + r * tx / along));
    }
  }
  // Out to the right and straight back over the last stretch.
  for (float x : {10.0f, 30.5f, 60.25f, 35.75f, 20.0f})
    for (float y : {20.0f, 40.0f}) {
      // Each pair leans by 6 pixels from top to bottom. The way back from x 60.25 to 20 over a
      // height of 20 covers about 805 pixels a second time, well above the 300 asked for.
      zigzag.push_back(x + (y - 20.0f) * 0.3f);
      zigzag.push_back(y);
    }
  struct Case {
    const char *name;
    const std::vector<float> *corners;
    int twice; // at least this many pixels blended twice
  } cases[] = {{"figure of eight", &eight, 30}, {"folded back", &zigzag, 300}};
  const uint32_t ground = argb(255, 20, 90, 160);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    KVertexListSDL *list = static_cast<KVertexListSDL *>(createKVertexList());
    const int count = (int)c.corners->size() / 2;
    list->resize(count);
    for (int i = 0; i < count; i++) {
      list->setPosition(i, (*c.corners)[2 * (size_t)i], (*c.corners)[2 * (size_t)i + 1]);
      list->setColor(i, 1.0f, 0.0f, 0.0f, 0.5f);
    }
    Pixels drawn[2];
    KGraphicSDL *pictures[2] = {plain, twin};
    for (int k = 0; k < 2; k++) {
      for (int i = 0; i < count; i++)
        list->setTexCoord(i, pictures[k], (float)(i & 1) * 8, 4);
      KGraphicSDL *t = target(96, 72, ground);
      pictures[k]->drawVertexList(list, 1, 0, 0, 0, 1, 0);
      drawn[k] = read(t);
    }
    delete list;
    // SDL's triangles drop the fractions of their corners, the rows keep
    // them: a pixel may differ only beside an edge of the band.
    const Pixels &twinPx = drawn[1];
    // True if a neighbour, clamped to the 96 x 72 target, has another red. The strip has one
    // colour, so red changes exactly where the number of blends changes: at the band's outline and
    // at the outline of its overlap.
    auto onEdge = [&twinPx](int x, int y) {
      for (int dy = -1; dy <= 1; dy++)
        for (int dx = -1; dx <= 1; dx++) {
          const int nx = std::min(95, std::max(0, x + dx)), ny = std::min(71, std::max(0, y + dy));
          if (redOf(twinPx.at(nx, ny)) != redOf(twinPx.at(x, y)))
            return true;
        }
      return false;
    };
    int once = 0, twice = 0, apart = 0;
    for (int y = 0; y < 72; y++)
      for (int x = 0; x < 96; x++) {
        const uint32_t a = drawn[0].at(x, y), b = drawn[1].at(x, y);
        const int d = std::max({std::abs(redOf(a) - redOf(b)), std::abs(greenOf(a) - greenOf(b)),
                                std::abs(blueOf(a) - blueOf(b))});
        // Differences beside an edge are excused, those inside an area are not. A triangle seam
        // blended twice by one picture alone would therefore be counted here.
        apart += d > 2 && !onEdge(x, y);
        // Red at half over the ground is about 137 once, 195 twice.
        once += redOf(a) > 120 && redOf(a) < 160;
        twice += redOf(a) > 180;
      }
    EXPECT_EQ(apart, 0);
    EXPECT_GT(once, 150) << "the band";
    EXPECT_GT(twice, c.twice) << "where it overlaps";
  }
}

// Drawn to the window, a plain translucent strip is blended straight into
// the window's surface: it must give SDL's blended fill of a picture
// target exactly, within the viewport and the clip rectangle.
TEST_F(DrawTest, APlainStripOnTheWindowBlendsAsSdlFillsIt) {
  KGraphicSDL *plain = solid(16, 16, WHITE);
  KVertexListSDL *list = static_cast<KVertexListSDL *>(createKVertexList());
  const int pairs = 40;
  list->resize(2 * pairs);
  for (int i = 0; i < pairs; i++) {
    const double s = -0.6 + (M_PI + 1.2) * i / (pairs - 1.0);
    const double cx = 32 + 20 * std::sin(s), cy = 30 + 14 * std::sin(s) * std::cos(s);
    for (int side = 0; side < 2; side++) {
      list->setPosition(2 * i + side, (float)(cx + (side ? 3.5 : -3.5) * std::cos(s)), (float)(cy + (side ? 3.5 : -3.5)));
      list->setColor(2 * i + side, 0.9f, 0.3f, 0.1f, 0.45f);
      list->setTexCoord(2 * i + side, plain, (float)side * 8, 4);
    }
  }
  SDL_Renderer *r = window->getRenderer();
  const uint32_t ground = argb(255, 20, 90, 160);
  struct Case {
    const char *name;
    SDL_Rect viewport, clip; // clip empty: none
  } cases[] = {{"whole window", {0, 0, 64, 64}, {0, 0, 0, 0}},
               {"offset viewport", {5, 3, 50, 58}, {0, 0, 0, 0}},
               {"clipped", {0, 0, 64, 64}, {10, 12, 30, 20}}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Pixels drawn[2];
    for (int k = 0; k < 2; k++) {
      // The first pass draws to the window itself and the second to a picture target of the same
      // size, with the same calls for both, so a difference can come only from where the strip is
      // drawn.
      if (k == 0)
        SDL_SetRenderTarget(r, nullptr);
      else
        target(64, 64);
      SDL_RenderSetViewport(r, nullptr);
      SDL_RenderSetClipRect(r, nullptr);
      SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(r, 20, 90, 160, 255);
      SDL_RenderClear(r);
      SDL_RenderSetViewport(r, &c.viewport);
      if (c.clip.w > 0)
        SDL_RenderSetClipRect(r, &c.clip);
      plain->drawVertexList(list, 1, 0, 0, 0, 1, 0);
      // Reading with a null rectangle covers the current viewport, so the offset one of 50 x 58
      // would give only part of the 64 x 64 pixels compared below.
      SDL_RenderSetViewport(r, nullptr);
      SDL_RenderSetClipRect(r, nullptr);
      Pixels &px = drawn[k];
      px.w = px.h = 64;
      px.data.assign(64 * 64, 0);
      ASSERT_EQ(SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data.data(), 64 * 4), 0);
    }
    SDL_SetRenderTarget(r, nullptr);
    int covered = 0, apart = 0;
    for (int y = 0; y < 64; y++)
      for (int x = 0; x < 64; x++) {
        const uint32_t a = drawn[0].at(x, y), b = drawn[1].at(x, y);
        // The top byte is masked off: a window's surface need not keep an alpha, so only red,
        // green and blue are compared.
        apart += (a & 0xffffffu) != (b & 0xffffffu);
        covered += (b & 0xffffffu) != (ground & 0xffffffu);
      }
    EXPECT_EQ(apart, 0);
    EXPECT_GT(covered, 50);
  }
  delete list;
}

TEST_F(DrawTest, WrittenPixelsDrawAndTheirPictureOnlyGrows) {
  KGraphicSDL *p = picture();
  const std::vector<uint32_t> red(6 * 4, RED), green(3 * 2, GREEN);
  ASSERT_TRUE(p->writePixels(red.data(), 6, 4));
  EXPECT_FALSE(p->writePixels(nullptr, 6, 4));
  // Neither refused call disturbs the picture: the red written first is what the blit below still
  // shows.
  EXPECT_FALSE(p->writePixels(red.data(), 0, 4));
  KGraphicSDL *t = target(16, 16);
  p->blitRect(0, 0, 6, 4, 1, 1);
  Pixels px = read(t);
  EXPECT_EQ(px.at(1, 1), RED);
  EXPECT_EQ(px.at(6, 4), RED);
  EXPECT_EQ(px.at(7, 5), CLEAR);
  // A smaller write reuses the picture and leaves the rest as it was.
  ASSERT_TRUE(p->writePixels(green.data(), 3, 2));
  EXPECT_FLOAT_EQ(p->getWidth(), 6.0f);
  EXPECT_FLOAT_EQ(p->getHeight(), 4.0f);
  t = target(16, 16);
  p->blitRect(0, 0, 6, 4, 0, 0);
  px = read(t);
  EXPECT_EQ(px.at(2, 1), GREEN);
  EXPECT_EQ(px.at(4, 3), RED);
  // Rows a pitch apart: the block of a wider array from its second column.
  std::vector<uint32_t> wide(6 * 2, RED);
  // In a 6-wide array, indices 1 and 2 are row 0 and indices 7 and 8 are row 1 of the same two
  // columns. The pitch of 6 passed below counts pixels, not bytes: from index 1 the second row
  // starts at 1 + 6 = 7. Read without it, the second row would begin with the red of index 3.
  wide[1] = wide[2] = wide[7] = wide[8] = BLUE;
  ASSERT_TRUE(p->writePixels(&wide[1], 2, 2, 6));
  t = target(16, 16);
  p->blitRect(0, 0, 3, 2, 0, 0);
  px = read(t);
  EXPECT_EQ(px.at(0, 0), BLUE);
  EXPECT_EQ(px.at(1, 1), BLUE);
  // This texel comes from the 3 x 2 green write. The blue block covers only columns 0 and 1, so
  // green here shows that the narrower write stayed within its width.
  EXPECT_EQ(px.at(2, 1), GREEN) << "left as it was";
}

} // namespace

namespace {

// Upright quads in software are filled or copied from a gradient picture
// instead of blended as triangles: each must give the triangles' pixels, in
// their colours up to rounding. The old drawing is the untextured triangles
// straight into SDL, corner colours in drawQuad's vertex order.
TEST_F(DrawTest, UprightQuadsDrawAsTheirTriangles) {
  // Points go around the quad but colours go in vertex order, so the third colour belongs to the
  // fourth point. For the opaque gradient down, the first two colours are the top side and the
  // last two the bottom.
  struct Case {
    const char *name;
    float xy[4][2];     // points around the quad
    float colour[4][4]; // drawQuad's colours, in its argument order
  };
  const float sea[4] = {0.1f, 0.3f, 0.8f, 1.0f}, sand[4] = {0.9f, 0.8f, 0.3f, 1.0f};
  const float haze[4] = {0.7f, 0.2f, 0.5f, 0.45f}, dusk[4] = {0.1f, 0.9f, 0.2f, 0.8f};
  const Case cases[] = {
      {"opaque fill", {{3.4f, 2.7f}, {37.9f, 2.7f}, {37.9f, 30.2f}, {3.4f, 30.2f}},
       {{sea[0], sea[1], sea[2], sea[3]}, {sea[0], sea[1], sea[2], sea[3]},
        {sea[0], sea[1], sea[2], sea[3]}, {sea[0], sea[1], sea[2], sea[3]}}},
      {"see-through fill past the edges", {{-5, -3}, {50, -3}, {50, 20.5f}, {-5, 20.5f}},
       {{haze[0], haze[1], haze[2], haze[3]}, {haze[0], haze[1], haze[2], haze[3]},
        {haze[0], haze[1], haze[2], haze[3]}, {haze[0], haze[1], haze[2], haze[3]}}},
      {"fill given by columns", {{30, 4}, {30, 36}, {6, 36}, {6, 4}},
       {{haze[0], haze[1], haze[2], haze[3]}, {haze[0], haze[1], haze[2], haze[3]},
        {haze[0], haze[1], haze[2], haze[3]}, {haze[0], haze[1], haze[2], haze[3]}}},
      {"opaque gradient down", {{0, 1.5f}, {40, 1.5f}, {40, 38.8f}, {0, 38.8f}},
       {{sea[0], sea[1], sea[2], sea[3]}, {sea[0], sea[1], sea[2], sea[3]},
        {sand[0], sand[1], sand[2], sand[3]}, {sand[0], sand[1], sand[2], sand[3]}}},
      {"see-through gradient past the top", {{2, -30}, {35, -30}, {35, 25}, {2, 25}},
       {{haze[0], haze[1], haze[2], haze[3]}, {haze[0], haze[1], haze[2], haze[3]},
        {dusk[0], dusk[1], dusk[2], dusk[3]}, {dusk[0], dusk[1], dusk[2], dusk[3]}}},
      {"gradient given bottom first", {{38, 33}, {4, 33}, {4, 9}, {38, 9}},
       {{sand[0], sand[1], sand[2], sand[3]}, {sand[0], sand[1], sand[2], sand[3]},
        {dusk[0], dusk[1], dusk[2], dusk[3]}, {dusk[0], dusk[1], dusk[2], dusk[3]}}},
      {"sideways gradient stays triangles", {{4, 4}, {36, 4}, {36, 36}, {4, 36}},
       {{sea[0], sea[1], sea[2], sea[3]}, {sand[0], sand[1], sand[2], sand[3]},
        {sand[0], sand[1], sand[2], sand[3]}, {sea[0], sea[1], sea[2], sea[3]}}},
  };
  const uint32_t ground = argb(255, 60, 70, 20);
  SDL_Renderer *renderer = window->getRenderer();
  KGraphicSDL *p = picture();
  for (const Case &c : cases) {
    KGraphicSDL *t = target(40, 40, ground);
    const float(*k)[4] = c.colour;
    p->drawQuad(c.xy[0][0], c.xy[0][1], c.xy[1][0], c.xy[1][1], c.xy[2][0], c.xy[2][1],
                c.xy[3][0], c.xy[3][1], k[0][0], k[0][1], k[0][2], k[0][3], k[1][0], k[1][1],
                k[1][2], k[1][3], k[2][0], k[2][1], k[2][2], k[2][3], k[3][0], k[3][1], k[3][2],
                k[3][3]);
    const Pixels fast = read(t);

    t = target(40, 40, ground);
    // Turns points listed around the quad into vertex order: vertex 2 is point 3 and vertex 3 is
    // point 2. The colours are already in vertex order, so they are taken by i and not by
    // order[i].
    const int order[4] = {0, 1, 3, 2};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; i++) {
      v[i].position = {c.xy[order[i]][0], c.xy[order[i]][1]};
      v[i].tex_coord = {0, 0};
      v[i].color = {kColourToByte(k[i][0]), kColourToByte(k[i][1]), kColourToByte(k[i][2]),
                    kColourToByte(k[i][3])};
    }
    const int indices[6] = {0, 1, 2, 1, 3, 2};
    // Geometry without a texture is blended in the renderer's draw mode, which the fast draw
    // before it may have changed, so the mode is set here again.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer, nullptr, v, 4, indices, 6);
    const Pixels old = read(t);

    int drawn = 0, worst = 0;
    for (int y = 0; y < 40; y++)
      for (int x = 0; x < 40; x++) {
        const uint32_t a = fast.at(x, y), b = old.at(x, y);
        // A pixel drawn by one way and missed by the other fails at once, with no tolerance. Only
        // the colours of pixels drawn by both are given the allowance of 2 below.
        ASSERT_EQ(a == ground, b == ground) << c.name << " at " << x << ", " << y;
        worst = std::max({worst, std::abs(redOf(a) - redOf(b)), std::abs(greenOf(a) - greenOf(b)),
                          std::abs(blueOf(a) - blueOf(b))});
        drawn += a != ground;
      }
    EXPECT_LE(worst, 2) << c.name;
    EXPECT_GT(drawn, 300) << c.name;
  }
}

TEST_F(DrawTest, TurnedBlitsMatchTheirTrianglesWithinAPixel) {
  struct Case {
    const char *name;
    float angle, zoomX, zoomY, alpha;
    bool flipH, flipV;
    float pivotX, pivotY;
    float colour[3];
  };
  const Case cases[] = {
      {"a slight turn", 7, 1, 1, 1, false, false, 0, 0, {1, 1, 1}},
      {"an eighth turn, zoomed", 45, 1.5f, 1.5f, 1, false, false, 0, 0, {1, 1, 1}},
      {"turned back, stretched", -70, 2.2f, 0.8f, 1, false, false, 3, -2, {1, 1, 1}},
      {"past a quarter, see-through", 135, 1.2f, 1.2f, 0.55f, false, false, 0, 0, {1, 1, 1}},
      {"flipped both ways", 20, 1, 1, 1, true, true, 0, 0, {1, 1, 1}},
      {"flipped across", 200, 1.3f, 1.3f, 1, true, false, 0, 0, {1, 1, 1}},
      {"mirrored by its zoom", 33, 1.4f, -1.4f, 1, false, false, 0, 0, {1, 1, 1}},
      {"tinted", -15, 1.6f, 1.6f, 0.8f, false, false, 0, 0, {0.4f, 0.9f, 0.6f}},
  };
  const uint32_t ground = argb(255, 30, 40, 50);
  // A 24 x 16 cell of a larger picture, in blocks of four texels.
  KGraphicSDL *p = pictureFrom(40, 32, [](int x, int y) {
    // Each block has its own pair of red and green, from (40, 30) up to (40 + 9 x 20, 30 + 7 x 25)
    // = (220, 205), so a block that lands in the wrong place cannot pass for another.
    return argb(255, 40 + x / 4 * 20, 30 + y / 4 * 25, (x / 4 + y / 4) % 2 ? 230 : 20);
  });
  const float x1 = 8, y1 = 4, x2 = 32, y2 = 20;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    KGraphicSDL *t = target(80, 80, ground);
    p->setBlitColor(c.colour[0], c.colour[1], c.colour[2], 1);
    p->blitAlphaRectFxFScaled(x1, y1, x2, y2, 28, 32, c.angle, c.zoomX, c.zoomY, c.alpha, c.flipH,
                              c.flipV, c.pivotX, c.pivotY);
    p->setBlitColor(1, 1, 1, 1);
    const Pixels drawn = read(t);

    // The same quad as two triangles, straight into SDL.
    t = target(80, 80, ground);
    // The distance from the rectangle's top-left corner to the pivot. For the 24-wide cell with
    // pivot 3 it is 12 + 3 = 15, so the local sides are -15 and 9, and the point that stays fixed
    // is at x 28 + 15 = 43.
    const float hw = (x2 - x1) * 0.5f + c.pivotX, hh = (y2 - y1) * 0.5f + c.pivotY;
    const float r = c.angle * 0.0174533f, co = std::cos(r), si = std::sin(r);
    float left = -hw, top = -hh, right = x2 - x1 - hw, bottom = y2 - y1 - hh;
    // A flip swaps the positions while the texture coordinates keep their order, so the picture is
    // mirrored inside the same outline.
    if (c.flipH)
      std::swap(left, right);
    if (c.flipV)
      std::swap(top, bottom);
    const float corner[4][2] = {{left, top}, {right, top}, {left, bottom}, {right, bottom}};
    const float uv[4][2] = {{x1 / 40, y1 / 32}, {x2 / 40, y1 / 32}, {x1 / 40, y2 / 32}, {x2 / 40, y2 / 32}};
    // Alpha as a byte, cut down after scaling by 255.999: 0.55 gives 140 and 0.8 gives 204.
    const float a = c.alpha >= 1.0f ? 255.0f : (float)(int)(c.alpha * 255.999f);
    SDL_Vertex v[4];
    for (int i = 0; i < 4; i++) {
      const float px = corner[i][0], py = corner[i][1];
      // Zoom first, then the turn, then the move to the pivot. With y pointing down, these signs
      // turn counter-clockwise: at 90 degrees local (1, 0) becomes (0, -1), which is upwards.
      v[i].position = {co * c.zoomX * px + si * c.zoomY * py + 28 + hw,
                       -si * c.zoomX * px + co * c.zoomY * py + 32 + hh};
      v[i].tex_coord = {uv[i][0], uv[i][1]};
      v[i].color = {kColourToByte(c.colour[0]), kColourToByte(c.colour[1]),
                    kColourToByte(c.colour[2]), (Uint8)a};
    }
    const int indices[6] = {0, 1, 2, 1, 3, 2};
    SDL_RenderGeometry(window->getRenderer(), p->getTexture(), v, 4, indices, 6);
    const Pixels reference = read(t);

    std::string where;
    // The outline within a pixel; inside, the copy scales the texels before
    // it turns them, so a texel's edge may move by one more.
    EXPECT_TRUE(sameWithin(drawn, reference, ground, 1, false, where)) << "outline " << where;
    EXPECT_TRUE(sameWithin(drawn, reference, ground, 2, true, where)) << "texels " << where;
    int covered = 0, referenceCovered = 0;
    for (int y = 0; y < 80; y++)
      for (int x = 0; x < 80; x++) {
        covered += drawn.at(x, y) != ground;
        referenceCovered += reference.at(x, y) != ground;
      }
    // The cell covers 384 pixels at zoom 1, the smallest area among the cases, so 250 leaves room
    // for edges but not for a missing triangle, which would leave about 192. The total must also
    // be within a tenth of the reference's.
    EXPECT_GT(covered, 250);
    EXPECT_NEAR(covered, referenceCovered, referenceCovered / 10);
  }
}

} // namespace
