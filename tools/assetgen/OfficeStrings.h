#pragma once

#include <utility>
#include <vector>

// The English display names of the office kinds ("_disp" keys); the ball's
// key and its "_lower" name come with the players'.
const std::vector<std::pair<const char *, const char *>> &officeStrings();
