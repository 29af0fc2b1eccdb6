/*
 * Supplies the paperclip tints and draws a paperclip in up to three passes over the same picture:
 * shadow, tinted sprite, outline. drawSprite settles the level first and whitens the tint for the
 * level it really draws, so a fallback level gets its own whitening. Both functions that take a
 * mip set change its selected level and leave it changed.
 */
#include "entity/looks/PaperclipColours.h"

#include "atlas/ImageMap.h"
#include "atlas/MipSet.h"
#include "data/RandomNumbers.h"
#include "maths/Matrix.h"

namespace {
const float kColours[kPaperclipColourCount][3] = {
    {1.0f, 0.47f, 0.86f}, {0.99f, 0.94f, 0.0f}, {0.12f, 0.53f, 0.92f},
    {1.0f, 0.56f, 0.26f}, {0.15f, 0.75f, 0.42f}, {0.98f, 0.36f, 0.33f},
};
} // namespace

Colour paperclipColour(int index) {
  if (index < 0 || index >= kPaperclipColourCount)
    return Colour();
  return Colour(kColours[index][0], kColours[index][1], kColours[index][2], 1.0f);
}

Colour randomPaperclipColour() { return paperclipColour(randomIntRange(0, kPaperclipColourCount)); }

namespace paperclip {

static float whitening(int level) {
  switch (level) {
  case 2:
    return 0.916666f;
  case 3:
    return 0.83333f;
  case 4:
    return 0.75f;
  default:
    return 1.0f;
  }
}

float whitenForLevel(float c, int level) {
  if (level < 0 || level >= MipSet::LEVEL_COUNT)
    level = 0;
  // Scales the distance from white, so 1 stays 1 and darker channels move most: 0.12 at level 4
  // gives 1 - 0.88 * 0.75 = 0.34.
  return 1.0f - (1.0f - c) * whitening(level);
}

double smallestLevelWidth(MipSet *picture) {
  if (!picture)
    return 0.0;
  picture->selectMinLevel();
  ImageMap *map = picture->currentMap;
  if (!map)
    return 0.0;
  map->setCell(picture->currentCell);
  return map->getUnscaledWidth();
}

void drawSprite(MipSet *picture, int level, const Matrix &shadow, const Matrix &sprite,
                const Matrix &outline, double outlineScale, const Colour &colour,
                float alpha, float opacity, bool withOutline) {
  if (!picture)
    return;
  // A level the set lacks would draw whatever was selected last.
  if (level < 0 || level >= MipSet::LEVEL_COUNT || !picture->getLevel(level))
    level = picture->minLevel;
  picture->selectLevel(level);
  ImageMap *map = picture->currentMap;
  if (!map)
    return;
  map->setCell(picture->currentCell);
  map->setColour(0.0f, 0.0f, 0.0f, alpha * 0.15f * opacity);
  map->drawWithMatrix(shadow);
  map->setColour(whitenForLevel(colour.r, level), whitenForLevel(colour.g, level),
                 whitenForLevel(colour.b, level), alpha * colour.a * opacity);
  map->drawWithMatrix(sprite);
  if (withOutline) {
    // Scaled in a copy, as the caller's matrix is const; 1.02 makes the outline 2 percent larger
    // than the sprite.
    Matrix m = outline;
    m.scale(outlineScale * 1.02);
    map->setColour(1.0f, 1.0f, 1.0f, 0.3f);
    map->drawWithMatrix(m);
  }
  // The tint sits on the map, so it is cleared before anything else draws with it.
  map->resetColour();
}

} // namespace paperclip
