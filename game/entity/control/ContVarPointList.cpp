#include "entity/control/ContVarPointList.h"

ContVarPointList::ContVarPointList() = default;
