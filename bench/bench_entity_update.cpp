#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include <box2d/box2d.h>
#include <boost/make_shared.hpp>

#include "BenchWindow.h"
#include "AssetTreeWriter.h"
#include "atlas/ImageMaps.h"
#include "data/DebugLog.h"
#include "data/Paths.h"
#include "core/Options.h"
#include "entity/ElementEntity.h"
#include "entity/control/ControllerMoveDirection.h"
#include "entity/control/ControllerRandomArea.h"
#include "entity/looks/SkeletonManager.h"
#include "world/Camera.h"
#include "play/GameWindow.h"
#include "shell/Timer.h"
#include "world/BodyOwner.h"
#include "world/ElementContactListener.h"
#include "world/ElementDefinedArea.h"
#include "world/ElementEngine.h"
#include "world/ElementWall.h"
#include "world/Level.h"
#include "world/shapes/ShapeDefCircle.h"
#include "world/shapes/ShapeDefConPoly.h"
#include "world/shapes/ShapeDefs.h"

// 1,000 active creatures, each with a move-direction or a random-area
// controller, a skeleton of the generated tree (and its animation player)
// and a Box2D body, inside walls, all in one view; nothing is drawn. A frame
// is the world's step, the engine's contact hand-over and every creature's
// update; its counters give the two parts and "ratio", the frame over the
// step of the same bodies in the same frames. The bare b2World::Step of the
// same scene is measured beside it, with the bodies moving as they do in the
// frame: before each step every body takes the velocities (and the wakefulness)
// the creatures' frame gave it, untimed. Left alone they would come to rest
// and sleep, and the step of a sleeping world is no measure of a moving one.
// Its "frame_over_bare" is the frame of the benchmark before over that step.

namespace {

const int ENTITIES = 1000;
const int FRAMES = 600;
// The arena spans -HALF..HALF on both axes; the camera shows all of it.
const double HALF = 1000.0;
const double CAMERA_SCALE = 2.5;
const double WALL_SIDE = 100.0;
const double WIDTH = 20.0;

double unit() { return std::rand() / double(RAND_MAX); }
double anywhere() { return (unit() * 2.0 - 1.0) * HALF * 0.9; }

// A play screen for the creatures' hand-overs; its clock moves with the frames.
class BenchPlayScreen : public GameWindow {
public:
  void advance(double seconds) { m_playTime += seconds; }
};

boost::shared_ptr<ShapeDefConPoly> unitSquare() {
  auto square = boost::make_shared<ShapeDefConPoly>();
  for (Point2D p : {Point2D(-0.5, -0.5), Point2D(0.5, -0.5), Point2D(0.5, 0.5), Point2D(-0.5, 0.5)})
    square->addPoint(p, true);
  return square;
}

// The generated tree in the scratch folder, and its dragon skeleton read by
// the game's reader: its cells find their pictures, the parts their bones.
Skeleton *treeSkeleton(const BenchWindow &window) {
  // Folders found for an earlier benchmark's scratch tree must not carry over.
  Paths::deleteInstance();
  DebugLog::deleteInstance();
  AssetTreeWriter tree(window.folder());
  if (!tree.writeAll())
    return nullptr;
  SkeletonManager *manager = SkeletonManager::getInstance();
  if (!manager->loadFile(manager->getBinPath()))
    return nullptr;
  return manager->getSkeleton("dragon");
}

struct Scene {
  explicit Scene(Skeleton *skeleton) {
    std::srand(11);
    level = new Level();
    engine = new ElementEngine(nullptr);
    engine->addLayer();
    level->setElementEngine(engine);
    engine->setLevel(level);

    // A ring of walls round the arena.
    const int perSide = static_cast<int>(2.0 * HALF / WALL_SIDE);
    for (int side = 0; side < 4; ++side) {
      for (int i = 0; i < perSide; ++i) {
        const double t = -HALF + (i + 0.5) * WALL_SIDE;
        const double out = HALF + WALL_SIDE * 0.5;
        const Point2D p = side == 0 ? Point2D(t, -out) : side == 1 ? Point2D(out, t)
                          : side == 2 ? Point2D(t, out) : Point2D(-out, t);
        auto wall = boost::make_shared<ElementWall>();
        wall->setPosition(p);
        wall->setWidth(WALL_SIDE);
        wall->setHeight(WALL_SIDE);
        wall->getShapes()->addShape(unitSquare());
        engine->addElement(wall, 0, false);
      }
    }

    auto area = boost::make_shared<ElementDefinedArea>();
    area->setName("bench_area");
    area->setPosition(Point2D(0, 0));
    area->setWidth(HALF * 1.6);
    area->setHeight(HALF * 1.6);
    area->getShapes()->addShape(unitSquare());
    level->getDefinedAreas().push_back(area);

    for (int i = 0; i < ENTITIES; ++i) {
      auto e = boost::make_shared<ElementEntity>();
      e->setNatWidth(100);
      e->setNatDiameter(100);
      e->setWidth(WIDTH);
      e->setSizeFromWidth();
      auto circle = boost::make_shared<ShapeDefCircle>();
      circle->setRadius(0.5);
      e->getCollisionShapes()->addShape(circle);
      e->setPosition(Point2D(anywhere(), anywhere()));
      if (skeleton) {
        e->setSkeleton(skeleton, false);
        e->createSkeletonPose();
      }
      if (i % 2 == 0) {
        auto c = boost::make_shared<ControllerMoveDirection>();
        c->setDirection(unit() * 360.0);
        c->setDirectionVariation(30.0);
        c->setChangeDirectionMinPeriod(1.0);
        c->setChangeDirectionMaxPeriod(3.0);
        e->addController(c);
      } else {
        auto c = boost::make_shared<ControllerRandomArea>();
        c->setArea(area);
        e->addController(c);
      }
      e->setLevel(level);
      engine->addElement(e, 0, false);
      entities.push_back(e);
    }
    for (const boost::shared_ptr<ElementEntity> &e : entities)
      bodies += e->getBody() ? 1 : 0;

    // One engine frame publishes the camera's view, which holds every creature.
    camera.setPosition(Point2D(0, 0));
    camera.setScale(CAMERA_SCALE);
    Camera *cameras[] = {&camera};
    engine->update(cameras, 1);
  }
  ~Scene() {
    entities.clear();
    delete level; // and its engine
  }

