#pragma once

#include <string>
#include <vector>

#include "GuiArt.h"

// Pictures of the play screen's head-up display: "injureclear", plain white
// stretched over a whole view for the injury flash and the points pulses;
// "white", the water's flat tile; "deadlywarning", the red sign at a view's
// edge toward a deadly entity (4 wide to 13 tall, as it is drawn).
std::vector<ArtCell> drawHudArt();
// Every cell name drawHudArt makes, in its order.
std::vector<std::string> hudCellNames();
