#pragma once

#include "KImageHandler.h"

// Truevision TGA: 8-bit colour-mapped or grey, 15/16, 24 and 32 bits, raw or run-length encoded;
// writes 24 or 32 bits uncompressed.
class KImageHandlerTga : public KImageHandler {
public:
  bool decode(const unsigned char *data, size_t size, KImage *image) override;
  bool encode(unsigned char **outData, size_t *outSize, const KImage *image, int quality) override;
};
