/*
 * Builds GIF files block by block, decodes them and checks the canvas, the colours and the log.
 * The tests draw a line between two kinds of damage: a file that breaks off or goes wrong before
 * its image data is refused with no pixels, while trouble inside the LZW data keeps what was
 * decoded and shows the background elsewhere. Where a file has no colour table, a pixel's grey
 * level equals its index, which lets several tests read indices straight from the picture.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ImageTestSupport.h"
#include "KImage.h"
#include "KImageHandlerGif.h"

using namespace imagetest;

namespace {

struct Decoded {
  bool ok = false;
  KImage img;
  LogCapture log;
  explicit Decoded(const Bytes &file) {
    KImageHandlerGif h;
    ok = h.decode(file.data(), file.size(), &img);
  }
  uint32_t at(int x, int y) const { return img.m_pixels[y * img.m_width + x]; }
};

// Fields not set here keep the defaults of GifFrame; tests change position, interlacing, local
// table or raw LZW data afterwards.
GifFrame frame(int w, int h, const Bytes &indices) {
  GifFrame f;
  f.width = w;
  f.height = h;
  f.indices = indices;
  return f;
}

std::vector<uint32_t> colourTable(int n) {
  std::vector<uint32_t> t;
  for (int i = 0; i < n; i++)
    t.push_back(rgba(i * 3 + 1, 255 - i, i * 7 % 256));
  return t;
}

TEST(KImageHandlerGif, WithoutColourTablesIndicesAreGrey) {
  Decoded d(makeGif(3, 1, {}, frame(3, 1, {0, 7, 200})));
  ASSERT_TRUE(d.ok) << d.log.all();
  EXPECT_EQ(d.at(0, 0), rgba(0, 0, 0));
  EXPECT_EQ(d.at(1, 0), rgba(7, 7, 7));
  EXPECT_EQ(d.at(2, 0), rgba(200, 200, 200));
  EXPECT_FALSE(d.img.m_hasAlpha);
}

TEST(KImageHandlerGif, GlobalAndLocalTables) {
  std::vector<uint32_t> global = colourTable(4);
  Decoded g(makeGif(2, 2, global, frame(2, 2, {0, 1, 2, 3})));
  ASSERT_TRUE(g.ok);
  // The indices 0 to 3 fill the picture in reading order, so its pixel list must equal the table
  // itself.
  EXPECT_EQ(pixelsOf(g.img), global);

  // A local table of 2 entries replaces entries 0 and 1 only.
  GifFrame f = frame(2, 2, {0, 1, 2, 3});
  f.localTable = {rgba(9, 9, 9), rgba(8, 8, 8)};
  // Indices run up to 3 and need 2 bits, although the local table has just two entries.
  f.minCodeSize = 2;
  Decoded l(makeGif(2, 2, global, f));
  ASSERT_TRUE(l.ok);
  EXPECT_EQ(l.at(0, 0), rgba(9, 9, 9));
  EXPECT_EQ(l.at(1, 0), rgba(8, 8, 8));
  EXPECT_EQ(l.at(0, 1), global[2]);
}

TEST(KImageHandlerGif, FrameOutsideTheScreenGrowsTheCanvas) {
  std::vector<uint32_t> global = colourTable(8);
  GifFrame f = frame(20, 20, Bytes(400, 5));
  f.left = 10;
  f.top = 5;
  Decoded d(makeGif(16, 16, global, f, 3));
  ASSERT_TRUE(d.ok);
  // The canvas grows to the frame's far corner: 10 + 20 = 30 wide and 5 + 20 = 25 high, from a 16
  // by 16 screen.
  EXPECT_EQ(d.img.m_width, 30);
  EXPECT_EQ(d.img.m_height, 25);
  EXPECT_EQ(d.at(0, 0), global[3]);
  // This pixel and the next touch the frame's left and top edges from outside, so an offset wrong
  // by one would show here.
  EXPECT_EQ(d.at(9, 5), global[3]);
  EXPECT_EQ(d.at(10, 4), global[3]);
  EXPECT_EQ(d.at(10, 5), global[5]);
  EXPECT_EQ(d.at(29, 24), global[5]);
  EXPECT_EQ(d.at(0, 24), global[3]);
}

TEST(KImageHandlerGif, InterlacedRowsLandInOrder) {
  // Height 5: the stream carries rows 0, 4, 2, 1, 3; each row's pixels hold its own number.
  Bytes idx;
  for (int y = 0; y < 5; y++)
    for (int x = 0; x < 3; x++)
      idx.push_back((unsigned char)(10 + y));
  // The indices are in picture order; makeGif reorders the rows when interlaced is set. The passes
  // take every 8th row from 0, every 8th from 4, every 4th from 2, then every 2nd from 1.
  GifFrame f = frame(3, 5, idx);
  f.interlaced = true;
  Decoded d(makeGif(3, 5, {}, f));
  ASSERT_TRUE(d.ok);
  for (int y = 0; y < 5; y++)
    EXPECT_EQ(d.at(1, y), rgba(10 + y, 10 + y, 10 + y)) << y;

  // The same stream read as plain rows puts them where they were sent.
  Bytes sent = makeGif(3, 5, {}, f);
  // With no global table the descriptor starts right after the 13-byte header. Its byte 9 holds
  // the flags, and 0x40 is the interlace bit.
  sent[13 + 9] &= ~0x40;
  Decoded plain(sent);
  ASSERT_TRUE(plain.ok);
  const int order[5] = {0, 4, 2, 1, 3};
  for (int j = 0; j < 5; j++)
    EXPECT_EQ(plain.at(0, j), rgba(10 + order[j], 10 + order[j], 10 + order[j])) << j;
}

TEST(KImageHandlerGif, LongStreamWithTableResets) {
  // Enough varied data to grow the code size to 12 bits and fill the table more than once, with
  // repeats that produce the code-equals-next-free case.
  const int w = 160, h = 120;
  Bytes idx(w * h);
  uint32_t seed = 12345;
  for (int i = 0; i < w * h; i++) {
    seed = seed * 1103515245u + 12345u;
    // In every 37 pixels, 20 are noise that fills the table and 17 come from a value that changes
    // every 97 pixels, giving the repeats. The fixed seed makes each run identical.
    idx[i] = (i % 37 < 20) ? (unsigned char)((seed >> 16) & 0xFF) : (unsigned char)(i / 97 % 3);
  }
  std::vector<uint32_t> global = colourTable(256);
  Decoded d(makeGif(w, h, global, frame(w, h, idx)));
  ASSERT_TRUE(d.ok);
  EXPECT_TRUE(d.log.lines.empty()) << d.log.all();
  for (int i = 0; i < w * h; i++)
    ASSERT_EQ(d.img.m_pixels[i], global[idx[i]]) << i;

  // Small code sizes too.
  Bytes small(50 * 20);
  for (size_t i = 0; i < small.size(); i++)
    small[i] = (unsigned char)((i * i / 7) % 4);
  GifFrame f = frame(50, 20, small);
  f.minCodeSize = 2;
  Decoded s(makeGif(50, 20, {}, f));
  ASSERT_TRUE(s.ok);
  for (size_t i = 0; i < small.size(); i++)
    ASSERT_EQ(red(s.img.m_pixels[i]), small[i]) << i;
}

TEST(KImageHandlerGif, StreamWithoutOpeningClearCodeKeepsItsFirstPixel) {
  GifFrame f = frame(4, 1, {3, 1, 2, 3});
  // Without a clear code up front, the decoder must start with its table already set up, or the
  // first index would be lost.
  f.beginWithClear = false;
  Decoded d(makeGif(4, 1, {}, f));
  ASSERT_TRUE(d.ok);
  EXPECT_EQ(d.at(0, 0), rgba(3, 3, 3));
  EXPECT_EQ(d.at(3, 0), rgba(3, 3, 3));
}

TEST(KImageHandlerGif, GraphicControlTransparencyIsIgnored) {
  std::vector<uint32_t> global = colourTable(4);
  Bytes file = gifHeader(2, 1, global);
  putBytes(file, {0x21, 0xF9, 4, 0x01, 0, 0, 1, 0}); // transparent index 1
  // An application extension with a 3-byte sub-block. The decoder must step over it by its block
  // lengths to reach the frame.
  putBytes(file, {0x21, 0xFF, 11, 'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0', 3, 1, 0, 0, 0});
  appendGifFrame(file, frame(2, 1, {1, 0}));
  put8(file, 0x3B);
  Decoded d(file);
  ASSERT_TRUE(d.ok);
  // The first pixel uses index 1, the one marked transparent above, and still comes out opaque.
  EXPECT_EQ(d.at(0, 0), global[1]);
  EXPECT_EQ(alpha(d.at(0, 0)), 255u);
  EXPECT_FALSE(d.img.m_hasAlpha);
}

TEST(KImageHandlerGif, OnlyTheFirstFrameIsRead) {
  std::vector<uint32_t> global = colourTable(4);
  Bytes file = gifHeader(2, 1, global);
  appendGifFrame(file, frame(2, 1, {1, 2}));
  // Drawn over the first frame, this one would turn both pixels into index 3.
  appendGifFrame(file, frame(2, 1, {3, 3}));
  put8(file, 0x3B);
  Decoded d(file);
  ASSERT_TRUE(d.ok);
  EXPECT_EQ(d.at(0, 0), global[1]);
  EXPECT_EQ(d.at(1, 0), global[2]);
}

TEST(KImageHandlerGif, StreamCutShortLeavesTheBackground) {
  std::vector<uint32_t> global = colourTable(8);
  const int w = 40, h = 30;
  Bytes idx(w * h);
  // The indices stay between 0 and 4, so colour 6 in the result can come only from the background.
  for (int i = 0; i < w * h; i++)
    idx[i] = (unsigned char)(i % 7 == 0 ? 1 : (i * 13) % 5);
  Bytes whole = makeGif(w, h, global, frame(w, h, idx), 6);
  // Keep the header, descriptor and the first 20 bytes of LZW data.
  const size_t lzw = 13 + 24 + 10 + 1 + 1;
  // The offset adds the header, 8 table entries of 3 bytes, the descriptor, the minimum code size
  // and the first sub-block's length byte. The cut falls inside the compressed data, with no
  // terminator or trailer after it.
  Bytes cut(whole.begin(), whole.begin() + lzw + 20);
  Decoded d(cut);
  ASSERT_TRUE(d.ok);
  EXPECT_EQ(d.at(0, 0), global[idx[0]]);
  EXPECT_EQ(d.at(w - 1, h - 1), global[6]);
}

TEST(KImageHandlerGif, BadLzwCodesEndTheFrameEarly) {
  struct Case {
    const char *name;
    // Codes are packed from the lowest bit up. 0xCC, 0x01 is 0x01CC: its low three bits give 4,
    // the next three 1, the next three 7. Codes 4 and 5 are clear and end, so the first free code
    // is 6 and 7 can't exist yet. Likewise 0x34 holds 4, then 6, but the code after a clear must
    // be a plain index.
    Bytes lzw; // packed codes, minimum code size 2 (3-bit codes)
    int minCodeSize;
    const char *message;
  } cases[] = {
      // clear(4), 1, then code 7 with the next free code at 6.
      {"code beyond the table", {0xCC, 0x01}, 2, "GIF: invalid LZW code"},
      // clear, then code 6 right after a clear.
      {"table code after a clear", {0x34}, 2, "GIF: invalid LZW code"},
      {"code size 0", {0x00}, 0, "GIF: invalid LZW code size 0"},
      {"code size 12", {0x00}, 12, "GIF: invalid LZW code size 12"},
  };
  for (const Case &c : cases) {
    GifFrame f = frame(4, 4, {});
    f.minCodeSize = c.minCodeSize;
    f.rawLzw = c.lzw;
    Decoded d(makeGif(4, 4, colourTable(4), f, 2));
    // A bad code or code size is logged, yet the decode succeeds and the last pixel shows
    // background colour 2.
    ASSERT_TRUE(d.ok) << c.name;
    EXPECT_TRUE(d.log.has(c.message)) << c.name << "\n" << d.log.all();
    EXPECT_EQ(d.at(3, 3), colourTable(4)[2]) << c.name;
  }
}

TEST(KImageHandlerGif, BrokenFilesFail) {
  std::vector<uint32_t> global = colourTable(4);
  struct Case {
    const char *name;
    Bytes file;
  };
  std::vector<Case> cases;
  Bytes trailerFirst = gifHeader(4, 4, global);
  put8(trailerFirst, 0x3B);
  cases.push_back({"trailer first", trailerFirst});
  Bytes noBlocks = gifHeader(4, 4, global);
  cases.push_back({"nothing after the header", noBlocks});
  Bytes unknown = gifHeader(4, 4, global);
  // 0x99 is neither an extension (0x21), an image (0x2C) nor the trailer (0x3B).
  putBytes(unknown, {0x99, 0x2C});
  cases.push_back({"unknown block", unknown});
  Bytes extensionCut = gifHeader(4, 4, global);
  putBytes(extensionCut, {0x21, 0xFE, 10, 'a', 'b'});
  cases.push_back({"extension cut", extensionCut});
  Bytes tableCut = gifHeader(4, 4, global);
  // Keeps 5 of the 12 bytes that four table entries take.
  tableCut.resize(13 + 5);
  cases.push_back({"colour table cut", tableCut});
  Bytes descriptorCut = gifHeader(4, 4, global);
  // Nine bytes should follow 0x2C; five do.
  putBytes(descriptorCut, {0x2C, 0, 0, 0, 0, 4});
  cases.push_back({"descriptor cut", descriptorCut});
  GifFrame local = frame(1, 1, {0});
  local.localTable = colourTable(256);
  Bytes localCut = makeGif(1, 1, {}, local);
  // Past header and descriptor, 300 of the local table's 768 bytes remain.
  localCut.resize(13 + 10 + 300);
  cases.push_back({"local table cut", localCut});
  cases.push_back({"empty canvas", makeGif(0, 0, {}, frame(0, 0, {}))});
  for (const Case &c : cases) {
    Decoded d(c.file);
    EXPECT_FALSE(d.ok) << c.name;
    EXPECT_TRUE(d.log.hasPrefix("GIF: ")) << c.name;
    EXPECT_EQ(d.img.m_pixels, nullptr) << c.name;
  }

  Decoded notGif(Bytes({'G', 'I', 'X', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0, 0x3B}));
  EXPECT_FALSE(notGif.ok);
  // A wrong signature is refused silently, whereas the damaged files above each log a message.
  EXPECT_TRUE(notGif.log.lines.empty());
}

TEST(KImageHandlerGif, EncodingIsRefused) {
  KImage img;
  fillPattern(img, 2, 2, false);
  KImageHandlerGif h;
  LogCapture log;
  unsigned char *out = nullptr;
  size_t size = 0;
  EXPECT_FALSE(h.encode(&out, &size, &img, 0));
  EXPECT_EQ(out, nullptr);
  EXPECT_TRUE(log.has("GIF: encoding isn't supported"));
}

} // namespace
