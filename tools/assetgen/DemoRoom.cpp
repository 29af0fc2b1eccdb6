#include "DemoRoom.h"

#include "DemoLevels.h"
#include "LevelFiles.h"
#include "OfficeLevelPlacements.h"

#include <cfloat>
#include <cmath>
#include <initializer_list>
#include <utility>

#include <boost/make_shared.hpp>
#include <box2d/box2d.h>

#include "animation/Path.h"
#include "animation/SplinePoint.h"
#include "animation/VisualSource.h"
#include "data/XmlElement.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "entity/EntityLink.h"
#include "entity/control/ContVarMoveDirection.h"
#include "entity/control/ContVarPathFollow.h"
#include "entity/control/ContVarPointList.h"
#include "entity/control/ContVarRandomArea.h"
#include "entity/parts/EntityEmitter.h"
#include "maths/Colour.h"
#include "world/ElementDecoration.h"
#include "world/ElementDefinedArea.h"
#include "world/ElementGooStart.h"
#include "world/ElementPath.h"
#include "world/ElementPointList.h"
#include "world/ElementSnow.h"
#include "world/ElementWall.h"
#include "world/ElementWater.h"
#include "world/shapes/ShapeDefCircle.h"
#include "world/shapes/ShapeDefConPoly.h"
#include "world/shapes/ShapeDefs.h"

namespace {

// Far scenery scrolls slowly behind, the front layer a little faster.
const DemoRoom::LayerLook kLayers[] = {
    {"sky", false, false, 0.2, 0.3, true},
    {"far", true, false, 0.4, 0.5, false},
    {"back", true, false, 0.7, 0.8, false},
    {"backprops", true, false, 0.9, 0.95, false},
    {"behindwater", true, false, 1.0, 1.0, false},
    {"mid", true, false, 1.0, 1.0, false},
    {"props", true, false, 1.0, 1.0, false},
    {"characters", true, false, 1.0, 1.0, false},
    {"front", true, true, 1.15, 1.1, false},
};
static_assert(sizeof(kLayers) / sizeof(kLayers[0]) == DemoRoom::kLayerCount, "one look per layer");
const int kLayerCount = DemoRoom::kLayerCount;
const int kPlayLayer = DemoRoom::kPlayLayer;

// Floor tops, in level units (y grows downwards), and the basin sunk into
// the floor.
const double kFloorTop = DemoRoom::kFloorTop;
const double kShelfTop = 50.0;
const double kBasinLeft = 100.0, kBasinRight = 500.0, kBasinBottom = 420.0;

boost::shared_ptr<ShapeDef> polygon(std::initializer_list<Point2D> points) {
  boost::shared_ptr<ShapeDefConPoly> shape(new ShapeDefConPoly());
  for (const Point2D &p : points)
    shape->addPoint(p, true);
  return shape;
}

using LevelFiles::boxShape;

boost::shared_ptr<ShapeDef> discShape() {
  boost::shared_ptr<ShapeDefCircle> shape(new ShapeDefCircle());
  shape->setRadius(0.5);
  return shape;
}

// One sub-level's elements, layer by layer in file order. Every element of
// a layer gets its own priority, rising in that order, as an editor keeps
// them.
class RoomContent {
public:
  RoomContent(std::vector<std::vector<boost::shared_ptr<Element>>> &layers,
              std::vector<std::string> &missing)
      : m_layers(layers), m_missing(missing) {}

  template <class T> T &add(int layer, const boost::shared_ptr<T> &element) {
    element->setPriority(m_nextPriority[layer]);
    m_nextPriority[layer] += 10;
    m_layers[layer].push_back(element);
    return *element;
  }

  template <class T>
  T &rect(int layer, double left, double top, double right, double bottom) {
    boost::shared_ptr<T> element = boost::make_shared<T>();
    element->setPosition(Point2D((left + right) * 0.5, (top + bottom) * 0.5));
    element->setWidth(right - left);
    element->setHeight(bottom - top);
    return add(layer, element);
  }

