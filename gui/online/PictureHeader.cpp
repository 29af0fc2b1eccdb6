/*
 * Reads width and height straight from the first bytes of a picture, with one reader per format
 * chosen by the kind number. Each reader checks the length before it touches a field and writes
 * the two results only on success. Zero sizes pass through, so the caller has to judge them.
 */
#include "online/PictureHeader.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

uint32_t be16(const unsigned char *p) { return (uint32_t)p[0] << 8 | p[1]; }
uint32_t be32(const unsigned char *p) { return be16(p) << 16 | be16(p + 2); }
uint32_t le16(const unsigned char *p) { return (uint32_t)p[1] << 8 | p[0]; }
int32_t le32(const unsigned char *p) { return (int32_t)(le16(p + 2) << 16 | le16(p)); }

bool png(const unsigned char *d, size_t n, int &w, int &h) {
  static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // 24 bytes cover the signature (8), the chunk's length and type (4 each), and the width and
  // height (4 each).
  if (n < 24 || std::memcmp(d, signature, 8) != 0 || std::memcmp(d + 12, "IHDR", 4) != 0)
    return false;
  const uint32_t width = be32(d + 16), height = be32(d + 20);
  if (width > 0x7fffffff || height > 0x7fffffff)
    return false;
  w = (int)width;
  h = (int)height;
  return true;
}

bool gif(const unsigned char *d, size_t n, int &w, int &h) {
  if (n < 10 || (std::memcmp(d, "GIF87a", 6) != 0 && std::memcmp(d, "GIF89a", 6) != 0))
    return false;
  w = (int)le16(d + 6);
  h = (int)le16(d + 8);
  return true;
}

bool bmp(const unsigned char *d, size_t n, int &w, int &h) {
  if (n < 26 || d[0] != 'B' || d[1] != 'M')
    return false;
  // A header size of 12 marks the old core header, whose width and height are 16-bit fields;
  // larger headers hold signed 32-bit ones.
  if (le32(d + 14) == 12) {
    w = (int)le16(d + 18);
    h = (int)le16(d + 20);
    return true;
  }
  const int32_t width = le32(d + 18), height = le32(d + 22);
  // The absolute value of INT32_MIN does not fit in an int, so it is refused before std::abs.
  if (width == INT32_MIN || height == INT32_MIN)
    return false;
  w = std::abs(width);
  h = std::abs(height); // negative: rows stored top first
  return true;
}

// TGA has no signature at its start, so only the length can be checked here.
bool tga(const unsigned char *d, size_t n, int &w, int &h) {
  if (n < 18)
    return false;
  w = (int)le16(d + 12);
  h = (int)le16(d + 14);
  return true;
}

bool jpg(const unsigned char *d, size_t n, int &w, int &h) {
  if (n < 4 || d[0] != 0xff || d[1] != 0xd8)
    return false;
  size_t at = 2;
  while (at + 4 <= n) {
    if (d[at] != 0xff)
      return false;
    const unsigned char marker = d[at + 1];
    if (marker == 0xff) { // fill byte
      ++at;
      continue;
    }
    // These markers stand alone, with no length field after them.
    if (marker == 0xd8 || (marker >= 0xd0 && marker <= 0xd7) || marker == 0x01) {
      at += 2;
      continue;
    }
    const size_t length = be16(d + at + 2);
    if (length < 2)
      return false;
    // 0xc0 to 0xcf announce a frame with its size, except 0xc4, 0xc8 and 0xcc, which are other
    // segments.
    const bool frame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
    if (frame) {
      if (at + 9 > n)
        return false;
      h = (int)be16(d + at + 5);
      w = (int)be16(d + at + 7);
      return true;
    }
    // The length counts its own two bytes but not the marker's two. A segment at 2 with length 16
    // ends at 20; a length past the end of the data stops the loop and yields false.
    at += 2 + length;
  }
  return false;
}

} // namespace

bool readPictureSize(int kind, const unsigned char *data, size_t size, int &width, int &height) {
  if (!data)
    return false;
  switch (kind) {
  case 0:
    return bmp(data, size, width, height);
  case 1:
    return jpg(data, size, width, height);
  case 2:
    return tga(data, size, width, height);
  case 3:
    return png(data, size, width, height);
  case 4:
    return gif(data, size, width, height);
  default:
    return false;
  }
}
