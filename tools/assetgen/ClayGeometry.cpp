#include "ClayGeometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "ClayArt.h"
#include "data/XmlElement.h"
#include "world/shapes/ShapeDefCircle.h"
#include "world/shapes/ShapeDefConPoly.h"
#include "world/shapes/ShapeDefs.h"

namespace {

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

} // namespace

bool makeClayGeometryEntry(const std::string &name, XmlElement &entry) {
  int width = 0, height = 0;
  bool skeleton = false;
  if (!clayart::naturalSize(name, width, height, skeleton))
    return false;
  const double w = width, h = height, a = h / w;
  entry = XmlElement("entitydef");
  entry.setString("name", name);
  entry.setDouble("coverage", skeleton ? 0.55 : 0.65);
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
  // Nothing of the clay sea and sky casts a shadow on a floor.
  entry.setString("shadowtype", "none");
  entry.setString("shadowshape", "");
  entry.setDouble("shadopacity", 0.3);
  entry.setDouble("shadsourceoffx", 0.0);
  entry.setDouble("shadsourceoffy", 0.0);
  entry.setDouble("shadoffx", 0.0);
  entry.setDouble("shadoffy", 0.0);
  entry.setDouble("shadwidth", 1.0);
  entry.setDouble("shadheight", 0.3);
  entry.setBool("shadowstretch", false);
  entry.setDouble("shadstretchoffx", 0.0);
  entry.setDouble("shadstretchoffy", 0.0);
  entry.setBool("rotshadwithent", false);

  const double halfHeight = std::max(0.45 * a, 0.08);
  ShapeDefs collision, mouth, ground, helperArrow;
  if (skeleton)
    collision.addShape(polygon(ellipse(0.45, halfHeight, 8)));
  else
    collision.addShape(polygon({Point2D(-0.45, -halfHeight), Point2D(0.45, -halfHeight),
                                Point2D(0.45, halfHeight), Point2D(-0.45, halfHeight)}));
  collision.setSmallShape(circle(0, 0, std::min(0.4, halfHeight)));
  const double mouthRadius = std::min(0.15, halfHeight);
  mouth.addShape(circle(0.45 - mouthRadius * 0.5, 0, mouthRadius));
  mouth.setSmallShape(circle(0.4, 0, mouthRadius * 0.6));
  ground.addShape(polygon({Point2D(-0.4, halfHeight * 0.8), Point2D(0.4, halfHeight * 0.8),
                           Point2D(0.4, halfHeight * 1.1), Point2D(-0.4, halfHeight * 1.1)}));
  helperArrow.addShape(polygon(ellipse(0.55, std::max(0.55 * a, 0.1), 12)));
  addList(entry, "collisionshapes", collision);
  addList(entry, "mouthshapes", mouth);
  addList(entry, "groundshapes", ground);
  addList(entry, "helperarrowshapes", helperArrow);
  return true;
}
