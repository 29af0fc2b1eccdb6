#include "ClayLevelWriter.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

#include <boost/make_shared.hpp>

#include "KMiscTools.h"
#include "LevelContentWriter.h"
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
#include "world/ElementWater.h"
#include "world/MultiLevel.h"
#include "world/shapes/ShapeDefConPoly.h"
#include "world/shapes/ShapeDefs.h"

namespace fs = std::filesystem;

namespace ClayLevel {

namespace {

// The sea in level units (y grows downwards): the surface, the floor.
const double kLeft = -2400, kRight = 2400, kSurface = -900, kFloor = 900, kBottom = 1100;
// The clay goo, entity type 14.
const int kStartEntityType = 14;
const double kStartArea = 1000;
const int kLayerCount = 3, kPlayLayer = 1;

struct Placed {
  const char *definition;
  double x, y; // the floor for things lying on it, else the depth
  double area;
  bool onFloor;
};

// Each hunter bigger than its prey and smaller than its own hunter; the
// goo starts between the prawns and the angelfish.
const Placed kPlaced[] = {
    {"clay_prawn_predator1_1", -1600, -300, 400, false},
    {"clay_prawn_predator1_1", -1300, -100, 450, false},
    {"clay_prawn_predator1_1", -900, -450, 380, false},
    {"clay_prawn_goo1_01", 600, 400, 350, false},
    {"blue_angelfish_predator1_1", -1100, -250, 1800, false},
    {"blue_angelfish_predator1_2", 200, -300, 1600, false},
    {"blue_angelfish_predator1_2", 500, -150, 1700, false},
    {"clay_dolphin_predator1_2", 900, -500, 6000, false},
    {"clay_dolphin_predator1_3", -300, 200, 5500, false},
    {"clay_hammerhead_predator1_3", 1500, 0, 14000, false},
    {"clay_hammerhead_predator1_4", -1800, 300, 12000, false},
    {"clay_kraken_predator1_4", 2000, 500, 30000, false},
    {"clay_brain_coral1_through", -2000, kFloor, 5000, true},
    {"clay_sea_grass_1_through", -600, kFloor, 3000, true},
    {"clay_fan_coral_through", 400, kFloor, 4000, true},
    {"clay_rock1_through", 1200, kFloor, 3500, true},
    {"clay_tube_sponge1_through", 1900, kFloor, 3000, true},
    {"clay_sea_star_2_through", -1300, kFloor, 800, true},
};

void releaseRegistries() {
  ElementEntityDefs::deleteInstance();
  EatenEntityDefs::deleteInstance();
  EntityAICategories::deleteInstance();
  ElementEntityRefVarsManager::deleteInstance();
  AnimationDefs::deleteInstance();
  ImageMaps::deleteInstance();
}

bool saveXml(XmlElement &root, const std::string &path, std::vector<std::string> &errors) {
  std::error_code ignored;
  fs::create_directories(fs::path(path).parent_path(), ignored);
  XmlDocument doc;
  doc.setRoot(root);
  if (doc.saveFile(path))
    return true;
  errors.push_back("cannot write " + path);
  return false;
}

boost::shared_ptr<ElementWall> wall(double left, double top, double right, double bottom) {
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
  return w;
}

boost::shared_ptr<ElementWater> sea() {
  boost::shared_ptr<ElementWater> water = boost::make_shared<ElementWater>();
  water->setName("sea");
  water->setPosition(Point2D((kLeft + kRight) / 2, (kSurface + kBottom) / 2));
  water->setWidth(kRight - kLeft);
  water->setHeight(kBottom - kSurface);
  water->setCorner1At(Point2D(kLeft - 400, kSurface));
  water->setCorner2At(Point2D(kRight + 400, kBottom));
  water->setSkyGradient(true);
  water->setSkyGradientHeight(1200.0);
  water->setDepthGradient(true);
  water->setDepthGradientHeight(1800.0);
  water->setSurface(true);
  water->setPerspectiveSurface(true);
  water->setSoftEdges(true);
  water->setWaveStrength(1.0);
  water->setDriftSize(1.0);
  water->setFoamLineScale(1.0f);
  water->setBackLightRays(true);
  water->setFrontLightRays(true);
  water->setStyle(0);
  return water;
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
  return saveXml(root, MultiLevel::makeFilePath(kName), errors);
}

bool writeSettings(const boost::shared_ptr<ElementGooStart> &start, std::vector<std::string> &errors) {
  XmlElement root("level");
  root.setBool("sidescroll", true);
  root.setString("viewtype", "sidescrollwater");
  root.setString("arttype", "clay");
  root.setInt("waterlevel", (int)kSurface);
  root.setString("worldtype", "clayocean");
  root.setBool("waterbutnowinspace", false);
  root.setBool("hasshadows", false);
  root.setDouble("edgeleft", kLeft);
  root.setDouble("edgetop", kSurface - 1200);
  root.setDouble("edgeright", kRight);
  root.setDouble("edgebottom", kBottom);
  root.setDouble("growthrate", 0.1);
  // The sea's back passes go after the empty back layer, its front after
  // the characters.
  root.setInt("characterlayernum", kPlayLayer);
  root.setInt("drawfarbackwaterafterlayer", 0);
  root.setInt("drawbackwaterafterlayer", 0);
  root.setBool("hasdrawfrontwaterfadeafterlayer", true);
  root.setInt("drawfrontwaterfadeafterlayer", 0);
  root.setInt("drawfrontwaterafterlayer", kPlayLayer);
  XmlElement engine("elementengine");
  const char *names[kLayerCount] = {"back", "characters", "front"};
  for (int i = 0; i < kLayerCount; ++i) {
    XmlElement layer("layer");
    layer.setString("name", names[i]);
    layer.setBool("sorteddraw", true);
    layer.setBool("drawabove", i == 2);
    layer.setDouble("parx", 1.0);
    layer.setDouble("pary", 1.0);
    layer.setBool("horlock", false);
    if (i == kPlayLayer) {
      XmlElement entry("goostart");
      start->writeXml(entry);
      layer.addChild(entry);
    }
    engine.addChild(layer);
  }
  root.addChild(engine);
  return saveXml(root, Paths::getInstance()->getLevelsFolder() + kName + ".xml", errors);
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
  releaseRegistries();

  bool ok = writeMultiLevel(errors);
  std::vector<boost::shared_ptr<Element>> owned;
  owned.push_back(sea());
  owned.push_back(wall(kLeft - 200, kFloor, kRight + 200, kBottom + 200));
  owned.push_back(wall(kLeft - 200, kSurface - 1200, kLeft, kBottom));
  owned.push_back(wall(kRight, kSurface - 1200, kRight + 200, kBottom));
  int number = 0;
  for (const Placed &p : kPlaced) {
    boost::shared_ptr<ElementEntity> prototype = ElementEntityDefs::getInstance()->find(p.definition);
    if (!prototype) {
      errors.push_back(std::string(kName) + ": no entity definition " + p.definition);
      ok = false;
      continue;
    }
    boost::shared_ptr<ElementEntity> e = prototype->cloneShared();
    e->setInstanceName(std::string(p.definition) + "_" + std::to_string(++number));
    e->setArea(p.area);
    e->setDisplayArea(p.area);
    e->recalcSize();
    e->resetGrowth();
    const double y = p.onFloor ? std::floor(p.y - e->getHeight() * 0.5) : p.y;
    e->setPosition(Point2D(p.x, y));
    owned.push_back(e);
  }
  int priority = 10;
  for (const boost::shared_ptr<Element> &element : owned) {
    element->setPriority(priority);
    priority += 10;
  }
  boost::shared_ptr<ElementGooStart> start = boost::make_shared<ElementGooStart>();
  start->setEntityType(kStartEntityType);
  start->setArea(kStartArea);
  start->setPosition(Point2D(-1450, -600));
  start->setSinglePlayer(true);
  start->setMultiplayer1(true);
  start->setPriority(5);
  ok = writeSettings(start, errors) && ok;

  std::vector<std::vector<Element *>> layers(kLayerCount);
  for (const boost::shared_ptr<Element> &element : owned)
    layers[kPlayLayer].push_back(element.get());
  const std::string path = Paths::getInstance()->getLevelsFolder() + kName + ".bin";
  std::error_code ignored;
  fs::create_directories(fs::path(path).parent_path(), ignored);
  if (!writeLevelContent(path, 1, layers)) {
    errors.push_back("cannot write " + path);
    ok = false;
  }
  owned.clear();
  releaseRegistries();
  for (const std::string &text : errors)
    fprintf(stderr, "munch_assetgen: %s\n", text.c_str());
  return ok;
}

} // namespace ClayLevel
