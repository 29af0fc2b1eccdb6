/*
 * Tests KImage as the front door to the BMP, JPG, TGA, PNG and GIF handlers. Names are mapped to a
 * kind, and decodeImage uses the kind to pick the decoder; a failed decode must leave the image as
 * it was. Round trips encode a pattern with one handler and read it back through KImage. The last
 * tests feed in truncated files and headers with huge sizes, built by hand or with the helpers,
 * and expect a refusal with a log line that starts with the format's name.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ImageTestSupport.h"
#include "KImage.h"
#include "KImageHandlerBmp.h"
#include "KImageHandlerGif.h"
#include "KImageHandlerJpg.h"
#include "KImageHandlerPng.h"
#include "KImageHandlerTga.h"

using namespace imagetest;

namespace {

// Only the text after the last dot counts, in either case, and it must match in full:
// "pic.png?v=2" and "photo.jpeg" have no kind. In "dir.d/file" the last dot belongs to the
// directory, which gives no match either.
TEST(KImageKind, ExtensionDecidesTheKind) {
  struct Case {
    const char *name;
    ImageKind kind;
  } cases[] = {
      {"ad.bmp", 0},
      {"AD.JPG", 1},
      {"dir/pic.tga", 2},
      {"x.Png", 3},
      {"banner.gif", 4},
      {"photo.jpeg", -1},
      {"pic.png.bak", -1},
      {"noextension", -1},
      {"pic.png?v=2", -1},
      {"dir.d/file", -1},
      {"a.b.c.gif", 4},
      {".png", 3},
      {"", -1},
      {"C:\\ADS\\X.BMP", 0},
  };
  for (const Case &c : cases)
    EXPECT_EQ(KImage::getImageKind(c.name), c.kind) << c.name;
}

TEST(KImageKind, OnlyTheFirst1023CharactersAreRead) {
  // 1019 letters and the four characters of ".png" make exactly 1023, the longest name whose
  // extension is still read whole.
  std::string name(1019, 'a');
  EXPECT_EQ(KImage::getImageKind((name + ".png").c_str()), 3);
  // ".png" starts at 1020 and is cut to ".pn".
  name.push_back('a');
  EXPECT_EQ(KImage::getImageKind((name + ".png").c_str()), -1);
}

TEST(KImageDecode, UnknownKindFailsAndLeavesTheImageEmpty) {
  unsigned char bytes[32] = {'B', 'M'};
  KImage img;
  // The valid kinds are 0 to 4, so -1 and 5 lie just outside. The data starts like a BMP, which
  // must not matter: the kind alone chooses the decoder.
  EXPECT_FALSE(img.decodeImage(-1, bytes, sizeof(bytes)));
  EXPECT_FALSE(img.decodeImage(5, bytes, sizeof(bytes)));
  EXPECT_EQ(img.getWidth(), 0);
  EXPECT_EQ(img.getHeight(), 0);
  EXPECT_EQ(img.getPixels(), nullptr);
  EXPECT_FALSE(img.m_hasAlpha);
}

TEST(KImageDecode, FailedDecodeKeepsThePreviousPicture) {
  KImage src;
  fillPattern(src, 5, 4, true);
  KImageHandlerBmp bmp;
  Bytes file = encodeWith(bmp, src);
  KImage img;
  ASSERT_TRUE(img.decodeImage(K_IMAGE_BMP, file.data(), file.size()));
  // The address is kept as well as the contents. A decoder that freed or reused the old pixels
  // before it knew the new file was good would fail one of the two checks, and callers holding the
  // pointer would be left with a stale one.
  uint32_t *before = img.getPixels();
  std::vector<uint32_t> copy = pixelsOf(img);

  // Sixty bytes keep the BMP signature but are fewer than the 80 that twenty 32-bit pixels take on
  // their own.
  Bytes broken(file.begin(), file.begin() + 60);
  LogCapture log;
  EXPECT_FALSE(img.decodeImage(K_IMAGE_BMP, broken.data(), broken.size()));
  EXPECT_EQ(img.getPixels(), before);
  EXPECT_EQ(img.getWidth(), 5);
  EXPECT_EQ(img.getHeight(), 4);
  EXPECT_TRUE(img.m_hasAlpha);
  EXPECT_EQ(pixelsOf(img), copy);
}

TEST(KImageDecode, SecondDecodeReplacesTheFirst) {
  // The two pictures differ in width, height and alpha, so a field left over from the first decode
  // shows up.
  KImage a, b;
  fillPattern(a, 3, 3, false);
  fillPattern(b, 7, 2, true);
  KImageHandlerTga tga;
  Bytes fa = encodeWith(tga, a), fb = encodeWith(tga, b);
  KImage img;
  ASSERT_TRUE(img.decodeImage(K_IMAGE_TGA, fa.data(), fa.size()));
  ASSERT_TRUE(img.decodeImage(K_IMAGE_TGA, fb.data(), fb.size()));
  EXPECT_EQ(img.getWidth(), 7);
  EXPECT_EQ(img.getHeight(), 2);
  EXPECT_TRUE(img.m_hasAlpha);
  EXPECT_EQ(pixelsOf(img), pixelsOf(b));
}

// Lossless codecs: what goes in comes out, alpha kept only when the image has it.
TEST(KImageRoundTrip, LosslessCodecs) {
  struct Codec {
    ImageKind kind;
    // Returns a new handler that the caller must delete. The lambdas cast their result because a
    // lambda converts to a function pointer only when the return types match exactly.
    KImageHandler *(*make)();
  } codecs[] = {
      {K_IMAGE_BMP, [] { return (KImageHandler *)new KImageHandlerBmp(); }},
      {K_IMAGE_TGA, [] { return (KImageHandler *)new KImageHandlerTga(); }},
      {K_IMAGE_PNG, [] { return (KImageHandler *)new KImageHandlerPng(); }},
  };
  // Odd widths matter for BMP, whose rows are padded to a multiple of four bytes: 3 pixels at 24
  // bits take 9 bytes and are stored as 12, 17 pixels take 51 and are stored as 52.
  struct Size {
    int w, h;
  } sizes[] = {{1, 1}, {3, 2}, {4, 4}, {17, 5}, {2, 33}};
  for (const Codec &codec : codecs) {
    for (const Size &s : sizes) {
      for (bool withAlpha : {false, true}) {
        SCOPED_TRACE(testing::Message() << "kind " << codec.kind << " " << s.w << "x" << s.h << " alpha " << withAlpha);
        KImage src;
        fillPattern(src, s.w, s.h, withAlpha);
        // A fresh handler for each round, so nothing can carry over from the previous size.
        std::unique_ptr<KImageHandler> h(codec.make());
        Bytes file = encodeWith(*h, src);
        ASSERT_FALSE(file.empty());
        KImage out;
        ASSERT_TRUE(out.decodeImage(codec.kind, file.data(), file.size()));
        EXPECT_EQ(out.getWidth(), s.w);
        EXPECT_EQ(out.getHeight(), s.h);
        EXPECT_EQ(out.m_hasAlpha, withAlpha);
        EXPECT_EQ(pixelsOf(out), pixelsOf(src));
      }
    }
  }
}

TEST(KImageRoundTrip, AlphaIsDroppedWhenTheSourceHasNone) {
  // Pixels of an image without alpha may carry junk in the alpha byte; files come back opaque.
  KImage src;
  uint32_t *px = KImage::allocatePixels(2, 1);
  px[0] = rgba(10, 20, 30, 0);
  px[1] = rgba(40, 50, 60, 7);
  // The false flag is what makes the encoders ignore the alpha bytes 0 and 7 set above. The
  // comparisons below cover all 32 bits, so the alpha read back has to be the opaque default of
  // rgba().
  src.setPixels(2, 1, false, px);
  KImageHandlerBmp bmp;
  KImageHandlerTga tga;
  KImageHandlerPng png;
  KImageHandler *handlers[] = {&bmp, &tga, &png};
  ImageKind kinds[] = {K_IMAGE_BMP, K_IMAGE_TGA, K_IMAGE_PNG};
  for (int i = 0; i < 3; i++) {
    Bytes file = encodeWith(*handlers[i], src);
    KImage out;
    ASSERT_TRUE(out.decodeImage(kinds[i], file.data(), file.size()));
    EXPECT_EQ(out.getPixels()[0], rgba(10, 20, 30)) << kinds[i];
    EXPECT_EQ(out.getPixels()[1], rgba(40, 50, 60)) << kinds[i];
  }
}

TEST(KImageEncode, EmptyOrOversizedImagesAreRefused) {
  KImageHandlerBmp bmp;
  KImageHandlerTga tga;
  KImageHandlerPng png;
  KImageHandlerJpg jpg;
  KImageHandlerGif gif;
  KImageHandler *handlers[] = {&bmp, &tga, &png, &jpg, &gif};
  KImage empty;
  KImage huge;
  // The fields are set directly to build an image that claims one pixel too many in width. An
  // encoder has to refuse it from the size alone, since reading even one full row would run past
  // the single allocated pixel.
  huge.m_width = KImage::MAX_DIMENSION + 1;
  huge.m_height = 1;
  huge.m_pixels = KImage::allocatePixels(1, 1); // far too few pixels for the claimed size
  for (KImageHandler *h : handlers) {
    LogCapture log;
    // Marker values, never dereferenced: if a refused encode writes to either output, the checks
    // below notice.
    unsigned char *out = reinterpret_cast<unsigned char *>(1);
    size_t size = 12345;
    EXPECT_FALSE(h->encode(&out, &size, &empty, 80));
    EXPECT_FALSE(h->encode(&out, &size, &huge, 80));
    EXPECT_EQ(out, reinterpret_cast<unsigned char *>(1));
    EXPECT_EQ(size, 12345u);
    // One line for each of the two refused calls, so a refusal is neither silent nor logged twice.
    EXPECT_EQ(log.lines.size(), 2u) << log.all();
  }
}

// Every prefix of a small valid file decodes or fails with the format's log line; under the
// sanitizer build this also proves no read goes past the end.
struct TruncationCase {
  const char *name;
  ImageKind kind;
  // Start of the log line expected on failure, not bytes of the file.
  const char *prefix;
  size_t signature; // prefixes shorter than this are not recognised and fail silently
  Bytes file;
};

// Builds files that decode when complete. Some come from the project's own encoders; the others
// are written out by hand to reach paths those files don't take, such as run lengths, interlacing
// and the CgBI form of PNG.
std::vector<TruncationCase> truncationCases() {
  std::vector<TruncationCase> cases;
  KImage src;
  fillPattern(src, 6, 5, true);
  KImage opaque;
  fillPattern(opaque, 6, 5, false);
  KImageHandlerBmp bmp;
  KImageHandlerTga tga;
  KImageHandlerPng png;
  KImageHandlerJpg jpg;
  cases.push_back({"bmp32", K_IMAGE_BMP, "BMP: ", 2, encodeWith(bmp, src)});
  cases.push_back({"bmp24", K_IMAGE_BMP, "BMP: ", 2, encodeWith(bmp, opaque)});
  cases.push_back({"tga", K_IMAGE_TGA, "TGA: ", 0, encodeWith(tga, src)});
  cases.push_back({"png", K_IMAGE_PNG, "PNG: ", 0, encodeWith(png, src)});
  cases.push_back({"jpg", K_IMAGE_JPG, "Jpeg: ", 0, encodeWith(jpg, opaque, 75)});

  // RLE8 BMP: 4x3, runs, an absolute run and a delta.
  Bytes rle = {'B', 'M'};
  // The file size field is left at 0, so the decoder can't depend on it. The pixel offset is 14 +
  // 40 bytes of headers plus 256 palette entries of four bytes, 1078 in all.
  putLE32(rle, 0);
  putLE32(rle, 0);
  putLE32(rle, 14 + 40 + 1024);
  putLE32(rle, 40);
  putLE32(rle, 4);
  putLE32(rle, 3);
  putLE16(rle, 1);
  putLE16(rle, 8);
  putLE32(rle, 1);
  for (int i = 0; i < 5; i++)
    putLE32(rle, 0);
  for (int i = 0; i < 256; i++)
    putBytes(rle, {(unsigned)i, 255u - i, (unsigned)i / 2, 0});
  // 4,7 repeats index 7 four times and 0,0 ends the row. 0,3 announces three literal indices,
  // followed by a padding byte because literal runs take an even number of bytes. 0,2,1,0 moves
  // one column on, and 0,1 ends the bitmap.
  putBytes(rle, {4, 7, 0, 0, 0, 3, 1, 2, 3, 0, 0, 2, 1, 0, 2, 9, 0, 1});
  cases.push_back({"bmp-rle8", K_IMAGE_BMP, "BMP: ", 2, rle});

  // RLE TGA with a colour map.
  Bytes t = {0, 1, 9, 0, 0};
  putLE16(t, 4);
  put8(t, 24);
  putLE32(t, 0);
  putLE16(t, 4);
  putLE16(t, 2);
  putBytes(t, {8, 0});
  putBytes(t, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
  // A run of four, then two raw indices and a run of two: both rows of 4 are filled exactly.
  putBytes(t, {0x83, 2, 0x01, 1, 3, 0x81, 0});
  cases.push_back({"tga-rle", K_IMAGE_TGA, "TGA: ", 0, t});

  GifFrame f;
  f.width = 8;
  f.height = 6;
  f.interlaced = true;
  // The values cycle through 0, 2, 4, 1, 3, so neighbouring pixels always differ.
  for (int i = 0; i < 48; i++)
    f.indices.push_back((unsigned char)((i * 7) % 5));
  f.localTable = {rgba(1, 2, 3), rgba(4, 5, 6), rgba(7, 8, 9), rgba(10, 11, 12)};
  Bytes gif = gifHeader(8, 6, {rgba(200, 0, 0), rgba(0, 200, 0)}, 1);
  // Graphic control block: flag 1 turns transparency on, the delay is zero and index 3 is the
  // transparent one. A comment block follows, which the decoder has to step over.
  putBytes(gif, {0x21, 0xF9, 4, 1, 0, 0, 3, 0});
  putBytes(gif, {0x21, 0xFE, 3, 'a', 'b', 'c', 0});
  appendGifFrame(gif, f);
  put8(gif, 0x3B);
  cases.push_back({"gif", K_IMAGE_GIF, "GIF: ", 3, gif});

  // CgBI goes through the rewriting pass before libpng.
  std::vector<uint32_t> straight(4 * 3);
  // With 12 pixels i * 20 stops at 220, so every channel fits a byte.
  for (size_t i = 0; i < straight.size(); i++)
    straight[i] = rgba(i * 20, 255 - i * 20, i * 7, 255);
  cases.push_back({"cgbi", K_IMAGE_PNG, "PNG: ", 0, makeCgBI(4, 3, straight, true)});
  return cases;
}

TEST(KImageHostile, EveryPrefixDecodesOrFailsCleanly) {
  for (const TruncationCase &c : truncationCases()) {
    ASSERT_FALSE(c.file.empty()) << c.name;
    {
      KImage whole;
      // The complete file must decode first; otherwise failures of its prefixes would prove
      // nothing.
      ASSERT_TRUE(whole.decodeImage(c.kind, c.file.data(), c.file.size())) << c.name;
    }
    for (size_t len = 0; len < c.file.size(); len++) {
      SCOPED_TRACE(testing::Message() << c.name << " prefix " << len << " of " << c.file.size());
      // A copy of exactly len bytes, so that the sanitizer sees any read past the end.
      unsigned char *copy = static_cast<unsigned char *>(malloc(len ? len : 1));
      if (len)
        memcpy(copy, c.file.data(), len);
      LogCapture log;
      KImage img;
      bool ok = img.decodeImage(c.kind, copy, len);
      free(copy);
      // Success on a prefix is allowed, since some formats can lack their last bytes and still
      // hold a picture. What is not allowed is a result in between: either a size and pixels, or
      // neither.
      if (ok) {
        EXPECT_GT(img.getWidth(), 0);
        EXPECT_GT(img.getHeight(), 0);
        EXPECT_NE(img.getPixels(), nullptr);
      } else {
        EXPECT_EQ(img.getPixels(), nullptr);
        EXPECT_EQ(img.getWidth(), 0);
        // With a signature of 0 even an empty input has to be logged.
        if (len >= c.signature) {
          EXPECT_TRUE(log.hasPrefix(c.prefix)) << log.all();
        }
      }
    }
  }
}

// Headers that claim more than 16384 pixels in either direction are refused before any work.
TEST(KImageHostile, HugeSizesAreRefused) {
  struct Case {
    const char *name;
    ImageKind kind;
    Bytes file;
    const char *expect;
  };
  std::vector<Case> cases;

  Bytes bmp = {'B', 'M'};
  putLE32(bmp, 0);
  putLE32(bmp, 0);
  putLE32(bmp, 54);
  putLE32(bmp, 40);
  putLE32(bmp, 16385);
  putLE32(bmp, 1);
  putLE16(bmp, 1);
  putLE16(bmp, 24);
  for (int i = 0; i < 6; i++)
    putLE32(bmp, 0);
  bmp.resize(200, 0);
  cases.push_back({"bmp wide", K_IMAGE_BMP, bmp, "BMP: "});
  Bytes bmpTall = bmp;
  // Offsets 18 and 22 hold the width and height, right after the 14-byte file header and the
  // four-byte size of the info header.
  setLE32(bmpTall, 18, 1);
  setLE32(bmpTall, 22, 0x80000000u); // INT_MIN: its negation must not overflow
  cases.push_back({"bmp INT_MIN height", K_IMAGE_BMP, bmpTall, "BMP: "});
  Bytes bmpRle = bmp;
  setLE32(bmpRle, 18, 20000);
  setLE32(bmpRle, 22, 20000);
  // Byte 28 is the low byte of the bit depth and byte 30 that of the compression, so this becomes
  // an 8-bit RLE file claiming 400 million pixels.
  bmpRle[28] = 8;
  bmpRle[30] = 1;
  cases.push_back({"bmp rle", K_IMAGE_BMP, bmpRle, "BMP: "});

  Bytes tga = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  putLE16(tga, 16385);
  putLE16(tga, 2);
  putBytes(tga, {24, 0});
  tga.resize(200, 0);
  cases.push_back({"tga", K_IMAGE_TGA, tga, "TGA: "});

  GifFrame f;
  // The screen is only 4x4, but the frame would reach column 60010, so its offset has to count
  // towards the limit. The next case is the reverse: a tiny frame on a huge screen.
  f.left = 60000;
  f.width = 10;
  f.height = 1;
  f.indices = Bytes(10, 0);
  cases.push_back({"gif frame offset", K_IMAGE_GIF, makeGif(4, 4, {}, f), "GIF: "});
  GifFrame g;
  g.width = 1;
  g.height = 1;
  g.indices = {0};
  cases.push_back({"gif screen", K_IMAGE_GIF, makeGif(20000, 20000, {}, g), "GIF: "});

  Bytes png = {137, 80, 78, 71, 13, 10, 26, 10};
  appendPngChunk(png, "IHDR", pngIHDR(16385, 1, 8, 2));
  // One filter byte plus 16385 * 3 colour bytes is the complete row, so nothing but the width is
  // wrong with this file.
  appendPngChunk(png, "IDAT", deflateBytes(Bytes(16385 * 3 + 1, 0), false));
  appendPngChunk(png, "IEND", Bytes());
  cases.push_back({"png", K_IMAGE_PNG, png, "PNG: "});

  KImage small;
  fillPattern(small, 8, 8, false);
  KImageHandlerJpg jpg;
  Bytes jpeg = encodeWith(jpg, small, 80);
  // A valid 8x8 JPEG is encoded first and then its header is patched. From the marker, the length
  // takes two bytes and the precision one, which puts the height at i + 5; 0x5000 is 20480 rows.
  // The loop bound keeps all the bytes it touches inside the file.
  for (size_t i = 0; i + 8 < jpeg.size(); i++) {
    if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) { // SOF0: length, precision, height, width
      jpeg[i + 5] = 0x50;
      jpeg[i + 6] = 0x00;
      break;
    }
  }
  cases.push_back({"jpeg", K_IMAGE_JPG, jpeg, "Jpeg: "});

  for (const Case &c : cases) {
    LogCapture log;
    KImage img;
    EXPECT_FALSE(img.decodeImage(c.kind, c.file.data(), c.file.size())) << c.name;
    EXPECT_TRUE(log.hasPrefix(c.expect)) << c.name << "\n" << log.all();
    EXPECT_EQ(img.getPixels(), nullptr);
  }
}

} // namespace
