#include "MedievalDemoLevel.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

#include <boost/make_shared.hpp>

#include "DemoLevelWriter.h"
#include "DemoRoom.h"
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
#include "world/MultiLevel.h"
#include "world/shapes/ShapeDefConPoly.h"
#include "world/shapes/ShapeDefs.h"

namespace fs = std::filesystem;

namespace MedievalDemo {
namespace {

// The dragon, the medieval world's player.
const int kStartEntityType = 15;

void fail(std::vector<std::string> &errors, const std::string &text) {
  errors.push_back(text);
  fprintf(stderr, "munch_assetgen: %s\n", text.c_str());
}

bool saveXml(XmlElement &root, const std::string &path, std::vector<std::string> &errors) {
  std::error_code ignored;
  fs::create_directories(fs::path(path).parent_path(), ignored);
  XmlDocument doc;
  doc.setRoot(root);
  if (doc.saveFile(path))
    return true;
  fail(errors, "cannot write " + path);
  return false;
}

void releaseRegistries() {
  ElementEntityDefs::deleteInstance();
  EatenEntityDefs::deleteInstance();
  EntityAICategories::deleteInstance();
  ElementEntityRefVarsManager::deleteInstance();
  AnimationDefs::deleteInstance();
  ImageMaps::deleteInstance();
}

boost::shared_ptr<ShapeDef> boxShape(double width, double height) {
  const double h = height / width * 0.5;
  boost::shared_ptr<ShapeDefConPoly> shape(new ShapeDefConPoly());
  for (const Point2D &p : {Point2D(-0.5, -h), Point2D(0.5, -h), Point2D(0.5, h), Point2D(-0.5, h)})
    shape->addPoint(p, true);
  return shape;
}

class Field {
public:
  explicit Field(std::vector<std::string> &errors) : m_errors(errors) {
    wall(kLeft - 60, kTop - 60, kRight + 60, kTop);
    wall(kLeft - 60, kBottom, kRight + 60, kBottom + 60);
    wall(kLeft - 60, kTop, kLeft, kBottom);
    wall(kRight, kTop, kRight + 60, kBottom);

    // A village on a green: houses and trees to hide behind, the shooters
    // and the unicorns among them, the dragons that hunt the player.
    for (int i = 0; i < 4; ++i)
      entity("peasant_house_base", "house_" + std::to_string(i), -1200 + 800 * i, -700, 60000);
    for (int i = 0; i < 6; ++i)
      entity(i % 2 ? "me_pinetree_base" : "me_tree_base", "tree_" + std::to_string(i), -1300 + 520 * i,
             700 - 120 * (i % 2), 40000);
    for (int i = 0; i < 4; ++i)
      entity("me_bush_base", "bush_" + std::to_string(i), -600 + 400 * i, 250, 8000);
    for (int i = 0; i < kBowmanCount; ++i)
      entity("crossbow_man_ranged1_1", "bowman_" + std::to_string(i), -900 + 900 * i, -300, 5000);
    for (int i = 0; i < kUnicornCount; ++i)
      entity("unicorn_ranged1_1", "unicorn_" + std::to_string(i), -500 + 1000 * i, 450, 9000);
    entity("unicorn_ranged1_2", "unicorn_fast", 1100, 100, 9000);
    for (int i = 0; i < kDragonCount; ++i)
      entity("dragon_npc_ranged1_2", "dragon_" + std::to_string(i), -1300 + 2600 * i, 0, 14000);
    for (int i = 0; i < 4; ++i)
      entity("squirrel_ranged1_1", "squirrel_" + std::to_string(i), -300 + 200 * i, 600, 600);
    for (int i = 0; i < 6; ++i)
      entity(i % 2 ? "silver_coin_base" : "gold_coin_base", "coin_" + std::to_string(i), 200 + 80 * i, -120, 200);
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
  XmlElement root("multilevel");
  root.setInt("victorytype", 0);
  root.setInt("numspecialentities", 1);
  root.setString("levelmusicscript", "levelmusic_calm");
  root.setBool("allownegeatenpoints", false);
  root.setInt("levelversion", 1);
  XmlElement level("level");
  level.setString("name", kSubLevelName);
  level.setDouble("mantissa", 1.0);
  level.setInt("exponent", 0);
  level.setString("transfilter", "none");
  level.setDouble("fudge_mantissa", 1.0);
  level.setInt("fudge_exponent", 0);
  level.setDouble("posx", 0.0);
  level.setDouble("posy", 0.0);
  level.setInt("triggerarea", kTriggerArea);
  level.setInt("triggerspecial", -1);
  level.setBool("gootostart", false);
  level.setBool("gootostartresume", true);
  root.addChild(level);
  return saveXml(root, MultiLevel::makeFilePath(kMultiLevelName), errors);
}

bool writeSettings(std::vector<std::string> &errors) {
  XmlElement root("level");
  root.setBool("sidescroll", false);
  root.setString("viewtype", "topdown");
  root.setString("arttype", "cell");
  root.setString("worldtype", "medieval");
  root.setInt("waterlevel", 10000);
  root.setBool("hasshadows", true);
  // Grass as far as one sees.
  root.setBool("hasbackgroundcolour", true);
  root.setDouble("backgroundr", 0.52);
  root.setDouble("backgroundg", 0.66);
  root.setDouble("backgroundb", 0.40);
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
    Field field(errors);
    ok = writeSettings(errors) && ok;
    const std::string path = Paths::getInstance()->getLevelsFolder() + kSubLevelName + ".bin";
    std::error_code ignored;
    fs::create_directories(fs::path(path).parent_path(), ignored);
    std::vector<std::vector<Element *>> layers(DemoRoom::kLayerCount);
    layers[DemoRoom::kPlayLayer] = field.elements();
    if (!writeLevelContent(path, DemoLevelWriter::kContentVersion, layers)) {
      fail(errors, "cannot write " + path);
      ok = false;
    }
  }
  releaseRegistries();
  return ok && errors.size() == before;
}

} // namespace MedievalDemo
