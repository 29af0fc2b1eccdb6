/*
 * Lets encoders reject images without pixels or a valid size.
 */
#include "KImageHandler.h"

#include "KImage.h"

bool KImageHandler::canEncode(const KImage *image) {
  return image && image->m_pixels && KImage::isValidSize(image->m_width, image->m_height);
}
