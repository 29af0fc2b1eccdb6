#pragma once

// One rectangle of an atlas picture. The picture may have been cropped and
// scaled when the atlas was packed: the cell remembers where its rectangle
// lay inside the full picture and the full picture's size.
class ImageMapCell {
public:
  // An origWidth or origHeight of 0 or less takes the rectangle's size.
  ImageMapCell(int x1, int y1, int x2, int y2, int cropOffsetX, int cropOffsetY, int origWidth,
               int origHeight, double scaleFromRaw);
  // An empty cell: what queries see when no valid cell is selected.
  ImageMapCell();

  int x1, y1, x2, y2;
  int cropOffsetX, cropOffsetY;
  int origWidth, origHeight;
  // Integer halves kept as doubles (7 gives 3).
  double halfOrigWidth, halfOrigHeight;
  int width, height;
  // Atlas pixels per raw (authoring) pixel.
  double scaleFromRaw;
};
