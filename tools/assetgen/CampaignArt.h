#pragma once

#include <vector>

#include "GuiArt.h"

// The generated levels' walls: a pale block ("campaign_block") that each
// world tints its own colour and stretches to the wall.
std::vector<ArtCell> drawCampaignArt();
