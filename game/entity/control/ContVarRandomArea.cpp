#include "entity/control/ContVarRandomArea.h"

ContVarRandomArea::ContVarRandomArea() = default;
