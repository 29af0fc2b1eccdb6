/*
 * Checks that the office kinds find their pictures, skeletons, names and sounds in the generated
 * tree, then runs them in a live level. The fixture drops the shared tables before each test and
 * loads strings and skeletons ahead of the entity definitions. The two level tests share one
 * sequence: load, make the level current on a PlayScreen, finish the load, then call update in a
 * loop. They set the global g_stepTime for the run and put the old value back at the end.
 */
#include "game/world/DemoTreeSupport.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "DemoLevels.h"
#include "OfficeArt.h"
#include "OfficeLevelPlacements.h"
#include "OfficeSkeletons.h"
#include "OfficeSounds.h"
#include "OfficeStrings.h"
#include "atlas/ImageMap.h"
#include "atlas/MipSet.h"
#include "atlas/NamedCell.h"
#include "data/XmlDocument.h"
#include "data/XmlElement.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "entity/looks/AnimationNames.h"
#include "entity/looks/Bone.h"
#include "entity/looks/Skeleton.h"
#include "entity/looks/SkeletonManager.h"
#include "world/Camera.h"
#include "play/GameWindow.h"
#include "shell/Timer.h"
#include "text/StringTable.h"
#include "world/ElementEngine.h"
#include "world/Level.h"
#include "world/MultiLevel.h"
#include "world/shapes/ShapeDefs.h"

