#include "entity/looks/BloodyMouth.h"

BloodyMouth::BloodyMouth() = default;
