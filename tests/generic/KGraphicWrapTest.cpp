// Mipmapped minification and texture repeat, which the engine provides itself.
#include "KGraphicTestFixture.h"

#include <cmath>

#include "KMipChain.h"
#include "KTextureWrap.h"
#include "KVertexListSDL.h"

using namespace graphictest;

namespace {

// Uses one-pixel checks because they show clearly how shrinking was done: averaged levels turn
// them grey, while picking single texels leaves pure black or white.
class MipmapTest : public PictureFixture {
protected:
  // One-pixel black and white checks.
  KGraphicSDL *checkerboard(bool mipmap) {
    writePng("checks.png", 64, 64, [](int x, int y) { return (x + y) % 2 ? WHITE : BLACK; });
    KGraphicSDL *p = picture();
    p->setTextureQuality(false);
    // Set before loading, so that the load can build the levels.
    p->setMipmap(mipmap);
    EXPECT_TRUE(p->loadPicture(path("checks.png").c_str()));
    return p;
  }

  // How many pixels of the region are neither near black nor near white.
  int greyCount(const Pixels &px, int w, int h) {
    // Counts from the top left corner and looks at red only, which is enough for a black and white
    // picture. The limits are exclusive: 61 to 194 count as grey.
    int n = 0;
    for (int y = 0; y < h; y++)
      for (int x = 0; x < w; x++) {
        int r = redOf(px.at(x, y));
        n += r > 60 && r < 195;
      }
    return n;
  }
};

TEST_F(MipmapTest, MipmappedPictureHasHalvingsDownToOnePixel) {
  KGraphicSDL *p = checkerboard(true);
  // 64 halves to 32, 16, 8, 4, 2 and 1, which makes six levels besides the picture itself.
  EXPECT_EQ(p->getMipLevelCount(), 6);
  EXPECT_STREQ(SDL_GetHint("SDL_RENDER_FILTER_MIPMAP"), "0") << "the hint is raised only around loading";
  EXPECT_EQ(checkerboard(false)->getMipLevelCount(), 0);
}

TEST_F(MipmapTest, MinifiedCheckerboardReadsGreyOnlyWithMipmaps) {
  for (bool mipmap : {true, false}) {
    SCOPED_TRACE(mipmap ? "mipmaps" : "no mipmaps");
    KGraphicSDL *p = checkerboard(mipmap);
    KGraphicSDL *t = target(8, 8);
    // Scaling is about the centre: -28 + 32 = 4, and 64 * 0.125 = 8 pixels, so the blit fills the
    // 8 x 8 target exactly and each of its 64 pixels can be counted.
    p->blitAlphaRectFxF(0, 0, 64, 64, -28, -28, 0, 0.125f, 1);
    Pixels px = read(t);
    if (mipmap)
      EXPECT_EQ(greyCount(px, 8, 8), 64);
    else
      EXPECT_EQ(greyCount(px, 8, 8), 0);
  }
}

// What counts is the final size on screen, whether the shrinking comes from the blit, the window's
// transform or a vertex list's own scale.
TEST_F(MipmapTest, LevelFollowsTheOnScreenSize) {
  KGraphicSDL *p = checkerboard(true);
  // Magnified or full size: the picture itself.
  KGraphicSDL *t = target(64, 64);
  p->blitRect(0, 0, 64, 64, 0, 0);
  EXPECT_EQ(greyCount(read(t), 64, 64), 0);
  // Shrunk by the window transform rather than the blit.
  t = target(8, 8);
  window->setTransform(0, 0, 0, 0.125f, false);
  p->blitRect(0, 0, 64, 64, 0, 0);
  // Reset before the next drawing, which would otherwise be shrunk by this transform as well.
  window->resetTransform();
  EXPECT_EQ(greyCount(read(t), 8, 8), 64);
  // Vertex lists pick their level too.
  KVertexListSDL *list = static_cast<KVertexListSDL *>(createKVertexList());
  list->resize(4);
  for (int i = 0; i < 4; i++) {
    // Bit 0 of the index selects the right side and bit 1 the bottom, giving the four corners in
    // rows. Texture coordinates are in the picture's pixels, so 64 is its far edge.
    float x = (i & 1) ? 64.0f : 0.0f, y = (i & 2) ? 64.0f : 0.0f;
    list->setPosition(i, x, y);
    list->setTexCoord(i, p, x, y);
    list->setColor(i, 1, 1, 1, 1);
  }
  t = target(16, 16);
  // The scale of 0.25 brings 64 down to 16 pixels and fills the target, so 16 * 16 = 256 grey
  // pixels are expected.
  p->drawVertexList(list, 0.25f, 0, 0, 0, 0.25f, 0);
  EXPECT_EQ(greyCount(read(t), 16, 16), 256);
  // Vertex lists are not on the fixture's list, so the test frees this one itself.
  delete list;
}

TEST(KMipChainTest, HalvingWeighsColourByAlpha) {
  // Opaque red beside transparent blue: the mean keeps red, half covered.
  const unsigned char pair[8] = {255, 0, 0, 255, 0, 0, 255, 0};
  unsigned char out[4];
  KMipChain::downsample(pair, 2, 1, 8, out, 1, 1);
  // Red is (255 * 255 + 0 * 0) / 255 = 255, and the blue of the transparent pixel has no weight.
  // Alpha is a plain mean, 127.5 rounded up to 128. Without the weights, edges of shrunk pictures
  // would take on the hidden colour.
  EXPECT_EQ(out[0], 255);
  EXPECT_EQ(out[2], 0);
  EXPECT_EQ(out[3], 128);
  // All transparent: a plain mean.
  const unsigned char clear[8] = {200, 0, 0, 0, 100, 0, 0, 0};
  KMipChain::downsample(clear, 2, 1, 8, out, 1, 1);
  // With a total alpha of 0 the weighted mean would divide by zero, so the colours are averaged
  // evenly: (200 + 100) / 2 = 150.
  EXPECT_EQ(out[0], 150);
  EXPECT_EQ(out[3], 0);
  // Odd sizes: a 3 x 3 block halves into one pixel that sees all nine.
  unsigned char block[36];
  for (int i = 0; i < 9; i++) {
    block[4 * i] = (unsigned char)(i * 30);
    block[4 * i + 1] = block[4 * i + 2] = 0;
    block[4 * i + 3] = 255;
  }
  KMipChain::downsample(block, 3, 3, 12, out, 1, 1);
  // The values run from 0 to 240 in steps of 30 and their mean is 120. Leaving out the odd row or
  // column would give a lower number.
  EXPECT_EQ(out[0], 120);
}

// The level is the rounded base-2 logarithm: 1.4 gives 0.49 and stays at 0, 1.5 gives 0.58 and
// goes to 1, 8 gives 3. It is held between 0 and the number of levels, and NaN gives 0, the
// picture itself.
TEST(KMipChainTest, LevelIsTheNearestHalving) {
  struct Case {
    float minification;
    int levels, expected;
  } const cases[] = {{0.5f, 6, 0}, {1, 6, 0},  {1.4f, 6, 0},   {1.5f, 6, 1}, {2, 6, 1},
                     {8, 6, 3},    {8, 2, 2},  {1e9f, 6, 6},   {NAN, 6, 0},  {8, 0, 0}};
  for (const Case &c : cases)
    EXPECT_EQ(KMipChain::levelFor(c.minification, c.levels), c.expected) << c.minification;
}

TEST(KMipChainTest, MinificationIsTexelsPerPixelAlongTheShrunkAxis) {
  // A 64 x 64 texture on a 16 x 32 rectangle: 4 texels per pixel across, 2 down.
  const float xy[8] = {0, 0, 16, 0, 0, 32, 16, 32};
  const float uv[8] = {0, 0, 1, 0, 0, 1, 1, 1};
  const int idx[6] = {0, 1, 2, 1, 3, 2};
  // The larger of the two ratios is returned, 64 / 16 = 4 rather than 64 / 32 = 2. The strides of
  // 8 are bytes, two floats per vertex.
  EXPECT_FLOAT_EQ(KMipChain::minification(xy, 8, uv, 8, 4, idx, 6, 64, 64), 4.0f);
  // Degenerate on screen: nothing to measure.
  const float flat[8] = {0, 0, 16, 0, 0, 0, 16, 0};
  // All corners lie on one row, so the area is 0 and dividing by it must be avoided.
  EXPECT_EQ(KMipChain::minification(flat, 8, uv, 8, 4, idx, 6, 64, 64), 0.0f);
  // There are four vertices, so index 9 is out of range and its triangle must be skipped without
  // reading it.
  const int bad[3] = {0, 1, 9};
  EXPECT_EQ(KMipChain::minification(xy, 8, uv, 8, 4, bad, 3, 64, 64), 0.0f);
}

// Uses textures of plain coloured blocks, so that the colour at a block's middle tells which part
// of the texture was shown there.
class WrapTest : public PictureFixture {
protected:
  // 32 x 16: left half red, right half blue.
  KGraphicSDL *halves() {
    return pictureFrom(32, 16, [](int x, int) { return x < 16 ? RED : BLUE; });
  }

