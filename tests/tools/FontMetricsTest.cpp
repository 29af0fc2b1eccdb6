/*
 * Builds a small font in memory, runs setFontVerticalMetrics on it and reads the result back at
 * fixed byte offsets. TinyFont lays out the tables and offers the word sum that font checksums
 * use, so the tests can recompute each stored checksum. The second test spoils one thing per case
 * in a fresh font and requires a failure, a reason and unchanged bytes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "FontMetrics.h"

namespace {

// A minimal TrueType file: a table directory with head, hhea and OS/2.
struct TinyFont {
  std::vector<unsigned char> bytes;
  size_t head = 0, hhea = 0, os2 = 0;

  static void put16(std::vector<unsigned char> &b, size_t at, int v) {
    b[at] = (unsigned char)((v >> 8) & 0xff);
    b[at + 1] = (unsigned char)(v & 0xff);
  }
  static void put32(std::vector<unsigned char> &b, size_t at, uint32_t v) {
    put16(b, at, (int)(v >> 16));
    put16(b, at + 2, (int)(v & 0xffff));
  }

  explicit TinyFont(int unitsPerEm = 2048) {
    const char *tags[3] = {"head", "hhea", "OS/2"};
    const size_t lengths[3] = {54, 36, 96};
    // The tables start after the 12-byte header and three 16-byte records, at 60; hhea follows at
    // 116 and OS/2 at 152, and the file ends at 248.
    size_t offset = 12 + 3 * 16;
    bytes.assign(offset, 0);
    put32(bytes, 0, 0x00010000);
    put16(bytes, 4, 3);
    size_t *where[3] = {&head, &hhea, &os2};
    for (int i = 0; i < 3; i++) {
      size_t record = 12 + (size_t)i * 16;
      std::copy(tags[i], tags[i] + 4, bytes.begin() + (long)record);
      put32(bytes, record + 8, (uint32_t)offset);
      put32(bytes, record + 12, (uint32_t)lengths[i]);
      *where[i] = offset;
      // Rounds up to a multiple of 4, 54 to 56, so that the words of the whole file line up with
      // those of each table.
      offset += (lengths[i] + 3) / 4 * 4;
      bytes.resize(offset, 0);
    }
    put16(bytes, head + 18, unitsPerEm);
  }

  // The cast brings the sign back, so a stored descent reads as -483 and not 65053.
  int get16(size_t at) const { return (int16_t)(bytes[at] << 8 | bytes[at + 1]); }
  uint32_t sum(size_t offset, size_t length) const {
    uint32_t s = 0;
    for (size_t i = 0; i < length; i += 4) {
      uint32_t word = 0;
      // Bytes past the length count as zero: head's 54 bytes end in a word of two bytes and two
      // zeros.
      for (size_t k = 0; k < 4; k++)
        word = word << 8 | (i + k < length ? bytes[offset + i + k] : 0);
      s += word;
    }
    return s;
  }
};

TEST(FontMetricsTest, WritesTheLineBoxAndKeepsTheChecksumsTrue) {
  TinyFont font;
  std::string why;
  ASSERT_TRUE(setFontVerticalMetrics(font.bytes, 1.164, 0.236, 0.3, &why)) << why;
  // Shares of the em times 2048, rounded: 1.164 gives 2383.87, 0.236 gives 483.33 and 0.3 gives
  // 614.4. The descent is negative except at OS/2 + 76.
  EXPECT_EQ(font.get16(font.hhea + 4), 2384);
  EXPECT_EQ(font.get16(font.hhea + 6), -483);
  EXPECT_EQ(font.get16(font.hhea + 8), 614);
  EXPECT_EQ(font.get16(font.os2 + 68), 2384);
  EXPECT_EQ(font.get16(font.os2 + 70), -483);
  EXPECT_EQ(font.get16(font.os2 + 72), 614);
  EXPECT_EQ(font.get16(font.os2 + 74), 2384 + 614);
  EXPECT_EQ(font.get16(font.os2 + 76), 483);
  // Each table's checksum, and the whole file summing to the magic number.
  for (size_t i = 0; i < 3; i++) {
    size_t record = 12 + i * 16;
    uint32_t stored = (uint32_t)(font.bytes[record + 4] << 24 | font.bytes[record + 5] << 16 |
                                 font.bytes[record + 6] << 8 | font.bytes[record + 7]);
    size_t offset = font.bytes[record + 8] << 24 | font.bytes[record + 9] << 16 | font.bytes[record + 10] << 8 |
                    font.bytes[record + 11];
    size_t length = font.bytes[record + 14] << 8 | font.bytes[record + 15];
    uint32_t expected = font.sum(offset, length);
    if (i == 0) // head counts with its adjustment field zeroed
      expected -= (uint32_t)(font.bytes[offset + 8] << 24 | font.bytes[offset + 9] << 16 |
                             font.bytes[offset + 10] << 8 | font.bytes[offset + 11]);
    EXPECT_EQ(stored, expected) << "table " << i;
  }
  EXPECT_EQ(font.sum(0, font.bytes.size()), 0xB1B0AFBAu);
}

TEST(FontMetricsTest, MalformedFilesAreLeftAlone) {
  struct Case {
    const char *what;
    void (*spoil)(TinyFont &);
  };
  // Record 1 is hhea, at byte 28, with its offset at + 8 and its length at + 12. The offset
  // 0xfffffff0 plus 36 would wrap to 20 in 32 bits and look valid. A head of 20 bytes still holds
  // the units per em at 18, yet is refused.
  const Case cases[] = {
      {"too short", [](TinyFont &f) { f.bytes.resize(8); }},
      {"directory past the end", [](TinyFont &f) { TinyFont::put16(f.bytes, 4, 200); }},
      {"table outside the file", [](TinyFont &f) { TinyFont::put32(f.bytes, 12 + 16 + 8, 0xfffffff0u); }},
      {"table longer than the file", [](TinyFont &f) { TinyFont::put32(f.bytes, 12 + 16 + 12, 0x7fffffffu); }},
      {"no hhea", [](TinyFont &f) { f.bytes[12 + 16] = 'x'; }},
      {"short head", [](TinyFont &f) { TinyFont::put32(f.bytes, 12 + 12, 20); }},
      {"zero units per em", [](TinyFont &f) { TinyFont::put16(f.bytes, f.head + 18, 0); }},
  };
  for (const Case &c : cases) {
    TinyFont font;
    c.spoil(font);
    // Copied after the spoiling, so the comparison is with the malformed input itself.
    std::vector<unsigned char> before = font.bytes;
    std::string why;
    EXPECT_FALSE(setFontVerticalMetrics(font.bytes, 1.164, 0.236, 0.3, &why)) << c.what;
    EXPECT_FALSE(why.empty()) << c.what;
    EXPECT_EQ(font.bytes, before) << c.what;
  }
}

} // namespace
