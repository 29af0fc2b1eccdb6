#pragma once

#include <utility>
#include <vector>

// The English texts of the options screen, its four dialogs and the
// difficulty names they show.
const std::vector<std::pair<const char *, const char *>> &optionsStrings();
