/*
 * Stores the rectangle and derives its sizes, with halves that round down before they become
 * doubles: x1 10, x2 17 and origWidth 0 give origWidth 7 and halfOrigWidth 3.
 */
#include "atlas/ImageMapCell.h"

ImageMapCell::ImageMapCell(int x1, int y1, int x2, int y2, int cropOffsetX, int cropOffsetY,
                           int origWidth, int origHeight, double scaleFromRaw)
    : x1(x1), y1(y1), x2(x2), y2(y2), cropOffsetX(cropOffsetX), cropOffsetY(cropOffsetY),
      origWidth(origWidth > 0 ? origWidth : x2 - x1),
      origHeight(origHeight > 0 ? origHeight : y2 - y1), halfOrigWidth(this->origWidth / 2),
      halfOrigHeight(this->origHeight / 2), width(x2 - x1), height(y2 - y1),
      scaleFromRaw(scaleFromRaw) {}

ImageMapCell::ImageMapCell() : ImageMapCell(0, 0, 0, 0, 0, 0, 0, 0, 1.0) {}
