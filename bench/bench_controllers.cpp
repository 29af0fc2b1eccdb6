#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <vector>

#include <box2d/box2d.h>
#include <boost/make_shared.hpp>

#include "BenchSettings.h"
#include "FrameRatios.h"
#include "animation/Path.h"
#include "core/Options.h"
#include "data/XmlElement.h"
#include "entity/ElementEntity.h"
#include "entity/control/ControllerAttack.h"
#include "entity/control/ControllerAvoid.h"
#include "entity/control/ControllerMoveDirection.h"
#include "entity/control/ControllerPathFollow.h"
#include "play/GameWindow.h"
#include "shell/Timer.h"
#include "world/BodyOwner.h"
#include "world/ElementEngine.h"
#include "world/ElementPath.h"
#include "world/ElementWall.h"
#include "world/Level.h"
#include "world/shapes/ShapeDefCircle.h"
#include "world/shapes/ShapeDefConPoly.h"
#include "world/shapes/ShapeDefs.h"

// 1,000 creatures among walls, each with an avoid controller beside a
// move-direction, path-follow or attack controller. Every frame steps the
// Box2D world, brings each creature to its body, and then runs the
// controllers as the creature's update does: every controller thinks (with
// its searches and look-ahead rays at its own rate), the driver is chosen and
// steers. The step and the controllers are timed in the same frames over the
// same bodies; the reported time is the controllers' part, the counters give
// the step, the ratio of the two, and the median and spread of the ratios
// frame by frame (bench/FrameRatios.h).

namespace {

const int ENTITIES = 1000;
const int WALLS = 200;
// Enough loops that the path followers do not queue nose to tail.
const int PATHS = 40;
const int FRAMES = 600;
// The arena spans -HALF..HALF on both axes, inside the level's edges.
const double HALF = 1500.0;
const double WALL_SIDE = 120.0;
const double WIDTH = 20.0;

enum Mix { MOVE_DIRECTION = 0, PATH_FOLLOW = 1, ATTACK = 2, ALL_THREE = 3 };

double unit() { return std::rand() / double(RAND_MAX); }
double anywhere() { return (unit() * 2.0 - 1.0) * HALF; }

// A play screen whose clock the frames move: the avoid controllers time
// their escapes by it.
class BenchClock : public GameWindow {
public:
  void advance(double seconds) { m_playTime += seconds; }
};

boost::shared_ptr<ShapeDefConPoly> unitSquare() {
  auto square = boost::make_shared<ShapeDefConPoly>();
  for (Point2D p : {Point2D(-0.5, -0.5), Point2D(0.5, -0.5), Point2D(0.5, 0.5), Point2D(-0.5, 0.5)})
    square->addPoint(p, true);
  return square;
}

// A closed square loop of that side round the centre.
boost::shared_ptr<ElementPath> loopPath(const Point2D &centre, double side) {
  const double h = side * 0.5;
  PGUI::Path spline;
  for (Point2D p : {Point2D(-h, -h), Point2D(h, -h), Point2D(h, h), Point2D(-h, h), Point2D(-h, -h)})
    spline.addPoint(PGUI::SplinePoint(Point2D(centre.x + p.x, centre.y + p.y), Point2D(), Point2D()));
  XmlElement holder("path");
  spline.writeXml(holder);
  XmlElement record("pathelement");
  record.addChild(holder);
  auto path = boost::make_shared<ElementPath>();
  path->readXml(record);
  return path;
}

boost::shared_ptr<ElementEntity> creature(const Point2D &at) {
  auto e = boost::make_shared<ElementEntity>();
  e->setNatWidth(100);
  e->setNatDiameter(100);
  e->setWidth(WIDTH);
  e->setSizeFromWidth();
  auto circle = boost::make_shared<ShapeDefCircle>();
  circle->setRadius(0.5);
  e->getCollisionShapes()->addShape(circle);
  e->setPosition(at);
  return e;
}

// The path is a path-follower's.
boost::shared_ptr<EntityController> driverOfKind(int kind,
                                                 const boost::shared_ptr<ElementPath> &path) {
  switch (kind) {
  case MOVE_DIRECTION: {
    auto c = boost::make_shared<ControllerMoveDirection>();
    c->setDirection(unit() * 360.0);
    c->setDirectionVariation(30.0);
    c->setChangeDirectionMinPeriod(1.0);
    c->setChangeDirectionMaxPeriod(3.0);
    return c;
  }
  case PATH_FOLLOW: {
    auto c = boost::make_shared<ControllerPathFollow>();
    c->setPath(path);
    c->setLoop(true);
    c->setMode(ControllerPathFollow::MODE_STEER_AHEAD);
    c->setAimAhead(1.0);
    // The level record's priority; the controller's own is 0.
    c->setPriority(0.5);
    return c;
  }
  default: {
    // Hunts every other creature within its 300 units.
    auto c = boost::make_shared<ControllerAttack>();
    c->addAffectAll(1);
    return c;
  }
  }
}

// The level (owning its engine and paths), its walls and creatures.
struct Scene {
  explicit Scene(int mix) {
    std::srand(7);
    level = new Level();
    engine = new ElementEngine(nullptr);
    engine->addLayer();
    level->setElementEngine(engine);
    engine->setLevel(level);

    // A ring of walls round the arena and the rest scattered inside it.
    const int ring = 160;
    for (int i = 0; i < WALLS; ++i) {
      Point2D p(anywhere(), anywhere());
      if (i < ring) {
        const double t = (i % 40) / 40.0 * 2.0 * HALF - HALF;
        const double out = HALF + WALL_SIDE * 0.5;
        const int side = i / 40;
        p = side == 0 ? Point2D(t, -out) : side == 1 ? Point2D(out, t)
            : side == 2 ? Point2D(t, out) : Point2D(-out, t);
      }
      auto wall = boost::make_shared<ElementWall>();
      wall->setPosition(p);
      wall->setWidth(WALL_SIDE);
      wall->setHeight(WALL_SIDE);
      wall->getShapes()->addShape(unitSquare());
      engine->addElement(wall, 0, false);
    }

    std::vector<boost::shared_ptr<ElementPath>> paths;
    for (int i = 0; i < PATHS; ++i) {
      paths.push_back(loopPath(Point2D(anywhere() * 0.7, anywhere() * 0.7), 400.0 + unit() * 400.0));
      level->getPaths().push_back(paths.back());
    }

    for (int i = 0; i < ENTITIES; ++i) {
      const int kind = mix == ALL_THREE ? i % 3 : mix;
      const boost::shared_ptr<ElementPath> &path = paths[i % PATHS];
      Point2D at(anywhere(), anywhere());
      if (kind == PATH_FOLLOW) {
        // Near its path, which it finds when it starts.
        const Point2D on = path->getPath()->getPointAt(unit());
        at = Point2D(on.x + (unit() - 0.5) * 60.0, on.y + (unit() - 0.5) * 60.0);
      }
      auto e = creature(at);
      e->addController(driverOfKind(kind, path));
      e->addController(boost::make_shared<ControllerAvoid>());
      e->setLevel(level);
      engine->addElement(e, 0, false);
      entities.push_back(e);
    }
  }
  ~Scene() {
    entities.clear();
    delete level; // and its engine
  }

