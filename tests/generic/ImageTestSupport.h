#pragma once

// Builders for the image codec tests: byte writers, log capture, and small encoders (PNG through
// libpng, CgBI by hand, GIF with a real LZW coder) so that every test file is made at run time.

#include <SDL.h>
#include <png.h>
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "KImage.h"
#include "KImageHandler.h"
#include "support/LogCapture.h"

namespace imagetest {

typedef std::vector<unsigned char> Bytes;

// Collects every SDL_Log line while alive.
inline void put8(Bytes &b, unsigned v) { b.push_back((unsigned char)v); }
inline void putLE16(Bytes &b, unsigned v) {
  put8(b, v);
  put8(b, v >> 8);
}
inline void putLE32(Bytes &b, uint32_t v) {
  putLE16(b, v & 0xFFFF);
  putLE16(b, v >> 16);
}
inline void putBE32(Bytes &b, uint32_t v) {
  put8(b, v >> 24);
  put8(b, v >> 16);
  put8(b, v >> 8);
  put8(b, v);
}
inline void putBytes(Bytes &b, std::initializer_list<unsigned> v) {
  for (unsigned x : v)
    put8(b, x);
}
inline void setLE32(Bytes &b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; i++)
    b[at + i] = (unsigned char)(v >> (8 * i));
}

inline uint32_t rgba(unsigned r, unsigned g, unsigned b, unsigned a = 255) { return KImage::makePixel(r, g, b, a); }
inline unsigned red(uint32_t p) { return p & 0xFF; }
inline unsigned green(uint32_t p) { return (p >> 8) & 0xFF; }
inline unsigned blue(uint32_t p) { return (p >> 16) & 0xFF; }
inline unsigned alpha(uint32_t p) { return p >> 24; }

inline std::vector<uint32_t> pixelsOf(const KImage &img) {
  return std::vector<uint32_t>(img.m_pixels, img.m_pixels + (size_t)img.m_width * img.m_height);
}

// Fills an image with a pattern whose every channel varies.
inline void fillPattern(KImage &img, int w, int h, bool hasAlpha) {
  uint32_t *px = KImage::allocatePixels(w, h);
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++)
      px[y * w + x] =
          rgba(x * 37 + y * 11, x * 5 + y * 71, 255 - x * 13 - y * 3, hasAlpha ? (x * 29 + y * 53) & 0xFF : 255);
  img.setPixels(w, h, hasAlpha, px);
}

inline Bytes encodeWith(KImageHandler &handler, const KImage &img, int quality = 90) {
  unsigned char *out = nullptr;
  size_t size = 0;
  if (!handler.encode(&out, &size, &img, quality))
    return Bytes();
  Bytes b(out, out + size);
  delete[] out;
  return b;
}

// ---- BMP and TGA by hand ----

// A BMP with a 40-byte information header; the palette (blue, green, red, 0) follows it and the
// pixel data follows the palette (or the extra bytes, e.g. bit-field masks).
inline Bytes makeBmp(int w, int h, int bpp, uint32_t compression, const std::vector<uint32_t> &palette,
                     const Bytes &pixels, const Bytes &extra = {}) {
  Bytes b = {'B', 'M'};
  putLE32(b, 0);
  putLE32(b, 0);
  putLE32(b, (uint32_t)(54 + extra.size() + palette.size() * 4));
  putLE32(b, 40);
  putLE32(b, (uint32_t)w);
  putLE32(b, (uint32_t)h);
  putLE16(b, 1);
  putLE16(b, bpp);
  putLE32(b, compression);
  for (int i = 0; i < 5; i++)
    putLE32(b, 0);
  b.insert(b.end(), extra.begin(), extra.end());
  for (uint32_t c : palette)
    putBytes(b, {blue(c), green(c), red(c), 0});
  b.insert(b.end(), pixels.begin(), pixels.end());
  setLE32(b, 2, (uint32_t)b.size());
  return b;
}

