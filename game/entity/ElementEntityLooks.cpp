#include "entity/ElementEntity.h"
