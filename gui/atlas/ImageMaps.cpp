/*
 * Builds the registry of atlases from imagemaps.xml and answers lookups of maps, named cells and
 * mip sets. The XML first becomes plain MapEntry and CellPiece records, which a reading thread may
 * do ahead of time; the registry's constructor then turns the records into ImageMap and NamedCell
 * objects and groups the named cells into mip sets. A quiet reading that meets something to log is
 * given up, and the list is read again with logging. Later, callers mark maps as needed and
 * loadNeededMaps unloads and loads pictures to match. readAhead has an effect only before the
 * registry exists.
 */
#include "atlas/ImageMaps.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "data/DebugLog.h"
#include "atlas/ImageMap.h"
#include "KEngine.h"
#include "KImage.h"
#include "atlas/MipSet.h"
#include "atlas/NamedCell.h"
#include "data/Paths.h"
#include "data/Utilities.h"
#include "data/XmlDocument.h"
#include "data/XmlReadAhead.h"
#include "KDecodeQueue.h"

namespace {

// No picture the engine loads is larger; the file's numbers past it are
// damage, and a grid of tiny cells over a huge size asked for billions.
const int kMaxSide = KImage::MAX_DIMENSION;
// More cells than any atlas of ours holds by far.
const long long kMaxGridCells = 65536;

// The limit holds on both sides of zero, so a cell may begin left of or above the picture.
bool onPicture(int v) { return v >= -kMaxSide && v <= kMaxSide; }

// One entry of a list as readImageMaps takes it, before any map is made.
struct CellPiece {
  enum Kind { GRID, PADDED_GRID, CELL, FULL_IMAGE } kind = CELL;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0; // a grid's cell width, height and count in the first three
  int cropX = 0, cropY = 0, origW = -1, origH = -1;
  double scale = 1.0;
  bool named = false;
  std::string name;
};

// Plain values without engine objects, so the reading thread can fill them. A size of -1 means
// none was given or the given one was rejected.
struct MapEntry {
  std::string name, group;
  bool alwaysNeeded = false, useMipmaps = true;
  int width = -1, height = -1;
  std::vector<CellPiece> pieces;
};

// With spoke set the list is cut short and must not be used: the map being read at that moment is
// not in it.
struct MapList {
  std::vector<MapEntry> maps;
  // Quiet, the reading stopped where it would have logged.
  bool spoke = false;
};

// The list read ahead with the file, on the reading thread.
std::shared_ptr<MapList> s_listAhead;

// Tells whether a grid may be kept. False has two meanings: with list.spoke set the quiet reading
// has to stop, otherwise the grid was logged and only it is left out.
bool gridFits(const std::string &mapName, int declaredWidth, int declaredHeight, int w, int h,
              int number, int border, bool quiet, MapList &list) {
  if (w > kMaxSide || h > kMaxSide) {
    if (quiet)
      return list.spoke = true, false;
    logMessage("imagemaps.xml: grid of %d x %d cells on %s is larger than any picture; ignored", w,
               h, mapName.c_str());
    return false;
  }
  if (w <= 0 || h <= 0 || declaredWidth <= 0 || declaredHeight <= 0)
    return true; // makes no cells
  // Whole cells per row times whole rows, border included on both sides: 32 x 32 cells with border
  // 1 on a 256 x 128 map give 256/34 = 7 by 128/34 = 3, so 21 cells. The product is taken in long
  // long because tiny cells on a large map could pass the int range.
  long long cells = (long long)(declaredWidth / (w + 2 * border)) * (declaredHeight / (h + 2 * border));
  // -1 stands for the whole grid; other negative numbers count as 0. A number of 10 lowers the 21
  // cells above to 10, while 50 leaves them at 21.
  if (number != -1)
    cells = std::min(cells, (long long)std::max(number, 0));
  if (cells > kMaxGridCells) {
    if (quiet)
      return list.spoke = true, false;
    logMessage("imagemaps.xml: grid of %d x %d cells on %s makes %lld cells; ignored", w, h,
               mapName.c_str(), cells);
    return false;
  }
  return true;
}

// Reads the list's entries as the registry takes them, logging what it
// leaves out; quiet, it logs nothing and stops at the first such thing.
void readMapList(XmlElement root, bool quiet, MapList &list) {
  for (XmlElement e = root.nextChild("imagemap"); e.isValid(); e = root.nextChild("imagemap")) {
    MapEntry map;
    // An entry without a name is skipped without a log line, so it does not end a quiet reading
    // either.
    if (e.getString("name", map.name) != 0)
      continue;
    const std::string &name = map.name;
    e.getString("group", map.group);
    e.getBool("alwaysneeded", map.alwaysNeeded);
    int autoLevels = 0;
    e.getInt("width", map.width);
    e.getInt("height", map.height);
    e.getInt("automipmaplevels", autoLevels); // read, but without effect
    // Checked before the children are read, because gridFits works with the declared size. One
    // side over the limit discards both, and the map's grids then make no cells, while its single
    // cells are still taken.
    if (map.width > kMaxSide || map.height > kMaxSide) {
      if (quiet) {
        list.spoke = true;
        return;
      }
      logMessage("imagemaps.xml: map %s is %d x %d, larger than any picture; its size is ignored",
                 name.c_str(), map.width, map.height);
      map.width = map.height = -1;
    }
    e.getBool("usemipmaps", map.useMipmaps);

    for (XmlElement c = e.nextChildAny(); c.isValid(); c = e.nextChildAny()) {
      std::string kind = c.getName();
      CellPiece piece;
      if (kind == "cellgrid" || kind == "cellgridpadded") {
        int w = 0, h = 0, number = -1;
        if (c.getInt("width", w) != 0 || c.getInt("height", h) != 0)
          continue;
        // A missing number means the whole grid, so the value is set back to -1 whatever the
        // failed read left in it.
        if (c.getInt("number", number) != 0)
          number = -1;
        const bool padded = kind != "cellgrid";
        if (!gridFits(name, map.width, map.height, w, h, number, padded ? 1 : 0, quiet, list)) {
          if (list.spoke)
            return;
          continue;
        }
        piece.kind = padded ? CellPiece::PADDED_GRID : CellPiece::GRID;
        piece.x1 = w;
        piece.y1 = h;
        piece.x2 = number;
      } else if (kind == "cell") {
        // All four corners are required; a cell lacking one is dropped silently, and the cells
        // after it take lower indices.
        if (c.getInt("x1", piece.x1) != 0 || c.getInt("y1", piece.y1) != 0 || c.getInt("x2", piece.x2) != 0 ||
            c.getInt("y2", piece.y2) != 0)
          continue;
        if (!onPicture(piece.x1) || !onPicture(piece.y1) || !onPicture(piece.x2) || !onPicture(piece.y2)) {
          if (quiet) {
            list.spoke = true;
            return;
          }
          std::string cellName;
          c.getString("name", cellName);
          logMessage("imagemaps.xml: cell '%s' of %s at (%d, %d)-(%d, %d) lies beyond any "
                     "picture; ignored",
                     cellName.c_str(), name.c_str(), piece.x1, piece.y1, piece.x2, piece.y2);
          continue;
        }
        c.getInt("cropoffsetx", piece.cropX);
        c.getInt("cropoffsety", piece.cropY);
        c.getInt("origwidth", piece.origW);
        c.getInt("origheight", piece.origH);
        c.getDouble("scalefromraw", piece.scale);
        // Kept as a flag of its own, since only cells that carry a name get a NamedCell later.
        piece.named = c.getString("name", piece.name) == 0;
        // Every size and draw divides by the scale.
        if (!(piece.scale > 0.0) || !std::isfinite(piece.scale)) {
          if (quiet) {
            list.spoke = true;
            return;
          }
          logMessage("imagemaps.xml: cell %s of %s has scalefromraw %g; 1 is used",
                     piece.name.c_str(), name.c_str(), piece.scale);
          // Zero, negative, infinite and NaN scales all end here: the negated comparison catches
          // NaN, which a plain "scale <= 0" would let through. The cell itself is kept, so the
          // indices after it do not move.
          piece.scale = 1.0;
        }
      } else if (kind == "fullimagecell") {
        piece.kind = CellPiece::FULL_IMAGE;
      } else {
        continue;
      }
      map.pieces.push_back(std::move(piece));
    }
    list.maps.push_back(std::move(map));
  }
}

} // namespace

