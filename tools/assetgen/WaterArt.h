#pragma once

#include <string>
#include <vector>

#include "GuiArt.h"

class Canvas;

// The water's pictures. Four picture files of their own in the graphics
// folder, which the surface bands and foam lines repeat across and down, so
// each meets its own left edge at its right (and its top at its bottom):
// the clay and cell surface tiles and foam lines; and "white", the plain
// picture flat-coloured water and shapes draw with.
namespace waterart {

struct WaterPicture {
  std::string name;
  Canvas canvas;
};
std::vector<WaterPicture> drawWaterPictures();

// The far strips of a perspective surface, cells of the atlas: the back and
// far-back strips in the clay and the cell look ("watersurface..."). Their
// tiles meet edge to edge too.
std::vector<ArtCell> drawWaterStripArt();
std::vector<std::string> waterStripCellNames();

// Writes the picture files below the tree's base folder; false (and the
// errors) when one could not be written.
bool writeWaterPictures(const std::string &baseFolder, std::vector<std::string> &errors);

} // namespace waterart
