/*
 * Encodes small pictures with encodeUnfilteredPng and checks the bytes from two sides: stb_image
 * must decode them to the same pixels, and zlib must inflate the image data to rows whose filter
 * byte is 0. The second check walks the PNG chunks itself, because a decoder undoes filters
 * without telling which were used. A further test covers pixel counts and sizes that must be
 * refused.
 */
#include <gtest/gtest.h>

#include <stb_image.h>
#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "FlatPng.h"

namespace {

// Each byte is widened before its shift, since 0x80 << 24 would not fit a signed int.
uint32_t be32(const unsigned char *p) { return (uint32_t)p[0] << 24 | (uint32_t)p[1] << 16 | (uint32_t)p[2] << 8 | p[3]; }

// The filter byte of every row, from the file's inflated image data.
std::vector<int> rowFilters(const std::vector<unsigned char> &png, int width, int height) {
  std::vector<unsigned char> idat;
  for (size_t at = 8; at + 12 <= png.size();) {
    uint32_t length = be32(&png[at]);
    if (memcmp(&png[at + 4], "IDAT", 4) == 0)
      idat.insert(idat.end(), png.begin() + at + 8, png.begin() + at + 8 + length);
    // Length, type and checksum take 12 bytes around the data, so an empty chunk still moves the
    // walk on.
    at += 12 + length;
  }
  std::vector<unsigned char> raw((size_t)height * (1 + (size_t)width * 4));
  uLongf rawSize = raw.size();
  // A failure gives an empty list, which cannot equal the test's zeros, as every case has at least
  // one row.
  if (uncompress(raw.data(), &rawSize, idat.data(), idat.size()) != Z_OK || rawSize != raw.size())
    return {};
  std::vector<int> filters;
  for (int y = 0; y < height; y++)
    filters.push_back(raw[(size_t)y * (1 + (size_t)width * 4)]);
  return filters;
}

TEST(FlatPng, DecodesToThePixelsGivenWithEveryRowUnfiltered) {
  struct Case {
    const char *name;
    int w, h;
    uint32_t (*pixel)(int x, int y);
  } cases[] = {
      {"one pixel", 1, 1, [](int, int) { return 0x80402010u; }},
      {"clear", 33, 7, [](int, int) { return 0u; }},
      {"noise", 61, 29,
       [](int x, int y) {
         uint32_t v = (uint32_t)x * 2654435761u ^ (uint32_t)y * 40503u;
         return v ^ (v >> 15);
       }},
      {"gradient with flat runs", 300, 40,
       [](int x, int y) { return x < 150 ? 0u : 0xff000000u | (uint32_t)(x & 255) | (uint32_t)(y * 6) << 8; }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint32_t> pixels((size_t)c.w * c.h);
    for (int y = 0; y < c.h; y++)
      for (int x = 0; x < c.w; x++)
        pixels[(size_t)y * c.w + x] = c.pixel(x, y);
    std::vector<unsigned char> png;
    ASSERT_TRUE(encodeUnfilteredPng(pixels, c.w, c.h, png));
    int w = 0, h = 0, channels = 0;
    unsigned char *decoded = stbi_load_from_memory(png.data(), (int)png.size(), &w, &h, &channels, 4);
    ASSERT_NE(decoded, nullptr) << stbi_failure_reason();
    EXPECT_EQ(w, c.w);
    EXPECT_EQ(h, c.h);
    EXPECT_EQ(channels, 4);
    // Red in the low byte, as the bytes R, G, B, A in memory.
    EXPECT_EQ(memcmp(decoded, pixels.data(), pixels.size() * 4), 0);
    stbi_image_free(decoded);
    EXPECT_EQ(rowFilters(png, c.w, c.h), std::vector<int>((size_t)c.h, 0));
  }
}

TEST(FlatPng, RefusesPixelsThatDoNotMatchTheSize) {
  // Old content shows that a refusal also clears the output.
  std::vector<unsigned char> png{1, 2, 3};
  EXPECT_FALSE(encodeUnfilteredPng(std::vector<uint32_t>(10), 3, 3, png));
  EXPECT_TRUE(png.empty());
  EXPECT_FALSE(encodeUnfilteredPng({}, 0, 0, png));
  // -2 x -2 is 4, so the pixel count matches and the sign alone must cause the refusal.
  EXPECT_FALSE(encodeUnfilteredPng(std::vector<uint32_t>(4), -2, -2, png));
}

} // namespace
