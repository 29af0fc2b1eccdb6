/*
 * Writes one demo level set as files below the base folder: a multi-level file, then an XML
 * settings file and a binary content file for each sub-level. The set picks a row of a table, and
 * a sub-level's index in that row also picks its scale, position and colours from a second table.
 * Each sub-level builds one room from the tree's definitions; its starts go into the settings and
 * its elements into the content. A failure is recorded and the run goes on, so one run reports as
 * many problems as it can.
 */
#include "DemoLevelWriter.h"

#include <cstdio>
#include <filesystem>
#include <utility>

#include "DemoLevels.h"
#include "DemoLevelPieces.h"
#include "DemoRoom.h"
#include "KMiscTools.h"
#include "LevelContentWriter.h"
#include "LevelFiles.h"
#include "animation/AnimationDefs.h"
#include "atlas/ImageMaps.h"
#include "data/Paths.h"
#include "data/XmlDocument.h"
#include "data/XmlElement.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntityDefs.h"
#include "entity/ElementEntityRefVarsManager.h"
#include "entity/EntityAICategories.h"
#include "world/ElementGooStart.h"
#include "world/MultiLevel.h"

namespace fs = std::filesystem;

namespace {

// Where each sub-level sits in the next one and what ends it. The first
// room is seen again at a quarter of its size in the second.
struct SubLevelPlace {
  // Scale inside the next sub-level, as mantissa times ten to the exponent: 2.5 and -1 give 0.25,
  // the quarter above.
  double mantissa;
  int exponent;
  double posX, posY;
  int triggerArea;
  bool gooToStart, gooToStartResume;
  double growthRate;
  double backgroundR, backgroundG, backgroundB;
};
// Indexed by a sub-level's position in its set, whichever set it is, so the sets of one room use
// the first row alone. No set may have more parts than there are rows here.
const SubLevelPlace kPlaces[] = {
    {2.5, -1, 300.0, -150.0, 2000, false, false, 0.1, 0.72, 0.83, 0.91},
    {1.0, 0, 0.0, 0.0, 20000, true, true, 0.08, 0.85, 0.78, 0.66},
};
static_assert(sizeof(kPlaces) / sizeof(kPlaces[0]) == DemoLevels::kMultiLevelPartCount,
              "one place per sub-level");
static_assert(DemoLevels::kPlayMultiLevelPartCount == DemoLevels::kMultiLevelPartCount,
              "the play rooms nest as the office's do");

// What each set writes: its multi-level, its sub-levels in play order, the
// room they show and the tip function the multi-level names.
struct LevelSet {
  const char *name;
  std::vector<const char *> parts;
  DemoRoom::Variant room;
  const char *tipFunction;
};

// The rows must stay in the order of the Set enum, whose value is the index: PLAY is 1 and picks
// the second row. The table is static, so the returned reference stays valid.
const LevelSet &levelSet(DemoLevelWriter::Set set) {
  static const LevelSet sets[] = {
      {DemoLevels::kMultiLevelName,
       {DemoLevels::kMultiLevelParts[0], DemoLevels::kMultiLevelParts[1]},
       DemoRoom::OFFICE,
       ""},
      {DemoLevels::kPlayMultiLevelName,
       {DemoLevels::kPlayMultiLevelParts[0], DemoLevels::kPlayMultiLevelParts[1]},
       DemoRoom::GAP,
       "tips_office"},
      {DemoLevels::kBenchMultiLevelName, {DemoLevels::kBenchMultiLevelParts[0]}, DemoRoom::CROWD, ""},
      {DemoLevels::kOfficeLevelName, {DemoLevels::kOfficeLevelParts[0]}, DemoRoom::OFFICE_VARIANTS, ""},
  };
  return sets[set];
}




} // namespace

DemoLevelWriter::DemoLevelWriter(std::string baseFolder, Set set)
    : m_base(std::move(baseFolder)), m_set(set) {
  // "tree" becomes "tree/" and "tree/" stays as it is. An empty base is left empty, since a slash
  // alone would mean the root of the file system.
  if (!m_base.empty() && m_base.back() != '/')
    m_base += '/';
}

void DemoLevelWriter::error(const std::string &text) { LevelFiles::fail(m_errors, text); }

bool DemoLevelWriter::writeAll() {
  KMiscTools::initialize();
  KMiscTools::setBasePath(m_base.c_str());
  // Dropped after the base path is set, so that folders worked out for an earlier base are not
  // used again; the registries are emptied for the same reason before a room looks anything up.
  Paths::deleteInstance();
  LevelFiles::releaseRegistries();
  bool ok = writeMultiLevel();
  const LevelSet &set = levelSet(m_set);
  for (size_t i = 0; i < set.parts.size(); ++i) {
    // Looks up its creatures and pictures as it is built, so the base path must be set by now. It
    // lives for one pass of the loop and is gone before the registries are released below.
    const DemoRoom room(set.room);
    for (const std::string &missing : room.getMissing())
      error(std::string(set.parts[i]) + ": " + missing);
    // A room with missing pieces is still written, but the result is false. The calls below stand
    // left of the && so that they run even when ok is already false.
    ok = room.getMissing().empty() && ok;
    ok = writeSettings(i, room) && ok;
    ok = writeContent(i, room) && ok;
  }
  LevelFiles::releaseRegistries();
  return ok;
}

