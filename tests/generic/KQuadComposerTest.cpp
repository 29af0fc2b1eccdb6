#include "KGraphicTestFixture.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "KQuadComposer.h"

using namespace graphictest;

namespace {

const uint32_t GROUND = argb(255, 60, 70, 80);

class QuadComposerTest : public PictureFixture {
protected:
  // A soft blob in blocks of four texels in the middle of a cell with a
  // clear margin, beside a solid cell that must never show: the cell is
  // what is sampled.
  void writeBlob() {
    writePng("blob.png", 64, 32, [](int x, int y) {
      if (x >= 32)
        return argb(255, 255, 0, 255);
      const double d = std::hypot(x - 13.5, y - 15.5);
      if (d > 11.0)
        return 0u;
      return argb(d < 6.0 ? 255 : (int)(255 * (11.0 - d) / 5.0), 240, 120 + x / 4 * 15, 40 + y / 4 * 25);
    });
  }

  KGraphicSDL *blob(bool mipmap) {
    KGraphicSDL *p = picture();
    p->setTextureQuality(false);
    p->setMipmap(mipmap);
    EXPECT_TRUE(p->loadPicture(path("blob.png").c_str()));
    return p;
  }

  struct Draw {
    float x, y, angle, zoom, alpha;
    float colour[3];
    bool additive;
  };

  void drawAll(KGraphicSDL *p, const std::vector<Draw> &draws) {
    for (const Draw &d : draws) {
      p->setAlphaMode(d.additive ? 0 : 1);
      p->setBlitColor(d.colour[0], d.colour[1], d.colour[2], 1.0f);
      p->blitAlphaRectFxFScaled(0, 0, 32, 32, d.x - 16, d.y - 16, d.angle, d.zoom, d.zoom, d.alpha,
                                false, false, 0, 0);
    }
    p->setAlphaMode(1);
    p->resetBlitColor();
  }

  // The draws through one batch, and each through a batch of its own.
  void compare(KGraphicSDL *p, const std::vector<Draw> &draws, int &worst) {
    KGraphicSDL *t = target(128, 96, GROUND);
    KQuadComposer composer;
    {
      KQuadComposer::Batch batch(composer);
      ASSERT_TRUE(batch.isOpen()) << "the tests draw in software";
      drawAll(p, draws);
    }
    const Pixels composed = read(t);
    t = target(128, 96, GROUND);
    for (const Draw &d : draws) {
      KQuadComposer::Batch batch(composer);
      drawAll(p, {d});
    }
    const Pixels single = read(t);
    worst = 0;
    int drawn = 0;
    for (int y = 0; y < 96; y++)
      for (int x = 0; x < 128; x++) {
        const uint32_t a = composed.at(x, y), b = single.at(x, y);
        drawn += a != GROUND;
        EXPECT_NE(a & 0xffffffu, 0xff00ffu) << "the cell beside shows at " << x << ", " << y;
        worst = std::max({worst, std::abs(redOf(a) - redOf(b)), std::abs(greenOf(a) - greenOf(b)),
                          std::abs(blueOf(a) - blueOf(b))});
      }
    EXPECT_GT(drawn, 50);
  }

  // How many pixels of a are more than 3 steps from every pixel of b at
  // most a pixel away.
  static int nearest(const Pixels &a, const Pixels &b) {
    int worst = 0;
    for (int y = 1; y < a.h - 1; y++)
      for (int x = 1; x < a.w - 1; x++) {
        int best = 256;
        for (int dy = -1; dy <= 1; dy++)
          for (int dx = -1; dx <= 1; dx++) {
            const uint32_t p = a.at(x, y), q = b.at(x + dx, y + dy);
            best = std::min(best, std::max({std::abs(redOf(p) - redOf(q)), std::abs(greenOf(p) - greenOf(q)),
                                            std::abs(blueOf(p) - blueOf(q))}));
          }
        worst += best > 3;
      }
    return worst;
  }

  // A blob of few colours: rings of three alphas, blocks of eight texels.
  // With a twin the clear texels each get a colour of their own, hundreds
  // in all, which shows nowhere: one is sampled through its palette, the
  // other texel by texel.
  void writeFewColours(const std::string &name, bool twin) {
    writePng(name, 64, 32, [twin](int x, int y) {
      if (x >= 32)
        return argb(255, 255, 0, 255);
      const double d = std::hypot(x - 13.5, y - 15.5);
      if (d > 11.0)
        return twin ? argb(0, x * 7, y * 8, 90) : 0u;
      return argb(d < 6.0 ? 255 : d < 8.5 ? 170 : 85, 240, 100 + x / 8 * 40, 40 + y / 8 * 50);
    });
  }