ImageMaps *ImageMaps::s_instance = nullptr;
XmlReadAhead *ImageMaps::s_readAhead = nullptr;
ImageMaps::LoadingBarStep ImageMaps::s_loadingBarStep = nullptr;

// s_instance is set only after the constructor has returned. Code run by the constructor must use
// the members directly, because a call back to here would begin a second registry.
ImageMaps *ImageMaps::getInstance() {
  if (!s_instance)
    s_instance = new ImageMaps();
  return s_instance;
}

// Also ends a read-ahead that no registry ever took. Afterwards readAhead and getInstance can
// start afresh.
void ImageMaps::deleteInstance() {
  delete s_instance;
  s_instance = nullptr;
  delete s_readAhead;
  s_readAhead = nullptr;
  s_listAhead.reset();
  KDecodeQueue::dropPrefetched();
}

void ImageMaps::readAhead() {
  if (s_instance || s_readAhead)
    return;
  const std::string folder = Paths::getInstance()->getGraphicsFolder();
  // The same files ImageMap::load will ask for; anything it asks for
  // otherwise decodes as usual.
  std::shared_ptr<MapList> list = std::make_shared<MapList>();
  // The static and the lambda each hold a reference, so the list outlives whichever lets go first.
  s_listAhead = list;
  s_readAhead = new XmlReadAhead(folder + "imagemaps.xml", [folder, list](XmlDocument &doc) {
    XmlElement root = doc.getRoot();
    for (XmlElement e = root.nextChild("imagemap"); e.isValid(); e = root.nextChild("imagemap")) {
      std::string name;
      bool alwaysNeeded = false;
      e.getBool("alwaysneeded", alwaysNeeded);
      // Only always-needed maps are loaded by the constructor, so only their files are worth
      // decoding early. A map that has no ".png" is left to the normal load.
      if (e.getString("name", name) == 0 && alwaysNeeded && fileExists(folder + name + ".png"))
        KDecodeQueue::prefetch(folder + name + ".png");
    }
    // The loop above has run the cursor to the end. Without the reset readMapList would find no
    // entries and leave an empty list with spoke unset, which readImageMaps would accept as
    // complete.
    root.resetChildCursor();
    // The registry's own reading of the entries, done here too.
    if (root.isValid())
      readMapList(root, true, *list);
    else
      list->spoke = true;
  });
}

