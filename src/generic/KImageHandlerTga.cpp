/*
 * Reads TGA pictures, raw or run-length packed, into 32-bit pixels, and writes pictures out
 * unpacked at 24 or 32 bits per pixel. decode moves one offset through the data: past the header
 * and ID text, past the colour map, then through the pixels. That offset never exceeds size, which
 * keeps the size - pos tests from wrapping around. encode stores the bottom row first, the order
 * decode assumes when bit 0x20 of header byte 17 is clear.
 */
#include "KImageHandlerTga.h"

#include <cstdint>
#include <cstring>
#include <new>

#include "KEngine.h"
#include "KImage.h"

namespace {

inline uint32_t read16(const unsigned char *p) { return (uint32_t)p[0] | ((uint32_t)p[1] << 8); }

} // namespace

bool KImageHandlerTga::decode(const unsigned char *data, size_t size, KImage *image) {
  if (!data || !image)
    return false;
  // Byte 0 is the length of the ID text behind the header. Testing it here means size - pos starts
  // at zero or more.
  if (size < 18 || size < 18 + (size_t)data[0]) {
    logMessage("TGA: file is too short");
    return false;
  }
  const unsigned idLength = data[0];
  const bool hasColourMap = data[1] != 0;
  const bool rle = (data[2] & 8) != 0;
  // Read as signed: a stored 40000 becomes -25536 and is refused by the length test below.
  const int mapLength = (int16_t)read16(data + 5);
  const int mapEntryBits = data[7];
  const int width = (int16_t)read16(data + 12);
  const int height = (int16_t)read16(data + 14);
  const int bpp = data[16];
  const bool rightToLeft = (data[17] & 0x10) != 0;
  const bool topFirst = (data[17] & 0x20) != 0;

  // Indices without a colour map of their own read as grey levels, never as an earlier file's map.
  uint32_t palette[256];
  for (int i = 0; i < 256; i++)
    palette[i] = KImage::makePixel(i, i, i);

  size_t pos = 18 + idLength;
  if (hasColourMap) {
    if (mapLength < 0) {
      logMessage("TGA: bad color map length of %d", mapLength);
      return false;
    }
    const size_t mapBytes = (size_t)mapLength * (size_t)((mapEntryBits + 7) / 8);
    if (mapBytes > size - pos) {
      logMessage("TGA: file is too short");
      return false;
    }
    if (mapEntryBits != 24) {
      logMessage("TGA: unsupported color map entry size of %d bits", mapEntryBits);
      return false;
    }
    // Entries are stored blue, green, red. A map longer than 256 is read only as far as an 8-bit
    // index reaches, while pos still skips all of it; a shorter one leaves the grey levels in the
    // remaining slots.
    for (int i = 0; i < mapLength && i < 256; i++) {
      const unsigned char *e = data + pos + 3 * i;
      palette[i] = KImage::makePixel(e[2], e[1], e[0]);
    }
    pos += mapBytes;
  }

  int bytesPerPixel;
  bool hasAlpha = false;
  switch (bpp) {
  case 8:
    bytesPerPixel = 1;
    break;
  case 15:
  case 16:
    bytesPerPixel = 2;
    break;
  case 24:
    bytesPerPixel = 3;
    break;
  case 32:
    bytesPerPixel = 4;
    hasAlpha = true;
    break;
  default:
    logMessage("TGA: unsupported pixel depth of %d", bpp);
    return false;
  }
  if (!KImage::isValidSize(width, height)) {
    logMessage("TGA: unsupported image size of %dx%d", width, height);
    return false;
  }
  const size_t pixelCount = (size_t)width * (size_t)height;
  // Raw data is measured once here, so the pixel loop does not test it again: 10x10 at 24 bits
  // needs 300 bytes. Packed data has no length known in advance and is tested packet by packet.
  if (!rle && pixelCount * (size_t)bytesPerPixel > size - pos) {
    logMessage("TGA: file is too short");
    return false;
  }

  auto convert = [&](const unsigned char *p) -> uint32_t {
    switch (bytesPerPixel) {
    case 1:
      return palette[p[0]];
    case 2: {
      // Five bits per channel, moved to the top of a byte, so 31 becomes 248 and not 255. Bit 15
      // is dropped.
      uint32_t v = read16(p);
      return KImage::makePixel(((v >> 10) & 31) << 3, ((v >> 5) & 31) << 3, (v & 31) << 3);
    }
    case 3:
      return KImage::makePixel(p[2], p[1], p[0]);
    default:
      return KImage::makePixel(p[2], p[1], p[0], p[3]);
    }
  };

  // Until setPixels receives this buffer, each failing exit below has to free it.
  uint32_t *pixels = KImage::allocatePixels(width, height);
  if (!pixels) {
    logMessage("TGA: out of memory for %dx%d pixels", width, height);
    return false;
  }
  for (int row = 0; row < height; row++) {
    uint32_t *dst = pixels + (size_t)(topFirst ? row : height - 1 - row) * width;
    int col = 0;
    while (col < width) {
      int n = 1;
      bool repeat = false;
      if (rle) {
        if (pos >= size) {
          logMessage("TGA: end of file met while decompressing");
          KImage::freePixels(pixels);
          return false;
        }
        // The low seven bits hold the count minus one and the top bit marks a run: 0x82 is one
        // pixel repeated three times, 0x02 is three separate pixels.
        unsigned header = data[pos++];
        n = (int)(header & 0x7F) + 1;
        repeat = (header & 0x80) != 0;
        // A packet must end within its row, because dst spans one row and a longer packet would
        // write beyond it.
        if (col + n > width) {
          logMessage("TGA: decompressing past the end of the current scanline at %d,%d; length was %d", col, row, n);
          KImage::freePixels(pixels);
          return false;
        }
        const size_t need = (size_t)(repeat ? 1 : n) * bytesPerPixel;
        if (need > size - pos) {
          logMessage("TGA: end of file met while decompressing");
          KImage::freePixels(pixels);
          return false;
        }
      }
      for (int i = 0; i < n; i++, col++) {
        uint32_t px = convert(data + pos);
        // A run converts the same stored pixel n times and steps past it only after the last copy.
        if (!repeat || i == n - 1)
          pos += bytesPerPixel;
        dst[rightToLeft ? width - 1 - col : col] = px;
      }
    }
  }
  image->setPixels(width, height, hasAlpha, pixels);
  return true;
}

