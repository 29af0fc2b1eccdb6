/*
 * Reads a written asset tree back through the game's own loaders and checks what the snowy world
 * needs from it. The fixture's base supplies the tree and the registry, and buildRegistry must run
 * before a test looks up a definition. Many expected names come from the modules that make the
 * art, so their lists of skeletons, pictures and sounds are held against what the loaders find.
 * The last test puts the parts together by loading a demo level and letting it run.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <vector>

#include "KEngine.h"
#include "WrittenTreeTest.h"
#include "KMiscTools.h"
#include "KWindow.h"
#include "SnowArt.h"
#include "SnowDemoLevel.h"
#include "SnowSkeletons.h"
#include "SnowSounds.h"
#include "animation/AnimationDefs.h"
#include "atlas/ImageMaps.h"
#include "entity/ScriptableEntities.h"
#include "data/DebugLog.h"
#include "data/Paths.h"
#include "data/XmlDocument.h"
#include "data/XmlElement.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "entity/ElementEntityRefVarsManager.h"
#include "entity/EntityAICategories.h"
#include "entity/looks/AnimationNames.h"
#include "entity/looks/Bone.h"
#include "entity/looks/BoneCell.h"
#include "entity/looks/Skeleton.h"
#include "entity/looks/SkeletonManager.h"
#include "world/SpecialZoom.h"
#include "text/StringTable.h"
#include "world/ElementEngine.h"
#include "world/ElementSnow.h"
#include "tools/DemoLevelLoad.h"
#include "world/Level.h"
#include "world/MultiLevel.h"
#include "world/shapes/ShapeDefConPoly.h"
#include "world/shapes/ShapeDefs.h"

namespace {

// The tree written once; each test reads it through the game's own readers.
class SnowAssetsTest : public WrittenTreeTest<SnowAssetsTest> {
public:
  static constexpr const char *kPattern = "/tmp/snowassets_XXXXXX";

protected:
  // Hides the base's method of the same name, so the call has to be qualified: unqualified, the
  // lookup would stop at this version, which takes no arguments, and not compile. Bases and
  // variants go in as separate lists.
  void buildRegistry() {
    WrittenTreeTest::buildRegistry(
        {ElementEntityDefs::buildPlayers, ElementEntityDefs::buildHouseBases, ElementEntityDefs::buildProjectileBases},
        {ElementEntityDefs::buildHouseVariants});
  }
};

// Every snowy kind and variant finds its name, its look, its sounds and
// its geometry in the tree.
TEST_F(SnowAssetsTest, EverySnowyDefinitionFindsItsNameLookSoundsAndSize) {
  buildRegistry();
  int checked = 0;
  for (const std::string &name : registry->getNames()) {
    ElementEntity *e = registry->findPointer(name);
    // The players are in the registry too, and it may hold kinds of other worlds, so both are
    // passed over before counting.
    if (e->getWorldIndex() != 2 || e->isPlayer())
      continue;
    SCOPED_TRACE(name);
    ++checked;
    EXPECT_NE(e->getDisplayName(), "#####");
    EXPECT_TRUE(e->getSkeleton() || e->getBlockImageA());
    EXPECT_TRUE(e->getEatSound() || e->getEatenSound()) << "the shots sound only when they break";
    EXPECT_GT(e->getNatWidth(), 0);
    // Convex bodies Box2D takes: three to eight corners.
    for (const boost::shared_ptr<ShapeDef> &shape : e->getCollisionShapes()->getShapes())
      if (const ShapeDefConPoly *poly = dynamic_cast<const ShapeDefConPoly *>(shape.get())) {
        EXPECT_GE(poly->getPointCount(), 3);
        EXPECT_LE(poly->getPointCount(), 8);
      }
  }
  // The exact total, 195, keeps the loop honest: a filter that matched nothing would otherwise
  // pass without a single check.
  EXPECT_EQ(checked, 79 + 114 + 2);
  for (const char *name : {"bed_base", "single_bed_base", "kitchen_sink_base"})
    EXPECT_NE(registry->findPointer(name)->getBlockImageB(), nullptr) << name;
  for (const char *name : {"snowmobile_base", "ice_resurfacer_base", "logging_truck_base", "maple_syrup_truck_base"})
    EXPECT_NE(registry->findPointer(name)->getLoopSound(), nullptr) << name;
  EXPECT_NE(registry->findPointer("beaver_base")->getEatenSound(), nullptr);
  EXPECT_NE(registry->findPointer("snowmobile_moose1_1")->getEatenSound(), nullptr);
  EXPECT_EQ(registry->findPointer("beaver2_beaver1_1")->getDisplayName(), "Juvenile Beaver");
  EXPECT_EQ(registry->findPointer("curling_stone_base")->getDisplayName(), "Red Curling Stone");
  // A kind is as large as its picture.
  int w = 0, h = 0;
  snowPictureSize("ice_rink", w, h);
  EXPECT_EQ(registry->findPointer("ice_rink_base")->getNatWidth(), w);
  EXPECT_EQ(registry->findPointer("ice_rink_base")->getNatHeight(), h);
}

TEST_F(SnowAssetsTest, SkeletonsPrintInTheirWalksAndHaveTheirAnimations) {
  SkeletonManager *skeletons = SkeletonManager::getInstance();
  ImageMaps *maps = ImageMaps::getInstance();
  const int idle = animationIndexFromName("idle"), walk = animationIndexFromName("walk"),
            attack = animationIndexFromName("attack");
  const std::vector<SkeletonFileWriter::SkeletonSpec> specs = makeSnowSkeletons();
  EXPECT_EQ(specs.size(), 20u);
  for (const SkeletonFileWriter::SkeletonSpec &spec : specs) {
    SCOPED_TRACE(spec.name);
    Skeleton *skeleton = skeletons->getSkeleton(spec.name);
    ASSERT_NE(skeleton, nullptr);
    std::vector<const Bone *> bones;
    writtentree::collectBones(skeleton->getRoot(), bones);
    // One bone with a non-empty track is enough to say the skeleton has that animation, so the
    // flags gather over the bones.
    bool idles = false, walks = false, attacks = false;
    int printing = 0;
    for (const Bone *bone : bones) {
      idles = idles || !bone->getTrack(idle).isEmpty();
      walks = walks || !bone->getTrack(walk).isEmpty();
      attacks = attacks || !bone->getTrack(attack).isEmpty();
      if (bone->makesPrints) {
        ++printing;
        // The print-making bone needs walk keys itself; a walk track on some other bone does not
        // satisfy this.
        EXPECT_FALSE(bone->getTrack(walk).isEmpty()) << bone->name << ": its walk's keys place the prints";
      }
      for (const auto &cell : bone->getCells())
        EXPECT_NE(maps->getMipSet(cell->pictureName), nullptr) << cell->pictureName;
    }
    EXPECT_TRUE(idles && walks);
    EXPECT_GT(printing, 0);
    // Equality works both ways: these two must have an attack track, and a skeleton of any other
    // name must have none.
    EXPECT_EQ(attacks, spec.name == "lumberjack_axe" || spec.name == "lumberjack_sb");
  }
  for (const std::vector<std::string> &list : {snowPictureNames(), snowSkeletonCellNames()})
    for (const std::string &picture : list)
      EXPECT_NE(maps->getMipSet(picture), nullptr) << picture;
}

TEST_F(SnowAssetsTest, EverySnowySoundIsInTheTableWithItsSample) {
  const std::string folder = Paths::getInstance()->getSoundsFolder();
  // Left non-const because the lookup below uses operator[], which inserts 0 for a missing name. A
  // missing sound thus compares 0 with 1, and one entered twice compares 2 with 1.
  std::map<std::string, int> sounds = writtentree::entryCounts(folder + "soundeffects.xml", "sound");
  const std::map<std::string, int> loops = writtentree::entryCounts(folder + "soundeffects.xml", "loopsound");
  for (const SoundArt &sound : makeSnowSounds()) {
    EXPECT_EQ(sounds[sound.name], 1) << sound.name << ": one entry, no other set's";
    struct stat info;
    EXPECT_EQ(stat((folder + sound.name + ".wav").c_str(), &info), 0) << sound.name;
    // Fewer values than the rate means under one second: at a rate of 22050, a size of 22049
    // passes and 22050 fails.
    EXPECT_LT(sound.wave.size(), (size_t)sound.rate) << "a short sample";
  }
  EXPECT_TRUE(loops.count("snowmobileloop"));
}

// The snowy demo level loads with the variants it places and snow under
// them, and its creatures live through a second.
TEST_F(SnowAssetsTest, TheAxeFightLevelLoadsOnSnow) {
  LoadedDemoLevel demo(SnowDemo::kMultiLevelName);
  ASSERT_NE(demo.level, nullptr);
  EXPECT_EQ(demo.level->getSnowAreas().size(), 1u);
  // A variant can be in names more than once, so count gives how many were placed. The constants
  // are cast to match its unsigned result.
  EXPECT_EQ(demo.names.count("beaver_axefight1_1"), (size_t)SnowDemo::kBeaverCount);
  EXPECT_EQ(demo.names.count("lumberjack_axe_axefight1_1"), (size_t)SnowDemo::kThrowerCount);
  demo.liveASecond(false);
}

} // namespace