  // The draws through one batch onto the window, within the viewport and
  // clip given, or onto a picture target as big as the window.
  Pixels drawnOn(bool onWindow, KGraphicSDL *p, const std::vector<Draw> &draws,
                 const SDL_Rect *viewport = nullptr, const SDL_Rect *clip = nullptr) {
    SDL_Renderer *r = window->getRenderer();
    KGraphicSDL *t = nullptr;
    if (onWindow) {
      SDL_SetRenderTarget(r, nullptr);
      SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(r, (Uint8)redOf(GROUND), (Uint8)greenOf(GROUND), (Uint8)blueOf(GROUND), 255);
      SDL_RenderClear(r);
    } else {
      t = target(64, 64, GROUND);
    }
    SDL_RenderSetViewport(r, viewport);
    SDL_RenderSetClipRect(r, clip);
    {
      KQuadComposer composer;
      KQuadComposer::Batch batch(composer);
      EXPECT_TRUE(batch.isOpen()) << "the tests draw in software";
      drawAll(p, draws);
    }
    SDL_RenderSetClipRect(r, nullptr);
    SDL_RenderSetViewport(r, nullptr);
    if (t)
      return read(t);
    Pixels px;
    px.w = px.h = 64;
    px.data.assign(64 * 64, 0);
    EXPECT_EQ(SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data.data(), 64 * 4), 0);
    // The window has no alpha of its own.
    for (uint32_t &pixel : px.data)
      pixel |= 0xff000000u;
    return px;
  }

  // Turned, tinted and faded quads, overlapping within the window.
  static std::vector<Draw> tintedOverlaps() {
    return {{24, 28, 17, 1.3f, 1, {1, 1, 1}, false},
            {34, 33, 200, 1.1f, 0.6f, {0.3f, 0.9f, 0.5f}, false},
            {30, 24, -65, 0.9f, 0.8f, {1, 0.2f, 0.2f}, false},
            {48, 46, 33, 0.7f, 0.5f, {0.5f, 0.5f, 1}, false}};
  }
};


// One quad, composed, looks as the turned copy drawn before: turned,
// zoomed, tinted and faded as particles draw it.
TEST_F(QuadComposerTest, AComposedQuadLooksAsItsTurnedCopy) {
  writeBlob();
  KGraphicSDL *p = blob(false);
  const Draw draws[] = {{40, 40, 0, 1, 1, {1, 1, 1}, false},
                        {40, 40, 17, 1.3f, 1, {1, 1, 1}, false},
                        {60, 50, 200, 1.1f, 0.6f, {0.3f, 0.9f, 0.5f}, false},
                        {64, 48, -65, 2.5f, 0.8f, {1, 0.2f, 0.2f}, false}};
  for (const Draw &d : draws) {
    SCOPED_TRACE(testing::Message() << d.angle << " degrees, zoom " << d.zoom);
    KGraphicSDL *t = target(128, 96, GROUND);
    KQuadComposer composer;
    {
      KQuadComposer::Batch batch(composer);
      ASSERT_TRUE(batch.isOpen()) << "the tests draw in software";
      drawAll(p, {d});
    }
    const Pixels composed = read(t);
    t = target(128, 96, GROUND);
    drawAll(p, {d});
    const Pixels old = read(t);
    int drawn = 0;
    for (uint32_t pixel : old.data)
      drawn += pixel != GROUND;
    EXPECT_GT(drawn, 200);
    // The turned copy scales the texels before it turns them, the composer
    // samples each pixel's centre: a block's edge may slip by a pixel, and
    // a few pixels along the edges by one more.
    EXPECT_LE(nearest(composed, old), drawn / 8) << "of " << drawn;
    EXPECT_LE(nearest(old, composed), drawn / 8) << "of " << drawn;
  }
}

