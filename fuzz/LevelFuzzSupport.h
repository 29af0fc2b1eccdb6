#pragma once

// What the level-file fuzzers share: a program folder of their own with an
// empty levels folder, the entity registry of the catalogue built once per
// process, sub-levels loaded as the multi-level loads them, the checks every
// loaded level must pass, and the process-wide state that a load must leave
// as it found it.

#include "AssetTreeWriter.h"
#include "DemoLevelWriter.h"
#include "DemoLevels.h"
#include "FuzzSupport.h"
#include "WaterArt.h"
#include "KMiscTools.h"
#include "core/Options.h"
#include "entity/ScriptableEntities.h"
#include "data/DebugLog.h"
#include "data/Paths.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "entity/water/WaterAreaList.h"
#include "game/world/ContentFileSupport.h"
#include "world/ContentRecordState.h"
#include "world/ElementEngine.h"
#include "world/Layer.h"
#include "world/Level.h"
#include "world/QuadTreeNode.h"

#include <SDL.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace levelfuzz {

using fuzzsupport::check;
using fuzzsupport::quietLog;
using fuzzsupport::writeFile;
using fuzzsupport::writeText;

// <tmp>/<target>_XXXXXX, made on first use; it holds a whole asset tree,
// so it goes when the run ends.
inline const std::string &programFolder(const char *target = "fuzz_level") {
  static const std::string folder = fuzzsupport::makeTempFolderRemovedAtExit(target);
  return folder;
}

inline std::string levelsFolder() { return Paths::getInstance()->getLevelsFolder(); }

// Quiet logs; the program folder holds what a level load reads of the
// asset tool's tree (atlas, strings, animations, curves, entity geometry,
// skeletons, sounds, water pictures and the demo multi-level; not the menu
// and comic pictures, larger than a fuzzing build lets a picture be), the
// user folder is
// the fuzzer's own; then the registry. A damaged file is logged on every
// run, so the debug log stays off (verbose) lest it grow for the whole run.
inline void setUp(const char *target) {
  SDL_LogSetOutputFunction(quietLog, nullptr);
  DebugLog::setVerbose(true);
  const std::string &base = programFolder(target);
  setenv("XDG_DATA_HOME", (base + "/user").c_str(), 1);
  KMiscTools::initialize();
  KMiscTools::setBasePath((base + "/").c_str());
  AssetTreeWriter tree(base);
  DemoLevelWriter demo(base);
  std::vector<std::string> errors;
  const bool written = tree.writeAtlas() && tree.writeStrings() && tree.writeAnimations() &&
                       tree.writeGrowthCurves() && tree.writeEntityGeometry() && tree.writeSkeletons() &&
                       tree.writeSounds() && waterart::writeWaterPictures(base, errors) && demo.writeAll();
  errors.insert(errors.end(), tree.getErrors().begin(), tree.getErrors().end());
  for (const std::string &error : errors)
    fprintf(stderr, "%s\n", error.c_str());
  check(written);
  KMiscTools::setBasePath((base + "/").c_str());
  mkdir((base + "/assets/editabledirect/levels/multilevels").c_str(), 0755);
  Options::getInstance()->setActiveWidth(800);
  Options::getInstance()->setActiveHeight(600);
  check(ElementEntityDefs::getInstance()->getCount() > 0);
}

inline std::string readFile(const std::string &path) {
  std::string bytes;
  FILE *f = fopen(path.c_str(), "rb");
  check(f != nullptr);
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, f)) > 0;)
    bytes.append(buffer, n);
  fclose(f);
  return bytes;
}

// A file of the demo multi-level, by its name below the levels folder,
// copied to a seed folder.
inline void copyDemoFile(const std::string &name, const std::string &dir) {
  const std::string bytes = readFile(levelsFolder() + name);
  const size_t slash = name.rfind('/');
  writeText(dir + "/" + (slash == std::string::npos ? name : name.substr(slash + 1)), bytes);
}

