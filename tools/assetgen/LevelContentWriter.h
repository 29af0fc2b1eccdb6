#pragma once

#include <string>
#include <vector>

class Element;

// The level content file ("<level>.bin" in the levels folder), assembled from
// elements with each kind's own record writer: the version, the table of the
// pictures the decorations show (in order of first use), an unused int32,
// then per layer its eight sections (walls, snow, defined areas, paths, point
// lists, entities, decorations, waters), each a count and its records. The
// running record values are reset before every section, as the reader does.
//
// Each layer's elements go to the section of their kind in the order given;
// player starts and kinds without a section are left out (the starts live in
// the level settings file). False when the file could not be written.
bool writeLevelContent(const std::string &path, int version,
                       const std::vector<std::vector<Element *>> &layers);
