#include "entity/parts/EntityTentacle.h"

EntityTentacle::EntityTentacle() = default;
