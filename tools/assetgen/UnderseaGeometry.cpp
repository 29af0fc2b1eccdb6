#include "UnderseaGeometry.h"

#include "KindGeometry.h"
#include "UnderseaArt.h"
#include "data/XmlElement.h"

bool makeUnderseaGeometryEntry(const std::string &name, XmlElement &entry) {
  int width = 0, height = 0;
  bool skeleton = false;
  if (!underseaart::naturalSize(name, width, height, skeleton))
    return false;
  // Under water nothing casts a shadow on a floor.
  entry = kindgeometry::entry(name, width, height, skeleton, kindgeometry::shadowlessStyle());
  return true;
}
