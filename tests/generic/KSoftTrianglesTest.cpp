// Large and far-off triangles on SDL's software renderer.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "KSoftTriangles.h"
#include "KTextureWrap.h"

namespace {

// The corners run in rows, 0 and 1 along one side and 2 and 3 along the opposite one, as quad()
// fills them; the two triangles share the edge from 1 to 2.
const int QUAD_INDICES[6] = {0, 1, 2, 1, 3, 2};

// White leaves a texel's colour as it is when SDL multiplies the two, which the exact colour
// comparisons below rely on.
SDL_Vertex vertex(double x, double y, float u, float v) {
  SDL_Vertex p;
  p.position = {(float)x, (float)y};
  p.color = {255, 255, 255, 255};
  p.tex_coord = {u, v};
  return p;
}

struct SafeCase {
  const char *name;
  SDL_Vertex corners[3];
  int textureWidth, textureHeight;
  bool safe;
};

TEST(KSoftTrianglesTest, TellsTrianglesSdlGetsWrong) {
  // Size and texel position count together: the 1500 by 1000 triangle passes while it spans about
  // 41 texels from the picture's corner (0.01 * 4096), and fails where u runs from 0.9 to 1, about
  // texels 3686 to 4096. Texture sizes of 0 stand for a fill without a picture.
  const SafeCase cases[] = {
      {"small, anywhere in a big picture", {vertex(10, 10, 0.9f, 0.9f), vertex(60, 10, 1, 0.9f), vertex(10, 60, 0.9f, 1)}, 4096, 4096, true},
      {"large, near the picture's corner", {vertex(0, 0, 0, 0), vertex(1500, 0, 0.01f, 0), vertex(0, 1000, 0, 0.01f)}, 4096, 4096, true},
      {"large, deep in the picture", {vertex(0, 0, 0.9f, 0), vertex(1500, 0, 1, 0), vertex(0, 1000, 0.9f, 0.01f)}, 4096, 4096, false},
      {"a corner far off the target", {vertex(-40000, 10, 0, 0), vertex(60, 10, 0.01f, 0), vertex(10, 60, 0, 0.01f)}, 64, 64, false},
      {"an untextured fill reaching far off", {vertex(10, 10, 0, 0), vertex(90000, 10, 0, 0), vertex(10, 60, 0, 0)}, 0, 0, false},
      {"an untextured fill on the target", {vertex(0, 0, 0, 0), vertex(1920, 0, 0, 0), vertex(0, 1080, 0, 0)}, 0, 0, true},
      {"flat, however far", {vertex(-90000, 0, 0, 0), vertex(0, 0, 0, 0), vertex(90000, 0, 0, 0)}, 0, 0, false},
      {"not finite", {vertex(NAN, 0, 0, 0), vertex(10, 0, 0, 0), vertex(0, 10, 0, 0)}, 0, 0, false},
  };
  KSoftTriangles::Target target;
  target.viewport = {0, 0, 1920, 1080};
  for (const SafeCase &c : cases)
    EXPECT_EQ(KSoftTriangles::isSafe(c.corners, c.textureWidth, c.textureHeight, target), c.safe) << c.name;
}

// A software renderer drawing into a surface, and a wide picture whose
// every texel tells its own coordinates.
class SoftTriangleDrawTest : public ::testing::Test {
protected:
  static const int W = 320, H = 240, TW = 4096, TH = 16;

  // A failed ASSERT leaves set-up at once with the later pointers still null, which TearDown()
  // checks for.
  void SetUp() override {
    surface = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, TW, TH);
    ASSERT_NE(texture, nullptr);
    std::vector<uint32_t> texels((size_t)TW * TH);
    for (int y = 0; y < TH; y++)
      for (int x = 0; x < TW; x++)
        texels[(size_t)y * TW + x] = texelColour(x, y);
    SDL_UpdateTexture(texture, nullptr, texels.data(), TW * 4);
    // Without blending, a drawn pixel holds the texel's exact value and not a mix with the
    // background.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  }
  // The texture goes first, because destroying a renderer frees its textures too, and the surface
  // goes last, because the renderer draws into it.
  void TearDown() override {
    if (texture)
      SDL_DestroyTexture(texture);
    if (renderer)
      SDL_DestroyRenderer(renderer);
    if (surface)
      SDL_FreeSurface(surface);
  }

  // Red holds the low eight bits of x, green the bits above them and blue holds y, so each texel
  // has a colour of its own. Texel (4000, 3) has x = 0xfa0 and becomes 0xffa00f03.
  static uint32_t texelColour(int x, int y) { return 0xff000000u | (uint32_t)(x & 0xff) << 16 | (uint32_t)(x >> 8) << 8 | (uint32_t)y; }
  static std::string texelName(uint32_t c) {
    return std::to_string((c >> 16 & 0xff) | (c >> 8 & 0xff) << 8) + "," + std::to_string(c & 0xff);
  }
  static const uint32_t BACKGROUND = 0xff000000u | 0xfe << 8; // no texel's colour

