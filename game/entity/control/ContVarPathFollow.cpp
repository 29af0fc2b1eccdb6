#include "entity/control/ContVarPathFollow.h"

ContVarPathFollow::ContVarPathFollow() = default;