  BenchClock clock;
  Level *level = nullptr;
  ElementEngine *engine = nullptr;
  std::vector<boost::shared_ptr<ElementEntity>> entities;
};

void followBody(ElementEntity &e) {
  const b2Body *body = e.getBody();
  if (!body)
    return;
  const b2Vec2 p = body->GetPosition();
  e.setPosition(Point2D(p.x / 0.03, p.y / 0.03));
  const double angle = -body->GetAngle() * 57.29577951308232;
  e.setAngle(angle - 360.0 * std::floor(angle / 360.0));
}

// The thread's own processor time: other programs on a busy machine do not
// count against either part.
double threadSeconds() {
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec + t.tv_nsec * 1e-9;
}

} // namespace

static void BM_ControllersAgainstWorldStep(benchmark::State &state) {
  useBenchSettings("benchcontrollers");
  Scene scene(static_cast<int>(state.range(0)));
  b2World &world = *scene.engine->getWorld();
  // A bare step: the engine's contact records would pile up unread here.
  static b2ContactFilter everyPair;
  world.SetContactListener(nullptr);
  world.SetContactFilter(&everyPair);
  std::vector<boost::shared_ptr<ElementEntity>> order;
  double stepTotal = 0.0;
  double controllerTotal = 0.0;
  int frames = 0;
  FrameRatios ratios((size_t)state.max_iterations);
  for (auto _ : state) {
    const double stepStart = threadSeconds();
    world.Step(static_cast<float>(g_stepTime), 8, 3);
    const double step = threadSeconds() - stepStart;
    BodyOwner::clearTallies(world);

    // The bodies' places, as the entity's update reads them back first; the
    // engine updates its entities in the order of its trees.
    order.clear();
    scene.engine->collectEntities(order);
    for (const boost::shared_ptr<ElementEntity> &e : order)
      followBody(*e);

    const double controllerStart = threadSeconds();
    for (const boost::shared_ptr<ElementEntity> &e : order) {
      e->chooseController();
      if (const boost::shared_ptr<EntityController> driver = e->getDrivingController())
        driver->update();
    }
    const double controllers = threadSeconds() - controllerStart;

    scene.clock.advance(g_stepTime);
    ratios.add(controllers, step);
    stepTotal += step;
    controllerTotal += controllers;
    ++frames;
    state.SetIterationTime(controllers);
  }
  state.counters["step_us"] = stepTotal / frames * 1e6;
  state.counters["controllers_us"] = controllerTotal / frames * 1e6;
  state.counters["ratio"] = controllerTotal / stepTotal;
  ratios.report(state, "ratio", 0.0);
  int driving = 0;
  for (const boost::shared_ptr<ElementEntity> &e : scene.entities)
    driving += e->getDrivingController() ? 1 : 0;
  state.counters["driving"] = driving;
}
BENCHMARK(BM_ControllersAgainstWorldStep)
    ->ArgName("mix")
    ->Arg(ALL_THREE)
    ->Arg(MOVE_DIRECTION)
    ->Arg(PATH_FOLLOW)
    ->Arg(ATTACK)
    ->Iterations(FRAMES)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
