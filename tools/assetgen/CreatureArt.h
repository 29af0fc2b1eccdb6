#pragma once

#include <string>
#include <vector>

#include "GuiArt.h"

// The cell pictures of the player creatures' skeletons, and the eye and
// tail pictures their parts name. Each picture is drawn at its creature's
// mip levels, as "<name>_dip<level>" at 1 / 2^level of its size in
// skeleton units, so every level draws at the same size in the skeleton.
std::vector<ArtCell> drawCreatureArt();
// The base names (what skeleton cells and parts ask for), in drawing order.
std::vector<std::string> creaturePictureNames();

// Picture sizes, in skeleton units.
bool creaturePictureSize(const std::string &name, int &width, int &height);

// Level 0 would be a full-size copy: a creature about 700 units wide would
// fill most of the atlas on its own.
const int kCreatureFirstLevel = 1;
const int kCreatureLastLevel = 3;

// A player creature's pictures and skeleton are laid out in drawing units,
// `factor` skeleton units each, and drawn at these mip levels.
struct CreatureScale {
  float factor;
  int firstLevel, lastLevel;
};
// By skeleton name; a creature not scaled has factor 1 and the levels above.
CreatureScale creatureScale(const std::string &skeleton);