struct TgaSpec {
  int w = 2, h = 2, bpp = 24;
  bool rle = false;
  unsigned descriptor = 0;
  std::vector<uint32_t> colourMap; // 24-bit entries
  int mapEntryBits = 24;
  Bytes id;
};

inline Bytes makeTga(const TgaSpec &s, const Bytes &pixels) {
  Bytes b;
  put8(b, (unsigned)s.id.size());
  put8(b, s.colourMap.empty() ? 0 : 1);
  put8(b, (s.colourMap.empty() ? (s.bpp == 8 ? 3 : 2) : 1) | (s.rle ? 8 : 0));
  putLE16(b, 0);
  putLE16(b, (unsigned)s.colourMap.size());
  put8(b, s.colourMap.empty() ? 0 : s.mapEntryBits);
  putLE32(b, 0);
  putLE16(b, s.w);
  putLE16(b, s.h);
  put8(b, s.bpp);
  put8(b, s.descriptor);
  b.insert(b.end(), s.id.begin(), s.id.end());
  for (uint32_t c : s.colourMap) {
    putBytes(b, {blue(c), green(c), red(c)});
    for (int i = 3; i < s.mapEntryBits / 8; i++)
      put8(b, 0);
  }
  b.insert(b.end(), pixels.begin(), pixels.end());
  return b;
}

// ---- PNG through libpng ----

inline void pngWrite(png_structp png, png_bytep data, size_t len) {
  Bytes *out = static_cast<Bytes *>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + len);
}

// rows: packed sample bytes, one string per row, as libpng expects for the given format.
inline Bytes makePng(int w, int h, int colourType, int bitDepth, const std::vector<Bytes> &rows,
                     const std::vector<png_color> &palette = {}, const Bytes &trns = {}, bool interlaced = false) {
  Bytes out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return Bytes();
  }
  png_set_write_fn(png, &out, pngWrite, nullptr);
  png_set_IHDR(png, info, w, h, bitDepth, colourType, interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (!palette.empty())
    png_set_PLTE(png, info, palette.data(), (int)palette.size());
  if (!trns.empty())
    png_set_tRNS(png, info, trns.data(), (int)trns.size(), nullptr);
  png_write_info(png, info);
  std::vector<png_bytep> ptrs;
  for (const Bytes &r : rows)
    ptrs.push_back(const_cast<png_bytep>(r.data()));
  png_write_image(png, ptrs.data());
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return out;
}

inline void appendPngChunk(Bytes &out, const char *type, const Bytes &body) {
  putBE32(out, (uint32_t)body.size());
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), body.begin(), body.end());
  uLong crc = crc32(0, reinterpret_cast<const Bytef *>(type), 4);
  if (!body.empty()) // a null buffer would restart the CRC
    crc = crc32(crc, body.data(), (uInt)body.size());
  putBE32(out, (uint32_t)crc);
}

inline Bytes deflateBytes(const Bytes &in, bool raw) {
  z_stream zs;
  memset(&zs, 0, sizeof(zs));
  deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, raw ? -15 : 15, 8, Z_DEFAULT_STRATEGY);
  Bytes out(deflateBound(&zs, (uLong)in.size()) + 16);
  zs.next_in = const_cast<Bytef *>(in.data());
  zs.avail_in = (uInt)in.size();
  zs.next_out = out.data();
  zs.avail_out = (uInt)out.size();
  deflate(&zs, Z_FINISH);
  out.resize(zs.total_out);
  deflateEnd(&zs);
  return out;
}

inline Bytes pngIHDR(uint32_t w, uint32_t h, int depth, int colourType) {
  Bytes ihdr;
  putBE32(ihdr, w);
  putBE32(ihdr, h);
  putBytes(ihdr, {(unsigned)depth, (unsigned)colourType, 0, 0, 0});
  return ihdr;
}

