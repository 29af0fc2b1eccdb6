/*
 * Converts between width and covered area, each way undoing the other: width 10, aspect 2 and
 * coverage 0.5 give area 100.
 */
#include "entity/EntitySizeFormulas.h"

#include <cmath>

double widthFromAreaRatio(double area, double coverage, double aspect) {
  return std::sqrt(area / coverage / aspect);
}

double areaFromWidth(double width, double coverage, double aspect) {
  return width * width * aspect * coverage;
}

double areaFromDiameter(double diameter, double aspect, double coverage) {
  return diameter * diameter * aspect * coverage;
}
