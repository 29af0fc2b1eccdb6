#pragma once

#include <string>
#include <vector>

#include "GuiArt.h"

// Plain white pictures the play screen tints: "injureclear", stretched over
// a whole view for the injury flash and the points pulses, and "white", the
// water's flat tile.
std::vector<ArtCell> drawHudArt();
// Every cell name drawHudArt makes, in its order.
std::vector<std::string> hudCellNames();