// Sets outData and outSize only on success. The buffer then belongs to the caller, who must
// release it with delete[]. The last argument is ignored.
bool KImageHandlerTga::encode(unsigned char **outData, size_t *outSize, const KImage *image, int) {
  if (!outData || !outSize || !canEncode(image)) {
    logMessage("TGA: nothing to encode");
    return false;
  }
  const int w = image->m_width, h = image->m_height;
  const bool alpha = image->m_hasAlpha;
  const size_t bytesPerPixel = alpha ? 4 : 3;
  const size_t total = 18 + (size_t)w * (size_t)h * bytesPerPixel;
  unsigned char *out = new (std::nothrow) unsigned char[total];
  if (!out) {
    logMessage("TGA: out of memory for %zu bytes", total);
    return false;
  }
  memset(out, 0, 18);
  out[2] = 2;
  // Sizes go low byte first: a width of 300 is stored as 44, then 1.
  out[12] = (unsigned char)w;
  out[13] = (unsigned char)(w >> 8);
  out[14] = (unsigned char)h;
  out[15] = (unsigned char)(h >> 8);
  out[16] = alpha ? 32 : 24;
  unsigned char *p = out + 18;
  for (int r = h - 1; r >= 0; r--) {
    const uint32_t *src = image->m_pixels + (size_t)r * w;
    for (int x = 0; x < w; x++) {
      uint32_t v = src[x];
      *p++ = (unsigned char)(v >> 16);
      *p++ = (unsigned char)(v >> 8);
      *p++ = (unsigned char)v;
      if (alpha)
        *p++ = (unsigned char)(v >> 24);
    }
  }
  *outData = out;
  *outSize = total;
  return true;
}
