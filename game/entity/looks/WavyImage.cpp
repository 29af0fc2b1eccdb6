#include "entity/looks/WavyImage.h"

WavyImage::WavyImage() = default;

bool WavyImage::getBounds(int &, int &, int &, int &) const { return false; }

void WavyImage::ensureMesh() {}
