/*
 * Passes the request to keep images loaded on to whichever pictures the hat has.
 */
#include "play/PowerHat.h"

#include "atlas/MipSet.h"
#include "atlas/NamedCell.h"

void PowerHat::markImagesNeeded() const {
  if (picture)
    picture->markNeeded();
  if (mipPicture)
    mipPicture->markNeeded();
}
