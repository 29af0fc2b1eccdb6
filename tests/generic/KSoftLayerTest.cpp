#include "KGraphicTestFixture.h"

#include <algorithm>
#include <cmath>

#include "KSoftLayer.h"

using namespace graphictest;

namespace {

class SoftLayerTest : public PictureFixture {
protected:
  // The window's own pixels, as 0xAARRGGBB.
  Pixels readWindow() {
    Pixels px;
    px.w = px.h = 64;
    px.data.assign(64 * 64, 0);
    SDL_RenderFlush(window->getRenderer());
    EXPECT_EQ(SDL_RenderReadPixels(window->getRenderer(), nullptr, SDL_PIXELFORMAT_ARGB8888,
                                   px.data.data(), 64 * 4),
              0);
    return px;
  }

  // A ground that changes across and down, so a blend cannot hide behind it.
  void paintGround() {
    SDL_Renderer *r = window->getRenderer();
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    for (int y = 0; y < 64; y++) {
      SDL_SetRenderDrawColor(r, 20 + y, 60, 140 - y, 255);
      SDL_RenderDrawLine(r, 0, y, 63, y);
    }
  }

  // A soft round glow, clear at its rim, tinted across so a mirrored or
  // turned copy shows.
  KGraphicSDL *glow() {
    return pictureFrom(24, 24, [](int x, int y) {
      const float d = std::hypot(x + 0.5f - 12.0f, y + 0.5f - 12.0f) / 12.0f;
      const float a = std::max(0.0f, 1.0f - d);
      return argb((int)(a * 255.0f), 255, 180 + 2 * x, 250 - 2 * y);
    });
  }

  struct Difference {
    int largest = 0;
    double mean = 0;
    int changed = 0; // pixels the reference drawing changed from the ground
  };

