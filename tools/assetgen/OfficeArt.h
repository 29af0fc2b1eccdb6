#pragma once

#include <string>
#include <vector>

#include "GuiArt.h"

// The office world's pictures: every picture its kinds name, and the cells
// of its skeletons, drawn near the kinds' colours (white where the kind
// tints its picture). Each is one atlas cell of the picture's name.
std::vector<ArtCell> drawOfficeArt();

// The pictures the office kinds name, and the skeleton cells apart.
std::vector<std::string> officePictureNames();
std::vector<std::string> officeSkeletonCellNames();

// The size in pixels of one of them; 0 by 0 for another name.
void officePictureSize(const std::string &name, int &width, int &height);
