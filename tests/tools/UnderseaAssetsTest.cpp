/*
 * Checks the undersea world's part of a written asset tree by loading it with the game's readers.
 * Definitions from the registry are matched against the image maps, the skeletons and the blink
 * cell names, while the art module's lists say which skeletons and pictures must exist. A kind's
 * name ties these together: a skeleton called soldier belongs to the definition soldier_base. The
 * tests that use the registry build it first; the sound and level tests work without that call.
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

#include "UnderseaArt.h"
#include "UnderseaLevelWriter.h"
#include "KEngine.h"
#include "WrittenTreeTest.h"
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

namespace {

// The tree written once; each test reads the undersea world's part of it
// through the game's own readers.
class UnderseaAssetsTest : public WrittenTreeTest<UnderseaAssetsTest> {
public:
  static constexpr const char *kPattern = "/tmp/seaassets_XXXXXX";

protected:
  // Takes its builders from the catalogue's lists rather than naming them here. The call is
  // qualified because this method hides the base's version, which takes the two lists.
  void buildRegistry() {
    WrittenTreeTest::buildRegistry(catalogue::dumpedBaseBuilders(), catalogue::dumpedVariantBuilders());
  }
};

// Every undersea kind and variant finds its name, look and blink in the
// tree; the wavy kinds keep their swaying pictures.
TEST_F(UnderseaAssetsTest, EveryKindFindsItsNameLookAndBlink) {
  buildRegistry();
  const std::vector<std::string> blinks = underseaart::blinkCellNames();
  int checked = 0;
  for (const std::string &name : registry->getNames()) {
    ElementEntity *e = registry->findPointer(name);
    if (e->getWorldIndex() != 1 || e->isPlayer() || name.rfind("lightning_bolt", 0) == 0)
      continue;
    SCOPED_TRACE(name);
    ++checked;
    EXPECT_NE(e->getDisplayName(), "#####");
    EXPECT_TRUE(e->getSkeleton() || e->getBlockImageA() || e->getWavyImage());
    EXPECT_NE(e->getEatSound(), nullptr);
    if (e->getSkeleton()) {
      // Drops the last five characters, the length of _base: the type name soldier_base has 12, so
      // the first 7 remain and the blink cell looked for is soldier_eye_blink. The type name is
      // used because a variant's own name differs from its kind's.
      const std::string stem = e->getTypeName().substr(0, e->getTypeName().size() - 5);
      const bool named = std::find(blinks.begin(), blinks.end(), stem + "_eye_blink") != blinks.end();
      // Both directions count: a blink without a matching cell fails just as a cell without a
      // blink does.
      EXPECT_EQ(e->getBlink() != nullptr, named);
    }
  }
  // A fixed total of 242 catches definitions that drop out of the registry or the filter, which
  // the loop itself would not notice.
  EXPECT_EQ(checked, 63 + 179);
  for (const char *wavy : {"coral_polyp_base", "barrel_jelly_base", "ephyrae_base", "diatom_base",
                           "last_years_toga_base"})
    EXPECT_NE(registry->findPointer(wavy)->getWavyImage(), nullptr) << wavy;
  // This kind's picture has a different name from the kind. The pointers are compared, so both
  // must reach the same mip set.
  EXPECT_EQ(registry->findPointer("at_cheese_base")->getBlockImageA(),
            ImageMaps::getInstance()->getMipSet("feta_cheese"));
}

// The skeletons carry their movement tracks, the bubbling kinds' bubble
// bone, the walkers' shadow bone and the blink cells over the eyes.
TEST_F(UnderseaAssetsTest, SkeletonsCarryTheirBonesCellsAndTracks) {
  buildRegistry();
  SkeletonManager *skeletons = SkeletonManager::getInstance();
  ImageMaps *maps = ImageMaps::getInstance();
  int bubbling = 0;
  for (const SkeletonFileWriter::SkeletonSpec &spec : underseaart::makeSkeletons()) {
    SCOPED_TRACE(spec.name);
    Skeleton *skeleton = skeletons->getSkeleton(spec.name);
    ASSERT_NE(skeleton, nullptr);
    std::vector<const Bone *> bones;
    writtentree::collectBones(skeleton->getRoot(), bones);
    // Sets gather the names over the whole skeleton, so a repeated name still counts as 1.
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
    ElementEntity *kind = registry->findPointer(spec.name + "_base");
    ASSERT_NE(kind, nullptr);
    // Idle, and the movement track the kind's style plays.
    EXPECT_TRUE(tracks.count("idle"));
    // The style conditions run one way: a kind that swims needs a swim track, but a swim track on
    // another kind is no failure. The same holds for the checks below, down to the air bubbles.
    if (kind->getSwimStyle()) {
      EXPECT_TRUE(tracks.count("swim"));
    }
    if (kind->getFlyStyle()) {
      EXPECT_TRUE(tracks.count("fly"));
    }
    if (kind->getWalkStyle()) {
      EXPECT_TRUE(tracks.count("walk"));
    }
    if (kind->getMoveBiteAnim()) {
      EXPECT_TRUE(tracks.count("mouth_open_super_wide") && tracks.count("mouth_open_normal"));
    }
    if (kind->getAttackAnim()) {
      EXPECT_TRUE(tracks.count("attack"));
    }
    if (kind->getAirBubbleEmitter()) {
      ++bubbling;
      EXPECT_TRUE(names.count("airbubble"));
    }
    // Compares presence with the two names, so an extra shadow bone on another skeleton fails as
    // well as a missing one.
    EXPECT_EQ(names.count("shadowbounce") == 1, spec.name == "soldier" || spec.name == "centaur");
  }
  // Without this count, kinds that lost their emitter would skip the bone check unnoticed.
  EXPECT_EQ(bubbling, 10);
  for (const std::string &cell : underseaart::blinkCellNames())
    EXPECT_NE(maps->getMipSet(cell), nullptr) << cell;
  for (const std::string &picture : underseaart::pictureNames())
    EXPECT_NE(maps->getMipSet(picture), nullptr) << picture;
}

// Every sound the undersea kinds name has an entry and a sample.
TEST_F(UnderseaAssetsTest, EverySoundTheKindsNameIsInTheTable) {
  const std::string folder = Paths::getInstance()->getSoundsFolder();
  const std::map<std::string, int> sounds = writtentree::entryCounts(folder + "soundeffects.xml", "sound");
  for (const char *name :
       {"fish", "goat", "cat", "crunchsquish", "squish", "horse", "death", "tinydeath", "mouse", "dog",
        "ladydeath", "metalcrunch", "woodlarge", "electric", "scuba", "eagle", "seagull_robot",
        "tallship", "centaur", "stonea", "metalglass", "smallmetal", "mediummetal", "clay", "rip",
        "cardboardbox", "woodsmall", "solidmetal", "hugemetal", "explosion", "torpedo"}) {
    EXPECT_TRUE(sounds.count(name)) << name;
    struct stat info;
    EXPECT_EQ(stat((folder + name + ".wav").c_str(), &info), 0) << name;
  }
}

// The level loads through the game's readers with every variant it
// places, and its creatures live through a second.
TEST_F(UnderseaAssetsTest, TheShootingDiversLevelLoadsItsVariants) {
  LoadedDemoLevel demo(UnderseaLevel::kName);
  ASSERT_NE(demo.level, nullptr);
  EXPECT_EQ(demo.level->getName(), UnderseaLevel::kName);
  EXPECT_EQ(demo.level->getViewType(), Level::VIEW_SIDE_WATER);
  // The expected variants come from the level's own list, so a change there needs no second list
  // here.
  demo.expectPlacedAsListed(UnderseaLevel::placedVariants());
  demo.liveASecond(true);
}

} // namespace
