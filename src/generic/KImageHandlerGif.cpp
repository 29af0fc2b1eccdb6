/*
 * Decodes the first image of a GIF held in memory onto a canvas of 32-bit pixels; encoding always
 * fails. The block parser checks the remaining length before it reads each part, fills the canvas
 * with the background colour and hands the compressed data to the LZW decoder, which pulls
 * variable-width codes from a bit reader. Those two share member state (read position, bit buffer,
 * code size, error flag), so the end pointer must be set before a frame is decoded. Damaged LZW
 * data doesn't fail the call: pixels that weren't reached keep the background colour.
 */
#include "KImageHandlerGif.h"

#include <cstring>
#include <vector>

#include "KEngine.h"
#include "KImage.h"

namespace {

// Low byte first: the bytes 0x40 0x01 give 0x140, which is 320.
inline int read16(const unsigned char *p) { return (int)p[0] | ((int)p[1] << 8); }

} // namespace

bool KImageHandlerGif::encode(unsigned char **, size_t *, const KImage *, int) {
  logMessage("GIF: encoding isn't supported");
  return false;
}

bool KImageHandlerGif::decode(const unsigned char *data, size_t size, KImage *image) {
  // Data without the signature is refused without a log line, while the failures further down are
  // logged.
  if (!data || !image || size < 3 || memcmp(data, "GIF", 3) != 0)
    return false;
  if (size < 13) {
    logMessage("GIF: file is too short");
    return false;
  }
  const int screenWidth = read16(data + 6);
  const int screenHeight = read16(data + 8);
  const unsigned flags = data[10];
  const unsigned background = data[11];

  // Without a colour table, index i is the grey level i.
  std::vector<uint32_t> palette(256);
  for (int i = 0; i < 256; i++)
    palette[i] = KImage::makePixel(i, i, i);

  const unsigned char *end = data + size;
  const unsigned char *p = data + 13;
  if (flags & 0x80) {
    // The low three flag bits give 2 to 256 entries, so a table can't outgrow the 256-entry
    // palette.
    const size_t entries = (size_t)2 << (flags & 7);
    if ((size_t)(end - p) < 3 * entries) {
      logMessage("GIF: file is too short");
      return false;
    }
    for (size_t i = 0; i < entries; i++, p += 3)
      palette[i] = KImage::makePixel(p[0], p[1], p[2]);
  }

  while (p < end) {
    if (*p == 0x21) {
      if (end - p < 3) {
        logMessage("GIF: file is too short");
        return false;
      }
      if (p[1] == 0xF9) {
        // Graphic control: fixed layout, nothing in it is used.
        size_t skip = (size_t)p[2] + 4;
        if ((size_t)(end - p) < skip) {
          logMessage("GIF: file is too short");
          return false;
        }
        p += skip;
        continue;
      }
      // Other extensions are an introducer and a label, then sub-blocks that each start with their
      // length; a zero length ends the chain.
      p += 2;
      for (;;) {
        if (p >= end) {
          logMessage("GIF: file is too short");
          return false;
        }
        size_t len = *p++;
        if (len == 0)
          break;
        if ((size_t)(end - p) < len) {
          logMessage("GIF: file is too short");
          return false;
        }
        p += len;
      }
      continue;
    }
    if (*p == 0x3B) {
      logMessage("GIF: no image in file");
      return false;
    }
    if (*p != 0x2C) {
      logMessage("GIF: unknown block 0x%02X", *p);
      return false;
    }

    if (end - p < 10) {
      logMessage("GIF: file is too short");
      return false;
    }
    const int left = read16(p + 1), top = read16(p + 3);
    const int width = read16(p + 5), height = read16(p + 7);
    const unsigned frameFlags = p[9];
    p += 10;
    if (frameFlags & 0x80) {
      const size_t entries = (size_t)2 << (frameFlags & 7);
      if ((size_t)(end - p) < 3 * entries) {
        logMessage("GIF: file is too short");
        return false;
      }
      // A local table overwrites the same palette from entry 0; entries past its end keep their
      // earlier colours.
      for (size_t i = 0; i < entries; i++, p += 3)
        palette[i] = KImage::makePixel(p[0], p[1], p[2]);
    }

    // The canvas grows to hold a frame that sticks out of the screen: screen width 10 with left 4
    // and width 8 gives 12. The pixel writes in decodeFrame rely on this, as they do no bounds
    // check of their own.
    const int canvasWidth = screenWidth > left + width ? screenWidth : left + width;
    const int canvasHeight = screenHeight > top + height ? screenHeight : top + height;
    if (!KImage::isValidSize(canvasWidth, canvasHeight)) {
      logMessage("GIF: unsupported image size of %dx%d", canvasWidth, canvasHeight);
      return false;
    }
    uint32_t *canvas = KImage::allocatePixels(canvasWidth, canvasHeight);
    if (!canvas) {
      logMessage("GIF: out of memory for %dx%d pixels", canvasWidth, canvasHeight);
      return false;
    }
    const size_t count = (size_t)canvasWidth * (size_t)canvasHeight;
    const uint32_t fill = palette[background];
    for (size_t i = 0; i < count; i++)
      canvas[i] = fill;

    // Both decodeFrame and readCode stop at this pointer, so it has to be set first.
    m_end = end;
    decodeFrame(p, canvas, canvasWidth, left, top, width, height, (frameFlags & 0x40) != 0, palette.data());
    image->setPixels(canvasWidth, canvasHeight, false, canvas);
    return true;
  }
  logMessage("GIF: no image in file");
  return false;
}

