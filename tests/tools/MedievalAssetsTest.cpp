/*
 * Checks the medieval content of the written asset tree against the tables that generate it:
 * definitions, skeletons, sounds and one demo level. The fixture inherits its tree and singletons
 * from WrittenTreeTest, and a test that needs entity definitions calls buildRegistry() before
 * using registry. The skeleton and sound tests loop over the generator's own lists and look each
 * entry up in the game's loaded data, so a listed item that never reached the tree fails by name.
 * The level test loads a level and then plays it.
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
#include "KMiscTools.h"
#include "KWindow.h"
#include "MedievalArt.h"
#include "MedievalDemoLevel.h"
#include "MedievalSkeletons.h"
#include "MedievalSounds.h"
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
#include "tools/DemoLevelLoad.h"
#include "world/Level.h"
#include "world/MultiLevel.h"
#include "world/shapes/ShapeDefConPoly.h"
#include "world/shapes/ShapeDefs.h"
#include "WrittenTreeTest.h"

namespace {

using writtentree::collectBones;

// The tree written once; each test reads it through the game's own readers.
class MedievalAssetsTest : public WrittenTreeTest<MedievalAssetsTest> {
public:
  // Ends in the six X's that mkdtemp replaces with a unique suffix. The base class receives this
  // class as its template argument, which lets it read the constant from here.
  static constexpr const char *kPattern = "/tmp/medievalassets_XXXXXX";

protected:
  // Hides the base method of the same name, so the call inside must be qualified. The players and
  // bases go in the first list and the variants in a second one.
  void buildRegistry() {
    WrittenTreeTest::buildRegistry(
        {ElementEntityDefs::buildPlayers, ElementEntityDefs::buildMedievalBases, ElementEntityDefs::buildProjectileBases},
        {ElementEntityDefs::buildMedievalVariants});
  }
};

// Every medieval kind and variant finds its name, its look, its sounds and
// its size in the tree.
TEST_F(MedievalAssetsTest, EveryMedievalDefinitionFindsItsNameLookSoundsAndSize) {
  buildRegistry();
  int checked = 0;
  for (const std::string &name : registry->getNames()) {
    ElementEntity *e = registry->findPointer(name);
    // Names come from the registry itself, so the pointer is used without a null check. Only
    // non-player definitions of world index 4 are counted and checked.
    if (e->getWorldIndex() != 4 || e->isPlayer())
      continue;
    SCOPED_TRACE(name);
    ++checked;
    EXPECT_NE(e->getDisplayName(), "#####");
    EXPECT_TRUE(e->getSkeleton() || e->getBlockImageA());
    // Either sound is enough. A name containing "_proj_" may have neither.
    EXPECT_TRUE(e->getEatSound() || e->getEatenSound() || name.find("_proj_") != std::string::npos);
    EXPECT_GT(e->getNatWidth(), 0);
  }
  // The exact total, 206, also catches a filter that matches nothing, which would let the loop
  // pass without checking anything. Adding or removing a definition means changing this sum.
  EXPECT_EQ(checked, 67 + 136 + 3);
  EXPECT_EQ(registry->find("sword_swordinstone1_1")->getDisplayName(), "Excalibur");
  EXPECT_EQ(registry->find("jousting_knight_lance_base")->getDisplayName(), "Jousting Knight");
  // A kind is as large as its picture, or its skeleton's body.
  int w = 0, h = 0;
  medievalPictureSize("castle_keep", w, h);
  EXPECT_EQ(registry->findPointer("castle_keep_base")->getNatWidth(), w);
  EXPECT_EQ(registry->findPointer("castle_keep_base")->getNatHeight(), h);
  // Reuses w and h, which the call overwrites. A numbered variant is compared here, so the size
  // has to reach variants as well as bases.
  medievalPictureSize("dragon_npc_body", w, h);
  EXPECT_EQ(registry->findPointer("dragon_npc_dragon1_9")->getNatWidth(), w);
}

// The skeletons carry the bones and animations their kinds use, drawn with
// cells the atlases hold.
TEST_F(MedievalAssetsTest, SkeletonsWalkPrintAndBounceAsTheirKindsNeed) {
  SkeletonManager *skeletons = SkeletonManager::getInstance();
  ImageMaps *maps = ImageMaps::getInstance();
  const int walk = animationIndexFromName("walk"), run = animationIndexFromName("run"),
            attack = animationIndexFromName("attack");
  const std::vector<SkeletonFileWriter::SkeletonSpec> specs = makeMedievalSkeletons();
  EXPECT_EQ(specs.size(), 23u);
  for (const SkeletonFileWriter::SkeletonSpec &spec : specs) {
    SCOPED_TRACE(spec.name);
    Skeleton *skeleton = skeletons->getSkeleton(spec.name);
    // Fatal because getRoot() is called on the pointer next; a missing skeleton therefore ends the
    // test for the remaining specs too.
    ASSERT_NE(skeleton, nullptr);
    std::vector<const Bone *> bones;
    collectBones(skeleton->getRoot(), bones);
    // Each flag is true once a single bone qualifies: one bone with a non-empty walk track makes
    // the whole skeleton count as walking.
    bool walks = false, runs = false, attacks = false, bounces = false;
    for (const Bone *bone : bones) {
      walks = walks || !bone->getTrack(walk).isEmpty();
      runs = runs || !bone->getTrack(run).isEmpty();
      attacks = attacks || !bone->getTrack(attack).isEmpty();
      bounces = bounces || bone->name == "shadowbounce";
      for (const auto &cell : bone->getCells())
        EXPECT_NE(maps->getMipSet(cell->pictureName), nullptr) << cell->pictureName;
    }
    // compare(0, 10, ...) tests a prefix, as "table_rect" has 10 characters; "jousting_knight"
    // below has 15. A renamed prefix needs its length changed too.
    const bool still = spec.name.compare(0, 10, "table_rect") == 0 || spec.name == "castle_door";
    EXPECT_EQ(walks, !still);
    EXPECT_EQ(runs, spec.name == "flea" || spec.name == "squirrel" || spec.name == "unicorn" ||
                        spec.name.compare(0, 15, "jousting_knight") == 0);
    EXPECT_EQ(attacks, spec.name == "crossbow_man");
    EXPECT_EQ(bounces, spec.name == "flea" || spec.name == "squirrel");
  }
  // The loop above only reaches pictures that some bone cell uses. These two lists also cover
  // names that no skeleton refers to.
  for (const std::vector<std::string> &list : {medievalPictureNames(), medievalSkeletonCellNames()})
    for (const std::string &picture : list)
      EXPECT_NE(maps->getMipSet(picture), nullptr) << picture;
}

TEST_F(MedievalAssetsTest, EveryMedievalSoundIsInTheTableWithItsSample) {
  const std::string folder = Paths::getInstance()->getSoundsFolder();
  // Not const, because operator[] below inserts a zero for an absent name. A missing sound then
  // reads 0 and a duplicate 2, and both fail the test for exactly 1.
  std::map<std::string, int> sounds = writtentree::entryCounts(folder + "soundeffects.xml", "sound");
  for (const SoundArt &sound : makeMedievalSounds()) {
    EXPECT_EQ(sounds[sound.name], 1) << sound.name << ": one entry, no other set's";
    struct stat info;
    EXPECT_EQ(stat((folder + sound.name + ".wav").c_str(), &info), 0) << sound.name;
    // Fewer wave values than the rate means under one second of sound.
    EXPECT_LT(sound.wave.size(), (size_t)sound.rate) << "a short sample";
  }
}

// The medieval demo level loads with the shooters it places, and they live
// through a second of play.
TEST_F(MedievalAssetsTest, TheRangedLevelLoadsItsShooters) {
  // The expected counts come from MedievalDemo's own constants, so changing how many shooters the
  // level places needs no edit here.
  LoadedDemoLevel demo(MedievalDemo::kMultiLevelName);
  ASSERT_NE(demo.level, nullptr);
  EXPECT_EQ(demo.names.count("crossbow_man_ranged1_1"), (size_t)MedievalDemo::kBowmanCount);
  EXPECT_EQ(demo.names.count("unicorn_ranged1_1"), (size_t)MedievalDemo::kUnicornCount);
  EXPECT_EQ(demo.names.count("dragon_npc_ranged1_2"), (size_t)MedievalDemo::kDragonCount);
  demo.liveASecond(false);
}

} // namespace
