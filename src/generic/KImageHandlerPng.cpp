/*
 * Converts between PNG data in memory and 32-bit pixels through libpng. Before decoding, files
 * with a CgBI chunk ahead of IHDR are rebuilt as standard PNG data in a temporary buffer, and a
 * flag tells the pixel loop to undo their channel order and premultiplied alpha. The library reads
 * and writes through static callbacks that find their position in the handler's members, so one
 * handler can't run two conversions at the same time. Library errors jump back to the setjmp point
 * in the running method, which frees its buffers and returns false.
 */
#include "KImageHandlerPng.h"

#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "KEngine.h"
#include "KImage.h"

namespace {

const unsigned char PNG_SIGNATURE[8] = {137, 80, 78, 71, 13, 10, 26, 10};

inline uint32_t readBE32(const unsigned char *p) {
  return ((uint32_t)p[0] << 24) | ((uint32_t)p[1] << 16) | ((uint32_t)p[2] << 8) | (uint32_t)p[3];
}

inline void appendBE32(std::vector<unsigned char> &out, uint32_t v) {
  out.push_back((unsigned char)(v >> 24));
  out.push_back((unsigned char)(v >> 16));
  out.push_back((unsigned char)(v >> 8));
  out.push_back((unsigned char)v);
}

// Writes length, type, body and checksum in that order. The CRC covers the type and body but not
// the length. An empty body must skip the second crc32 call, since zlib answers a null buffer with
// the initial value and would lose the CRC of the type.
void appendChunk(std::vector<unsigned char> &out, const char *type, const unsigned char *body, size_t length) {
  appendBE32(out, (uint32_t)length);
  out.insert(out.end(), type, type + 4);
  if (length)
    out.insert(out.end(), body, body + length);
  uLong crc = crc32(0, reinterpret_cast<const Bytef *>(type), 4);
  if (length)
    crc = crc32(crc, body, (uInt)length);
  appendBE32(out, (uint32_t)crc);
}

// NONE means the original bytes go to libpng unchanged, REWRITTEN means the new buffer replaces
// them, and FAILED ends the decode.
enum CgBIResult { CGBI_NONE, CGBI_REWRITTEN, CGBI_FAILED };

// Turns the raw deflate stream of a CgBI file into a zlib stream: header, the deflate data up to
// its end, Adler-32 of the inflated bytes.
bool wrapRawDeflate(const std::vector<unsigned char> &raw, std::vector<unsigned char> &zlibData) {
  if (raw.empty())
    return false;
  z_stream zs;
  memset(&zs, 0, sizeof(zs));
  // Negative window bits make zlib expect raw deflate data without a header or checksum; 15 is the
  // largest window, so any valid stream fits.
  if (inflateInit2(&zs, -15) != Z_OK)
    return false;
  zs.next_in = const_cast<Bytef *>(raw.data());
  zs.avail_in = (uInt)raw.size();
  std::vector<unsigned char> scratch(65536);
  uLong adler = adler32(0, nullptr, 0);
  int ret;
  for (;;) {
    zs.next_out = scratch.data();
    zs.avail_out = (uInt)scratch.size();
    // The output is thrown away after being summed; inflating is needed just for the checksum and
    // to find where the stream ends. Input that stops early makes no further progress, so inflate
    // returns an error code and the loop ends.
    ret = inflate(&zs, Z_NO_FLUSH);
    if (ret != Z_OK && ret != Z_STREAM_END)
      break;
    adler = adler32(adler, scratch.data(), (uInt)(scratch.size() - zs.avail_out));
    if (ret == Z_STREAM_END)
      break;
  }
  const size_t consumed = zs.total_in;
  inflateEnd(&zs);
  if (ret != Z_STREAM_END)
    return false;
  zlibData.clear();
  // Six extra bytes: two for the header and four for the checksum.
  zlibData.reserve(consumed + 6);
  zlibData.push_back(0x78);
  zlibData.push_back(0x9C);
  // Bytes after the end of the deflate stream are left out, so the checksum follows the data
  // directly.
  zlibData.insert(zlibData.end(), raw.begin(), raw.begin() + consumed);
  appendBE32(zlibData, (uint32_t)adler);
  return true;
}

// A CgBI chunk before IHDR marks a file that stock libpng rejects. Such a file is rewritten into a
// standard PNG; isCgBI tells whether the pixels then come out in CgBI order (chunk length 4).
CgBIResult rewriteCgBI(const unsigned char *data, size_t size, std::vector<unsigned char> &out, bool &isCgBI) {
  isCgBI = false;
  if (size < 8 || memcmp(data, PNG_SIGNATURE, 8) != 0)
    return CGBI_NONE;
  bool found = false;
  // A chunk takes 12 bytes besides its body: length, type and CRC. The length check below keeps
  // pos from passing size, so the unsigned subtraction can't wrap.
  for (size_t pos = 8; size - pos >= 12;) {
    const uint32_t length = readBE32(data + pos);
    const unsigned char *type = data + pos + 4;
    if (!memcmp(type, "IHDR", 4))
      break;
    if (!memcmp(type, "CgBI", 4)) {
      found = true;
      // With any other length the chunk is still dropped from the rewritten file, but the image
      // data is copied as it is and the colours are read in the usual order.
      if (length == 4)
        isCgBI = true;
      else
        logMessage("PNG: library warning: %s", "Incorrect CgBI chunk length");
    }
    if (length > size - pos - 12)
      break;
    pos += 12 + (size_t)length;
  }
  if (!found)
    return CGBI_NONE;

  out.assign(PNG_SIGNATURE, PNG_SIGNATURE + 8);
  size_t pos = 8;
  while (pos < size) {
    if (size - pos < 12) {
      logMessage("PNG: CgBI file is truncated");
      return CGBI_FAILED;
    }
    const uint32_t length = readBE32(data + pos);
    // PNG limits a chunk length to 31 bits. Comparing with what remains, instead of adding to pos,
    // avoids overflow.
    if (length > 0x7FFFFFFFu || length > size - pos - 12) {
      logMessage("PNG: CgBI file is truncated");
      return CGBI_FAILED;
    }
    const unsigned char *type = data + pos + 4;
    if (!memcmp(type, "CgBI", 4)) {
      pos += 12 + (size_t)length;
      continue;
    }
    if (isCgBI && !memcmp(type, "IDAT", 4)) {
      // Gather the run of IDAT chunks: together they hold one raw deflate stream.
      std::vector<unsigned char> raw;
      // A deflate stream may be split at any byte between chunks, so the pieces are joined before
      // inflating and written back as a single chunk.
      while (size - pos >= 12 && !memcmp(data + pos + 4, "IDAT", 4)) {
        const uint32_t n = readBE32(data + pos);
        if (n > 0x7FFFFFFFu || n > size - pos - 12) {
          logMessage("PNG: CgBI file is truncated");
          return CGBI_FAILED;
        }
        raw.insert(raw.end(), data + pos + 8, data + pos + 8 + n);
        pos += 12 + (size_t)n;
      }
      std::vector<unsigned char> zlibData;
      if (!wrapRawDeflate(raw, zlibData) || zlibData.size() > 0x7FFFFFFFu) {
        logMessage("PNG: bad CgBI image data");
        return CGBI_FAILED;
      }
      appendChunk(out, "IDAT", zlibData.data(), zlibData.size());
      continue;
    }
    // Other chunks are copied whole, with their original CRC.
    out.insert(out.end(), data + pos, data + pos + 12 + length);
    pos += 12 + (size_t)length;
    // Anything after IEND is dropped. The type pointer refers to the input, so it is still valid
    // although pos has moved on.
    if (!memcmp(type, "IEND", 4))
      break;
  }
  return CGBI_REWRITTEN;
}

} // namespace