  void wall(double left, double top, double right, double bottom, int type) {
    ElementWall &wall = rect<ElementWall>(kPlayLayer, left, top, right, bottom);
    wall.setWallType(type);
    wall.getShapes()->addShape(boxShape(right - left, bottom - top));
  }

  // Stands on the ground at y, a whole unit as the record keeps it.
  ElementEntity &creature(const std::string &definition, const std::string &instance, double x,
                          double ground, double area) {
    boost::shared_ptr<ElementEntity> prototype = ElementEntityDefs::getInstance()->find(definition);
    boost::shared_ptr<ElementEntity> entity =
        prototype ? prototype->cloneShared() : boost::make_shared<ElementEntity>();
    if (!prototype)
      m_missing.push_back("no entity definition " + definition);
    entity->setInstanceName(instance);
    entity->setArea(area);
    entity->setDisplayArea(area);
    entity->recalcSize();
    entity->resetGrowth();
    entity->setPosition(Point2D(x, std::floor(ground - entity->getHeight() * 0.5)));
    return add(kPlayLayer, entity);
  }

  ElementDecoration &picture(int layer, const char *cell, double x, double y, double width) {
    boost::shared_ptr<ElementDecoration> decoration = boost::make_shared<ElementDecoration>();
    decoration->setPictureByName(cell);
    if (!decoration->getPicture())
      m_missing.push_back(std::string("no picture ") + cell);
    return place(layer, decoration, x, y, width);
  }

  // Through a sprite with its edges cut off.
  ElementDecoration &croppedPicture(int layer, const char *cell, double x, double y, double width,
                                    int left, int top, int right, int bottom) {
    boost::shared_ptr<ElementDecoration> decoration = boost::make_shared<ElementDecoration>();
    decoration->setPictureByName(cell);
    decoration->setClip(left, top, right, bottom);
    decoration->setPicture(decoration->getPicture());
    if (!decoration->getSprite())
      m_missing.push_back(std::string("no cropped picture ") + cell);
    return place(layer, decoration, x, y, width);
  }

  ElementDecoration &animation(int layer, const char *name, double x, double y, double width) {
    boost::shared_ptr<ElementDecoration> decoration = boost::make_shared<ElementDecoration>();
    decoration->setAnimationByName(name);
    if (decoration->getVisualSource().kind != VisualSource::KIND_ANIMATION)
      m_missing.push_back(std::string("no animation ") + name);
    return place(layer, decoration, x, y, width);
  }

private:
  ElementDecoration &place(int layer, const boost::shared_ptr<ElementDecoration> &decoration,
                           double x, double y, double width) {
    decoration->setPosition(Point2D(x, y));
    decoration->setWidth(width);
    decoration->useNaturalHeight();
    return add(layer, decoration);
  }

