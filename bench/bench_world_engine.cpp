/*
 * Builds two simulations from one random placement and times them in alternation. makePlacement
 * draws the positions and velocities once; the benchmark turns them into walls and entities inside
 * the engine and, through BareBodies, into plain bodies in a separate b2World. Both sides share
 * one set of circle shapes, and their body and fixture arguments must stay alike, or the ratio
 * compares different work.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include <box2d/box2d.h>
#include <boost/make_shared.hpp>

#include "BenchSettings.h"
#include "FrameRatios.h"
#include "core/Options.h"
#include "entity/ElementEntity.h"
#include "world/Camera.h"
#include "shell/Timer.h"
#include "world/ElementEngine.h"
#include "world/BodyOwner.h"
#include "world/ElementWall.h"
#include "world/Layer.h"
#include "world/shapes/ShapeDefCircle.h"
#include "world/shapes/ShapeDefConPoly.h"
#include "world/shapes/ShapeDefs.h"

// A frame of the element engine over 1,000 moving entities and 200 walls,
// against a bare b2World::Step of the same bodies built beside it from the
// same state; both are timed in every frame, and the counters give the
// median and spread of the ratios frame by frame (bench/FrameRatios.h).

namespace {

const int ENTITIES = 1000;
const int WALLS = 200;
const int FRAMES = 600;
const double AREA = 3000.0;

boost::shared_ptr<ShapeDefs> circleShapes() {
  auto shapes = boost::make_shared<ShapeDefs>();
  auto circle = boost::make_shared<ShapeDefCircle>();
  circle->setRadius(10.0);
  shapes->addShape(circle);
  return shapes;
}

boost::shared_ptr<ShapeDef> unitSquare() {
  auto square = boost::make_shared<ShapeDefConPoly>();
  for (Point2D p : {Point2D(-0.5, -0.5), Point2D(0.5, -0.5), Point2D(0.5, 0.5), Point2D(-0.5, 0.5)})
    square->addPoint(p, true);
  return square;
}

// The stand-in entity: a circle body whose position it reads back each frame.
class BenchEntity : public ElementEntity {
public:
  BenchEntity(const boost::shared_ptr<ShapeDefs> &shapes, b2Vec2 velocity)
      : m_shapes(shapes), m_velocity(velocity) {
    setNatWidth(1);
    setNatDiameter(1.0);
    setWidth(20.0);
    recalcSize();
  }
  // Makes the same calls with the same numbers as BareBodies does for its circles, apart from
  // passing getSelf() instead of an empty pointer. The position is read here, so it has to be set
  // first.
  void createBody() override {
    m_live.body = ShapeDefs::createBody(getPhysicsWorld(), getPosition(), 0.0, 0.0, 0.0, getSelf(),
                                   false, false);
    m_shapes->createFixtures(m_live.body, false, 1.0, false, false, 1.0, 0.0f, 1.0f);
    ShapeDefs::resetMassData(m_live.body);
    m_live.body->SetLinearVelocity(m_velocity);
  }
  void update() override {
    const b2Vec2 p = m_live.body->GetPosition();
    // Body coordinates are element coordinates times 0.03, so a body at x = 45 puts the entity at
    // 1500, the middle of the area.
    setPosition(Point2D(p.x / 0.03, p.y / 0.03));
  }

private:
  boost::shared_ptr<ShapeDefs> m_shapes;
  b2Vec2 m_velocity;
};

struct Placement {
  std::vector<Point2D> entities;
  std::vector<b2Vec2> velocities;
  std::vector<Point2D> walls;
};

// A ring of walls around the area and the rest scattered inside it.
Placement makePlacement() {
  Placement placement;
  // The fixed seed repeats the same sequence on each run. Adding or removing a unit() call shifts
  // the values drawn after it, down to the inner walls.
  std::srand(7);
  auto unit = [] { return std::rand() / double(RAND_MAX); };
  for (int i = 0; i < ENTITIES; ++i) {
    placement.entities.push_back(Point2D(unit() * AREA, unit() * AREA));
    placement.velocities.push_back(b2Vec2(float((unit() - 0.5) * 12.0), float((unit() - 0.5) * 12.0)));
  }
  const int ring = 160;
  for (int i = 0; i < ring; ++i) {
    // Walls on a side stand 3000 / 40 = 75 apart; at 120 wide, neighbours overlap by 45. Their
    // centres lie 60 outside the area, so the inner faces sit on its edge. Wall 45 is on side 1
    // with t = 5 / 40 * 3000 = 375, giving (3060, 375).
    const double t = (i % 40) / 40.0 * AREA;
    const int side = i / 40;
    placement.walls.push_back(side == 0   ? Point2D(t, -60)
                              : side == 1 ? Point2D(AREA + 60, t)
                              : side == 2 ? Point2D(t, AREA + 60)
                                          : Point2D(-60, t));
  }
  for (int i = ring; i < WALLS; ++i)
    placement.walls.push_back(Point2D(unit() * AREA, unit() * AREA));
  return placement;
}

} // namespace

namespace {

// The bare world of the same bodies: circles and boxes straight into a
// b2World, from the same placement.
struct BareBodies {
  explicit BareBodies(const Placement &placement, const boost::shared_ptr<ShapeDefs> &shapes)
      : world(boost::make_shared<b2World>(b2Vec2(0.0f, 0.0f))) {
    world->SetAllowSleeping(true);
    ShapeDefs wallShapes;
    wallShapes.addShape(unitSquare());
    const boost::shared_ptr<Element> none;
    for (const Point2D &p : placement.walls)
      wallShapes.createBodyWithFixtures(world, p, 0.0, false, 4.0, 4.0, none, 120.0, false, false, true, 1.0f,
                                        1.0f, 0.0f);
    for (int i = 0; i < ENTITIES; ++i) {
      b2Body *body = ShapeDefs::createBody(world, placement.entities[i], 0.0, 0.0, 0.0, none, false, false);
      shapes->createFixtures(body, false, 1.0, false, false, 1.0, 0.0f, 1.0f);
      ShapeDefs::resetMassData(body);
      body->SetLinearVelocity(placement.velocities[i]);
    }
  }
  // Frees the owner records the bodies carry.
  ~BareBodies() {
    for (b2Body *body = world->GetBodyList(); body;) {
      // The link is read first because the body can no longer be used after destroyBody.
      b2Body *next = body->GetNext();
      BodyOwner::destroyBody(*world, body);
      body = next;
    }
  }
  boost::shared_ptr<b2World> world;
};

// Counts only the CPU time of the calling thread, so time spent waiting or preempted is left out,
// and so is work done on other threads.
double threadSeconds() {
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec + t.tv_nsec * 1e-9;
}

} // namespace

static void BM_ElementEngineUpdateAgainstBareStep(benchmark::State &state) {
  useBenchSettings("benchworld");
  const Placement placement = makePlacement();
  auto shapes = circleShapes();
  ElementEngine engine(nullptr);
  engine.addLayer();
  for (const Point2D &p : placement.walls) {
    auto wall = boost::make_shared<ElementWall>();
    wall->setPosition(p);
    wall->setWidth(120.0);
    wall->setHeight(120.0);
    wall->getShapes()->addShape(unitSquare());
    engine.addElement(wall, 0, false);
  }
  for (int i = 0; i < ENTITIES; ++i) {
    auto entity = boost::make_shared<BenchEntity>(shapes, placement.velocities[i]);
    entity->setPosition(placement.entities[i]);
    engine.addElement(entity, 0, false);
  }
  BareBodies bare(placement, shapes);
  Camera camera;
  camera.setPosition(Point2D(AREA * 0.5, AREA * 0.5));
  Camera *cameras[] = {&camera};
  FrameRatios ratios(FRAMES);
  double engineTotal = 0.0, stepTotal = 0.0;
  for (auto _ : state) {
    const double t0 = threadSeconds();
    // Runs 8 velocity and 3 position iterations. The comparison is even only while the engine
    // steps its own world with the same step time and iterations.
    bare.world->Step(static_cast<float>(g_stepTime), 8, 3);
    const double t1 = threadSeconds();
    engine.update(cameras, 1);
    const double t2 = threadSeconds();
    ratios.add(t2 - t1, t1 - t0);
    stepTotal += t1 - t0;
    engineTotal += t2 - t1;
    // With UseManualTime this is the time the benchmark reports, so the bare step's cost stays out
    // of it.
    state.SetIterationTime(t2 - t1);
  }
  ratios.report(state, "ratio", 0.0);
  state.counters["engine_us"] = engineTotal / FRAMES * 1e6;
  state.counters["step_us"] = stepTotal / FRAMES * 1e6;
}
// The count is fixed because the load changes as bodies move and collide: a run then covers the
// same 600 frames from the start, and dividing the totals by FRAMES gives true averages.
BENCHMARK(BM_ElementEngineUpdateAgainstBareStep)->Iterations(FRAMES)->UseManualTime()->Unit(benchmark::kMicrosecond);
