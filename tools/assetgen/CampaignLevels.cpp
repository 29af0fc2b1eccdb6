/*
 * Generates the playable levels: for each catalogue name it writes a multilevel file, then per
 * sub-level a settings file and a binary of placed elements. writeAll drives this, taking the
 * floor plan from the name's seed, the creatures from the chosen cast, and sizes and triggers from
 * subLevels. Content collects a sub-level's elements until they are written. Growth curves are
 * gathered along the way and merged into their shared file at the end. The registries are released
 * before and after, since lookups go through shared instances.
 */
#include "CampaignLevels.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include <boost/make_shared.hpp>

#include "CampaignCast.h"
#include "CampaignCurves.h"
#include "CampaignLayout.h"
#include "CampaignMotion.h"
#include "CampaignScripts.h"
#include "CampaignWorlds.h"
#include "DemoLevelPieces.h"
#include "LevelContentWriter.h"
#include "LevelFiles.h"
#include "core/DifficultyCurveManager.h"
#include "core/HubLevels.h"
#include "core/LevelDefinitions.h"
#include "core/LevelEntry.h"
#include "data/Paths.h"
#include "data/XmlElement.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "world/ElementDecoration.h"
#include "world/ElementGooStart.h"
#include "world/ElementPath.h"
#include "world/ElementWall.h"
#include "world/ElementWater.h"
#include "world/MultiLevel.h"
#include "entity/TransitionFilter.h"
#include "world/shapes/ShapeDefConPoly.h"
#include "world/shapes/ShapeDefs.h"

namespace fs = std::filesystem;

namespace CampaignLevels {

namespace {

const int kLayerCount = 3;
// Content fills this layer alone. writeSettings puts the player starts in it and names it as the
// character layer, so the three have to agree.
const int kPlayLayer = 1;

// The rings of the cast around the start: prey close by, larger meals
// further out, hunters beyond them all.
struct Ring {
  int count;
  double smallest, largest; // in start areas
  double nearest, farthest; // from the start
};
// Neighbouring rings overlap in distance, the first two between 500 and 650, but not in size. With
// an entry area of 100 the first ring's prey measures 25 to 70 and the last ring's 250 to 450.
const Ring kRings[] = {
    {22, 0.25, 0.7, 110.0, 650.0},
    {12, 0.9, 2.0, 500.0, 1100.0},
    {8, 2.5, 4.5, 900.0, 1800.0},
};
// In entry areas like the rings, and more than twice the largest ring meal.
const double kHunterArea = 10.0;

// The levels the catalogue plays as chains: the transition rule named after
// the level's first sub-level carries its kinds on into the next.
struct Chain {
  const char *level;
  const char *filter; // the first sub-level's rule
  int subLevels;
};
const Chain kChains[] = {
    {"uf_biplaneshoot1", "biplaneshoot1_1", 2},
};

// Null means the level is not a chain and has a single sub-level.
const Chain *findChain(const std::string &levelName) {
  for (const Chain &chain : kChains)
    if (levelName == chain.level)
      return &chain;
  return nullptr;
}

// Owns the elements of one sub-level. Priorities rise in the order of adding, so the order of
// calls in writeAll decides them: walls, sea, cast, then the tutorial path.
class Content {
public:
  Content() : m_layers(kLayerCount) {}

  template <class T> void add(const boost::shared_ptr<T> &element) {
    element->setPriority(m_priority);
    m_priority += 10;
    m_layers[kPlayLayer].push_back(element);
  }

  // The wall's body and a block picture over it in the world's colour:
  // walls themselves are never drawn.
  void wall(const CampaignLayout::Rect &r, const float (&tint)[3]) {
    boost::shared_ptr<ElementWall> wall = boost::make_shared<ElementWall>();
    wall->setPosition(Point2D((r.left + r.right) / 2, (r.top + r.bottom) / 2));
    wall->setWidth(r.right - r.left);
    wall->setHeight(r.bottom - r.top);
    wall->setWallType(ElementWall::EVERYTHING);
    boost::shared_ptr<ShapeDefConPoly> box(new ShapeDefConPoly());
    // The corners are in units of the wall's width: x runs from -0.5 to 0.5 and h is half the
    // height over the width. A wall 400 wide and 100 high gets h = 0.125.
    const double h = (r.bottom - r.top) / (r.right - r.left) * 0.5;
    for (const Point2D &p : {Point2D(-0.5, -h), Point2D(0.5, -h), Point2D(0.5, h), Point2D(-0.5, h)})
      box->addPoint(p, true);
    wall->getShapes()->addShape(box);
    add(wall);
    // Added after the wall, so the picture has the higher priority of the two.
    boost::shared_ptr<ElementDecoration> look = boost::make_shared<ElementDecoration>();
    look->setPictureByName("campaign_block");
    look->setPosition(wall->getPosition());
    look->setWidth(r.right - r.left);
    look->setHeight(r.bottom - r.top);
    look->scaleWidth(1.0);
    look->setColour(Colour(tint[0], tint[1], tint[2], 1.0f));
    add(look);
  }

