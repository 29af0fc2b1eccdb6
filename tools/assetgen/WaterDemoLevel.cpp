/*
 * Builds a two-part water level and writes it as a multi-level file plus an .xml and a .bin for
 * each sub-level. The .xml from writeSettings holds the bounds, the drawing order and the start,
 * while the .bin holds the water, walls and creatures that a Sea object assembles in memory. The
 * tree must be opened first, because creatures are cloned from its entity definitions, and the
 * registries are released last. Errors are collected along the way, so one failure does not stop
 * the remaining files.
 */
#include "WaterDemoLevel.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

#include <boost/make_shared.hpp>

#include "DemoLevelPieces.h"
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
#include "world/ElementWater.h"
#include "world/MultiLevel.h"
#include "world/shapes/ShapeDefConPoly.h"
#include "world/shapes/ShapeDefs.h"

namespace fs = std::filesystem;

namespace waterdemo {

namespace {

// The paperclip ball, at the size the office rooms start it.
const int kStartEntityType = 12;
const double kStartArea = 300.0;
const int kLayerCount = 3;
// Used both for the layer that receives the elements and for the settings' character layer and
// start, so these move together.
const int kPlayLayer = 1;

struct Look {
  const char *artType;
  int style;
};
// Indexed in step with kSubLevelNames: 0 is the cell sub-level, 1 the clay one. Reordering one
// list alone would give a level the other's look.
const Look kLooks[] = {{"cell", 0}, {"clay", 5}};

// Owns the elements of one sub-level, built completely in the constructor. It keeps a reference to
// the caller's missing list, which must outlive it.
class Sea {
public:
  Sea(int style, std::vector<std::string> &missing) : m_layers(kLayerCount), m_missing(missing) {
    // The sea with every look of its surface.
    boost::shared_ptr<ElementWater> water =
        DemoLevelPieces::seaWater(kLeft, kRight, kSurface, kBottom, 0, 1500.0, 1500.0, style);
    add(water);

    // The sea floor, and an island at each end for the walkers.
    wall(kLeft - 200, kBottom, kRight + 200, kBottom + 200);
    // The islands reach from 40 above the surface to 200 below it, and each is 1200 wide.
    wall(kLeft, kIslandTop, kLeft + 1200, kSurface + 200);
    wall(kRight - 1200, kIslandTop, kRight, kSurface + 200);

    // Six fish from x -1500 to 1500 in steps of 600, their depths cycling through 300, 450 and
    // 600.
    for (int i = 0; i < 6; ++i)
      creature("sand_smelt_base", "swimmer_" + std::to_string(i), -1500 + 600 * i, 300 + 150 * (i % 3),
               600);
    creature("catfish_base", "swimmer_catfish", 800, 700, 900);
    for (int i = 0; i < 4; ++i)
      creature("barrel_jelly_base", "floater_" + std::to_string(i), -900 + 700 * i, kSurface + 40, 800);
    creature("submarine_base", "deep_submarine", 2500, 1500, 6000);
    creature("office_worker_base", "walker_left", kLeft + 600, kIslandTop, 2500);
    creature("office_worker_base", "walker_right", kRight - 600, kIslandTop, 2500);
  }

  // Hands out plain pointers that stay valid only as long as this Sea lives.
  std::vector<std::vector<Element *>> layers() const {
    std::vector<std::vector<Element *>> out(kLayerCount);
    for (int i = 0; i < kLayerCount; ++i)
      for (const boost::shared_ptr<Element> &e : m_layers[i])
        out[i].push_back(e.get());
    return out;
  }

private:
  template <class T> void add(const boost::shared_ptr<T> &element) {
    // Priorities follow the order of the calls: the water gets 10, the three walls 20 to 40, the
    // creatures 50 and up. A creature whose definition is missing uses none.
    element->setPriority(m_priority);
    m_priority += 10;
    m_layers[kPlayLayer].push_back(element);
  }

  void wall(double left, double top, double right, double bottom) {
    boost::shared_ptr<ElementWall> wall = boost::make_shared<ElementWall>();
    wall->setPosition(Point2D((left + right) / 2, (top + bottom) / 2));
    wall->setWidth(right - left);
    wall->setHeight(bottom - top);
    wall->setWallType(ElementWall::EVERYTHING);
    boost::shared_ptr<ShapeDefConPoly> box(new ShapeDefConPoly());
    // The corners are in units of the wall's width on both axes, so x runs from -0.5 to 0.5 and y
    // is scaled by height over width. An island of 1200 by 240 gives h 0.1. A width of zero would
    // divide by zero.
    const double h = (bottom - top) / (right - left) * 0.5;
    for (const Point2D &p : {Point2D(-0.5, -h), Point2D(0.5, -h), Point2D(0.5, h), Point2D(-0.5, h)})
      box->addPoint(p, true);
    wall->getShapes()->addShape(box);
    add(wall);
  }

