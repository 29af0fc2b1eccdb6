#pragma once

#include <string>
#include <vector>

#include "GuiArt.h"

// The pictures of the particle engine's animations and of the ground
// prints: white or grey shapes that the game tints, 32 x 32 each.
std::vector<ArtCell> drawEffectArt();
// Every cell name drawEffectArt makes, in its order.
std::vector<std::string> effectCellNames();
