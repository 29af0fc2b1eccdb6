#pragma once

class ElementEntity;
class Matrix;
class PowerHat;

// The hats that tell two players apart, and the world pictures of the hub.
class PowerHats {
public:
  static PowerHats *getInstance();
  static void deleteInstance();

  // Draws the hat at the entity's "hat" bone through the screen matrix,
  // tinted lightly with the entity's colour; level picks the picture size.
  void drawHat(PowerHat *hat, ElementEntity &entity, float alpha, const Matrix &matrix, int level);

private:
  PowerHats() = default;
  PowerHats(const PowerHats &) = delete;
  PowerHats &operator=(const PowerHats &) = delete;

  static PowerHats *s_instance;
};