// Returns the next code, taking bits from the low end and refilling a byte at a time across
// sub-block borders. With 3-bit codes the byte 0x8C yields 4, then 1, and leaves two bits for the
// next call. On running out of data it returns 0, which is also a valid code, so callers must test
// m_error.
int KImageHandlerGif::readCode() {
  while (m_bitCount < m_codeSize) {
    if (m_blockLeft == 0) {
      if (m_read >= m_end) {
        m_error = true;
        return 0;
      }
      m_blockLeft = *m_read++;
      if (m_blockLeft == 0)
        m_blockLeft = 256;
    }
    if (m_read >= m_end) {
      m_error = true;
      return 0;
    }
    m_bits |= (unsigned int)*m_read++ << m_bitCount;
    m_bitCount += 8;
    m_blockLeft--;
  }
  int code = (int)(m_bits & ((1u << m_codeSize) - 1));
  m_bits >>= m_codeSize;
  m_bitCount -= m_codeSize;
  return code;
}

void KImageHandlerGif::decodeFrame(const unsigned char *start, uint32_t *canvas, int canvasWidth, int left, int top,
                                   int width, int height, bool interlaced, const uint32_t *palette) {
  m_error = false;
  m_bitCount = 0;
  m_bits = 0;
  m_blockLeft = 0;
  memset(m_prefix, 0, sizeof(m_prefix));
  memset(m_suffix, 0, sizeof(m_suffix));
  if (width <= 0 || height <= 0)
    return;

  if (start >= m_end) {
    m_error = true;
    return;
  }
  const int minCodeSize = *start;
  // Codes are at most 12 bits, so the roots must leave room for the clear and end codes.
  if (minCodeSize < 1 || minCodeSize > MAX_CODE_SIZE - 1) {
    logMessage("GIF: invalid LZW code size %d", minCodeSize);
    m_error = true;
    return;
  }
  m_read = start + 1;
  m_initialCodeSize = minCodeSize + 1;
  m_clearCode = 1 << minCodeSize;
  const int endCode = m_clearCode + 1;
  m_codeSize = m_initialCodeSize;
  m_maxCode = (1 << m_codeSize) - 1;
  int nextCode = m_clearCode + 2;

  std::vector<int> rowTable(height);
  // Interlaced rows arrive in four passes. For height 10 the table becomes 0, 8, 4, 2, 6, 1, 3, 5,
  // 7, 9, so every row appears once.
  if (interlaced) {
    static const int startRow[4] = {0, 4, 2, 1};
    static const int stepRow[4] = {8, 8, 4, 2};
    int j = 0;
    for (int pass = 0; pass < 4; pass++)
      for (int r = startRow[pass]; r < height; r += stepRow[pass])
        rowTable[j++] = r;
  } else {
    for (int j = 0; j < height; j++)
      rowTable[j] = j;
  }

  std::vector<unsigned char> stack(MAX_CODES);
  const size_t total = (size_t)width * (size_t)height;
  size_t written = 0;
  int x = 0, y = 0;
  auto emit = [&](unsigned index) {
    canvas[(size_t)(top + rowTable[y]) * canvasWidth + (size_t)(left + x)] = palette[index & 0xFF];
    written++;
    if (++x >= width) {
      x = 0;
      y++;
    }
  };

  // Streams normally open with a clear code; one that doesn't starts in the same state.
  bool afterClear = true;
  int previous = 0;
  unsigned char firstByte = 0;
  while (written < total) {
    int code = readCode();
    if (m_error || code == endCode)
      break;
    if (code == m_clearCode) {
      m_codeSize = m_initialCodeSize;
      m_maxCode = (1 << m_codeSize) - 1;
      nextCode = m_clearCode + 2;
      afterClear = true;
      continue;
    }
    if (afterClear) {
      // Right after a clear the table holds no strings, so the first code has to be a plain colour
      // index.
      if (code > m_clearCode) {
        logMessage("GIF: invalid LZW code");
        m_error = true;
        break;
      }
      emit((unsigned)code);
      previous = code;
      firstByte = (unsigned char)code;
      afterClear = false;
      continue;
    }
    if (code > nextCode) {
      logMessage("GIF: invalid LZW code");
      m_error = true;
      break;
    }

    int sp = 0;
    int walk = code;
    // The code about to be defined can already be used: it means the previous string plus that
    // string's first byte. With a minimum size of 2, the codes 1, 6 hit this case, as 6 is the
    // first free code, and give the pixels 1, 1, 1. The extra byte is pushed first because the
    // stack is emitted in reverse.
    if (code == nextCode) {
      stack[sp++] = firstByte;
      walk = previous;
    }
    while (walk >= m_clearCode) {
      if (sp >= MAX_CODES - 1) {
        logMessage("GIF: stack overflow");
        m_error = true;
        break;
      }
      stack[sp++] = m_suffix[walk];
      walk = m_prefix[walk];
    }
    if (m_error)
      break;
    stack[sp++] = (unsigned char)walk;
    const unsigned char root = (unsigned char)walk;

    // The last string may run past the frame; stopping at total keeps y inside rowTable.
    while (sp > 0 && written < total)
      emit(stack[--sp]);

    if (nextCode < MAX_CODES) {
      m_prefix[nextCode] = previous;
      m_suffix[nextCode] = root;
      nextCode++;
      // The width grows as soon as the next free code no longer fits: after code 7 is defined,
      // nextCode is 8 and codes go from 3 to 4 bits. At the maximum width it stays put until a
      // clear code.
      if (nextCode > m_maxCode && m_codeSize < MAX_CODE_SIZE) {
        m_codeSize++;
        m_maxCode = (1 << m_codeSize) - 1;
      }
    }
    previous = code;
    firstByte = root;
  }
}
