/*
 * Gives firstPriority the default 0.55 and leaves priority at 0.5.
 */
#include "entity/control/ContVarRandomArea.h"

ContVarRandomArea::ContVarRandomArea() : ContVarRecord(0.55) {}
