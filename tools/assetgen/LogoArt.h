#pragma once

#include <string>
#include <utility>
#include <vector>

// Our studio logo for the start-up sequence: "pellamlogo.xml" in the
// graphics folder with its picture cut into two tiles side by side. The
// distributors' slots stay empty, so the game shows ours alone.
bool writeLogoArt(const std::string &baseFolder, std::vector<std::string> &errors);

// The logo's size and the tile files it is cut into.
int logoWidth();
int logoHeight();
std::vector<std::string> logoTileNames();

// The English texts of the start-up and loading screens' keys.
const std::vector<std::pair<const char *, const char *>> &logoScreenStrings();
