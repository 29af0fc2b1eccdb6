#pragma once

#include <utility>
#include <vector>

// The English display names of the office kinds ("_disp" keys) and the
// office player's lower-case name ("_lower").
const std::vector<std::pair<const char *, const char *>> &officeStrings();
