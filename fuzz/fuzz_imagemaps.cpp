// Reads arbitrary bytes as "imagemaps.xml", through the atlas registry as
// the game makes it, then asks it what the drawing code asks: every cell of
// every map with its sizes, every named cell the file gives and its mip
// set, and a load of every map (their pictures are not there). A named cell
// lies on a map of the registry; every cell has a positive scale. With
// MUNCH_FUZZ_SEEDS=<dir> it writes the asset tool's atlas table and a
// small one with grids, then exits.
#include "ReaderFuzzSupport.h"

#include "AssetTreeWriter.h"
#include "atlas/ImageMap.h"
#include "atlas/ImageMaps.h"
#include "atlas/MipSet.h"
#include "atlas/NamedCell.h"
#include "data/XmlElement.h"

#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

using namespace readerfuzz;

namespace {

void writeSeeds(const std::string &dir) {
  const std::string base = scratchFolder() + "/seedtree";
  AssetTreeWriter tree(base);
  check(tree.writeAtlas());
  writeText(dir + "/guiatlas.xml", readFile(base + "/assets/built/graphics/imagemaps.xml"));

  XmlElement root("imagemaps");
  XmlElement grid("imagemap");
  grid.setString("name", "hiresfromrawhouseimagemap");
  grid.setString("group", "hiresfromrawhouseimagemap");
  grid.setInt("width", 256);
  grid.setInt("height", 128);
  XmlElement plain("cellgrid");
  plain.setInt("width", 64);
  plain.setInt("height", 64);
  plain.setInt("number", 5);
  grid.addChild(plain);
  XmlElement padded("cellgridpadded");
  padded.setInt("width", 30);
  padded.setInt("height", 30);
  grid.addChild(padded);
  XmlElement full("fullimagecell");
  grid.addChild(full);
  root.addChild(grid);
  XmlElement named("imagemap");
  named.setString("name", "hiresfromrawsharedimagemap");
  named.setString("group", "hiresfromrawsharedimagemap");
  for (int level = 0; level < 3; ++level) {
    XmlElement cell("cell");
    cell.setString("name", level ? "hat_dip" + std::to_string(level) : std::string("hat"));
    cell.setInt("x1", 0);
    cell.setInt("y1", 0);
    cell.setInt("x2", 64 >> level);
    cell.setInt("y2", 48 >> level);
    cell.setInt("origwidth", 70 >> level);
    cell.setInt("origheight", 50 >> level);
    cell.setInt("cropoffsetx", 3);
    cell.setDouble("scalefromraw", 0.5);
    named.addChild(cell);
  }
  root.addChild(named);
  saveXml(root, dir + "/grids_and_mips.xml");
}

void checkCell(ImageMap &map, int index) {
  map.setCell(index);
  check(map.getCellScale() > 0.0 && std::isfinite(map.getCellScale()));
  map.getWidth();
  map.getHeight();
  check(std::isfinite(map.getUnscaledWidth()) && std::isfinite(map.getUnscaledHeight()));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  setUp("fuzz_imagemaps", writeSeeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  writeFile(Paths::getInstance()->getGraphicsFolder() + "imagemaps.xml", data, size);
  ImageMaps::deleteInstance();
  ImageMaps *maps = ImageMaps::getInstance();

  std::set<const ImageMap *> registered;
  for (const auto &entry : maps->getMaps()) {
    ImageMap *map = entry.second;
    check(map != nullptr && map->getName() == entry.first);
    registered.insert(map);
    for (int i = 0; i < map->getCellCount(); ++i)
      checkCell(*map, i);
  }

  // The cell names the file gives, read on their own from the same file.
  const std::vector<std::string> names =
      namesDown(Paths::getInstance()->getGraphicsFolder() + "imagemaps.xml", {"imagemap", "cell"});
  for (const std::string &name : std::set<std::string>(names.begin(), names.end())) {
    NamedCell *cell = maps->getNamedCell(name);
    if (!cell)
      continue;
    check(cell->map != nullptr && cell->index >= 0 && cell->index < cell->map->getCellCount());
    checkCell(*cell->map, cell->index);
    check(maps->getCellName(cell) == name);
    const size_t dip = name.find("_dip");
    if (MipSet *set = maps->getMipSet(dip == std::string::npos ? name : name.substr(0, dip))) {
      for (float scale : {0.0f, 0.1f, 1.0f, 7.5f, 1e30f}) {
        int level = set->levelForScale(scale);
        set->clampLevel(level);
        set->selectLevel(level);
      }
    }
  }

  maps->setAllNeeded(true);
  maps->loadNeededMaps(true);
  maps->setAllNeeded(false);
  maps->loadNeededMaps(false);
  ImageMaps::deleteInstance();
  return 0;
}
