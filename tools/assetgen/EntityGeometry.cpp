#include "EntityGeometry.h"

#include <algorithm>
#include <cmath>

#include <boost/shared_ptr.hpp>

#include "FarmGeometry.h"
#include "KindGeometry.h"
#include "MedievalGeometry.h"
#include "OfficeGeometry.h"
#include "PlayerSkeletons.h"
#include "SnowGeometry.h"
#include "UnderseaGeometry.h"
#include "ClayGeometry.h"
#include "data/XmlElement.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntityDefs.h"
#include "entity/ElementEntityRefVarsManager.h"
#include "entity/EntityAICategories.h"
#include "world/shapes/ShapeDefConPoly.h"
#include "world/shapes/ShapeDefs.h"

namespace {

using kindgeometry::addList;
using kindgeometry::circle;

const char *const kShadowCells[] = {"shadow_round", "shadow_long"};
const char *const kShadowTypes[] = {"none", "shape", "self"};

// An outline of `corners` points on the ellipse of these half sides.
boost::shared_ptr<ShapeDef> ellipse(double cx, double cy, double halfWidth, double halfHeight,
                                    int corners) {
  boost::shared_ptr<ShapeDefConPoly> shape(new ShapeDefConPoly());
  for (int i = 0; i < corners; ++i) {
    double a = 2.0 * M_PI * i / corners;
    shape->addPoint(Point2D(cx + halfWidth * std::cos(a), cy + halfHeight * std::sin(a)), false);
  }
  return shape;
}

boost::shared_ptr<ShapeDef> box(double left, double top, double right, double bottom) {
  boost::shared_ptr<ShapeDefConPoly> shape(new ShapeDefConPoly());
  for (const Point2D &p : {Point2D(left, top), Point2D(right, top), Point2D(right, bottom),
                           Point2D(left, bottom)})
    shape->addPoint(p, true);
  return shape;
}

// Placeholder geometry that varies with the entry's place: pictures 96 to
// 224 pixels wide and 0.5 to 1 as high; shapes in picture pixels about the
// centre.
XmlElement entryFor(const std::string &name, int i) {
  int width = 96 + 32 * (i % 5);
  int height = (int)std::lround(width * (0.5 + 0.1 * (i % 6)));
  // The paperclip ball is drawn by its look alone, 100 pixels round.
  if (name == "paperclipball")
    width = height = 100;
  // A skeletal player is drawn at its body's width: the skeleton's size.
  const bool skeletal = playerNaturalSize(name, width, height);
  double w = width, h = height;
  XmlElement entry("entitydef");
  entry.setString("name", name);
  entry.setDouble("coverage", 0.45 + 0.05 * (i % 5));
  entry.setInt("natwidth", width);
  entry.setInt("natheight", height);
  entry.setDouble("ar", h / w);
  entry.setDouble("natdiam", std::sqrt(w * w + h * h));
  entry.setInt("skelextcheck", 32);
  // A saucer eats where it is drawn to: through its hatch, into the hull.
  PlayerMouth saucer;
  const bool saucerMouth = playerMouth(name, saucer);
  entry.setDouble("stomachx", saucerMouth ? 0.0 : -0.05);
  entry.setDouble("stomachy", saucerMouth ? 0.0 : 0.05);
  entry.setDouble("mouthentryx", saucerMouth ? saucer.x / w : 0.4);
  entry.setDouble("mouthentryy", saucerMouth ? saucer.y / w : -0.05);
  bool overrideRetained = i % 4 == 0;
  entry.setBool("overret", overrideRetained);
  if (overrideRetained) {
    entry.setDouble("retleft", 0.1);
    entry.setDouble("rettop", 0.15);
    entry.setDouble("retright", 0.9);
    entry.setDouble("retbottom", 0.8);
  }
  const char *shadowType = kShadowTypes[i % 3];
  entry.setString("shadowtype", shadowType);
  entry.setString("shadowshape", std::string(shadowType) == "shape" ? kShadowCells[(i / 3) % 2] : "");
  entry.setDouble("shadopacity", 0.25 + 0.05 * (i % 3));
  entry.setDouble("shadsourceoffx", 0.0);
  entry.setDouble("shadsourceoffy", 0.3);
  entry.setDouble("shadoffx", 0.02);
  entry.setDouble("shadoffy", 0.08);
  entry.setDouble("shadwidth", 1.0);
  entry.setDouble("shadheight", 0.35);
  // A skeletal player's shadow is never the flat slab of its ground shape:
  // under a walker's feet or a saucer's beam that reads as a box.
  entry.setBool("shadowstretch", i % 5 == 0 && !skeletal);
  entry.setDouble("shadstretchoffx", 0.0);
  entry.setDouble("shadstretchoffy", 0.1);
  entry.setBool("rotshadwithent", i % 2 == 1);

  // Shapes are in units of the entity's width: the body scales them by it.
  const double a = h / w;
  ShapeDefs collision, mouth, ground, helperArrow;
  collision.addShape(ellipse(0, 0, 0.45, 0.45 * a, 8));
  collision.setSmallShape(circle(0, 0, 0.4 * std::min(1.0, a)));
  if (saucerMouth) {
    mouth.addShape(circle(saucer.x / w, saucer.y / w, saucer.radius / w));
    mouth.setSmallShape(circle(saucer.x / w, saucer.y / w, 0.7 * saucer.radius / w));
  } else {
    mouth.addShape(circle(0.4, -0.05 * a, 0.12));
    mouth.setSmallShape(circle(0.4, -0.05 * a, 0.08));
  }
  ground.addShape(box(-0.4, 0.4 * a, 0.4, 0.5 * a));
  helperArrow.addShape(ellipse(0, 0, 0.55, 0.55 * a, 12));
  addList(entry, "collisionshapes", collision);
  addList(entry, "mouthshapes", mouth);
  addList(entry, "groundshapes", ground);
  addList(entry, "helperarrowshapes", helperArrow);
  return entry;
}

// A soft dark ellipse filling the picture.
Canvas shadow(int width, int height) {
  Canvas c(width, height);
  float a = width * 0.5f - 3.0f, b = height * 0.5f - 3.0f;
  float cx = width * 0.5f, cy = height * 0.5f;
  c.fill(
      [=](float x, float y) {
        float dx = (x - cx) / a, dy = (y - cy) / b;
        return (std::sqrt(dx * dx + dy * dy) - 1.0f) * std::min(a, b);
      },
      Rgba(0, 0, 0, 0.55f), 6.0f);
  return c;
}

} // namespace

