#include "OfficeGeometry.h"

#include <algorithm>
#include <cmath>

#include <boost/shared_ptr.hpp>

#include "OfficeArt.h"
#include "OfficeSkeletons.h"
#include "data/XmlElement.h"
#include "world/shapes/ShapeDefCircle.h"
#include "world/shapes/ShapeDefConPoly.h"
#include "world/shapes/ShapeDefs.h"

namespace {

const char *const kSuffixes[] = {"_base", "_pointy"};

// The rival ball has no picture of its own: it is drawn from paperclips.
const int kBallSize = 128;
// The ball's paperclip picture at its raw size (PaperclipBallArt): a block
// picture fills its kind's width only when the natural width is the
// picture's own, and a smaller one drew the clip ten times too large.
const int kPaperclipWidth = 1024, kPaperclipHeight = 480;

struct Look {
  int width = 0, height = 0;
  bool skeleton = false;
};

Look lookOf(const std::string &name) {
  std::string stem = name;
  for (const char *suffix : kSuffixes) {
    const std::string s(suffix);
    if (stem.size() > s.size() && stem.compare(stem.size() - s.size(), s.size(), s) == 0)
      stem = stem.substr(0, stem.size() - s.size());
  }
  Look look;
  if (name == "paperclipball_enemy_base") {
    look.width = look.height = kBallSize;
    look.skeleton = true;
    return look;
  }
  // The office paperclip wears the paperclip ball's single paperclip.
  if (stem == "paperclip") {
    look.width = kPaperclipWidth;
    look.height = kPaperclipHeight;
    return look;
  }
  // Two kinds spell their look apart from their names.
  const std::string spelt = stem == "edible_wall2" ? "edible_wall"
                            : stem == "forklift_stacked1" ? "forklift_stacked_1"
                                                           : stem;
  for (const std::string &picture : {spelt, spelt + "_base"}) {
    officePictureSize(picture, look.width, look.height);
    if (look.width > 0)
      return look;
  }
  officeSkeletonSize(spelt, look.width, look.height);
  look.skeleton = look.width > 0;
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

// `corners` points round the ellipse of these half sides, first on the right.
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

bool makeOfficeGeometryEntry(const std::string &name, XmlElement &entry) {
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
  entry.setString("shadowtype", "shape");
  entry.setString("shadowshape", "shadow_round");
  entry.setDouble("shadopacity", 0.3);
  entry.setDouble("shadsourceoffx", 0.0);
  entry.setDouble("shadsourceoffy", 0.45 * a);
  entry.setDouble("shadoffx", 0.0);
  entry.setDouble("shadoffy", 0.05);
  entry.setDouble("shadwidth", 1.0);
  entry.setDouble("shadheight", 0.3);
  entry.setBool("shadowstretch", false);
  entry.setDouble("shadstretchoffx", 0.0);
  entry.setDouble("shadstretchoffy", 0.0);
  entry.setBool("rotshadwithent", false);

  // In units of the width. A drawn thing fills its picture's box; a
  // creature or the ball is rounder. The smallest kinds are thin, so every
  // side keeps at least a tenth of the width.
  const double halfHeight = std::max(0.45 * a, 0.05);
  ShapeDefs collision, mouth, ground, helperArrow;
  if (look.skeleton)
    collision.addShape(polygon(ellipse(0.45, halfHeight, 8)));
  else
    collision.addShape(polygon({Point2D(-0.45, -halfHeight), Point2D(0.45, -halfHeight),
                                Point2D(0.45, halfHeight), Point2D(-0.45, halfHeight)}));
  collision.setSmallShape(circle(0, 0, std::min(0.4, halfHeight)));
  // The mouth at the front, inside the body's height.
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
