/*
 * Encodes RGBA pixels as a PNG held in memory, with libpng handing its output to a callback that
 * appends to the caller's vector. Bad dimensions are refused before libpng is touched, and a
 * libpng error jumps back to a single cleanup point.
 */
#include "FlatPng.h"

#include <png.h>

#include <csetjmp>

namespace {

void appendBytes(png_structp png, png_bytep data, png_size_t length) {
  auto *out = static_cast<std::vector<unsigned char> *>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

// A vector needs no flushing, but passing null instead would select libpng's default, which treats
// the io pointer as a FILE.
void noFlush(png_structp) {}

} // namespace

bool encodeUnfilteredPng(const std::vector<uint32_t> &pixels, int width, int height,
                         std::vector<unsigned char> &out) {
  out.clear();
  if (width <= 0 || height <= 0 || pixels.size() != (size_t)width * (size_t)height)
    return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png)
    return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  // Constructed before setjmp, so an error jump skips no destructor and the buffer is still
  // released on return.
  std::vector<unsigned char> row((size_t)width * 4);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    // Drops the bytes already appended, so failure leaves an empty vector.
    out.clear();
    return false;
  }
  png_set_write_fn(png, &out, appendBytes, noFlush);
  png_set_IHDR(png, info, (png_uint_32)width, (png_uint_32)height, 8, PNG_COLOR_TYPE_RGB_ALPHA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_write_info(png, info);
  for (int y = 0; y < height; y++) {
    const uint32_t *src = pixels.data() + (size_t)y * width;
    unsigned char *d = row.data();
    for (int x = 0; x < width; x++) {
      // Shifting keeps the byte order independent of the host: 0x80402010 is written as 10 20 40
      // 80.
      uint32_t v = src[x];
      *d++ = (unsigned char)v;
      *d++ = (unsigned char)(v >> 8);
      *d++ = (unsigned char)(v >> 16);
      *d++ = (unsigned char)(v >> 24);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}
