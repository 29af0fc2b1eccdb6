#pragma once

// Advert pictures for tests: real PNG files of a given size, padded after
// their end to an exact byte count, and headers that only claim a size.

#include <cstdint>
#include <string>

#include "KImage.h"
#include "KImageHandlerPng.h"

namespace testads {

// A w x h PNG in two colours, striped so the picture shows its orientation.
inline std::string makePng(int w, int h) {
  KImage image;
  uint32_t *pixels = KImage::allocatePixels(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      pixels[y * w + x] = (x / 16 + y / 16) % 2 ? KImage::makePixel(230, 120, 30) : KImage::makePixel(40, 90, 200);
  image.setPixels(w, h, false, pixels);
  KImageHandlerPng png;
  unsigned char *data = nullptr;
  size_t size = 0;
  png.encode(&data, &size, &image, 0);
  std::string bytes(reinterpret_cast<char *>(data), size);
  delete[] data;
  return bytes;
}

// Bytes after the end of a PNG are never read, so they set the length.
inline std::string padTo(std::string bytes, size_t size) {
  bytes.resize(size, '\0');
  return bytes;
}

// A PNG signature and header that claim w x h, followed by nothing useful.
inline std::string pngClaiming(uint32_t w, uint32_t h, size_t size) {
  std::string bytes = "\x89PNG\r\n\x1a\n";
  bytes += std::string("\0\0\0\x0dIHDR", 8);
  for (uint32_t v : {w, h})
    for (int shift = 24; shift >= 0; shift -= 8)
      bytes += (char)((v >> shift) & 0xff);
  bytes += std::string("\x08\x06\0\0\0", 5);
  return padTo(bytes, size);
}

} // namespace testads
