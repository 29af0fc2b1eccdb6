#include "OfficeDemoLevel.h"

#include <cmath>
#include <filesystem>

#include <boost/make_shared.hpp>

#include "CampaignCurves.h"
#include "CampaignLevels.h"
#include "DemoLevelWriter.h"
#include "DemoLevelPieces.h"
#include "DemoRoom.h"
#include "KMiscTools.h"
#include "LevelContentWriter.h"
#include "LevelFiles.h"
#include "data/Paths.h"
#include "data/XmlElement.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "world/ElementDecoration.h"
#include "world/ElementDefinedArea.h"
#include "world/ElementPath.h"
#include "world/ElementGooStart.h"
#include "world/ElementWall.h"
#include "world/MultiLevel.h"
#include "world/shapes/ShapeDefs.h"

namespace fs = std::filesystem;

namespace OfficeDemo {
namespace {

// The paperclip ball, the office world's player.
const int kStartEntityType = 12;

struct Place {
  const char *name;
  const char *viewType;
  double mantissa;
  int exponent;
  double posX, posY;
  int triggerArea;
};
// The side room is seen at half its size in the floor below it.
const Place kPlaces[] = {
    {kSideName, "sidescrollair", 5.0, -1, -200.0, 0.0, kSideTriggerArea},
    {kTopDownName, "topdown", 1.0, 0, 0.0, 0.0, kTopDownTriggerArea},
};

using LevelFiles::boxShape;

// One sub-level's play layer in file order, each element with its own
// rising priority.
class Content {
public:
  explicit Content(std::vector<std::string> &errors) : m_errors(errors) {}

  template <class T> T &add(const boost::shared_ptr<T> &element) {
    element->setPriority(m_priority);
    m_priority += 10;
    m_elements.push_back(element);
    return *element;
  }

  // A block picture in the colour over the rectangle; a wall of the type
  // under it unless the type is negative.
  void block(double left, double top, double right, double bottom, const float (&tint)[3], int type) {
    if (type >= 0)
      wall(left, top, right, bottom, type);
    boost::shared_ptr<ElementDecoration> look = boost::make_shared<ElementDecoration>();
    look->setPictureByName("campaign_block");
    look->setPosition(Point2D((left + right) * 0.5, (top + bottom) * 0.5));
    look->setWidth(right - left);
    look->setHeight(bottom - top);
    look->scaleWidth(1.0);
    look->setColour(Colour(tint[0], tint[1], tint[2], 1.0f));
    add(look);
  }

  void wall(double left, double top, double right, double bottom, int type) {
    boost::shared_ptr<ElementWall> wall = boost::make_shared<ElementWall>();
    wall->setPosition(Point2D((left + right) * 0.5, (top + bottom) * 0.5));
    wall->setWidth(right - left);
    wall->setHeight(bottom - top);
    wall->setWallType(type);
    wall->getShapes()->addShape(boxShape(right - left, bottom - top));
    add(wall);
  }

  // Centred at (x, y), or standing on the ground y when onGround.
  ElementEntity &creature(const std::string &definition, const std::string &instance, double x, double y,
                          double area, bool onGround) {
    boost::shared_ptr<ElementEntity> prototype = ElementEntityDefs::getInstance()->find(definition);
    boost::shared_ptr<ElementEntity> entity =
        prototype ? prototype->cloneShared() : boost::make_shared<ElementEntity>();
    if (!prototype)
      LevelFiles::fail(m_errors, "no entity definition " + definition);
    entity->setInstanceName(instance);
    entity->setArea(area);
    entity->setDisplayArea(area);
    entity->recalcSize();
    entity->resetGrowth();
    entity->setPosition(Point2D(x, onGround ? std::floor(y - entity->getHeight() * 0.5) : y));
    return add(entity);
  }

