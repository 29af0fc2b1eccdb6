/*
 * Loads the demo multi-level from the fixture's tree and checks that the game reads what the level
 * is meant to hold: how the two rooms nest, their settings, layers, elements and creatures, the
 * conversion between their coordinates, a byte-exact round trip and the debug overlays. Except for
 * the round trip, each test loads its own MultiLevel; most then run the same checks on both rooms.
 * elementsOf and ofKind turn a layer into lists in file order, which the checks by index rely on,
 * and wallUnder tells whether something stands on a wall.
 */
#include "game/world/DemoTreeSupport.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <utility>

#include "AssetTreeWriter.h"
#include "DemoLevelWriter.h"
#include "DemoLevels.h"
#include "KMiscTools.h"
#include "LevelContentWriter.h"
#include "animation/AnimationDefs.h"
#include "animation/Path.h"
#include "atlas/ImageMaps.h"
#include "core/Options.h"
#include "entity/ScriptableEntities.h"
#include "data/DebugLog.h"
#include "data/Paths.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "entity/ElementEntityRefVarsManager.h"
#include "entity/EntityAICategories.h"
#include "entity/EntityLink.h"
#include "world/GrowthCurveManager.h"
#include "entity/control/ContVarMoveDirection.h"
#include "entity/control/ContVarPathFollow.h"
#include "entity/control/ContVarPointList.h"
#include "entity/control/ContVarRandomArea.h"
#include "entity/looks/IndexedCellColours.h"
#include "entity/parts/EntityEmitter.h"
#include "entity/water/WaterAreaList.h"
#include "graphics/Shapes.h"
#include "world/Camera.h"
#include "world/SpecialZoom.h"
#include "world/ViewParams.h"
#include "core/Cheats.h"
#include "text/Fonts.h"
#include "entity/CombineEffects.h"
#include "world/ElementDecoration.h"
#include "world/ElementDefinedArea.h"
#include "world/ElementEngine.h"
#include "world/ElementGooStart.h"
#include "world/ElementPath.h"
#include "world/ElementPointList.h"
#include "world/ElementSnow.h"
#include "world/ElementWall.h"
#include "world/ElementWater.h"
#include "world/Layer.h"
#include "world/Level.h"
#include "world/MultiLevel.h"
#include "world/shapes/ShapeDefs.h"

using namespace graphictest;

using DemoLevelTest = DemoTreeFixture;

