#pragma once

class NamedCell;

// The picture of a world's character that the hub's world buttons and the
// level select draw, with the placement numbers of the hats file.
class CharWorldGUIDraw {
public:
  CharWorldGUIDraw() = default;
  virtual ~CharWorldGUIDraw() = default;

  // Draws the picture's full, untrimmed frame onto the rectangle with the
  // tint; only the stored part is drawn, where it lies inside that frame.
  // An item without a picture draws nothing.
  void draw(float x1, float y1, float x2, float y2, float r, float g, float b, float a) const;

  NamedCell *picture = nullptr;
  double worldPosX = 0.0, worldPosY = 0.0, worldAngle = 1.0, worldScale = 0.0;
  double charPosX = 0.0, charPosY = 0.0, charAngle = 1.0, charScale = 0.0;
};
