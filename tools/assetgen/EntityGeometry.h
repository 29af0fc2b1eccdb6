#pragma once

#include <string>
#include <vector>

#include "GuiArt.h"

class XmlElement;

// The entity geometry file, "entityintersections.xml": one entry for every
// definition the catalogue has made when the registry reads the file, with
// every key, all four shape lists and their small shapes, and the shadow
// kinds in turn.

// The names the registry completes from the file: those of the base
// builders, taken from the catalogue itself.
std::vector<std::string> entityGeometryNames();

// The root element of the file for those names.
XmlElement makeEntityGeometry(const std::vector<std::string> &names);

// The cells the "shadowshape" keys name, and their pictures.
std::vector<std::string> shadowCellNames();
std::vector<ArtCell> drawShadowArt();
