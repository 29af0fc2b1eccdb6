#include <benchmark/benchmark.h>

#include <lua.hpp>

#include <box2d/box2d.h>
#include <boost/make_shared.hpp>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "FrameRatios.h"
#include "KMiscTools.h"
#include "core/script/ScriptCoroutines.h"
#include "core/script/ScriptManager.h"
#include "core/script/ScriptValue.h"
#include "entity/ScriptableEntities.h"
#include "data/DebugLog.h"
#include "data/Paths.h"
#include "entity/ElementEntity.h"

// One frame of the level-script runner over 100 coroutines that each ask
// for five entity positions, against a bare b2World::Step of 1,000 moving
// bodies stepped in the same frames: a frame's scripts should cost a small
// share of its physics. The counters give the median and spread of the
// ratios frame by frame (bench/FrameRatios.h).

namespace {

const int COROUTINES = 100;
const int BODIES = 1000;
const int WALLS = 200;
const int FRAMES = 600;
const double AREA = 3000.0;

void useScratchFolder() {
  static std::string dir;
  if (!dir.empty())
    return;
  char pattern[] = "/tmp/bench_scripts_XXXXXX";
  if (!mkdtemp(pattern))
    return;
  dir = pattern;
  setenv("XDG_DATA_HOME", (dir + "/user").c_str(), 1);
  KMiscTools::initialize();
  KMiscTools::setBasePath((dir + "/").c_str());
  std::atexit([] {
    std::error_code error;
    std::filesystem::remove_all(dir, error);
  });
}

} // namespace

namespace {

// The bodies of the element engine's benchmark: 1,000 circles of radius 10
// level units scattered over a square of 3,000 at up to 6 m/s, inside a ring
// of 160 static boxes with 40 more scattered.
void addBareBodies(b2World &world) {
  world.SetAllowSleeping(true);
  std::srand(7);
  auto unit = [] { return std::rand() / double(RAND_MAX); };
  b2CircleShape circle;
  circle.m_radius = 0.3f;
  for (int i = 0; i < BODIES; ++i) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(float(unit() * AREA * 0.03), float(unit() * AREA * 0.03));
    def.linearVelocity.Set(float((unit() - 0.5) * 12.0), float((unit() - 0.5) * 12.0));
    world.CreateBody(&def)->CreateFixture(&circle, 1.0f);
  }
  b2PolygonShape box;
  box.SetAsBox(1.8f, 1.8f);
  for (int i = 0; i < WALLS; ++i) {
    const double t = (i % 40) / 40.0 * AREA;
    const int side = i / 40;
    b2BodyDef def;
    if (side == 0)
      def.position.Set(float(t * 0.03), float(-60 * 0.03));
    else if (side == 1)
      def.position.Set(float((AREA + 60) * 0.03), float(t * 0.03));
    else if (side == 2)
      def.position.Set(float(t * 0.03), float((AREA + 60) * 0.03));
    else if (side == 3)
      def.position.Set(float(-60 * 0.03), float(t * 0.03));
    else
      def.position.Set(float(unit() * AREA * 0.03), float(unit() * AREA * 0.03));
    world.CreateBody(&def)->CreateFixture(&box, 0.0f);
  }
}

double threadSeconds() {
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec + t.tv_nsec * 1e-9;
}

} // namespace

static void BM_ResumeAllEntityQueries(benchmark::State &state) {
  useScratchFolder();
  ScriptManager *host = ScriptManager::getInstance();
  ScriptableEntities *registry = ScriptableEntities::getInstance();
  lua_State *L = host->getState();
  // The host's own entity global, not a stand-in.
  lua_getglobal(L, "getEntityPos");
  const bool bound = lua_iscfunction(L, -1);
  lua_pop(L, 1);
  if (!bound) {
    state.SkipWithError("getEntityPos is not registered");
    return;
  }

  std::vector<boost::shared_ptr<ElementEntity>> entities;
  for (int i = 0; i < COROUTINES; ++i) {
    auto entity = boost::make_shared<ElementEntity>();
    entity->setInstanceName("bench" + std::to_string(i));
    entity->setPosition(Point2D(i * 10.0, i * 5.0));
    registry->addEntity(entity);
    entities.push_back(entity);
  }
  luaL_dostring(L, "function benchQueries(name)\n"
                   "  while true do\n"
                   "    local x1, y1 = getEntityPos(name)\n"
                   "    local x2, y2 = getEntityPos(name)\n"
                   "    local x3, y3 = getEntityPos(name)\n"
                   "    local x4, y4 = getEntityPos(name)\n"
                   "    local x5, y5 = getEntityPos(name)\n"
                   "    coroutine.yield()\n"
                   "  end\n"
                   "end");
  ScriptCoroutines runner;
  for (int i = 0; i < COROUTINES; ++i) {
    ScriptMessage message;
    message.name = "benchQueries";
    ScriptValue name;
    name.text = "bench" + std::to_string(i);
    message.args.push_back(name);
    runner.queueMessage(message);
  }
  runner.runMessages();

  b2World world(b2Vec2(0.0f, 0.0f));
  addBareBodies(world);
  FrameRatios ratios(FRAMES);
  double scriptsTotal = 0.0, stepTotal = 0.0;
  for (auto _ : state) {
    const double t0 = threadSeconds();
    world.Step(0.016f, 8, 3);
    const double t1 = threadSeconds();
    runner.resumeAll();
    const double t2 = threadSeconds();
    ratios.add(t2 - t1, t1 - t0);
    stepTotal += t1 - t0;
    scriptsTotal += t2 - t1;
    state.SetIterationTime(t2 - t1);
  }
  ratios.report(state, "ratio", 0.0);
  state.counters["scripts_us"] = scriptsTotal / FRAMES * 1e6;
  state.counters["step_us"] = stepTotal / FRAMES * 1e6;
  // Bodies at rest would make the step look cheap.
  int awake = 0;
  for (const b2Body *body = world.GetBodyList(); body; body = body->GetNext())
    if (body->GetType() == b2_dynamicBody && body->IsAwake())
      ++awake;
  state.counters["awake"] = awake;

  // Every script must still be asking: one that failed would make the
  // frame look cheap.
  int suspended = 0;
  for (int i = 0; i < runner.getSlotCount(); ++i)
    if (runner.getSlot(i) && lua_status(runner.getSlot(i)) == LUA_YIELD)
      ++suspended;
  state.counters["scripts"] = suspended;
  if (suspended != COROUTINES)
    state.SkipWithError("a script stopped");

  runner.clear();
  ScriptableEntities::deleteInstance();
  ScriptManager::deleteInstance();
  DebugLog::deleteInstance();
  Paths::deleteInstance();
}
BENCHMARK(BM_ResumeAllEntityQueries)->Iterations(FRAMES)->UseManualTime()->Unit(benchmark::kMicrosecond);