void ImageMaps::stepLoadingBar() {
  if (s_loadingBarStep)
    s_loadingBarStep();
}

// The order matters: the list is read before the read-ahead is deleted, and the background loads
// get their chance at the prefetched pictures before the rest are dropped.
ImageMaps::ImageMaps() {
  buildGroupTable();
  readImageMaps(Paths::getInstance()->getGraphicsFolder() + "imagemaps.xml");
  delete s_readAhead;
  s_readAhead = nullptr;
  s_listAhead.reset();
  for (auto &entry : m_maps)
    if (entry.second->isAlwaysNeeded()) {
      // Decoded alongside the rest of the start-up, which seldom draws them at once.
      entry.second->loadInBackground();
      stepLoadingBar();
    }
  // A read-ahead decode nobody took (its map loads another way) is not kept.
  KDecodeQueue::dropPrefetched();
  // Null when the list names no such cell.
  m_smallObjectHighlight = getNamedCell("smallobjecthighlight");
  stepLoadingBar();
}

// The registry owns everything in these four tables. addMap moves a displaced map from m_maps to
// m_replacedMaps, so each map is deleted once.
ImageMaps::~ImageMaps() {
  for (auto &entry : m_maps)
    delete entry.second;
  for (ImageMap *map : m_replacedMaps)
    delete map;
  for (auto &entry : m_cells)
    delete entry.second;
  for (auto &entry : m_mipSets)
    delete entry.second;
  m_maps.clear();
  m_replacedMaps.clear();
  m_cells.clear();
  m_mipSets.clear();
}

