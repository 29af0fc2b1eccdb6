#pragma once

#include <cstddef>

// The pixel size a picture file declares in its header, read without
// decoding it: kinds as KImage::getImageKind (0 bmp, 1 jpg, 2 tga, 3 png,
// 4 gif). False when the header is not one of that kind or is cut short.
bool readPictureSize(int kind, const unsigned char *data, size_t size, int &width, int &height);