  void clear() {
    SDL_SetRenderDrawColor(renderer, 0, 0xfe, 0, 255);
    SDL_RenderClear(renderer);
  }
  // Reads the surface's memory directly, so drawing must have been flushed first, as draw() does.
  // The pitch is in bytes and may exceed W * 4, hence the row step of pitch / 4.
  uint32_t pixel(int x, int y) const { return ((const uint32_t *)surface->pixels)[(size_t)y * (surface->pitch / 4) + x]; }

  // A quad over texels [tx, tx + tw) x [ty, ty + th) of the picture, its
  // first corner at (x, y), its sides (ux, uy) and (vx, vy).
  struct Quad {
    double x, y, ux, uy, vx, vy;
    int tx, ty, tw, th;
    SDL_Vertex v[4];
  };
  // The fourth corner is the first plus both sides, so the shape is a parallelogram and one linear
  // mapping holds across it. With tx = 4000 and tw = 28, u runs from 4000 / 4096 to 4028 / 4096.
  static Quad quad(double x, double y, double ux, double uy, double vx, double vy, int tx, int ty, int tw, int th) {
    Quad q{x, y, ux, uy, vx, vy, tx, ty, tw, th, {}};
    const float u0 = (float)tx / TW, u1 = (float)(tx + tw) / TW;
    const float t0 = (float)ty / TH, t1 = (float)(ty + th) / TH;
    q.v[0] = vertex(x, y, u0, t0);
    q.v[1] = vertex(x + ux, y + uy, u1, t0);
    q.v[2] = vertex(x + vx, y + vy, u0, t1);
    q.v[3] = vertex(x + ux + vx, y + uy + vy, u1, t1);
    return q;
  }

  // Pixels whose colour is not the texel SDL's mapping of the whole quad
  // puts at their centre, leaving out those within a pixel and a half of a
  // texel's or the quad's edge. Drawn as triangles, texels tx .. tx + tw - 1
  // are spread over the quad.
  int wrongPixels(const Quad &q, std::string *first) const {
    // Solves (px, py) = al * (ux, uy) + be * (vx, vy) for the pixel's centre; al and be run from 0
    // to 1 inside the quad. Parallel sides would make det zero, so a case must not have them.
    const double det = q.ux * q.vy - q.uy * q.vx;
    const double lu = std::hypot(q.ux, q.uy), lv = std::hypot(q.vx, q.vy);
    const int spanU = q.tw - 1, spanV = q.th - 1;
    // A quad one texel wide has a span of 0; the 1 here only keeps the later division defined.
    const double su = spanU > 0 ? spanU : 1, sv = spanV > 0 ? spanV : 1;
    int wrong = 0;
    for (int y = 0; y < H; y++)
      for (int x = 0; x < W; x++) {
        const double px = x + 0.5 - q.x, py = y + 0.5 - q.y;
        const double al = (px * q.vy - py * q.vx) / det, be = (q.ux * py - q.uy * px) / det;
        const double margin = 1.5;
        // Distance in pixels to the nearer edge, measured along the side, and negative outside the
        // quad.
        const double eu = std::min(al, 1 - al) * lu, ev = std::min(be, 1 - be) * lv;
        const uint32_t got = pixel(x, y);
        if (eu < -margin || ev < -margin) {
          if (got != BACKGROUND && ++wrong == 1 && first)
            *first = "outside at " + std::to_string(x) + "," + std::to_string(y);
          continue;
        }
        if (eu < margin || ev < margin)
          continue;
        const double a = al * spanU, b = be * spanV;
        // Distance in pixels to the nearest texel border. In the first case below a side of about
        // 762 pixels holds 27 steps of 28.2 pixels, so a = 3.9 lies 2.8 pixels from a border and
        // is checked, while a = 3.96 lies 1.1 away and is skipped.
        const double nearU = std::fabs(a - std::round(a)) * lu / su, nearV = std::fabs(b - std::round(b)) * lv / sv;
        if ((spanU > 0 && nearU < margin) || (spanV > 0 && nearV < margin))
          continue;
        const uint32_t want = texelColour(q.tx + (int)std::floor(a), q.ty + (int)std::floor(b));
        if (got != want && ++wrong == 1 && first)
          *first = "at " + std::to_string(x) + "," + std::to_string(y) + ": texel " + texelName(got) +
                   " for " + texelName(want);
      }
    return wrong;
  }

  // Through the engine's textured geometry, as pictures are drawn.
  int draw(const SDL_Vertex *v, int n, const int *indices, int indexCount) {
    const int stride = (int)sizeof(SDL_Vertex);
    const int result = KTextureWrap::render(renderer, texture, &v[0].position.x, stride, &v[0].color, stride,
                                            &v[0].tex_coord.x, stride, n, indices, indexCount, false);
    SDL_RenderFlush(renderer);
    return result;
  }

