/*
 * Starts firstPriority at 0.55, while priority keeps its common 0.5.
 */
#include "entity/control/ContVarPointList.h"

ContVarPointList::ContVarPointList() : ContVarRecord(0.55) {}
