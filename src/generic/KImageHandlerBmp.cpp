/*
 * Converts between BMP files in memory and the 32-bit pixels of an image. Decoding reads the
 * header, picks a pixel layout, loads the palette and then either runs the RLE stream or copies
 * plain rows. The image is changed only by setPixels at the very end, so a failed decode leaves
 * its old pixels in place. Encoding always writes a 54-byte header followed by uncompressed
 * bottom-up rows, with 32 bits per pixel if the image has alpha and 24 if not.
 */
#include "KImageHandlerBmp.h"

#include <cstdint>
#include <cstring>
#include <new>

#include "KEngine.h"
#include "KImage.h"

namespace {

// Values are built byte by byte, so p needs no alignment and the host byte order does not matter.
inline uint32_t read16(const unsigned char *p) { return (uint32_t)p[0] | ((uint32_t)p[1] << 8); }
inline uint32_t read32(const unsigned char *p) {
  return (uint32_t)p[0] | ((uint32_t)p[1] << 8) | ((uint32_t)p[2] << 16) | ((uint32_t)p[3] << 24);
}
inline void write16(unsigned char *p, uint32_t v) {
  p[0] = (unsigned char)v;
  p[1] = (unsigned char)(v >> 8);
}
inline void write32(unsigned char *p, uint32_t v) {
  for (int i = 0; i < 4; i++)
    p[i] = (unsigned char)(v >> (8 * i));
}

// Each 5-bit value moves to the top of its byte and the low bits stay zero, so 31 becomes 248.
inline uint32_t rgb555(uint32_t v) {
  return KImage::makePixel(((v >> 10) & 31) << 3, ((v >> 5) & 31) << 3, (v & 31) << 3);
}
inline uint32_t rgb565(uint32_t v) {
  return KImage::makePixel(((v >> 11) & 31) << 3, ((v >> 5) & 63) << 2, (v & 31) << 3);
}

// One channel of an arbitrary bit-field mask, scaled to 0..255.
struct MaskChannel {
  uint32_t mask = 0;
  int shift = 0;
  uint32_t max = 0;
  // Finds the lowest set bit as shift. A zero mask has to return first because the loop would
  // never find a bit; max then stays 0 and get returns 0.
  explicit MaskChannel(uint32_t m) : mask(m) {
    if (!m)
      return;
    while (!((m >> shift) & 1))
      shift++;
    max = m >> shift;
  }
  uint32_t get(uint32_t v) const {
    if (!max)
      return 0;
    // Adding max / 2 rounds to the nearest value. With mask 0x0F00 and v = 0x0800, shift is 8 and
    // max is 15, so (8 * 255 + 7) / 15 gives 136. The product is 64-bit because a wide mask would
    // overflow 32 bits.
    return (uint32_t)(((uint64_t)((v & mask) >> shift) * 255 + max / 2) / max);
  }
};

enum PixelLayout {
  LAYOUT_INDEXED,
  LAYOUT_555,
  LAYOUT_565,
  LAYOUT_BGR,
  LAYOUT_BGRA,
  LAYOUT_XBGR, // bytes unused, blue, green, red
  LAYOUT_MASKS16,
  LAYOUT_MASKS32,
};

} // namespace