  static Difference compare(const Pixels &a, const Pixels &b, const Pixels &ground) {
    Difference d;
    long total = 0;
    for (size_t i = 0; i < a.data.size(); i++) {
      const uint32_t p = a.data[i], q = b.data[i];
      const int worst = std::max({std::abs(redOf(p) - redOf(q)), std::abs(greenOf(p) - greenOf(q)),
                                  std::abs(blueOf(p) - blueOf(q))});
      d.largest = std::max(d.largest, worst);
      total += worst;
      d.changed += (b.data[i] & 0xffffff) != (ground.data[i] & 0xffffff);
    }
    d.mean = (double)total / (double)a.data.size();
    return d;
  }
};

struct Quad {
  float corners[8];
  float alpha;
};

// Three overlapping turned copies of the glow, one of them tinted.
const Quad QUADS[] = {
    {{6, 10, 44, 2, 52, 40, 14, 48}, 0.4f},
    {{20, 14, 58, 24, 48, 62, 10, 52}, 0.3f},
    {{0, 30, 30, 0, 60, 30, 30, 60}, 0.25f},
};

// Each quad on its own, as the engine draws one.
void drawOneByOne(KGraphicSDL *p) {
  for (const Quad &q : QUADS) {
    const float *c = q.corners;
    p->blitQuadColours(0, 0, 24, 24, 1, 0, 0, 0, 1, 0, c[0], c[1], c[2], c[3], c[4], c[5], c[6],
                       c[7], 1, 1, 1, q.alpha);
  }
}

// SDL's own fill of each quad as its two triangles.
void drawTriangles(KGraphicSDL *p, SDL_Renderer *renderer) {
  const unsigned char *tint = p->getBlitColourBytes();
  for (const Quad &q : QUADS) {
    const float *c = q.corners;
    const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    SDL_Vertex v[4];
    // Corners 0, 1, 3, 2 of the quad in SDL's order.
    const int order[4] = {0, 1, 3, 2};
    for (int i = 0; i < 4; i++) {
      const int k = order[i];
      v[i].position = {c[2 * k], c[2 * k + 1]};
      v[i].tex_coord = {uv[k][0], uv[k][1]};
      v[i].color = {tint[0], tint[1], tint[2], (Uint8)(int)(q.alpha * 255.999f)};
    }
    const int indices[6] = {0, 1, 2, 1, 3, 2};
    SDL_RenderGeometry(renderer, p->getTexture(), v, 4, indices, 6);
  }
}

void drawSoft(KGraphicSDL *p, int shrink) {
  std::vector<float> corners, alphas;
  for (const Quad &q : QUADS) {
    corners.insert(corners.end(), q.corners, q.corners + 8);
    alphas.push_back(q.alpha);
  }
  p->blitSoftQuads(0, 0, 24, 24, KAffine2D(), corners.data(), alphas.data(), (int)alphas.size(),
                   shrink);
}

TEST_F(SoftLayerTest, SoftQuadsLookAsSdlDrawsThemOneByOne) {
  KGraphicSDL *p = glow();
  p->setBlitColor(0.7f, 1.0f, 0.8f, 1.0f);
  paintGround();
  const Pixels ground = readWindow();
  // SDL's two ways: the turned copies the quads take one by one, and their
  // triangles. They differ from each other by a texel here and there and by
  // SDL's rounding, so the layer is held to the engine's usual bar: every
  // pixel within three steps of one no more than two pixels away (three for
  // the triangles, whose second half SDL samples a texel off).
  for (bool triangles : {false, true}) {
    paintGround();
    if (triangles)
      drawTriangles(p, window->getRenderer());
    else
      drawOneByOne(p);
    const Pixels reference = readWindow();
    ASSERT_GT(compare(reference, reference, ground).changed, 1000);
    for (int shrink : {1, 2}) {
      SCOPED_TRACE(std::string(triangles ? "triangles" : "turned copies") + ", shrink " +
                   std::to_string(shrink));
      paintGround();
      drawSoft(p, shrink);
      const Pixels drawn = readWindow();
      std::string where;
      EXPECT_TRUE(sameWithin(drawn, reference, 0, triangles ? 3 : 2, true, where)) << where;
      const Difference d = compare(drawn, reference, ground);
      EXPECT_LT(d.mean, 2.0);
      EXPECT_LE(d.largest, 16);
    }
  }
}

TEST_F(SoftLayerTest, TheLayerKeepsToTheClipAndGoesNowhereElse) {
  KGraphicSDL *p = glow();
  paintGround();
  const Pixels ground = readWindow();
  const SDL_Rect clip = {8, 16, 40, 24};
  SDL_RenderSetClipRect(window->getRenderer(), &clip);
  drawSoft(p, 2);
  SDL_RenderSetClipRect(window->getRenderer(), nullptr);
  const Pixels drawn = readWindow();
  int inside = 0;
  for (int y = 0; y < 64; y++)
    for (int x = 0; x < 64; x++) {
      const bool in = x >= clip.x && x < clip.x + clip.w && y >= clip.y && y < clip.y + clip.h;
      const bool same = drawn.at(x, y) == ground.at(x, y);
      if (!in) {
        EXPECT_TRUE(same) << x << ", " << y;
      }
      inside += in && !same;
    }
  EXPECT_GT(inside, 400);
}

TEST_F(SoftLayerTest, IntoARenderTargetEachQuadIsAnOrdinaryBlit) {
  KGraphicSDL *p = glow();
  KGraphicSDL *t = target(64, 64, argb(255, 30, 40, 50));
  drawOneByOne(p);
  const Pixels reference = read(t);
  t = target(64, 64, argb(255, 30, 40, 50));
  drawSoft(p, 2);
  EXPECT_EQ(read(t).data, reference.data);
}

// The layer reads the picture back once; a tint or alpha a draw left on the
// texture must neither colour that copy nor be lost.
TEST_F(SoftLayerTest, APictureReadsBackAsItIsWhateverItsLastDrawLeft) {
  KGraphicSDL *p = glow();
  SDL_SetTextureColorMod(p->getTexture(), 40, 90, 200);
  SDL_SetTextureAlphaMod(p->getTexture(), 9);
  const Pixels texels = read(p);
  ASSERT_EQ(texels.w, 24);
  const uint32_t centre = texels.at(12, 12), rim = texels.at(0, 0);
  EXPECT_GT(alphaOf(centre), 200);
  EXPECT_EQ(alphaOf(rim), 0);
  EXPECT_EQ(redOf(centre), 255);
  EXPECT_EQ(greenOf(centre), 180 + 2 * 12);
  Uint8 r = 0, g = 0, b = 0, a = 0;
  SDL_GetTextureColorMod(p->getTexture(), &r, &g, &b);
  SDL_GetTextureAlphaMod(p->getTexture(), &a);
  EXPECT_EQ(r, 40);
  EXPECT_EQ(g, 90);
  EXPECT_EQ(b, 200);
  EXPECT_EQ(a, 9);
}

TEST_F(SoftLayerTest, ALayerIsRefusedOffTheWindowOrScaled) {
  KSoftLayer layer;
  SDL_Renderer *r = window->getRenderer();
  EXPECT_FALSE(layer.begin(r, nullptr, 2));
  EXPECT_FALSE(layer.begin(r, window->getSDLWindow(), 0));
  SDL_RenderSetScale(r, 2.0f, 2.0f);
  EXPECT_FALSE(layer.begin(r, window->getSDLWindow(), 2));
  SDL_RenderSetScale(r, 1.0f, 1.0f);
  EXPECT_TRUE(layer.begin(r, window->getSDLWindow(), 2));
  // Corners that are not finite draw nothing and break nothing.
  const uint32_t texel = 0xffffffffu;
  const float source[4] = {0, 0, 1, 1};
  const float bad[8] = {0, 0, NAN, 0, 10, 10, 0, 10};
  const unsigned char colour[4] = {255, 255, 255, 255};
  paintGround();
  const Pixels ground = readWindow();
  layer.addQuad(&texel, 1, 1, source, bad, colour);
  layer.compose();
  EXPECT_EQ(readWindow().data, ground.data);
}

} // namespace
