/*
 * Tests and names the size conditions; both switches use the same codes, so a new code needs a
 * case in each.
 */
#include "entity/control/SizeCondition.h"

#include "entity/ElementEntity.h"

bool sizeConditionHolds(int condition, double a, double b) {
  // With a = 4 and b = 3, codes 1, 2 and 3 hold; with equal sizes, 1, 3 and 5 do.
  switch (condition) {
  case 1:
    return true;
  case 2:
    return b < a;
  case 3:
    return b <= a;
  case 4:
    return b > a;
  case 5:
    return b >= a;
  default:
    return false;
  }
}

bool entitySizeConditionHolds(int condition, const ElementEntity &first,
                              const ElementEntity &second) {
  return sizeConditionHolds(condition, first.getArea(), second.getArea());
}

std::string sizeConditionToName(int condition) {
  switch (condition) {
  case 1:
    return "all";
  case 2:
    return "smaller";
  case 3:
    return "smallerequal";
  case 4:
    return "larger";
  case 5:
    return "largerequal";
  default:
    return "none";
  }
}