  // The colour at the middle of each 16-pixel band along row y.
  std::vector<uint32_t> bands(const Pixels &px, int y, int count) {
    // Takes x = 8, 24, 40 and 56 for four bands, well away from the borders where rounding could
    // pick either colour.
    std::vector<uint32_t> out;
    for (int i = 0; i < count; i++)
      out.push_back(px.at(i * 16 + 8, y));
    return out;
  }
};

// A source range along x, which may lie outside the 32-pixel texture, and the colours expected in
// the four bands across the target.
struct WrapCase {
  long wrap;
  float x1, x2;
  std::vector<uint32_t> expected;
};

// With repeat, a source of -32 to 32 starts a whole texture early and shows red, blue, red, blue.
// Clamped, the part left of 0 repeats the red edge column, which gives red, red, red, blue. Only 1
// repeats here: 0 and 5 both clamp, though 5 is still returned as set.
TEST_F(WrapTest, RepeatTilesAndClampStretchesTheEdge) {
  const WrapCase cases[] = {
      {1, 0, 64, {RED, BLUE, RED, BLUE}},
      {1, -32, 32, {RED, BLUE, RED, BLUE}},
      {1, 16, 80, {BLUE, RED, BLUE, RED}},
      {0, 0, 64, {RED, BLUE, BLUE, BLUE}},
      {0, -32, 32, {RED, RED, RED, BLUE}},
      {5, 0, 64, {RED, BLUE, BLUE, BLUE}},
  };
  KGraphicSDL *p = halves();
  for (const WrapCase &c : cases) {
    SCOPED_TRACE(testing::Message() << "wrap " << c.wrap << " source " << c.x1 << ".." << c.x2);
    p->setTextureWrap(c.wrap);
    EXPECT_EQ(p->getTextureWrap(), c.wrap);
    // Stretched over 64 x 8 pixels...
    KGraphicSDL *t = target(64, 8);
    p->blitArbitraryQuadAlpha(c.x1, 0, c.x2, 16, 0, 0, 64, 8, 1, 0);
    EXPECT_EQ(bands(read(t), 4, 4), c.expected);
    // ...and at its own size through the plain blit.
    t = target(64, 16);
    p->blitRect(c.x1, 0, c.x2, 16, 0, 0);
    Pixels px = read(t);
    EXPECT_EQ(bands(px, 8, 4), c.expected);
    EXPECT_EQ(alphaOf(px.at(63, 15)), 255) << "no gap at the far corner";
  }
}

TEST_F(WrapTest, RepeatTilesBothAxesAndTurnedBlits) {
  // 16 x 16 quadrants, repeated twice each way over 32 x 32.
  KGraphicSDL *p = pictureFrom(16, 16, [](int x, int y) {
    return y < 8 ? (x < 8 ? RED : GREEN) : (x < 8 ? BLUE : WHITE);
  });
  p->setTextureWrap(1);
  KGraphicSDL *t = target(32, 32);
  p->blitRect(0, 0, 32, 32, 0, 0);
  Pixels px = read(t);
  const uint32_t expected[4] = {RED, GREEN, BLUE, WHITE};
  for (int y = 0; y < 4; y++)
    for (int x = 0; x < 4; x++)
      EXPECT_EQ(px.at(x * 8 + 4, y * 8 + 4), expected[(y % 2) * 2 + x % 2]) << x << "," << y;

  // A half turn: every tile lands somewhere, nothing is left out.
  t = target(32, 32);
  p->blitAlphaRectFx(0, 0, 32, 32, 0, 0, 180, 1, 1);
  px = read(t);
  int opaque = 0;
  for (uint32_t c : px.data)
    opaque += alphaOf(c) == 255;
  // Allows 64 of the 1024 pixels to stay empty, since a turned edge may miss pixels through
  // rounding. A lost tile would cost 256.
  EXPECT_GE(opaque, 32 * 32 - 64);
  // After a half turn the pixel centre 4.5 shows source 32 - 4.5 = 27.5, which is 11.5 within its
  // tile, in the white quadrant.
  EXPECT_EQ(px.at(4, 4), WHITE);
}

TEST_F(WrapTest, VertexListsRepeatToo) {
  KGraphicSDL *p = halves();
  p->setTextureWrap(1);
  KVertexListSDL *list = static_cast<KVertexListSDL *>(createKVertexList());
  list->resize(4);
  for (int i = 0; i < 4; i++) {
    float x = (i & 1) ? 64.0f : 0.0f, y = (i & 2) ? 16.0f : 0.0f;
    list->setPosition(i, x, y);
    list->setTexCoord(i, p, x, y);
    list->setColor(i, 1, 1, 1, 1);
  }
  KGraphicSDL *t = target(64, 16);
  p->drawVertexList(list, 1, 0, 0, 0, 1, 0);
  EXPECT_EQ(bands(read(t), 8, 4), (std::vector<uint32_t>{RED, BLUE, RED, BLUE}));
  delete list;
}

// Half the cross product of two sides. The absolute value makes the order of the corners
// irrelevant, so pieces cannot cancel one another in a sum.
float area(const SDL_Vertex &a, const SDL_Vertex &b, const SDL_Vertex &c) {
  return std::fabs((b.position.x - a.position.x) * (c.position.y - a.position.y) -
                   (c.position.x - a.position.x) * (b.position.y - a.position.y)) *
         0.5f;
}

// Splitting may not change the area drawn. The triangle measures 100 * 60 / 2 = 3000, and a gap or
// a doubled piece would move the sum away from that, whether coordinates repeat or clamp.
TEST(KTextureWrapTest, PiecesCoverTheTriangleWithCoordinatesInsideTheTexture) {
  const float xy[6] = {0, 0, 100, 0, 0, 60};
  const float uv[6] = {-1.5f, 0.25f, 2.5f, -0.75f, 0.5f, 3.2f};
  const SDL_Color colours[3] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}};
  for (bool repeat : {true, false}) {
    std::vector<SDL_Vertex> out;
    KTextureWrap::split(xy, 8, colours, 4, uv, 8, 3, nullptr, 0, repeat, out);
    ASSERT_EQ(out.size() % 3, 0u);
    float total = 0;
    for (size_t i = 0; i < out.size(); i += 3)
      total += area(out[i], out[i + 1], out[i + 2]);
    EXPECT_NEAR(total, 3000.0f, 0.5f) << repeat;
    for (const SDL_Vertex &v : out) {
      EXPECT_GE(v.tex_coord.x, 0.0f);
      EXPECT_LE(v.tex_coord.x, 1.0f);
      EXPECT_GE(v.tex_coord.y, 0.0f);
      EXPECT_LE(v.tex_coord.y, 1.0f);
    }
    if (repeat) {
      // The triangle crosses several tiles each way, so repeating it takes more than 12 pieces;
      // fewer would mean that tiles were merged.
      EXPECT_GT(out.size(), 3u * 12);
    }
  }
  EXPECT_TRUE(KTextureWrap::inRange(uv, 8, 3, nullptr, 0) == false);
}

