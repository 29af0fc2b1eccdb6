/*
 * Reads the farm world's part of a generated asset tree back through the engine's registries and
 * checks it for completeness: definitions, skeletons, sounds and one demo level. The farmart
 * tables supply what should be there, while literal totals and names pin down the parts that a
 * loop over those tables could not notice missing. Only the definition test builds the entity
 * registry; the skeleton and sound tests read their data directly, and the level test goes through
 * LoadedDemoLevel.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <vector>

#include "FarmArt.h"
#include "FarmDemoLevel.h"
#include "KEngine.h"
#include "KMiscTools.h"
#include "KWindow.h"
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
class FarmAssetsTest : public WrittenTreeTest<FarmAssetsTest> {
public:
  static constexpr const char *kPattern = "/tmp/farmassets_XXXXXX";

protected:
  // Registers only the builders this world needs: the bases of the players, the farm world and the
  // projectiles, then the farm's variants. It hides the base's function of the same name, hence
  // the qualified call.
  void buildRegistry() {
    WrittenTreeTest::buildRegistry(
        {ElementEntityDefs::buildPlayers, ElementEntityDefs::buildWorldUfoBases, ElementEntityDefs::buildProjectileBases},
        {ElementEntityDefs::buildWorldUfoVariants});
  }

  // Returns the whole debug log from the current user folder, or an empty string if the file
  // cannot be opened.
  std::string logText() const {
    std::ifstream in(Paths::getInstance()->getUserFolder() + "debugfile.txt", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
};

// Every farm kind and variant finds its name, its look, its sounds and its
// geometry in the tree.
TEST_F(FarmAssetsTest, EveryFarmDefinitionFindsItsNameLookSoundsAndSize) {
  buildRegistry();
  int checked = 0;
  for (const std::string &name : registry->getNames()) {
    ElementEntity *e = registry->findPointer(name);
    // Keeps the non-player kinds of world 3, apart from two air projectiles that are skipped by
    // name.
    if (e->getWorldIndex() != 3 || e->isPlayer() || name == "uf_bullet_air_base" ||
        name == "uf_laser_air_base")
      continue;
    SCOPED_TRACE(name);
    ++checked;
    EXPECT_NE(e->getDisplayName(), "#####");
    EXPECT_TRUE(e->getSkeleton() || e->getBlockImageA() || e->getWavyImage());
    EXPECT_GT(e->getNatWidth(), 0);
    // Projectiles and the saucer's load are exempt. For the others one of the two sounds is
    // enough, either the one for eating or the one for being eaten.
    if (name.rfind("uf_bullet_", 0) != 0 && name.rfind("uf_laser_", 0) != 0 &&
        name != "ufo_top_down_load_base") {
      EXPECT_TRUE(e->getEatSound() || e->getEatenSound());
    }
    // Shapes that are not convex polygons are passed over by the cast; each polygon must have 3 to
    // 8 points, both ends included.
    for (const boost::shared_ptr<ShapeDef> &shape : e->getCollisionShapes()->getShapes())
      if (const ShapeDefConPoly *poly = dynamic_cast<const ShapeDefConPoly *>(shape.get())) {
        EXPECT_GE(poly->getPointCount(), 3);
        EXPECT_LE(poly->getPointCount(), 8);
      }
  }
  // 208 in all. The total shows that the filter above did not drop kinds unnoticed, and it has to
  // follow when a kind is added or removed.
  EXPECT_EQ(checked, 65 + 143);
  for (const char *name : {"biplane_base", "cowplane_base", "military_plane_base", "tractor_base",
                           "alien_drone_base", "alien_mothership_base", "uf_cow_jet_base"})
    EXPECT_NE(registry->findPointer(name)->getLoopSound(), nullptr) << name;
  for (const char *name : {"uf_pig_base", "farmer_base", "golden_eagle_base", "crow_base", "goat_base",
                           "uf_chicken_jet_base", "uf_pig_jet_base", "goat_jet_base", "uf_cow_jet_base"})
    EXPECT_NE(registry->findPointer(name)->getBlink(), nullptr) << name;
  // Exact texts for two variants, where the loop above only rules out the "#####" name.
  EXPECT_EQ(registry->findPointer("goat_kid_goat1_1")->getDisplayName(), "Goat Kid");
  EXPECT_EQ(registry->findPointer("tractor_ufo1_12")->getDisplayName(), "Runaway Tractor");
  int w = 0, h = 0;
  bool skeleton = false;
  // Fatal, because the width it fills in is compared two lines further down. The barn is a plain
  // picture, so the skeleton flag must come back false.
  ASSERT_TRUE(farmart::naturalSize("barn_base", w, h, skeleton));
  EXPECT_FALSE(skeleton);
  EXPECT_EQ(registry->findPointer("barn_base")->getNatWidth(), w);
  // The table must refuse kinds of other worlds. This call comes after the width comparison
  // because it is handed the same variables.
  EXPECT_FALSE(farmart::naturalSize("goatfish_base", w, h, skeleton)) << "another world's kind";
  // Comes last, so that it covers whatever the lookups above have logged; on failure the whole log
  // is printed.
  EXPECT_EQ(logText().find("not found"), std::string::npos) << logText();
}

TEST_F(FarmAssetsTest, SkeletonsHaveTheirCellsBlinksExhaustAndAnimations) {
  SkeletonManager *skeletons = SkeletonManager::getInstance();
  ImageMaps *maps = ImageMaps::getInstance();
  // Tracks are fetched by number, so the names are turned into indices once, before the loops.
  const int idle = animationIndexFromName("idle"), walk = animationIndexFromName("walk"),
            run = animationIndexFromName("run"), fly = animationIndexFromName("fly");
  const std::vector<SkeletonFileWriter::SkeletonSpec> specs = farmart::makeSkeletons();
  EXPECT_EQ(specs.size(), 30u) << "31 with the player's top-down saucer, which the player set writes";
  const std::vector<std::string> blinks = farmart::blinkCellNames();
  EXPECT_EQ(blinks.size(), 8u);
  // Both totals count skeletons, not bones: each skeleton adds at most 1 to either of them.
  int withBlink = 0, withExhaust = 0;
  for (const SkeletonFileWriter::SkeletonSpec &spec : specs) {
    SCOPED_TRACE(spec.name);
    Skeleton *skeleton = skeletons->getSkeleton(spec.name);
    ASSERT_NE(skeleton, nullptr);
    std::vector<const Bone *> bones;
    collectBones(skeleton->getRoot(), bones);
    // Fresh for each skeleton. The bone loop can only turn these on, so one bone with a track or a
    // matching cell is enough.
    bool idles = false, walks = false, runs = false, flies = false, blink = false, exhaust = false;
    for (const Bone *bone : bones) {
      idles = idles || !bone->getTrack(idle).isEmpty();
      walks = walks || !bone->getTrack(walk).isEmpty();
      runs = runs || !bone->getTrack(run).isEmpty();
      flies = flies || !bone->getTrack(fly).isEmpty();
      exhaust = exhaust || bone->name == "smoke_emit";
      for (const auto &cell : bone->getCells()) {
        EXPECT_NE(maps->getMipSet(cell->pictureName), nullptr) << cell->pictureName;
        for (const std::string &b : blinks)
          blink = blink || cell->pictureName == b;
      }
    }
    EXPECT_TRUE(idles);
    // A test for the ending "_jet". The length is checked first because size() - 4 is unsigned and
    // would wrap around for a shorter name. For "uf_cow_jet", with 10 characters, the comparison
    // starts at index 6.
    const bool jet = spec.name.size() > 4 && spec.name.compare(spec.name.size() - 4, 4, "_jet") == 0;
    // Holds in both directions: a jet form must have the "smoke_emit" bone and the other skeletons
    // must not.
    EXPECT_EQ(exhaust, jet);
    withExhaust += exhaust;
    withBlink += blink;
    // The people need both gaits, whereas the group after this one is asked only for a walk.
    if (spec.name == "farmer" || spec.name == "cowboy" || spec.name == "farmer_milking") {
      EXPECT_TRUE(walks && runs);
    }
    if (spec.name == "uf_pig" || spec.name == "tractor" || spec.name == "grain_mite5") {
      EXPECT_TRUE(walks);
    }
    if (spec.name == "golden_eagle" || spec.name == "biplane" || spec.name == "uf_chicken_glide") {
      EXPECT_TRUE(flies);
    }
  }
  // Since exhaust and the name ending must agree, this also fixes the number of jet skeletons at
  // four.
  EXPECT_EQ(withExhaust, 4);
  EXPECT_EQ(withBlink, 14) << "the plain animals and people, their jetpack and glide forms";
  // Looks up the art's whole picture list, whether or not a skeleton above uses the picture.
  for (const std::string &picture : farmart::pictureNames())
    EXPECT_NE(maps->getMipSet(picture), nullptr) << picture;
}

TEST_F(FarmAssetsTest, EveryFarmSoundAndLoopIsInTheTable) {
  const std::string folder = Paths::getInstance()->getSoundsFolder();
  // Not const, because the checks use operator[], which gives 0 for a name that has no entry and
  // so lets the comparison fail normally.
  std::map<std::string, int> sounds = writtentree::entryCounts(folder + "soundeffects.xml", "sound");
  std::map<std::string, int> loops = writtentree::entryCounts(folder + "soundeffects.xml", "loopsound");
  for (const SoundArt &sound : farmart::makeSounds()) {
    // Exactly one entry: 0 would mean that the sound was not written, 2 that another set uses the
    // same name.
    EXPECT_EQ(sounds[sound.name], 1) << sound.name << ": one entry, no other set's";
    // Fewer samples than the rate means less than a second of sound; at a rate of 1000 the limit
    // would be 999 samples.
    EXPECT_LT(sound.wave.size(), (size_t)sound.rate) << "a short sample";
  }
  for (const char *loop : {"drone", "prop", "ufoloop", "smallboat"})
    EXPECT_EQ(loops[loop], 1) << loop;
  // Every sound the farm's kinds name is in the table.
  for (const char *name : {"snort", "chickenhurt", "goat", "cow", "ladydeath", "death", "goldeneagle",
                           "crow", "metalcrunch", "planecrash", "explosion", "bullet", "squish",
                           "balloonpop", "rip", "woodlarge", "puff", "laser", "glass", "mediummetal",
                           "hugemetal", "woodsmall", "bush", "tinysquish", "crunchsquish"})
    EXPECT_GE(sounds[name], 1) << name;
}

// The demo level loads with the variants it places; the gunners are larger
// than the saucer and the animals smaller; its creatures live through a
// second.
TEST_F(FarmAssetsTest, TheBiplaneShootLevelLoads) {
  LoadedDemoLevel demo(FarmDemo::kName);
  // The level stays null unless the multi-level holds exactly one, and it is dereferenced from
  // here on.
  ASSERT_NE(demo.level, nullptr);
  ASSERT_EQ(demo.level->getGooStarts().size(), 1u);
  // Asks only that each listed variant is present; the number placed is checked for one biplane
  // alone, which must appear twice.
  for (const std::string &placed : FarmDemo::placedVariants())
    EXPECT_GE(demo.names.count(placed), 1u) << placed;
  EXPECT_EQ(demo.names.count("biplane_biplaneshoot1_1"), 2u);
  for (const boost::shared_ptr<ElementEntity> &e : demo.entities) {
    const std::string name = e->getDefinitionName();
    // Sizes are compared with the area the player's start is given in FarmDemo. Kinds in neither
    // group are not checked.
    if (name.rfind("biplane_", 0) == 0 || name == "golden_eagle_biplaneshoot1_1") {
      EXPECT_GT(e->getArea(), FarmDemo::kStartArea) << name;
    }
    if (name.rfind("uf_pig_", 0) == 0 || name.rfind("uf_chicken_", 0) == 0) {
      EXPECT_LT(e->getArea(), FarmDemo::kStartArea) << name;
    }
  }
  // Run after the size checks, so that those see the areas as loaded and not after 60 updates of
  // play.
  demo.liveASecond(false);
}

} // namespace
