/*
 * Checks that the trees made by the asset tool satisfy the game's own loaders. The fixture gives
 * each test a private copy of the tool's tree and a private user folder, then drops the path and
 * log singletons so that the game finds its folders anew. Tests that need atlas pages open a
 * window, read through the game's registries and compare the result with the name lists and art
 * makers the test is linked with. Registries are shared by the whole process, so tests delete the
 * ones they filled, the image maps before the window. Two tests run the complete program, ended by
 * a service that posts a quit event, and then search the log it left.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <vector>

#include "CampaignEndArt.h"
#include "animation/Animation.h"
#include "animation/AnimationDefs.h"
#include "shell/AssetTreeCheck.h"
#include "text/Font.h"
#include "KTrueText.h"
#include "text/Fonts.h"
#include "shell/GameServices.h"
#include "atlas/ImageMap.h"
#include "atlas/ImageMapCell.h"
#include "atlas/ImageMaps.h"
#include "KEngine.h"
#include "KImage.h"
#include "KMiscTools.h"
#include "KWindow.h"
#include "entity/water/AirBubbleParticles.h"
#include "entity/water/FoamParticles.h"
#include "entity/water/SplashParticles.h"
#include "atlas/NamedCell.h"
#include "data/Paths.h"
#include "shell/ProgramEntry.h"
#include "text/StringTable.h"
#include "data/XmlDocument.h"
#include "screens/GameShellServices.h"
#include "world/GrowthCurveManager.h"
#include "entity/ScriptableEntities.h"
#include "data/DebugLog.h"
#include "world/SpecialZoom.h"
#include "world/ElementEngine.h"
#include "world/Level.h"
#include "world/MultiLevel.h"
#include "DemoLevels.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "entity/ElementEntityRefVarsManager.h"
#include "entity/EntityAICategories.h"
#include "world/shapes/ShapeDefs.h"
#include "EntityGeometry.h"
#include "EffectArt.h"
#include "WaterEffectArt.h"
#include "HudArt.h"
#include "entity/looks/GroundPrints.h"
#include "entity/looks/ParticleEngine.h"
#include "CatalogueArt.h"
#include "MedievalSkeletons.h"
#include "MedievalSounds.h"
#include "SnowSkeletons.h"
#include "SnowSounds.h"
#include "ClayArt.h"
#include "FarmArt.h"
#include "UnderseaArt.h"
#include "CreatureArt.h"
#include "atlas/MipSet.h"
#include "entity/looks/AnimationNames.h"
#include "entity/looks/Bone.h"
#include "entity/looks/BoneCell.h"
#include "entity/looks/Skeleton.h"
#include "entity/looks/SkeletonManager.h"
#include "HatArt.h"
#include "KSound.h"
#include "SoundArt.h"
#include "CatalogueArt.h"
#include "OfficeSkeletons.h"
#include "OfficeSounds.h"
#include "play/CharWorldGUIDraw.h"
#include "play/PowerHat.h"
#include "play/PowerHats.h"
#include "core/WorldNames.h"
#include "tools/SharedTree.h"
#include "tools/ToolTree.h"
#include <SDL_mixer.h>

namespace {

using tooltree::runTool;
using tooltree::toolPath;

// Reads the whole file as bytes, zero bytes included. A file that cannot be opened reads as an
// empty string, the same as an empty file.
std::string readFile(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Rounds halves upward through floor, so 124.5 gives 125 and -2.5 gives -2; a plain cast would cut
// towards zero.
int nearest(double v) { return (int)std::floor(v + 0.5); }

class AssetGenTest : public ::testing::Test {
protected:
  void SetUp() override {
    struct stat info;
    // A skip in SetUp leaves the test body out but still runs TearDown, which finds m_dir empty
    // and removes nothing.
    if (stat(toolPath().c_str(), &info) != 0)
      GTEST_SKIP() << "munch_assetgen is not built";
    char pattern[] = "/tmp/assetgen_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_dir = pattern;
    // The tool's tree and the log it leaves in the player's folder.
    ASSERT_TRUE(tooltree::copyToolTree(m_dir));
    // The last argument, 1, replaces the value an earlier test left in the environment; with 0 the
    // log would go to that test's folder.
    setenv("XDG_DATA_HOME", (m_dir + "/user").c_str(), 1);
    // The program finds its assets beside itself; here beside the tree.
    KMiscTools::initialize();
    KMiscTools::setBasePath((m_dir + "/game/").c_str());
    // Folders found for an earlier test's tree must not carry over.
    Paths::deleteInstance();
    DebugLog::deleteInstance();
  }
  void TearDown() override {
    Paths::deleteInstance();
    DebugLog::deleteInstance();
    if (!m_dir.empty())
      std::system(("rm -rf '" + m_dir + "'").c_str());
  }

  // An engine window with a renderer, so that atlases can load.
  KWindow *openWindow() {
    // Expectations rather than assertions, since a fatal assertion cannot be used in a function
    // that returns a value. The caller owns the window and deletes it after the image maps.
    EXPECT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO), 0);
    KWindow *window = createKWindow(0);
    EXPECT_TRUE(window->createGameWindow(640, 480, -1, true, "assets"));
    return window;
  }

  // Empty until mkdtemp has succeeded; TearDown relies on that before it hands the path to rm.
  std::string m_dir;
};

// A plain test without the fixture, because it needs no tree; it therefore looks for the tool
// itself. Exactly one argument is accepted, so both none and two must give 2.
TEST(AssetGenToolTest, NeedsTheOutputFolder) {
  struct stat info;
  if (stat(toolPath().c_str(), &info) != 0)
    GTEST_SKIP() << "munch_assetgen is not built";
  EXPECT_EQ(runTool(""), 2);
  EXPECT_EQ(runTool("a b"), 2);
}

TEST_F(AssetGenTest, WritesTheTreeThePathsExpect) {
  KWindow *window = openWindow();
  Paths *paths = Paths::getInstance();
  EXPECT_EQ(paths->getGraphicsFolder(), m_dir + "/game/assets/built/graphics/");
  std::vector<std::string> problems = findAssetTreeProblems();
  // The message is built only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(problems.empty()) << problems.front();
  // An empty offset table: the expected version, no entries.
  EXPECT_EQ(readFile(paths->getEditableDirectFolder() + "andfontofse.bin"), std::string(8, '\0'));
  // The caption face keeps its outlines; only its line box is taller.
  std::string bold = readFile(paths->getFontsFolder() + "popbold.ttf");
  // The same size as the source face shows that the file was changed in place and nothing was
  // added to it.
  EXPECT_EQ(bold.size(), readFile("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf").size());
  {
    // The inner scope ends the life of this face before the tool writes the same tree again
    // further down.
    KTrueText face((paths->getFontsFolder() + "popbold.ttf").c_str());
    face.setHeightPix(100);
    // A request of 100 must come back as 168 to 172, which is how the taller line box shows.
    EXPECT_NEAR(face.getHeightPix(), 170, 2);
  }
  EXPECT_EQ(readFile(paths->getFontsFolder() + "ar.ttf"), readFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
  // Running it again over an existing tree replaces it in place.
  EXPECT_EQ(runTool("'" + m_dir + "/game'"), 0);
  EXPECT_TRUE(findAssetTreeProblems().empty());
  ImageMaps::deleteInstance();
  delete window;
}

// Each demo sub-level must have a curve under its own name, with at least two points that rise
// strictly in both x and y. A repeated x would leave no width between two neighbouring points, so
// equality fails as well.
TEST_F(AssetGenTest, GrowthCurvesReadBackForEveryDemoSubLevel) {
  GrowthCurveManager *curves = GrowthCurveManager::getInstance();
  ASSERT_TRUE(curves->loadFile(Paths::getInstance()->getEditableDirectFolder() + "growthcurves.bin"))
      << "read whole";
  for (const char *name : DemoLevels::kSubLevelNames) {
    GrowthCurve *curve = curves->find(name);
    ASSERT_NE(curve, nullptr) << name;
    const std::vector<Point2D> &points = curve->getPoints();
    ASSERT_GE(points.size(), 2u) << name;
    // Starts at 1 because each point is compared with the one before it.
    for (size_t i = 1; i < points.size(); i++) {
      EXPECT_GT(points[i].x, points[i - 1].x) << name << " point " << i;
      EXPECT_GT(points[i].y, points[i - 1].y) << name << " rises with area, point " << i;
    }
    // Both ends are common to the sub-levels: area 0 gives 5 and area 100000 gives 2000. A
    // sub-level added to the list has to keep to these two values.
    EXPECT_DOUBLE_EQ(curve->valueAt(0), 5.0) << name;
    EXPECT_DOUBLE_EQ(curve->valueAt(100000), 2000.0) << name;
  }
  // An unknown name gives null, not a default curve, so the null check in the loop above does tell
  // a missing curve.
  EXPECT_EQ(curves->find("no_such_level"), nullptr);
  GrowthCurveManager::deleteInstance();
}

// The tool writes the demo multi-level with the rest; the game loads it
// through its own paths.
TEST_F(AssetGenTest, DemoMultiLevelLoadsFromTheTree) {
  Paths::deleteInstance();
  DebugLog::deleteInstance();
  {
    // The multi-level lives in its own scope so that its levels and entities are gone before the
    // registries they draw on are deleted below.
    MultiLevel multi(nullptr);
    multi.load(DemoLevels::kMultiLevelName);
    // Fatal on a mismatch, because the loop uses the same index into kMultiLevelParts.
    ASSERT_EQ(multi.getNumLevels(), (int)DemoLevels::kMultiLevelPartCount);
    for (int i = 0; i < multi.getNumLevels(); ++i) {
      Level *level = multi.getLevel(i);
      EXPECT_EQ(level->getName(), DemoLevels::kMultiLevelParts[i]);
      EXPECT_EQ(level->getElementEngine()->getNumLayers(), 9);
      EXPECT_FALSE(level->getGooStarts().empty());
      EXPECT_FALSE(level->getPaths().empty());
      std::vector<boost::shared_ptr<ElementEntity>> entities;
      level->getElementEngine()->collectEntities(entities);
      EXPECT_FALSE(entities.empty());
    }
  }
  std::string log = readFile(Paths::getInstance()->getUserFolder() + "debugfile.txt");
  // The search is case-sensitive, so "Level" does not cover the lower-case "level content" and
  // both are looked for. Any mention at all fails the test.
  EXPECT_EQ(log.find("Level"), std::string::npos) << log;
  EXPECT_EQ(log.find("level content"), std::string::npos) << log;
  // Loading the levels brings these shared registries to life with content of this tree. They are
  // dropped so that the next test, with another folder, does not meet old definitions.
  ScriptableEntities::deleteInstance();
  ElementEntityDefs::deleteInstance();
  EatenEntityDefs::deleteInstance();
  EntityAICategories::deleteInstance();
  ElementEntityRefVarsManager::deleteInstance();
  SpecialZoom::deleteInstance();
  AnimationDefs::deleteInstance();
  ImageMaps::deleteInstance();
  DebugLog::deleteInstance();
}

TEST_F(AssetGenTest, StringsReadThroughTheStringTable) {
  StringTable *strings = StringTable::getInstance();
  struct Entry {
    const char *key, *text;
  };
  for (Entry e : {Entry{"windowtitle", "Munchora 5"}, Entry{"startgameloading", "Loading..."}, Entry{"ok", "OK"},
                  Entry{"yes", "Yes"}, Entry{"no", "No"}, Entry{"player1name", "Player 1"}}) {
    // Fatal, so that a missing key is reported by name before its text is compared.
    ASSERT_TRUE(strings->hasString(e.key)) << e.key;
    EXPECT_EQ(strings->getString(e.key), e.text);
  }
  // The second argument fills the place kept for the number in the stored text.
  EXPECT_EQ(strings->getString("numfrancsplural", "1,234"), "1,234 francs");
}

TEST_F(AssetGenTest, AtlasHoldsEveryToolkitCellAndLoads) {
  KWindow *window = openWindow();
  ImageMaps *maps = ImageMaps::getInstance();
  for (const std::string &name : toolkitCellNames()) {
    NamedCell *cell = maps->getNamedCell(name);
    ASSERT_NE(cell, nullptr) << name;
    EXPECT_TRUE(cell->map->isLoaded()) << name;
    const ImageMapCell &c = cell->map->getCell(cell->index);
    EXPECT_GT(c.width, 0) << name;
    // x2 and y2 lie one past the last pixel, so a cell that touches the page's edge has x2 equal
    // to the declared width and is still valid.
    EXPECT_LE(c.x2, cell->map->getDeclaredWidth()) << name;
    EXPECT_LE(c.y2, cell->map->getDeclaredHeight()) << name;
  }
  EXPECT_TRUE(Fonts::getInstance()->getFont(2)->getFace() != nullptr);
  ImageMaps::deleteInstance();
  // The fonts, like the image maps, are released while the window is still open.
  Fonts::deleteInstance();
  delete window;
}

// Every bone of a read skeleton, each before its children.
void collectBones(const Bone *bone, std::vector<const Bone *> &out) {
  // Adding the bone before the recursion is what puts parents first. The pointers are borrowed
  // from the skeleton and must not be used once its manager is deleted.
  out.push_back(bone);
  for (const auto &child : bone->getChildren())
    collectBones(child.get(), out);
}

// Gives the first bone of that name in the order of the list, or null when there is none, so
// callers check the result before using it.
const Bone *findBone(const std::vector<const Bone *> &bones, const std::string &name) {
  for (const Bone *bone : bones)
    if (bone->name == name)
      return bone;
  return nullptr;
}

// Whether a track moves its bone: two times of the cycle give different places.
bool trackMoves(const AnimationTrack &track) {
  // Several times are tried because a swing can pass its starting pose again: a sine is back at 0
  // at time 0.5 but stands at 1 at time 0.25. The comparison is exact, so even the smallest change
  // counts as movement.
  for (float t : {0.25f, 0.5f, 0.75f}) {
    float x0, y0, x1, y1;
    track.evaluateOffset(0.0f, x0, y0);
    track.evaluateOffset(t, x1, y1);
    if (track.evaluateAngle(0.0f) != track.evaluateAngle(t) || x0 != x1 || y0 != y1)
      return true;
  }
  return false;
}

// The drawn size of a picture level in skeleton units.
double drawnWidth(const NamedCell *cell) {
  // Dividing by the level's scale undoes the shrinking: 100 pixels at scale 0.5 and 50 pixels at
  // scale 0.25 both give 200 units.
  const ImageMapCell &c = cell->map->getCell(cell->index);
  return c.width / c.scaleFromRaw;
}

// The last index is included: indicesUpTo(2) gives 0, 1 and 2. A negative last gives an empty set.
std::set<int> indicesUpTo(int last) {
  std::set<int> out;
  for (int i = 0; i <= last; ++i)
    out.insert(i);
  return out;
}

// The player creatures' skeletons, read back with the game's reader against
// the generated atlas: the names the catalogue and the creatures' parts ask
// for, keyed animations, mip-mapped pictures and the light and meal colours.
TEST_F(AssetGenTest, PlayerSkeletonsReadThroughTheGamesReader) {
  KWindow *window = openWindow();
  ImageMaps *maps = ImageMaps::getInstance();
  // A manager left by an earlier test knows another tree's file.
  SkeletonManager::deleteInstance();
  SkeletonManager *manager = SkeletonManager::getInstance();
  // Loading explicitly gives a return value to check, so a file that is cut short fails here and
  // not in some later lookup.
  EXPECT_TRUE(manager->loadFile(manager->getBinPath())) << "read whole";

  struct Case {
    const char *name;
    std::vector<std::string> bones;    // looked up by the creature's parts
    std::vector<std::string> pictures; // drawn by its eye and tentacle parts
    std::vector<std::string> cells;    // cell pictures its blink links
    std::set<int> colourIndices;       // what its cells pick
    bool walks;                        // its feet leave prints
  };
  const Case cases[] = {
      {"dragon",
       {"tail", "eyeball_left", "eyeball_right", "dragon_head", "smoke_emit", "hat"},
       {"dragon_tail", "dragon_pupil", "dragon_eyeleftclosed", "dragon_eyelefthalf", "dragon_eyerightclosed",
        "dragon_eyerighthalf"},
       {},
       {},
       true},
      {"hippo",
       {"eyeball_left", "eyeball_right", "overlay_1", "hippo_nose", "overlay_3", "smoke_emit", "hat"},
       {"hippo_left_eye", "hippo_right_eye", "hippo_left_eye_close", "hippo_right_eye_close", "hippo_left_pupil",
        "hippo_right_pupil", "hippo_overlay_1", "hippo_overlay_3"},
       {},
       {},
       true},
      {"cetus", {"eyeball", "smoke_emit", "hat"}, {"cetus_pupil", "cetus_eye_blink"}, {}, {}, false},
      {"ufo", {"smoke_emit", "hat"}, {}, {}, indicesUpTo(25), false},
      {"clay_ufo", {"smoke_emit", "hat"}, {}, {}, indicesUpTo(25), false},
      {"ufo_topdown", {"smoke_emit", "hat"}, {}, {}, indicesUpTo(16), false},
      {"clay_goo",
       {"eye_left", "eye_right", "smoke_emit", "hat"},
       {"clay_goo_pupil_1", "clay_goo_pupil_2"},
       {"clay_goo_blink_4", "clay_goo_blink_4h", "clay_goo_blink_2", "clay_goo_blink_2h"},
       {0},
       false},
  };
  // The file must hold the seven cases above and the skeletons of each other maker, and nothing
  // else. A new maker in the tool has to be added to this sum, or the count fails.
  EXPECT_EQ(manager->getSkeletonCount(), (int)(sizeof(cases) / sizeof(cases[0]) + officeSkeletonNames().size() +
                                                makeCatalogueSkeletons().size() + makeSnowSkeletons().size() +
                                                underseaart::makeSkeletons().size() +
                                                makeMedievalSkeletons().size() + clayart::makeSkeletons().size() +
                                                farmart::makeSkeletons().size()));
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Skeleton *skeleton = manager->getSkeleton(c.name);
    ASSERT_NE(skeleton, nullptr);
    std::vector<const Bone *> bones;
    collectBones(skeleton->getRoot(), bones);

    // One keyed bone is enough for an animation to count, but each animation index needs at least
    // one.
    for (int index = 0; index < kAnimationCount; ++index) {
      bool keyed = false;
      for (const Bone *bone : bones)
        keyed = keyed || !bone->getTrack(index).getKeys().empty();
      EXPECT_TRUE(keyed) << animationNameFromIndex(index);
    }
    bool breathes = false, prints = false;
    for (const Bone *bone : bones) {
      breathes = breathes || trackMoves(bone->getTrack(animationIndexFromName("idle")));
      // A print needs both a bone that is marked for it and keys for the walk; a marked foot that
      // is never keyed does not count.
      prints = prints || (bone->makesPrints && !bone->getTrack(animationIndexFromName("walk")).getKeys().empty());
    }
    EXPECT_TRUE(breathes);
    // Equality works both ways: a creature listed as not walking must leave no prints.
    EXPECT_EQ(prints, c.walks);

    for (const std::string &name : c.bones)
      EXPECT_NE(findBone(bones, name), nullptr) << name;
    // The mouth animations play blended over the others: the jaw opens
    // widest for "super wide" and least for "small"; the attack bites.
    const Bone *jaw = findBone(bones, "jaw");
    ASSERT_NE(jaw, nullptr);
    EXPECT_TRUE(jaw->blends);
    // Starts far above the expected angles so that the first mouth passes. Each later one must be
    // strictly smaller than the one before and still positive: 40, 30, 20 would pass, 40, 40 would
    // fail.
    float wider = 1000.0f;
    for (const char *mouth : {"mouth_open_super_wide", "mouth_open_wide", "mouth_open_med_wide", "mouth_open_normal",
                              "mouth_open_small"}) {
      // Taken at the middle of the animation, so the mouths are compared at the same moment of
      // their cycles.
      const float opening = jaw->getTrack(animationIndexFromName(mouth)).evaluateAngle(0.5f);
      EXPECT_LT(opening, wider) << mouth;
      EXPECT_GT(opening, 0.0f) << mouth;
      wider = opening;
    }
    EXPECT_TRUE(trackMoves(jaw->getTrack(animationIndexFromName("attack"))));
    // Puffs grow with the bone's length: none at rest, some in the attack,
    // which plays blended.
    const Bone *smoke = findBone(bones, "smoke_emit");
    ASSERT_NE(smoke, nullptr);
    EXPECT_TRUE(smoke->isOffsetBone);
    EXPECT_TRUE(smoke->blends);
    EXPECT_LE(std::hypot(smoke->offsetX, smoke->offsetY), 5.0);
    float attackX, attackY;
    smoke->getTrack(animationIndexFromName("attack")).evaluateOffset(0.5f, attackX, attackY);
    // The track's offset is added to the bone's resting offset: a rest of (3, 4) has length 5, and
    // an attack offset of (100, 0) makes it (103, 4), about 103 long.
    EXPECT_GT(std::hypot(smoke->offsetX + attackX, smoke->offsetY + attackY), 100.0);

    std::vector<BoneCell *> cells;
    skeleton->getSortedCells(cells);
    ASSERT_FALSE(cells.empty());
    std::set<int> indices;
    std::set<std::string> cellPictures;
    for (const BoneCell *cell : cells) {
      cellPictures.insert(cell->pictureName);
      // An index of -1 marks a cell that picks no colour, so it is left out of the set.
      if (cell->colourIndex != -1)
        indices.insert(cell->colourIndex);
    }
    // The whole sets are compared, so an unexpected index fails just as a missing one does. For
    // the creatures with an empty set, no cell may pick a colour.
    EXPECT_EQ(indices, c.colourIndices);
    for (const std::string &name : c.cells)
      EXPECT_EQ(cellPictures.count(name), 1u) << name;

    // Every picture has its levels, each drawn at the same size.
    std::vector<std::string> pictures(cellPictures.begin(), cellPictures.end());
    // These are drawn by the creature's parts and need not belong to any cell, so the walk over
    // the cells alone could miss them.
    pictures.insert(pictures.end(), c.pictures.begin(), c.pictures.end());
    for (const std::string &name : pictures) {
      MipSet *set = maps->getMipSet(name);
      ASSERT_NE(set, nullptr) << name;
      // The range of levels depends on the creature, so it is asked for by name and not taken from
      // one constant.
      EXPECT_EQ(set->minLevel, creatureScale(c.name).firstLevel) << name;
      EXPECT_EQ(set->maxLevel, creatureScale(c.name).lastLevel) << name;
      for (int level = set->minLevel; level <= set->maxLevel; ++level) {
        ASSERT_NE(set->getLevel(level), nullptr) << name << " level " << level;
        EXPECT_TRUE(set->getLevel(level)->map->isLoaded()) << name;
        // Each level is compared with the first one, almost exactly. Widths rounded on their own
        // would fail: 101 pixels at 0.5 give 202, but 25 at 0.125 give 200. The picture would then
        // change size as the game switches levels.
        EXPECT_DOUBLE_EQ(drawnWidth(set->getLevel(level)), drawnWidth(set->getLevel(set->minLevel)))
            << name << " level " << level;
      }
    }
    EXPECT_EQ(skeleton->getMinMipLevel(), creatureScale(c.name).firstLevel);
    EXPECT_EQ(skeleton->getMaxMipLevel(), creatureScale(c.name).lastLevel);
  }
  std::string log = readFile(Paths::getInstance()->getUserFolder() + "debugfile.txt");
  EXPECT_EQ(log.find("skeletons.bin"), std::string::npos) << log;
  // Taken down in the reverse order of use: the skeletons, then the maps their pictures come from,
  // then the window.
  SkeletonManager::deleteInstance();
  ImageMaps::deleteInstance();
  delete window;
}

// The sliced pictures stretch only their middles: those must be uniform, and
// the cuts the widgets use must fall inside the pictures.
// The water's particle engines and light shafts find every frame they name
// in the tool's atlas.
TEST_F(AssetGenTest, WaterEffectPicturesReadThroughTheGamesEngines) {
  KWindow *window = openWindow();
  ImageMaps *maps = ImageMaps::getInstance();
  for (const std::string &name : waterEffectCellNames())
    ASSERT_NE(maps->getNamedCell(name), nullptr) << name;
  NamedCell *ray = maps->getNamedCell("lightray2");
  // The shaft must be an upright picture, taller than it is wide.
  EXPECT_GT(ray->map->getCell(ray->index).height, ray->map->getCell(ray->index).width);
  {
    // The three engines live in this scope so that they are destroyed before the image maps whose
    // cells they looked up.
    FoamParticles foam(nullptr, 1);
    // Each pair is an image set's number and the number of frames it must hold. A frame missing
    // from the atlas makes the count too low.
    const std::pair<int, int> foamSets[] = {{31, 17}, {32, 14}, {33, 8}, {34, 9}};
    for (const auto &set : foamSets) {
      ASSERT_NE(foam.getImageSet(set.first), nullptr) << set.first;
      EXPECT_EQ(foam.getImageSet(set.first)->getCount(), set.second) << set.first;
    }
    SplashParticles splash(nullptr, 1);
    const std::pair<int, int> splashSets[] = {{0, 1}, {1, 17}, {2, 9}};
    for (const auto &set : splashSets)
      EXPECT_EQ(splash.getImageSet(set.first)->getCount(), set.second) << set.first;
    AirBubbleParticles bubbles(nullptr, 1);
    // The same pairs for the bubbles: sets 1 and 2 hold one picture each and set 4 holds 15
    // frames. All three must also report a reference width of 32.
    const std::pair<int, int> bubbleSets[] = {{1, 1}, {2, 1}, {4, 15}};
    for (const auto &set : bubbleSets) {
      EXPECT_EQ(bubbles.getImageSet(set.first)->getCount(), set.second) << set.first;
      EXPECT_FLOAT_EQ(bubbles.getImageSet(set.first)->getReferenceWidth(), 32.0f) << set.first;
    }
  }
  ImageMaps::deleteInstance();
  delete window;
}

// The particle engine and the ground prints find every picture they name in
// the tool's atlas: no animation is short of a frame, no print look empty.
TEST_F(AssetGenTest, EffectPicturesReadThroughTheGamesLookup) {
  KWindow *window = openWindow();
  ImageMaps *maps = ImageMaps::getInstance();
  for (const std::string &name : effectCellNames()) {
    NamedCell *cell = maps->getNamedCell(name);
    ASSERT_NE(cell, nullptr) << name;
    // The width must agree with the reference width of 32 that is checked on the engine's image
    // sets below.
    EXPECT_EQ(cell->map->getCell(cell->index).width, 32) << name;
  }
  {
    ParticleEngine engine(1);
    // Pairs of set number and frame count: sets 13 to 16 are animations of 8, 7, 9 and 5 frames,
    // the others single pictures.
    const std::pair<int, int> frames[] = {{1, 1}, {5, 1}, {9, 1}, {13, 8}, {14, 7}, {15, 9}, {16, 5}, {17, 1}};
    for (const auto &set : frames) {
      ASSERT_NE(engine.getImageSet(set.first), nullptr) << set.first;
      EXPECT_EQ(engine.getImageSet(set.first)->getCount(), set.second) << set.first;
      EXPECT_FLOAT_EQ(engine.getImageSet(set.first)->getReferenceWidth(), 32.0f) << set.first;
    }
    GroundPrints prints(nullptr, 1);
    for (int index : {13, 14, 15}) {
      // Checked first because the next lines read through this pointer; the entry can exist while
      // its picture is null, so that has its own check.
      ASSERT_NE(prints.getPicture(index), nullptr) << index;
      EXPECT_NE(prints.getPicture(index)->picture, nullptr) << index;
      EXPECT_FLOAT_EQ(prints.getPicture(index)->referenceWidth, 32.0f) << index;
    }
  }
  ImageMaps::deleteInstance();
  delete window;
}

// The injury overlay and the water find their plain white pictures.
TEST_F(AssetGenTest, HudPicturesReadThroughTheGamesLookup) {
  KWindow *window = openWindow();
  ImageMaps *maps = ImageMaps::getInstance();
  const std::vector<std::string> names = hudCellNames();
  // Names the two cells outright, since a loop over the tool's own list cannot tell that an entry
  // was taken out of it.
  for (const char *needed : {"injureclear", "white"})
    EXPECT_NE(std::find(names.begin(), names.end(), needed), names.end()) << needed;
  for (const std::string &name : names) {
    NamedCell *cell = maps->getNamedCell(name);
    ASSERT_NE(cell, nullptr) << name;
    EXPECT_GT(cell->map->getCell(cell->index).width, 0) << name;
  }
  ImageMaps::deleteInstance();
  delete window;
}

TEST_F(AssetGenTest, AnimationsReadThroughTheGamesReader) {
  KWindow *window = openWindow();
  // Called for its effect alone: the image maps exist before the animation looks up its cells.
  ImageMaps::getInstance();
  Animation *idle = AnimationDefs::getAnimation("blobidle");
  ASSERT_NE(idle, nullptr);
  EXPECT_TRUE(idle->isLooping());
  // Both frames found their cells in the atlas; a missing cell would drop its frame.
  EXPECT_EQ(idle->getFrameCount(), 2);
  // The animations are dropped before the maps that hold their cells.
  AnimationDefs::deleteInstance();
  ImageMaps::deleteInstance();
  delete window;
}

// SDL's software renderer crashed drawing from a page 6,076 pixels tall.
TEST_F(AssetGenTest, TheAtlasPageStaysWithinTheSoftwareRenderersReach) {
  std::string png = readFile(Paths::getInstance()->getGraphicsFolder() + "guiatlas.png");
  // The picture is decoded straight from the file, so this check needs no window.
  KImage atlas;
  ASSERT_TRUE(atlas.decodeImage(K_IMAGE_PNG, (const unsigned char *)png.data(), png.size()));
  EXPECT_LE(atlas.getHeight(), 4096);
  EXPECT_LE(atlas.getWidth(), 4096);
}

// Compares pixels inside the cuts of each sliced picture. Stretching repeats or blends the middle,
// so it must not change along the direction of the stretch, or the pattern would smear as a widget
// grows.
TEST_F(AssetGenTest, SlicedPicturesStretchCleanly) {
  Paths *paths = Paths::getInstance();
  std::string png = readFile(paths->getGraphicsFolder() + "guiatlas.png");
  KImage atlas;
  ASSERT_TRUE(atlas.decodeImage(K_IMAGE_PNG, (const unsigned char *)png.data(), png.size()));

  XmlDocument doc;
  doc.loadFile(paths->getGraphicsFolder() + "imagemaps.xml");
  XmlElement map = doc.getRoot().nextChild("imagemap");
  ASSERT_TRUE(map.isValid());
  struct Slice {
    const char *name;
    int left, right, top, bottom; // raw cuts; top < 0 for three-column pictures
    double drawnHeight;           // at the widget's picture scale, 0 when free
    double pictureScale;
  };
  const Slice slices[] = {{"slicewindow", 160, 316, 191, 245, 0, 1.0},
                          {"slicegroupboxdark", 83, 184, 76, 160, 0, 1.0},
                          {"gui_button", 249, 388, -1, -1, 116, 0.5},
                          {"gui_button_down", 249, 388, -1, -1, 116, 0.5},
                          {"gui_slider", 95, 159, -1, -1, 0, 0.5}};
  // Counts the slices that were found. Without it a renamed or missing cell would simply never
  // match, and the test would pass with nothing checked.
  int checked = 0;
  // Each call moves on to the next cell of the same map, which is why the start and the step of
  // the loop are the same call.
  for (XmlElement cell = map.nextChild("cell"); cell.isValid(); cell = map.nextChild("cell")) {
    std::string name;
    cell.getString("name", name);
    for (const Slice &s : slices) {
      if (name != s.name)
        continue;
      checked++;
      int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
      double f = 1.0;
      cell.getInt("x1", x1);
      cell.getInt("y1", y1);
      cell.getInt("x2", x2);
      cell.getInt("y2", y2);
      cell.getDouble("scalefromraw", f);
      // The cuts are given in raw pixels and scaled to the stored cell: at a scale of 0.5, cuts of
      // 249 and 388 become 124.5, rounded to 125, and 194.
      int left = nearest(s.left * f), right = nearest(s.right * f);
      // Leaves at least one column for the right-hand part. It is fatal because the loops below
      // would otherwise read past the cell.
      ASSERT_LT(right, x2 - x1) << name;
      const uint32_t *px = atlas.getPixels();
      for (int y = y1; y < y2; y++) {
        for (int x = x1 + left; x < x1 + right; x++) {
          // Each row is compared with its own first middle pixel, so shading from row to row is
          // allowed and a change along the row is not.
          ASSERT_EQ(px[y * atlas.getWidth() + x], px[y * atlas.getWidth() + x1 + left]) << name << " row " << y;
        }
      }
      // Three-column pictures carry -1 here and stretch only sideways, so their rows may differ.
      if (s.top >= 0) {
        int top = nearest(s.top * f), bottom = nearest(s.bottom * f);
        ASSERT_LT(bottom, y2 - y1) << name;
        for (int y = y1 + top; y < y1 + bottom; y++) {
          for (int x = x1; x < x2; x++) {
            // The same rule turned round: each column must keep the colour it has at the top cut.
            // The whole width is covered, the side parts included, because those stretch downwards
            // too.
            ASSERT_EQ(px[y * atlas.getWidth() + x], px[(y1 + top) * atlas.getWidth() + x]) << name << " col " << x;
          }
        }
      }
      if (s.drawnHeight > 0) {
        // Turns the stored height back into the height drawn by the widget. At a scale of 0.5, a
        // cell 232 high gives 232 * 0.5 / (0.5 * 2) = 116.
        EXPECT_DOUBLE_EQ((y2 - y1) * s.pictureScale / (f * 2), s.drawnHeight) << name;
      }
    }
  }
  EXPECT_EQ(checked, 5);
}

// The whole program on the generated tree: everything is found.
class CountingServices : public GameShellServices {
public:
  // Counts the calls of updateMusic and so serves as the clock that ends a program run; the tests
  // read it after the program has returned.
  int updates = 0;
  void updateMusic(double step) override {
    // The normal update still runs, so the program behaves as usual while it is being counted.
    GameShellServices::updateMusic(step);
    // Equality, not "at least", so that the quit event is posted once even though updates go on
    // after it.
    if (++updates == 120) {
      SDL_Event quit;
      // Clears the whole event first, so that no field is handed to the queue with a stray value.
      SDL_zero(quit);
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
    }
  }
};

TEST_F(AssetGenTest, ProgramRunsOnTheTreeWithNothingMissing) {
  // Copied now, because the program deletes the paths while it shuts down and the log is read
  // after that.
  std::string user = Paths::getInstance()->getUserFolder();
  XmlDocument doc;
  XmlElement root("firstruntracker");
  root.setString("firstrunsucceeded", "true");
  doc.setRoot(root);
  ASSERT_TRUE(doc.saveFile(user + "firstrun.xml"));

  CountingServices services;
  // The services must be in place before the program starts. They are a local object, so the
  // pointer is taken back right after the run and does not outlive them.
  PGUI::setGameServices(&services);
  char name[] = "munchora5";
  // Laid out like the arguments of main: a writable name followed by a closing null that the count
  // of 1 leaves out.
  char *arguments[] = {name, nullptr};
  EXPECT_EQ(programMain(1, arguments), 0);
  PGUI::setGameServices(nullptr);
  // The quit event is posted during update 120, and one more update takes place before the program
  // has stopped.
  EXPECT_EQ(services.updates, 121);

  std::string log = readFile(user + "debugfile.txt");
  EXPECT_EQ(log.find("Missing"), std::string::npos) << log;
  EXPECT_EQ(log.find("not found in string table"), std::string::npos) << log;
  // A line from the shutdown. Finding it shows that the log was really written and read, without
  // which the two searches above would succeed on an empty string.
  EXPECT_NE(log.find("Delete PGUI::Input"), std::string::npos);
}

TEST_F(AssetGenTest, BrokenTreeIsReportedAndTheProgramStillRuns) {
  // The program's teardown deletes the paths: keep the folders.
  std::string user = Paths::getInstance()->getUserFolder();
  std::string graphics = Paths::getInstance()->getGraphicsFolder();
  std::string fonts = Paths::getInstance()->getFontsFolder();
  // Asserted, because a file that could not be removed would leave the tree whole and the run
  // would show nothing.
  ASSERT_EQ(std::remove((graphics + "guiatlas.png").c_str()), 0);
  ASSERT_EQ(std::remove((fonts + "popbold.ttf").c_str()), 0);
  // The temporary stream empties the file, writes the broken text and closes at the end of the
  // statement, so the text is on disk before the program starts.
  std::ofstream(Paths::getInstance()->getStringsFolder() + "english_strings.xml") << "<Workbook><ss:Worksheet";
  XmlDocument doc;
  XmlElement root("firstruntracker");
  root.setString("firstrunsucceeded", "true");
  doc.setRoot(root);
  ASSERT_TRUE(doc.saveFile(user + "firstrun.xml"));

  CountingServices services;
  PGUI::setGameServices(&services);
  char name[] = "munchora5";
  char *arguments[] = {name, nullptr};
  // With a picture, a font and the strings spoilt, the program must still return 0 and run for the
  // same number of updates as on a whole tree.
  EXPECT_EQ(programMain(1, arguments), 0);
  PGUI::setGameServices(nullptr);
  EXPECT_EQ(services.updates, 121);

  std::string log = readFile(user + "debugfile.txt");
  // The whole path is matched, so the message has to name the file in this test's own tree.
  EXPECT_NE(log.find("Missing atlas picture: " + graphics + "guiatlas.png"), std::string::npos) << log;
  EXPECT_NE(log.find("Missing asset: " + fonts + "popbold.ttf"), std::string::npos) << log;
  EXPECT_NE(log.find("Delete PGUI::Input"), std::string::npos);

  // A list that no longer parses is reported as such.
  std::ofstream(graphics + "imagemaps.xml") << "<imagemaps><imagemap name=";
  std::vector<std::string> problems = findAssetTreeProblems();
  ASSERT_FALSE(problems.empty());
  // The picture and the font are still missing at this point, yet the unreadable list has to be
  // the first problem reported.
  EXPECT_EQ(problems[0], "Unreadable asset: " + graphics + "imagemaps.xml");
}

// The registry reads the tree's geometry file: every entry finds its
// definition, every definition ends with shapes, and the shadow pictures
// the entries name are in the atlas.
TEST_F(AssetGenTest, EntityGeometryCompletesTheCatalogue) {
  KWindow *window = openWindow();
  ImageMaps *maps = ImageMaps::getInstance();
  for (const std::string &name : shadowCellNames())
    ASSERT_NE(maps->getNamedCell(name), nullptr) << name;

  ElementEntityDefs *registry = ElementEntityDefs::getInstance();
  XmlDocument doc;
  doc.loadFile(Paths::getInstance()->getEditableDirectFolder() + "entityintersections.xml");
  ASSERT_TRUE(doc.isLoaded());
  XmlElement root = doc.getRoot();
  std::set<int> shadowTypes;
  std::set<std::string> shadowCells;
  int entries = 0;
  for (XmlElement entry = root.nextChild("entitydef"); entry.isValid(); entry = root.nextChild("entitydef")) {
    ++entries;
    std::string name, shadowShape;
    int natWidth = 0;
    entry.getString("name", name);
    entry.getString("shadowshape", shadowShape);
    entry.getInt("natwidth", natWidth);
    SCOPED_TRACE(name);
    // The entry's name must be known to the registry; the assertion is fatal because the checks
    // below read through the result.
    boost::shared_ptr<ElementEntity> def = registry->find(name);
    ASSERT_TRUE(def);
    // Comparing a value from the file with the registry's shows that the entry was applied, and
    // not merely that a definition of that name exists.
    EXPECT_EQ(def->getNatWidth(), natWidth);
    EXPECT_TRUE(def->getCollisionShapes()->getSmallShape());
    for (const ShapeDefs *list : {def->getMouthShapes().get(), def->getGroundShapes().get(),
                                  def->getHelperArrowShapes().get()})
      EXPECT_FALSE(list->getShapes().empty());
    shadowTypes.insert(def->getShadowType());
    // The shadow shape is optional, so the picture is compared only for entries that name one.
    if (!shadowShape.empty()) {
      EXPECT_EQ(def->getShadowImage(), maps->getNamedCell(shadowShape));
      // Needed beside the comparison above: if neither side found the cell, both would be null and
      // equal.
      EXPECT_NE(def->getShadowImage(), nullptr);
      shadowCells.insert(shadowShape);
    }
  }
  // The loop checks only what is in the file, so the count is what catches an entry that was never
  // written.
  EXPECT_EQ(entries, (int)entityGeometryNames().size());
  // Gathered over all entries: each of the three types must be used at least once, and no other
  // may appear.
  EXPECT_EQ(shadowTypes, (std::set<int>{0, 1, 2}));
  // Compares distinct names, so two entries that share a shadow count once. A shadow in the tool's
  // list that no entry uses makes the counts differ.
  EXPECT_EQ(shadowCells.size(), shadowCellNames().size());
  // Variants carry their base's geometry; every definition has a body.
  for (const std::string &name : registry->getNames())
    EXPECT_FALSE(registry->find(name)->getCollisionShapes()->getShapes().empty()) << name;

  // The registries filled by this test go before the maps that hold the shadow cells, and the
  // window goes last.
  ElementEntityDefs::deleteInstance();
  EatenEntityDefs::deleteInstance();
  EntityAICategories::deleteInstance();
  ElementEntityRefVarsManager::deleteInstance();
  ImageMaps::deleteInstance();
  delete window;
}

// The hats find their pictures in the tool's atlas and their placements in
// its file: the clay worlds' plain cells, the others' mip levels drawn at
// one size, and every value of the file read (a value left at its start
// would show the file was not).
TEST_F(AssetGenTest, HatsReadThroughTheGamesHats) {
  KWindow *window = openWindow();
  ImageMaps *maps = ImageMaps::getInstance();
  PowerHats *hats = PowerHats::getInstance();
  for (const char *player : {"player1", "player2"}) {
    for (int world = 0; world < PowerHats::WORLD_COUNT; ++world) {
      // The key joins world and player, so both players are looked up in each world.
      const std::string key = PowerHats::hatKey(world, player);
      SCOPED_TRACE(key);
      PowerHat *hat = hats->findHat(key);
      ASSERT_NE(hat, nullptr);
      // The style decides which of the two picture fields is filled: clay worlds use the plain
      // cell, the others the mip set.
      if (hats->getHatStyle(world) == PowerHats::STYLE_CLAY) {
        ASSERT_NE(hat->picture, nullptr);
        EXPECT_TRUE(hat->picture->map->isLoaded());
      } else {
        ASSERT_NE(hat->mipPicture, nullptr);
        const MipSet *set = hat->mipPicture;
        // The hats must cover the same levels as the creature constants, so that a hat has a
        // picture at each of those levels.
        EXPECT_EQ(set->minLevel, kCreatureFirstLevel);
        EXPECT_EQ(set->maxLevel, kCreatureLastLevel);
        for (int level = set->minLevel; level <= set->maxLevel; ++level) {
          ASSERT_NE(set->getLevel(level), nullptr) << level;
          EXPECT_DOUBLE_EQ(drawnWidth(set->getLevel(level)), drawnWidth(set->getLevel(set->minLevel))) << level;
        }
      }
      // Screen y grows downwards, so a negative offset puts the hat above the end of its bone.
      EXPECT_LT(hat->posY, 0.0f) << "above the bone's end";
      EXPECT_GT(hat->scale, 0.5f);
    }
  }
  for (int world = 0; world < PowerHats::WORLD_COUNT; ++world) {
    EXPECT_EQ(hats->getWorldItem(world)->worldScale, 1.0) << world;
    EXPECT_EQ(hats->getWorldItem(world)->charAngle, 0.0) << world;
  }
  // The tool's names are the ones the hats ask for.
  for (const std::string &name : hatMipSetNames())
    EXPECT_NE(maps->getMipSet(name), nullptr) << name;
  for (const std::string &name : hatCellNames())
    EXPECT_NE(maps->getNamedCell(name), nullptr) << name;
  std::string log = readFile(Paths::getInstance()->getUserFolder() + "debugfile.txt");
  EXPECT_EQ(log.find("hatsposdata"), std::string::npos) << log;
  PowerHats::deleteInstance();
  ImageMaps::deleteInstance();
  delete window;
}

TEST_F(AssetGenTest, SmallEntityMarkerIsTheRegistrysMarker) {
  KWindow *window = openWindow();
  ImageMaps *maps = ImageMaps::getInstance();
  NamedCell *marker = maps->getSmallObjectHighlight();
  ASSERT_NE(marker, nullptr);
  // Compares the pointers: the marker must be the registry's own entry for that name, not another
  // cell that looks like it.
  EXPECT_EQ(marker, maps->getNamedCell(markerCellName()));
  EXPECT_TRUE(marker->map->isLoaded());
  EXPECT_GT(marker->map->getCell(marker->index).width, 0);
  ImageMaps::deleteInstance();
  delete window;
}

// The sounds table in the format the effect system reads, each sample a
// file the engine's sound loader takes: short, and not silent.
TEST_F(AssetGenTest, GulpSoundsLoadThroughTheEngine) {
  const std::string folder = Paths::getInstance()->getSoundsFolder();
  EXPECT_EQ(folder, m_dir + "/game/assets/built/sounds/");
  XmlDocument doc;
  doc.loadFile(folder + "soundeffects.xml");
  ASSERT_TRUE(doc.isLoaded());
  XmlElement root = doc.getRoot();
  std::map<std::string, std::vector<std::string>> table;
  for (XmlElement sound = root.nextChild("sound"); sound.isValid(); sound = root.nextChild("sound")) {
    std::string name;
    ASSERT_EQ(sound.getString("name", name), 0);
    // Starts below the allowed range, so a value that was not read also fails the check that
    // follows.
    double apart = -1;
    EXPECT_EQ(sound.getDouble("mintimeapart", apart), 0) << name;
    EXPECT_GT(apart, 0.0) << name;
    for (XmlElement sample = sound.nextChild("sample"); sample.isValid(); sample = sound.nextChild("sample")) {
      std::string file;
      double volume = -1;
      ASSERT_EQ(sample.getString("filename", file), 0) << name;
      EXPECT_EQ(sample.getDouble("volume", volume), 0) << name;
      EXPECT_GT(volume, 0.0) << name;
      EXPECT_LE(volume, 1.0) << name;
      // The first sample creates the table entry. A sound without samples therefore never enters
      // the table and shows up as missing when the names are compared.
      table[name].push_back(file);
    }
  }
  // Built from the names the game asks for and from the makers' lists, then compared with the file
  // as a whole, so a sound left over in the table fails as well as a missing one.
  std::vector<std::string> expected = {"puff", "shortunderwaterpuff", "shortwaterpuff"};
  // Every sound a player's sound set asks for.
  for (const char *kind : {"cetus", "dragon", "hippo", "paperclip", "ufo"})
    for (const char *what : {"hurt", "victory", "yumyum"})
      expected.push_back(std::string(kind) + what);
  for (const char *name : {"goodie1", "goohurt1", "goovictory1", "gooyumyum1"})
    expected.push_back(name);
  for (const char *name : {"tinysplash", "smallsplash", "splash", "splashout"})
    expected.push_back(name);
  // And every sound the catalogue's kinds name.
  for (const SoundArt &office : makeOfficeSounds())
    expected.push_back(office.name);
  for (const SoundArt &kind : makeCatalogueSounds())
    expected.push_back(kind.name);
  for (const SoundArt &kind : underseaart::makeSounds())
    expected.push_back(kind.name);
  for (const SoundArt &counter : campaignend::makeCounterSounds())
    expected.push_back(counter.name);
  for (const SoundArt &kind : makeSnowSounds())
    expected.push_back(kind.name);
  for (const SoundArt &kind : makeMedievalSounds())
    expected.push_back(kind.name);
  for (const SoundArt &kind : clayart::makeSounds())
    expected.push_back(kind.name);
  for (const SoundArt &kind : farmart::makeSounds())
    expected.push_back(kind.name);
  // The table is a map and gives its names sorted and once each, so the list is sorted to match. A
  // name that is in two lists stays twice here and makes the comparison fail.
  std::sort(expected.begin(), expected.end());
  std::vector<std::string> names;
  for (const auto &entry : table)
    names.push_back(entry.first);
  EXPECT_EQ(names, expected);

  // The dummy driver needs no sound card. The last argument, 0, keeps a driver that is already set
  // in the environment.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
  // The mixer must be open before samples are loaded, since SDL_mixer converts them to the format
  // of the open device.
  ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16LSB, 2, 2048), 0) << Mix_GetError();
  for (const auto &entry : table) {
    ASSERT_FALSE(entry.second.empty()) << entry.first;
    for (const std::string &file : entry.second) {
      SCOPED_TRACE(file);
      // Made afresh for each file, so that each sample is gone before Mix_CloseAudio.
      KSound sound;
      ASSERT_TRUE(sound.loadSample((folder + file + ".wav").c_str()));
      EXPECT_GT(sound.getDuration(), 0.1);
      // A gulp is over at once; a voice takes under a second.
      EXPECT_LT(sound.getDuration(), file.find("puff") != std::string::npos ? 0.3 : 1.0);
    }
  }
  Mix_CloseAudio();
  // Heard, and fading out rather than cut off.
  std::vector<SoundArt> arts = makeGulpSounds();
  for (const SoundArt &voice : makePlayerVoiceSounds())
    arts.push_back(voice);
  // Works on the waves as they are made, not on the files, and covers the gulps and the players'
  // voices.
  for (const SoundArt &art : arts) {
    float peak = 0;
    for (float v : art.wave)
      peak = std::max(peak, std::fabs(v));
    EXPECT_GT(peak, 0.2f) << art.name;
    // The wave must end practically at zero; a jump from a louder last value to silence would be
    // heard as a click.
    EXPECT_LT(std::fabs(art.wave.back()), 0.001f) << art.name;
  }
}

} // namespace
