/*
 * Turns a filter name into its index in names, so that array must keep the order of the Type enum.
 */
#include "world/TransitionFilterTypes.h"

int TransitionFilterTypes::parseType(const std::string &name) {
  static const char *const names[] = {"none",       "mars1_1",    "mars1_2",    "mars1_3",
                                      "mars1_5",    "balloon1_1", "penguin1_4", "biplaneshoot1_1"};
  for (int type = 0; type < static_cast<int>(sizeof(names) / sizeof(names[0])); ++type)
    if (name == names[type])
      return type;
  return NONE;
}