bool KImageHandlerBmp::decode(const unsigned char *data, size_t size, KImage *image) {
  // A wrong signature fails without a log message, unlike the later checks.
  if (!data || !image || size < 2 || data[0] != 'B' || data[1] != 'M')
    return false;
  // The header size field read below ends at byte 18.
  if (size < 18) {
    logMessage("BMP: file is too short");
    return false;
  }

  const uint64_t dataOffset = read32(data + 10);
  const uint32_t headerSize = read32(data + 14);
  int64_t width, height;
  int bpp;
  uint32_t compression;
  uint64_t paletteOffset;
  int paletteEntrySize;
  if (headerSize == 12) {
    if (size < 26) {
      logMessage("BMP: file is too short");
      return false;
    }
    width = (int16_t)read16(data + 18);
    height = (int16_t)read16(data + 20);
    bpp = (int)read16(data + 24);
    compression = 0;
    paletteOffset = 26;
    paletteEntrySize = 3;
  } else if (headerSize >= 40) {
    if (size < 54) {
      logMessage("BMP: file is too short");
      return false;
    }
    width = (int32_t)read32(data + 18);
    height = (int32_t)read32(data + 22);
    bpp = (int)read16(data + 28);
    compression = read32(data + 30);
    paletteOffset = 14 + (uint64_t)headerSize;
    paletteEntrySize = 4;
  } else {
    logMessage("BMP: unsupported header size of %u", headerSize);
    return false;
  }

  // A negative height means that the top row is stored first. In 64 bits even -2147483648 can be
  // negated, and isValidSize then rejects the result.
  const bool topDown = height < 0;
  if (topDown)
    height = -height;
  if (!KImage::isValidSize(width, height)) {
    logMessage("BMP: unsupported image size of %lldx%lld", (long long)width, (long long)height);
    return false;
  }
  const int w = (int)width, h = (int)height;

  // Pick the pixel layout first so that unsupported files fail before any allocation.
  PixelLayout layout = LAYOUT_BGR;
  bool hasAlpha = false;
  MaskChannel maskR(0), maskG(0), maskB(0);
  if (compression == 0) {
    switch (bpp) {
    case 1:
    case 4:
    case 8:
      layout = LAYOUT_INDEXED;
      break;
    case 16:
      layout = LAYOUT_555;
      break;
    case 24:
      layout = LAYOUT_BGR;
      break;
    case 32:
      layout = LAYOUT_BGRA;
      hasAlpha = true;
      break;
    default:
      logMessage("BMP: unsupported bit depth of %d for uncompressed data", bpp);
      return false;
    }
  } else if (compression == 1 || compression == 2) {
    // RLE leaves layout at its initial value, which is harmless because that path returns before
    // layout is read.
    if (compression == 1 && bpp != 8) {
      logMessage("BMP: unsupported bit depth of %d for RLE8 method", bpp);
      return false;
    }
    if (compression == 2 && bpp != 4) {
      logMessage("BMP: unsupported bit depth of %d for RLE4 method", bpp);
      return false;
    }
  } else if (compression == 3) {
    if (bpp != 16 && bpp != 32) {
      logMessage("BMP: unsupported bit depth of %d for bitfields method", bpp);
      return false;
    }
    if (size < 66) {
      logMessage("BMP: file is too short");
      return false;
    }
    // The masks occupy bytes 54 to 65, hence the 66-byte minimum above.
    uint32_t r = read32(data + 54), g = read32(data + 58), b = read32(data + 62);
    if (bpp == 16 && r == 0x7C00 && g == 0x03E0 && b == 0x001F) {
      layout = LAYOUT_555;
    } else if (bpp == 16 && r == 0xF800 && g == 0x07E0 && b == 0x001F) {
      layout = LAYOUT_565;
    } else if (bpp == 32 && r == 0x00FF0000 && g == 0x0000FF00 && b == 0x000000FF) {
      layout = LAYOUT_BGRA;
      hasAlpha = true;
    } else if (bpp == 32 && r == 0xFF000000 && g == 0x00FF0000 && b == 0x0000FF00) {
      layout = LAYOUT_XBGR;
    } else {
      // Any other masks: scale each channel to 8 bits, opaque.
      layout = bpp == 16 ? LAYOUT_MASKS16 : LAYOUT_MASKS32;
      maskR = MaskChannel(r);
      maskG = MaskChannel(g);
      maskB = MaskChannel(b);
    }
  } else {
    logMessage("BMP: unsupported compression method %u", compression);
    return false;
  }

  // Palette: always 2, 16 or 256 entries; entries missing from a short file stay opaque black.
  uint32_t palette[256];
  for (int i = 0; i < 256; i++)
    palette[i] = KImage::makePixel(0, 0, 0);
  if (bpp == 1 || bpp == 4 || bpp == 8) {
    int count = 1 << bpp;
    for (int i = 0; i < count; i++) {
      uint64_t off = paletteOffset + (uint64_t)i * paletteEntrySize;
      // Only three colour bytes are used, so the last 4-byte entry may lack its final byte.
      if (off + 3 > size)
        break;
      palette[i] = KImage::makePixel(data[off + 2], data[off + 1], data[off]);
    }
  }

  if (dataOffset >= size) {
    logMessage("BMP: pixel data lies past the end of the file");
    return false;
  }

  if (compression == 1 || compression == 2) {
    uint32_t *pixels = KImage::allocatePixels(w, h);
    if (!pixels) {
      logMessage("BMP: out of memory for %dx%d pixels", w, h);
      return false;
    }
    // Pixels the stream never reaches show the first palette colour.
    const size_t count = (size_t)w * (size_t)h;
    for (size_t i = 0; i < count; i++)
      pixels[i] = palette[0];

    const bool rle8 = compression == 1;
    int64_t col = 0, row = 0; // row in storage order
    // Wraps only when the next pixel arrives. A run that exactly fills a row leaves col at w, so
    // an end-of-line code after it advances one row, not two. Returns false once the rows are used
    // up, which ends the stream.
    auto put = [&](uint32_t px) -> bool {
      if (col >= w) {
        col = 0;
        row++;
      }
      if (row >= h)
        return false;
      int64_t y = topDown ? row : h - 1 - row;
      pixels[(size_t)y * w + (size_t)col] = px;
      col++;
      return true;
    };

    size_t pos = (size_t)dataOffset;
    bool done = false;
    // Data that stops without an end code is not an error: the loop ends and the pixels decoded so
    // far are kept.
    while (!done && row < h && pos + 2 <= size) {
      unsigned first = data[pos], second = data[pos + 1];
      pos += 2;
      if (first > 0) {
        for (unsigned i = 0; i < first && !done; i++) {
          // An RLE4 run alternates two colours, high nibble first: first = 5 with second = 0x12
          // gives indices 1, 2, 1, 2, 1.
          unsigned idx = rle8 ? second : ((i & 1) ? (second & 15) : (second >> 4));
          done = !put(palette[idx]);
        }
        continue;
      }
      switch (second) {
      case 0:
        col = 0;
        row++;
        break;
      case 1:
        done = true;
        break;
      case 2:
        if (pos + 2 > size) {
          done = true;
          break;
        }
        // A jump only moves the position, so skipped pixels keep the fill colour. If row goes past
        // the end, the loop condition stops the decode.
        col += data[pos];
        row += data[pos + 1];
        pos += 2;
        break;
      default: {
        // A literal run: second counts pixels, not bytes, so RLE4 needs half as many bytes,
        // rounded up.
        size_t bytes = rle8 ? second : (second + 1) / 2;
        for (unsigned i = 0; i < second && !done; i++) {
          size_t at = pos + (rle8 ? i : i / 2);
          if (at >= size) {
            done = true;
            break;
          }
          unsigned b = data[at];
          unsigned idx = rle8 ? b : ((i & 1) ? (b & 15) : (b >> 4));
          done = !put(palette[idx]);
        }
        // Literal runs are padded to an even length. In RLE4, second = 5 uses 3 bytes and pos
        // moves by 4.
        pos += (bytes + 1) & ~(size_t)1;
        break;
      }
      }
    }
    image->setPixels(w, h, false, pixels);
    return true;
  }

  // Uncompressed rows (also bit fields), each padded to 4 bytes.
  const uint64_t usedBytes = ((uint64_t)w * bpp + 7) / 8;
  const uint64_t stride = ((uint64_t)w * bpp + 31) / 32 * 4;
  // The last row may omit its padding.
  if (dataOffset + stride * (uint64_t)(h - 1) + usedBytes > size) {
    logMessage("BMP: pixel data runs past the end of the file");
    return false;
  }
  uint32_t *pixels = KImage::allocatePixels(w, h);
  if (!pixels) {
    logMessage("BMP: out of memory for %dx%d pixels", w, h);
    return false;
  }
  for (int r = 0; r < h; r++) {
    const unsigned char *src = data + dataOffset + stride * (uint64_t)r;
    // Pixels are kept top row first, so in a bottom-up file with h = 3 stored row 0 goes to row 2.
    uint32_t *dst = pixels + (size_t)(topDown ? r : h - 1 - r) * w;
    switch (layout) {
    case LAYOUT_INDEXED:
      for (int x = 0; x < w; x++) {
        unsigned idx;
        // The leftmost pixel is in the highest bits. At 1 bit, x = 10 reads bit 5 of byte 1; at 4
        // bits, x = 3 reads the low nibble of byte 1.
        if (bpp == 1)
          idx = (src[x >> 3] >> (7 - (x & 7))) & 1;
        else if (bpp == 4)
          idx = (x & 1) ? (src[x >> 1] & 15) : (src[x >> 1] >> 4);
        else
          idx = src[x];
        dst[x] = palette[idx];
      }
      break;
    case LAYOUT_555:
      for (int x = 0; x < w; x++)
        dst[x] = rgb555(read16(src + 2 * x));
      break;
    case LAYOUT_565:
      for (int x = 0; x < w; x++)
        dst[x] = rgb565(read16(src + 2 * x));
      break;
    case LAYOUT_BGR:
      for (int x = 0; x < w; x++, src += 3)
        dst[x] = KImage::makePixel(src[2], src[1], src[0]);
      break;
    case LAYOUT_BGRA:
      for (int x = 0; x < w; x++, src += 4)
        dst[x] = KImage::makePixel(src[2], src[1], src[0], src[3]);
      break;
    case LAYOUT_XBGR:
      for (int x = 0; x < w; x++, src += 4)
        dst[x] = KImage::makePixel(src[3], src[2], src[1]);
      break;
    case LAYOUT_MASKS16:
    case LAYOUT_MASKS32:
      for (int x = 0; x < w; x++) {
        uint32_t v = layout == LAYOUT_MASKS16 ? read16(src + 2 * x) : read32(src + 4 * x);
        dst[x] = KImage::makePixel(maskR.get(v), maskG.get(v), maskB.get(v));
      }
      break;
    }
  }
  image->setPixels(w, h, hasAlpha, pixels);
  return true;
}