// Overlapping quads composed into one picture blend as they do one by one,
// within the rounding of a blend; a quad of another blend mode is drawn
// straight, over the ones before it and under the ones after.
TEST_F(QuadComposerTest, OverlappingQuadsBlendAsOneByOne) {
  writeBlob();
  struct Case {
    const char *name;
    bool mipmap;
    std::vector<Draw> draws;
  } cases[] = {
      {"overlapping, turned, tinted, faded",
       false,
       {{30, 40, 17, 1.3f, 1, {1, 1, 1}, false},
        {40, 45, 200, 1.1f, 0.6f, {0.3f, 0.9f, 0.5f}, false},
        {36, 36, -65, 0.9f, 0.8f, {1, 0.2f, 0.2f}, false},
        {100, 60, 33, 1.6f, 0.5f, {0.5f, 0.5f, 1}, false}}},
      {"minified from the mip levels",
       true,
       {{30, 30, 12, 0.45f, 1, {1, 1, 1}, false},
        {34, 32, 80, 0.3f, 0.9f, {1, 1, 0.4f}, false},
        {90, 50, -20, 0.2f, 1, {1, 1, 1}, false}}},
      {"an additive one between",
       false,
       {{40, 40, 10, 1.2f, 0.9f, {0.2f, 0.4f, 1}, false},
        {48, 44, 0, 1.2f, 0.7f, {0.8f, 0.3f, 0.1f}, true},
        {56, 48, -30, 1.2f, 1, {0.2f, 1, 0.3f}, false}}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    int worst = 0;
    compare(blob(c.mipmap), c.draws, worst);
    EXPECT_LE(worst, 2);
  }
}

// A picture of few colours is sampled through its palette, each quad's
// tint applied to the palette: it must give what the texels sampled one
// by one give, to the pixel.
TEST_F(QuadComposerTest, APaletteSamplesAsTheTexelsDo) {
  writeFewColours("few.png", false);
  writeFewColours("twin.png", true);
  KGraphicSDL *pictures[2];
  const char *names[2] = {"few.png", "twin.png"};
  for (int k = 0; k < 2; k++) {
    pictures[k] = picture();
    pictures[k]->setTextureQuality(false);
    ASSERT_TRUE(pictures[k]->loadPicture(path(names[k]).c_str()));
  }
  // The same picture and tint twice running reuse the tinted palette; a
  // new tint must not.
  std::vector<Draw> draws = tintedOverlaps();
  draws.push_back({40, 30, 5, 0.8f, 1, {0.3f, 0.9f, 0.5f}, false});
  draws.push_back({14, 44, 95, 0.8f, 1, {0.3f, 0.9f, 0.5f}, false});
  draws.push_back({50, 14, 0, 0.6f, 0.9f, {1, 1, 0.2f}, false});
  for (bool onWindow : {false, true}) {
    SCOPED_TRACE(onWindow ? "on the window" : "on a picture");
    const Pixels few = drawnOn(onWindow, pictures[0], draws);
    const Pixels twin = drawnOn(onWindow, pictures[1], draws);
    int drawn = 0, apart = 0;
    for (size_t i = 0; i < few.data.size(); i++) {
      drawn += few.data[i] != GROUND;
      apart += few.data[i] != twin.data[i];
    }
    EXPECT_GT(drawn, 300);
    EXPECT_EQ(apart, 0);
  }
}

// Composed onto the window, boxes are blended straight into its surface:
// they must come out as on a picture, within the rounding of a blend, and
// keep to the viewport and the clip rectangle.
TEST_F(QuadComposerTest, BoxesOnTheWindowBlendAsOnAPictureWithinViewportAndClip) {
  writeBlob();
  writeFewColours("few.png", false);
  KGraphicSDL *few = picture();
  few->setTextureQuality(false);
  ASSERT_TRUE(few->loadPicture(path("few.png").c_str()));
  const SDL_Rect viewport = {6, 4, 50, 56}, clip = {10, 12, 26, 30};
  struct Case {
    const char *name;
    KGraphicSDL *picture;
  } cases[] = {{"texel by texel", blob(false)}, {"through a palette", few}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const Pixels onPicture = drawnOn(false, c.picture, tintedOverlaps());
    const Pixels whole = drawnOn(true, c.picture, tintedOverlaps());
    const Pixels clipped = drawnOn(true, c.picture, tintedOverlaps(), &viewport, &clip);
    int shown = 0, worst = 0, outside = 0, moved = 0;
    for (int y = 0; y < 64; y++)
      for (int x = 0; x < 64; x++) {
        const uint32_t a = whole.at(x, y), b = onPicture.at(x, y);
        worst = std::max({worst, std::abs(redOf(a) - redOf(b)), std::abs(greenOf(a) - greenOf(b)),
                          std::abs(blueOf(a) - blueOf(b))});
        const int vx = x - viewport.x, vy = y - viewport.y;
        const bool inClip = vx >= clip.x && vy >= clip.y && vx < clip.x + clip.w && vy < clip.y + clip.h;
        if (!inClip)
          outside += clipped.at(x, y) != GROUND;
        else
          moved += clipped.at(x, y) != whole.at(vx, vy);
        shown += inClip && whole.at(vx, vy) != GROUND;
      }
    EXPECT_LE(worst, 2);
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(moved, 0);
    EXPECT_GT(shown, 100);
  }
}

// Outside a batch, or with the batch closed, quads go straight to SDL; a
// batch draws what it holds when it closes.
TEST_F(QuadComposerTest, ABatchDrawsWhatItHoldsWhenItCloses) {
  writeBlob();
  KGraphicSDL *p = blob(false);
  KGraphicSDL *t = target(128, 96, GROUND);
  KQuadComposer composer;
  {
    KQuadComposer::Batch batch(composer);
    EXPECT_EQ(KQuadComposer::active(), &composer);
    drawAll(p, {{30, 30, 20, 1, 1, {1, 1, 1}, false}});
    EXPECT_EQ(read(t).at(30, 30), GROUND) << "held until the batch closes";
    t->beginRenderToTarget();
  }
  EXPECT_EQ(KQuadComposer::active(), nullptr);
  const Pixels px = read(t);
  EXPECT_NE(px.at(30, 30), GROUND);
}

} // namespace
