/*
 * Starts firstPriority at 0.5, the same as the default priority.
 */
#include "entity/control/ContVarMoveDirection.h"

ContVarMoveDirection::ContVarMoveDirection() : ContVarRecord(0.5) {}