  SDL_Surface *surface = nullptr;
  SDL_Renderer *renderer = nullptr;
  SDL_Texture *texture = nullptr;
};

struct DrawCase {
  const char *name;
  double x, y, ux, uy, vx, vy;
  int tx, ty, tw, th;
};

// Each quad would overflow SDL's arithmetic drawn as two plain triangles.
TEST_F(SoftTriangleDrawTest, DrawsLargeQuadsWithTheTexelsOfTheWholeQuad) {
  const DrawCase cases[] = {
      {"turned, deep in the picture, a texel 24 pixels", -40, -60, 660, 380, -200, 340, 4000, 0, 28, 16},
      {"turned a little, a texel 40 pixels, reaching far off", -30000, -20, 40 * 1000, 300, -2, 8 * 40, 3000, 4, 1000, 8},
      {"turned, a texel 3000 pixels", -4000, -2500, 6000, 3000, -1500, 3000, 3500, 2, 2, 2},
      {"mirrored and turned", 300, -50, -380, 160, 90, 300, 3900, 3, 40, 12},
      {"one texel wide and long", -9000, 100, 20000, 300, -40, 60, 4090, 7, 1, 1},
  };
  for (const DrawCase &c : cases) {
    clear();
    const Quad q = quad(c.x, c.y, c.ux, c.uy, c.vx, c.vy, c.tx, c.ty, c.tw, c.th);
    ASSERT_EQ(draw(q.v, 4, QUAD_INDICES, 6), 0) << c.name;
    std::string where;
    EXPECT_EQ(wrongPixels(q, &where), 0) << c.name << ": first " << where;
  }
}

// Cut on screen cells, a triangle that is no quad samples near the texels.
TEST_F(SoftTriangleDrawTest, DrawsOtherLargeTrianglesNearTheirTexels) {
  clear();
  const Quad q = quad(-20000, -30, 60000, 200, -50, 300, 3000, 0, 1000, 16);
  const SDL_Vertex tri[3] = {q.v[0], q.v[1], q.v[2]};
  ASSERT_EQ(draw(tri, 3, nullptr, 0), 0);
  int far = 0, drawn = 0;
  for (int y = 0; y < 60; y++)
    for (int x = 0; x < W; x++) {
      const uint32_t got = pixel(x, y);
      if (got == BACKGROUND)
        continue;
      drawn++;
      const int tx = (int)(got >> 16 & 0xff) | (int)(got >> 8 & 0xff) << 8;
      const double px = x + 0.5 - q.x, py = y + 0.5 - q.y;
      const double det = q.ux * q.vy - q.uy * q.vx;
      const double al = (px * q.vy - py * q.vx) / det;
      far += std::fabs(tx - (q.tx + al * (q.tw - 1))) > 1.5;
    }
  // Near the window the upper edge lies at about y = -30 + 200 * 20000 / 60000 = 37, so some 22 of
  // the 60 rows are covered, about 7000 pixels against the 6400 asked for. Without this bar an
  // empty drawing would pass.
  EXPECT_GT(drawn, W * 20);
  EXPECT_EQ(far, 0);
}

// Fills reaching far off are cut too, and keep their colour.
TEST_F(SoftTriangleDrawTest, FillsReachingFarOffKeepTheirColour) {
  clear();
  SDL_Vertex v[4] = {vertex(-50000, -40000, 0, 0), vertex(50000, -39000, 0, 0), vertex(-50000, 40000, 0, 0),
                     vertex(50000, 41000, 0, 0)};
  for (SDL_Vertex &p : v)
    p.color = {200, 10, 30, 255};
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  ASSERT_EQ(KSoftTriangles::renderFill(renderer, v, 4, QUAD_INDICES, 6), 0);
  SDL_RenderFlush(renderer);
  // The quad covers the whole surface, so no pixel may keep the background; 200, 10, 30 is c8, 0a,
  // 1e in hexadecimal.
  int wrong = 0;
  for (int y = 0; y < H; y++)
    for (int x = 0; x < W; x++)
      wrong += pixel(x, y) != 0xffc80a1eu;
  EXPECT_EQ(wrong, 0);
}

// What SDL already draws right is handed over untouched.
TEST_F(SoftTriangleDrawTest, LeavesSafeTrianglesAlone) {
  const Quad q = quad(10, 10, 50, 20, -10, 40, 4000, 0, 8, 8);
  const SDL_Vertex list[6] = {q.v[0], q.v[1], q.v[2], q.v[1], q.v[3], q.v[2]};
  std::vector<SDL_Vertex> out;
  // A false result means the list can be drawn as it is. The texels start at 4000, yet the sides
  // are only some 54 and 41 pixels long.
  EXPECT_FALSE(KSoftTriangles::makeSafe(list, 6, TW, TH, KSoftTriangles::targetOf(renderer), out));
  EXPECT_TRUE(out.empty());
}

} // namespace