  void sea(const CampaignLayout &layout, int style) {
    const CampaignLayout::Rect &arena = layout.getArena();
    // The water ends 200 below the floor's top, inside the floor wall, which is 240 thick in a
    // side view. No gap shows between sea and floor.
    const double top = layout.getWaterSurface(), bottom = layout.getFloorTop() + 200.0;
    boost::shared_ptr<ElementWater> water = boost::make_shared<ElementWater>();
    water->setName("sea");
    water->setPosition(Point2D((arena.left + arena.right) / 2, (top + bottom) / 2));
    water->setWidth(arena.right - arena.left);
    water->setHeight(bottom - top);
    water->setCorner1At(Point2D(arena.left, top));
    water->setCorner2At(Point2D(arena.right, bottom));
    water->setSkyGradient(true);
    water->setSkyGradientHeight(1500.0);
    water->setDepthGradient(true);
    water->setDepthGradientHeight(1500.0);
    water->setSurface(true);
    water->setSoftEdges(true);
    water->setWaveStrength(1.0);
    water->setDriftSize(1.0);
    water->setFoamLineScale(1.0f);
    water->setStyle(style);
    add(water);
  }

  void path(const char *name, double x1, double y1, double x2, double y2) {
    add(DemoLevelPieces::straightPath(name, x1, y1, x2, y2));
  }

  // False, with the reason in errors, when the definition is missing. The
  // creature gets the record its way of moving calls for, and the record's
  // area or points go in beside it.
  bool creature(const std::string &level, std::vector<std::string> &errors, const CampaignCast::Member &member,
                const std::string &instance, double x, double y, double area, int filter,
                CampaignLayout &layout) {
    boost::shared_ptr<ElementEntity> entity =
        DemoLevelPieces::copyOf(level, member.definition, instance, area, errors);
    if (!entity)
      return false;
    // Under the sky of a side view a fixed thing stands on the ground (or
    // on what lies on it) rather than hanging where it was dropped.
    if (layout.isSideView() && layout.getWaterSurface() >= layout.getFloorTop() && entity->isStatic()) {
      // Searches upwards from the floor in steps of 10 and stops at the first clear height, which
      // may be on top of a rock. The margin is one unit short of half the height, as the thing
      // would otherwise count as touching what it stands on. With a height of 100 and the floor at
      // 500, the first try is 450. If nothing below the picked point is clear, y stays as it was.
      const double half = entity->getHeight() * 0.5;
      for (double ground = layout.getFloorTop() - half; ground > y; ground -= 10.0)
        if (layout.isClear(x, ground, half - 1.0)) {
          y = ground;
          break;
        }
    }
    entity->setPosition(Point2D(x, y));
    // In a chain only what the rule selects goes on into the next sub-level.
    if (filter != TransitionFilter::NONE) {
      // The rule is asked about this very copy, after its area was set, so a rule that looks at
      // more than the kind still gets a true answer.
      TransitionFilter probe(filter);
      entity->setTransitionLevels(probe.offer(entity) ? 1 : 0);
    }
    // Filled by give with the extra elements the creature's movement refers to. They are added
    // before the creature and so get lower priorities.
    std::vector<boost::shared_ptr<Element>> named;
    CampaignMotion::give(*entity, CampaignMotion::styleOf(*entity, member.hunts), layout, instance, named);
    for (const boost::shared_ptr<Element> &element : named)
      add(element);
    add(entity);
    return true;
  }

