#pragma once

#include <string>
#include <vector>

#include "GuiArt.h"

// The pop-up numbers' glyphs "pointstext0".."pointstext9",
// "pointstextcomma" and "pointstextdash": white strokes with a dark edge,
// tinted when drawn. Each is 433 picture units tall and as wide as its
// advance in the play screen's digit font, stored at a quarter resolution.
std::vector<ArtCell> drawDigitArt();
// Every cell name drawDigitArt makes, in its order.
std::vector<std::string> digitCellNames();
