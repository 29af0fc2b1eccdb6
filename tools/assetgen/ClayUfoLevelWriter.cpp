#include "ClayUfoLevelWriter.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

#include <boost/make_shared.hpp>

#include "KMiscTools.h"
#include "LevelContentWriter.h"
#include "LevelFiles.h"
#include "animation/AnimationDefs.h"
#include "atlas/ImageMaps.h"
#include "data/Paths.h"
#include "data/XmlDocument.h"
#include "data/XmlElement.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "entity/ElementEntityRefVarsManager.h"
#include "entity/EntityAICategories.h"
#include "world/ElementGooStart.h"
#include "world/ElementWall.h"
#include "world/MultiLevel.h"
#include "world/shapes/ShapeDefConPoly.h"
#include "world/shapes/ShapeDefs.h"

namespace fs = std::filesystem;

namespace ClayUfoLevel {

namespace {

// The meadow in level units (y grows downwards); the ground's top.
const double kLeft = -1500, kTop = -1200, kRight = 1500, kBottom = 400, kGround = 300;
// The saucer's start: entity type 13 is the clay saucer.
const int kStartEntityType = 13;
const double kStartArea = 3000;

struct Placed {
  const char *definition;
  double x, y; // y: the ground for walkers and lying things, else the height
  double area;
  bool onGround;
};

// Small enough to eat at once, some bigger than the saucer: the level's
// rules show both sides.
const Placed kPlaced[] = {
    {"clay_yellow_fly_clayufo1_1", -900, -300, 800, false},
    {"clay_dragonfly_clayufo1_1", -600, -500, 2000, false},
    {"clay_dragonfly_clayufo1_2", -300, -650, 2500, false},
    {"clay_dragonfly_clayufo1_3", 0, -400, 1500, false},
    {"clay_swallow_clayufo1_2", 300, -700, 6000, false},
    {"clay_swallow_clayufo1_3", 600, -800, 9000, false},
    {"clay_blue_jay_clayufo1_4", 900, -600, 5000, false},
    {"clay_blue_jay_clayufo1_5", 1200, -500, 12000, false},
    {"clay_chicken_clayufo1_4", -1000, kGround, 1200, true},
    {"clay_chicken_clayufo1_5", -700, kGround, 2500, true},
    {"clay_pig_clayufo1_4", -300, kGround, 5000, true},
    {"clay_cow_clayufo1_5", 300, kGround, 15000, true},
    {"clay_sun_smile_clayufo1_5", 1100, -1000, 20000, false},
    {"clay_dung_face_static", 700, kGround, 1000, true},
    {"clay_dung_face_gravity", 900, kGround, 700, true},
    {"clay_dung_static", 1100, kGround, 400, true},
    {"clay_worm_static", 1300, kGround, 300, true},
};



boost::shared_ptr<ElementWall> wall(double left, double top, double right, double bottom,
                                    int &priority) {
  boost::shared_ptr<ElementWall> w = boost::make_shared<ElementWall>();
  w->setPosition(Point2D((left + right) * 0.5, (top + bottom) * 0.5));
  w->setWidth(right - left);
  w->setHeight(bottom - top);
  w->setWallType(ElementWall::EVERYTHING);
  // Shapes are in fractions of the element's width.
  const double h = (bottom - top) / (right - left) * 0.5;
  boost::shared_ptr<ShapeDefConPoly> box(new ShapeDefConPoly());
  for (const Point2D &p : {Point2D(-0.5, -h), Point2D(0.5, -h), Point2D(0.5, h), Point2D(-0.5, h)})
    box->addPoint(p, true);
  w->getShapes()->addShape(box);
  w->setPriority(priority);
  priority += 10;
  return w;
}

bool writeMultiLevel(std::vector<std::string> &errors) {
  XmlElement root("multilevel");
  root.setInt("victorytype", 0);
  root.setInt("numspecialentities", 1);
  root.setString("levelmusicscript", "levelmusic_default");
  root.setBool("allownegeatenpoints", false);
  root.setInt("levelversion", 1);
  XmlElement level("level");
  level.setString("name", kName);
  level.setDouble("mantissa", 1.0);
  level.setInt("exponent", 0);
  level.setString("transfilter", "none");
  level.setDouble("fudge_mantissa", 1.0);
  level.setInt("fudge_exponent", 0);
  level.setDouble("posx", 0.0);
  level.setDouble("posy", 0.0);
  level.setInt("triggerarea", 60000);
  level.setInt("triggerspecial", -1);
  level.setBool("gootostart", true);
  level.setBool("gootostartresume", true);
  root.addChild(level);
  return LevelFiles::saveXml(root, MultiLevel::makeFilePath(kName), errors);
}

bool writeSettings(const boost::shared_ptr<ElementGooStart> &start,
                   std::vector<std::string> &errors) {
  XmlElement root("level");
  root.setBool("sidescroll", true);
  root.setString("viewtype", "sidescrollair");
  root.setString("arttype", "clay");
  root.setString("worldtype", "clayufo");
  root.setBool("hasshadows", true);
  root.setBool("hasairsky", true);
  root.setInt("skycolourtype", 1);
  root.setDouble("airskybottomworldy", kBottom);
  root.setDouble("airskymidworldy", -300.0);
  root.setDouble("airskytopworldy", kTop);
  root.setBool("hasbackgroundcolour", true);
  root.setDouble("backgroundr", 0.62);
  root.setDouble("backgroundg", 0.8);
  root.setDouble("backgroundb", 0.95);
  root.setDouble("edgeleft", kLeft);
  root.setDouble("edgetop", kTop);
  root.setDouble("edgeright", kRight);
  root.setDouble("edgebottom", kBottom);
  root.setDouble("growthrate", 0.1);
  root.setInt("characterlayernum", 0);
  XmlElement engine("elementengine");
  XmlElement layer("layer");
  layer.setString("name", "characters");
  layer.setBool("sorteddraw", true);
  layer.setBool("drawabove", false);
  layer.setDouble("parx", 1.0);
  layer.setDouble("pary", 1.0);
  layer.setBool("horlock", false);
  XmlElement entry("goostart");
  start->writeXml(entry);
  layer.addChild(entry);
  engine.addChild(layer);
  root.addChild(engine);
  return LevelFiles::saveXml(root, Paths::getInstance()->getLevelsFolder() + kName + ".xml", errors);
}

} // namespace

std::vector<std::string> placedVariants() {
  std::vector<std::string> names;
  for (const Placed &p : kPlaced)
    names.push_back(p.definition);
  return names;
}

bool write(const std::string &baseFolder, std::vector<std::string> &errors) {
  std::string base = baseFolder;
  if (!base.empty() && base.back() != '/')
    base += '/';
  KMiscTools::initialize();
  KMiscTools::setBasePath(base.c_str());
  Paths::deleteInstance();
  LevelFiles::releaseRegistries();

  bool ok = writeMultiLevel(errors);
  std::vector<boost::shared_ptr<Element>> owned;
  int priority = 10;
  owned.push_back(wall(kLeft, kGround, kRight, kBottom, priority));
  owned.push_back(wall(kLeft - 100, kTop, kLeft, kBottom, priority));
  owned.push_back(wall(kRight, kTop, kRight + 100, kBottom, priority));
  for (const Placed &p : kPlaced) {
    boost::shared_ptr<ElementEntity> prototype = ElementEntityDefs::getInstance()->find(p.definition);
    if (!prototype) {
      LevelFiles::fail(errors, std::string(kName) + ": no entity definition " + p.definition);
      ok = false;
      continue;
    }
    boost::shared_ptr<ElementEntity> e = prototype->cloneShared();
    e->setInstanceName(p.definition);
    e->setArea(p.area);
    e->setDisplayArea(p.area);
    e->recalcSize();
    e->resetGrowth();
    const double y = p.onGround ? std::floor(p.y - e->getHeight() * 0.5) : p.y;
    e->setPosition(Point2D(p.x, y));
    e->setPriority(priority);
    priority += 10;
    owned.push_back(e);
  }
  boost::shared_ptr<ElementGooStart> start = boost::make_shared<ElementGooStart>();
  start->setEntityType(kStartEntityType);
  start->setArea(kStartArea);
  start->setPosition(Point2D(-1300, -200));
  start->setSinglePlayer(true);
  start->setPriority(5);
  ok = writeSettings(start, errors) && ok;

  std::vector<std::vector<Element *>> layers(1);
  for (const boost::shared_ptr<Element> &element : owned)
    layers[0].push_back(element.get());
  const std::string path = Paths::getInstance()->getLevelsFolder() + kName + ".bin";
  std::error_code ignored;
  fs::create_directories(fs::path(path).parent_path(), ignored);
  if (!writeLevelContent(path, 1, layers)) {
    LevelFiles::fail(errors, "cannot write " + path);
    ok = false;
  }
  owned.clear();
  LevelFiles::releaseRegistries();
  return ok;
}

} // namespace ClayUfoLevel
