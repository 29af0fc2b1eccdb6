#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include <box2d/box2d.h>
#include <boost/make_shared.hpp>

#include "BareWorld.h"
#include "BenchWindow.h"
#include "FrameRatios.h"
#include "AssetTreeWriter.h"
#include "atlas/ImageMaps.h"
#include "data/DebugLog.h"
#include "data/Paths.h"
#include "core/Options.h"
#include "entity/ElementEntity.h"
#include "entity/control/ControllerMoveDirection.h"
#include "entity/control/ControllerRandomArea.h"
#include "entity/looks/AnimationBlendPlayer.h"
#include "entity/looks/AnimationTrackPlayer.h"
#include "entity/looks/SkeletonPose.h"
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
// update. Beside it, in the same frames, a bare b2World::Step of a copy of
// the same bodies moving as the frame moves them (bench/BareWorld.h), and
// the posing alone: a pose of its own for every creature, posed each frame
// at the animation and time the creature's player stands at, so it sees
// the same run of times as the creature's pose (a pose written again at the
// same time would find everything as it left it, and cost next to nothing). Every frame times the three on the thread's own clock and
// takes the frame and the posing over the step; the counters give the
// medians and spread of those ratios (bench/FrameRatios.h) against their
// goals, and the mean microseconds of each part.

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

} // namespace

static void BM_EntityFrameAgainstBareStep(benchmark::State &state) {
  BenchWindow window("benchentityupdate");
  setUp();
  Scene scene(treeSkeleton(window));
  b2World &world = *scene.engine->getWorld();
  BareWorld bare(world);
  // The creatures' shadows: a pose and a track player each.
  std::vector<std::unique_ptr<SkeletonPose>> shadows;
  std::vector<AnimationTrackPlayer> shadowPlayers(scene.entities.size());
  for (const boost::shared_ptr<ElementEntity> &e : scene.entities)
    shadows.emplace_back(e->getSkeletonPose() ? new SkeletonPose(e->getSkeletonPose()->getSkeleton()) : nullptr);
  FrameRatios frameRatios(FRAMES), posingRatios(FRAMES);
  double stepTotal = 0.0, updateTotal = 0.0, bareTotal = 0.0, posingTotal = 0.0;
  int frames = 0;
  for (auto _ : state) {
    bare.follow();
    const double bareStart = threadSeconds();
    bare.step(static_cast<float>(g_stepTime));
    const double stepStart = threadSeconds();
    step(world);
    const double stepped = threadSeconds();
    scene.engine->getContactListener()->processContacts();
    for (const boost::shared_ptr<ElementEntity> &e : scene.entities)
      if (!e->isRemoved())
        e->update();
    const double updated = threadSeconds();
    for (size_t i = 0; i < scene.entities.size(); ++i)
      if (const AnimationBlendPlayer *player = scene.entities[i]->getAnimationPlayer()) {
        const AnimationTrackPlayer &first = player->getFirst();
        shadowPlayers[i].init(first.getAnimIndex(), first.getSpeed(), first.getTime(), first.isLooping());
      }
    const double posing = threadSeconds();
    // No entity: the prints were left by the frame's own posing. Each pose
    // is asked for ahead of its turn, as a caller posing creature after
    // creature can: its own lines two poses ahead, its block's one ahead.
    const size_t count = scene.entities.size();
    for (size_t i = 0; i < count; ++i) {
      if (i + 2 < count && shadows[i + 2]) {
        shadows[i + 2]->prefetchSelf();
        __builtin_prefetch(scene.entities[i + 2].get());
      }
      if (i + 1 < count && shadows[i + 1]) {
        shadows[i + 1]->prefetchBlock();
        __builtin_prefetch(scene.entities[i + 1]->getCellColours());
      }
      if (shadows[i])
        shadowPlayers[i].applyToSkeleton(scene.entities[i]->getCellColours(), shadows[i].get(), nullptr);
    }
    const double posed = threadSeconds();
    scene.screen.advance(g_stepTime);
    const double bareSeconds = stepStart - bareStart;
    frameRatios.add(updated - stepStart, bareSeconds);
    posingRatios.add(posed - posing, bareSeconds);
    bareTotal += bareSeconds;
    stepTotal += stepped - stepStart;
    updateTotal += updated - stepped;
    posingTotal += posed - posing;
    ++frames;
    state.SetIterationTime(updated - stepStart);
  }
  frameRatios.report(state, "frame_ratio", 2.0);
  posingRatios.report(state, "posing_ratio", 0.5);
  state.counters["bare_step_us"] = bareTotal / frames * 1e6;
  state.counters["step_us"] = stepTotal / frames * 1e6;
  state.counters["update_us"] = updateTotal / frames * 1e6;
  state.counters["posing_us"] = posingTotal / frames * 1e6;
  state.counters["bodies"] = scene.bodies;
  int posed = 0, driving = 0;
  for (const boost::shared_ptr<ElementEntity> &e : scene.entities) {
    posed += e->getSkeletonPose() ? 1 : 0;
    driving += e->getDrivingController() ? 1 : 0;
  }
  state.counters["posed"] = posed;
  state.counters["driving"] = driving;
  shadows.clear();
  SkeletonManager::deleteInstance();
  ImageMaps::deleteInstance();
}
BENCHMARK(BM_EntityFrameAgainstBareStep)->Iterations(FRAMES)->UseManualTime()->Unit(benchmark::kMicrosecond);
