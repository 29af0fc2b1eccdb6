#pragma once

#include <cstdint>

#include "KImageHandler.h"

struct png_struct_def;
struct png_info_def;

// PNG through libpng with memory read and write callbacks. Also reads the CgBI variant that iOS
// tools write (BGR order, premultiplied alpha, raw deflate data), which stock libpng rejects.
class KImageHandlerPng : public KImageHandler {
public:
  bool decode(const unsigned char *data, size_t size, KImage *image) override;
  bool encode(unsigned char **outData, size_t *outSize, const KImage *image, int quality) override;

private:
  // isCgBI: the pixels come out blue first and premultiplied.
  bool decodePng(const unsigned char *data, size_t size, KImage *image, bool isCgBI);
  static void readData(png_struct_def *png, unsigned char *out, size_t length);
  static void writeData(png_struct_def *png, unsigned char *in, size_t length);
  static void onError(png_struct_def *png, const char *message);
  static void onWarning(png_struct_def *png, const char *message);

  png_struct_def *m_png = nullptr;
  png_info_def *m_info = nullptr;
  const unsigned char *m_input = nullptr;
  uint64_t m_inputSize = 0;
  uint64_t m_readOffset = 0;
  unsigned char *m_output = nullptr;
  uint64_t m_outputCapacity = 0;
  uint64_t m_written = 0;
};