// On success the caller owns *outData and must release it with delete[]. On failure neither output
// is written. The last argument is ignored.
bool KImageHandlerBmp::encode(unsigned char **outData, size_t *outSize, const KImage *image, int) {
  if (!outData || !outSize || !canEncode(image)) {
    logMessage("BMP: nothing to encode");
    return false;
  }
  const int w = image->m_width, h = image->m_height;
  const bool alpha = image->m_hasAlpha;
  // Rows of 32-bit pixels are already a multiple of 4 bytes. Without alpha, w = 5 needs 15 bytes
  // and is rounded up to 16.
  const size_t stride = alpha ? (size_t)w * 4 : ((size_t)w * 3 + 3) / 4 * 4;
  const size_t pixelBytes = stride * (size_t)h;
  const size_t total = 54 + pixelBytes;
  unsigned char *out = new (std::nothrow) unsigned char[total];
  if (!out) {
    logMessage("BMP: out of memory for %zu bytes", total);
    return false;
  }
  // Header fields not written below stay zero, among them the compression field at offset 30,
  // which decode takes as uncompressed.
  memset(out, 0, 54);
  out[0] = 'B';
  out[1] = 'M';
  write32(out + 2, (uint32_t)total);
  write32(out + 10, 54);
  write32(out + 14, 40);
  write32(out + 18, (uint32_t)w);
  // A positive height marks the rows as bottom-up, so the loop below starts with the image's last
  // row.
  write32(out + 22, (uint32_t)h);
  write16(out + 26, 1);
  write16(out + 28, alpha ? 32 : 24);
  write32(out + 38, 2835);
  write32(out + 42, 2835);

  for (int r = 0; r < h; r++) {
    const uint32_t *src = image->m_pixels + (size_t)(h - 1 - r) * w;
    unsigned char *dst = out + 54 + stride * (size_t)r;
    unsigned char *p = dst;
    for (int x = 0; x < w; x++) {
      // From the top byte down a pixel holds alpha, blue, green and red, so these shifts give the
      // file's blue, green, red order.
      uint32_t v = src[x];
      *p++ = (unsigned char)(v >> 16);
      *p++ = (unsigned char)(v >> 8);
      *p++ = (unsigned char)v;
      if (alpha)
        *p++ = (unsigned char)(v >> 24);
    }
    // new[] leaves the buffer uninitialised, so the row padding has to be cleared here.
    while (p < dst + stride)
      *p++ = 0;
  }
  *outData = out;
  *outSize = total;
  return true;
}