  std::vector<std::vector<boost::shared_ptr<Element>>> &m_layers;
  std::vector<std::string> &m_missing;
  std::vector<int> m_nextPriority = std::vector<int>(kLayerCount, 10);
};

void buildWalls(RoomContent &room) {
  // A floor on both sides of a sunken basin, side walls, a ceiling that
  // only the edge-bound stop at, a shelf, a boulder and a pane that keeps
  // the player out of the far corner.
  const double left = DemoRoom::kLeft, right = DemoRoom::kRight;
  const double top = DemoRoom::kTop, bottom = DemoRoom::kBottom;
  room.wall(left, kFloorTop, kBasinLeft, bottom, ElementWall::EVERYTHING);
  room.wall(kBasinLeft, kBasinBottom, kBasinRight, bottom, ElementWall::EVERYTHING);
  room.wall(kBasinRight, kFloorTop, right, bottom, ElementWall::EVERYTHING);
  room.wall(left - 50, top, left, kFloorTop, ElementWall::EVERYTHING);
  room.wall(right, top, right + 50, kFloorTop, ElementWall::EVERYTHING);
  room.wall(left - 50, top - 50, right + 50, top, ElementWall::EDGE);
  room.wall(-600, kShelfTop, -300, kShelfTop + 20, ElementWall::EVERYTHING);
  room.wall(700, 100, 710, kFloorTop, ElementWall::GOO_ONLY);
  ElementWall &boulder = room.rect<ElementWall>(kPlayLayer, -120, 260, -80, kFloorTop);
  boulder.getShapes()->addShape(discShape());
}

void buildGround(RoomContent &room) {
  // Snow on the left floor with a bare patch in it.
  ElementSnow &snow = room.rect<ElementSnow>(kPlayLayer, -750, kFloorTop - 20, -350, kFloorTop + 20);
  snow.getShapes()->addShape(boxShape(400, 40));
  ElementSnow &bare = room.rect<ElementSnow>(kPlayLayer, -580, kFloorTop - 30, -520, kFloorTop + 30);
  bare.setSnowType(ElementSnow::UNCOVERED);
  bare.getShapes()->addShape(discShape());

  // Where creatures wander: the room's air above the floor and the basin.
  ElementDefinedArea &roomArea = room.rect<ElementDefinedArea>(kPlayLayer, -750, -100, 50, 200);
  roomArea.setName("room_area");
  roomArea.getShapes()->addShape(boxShape(800, 300));
  ElementDefinedArea &basinArea = room.rect<ElementDefinedArea>(
      kPlayLayer, kBasinLeft, DemoRoom::kWaterSurface, kBasinRight, kBasinBottom);
  basinArea.setName("basin_area");
  basinArea.getShapes()->addShape(polygon({Point2D(-0.45, 0), Point2D(-0.3, -0.12), Point2D(0.3, -0.12),
                                           Point2D(0.45, 0), Point2D(0.3, 0.12), Point2D(-0.3, 0.12)}));

  // A walk along the left floor, a little above it. The element takes its
  // spline only through a reader; its XML form is the plainest.
  ElementPath &walk = room.rect<ElementPath>(kPlayLayer, -720, kFloorTop - 60, 20, kFloorTop - 20);
  PGUI::Path spline;
  spline.addPoint(PGUI::SplinePoint(Point2D(-700, kFloorTop - 30), Point2D(-60, 0), Point2D(60, 0)));
  spline.addPoint(PGUI::SplinePoint(Point2D(-350, kFloorTop - 50), Point2D(-80, 0), Point2D(80, 0)));
  spline.addPoint(PGUI::SplinePoint(Point2D(0, kFloorTop - 30), Point2D(-60, 0), Point2D(60, 0)));
  XmlElement record("path");
  record.setString("name", "floor_path");
  record.setDouble("posx", walk.getX());
  record.setDouble("posy", walk.getY());
  record.setDouble("width", walk.getWidth());
  record.setDouble("height", walk.getHeight());
  XmlElement points("path");
  spline.writeXml(points);
  record.addChild(points);
  walk.readXml(record);

  ElementPointList &shelf = room.rect<ElementPointList>(kPlayLayer, -560, kShelfTop - 40, -340, kShelfTop);
  shelf.setName("shelf_points");
  for (double x : {-550.0, -450.0, -350.0})
    shelf.addPoint(Point2D(x, kShelfTop - 20));
  ElementPointList &right = room.rect<ElementPointList>(kPlayLayer, 540, kFloorTop - 40, 780, kFloorTop);
  right.setName("floor_points");
  for (double x : {550.0, 660.0, 770.0})
    right.addPoint(Point2D(x, kFloorTop - 20));

  // The basin, full to a little below the floor.
  ElementWater &water = room.rect<ElementWater>(kPlayLayer, kBasinLeft, DemoRoom::kWaterSurface,
                                                kBasinRight, kBasinBottom);
  water.setName("basin_water");
  water.setCorner1(Point2D(-water.getWidth() * 0.5, -water.getHeight() * 0.5));
  water.setCorner2(Point2D(water.getWidth() * 0.5, water.getHeight() * 0.5));
  // The room keeps its own sky: a basin's sky gradient would paint the
  // whole view's sky in the water's colours.
  water.setSkyGradient(false);
  water.setDepthGradient(true);
  water.setDepthGradientHeight(300.0);
  water.setSoftEdges(true);
  water.setWaveStrength(0.6);
  water.setFoamLineScale(0.75f);
  water.setFrontLightRays(true);
  water.setStyle(2);
  water.setPoolBit(0, false);
}

ContVarPointList *rightFloorRound() {
  ContVarPointList *round = new ContVarPointList();
  round->pointListName = "floor_points";
  round->maxSpeed = 1.5;
  round->stopTimeAtEachPoint = 0.5;
  return round;
}

void buildCreatures(RoomContent &room) {
  // A worker on the left floor with every record a placed creature can
  // carry: four movement records, a tinted cell, a mirror with margins and
  // a place in its boss's link group.
  ElementEntity &worker = room.creature("office_worker_base", "worker_1", -250, kFloorTop, 2500);
  ContVarMoveDirection *drift = new ContVarMoveDirection();
  drift->direction = 180.0;
  drift->directionVariation = 20.0;
  drift->changeDirectionMinPeriod = 2.0;
  drift->changeDirectionMaxPeriod = 4.5;
  worker.setMoveDirectionVars(drift);
  ContVarPathFollow *walk = new ContVarPathFollow();
  walk->pathName = "floor_path";
  walk->loop = true;
  walk->type = 1;
  walk->aimAhead = 1.5;
  walk->priority = 0.7;
  worker.setPathFollowVars(walk);
  ContVarPointList *shelf = new ContVarPointList();
  shelf->pointListName = "shelf_points";
  shelf->type = 1;
  shelf->doAtEnd = 1;
  shelf->randomPrioritizeCloserElements = 0.4;
  shelf->sequentialStartingPoint = -1;
  worker.setPointListVars(shelf);
  ContVarRandomArea *wander = new ContVarRandomArea();
  wander->definedAreaName = "room_area";
  wander->rpre = 0.8;
  wander->first = true;
  worker.setRandomAreaVars(wander);
  worker.setCellColours(0, Colour("3a6ea5"));
  worker.setCellColours(2, Colour("f2c9a0"));
  worker.setCellColourIndex(0);
  worker.setFlipY(true);
  worker.setClips(4, 0, 6, 0);
  worker.setLinkGroup(boost::make_shared<EntityLink>("boss_1"));

  // The guard (the workers' boss) counts for more and carries on into the
  // next room.
  ElementEntity &boss = room.creature("security_guard_base", "boss_1", -330, kFloorTop, 4000);
  boss.setSpecial(1);
  boss.setTransitionLevels(2);
  boss.setPointMultFixed(true);
  boss.setPointMult(2.5);

  ElementEntity &car = room.creature("pc_car_color2_1", "car_1", 20, kFloorTop, 5000);
  car.setInitialVelocity(-1.5);
  car.setInitialVelocityY(0.25);
  car.setAngle(-3.5);
  ElementEntity &tack = room.creature("thumb_tack_pointy_default", "tack_1", -400, kShelfTop, 100);
  tack.setAngle(12.25);
  // On the floor beside the starts, a tack too big for a new player to eat:
  // it pricks the player instead.
  room.creature("thumb_tack_pointy_default", "tack_floor", -600, kFloorTop, 400);
  ElementEntity &gold = room.creature("pc_ant_color1_1", "gold_1", -520, kShelfTop, 150);
  gold.setInitialAngularVelocity(45.5);
  gold.setColour(Colour(1.0f, 0.85f, 0.3f, 0.9f));
  ContVarRandomArea *roam = new ContVarRandomArea();
  roam->definedAreaName = "room_area";
  gold.setRandomAreaVars(roam);

  // A spawner of ants on the right floor: it takes over the two placed
  // there, which match it, and emits more while the player is big enough.
  ElementEntity &spawner = room.creature("pc_ant_base", "clip_spawner", 650, kFloorTop, 150);
  spawner.setPointListVars(rightFloorRound());
  boost::shared_ptr<EntityEmitter> emitter(new EntityEmitter(&spawner));
  EntityEmitter::Settings settings;
  settings.minSizeMult = 0.8;
  settings.maxSizeMult = 1.25;
  settings.emitWidth = 200.0;
  settings.redRange = 0.05;
  settings.initialAngleRange = 30.0;
  settings.emitMinPeriod = 3.0;
  settings.emitMaxPeriod = 6.0;
  settings.priorityRange = 2;
  settings.maxEntities = 5;
  settings.autoLink = true;
  settings.hasMinPlayerAreaToEmit = true;
  settings.minPlayerAreaToEmit = 200.0;
  emitter->setSettings(settings);
  spawner.setEmitter(emitter);
  const std::pair<const char *, double> clips[] = {{"clip_a", 580}, {"clip_b", 740}};
  for (const auto &clip : clips)
    room.creature("pc_ant_base", clip.first, clip.second, kFloorTop, 150)
        .setPointListVars(rightFloorRound());
}

void buildScenery(RoomContent &room) {
  // Clouds in the sky, one long haze stretched flat, filing cabinets along
  // the back wall, a plant cut off by the left wall, two idle blobs of one
  // animation at play depth, a plant and a blob among the props, and a shade
  // across the front.
  room.picture(0, "scenery_cloud", -400, -450, 300);
  room.picture(0, "scenery_cloud", 250, -500, 220);
  ElementDecoration &haze = room.picture(1, "scenery_cloud", 0, -250, 1200);
  haze.scaleHeight(0.4);
  haze.setColour(Colour(0.85f, 0.9f, 1.0f, 0.5f));
  for (double x : {-150.0, 420.0}) {
    ElementDecoration &cabinet = room.picture(2, "scenery_cabinet", x, 190, 70);
    cabinet.setColour(Colour(0.75f, 0.8f, 0.9f, 1.0f));
  }
  ElementDecoration &cut = room.croppedPicture(3, "scenery_plant", -770, 250, 80, 16, 0, 0, 0);
  cut.setAngle(-2.0);
  room.animation(5, "blobidle", -100, kShelfTop - 30, 60);
  room.animation(5, "blobidle", 600, kFloorTop - 30, 60).setFlipX(true);
  room.picture(6, "scenery_plant", 770, kFloorTop - 32, 48).setFlipX(true);
  ElementDecoration &resting = room.picture(6, "blob0", -330, kShelfTop - 20, 40);
  resting.setFlipY(true);
  resting.setAngle(180.0);
  ElementDecoration &front = room.picture(8, "shadow_long", -200, 440, 700);
  front.setColour(Colour(0.0f, 0.0f, 0.0f, 0.5f));
}

// The single-player start on the left floor and one for each of two players.
struct Start {
  double x;
  bool single, first, second;
};
const Start kStarts[] = {{-720, true, false, false}, {-760, false, true, false}, {-680, false, false, true}};
// The paperclip ball, the office world's player.
const int kStartEntityType = 12;
const double kStartArea = 300.0;

double heightAtArea(const std::string &definition, double area) {
  boost::shared_ptr<ElementEntity> prototype = ElementEntityDefs::getInstance()->find(definition);
  if (!prototype)
    return 0.0;
  boost::shared_ptr<ElementEntity> creature = prototype->cloneShared();
  creature->setArea(area);
  creature->recalcSize();
  return creature->getHeight();
}

// The height of the body the engine builds for the creature (a small
// creature gets its small shape), which is what must pass a gap; its look
// may be taller. 0 without a body.
double bodyHeight(const boost::shared_ptr<ElementEntity> &creature) {
  const double levelUnitsPerMetre = 1.0 / 0.03;
  boost::shared_ptr<b2World> world = boost::make_shared<b2World>(b2Vec2(0.0f, 0.0f));
  creature->setWorld(world, creature);
  creature->createBody();
  b2Body *body = creature->getBody();
  if (!body)
    return 0.0;
  float top = FLT_MAX, bottom = -FLT_MAX;
  for (b2Fixture *fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    if (fixture->IsSensor())
      continue;
    for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
      b2AABB box;
      fixture->GetShape()->ComputeAABB(&box, body->GetTransform(), child);
      top = std::fmin(top, box.lowerBound.y);
      bottom = std::fmax(bottom, box.upperBound.y);
    }
  }
  creature->destroyPhysicsBody();
  return bottom > top ? (bottom - top) * levelUnitsPerMetre : 0.0;
}

