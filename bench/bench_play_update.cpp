// The play screen's frame of play without drawing: updateSelf on a level of
// 1,000 moving entities inside a ring of walls, with a player steered by its
// controller, its helper arrows, a camera that follows it and ten level
// scripts resumed every frame. Beside it a bare b2World::Step of the same
// bodies, built the same way from the same placement. Both run the same
// frames from the same start; the frame should cost at most 1.5 times the
// step. Counters: update_us and step_us per frame, their ratio, and the
// median and spread of the ratios frame by frame (bench/FrameRatios.h).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <box2d/box2d.h>
#include <boost/make_shared.hpp>
#include <lua.hpp>

#include "BenchSettings.h"
#include "FrameRatios.h"
#include "core/script/ScriptCoroutines.h"
#include "core/script/ScriptManager.h"
#include "entity/ElementEntity.h"
#include "entity/control/ControllerGreyGoo.h"
#include "world/Camera.h"
#include "play/GameWindow.h"
#include "play/HelperArrows.h"
#include "world/ElementEngine.h"
#include "world/ElementWall.h"
#include "world/Level.h"
#include "world/MultiLevel.h"
#include "world/shapes/ShapeDefCircle.h"
#include "world/shapes/ShapeDefConPoly.h"
#include "world/shapes/ShapeDefs.h"

namespace {

const int ENTITIES = 1000;
const int SCRIPTS = 10;
const double AREA = 3000.0;
const double ORIGIN = -1500.0;

struct Placement {
  std::vector<Point2D> entities;
  std::vector<Point2D> velocities;
  std::vector<Point2D> walls;
};

Placement makePlacement() {
  Placement placement;
  std::srand(11);
  auto unit = [] { return std::rand() / double(RAND_MAX); };
  for (int i = 0; i < ENTITIES; ++i) {
    placement.entities.push_back(Point2D(ORIGIN + unit() * AREA, ORIGIN + unit() * AREA));
    placement.velocities.push_back(Point2D((unit() - 0.5) * 400.0, (unit() - 0.5) * 400.0));
  }
  for (int i = 0; i < 160; ++i) {
    const double t = ORIGIN + (i % 40) / 40.0 * AREA;
    const int side = i / 40;
    placement.walls.push_back(side == 0   ? Point2D(t, ORIGIN - 60)
                              : side == 1 ? Point2D(ORIGIN + AREA + 60, t)
                              : side == 2 ? Point2D(t, ORIGIN + AREA + 60)
                                          : Point2D(ORIGIN - 60, t));
  }
  return placement;
}

boost::shared_ptr<ElementEntity> roundEntity(const std::string &kind, const Point2D &at, double width) {
  boost::shared_ptr<ElementEntity> e = boost::make_shared<ElementEntity>();
  e->setName(kind, false);
  e->setNatWidth(100);
  e->setNatDiameter(100);
  e->setWidth(width);
  e->setSizeFromWidth();
  e->setPosition(at);
  auto circle = boost::make_shared<ShapeDefCircle>();
  circle->setRadius(0.5);
  e->getCollisionShapes()->addShape(circle);
  e->setWaterLinearDamping(0.0f);
  e->setAirLinearDamping(0.0f);
  e->setFixedRotation(true);
  return e;
}

// A level in an engine of one layer: the walls and the entities of the
// placement, moving; the player (when asked for) in the middle.
Level *buildLevel(const Placement &placement, boost::shared_ptr<ElementEntity> *player) {
  ElementEngine *engine = new ElementEngine(nullptr);
  engine->addLayer();
  Level *level = new Level();
  level->setElementEngine(engine);
  engine->setLevel(level);
  auto square = boost::make_shared<ShapeDefConPoly>();
  for (Point2D p : {Point2D(-0.5, -0.5), Point2D(0.5, -0.5), Point2D(0.5, 0.5), Point2D(-0.5, 0.5)})
    square->addPoint(p, true);
  for (const Point2D &p : placement.walls) {
    auto wall = boost::make_shared<ElementWall>();
    wall->setPosition(p);
    wall->setWidth(120.0);
    wall->setHeight(120.0);
    wall->getShapes()->addShape(square);
    wall->setWallType(ElementWall::EVERYTHING);
    engine->addElement(wall, 0, false);
  }
  for (int i = 0; i < ENTITIES; ++i) {
    boost::shared_ptr<ElementEntity> e = roundEntity("crowd", placement.entities[(size_t)i], 20.0);
    e->setLevel(level);
    engine->addElement(e, 0, false);
    e->setLinearVelocity(placement.velocities[(size_t)i]);
  }
  boost::shared_ptr<ElementEntity> goo = roundEntity("goo", Point2D(0, 0), 60.0);
  goo->addController(new ControllerGreyGoo());
  goo->setLevel(level);
  engine->addElement(goo, 0, false);
  if (player)
    *player = goo;
  return level;
}

// The play screen on the built level, one camera and one player.
class BenchScreen : public GameWindow {
public:
  void play(Level *level, const boost::shared_ptr<ElementEntity> &player) {
    m_multiLevel = new MultiLevel(this);
    m_currentLevel = level;
    m_numPlayers = 1;
    addPlayer(player);
    HelperArrows *arrows = new HelperArrows(this);
    arrows->setPlayer(player);
    addHelperArrows(arrows);
    m_cameras.push_back(new Camera());
    m_cameras.back()->setLevel(level);
    m_cameras.back()->setScale(computeCameraScale(-1, player->getArea()));
    setVisible(true);
  }
};

} // namespace

