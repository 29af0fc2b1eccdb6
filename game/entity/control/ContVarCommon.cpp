/*
 * Takes firstPriority from each record, since their defaults differ.
 */
#include "entity/control/ContVarCommon.h"

ContVarCommon::ContVarCommon(double firstPriority) : firstPriority(firstPriority) {}
