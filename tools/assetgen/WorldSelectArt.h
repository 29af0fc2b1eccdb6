#pragma once

#include <string>
#include <utility>
#include <vector>

#include "GuiArt.h"

// The hub's and the level select's pictures: one character picture per
// world, "worlds_" and the world's internal name, a round badge with the
// world's creature on it; the padlock "gui_lock" of closed worlds and
// levels; and the "gui_new" mark of new ones.
std::vector<ArtCell> drawWorldSelectArt();

// The cell names of the seven world pictures, in world order.
std::vector<std::string> worldPictureNames();

// The English texts of the level loading screen.
const std::vector<std::pair<const char *, const char *>> &worldSelectStrings();
