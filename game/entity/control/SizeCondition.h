#pragma once

#include <string>

class ElementEntity;

// How a second size compares with a first one, as rules name it:
// 0 "none" (never), 1 "all", 2 "smaller", 3 "smallerequal", 4 "larger",
// 5 "largerequal"; any other value behaves like 0.
bool sizeConditionHolds(int condition, double a, double b);
// The same on two entities' areas: first gives a, second gives b.
bool entitySizeConditionHolds(int condition, const ElementEntity &first,
                              const ElementEntity &second);
std::string sizeConditionToName(int condition);
