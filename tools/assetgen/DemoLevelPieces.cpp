/*
 * Builds small playable levels and writes them into a game tree: the multi-level file, the
 * sub-level's settings as ".xml" and its elements as ".bin". The three public writers, for air,
 * sea and top-down levels, differ only in the walls, water, starts and settings they hand to
 * writeLevel, which fixes the order of the steps. Elements gathers what a level holds and saves it
 * in one layer, the play layer, so the layer rows in the settings and the layer count given to
 * save have to agree. Failures go into the caller's error list and the work carries on, so one run
 * can report several.
 */
#include "DemoLevelPieces.h"

#include <cmath>
#include <filesystem>

#include <boost/make_shared.hpp>

#include "DemoLevelWriter.h"
#include "DemoRoom.h"
#include "KMiscTools.h"
#include "LevelContentWriter.h"
#include "LevelFiles.h"
#include "animation/Path.h"
#include "animation/SplinePoint.h"
#include "data/Paths.h"
#include "data/XmlElement.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "world/ElementGooStart.h"
#include "world/ElementPath.h"
#include "world/ElementWall.h"
#include "world/ElementWater.h"
#include "world/shapes/ShapeDefs.h"

namespace fs = std::filesystem;

namespace DemoLevelPieces {

namespace {

// The folder comes from the Paths singleton, so the path is right only once pointAtTree has set
// the tree.
std::string levelsFile(const std::string &level, const char *ending) {
  return Paths::getInstance()->getLevelsFolder() + level + ending;
}

} // namespace

XmlElement layerRow(const std::string &name, bool sortedDraw, bool drawAbove, double parallaxX, double parallaxY,
                    bool horizontalLock) {
  XmlElement layer("layer");
  layer.setString("name", name);
  layer.setBool("sorteddraw", sortedDraw);
  layer.setBool("drawabove", drawAbove);
  layer.setDouble("parx", parallaxX);
  layer.setDouble("pary", parallaxY);
  layer.setBool("horlock", horizontalLock);
  return layer;
}

void addStart(XmlElement &layer, ElementGooStart &start) {
  XmlElement entry("goostart");
  start.writeXml(entry);
  layer.addChild(entry);
}

XmlElement roomLayerRow(int index) {
  const DemoRoom::LayerLook &l = DemoRoom::layerLook(index);
  return layerRow(l.name, l.sortedDraw, l.drawAbove, l.parallaxX, l.parallaxY, l.horizontalLock);
}

// The index is not checked and has to lie in 0 to kSeaLayers - 1. Only the last layer is marked to
// draw above.
XmlElement seaLayerRow(int index) {
  const char *names[kSeaLayers] = {"back", "characters", "front"};
  return layerRow(names[index], true, index == kSeaLayers - 1, 1.0, 1.0, false);
}

void setEdges(XmlElement &root, double left, double top, double right, double bottom) {
  root.setDouble("edgeleft", left);
  root.setDouble("edgetop", top);
  root.setDouble("edgeright", right);
  root.setDouble("edgebottom", bottom);
}

void setBackground(XmlElement &root, double red, double green, double blue) {
  root.setBool("hasbackgroundcolour", true);
  root.setDouble("backgroundr", red);
  root.setDouble("backgroundg", green);
  root.setDouble("backgroundb", blue);
}

// The water passes are given as plain layer numbers, while the play layer follows DemoRoom. Adding
// or reordering room layers therefore means revising 3, 4 and 7 by hand.
void setRoomOrder(XmlElement &root) {
  root.setDouble("growthrate", 0.5);
  root.setBool("usetopdownufo", false);
  root.setInt("characterlayernum", DemoRoom::kPlayLayer);
  root.setInt("drawfarbackwaterafterlayer", 3);
  root.setInt("drawbackwaterafterlayer", 4);
  root.setInt("drawfrontwaterafterlayer", 7);
}

// Sets the engine's base path, which has to end in a slash: "out/tree" becomes "out/tree/", while
// an empty folder stays empty.
void pointAtTree(const std::string &baseFolder) {
  std::string base = baseFolder;
  if (!base.empty() && base.back() != '/')
    base += '/';
  KMiscTools::initialize();
  KMiscTools::setBasePath(base.c_str());
  // Dropped after the base path changes, so that folders worked out for an earlier tree are not
  // used for this one.
  Paths::deleteInstance();
}

// Also lets go of registries filled earlier, so that definitions from another tree are not found
// in this one.
void openTree(const std::string &baseFolder) {
  pointAtTree(baseFolder);
  LevelFiles::releaseRegistries();
}

// Turns edges into the centre and size that elements use: wall(-100, 0, 300, 50) is centred at
// (100, 25) and measures 400 by 50. Y grows downwards, so left must be less than right and top
// less than bottom, or the sizes turn negative. The collision shape takes the same size and has to
// change with it.
boost::shared_ptr<ElementWall> wall(double left, double top, double right, double bottom) {
  boost::shared_ptr<ElementWall> w = boost::make_shared<ElementWall>();
  w->setPosition(Point2D((left + right) * 0.5, (top + bottom) * 0.5));
  w->setWidth(right - left);
  w->setHeight(bottom - top);
  w->setWallType(ElementWall::EVERYTHING);
  w->getShapes()->addShape(LevelFiles::boxShape(right - left, bottom - top));
  return w;
}

// The position and size cover the level proper, while the two corners reach `margin` further at
// the sides. With edges at -1000 and 1000 and a margin of 400, the width is 2000 but the corners
// lie at -1400 and 1400.
boost::shared_ptr<ElementWater> seaWater(double left, double right, double surface, double bottom, double margin,
                                         double skyGradient, double depthGradient, int style) {
  boost::shared_ptr<ElementWater> water = boost::make_shared<ElementWater>();
  water->setName("sea");
  water->setPosition(Point2D((left + right) / 2, (surface + bottom) / 2));
  water->setWidth(right - left);
  water->setHeight(bottom - surface);
  water->setCorner1At(Point2D(left - margin, surface));
  water->setCorner2At(Point2D(right + margin, bottom));
  water->setSkyGradient(true);
  water->setSkyGradientHeight(skyGradient);
  water->setDepthGradient(true);
  water->setDepthGradientHeight(depthGradient);
  water->setSurface(true);
  water->setPerspectiveSurface(true);
  water->setSoftEdges(true);
  water->setWaveStrength(1.0);
  water->setDriftSize(1.0);
  water->setFoamLineScale(1.0f);
  water->setBackLightRays(true);
  water->setFrontLightRays(true);
  water->setStyle(style);
  return water;
}

// Keeps the order and any repeats, so a definition placed twice is listed twice.
std::vector<std::string> definitions(const std::vector<Placed> &placed) {
  std::vector<std::string> names;
  for (const Placed &p : placed)
    names.push_back(p.definition);
  return names;
}

Elements::Elements(std::string level, std::vector<std::string> &errors) : m_level(std::move(level)), m_errors(errors) {}

// The order of calls sets the priorities, in steps of ten, replacing any priority the element had.
// The shared pointer kept here is what holds the element alive for list.
void Elements::add(const boost::shared_ptr<Element> &element) {
  element->setPriority(m_priority);
  m_priority += 10;
  m_elements.push_back(element);
}

void Elements::wall(double left, double top, double right, double bottom) {
  // The namespace is spelled out because the member of the same name hides the free function.
  add(DemoLevelPieces::wall(left, top, right, bottom));
}

// Works on a clone, so the registry's prototype keeps its own area and name. A missing definition
// is recorded in `errors` and gives null, which callers must check. Position and priority are left
// to the caller.
boost::shared_ptr<ElementEntity> copyOf(const std::string &level, const std::string &definition,
                                        const std::string &instance, double area, std::vector<std::string> &errors) {
  boost::shared_ptr<ElementEntity> prototype = ElementEntityDefs::getInstance()->find(definition);
  if (!prototype) {
    LevelFiles::fail(errors, level + ": no entity definition " + definition);
    return nullptr;
  }
  boost::shared_ptr<ElementEntity> e = prototype->cloneShared();
  e->setInstanceName(instance);
  e->setArea(area);
  e->setDisplayArea(area);
  // Comes after the areas are set, and before place reads the height to stand the entity on the
  // ground.
  e->recalcSize();
  e->resetGrowth();
  return e;
}


// The handles are a third of the way long, so they fall on the line itself: from (0, 0) to (300,
// 150) they are (100, 50), and the inner ones end at (100, 50) and (200, 100).
boost::shared_ptr<ElementPath> straightPath(const char *name, double x1, double y1, double x2, double y2) {
  PGUI::Path spline;
  const Point2D handle((x2 - x1) / 3.0, (y2 - y1) / 3.0);
  spline.addPoint(PGUI::SplinePoint(Point2D(x1, y1), Point2D(-handle.x, -handle.y), handle));
  spline.addPoint(PGUI::SplinePoint(Point2D(x2, y2), Point2D(-handle.x, -handle.y), handle));
  XmlElement record("path");
  record.setString("name", name);
  record.setDouble("posx", (x1 + x2) * 0.5);
  record.setDouble("posy", (y1 + y2) * 0.5);
  // The extra unit keeps a level or upright path from having a size of zero.
  record.setDouble("width", std::fabs(x2 - x1) + 1.0);
  record.setDouble("height", std::fabs(y2 - y1) + 1.0);
  XmlElement points("path");
  spline.writeXml(points);
  record.addChild(points);
  boost::shared_ptr<ElementPath> path = boost::make_shared<ElementPath>();
  path->readXml(record);
  return path;
}


// Here y is the centre as given; only place can set an entity on the ground.
bool Elements::entity(const std::string &definition, const std::string &instance, double x, double y, double area) {
  boost::shared_ptr<ElementEntity> e = copyOf(m_level, definition, instance, area, m_errors);
  if (!e)
    return false;
  e->setPosition(Point2D(x, y));
  add(e);
  return true;
}

// A missing definition is skipped and the rest are still placed, but the result is then false.
bool Elements::place(const std::vector<Placed> &placed, bool numbered) {
  bool ok = true;
  int number = 0;
  for (const Placed &p : placed) {
    // The number counts along the whole list, not per definition: "a", "b", "a" become "a_1",
    // "b_2", "a_3". A skipped entry still uses up its number. Unnumbered, entries of the same
    // definition share one instance name.
    const std::string instance = numbered ? std::string(p.definition) + "_" + std::to_string(++number) : p.definition;
    boost::shared_ptr<ElementEntity> e = copyOf(m_level, p.definition, instance, p.area, m_errors);
    if (!e) {
      ok = false;
      continue;
    }
    // Its bottom on the ground, its centre on a whole unit.
    const double y = p.onGround ? std::floor(p.y - e->getHeight() * 0.5) : p.y;
    // With the ground at 500 and a height of 75, 462.5 is floored to 462, so the bottom sits at
    // 499.5: rounding may lift an entity by less than a unit but does not sink it.
    e->setPosition(Point2D(p.x, y));
    add(e);
  }
  return ok;
}

// The pointers are borrowed and hold only as long as this object keeps its elements.
std::vector<Element *> Elements::list() const {
  std::vector<Element *> elements;
  for (const boost::shared_ptr<Element> &element : m_elements)
    elements.push_back(element.get());
  return elements;
}

// Everything goes into the play layer and the others are written empty, so that the content has as
// many layers as the settings. playLayer must be below layerCount.
bool Elements::save(int layerCount, int playLayer) {
  std::vector<std::vector<Element *>> layers((size_t)layerCount);
  layers[(size_t)playLayer] = list();
  const std::string path = levelsFile(m_level, ".bin");
  // A folder that can't be made needs no report of its own, as the write below then fails and is
  // recorded.
  std::error_code ignored;
  fs::create_directories(fs::path(path).parent_path(), ignored);
  if (writeLevelContent(path, DemoLevelWriter::kContentVersion, layers))
    return true;
  LevelFiles::fail(m_errors, "cannot write " + path);
  return false;
}

namespace {

boost::shared_ptr<ElementGooStart> startOf(const Start &start) {
  boost::shared_ptr<ElementGooStart> s = boost::make_shared<ElementGooStart>();
  s->setEntityType(start.entityType);
  s->setArea(start.area);
  s->setPosition(Point2D(start.x, start.y));
  s->setSinglePlayer(true);
  s->setPriority(5);
  return s;
}

bool saveAirSettings(const AirLevel &look, ElementGooStart &start, std::vector<std::string> &errors) {
  XmlElement root("level");
  root.setBool("sidescroll", true);
  root.setString("viewtype", "sidescrollair");
  root.setString("arttype", look.artType);
  root.setString("worldtype", look.worldType);
  root.setBool("hasshadows", true);
  root.setBool("hasairsky", true);
  root.setInt("skycolourtype", 1);
  root.setDouble("airskybottomworldy", look.bottom);
  // The middle of the sky is fixed while its ends follow the level, so it lies between them only
  // when the top is above -300 and the bottom below it.
  root.setDouble("airskymidworldy", -300.0);
  root.setDouble("airskytopworldy", look.top);
  setBackground(root, look.red, look.green, look.blue);
  setEdges(root, look.left, look.top, look.right, look.bottom);
  root.setDouble("growthrate", 0.1);
  root.setInt("characterlayernum", 0);
  XmlElement engine("elementengine");
  XmlElement layer = layerRow("characters", true, false, 1.0, 1.0, false);
  addStart(layer, start);
  engine.addChild(layer);
  root.addChild(engine);
  return LevelFiles::saveXml(root, levelsFile(look.name, ".xml"), errors);
}

bool saveSeaSettings(const SeaLevel &look, ElementGooStart &start, std::vector<std::string> &errors) {
  XmlElement root("level");
  root.setBool("sidescroll", true);
  root.setString("viewtype", "sidescrollwater");
  root.setString("arttype", look.artType);
  // The cast drops any fraction, while the water element keeps the exact surface: -250.5 is stored
  // here as -250.
  root.setInt("waterlevel", (int)look.surface);
  root.setString("worldtype", look.worldType);
  root.setBool("waterbutnowinspace", false);
  root.setBool("hasshadows", false);
  setEdges(root, look.left, look.surface - 1200, look.right, look.bottom);
  root.setDouble("growthrate", 0.1);
  // The sea's back passes go after the empty back layer, its front after
  // the characters.
  root.setInt("characterlayernum", kSeaPlay);
  root.setInt("drawfarbackwaterafterlayer", 0);
  root.setInt("drawbackwaterafterlayer", 0);
  root.setBool("hasdrawfrontwaterfadeafterlayer", true);
  root.setInt("drawfrontwaterfadeafterlayer", 0);
  root.setInt("drawfrontwaterafterlayer", kSeaPlay);
  XmlElement engine("elementengine");
  for (int i = 0; i < kSeaLayers; ++i) {
    XmlElement layer = seaLayerRow(i);
    if (i == kSeaPlay)
      addStart(layer, start);
    engine.addChild(layer);
  }
  root.addChild(engine);
  return LevelFiles::saveXml(root, levelsFile(look.name, ".xml"), errors);
}

bool saveTopDownSettings(const TopDownLevel &look, std::vector<std::string> &errors) {
  XmlElement root("level");
  root.setBool("sidescroll", false);
  root.setString("viewtype", "topdown");
  root.setString("arttype", "cell");
  root.setString("worldtype", look.worldType);
  root.setInt("waterlevel", 10000);
  root.setBool("hasshadows", true);
  setBackground(root, look.red, look.green, look.blue);
  setEdges(root, look.left, look.top, look.right, look.bottom);
  setRoomOrder(root);
  XmlElement engine("elementengine");
  for (int i = 0; i < DemoRoom::kLayerCount; ++i) {
    XmlElement layer = roomLayerRow(i);
    if (i == DemoRoom::kPlayLayer) {
      // One start in the middle for a single player, and one 80 units to either side for the two
      // multiplayer places.
      const struct {
        double x;
        bool single, first, second;
      } kStarts[] = {{0, true, false, false}, {-80, false, true, false}, {80, false, false, true}};
      int priority = 5;
      for (const auto &s : kStarts) {
        ElementGooStart start;
        start.setEntityType(look.startEntityType);
        start.setArea(look.startArea);
        start.setPosition(Point2D(s.x, -100.0));
        start.setSinglePlayer(s.single);
        start.setMultiplayer1(s.first);
        start.setMultiplayer2(s.second);
        start.setPriority(priority++);
        addStart(layer, start);
      }
    }
    engine.addChild(layer);
  }
  root.addChild(engine);
  return LevelFiles::saveXml(root, levelsFile(look.subLevel, ".xml"), errors);
}

// The multi-level file, then the sub-level's elements, its settings and
// its content.
bool writeLevel(const std::string &baseFolder, const std::string &multiLevel, const LevelFiles::SubLevel &sub,
                const std::string &music, int layerCount, int playLayer, const std::function<void(Elements &)> &fill,
                const std::function<bool()> &saveSettings, std::vector<std::string> &errors) {
  // Has to come first, since the saves below look up their folders through the tree's paths.
  openTree(baseFolder);
  // The list may already hold errors from earlier levels, so only growth from here on counts
  // against this one.
  const size_t before = errors.size();
  bool ok = LevelFiles::saveMultiLevel(multiLevel, {sub}, errors, music);
  {
    // The inner block ends the elements' life before the registries that their prototypes came
    // from are released.
    Elements elements(sub.name, errors);
    fill(elements);
    // The call stands before `&& ok` so that it runs even after an earlier failure; the other way
    // round it would be skipped.
    ok = saveSettings() && ok;
    ok = elements.save(layerCount, playLayer) && ok;
  }
  LevelFiles::releaseRegistries();
  // `fill` returns nothing, so a missing definition shows only in the list: with 2 errors before
  // and 3 now the result is false, even if all the files were written.
  return ok && errors.size() == before;
}

LevelFiles::SubLevel startedAt(const char *name) {
  LevelFiles::SubLevel sub;
  sub.name = name;
  sub.gooToStart = true;
  return sub;
}

} // namespace

bool writeAirLevel(const std::string &baseFolder, const AirLevel &level, std::vector<std::string> &errors) {
  auto fill = [&](Elements &elements) {
    // The ground spans the level, and the side walls stand 100 units thick just outside its edges.
    // There is no wall along the top.
    elements.wall(level.left, level.ground, level.right, level.bottom);
    elements.wall(level.left - 100, level.top, level.left, level.bottom);
    elements.wall(level.right, level.top, level.right + 100, level.bottom);
    elements.place(level.placed, level.numbered);
  };
  // The start made here is a temporary that lives until the call returns, long enough to be
  // written.
  auto settings = [&] { return saveAirSettings(level, *startOf(level.start), errors); };
  return writeLevel(baseFolder, level.name, startedAt(level.name), "levelmusic_default", 1, 0, fill, settings, errors);
}

bool writeSeaLevel(const std::string &baseFolder, const SeaLevel &level, std::vector<std::string> &errors) {
  auto fill = [&](Elements &elements) {
    elements.add(seaWater(level.left, level.right, level.surface, level.bottom, 400, 1200.0, 1800.0, 0));
    elements.wall(level.left - 200, level.floor, level.right + 200, level.bottom + 200);
    // The side walls begin 1200 above the surface, the same height that saveSeaSettings gives as
    // the top edge; change both together.
    elements.wall(level.left - 200, level.surface - 1200, level.left, level.bottom);
    elements.wall(level.right, level.surface - 1200, level.right + 200, level.bottom);
    elements.place(level.placed, true);
  };
  auto settings = [&] {
    boost::shared_ptr<ElementGooStart> start = startOf(level.start);
    // The single-player start serves the first multiplayer place as well.
    start->setMultiplayer1(true);
    return saveSeaSettings(level, *start, errors);
  };
  return writeLevel(baseFolder, level.name, startedAt(level.name), "levelmusic_default", kSeaLayers, kSeaPlay, fill,
                    settings, errors);
}

// Adds no walls of its own: whatever the level holds comes from `fill`. The settings and content
// are named after the sub-level, the multi-level file after `multiLevel`.
bool writeTopDownLevel(const std::string &baseFolder, const TopDownLevel &level,
                       const std::function<void(Elements &)> &fill, std::vector<std::string> &errors) {
  LevelFiles::SubLevel sub;
  sub.name = level.subLevel;
  sub.triggerArea = level.triggerArea;
  return writeLevel(
      baseFolder, level.multiLevel, sub, level.music, DemoRoom::kLayerCount, DemoRoom::kPlayLayer, fill,
      [&] { return saveTopDownSettings(level, errors); }, errors);
}

} // namespace DemoLevelPieces
