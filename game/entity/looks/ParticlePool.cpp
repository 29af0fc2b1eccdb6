/*
 * Frees image sets and draws single particle frames for the engines built on ParticlePool. A set
 * only points at its pictures, so deleting it leaves them in place.
 */
#include "entity/looks/ParticlePool.h"

#include "atlas/ImageMap.h"
#include "atlas/NamedCell.h"
#include "entity/looks/ParticleEngine.h"

void deleteParticleImageSets(std::vector<ParticleImageSet *> &sets) {
  for (ParticleImageSet *set : sets)
    delete set;
  sets.clear();
}

void drawParticleFrame(const ParticleImageSet *set, int frame, bool additive, float red, float green, float blue,
                       float alpha, double x, double y, float angle, double width, float opacity) {
  NamedCell *cell = set ? set->getFrame(frame) : nullptr;
  // The width test guards the division below: a particle 30 wide over a reference of 60 is drawn
  // at factor 0.5.
  if (!cell || set->getReferenceWidth() <= 0.0f)
    return;
  ImageMap *map = cell->map;
  cell->select();
  if (additive)
    map->setAdditiveBlend();
  else
    map->setAlphaBlend();
  map->setColour(red, green, blue, alpha);
  map->drawCentred((float)x, (float)y, angle, (float)(width / set->getReferenceWidth()), opacity);
  // Leaving it additive would add the next user's drawing onto the screen.
  if (additive)
    map->setAlphaBlend();
}
