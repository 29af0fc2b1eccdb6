// What the two halves of KTrueText share of FreeType.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

namespace ktruetext {

// Drawn for a character the font lacks.
const unsigned long REPLACEMENT = 0xFFFD;

inline FT_Library library(void *p) { return static_cast<FT_Library>(p); }

} // namespace ktruetext
