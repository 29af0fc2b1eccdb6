/*
 * Owns an image's pixel buffer, picks a format from a file name's extension and passes encoded
 * bytes to the handler for that format. The BMP handler, for one, gets its buffer from
 * allocatePixels and hands it over through setPixels, where the image takes ownership. Buffers
 * come from malloc and go back through free, so one made with new[] must not be passed in.
 */
#include "KImage.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "KImageHandlerBmp.h"
#include "KImageHandlerGif.h"
#include "KImageHandlerJpg.h"
#include "KImageHandlerPng.h"
#include "KImageHandlerTga.h"

KImage::~KImage() { freePixels(m_pixels); }

// Matching starts at the last dot, so "a.tar.PNG" gives ".png", while ".jpeg" stays unknown.
ImageKind KImage::getImageKind(const char *fileName) {
  if (!fileName)
    return K_IMAGE_UNKNOWN;
  // Only the first 1023 characters of a name are looked at.
  char name[1024];
  size_t len = strnlen(fileName, sizeof(name) - 1);
  for (size_t i = 0; i < len; i++)
    name[i] = (char)tolower((unsigned char)fileName[i]);
  name[len] = 0;

  const char *dot = strrchr(name, '.');
  if (!dot)
    return K_IMAGE_UNKNOWN;
  if (!strcmp(dot, ".bmp"))
    return K_IMAGE_BMP;
  if (!strcmp(dot, ".tga"))
    return K_IMAGE_TGA;
  if (!strcmp(dot, ".png"))
    return K_IMAGE_PNG;
  if (!strcmp(dot, ".jpg"))
    return K_IMAGE_JPG;
  if (!strcmp(dot, ".gif"))
    return K_IMAGE_GIF;
  return K_IMAGE_UNKNOWN;
}

bool KImage::decodeImage(ImageKind kind, const unsigned char *data, size_t size) {
  KImageHandler *handler = nullptr;
  switch (kind) {
  case K_IMAGE_BMP:
    handler = new KImageHandlerBmp();
    break;
  case K_IMAGE_JPG:
    handler = new KImageHandlerJpg();
    break;
  case K_IMAGE_TGA:
    handler = new KImageHandlerTga();
    break;
  case K_IMAGE_PNG:
    handler = new KImageHandlerPng();
    break;
  case K_IMAGE_GIF:
    handler = new KImageHandlerGif();
    break;
  default:
    return false;
  }
  // Null data is tested here rather than by an early return, so the handler is deleted either way.
  bool ok = data != nullptr && handler->decode(data, size, this);
  delete handler;
  return ok;
}

// Takes 64-bit values so that a decoder can test a size before narrowing it to int.
bool KImage::isValidSize(int64_t width, int64_t height) {
  return width >= 1 && height >= 1 && width <= MAX_DIMENSION && height <= MAX_DIMENSION;
}

uint32_t *KImage::allocatePixels(int width, int height) {
  if (!isValidSize(width, height))
    return nullptr;
  // At most 16384 x 16384 x 4 bytes, which fits size_t on every target we build for.
  size_t count = (size_t)width * (size_t)height;
  return static_cast<uint32_t *>(malloc(count * sizeof(uint32_t)));
}

void KImage::freePixels(uint32_t *pixels) { free(pixels); }

void KImage::setPixels(int width, int height, bool hasAlpha, uint32_t *pixels) {
  // Storing the current buffer again must not free it first.
  if (pixels != m_pixels)
    freePixels(m_pixels);
  m_width = width;
  m_height = height;
  m_hasAlpha = hasAlpha;
  m_pixels = pixels;
}
