#include "entity/ElementEntityDefs.h"

int ElementEntityDefs::s_paperclipBallTypeIndex = -1;