namespace {

// Half the side of a search box around the origin, wide enough for rooms whose edges lie some
// hundreds of units out, such as -800 on the left and 450 at the bottom.
const double kFar = 100000.0;
// Index of the "characters" layer in the table of layers below; walls, snow, water, starts and
// creatures are all looked for there.
const int kPlayLayer = 7;

// Binary mode keeps the bytes free of newline translation. A file that can't be opened gives an
// empty string and no error, so the caller has to check the size.
std::string readBytes(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every element of the layer in file order: the writer gives each element
// of a layer its own priority, rising through the file.
std::vector<Element *> elementsOf(const Layer &layer) {
  // The layer hands out its elements through three calls, and leaving one out would drop those
  // elements from the checks and from the file written back.
  std::vector<Element *> all;
  layer.collectAlwaysUpdated(all);
  layer.collectVisible(-kFar, -kFar, kFar, kFar, all);
  std::vector<boost::shared_ptr<Element>> decorations;
  layer.collectDecorations(-kFar, -kFar, kFar, kFar, decorations);
  // Only raw pointers leave this function, so the list is good for as long as the layer keeps its
  // elements.
  for (const boost::shared_ptr<Element> &decoration : decorations)
    all.push_back(decoration.get());
  // Joining the three groups mixed up the file order; sorting by priority brings it back.
  std::stable_sort(all.begin(), all.end(), elementPriorityLess);
  return all;
}

// The cast is unchecked: T has to be the class that belongs to type, since a wrong pair compiles
// and yields pointers to the wrong class.
template <class T> std::vector<T *> ofKind(const std::vector<Element *> &elements, int type) {
  std::vector<T *> out;
  for (Element *element : elements)
    if (element->getElementType() == type)
      out.push_back(static_cast<T *>(element));
  return out;
}

// The wall whose top the point rests on (within a unit), or null.
ElementWall *wallUnder(const std::vector<ElementWall *> &walls, double x, double bottom) {
  // y grows downwards, so a body of height h centred at y has its lowest point at y + h / 2, which
  // is what callers pass as bottom. The sides are exclusive: a point exactly on a wall's left or
  // right end does not stand on it. Where several walls match, the first in the list is returned.
  for (ElementWall *wall : walls)
    if (std::fabs(wall->getTop() - bottom) <= 1.0 && wall->getLeft() < x && x < wall->getRight())
      return wall;
  return nullptr;
}

// Checks the placing of the first room in the second, then the conversions that follow from it.
TEST_F(DemoLevelTest, TheMultiLevelNestsTheFirstRoomInTheSecond) {
  MultiLevel multi(nullptr);
  multi.load(DemoLevels::kMultiLevelName);
  // An assertion that ends the test, because the levels are fetched by index right after it.
  ASSERT_EQ(multi.getNumLevels(), 2);
  for (int i = 0; i < 2; ++i)
    EXPECT_EQ(multi.getLevel(i)->getName(), DemoLevels::kMultiLevelParts[i]);
  Level *first = multi.getLevel(0);
  Level *second = multi.getLevel(1);
  EXPECT_DOUBLE_EQ(first->getScale(), 0.25);
  EXPECT_DOUBLE_EQ(second->getScale(), 1.0);
  EXPECT_DOUBLE_EQ(first->getPosition().x, 300.0);
  EXPECT_DOUBLE_EQ(first->getPosition().y, -150.0);
  EXPECT_DOUBLE_EQ(first->getTriggerArea(), 2000.0);
  EXPECT_DOUBLE_EQ(second->getTriggerArea(), 20000.0);
  EXPECT_FALSE(first->getGooToStart());
  EXPECT_TRUE(second->getGooToStart());
  EXPECT_TRUE(second->getGooToStartResume());

  // The first room's floor lies a quarter of its size inside the second.
  const Point2D floor = multi.convertPointBetweenLevels(Point2D(-350, 375), 0, 1);
  // A point is scaled first and moved afterwards: (-350, 375) becomes (-87.5, 93.75) and then
  // (212.5, -56.25).
  EXPECT_DOUBLE_EQ(floor.x, -350 * 0.25 + 300);
  EXPECT_DOUBLE_EQ(floor.y, 375 * 0.25 - 150);
  // Lengths take the scale alone, without the room's position.
  EXPECT_DOUBLE_EQ(multi.convertLengthBetweenLevels(100, 0, 1), 25.0);
  // Areas take the square of the scale: 2000 * 0.25 * 0.25 = 125.
  EXPECT_DOUBLE_EQ(multi.convertAreaBetweenLevels(2000, 0, 1), 125.0);
}

TEST_F(DemoLevelTest, EachSubLevelReadsItsSettingsLayersAndStarts) {
  // The rows stand in the order of the layer indexes and are compared by index, so a layer added
  // to the level needs its row at the same place here.
  struct LayerLook {
    const char *name;
    bool sorted, above;
    double parallaxX, parallaxY;
  } layers[] = {{"sky", false, false, 0.2, 0.3},      {"far", true, false, 0.4, 0.5},
                {"back", true, false, 0.7, 0.8},      {"backprops", true, false, 0.9, 0.95},
                {"behindwater", true, false, 1, 1},   {"mid", true, false, 1, 1},
                {"props", true, false, 1, 1},         {"characters", true, false, 1, 1},
                {"front", true, true, 1.15, 1.1}};
  MultiLevel multi(nullptr);
  multi.load(DemoLevels::kMultiLevelName);
  ASSERT_EQ(multi.getNumLevels(), 2);
  for (int i = 0; i < 2; ++i) {
    // Adds the room's name to each failure reported in this pass of the loop.
    SCOPED_TRACE(DemoLevels::kMultiLevelParts[i]);
    Level *level = multi.getLevel(i);
    EXPECT_EQ(level->getViewType(), Level::VIEW_SIDE_AIR);
    EXPECT_EQ(level->getArtType(), Level::ART_CELL);
    EXPECT_EQ(level->getWorldType(), 0);
    EXPECT_DOUBLE_EQ(level->getEdgeLeft(), -800);
    EXPECT_DOUBLE_EQ(level->getEdgeBottom(), 450);
    EXPECT_DOUBLE_EQ(level->getWaterLevel(), 320);
    EXPECT_TRUE(level->getHasBackgroundColour());
    EXPECT_EQ(level->getCharacterLayerNum(), kPlayLayer);
    // These numbers are indexes into the table above: far back water follows 3 "backprops", back
    // water 4 "behindwater", the front water's fade 6 "props" and front water 7 "characters". A
    // layer inserted before them shifts them all.
    EXPECT_EQ(level->getDrawFarBackWaterAfterLayer(), 3);
    EXPECT_EQ(level->getDrawBackWaterAfterLayer(), 4);
    EXPECT_TRUE(level->hasDrawFrontWaterFadeAfterLayer());
    EXPECT_EQ(level->getDrawFrontWaterFadeAfterLayer(), 6);
    EXPECT_EQ(level->getDrawFrontWaterAfterLayer(), 7);
    ASSERT_NE(WaterAreaList::of(level), nullptr);

    ElementEngine *engine = level->getElementEngine();
    ASSERT_EQ(engine->getNumLayers(), 9);
    for (int l = 0; l < 9; ++l) {
      const Layer *layer = engine->getLayer(l);
      EXPECT_EQ(layer->getName(), layers[l].name);
      EXPECT_EQ(layer->isSortedDraw(), layers[l].sorted) << l;
      EXPECT_EQ(layer->isDrawAbove(), layers[l].above) << l;
      EXPECT_DOUBLE_EQ(layer->getParallaxX(), layers[l].parallaxX) << l;
      EXPECT_DOUBLE_EQ(layer->getParallaxY(), layers[l].parallaxY) << l;
    }

    // One start for one player, one for each of two, all for the paperclip
    // ball and all on the left floor: the player made there at the start's
    // area stands on it (the start's own width came from the creature it had
    // when its area was read).
    const std::vector<boost::shared_ptr<ElementGooStart>> &starts = level->getGooStarts();
    ASSERT_EQ(starts.size(), 3u);
    const std::vector<ElementWall *> walls =
        ofKind<ElementWall>(elementsOf(*engine->getLayer(kPlayLayer)), Element::TYPE_WALL);
    int single = 0, first = 0, second = 0;
    for (const boost::shared_ptr<ElementGooStart> &start : starts) {
      // The flags add up as 0 or 1, so the sums count the starts of each role; a start with two
      // roles would count in both.
      single += start->isSinglePlayer();
      first += start->isMultiplayer1();
      second += start->isMultiplayer2();
      EXPECT_EQ(start->getEntityDefinitionName(), "paperclipball");
      EXPECT_EQ(engine->findLayerOfElement(start.get()), kPlayLayer);
      const boost::shared_ptr<ElementEntity> player =
          ElementEntityDefs::getInstance()->find(start->getPlayerDefinitionName());
      ASSERT_TRUE(player);
      // The definition's entity belongs to the shared table, so the area is set on a clone;
      // setting it on the original would change it for whoever looks it up next.
      boost::shared_ptr<ElementEntity> creature = player->cloneShared();
      creature->setArea(start->getArea());
      // Comes after setArea(), so that the height used in the next check belongs to the start's
      // area and not to the definition's.
      creature->recalcSize();
      EXPECT_NE(wallUnder(walls, start->getX(), start->getY() + creature->getHeight() * 0.5),
                nullptr)
          << start->getX();
    }
    EXPECT_EQ(single, 1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
  }
}

// Goes through the play layer kind by kind and compares it with the lists the level keeps, then
// looks at the scenery of all nine layers.
TEST_F(DemoLevelTest, EachSubLevelHoldsEveryKindOfElement) {
  MultiLevel multi(nullptr);
  multi.load(DemoLevels::kMultiLevelName);
  ASSERT_EQ(multi.getNumLevels(), 2);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(DemoLevels::kMultiLevelParts[i]);
    Level *level = multi.getLevel(i);
    ElementEngine *engine = level->getElementEngine();
    ASSERT_EQ(engine->getNumLayers(), 9);
    const std::vector<Element *> play = elementsOf(*engine->getLayer(kPlayLayer));

    // Walls of all three types, each with a body from its shapes.
    std::vector<ElementWall *> walls = ofKind<ElementWall>(play, Element::TYPE_WALL);
    EXPECT_EQ(walls.size(), 9u);
    // A set keeps each type once, so nine walls come down to the types that occur, and the
    // comparison fails on a missing type as well as on an extra one.
    std::set<int> wallTypes;
    for (ElementWall *wall : walls) {
      wallTypes.insert(wall->getWallType());
      EXPECT_FALSE(wall->getShapes()->getShapes().empty());
      EXPECT_NE(wall->getBody(), nullptr);
    }
    EXPECT_EQ(wallTypes, (std::set<int>{ElementWall::GOO_ONLY, ElementWall::EVERYTHING,
                                        ElementWall::EDGE}));

    // Snow with a bare patch, in the layer and in the level's list.
    std::vector<ElementSnow *> snow = ofKind<ElementSnow>(play, Element::TYPE_SNOW);
    ASSERT_EQ(snow.size(), 2u);
    EXPECT_EQ(level->getSnowAreas().size(), 2u);
    // The index relies on file order: the covered area comes first and the bare patch after it.
    EXPECT_EQ(snow[0]->getSnowType(), ElementSnow::COVERED);
    EXPECT_EQ(snow[1]->getSnowType(), ElementSnow::UNCOVERED);

    // The names the creatures' records look for.
    ASSERT_EQ(level->getDefinedAreas().size(), 2u);
    // Names are compared by position, so this also fixes the order in which the level lists its
    // areas.
    EXPECT_EQ(level->getDefinedAreas()[0]->getName(), "room_area");
    EXPECT_EQ(level->getDefinedAreas()[1]->getName(), "basin_area");
    for (const auto &area : level->getDefinedAreas())
      EXPECT_FALSE(area->getShapes()->getShapes().empty()) << area->getName();
    ASSERT_EQ(level->getPaths().size(), 1u);
    EXPECT_EQ(level->getPaths()[0]->getName(), "floor_path");
    ASSERT_NE(level->getPaths()[0]->getPath(), nullptr);
    EXPECT_EQ(level->getPaths()[0]->getPath()->getPointCount(), 3);
    // The curve is broken up into many short pieces: three control points give more than a hundred
    // segmented ones.
    EXPECT_GT(level->getPaths()[0]->getPath()->getSegmentedPointCount(), 100);
    ASSERT_EQ(level->getPointLists().size(), 2u);
    EXPECT_EQ(level->getPointLists()[0]->getName(), "shelf_points");
    EXPECT_EQ(level->getPointLists()[1]->getName(), "floor_points");
    for (const auto &list : level->getPointLists())
      EXPECT_EQ(list->getPoints().size(), 3u) << list->getName();

    // The basin's water, inside the basin walls, in the level's water list.
    std::vector<ElementWater *> waters = ofKind<ElementWater>(play, Element::TYPE_WATER);
    ASSERT_EQ(waters.size(), 1u);
    EXPECT_EQ(waters[0]->getName(), "basin_water");
    EXPECT_EQ(WaterAreaList::of(level)->getNumAreas(), 1);
    // The point lies between the corners' x of 100 and 500 and above the bottom at 420, so it is
    // inside the basin.
    EXPECT_TRUE(WaterAreaList::of(level)->isBelowSurface(Point2D(300, 400)));
    EXPECT_DOUBLE_EQ(waters[0]->getCorner1At().x, 100);
    EXPECT_DOUBLE_EQ(waters[0]->getCorner2At().x, 500);
    EXPECT_DOUBLE_EQ(waters[0]->getCorner2At().y, 420);

    // Scenery on seven layers, every decoration with something to show:
    // two of one picture, a stretched one, a cropped one, two of one shared
    // animation.
    const std::map<int, size_t> perLayer = {{0, 2}, {1, 1}, {2, 2}, {3, 1}, {5, 2}, {6, 2}, {8, 1}};
    std::map<int, std::vector<ElementDecoration *>> decorations;
    for (int l = 0; l < 9; ++l) {
      std::vector<ElementDecoration *> found =
          ofKind<ElementDecoration>(elementsOf(*engine->getLayer(l)), Element::TYPE_DECORATION);
      // Layers without decorations get no entry. The expected map leaves out layers 4 and 7, and
      // an entry with an empty list would make the two maps differ.
      if (!found.empty())
        decorations[l] = found;
      for (ElementDecoration *decoration : found)
        EXPECT_TRUE(decoration->hasVisual()) << "layer " << l;
    }
    std::map<int, size_t> counts;
    for (const auto &entry : decorations)
      counts[entry.first] = entry.second.size();
    EXPECT_EQ(counts, perLayer);
    for (int l : {0, 2}) {
      // Indexing the map with a layer it lacks adds an empty list, so the size has to be asserted
      // before an element is touched.
      ASSERT_EQ(decorations[l].size(), 2u);
      EXPECT_NE(decorations[l][0]->getPicture(), nullptr);
      // Equal pointers, not just equal looks: both decorations refer to the same picture object.
      EXPECT_EQ(decorations[l][0]->getPicture(), decorations[l][1]->getPicture()) << l;
    }
    ASSERT_EQ(decorations[1].size(), 1u);
    EXPECT_TRUE(decorations[1][0]->isExplicitSize());
    ASSERT_EQ(decorations[3].size(), 1u);
    EXPECT_NE(decorations[3][0]->getSprite(), nullptr);
    EXPECT_EQ(decorations[3][0]->getClipLeft(), 16);
    ASSERT_EQ(decorations[5].size(), 2u);
    EXPECT_TRUE(decorations[5][0]->isSpriteShared());
    EXPECT_EQ(decorations[5][0]->getSprite(), decorations[5][1]->getSprite());
    EXPECT_EQ(decorations[5][0]->getVisualSource().getAnimationName(), "blobidle");
    // Counts animations, not the decorations playing them: the two on layer 5 make one entry.
    EXPECT_EQ(engine->getNumSharedAnimations(), 1);
  }
}

// Finds each creature by its script name, checks that it stands on a wall, and then compares the
// settings that its own record in the level adds to its definition.
TEST_F(DemoLevelTest, CreaturesStandOnWallsWithTheirInstanceRecords) {
  MultiLevel multi(nullptr);
  multi.load(DemoLevels::kMultiLevelName);
  ASSERT_EQ(multi.getNumLevels(), 2);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(DemoLevels::kMultiLevelParts[i]);
    Level *level = multi.getLevel(i);
    ElementEngine *engine = level->getElementEngine();
    const std::vector<ElementWall *> walls =
        ofKind<ElementWall>(elementsOf(*engine->getLayer(kPlayLayer)), Element::TYPE_WALL);
    std::vector<boost::shared_ptr<ElementEntity>> entities;
    engine->collectEntities(entities);
    // The pointers are borrowed from the entities list above, which outlives the map's use in this
    // pass. A second entity with the same script name would take over the first one's entry.
    std::map<std::string, ElementEntity *> byName;
    for (const boost::shared_ptr<ElementEntity> &entity : entities) {
      byName[entity->getScriptName()] = entity.get();
      EXPECT_EQ(engine->findLayerOfElement(entity.get()), kPlayLayer);
      EXPECT_NE(wallUnder(walls, entity->getX(), entity->getY() + entity->getHeight() * 0.5),
                nullptr)
          << entity->getScriptName() << " at " << entity->getX() << ", " << entity->getY();
    }
    const std::map<std::string, std::string> definitions = {
        {"worker_1", "office_worker_base"},
        {"boss_1", "security_guard_base"},
        {"car_1", "pc_car_color2_1"},
        {"tack_1", "thumb_tack_pointy_default"},
        {"gold_1", "pc_ant_color1_1"},
        {"clip_spawner", "pc_ant_base"},
        {"clip_a", "pc_ant_base"},
        {"clip_b", "pc_ant_base"},
        {"tack_floor", "thumb_tack_pointy_default"}};
    // The equal size together with the lookups below shows that the level holds these nine names
    // and no others.
    ASSERT_EQ(byName.size(), definitions.size());
    for (const auto &entry : definitions) {
      // Checked before indexing, because operator[] would add a null pointer for a missing name
      // and the next line would follow it.
      ASSERT_EQ(byName.count(entry.first), 1u) << entry.first;
      EXPECT_EQ(byName[entry.first]->getDefinitionName(), entry.second);
    }

    // Four movement records naming this level's elements, cell colours, a
    // mirror with margins and a link group.
    ElementEntity *worker = byName["worker_1"];
    // The movement records are optional, so each is asserted to be there before its fields are
    // read.
    ASSERT_TRUE(worker->getMoveDirectionVars());
    EXPECT_DOUBLE_EQ(worker->getMoveDirectionVars()->changeDirectionMaxPeriod, 4.5);
    ASSERT_TRUE(worker->getPathFollowVars());
    // The record names its path instead of pointing to it; the name has to be one that this
    // level's own path carries.
    EXPECT_EQ(worker->getPathFollowVars()->pathName, level->getPaths()[0]->getName());
    EXPECT_TRUE(worker->getPathFollowVars()->loop);
    ASSERT_TRUE(worker->getPointListVars());
    EXPECT_EQ(worker->getPointListVars()->pointListName, "shelf_points");
    ASSERT_TRUE(worker->getRandomAreaVars());
    EXPECT_EQ(worker->getRandomAreaVars()->definedAreaName, "room_area");
    ASSERT_NE(worker->getCellColours(), nullptr);
    EXPECT_EQ(worker->getCellColours()->getCount(), 3);
    EXPECT_TRUE(worker->getFlipY());
    EXPECT_EQ(worker->getClipLeft(), 4);
    EXPECT_EQ(worker->getClipTop(), 6);
    ASSERT_TRUE(worker->getLinkGroup());
    // The group goes by the script name of the boss, so the worker is tied to that creature.
    EXPECT_EQ(worker->getLinkGroup()->getName(), "boss_1");

    ElementEntity *boss = byName["boss_1"];
    EXPECT_EQ(boss->getSpecial(), 1);
    EXPECT_EQ(boss->getTransitionLevels(), 2);
    EXPECT_TRUE(boss->getPointMultFixed());
    EXPECT_DOUBLE_EQ(boss->getPointMult(), 2.5);
    EXPECT_DOUBLE_EQ(byName["car_1"]->getInitialVelocityX(), -1.5);
    EXPECT_DOUBLE_EQ(byName["car_1"]->getAngle(), -3.5);
    EXPECT_DOUBLE_EQ(byName["gold_1"]->getInitialAngularVelocity(), 45.5);
    // Beside the starts, a tack too big for a new player to eat pricks it.
    ElementEntity *floorTack = byName["tack_floor"];
    EXPECT_TRUE(floorTack->doesDamage());
    ASSERT_FALSE(level->getGooStarts().empty());
    EXPECT_GT(floorTack->getArea(), level->getGooStarts()[0]->getArea());
    // Within 200 units to either side of the first start in the level's list.
    EXPECT_LT(std::fabs(floorTack->getX() - level->getGooStarts()[0]->getX()), 200.0);
    ASSERT_TRUE(byName["gold_1"]->getRandomAreaVars());
    // Movement records come one by one: this creature has a random area but no change of
    // direction, unlike the worker, which has all four.
    EXPECT_FALSE(byName["gold_1"]->getMoveDirectionVars());

    // The spawner took over the two clips placed beside it.
    const boost::shared_ptr<EntityEmitter> &emitter = byName["clip_spawner"]->getEmitter();
    ASSERT_TRUE(emitter);
    EXPECT_TRUE(emitter->getAutoLink());
    EXPECT_TRUE(emitter->getSettings().hasMinPlayerAreaToEmit);
    EXPECT_DOUBLE_EQ(emitter->getSettings().minPlayerAreaToEmit, 200.0);
    // A set, so that the order in which the spawner took the clips over does not matter.
    std::set<std::string> adopted;
    for (const boost::shared_ptr<ElementEntity> &clip : emitter->getEmitted())
      adopted.insert(clip->getScriptName());
    EXPECT_EQ(adopted, (std::set<std::string>{"clip_a", "clip_b"}));
  }
}

// Moving on from the first room: its areas, paths and point lists land a
// quarter of their size inside the second room, 300 right of and 150 above
// its origin; while the first room is current nothing moves.
TEST_F(DemoLevelTest, TheFirstRoomsNamedElementsMoveIntoTheSecondsCoordinates) {
  MultiLevel multi(nullptr);
  multi.load(DemoLevels::kMultiLevelName);
  ASSERT_EQ(multi.getNumLevels(), 2);
  Level *first = multi.getLevel(0);
  Level *second = multi.getLevel(1);
  ASSERT_EQ(first->getDefinedAreas().size(), 2u);
  // The scale and offset are written out here instead of asked from the MultiLevel, so the
  // expected values don't depend on the conversion under test.
  auto inSecond = [](const Point2D &p) { return Point2D(p.x * 0.25 + 300, p.y * 0.25 - 150); };
  auto insideSecondRoom = [second](const Point2D &p) {
    return second->getEdgeLeft() < p.x && p.x < second->getEdgeRight() &&
           second->getEdgeTop() < p.y && p.y < second->getEdgeBottom();
  };

  // The order matters: the areas are converted in place and the step to the next level is not
  // taken back. The first pass has to leave everything as it was, so that the second starts from
  // the first room's coordinates.
  for (bool moved : {false, true}) {
    SCOPED_TRACE(moved ? "second room current" : "first room current");
    if (moved)
      multi.startNextLevel();
    for (const boost::shared_ptr<ElementDefinedArea> &area : first->getDefinedAreas()) {
      // Position and size are taken before the call, because convertFromPreviousLevel() overwrites
      // them in the area itself.
      const Point2D position = area->getPosition();
      const double width = area->getWidth(), height = area->getHeight();
      area->convertFromPreviousLevel(multi);
      const Point2D expected = moved ? inSecond(position) : position;
      EXPECT_DOUBLE_EQ(area->getX(), expected.x) << area->getName();
      EXPECT_DOUBLE_EQ(area->getY(), expected.y) << area->getName();
      // The width follows the room's scale, while the height is expected to keep its value.
      EXPECT_DOUBLE_EQ(area->getWidth(), moved ? width * 0.25 : width) << area->getName();
      EXPECT_DOUBLE_EQ(area->getHeight(), height) << area->getName();
      // Before the move the area is still in the first room's coordinates, which say nothing about
      // lying inside the second.
      if (moved) {
        EXPECT_TRUE(insideSecondRoom(area->getCentre())) << area->getName();
      }
    }
    // Points of paths and lists are copied and converted one at a time, without changing their
    // elements, so both passes start from the same values.
    std::vector<Point2D> points;
    for (const boost::shared_ptr<ElementPath> &path : first->getPaths())
      for (int i = 0; i < path->getPath()->getPointCount(); ++i)
        points.push_back(path->getPath()->getPoint(i).pos);
    for (const boost::shared_ptr<ElementPointList> &list : first->getPointLists())
      points.insert(points.end(), list->getPoints().begin(), list->getPoints().end());
    // Three points of the one path and three from each of the two lists.
    ASSERT_EQ(points.size(), 9u);
    for (const Point2D &p : points) {
      const Point2D converted = multi.convertPointFromPreviousLevel(p);
      const Point2D expected = moved ? inSecond(p) : p;
      EXPECT_DOUBLE_EQ(converted.x, expected.x) << p.x << ", " << p.y;
      EXPECT_DOUBLE_EQ(converted.y, expected.y) << p.x << ", " << p.y;
      if (moved) {
        EXPECT_TRUE(insideSecondRoom(converted)) << p.x << ", " << p.y;
      }
    }
  }
}

// Read by the game's layer reader (editing, so priorities and records stay
// as the file has them) and written back by the tool's container with each
// kind's writer: the same bytes.
TEST_F(DemoLevelTest, ContentFilesWriteBackToTheSameBytes) {
  // Starting in the level draws each variant's colours into its cells,
  // which the file does not hold: the round trip is of reader and writer
  // alone, so the prototypes lend no colourize kind meanwhile.
  ElementEntityDefs *defs = ElementEntityDefs::getInstance();
  // Remembers each prototype's kind before it is set to 0; the prototypes are shared by the whole
  // program, and later tests need the old values.
  std::vector<std::pair<ElementEntity *, int>> kinds;
  for (const std::string &definition : defs->getNames())
    if (ElementEntity *prototype = defs->findPointer(definition)) {
      kinds.push_back(std::make_pair(prototype, prototype->getColourizeKind()));
      prototype->setColourizeKind(0);
    }
  // Putting the kinds back in a destructor makes it happen even when an ASSERT leaves the test
  // early. It holds a reference to the vector, which is declared before it and therefore destroyed
  // after it.
  struct Restore {
    std::vector<std::pair<ElementEntity *, int>> &kinds;
    ~Restore() {
      for (const auto &k : kinds)
        k.first->setColourizeKind(k.second);
    }
  } restore{kinds};
  for (const char *name : DemoLevels::kMultiLevelParts) {
    SCOPED_TRACE(name);
    const std::string original = readBytes(levelFile(std::string(name) + ".bin"));
    // Keeps an unreadable or nearly empty file from passing as a successful round trip.
    ASSERT_GT(original.size(), 1000u);
    Level level;
    ElementEngine *engine = new ElementEngine(nullptr);
    // Set before load(), since the mode has to be in force while the records are read.
    engine->setEditing(true);
    engine->setLevel(&level);
    level.setElementEngine(engine);
    level.load(name, true);
    ASSERT_EQ(engine->getNumLayers(), 9);

    // One list for each layer, in layer order, with the elements inside in file order; both orders
    // decide where the bytes end up in the copy.
    std::vector<std::vector<Element *>> layers;
    for (int l = 0; l < engine->getNumLayers(); ++l)
      layers.push_back(elementsOf(*engine->getLayer(l)));
    const std::string copy = dir + "/copy.bin";
    ASSERT_TRUE(writeLevelContent(copy, DemoLevelWriter::kContentVersion, layers));
    const std::string written = readBytes(copy);
    // Compared first, so that a difference in length is reported as two plain numbers.
    ASSERT_EQ(written.size(), original.size());
    // EXPECT_TRUE instead of EXPECT_EQ keeps a failure from printing both binary files.
    EXPECT_TRUE(written == original);
  }
}

// The fourteen passes through one camera over the whole first room, into a
// picture; each developer overlay changes the picture where its elements
// lie and nowhere else.
class DemoLevelDrawTest : public DemoLevelTest {
protected:
  static const int kWidth = 320, kHeight = 210;
  // Level units per pixel, and the view's top left corner.
  static constexpr double kScale = 5.5;
  // The camera's centre (0, -75) less half the picture: -5.5 * 160 = -880 and -75 - 5.5 * 105 =
  // -652.5. It has to agree with the position drawAll() gives the camera, or screenX() and
  // screenY() pick the wrong pixels.
  static constexpr double kLeft = -kScale * kWidth / 2, kTop = -75 - kScale * kHeight / 2;

