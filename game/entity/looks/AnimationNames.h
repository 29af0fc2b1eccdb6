#pragma once

#include <string>

// The twelve animation slots every bone and cell has, by index.
const int kAnimationCount = 12;

// The index 0..11 of the exact (case-sensitive) name, else -1.
int animationIndexFromName(const std::string &name);
// The name of an index, else "error".
std::string animationNameFromIndex(int index);
