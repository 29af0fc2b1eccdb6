/*
 * Checks the JPEG handler in both directions: encoder output is decoded and compared within a
 * tolerance, since the format is lossy, and decoder limits are tested with damaged data and colour
 * spaces. Files for the greyscale and CMYK cases come from libjpegFile, which drives the library
 * directly.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

extern "C" {
#include <jpeglib.h>
}

#include "ImageTestSupport.h"
#include "KImage.h"
#include "KImageHandlerJpg.h"

using namespace imagetest;

namespace {

// A JPEG written with libjpeg itself, for colour spaces our encoder doesn't make.
Bytes libjpegFile(int w, int h, int components, J_COLOR_SPACE space, unsigned char value) {
  jpeg_compress_struct c;
  jpeg_error_mgr err;
  c.err = jpeg_std_error(&err);
  jpeg_create_compress(&c);
  unsigned char *mem = nullptr;
  unsigned long size = 0;
  // The library allocates this buffer with malloc, and may replace it as it grows. mem and size
  // are final only after jpeg_finish_compress, so the copy is made after that and the buffer is
  // then freed here.
  jpeg_mem_dest(&c, &mem, &size);
  c.image_width = w;
  c.image_height = h;
  c.input_components = components;
  c.in_color_space = space;
  // Has to follow the input fields, because the file's colour space is chosen from in_color_space.
  jpeg_set_defaults(&c);
  jpeg_start_compress(&c, TRUE);
  std::vector<unsigned char> row((size_t)w * components, value);
  while (c.next_scanline < c.image_height) {
    JSAMPROW r = row.data();
    jpeg_write_scanlines(&c, &r, 1);
  }
  jpeg_finish_compress(&c);
  jpeg_destroy_compress(&c);
  Bytes out(mem, mem + size);
  free(mem);
  return out;
}

struct Decoded {
  bool ok = false;
  KImage img;
  LogCapture log;
  explicit Decoded(const Bytes &file) {
    KImageHandlerJpg h;
    ok = h.decode(file.data(), file.size(), &img);
  }
};

// Flat colour blocks survive JPEG closely.
TEST(KImageHandlerJpg, RoundTripKeepsColoursAndDropsAlpha) {
  const uint32_t colours[4] = {rgba(200, 30, 40, 10), rgba(20, 180, 60, 99), rgba(30, 40, 220, 0),
                               rgba(128, 128, 128, 255)};
  KImage src;
  const int w = 32, h = 32;
  uint32_t *px = KImage::allocatePixels(w, h);
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++)
      px[y * w + x] = colours[(y / 16) * 2 + x / 16];
  src.setPixels(w, h, true, px);

  for (int quality : {95, 60}) {
    KImageHandlerJpg enc;
    Bytes file = encodeWith(enc, src, quality);
    ASSERT_GT(file.size(), 100u);
    EXPECT_EQ(file[0], 0xFF);
    EXPECT_EQ(file[1], 0xD8);
    Decoded d(file);
    ASSERT_TRUE(d.ok) << d.log.all();
    EXPECT_EQ(d.img.m_width, w);
    EXPECT_EQ(d.img.m_height, h);
    EXPECT_FALSE(d.img.m_hasAlpha);
    // Samples at 4 and 20 in each direction, one well inside each 16-pixel block, away from edges
    // where compression mixes colours.
    for (int y = 4; y < h; y += 16)
      for (int x = 4; x < w; x += 16) {
        uint32_t want = colours[(y / 16) * 2 + x / 16], got = d.img.m_pixels[y * w + x];
        EXPECT_NEAR((int)red(got), (int)red(want), 8) << quality;
        EXPECT_NEAR((int)green(got), (int)green(want), 8) << quality;
        EXPECT_NEAR((int)blue(got), (int)blue(want), 8) << quality;
        // The sources had alpha 10, 99, 0 and 255; the file carries none, so each pixel returns
        // opaque.
        EXPECT_EQ(alpha(got), 255u);
      }
  }
}

TEST(KImageHandlerJpg, QualityOutsideTheRangeIsClamped) {
  KImage src;
  fillPattern(src, 24, 24, false);
  KImageHandlerJpg enc;
  Bytes low = encodeWith(enc, src, -5), one = encodeWith(enc, src, 1);
  Bytes high = encodeWith(enc, src, 1000), hundred = encodeWith(enc, src, 100);
  // Two failed encodes would both be empty and compare equal, so this must hold before the
  // comparisons mean anything.
  ASSERT_FALSE(low.empty());
  EXPECT_EQ(low, one);
  EXPECT_EQ(high, hundred);
  EXPECT_GT(hundred.size(), one.size());
}

TEST(KImageHandlerJpg, GreyscaleComesOutAsEqualChannels) {
  Decoded d(libjpegFile(8, 8, 1, JCS_GRAYSCALE, 77));
  ASSERT_TRUE(d.ok);
  // Index 9 is x = 1, y = 1 at 8 pixels a row.
  uint32_t p = d.img.m_pixels[9];
  EXPECT_NEAR((int)red(p), 77, 2);
  EXPECT_EQ(red(p), green(p));
  EXPECT_EQ(red(p), blue(p));
  EXPECT_EQ(alpha(p), 255u);
}

TEST(KImageHandlerJpg, CmykIsRefused) {
  Decoded d(libjpegFile(8, 8, 4, JCS_CMYK, 10));
  EXPECT_FALSE(d.ok);
  EXPECT_TRUE(d.log.has("Jpeg: unsupported number of color components (4)")) << d.log.all();
  EXPECT_EQ(d.img.m_pixels, nullptr);
}

TEST(KImageHandlerJpg, LibraryErrorsFailInsteadOfEndingTheProcess) {
  // The library's default error handler exits the process. Reaching the expectations at all shows
  // that errors come back as a failed decode.
  struct Case {
    const char *name;
    Bytes file;
  } cases[] = {
      {"not a jpeg", {'G', 'I', 'F', '8', '9', 'a', 0, 0}},
      {"start marker only", {0xFF, 0xD8}},
      {"garbage after the start marker", {0xFF, 0xD8, 0xFF, 0xC4, 0x00, 0x03, 0xFF, 0xFF, 0xFF}},
  };
  for (const Case &c : cases) {
    Decoded d(c.file);
    EXPECT_FALSE(d.ok) << c.name;
    EXPECT_TRUE(d.log.hasPrefix("Jpeg: ")) << c.name << "\n" << d.log.all();
  }
}

TEST(KImageHandlerJpg, DataEndingEarlyStillGivesThePicture) {
  KImage src;
  fillPattern(src, 64, 64, false);
  KImageHandlerJpg enc;
  Bytes file = encodeWith(enc, src, 90);
  // The headers lie in the part that is kept, so the size is known. The look of the missing area
  // is left unchecked.
  file.resize(file.size() * 2 / 3);
  Decoded d(file);
  ASSERT_TRUE(d.ok);
  EXPECT_EQ(d.img.m_width, 64);
  EXPECT_EQ(d.img.m_height, 64);
}

} // namespace
