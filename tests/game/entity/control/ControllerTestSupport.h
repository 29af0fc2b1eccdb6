#pragma once

// Two fixtures over the engine's real Box2D world.
//
// ControllerFixture: entities with real bodies, a level holding the named
// paths, point lists and areas they are sent along, and the builders of
// those elements.
//
// ControllerWorld: a level owning an element engine of two layers, a play
// screen whose play time the test sets, walls and round creatures without
// damping. The test moves time itself: physicsStep advances the world by one
// simulation step and brings each creature's position and angle to its
// body, without running the elements' own updates; frame plays whole frames
// (the engine's update, so each entity chooses its driver and steers) and
// moves the play clock with them.

#include "game/entity/EntityWorldTestSupport.h"

#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>
#include <box2d/box2d.h>

#include "animation/Path.h"
#include "data/DebugLog.h"
#include "data/Paths.h"
#include "data/XmlElement.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "entity/ElementEntityRefVarsManager.h"
#include "entity/EntityAICategories.h"
#include "entity/control/EntityController.h"
#include "graphics/Shapes.h"
#include "play/GameWindow.h"
#include "world/SubLevelGlobals.h"
#include "world/BodyOwner.h"
#include "world/ElementDefinedArea.h"
#include "world/ElementPath.h"
#include "world/ElementPointList.h"
#include "world/ElementWall.h"
#include "world/Level.h"
#include "world/shapes/ShapeDefCircle.h"
#include "world/shapes/ShapeDefConPoly.h"
#include "world/shapes/ShapeDefs.h"

class ControllerFixture : public EntityWorldFixture {
protected:
  void SetUp() override {
    EntityWorldFixture::SetUp();
    level = new Level();
  }
  void TearDown() override {
    delete level;
    EntityWorldFixture::TearDown();
  }

  // A dynamic entity of that width: its diameter is the width and its body
  // one circle of it, without damping, in the engine's world and the level.
  boost::shared_ptr<ElementEntity> entity(double x, double y, double width = 50.0,
                                          bool inWorld = true) {
    boost::shared_ptr<ElementEntity> e = makeRoundEntity(x, y, width);
    e->setLevel(level);
    if (inWorld)
      add(e);
    return e;
  }

  // A named path through the points with straight segments (no handles).
  boost::shared_ptr<ElementPath> path(const std::string &name, std::vector<Point2D> points) {
    PGUI::Path spline;
    for (const Point2D &p : points)
      spline.addPoint(PGUI::SplinePoint(p, Point2D(), Point2D()));
    XmlElement holder("path");
    spline.writeXml(holder);
    XmlElement record("pathelement");
    if (points.size() > 0)
      record.addChild(holder);
    boost::shared_ptr<ElementPath> element = boost::make_shared<ElementPath>();
    element->readXml(record);
    element->setName(name);
    level->getPaths().push_back(element);
    return element;
  }

  boost::shared_ptr<ElementPointList> pointList(const std::string &name,
                                                std::vector<Point2D> points) {
    boost::shared_ptr<ElementPointList> list = boost::make_shared<ElementPointList>();
    list->setName(name);
    for (const Point2D &p : points)
      list->addPoint(p);
    level->getPointLists().push_back(list);
    return list;
  }

  // A square area of that side around the centre.
  boost::shared_ptr<ElementDefinedArea> area(const std::string &name, const Point2D &centre,
                                             double side) {
    boost::shared_ptr<ElementDefinedArea> a = boost::make_shared<ElementDefinedArea>();
    a->setName(name);
    a->setPosition(centre);
    a->setWidth(side);
    a->setHeight(side);
    boost::shared_ptr<ShapeDefConPoly> square = boost::make_shared<ShapeDefConPoly>();
    for (const Point2D &p : {Point2D(-0.5, -0.5), Point2D(0.5, -0.5), Point2D(0.5, 0.5),
                             Point2D(-0.5, 0.5)})
      square->addPoint(p, true);
    a->getShapes()->addShape(square);
    level->getDefinedAreas().push_back(a);
    return a;
  }

  // One frame of the driver: its update, the world's step and the body's
  // place read back into the entity.
  void drive(ElementEntity &e, EntityController &driver, int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      driver.update();
      engine->getWorld()->Step(static_cast<float>(g_stepTime), 8, 3);
      readBack(e);
    }
  }
  static void readBack(ElementEntity &e) {
    if (!e.getBody())
      return;
    e.setPosition(e.getBodyCentre());
    const double a = -e.getBody()->GetAngle() * 57.29577951308232;
    e.setAngle(a - std::floor(a / 360.0) * 360.0);
  }
  // Puts the body (and the entity) at a point, still.
  static void placeBody(ElementEntity &e, const Point2D &p, double angle = 0.0) {
    e.getBody()->SetTransform(b2Vec2(float(p.x * 0.03), float(p.y * 0.03)),
                              float(-angle * 0.017453292519944444));
    e.getBody()->SetLinearVelocity(b2Vec2(0, 0));
    e.getBody()->SetAngularVelocity(0);
    e.setPosition(p);
    e.setAngle(angle);
  }
  static double speedOf(const ElementEntity &e) {
    const Point2D v = e.getLinearVelocity();
    return std::sqrt(v.x * v.x + v.y * v.y);
  }

  Level *level = nullptr;
};

