/*
 * Times the per-frame update of two HelperArrows objects beside Box2D's step of a matching set of
 * bodies, so the cost can be judged as a ratio as well as in microseconds. placement() feeds both
 * sides: the engine's entities and the bodies of BareBodies get the same points and velocities.
 * Each pass of the loop reads the thread's clock three times, round the step and then round the
 * updates, and hands both differences to FrameRatios. The level and the screen are locals the
 * arrows depend on, so the arrows are destroyed first at the end.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <vector>

#include <box2d/box2d.h>
#include <boost/make_shared.hpp>

#include "BenchSettings.h"
#include "FrameRatios.h"
#include "core/Options.h"
#include "entity/ElementEntity.h"
#include "entity/control/EntityController.h"
#include "play/GameWindow.h"
#include "play/HelperArrows.h"
#include "shell/Timer.h"
#include "world/BodyOwner.h"
#include "world/ElementEngine.h"
#include "world/Level.h"
#include "world/shapes/ShapeDefCircle.h"
#include "world/shapes/ShapeDefs.h"

// Two players' helper arrows over 1,000 entities for 60 frames (a search
// every 0.1 s, the arrows and the look point every frame), against a bare
// b2World::Step of the same bodies built beside them; both are timed in
// every frame, and the counters give the median and spread of the ratios
// frame by frame (bench/FrameRatios.h).

namespace {

const int ENTITIES = 1000;
const int FRAMES = 60;
// Side of a square centred on the origin, so the entities lie between -1500 and 1500 on both axes,
// with the two players inside it.
const double AREA = 3000.0;
const Point2D PLAYERS[2] = {Point2D(-500.0, 0.0), Point2D(500.0, 0.0)};

boost::shared_ptr<ShapeDefs> circleShapes() {
  auto shapes = boost::make_shared<ShapeDefs>();
  auto circle = boost::make_shared<ShapeDefCircle>();
  // Radius 0.5 makes the circle one unit across, in keeping with the natural diameter of 1.0 that
  // BenchEntity sets.
  circle->setRadius(0.5);
  shapes->addShape(circle);
  return shapes;
}

// A moving circle of the given width; the arrows never step the world, so
// only the bare step sees it move.
class BenchEntity : public ElementEntity {
public:
  BenchEntity(const boost::shared_ptr<ShapeDefs> &shapes, double width, b2Vec2 velocity)
      : m_shapes(shapes), m_velocity(velocity) {
    setNatWidth(1);
    setNatDiameter(1.0);
    setWidth(width);
    recalcSize();
  }
  void createBody() override {
    m_live.body = ShapeDefs::createBody(getPhysicsWorld(), getPosition(), 0.0, 0.0, 0.0,
                                        getSelf(), false, false);
    // These arguments match the ones addBody passes in BareBodies. Change both together, or the
    // bare step no longer works on the same bodies.
    m_shapes->createFixtures(m_live.body, false, getWidth(), false, false, 1.0, 0.0f, 1.0f);
    ShapeDefs::resetMassData(m_live.body);
    m_live.body->SetLinearVelocity(m_velocity);
  }
  void update() override {}

private:
  boost::shared_ptr<ShapeDefs> m_shapes;
  b2Vec2 m_velocity;
};

// A player's controller that would chase anything.
class ChaseAll : public EntityController {
public:
  int getType() const override { return TYPE_ATTACK; }
  boost::shared_ptr<EntityController> clone() const override {
    return boost::shared_ptr<EntityController>(new ChaseAll(*this));
  }
  bool canAffect(const ElementEntity &) const override { return true; }
};

class BenchScreen : public GameWindow {
public:
  explicit BenchScreen(Level *level) { m_currentLevel = level; }
};

struct Placement {
  std::vector<Point2D> points;
  std::vector<b2Vec2> velocities;
};

Placement placement() {
  Placement out;
  // Seeding on each call makes two calls return the same placement. Without it the second call
  // would go on with the sequence and the two sides would differ.
  std::srand(11);
  auto unit = [] { return std::rand() / double(RAND_MAX); };
  for (int i = 0; i < ENTITIES; ++i) {
    // unit() gives 0 to 1, so a draw of 0.75 becomes (0.75 - 0.5) * 3000 = 750 here and (0.75 -
    // 0.5) * 12 = 3 as a velocity, whose parts stay within -6 to 6.
    out.points.push_back(Point2D((unit() - 0.5) * AREA, (unit() - 0.5) * AREA));
    out.velocities.push_back(b2Vec2(float((unit() - 0.5) * 12.0), float((unit() - 0.5) * 12.0)));
  }
  return out;
}

} // namespace

namespace {

// The bodies of the entities and players straight into a b2World, from the
// same placement.
struct BareBodies {
  BareBodies() : world(boost::make_shared<b2World>(b2Vec2(0.0f, 0.0f))) {
    world->SetAllowSleeping(true);
    auto shapes = circleShapes();
    // An empty pointer, since no entity stands behind these bodies.
    const boost::shared_ptr<Element> none;
    auto addBody = [&](const Point2D &p, double width, b2Vec2 velocity) {
      b2Body *body = ShapeDefs::createBody(world, p, 0.0, 0.0, 0.0, none, false, false);
      shapes->createFixtures(body, false, width, false, false, 1.0, 0.0f, 1.0f);
      ShapeDefs::resetMassData(body);
      body->SetLinearVelocity(velocity);
    };
    const Placement place = placement();
    for (int i = 0; i < ENTITIES; ++i)
      addBody(place.points[(size_t)i], 20.0, place.velocities[(size_t)i]);
    for (const Point2D &p : PLAYERS)
      addBody(p, 80.0, b2Vec2(0.0f, 0.0f));
  }
  // Frees the owner records the bodies carry.
  ~BareBodies() {
    for (b2Body *body = world->GetBodyList(); body;) {
      // The next pointer is read first, because the body's memory can't be used once it is
      // destroyed. The world member is still alive here, as members go after the destructor's
      // body.
      b2Body *next = body->GetNext();
      BodyOwner::destroyBody(*world, body);
      body = next;
    }
  }
  boost::shared_ptr<b2World> world;
};

// CPU time of the calling thread in seconds, so time spent waiting or switched out doesn't count
// towards either side.
double threadSeconds() {
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec + t.tv_nsec * 1e-9;
}

} // namespace

static void BM_HelperArrowsUpdateTwoPlayers(benchmark::State &state) {
  useBenchSettings("benchharrows");
  const bool four = state.range(0) != 0;
  auto shapes = circleShapes();
  Level level;
  ElementEngine *engine = new ElementEngine(nullptr);
  engine->addLayer();
  engine->setLevel(&level);
  level.setElementEngine(engine);
  const Placement place = placement();
  for (int i = 0; i < ENTITIES; ++i) {
    auto entity = boost::make_shared<BenchEntity>(shapes, 20.0, place.velocities[(size_t)i]);
    entity->setArea(300.0);
    entity->setPosition(place.points[(size_t)i]);
    engine->addElement(entity, 0, false);
  }
  BenchScreen screen(&level);
  std::vector<std::unique_ptr<HelperArrows>> records;
  for (const Point2D &p : PLAYERS) {
    auto player = boost::make_shared<BenchEntity>(shapes, 80.0, b2Vec2(0.0f, 0.0f));
    player->setArea(5000.0);
    player->setPlayerFlag(true);
    player->setPosition(p);
    player->addController(boost::make_shared<ChaseAll>());
    engine->addElement(player, 0, false);
    records.emplace_back(new HelperArrows(&screen));
    records.back()->setFourArrows(four);
    records.back()->setPlayer(player);
  }
  BareBodies bare;
  FrameRatios ratios(FRAMES);
  double arrowsTotal = 0.0, stepTotal = 0.0;
  for (auto _ : state) {
    const double t0 = threadSeconds();
    // Eight velocity and three position iterations. The step is timed in the same pass as the
    // arrows, so both meet the same state of the machine.
    bare.world->Step(static_cast<float>(g_stepTime), 8, 3);
    const double t1 = threadSeconds();
    for (auto &record : records)
      record->update();
    const double t2 = threadSeconds();
    ratios.add(t2 - t1, t1 - t0);
    stepTotal += t1 - t0;
    arrowsTotal += t2 - t1;
    // With UseManualTime this is the time reported for the iteration, which keeps the bare step
    // out of it.
    state.SetIterationTime(t2 - t1);
  }
  benchmark::DoNotOptimize(records[0]->getLookPoint());
  ratios.report(state, "ratio", 0.0);
  // Dividing by FRAMES is right only while Iterations(FRAMES) fixes the loop count below. A total
  // of 0.006 s gives 0.006 / 60 * 1e6 = 100 microseconds a frame.
  state.counters["arrows_us"] = arrowsTotal / FRAMES * 1e6;
  state.counters["step_us"] = stepTotal / FRAMES * 1e6;
  records.clear();
  // The level is a local destroyed on return, so the engine's pointer to it is cleared first.
  engine->setLevel(nullptr);
}
// Argument 0 runs with setFourArrows(false), 1 with true.
BENCHMARK(BM_HelperArrowsUpdateTwoPlayers)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(FRAMES)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