// The paperclips of the crowded room hang in rows in its air, each on its
// own spot, until the room holds the bench's count of entities.
void buildCrowd(RoomContent &room, const std::vector<std::vector<boost::shared_ptr<Element>>> &layers) {
  size_t entities = 0;
  for (const auto &layer : layers)
    for (const boost::shared_ptr<Element> &element : layer)
      if (element->getElementType() == Element::TYPE_ENTITY)
        ++entities;
  const int columns = 30;
  for (size_t i = 0; entities < DemoLevels::kBenchEntityCount; ++i, ++entities) {
    const double x = DemoRoom::kLeft + 50.0 + (double)(i % columns) * 50.0;
    const double ground = -450.0 + (double)(i / columns) * 60.0;
    room.creature("paperclip_base", "crowd_" + std::to_string(i), x, ground, 150);
  }
}

} // namespace

const DemoRoom::LayerLook &DemoRoom::layerLook(int index) { return kLayers[index]; }

double DemoRoom::getGapTop() const { return std::floor(kFloorTop - m_playerBodyHeight * 0.9); }

DemoRoom::DemoRoom(Variant variant) : m_layers(kLayerCount) {
  RoomContent room(m_layers, m_missing);
  buildWalls(room);
  buildGround(room);
  if (variant == OFFICE_VARIANTS)
    for (const OfficePlacement &p : officeLevelPlacements())
      room.creature(p.definition, p.instance, p.x, p.onShelf ? kShelfTop : kFloorTop, p.area);
  else
    buildCreatures(room);
  buildScenery(room);

  // The player is made from the start's creature at the start's area. The
  // starts take the play layer's first priorities, below its elements.
  const std::string player = playerEntityDefinitionName(kStartEntityType);
  const double playerHeight = heightAtArea(player, kStartArea);
  if (playerHeight <= 0.0)
    m_missing.push_back("no entity definition " + player);
  if (variant == CROWD)
    buildCrowd(room, m_layers);
  int priority = 5;
  for (const Start &s : kStarts) {
    boost::shared_ptr<ElementGooStart> start = boost::make_shared<ElementGooStart>();
    start->setEntityType(kStartEntityType);
    start->setArea(kStartArea);
    start->setPosition(Point2D(s.x, std::floor(kFloorTop - playerHeight * 0.5)));
    start->setSinglePlayer(s.single);
    start->setMultiplayer1(s.first);
    start->setMultiplayer2(s.second);
    start->setPriority(priority++);
    m_starts.push_back(start);
  }
  // The player as the level start makes it: the start's width, the size
  // from that width.
  if (boost::shared_ptr<ElementEntity> prototype = ElementEntityDefs::getInstance()->find(player)) {
    boost::shared_ptr<ElementEntity> creature = prototype->cloneShared();
    creature->setWidth(m_starts.front()->getWidth());
    creature->setSizeFromWidth();
    m_playerHeight = creature->getHeight();
    m_playerBodyHeight = bodyHeight(creature);
    if (m_playerBodyHeight <= 0.0)
      m_missing.push_back("no body for " + player);
  }
  if (variant == GAP)
    room.wall(kGapLeft, kTop, kGapRight, getGapTop(), ElementWall::EVERYTHING);
}

std::vector<std::vector<Element *>> DemoRoom::getLayers() const {
  std::vector<std::vector<Element *>> layers(kLayerCount);
  for (int i = 0; i < kLayerCount; ++i)
    for (const boost::shared_ptr<Element> &element : m_layers[i])
      layers[i].push_back(element.get());
  return layers;
}
