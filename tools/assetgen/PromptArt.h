#pragma once

#include <utility>
#include <vector>

#include "GuiArt.h"

// The pictures of the level prompts and the in-play dialogs: "gui_pause"
// (the round pause button of the HUD), the tip window's row panels
// "eatslice" and "donteatslice" (sliced at 42 and 158 raw pixels each way,
// stored at half size) with their creature rings "eatcircle" and
// "donteatcircle".
std::vector<ArtCell> drawPromptArt();

// The English texts of the play-level, continue-level, failure and tip
// windows.
const std::vector<std::pair<const char *, const char *>> &promptStrings();
