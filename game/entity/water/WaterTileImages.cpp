#include "entity/water/WaterTileImages.h"

WaterTileImages *WaterTileImages::s_instance = nullptr;

WaterTileImages *WaterTileImages::getInstance() {
  if (!s_instance)
    s_instance = new WaterTileImages();
  return s_instance;
}

void WaterTileImages::deleteInstance() {
  delete s_instance;
  s_instance = nullptr;
}
