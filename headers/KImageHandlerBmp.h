#pragma once

#include "KImageHandler.h"

// Windows bitmaps: 1, 4, 8, 16, 24 and 32 bits, RLE8, RLE4 and bit fields; writes 24 or 32 bits.
class KImageHandlerBmp : public KImageHandler {
public:
  bool decode(const unsigned char *data, size_t size, KImage *image) override;
  bool encode(unsigned char **outData, size_t *outSize, const KImage *image, int quality) override;
};
