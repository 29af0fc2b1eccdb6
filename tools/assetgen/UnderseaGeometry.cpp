#include "UnderseaGeometry.h"

#include "KindGeometry.h"
#include "UnderseaArt.h"
#include "data/XmlElement.h"

namespace {

// Under water nothing casts a shadow on a floor.
kindgeometry::Shadow noShadow(double) {
  kindgeometry::Shadow shadow;
  shadow.type = "none";
  shadow.shape = "";
  return shadow;
}

} // namespace

bool makeUnderseaGeometryEntry(const std::string &name, XmlElement &entry) {
  int width = 0, height = 0;
  bool skeleton = false;
  if (!underseaart::naturalSize(name, width, height, skeleton))
    return false;
  kindgeometry::Style style;
  style.pictureCoverage = 0.65;
  style.minHalfHeight = 0.08;
  style.shadow = noShadow;
  entry = kindgeometry::entry(name, width, height, skeleton, style);
  return true;
}
