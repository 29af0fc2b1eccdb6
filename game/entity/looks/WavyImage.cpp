#include "entity/looks/WavyImage.h"

WavyImage::WavyImage() = default;