namespace {

const int kPlayLayer = 7;

// A file that cannot be opened gives an empty string, so callers see a missing file as size 0.
std::string fileText(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
// At one step per update, 60 updates come to 0.96 and 120 to 1.92.
const double kFrame = 0.016;

class PlayScreen : public GameWindow {
public:
  // Sets the inherited pointer directly, so a test can make a level current without starting a
  // game.
  void play(Level *level) { m_currentLevel = level; }
};

// The office kinds built over the generated tree.
class OfficeTreeTest : public DemoTreeFixture {
protected:
  void SetUp() override {
    DemoTreeFixture::SetUp();
    // Tables an earlier test read from another folder.
    StringTable::deleteInstance();
    SkeletonManager::deleteInstance();
    // Not created again here: the next getInstance call builds the catalogue, and by then the
    // strings and skeletons below are loaded.
    ElementEntityDefs::deleteInstance();
    // Loaded before the catalogue, as at start-up.
    StringTable::getInstance();
    SkeletonManager::getInstance();
  }
  void TearDown() override {
    SkeletonManager::deleteInstance();
    StringTable::deleteInstance();
    DemoTreeFixture::TearDown();
  }

  // Names of the non-player kinds of world 0, in catalogue order. The flag lifts two conditions at
  // once: with false, variants and kinds whose eaten index is -1 are both left out; with true,
  // both are kept.
  static std::vector<std::string> officeDefinitions(bool variantsToo) {
    std::vector<std::string> names;
    ElementEntityDefs *defs = ElementEntityDefs::getInstance();
    for (const std::string &name : defs->getNames()) {
      boost::shared_ptr<ElementEntity> e = defs->find(name);
      if (e->getWorldIndex() == 0 && !e->isPlayer() && (variantsToo || (!e->isVariant() && e->getEatenKindIndex() != -1)))
        names.push_back(name);
    }
    return names;
  }

  // Flattens a bone tree into a map by name, parent before children. The bone must not be null. A
  // repeated name overwrites the earlier entry, so a later count is 0 or 1. The pointers belong to
  // the skeleton and last only as long as it does.
  static void collect(const Bone *bone, std::map<std::string, const Bone *> &bones) {
    bones[bone->name] = bone;
    for (const std::unique_ptr<Bone> &child : bone->getChildren())
      collect(child.get(), bones);
  }
};

// The kinds find their pictures, skeletons and names in the tree (the
// sounds' table has no reader yet: its test reads the file).
TEST_F(OfficeTreeTest, OfficeKindsFindTheirAssets) {
  std::vector<std::string> kinds = officeDefinitions(false);
  ASSERT_GE(kinds.size(), 76u);
  ElementEntityDefs *defs = ElementEntityDefs::getInstance();
  int pictures = 0, skeletons = 0;
  for (const std::string &name : kinds) {
    SCOPED_TRACE(name);
    boost::shared_ptr<ElementEntity> e = defs->find(name);
    EXPECT_NE(e->getDisplayName(), "#####");
    EXPECT_FALSE(e->getDisplayName().empty());
    // Pictures and skeletons are counted apart and compared as a sum below. With exactly 76 kinds,
    // 13 of them with skeletons, 62 must have a picture.
    pictures += e->getBlockImageA() ? 1 : 0;
    skeletons += e->getSkeleton() ? 1 : 0;
    // The geometry pass gave every kind a size and a body.
    EXPECT_GT(e->getNatWidth(), 0);
    EXPECT_FALSE(e->getCollisionShapes()->getShapes().empty());
    EXPECT_FALSE(e->getMouthShapes()->getShapes().empty());
    EXPECT_FALSE(e->getHelperArrowShapes()->getShapes().empty());
  }
  // Every kind but the rival ball has a picture or a skeleton.
  EXPECT_EQ(pictures + skeletons, (int)kinds.size() - 1);
  EXPECT_EQ(skeletons, 13) << "12 skeletons, the semi truck's twice";
  EXPECT_NE(defs->find("pc_car_base")->getBlockImageB(), nullptr);
  EXPECT_EQ(defs->find("pickup_truck_pointy")->getDisplayName(), defs->find("pc_car_base")->getDisplayName());
  EXPECT_EQ(defs->find("shipping_palette_base")->getDisplayName(), "Shipping Pallet");
  EXPECT_EQ(StringTable::getInstance()->getString("paperclipball_lower"), "paperclip ball");
  // A natural size is the picture's.
  int width = 0, height = 0;
  // The expected size is asked of the art itself, so a redrawn stapler needs no new numbers here.
  officePictureSize("stapler", width, height);
  EXPECT_EQ(defs->find("stapler_base")->getNatWidth(), width);
  EXPECT_EQ(defs->find("stapler_base")->getNatHeight(), height);
}

TEST_F(OfficeTreeTest, OfficePicturesAreInTheAtlas) {
  ImageMaps *maps = ImageMaps::getInstance();
  std::vector<std::string> names = officePictureNames();
  EXPECT_EQ(names.size(), 58u);
  // The office paperclip wears the paperclip ball's clip.
  names.push_back("paperclip");
  for (const std::vector<std::string> &list : {names, officeSkeletonCellNames()})
    for (const std::string &name : list) {
      MipSet *set = maps->getMipSet(name);
      // These two checks are ASSERTs because the lines after them dereference the set and its
      // level.
      ASSERT_NE(set, nullptr) << name;
      ASSERT_NE(set->getLevel(set->minLevel), nullptr) << name;
      EXPECT_TRUE(set->getLevel(set->minLevel)->map->isLoaded()) << name;
    }
}

TEST_F(OfficeTreeTest, OfficeSkeletonsReadBackWithEyesTailsAndTheirAnimations) {
  SkeletonManager *manager = SkeletonManager::getInstance();
  // These five must also have an eye, a tail and a front leg; other skeletons are checked only for
  // animations and cells.
  const std::set<std::string> creatures = {"office_worker", "security_guard", "hamster", "guinea_pig",
                                           "pc_ant"};
  ASSERT_EQ(officeSkeletonNames().size(), 12u);
  for (const std::string &name : officeSkeletonNames()) {
    SCOPED_TRACE(name);
    Skeleton *skeleton = manager->getSkeleton(name);
    ASSERT_NE(skeleton, nullptr);
    std::map<std::string, const Bone *> bones;
    collect(skeleton->getRoot(), bones);
    for (const char *animation : {"idle", "walk"}) {
      // One bone with a key in the track is enough; the other bones may have empty tracks for this
      // animation.
      bool keyed = false;
      for (const auto &bone : bones)
        keyed = keyed || !bone.second->getTrack(animationIndexFromName(animation)).getKeys().empty();
      EXPECT_TRUE(keyed) << animation;
    }
    if (creatures.count(name)) {
      EXPECT_EQ(bones.count("eye"), 1u);
      EXPECT_EQ(bones.count("tail"), 1u);
      EXPECT_EQ(bones.count("leg_front"), 1u);
    }
    std::vector<BoneCell *> cells;
    skeleton->getSortedCells(cells);
    EXPECT_FALSE(cells.empty());
  }
}

// The table the effect system is to read: every sound and loop the kinds
// name, each with a sample file.
TEST_F(OfficeTreeTest, OfficeSoundsAreInTheEffectTable) {
  const std::string folder = Paths::getInstance()->getSoundsFolder();
  XmlDocument doc;
  doc.loadFile(folder + "soundeffects.xml");
  ASSERT_TRUE(doc.isLoaded());
  XmlElement root = doc.getRoot();
  std::set<std::string> sounds, loops;
  // nextChild advances a cursor kept in root, and the walk ends at the first element that is not
  // valid.
  for (XmlElement e = root.nextChild("sound"); e.isValid(); e = root.nextChild("sound")) {
    std::string name;
    e.getString("name", name);
    sounds.insert(name);
  }
  // The walk over the sounds has moved the cursor, so it is rewound before the same root is
  // searched for loops.
  root.resetChildCursor();
  for (XmlElement e = root.nextChild("loopsound"); e.isValid(); e = root.nextChild("loopsound")) {
    std::string name, file;
    int voices = 0;
    // getString and getInt return 0 on success and hand the value back through the second
    // argument.
    EXPECT_EQ(e.getString("name", name), 0);
    EXPECT_EQ(e.getString("filename", file), 0);
    EXPECT_EQ(e.getInt("num", voices), 0);
    EXPECT_GE(voices, 1);
    loops.insert(name);
    // A missing file reads as 0 bytes and a plain WAV header takes 44, so the bound asks for real
    // sample data.
    EXPECT_GT(fileText(folder + file + ".wav").size(), 1000u) << file;
  }
  for (const char *loop : {"smallboat", "forkliftloop", "carloop1", "mediumboat"})
    EXPECT_EQ(loops.count(loop), 1u) << loop;
  // 36 - 4 = 32; the four shared names are looked up in the table just below.
  EXPECT_EQ(makeOfficeSounds().size(), 32u) << "the 36 names but four the other kinds share";
  for (const char *shared : {"papercliphurt", "metalcrunch", "tinysquish", "woodsmall"})
    EXPECT_EQ(sounds.count(shared), 1u) << shared;
  for (const SoundArt &sound : makeOfficeSounds()) {
    EXPECT_EQ(sounds.count(sound.name), 1u) << sound.name;
    // At one entry per sample, fewer entries than the rate means less than a second of sound.
    EXPECT_LT(sound.wave.size(), (size_t)sound.rate) << "short: " << sound.name;
  }
}

// The demo level of the office variants loads, places every variant of
// "pc_paperclip3" and plays a second: the movers move, the still ones stay.
TEST_F(OfficeTreeTest, TheOfficeLevelPlacesItsVariantsAndPlays) {
  // The step time is global, so the old value is kept for the tests that follow. The inner block
  // ends before it is restored, so the level and its entities are destroyed while the test's step
  // is still set.
  const double saved = g_stepTime;
  g_stepTime = kFrame;
  {
    MultiLevel multi(nullptr);
    multi.load(DemoLevels::kOfficeLevelName);
    ASSERT_EQ(multi.getNumLevels(), 1);
    Level *level = multi.getLevel(0);
    ElementEngine *engine = level->getElementEngine();
    // Declared after multi and therefore destroyed before it, while the level it points to still
    // exists.
    PlayScreen screen;
    screen.play(level);
    engine->finishLoad(false);
    engine->finishLoadLayers(false);
    std::vector<boost::shared_ptr<ElementEntity>> entities;
    engine->collectEntities(entities);
    // Entities that share a script name collapse into the last one collected; only the names in
    // the placement list are looked up.
    std::map<std::string, boost::shared_ptr<ElementEntity>> byName;
    for (const boost::shared_ptr<ElementEntity> &e : entities)
      byName[e->getScriptName()] = e;
    ASSERT_EQ(officeLevelPlacements().size(), 20u);
    std::map<std::string, Point2D> start;
    for (const OfficePlacement &p : officeLevelPlacements()) {
      // This has to stop the test: operator[] on a missing name would insert a null pointer, and
      // the next line would dereference it.
      ASSERT_EQ(byName.count(p.instance), 1u) << p.instance;
      EXPECT_EQ(byName[p.instance]->getDefinitionName(), p.definition);
      EXPECT_TRUE(byName[p.instance]->getBody()) << p.instance;
      // Taken after loading and before the first update, so settling during the load does not
      // count as movement.
      start[p.instance] = byName[p.instance]->getPosition();
    }
    Camera camera;
    camera.setPosition(Point2D(0.0, 0.0));
    camera.setScale(1.0);
    Camera *cameras[] = {&camera};
    for (int i = 0; i < 120; ++i)
      engine->update(cameras, 1);
    for (const OfficePlacement &p : officeLevelPlacements()) {
      SCOPED_TRACE(p.instance);
      const boost::shared_ptr<ElementEntity> &e = byName[p.instance];
      const Point2D now = e->getPosition();
      // For an element that is not static this is the sole check on where it ends up: anywhere, as
      // long as the position is not NaN or infinite.
      ASSERT_TRUE(std::isfinite(now.x) && std::isfinite(now.y));
      if (e->isStatic()) {
        EXPECT_NEAR(now.x, start[p.instance].x, 0.01);
        EXPECT_NEAR(now.y, start[p.instance].y, 0.01);
      }
    }
  }
  g_stepTime = saved;
}

// Every office prototype, copied and placed in a real world, steps a
// second without a fault; the still ones do not move.
TEST_F(OfficeTreeTest, EveryOfficePrototypeStepsInABox2DWorld) {
  const double saved = g_stepTime;
  g_stepTime = kFrame;
  {
    MultiLevel multi(nullptr);
    multi.load(DemoLevels::kOfficeLevelName);
    ASSERT_EQ(multi.getNumLevels(), 1);
    Level *level = multi.getLevel(0);
    ElementEngine *engine = level->getElementEngine();
    PlayScreen screen;
    screen.play(level);
    engine->finishLoad(false);
    engine->finishLoadLayers(false);
    ElementEntityDefs *defs = ElementEntityDefs::getInstance();
    std::vector<std::string> names = officeDefinitions(true);
    // 76 base kinds and at least 90 more once the flag lets the variants in.
    ASSERT_GE(names.size(), 76u + 90u);
    std::vector<std::pair<boost::shared_ptr<ElementEntity>, Point2D>> placed;
    for (size_t i = 0; i < names.size(); ++i) {
      // The copy is resized and moved, so the prototype in the catalogue keeps its own values.
      boost::shared_ptr<ElementEntity> copy = defs->find(names[i])->cloneShared();
      // One area for all kinds keeps large ones from filling the grid: a square of 150 is about
      // 12.2 on a side, in cells of 55 by 60. Both areas are set before recalcSize is called.
      copy->setArea(150.0);
      copy->setDisplayArea(150.0);
      copy->recalcSize();
      copy->resetGrowth();
      // Rows of 28. Index 0 lands at (-760, -540), index 27 at (725, -540), index 28 starts the
      // next row at (-760, -480), and index 165 is at (615, -240).
      copy->setPosition(Point2D(-760.0 + 55.0 * (double)(i % 28), -540.0 + 60.0 * (double)(i / 28)));
      copy->setLevel(level);
      ASSERT_TRUE(engine->addElement(copy, kPlayLayer, true)) << names[i];
      // The position is read back after insertion, so a shift made by addElement would not be
      // taken for movement.
      placed.emplace_back(copy, copy->getPosition());
    }
    Camera camera;
    camera.setPosition(Point2D(0.0, 0.0));
    camera.setScale(1.0);
    Camera *cameras[] = {&camera};
    for (int i = 0; i < 60; ++i)
      engine->update(cameras, 1);
    for (const auto &entry : placed) {
      SCOPED_TRACE(entry.first->getDefinitionName());
      const Point2D now = entry.first->getPosition();
      ASSERT_TRUE(std::isfinite(now.x) && std::isfinite(now.y));
      // Static copies that are being eaten or are out of play by the end are exempt, since their
      // position is no longer their own.
      if (entry.first->isStatic() && !entry.first->isBeingEaten() && !entry.first->isOutOfPlay()) {
        EXPECT_NEAR(now.x, entry.second.x, 0.01);
        EXPECT_NEAR(now.y, entry.second.y, 0.01);
      }
    }
  }
  g_stepTime = saved;
}

} // namespace