// A play screen whose clock the test moves.
class PlayClock : public GameWindow {
public:
  void advance(double seconds) { m_playTime += seconds; }
};

class ControllerWorld : public EngineFixture {
protected:
  void SetUp() override {
    EngineFixture::SetUp();
    DebugLog::deleteInstance();
    SubLevelGlobals::reset();
    engine->addLayer();
    level = new Level();
    level->setElementEngine(engine);
    engine->setLevel(level);
    clock.reset(new PlayClock());
  }
  void TearDown() override {
    clock.reset();
    creatures.clear();
    delete level; // deletes the engine
    engine = nullptr;
    Shapes::getInstance()->clearDelayedShapes();
    ElementEntityDefs::deleteInstance();
    EatenEntityDefs::deleteInstance();
    EntityAICategories::deleteInstance();
    ElementEntityRefVarsManager::deleteInstance();
    SubLevelGlobals::reset();
    DebugLog::deleteInstance();
    EngineFixture::TearDown();
  }

  // A round creature of that width whose collision circle is its width;
  // named kinds share an AI category.
  static boost::shared_ptr<ElementEntity> creature(const std::string &kind, double width) {
    boost::shared_ptr<ElementEntity> e = boost::make_shared<ElementEntity>();
    e->setName(kind, false);
    e->setNatWidth(100);
    e->setNatDiameter(100);
    e->setWidth(width);
    e->setSizeFromWidth();
    boost::shared_ptr<ShapeDefCircle> shape = boost::make_shared<ShapeDefCircle>();
    shape->setRadius(0.5);
    e->getCollisionShapes()->addShape(shape);
    e->setWaterLinearDamping(0.0f);
    e->setWaterAngularDamping(0.0f);
    e->setAirLinearDamping(0.0f);
    e->setAirAngularDamping(0.0f);
    e->setFixedRotation(true);
    return e;
  }
  // The creature placed in the level at (x, y) in that layer.
  boost::shared_ptr<ElementEntity> place(const std::string &kind, double x, double y,
                                         double width, int layer = 0) {
    boost::shared_ptr<ElementEntity> e = creature(kind, width);
    e->setPosition(Point2D(x, y));
    e->setLevel(level);
    add(e, layer);
    creatures.push_back(e);
    return e;
  }

  // Gives the entity the controller; placing it in the level again hands the
  // level on, as for an entity copied into a level.
  template <class C> C *attach(ElementEntity &entity, C *controller) {
    entity.addController(controller);
    entity.setLevel(level);
    return controller;
  }

  // One simulation step of the world alone; creatures follow their bodies.
  void physicsStep() {
    engine->getWorld()->Step(static_cast<float>(g_stepTime), 8, 3);
    BodyOwner::clearTallies(*engine->getWorld());
    for (const boost::shared_ptr<ElementEntity> &e : creatures)
      follow(*e);
  }
  static void follow(ElementEntity &e) {
    if (!e.getBody())
      return;
    e.setPosition(e.getBodyCentre());
    e.setAngle(-e.getBody()->GetAngle() * 57.29577951308232);
  }

  // Whole frames of play.
  void frame(int count = 1) {
    for (int i = 0; i < count; ++i) {
      engine->update(nullptr, 0);
      clock->advance(g_stepTime);
    }
  }

  // A wall box of w by h centred at (x, y) in layer 0 that stops everything.
  boost::shared_ptr<ElementWall> wall(double x, double y, double w, double h) {
    boost::shared_ptr<ElementWall> block(new ElementWall());
    block->setPosition(Point2D(x, y));
    block->setWidth(w);
    block->setHeight(h);
    // The outline is scaled by the width.
    const double hy = 0.5 * h / w;
    boost::shared_ptr<ShapeDefConPoly> box = boost::make_shared<ShapeDefConPoly>();
    for (const Point2D &p : {Point2D(-0.5, -hy), Point2D(0.5, -hy), Point2D(0.5, hy),
                             Point2D(-0.5, hy)})
      box->addPoint(p, true);
    block->getShapes()->addShape(box);
    block->setWallType(ElementWall::EVERYTHING);
    add(block);
    return block;
  }

  static double speedOf(const ElementEntity &e) {
    const Point2D v = e.getLinearVelocity();
    return std::sqrt(v.x * v.x + v.y * v.y);
  }
  static double gap(const Point2D &a, const Point2D &b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
  }

  // A prototype of that name in the catalogue, which the test may still
  // change.
  static boost::shared_ptr<ElementEntity> addPrototype(const std::string &name, double width) {
    boost::shared_ptr<ElementEntity> prototype = creature(name, width);
    ElementEntityDefs::getInstance()->add(prototype);
    return prototype;
  }
  int entityCount() const {
    std::vector<boost::shared_ptr<ElementEntity>> all;
    engine->collectEntities(all);
    return static_cast<int>(all.size());
  }

  // Lines of the debug log that contain the text.
  int logLinesWith(const std::string &text) const {
    std::ifstream in(Paths::getInstance()->getUserFolder() + "debugfile.txt");
    int n = 0;
    std::string line;
    while (std::getline(in, line))
      n += line.find(text) != std::string::npos ? 1 : 0;
    return n;
  }

  Level *level = nullptr;
  std::unique_ptr<PlayClock> clock;
  std::vector<boost::shared_ptr<ElementEntity>> creatures;
};
