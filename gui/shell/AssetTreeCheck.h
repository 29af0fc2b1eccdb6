#pragma once

#include <string>
#include <vector>

// The files and atlas cells the shell cannot do without. A missing or broken
// asset tree does not stop the program; these checks say what is missing.

// The names of the atlas cells the toolkit asks for.
const std::vector<std::string> &toolkitCellNames();

// One line per problem found in the asset tree under the application paths:
// missing files, an unreadable atlas list, atlases that did not load, and
// toolkit cells the atlases lack. Empty when all is there.
std::vector<std::string> findAssetTreeProblems();

// Writes each problem to the debug log and the engine log; returns their count.
int reportAssetTreeProblems();