static void BM_PlayUpdateAgainstBareStep(benchmark::State &state) {
  useBenchSettings("benchplayupdate");
  const Placement placement = makePlacement();

  boost::shared_ptr<ElementEntity> player;
  std::unique_ptr<Level> played(buildLevel(placement, &player));
  std::unique_ptr<BenchScreen> screen(new BenchScreen());
  screen->play(played.get(), player);
  lua_State *lua = ScriptManager::getInstance()->getState();
  for (int i = 0; i < SCRIPTS; ++i) {
    const std::string name = "bench_script_" + std::to_string(i);
    const std::string chunk = "function " + name +
                              "() local t = 0 while true do local x, y = getPlayerPos() "
                              "t = t + getLevelTime() + x + y coroutine.yield() end end";
    luaL_dostring(lua, chunk.c_str());
    screen->getScriptRunner()->start(name);
  }

  std::unique_ptr<Level> bare(buildLevel(placement, nullptr));
  b2World *world = bare->getElementEngine()->getWorld().get();

  using Clock = std::chrono::steady_clock;
  double updateSeconds = 0.0, stepSeconds = 0.0;
  FrameRatios ratios((size_t)state.max_iterations);
  for (auto _ : state) {
    const Clock::time_point t0 = Clock::now();
    screen->updateSelf();
    const Clock::time_point t1 = Clock::now();
    world->Step(static_cast<float>(g_stepTime), 8, 3);
    const Clock::time_point t2 = Clock::now();
    updateSeconds += std::chrono::duration<double>(t1 - t0).count();
    stepSeconds += std::chrono::duration<double>(t2 - t1).count();
    ratios.add(std::chrono::duration<double>(t1 - t0).count(), std::chrono::duration<double>(t2 - t1).count());
  }
  const double frames = (double)state.iterations();
  if (frames > 0) {
    state.counters["update_us"] = updateSeconds * 1e6 / frames;
    state.counters["step_us"] = stepSeconds * 1e6 / frames;
    state.counters["ratio"] = stepSeconds > 0 ? updateSeconds / stepSeconds : 0.0;
    ratios.report(state, "ratio", 1.5);
  }
  screen->getScriptRunner()->clear();
  screen.reset();
  ScriptManager::deleteInstance();
}
BENCHMARK(BM_PlayUpdateAgainstBareStep)->Iterations(600)->Unit(benchmark::kMicrosecond);