void KImageHandlerPng::readData(png_struct_def *png, unsigned char *out, size_t length) {
  KImageHandlerPng *self = static_cast<KImageHandlerPng *>(png_get_io_ptr(png));
  const uint64_t left = self->m_inputSize - self->m_readOffset;
  // The error call doesn't return, so the copy below runs only when enough bytes remain.
  if (length > left)
    png_error(png, "read past the end of the data");
  memcpy(out, self->m_input + self->m_readOffset, length);
  self->m_readOffset += length;
}

void KImageHandlerPng::writeData(png_struct_def *png, unsigned char *in, size_t length) {
  KImageHandlerPng *self = static_cast<KImageHandlerPng *>(png_get_io_ptr(png));
  if (length > self->m_outputCapacity - self->m_written) {
    logMessage("PNG: output buffer is full");
    png_error(png, "output buffer is full");
  }
  memcpy(self->m_output + self->m_written, in, length);
  self->m_written += length;
}

// Used for decoding. It must not return to libpng, so it jumps to the setjmp point in decodePng.
void KImageHandlerPng::onError(png_struct_def *png, const char *message) {
  logMessage("PNG: library error: %s", message);
  png_longjmp(png, 1);
}

void KImageHandlerPng::onWarning(png_struct_def *, const char *message) {
  logMessage("PNG: library warning: %s", message);
}

bool KImageHandlerPng::decode(const unsigned char *data, size_t size, KImage *image) {
  if (!data || !image)
    return false;

  // Must outlive the decodePng call, because data may point into it.
  std::vector<unsigned char> rewritten;
  bool isCgBI = false;
  switch (rewriteCgBI(data, size, rewritten, isCgBI)) {
  case CGBI_FAILED:
    return false;
  case CGBI_REWRITTEN:
    data = rewritten.data();
    size = rewritten.size();
    break;
  case CGBI_NONE:
    break;
  }
  return decodePng(data, size, image, isCgBI);
}

