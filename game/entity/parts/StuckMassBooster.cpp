#include "entity/parts/StuckMassBooster.h"

StuckMassBooster::StuckMassBooster() = default;
