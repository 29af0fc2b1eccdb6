/*
 * Each benchmark builds its own Scene before the timed loop; the fixed seed gives them the same
 * elements, so the two view searches and the two move frames can be compared pair by pair. Scene
 * keeps its entities both in the tree and in a flat list: the list drives the linear scan and the
 * moves, the tree answers the query and takes the re-insertions.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include <boost/make_shared.hpp>

#include "entity/ElementEntity.h"
#include "world/ElementEngine.h"
#include "world/QuadTreeNode.h"

// The quadtree against the plain alternatives: a view query over 10,000
// spread elements against a linear scan, and a frame of small moves (about
// 1% cross a node edge) against re-inserting every element.

namespace {

const int COUNT = 10000;
const double SPREAD = 20000.0;
// The smallest nodes are 256 wide: a step of 2.56 crosses an edge 1% of the time.
const double STEP = 2.56;

boost::shared_ptr<ElementEntity> makeEntity(double x, double y) {
  auto entity = boost::make_shared<ElementEntity>();
  entity->setNatWidth(1);
  entity->setNatDiameter(1.0);
  entity->setWidth(20.0);
  entity->recalcSize();
  entity->setPosition(Point2D(x, y));
  return entity;
}

struct Scene {
  Scene() {
    std::srand(11);
    // Coordinates run from -10000 to 10000, well inside the root's square of -32768 to 32768.
    // Halving its side of 65536 eight times gives the 256 of the smallest nodes.
    for (int i = 0; i < COUNT; ++i) {
      auto entity = makeEntity(std::rand() / double(RAND_MAX) * SPREAD - SPREAD * 0.5,
                               std::rand() / double(RAND_MAX) * SPREAD - SPREAD * 0.5);
      root.insert(entity);
      all.push_back(entity);
    }
  }
  QuadTreeNode root{nullptr, 65536, -32768, -32768};
  std::vector<boost::shared_ptr<ElementEntity>> all;
};

// A 1920 by 1080 view in the middle of the spread.
const double VIEW_LEFT = -960, VIEW_TOP = -540, VIEW_RIGHT = 960, VIEW_BOTTOM = 540;

} // namespace

static void BM_QuadTreeViewQuery(benchmark::State &state) {
  Scene scene;
  std::vector<Element *> found;
  // Room for all elements, which clear() keeps, so the timed loop need not reallocate. About 52
  // positions fall in the view: 10,000 * (1920 * 1080) / (20000 * 20000).
  found.reserve(COUNT);
  for (auto _ : state) {
    found.clear();
    scene.root.collectInRect(VIEW_LEFT, VIEW_TOP, VIEW_RIGHT, VIEW_BOTTOM, found);
    benchmark::DoNotOptimize(found.data());
  }
  state.counters["found"] = double(found.size());
}
BENCHMARK(BM_QuadTreeViewQuery)->Unit(benchmark::kMicrosecond);

static void BM_LinearViewScan(benchmark::State &state) {
  Scene scene;
  std::vector<Element *> found;
  found.reserve(COUNT);
  for (auto _ : state) {
    found.clear();
    for (const auto &entity : scene.all)
      if (elementOverlaps(*entity, VIEW_LEFT, VIEW_TOP, VIEW_RIGHT, VIEW_BOTTOM))
        found.push_back(entity.get());
    benchmark::DoNotOptimize(found.data());
  }
  state.counters["found"] = double(found.size());
}
BENCHMARK(BM_LinearViewScan)->Unit(benchmark::kMicrosecond);

static void BM_QuadTreeMoveFrame(benchmark::State &state) {
  Scene scene;
  double direction = 1.0;
  for (auto _ : state) {
    for (const auto &entity : scene.all) {
      const Point2D p = entity->getPosition();
      entity->setPosition(Point2D(p.x + STEP * direction, p.y));
    }
    // Stepping back on every second frame keeps the elements near their start, however many
    // iterations the library chooses.
    direction = -direction;
  }
}
BENCHMARK(BM_QuadTreeMoveFrame)->Unit(benchmark::kMicrosecond);

static void BM_ReinsertAllFrame(benchmark::State &state) {
  Scene scene;
  double direction = 1.0;
  for (auto _ : state) {
    for (const auto &entity : scene.all) {
      QuadTreeNode *node = entity->getQuadTreeNode();
      // The returned pointer is kept for the insertion below. The position changes while the
      // element is out of the tree, so the insertion searches down from the root with the new one.
      boost::shared_ptr<Element> held = node->remove(entity.get());
      ElementEngine::pruneQuadTreeUpward(node);
      const Point2D p = entity->getPosition();
      entity->setPosition(Point2D(p.x + STEP * direction, p.y));
      scene.root.insert(held);
    }
    direction = -direction;
  }
}
BENCHMARK(BM_ReinsertAllFrame)->Unit(benchmark::kMicrosecond);
