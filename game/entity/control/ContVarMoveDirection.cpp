#include "entity/control/ContVarMoveDirection.h"

ContVarMoveDirection::ContVarMoveDirection() = default;
