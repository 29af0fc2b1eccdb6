/*
 * Forwards selection and need to the map; a null map ignores both.
 */
#include "atlas/NamedCell.h"

#include "atlas/ImageMap.h"

void NamedCell::select() const {
  if (map)
    map->setCell(index);
}

void NamedCell::markNeeded() const {
  if (map)
    map->setNeeded(true);
}
