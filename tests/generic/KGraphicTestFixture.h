/*
 * Sets up SDL, a window and a temporary folder before each test and removes them afterwards. A
 * pattern function supplies colours by position; they become either a pixel array or a PNG file,
 * then a picture, and after drawing into a target they come back as a Pixels value to compare. The
 * fixture owns the pictures and the arrays behind them, and frees the pictures while the window
 * still exists. A target stays current once it is made, so drawing that follows goes into it until
 * it is ended or another one is begun.
 */
#pragma once

// A headless game window (SDL's software renderer) with helpers that make
// pictures from pixel patterns and read back what was drawn into a target.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>
#include <stb_image_write.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <list>
#include <string>
#include <vector>

#include "KEngine.h"
#include "KGraphicSDL.h"
#include "KWindowSDL.h"
#include "support/LogCapture.h"

namespace graphictest {

// Colours as 0xAARRGGBB, the layout readPixels hands back.
inline uint32_t argb(int a, int r, int g, int b) {
  // Channels must be 0..255, since nothing masks them: a red of 256 would spill into the alpha
  // bits. The casts come before the shifts because an int cannot hold 255 << 24.
  return (uint32_t)a << 24 | (uint32_t)r << 16 | (uint32_t)g << 8 | (uint32_t)b;
}
inline int alphaOf(uint32_t p) { return (int)(p >> 24); }
inline int redOf(uint32_t p) { return (int)(p >> 16 & 255); }
inline int greenOf(uint32_t p) { return (int)(p >> 8 & 255); }
inline int blueOf(uint32_t p) { return (int)(p & 255); }

const uint32_t RED = 0xffff0000u, GREEN = 0xff00ff00u, BLUE = 0xff0000ffu;
// CLEAR differs from BLACK in its alpha only, so a test can tell an untouched pixel from one drawn
// black.
const uint32_t WHITE = 0xffffffffu, BLACK = 0xff000000u, CLEAR = 0;

typedef std::function<uint32_t(int x, int y)> Pattern;

// Whether every pixel of a that is not ground has, within reach pixels in b,
// a pixel that is not ground either (colours false) or of nearly its colour
// (colours true); and the other way round.
template <class Pixels>
inline bool sameWithin(const Pixels &a, const Pixels &b, uint32_t ground, int reach, bool colours,
                std::string &where) {
  // Compares the four channels one by one, alpha included: red 250 matches 253 but not 254.
  const auto close = [](uint32_t p, uint32_t q) {
    return std::abs(redOf(p) - redOf(q)) <= 3 && std::abs(greenOf(p) - greenOf(q)) <= 3 &&
           std::abs(blueOf(p) - blueOf(q)) <= 3 && std::abs(alphaOf(p) - alphaOf(q)) <= 3;
  };
  // The first pass finds pixels in a with no partner in b, the second the reverse. With one pass
  // alone, an empty a would match anything.
  for (int pass = 0; pass < 2; pass++) {
    const Pixels &from = pass ? b : a, &in = pass ? a : b;
    for (int y = 0; y < from.h; y++)
      for (int x = 0; x < from.w; x++) {
        const uint32_t p = from.at(x, y);
        if (p == ground)
          continue;
        bool found = false;
        // Searches a square of 2 * reach + 1 pixels a side, so reach 1 looks at 9 places and reach
        // 0 at the same pixel only. The test of found in both loops stops at the first match.
        for (int dy = -reach; dy <= reach && !found; dy++)
          for (int dx = -reach; dx <= reach && !found; dx++) {
            const int nx = x + dx, ny = y + dy;
            // Places outside the other picture do not count as matches, which also allows the two
            // to differ in size.
            if (nx < 0 || ny < 0 || nx >= in.w || ny >= in.h)
              continue;
            const uint32_t q = in.at(nx, ny);
            found = colours ? close(p, q) : q != ground;
          }
        if (!found) {
          where = (pass ? "reference" : "drawn") + std::string(" pixel ") + std::to_string(x) +
                  ", " + std::to_string(y);
          // Stops at the first pixel without a partner. The text in where is set only here, so it
          // keeps its old content when the pictures agree.
          return false;
        }
      }
  }
  return true;
}

// Bytes R, G, B, A per pixel, as the picture loaders and arrays take them.
inline std::vector<uint32_t> rgbaWords(int w, int h, const Pattern &pattern) {
  std::vector<uint32_t> words((size_t)w * h);
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      uint32_t c = pattern(x, y);
      unsigned char bytes[4] = {(unsigned char)redOf(c), (unsigned char)greenOf(c),
                                (unsigned char)blueOf(c), (unsigned char)alphaOf(c)};
      // Copying bytes fixes their order in memory, whatever the machine's byte order. On a
      // little-endian machine RED, 0xffff0000, becomes the word 0xff0000ff, so these words must
      // not be compared with the colour constants.
      memcpy(&words[(size_t)y * w + x], bytes, 4);
    }
  return words;
}

class PictureFixture : public ::testing::Test {
protected:
  KWindowSDL *window = nullptr;

