#pragma once

#include <string>

// The numbers of the hand-made transition rules, as a sub-level's
// "transfilter" names them. The rules themselves are TransitionFilter's,
// in the entity room; the multi-level only reads the names.
class TransitionFilterTypes {
public:
  enum Type {
    NONE = 0,
    MARS1_1 = 1,
    MARS1_2 = 2,
    MARS1_3 = 3,
    MARS1_5 = 4,
    BALLOON1_1 = 5,
    PENGUIN1_4 = 6,
    BIPLANESHOOT1_1 = 7
  };

  // The rule of a "transfilter" name, compared exactly; any other name is
  // NONE.
  static int parseType(const std::string &name);
};
