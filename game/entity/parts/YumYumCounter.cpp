#include "entity/parts/YumYumCounter.h"

YumYumCounter::YumYumCounter() = default;
