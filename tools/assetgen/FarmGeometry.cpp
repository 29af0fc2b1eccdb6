#include "FarmGeometry.h"

#include "FarmArt.h"
#include "KindGeometry.h"
#include "data/XmlElement.h"

bool makeFarmGeometryEntry(const std::string &name, XmlElement &entry) {
  int width = 0, height = 0;
  bool skeleton = false;
  if (!farmart::naturalSize(name, width, height, skeleton))
    return false;
  // Seen from the side in the air: no floor shadows.
  entry = kindgeometry::entry(name, width, height, skeleton, kindgeometry::shadowlessStyle());
  return true;
}