bool KImageHandlerPng::decodePng(const unsigned char *data, size_t size, KImage *image, bool isCgBI) {
  m_png = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, onError, onWarning);
  if (!m_png) {
    logMessage("PNG: k_png_create_read_struct failed to initialize for decoding");
    return false;
  }
  m_info = png_create_info_struct(m_png);
  if (!m_info) {
    logMessage("PNG: k_png_create_info_struct failed to initialize for decoding");
    png_destroy_read_struct(&m_png, nullptr, nullptr);
    return false;
  }

  // Volatile because both change after setjmp and are read after a jump. Keep objects with
  // destructors out of this function, as a jump would skip them.
  uint32_t *volatile pixels = nullptr;
  png_bytep *volatile rows = nullptr;
  if (setjmp(png_jmpbuf(m_png))) {
    free(rows);
    KImage::freePixels(pixels);
    png_destroy_read_struct(&m_png, &m_info, nullptr);
    return false;
  }
  m_input = data;
  m_inputSize = size;
  m_readOffset = 0;
  png_set_read_fn(m_png, this, readData);
  // Makes libpng itself raise an error for larger images while it reads the header.
  png_set_user_limits(m_png, KImage::MAX_DIMENSION, KImage::MAX_DIMENSION);

  png_read_info(m_png, m_info);
  const int colourType = png_get_color_type(m_png, m_info);
  const int bitDepth = png_get_bit_depth(m_png, m_info);
  // The requests from here on bring the supported formats to 8-bit RGB or RGBA. A 4-bit grey image
  // is widened to 8 bits and then to three channels; a tRNS chunk adds a fourth.
  png_set_strip_16(m_png);
  if (bitDepth < 8)
    png_set_packing(m_png);
  if (colourType == PNG_COLOR_TYPE_PALETTE)
    png_set_palette_to_rgb(m_png);
  if (colourType == PNG_COLOR_TYPE_GRAY && bitDepth < 8)
    png_set_expand_gray_1_2_4_to_8(m_png);
  if (colourType == PNG_COLOR_TYPE_GRAY)
    png_set_gray_to_rgb(m_png);
  if (png_get_valid(m_png, m_info, PNG_INFO_tRNS))
    png_set_tRNS_to_alpha(m_png);
  // The returned pass count isn't needed, since png_read_image runs all the passes itself.
  png_set_interlace_handling(m_png);
  // Applies the requests above, so the getters below describe the converted rows: a 16-bit RGBA
  // file now reports depth 8 and four channels.
  png_read_update_info(m_png, m_info);

  const int width = (int)png_get_image_width(m_png, m_info);
  const int height = (int)png_get_image_height(m_png, m_info);
  const int depth = png_get_bit_depth(m_png, m_info);
  const size_t rowBytes = png_get_rowbytes(m_png, m_info);
  const int channels = png_get_channels(m_png, m_info);
  if (depth != 8) {
    logMessage("PNG: unsupported bit depth (%d)", depth);
    png_destroy_read_struct(&m_png, &m_info, nullptr);
    return false;
  }
  if (channels != 3 && channels != 4) {
    logMessage("PNG: unsupported number of channels (%d)", channels);
    png_destroy_read_struct(&m_png, &m_info, nullptr);
    return false;
  }
  // The row size check guarantees that each row libpng writes fits its slot of width pixels.
  if (!KImage::isValidSize(width, height) || rowBytes > (size_t)width * 4) {
    logMessage("PNG: unsupported image size of %dx%d", width, height);
    png_destroy_read_struct(&m_png, &m_info, nullptr);
    return false;
  }

  // libpng writes each row straight into the pixel array (at most 4 bytes a pixel); 3-channel rows
  // are then spread out in place from the right.
  pixels = KImage::allocatePixels(width, height);
  rows = static_cast<png_bytep *>(malloc(sizeof(png_bytep) * (size_t)height));
  if (!pixels || !rows) {
    logMessage("PNG: out of memory for %dx%d pixels", width, height);
    free(rows);
    KImage::freePixels(pixels);
    png_destroy_read_struct(&m_png, &m_info, nullptr);
    return false;
  }
  // Rows start width pixels apart whatever the channel count, so a 3-channel row fills just the
  // first three quarters of its slot.
  for (int y = 0; y < height; y++)
    rows[y] = reinterpret_cast<png_bytep>(pixels + (size_t)y * width);
  png_read_image(m_png, rows);
  png_read_end(m_png, nullptr);
  png_destroy_read_struct(&m_png, &m_info, nullptr);
  free(rows);

  for (int y = 0; y < height; y++) {
    uint32_t *row = pixels + (size_t)y * width;
    const unsigned char *bytes = reinterpret_cast<const unsigned char *>(row);
    if (channels == 3) {
      // Pixel x is read from byte 3x and written at byte 4x, so going left to right would destroy
      // unread input: writing pixel 0 covers byte 3, where pixel 1 begins.
      for (int x = width - 1; x >= 0; x--) {
        const unsigned char *s = bytes + 3 * x;
        row[x] = isCgBI ? KImage::makePixel(s[2], s[1], s[0]) : KImage::makePixel(s[0], s[1], s[2]);
      }
    } else {
      for (int x = 0; x < width; x++) {
        const unsigned char *s = bytes + 4 * x;
        unsigned r = s[0], g = s[1], b = s[2], a = s[3];
        if (isCgBI) {
          r = s[2];
          b = s[0];
          // Undoes the premultiplication: a stored 64 with alpha 128 becomes 64 * 255 / 128 = 127.
          // Alpha 0 is left alone because it would divide by zero.
          if (a) {
            r = r * 255 / a;
            g = g * 255 / a;
            b = b * 255 / a;
            // Premultiplied colour never exceeds alpha in a sound file.
            r = r > 255 ? 255 : r;
            g = g > 255 ? 255 : g;
            b = b > 255 ? 255 : b;
          }
        }
        row[x] = KImage::makePixel(r, g, b, a);
      }
    }
  }
  // The alpha flag follows the converted rows, so an RGB file with a tRNS chunk counts as having
  // alpha.
  image->setPixels(width, height, channels == 4, pixels);
  return true;
}