  // The pointers are borrowed: they hold only as long as this Content does.
  std::vector<std::vector<Element *>> layers() const {
    std::vector<std::vector<Element *>> out(kLayerCount);
    for (int i = 0; i < kLayerCount; ++i)
      for (const boost::shared_ptr<Element> &e : m_layers[i])
        out[i].push_back(e.get());
    return out;
  }

private:
  std::vector<std::vector<boost::shared_ptr<Element>>> m_layers;
  // Begins above the 5 and 6 that writeSettings gives the two player starts.
  int m_priority = 10;
};

// Asks the rule about the definition's prototype, so hunters can be ordered before copies exist.
// An unknown definition counts as not selected.
bool selects(int filter, const std::string &definition) {
  boost::shared_ptr<ElementEntity> prototype = ElementEntityDefs::getInstance()->find(definition);
  TransitionFilter probe(filter);
  return prototype && probe.offer(prototype);
}

// The members of one sub-level of a chain: the level's kinds of its running
// number and the world's bases; all of them when that leaves nothing to eat.
std::vector<CampaignCast::Member> castOf(const std::vector<CampaignCast::Member> &cast, int tier) {
  // Tier 0 is what subLevels gives a level that is not a chain.
  if (tier <= 0)
    return cast;
  std::vector<CampaignCast::Member> out;
  bool prey = false;
  for (const CampaignCast::Member &m : cast)
    if (m.tier == tier || m.tier == 0) {
      out.push_back(m);
      prey = prey || !m.hunts;
    }
  // Hunters alone do not count as food, so a selection with nothing but hunters falls back to the
  // whole cast.
  return prey ? out : cast;
}

// Near the start the smaller tiers of the level's own variants; the bases
// spread over every ring. Sizes are in the sub-level's entry area. The
// nearest meal's place is kept for the tutorial arrow.
void placeCast(const std::vector<CampaignCast::Member> &cast, CampaignLayout &layout, Content &content,
               std::vector<std::string> &errors, const std::string &levelName, double entryArea, int filter,
               Point2D &nearest) {
  // Prey and hunters are split because they are placed by different rules: prey by ring, hunters
  // far out and in sight of the start.
  std::vector<CampaignCast::Member> prey, hunters;
  for (const CampaignCast::Member &m : cast)
    (m.hunts ? hunters : prey).push_back(m);
  std::stable_sort(prey.begin(), prey.end(),
                   [](const CampaignCast::Member &a, const CampaignCast::Member &b) { return a.tier < b.tier; });
  // The hunters the rule carries on are placed first, so the chain has them.
  std::stable_partition(hunters.begin(), hunters.end(),
                        [filter](const CampaignCast::Member &m) { return selects(filter, m.definition); });
  // With no prey at all the hunters are also placed in the rings, at ring sizes, so there is
  // something to eat.
  if (prey.empty())
    prey = hunters;
  int placed = 0;
  double nearestDistance = 1e30;
  const size_t rings = sizeof(kRings) / sizeof(kRings[0]);
  for (size_t r = 0; r < rings; ++r) {
    const Ring &ring = kRings[r];
    // Each ring draws from its share of the sorted list, so tiers rise outwards.
    const size_t from = prey.size() * r / rings, to = std::max(from + 1, prey.size() * (r + 1) / rings);
    for (int i = 0; i < ring.count; ++i) {
      // from and to bound the ring's share. Seven sorted prey split into 0-1, 2-3 and 4-6; a
      // single one serves all three rings, since the share is kept at one member or more.
      const CampaignCast::Member &m = prey[from + static_cast<size_t>(layout.unit() * (to - from)) % prey.size()];
      const double area = entryArea * (ring.smallest + layout.unit() * (ring.largest - ring.smallest));
      double x, y;
      // The margin is the side of a square of the creature's area plus 40, so larger creatures
      // keep further from walls. A crowded plan that yields no spot just gets fewer creatures,
      // without an error.
      if (!layout.pickSpot(ring.nearest, ring.farthest, std::sqrt(area) + 40.0, x, y))
        continue;
      // placed goes up only on success and is shared by the rings, so its number keeps instance
      // names apart when a definition is used again.
      if (content.creature(levelName, errors, m, m.definition + "_" + std::to_string(placed), x, y, area, filter,
                           layout)) {
        ++placed;
        const double d = std::hypot(x - layout.getStartX(), y - layout.getStartY());
        // Only the first ring counts, since its meals are smaller than the player at entry. If
        // none of them is placed, the caller's own point stays.
        if (r == 0 && d < nearestDistance) {
          nearestDistance = d;
          nearest = Point2D(x, y);
        }
      }
    }
  }
  // At most two hunters. The partition above put the ones the rule selects in front, so they get
  // these places first.
  for (size_t i = 0; i < hunters.size() && i < 2; ++i) {
    const double area = entryArea * kHunterArea;
    double x, y;
    // Out of its own reach of the start, so it comes on its round rather
    // than charging at once; in sight of the start, as a hunter finds no
    // way round a wall.
    const double nearest = std::max(1600.0, hunters[i].reach + 500.0);
    // Up to 30 spots are tried, each itself the result of up to 200 draws. A hunter with a reach
    // of 1500 is looked for between 2000 and 3000 from the start. The way is tested with a
    // narrower margin than the spot.
    bool spot = false;
    for (int attempt = 0; attempt < 30 && !spot; ++attempt)
      spot = layout.pickSpot(nearest, nearest + 1000.0, std::sqrt(area) + 60.0, x, y) &&
             layout.isWayClear(x, y, layout.getStartX(), layout.getStartY(), std::sqrt(area) * 0.3);
    // The fallback gives up the line of sight and the distance beyond the hunter's reach, and
    // settles for 1600 to 2600 from the start.
    if (!spot)
      spot = layout.pickSpot(1600.0, 2600.0, std::sqrt(area) + 60.0, x, y);
    if (spot &&
        content.creature(levelName, errors, hunters[i], hunters[i].definition + "_hunter", x, y, area, filter,
                         layout))
      ++placed;
  }
  // Missing single creatures are tolerated; only a level without a single one is reported here.
  if (placed == 0)
    LevelFiles::fail(errors, levelName + ": nothing to eat was placed");
}

bool writeMultiLevel(const std::string &name, const CampaignWorld &world, std::vector<std::string> &errors) {
  XmlElement root("multilevel");
  root.setInt("victorytype", 0);
  // The script attributes are written only where the level has such a function, so a level without
  // one has no empty attribute.
  if (!CampaignScripts::tipFunction(name).empty())
    root.setString("tipscriptfunction", CampaignScripts::tipFunction(name));
  if (!CampaignScripts::comicEndFunction(name).empty())
    root.setString("comicendfunction", CampaignScripts::comicEndFunction(name));
  root.setInt("numspecialentities", 0);
  root.setString("levelmusicscript", world.music);
  root.setBool("allownegeatenpoints", false);
  root.setInt("levelversion", 1);
  // The same list that writeAll walks, so the rows name exactly the sub-levels that get files.
  const std::vector<SubLevel> subs = subLevels(name);
  for (size_t i = 0; i < subs.size(); ++i) {
    LevelFiles::SubLevel row;
    row.name = subs[i].name;
    row.filter = subs[i].filter;
    // The cast drops a fraction, though the triggers between sub-levels are already rounded by
    // subLevels.
    row.triggerArea = static_cast<int>(subs[i].triggerArea);
    // One floor plan for the whole chain: the player comes back to its start.
    row.gooToStart = i > 0;
    XmlElement level = LevelFiles::subLevelRow(row);
    root.addChild(level);
  }
  return LevelFiles::saveXml(root, MultiLevel::makeFilePath(name), errors);
}

bool writeSettings(const SubLevel &sub, const CampaignWorld &world, const CampaignLayout &layout,
                   std::vector<std::string> &errors) {
  const bool topDown = CampaignWorlds::isTopDown(world);
  const CampaignLayout::Rect &arena = layout.getArena();
  XmlElement root("level");
  root.setBool("sidescroll", !topDown);
  root.setString("viewtype", world.viewType);
  root.setString("arttype", world.artType);
  root.setString("worldtype", world.worldType);
  // 10000 is also the layout's default surface: far below the floor, so the level is dry.
  root.setInt("waterlevel", CampaignWorlds::hasWater(world) ? (int)layout.getWaterSurface() : 10000);
  root.setBool("hasshadows", topDown);
  root.setBool("hasbackgroundcolour", true);
  root.setDouble("backgroundr", world.background[0]);
  root.setDouble("backgroundg", world.background[1]);
  root.setDouble("backgroundb", world.background[2]);
  root.setDouble("edgeleft", arena.left);
  // A side view reaches 800 above the arena, as high as its side walls.
  root.setDouble("edgetop", arena.top - (topDown ? 0.0 : 800.0));
  root.setDouble("edgeright", arena.right);
  // 240 is the thickness of the side view's floor wall, so the edge lies at its underside.
  root.setDouble("edgebottom", layout.getFloorTop() + (topDown ? 0.0 : 240.0));
  root.setDouble("growthrate", kGrowthRate);
  root.setBool("mprb", true);
  root.setInt("characterlayernum", kPlayLayer);
  root.setInt("drawfarbackwaterafterlayer", 0);
  root.setInt("drawbackwaterafterlayer", 0);
  root.setBool("hasdrawfrontwaterfadeafterlayer", true);
  root.setInt("drawfrontwaterfadeafterlayer", 0);
  root.setInt("drawfrontwaterafterlayer", 1);
  XmlElement engine("elementengine");
  // The order matters: an entry's place is its layer number, so "characters" has to stand at
  // kPlayLayer.
  const char *names[kLayerCount] = {"back", "characters", "front"};
  for (int i = 0; i < kLayerCount; ++i) {
    XmlElement layer("layer");
    layer.setString("name", names[i]);
    layer.setBool("sorteddraw", true);
    // Only "front" is drawn above.
    layer.setBool("drawabove", i == 2);
    layer.setDouble("parx", 1.0);
    layer.setDouble("pary", 1.0);
    layer.setBool("horlock", false);
    if (i == kPlayLayer) {
      // One start for one player, another beside it for the second.
      for (int player = 0; player < 2; ++player) {
        boost::shared_ptr<ElementGooStart> start = boost::make_shared<ElementGooStart>();
        start->setEntityType(world.startType);
        start->setArea(sub.entryArea);
        start->setPosition(Point2D(layout.getStartX() + player * 90.0, layout.getStartY()));
        // The first start serves both the single player and the first of two, the second only the
        // other player, 90 units to the right.
        start->setSinglePlayer(player == 0);
        start->setMultiplayer1(player == 0);
        start->setMultiplayer2(player == 1);
        // 5 and 6, below the first priority Content hands out, so the starts come ahead of the
        // placed elements.
        start->setPriority(5 + player);
        XmlElement entry("goostart");
        start->writeXml(entry);
        layer.addChild(entry);
      }
    }
    engine.addChild(layer);
  }
  root.addChild(engine);
  return LevelFiles::saveXml(root, Paths::getInstance()->getLevelsFolder() + sub.name + ".xml", errors);
}

} // namespace

std::vector<std::string> levelNames() {
  std::vector<std::string> names;
  LevelDefinitions *definitions = LevelDefinitions::getInstance();
  // Hubs go in order, main levels before side levels, and a hub that is not there is skipped.
  // Names are copied, so the list outlives the definitions.
  for (int world = 0; world < LevelDefinitions::kHubCount; ++world)
    if (const HubLevels *hub = definitions->getHub(world)) {
      for (int i = 0; i < hub->getMainLevelCount(); ++i)
        names.push_back(hub->getMainLevel(i)->getName());
      for (int i = 0; i < hub->getSideLevelCount(); ++i)
        names.push_back(hub->getSideLevel(i)->getName());
    }
  return names;
}

// Has to match the first name subLevels builds for a chain, as writeAll compares the two to find
// the sub-level with the tutorial arrow.
std::string subLevelName(const std::string &levelName) { return levelName + "_1"; }

std::vector<SubLevel> subLevels(const std::string &levelName) {
  const Chain *chain = findChain(levelName);
  // A plain level runs from the start area to the target in one go, with tier 0 for the whole
  // cast.
  if (!chain)
    return {SubLevel{subLevelName(levelName), "none", kStartArea, kTargetArea, 0}};
  std::vector<SubLevel> out;
  const int n = chain->subLevels;
  for (int i = 0; i < n; ++i) {
    // Equal steps of growth, so each sub-level asks as much of the player.
    const double entry = kStartArea * std::pow(kTargetArea / kStartArea, double(i) / n);
    // Rounded from the same formula as the next sub-level's entry, so one ends at the very area
    // the next begins with. The last trigger is the target itself, free of rounding.
    const double trigger = i + 1 == n ? kTargetArea : std::round(kStartArea * std::pow(kTargetArea / kStartArea, double(i + 1) / n));
    // Only the first sub-level carries the rule; the later ones get "none". Tiers count from 1, so
    // castOf picks the kinds with that number.
    out.push_back(SubLevel{levelName + "_" + std::to_string(i + 1), i == 0 ? chain->filter : "none",
                           i == 0 ? kStartArea : std::round(entry), trigger, i + 1});
  }
  return out;
}

// Keeps going after a failure so that one run reports as many errors as it can; the result is true
// only if nothing failed.
bool writeAll(const std::string &baseFolder, std::vector<std::string> &errors) {
  // Comes first, because the definitions and folders used below have to be those of the target
  // tree.
  DemoLevelPieces::pointAtTree(baseFolder);
  LevelFiles::releaseRegistries();
  bool ok = true;
  std::vector<CampaignCurves::Curve> growth;
  for (const std::string &name : levelNames()) {
    const int worldIndex = CampaignWorlds::worldOfLevel(name);
    // Without a world there is no look, view or cast to build from, so the level is left out and
    // the rest continue.
    if (worldIndex < 0) {
      LevelFiles::fail(errors, name + ": no world has this prefix");
      ok = false;
      continue;
    }
    const CampaignWorld &world = CampaignWorlds::get(worldIndex);
    // Made once per level and shared by its sub-levels, so their walls are the same. Its generator
    // runs on, though, so the second sub-level draws new places for its creatures.
    CampaignLayout layout(world, CampaignLayout::seedFor(name));
    const std::vector<CampaignCast::Member> cast = CampaignCast::choose(name, worldIndex);
    ok = writeMultiLevel(name, world, errors) && ok;
    for (const SubLevel &sub : subLevels(name)) {
      // A fresh one for each sub-level, which restarts the priorities and lets go of the previous
      // elements.
      Content content;
      for (const CampaignLayout::Rect &wall : layout.getWalls())
        content.wall(wall, world.walls);
      if (CampaignWorlds::hasWater(world))
        content.sea(layout, world.waterStyle);
      // placeCast returns nothing, so a longer error list is how its failure is noticed.
      const size_t errorsBefore = errors.size();
      // The arrow's end if no meal of the first ring is placed: 150 to the right of the start.
      Point2D meal(layout.getStartX() + 150.0, layout.getStartY());
      placeCast(castOf(cast, sub.tier), layout, content, errors, name, sub.entryArea,
                TransitionFilter::parseType(sub.filter), meal);
      // Follows placeCast, which sets meal. In a chain only the first sub-level gets the path.
      if (CampaignScripts::hasTutorialArrow(name) && sub.name == subLevelName(name))
        content.path(kTutorialPath, layout.getStartX(), layout.getStartY(), meal.x, meal.y);
      ok = errors.size() == errorsBefore && ok;
      ok = writeSettings(sub, world, layout, errors) && ok;
      const std::string path = Paths::getInstance()->getLevelsFolder() + sub.name + ".bin";
      // A folder that cannot be made shows up as the failed write below, so its own error is not
      // needed.
      std::error_code ignored;
      fs::create_directories(fs::path(path).parent_path(), ignored);
      if (!writeLevelContent(path, 1, content.layers())) {
        LevelFiles::fail(errors, "cannot write " + path);
        ok = false;
      }
      // Queued under the sub-level's name, not the level's, and collected so that the shared file
      // is rewritten once.
      growth.push_back(CampaignCurves::Curve{sub.name, CampaignCurves::standardGrowthCurve()});
    }
  }
  const std::string curves = Paths::getInstance()->getEditableDirectFolder();
  if (!CampaignCurves::mergeGrowthCurves(curves + "growthcurves.bin", growth)) {
    LevelFiles::fail(errors, "cannot write " + curves + "growthcurves.bin");
    ok = false;
  }
  // Dropped so that later users do not go on with instances loaded before these files were
  // written. Pointers taken from them are no longer valid after this.
  LevelDefinitions::deleteInstance();
  DifficultyCurveManager::deleteInstance();
  LevelFiles::releaseRegistries();
  return ok;
}

} // namespace CampaignLevels
