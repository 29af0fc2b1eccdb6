#pragma once

#include <string>
#include <vector>

#include "GuiArt.h"

// The hats that tell two players apart, in skeleton units: a cap seen from
// above ("_top") and a hat seen from the side ("_side") for each player, as
// mip levels "<name>_dip<level>" like the creatures' pictures, and a clay
// hat ("_clay") for each as one plain cell.
std::vector<ArtCell> drawHatArt();
// The base names, mip sets first, then the plain cells.
std::vector<std::string> hatMipSetNames();
std::vector<std::string> hatCellNames();

// The marker drawn over entities too small to see: a soft white ring that
// the game tints black in the house world.
std::vector<ArtCell> drawMarkerArt();
// The name the picture registry keeps the marker under.
const char *markerCellName();
