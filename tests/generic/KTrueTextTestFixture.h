#pragma once

// Text faces over the headless picture fixture: the DejaVu Sans fixture font,
// faces deleted before the window, and the bounding box of what was drawn.

#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "KGraphicTestFixture.h"
#include "KMiscTools.h"
#include "KTrueText.h"

namespace texttest {

const char *const FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

inline bool fontInstalled() {
  FILE *f = fopen(FONT, "rb");
  if (f)
    fclose(f);
  return f != nullptr;
}

// Inclusive box of the pixels with any coverage.
struct Ink {
  int x1 = INT_MAX, y1 = INT_MAX, x2 = -1, y2 = -1;
  bool empty() const { return x2 < 0; }
};

class TextFixture : public graphictest::PictureFixture {
protected:
  void SetUp() override {
    PictureFixture::SetUp();
    ASSERT_TRUE(fontInstalled()) << FONT << " (fonts-dejavu-core) is missing";
    KMiscTools::initialize();
  }

  void TearDown() override {
    for (KTrueText *f : faces)
      delete f;
    faces.clear();
    PictureFixture::TearDown();
  }

  KTrueText *face(int pixels, const char *path = FONT) {
    KTrueText *f = new KTrueText(path);
    faces.push_back(f);
    if (pixels > 0)
      f->setHeightPix(pixels);
    return f;
  }

  static Ink ink(const Pixels &p, int left = 0, int top = 0, int right = INT_MAX,
                 int bottom = INT_MAX) {
    Ink box;
    for (int y = std::max(top, 0); y < std::min(bottom, p.h); y++)
      for (int x = std::max(left, 0); x < std::min(right, p.w); x++)
        if (graphictest::alphaOf(p.at(x, y)) > 0) {
          box.x1 = std::min(box.x1, x);
          box.y1 = std::min(box.y1, y);
          box.x2 = std::max(box.x2, x);
          box.y2 = std::max(box.y2, y);
        }
    return box;
  }

  // Draws into a fresh transparent target and reads it back.
  template <typename Draw> Pixels render(int w, int h, Draw draw) {
    KGraphicSDL *t = target(w, h);
    draw();
    return read(t);
  }

  std::vector<KTrueText *> faces;
};

// UTF-32 text with its terminator.
inline std::vector<uint32_t> utf32(const std::u32string &s) {
  std::vector<uint32_t> v(s.begin(), s.end());
  v.push_back(0);
  return v;
}

} // namespace texttest