  // The single-player start and the two players' starts, at the player's
  // height over the ground, first in the layer.
  void starts(double y, bool onGround) {
    double height = 0.0;
    if (boost::shared_ptr<ElementEntity> prototype =
            ElementEntityDefs::getInstance()->find(playerEntityDefinitionName(kStartEntityType))) {
      boost::shared_ptr<ElementEntity> player = prototype->cloneShared();
      player->setArea(kStartArea);
      player->recalcSize();
      height = player->getHeight();
    } else {
      LevelFiles::fail(m_errors, "no player definition for the office starts");
    }
    const struct {
      double x;
      bool single, first, second;
    } kStarts[] = {{kStartX, true, false, false}, {kStartX + 40, false, true, false}, {kStartX - 40, false, false, true}};
    int priority = 5;
    for (const auto &s : kStarts) {
      boost::shared_ptr<ElementGooStart> start = boost::make_shared<ElementGooStart>();
      start->setEntityType(kStartEntityType);
      start->setArea(kStartArea);
      start->setPosition(Point2D(s.x, onGround ? std::floor(y - height * 0.5) : y));
      start->setSinglePlayer(s.single);
      start->setMultiplayer1(s.first);
      start->setMultiplayer2(s.second);
      start->setPriority(priority++);
      m_starts.push_back(start);
    }
  }

  void area(const char *name, double left, double top, double right, double bottom) {
    boost::shared_ptr<ElementDefinedArea> area = boost::make_shared<ElementDefinedArea>();
    area->setPosition(Point2D((left + right) * 0.5, (top + bottom) * 0.5));
    area->setWidth(right - left);
    area->setHeight(bottom - top);
    area->setName(name);
    area->getShapes()->addShape(boxShape(right - left, bottom - top));
    add(area);
  }

  void path(const char *name, double x1, double y1, double x2, double y2) {
    add(DemoLevelPieces::straightPath(name, x1, y1, x2, y2));
  }

