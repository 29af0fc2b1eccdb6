#include "world/Level.h"

Level::Level() { setDefaults(); }

void Level::setDefaults() { m_name.clear(); }
