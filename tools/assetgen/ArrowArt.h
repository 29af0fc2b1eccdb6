#pragma once

#include <string>
#include <vector>

#include "GuiArt.h"

// The helper arrows' pictures, white so the game tints them: "helperarrow"
// (an arrow pointing right), "helperarrowback" (a wider soft underlay of the
// same frame, drawn first) and "reticle" (the top-left corner of the four
// drawn round a target; the others are it turned).
std::vector<ArtCell> drawArrowArt();
// Every cell name drawArrowArt makes, in its order.
std::vector<std::string> arrowCellNames();
