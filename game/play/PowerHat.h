#pragma once

#include <string>

class MipSet;
class NamedCell;

// One player's hat in one world: a small picture fixed to the "hat" bone of
// the player's skeleton, placed by the hats file. It has either a plain
// picture or a multi-resolution one.
class PowerHat {
public:
  PowerHat() = default;

  // Keeps the hat's pictures loaded with the level.
  void markImagesNeeded() const;

  std::string key;
  NamedCell *picture = nullptr;
  MipSet *mipPicture = nullptr;
  int world = -1;
  float posX = 0.0f, posY = 0.0f, angle = 0.0f, scale = 1.0f;
  float guiPosX = 0.0f, guiPosY = 0.0f, guiAngle = 0.0f, guiScale = 1.0f;
  float charGuiPosX = 0.0f, charGuiPosY = 0.0f, charGuiAngle = 0.0f, charGuiScale = 1.0f;
};
