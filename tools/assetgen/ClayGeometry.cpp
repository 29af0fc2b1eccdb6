#include "ClayGeometry.h"

#include "ClayArt.h"
#include "KindGeometry.h"
#include "data/XmlElement.h"

bool makeClayGeometryEntry(const std::string &name, XmlElement &entry) {
  int width = 0, height = 0;
  bool skeleton = false;
  if (!clayart::naturalSize(name, width, height, skeleton))
    return false;
  // Nothing of the clay sea and sky casts a shadow on a floor.
  entry = kindgeometry::entry(name, width, height, skeleton, kindgeometry::shadowlessStyle());
  return true;
}
