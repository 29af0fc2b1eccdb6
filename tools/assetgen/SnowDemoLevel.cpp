#include "SnowDemoLevel.h"

#include <cmath>
#include <filesystem>

#include <boost/make_shared.hpp>

#include "DemoLevelWriter.h"
#include "DemoRoom.h"
#include "KMiscTools.h"
#include "LevelContentWriter.h"
#include "LevelFiles.h"
#include "data/Paths.h"
#include "data/XmlElement.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "world/ElementGooStart.h"
#include "world/ElementSnow.h"
#include "world/ElementWall.h"
#include "world/MultiLevel.h"
#include "world/shapes/ShapeDefs.h"

namespace fs = std::filesystem;

namespace SnowDemo {
namespace {

// The hippo, the snowy world's player.
const int kStartEntityType = 16;

using LevelFiles::boxShape;
using LevelFiles::fail;
using LevelFiles::releaseRegistries;
using LevelFiles::saveXml;

class Clearing {
public:
  explicit Clearing(std::vector<std::string> &errors) : m_errors(errors) {
    // Snow over the whole clearing, so everything that walks leaves prints.
    boost::shared_ptr<ElementSnow> snow = boost::make_shared<ElementSnow>();
    snow->setPosition(Point2D((kLeft + kRight) * 0.5, (kTop + kBottom) * 0.5));
    snow->setWidth(kRight - kLeft);
    snow->setHeight(kBottom - kTop);
    snow->getShapes()->addShape(boxShape(kRight - kLeft, kBottom - kTop));
    add(snow);
    wall(kLeft - 60, kTop - 60, kRight + 60, kTop);
    wall(kLeft - 60, kBottom, kRight + 60, kBottom + 60);
    wall(kLeft - 60, kTop, kLeft, kBottom);
    wall(kRight, kTop, kRight + 60, kBottom);

    // Pines round the edge, stumps and bushes inside, axes stuck in stumps.
    for (int i = 0; i < 10; ++i) {
      const double a = 2 * M_PI * i / 10;
      entity("snow_pine_tree_base", "pine_" + std::to_string(i), 1250 * std::cos(a), 750 * std::sin(a), 30000);
    }
    entity("snow_pine_group_base", "pines_north", -200, -820, 90000);
    for (int i = 0; i < 4; ++i)
      entity("stump_base", "stump_" + std::to_string(i), -700 + 460 * i, 380 - 200 * (i % 2), 4000);
    for (int i = 0; i < 3; ++i)
      entity("snow_bush_base", "bush_" + std::to_string(i), 600 - 500 * i, -380 + 90 * i, 6000);
    entity("axe_pointy_default", "axe_in_stump", -240, 380, 1500);
    for (int i = 0; i < kBeaverCount; ++i)
      entity("beaver_axefight1_1", "beaver_" + std::to_string(i), -900 + 360 * i, 120 * ((i % 3) - 1), 1200);
    for (int i = 0; i < kThrowerCount; ++i)
      entity("lumberjack_axe_axefight1_1", "thrower_" + std::to_string(i), -800 + 800 * i, 600, 5000);
    for (int i = 0; i < 5; ++i)
      entity("loonie_base", "loonie_" + std::to_string(i), 200 + 90 * i, 200, 300);
  }

  std::vector<Element *> elements() const {
    std::vector<Element *> list;
    for (const boost::shared_ptr<Element> &element : m_elements)
      list.push_back(element.get());
    return list;
  }

private:
  template <class T> void add(const boost::shared_ptr<T> &element) {
    element->setPriority(m_priority);
    m_priority += 10;
    m_elements.push_back(element);
  }

  void wall(double left, double top, double right, double bottom) {
    boost::shared_ptr<ElementWall> wall = boost::make_shared<ElementWall>();
    wall->setPosition(Point2D((left + right) * 0.5, (top + bottom) * 0.5));
    wall->setWidth(right - left);
    wall->setHeight(bottom - top);
    wall->setWallType(ElementWall::EVERYTHING);
    wall->getShapes()->addShape(boxShape(right - left, bottom - top));
    add(wall);
  }

  void entity(const std::string &definition, const std::string &instance, double x, double y, double area) {
    boost::shared_ptr<ElementEntity> prototype = ElementEntityDefs::getInstance()->find(definition);
    if (!prototype) {
      fail(m_errors, "no entity definition " + definition);
      return;
    }
    boost::shared_ptr<ElementEntity> e = prototype->cloneShared();
    e->setInstanceName(instance);
    e->setArea(area);
    e->setDisplayArea(area);
    e->recalcSize();
    e->resetGrowth();
    e->setPosition(Point2D(x, y));
    add(e);
  }

