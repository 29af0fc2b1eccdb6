/*
 * Turns a drawing scale into one of up to eight cells and makes that cell current. After the
 * setLevel calls finish must run, since clamping relies on the range it finds. Levels come from
 * counting halvings of the base scale, and selectLevel leaves the map and cell index that callers
 * draw with.
 */
#include "atlas/MipSet.h"

#include "atlas/NamedCell.h"

float MipSet::getBaseScale() {
  static const float base = 0.2f * 1920.0f / 3000.0f;
  return base;
}

MipSet::MipSet() : minLevel(-1), maxLevel(-1), currentMap(nullptr), currentCell(-1) {
  for (NamedCell *&level : levels)
    level = nullptr;
}

void MipSet::setLevel(int level, NamedCell *cell) {
  if (level >= 0 && level < LEVEL_COUNT)
    levels[level] = cell;
}

NamedCell *MipSet::getLevel(int level) const {
  return level >= 0 && level < LEVEL_COUNT ? levels[level] : nullptr;
}

void MipSet::finish() {
  minLevel = maxLevel = -1;
  for (int level = 0; level < LEVEL_COUNT; level++)
    if (levels[level]) {
      if (minLevel == -1)
        minLevel = level;
      maxLevel = level;
    }
  selectMinLevel();
}

void MipSet::clampLevel(int &level) const {
  if (level < minLevel)
    level = minLevel;
  else if (level > maxLevel)
    level = maxLevel;
}

// For scale 0.05 the base 0.128 goes to 0.064, then 0.032: n is 2, and the fractional level is 2 +
// 0.032 / 0.05 = 2.64.
void MipSet::halve(float scale, int &n, float &a) const {
  n = 0;
  a = getBaseScale();
  // Once a reaches 0 no smaller copy can fit: this also ends the search for
  // scales of 0 or below, which a alone would never get under.
  while (a > scale && a > 0.0f) {
    a *= 0.5f;
    n++;
  }
}

int MipSet::rawLevelForScale(float scale) const {
  int n;
  float a;
  halve(scale, n, a);
  return n;
}

int MipSet::levelForScale(float scale) const {
  int level = rawLevelForScale(scale);
  clampLevel(level);
  return level;
}

float MipSet::fractionalLevelForScale(float scale) const {
  int n;
  float a;
  halve(scale, n, a);
  if (!(scale > 0.0f))
    return (float)n + 1.0f;
  return (float)n + a / scale;
}

// A gap between levels, or an empty set's -1, keeps the earlier selection.
void MipSet::selectLevel(int level) {
  NamedCell *cell = getLevel(level);
  if (!cell)
    return;
  cell->select();
  currentMap = cell->map;
  currentCell = cell->index;
}

void MipSet::markNeeded() const {
  for (NamedCell *level : levels)
    if (level)
      level->markNeeded();
}