// Each row is stored under its first group and contains that group too: "house" becomes the key
// "hiresfromrawhouseimagemap" with the house, shared, topdown and tdhats groups. Groups such as
// shared have no row of their own.
void ImageMaps::buildGroupTable() {
  const std::vector<std::vector<const char *>> rows = {
      {"clayocean", "clay"},
      {"clayufo", "clay"},
      {"atlantis", "shared"},
      {"ufo", "shared"},
      {"house", "shared", "topdown", "tdhats"},
      {"medieval", "shared", "topdown", "tdhats", "tdgreen"},
      {"paperclip", "shared", "topdown", "tdgreen"},
  };
  for (const std::vector<const char *> &row : rows) {
    std::vector<std::string> groups;
    for (const char *world : row)
      groups.push_back(std::string("hiresfromraw") + world + "imagemap");
    m_groupTable[groups.front()] = groups;
  }
}

// Creates the registry on first use, which reads the list and starts the always-needed loads.
// Unknown names give null.
ImageMap *ImageMaps::getImageMap(std::string name) {
  ImageMaps *maps = getInstance();
  auto it = maps->m_maps.find(name);
  return it == maps->m_maps.end() ? nullptr : it->second;
}

NamedCell *ImageMaps::getNamedCell(const std::string &name) const {
  auto it = m_cells.find(name);
  return it == m_cells.end() ? nullptr : it->second;
}

bool ImageMaps::hasNamedCell(const std::string &name) const { return m_cells.count(name) != 0; }

NamedCell *ImageMaps::findNamedCell(const ImageMap *map, int index) const {
  for (const auto &entry : m_cells)
    if (entry.second->map == map && entry.second->index == index)
      return entry.second;
  return nullptr;
}

// Compares addresses, not contents: a copy of a registered cell is not found and gives an empty
// string.
std::string ImageMaps::getCellName(const NamedCell *cell) const {
  for (const auto &entry : m_cells)
    if (entry.second == cell)
      return entry.first;
  return std::string();
}

MipSet *ImageMaps::getMipSet(const std::string &baseName) const {
  auto it = m_mipSets.find(baseName);
  return it == m_mipSets.end() ? nullptr : it->second;
}

// Only changes flags, and pictures follow at the next loadNeededMaps. Passing false leaves the
// always-needed maps needed.
void ImageMaps::setAllNeeded(bool needed) {
  for (auto &entry : m_maps)
    entry.second->setNeeded(needed);
}

// Takes ownership. When a name comes twice the later map wins, and the earlier one stays alive
// until the destructor because named cells of its entry still point at it.
void ImageMaps::addMap(ImageMap *map) {
  ImageMap *&slot = m_maps[map->getName()];
  if (slot)
    m_replacedMaps.push_back(slot);
  slot = map;
}

// Takes ownership of the cell, and a repeated name keeps the later one. Must not run for an
// existing name after buildMipSets, whose sets hold these pointers.
void ImageMaps::addNamedCell(const std::string &name, NamedCell *cell) {
  NamedCell *&slot = m_cells[name];
  // Nothing points at a cell entry before the mip sets are built.
  delete slot;
  slot = cell;
}