// An iOS-style CgBI file: CgBI chunk first, BGR(A) samples with premultiplied alpha, raw deflate
// data split over two IDAT chunks. cgbiLength other than 4 makes a malformed CgBI chunk.
inline Bytes makeCgBI(int w, int h, const std::vector<uint32_t> &straight, bool withAlpha, uint32_t cgbiLength = 4,
                      bool rawDeflate = true) {
  Bytes filtered;
  for (int y = 0; y < h; y++) {
    filtered.push_back(0);
    for (int x = 0; x < w; x++) {
      uint32_t p = straight[y * w + x];
      unsigned a = withAlpha ? alpha(p) : 255;
      unsigned r = red(p) * a / 255, g = green(p) * a / 255, b = blue(p) * a / 255;
      filtered.push_back(b);
      filtered.push_back(g);
      filtered.push_back(r);
      if (withAlpha)
        filtered.push_back(a);
    }
  }
  Bytes data = deflateBytes(filtered, rawDeflate);
  Bytes out = {137, 80, 78, 71, 13, 10, 26, 10};
  Bytes cgbi(cgbiLength, 0);
  if (cgbiLength == 4)
    cgbi = {0x50, 0x00, 0x20, 0x06};
  appendPngChunk(out, "CgBI", cgbi);
  appendPngChunk(out, "IHDR", pngIHDR(w, h, 8, withAlpha ? 6 : 2));
  size_t half = data.size() / 2;
  appendPngChunk(out, "IDAT", Bytes(data.begin(), data.begin() + half));
  appendPngChunk(out, "IDAT", Bytes(data.begin() + half, data.end()));
  appendPngChunk(out, "IEND", Bytes());
  return out;
}

// ---- GIF with a real LZW coder ----

inline void packCode(Bytes &bits, uint32_t &acc, int &count, int code, int size) {
  acc |= (uint32_t)code << count;
  count += size;
  while (count >= 8) {
    bits.push_back((unsigned char)acc);
    acc >>= 8;
    count -= 8;
  }
}

// LZW codes for the indices, clear code first, table reset when full, end code last.
// beginWithClear false leaves out the opening clear code.
inline Bytes lzwEncode(const Bytes &indices, int minCodeSize, bool beginWithClear = true) {
  const int clear = 1 << minCodeSize, end = clear + 1;
  int size = minCodeSize + 1, next = clear + 2;
  std::map<std::pair<int, int>, int> table;
  Bytes bits;
  uint32_t acc = 0;
  int count = 0;
  if (beginWithClear)
    packCode(bits, acc, count, clear, size);
  if (!indices.empty()) {
    int w = indices[0];
    for (size_t i = 1; i < indices.size(); i++) {
      int k = indices[i];
      auto it = table.find({w, k});
      if (it != table.end()) {
        w = it->second;
        continue;
      }
      packCode(bits, acc, count, w, size);
      if (next < 4096) {
        table[{w, k}] = next++;
        if (next > (1 << size) && size < 12)
          size++;
      }
      if (next == 4096) {
        packCode(bits, acc, count, clear, size);
        table.clear();
        size = minCodeSize + 1;
        next = clear + 2;
      }
      w = k;
    }
    packCode(bits, acc, count, w, size);
    if (next >= (1 << size) && size < 12)
      size++;
  }
  packCode(bits, acc, count, end, size);
  if (count > 0)
    bits.push_back((unsigned char)acc);
  return bits;
}

inline void appendSubBlocks(Bytes &out, const Bytes &data) {
  for (size_t i = 0; i < data.size(); i += 255) {
    size_t n = data.size() - i < 255 ? data.size() - i : 255;
    out.push_back((unsigned char)n);
    out.insert(out.end(), data.begin() + i, data.begin() + i + n);
  }
  out.push_back(0);
}

struct GifFrame {
  int left = 0, top = 0, width = 0, height = 0;
  bool interlaced = false;
  std::vector<uint32_t> localTable; // colours as rgba(), empty for none
  Bytes indices;                    // width x height, rows top first (interlacing is applied here)
  int minCodeSize = 8;
  bool beginWithClear = true;
  Bytes rawLzw; // used instead of encoding the indices when not empty
};

inline void appendColourTable(Bytes &out, const std::vector<uint32_t> &table) {
  for (uint32_t c : table)
    putBytes(out, {red(c), green(c), blue(c)});
}

