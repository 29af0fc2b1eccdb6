// A gallery page of 18 eaten kinds, one of them highlighted, updated and
// drawn as the gallery does each frame, against drawing the same 18 entities
// (shadow, then appearance, at the tiles' sizes and angles) with the
// entity's own fitted drawing alone.
// Budget: the page costs at most 1.5 times its entities.
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <vector>

#include "AssetTreeWriter.h"
#include "BenchWindow.h"
#include "atlas/ImageMaps.h"
#include "core/EatenCountTable.h"
#include "core/Options.h"
#include "core/TotalEntitiesEaten.h"
#include "data/DebugLog.h"
#include "data/Paths.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "entity/looks/SkeletonManager.h"
#include "core/EatenEntry.h"
#include "screens/GalleryItem.h"
#include "screens/GalleryWindow.h"
#include "screens/SubWindow.h"
#include "shell/Timer.h"
#include "text/StringTable.h"

namespace {

const int WIDTH = 1280;
const int HEIGHT = 720;

struct Scene {
  BenchWindow bench{"bench_gallery_"};
  std::unique_ptr<GalleryWindow> gallery;
  SubWindow *page = nullptr;
  // Where and how large each tile draws its entity, in screen pixels.
  struct Drawn {
    ElementEntity *entity;
    Point2D at;
    double angle;
    double size;
  };
  std::vector<Drawn> drawn;
  bool ok = false;

  Scene() {
    if (!bench.ready())
      return;
    AssetTreeWriter tree(bench.folder() + "/");
    if (!tree.writeAll() || !bench.open(WIDTH, HEIGHT))
      return;
    Paths::deleteInstance();
    DebugLog::deleteInstance();
    g_stepTime = 1.0 / 60.0;
    Options::getInstance()->setActiveWidth(WIDTH);
    Options::getInstance()->setActiveHeight(HEIGHT);
    ImageMaps::getInstance();
    StringTable::getInstance();
    SkeletonManager::getInstance();
    ElementEntityDefs::getInstance();

    // The world with the most kinds, every kind eaten a few times.
    TotalEntitiesEaten *eaten = TotalEntitiesEaten::getInstance();
    eaten->load("", "bench");
    std::map<int, int> perWorld;
    for (const auto &named : eaten->getGalleryTable()->getEntries())
      if (named.second->entity) {
        perWorld[named.second->entity->getWorldIndex()]++;
        eaten->addEaten(named.second->entity->getEatenKindIndex(), 7);
      }
    eaten->snapshot();
    int world = -1, most = 0;
    for (const auto &w : perWorld)
      if (w.second > most) {
        most = w.second;
        world = w.first;
      }
    if (most < 18)
      return;

    gallery.reset(new GalleryWindow());
    gallery->setWorld(world);
    gallery->buildPages();
    gallery->setVisible(true);
    gallery->setParentPixelSize(WIDTH, HEIGHT);
    gallery->update();
    page = gallery->getPage(0);
    if (!page || page->getItems().size() != 18)
      return;
    // The pointer over the fifth tile.
    GalleryItem *hovered = page->getItems()[4];
    const int x = (int)hovered->canvasToScreenXf((hovered->getContentLeft() + hovered->getContentRight()) / 2.0f);
    const int y = (int)hovered->canvasToScreenYf((hovered->getContentTop() + hovered->getContentBottom()) / 2.0f);
    gallery->onMouseMove(x, y, 0, true);
    for (int i = 0; i < 20; i++)
      gallery->update();
    if (!hovered->isHighlighted())
      return;
    for (GalleryItem *item : page->getItems()) {
      const float cx = item->canvasToScreenXf((item->getContentLeft() + item->getContentRight()) / 2.0f);
      const float cy = item->canvasToScreenYf((item->getContentTop() + item->getContentBottom()) / 2.0f);
      // As the tile sizes it: larger while highlighted, smaller for compact kinds.
      ElementEntity *entity = item->getEntry()->entity.get();
      const double h = item->getHighlight();
      const double fraction = entity->getGalleryFlag() ? 0.3 + 0.1 * h : 0.4 + 0.4 * h;
      drawn.push_back({entity, Point2D(cx, cy), item->getAngle(),
                       item->canvasToScreenLengthF((float)(item->getPixelWidth() * fraction))});
    }
    ok = true;
  }
};

Scene &scene() {
  static Scene s;
  return s;
}

void drawEntitiesAlone(Scene &s) {
  for (const Scene::Drawn &d : s.drawn) {
    d.entity->resetFrameIndices();
    d.entity->drawEatenList(d.at, d.angle, d.size, 1.0, true, 1.0f);
    d.entity->drawEatenList(d.at, d.angle, d.size, 1.0, false, 1.0f);
  }
}

void drawPage(Scene &s) {
  s.page->update();
  s.page->draw();
}

void BM_GalleryPage(benchmark::State &state) {
  Scene &s = scene();
  if (!s.ok) {
    state.SkipWithError("the gallery page could not be built");
    return;
  }
  for (auto _ : state) {
    drawPage(s);
    s.bench.endFrame();
  }
}
BENCHMARK(BM_GalleryPage)->Unit(benchmark::kMicrosecond);

void BM_GalleryEntitiesAlone(benchmark::State &state) {
  Scene &s = scene();
  if (!s.ok) {
    state.SkipWithError("the gallery page could not be built");
    return;
  }
  for (auto _ : state) {
    drawEntitiesAlone(s);
    s.bench.endFrame();
  }
}
BENCHMARK(BM_GalleryEntitiesAlone)->Unit(benchmark::kMicrosecond);

// Both in turns within one run, with their ratio: the budget is 1.5.
void BM_GalleryPageOverEntities(benchmark::State &state) {
  Scene &s = scene();
  if (!s.ok) {
    state.SkipWithError("the gallery page could not be built");
    return;
  }
  using Clock = std::chrono::steady_clock;
  double pageSeconds = 0.0, aloneSeconds = 0.0;
  for (auto _ : state) {
    Clock::time_point a = Clock::now();
    drawPage(s);
    s.bench.endFrame();
    Clock::time_point b = Clock::now();
    drawEntitiesAlone(s);
    s.bench.endFrame();
    Clock::time_point c = Clock::now();
    pageSeconds += std::chrono::duration<double>(b - a).count();
    aloneSeconds += std::chrono::duration<double>(c - b).count();
  }
  state.counters["ratio"] = aloneSeconds > 0.0 ? pageSeconds / aloneSeconds : 0.0;
}
BENCHMARK(BM_GalleryPageOverEntities)->Unit(benchmark::kMicrosecond);

} // namespace