// Makes at most one texture per call, so a caller can spread the work over frames; false means
// nothing was ready. Until the first frame is out, maps with cells kept apart are passed over,
// since their small cuts serve those draws.
bool ImageMaps::settleOneDecoded(bool firstFrameOut) {
  for (auto &entry : m_maps)
    if (entry.second->isDecodedAndPending() && (firstFrameOut || !entry.second->hasCellsKeptApart())) {
      // Called for its side effect: asking whether the map can be drawn makes the pending texture.
      // The answer is not needed.
      entry.second->isDrawable();
      return true;
    }
  return false;
}

// Handles one map with cells kept apart per call. It prefers an empty texture that is filled
// later, and makes the whole one at once only when prepareTexture had none to make.
bool ImageMaps::stepKeptApart() {
  for (auto &entry : m_maps) {
    ImageMap *map = entry.second;
    if (!map->hasCellsKeptApart() || !map->isDecodedAndPending())
      continue;
    if (!map->prepareTexture())
      map->isDrawable();
    return true;
  }
  return false;
}

void ImageMaps::readImageMaps(const std::string &path) {
  XmlDocument doc;
  std::shared_ptr<MapList> ahead;
  // The list read ahead is used only together with the document it came from. Otherwise the file
  // is loaded here and ahead stays null.
  if (s_readAhead && s_readAhead->take(path, doc))
    ahead = s_listAhead;
  else
    doc.loadFile(path);
  // ahead holds its own reference, so a list that was taken survives this.
  s_listAhead.reset();
  // A list that cannot be read adds nothing at all, not even the "0null" map below.
  if (!doc.isLoaded()) {
    logMessage("No atlases: cannot read %s", path.c_str());
    return;
  }
  XmlElement root = doc.getRoot();
  if (!root.isValid()) {
    logMessage("No atlases: no root element in %s", path.c_str());
    return;
  }
  m_listsRead.insert(path);
  MapList own;
  const MapList *list = ahead.get();
  // A quiet reading stops at its first problem: a bad grid in the 40th entry leaves just 39 maps.
  // The second reading logs the problem, leaves out that part and goes on to the end.
  if (!list || list->spoke) {
    readMapList(root, false, own);
    list = &own;
  }
  for (const MapEntry &entry : list->maps) {
    ImageMap *map = new ImageMap(entry.name);
    map->setGroup(entry.group);
    map->setAlwaysNeeded(entry.alwaysNeeded);
    // Has to come before the pieces are added, because a grid is laid out over the declared size.
    map->setSize(entry.width, entry.height);
    map->setUseMipmaps(entry.useMipmaps);
    for (const CellPiece &c : entry.pieces) {
      switch (c.kind) {
      case CellPiece::GRID:
        map->addCellGrid(c.x1, c.y1, c.x2);
        break;
      case CellPiece::PADDED_GRID:
        map->addPaddedCellGrid(c.x1, c.y1, c.x2);
        break;
      case CellPiece::CELL:
        map->addCell(c.x1, c.y1, c.x2, c.y2, c.cropX, c.cropY, c.origW, c.origH, c.scale);
        // The cell just added is the last one, so its index counts the grids before it: after a
        // grid of 21 cells the first named cell has index 21.
        if (c.named)
          addNamedCell(c.name, new NamedCell(map, map->getCellCount() - 1));
        break;
      case CellPiece::FULL_IMAGE:
        map->addFullImageCell();
        break;
      }
    }
    addMap(map);
  }

  ImageMap *null = new ImageMap("0null");
  null->setSkipDrawing(true);
  null->addCell(0, 0, 10, 10, 0, 0, -1, -1, 1.0);
  addMap(null);
  addNamedCell("0null", new NamedCell(null, 0));

  buildMipSets();
}

