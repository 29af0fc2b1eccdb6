/*
 * Decodes small bitmaps assembled in memory and checks the pixels, alpha flag and log text that
 * result; one test instead inspects the bytes the encoder writes. Each Decoded runs a single
 * decode in its constructor, and the test then reads pixels through at(). Row 0 in the
 * expectations is the top of the picture, while files with a positive height store the bottom row
 * first, so expected y values are often flipped against byte order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ImageTestSupport.h"
#include "KImage.h"
#include "KImageHandlerBmp.h"

using namespace imagetest;

namespace {

// Members are constructed before the constructor body runs, so log already exists when decode is
// called and can pick up its messages.
struct Decoded {
  bool ok = false;
  KImage img;
  LogCapture log;
  explicit Decoded(const Bytes &file) {
    KImageHandlerBmp h;
    ok = h.decode(file.data(), file.size(), &img);
  }
  // Has no bounds check and reads m_pixels directly, which is null after a refused file, so assert
  // ok before calling it.
  uint32_t at(int x, int y) const { return img.m_pixels[y * img.m_width + x]; }
};

const std::vector<uint32_t> kPalette = {rgba(255, 0, 0),  rgba(0, 255, 0),  rgba(0, 0, 255),  rgba(9, 8, 7),
                                        rgba(1, 2, 3),    rgba(4, 5, 6),    rgba(7, 8, 9),    rgba(10, 11, 12),
                                        rgba(13, 14, 15), rgba(16, 17, 18), rgba(19, 20, 21), rgba(22, 23, 24),
                                        rgba(25, 26, 27), rgba(28, 29, 30), rgba(31, 32, 33), rgba(34, 35, 36)};

std::vector<uint32_t> palette256() {
  std::vector<uint32_t> p(256);
  // The first 16 entries repeat kPalette, so a low index means the same colour at both depths.
  // Index 200 gives (200, 55, 66).
  for (int i = 0; i < 256; i++)
    p[i] = i < 16 ? kPalette[i] : rgba(i, 255 - i, i / 3);
  return p;
}

TEST(KImageHandlerBmp, TwentyFourBitRowsArePaddedToFourBytes) {
  // 3 pixels: 9 bytes + 3 padding per row; rows bottom first.
  Bytes px = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0xEE, 0xEE, 0xEE, 11, 12, 13, 14, 15, 16, 17, 18, 19, 0xEE, 0xEE, 0xEE};
  Decoded d(makeBmp(3, 2, 24, 0, {}, px));
  ASSERT_TRUE(d.ok);
  // Samples are stored blue, green, red, so bytes 1, 2, 3 become (3, 2, 1), and the first stored
  // row lands at y = 1.
  EXPECT_EQ(d.at(0, 1), rgba(3, 2, 1));
  EXPECT_EQ(d.at(2, 1), rgba(9, 8, 7));
  EXPECT_EQ(d.at(0, 0), rgba(13, 12, 11));
  EXPECT_EQ(d.at(2, 0), rgba(19, 18, 17));
  EXPECT_FALSE(d.img.m_hasAlpha);

  // 4 pixels take exactly 12 bytes, no padding.
  Bytes px4(24);
  for (int i = 0; i < 24; i++)
    px4[i] = (unsigned char)(i + 1);
  Decoded d4(makeBmp(4, 2, 24, 0, {}, px4));
  ASSERT_TRUE(d4.ok);
  EXPECT_EQ(d4.at(0, 0), rgba(15, 14, 13));
  EXPECT_EQ(d4.at(3, 1), rgba(12, 11, 10));
}

TEST(KImageHandlerBmp, EncodedRowsArePaddedTheSameWay) {
  KImage src;
  fillPattern(src, 3, 2, false);
  KImageHandlerBmp h;
  Bytes file = encodeWith(h, src);
  // 54 is the 14-byte file header plus the 40-byte info header; 9 bytes of pixels per row round up
  // to 12.
  ASSERT_EQ(file.size(), 54u + 2 * 12);
  EXPECT_EQ(file[28], 24);
  EXPECT_EQ(file[10], 54);
  // The bottom row comes first, blue green red, then three zero bytes.
  uint32_t p = src.m_pixels[3];
  EXPECT_EQ(file[54], blue(p));
  EXPECT_EQ(file[56], red(p));
  EXPECT_EQ(file[63], 0);
  EXPECT_EQ(file[65], 0);

  KImage withAlpha;
  fillPattern(withAlpha, 3, 2, true);
  Bytes file32 = encodeWith(h, withAlpha);
  ASSERT_EQ(file32.size(), 54u + 2 * 12);
  EXPECT_EQ(file32[28], 32);
  EXPECT_EQ(file32[57], alpha(withAlpha.m_pixels[3]));
}

TEST(KImageHandlerBmp, NegativeHeightMeansTopRowFirst) {
  // Both signs of the height get the same bytes: the first stored pixel lands at y = 0 for -2 and
  // at y = 1 for 2.
  Bytes px = {10, 20, 30, 0, 40, 50, 60, 0};
  Decoded down(makeBmp(1, -2, 24, 0, {}, px));
  ASSERT_TRUE(down.ok);
  EXPECT_EQ(down.img.m_height, 2);
  EXPECT_EQ(down.at(0, 0), rgba(30, 20, 10));
  Decoded up(makeBmp(1, 2, 24, 0, {}, px));
  ASSERT_TRUE(up.ok);
  EXPECT_EQ(up.at(0, 1), rgba(30, 20, 10));
}

TEST(KImageHandlerBmp, PaletteDepths) {
  // 1 bit, 10 wide: 2 bytes of bits, 4 bytes a row.
  Bytes one = {0xA5, 0xC0, 0xFF, 0xFF};
  Decoded d1(makeBmp(10, 1, 1, 0, {rgba(1, 1, 1), rgba(200, 100, 50)}, one));
  ASSERT_TRUE(d1.ok);
  // 0xA5 is 10100101 and 0xC0 starts with 11; the highest bit is the leftmost pixel, and the bits
  // after the tenth are padding.
  const int bits[10] = {1, 0, 1, 0, 0, 1, 0, 1, 1, 1};
  for (int x = 0; x < 10; x++)
    EXPECT_EQ(d1.at(x, 0), bits[x] ? rgba(200, 100, 50) : rgba(1, 1, 1)) << x;

  // 4 bits: high nibble first; 3 pixels use 2 bytes, padded to 4.
  Decoded d4(makeBmp(3, 1, 4, 0, kPalette, {0x21, 0xF0, 0, 0}));
  ASSERT_TRUE(d4.ok);
  EXPECT_EQ(d4.at(0, 0), kPalette[2]);
  EXPECT_EQ(d4.at(1, 0), kPalette[1]);
  EXPECT_EQ(d4.at(2, 0), kPalette[15]);

  // 8 bits: the reserved byte of each entry is ignored and alpha is 255.
  Bytes file8 = makeBmp(2, 1, 8, 0, palette256(), {200, 3, 0, 0});
  // The palette starts at 54 with 4 bytes an entry, so this is the fourth byte of entry 200. Taken
  // as alpha, it would make the first pixel translucent.
  file8[54 + 200 * 4 + 3] = 0x55;
  Decoded d8(file8);
  ASSERT_TRUE(d8.ok);
  EXPECT_EQ(d8.at(0, 0), rgba(200, 55, 66));
  EXPECT_EQ(d8.at(1, 0), kPalette[3]);
}

TEST(KImageHandlerBmp, CoreHeaderWithThreeBytePalette) {
  Bytes b = {'B', 'M'};
  putLE32(b, 0);
  putLE32(b, 0);
  // Pixel data offset: 14 bytes of file header, 12 of core header and two 3-byte palette entries.
  putLE32(b, 14 + 12 + 6);
  putLE32(b, 12);
  putLE16(b, 2);
  putLE16(b, 1);
  putLE16(b, 1);
  putLE16(b, 1);
  putBytes(b, {3, 2, 1, 30, 20, 10});
  // 0x40 is 01000000: index 0, then index 1.
  putBytes(b, {0x40, 0, 0, 0});
  Decoded d(b);
  ASSERT_TRUE(d.ok);
  EXPECT_EQ(d.at(0, 0), rgba(1, 2, 3));
  EXPECT_EQ(d.at(1, 0), rgba(10, 20, 30));
}

TEST(KImageHandlerBmp, SixteenAndThirtyTwoBits) {
  // 0x7FFF = white in 5-5-5; bit 15 ignored.
  Decoded d16(makeBmp(2, 1, 16, 0, {}, {0xFF, 0xFF, 0x1F, 0x7C}));
  ASSERT_TRUE(d16.ok);
  // Five bits are shifted up by 3 and the low bits stay zero, so the maximum 31 becomes 248 and
  // not 255.
  EXPECT_EQ(d16.at(0, 0), rgba(248, 248, 248));
  EXPECT_EQ(d16.at(1, 0), rgba(248, 0, 248));

  Decoded d32(makeBmp(1, 1, 32, 0, {}, {1, 2, 3, 4}));
  ASSERT_TRUE(d32.ok);
  EXPECT_EQ(d32.at(0, 0), rgba(3, 2, 1, 4));
  EXPECT_TRUE(d32.img.m_hasAlpha);
}

Bytes masks(uint32_t r, uint32_t g, uint32_t b) {
  Bytes m;
  putLE32(m, r);
  putLE32(m, g);
  putLE32(m, b);
  return m;
}

TEST(KImageHandlerBmp, BitFieldMaskSets) {
  // Expected values follow two conversions. The 555 and 565 sets are only shifted: green 63 in 565
  // becomes 63 x 4 = 252. The last two sets are scaled to the full range: pixel 0x0F8F has green
  // 8, and 8 x 255 / 15 = 136. In rgbx the low byte, 9, lies under no mask and is dropped.
  struct Case {
    const char *name;
    int bpp;
    uint32_t r, g, b;
    Bytes pixel;
    uint32_t expect;
    // True just for argb, whose top byte is taken as alpha although no mask covers it.
    bool hasAlpha;
  } cases[] = {
      {"555", 16, 0x7C00, 0x03E0, 0x001F, {0x1F, 0x7C, 0, 0}, rgba(248, 0, 248), false},
      {"565", 16, 0xF800, 0x07E0, 0x001F, {0xE0, 0x07, 0, 0}, rgba(0, 252, 0), false},
      {"565 red", 16, 0xF800, 0x07E0, 0x001F, {0x00, 0xF8, 0, 0}, rgba(248, 0, 0), false},
      {"argb", 32, 0x00FF0000, 0x0000FF00, 0x000000FF, {1, 2, 3, 4}, rgba(3, 2, 1, 4), true},
      {"rgbx", 32, 0xFF000000, 0x00FF0000, 0x0000FF00, {9, 1, 2, 3}, rgba(3, 2, 1), false},
      // Masks outside the usual sets are scaled to 8 bits per channel.
      {"4444", 16, 0x0F00, 0x00F0, 0x000F, {0x8F, 0x0F, 0, 0}, rgba(255, 136, 255), false},
      {"10-10-10", 32, 0x3FF00000, 0x000FFC00, 0x000003FF, {0xFF, 0x03, 0xF0, 0x3F}, rgba(255, 0, 255), false},
  };
  for (const Case &c : cases) {
    Decoded d(makeBmp(1, 1, c.bpp, 3, {}, c.pixel, masks(c.r, c.g, c.b)));
    ASSERT_TRUE(d.ok) << c.name;
    EXPECT_EQ(d.at(0, 0), c.expect) << c.name;
    EXPECT_EQ(d.img.m_hasAlpha, c.hasAlpha) << c.name;
  }
}

Bytes rleFile(int w, int h, bool rle8, const Bytes &stream) {
  return makeBmp(w, h, rle8 ? 8 : 4, rle8 ? 1 : 2, rle8 ? palette256() : kPalette, stream);
}

TEST(KImageHandlerBmp, RleUnreachedPixelsShowTheFirstPaletteColour) {
  // Only an end-of-bitmap escape: the palette's first entry, red, in the right channels.
  Decoded d(rleFile(3, 2, true, {0, 1}));
  ASSERT_TRUE(d.ok);
  for (int y = 0; y < 2; y++)
    for (int x = 0; x < 3; x++)
      EXPECT_EQ(d.at(x, y), rgba(255, 0, 0));
  EXPECT_FALSE(d.img.m_hasAlpha);
}

TEST(KImageHandlerBmp, Rle8Stream) {
  // Rows bottom first, 5 wide, 3 high:
  //   row 0: run of 2 x index 1, absolute run 3,4,5 (padded), end of line
  //   row 1: delta (+2, +0) then run of 2 x index 6 (columns 2,3), end of line
  //   row 2 (the last): run of 7 x index 2, the 2 pixels past the edge are dropped
  Bytes s = {2, 1, 0, 3, 3, 4, 5, 0, 0, 0, 0, 2, 2, 0, 2, 6, 0, 0, 7, 2, 0, 1};
  Decoded d(rleFile(5, 3, true, s));
  ASSERT_TRUE(d.ok);
  const std::vector<uint32_t> p = palette256();
  auto row = [&](int storageRow) { return 2 - storageRow; };
  EXPECT_EQ(d.at(0, row(0)), p[1]);
  EXPECT_EQ(d.at(1, row(0)), p[1]);
  EXPECT_EQ(d.at(2, row(0)), p[3]);
  EXPECT_EQ(d.at(3, row(0)), p[4]);
  EXPECT_EQ(d.at(4, row(0)), p[5]);
  // The delta skipped columns 0 and 1, and the row ended before column 4, so these show index 0.
  EXPECT_EQ(d.at(0, row(1)), p[0]);
  EXPECT_EQ(d.at(1, row(1)), p[0]);
  EXPECT_EQ(d.at(2, row(1)), p[6]);
  EXPECT_EQ(d.at(3, row(1)), p[6]);
  EXPECT_EQ(d.at(4, row(1)), p[0]);
  for (int x = 0; x < 5; x++)
    EXPECT_EQ(d.at(x, row(2)), p[2]);
}

TEST(KImageHandlerBmp, RleRunPastTheRightEdgeContinuesOnTheNextRow) {
  // Of five pixels in rows of 3, three fill the bottom row and two start the row above, whose last
  // column stays at index 0. In Rle8Stream the surplus is dropped because no row is left.
  Decoded d(rleFile(3, 2, true, {5, 9, 0, 1}));
  ASSERT_TRUE(d.ok);
  const std::vector<uint32_t> p = palette256();
  EXPECT_EQ(d.at(2, 1), p[9]);
  EXPECT_EQ(d.at(0, 0), p[9]);
  EXPECT_EQ(d.at(1, 0), p[9]);
  EXPECT_EQ(d.at(2, 0), p[0]);
}

TEST(KImageHandlerBmp, Rle4Stream) {
  // Encoded run of 5 alternating nibbles 1,2; then an absolute run of 3 (two bytes, padded).
  Bytes s = {5, 0x12, 0, 3, 0x34, 0x50, 0, 1};
  Decoded d(rleFile(8, 1, false, s));
  ASSERT_TRUE(d.ok);
  // The run repeats the nibbles of 0x12. The absolute part starts at column 5 with the high nibble
  // of 0x34, and the low nibble of 0x50 is unused.
  const int expect[8] = {1, 2, 1, 2, 1, 3, 4, 5};
  for (int x = 0; x < 8; x++)
    EXPECT_EQ(d.at(x, 0), kPalette[expect[x]]) << x;
}

TEST(KImageHandlerBmp, HostileRleStreamsStayInside) {
  // Broken run data is not a decode failure: each stream must still give a picture at both depths.
  // Pixel values are left open, since only ok is checked.
  struct Case {
    const char *name;
    Bytes stream;
  } cases[] = {
      {"runs far below the last row", {255, 1, 255, 1, 255, 1, 255, 1}},
      {"delta far outside", {0, 2, 250, 250, 3, 1, 0, 2, 255, 0, 2, 1}},
      {"delta cut short", {0, 2, 1}},
      {"absolute run cut short", {0, 200, 1, 2, 3}},
      {"absolute run longer than the image", {0, 255, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {"odd byte at the end", {3, 4, 0}},
  };
  for (const Case &c : cases) {
    for (bool rle8 : {true, false}) {
      Decoded d(rleFile(3, 2, rle8, c.stream));
      EXPECT_TRUE(d.ok) << c.name;
    }
  }
}

TEST(KImageHandlerBmp, UnsupportedFilesAreNamed) {
  struct Case {
    const char *name;
    Bytes file;
    const char *message;
  } cases[] = {
      {"2-bit", makeBmp(1, 1, 2, 0, {}, {0, 0, 0, 0}), "BMP: unsupported bit depth of 2 for uncompressed data"},
      {"RLE8 at 4 bits", makeBmp(1, 1, 4, 1, {}, {0, 1}), "BMP: unsupported bit depth of 4 for RLE8 method"},
      {"RLE4 at 8 bits", makeBmp(1, 1, 8, 2, {}, {0, 1}), "BMP: unsupported bit depth of 8 for RLE4 method"},
      {"bit fields at 24", makeBmp(1, 1, 24, 3, {}, {0, 0, 0, 0}, masks(1, 2, 4)),
       "BMP: unsupported bit depth of 24 for bitfields method"},
      {"JPEG inside", makeBmp(1, 1, 24, 4, {}, {0, 0, 0, 0}), "BMP: unsupported compression method 4"},
      {"no width", makeBmp(0, 1, 24, 0, {}, {0, 0, 0, 0}), "BMP: "},
      {"negative width", makeBmp(-3, 1, 24, 0, {}, {0, 0, 0, 0}), "BMP: "},
      {"pixels missing", makeBmp(4, 4, 24, 0, {}, Bytes(40, 0)), "BMP: "},
      {"bit-field masks cut off", Bytes(), "BMP: "},
  };
  // Index 8 is the last row of the table, so a row inserted before it shifts this index. At 60
  // bytes, 6 remain after the 54 bytes of headers, half of what three masks take.
  cases[8].file = makeBmp(1, 1, 32, 3, {}, {});
  cases[8].file.resize(60);
  for (const Case &c : cases) {
    Decoded d(c.file);
    EXPECT_FALSE(d.ok) << c.name;
    EXPECT_TRUE(d.log.has(c.message)) << c.name << "\n" << d.log.all();
    EXPECT_EQ(d.img.m_pixels, nullptr);
  }

  // Not a bitmap at all, or an unknown header size.
  Bytes header = makeBmp(1, 1, 24, 0, {}, {0, 0, 0, 0});
  // Offset 14 holds the size of the info header; 20 is neither the 12-byte nor the 40-byte form.
  setLE32(header, 14, 20);
  Decoded odd(header);
  EXPECT_FALSE(odd.ok);
  Bytes notBmp = {'P', 'K', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  Decoded other(notBmp);
  EXPECT_FALSE(other.ok);
  // A wrong signature is turned down without a log line, unlike the cases in the table.
  EXPECT_TRUE(other.log.lines.empty());
}

TEST(KImageHandlerBmp, PaletteRunningPastTheFileEndReadsOnlyWhatIsThere) {
  // An 8-bit file with a 2-entry palette (colour count 2) is shorter than 256 entries.
  Bytes b = makeBmp(2, 1, 8, 0, {rgba(10, 20, 30), rgba(40, 50, 60)}, {1, 0, 0, 0});
  Decoded d(b);
  ASSERT_TRUE(d.ok);
  EXPECT_EQ(d.at(0, 0), rgba(40, 50, 60));
  EXPECT_EQ(d.at(1, 0), rgba(10, 20, 30));
}

TEST(KImageHandlerBmp, LastRowMayLackItsPadding) {
  Bytes px = {1, 2, 3, 0, 4, 5, 6};
  // Two full rows would take 8 bytes and 7 are given, but no colour sample is missing. The refused
  // 4 by 4 case has only 40 of its 48 bytes.
  Decoded d(makeBmp(1, 2, 24, 0, {}, px));
  ASSERT_TRUE(d.ok);
  EXPECT_EQ(d.at(0, 0), rgba(6, 5, 4));
}

} // namespace
