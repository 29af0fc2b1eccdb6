/*
 * Maps a trimmed atlas cell back into the rectangle that its untrimmed frame should fill, then
 * draws it tinted.
 */
#include "play/CharWorldGUIDraw.h"

#include "atlas/ImageMap.h"
#include "atlas/ImageMapCell.h"
#include "atlas/NamedCell.h"

void CharWorldGUIDraw::draw(float x1, float y1, float x2, float y2, float r, float g, float b, float a) const {
  if (!picture || !picture->map)
    return;
  ImageMap *map = picture->map;
  const ImageMapCell &cell = map->getCell(picture->index);
  if (cell.origWidth <= 0 || cell.origHeight <= 0)
    return;
  // A 100-wide frame on 0 to 200 gives fx 2; an offset of 10 and a width of 50 then span 20 to
  // 120.
  const float fx = (x2 - x1) / (float)cell.origWidth;
  const float fy = (y2 - y1) / (float)cell.origHeight;
  const float left = x1 + cell.cropOffsetX * fx;
  const float top = y1 + cell.cropOffsetY * fy;
  const float right = left + cell.width * fx;
  const float bottom = top + cell.height * fy;
  picture->select();
  map->setColour(r, g, b, a);
  map->drawQuad(left, top, right, top, right, bottom, left, bottom);
  map->resetColour();
}
