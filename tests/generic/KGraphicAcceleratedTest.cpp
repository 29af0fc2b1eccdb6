// Quads on the renderer SDL picks where a display is (started under a
// virtual X server with SDL_VIDEODRIVER=x11, see tests/CMakeLists.txt). On
// the software renderer there is nothing of this path to see: skipped.
#include "generic/KGraphicTestFixture.h"

using namespace graphictest;

namespace {

class AcceleratedDrawTest : public PictureFixture {
protected:
  void SetUp() override {
    PictureFixture::SetUp();
    if (window && window->isSoftwareRenderer())
      GTEST_SKIP() << "needs an accelerated renderer (SDL_VIDEODRIVER=x11 on a virtual X display)";
  }
};

// Filled untextured, and opaque ones without blending, the quads give
// exactly the pixels of the white texture under their corner colours, in
// the white texture's blend mode.
TEST_F(AcceleratedDrawTest, QuadsGiveTheWhiteTexturesPixels) {
  struct Case {
    const char *name;
    float xy[4][2];
    unsigned char colour[4][4]; // drawQuad's colours, in its argument order
    SDL_BlendMode whiteMode;
  };
  const Case cases[] = {
      {"opaque gradient",
       {{0, -3.5f}, {40, -3.5f}, {40, 31.2f}, {0, 31.2f}},
       {{30, 113, 165, 255}, {30, 113, 165, 255}, {223, 211, 199, 255}, {223, 211, 199, 255}},
       SDL_BLENDMODE_BLEND},
      {"opaque turned fill",
       {{20, 1}, {39, 20}, {20, 39}, {1, 20}},
       {{211, 72, 33, 255}, {211, 72, 33, 255}, {211, 72, 33, 255}, {211, 72, 33, 255}},
       SDL_BLENDMODE_BLEND},
      {"one corner see-through",
       {{2, 2}, {38, 2}, {38, 38}, {2, 38}},
       {{6, 139, 223, 255}, {6, 139, 223, 255}, {4, 64, 184, 254}, {4, 64, 184, 255}},
       SDL_BLENDMODE_BLEND},
      {"see-through gradient",
       {{-5, 3}, {45, 3}, {45, 30}, {-5, 30}},
       {{30, 113, 165, 142}, {30, 113, 165, 142}, {211, 72, 33, 71}, {211, 72, 33, 71}},
       SDL_BLENDMODE_BLEND},
      {"opaque but added", {{4, 4}, {36, 4}, {36, 36}, {4, 36}},
       {{90, 20, 200, 255}, {90, 20, 200, 255}, {10, 200, 40, 255}, {10, 200, 40, 255}},
       SDL_BLENDMODE_ADD},
  };
  SDL_Renderer *renderer = window->getRenderer();
  SDL_Texture *white = KWindowSDL::getWhiteTexture();
  ASSERT_NE(white, nullptr);
  // Under every quad a pattern, so a quad that blends when it should not
  // (or the reverse) shows.
  const auto ground = [](int x, int y) {
    return ((x / 5 + y / 3) % 2) ? argb(255, 200, 40, 90) : argb(128, 20, 180, 60);
  };
  KGraphicSDL *groundPicture = pictureFrom(40, 40, ground);
  KGraphicSDL *p = picture();
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(SDL_SetTextureBlendMode(white, c.whiteMode), 0);
    float k[4][4];
    for (int i = 0; i < 4; i++)
      for (int j = 0; j < 4; j++)
        k[i][j] = c.colour[i][j] / 255.0f;

    KGraphicSDL *t = target(40, 40, CLEAR);
    SDL_SetTextureBlendMode(groundPicture->getTexture(), SDL_BLENDMODE_NONE);
    groundPicture->blitRect(0, 0, 40, 40, 0, 0);
    p->drawQuad(c.xy[0][0], c.xy[0][1], c.xy[1][0], c.xy[1][1], c.xy[2][0], c.xy[2][1],
                c.xy[3][0], c.xy[3][1], k[0][0], k[0][1], k[0][2], k[0][3], k[1][0], k[1][1],
                k[1][2], k[1][3], k[2][0], k[2][1], k[2][2], k[2][3], k[3][0], k[3][1], k[3][2],
                k[3][3]);
    const Pixels drawn = read(t);

    // The old drawing: the white texture under the colours, straight into SDL.
    t = target(40, 40, CLEAR);
    groundPicture->blitRect(0, 0, 40, 40, 0, 0);
    const int order[4] = {0, 1, 3, 2};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; i++) {
      v[i].position = {c.xy[order[i]][0], c.xy[order[i]][1]};
      v[i].tex_coord = {i % 2 ? 1.0f : 0.0f, i / 2 ? 1.0f : 0.0f};
      v[i].color = {kColourToByte(k[i][0]), kColourToByte(k[i][1]), kColourToByte(k[i][2]),
                    kColourToByte(k[i][3])};
    }
    const int indices[6] = {0, 1, 2, 1, 3, 2};
    SDL_RenderGeometry(renderer, white, v, 4, indices, 6);
    const Pixels old = read(t);

    ASSERT_EQ(drawn.data.size(), old.data.size());
    int differing = 0, covered = 0;
    for (int y = 0; y < 40; y++)
      for (int x = 0; x < 40; x++) {
        differing += drawn.at(x, y) != old.at(x, y);
        covered += drawn.at(x, y) != ground(x, y);
      }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(covered, 100) << "the quad is drawn";
  }
  SDL_SetTextureBlendMode(white, SDL_BLENDMODE_BLEND);
}

} // namespace
