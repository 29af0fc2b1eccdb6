#pragma once

#include <cstddef>

#include "KObjectBase.h"

class KImage;

// One image file format. decode() fills a KImage from a whole file in memory; encode() builds a
// whole file in a new byte array (free it with delete[]). Failures log a line and return false.
class KImageHandler : public KObjectBase {
public:
  virtual ~KImageHandler() {}
  virtual bool decode(const unsigned char *data, size_t size, KImage *image) = 0;
  // quality is read by the JPEG codec only.
  virtual bool encode(unsigned char **outData, size_t *outSize, const KImage *image, int quality) = 0;

protected:
  // Checks what every encoder needs: pixels and a size within limits.
  static bool canEncode(const KImage *image);
};
