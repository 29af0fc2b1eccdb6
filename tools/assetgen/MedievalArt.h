#pragma once

#include <string>
#include <vector>

#include "GuiArt.h"

// The medieval world's pictures, seen from above: every block picture its
// kinds name, and the cells of its skeletons, drawn near the kinds'
// colours. Each is one atlas cell of the picture's name.
std::vector<ArtCell> drawMedievalArt();
// The block pictures the medieval kinds name, and the skeleton cells apart.
std::vector<std::string> medievalPictureNames();
std::vector<std::string> medievalSkeletonCellNames();
// The size in pixels of one of them; 0 by 0 for another name.
void medievalPictureSize(const std::string &name, int &width, int &height);
