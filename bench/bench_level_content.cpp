// Loading a level whose content file holds 1,000 or 10,000 mixed records
// (walls, snow, defined areas, paths, point lists, entities of the
// catalogue with the asset tool's geometry, decorations and waters, over
// eight layers), through the level
// loader as the multi-level runs it: settings, content, finishing steps.
// The files are written once with the element writers; each iteration loads
// them into a new level. Budget: 10,000 records cost at most 12 times 1,000.
#include "AssetTreeWriter.h"
#include "KMiscTools.h"
#include "entity/ScriptableEntities.h"
#include "data/DebugLog.h"
#include "data/Paths.h"
#include "entity/ElementEntityDefs.h"
#include "game/world/ContentFileSupport.h"
#include "world/ElementEngine.h"
#include "world/Layer.h"
#include "world/Level.h"
#include "world/QuadTreeNode.h"

#include <benchmark/benchmark.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <system_error>

namespace {

const int LAYERS = 8;

// A program folder of the benchmark's own, with a level per record count;
// it goes at exit.
class LevelFiles {
public:
  LevelFiles() {
    std::error_code error;
    std::filesystem::path temp = std::filesystem::temp_directory_path(error);
    std::string pattern = ((error ? "/tmp" : temp) / "bench_level_content_").string() + "XXXXXX";
    if (!mkdtemp(&pattern[0]))
      return;
    m_folder = pattern;
    setenv("XDG_DATA_HOME", (m_folder + "/user").c_str(), 1);
    KMiscTools::initialize();
    KMiscTools::setBasePath((m_folder + "/").c_str());
    for (const char *sub : {"/assets", "/assets/editabledirect", "/assets/editabledirect/levels"})
      mkdir((m_folder + sub).c_str(), 0755);
    DebugLog::setVerbose(true);
    // The asset tool's geometry gives the placed entities their fixtures.
    AssetTreeWriter tree(m_folder);
    if (!tree.writeEntityGeometry())
      return;
    ElementEntityDefs::getInstance();
    m_ready = true;
  }
  ~LevelFiles() {
    std::error_code error;
    if (!m_folder.empty())
      std::filesystem::remove_all(m_folder, error);
  }

  // The level's name; empty when its files could not be written.
  std::string level(int records) {
    const std::string name = "bench_" + std::to_string(records);
    if (m_written.count(name))
      return name;
    if (!m_ready)
      return std::string();
    const std::string levels = Paths::getInstance()->getLevelsFolder();
    std::ofstream settings(levels + name + ".xml");
    settings << "<level viewtype=\"sidescrollwater\" arttype=\"cell\"><elementengine>";
    for (int i = 0; i < LAYERS; ++i)
      settings << "<layer name=\"layer" << i << "\" sorteddraw=\"" << (i % 2 ? "true" : "false")
               << "\"/>";
    settings << "</elementengine></level>";
    settings.close();
    if (!settings ||
        !contentfile::writeContentFile(levels + name + ".bin", 1,
                                       contentfile::mixedLayers(LAYERS, records)))
      return std::string();
    m_written.insert(name);
    return name;
  }

private:
  std::string m_folder;
  bool m_ready = false;
  std::set<std::string> m_written;
};

int countElements(const ElementEngine &engine) {
  int count = 0;
  for (int i = 0; i < engine.getNumLayers(); ++i)
    for (int tree = 0; tree < Layer::NUM_TREES; ++tree)
      engine.getLayer(i)->getTree(tree)->forEach([&count](Element &) { ++count; });
  return count;
}

LevelFiles &files() {
  static LevelFiles instance;
  return instance;
}

void levelLoad(benchmark::State &state) {
  const int records = static_cast<int>(state.range(0));
  const std::string name = files().level(records);
  if (name.empty()) {
    state.SkipWithError("the level files could not be written");
    return;
  }
  int loaded = 0;
  for (auto _ : state) {
    Level *level = new Level();
    ElementEngine *engine = new ElementEngine(nullptr);
    engine->setLevel(level);
    level->setElementEngine(engine);
    level->load(name, false);
    benchmark::DoNotOptimize(level->getPaths().size());
    state.PauseTiming();
    loaded = countElements(*engine);
    delete level;
    ScriptableEntities::getInstance()->clear();
    state.ResumeTiming();
  }
  // A file read short would make the figure meaningless.
  if (loaded != records)
    state.SkipWithError(("loaded " + std::to_string(loaded) + " elements").c_str());
  state.counters["records"] = records;
}

} // namespace

BENCHMARK(levelLoad)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
