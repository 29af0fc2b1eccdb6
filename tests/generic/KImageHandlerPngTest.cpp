/*
 * Decodes PNG files of many layouts into 8-bit pixels and checks the handler's own output, its
 * refusals and its log. Ordinary inputs come from makePng or from the encoder, and damaged ones
 * are made by patching or cutting good bytes at known chunk offsets. A second group covers files
 * with a CgBI chunk, whose pixels are stored blue first, with colours multiplied by alpha, in a
 * raw deflate stream; the decoder must undo all three.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ImageTestSupport.h"
#include "KImage.h"
#include "KImageHandlerPng.h"

using namespace imagetest;

namespace {

struct Decoded {
  bool ok = false;
  KImage img;
  LogCapture log;
  explicit Decoded(const Bytes &file) {
    KImageHandlerPng h;
    ok = h.decode(file.data(), file.size(), &img);
  }
  uint32_t at(int x, int y) const { return img.m_pixels[y * img.m_width + x]; }
};

TEST(KImageHandlerPng, GreyscaleBecomesOpaqueGrey) {
  Decoded d(makePng(3, 1, PNG_COLOR_TYPE_GRAY, 8, {{0, 100, 255}}));
  ASSERT_TRUE(d.ok) << d.log.all();
  EXPECT_EQ(d.at(0, 0), rgba(0, 0, 0));
  EXPECT_EQ(d.at(1, 0), rgba(100, 100, 100));
  EXPECT_EQ(d.at(2, 0), rgba(255, 255, 255));
  EXPECT_FALSE(d.img.m_hasAlpha);
}

TEST(KImageHandlerPng, LowAndHighBitDepthsBecomeEightBits) {
  // 1-bit grey: 0b10100000 -> white, black, white.
  Decoded one(makePng(3, 1, PNG_COLOR_TYPE_GRAY, 1, {{0xA0}}));
  ASSERT_TRUE(one.ok);
  EXPECT_EQ(one.at(0, 0), rgba(255, 255, 255));
  EXPECT_EQ(one.at(1, 0), rgba(0, 0, 0));
  EXPECT_EQ(one.at(2, 0), rgba(255, 255, 255));

  // 16-bit RGB: the high byte of each sample is kept.
  Decoded wide(makePng(1, 1, PNG_COLOR_TYPE_RGB, 16, {{0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC}}));
  ASSERT_TRUE(wide.ok);
  EXPECT_EQ(wide.at(0, 0), rgba(0x12, 0x56, 0x9A));

  // 2-bit palette.
  std::vector<png_color> pal = {{10, 20, 30}, {40, 50, 60}, {70, 80, 90}, {1, 2, 3}};
  Decoded packed(makePng(4, 1, PNG_COLOR_TYPE_PALETTE, 2, {{0x1B}}, pal));
  // 0x1B is 00 01 10 11, so the four pixels use entries 0, 1, 2 and 3 in order.
  ASSERT_TRUE(packed.ok);
  EXPECT_EQ(packed.at(0, 0), rgba(10, 20, 30));
  EXPECT_EQ(packed.at(1, 0), rgba(40, 50, 60));
  EXPECT_EQ(packed.at(3, 0), rgba(1, 2, 3));
  EXPECT_FALSE(packed.img.m_hasAlpha);
}

TEST(KImageHandlerPng, PaletteWithTransparencyGetsAlpha) {
  std::vector<png_color> pal = {{255, 0, 0}, {0, 255, 0}};
  // Only one transparency value is given for two palette entries; the second entry then counts as
  // opaque.
  Decoded d(makePng(2, 1, PNG_COLOR_TYPE_PALETTE, 8, {{0, 1}}, pal, {40}));
  ASSERT_TRUE(d.ok);
  EXPECT_TRUE(d.img.m_hasAlpha);
  EXPECT_EQ(d.at(0, 0), rgba(255, 0, 0, 40));
  EXPECT_EQ(d.at(1, 0), rgba(0, 255, 0, 255));
}

TEST(KImageHandlerPng, GreyWithAlphaIsRefused) {
  Decoded d(makePng(1, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 8, {{9, 9}}));
  EXPECT_FALSE(d.ok);
  EXPECT_TRUE(d.log.has("PNG: unsupported number of channels (2)")) << d.log.all();
  EXPECT_EQ(d.img.m_pixels, nullptr);
}

TEST(KImageHandlerPng, InterlacedMatchesPlain) {
  const int w = 13, h = 11;
  std::vector<Bytes> rows(h);
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++)
      putBytes(rows[y], {(unsigned)x * 19, (unsigned)y * 23, (unsigned)(x ^ y) * 7, (unsigned)(x + y) * 9});
  Decoded plain(makePng(w, h, PNG_COLOR_TYPE_RGBA, 8, rows));
  Decoded laced(makePng(w, h, PNG_COLOR_TYPE_RGBA, 8, rows, {}, {}, true));
  ASSERT_TRUE(plain.ok);
  ASSERT_TRUE(laced.ok) << laced.log.all();
  EXPECT_EQ(pixelsOf(laced.img), pixelsOf(plain.img));
  // Anchors the comparison to a known value, as both pictures could otherwise be wrong in the same
  // way.
  EXPECT_EQ(plain.at(5, 7), rgba(5 * 19, 7 * 23, (5 ^ 7) * 7, 12 * 9));
}

TEST(KImageHandlerPng, EncoderWritesRgbOrRgba) {
  KImage opaque, clear;
  fillPattern(opaque, 4, 3, false);
  fillPattern(clear, 4, 3, true);
  KImageHandlerPng h;
  Bytes a = encodeWith(h, opaque), b = encodeWith(h, clear);
  ASSERT_GT(a.size(), 33u);
  ASSERT_GT(b.size(), 33u);
  // After the 8-byte signature come length, type, width and height at 4 bytes each, which puts the
  // bit depth at byte 24 and the colour type at 25.
  EXPECT_EQ(a[24], 8);
  EXPECT_EQ(a[25], PNG_COLOR_TYPE_RGB);
  EXPECT_EQ(b[25], PNG_COLOR_TYPE_RGB_ALPHA);
  // The file ends with IEND: nothing of the 0xFF fill leaks into the length.
  EXPECT_EQ(Bytes(a.end() - 8, a.end() - 4), Bytes({'I', 'E', 'N', 'D'}));
}

TEST(KImageHandlerPng, ShortReadFails) {
  KImage src;
  fillPattern(src, 4, 4, false);
  KImageHandlerPng h;
  Bytes file = encodeWith(h, src);
  // IEND takes 12 bytes, so its length and half its type remain. The pixel data is complete, yet
  // the decode must fail: the handler reads through to the end of the file before it hands out a
  // picture.
  file.resize(file.size() - 6); // inside IEND
  Decoded d(file);
  EXPECT_FALSE(d.ok);
  EXPECT_TRUE(d.log.has("PNG: library error: ")) << d.log.all();
  EXPECT_EQ(d.img.m_pixels, nullptr);
}

TEST(KImageHandlerPng, CorruptChunksFail) {
  KImage src;
  fillPattern(src, 4, 4, false);
  KImageHandlerPng h;
  Bytes good = encodeWith(h, src);
  Bytes badCrc = good;
  badCrc[29] ^= 0xFF; // IHDR's CRC
  Bytes badData = good;
  const size_t idatLength = ((size_t)good[33] << 24) | (good[34] << 16) | (good[35] << 8) | good[36];
  // IHDR ends at 33, where the encoder's IDAT begins: 8 bytes of length and type, then the data,
  // then the CRC.
  badData[33 + 8 + idatLength] ^= 0x55; // IDAT's CRC
  Bytes badSignature = good;
  badSignature[1] = 'Q';
  for (const Bytes &file : {badCrc, badData, badSignature}) {
    Decoded d(file);
    EXPECT_FALSE(d.ok);
    EXPECT_TRUE(d.log.hasPrefix("PNG: ")) << d.log.all();
  }
}

std::vector<uint32_t> cgbiPixels(int w, int h) {
  std::vector<uint32_t> px;
  // The cycle covers opaque, partly transparent and fully transparent pixels, and starts with an
  // opaque one that survives unchanged.
  const unsigned alphas[] = {255, 128, 0, 64, 200};
  for (int i = 0; i < w * h; i++)
    px.push_back(rgba(i * 40 + 5, 250 - i * 30, i * 17, alphas[i % 5]));
  return px;
}

// What our decoder gives back for a straight pixel that went through premultiplication.
uint32_t afterPremultiply(uint32_t p) {
  unsigned a = alpha(p);
  // With alpha 0 the colour is lost in the multiplication, and the division below would be by
  // zero.
  if (!a)
    return rgba(0, 0, 0, 0);
  unsigned c[3] = {red(p), green(p), blue(p)};
  // Both divisions round down, so the order matters. For 45 at alpha 128: 45 x 128 / 255 = 22,
  // then 22 x 255 / 128 = 43.
  for (unsigned &v : c)
    v = (v * a / 255) * 255 / a;
  return rgba(c[0], c[1], c[2], a);
}

TEST(KImageHandlerPng, CgBIFileIsRewrittenSwappedAndUnpremultiplied) {
  const int w = 5, h = 3;
  std::vector<uint32_t> px = cgbiPixels(w, h);
  Decoded d(makeCgBI(w, h, px, true));
  ASSERT_TRUE(d.ok) << d.log.all();
  EXPECT_TRUE(d.img.m_hasAlpha);
  for (int i = 0; i < w * h; i++)
    EXPECT_EQ(d.img.m_pixels[i], afterPremultiply(px[i])) << i;
  // Opaque pixels come back exactly, in the right channel order.
  EXPECT_EQ(d.img.m_pixels[0], px[0]);
}

TEST(KImageHandlerPng, CgBIWithoutAlphaIsOnlySwapped) {
  const int w = 4, h = 2;
  std::vector<uint32_t> px = cgbiPixels(w, h);
  // Full alpha makes the expected list comparable as a whole: no multiplication takes place, so
  // the colours must return exactly.
  for (uint32_t &p : px)
    p |= 0xFF000000u;
  Decoded d(makeCgBI(w, h, px, false));
  ASSERT_TRUE(d.ok) << d.log.all();
  EXPECT_FALSE(d.img.m_hasAlpha);
  EXPECT_EQ(pixelsOf(d.img), px);
}

TEST(KImageHandlerPng, CgBIChunkOfTheWrongLengthIsSkippedWithAWarning) {
  // A standard zlib stream and RGB order: only the odd chunk is dropped.
  const int w = 2, h = 2;
  std::vector<uint32_t> px = {rgba(1, 2, 3), rgba(4, 5, 6), rgba(7, 8, 9), rgba(10, 11, 12)};
  // The chunk gets 6 bytes instead of the usual 4, and the last argument asks for a normal zlib
  // stream, which a decoder ignoring the chunk can still read.
  Bytes file = makeCgBI(w, h, px, false, 6, false);
  Decoded d(file);
  ASSERT_TRUE(d.ok) << d.log.all();
  EXPECT_TRUE(d.log.has("PNG: library warning: Incorrect CgBI chunk length"));
  // The file's samples are blue first, but without a proper CgBI chunk they are read as stored.
  EXPECT_EQ(d.at(0, 0), rgba(3, 2, 1));
}

TEST(KImageHandlerPng, BrokenCgBIFilesFail) {
  std::vector<uint32_t> px = cgbiPixels(4, 4);
  Bytes good = makeCgBI(4, 4, px, true);
  // The first IDAT follows the signature, CgBI and IHDR; dropping the second one cuts the raw
  // deflate stream short.
  const size_t idat = 8 + 16 + 25;
  // Chunk lengths are big-endian; each byte is widened before the shift so that the top one can't
  // overflow an int.
  auto length = [](const Bytes &b, size_t at) {
    return ((size_t)b[at] << 24) | ((size_t)b[at + 1] << 16) | ((size_t)b[at + 2] << 8) | b[at + 3];
  };
  // A chunk takes 12 bytes besides its data: length, type and CRC.
  const size_t second = idat + 12 + length(good, idat);
  Bytes badDeflate = good;
  badDeflate.erase(badDeflate.begin() + second, badDeflate.begin() + second + 12 + length(good, second));
  // The chunk is proper here, so the decoder expects raw deflate and the zlib header makes the
  // stream invalid.
  Bytes zlibInsteadOfRaw = makeCgBI(4, 4, px, true, 4, false);
  Bytes chunkTooLong = good;
  // Changes the top byte of the first IDAT's length, which then claims at least 0x7F000000 bytes,
  // far past the end of the file.
  chunkTooLong[idat] = 0x7F;
  for (const Bytes &file : {badDeflate, zlibInsteadOfRaw, chunkTooLong}) {
    Decoded d(file);
    EXPECT_FALSE(d.ok);
    EXPECT_TRUE(d.log.hasPrefix("PNG: ")) << d.log.all();
    EXPECT_EQ(d.img.m_pixels, nullptr);
  }
}

} // namespace