// Groups cells by the name before "_dip" and the single digit after it: "tree" is level 0 and
// "tree_dip2" level 2 of the set "tree". Runs after all cells are added, since it sees only the
// names present now.
void ImageMaps::buildMipSets() {
  for (const auto &entry : m_cells) {
    const std::string &name = entry.first;
    std::string base = name;
    int level = 0;
    size_t dip = name.find("_dip");
    if (name.size() >= 4 && dip != std::string::npos) {
      level = stringToInt(name.substr(dip + 4, 1));
      base = name.substr(0, dip);
    }
    // A set has eight levels: "_dip8" and "_dip9" have no place in it.
    if (level < 0 || level >= MipSet::LEVEL_COUNT)
      continue;
    MipSet *&set = m_mipSets[base];
    if (!set)
      set = new MipSet();
    set->setLevel(level, entry.second);
  }
  // A set's levels arrive one name at a time, so sets are finished only when all names have been
  // placed.
  for (auto &entry : m_mipSets)
    entry.second->finish();
}

// The relation is one-sided: the shared group is kept with house, but house is not kept with
// shared, which has no row and so keeps only itself.
bool ImageMaps::isKeptWith(const std::string &kept, const std::string &group) const {
  auto row = m_groupTable.find(kept);
  if (row == m_groupTable.end())
    return group == kept;
  for (const std::string &g : row->second)
    if (g == group)
      return true;
  return false;
}

// Brings the loaded pictures in line with the needed flags. The bar moves once per map, in the
// first loop for maps not needed and in the second for the others, and once more at the end.
void ImageMaps::loadNeededMaps(bool checkGroups) {
  std::map<std::string, int> groupsInUse;
  for (const auto &entry : m_maps) {
    const ImageMap *map = entry.second;
    if (map->isNeeded() && !map->isAlwaysNeeded() && !map->getGroup().empty())
      groupsInUse[map->getGroup()]++;
  }

  // Only with two or more groups in use is a group with a row chosen, the first in alphabetical
  // order. Unneeded maps already loaded from its row then stay loaded: with house and shared in
  // use, tdhats maps remain.
  std::string kept;
  bool haveKept = false;
  if (groupsInUse.size() >= 2)
    for (const auto &group : groupsInUse)
      if (m_groupTable.count(group.first)) {
        kept = group.first;
        haveKept = true;
        break;
      }

  // Unloading runs as a full pass before any loading, so old and new pictures are not held
  // together longer than necessary.
  for (auto &entry : m_maps) {
    ImageMap *map = entry.second;
    if (map->isNeeded())
      continue;
    if (map->isLoaded() && !(haveKept && isKeptWith(kept, map->getGroup()))) {
      DebugLog::getInstance()->write("unloading " + map->getName());
      map->unload();
    }
    stepLoadingBar();
  }

  for (auto &entry : m_maps) {
    ImageMap *map = entry.second;
    if (!map->isNeeded())
      continue;
    if (!map->isLoaded()) {
      DebugLog::getInstance()->write("loading " + map->getName());
      map->load();
    }
    stepLoadingBar();
  }

  // Only writes to the log; what is loaded does not change.
  if (checkGroups && groupsInUse.size() >= 2) {
    int keys = 0;
    std::string key;
    for (const auto &group : groupsInUse)
      if (m_groupTable.count(group.first)) {
        keys++;
        key = group.first;
      }
    bool disallowed = keys >= 2;
    // One group with a row allows just the groups of that row beside it: house with shared passes,
    // house with tdgreen does not. Two such groups, like house and medieval, are disallowed
    // outright, and with none nothing is reported.
    if (keys == 1)
      for (const auto &group : groupsInUse)
        if (!isKeptWith(key, group.first))
          disallowed = true;
    if (disallowed) {
      DebugLog *log = DebugLog::getInstance();
      log->write("Disallowed groups!");
      for (const auto &group : groupsInUse)
        log->write("Used " + group.first + " " + intToString(group.second) + " images");
    }
  }

  stepLoadingBar();
}