  // Centred at y, or standing on it for a walker.
  void creature(const std::string &definition, const std::string &instance, double x, double y,
                double area) {
    boost::shared_ptr<ElementEntity> prototype = ElementEntityDefs::getInstance()->find(definition);
    if (!prototype) {
      // The creature is left out and the rest of the sea is still built; the caller turns the
      // entry into an error and a false result.
      m_missing.push_back("no entity definition " + definition);
      return;
    }
    boost::shared_ptr<ElementEntity> entity = prototype->cloneShared();
    entity->setInstanceName(instance);
    // The area has to be set and the size recalculated before getHeight is read below, or a walker
    // would be placed by the prototype's height.
    entity->setArea(area);
    entity->setDisplayArea(area);
    entity->recalcSize();
    entity->resetGrowth();
    // Walkers are recognised by being given exactly kIslandTop, so a swimmer put at that y would
    // be stood on its feet as well.
    const bool walker = y == kIslandTop;
    // y grows downwards, so the floor rounds the centre upwards and keeps the feet out of the
    // ground. A height of 55 gives -67.5, then -68, with the feet at -40.5.
    entity->setPosition(Point2D(x, walker ? std::floor(y - entity->getHeight() * 0.5) : y));
    add(entity);
  }

  std::vector<std::vector<boost::shared_ptr<Element>>> m_layers;
  std::vector<std::string> &m_missing;
  int m_priority = 10;
};

bool writeMultiLevel(std::vector<std::string> &errors) {
  std::vector<LevelFiles::SubLevel> levels(2);
  for (size_t i = 0; i < 2; ++i) {
    levels[i].name = kSubLevelNames[i];
    // False for the first sub-level and true for the second.
    levels[i].gooToStart = levels[i].gooToStartResume = i != 0;
  }
  // Only the first sub-level gets these values; the second keeps the defaults. The trigger area is
  // ten times kStartArea.
  levels[0].mantissa = 2.5;
  levels[0].exponent = -1;
  levels[0].triggerArea = 3000;
  return LevelFiles::saveMultiLevel(kMultiLevelName, levels, errors);
}

bool writeSettings(size_t index, std::vector<std::string> &errors) {
  XmlElement root("level");
  root.setBool("sidescroll", true);
  root.setString("viewtype", "sidescrollwater");
  root.setString("arttype", kLooks[index].artType);
  root.setInt("waterlevel", (int)kSurface);
  root.setString("worldtype", index == 0 ? "atlantis" : "clayocean");
  root.setBool("waterbutnowinspace", false);
  root.setBool("hasshadows", false);
  root.setDouble("edgeleft", kLeft);
  root.setDouble("edgetop", -2000.0);
  root.setDouble("edgeright", kRight);
  // Ends 100 below the top of the sea floor, halfway into that 200 thick wall.
  root.setDouble("edgebottom", kBottom + 100);
  root.setDouble("growthrate", 0.1);
  root.setBool("mprb", true);
  root.setInt("characterlayernum", kPlayLayer);
  root.setInt("drawfarbackwaterafterlayer", 0);
  root.setInt("drawbackwaterafterlayer", 0);
  root.setBool("hasdrawfrontwaterfadeafterlayer", true);
  root.setInt("drawfrontwaterfadeafterlayer", 0);
  root.setInt("drawfrontwaterafterlayer", 1);
  XmlElement engine("elementengine");
  for (int i = 0; i < kLayerCount; ++i) {
    XmlElement layer = DemoLevelPieces::seaLayerRow(i);
    // The start travels in this settings file, not with the elements in the .bin. Its priority of
    // 5 lies below the 10 at which the Sea begins.
    if (i == kPlayLayer) {
      boost::shared_ptr<ElementGooStart> start = boost::make_shared<ElementGooStart>();
      start->setEntityType(kStartEntityType);
      start->setArea(kStartArea);
      start->setPosition(Point2D(0.0, 250.0));
      start->setSinglePlayer(true);
      start->setMultiplayer1(true);
      start->setPriority(5);
      DemoLevelPieces::addStart(layer, *start);
    }
    engine.addChild(layer);
  }
  root.addChild(engine);
  return LevelFiles::saveXml(root, Paths::getInstance()->getLevelsFolder() + kSubLevelNames[index] + ".xml",
                 errors);
}

} // namespace

bool writeWaterDemoLevels(const std::string &baseFolder, std::vector<std::string> &errors) {
  DemoLevelPieces::openTree(baseFolder);
  bool ok = writeMultiLevel(errors);
  for (size_t i = 0; i < 2; ++i) {
    std::vector<std::string> missing;
    // Declared after missing and kept until the end of the loop body, so the pointers from
    // layers() hold while the content is written.
    const Sea sea(kLooks[i].style, missing);
    for (const std::string &m : missing)
      LevelFiles::fail(errors, std::string(kSubLevelNames[i]) + ": " + m);
    // A missing definition makes the result false, yet both files of the sub-level are still
    // written without that creature.
    ok = missing.empty() && ok;
    ok = writeSettings(i, errors) && ok;
    const std::string path = Paths::getInstance()->getLevelsFolder() + kSubLevelNames[i] + ".bin";
    std::error_code ignored;
    fs::create_directories(fs::path(path).parent_path(), ignored);
    if (!writeLevelContent(path, 1, sea.layers())) {
      LevelFiles::fail(errors, "cannot write " + path);
      ok = false;
    }
  }
  // Both Sea objects are gone by now, and nothing above returns early, so the release is reached
  // after failures too.
  LevelFiles::releaseRegistries();
  return ok;
}

} // namespace waterdemo
