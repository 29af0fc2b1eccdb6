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
