/*
 * Keeps one installed maker function and creates water lists through it, null without one.
 */
#include "world/LevelWater.h"

LevelWater::Maker LevelWater::s_maker = nullptr;

LevelWater *LevelWater::make() { return s_maker ? s_maker() : nullptr; }

void LevelWater::installMaker(Maker maker) { s_maker = maker; }

void LevelWater::removeMaker(Maker maker) {
  if (s_maker == maker)
    s_maker = nullptr;
}
