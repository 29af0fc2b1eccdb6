// Building the catalogue's registry of the player creatures, the
// projectiles and the office and clay-ufo worlds as start-up does, over the
// generated asset tree with its strings, skeletons and atlases loaded
// beforehand. Budget: 50 ms for the whole set.
#include <SDL.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "AssetTreeWriter.h"
#include "KEngine.h"
#include "KMiscTools.h"
#include "KWindow.h"
#include "atlas/ImageMaps.h"
#include "catalogue/CatalogueSupport.h"
#include "data/DebugLog.h"
#include "data/Paths.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntityDefs.h"
#include "entity/ElementEntityRefVarsManager.h"
#include "entity/EntityAICategories.h"
#include "entity/looks/SkeletonManager.h"
#include "text/StringTable.h"

namespace {

// The tree, a window for its atlases and the loaded tables, once.
class LoadedTree {
public:
  LoadedTree() {
    std::error_code error;
    std::filesystem::path temp = std::filesystem::temp_directory_path(error);
    std::string pattern = ((error ? "/tmp" : temp) / "bench_catalogue_").string() + "XXXXXX";
    if (!mkdtemp(&pattern[0]))
      return;
    m_folder = pattern;
    setenv("XDG_DATA_HOME", (m_folder + "/user").c_str(), 1);
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    AssetTreeWriter writer(m_folder + "/game/");
    if (!writer.writeAll() || SDL_Init(SDL_INIT_VIDEO) != 0)
      return;
    // The writer's own catalogue pass made these before the tree existed.
    SkeletonManager::deleteInstance();
    StringTable::deleteInstance();
    ImageMaps::deleteInstance();
    KMiscTools::initialize();
    KMiscTools::setBasePath((m_folder + "/game/").c_str());
    m_window = createKWindow(0);
    if (!m_window->createGameWindow(320, 240, -1, true, "assets"))
      return;
    ImageMaps::getInstance();
    StringTable::getInstance();
    SkeletonManager::getInstance();
    m_geometry = Paths::getInstance()->getEditableDirectFolder() + "entityintersections.xml";
  }
  ~LoadedTree() {
    SkeletonManager::deleteInstance();
    StringTable::deleteInstance();
    ImageMaps::deleteInstance();
    delete m_window;
    std::error_code error;
    if (!m_folder.empty())
      std::filesystem::remove_all(m_folder, error);
  }
  const std::string &geometry() const { return m_geometry; }

private:
  std::string m_folder, m_geometry;
  KWindow *m_window = nullptr;
};

// One tree for every benchmark of the run.
const LoadedTree &sharedTree() {
  static LoadedTree tree;
  return tree;
}

// Times building a registry from the given builders, the tables the
// builders fill dropped between runs.
void timeBuild(benchmark::State &state, const ElementEntityDefs::BuilderList &bases,
               const ElementEntityDefs::BuilderList &variants) {
  const LoadedTree &tree = sharedTree();
  if (tree.geometry().empty()) {
    state.SkipWithError("the asset tree could not be written or loaded");
    return;
  }
  DebugLog::setVerbose(true);
  int count = 0;
  for (auto _ : state) {
    {
      ElementEntityDefs registry(bases, variants, tree.geometry());
      count = registry.getCount();
      benchmark::DoNotOptimize(count);
      state.PauseTiming();
    }
    EatenEntityDefs::deleteInstance();
    EntityAICategories::deleteInstance();
    ElementEntityRefVarsManager::deleteInstance();
    state.ResumeTiming();
  }
  state.counters["definitions"] = count;
  state.counters["time_each"] = benchmark::Counter(
      count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void catalogueBuild(benchmark::State &state) {
  timeBuild(state, catalogue::playerWorldBaseBuilders(), catalogue::playerWorldVariantBuilders());
}

// The same with the snowy world's builders in their places: the difference
// is the snowy prototypes' share, 193 of them.
void catalogueBuildWithSnowyWorld(benchmark::State &state) {
  ElementEntityDefs::BuilderList bases = catalogue::playerWorldBaseBuilders();
  bases.insert(bases.end() - 1, ElementEntityDefs::buildHouseBases);
  ElementEntityDefs::BuilderList variants = catalogue::playerWorldVariantBuilders();
  variants.push_back(ElementEntityDefs::buildHouseVariants);
  timeBuild(state, bases, variants);
}

// One world's prototypes with the shot bases its variants copy; each world's
// share of the budget is 0.118 ms a prototype (the farm's 208: 25 ms).
void worldBuild(benchmark::State &state, ElementEntityDefs::Builder bases, ElementEntityDefs::Builder variants) {
  timeBuild(state, {bases, ElementEntityDefs::buildProjectileBases}, {variants});
}

// Every builder of the registry as start-up runs them, with the geometry
// pass, the eatable kinds and the final pass. Budget: 0.118 ms a prototype.
void wholeCatalogueBuild(benchmark::State &state) {
  timeBuild(state, ElementEntityDefs::catalogueBaseBuilders(), ElementEntityDefs::catalogueVariantBuilders());
}

} // namespace

BENCHMARK(catalogueBuild)->Unit(benchmark::kMillisecond);
BENCHMARK(catalogueBuildWithSnowyWorld)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(worldBuild, undersea, ElementEntityDefs::buildAtlantisBases, ElementEntityDefs::buildAtlantisVariants)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(worldBuild, clay, ElementEntityDefs::buildClayBases, ElementEntityDefs::buildClayVariants)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(worldBuild, medieval, ElementEntityDefs::buildMedievalBases,
                  ElementEntityDefs::buildMedievalVariants)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(worldBuild, farm, ElementEntityDefs::buildWorldUfoBases, ElementEntityDefs::buildWorldUfoVariants)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(wholeCatalogueBuild)->Unit(benchmark::kMillisecond);
