#include "entity/parts/EntityOnGround.h"

EntityOnGround::EntityOnGround() = default;
