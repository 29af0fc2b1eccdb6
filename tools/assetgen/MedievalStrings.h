#pragma once

#include <utility>
#include <vector>

// The English display names of the medieval kinds ("_disp" keys) and of
// the sword in the stone; the shots' come with the shots'.
const std::vector<std::pair<const char *, const char *>> &medievalStrings();
