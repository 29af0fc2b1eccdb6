#pragma once

#include <utility>
#include <vector>

// The English display names of the snowy kinds and variants ("_disp"
// keys); the snowball's and the axe's come with the shots'.
const std::vector<std::pair<const char *, const char *>> &snowStrings();
