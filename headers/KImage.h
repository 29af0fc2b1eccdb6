#pragma once

#include <cstddef>
#include <cstdint>

#include "KObjectBase.h"

// File kinds that KImage can decode, chosen from a file name's extension.
typedef int ImageKind;
enum {
  K_IMAGE_UNKNOWN = -1,
  K_IMAGE_BMP = 0,
  K_IMAGE_JPG = 1,
  K_IMAGE_TGA = 2,
  K_IMAGE_PNG = 3,
  K_IMAGE_GIF = 4,
};

// A decoded picture in memory. Pixels are 32-bit, red in bits 0-7, green 8-15, blue 16-23,
// alpha 24-31 (bytes R, G, B, A in memory), top row first, no row padding.
class KImage : public KObjectBase {
public:
  // Pictures arrive from the network, so every decoder refuses anything larger.
#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
  // Fuzzing builds: smaller limits keep every run fast; the checks themselves are the same.
  // The level fuzzers read the asset tool's atlas, a page 4,096 wide.
  static const int MAX_DIMENSION = 4096;
#else
  static const int MAX_DIMENSION = 16384;
#endif

  int32_t m_width = 0;
  int32_t m_height = 0;
  bool m_hasAlpha = false; // true only when the file carried a real alpha channel
  uint32_t *m_pixels = nullptr;

  KImage() {}
  virtual ~KImage();

  // ".bmp" 0, ".jpg" 1, ".tga" 2, ".png" 3, ".gif" 4 (any case), anything else -1.
  static ImageKind getImageKind(const char *fileName);

  // Decodes a whole file held in memory; on failure the image is left as it was.
  bool decodeImage(ImageKind kind, const unsigned char *data, size_t size);

  int getWidth() const { return m_width; }
  int getHeight() const { return m_height; }
  uint32_t *getPixels() const { return m_pixels; }

  // Helpers shared by the codecs.
  // True when 1..MAX_DIMENSION in both directions.
  static bool isValidSize(int64_t width, int64_t height);
  // width x height pixels (uninitialised), or null when the size is invalid or memory runs out.
  static uint32_t *allocatePixels(int width, int height);
  static void freePixels(uint32_t *pixels);
  // Takes ownership of pixels (from allocatePixels) and frees the previous ones.
  void setPixels(int width, int height, bool hasAlpha, uint32_t *pixels);

  static uint32_t makePixel(unsigned r, unsigned g, unsigned b, unsigned a = 255) {
    return (uint32_t)(r & 0xFF) | ((uint32_t)(g & 0xFF) << 8) | ((uint32_t)(b & 0xFF) << 16) |
           ((uint32_t)(a & 0xFF) << 24);
  }

private:
  KImage(const KImage &) = delete;
  KImage &operator=(const KImage &) = delete;
};
