/*
 * Supplies the default parameter block and the case-sensitive lookup of shadow names.
 */
#include "entity/ElementEntityRefVars.h"

ElementEntityRefVars::ElementEntityRefVars() = default;

int shadowTypeFromName(const std::string &name) {
  if (name == "shape")
    return 1;
  if (name == "self")
    return 2;
  return 0;
}
