#pragma once

#include <cstdint>

#include "KImageHandler.h"

// GIF87a and GIF89a: the first frame only, on a canvas of the logical screen's size; no encoder.
class KImageHandlerGif : public KImageHandler {
public:
  bool decode(const unsigned char *data, size_t size, KImage *image) override;
  bool encode(unsigned char **outData, size_t *outSize, const KImage *image, int quality) override;

private:
  enum { MAX_CODES = 4096, MAX_CODE_SIZE = 12 };

  // Decodes one frame's LZW data starting at the minimum code size byte into the canvas.
  void decodeFrame(const unsigned char *start, uint32_t *canvas, int canvasWidth, int left, int top, int width,
                   int height, bool interlaced, const uint32_t *palette);
  int readCode();

  bool m_error = false;
  int m_initialCodeSize = 0;
  int m_clearCode = 0;
  int m_bitCount = 0;
  unsigned int m_bits = 0;
  int m_codeSize = 0;
  int m_maxCode = 0;
  int m_blockLeft = 0;
  const unsigned char *m_read = nullptr;
  const unsigned char *m_end = nullptr;
  int m_prefix[MAX_CODES];
  unsigned char m_suffix[MAX_CODES];
};
