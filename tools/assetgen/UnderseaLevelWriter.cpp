#include "UnderseaLevelWriter.h"

#include <cmath>
#include <filesystem>

#include <boost/make_shared.hpp>

#include "KMiscTools.h"
#include "LevelContentWriter.h"
#include "LevelFiles.h"
#include "data/Paths.h"
#include "data/XmlElement.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "world/ElementGooStart.h"
#include "world/ElementWall.h"
#include "world/ElementWater.h"
#include "world/MultiLevel.h"
#include "world/shapes/ShapeDefs.h"

namespace fs = std::filesystem;

namespace UnderseaLevel {

namespace {

// The sea in level units (y grows downwards): the surface, the floor.
const double kLeft = -2400, kRight = 2400, kSurface = -900, kFloor = 900, kBottom = 1100;
// The cetus, entity type 18.
const int kStartEntityType = 18;
const double kStartArea = 2500;
const int kLayerCount = 3, kPlayLayer = 1;

struct Placed {
  const char *definition;
  double x, y; // the floor for things lying on it, else the depth
  double area;
  bool onFloor;
};

// Prey smaller than the cetus, hunters bigger; the city lies on the floor.
const Placed kPlaced[] = {
    {"barrel_jelly_shootdiver1_1", -1500, -500, 1200, false},
    {"barrel_jelly_shootdiver1_1", -300, -650, 1500, false},
    {"barrel_jelly_shootdiver1_1", 1300, -400, 1000, false},
    {"last_years_toga_shootdiver1_1", -900, -200, 900, false},
    {"last_years_toga_shootdiver1_1", 700, -100, 1100, false},
    {"goatfish_shootdiver1_1", -1750, -250, 1800, false},
    {"goatfish_shootdiver1_1", 400, 300, 1600, false},
    {"triton_shootdiver1_1", -1150, -720, 3500, false},
    {"diver_shootdiver1_1", -1250, -380, 6000, false},
    {"diver_shootdiver1_1", 1700, -200, 5000, false},
    {"submarine_shootdiver1_1", -600, 150, 20000, false},
    {"building_1_static", -1700, kFloor, 30000, true},
    {"building_2_static", -800, kFloor, 25000, true},
    {"column_static", 200, kFloor, 6000, true},
    {"building_3_static", 1200, kFloor, 28000, true},
    {"red_coral_2_through", 1900, kFloor, 4000, true},
    {"red_coral_4_through", -2100, kFloor, 3500, true},
};

boost::shared_ptr<ElementWall> wall(double left, double top, double right, double bottom) {
  boost::shared_ptr<ElementWall> w = boost::make_shared<ElementWall>();
  w->setPosition(Point2D((left + right) * 0.5, (top + bottom) * 0.5));
  w->setWidth(right - left);
  w->setHeight(bottom - top);
  w->setWallType(ElementWall::EVERYTHING);
  w->getShapes()->addShape(LevelFiles::boxShape(right - left, bottom - top));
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
  LevelFiles::SubLevel level;
  level.name = kName;
  level.gooToStart = true;
  return LevelFiles::saveMultiLevel(kName, {level}, errors);
}

bool writeSettings(const boost::shared_ptr<ElementGooStart> &start, std::vector<std::string> &errors) {
  XmlElement root("level");
  root.setBool("sidescroll", true);
  root.setString("viewtype", "sidescrollwater");
  root.setString("arttype", "cell");
  root.setInt("waterlevel", (int)kSurface);
  root.setString("worldtype", "atlantis");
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
  owned.push_back(sea());
  owned.push_back(wall(kLeft - 200, kFloor, kRight + 200, kBottom + 200));
  owned.push_back(wall(kLeft - 200, kSurface - 1200, kLeft, kBottom));
  owned.push_back(wall(kRight, kSurface - 1200, kRight + 200, kBottom));
  int number = 0;
  for (const Placed &p : kPlaced) {
    boost::shared_ptr<ElementEntity> prototype = ElementEntityDefs::getInstance()->find(p.definition);
    if (!prototype) {
      LevelFiles::fail(errors, std::string(kName) + ": no entity definition " + p.definition);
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
  start->setPosition(Point2D(-2050, -600));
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
    LevelFiles::fail(errors, "cannot write " + path);
    ok = false;
  }
  owned.clear();
  LevelFiles::releaseRegistries();
  return ok;
}

} // namespace UnderseaLevel
