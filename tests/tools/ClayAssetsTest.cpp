/*
 * Reads the clay world's part of a generated asset tree back through the engine's own registries
 * and checks that the pieces fit together: entity kinds against names, pictures and sounds,
 * skeletons against the kinds that use them, and a demo level against the variants it should
 * place. Tests that look at kinds call buildRegistry first, because the lookups go through the
 * registry it builds. Expectations come partly from clayart and ClayLevel and partly from names
 * and totals written out in the tests, so a change to the set of clay kinds usually has to be
 * matched here.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <vector>

#include "ClayArt.h"
#include "ClayLevelWriter.h"
#include "KEngine.h"
#include "KMiscTools.h"
#include "KWindow.h"
#include "atlas/ImageMaps.h"
#include "atlas/MipSet.h"
#include "catalogue/CatalogueSupport.h"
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
#include "animation/AnimationDefs.h"
#include "text/StringTable.h"
#include "world/ElementEngine.h"
#include "tools/DemoLevelLoad.h"
#include "world/Level.h"
#include "world/MultiLevel.h"
#include "WrittenTreeTest.h"

namespace {

using writtentree::collectBones;

// The tree written once; each test reads the clay world's part of it
// through the game's own readers.
class ClayAssetsTest : public WrittenTreeTest<ClayAssetsTest> {
public:
  // Has the form mkdtemp expects, with six trailing X characters to be replaced. It is public and
  // static so that the base template, which receives this class as its argument, can read it
  // without an object.
  static constexpr const char *kPattern = "/tmp/clayassets_XXXXXX";

protected:
  // Hides the base's two-argument function of the same name, which is why the call inside has to
  // be qualified.
  void buildRegistry() {
    WrittenTreeTest::buildRegistry(catalogue::dumpedBaseBuilders(), catalogue::dumpedVariantBuilders());
  }
};

// The kind a clay skeleton is the look of.
std::string kindOfSkeleton(const std::string &skeleton) {
  // Three skeletons do not follow the naming rule and are mapped by hand; the rest get "_base"
  // appended, so "clay_pirate" gives "clay_pirate_base". A new skeleton that breaks the rule needs
  // a line here, or the skeleton test looks up the wrong kind.
  if (skeleton == "clay_dolphin_2")
    return "clay_dolphin_base";
  if (skeleton == "clay_star_yellow")
    return "clay_sun_base";
  if (skeleton == "smoosh_clap2")
    return "smoosh_clap";
  return skeleton + "_base";
}

// Every clay kind and variant finds its name, look and sound in the tree;
// the wavy kinds keep their swaying pictures.
TEST_F(ClayAssetsTest, EveryKindFindsItsNameLookAndSound) {
  buildRegistry();
  int checked = 0, blinking = 0;
  for (const std::string &name : registry->getNames()) {
    ElementEntity *e = registry->findPointer(name);
    // Keeps the non-player kinds of world 5 apart from the space lasers. rfind with position 0 can
    // match only at the start of the string, so it works as a prefix test.
    if (e->getWorldIndex() != 5 || e->isPlayer() || name.rfind("clay_space_laser", 0) == 0)
      continue;
    SCOPED_TRACE(name);
    ++checked;
    EXPECT_NE(e->getDisplayName(), "#####");
    EXPECT_TRUE(e->getSkeleton() || e->getBlockImageA() || e->getWavyImage());
    // Clouds and smoosh_clap are the kinds that may go without an eat sound.
    if (name.rfind("clay_cloud", 0) != 0 && name != "smoosh_clap") {
      EXPECT_NE(e->getEatSound(), nullptr);
    }
    // Adds 1 or 0. Variants are left out so that a blinking base is not counted again through
    // them.
    blinking += !e->isVariant() && e->getBlink() != nullptr;
    // Each base has an entry of its own in the geometry file.
    int width = 0, height = 0;
    // Declared inside the loop, so a lookup that fails cannot leave the previous kind's answer
    // behind.
    bool skeleton = false;
    if (!e->isVariant()) {
      EXPECT_TRUE(clayart::naturalSize(name, width, height, skeleton));
      // The geometry entry and the registry must agree on whether the kind is drawn by a skeleton
      // or by a plain picture.
      EXPECT_EQ(skeleton, e->getSkeleton() != nullptr);
    }
  }
  // The total of 205 keeps the loop from passing by visiting too few kinds; adding or removing a
  // kind that gets through the filter changes it.
  EXPECT_EQ(checked, 73 + 132);
  EXPECT_EQ(blinking, 16) << "every base that names its blink cells";
  for (const char *wavy : {"clay_palm_tree_1_base", "clay_palm_tree_2_base", "clay_pirate_flag_base",
                           "clay_treasure_map_base", "clay_sea_grass_1_base"})
    EXPECT_NE(registry->findPointer(wavy)->getWavyImage(), nullptr) << wavy;
  // This kind uses the picture of another name, and it must be the very object the atlas registry
  // hands out.
  EXPECT_EQ(registry->findPointer("clay_barrel_shad_base")->getBlockImageA(),
            ImageMaps::getInstance()->getMipSet("clay_barrel_2"));
  EXPECT_NE(registry->findPointer("clay_sea_star_2_base")->getBlockImageC(), nullptr);
  EXPECT_NE(registry->findPointer("clay_space_ship_base")->getLoopSound(), nullptr);
  // The same variant of two different rocks shares one display name, and the next check shows that
  // this name is not simply the base's.
  EXPECT_EQ(registry->findPointer("clay_rock1_rock1_2")->getDisplayName(),
            registry->findPointer("clay_rock2_rock1_2")->getDisplayName());
  EXPECT_NE(registry->findPointer("clay_rock1_rock1_2")->getDisplayName(),
            registry->findPointer("clay_rock1_base")->getDisplayName());
  // The coin keeps its coverage over the file's.
  EXPECT_DOUBLE_EQ(registry->findPointer("clay_coin_base")->getCoverage(), 0.78);
}

// The skeletons carry their movement tracks, the bubbling kinds' bubble
// bone, the pirate's shadow bone and the blink cells over the eyes; the
// pirate's blink cells are in three skeletons.
TEST_F(ClayAssetsTest, SkeletonsCarryTheirBonesCellsAndTracks) {
  // Needed for the findPointer calls below, which tie each skeleton to its kind.
  buildRegistry();
  SkeletonManager *skeletons = SkeletonManager::getInstance();
  ImageMaps *maps = ImageMaps::getInstance();
  int bubbling = 0, pirateBlinks = 0;
  for (const SkeletonFileWriter::SkeletonSpec &spec : clayart::makeSkeletons()) {
    SCOPED_TRACE(spec.name);
    Skeleton *skeleton = skeletons->getSkeleton(spec.name);
    // A fatal check, since the skeleton is dereferenced next; it ends the whole test, not just
    // this round of the loop.
    ASSERT_NE(skeleton, nullptr);
    std::vector<const Bone *> bones;
    collectBones(skeleton->getRoot(), bones);
    // Sets fold repeats within one skeleton: a cell used on several bones is held once, and a
    // track counts as present when at least one bone has keys for it.
    std::set<std::string> names, cells, tracks;
    for (const Bone *bone : bones) {
      names.insert(bone->name);
      for (int t = 0; t < kAnimationCount; ++t)
        if (!bone->getTrack(t).isEmpty())
          tracks.insert(animationNameFromIndex(t));
      for (const auto &cell : bone->getCells()) {
        cells.insert(cell->pictureName);
        EXPECT_NE(maps->getMipSet(cell->pictureName), nullptr) << cell->pictureName;
      }
    }
    // Adds at most 1 per skeleton because cells is a set, so the total is a number of skeletons
    // and not of bones.
    pirateBlinks += cells.count("clay_pirate_blink_full");
    ElementEntity *kind = registry->findPointer(kindOfSkeleton(spec.name));
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->getSkeleton(), skeleton);
    EXPECT_TRUE(tracks.count("idle"));
    // These style checks run one way: a style the kind has needs its track, while a track without
    // a matching style is accepted.
    if (kind->getSwimStyle()) {
      EXPECT_TRUE(tracks.count("swim"));
    }
    if (kind->getFlyStyle()) {
      EXPECT_TRUE(tracks.count("fly"));
    }
    if (kind->getRunStyle()) {
      EXPECT_TRUE(tracks.count("walk") && tracks.count("run"));
    }
    if (kind->getMoveBiteAnim()) {
      EXPECT_TRUE(tracks.count("mouth_open_super_wide") && tracks.count("mouth_open_normal"));
    }
    if (kind->getAirBubbleEmitter()) {
      ++bubbling;
      EXPECT_TRUE(names.count("airbubble"));
    }
    // Compares two truth values, so the bone must be on clay_pirate and must be absent from the
    // other skeletons.
    EXPECT_EQ(names.count("shadowbounce") == 1, spec.name == "clay_pirate");
  }
  EXPECT_EQ(bubbling, 2);
  EXPECT_EQ(pirateBlinks, 3);
  // Goes by the art's own lists, so a picture is checked even if no bone cell names it.
  for (const std::string &cell : clayart::blinkCellNames())
    EXPECT_NE(maps->getMipSet(cell), nullptr) << cell;
  for (const std::string &picture : clayart::pictureNames())
    EXPECT_NE(maps->getMipSet(picture), nullptr) << picture;
}

// Every sound the clay kinds name has an entry and a sample.
TEST_F(ClayAssetsTest, EverySoundTheKindsNameIsInTheTable) {
  const std::string folder = Paths::getInstance()->getSoundsFolder();
  const std::map<std::string, int> sounds = writtentree::entryCounts(folder + "soundeffects.xml", "sound");
  for (const char *name :
       {"tree", "squish", "bread", "woodlarge", "stonea", "woodsmall", "crunchsquish", "stonesmalla",
        "smallmetal", "rip", "solidmetal", "coin", "mediummetal", "glass", "tallship", "pirate",
        "fish", "dolphinhurt", "humpback", "seagull", "pelican", "sizzle", "persondeath",
        "balloonpop", "metalcrunch", "explosion", "laser"}) {
    // Asks only for presence, so a name with more than one entry passes too.
    EXPECT_TRUE(sounds.count(name)) << name;
    struct stat info;
    // stat returns 0 when the file exists; the details it fills in are not used.
    EXPECT_EQ(stat((folder + name + ".wav").c_str(), &info), 0) << name;
  }
}

// The level loads through the game's readers with every variant it
// places, and its creatures live through a second.
TEST_F(ClayAssetsTest, ThePredatorLevelLoadsItsVariants) {
  LoadedDemoLevel demo(ClayLevel::kName);
  ASSERT_NE(demo.level, nullptr);
  EXPECT_EQ(demo.level->getName(), ClayLevel::kName);
  EXPECT_EQ(demo.level->getViewType(), Level::VIEW_SIDE_WATER);
  // Compares how often each listed variant was placed; entities that are not on the list are not
  // reported.
  demo.expectPlacedAsListed(ClayLevel::placedVariants());
  // With false, creatures may leave the level during the 60 updates; only their positions have to
  // stay finite.
  demo.liveASecond(false);
}

} // namespace
