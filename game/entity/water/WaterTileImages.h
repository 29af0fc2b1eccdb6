#pragma once

// The pictures of the water tiles, made on first use by the water drawing.
// Nothing draws water yet, so the set holds no pictures.
class WaterTileImages {
public:
  static WaterTileImages *getInstance();
  static bool exists() { return s_instance != nullptr; }
  static void deleteInstance();

private:
  WaterTileImages() = default;
  WaterTileImages(const WaterTileImages &) = delete;
  WaterTileImages &operator=(const WaterTileImages &) = delete;

  static WaterTileImages *s_instance;
};
