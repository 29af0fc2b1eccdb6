#pragma once

#include <string>
#include <vector>

#include "GuiArt.h"

// The head-up display's bars, 317 raw pixels (158.5 picture units) tall and
// drawn at full size: "gui_growthbar", the growth bar's frame with a plate
// for the size text and a trough for the fill; "gui_growthbar_bar", the
// fill that lies in the trough; "gui_ingamebar", the box behind the eaten
// counter and the timer.
std::vector<ArtCell> drawHudBarArt();
// Every cell name drawHudBarArt makes, in its order.
std::vector<std::string> hudBarCellNames();

