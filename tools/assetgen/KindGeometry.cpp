/*
 * Turns a kind's pixel size and a Style into one "entitydef" XML element. entry works out the
 * aspect ratio, writes the plain keys, then builds four ShapeDefs out of circle and polygon and
 * hangs each on the element through addList. Shape coordinates are fractions of the width about
 * the centre, with the front towards positive x; natwidth, natheight and natdiam stay in the units
 * of the size passed in.
 */
#include "KindGeometry.h"

#include <algorithm>
#include <cmath>

#include "data/XmlElement.h"
#include "world/shapes/ShapeDefCircle.h"
#include "world/shapes/ShapeDefConPoly.h"
#include "world/shapes/ShapeDefs.h"

namespace kindgeometry {

boost::shared_ptr<ShapeDef> circle(double x, double y, double radius) {
  boost::shared_ptr<ShapeDefCircle> shape(new ShapeDefCircle());
  shape->setCentre(Point2D(x, y));
  shape->setRadius(radius);
  return shape;
}

boost::shared_ptr<ShapeDef> polygon(const std::vector<Point2D> &corners) {
  boost::shared_ptr<ShapeDefConPoly> shape(new ShapeDefConPoly());
  for (const Point2D &p : corners)
    shape->addPoint(p, true);
  return shape;
}

// Steps the angle evenly from 0, so the winding runs the same way as the corner order of the boxes
// in entry. With 8 corners the third point is (0, halfHeight). A count of zero gives an empty
// list.
std::vector<Point2D> ellipse(double halfWidth, double halfHeight, int corners) {
  std::vector<Point2D> points;
  for (int i = 0; i < corners; ++i) {
    const double a = 2.0 * M_PI * i / corners;
    points.push_back(Point2D(halfWidth * std::cos(a), halfHeight * std::sin(a)));
  }
  return points;
}

void addList(XmlElement &entry, const char *name, const ShapeDefs &shapes) {
  XmlElement list(name);
  shapes.writeXml(list);
  entry.addChild(list);
}

// The width must not be zero, as the aspect divides by it. A 200 by 100 kind gets ar 0.5 and
// natdiam about 223.6.
XmlElement entry(const std::string &name, int width, int height, bool skeleton, const Style &style) {
  const double w = width, h = height, a = h / w;
  // A style without a shadow function falls back on Shadow's defaults.
  const Shadow shadow = style.shadow ? style.shadow(a) : Shadow();
  XmlElement entry("entitydef");
  entry.setString("name", name);
  entry.setDouble("coverage", skeleton ? 0.55 : style.pictureCoverage);
  entry.setInt("natwidth", width);
  entry.setInt("natheight", height);
  entry.setDouble("ar", a);
  entry.setDouble("natdiam", std::sqrt(w * w + h * h));
  entry.setInt("skelextcheck", 32);
  entry.setDouble("stomachx", 0.0);
  entry.setDouble("stomachy", 0.0);
  entry.setDouble("mouthentryx", 0.4);
  entry.setDouble("mouthentryy", 0.0);
  entry.setBool("overret", false);
  entry.setString("shadowtype", shadow.type);
  entry.setString("shadowshape", shadow.shape);
  entry.setDouble("shadopacity", 0.3);
  entry.setDouble("shadsourceoffx", 0.0);
  entry.setDouble("shadsourceoffy", shadow.sourceOffY);
  entry.setDouble("shadoffx", shadow.offX);
  entry.setDouble("shadoffy", shadow.offY);
  entry.setDouble("shadwidth", shadow.width);
  entry.setDouble("shadheight", shadow.height);
  entry.setBool("shadowstretch", false);
  entry.setDouble("shadstretchoffx", 0.0);
  entry.setDouble("shadstretchoffy", 0.0);
  entry.setBool("rotshadwithent", shadow.rotates);

  // A 200 by 20 kind has aspect 0.1, so 0.45 * a is 0.045 and the default minimum of 0.05 takes
  // over.
  const double halfHeight = std::max(0.45 * a, style.minHalfHeight);
  ShapeDefs collision, mouth, ground, helperArrow;
  if (skeleton)
    collision.addShape(polygon(ellipse(0.45, halfHeight, 8)));
  else
    collision.addShape(polygon({Point2D(-0.45, -halfHeight), Point2D(0.45, -halfHeight),
                                Point2D(0.45, halfHeight), Point2D(-0.45, halfHeight)}));
  // Capped by both 0.4 and the half height, so the circle stays within the body's box even for a
  // thin or a very tall kind.
  collision.setSmallShape(circle(0, 0, std::min(0.4, halfHeight)));
  // The mouth at the front, inside the body's height.
  const double mouthRadius = std::min(0.15, halfHeight);
  // The centre sits half a radius behind the body's front at 0.45, so the mouth sticks out by the
  // other half: radius 0.15 gives centre 0.375 and reach 0.525.
  mouth.addShape(circle(0.45 - mouthRadius * 0.5, 0, mouthRadius));
  mouth.setSmallShape(circle(0.4, 0, mouthRadius * 0.6));
  if (style.roundGround)
    ground.addShape(polygon(ellipse(0.4, std::max(0.4 * a, 0.05), 6)));
  else
    ground.addShape(polygon({Point2D(-0.4, halfHeight * 0.8), Point2D(0.4, halfHeight * 0.8),
                             Point2D(0.4, halfHeight * 1.1), Point2D(-0.4, halfHeight * 1.1)}));
  helperArrow.addShape(polygon(ellipse(0.55, std::max(0.55 * a, 0.1), style.arrowCorners)));
  addList(entry, "collisionshapes", collision);
  addList(entry, "mouthshapes", mouth);
  addList(entry, "groundshapes", ground);
  addList(entry, "helperarrowshapes", helperArrow);
  return entry;
}

// The aspect goes unused, but the parameter is needed to fit Style's function pointer.
Shadow noShadow(double) {
  Shadow shadow;
  shadow.type = "none";
  shadow.shape = "";
  return shadow;
}

Style shadowlessStyle() {
  Style style;
  style.pictureCoverage = 0.65;
  style.minHalfHeight = 0.08;
  style.shadow = noShadow;
  return style;
}

} // namespace kindgeometry