inline unsigned tableSizeBits(size_t entries) {
  unsigned n = 0;
  while (((size_t)2 << n) < entries)
    n++;
  return n;
}

inline Bytes gifHeader(int screenW, int screenH, const std::vector<uint32_t> &globalTable, int background = 0) {
  Bytes out = {'G', 'I', 'F', '8', '9', 'a'};
  putLE16(out, screenW);
  putLE16(out, screenH);
  put8(out, globalTable.empty() ? 0 : 0x80 | tableSizeBits(globalTable.size()));
  put8(out, background);
  put8(out, 0);
  appendColourTable(out, globalTable);
  return out;
}

inline void appendGifFrame(Bytes &out, const GifFrame &f) {
  put8(out, 0x2C);
  putLE16(out, f.left);
  putLE16(out, f.top);
  putLE16(out, f.width);
  putLE16(out, f.height);
  put8(out, (f.localTable.empty() ? 0 : 0x80 | tableSizeBits(f.localTable.size())) | (f.interlaced ? 0x40 : 0));
  appendColourTable(out, f.localTable);
  put8(out, f.minCodeSize);
  if (!f.rawLzw.empty()) {
    appendSubBlocks(out, f.rawLzw);
    return;
  }
  Bytes order = f.indices;
  if (f.interlaced) {
    order.clear();
    static const int start[4] = {0, 4, 2, 1}, step[4] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; pass++)
      for (int r = start[pass]; r < f.height; r += step[pass])
        order.insert(order.end(), f.indices.begin() + r * f.width, f.indices.begin() + (r + 1) * f.width);
  }
  appendSubBlocks(out, lzwEncode(order, f.minCodeSize, f.beginWithClear));
}

inline Bytes makeGif(int screenW, int screenH, const std::vector<uint32_t> &globalTable, const GifFrame &frame,
                     int background = 0) {
  Bytes out = gifHeader(screenW, screenH, globalTable, background);
  appendGifFrame(out, frame);
  put8(out, 0x3B);
  return out;
}

// ---- Shared by the fuzz targets ----

// Decodes data as the given kind and aborts on any broken promise: a failure leaves the image
// empty; a success gives a whole picture that our own encoder (reencoder) writes and reads back
// unchanged (only the size is compared when lossy).
inline void checkDecode(ImageKind kind, const unsigned char *data, size_t size, KImageHandler &reencoder,
                        ImageKind reencodedKind, bool lossy) {
  KImage img;
  if (!img.decodeImage(kind, data, size)) {
    if (img.m_pixels || img.m_width || img.m_height)
      abort();
    return;
  }
  if (!img.m_pixels || !KImage::isValidSize(img.m_width, img.m_height))
    abort();
  const size_t count = (size_t)img.m_width * img.m_height;
  uint32_t opaque = 0xFF000000u;
  for (size_t i = 0; i < count; i++)
    opaque &= img.m_pixels[i];
  if (!img.m_hasAlpha && opaque != 0xFF000000u)
    abort(); // pictures without alpha are opaque
  if (count > (1u << 18))
    return;
  unsigned char *out = nullptr;
  size_t outSize = 0;
  if (!reencoder.encode(&out, &outSize, &img, 90))
    abort();
  KImage again;
  bool ok = again.decodeImage(reencodedKind, out, outSize);
  delete[] out;
  if (!ok || again.m_width != img.m_width || again.m_height != img.m_height)
    abort();
  if (!lossy && (again.m_hasAlpha != img.m_hasAlpha || memcmp(again.m_pixels, img.m_pixels, count * 4) != 0))
    abort();
}

// Writes one seed file into dir.
inline void writeSeed(const char *dir, const char *name, const Bytes &bytes) {
  std::string path = std::string(dir) + "/" + name;
  FILE *f = fopen(path.c_str(), "wb");
  if (!f)
    abort();
  if (!bytes.empty())
    fwrite(bytes.data(), 1, bytes.size(), f);
  fclose(f);
}

} // namespace imagetest
