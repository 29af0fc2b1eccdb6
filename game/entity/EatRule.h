#pragma once

#include <string>

// One interaction rule of an entity: for an AI category (or every entity)
// and a size condition, the interaction code 0..7 it answers.
class EatRule {
public:
  EatRule();

  bool any = false;
  std::string typeName;
  int typeIndex = -1;
  int code = 0;
  int condition = 1;
  // In very hard play a copy answers 3 for 4 and 7 for 6.
  bool deadlyOnVeryHard = false;
};
