#include "entity/parts/EntityRepulsor.h"

EntityRepulsor::EntityRepulsor() = default;