  std::vector<std::string> &m_errors;
  std::vector<boost::shared_ptr<Element>> m_elements;
  int m_priority = 10;
};

bool writeMultiLevel(std::vector<std::string> &errors) {
  LevelFiles::SubLevel level;
  level.name = kSubLevelName;
  level.triggerArea = kTriggerArea;
  return LevelFiles::saveMultiLevel(kMultiLevelName, {level}, errors);
}

bool writeSettings(std::vector<std::string> &errors) {
  XmlElement root("level");
  root.setBool("sidescroll", false);
  root.setString("viewtype", "topdown");
  root.setString("arttype", "cell");
  root.setString("worldtype", "house");
  root.setInt("waterlevel", 10000);
  root.setBool("hasshadows", true);
  // Snow as far as one sees.
  root.setBool("hasbackgroundcolour", true);
  root.setDouble("backgroundr", 0.93);
  root.setDouble("backgroundg", 0.96);
  root.setDouble("backgroundb", 1.0);
  root.setDouble("edgeleft", kLeft);
  root.setDouble("edgetop", kTop);
  root.setDouble("edgeright", kRight);
  root.setDouble("edgebottom", kBottom);
  root.setDouble("growthrate", 0.5);
  root.setBool("usetopdownufo", false);
  root.setInt("characterlayernum", DemoRoom::kPlayLayer);
  root.setInt("drawfarbackwaterafterlayer", 3);
  root.setInt("drawbackwaterafterlayer", 4);
  root.setInt("drawfrontwaterafterlayer", 7);
  XmlElement engine("elementengine");
  for (int i = 0; i < DemoRoom::kLayerCount; ++i) {
    const DemoRoom::LayerLook &look = DemoRoom::layerLook(i);
    XmlElement layer("layer");
    layer.setString("name", look.name);
    layer.setBool("sorteddraw", look.sortedDraw);
    layer.setBool("drawabove", look.drawAbove);
    layer.setDouble("parx", look.parallaxX);
    layer.setDouble("pary", look.parallaxY);
    layer.setBool("horlock", look.horizontalLock);
    if (i == DemoRoom::kPlayLayer) {
      const struct {
        double x;
        bool single, first, second;
      } kStarts[] = {{0, true, false, false}, {-80, false, true, false}, {80, false, false, true}};
      int priority = 5;
      for (const auto &s : kStarts) {
        ElementGooStart start;
        start.setEntityType(kStartEntityType);
        start.setArea(kStartArea);
        start.setPosition(Point2D(s.x, -100.0));
        start.setSinglePlayer(s.single);
        start.setMultiplayer1(s.first);
        start.setMultiplayer2(s.second);
        start.setPriority(priority++);
        XmlElement entry("goostart");
        start.writeXml(entry);
        layer.addChild(entry);
      }
    }
    engine.addChild(layer);
  }
  root.addChild(engine);
  return saveXml(root, Paths::getInstance()->getLevelsFolder() + kSubLevelName + ".xml", errors);
}

} // namespace

bool writeLevels(const std::string &baseFolder, std::vector<std::string> &errors) {
  std::string base = baseFolder;
  if (!base.empty() && base.back() != '/')
    base += '/';
  KMiscTools::initialize();
  KMiscTools::setBasePath(base.c_str());
  Paths::deleteInstance();
  releaseRegistries();
  const size_t before = errors.size();
  bool ok = writeMultiLevel(errors);
  {
    Clearing clearing(errors);
    ok = writeSettings(errors) && ok;
    const std::string path = Paths::getInstance()->getLevelsFolder() + kSubLevelName + ".bin";
    std::error_code ignored;
    fs::create_directories(fs::path(path).parent_path(), ignored);
    std::vector<std::vector<Element *>> layers(DemoRoom::kLayerCount);
    layers[DemoRoom::kPlayLayer] = clearing.elements();
    if (!writeLevelContent(path, DemoLevelWriter::kContentVersion, layers)) {
      fail(errors, "cannot write " + path);
      ok = false;
    }
  }
  releaseRegistries();
  return ok && errors.size() == before;
}

} // namespace SnowDemo