bool KImageHandlerPng::encode(unsigned char **outData, size_t *outSize, const KImage *image, int) {
  if (!outData || !outSize || !canEncode(image)) {
    logMessage("PNG: nothing to encode");
    return false;
  }
  const int width = image->m_width, height = image->m_height;
  const bool alpha = image->m_hasAlpha;

  // libpng's own error and warning output is kept for encoding.
  m_png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!m_png) {
    logMessage("PNG: k_png_create_write_struct failed to initialize for encoding");
    return false;
  }
  m_info = png_create_info_struct(m_png);
  if (!m_info) {
    logMessage("PNG: k_png_create_info_struct failed to initialize for encoding");
    png_destroy_write_struct(&m_png, nullptr);
    return false;
  }

  unsigned char *volatile buffer = nullptr;
  unsigned char *volatile row = nullptr;
  if (setjmp(png_jmpbuf(m_png))) {
    delete[] buffer;
    free(row);
    png_destroy_write_struct(&m_png, &m_info);
    m_output = nullptr;
    return false;
  }

  // Raw data needs at most 4 bytes a pixel plus a filter byte per row, so even a one-pixel-wide
  // row takes 5 of its 6 bytes. The constant leaves room for headers in small images, and
  // writeData raises an error should the buffer still fill up.
  const size_t capacity = (size_t)width * (size_t)height * 6 + 4096;
  buffer = new (std::nothrow) unsigned char[capacity];
  row = static_cast<unsigned char *>(malloc((size_t)width * 4));
  if (!buffer || !row) {
    logMessage("PNG: out of memory for %zu bytes", capacity);
    delete[] buffer;
    free(row);
    png_destroy_write_struct(&m_png, &m_info);
    return false;
  }
  memset(buffer, 0xFF, capacity);
  // Only borrowed by writeData. The local pointer is what the error path frees, and the member is
  // cleared when encoding ends.
  m_output = buffer;
  m_outputCapacity = capacity;
  m_written = 0;
  png_set_write_fn(m_png, this, writeData, nullptr);

  png_set_IHDR(m_png, m_info, (png_uint_32)width, (png_uint_32)height, 8,
               alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(m_png, m_info);
  for (int y = 0; y < height; y++) {
    const uint32_t *src = image->m_pixels + (size_t)y * width;
    unsigned char *d = row;
    for (int x = 0; x < width; x++) {
      uint32_t v = src[x];
      *d++ = (unsigned char)v;
      *d++ = (unsigned char)(v >> 8);
      *d++ = (unsigned char)(v >> 16);
      // The top byte is written only for images with alpha, matching the colour type chosen above:
      // 4 bytes a pixel instead of 3.
      if (alpha)
        *d++ = (unsigned char)(v >> 24);
    }
    png_write_row(m_png, row);
  }
  // Writes the remaining data and the closing chunk, so m_written is the full length only after
  // this.
  png_write_end(m_png, m_info);
  png_destroy_write_struct(&m_png, &m_info);
  free(row);

  *outData = buffer;
  *outSize = (size_t)m_written;
  // The buffer now belongs to the caller, who must release it with delete[].
  m_output = nullptr;
  return true;
}
