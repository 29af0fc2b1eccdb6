#include "entity/parts/EntityEyeball.h"

EntityEyeball::EntityEyeball() = default;
