#include "SnowGeometry.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "SnowArt.h"
#include "SnowSkeletons.h"
#include "data/XmlElement.h"
#include "world/shapes/ShapeDefCircle.h"
#include "world/shapes/ShapeDefConPoly.h"
#include "world/shapes/ShapeDefs.h"

namespace {

struct Look {
  int width = 0, height = 0;
  bool skeleton = false;
};

// Kinds whose look is not named by their stem; the shared pictures of the
// shots are the catalogue art's.
const std::map<std::string, std::string> &spelt() {
  static const std::map<std::string, std::string> names = {
      {"kitchen_counter_base", "kitchen_counter_counter"},
      {"kitchen_sink_base", "kitchen_counter_counter"},
      {"bed_base", "bed_base"},
      {"single_bed_base", "single_bed_base"},
      {"nail_clippers_pointy", "nail_clippers"},
      {"hockey_net_scorable", "hockey_net"},
      {"snowman_hop_base", "snowman"},
      {"grizzly_bear_base", "polar_bear"},
      {"maple_syrup_truck_base", "maple_truck"},
      {"maple_syrup_truck_pointy", "maple_truck"},
      {"logging_truck_pointy", "logging_truck"},
  };
  return names;
}

const std::map<std::string, std::pair<int, int>> &sharedPictures() {
  static const std::map<std::string, std::pair<int, int>> sizes = {
      {"axe_base", {100, 100}}, {"snowball_base", {70, 70}}};
  return sizes;
}

std::string stemOf(const std::string &name) {
  const std::string suffix = "_base";
  if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
    return name.substr(0, name.size() - suffix.size());
  return name;
}

Look lookOf(const std::string &name) {
  Look look;
  auto shared = sharedPictures().find(name);
  if (shared != sharedPictures().end()) {
    look.width = shared->second.first;
    look.height = shared->second.second;
    return look;
  }
  auto found = spelt().find(name);
  const std::string stem = found != spelt().end() ? found->second : stemOf(name);
  // Only the snowy world's names: "_base" kinds and the four others.
  if (stem == name && found == spelt().end())
    return look;
  snowSkeletonSize(stem, look.width, look.height);
  if (look.width > 0) {
    look.skeleton = true;
    return look;
  }
  snowPictureSize(stem, look.width, look.height);
  return look;
}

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

bool makeSnowGeometryEntry(const std::string &name, XmlElement &entry) {
  const Look look = lookOf(name);
  if (look.width <= 0 || look.height <= 0)
    return false;
  const double w = look.width, h = look.height, a = h / w;
  entry = XmlElement("entitydef");
  entry.setString("name", name);
  entry.setDouble("coverage", look.skeleton ? 0.55 : 0.7);
  entry.setInt("natwidth", look.width);
  entry.setInt("natheight", look.height);
  entry.setDouble("ar", a);
  entry.setDouble("natdiam", std::sqrt(w * w + h * h));
  entry.setInt("skelextcheck", 32);
  entry.setDouble("stomachx", 0.0);
  entry.setDouble("stomachy", 0.0);
  entry.setDouble("mouthentryx", 0.4);
  entry.setDouble("mouthentryy", 0.0);
  entry.setBool("overret", false);
  // Seen from above: a soft round shadow a little below the kind.
  entry.setString("shadowtype", "shape");
  entry.setString("shadowshape", "shadow_round");
  entry.setDouble("shadopacity", 0.3);
  entry.setDouble("shadsourceoffx", 0.0);
  entry.setDouble("shadsourceoffy", 0.0);
  entry.setDouble("shadoffx", 0.03);
  entry.setDouble("shadoffy", 0.06);
  entry.setDouble("shadwidth", 1.05);
  entry.setDouble("shadheight", 1.05 * a);
  entry.setBool("shadowstretch", false);
  entry.setDouble("shadstretchoffx", 0.0);
  entry.setDouble("shadstretchoffy", 0.0);
  entry.setBool("rotshadwithent", true);

  // In units of the width; every side keeps at least a tenth of it.
  const double halfHeight = std::max(0.45 * a, 0.05);
  ShapeDefs collision, mouth, ground, helperArrow;
  if (look.skeleton)
    collision.addShape(polygon(ellipse(0.45, halfHeight, 8)));
  else
    collision.addShape(polygon({Point2D(-0.45, -halfHeight), Point2D(0.45, -halfHeight),
                                Point2D(0.45, halfHeight), Point2D(-0.45, halfHeight)}));
  collision.setSmallShape(circle(0, 0, std::min(0.4, halfHeight)));
  const double mouthRadius = std::min(0.15, halfHeight);
  mouth.addShape(circle(0.45 - mouthRadius * 0.5, 0, mouthRadius));
  mouth.setSmallShape(circle(0.4, 0, mouthRadius * 0.6));
  ground.addShape(polygon(ellipse(0.4, std::max(0.4 * a, 0.05), 6)));
  helperArrow.addShape(polygon(ellipse(0.55, std::max(0.55 * a, 0.1), 8)));
  addList(entry, "collisionshapes", collision);
  addList(entry, "mouthshapes", mouth);
  addList(entry, "groundshapes", ground);
  addList(entry, "helperarrowshapes", helperArrow);
  return true;
}
