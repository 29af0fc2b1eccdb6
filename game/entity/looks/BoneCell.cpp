#include "entity/looks/BoneCell.h"

BoneCell::BoneCell() = default;
