/*
 * Checks the TGA decoder and encoder against small files built in memory. Most tests describe a
 * file in a TgaSpec, let makeTga turn it into bytes, and pass those to Decoded, which runs the
 * decoder and keeps the image together with the log. Good files are compared pixel by pixel, while
 * broken ones must fail, log a message and leave no pixels. The last test runs the encoder and
 * reads the header and pixel bytes directly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ImageTestSupport.h"
#include "KImage.h"
#include "KImageHandlerTga.h"

using namespace imagetest;

namespace {

// The log member is set up before the constructor body runs, so it captures what decode() writes
// and can still be read afterwards. Each object decodes with a handler of its own.
struct Decoded {
  bool ok = false;
  KImage img;
  LogCapture log;
  explicit Decoded(const Bytes &file) {
    KImageHandlerTga h;
    ok = h.decode(file.data(), file.size(), &img);
  }
  // Row 0 is the top of the picture. There is no bounds check, and m_pixels stays null after a
  // failed decode, so assert ok before calling this.
  uint32_t at(int x, int y) const { return img.m_pixels[y * img.m_width + x]; }
};

TEST(KImageHandlerTga, PixelDepths) {
  TgaSpec s;
  s.w = 2;
  s.h = 1;
  // A two-byte ID sits between header and pixels; a decoder that didn't skip it would read each
  // colour two bytes off.
  s.id = {'h', 'i'};
  struct Case {
    int bpp;
    Bytes px;
    uint32_t first, second;
    bool hasAlpha;
  } cases[] = {
      {24, {1, 2, 3, 4, 5, 6}, rgba(3, 2, 1), rgba(6, 5, 4), false},
      {32, {1, 2, 3, 4, 5, 6, 7, 8}, rgba(3, 2, 1, 4), rgba(7, 6, 5, 8), true},
      {16, {0xFF, 0xFF, 0x1F, 0x7C}, rgba(248, 248, 248), rgba(248, 0, 248), false},
      {15, {0xE0, 0x03, 0x00, 0x7C}, rgba(0, 248, 0), rgba(248, 0, 0), false},
  };
  // Colour bytes are stored blue first. The 16-bit pixel 1F 7C reads as 0x7C1F: red 31, green 0,
  // blue 31, and 31 * 8 gives 248. The pixel 0xFFFF has its top bit set, yet the image must still
  // report no alpha.
  for (const Case &c : cases) {
    s.bpp = c.bpp;
    Decoded d(makeTga(s, c.px));
    ASSERT_TRUE(d.ok) << c.bpp;
    EXPECT_EQ(d.at(0, 0), c.first) << c.bpp;
    EXPECT_EQ(d.at(1, 0), c.second) << c.bpp;
    EXPECT_EQ(d.img.m_hasAlpha, c.hasAlpha) << c.bpp;
  }
}

TEST(KImageHandlerTga, DescriptorPlacesRowsAndColumns) {
  // Storage: first row A B, second row C D.
  const uint32_t A = rgba(1, 0, 0), B = rgba(2, 0, 0), C = rgba(3, 0, 0), D = rgba(4, 0, 0);
  // The default spec is 2x2 at 24 bits, so these are four pixels whose red byte alone, the third
  // of each, tells them apart.
  Bytes px = {0, 0, 1, 0, 0, 2, 0, 0, 3, 0, 0, 4};
  struct Case {
    unsigned descriptor;
    uint32_t topLeft, topRight, bottomLeft, bottomRight;
  } cases[] = {
      {0x00, C, D, A, B}, // bottom row first
      {0x20, A, B, C, D}, // top row first: file order kept
      {0x30, B, A, D, C}, // and each row mirrored
      {0x10, D, C, B, A},
  };
  // Bit 0x20 of the descriptor means the top row comes first, and bit 0x10 means each row runs
  // right to left.
  for (const Case &c : cases) {
    TgaSpec s;
    s.descriptor = c.descriptor;
    Decoded d(makeTga(s, px));
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(d.at(0, 0), c.topLeft) << c.descriptor;
    EXPECT_EQ(d.at(1, 0), c.topRight) << c.descriptor;
    EXPECT_EQ(d.at(0, 1), c.bottomLeft) << c.descriptor;
    EXPECT_EQ(d.at(1, 1), c.bottomRight) << c.descriptor;
  }
}

TEST(KImageHandlerTga, ColourMappedAndRunLengthEncoded) {
  TgaSpec s;
  s.w = 4;
  s.h = 2;
  s.bpp = 8;
  s.rle = true;
  s.descriptor = 0x20;
  s.colourMap = {rgba(10, 20, 30), rgba(40, 50, 60), rgba(70, 80, 90)};
  // Row 0: repeat 3 x index 2, raw 1 x index 0. Row 1: raw 2 (1, 0), repeat 2 x 1.
  Bytes px = {0x82, 2, 0x00, 0, 0x01, 1, 0, 0x81, 1};
  // In a packet byte the high bit marks a run and the low seven bits hold the count minus one, so
  // 0x82 is a run of 3. Here 3 + 1 and 2 + 2 fill the width of 4 exactly, and no packet crosses a
  // row.
  Decoded d(makeTga(s, px));
  ASSERT_TRUE(d.ok) << d.log.all();
  EXPECT_EQ(d.at(0, 0), s.colourMap[2]);
  EXPECT_EQ(d.at(2, 0), s.colourMap[2]);
  EXPECT_EQ(d.at(3, 0), s.colourMap[0]);
  EXPECT_EQ(d.at(0, 1), s.colourMap[1]);
  EXPECT_EQ(d.at(1, 1), s.colourMap[0]);
  EXPECT_EQ(d.at(3, 1), s.colourMap[1]);
  EXPECT_FALSE(d.img.m_hasAlpha);
}

TEST(KImageHandlerTga, EightBitsWithoutColourMapAreGreyNotAnEarlierMap) {
  TgaSpec mapped;
  mapped.w = 1;
  mapped.h = 1;
  mapped.bpp = 8;
  mapped.colourMap = {rgba(1, 2, 3), rgba(200, 10, 10)};
  Decoded first(makeTga(mapped, {1}));
  ASSERT_TRUE(first.ok);
  EXPECT_EQ(first.at(0, 0), rgba(200, 10, 10));

  // Same size and depth, but no map. Index 1 was reddish in the first file, so getting that colour
  // again would mean the map had outlived its own decode.
  TgaSpec grey = mapped;
  grey.colourMap.clear();
  Decoded second(makeTga(grey, {1}));
  ASSERT_TRUE(second.ok);
  EXPECT_EQ(second.at(0, 0), rgba(1, 1, 1));
  Decoded third(makeTga(grey, {180}));
  ASSERT_TRUE(third.ok);
  EXPECT_EQ(third.at(0, 0), rgba(180, 180, 180));
}

TEST(KImageHandlerTga, RunAcrossTheScanlineEndFails) {
  TgaSpec s;
  s.w = 10;
  s.h = 2;
  s.rle = true;
  // Row 0 complete, then on row 1 a raw packet of 8 and a run of 5 from column 8.
  Bytes px = {0x89, 1, 2, 3, 0x07};
  for (int i = 0; i < 8; i++)
    putBytes(px, {4, 5, 6});
  putBytes(px, {0x84, 7, 8, 9});
  // 0x89 fills all ten pixels of row 0, and 0x07 brings row 1 to column 8. The run of 5 would then
  // end at column 13 of 10.
  Decoded d(makeTga(s, px));
  EXPECT_FALSE(d.ok);
  EXPECT_TRUE(d.log.has("TGA: decompressing past the end of the current scanline at 8,1; length was 5")) << d.log.all();
  EXPECT_EQ(d.img.m_pixels, nullptr);
}

TEST(KImageHandlerTga, BrokenFilesAreNamed) {
  TgaSpec base;
  struct Case {
    const char *name;
    Bytes file;
    const char *message;
  };
  std::vector<Case> cases;
  // One byte less than the 18-byte header.
  cases.push_back({"header only", Bytes(17, 0), "TGA: file is too short"});
  Bytes idPastEnd = makeTga(base, Bytes(12, 0));
  idPastEnd[0] = 200;
  idPastEnd.resize(100);
  cases.push_back({"ID past end", idPastEnd, "TGA: file is too short"});
  TgaSpec mapped;
  mapped.bpp = 8;
  mapped.colourMap = std::vector<uint32_t>(100, 0);
  Bytes mapCut = makeTga(mapped, Bytes(4, 0));
  // The 150 bytes left after the header can't hold 100 entries, even at two bytes each.
  mapCut.resize(18 + 150);
  cases.push_back({"colour map cut", mapCut, "TGA: file is too short"});
  TgaSpec map32 = mapped;
  map32.colourMap.resize(2);
  map32.mapEntryBits = 32;
  cases.push_back({"32-bit map", makeTga(map32, Bytes(4, 0)), "TGA: unsupported color map entry size of 32 bits"});
  TgaSpec negative = mapped;
  Bytes negativeMap = makeTga(negative, Bytes(4, 0));
  // Bytes 5 and 6 hold the map length, low byte first: 0x8000 is -32768 when read as a signed
  // 16-bit number.
  negativeMap[5] = 0x00;
  negativeMap[6] = 0x80;
  cases.push_back({"negative map length", negativeMap, "TGA: "});
  TgaSpec odd;
  odd.bpp = 12;
  cases.push_back({"12 bits", makeTga(odd, Bytes(8, 0)), "TGA: unsupported pixel depth of 12"});
  // Four pixels of three bytes need 12 bytes, so one is lacking.
  cases.push_back({"pixels cut", makeTga(base, Bytes(11, 0)), "TGA: file is too short"});
  TgaSpec rle = base;
  rle.rle = true;
  // 0x81 fills the first row; 0x01 then promises two raw pixels, six bytes, of which two are
  // there.
  cases.push_back({"rle cut in a raw packet", makeTga(rle, {0x81, 1, 2, 3, 0x01, 1, 2}),
                   "TGA: end of file met while decompressing"});
  cases.push_back(
      {"rle cut before a packet", makeTga(rle, {0x81, 1, 2, 3}), "TGA: end of file met while decompressing"});
  TgaSpec empty = base;
  empty.w = 0;
  cases.push_back({"no width", makeTga(empty, {}), "TGA: "});
  TgaSpec negativeSize = base;
  negativeSize.h = -5;
  cases.push_back({"negative height", makeTga(negativeSize, Bytes(100, 0)), "TGA: "});

  for (const Case &c : cases) {
    Decoded d(c.file);
    EXPECT_FALSE(d.ok) << c.name;
    EXPECT_TRUE(d.log.has(c.message)) << c.name << "\n" << d.log.all();
    EXPECT_EQ(d.img.m_pixels, nullptr) << c.name;
  }
}

TEST(KImageHandlerTga, EncodedHeaderAndLayout) {
  KImage src;
  fillPattern(src, 3, 2, true);
  KImageHandlerTga h;
  Bytes file = encodeWith(h, src);
  ASSERT_EQ(file.size(), 18u + 3 * 2 * 4);
  EXPECT_EQ(file[2], 2);
  EXPECT_EQ(file[12], 3);
  EXPECT_EQ(file[14], 2);
  EXPECT_EQ(file[16], 32);
  EXPECT_EQ(file[17], 0);
  // Bottom row first: the first pixel in the file is the bottom-left one.
  uint32_t p = src.m_pixels[3];
  // With a width of 3, index 3 is the first pixel of the second row. Its bytes start at offset 18,
  // so the encoder writes neither ID nor colour map.
  EXPECT_EQ(file[18], blue(p));
  EXPECT_EQ(file[19], green(p));
  EXPECT_EQ(file[20], red(p));
  EXPECT_EQ(file[21], alpha(p));

  KImage opaque;
  fillPattern(opaque, 3, 2, false);
  // Without alpha a pixel takes three bytes, and the 9-byte rows are not padded.
  EXPECT_EQ(encodeWith(h, opaque).size(), 18u + 3 * 2 * 3);
}

} // namespace
