#include "gui/atlas/AtlasTestFixture.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "atlas/NamedCell.h"
#include "pictures/SliceCache.h"
#include "pictures/ThreeSlice.h"

using namespace atlastest;

namespace {

// 12 x 6: every texel its own colour, the corners clear, a column half
// transparent, so a texel out of place or blended twice shows.
uint32_t framePattern(int x, int y) {
  if ((x == 0 || x == 11) && (y == 0 || y == 5))
    return CLEAR;
  const int a = x == 3 || x == 8 ? 128 : (y == 0 ? 200 : 255);
  return argb(a, 20 * x + 10, 40 * y + 5, 255 - 15 * x);
}

class SliceCacheTest : public AtlasFixture {
protected:
  void SetUp() override {
    AtlasFixture::SetUp();
    if (HasFatalFailure())
      return;
    writeAtlas("frame.png", 12, 6, framePattern);
    frame = map("frame");
    frame->addCell(0, 0, 12, 6, 0, 0, 0, 0, 1.0);
    frame->load();
    ASSERT_TRUE(frame->isLoaded());
    frame->getGraphic()->setTextureQuality(false);
  }

  ImageMap *frame = nullptr;

  // The window's pixels, cleared to the colour before draw() runs.
  Pixels onScreen(uint32_t clearColour, const std::function<void()> &draw) {
    SDL_Renderer *r = window->getRenderer();
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, redOf(clearColour), greenOf(clearColour), blueOf(clearColour), 255);
    SDL_RenderClear(r);
    draw();
    Pixels px;
    px.w = px.h = 64;
    px.data.resize(64 * 64);
    EXPECT_EQ(SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data.data(), 64 * 4), 0);
    return px;
  }
};

// A bar's frame on the screen is copied from a cached picture in software:
// it must come out as its triangles blended straight would, and follow
// every change of its fade, width and place to a fraction of a pixel.
TEST_F(SliceCacheTest, ACachedFrameMatchesItsTrianglesDrawnStraight) {
  ASSERT_TRUE(SliceCache::applies()) << "the tests draw in software";
  NamedCell cell(frame, 0);
  ThreeSlice s;
  s.setPicture(&cell, 4, 8, 6.0f); // ends at three times their size
  s.build();
  struct Case {
    float x, y, width, alpha;
  } cases[] = {
      {5, 8, 50, 0.8f},         // whole pixels
      {5, 8, 50, 0.8f},         // the same again: the copy is reused
      {5, 8, 50, 0.35f},        // a new fade
      {5.25f, 8.5f, 50, 0.35f}, // a fraction of a pixel further
      {3.75f, 30.4f, 47.3f, 1.0f},
      {40, 2, 17, 0.8f},        // narrower than its ends
      {-5.5f, -3.2f, 40, 0.8f}, // partly off the screen
      {30.6f, 50.5f, 45, 0.8f},
  };
  const uint32_t grey = argb(255, 60, 90, 120);
  const int IN = 32;
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << " width " << c.width << " alpha "
                                    << c.alpha);
    const Pixels cached = onScreen(grey, [&] {
      s.setPosition(c.x, c.y, c.x + c.width);
      s.drawWithAlpha(c.alpha);
    });
    // Straight, whole pixels further in: SDL's triangles cut at the
    // screen's edge shift their texels, which the cached frame does not.
    KGraphicSDL *t = target(64 + 2 * IN, 64 + 2 * IN, grey);
    frame->getGraphic()->drawVertexList(s.getVertexList(), 1, 0, c.x + IN, 0, 1, c.y + IN);
    t->endRenderToTarget();
    const Pixels straight = read(t);
    int drawn = 0, worst = 0;
    for (int y = 0; y < 64; y++)
      for (int x = 0; x < 64; x++) {
        const uint32_t a = cached.at(x, y) & 0xffffffu, b = straight.at(x + IN, y + IN) & 0xffffffu;
        const uint32_t clear = grey & 0xffffffu;
        if (b != clear)
          ++drawn;
        if ((a == clear) != (b == clear)) {
          ADD_FAILURE() << "pixel " << x << ", " << y << " drawn one way only: " << std::hex << a
                        << " against " << b;
          return;
        }
        worst = std::max({worst, std::abs(redOf(a) - redOf(b)), std::abs(greenOf(a) - greenOf(b)),
                          std::abs(blueOf(a) - blueOf(b))});
      }
    EXPECT_GT(drawn, 100);
    // The two blends round apart by two levels at most.
    EXPECT_LE(worst, 2);
  }
}

// Drawn into a picture, where alpha counts, or through a moved view, the
// frame is blended straight.
TEST_F(SliceCacheTest, OnlyThePlainScreenTakesTheCopy) {
  KGraphicSDL *t = target(8, 8);
  EXPECT_FALSE(SliceCache::applies());
  t->endRenderToTarget();
  EXPECT_TRUE(SliceCache::applies());
  window->setTransform(5, 0, 0, 1, false);
  EXPECT_FALSE(SliceCache::applies());
  window->resetTransform();
  EXPECT_TRUE(SliceCache::applies());
}

} // namespace