std::vector<std::string> entityGeometryNames() {
  std::vector<std::string> names;
  {
    // The base builders only: variants are made after the file is read and
    // take their base's geometry.
    ElementEntityDefs catalogue(ElementEntityDefs::catalogueBaseBuilders(), {}, "");
    names = catalogue.getNames();
  }
  EatenEntityDefs::deleteInstance();
  EntityAICategories::deleteInstance();
  ElementEntityRefVarsManager::deleteInstance();
  return names;
}

XmlElement makeEntityGeometry(const std::vector<std::string> &names) {
  XmlElement root("entityintersections");
  // The office's own entries do not shift the placeholders of the others.
  int placeholders = 0;
  for (size_t i = 0; i < names.size(); ++i) {
    XmlElement entry;
    if (!makeOfficeGeometryEntry(names[i], entry) && !makeSnowGeometryEntry(names[i], entry) &&
        !makeUnderseaGeometryEntry(names[i], entry) && !makeMedievalGeometryEntry(names[i], entry) &&
        !makeFarmGeometryEntry(names[i], entry) && !makeClayGeometryEntry(names[i], entry))
      entry = entryFor(names[i], placeholders++);
    root.addChild(entry);
  }
  return root;
}

std::vector<std::string> shadowCellNames() {
  return std::vector<std::string>(std::begin(kShadowCells), std::end(kShadowCells));
}

std::vector<ArtCell> drawShadowArt() {
  return {{kShadowCells[0], shadow(96, 64), 1.0}, {kShadowCells[1], shadow(160, 48), 1.0}};
}
