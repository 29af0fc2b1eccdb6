#pragma once

#include <string>
#include <vector>

#include "GuiArt.h"

// The cell pictures of the player creatures' skeletons, and the eye and
// tail pictures their parts name. Each picture is drawn at the mip levels
// below, as "<name>_dip<level>" at 1 / 2^level of its size in skeleton
// units, so every level draws at the same size in the skeleton.
std::vector<ArtCell> drawCreatureArt();
// The base names (what skeleton cells and parts ask for), in drawing order.
std::vector<std::string> creaturePictureNames();

// Level 0 would be a full-size copy: a creature about 700 units wide would
// fill most of the atlas on its own.
const int kCreatureFirstLevel = 1;
const int kCreatureLastLevel = 3;
