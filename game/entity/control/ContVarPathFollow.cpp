/*
 * Starts firstPriority at 0.55, slightly above the default priority of 0.5.
 */
#include "entity/control/ContVarPathFollow.h"

ContVarPathFollow::ContVarPathFollow() : ContVarRecord(0.55) {}