  Pixels drawAll(ElementEngine &engine) {
    KGraphicSDL *canvas = target(kWidth, kHeight);
    Camera camera;
    camera.setPosition(Point2D(0, -75));
    camera.setScale(kScale);
    const ViewParams params;
    // The passes run from back to front and paint over one another, so their order is part of the
    // picture. Each one gets the whole canvas as its area.
    engine.drawBackdrop(&camera, 0, 0, kWidth, kHeight, params);
    engine.drawFarBackLayer0(&camera, 0, 0, kWidth, kHeight, params);
    engine.drawFarBackLayer1(&camera, 0, 0, kWidth, kHeight, params);
    engine.drawFarBackLayer2(&camera, 0, 0, kWidth, kHeight, params);
    engine.drawFarBackLayersRest(&camera, 0, 0, kWidth, kHeight, params);
    engine.drawFarBackWaterPass(&camera, 0, 0, kWidth, kHeight, params);
    engine.drawLayersBeforeBackWater(&camera, 0, 0, kWidth, kHeight, params);
    engine.drawBackWater(&camera, 0, 0, kWidth, kHeight, params);
    engine.drawLayerAfterBackWater1(&camera, 0, 0, kWidth, kHeight, params);
    engine.drawLayerAfterBackWater2(&camera, 0, 0, kWidth, kHeight, params);
    engine.drawLayersBeforeFrontWaterFade(&camera, 0, 0, kWidth, kHeight, params);
    engine.drawLayersBeforeFrontWater(&camera, 0, 0, kWidth, kHeight, params);
    engine.drawFrontWaterPass(&camera, 0, 0, kWidth, kHeight, params);
    engine.drawLayersAfterFrontWater(&camera, 0, 0, kWidth, kHeight, params);
    return read(canvas);
  }
  // Maps a level coordinate to the pixel that covers it: x = -350 gives 530 / 5.5 = 96.4, so
  // column 96. The cast cuts towards zero, which rounds down as long as the point lies inside the
  // view.
  static int screenX(double x) { return (int)((x - kLeft) / kScale); }
  static int screenY(double y) { return (int)((y - kTop) / kScale); }
};

TEST_F(DemoLevelDrawTest, EachOverlayShowsWhereItsElementsLie) {
  // The active size is set to that of the canvas before the level is loaded and drawn.
  Options::getInstance()->setActiveWidth(kWidth);
  Options::getInstance()->setActiveHeight(kHeight);
  MultiLevel multi(nullptr);
  multi.load(DemoLevels::kMultiLevelName);
  ASSERT_EQ(multi.getNumLevels(), 2);
  ElementEngine &engine = *multi.getLevel(0)->getElementEngine();
  Cheats *cheats = Cheats::getInstance();
  // The reference for all comparisons, drawn before this test switches on an overlay.
  const Pixels plain = drawAll(engine);

  // Level points inside one kind of element only, and one inside none.
  struct Place {
    const char *what;
    double x, y;
  };
  // Each place is judged by a single pixel, so it has to stay clear of the other kinds. The snow
  // point (-420, 290), for example, falls on pixel (83, 171).
  const Place wall = {"left floor wall", -350, 400}, shelf = {"shelf wall", -590, 60},
              snow = {"snow", -420, 290}, area = {"room area", -650, -50},
              path = {"floor path box", -500, 255}, points = {"floor points box", 610, 270},
              empty = {"empty air", 300, -400};
  struct Case {
    // A pointer to a member, so that one loop can switch a different flag in each case through
    // cheats->*flag.
    bool Cheats::*flag;
    std::vector<Place> changed, unchanged;
  } cases[] = {
      {&Cheats::debugDraw, {wall, shelf, area}, {snow, path, points, empty}},
      {&Cheats::debugDrawSnow, {snow}, {wall, shelf, area, path, points, empty}},
      {&Cheats::debugDrawPaths, {path, points}, {wall, shelf, snow, area, empty}},
  };
  for (const Case &c : cases) {
    // Clears all three flags first, so each picture shows one overlay and nothing from the case
    // before.
    cheats->debugDraw = cheats->debugDrawSnow = cheats->debugDrawPaths = false;
    cheats->*c.flag = true;
    const Pixels shown = drawAll(engine);
    for (const Place &p : c.changed)
      EXPECT_NE(shown.at(screenX(p.x), screenY(p.y)), plain.at(screenX(p.x), screenY(p.y)))
          << p.what;
    for (const Place &p : c.unchanged)
      EXPECT_EQ(shown.at(screenX(p.x), screenY(p.y)), plain.at(screenX(p.x), screenY(p.y)))
          << p.what;
  }
  cheats->debugDraw = cheats->debugDrawSnow = cheats->debugDrawPaths = false;
  // With the flags off again the whole picture has to match, not just the chosen pixels: drawing
  // an overlay leaves nothing behind in the engine.
  const Pixels again = drawAll(engine);
  EXPECT_TRUE(again.data == plain.data);
}

} // namespace
