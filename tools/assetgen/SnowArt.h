#pragma once

#include <string>
#include <vector>

#include "GuiArt.h"

// The snowy world's pictures, seen from above: every block picture its
// kinds name, and the cells of its skeletons, drawn near the kinds'
// colours (light where the kind tints its picture). Each is one atlas cell
// of the picture's name.
std::vector<ArtCell> drawSnowArt();

// The block pictures the snowy kinds name, and the skeleton cells apart.
std::vector<std::string> snowPictureNames();
std::vector<std::string> snowSkeletonCellNames();

// The size in pixels of one of them; 0 by 0 for another name.
void snowPictureSize(const std::string &name, int &width, int &height);
