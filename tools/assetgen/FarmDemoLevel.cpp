#include "FarmDemoLevel.h"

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

namespace FarmDemo {

namespace {

// The farm in level units (y grows downwards); the ground's top.
const double kLeft = -2400, kTop = -1600, kRight = 2400, kBottom = 400, kGround = 300;
// The saucer's start: entity type 17 is the side-on saucer of this world.
const int kStartEntityType = 17;

struct Placed {
  const char *definition;
  double x, y; // y: the ground for walkers and lying things, else the height
  double area;
  bool onGround;
};

// The gunners and the eagle are larger than the saucer, so they hunt it;
// the animals below are smaller, to be eaten, and break when shot.
const Placed kPlaced[] = {
    {"biplane_biplaneshoot1_1", -600, -900, 9000, false},
    {"biplane_biplaneshoot1_1", 900, -1100, 9000, false},
    {"biplane_biplaneshoot1_2", 1800, -700, 12000, false},
    {"golden_eagle_biplaneshoot1_1", -1500, -1000, 6000, false},
    {"golden_eagle_biplaneshoot1_2", 300, -1300, 2000, false},
    {"crow_biplaneshoot1_1", -300, -500, 800, false},
    {"crow_biplaneshoot1_1", 1300, -400, 800, false},
    {"uf_chicken_biplaneshoot1_1", -1200, kGround, 600, true},
    {"uf_chicken_biplaneshoot1_1", -900, kGround, 600, true},
    {"uf_pig_biplaneshoot1_1", -200, kGround, 1500, true},
    {"uf_pig_biplaneshoot1_2", 500, kGround, 1800, true},
    {"uf_cow_biplaneshoot1_2", 1200, kGround, 4000, true},
    {"barn_base", 2000, kGround, 40000, true},
    {"windmill_base", -2000, kGround, 30000, true},
    {"corn_stalk_base", 200, kGround, 1500, true},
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
  root.setString("arttype", "cell");
  root.setString("worldtype", "worldufo");
  root.setBool("hasshadows", true);
  root.setBool("hasairsky", true);
  root.setInt("skycolourtype", 1);
  root.setDouble("airskybottomworldy", kBottom);
  root.setDouble("airskymidworldy", -300.0);
  root.setDouble("airskytopworldy", kTop);
  root.setBool("hasbackgroundcolour", true);
  root.setDouble("backgroundr", 0.55);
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
  int index = 0;
  for (const Placed &p : kPlaced) {
    boost::shared_ptr<ElementEntity> prototype = ElementEntityDefs::getInstance()->find(p.definition);
    if (!prototype) {
      LevelFiles::fail(errors, std::string(kName) + ": no entity definition " + p.definition);
      ok = false;
      continue;
    }
    boost::shared_ptr<ElementEntity> e = prototype->cloneShared();
    e->setInstanceName(std::string(p.definition) + "_" + std::to_string(++index));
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
  start->setPosition(Point2D(-1100, -800));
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

} // namespace FarmDemo