  // SDL has to run before the window is created, and the window has to exist before pictures get
  // textures. A failed ASSERT leaves at once, and dir is then still empty.
  void SetUp() override {
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window = static_cast<KWindowSDL *>(createKWindow(0));
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->createGameWindow(64, 64, 32, true, "picture test"));
    ASSERT_NE(window->getRenderer(), nullptr);
    // An array and not a pointer to a literal, because mkdtemp writes the chosen name over the X
    // characters.
    char pattern[] = "/tmp/kgraphic_testXXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
  }

  // GoogleTest calls this even when SetUp failed, so the window may be null and dir empty.
  // Pictures are deleted before the window, whose renderer their textures belong to, and SDL is
  // shut down last.
  void TearDown() override {
    for (KGraphicSDL *p : pictures)
      delete p;
    pictures.clear();
    delete window;
    window = nullptr;
    // The program shuts SDL down at its end; windows leave it running.
    Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
    std::string cmd = "rm -rf '" + dir + "'";
    if (!dir.empty() && std::system(cmd.c_str()) != 0)
      ADD_FAILURE() << "could not remove " << dir;
  }

  // Returns an empty picture that TearDown will delete. A test that deletes it earlier must remove
  // it from the list.
  KGraphicSDL *picture() {
    KGraphicSDL *p = static_cast<KGraphicSDL *>(createKGraphic());
    pictures.push_back(p);
    return p;
  }

  // Nearest filtering so every test pixel shows exactly one texel.
  KGraphicSDL *pictureFrom(int w, int h, const Pattern &pattern, bool linear = false) {
    KGraphicSDL *p = picture();
    p->setTextureQuality(linear);
    // The array is kept in the fixture, so the pointer passed on stays valid for as long as the
    // picture lives.
    arrays.push_back(rgbaWords(w, h, pattern));
    EXPECT_TRUE(p->makePictureFromArray(arrays.back().data(), w, h, false, false));
    return p;
  }

  KGraphicSDL *solid(int w, int h, uint32_t colour) {
    return pictureFrom(w, h, [colour](int, int) { return colour; });
  }

  // A render target cleared to the colour, made the current target.
  KGraphicSDL *target(int w, int h, uint32_t clearColour = CLEAR) {
    KGraphicSDL *t = picture();
    EXPECT_TRUE(t->makeRenderTarget(w, h));
    // Left current on return: a test draws into it straight away, and calling this helper again
    // moves drawing to the newer target.
    t->beginRenderToTarget();
    SDL_Renderer *r = window->getRenderer();
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, redOf(clearColour), greenOf(clearColour), blueOf(clearColour),
                           alphaOf(clearColour));
    SDL_RenderClear(r);
    return t;
  }

  struct Pixels {
    int w = 0, h = 0;
    std::vector<uint32_t> data;
    // Rows follow one another from the top. Nothing checks the range, so x and y must lie inside w
    // and h; after a failed read both are 0 and no position is valid.
    uint32_t at(int x, int y) const { return data[(size_t)y * w + x]; }
  };

  // Returns a copy and frees the buffer it was given. If none came back, the result is an empty 0
  // x 0 value and the test is marked as failed.
  Pixels read(KGraphicSDL *t) {
    Pixels px;
    uint32_t *raw = nullptr;
    EXPECT_TRUE(t->readPixels(&raw));
    if (!raw)
      return px;
    // The pixel size and not the reported one: a 128-pixel file at scale 2 reports a width of 64,
    // which would cut the rows wrongly.
    px.w = (int)t->getPixelWidth();
    px.h = (int)t->getPixelHeight();
    px.data.assign(raw, raw + (size_t)px.w * px.h);
    delete[] raw;
    return px;
  }

  std::string path(const std::string &name) const { return dir + "/" + name; }

  void writePng(const std::string &name, int w, int h, const Pattern &pattern) {
    std::vector<uint32_t> words = rgbaWords(w, h, pattern);
    // A fatal assertion leaves only this helper, so the test goes on and usually fails at the load
    // that follows.
    ASSERT_NE(stbi_write_png(path(name).c_str(), w, h, 4, words.data(), w * 4), 0);
  }

  void writeFile(const std::string &name, const std::vector<unsigned char> &bytes) {
    FILE *f = fopen(path(name).c_str(), "wb");
    ASSERT_NE(f, nullptr);
    // An empty vector may have a null data pointer, so nothing is written and the file is left
    // with no bytes.
    if (!bytes.empty()) {
      EXPECT_EQ(fwrite(bytes.data(), 1, bytes.size(), f), bytes.size());
    }
    fclose(f);
  }

  std::vector<unsigned char> readFile(const std::string &name) {
    std::vector<unsigned char> bytes;
    FILE *f = fopen(path(name).c_str(), "rb");
    if (!f)
      return bytes;
    // An int, because a byte of 0xff stored in a char could be taken for EOF.
    int c;
    while ((c = fgetc(f)) != EOF)
      bytes.push_back((unsigned char)c);
    fclose(f);
    return bytes;
  }

  std::string dir;
  std::vector<KGraphicSDL *> pictures;
  // Destroyed with the fixture object, after TearDown has deleted the pictures. A list never moves
  // its earlier elements when it grows.
  std::list<std::vector<uint32_t>> arrays;
};

} // namespace graphictest