// A settings file of that many layers, each with a player start, and the
// water passes after layers 1, 2, 3 and 4.
inline std::string settingsXml(int layers, const std::string &viewType = "sidescrollwater") {
  std::string xml = "<level viewtype=\"" + viewType +
                    "\" arttype=\"cell\" worldtype=\"house\" edgeleft=\"-3000\""
                    " edgeright=\"3000\" edgetop=\"-3000\" edgebottom=\"3000\""
                    " drawfarbackwaterafterlayer=\"1\" drawbackwaterafterlayer=\"2\""
                    " hasdrawfrontwaterfadeafterlayer=\"true\" drawfrontwaterfadeafterlayer=\"3\""
                    " drawfrontwaterafterlayer=\"4\" characterlayernum=\"1\"><elementengine>";
  for (int i = 0; i < layers; ++i)
    xml += "<layer name=\"layer" + std::to_string(i) + "\" sorteddraw=\"" +
           (i % 2 ? "true" : "false") + "\" parx=\"" + (i ? "1" : "0.5") +
           "\" pary=\"1\"><goostart x=\"" + std::to_string(100 * i) +
           "\" y=\"0\" area=\"400\" priority=\"" + std::to_string(i) + "\"/></layer>";
  return xml + "</elementengine></level>";
}

// A sub-level's two files in the levels folder.
inline void writeLevel(const std::string &name, int layers, int records,
                       const std::string &viewType = "sidescrollwater") {
  writeText(levelsFolder() + name + ".xml", settingsXml(layers, viewType));
  check(contentfile::writeContentFile(levelsFolder() + name + ".bin", 1,
                                      contentfile::mixedLayers(layers, records)));
}

// A sub-level made and loaded as the multi-level does it.
inline Level *loadLevel(const std::string &name) {
  Level *level = new Level();
  ElementEngine *engine = new ElementEngine(nullptr);
  engine->setLevel(level);
  level->setElementEngine(engine);
  level->load(name, false);
  return level;
}

// What every loaded level must hold: the level's lists are exactly the
// elements of their kind in the layers, the water list holds the waters
// (when the settings made one), and the picture table is gone.
inline void checkLevel(Level &level) {
  check(ContentRecordState::pictureTable.empty());
  ElementEngine *engine = level.getElementEngine();
  check(engine != nullptr);
  size_t kinds[10] = {};
  for (int i = 0; i < engine->getNumLayers(); ++i) {
    Layer *layer = engine->getLayer(i);
    check(layer != nullptr);
    for (int tree = 0; tree < Layer::NUM_TREES; ++tree)
      layer->getTree(tree)->forEach([&kinds](Element &element) {
        const int type = element.getElementType();
        check(type >= 0 && type < 10);
        ++kinds[type];
      });
  }
  check(kinds[Element::TYPE_SNOW] == level.getSnowAreas().size());
  check(kinds[Element::TYPE_DEFINED_AREA] == level.getDefinedAreas().size());
  check(kinds[Element::TYPE_PATH] == level.getPaths().size());
  check(kinds[Element::TYPE_POINT_LIST] == level.getPointLists().size());
  check(kinds[Element::TYPE_GOO_START] == level.getGooStarts().size());
  if (WaterAreaList::of(&level))
    check(static_cast<size_t>(WaterAreaList::of(&level)->getNumAreas()) ==
          kinds[Element::TYPE_WATER]);
}

// The process-wide state of the content readers and writers, and the
// registry: a load leaves them as it found them. The script names keep an
// entry per name they were given, so the fuzzer empties them after each run.
struct Snapshot {
  size_t pictures = 0;
  size_t writtenPictures = 0;
  int definitions = 0;

  static Snapshot take() {
    Snapshot s;
    s.pictures = ContentRecordState::pictureTable.size();
    s.writtenPictures = ContentRecordState::writtenPictures.size();
    s.definitions = ElementEntityDefs::getInstance()->getCount();
    return s;
  }
  bool operator==(const Snapshot &o) const {
    return pictures == o.pictures && writtenPictures == o.writtenPictures &&
           definitions == o.definitions;
  }
};

inline void endRun(const Snapshot &before) {
  ScriptableEntities::getInstance()->clear();
  check(Snapshot::take() == before);
}

} // namespace levelfuzz
