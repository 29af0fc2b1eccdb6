#include "entity/ElementEntity.h"

// Filled in with the path, point-list, area and direction controllers.
void ElementEntity::createControllers(bool) {}