bool DemoLevelWriter::writeMultiLevel() {
  const LevelSet &set = levelSet(m_set);
  XmlElement root("multilevel");
  root.setInt("victorytype", 0);
  if (set.tipFunction[0])
    root.setString("tipscriptfunction", set.tipFunction);
  root.setInt("numspecialentities", 1);
  root.setString("levelmusicscript", "levelmusic_default");
  root.setBool("allownegeatenpoints", false);
  root.setInt("levelversion", 1);
  for (size_t i = 0; i < set.parts.size(); ++i) {
    const SubLevelPlace &place = kPlaces[i];
    XmlElement level("level");
    level.setString("name", set.parts[i]);
    level.setDouble("mantissa", place.mantissa);
    level.setInt("exponent", place.exponent);
    level.setString("transfilter", "none");
    level.setDouble("fudge_mantissa", 1.0);
    level.setInt("fudge_exponent", 0);
    level.setDouble("posx", place.posX);
    level.setDouble("posy", place.posY);
    level.setInt("triggerarea", place.triggerArea);
    level.setInt("triggerspecial", -1);
    level.setBool("gootostart", place.gooToStart);
    level.setBool("gootostartresume", place.gooToStartResume);
    root.addChild(level);
  }
  return LevelFiles::saveXml(root, MultiLevel::makeFilePath(set.name), m_errors);
}

bool DemoLevelWriter::writeSettings(size_t index, const DemoRoom &room) {
  const std::string name = levelSet(m_set).parts[index];
  const SubLevelPlace &place = kPlaces[index];
  XmlElement root("level");
  root.setBool("sidescroll", true);
  root.setString("viewtype", "sidescrollair");
  root.setString("arttype", "cell");
  root.setInt("waterlevel", DemoRoom::kWaterSurface);
  root.setString("worldtype", "paperclip");
  root.setBool("waterbutnowinspace", false);
  root.setBool("hasshadows", true);
  root.setBool("hasairsky", true);
  root.setInt("skycolourtype", 1);
  // y grows downwards, so the sky's heights run from the room's bottom up through -100 to -900.
  root.setDouble("airskybottomworldy", DemoRoom::kBottom);
  root.setDouble("airskymidworldy", -100.0);
  root.setDouble("airskytopworldy", -900.0);
  root.setBool("hasbackgroundcolour", true);
  root.setDouble("backgroundr", place.backgroundR);
  root.setDouble("backgroundg", place.backgroundG);
  root.setDouble("backgroundb", place.backgroundB);
  root.setDouble("edgeleft", DemoRoom::kLeft);
  root.setDouble("edgetop", DemoRoom::kTop);
  root.setDouble("edgeright", DemoRoom::kRight);
  root.setDouble("edgebottom", DemoRoom::kBottom);
  root.setDouble("smallscreenzoommod", 1.2);
  root.setDouble("sszoomreducesspeedrat", 0.9);
  root.setBool("forcewaterleveldrag", false);
  root.setDouble("scaleAttraction", 1.0);
  root.setBool("dontshrinkplayerondamage", false);
  root.setDouble("levelgrowthcurvedamageratio", 0.5);
  root.setBool("usetopdownufo", false);
  root.setDouble("growthrate", place.growthRate);
  root.setBool("mprb", true);
  root.setInt("characterlayernum", DemoRoom::kPlayLayer);
  // These count the room's layers from 0: 3 is "backprops", 4 "behindwater", 6 "props" and 7
  // "characters". They must be changed along with the layer table when a layer is added or moved.
  root.setInt("drawfarbackwaterafterlayer", 3);
  root.setInt("drawbackwaterafterlayer", 4);
  root.setBool("hasdrawfrontwaterfadeafterlayer", true);
  root.setInt("drawfrontwaterfadeafterlayer", 6);
  root.setInt("drawfrontwaterafterlayer", 7);

  XmlElement engine("elementengine");
  for (int i = 0; i < DemoRoom::kLayerCount; ++i) {
    XmlElement layer = DemoLevelPieces::roomLayerRow(i);
    // The starts are entries of the settings file only; the room keeps them apart from the layers
    // that writeContent saves.
    if (i == DemoRoom::kPlayLayer)
      for (const boost::shared_ptr<ElementGooStart> &start : room.getStarts())
        DemoLevelPieces::addStart(layer, *start);
    engine.addChild(layer);
  }
  root.addChild(engine);
  return LevelFiles::saveXml(root, Paths::getInstance()->getLevelsFolder() + name + ".xml", m_errors);
}

bool DemoLevelWriter::writeContent(size_t index, const DemoRoom &room) {
  const std::string path =
      Paths::getInstance()->getLevelsFolder() + levelSet(m_set).parts[index] + ".bin";
  // A folder that cannot be made is not reported here: the write below then fails and records the
  // path.
  std::error_code ignored;
  fs::create_directories(fs::path(path).parent_path(), ignored);
  // The layers are bare pointers to elements the room owns, so the room must outlive this call.
  if (writeLevelContent(path, kContentVersion, room.getLayers()))
    return true;
  error("cannot write " + path);
  return false;
}
