#include "entity/parts/EntityTrail.h"

EntityTrail::EntityTrail() = default;
