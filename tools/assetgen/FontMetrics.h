#pragma once

#include <string>
#include <vector>

// Rewrites the vertical metrics of a TrueType file in memory: the hhea
// ascender, descender and line gap and the matching OS/2 typographic and
// Windows values, in ems. Glyph outlines are untouched; only the line box
// that layout code measures changes. Table checksums and the file checksum
// are brought up to date. On a malformed file nothing is changed, false is
// returned and *why says what was wrong.
bool setFontVerticalMetrics(std::vector<unsigned char> &ttf, double ascender, double descender, double lineGap,
                            std::string *why);