  BenchPlayScreen screen;
  Camera camera;
  Level *level = nullptr;
  ElementEngine *engine = nullptr;
  std::vector<boost::shared_ptr<ElementEntity>> entities;
  int bodies = 0;
};

void setUp() {
  Options::getInstance()->setActiveWidth(1920);
  Options::getInstance()->setActiveHeight(1080);
  g_stepTime = 0.016;
}

// The thread's own processor time: other programs on a busy machine do not
// count against either part.
double threadSeconds() {
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec + t.tv_nsec * 1e-9;
}

// The engine's own step: its iterations, then the bodies' force tallies.
void step(b2World &world) {
  world.Step(static_cast<float>(g_stepTime), 8, 3);
  BodyOwner::clearTallies(world);
}

// What each creature's body carried into a frame's step, frame by frame, in
// the scene's creature order; the bare step replays it.
struct BodyMotion {
  b2Vec2 velocity;
  float spin;
  bool awake;
};
std::vector<std::vector<BodyMotion>> g_motions;
double g_frameSeconds = 0.0; // the mean frame of BM_EntityFrame

void recordMotions(const Scene &scene) {
  std::vector<BodyMotion> frame;
  frame.reserve(scene.entities.size());
  for (const boost::shared_ptr<ElementEntity> &e : scene.entities)
    if (const b2Body *body = e->getBody())
      frame.push_back({body->GetLinearVelocity(), body->GetAngularVelocity(), body->IsAwake()});
  g_motions.push_back(std::move(frame));
}

void replayMotions(const Scene &scene, size_t index) {
  if (g_motions.empty())
    return;
  const std::vector<BodyMotion> &frame = g_motions[index % g_motions.size()];
  size_t i = 0;
  for (const boost::shared_ptr<ElementEntity> &e : scene.entities)
    if (b2Body *body = e->getBody()) {
      if (i >= frame.size())
        break;
      const BodyMotion &m = frame[i++];
      body->SetAwake(m.awake);
      if (m.awake) {
        body->SetLinearVelocity(m.velocity);
        body->SetAngularVelocity(m.spin);
      }
    }
}

} // namespace

static void BM_EntityFrame(benchmark::State &state) {
  BenchWindow window("benchentityupdate");
  setUp();
  Scene scene(treeSkeleton(window));
  b2World &world = *scene.engine->getWorld();
  double stepTotal = 0.0, updateTotal = 0.0;
  int frames = 0;
  g_motions.clear();
  for (auto _ : state) {
    recordMotions(scene);
    const double stepStart = threadSeconds();
    step(world);
    const double stepped = threadSeconds();
    scene.engine->getContactListener()->processContacts();
    for (const boost::shared_ptr<ElementEntity> &e : scene.entities)
      if (!e->isRemoved())
        e->update();
    const double updated = threadSeconds();
    scene.screen.advance(g_stepTime);
    stepTotal += stepped - stepStart;
    updateTotal += updated - stepped;
    ++frames;
    state.SetIterationTime(updated - stepStart);
  }
  state.counters["step_us"] = stepTotal / frames * 1e6;
  state.counters["update_us"] = updateTotal / frames * 1e6;
  state.counters["ratio"] = (stepTotal + updateTotal) / stepTotal;
  g_frameSeconds = (stepTotal + updateTotal) / frames;
  state.counters["bodies"] = scene.bodies;
  int posed = 0, driving = 0;
  for (const boost::shared_ptr<ElementEntity> &e : scene.entities) {
    posed += e->getSkeletonPose() ? 1 : 0;
    driving += e->getDrivingController() ? 1 : 0;
  }
  state.counters["posed"] = posed;
  state.counters["driving"] = driving;
  SkeletonManager::deleteInstance();
  ImageMaps::deleteInstance();
}
BENCHMARK(BM_EntityFrame)->Iterations(FRAMES)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The same scene with nothing but the world's step, its bodies moving as the
// frame moved them; run after BM_EntityFrame, whose motions it replays.
static void BM_BareWorldStep(benchmark::State &state) {
  BenchWindow window("benchentityupdate");
  setUp();
  Scene scene(treeSkeleton(window));
  b2World &world = *scene.engine->getWorld();
  // Bare: the engine's contact records would pile up unread here.
  world.SetContactListener(nullptr);
  size_t frame = 0;
  double total = 0.0;
  for (auto _ : state) {
    replayMotions(scene, frame++);
    const double start = threadSeconds();
    step(world);
    const double seconds = threadSeconds() - start;
    total += seconds;
    state.SetIterationTime(seconds);
  }
  state.counters["bodies"] = scene.bodies;
  state.counters["replayed_frames"] = static_cast<double>(g_motions.size());
  if (g_frameSeconds > 0.0 && total > 0.0)
    state.counters["frame_over_bare"] = g_frameSeconds / (total / frame);
  SkeletonManager::deleteInstance();
  ImageMaps::deleteInstance();
}
BENCHMARK(BM_BareWorldStep)->Iterations(FRAMES)->UseManualTime()->Unit(benchmark::kMicrosecond);