TEST(KTextureWrapTest, HostileCoordinatesCostBoundedWork) {
  const float xy[6] = {0, 0, 100, 0, 0, 60};
  const SDL_Color colours[3] = {};
  const float huge[6] = {0, 0, 1e7f, 0, 0, 1e7f};
  std::vector<SDL_Vertex> out;
  KTextureWrap::split(xy, 8, colours, 4, huge, 8, 3, nullptr, 0, true, out);
  // Repeating ten million times each way cannot be done tile by tile. The limit of 135 vertices is
  // 45 triangles, which keeps the work small for any size of coordinate.
  EXPECT_LE(out.size(), 3u * 5 * 9);
  // Emptied so that the check below tells only about the next call.
  out.clear();
  const float nan[6] = {0, 0, NAN, 0, 0, 1};
  KTextureWrap::split(xy, 8, colours, 4, nan, 8, 3, nullptr, 0, true, out);
  // One coordinate that is not a number drops the whole triangle.
  EXPECT_TRUE(out.empty());
  // The texture coordinates used with it are ordinary ones, so the empty result is due to index 7
  // alone, which lies past the three vertices.
  const int badIndex[3] = {0, 1, 7};
  const float uv[6] = {0, 0, 2, 0, 0, 2};
  KTextureWrap::split(xy, 8, colours, 4, uv, 8, 3, badIndex, 3, true, out);
  EXPECT_TRUE(out.empty());
}

} // namespace