  std::vector<Element *> elements() const {
    std::vector<Element *> list;
    for (const boost::shared_ptr<Element> &element : m_elements)
      list.push_back(element.get());
    return list;
  }
  const std::vector<boost::shared_ptr<ElementGooStart>> &getStarts() const { return m_starts; }

private:
  std::vector<std::string> &m_errors;
  std::vector<boost::shared_ptr<Element>> m_elements;
  std::vector<boost::shared_ptr<ElementGooStart>> m_starts;
  int m_priority = 10;
};

// The side room: a floor between two walls, the starts on it, a row of
// paperclips to the right with an eraser among them, and a worker far
// bigger than a new player at the left end. The arrow path leads from the
// start to the row.
void buildSideRoom(Content &room, const char *arrowPath) {
  room.starts(kFloorTop, true);
  room.wall(kLeft - 50, kFloorTop, kRight + 50, kBottom, ElementWall::EVERYTHING);
  room.wall(kLeft - 50, kTop, kLeft, kFloorTop, ElementWall::EVERYTHING);
  room.wall(kRight, kTop, kRight + 50, kFloorTop, ElementWall::EVERYTHING);
  room.wall(kLeft - 50, kTop - 50, kRight + 50, kTop, ElementWall::EDGE);
  for (int i = 0; i < kRowCount; ++i) {
    const bool gold = i == kRowCount / 2;
    ElementEntity &clip = room.creature(gold ? "eraser_base" : "paperclip_base", "clip_" + std::to_string(i),
                                        kRowLeft + i * kRowSpacing, kFloorTop, gold ? 60.0 : 40.0 + 4.0 * i, true);
    clip.setTransitionLevels(gold ? 1 : 0);
  }
  room.creature("office_worker_base", "worker_big", kWorkerX, kFloorTop, kWorkerArea, true);
  room.area("exit_area", 600, -200, 850, kFloorTop);
  room.path(arrowPath, kStartX, kFloorTop - 120, kRowLeft + 100, kFloorTop - 60);
}

// The office proper, the second level's own side room: its floor and walls
// show, shelves run along the back wall, and the clips lie in heaps of four
// along the floor with the eraser in the middle heap; the worker keeps the
// left end. The arrow path leads from the start to the first heap.
void buildOfficeRoom(Content &room, const char *arrowPath) {
  const float floor[3] = {0.56f, 0.50f, 0.46f}, walls[3] = {0.74f, 0.76f, 0.80f}, shelf[3] = {0.62f, 0.46f, 0.32f};
  room.starts(kFloorTop, true);
  room.block(kLeft - 50, kFloorTop, kRight + 50, kBottom, floor, ElementWall::EVERYTHING);
  room.block(kLeft - 50, kTop, kLeft, kFloorTop, walls, ElementWall::EVERYTHING);
  room.block(kRight, kTop, kRight + 50, kFloorTop, walls, ElementWall::EVERYTHING);
  room.wall(kLeft - 50, kTop - 50, kRight + 50, kTop, ElementWall::EDGE);
  // High on the back wall, out of a rolling player's way: pictures only.
  room.block(-350, -170, 50, -145, shelf, -1);
  room.block(300, -300, 760, -275, shelf, -1);
  const int kHeap = 4;
  const double kHeapGap = 190.0, kInHeap = 28.0;
  for (int i = 0; i < kRowCount; ++i) {
    const bool gold = i == kRowCount / 2;
    const double x = kRowLeft + (i / kHeap) * kHeapGap + (i % kHeap) * kInHeap;
    ElementEntity &clip = room.creature(gold ? "eraser_base" : "paperclip_base", "clip_" + std::to_string(i), x,
                                        kFloorTop, gold ? 60.0 : 40.0 + 4.0 * i, true);
    clip.setTransitionLevels(gold ? 1 : 0);
  }
  room.creature("office_worker_base", "worker_big", kWorkerX, kFloorTop, kWorkerArea, true);
  room.area("exit_area", 600, -200, 850, kFloorTop);
  room.path(arrowPath, kStartX, kFloorTop - 120, kRowLeft + 40, kFloorTop - 60);
}

// The floor seen from above: the starts in the middle, paperclips in rings
// around them and a car parked to one side.
void buildTopDownRoom(Content &room) {
  room.starts(0.0, false);
  room.wall(kLeft - 50, kTop - 50, kRight + 50, kTop, ElementWall::EVERYTHING);
  room.wall(kLeft - 50, kBottom, kRight + 50, kBottom + 50, ElementWall::EVERYTHING);
  room.wall(kLeft - 50, kTop, kLeft, kBottom, ElementWall::EVERYTHING);
  room.wall(kRight, kTop, kRight + 50, kBottom, ElementWall::EVERYTHING);
  // A row to the right of the starts, and a ring of clips around them.
  for (int i = 0; i < kRowCount; ++i)
    room.creature(i == kRowCount / 2 ? "eraser_base" : "paperclip_base", "floor_clip_" + std::to_string(i),
                  kStartX + 90.0 + i * kRowSpacing, 0.0, 40.0 + 2.0 * i, false);
  for (int k = 0; k < 8; ++k) {
    const double angle = (k + 0.5) * M_PI / 4.0;
    room.creature("paperclip_base", "ring_clip_" + std::to_string(k), kStartX + 160.0 * std::cos(angle),
                  160.0 * std::sin(angle), 60.0, false);
  }
  room.creature("pc_car_base", "car_parked", 600.0, 250.0, 5000.0, false);
}

bool writeMultiLevel(std::vector<std::string> &errors) {
  XmlElement root("multilevel");
  root.setInt("victorytype", 0);
  root.setString("tipscriptfunction", "tips_pc_level2");
  root.setString("smallfailstring", "pc_level2_fail");
  root.setInt("numspecialentities", 1);
  root.setString("levelmusicscript", "levelmusic_pc_level2");
  root.setBool("allownegeatenpoints", false);
  root.setInt("levelversion", 1);
  for (const Place &place : kPlaces) {
    LevelFiles::SubLevel level;
    level.name = place.name;
    level.mantissa = place.mantissa;
    level.exponent = place.exponent;
    level.posX = place.posX;
    level.posY = place.posY;
    level.triggerArea = place.triggerArea;
    XmlElement row = LevelFiles::subLevelRow(level);
    root.addChild(row);
  }
  return LevelFiles::saveXml(root, MultiLevel::makeFilePath(kMultiLevelName), errors);
}

bool writeSettings(const std::string &name, const std::string &viewType, const Content &room,
                   std::vector<std::string> &errors) {
  XmlElement root("level");
  const bool side = viewType != "topdown";
  root.setBool("sidescroll", side);
  root.setString("viewtype", viewType);
  root.setString("arttype", "cell");
  root.setString("worldtype", "paperclip");
  root.setInt("waterlevel", 10000);
  root.setBool("hasshadows", !side);
  if (side)
    DemoLevelPieces::setBackground(root, 0.78, 0.84, 0.9);
  else
    DemoLevelPieces::setBackground(root, 0.62, 0.70, 0.58);
  DemoLevelPieces::setEdges(root, kLeft, kTop, kRight, kBottom);
  DemoLevelPieces::setRoomOrder(root);
  // The demo rooms' layers, the play layer alone holding elements.
  XmlElement engine("elementengine");
  for (int i = 0; i < DemoRoom::kLayerCount; ++i) {
    XmlElement layer = DemoLevelPieces::roomLayerRow(i);
    if (i == DemoRoom::kPlayLayer)
      for (const boost::shared_ptr<ElementGooStart> &start : room.getStarts())
        DemoLevelPieces::addStart(layer, *start);
    engine.addChild(layer);
  }
  root.addChild(engine);
  return LevelFiles::saveXml(root, Paths::getInstance()->getLevelsFolder() + name + ".xml", errors);
}

bool writeContent(const std::string &name, const Content &room, std::vector<std::string> &errors) {
  const std::string path = Paths::getInstance()->getLevelsFolder() + name + ".bin";
  std::error_code ignored;
  fs::create_directories(fs::path(path).parent_path(), ignored);
  std::vector<std::vector<Element *>> layers(DemoRoom::kLayerCount);
  layers[DemoRoom::kPlayLayer] = room.elements();
  if (writeLevelContent(path, DemoLevelWriter::kContentVersion, layers))
    return true;
  LevelFiles::fail(errors, "cannot write " + path);
  return false;
}

} // namespace

bool writeLevels(const std::string &baseFolder, std::vector<std::string> &errors) {
  DemoLevelPieces::openTree(baseFolder);
  bool ok = writeMultiLevel(errors);
  for (const Place &place : kPlaces) {
    Content room(errors);
    if (std::string(place.viewType) == "topdown")
      buildTopDownRoom(room);
    else
      buildOfficeRoom(room, "arrow_path");
    ok = writeSettings(place.name, place.viewType, room, errors) && ok;
    ok = writeContent(place.name, room, errors) && ok;
  }
  LevelFiles::releaseRegistries();
  return ok && errors.empty();
}

bool writeSideRoomAs(const std::string &baseFolder, const std::string &name, std::vector<std::string> &errors) {
  DemoLevelPieces::openTree(baseFolder);
  const size_t before = errors.size();
  Content room(errors);
  // Named as the generated levels name theirs, so the tutorial script the
  // generator writes for a first level lays its arrow here too.
  buildSideRoom(room, CampaignLevels::kTutorialPath);
  bool ok = writeSettings(name, kPlaces[0].viewType, room, errors);
  ok = writeContent(name, room, errors) && ok;
  const std::string curves = Paths::getInstance()->getEditableDirectFolder() + "growthcurves.bin";
  const CampaignCurves::Curve growth{name, CampaignCurves::standardGrowthCurve()};
  if (!CampaignCurves::mergeGrowthCurves(curves, {growth})) {
    LevelFiles::fail(errors, "cannot write " + curves);
    ok = false;
  }
  LevelFiles::releaseRegistries();
  return ok && errors.size() == before;
}

const char *levelScripts() {
  return R"LUA(
-- The office demo: a tip before play, its songs, and each room's script.

function tips_pc_level2()
  clearTipVars()
  setTipTitle("tip_pc_level2_title")
  setTipText("tip_pc_level2_text")
  tipAddEatEntity("paperclip_base", 1, 1, 1, 1, 1)
  tipAddDontEatEntity("office_worker_base", 1, 1, 1, 1, 1)
end

function levelmusic_pc_level2()
  addAllowedSong("song_e")
  setRepeatSameSong(true)
end

function pc_level2_1_levelscript()
  setScriptVariable("pc_level2_room", "side")
  createTutArrow("eat_here", "arrow_path")
  entityGoTo("clip_21", 700, 200)
end

function pc_level2_2_levelscript()
  setScriptVariable("pc_level2_room", "topdown")
  addPoints(100, 0, 0)
end
)LUA";
}

const std::vector<std::pair<const char *, const char *>> &strings() {
  static const std::vector<std::pair<const char *, const char *>> list = {
      {"pc_level2_level", "The Office"},
      {"tip_pc_level2_title", "Paperclips!"},
      {"tip_pc_level2_text", "Roll over the paperclips to grow. Keep away from the office worker."},
      {"pc_level2_fail", "Nothing in the office is small enough for you any more."},
  };
  return list;
}

} // namespace OfficeDemo
