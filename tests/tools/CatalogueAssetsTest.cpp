/*
 * Reads a generated asset tree back through the engine's own loaders and compares it with what the
 * code that describes it expects. The expected side comes from the catalogue builders, the
 * skeleton specs, the picture name list and the level writer's list of placed variants, so a
 * failure means the written files and those tables have drifted apart. The first test walks the
 * prototype registry; the others go to the skeleton, image, path and level readers directly and do
 * not build the registry themselves.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <vector>

#include "CatalogueArt.h"
#include "ClayUfoLevelWriter.h"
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

// The tree written once; each test reads it through the game's own readers.
class CatalogueAssetsTest : public WrittenTreeTest<CatalogueAssetsTest> {
public:
  // Has the form mkdtemp takes: the six X characters must stay last, since they are what it
  // replaces to make the name unique.
  static constexpr const char *kPattern = "/tmp/catassets_XXXXXX";

protected:
  // Hides the base's function of the same name, so the call inside has to be qualified;
  // unqualified, it would find only this version without parameters and fail to compile.
  void buildRegistry() {
    WrittenTreeTest::buildRegistry(catalogue::playerWorldBaseBuilders(), catalogue::playerWorldVariantBuilders());
  }
};

// Every player, shot and clay-ufo kind finds its name, look and blink in
// the tree.
TEST_F(CatalogueAssetsTest, EveryKindFindsItsNameAndLook) {
  buildRegistry();
  int checked = 0;
  for (const std::string &name : registry->getNames()) {
    ElementEntity *e = registry->findPointer(name);
    // The clay_ufo player is in world 6 as well, so players are kept out here and let in by their
    // own test below.
    const bool clayUfo = e->getWorldIndex() == 6 && !e->isPlayer();
    // Shots are told by the missing eaten kind, index -1. Shot variants lack a kind too, so the
    // name must also contain "_base": spit_ball_base counts, lightning_bolt_sub3_1 would not.
    const bool shot = name.find("_base") != std::string::npos && e->getEatenKindIndex() == -1;
    if (!clayUfo && !shot && !e->isPlayer())
      continue;
    SCOPED_TRACE(name);
    ++checked;
    EXPECT_NE(e->getDisplayName(), "#####");
    // One form of look is enough: a skeleton, a block image or at least one visual rep.
    EXPECT_TRUE(e->getSkeleton() || e->getBlockImageA() || e->getNumVisualReps() > 0);
    if (e->getSkeleton()) {
      // A prototype named by its look carries a blink unless its kind has none.
      const bool blinks = name != "clay_sun_smile_base" && name != "clay_sun_smile_clayufo1_5" &&
                          name != "rainbowball_proj_base" && !e->isPlayer();
      if (blinks) {
        EXPECT_NE(e->getBlink(), nullptr);
      }
    }
  }
  // The 47 are 8 players, 10 shots, 11 clay-ufo bases and 18 clay-ufo variants. Without the count,
  // a filter that matched nothing would let the test pass.
  EXPECT_EQ(checked, 8 + 10 + 11 + 18);
  // The lower-case names the play screen shows for each player.
  StringTable *strings = StringTable::getInstance();
  for (const char *player : {"paperclipball", "dragon", "hippo", "clay_ufo", "ufo", "ufo_top_down",
                             "clay_goo", "cetus"})
    EXPECT_TRUE(strings->hasString(std::string(player) + "_lower")) << player;
}

// Gathers the bones of each spec's skeleton from its root and judges them together, as no single
// bone has to carry every part.
TEST_F(CatalogueAssetsTest, SkeletonsHaveEyesTailsAndTheirAnimations) {
  SkeletonManager *skeletons = SkeletonManager::getInstance();
  ImageMaps *maps = ImageMaps::getInstance();
  for (const SkeletonFileWriter::SkeletonSpec &spec : makeCatalogueSkeletons()) {
    SCOPED_TRACE(spec.name);
    Skeleton *skeleton = skeletons->getSkeleton(spec.name);
    ASSERT_NE(skeleton, nullptr);
    std::vector<const Bone *> bones;
    writtentree::collectBones(skeleton->getRoot(), bones);
    std::set<std::string> names;
    bool idle = false, walk = false;
    for (const Bone *bone : bones) {
      names.insert(bone->name);
      // Track 0 is taken as idle and track 1 as walk; one bone with keys in a track is enough for
      // the whole skeleton.
      idle = idle || !bone->getTrack(0).isEmpty();
      walk = walk || !bone->getTrack(1).isEmpty();
      for (const auto &cell : bone->getCells())
        EXPECT_NE(maps->getMipSet(cell->pictureName), nullptr) << cell->pictureName;
    }
    EXPECT_TRUE(idle && walk);
    if (spec.name != "rainbowball") {
      EXPECT_TRUE(names.count("eye")) << "an eye bone";
    }
    // Checked both ways: a missing tail fails, and so does a tail on one of these four.
    const bool tailed = spec.name != "rainbowball" && spec.name != "clay_yellow_fly" &&
                        spec.name != "clay_dung_face" && spec.name != "clay_sun_smile";
    EXPECT_EQ(names.count("tail") == 1, tailed);
  }
  // Covers the whole picture list, including pictures that no bone cell above refers to.
  for (const std::string &picture : cataloguePictureNames())
    EXPECT_NE(maps->getMipSet(picture), nullptr) << picture;
}

// Each bite, eaten and loop sound the kinds name has an entry and a sample.
TEST_F(CatalogueAssetsTest, EverySoundTheKindsNameIsInTheTable) {
  // File names are appended to this directly, so it has to end with a separator.
  const std::string folder = Paths::getInstance()->getSoundsFolder();
  XmlDocument doc;
  doc.loadFile(folder + "soundeffects.xml");
  ASSERT_TRUE(doc.isLoaded());
  const std::map<std::string, int> sounds = writtentree::entryCounts(folder + "soundeffects.xml", "sound");
  std::set<std::string> loops;
  XmlElement root = doc.getRoot();
  // The root element keeps the place of the walk, so the same call both starts it and steps it; an
  // invalid element ends it.
  for (XmlElement e = root.nextChild("loopsound"); e.isValid(); e = root.nextChild("loopsound")) {
    std::string name, file;
    e.getString("name", name);
    e.getString("filename", file);
    EXPECT_EQ(file, name);
    loops.insert(name);
  }
  for (const char *name :
       {"papercliphurt", "dragonhurt", "hippohurt", "metalcrunch", "explosion", "goohurt1",
        "tinysquish", "woodsmall", "sizzle", "snowball", "cow", "snort", "chickenhurt", "fly",
        "squish", "cardinal"}) {
    // A sound needs both its table entry and its wav file; each is reported apart, so one run
    // lists everything that is absent.
    EXPECT_TRUE(sounds.count(name)) << name;
    struct stat info;
    EXPECT_EQ(stat((folder + name + ".wav").c_str(), &info), 0) << name;
  }
  // Loops are listed under their own element name, so this one is looked up in the set gathered
  // above and not among the plain sounds.
  EXPECT_TRUE(loops.count("hummingbirdloop"));
}

// The demo level of the clay-ufo world loads through the game's readers
// with every variant it places, and its creatures live through a second.
TEST_F(CatalogueAssetsTest, TheClayUfoLevelLoadsItsVariants) {
  LoadedDemoLevel demo(ClayUfoLevel::kName);
  // Fatal on purpose, because the lines below go through the level pointer.
  ASSERT_NE(demo.level, nullptr);
  EXPECT_EQ(demo.level->getName(), ClayUfoLevel::kName);
  demo.expectPlacedAsListed(ClayUfoLevel::placedVariants());
  demo.liveASecond(true);
}

} // namespace
