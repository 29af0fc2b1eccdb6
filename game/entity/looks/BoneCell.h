#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "entity/looks/AnimationNames.h"
#include "entity/looks/CellColourTrack.h"
#include "maths/Colour.h"

class Bone;
class IndexedCellColours;
class MipSet;

// A picture attached to a bone, with its colour tracks.
class BoneCell {
public:
  BoneCell();

  // colour times the table's entry at colourIndex, when the table has one.
  Colour getBaseColour(const IndexedCellColours *colours) const;

  std::string pictureName;
  // Looked up by name when read; null when the image maps lack it, and such
  // a cell is then left out of the mip levels and the drawing.
  MipSet *picture = nullptr;
  Bone *bone = nullptr; // the holder, not owned
  int32_t colourIndex = -1;
  bool blinkLink = false; // set by the entity, not stored
  bool spareFlag = false;
  bool untinted = false;
  bool sizeFrames = false;
  float angle = 0.0f;
  float x = 0.0f;
  float y = 0.0f;
  int32_t drawOrder = -1;
  float scaleX = 1.0f;
  float scaleY = 1.0f;
  Colour colour;
  std::array<CellColourTrack, kAnimationCount> colourTracks;
};
