#pragma once

#include "KImageHandler.h"

// JPEG through libjpeg, with a memory source and destination of our own.
class KImageHandlerJpg : public KImageHandler {
public:
  bool decode(const unsigned char *data, size_t size, KImage *image) override;
  // quality 1..100 (values outside are clamped); alpha is dropped.
  bool encode(unsigned char **outData, size_t *outSize, const KImage *image, int quality) override;
};
