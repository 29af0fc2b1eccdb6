/*
 * Checks the generated campaign in two stages. The first tests call the layout, cast and catalogue
 * code directly; the later ones load the tree that campaignTree() writes on its first call,
 * through the play screen, and look at entities, sub-levels, stars and the tutorial arrow. The
 * catalogue from CampaignLevels::levelNames() drives the loops, split by world for the tests that
 * take a world as their parameter. LevelDefinitions and DifficultyCurveManager are shared
 * singletons, so the star tests drop them before and after use. The last test writes a second tree
 * and compares sample files byte for byte.
 */
#include "game/play/PlayScreenFixture.h"
#include "game/play/CampaignTreeSupport.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "AssetTreeWriter.h"
#include "CampaignCalibration.h"
#include "CampaignCast.h"
#include "CampaignLayout.h"
#include "CampaignLevels.h"
#include "CampaignScripts.h"
#include "CampaignWorlds.h"
#include "core/DifficultyCurveManager.h"
#include "core/LevelDefinitions.h"
#include "core/LevelEntry.h"
#include "entity/ElementEntity.h"
#include "play/GameWindow.h"
#include "play/TutorialArrow.h"
#include "text/StringTable.h"
#include "world/ElementEngine.h"
#include "world/ElementGooStart.h"
#include "world/ElementPath.h"
#include "world/Level.h"
#include "world/MultiLevel.h"
#include "entity/TransitionFilter.h"

namespace {

using campaigntree::campaignTree;

// Keeps the catalogue's order, which callers rely on: front() is the world's first level and
// back() its last. A world without levels gives an empty list, on which neither may be called.
std::vector<std::string> levelsOfWorld(int world) {
  std::vector<std::string> out;
  for (const std::string &name : CampaignLevels::levelNames())
    if (CampaignWorlds::worldOfLevel(name) == world)
      out.push_back(name);
  return out;
}

// Binary mode keeps the bytes as they lie on disk. A file that can't be opened reads as an empty
// string, not as an error, so two missing files would compare equal; a caller comparing files must
// check that the text isn't empty.
std::string fileText(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Distinct colours, sampled every eighth pixel.
size_t colours(const std::vector<uint32_t> &data) {
  std::set<uint32_t> seen;
  // Sampling can miss a colour but can't invent one, so the count is a lower bound, which is
  // enough for a check that there are more than some number.
  for (size_t i = 0; i < data.size(); i += 8)
    seen.insert(data[i]);
  return seen.size();
}

// ---- The pieces ----

TEST(CampaignLayout, SeedsAreFixedAndDiffer) {
  EXPECT_EQ(CampaignLayout::seedFor("pc_maze1"), CampaignLayout::seedFor("pc_maze1"));
  EXPECT_NE(CampaignLayout::seedFor("pc_maze1"), CampaignLayout::seedFor("pc_maze2"));
  EXPECT_NE(CampaignLayout::seedFor(""), 0u);
}

TEST(CampaignLayout, EveryTemplateLeavesTheStartAndItsSpotsClear) {
  // The first index is the view, 0 for top-down worlds and 1 for the rest; the second is the
  // template. The tally runs over the whole catalogue, and the loops at the end need each of the
  // six cells to be used by some level.
  int templates[2][3] = {};
  for (const std::string &name : CampaignLevels::levelNames()) {
    const int world = CampaignWorlds::worldOfLevel(name);
    // Must stop the test, not just note a failure: the world is used for the lookup on the next
    // line.
    ASSERT_GE(world, 0) << name;
    CampaignLayout layout(CampaignWorlds::get(world), CampaignLayout::seedFor(name));
    templates[CampaignWorlds::isTopDown(CampaignWorlds::get(world)) ? 0 : 1][layout.getTemplate()]++;
    for (const CampaignLayout::Rect &wall : layout.getWalls())
      EXPECT_FALSE(wall.contains(layout.getStartX(), layout.getStartY(), 60.0)) << name << " walls its start in";
    for (int i = 0; i < 20; ++i) {
      double x, y;
      // The same 40.0 goes to pickSpot and to the wall check below, so a spot that was granted has
      // to pass with the clearance it was asked for. A failed pick ends the test, as x and y would
      // then hold nothing to check.
      ASSERT_TRUE(layout.pickSpot(200.0, 900.0, 40.0, x, y)) << name;
      for (const CampaignLayout::Rect &wall : layout.getWalls())
        EXPECT_FALSE(wall.contains(x, y, 40.0)) << name << " at " << x << "," << y;
      // The 1e-9 allows for rounding when a spot lies right at the 900 limit.
      EXPECT_LE(std::hypot(x - layout.getStartX(), y - layout.getStartY()), 900.0 + 1e-9);
    }
  }
  for (int view = 0; view < 2; ++view)
    for (int t = 0; t < 3; ++t)
      EXPECT_GT(templates[view][t], 0) << "view " << view << " never uses template " << t;
}

TEST(CampaignCast, VariantTiersAreReadFromTheLevelsToken) {
  // The token has to stand whole between underscores with digits after it: paperclip3 is not found
  // in paperclip3part1, nor the other way round. Letters after the digits are ignored, so 14static
  // gives 14 and 4a gives 4. No digits, or a number too large for an int, gives -1.
  const struct {
    const char *definition, *token;
    int tier;
  } cases[] = {
      {"hamster_paperclip3_2", "paperclip3", 2},
      {"forklift_st_paperclip3_4a", "paperclip3", 4},
      {"hamster_paperclip3part1_2", "paperclip3", -1},
      {"hamster_paperclip3_2", "paperclip3part1", -1},
      {"beaver2_beaver1_1", "beaver1", 1},
      {"paperclip_base", "paperclip3", -1},
      {"military_plane_ufo1_14static", "ufo1", 14},
      {"x_ufo1_", "ufo1", -1},
      {"x_ufo1_99999999999", "ufo1", -1},
  };
  for (const auto &c : cases)
    EXPECT_EQ(CampaignCast::variantTier(c.definition, c.token), c.tier) << c.definition << " / " << c.token;
  // The part before the underscore is dropped, which leaves a token in the form that variantTier
  // takes.
  EXPECT_EQ(CampaignCast::levelToken("pc_paperclip3"), "paperclip3");
  EXPECT_EQ(CampaignCast::levelToken("hh_iceresurfacer2"), "iceresurfacer2");
}

TEST(CampaignCast, APartOfALevelIsReadFromItsName) {
  // Stricter than the tier reading above: the digits must end the name, so part2b is refused where
  // a tier of 4a was accepted. The number must be at least 1 and fit an int, and a name must come
  // before the word part, so part3 alone is no part of anything.
  const struct {
    const char *level;
    bool part;
    const char *whole;
    int number;
  } cases[] = {
      {"at_atlantis1part2", true, "at_atlantis1", 2},
      {"pc_paperclip3part1", true, "pc_paperclip3", 1},
      {"hh_house1part12", true, "hh_house1", 12},
      {"at_atlantis1", false, "", 0},
      {"at_atlantis1part", false, "", 0},
      {"at_atlantis1part0", false, "", 0},
      {"at_atlantis1part2b", false, "", 0},
      {"part3", false, "", 0},
      {"at_x1part99999999999", false, "", 0},
  };
  for (const auto &c : cases) {
    std::string whole;
    int number = 0;
    EXPECT_EQ(CampaignCast::splitPart(c.level, whole, number), c.part) << c.level;
    // The two outputs are only checked for names that split; after a refusal their values are left
    // open.
    if (c.part) {
      EXPECT_EQ(whole, c.whole) << c.level;
      EXPECT_EQ(number, c.number) << c.level;
    }
  }
}

TEST(CampaignLevels, TheCatalogueHoldsEveryLevelOfSevenWorlds) {
  const std::vector<std::string> names = CampaignLevels::levelNames();
  // The size is pinned, so adding or removing a level means changing this number too.
  EXPECT_EQ(names.size(), 145u);
  int perWorld[CampaignWorlds::kCount] = {};
  // A negative world is counted under world 0 to keep the index inside the array. Such a name is
  // caught by the layout test, which asserts on the world.
  for (const std::string &name : names)
    perWorld[std::max(0, CampaignWorlds::worldOfLevel(name))]++;
  for (int world = 0; world < CampaignWorlds::kCount; ++world)
    EXPECT_GT(perWorld[world], 0) << "world " << world;
}

// ---- The written tree, loaded as the game loads it ----

class CampaignScreenTest : public OwnPlayScreenFixture {
protected:
  // campaignTree() returns a reference to a static string, so handing it on is valid for the whole
  // run. The first test to ask pays for writing the tree and later ones share it.
  const std::string &treeBase() const override { return campaignTree(); }
};

// The parameter is the world's index, so each world passes or fails as a test of its own.
class CampaignWorldTest : public CampaignScreenTest, public ::testing::WithParamInterface<int> {};

// The entities of one sub-level that are not players.
std::vector<boost::shared_ptr<ElementEntity>> creatures(Level *level) {
  std::vector<boost::shared_ptr<ElementEntity>> all, out;
  if (level && level->getElementEngine())
    level->getElementEngine()->collectEntities(all);
  for (const boost::shared_ptr<ElementEntity> &e : all)
    if (e && !e->isPlayer())
      out.push_back(e);
  return out;
}

// Each entity is offered to a new filter, so the answer for one can't depend on what was offered
// before it.
int selectedBy(int filter, const std::vector<boost::shared_ptr<ElementEntity>> &entities) {
  int n = 0;
  for (const boost::shared_ptr<ElementEntity> &e : entities) {
    TransitionFilter probe(filter);
    n += probe.offer(e) ? 1 : 0;
  }
  return n;
}

TEST_P(CampaignWorldTest, EveryLevelLoadsWholeWithItsWorldsLook) {
  const int world = GetParam();
  const CampaignWorld &look = CampaignWorlds::get(world);
  for (const std::string &name : levelsOfWorld(world)) {
    SCOPED_TRACE(name);
    m_screen->loadLevel(name, 1, -1);
    // The asserts end the test for the whole world, since the lines below use the level and its
    // engine; a failed expectation lets the remaining levels be checked.
    ASSERT_TRUE(m_screen->hasMultiLevel());
    ASSERT_EQ(m_screen->getPlayerEntityCount(), 1);
    Level *level = m_screen->getCurrentLevel();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->getWorldType(), world);
    EXPECT_EQ(level->getTriggerArea(), CampaignLevels::subLevels(name).front().triggerArea);
    std::vector<boost::shared_ptr<ElementEntity>> all;
    level->getElementEngine()->collectEntities(all);
    int edible = 0;
    // Sums the area of everything smaller than the target, not just what the player could eat at
    // its starting size. The check below wants twice the growth needed: were that 1000 and the
    // growth rate 0.5, the meals would have to total more than 4000.
    double edibleArea = 0.0;
    for (const boost::shared_ptr<ElementEntity> &e : all)
      if (e && !e->isPlayer() && e->getArea() < CampaignLevels::kTargetArea) {
        ++edible;
        edibleArea += e->getArea();
      }
    EXPECT_GE(edible, 20);
    // Enough to eat to reach the target at the level's growth rate.
    EXPECT_GT(edibleArea * level->getGrowthRate(), 2.0 * (CampaignLevels::kTargetArea - CampaignLevels::kStartArea));
    EXPECT_EQ(m_screen->getPlayer(0)->getDefinitionName(), playerEntityDefinitionName(look.startType));
    // Whatever can move has a controller: its kind's own, or the one its
    // record builds from an element of this level.
    for (const boost::shared_ptr<ElementEntity> &e : all)
      if (e && !e->isPlayer() && !e->isStatic() && !e->getEmitter()) {
        EXPECT_GT(e->getNumControllers(), 0) << e->getDefinitionName() << " has nothing to move it";
      }
    // A hidden play screen runs no frame of play: shown, past the tip.
    m_screen->setVisible(true);
    m_screen->setTipShown(false);
    // The level's clock tells frames that were really played from ones the screen passed over, so
    // it has to be strictly later after the loop.
    const double before = m_screen->getLevelTime();
    for (int i = 0; i < 30; ++i) {
      pumpFrame();
      m_screen->update();
    }
    EXPECT_GT(m_screen->getLevelTime(), before) << "the frames were played";
    // Only the world's first level is drawn and its picture kept; the others are loaded and
    // played.
    if (name == levelsOfWorld(world).front()) {
      const Pixels shown = drawnPicture(*m_screen, "campaign_" + name);
      EXPECT_GT(colours(shown.data), 8u) << "the level draws";
    }
  }
  std::istringstream log(fileText(Paths::getInstance()->getUserFolder() + "debugfile.txt"));
  std::set<std::string> missing;
  // Cutting each line after its first space lets the set merge repeats that differ only in their
  // first word: "12 a.png not found" and "57 a.png not found" both become "a.png not found" and
  // fail once.
  for (std::string line; std::getline(log, line);)
    if (line.find("not found") != std::string::npos)
      missing.insert(line.substr(line.find(' ') + 1));
  for (const std::string &line : missing)
    ADD_FAILURE() << line;
}

// Every level's par time and curve come from the scripted player's play of
// it: a win at par earns a star on every difficulty; on normal three stars
// want both its time and its eat score (or a modest one where it lost
// points): as quick on half the meals, or as well fed in half the time left
// to par, earns fewer.
TEST_P(CampaignWorldTest, AWinAtParEarnsAStarAndThreeNeedTheScriptedPlayersTimeAndMeals) {
  // Either singleton may still hold what an earlier test read, perhaps from another tree. Dropping
  // them here makes the next getInstance() read afresh, even if a previous test left early at an
  // assert and never reached its own clean-up.
  DifficultyCurveManager::deleteInstance();
  LevelDefinitions::deleteInstance();
  const int normal = 2;
  for (const std::string &name : levelsOfWorld(GetParam())) {
    SCOPED_TRACE(name);
    const LevelEntry *entry = LevelDefinitions::getInstance()->findLevel(name);
    ASSERT_NE(entry, nullptr);
    const CampaignCalibration::Run *run = CampaignCalibration::find(name);
    ASSERT_NE(run, nullptr) << "no play of the level in the table";
    // A lost play gives no winning time or score to measure against, so for such a level only its
    // entry and its row in the table are required.
    if (!run->won)
      continue;
    const int eat = static_cast<int>(CampaignCalibration::referenceEatScore(*run));
    const int par = entry->getParTime();
    EXPECT_EQ(par, CampaignCalibration::parTime(*run)) << "the tree's par time";
    // Par is in seconds and the play's time in milliseconds. The strict comparison leaves some
    // time between the two, which the last check of the loop halves.
    ASSERT_GT(par * 1000, run->timeMs);
    // A win's total is the points eaten plus the entry's own time bonus, so the checks below can
    // vary meals and time separately.
    const auto score = [&](int eaten, int ms) { return eaten + entry->timeBonus(ms, 0.0f); };
    for (int difficulty = 0; difficulty < LevelEntry::kDifficultyCount; ++difficulty)
      EXPECT_GE(entry->starsForScore(difficulty, score(eat, par * 1000)), 1) << "difficulty " << difficulty;
    EXPECT_LT(entry->starsForScore(normal, score(eat, par * 1000)), 3) << "a win at par";
    EXPECT_EQ(entry->starsForScore(normal, score(eat, run->timeMs)), 3) << "as quick and as well fed";
    EXPECT_LT(entry->starsForScore(normal, score(eat / 2, run->timeMs)), 3) << "as quick on half the meals";
    // The midpoint between the play's time and par: with a play of 40000 ms and a par of 60 s,
    // this asks about a win at 50000 ms.
    EXPECT_LT(entry->starsForScore(normal, score(eat, (run->timeMs + par * 1000) / 2)), 3)
        << "as well fed in half the time left to par";
  }
  LevelDefinitions::deleteInstance();
  DifficultyCurveManager::deleteInstance();
}

// The level select shows each threshold: on every level and difficulty
// they are above zero and rise from one star to three.
TEST_P(CampaignWorldTest, EveryStarThresholdIsAboveZeroAndRises) {
  DifficultyCurveManager::deleteInstance();
  LevelDefinitions::deleteInstance();
  for (const std::string &name : levelsOfWorld(GetParam())) {
    const LevelEntry *entry = LevelDefinitions::getInstance()->findLevel(name);
    ASSERT_NE(entry, nullptr) << name;
    for (int difficulty = 0; difficulty < LevelEntry::kDifficultyCount; ++difficulty) {
      const int one = entry->getOneStarScore(difficulty), two = entry->getTwoStarScore(difficulty),
                three = entry->getThreeStarScore(difficulty);
      // With the first above zero and both steps strict, the second and third are above zero as
      // well.
      EXPECT_GT(one, 0) << name << " difficulty " << difficulty;
      EXPECT_LT(one, two) << name << " difficulty " << difficulty;
      EXPECT_LT(two, three) << name << " difficulty " << difficulty;
    }
  }
  LevelDefinitions::deleteInstance();
  DifficultyCurveManager::deleteInstance();
}

// A chained level holds its sub-levels in order, each growing the player a
// step, and its first hands the kinds its rule selects on as their next
// stage rather than as copies.
TEST_F(CampaignScreenTest, AChainedLevelHandsItsKindsOnByItsRule) {
  int chains = 0;
  for (const std::string &name : CampaignLevels::levelNames()) {
    const std::vector<CampaignLevels::SubLevel> subs = CampaignLevels::subLevels(name);
    // A level with a single sub-level has nothing to hand on.
    if (subs.size() < 2)
      continue;
    ++chains;
    SCOPED_TRACE(name);
    m_screen->loadLevel(name, 1, -1);
    MultiLevel *multi = m_screen->getMultiLevel();
    ASSERT_NE(multi, nullptr);
    ASSERT_EQ(multi->getNumLevels(), static_cast<int>(subs.size()));
    for (size_t i = 0; i < subs.size(); ++i) {
      Level *level = multi->getLevel(static_cast<int>(i));
      EXPECT_EQ(level->getName(), subs[i].name);
      EXPECT_EQ(level->getTransitionFilterType(), TransitionFilter::parseType(subs[i].filter));
      EXPECT_EQ(level->getTriggerArea(), subs[i].triggerArea);
      if (i > 0) {
        EXPECT_GT(subs[i].triggerArea, subs[i - 1].triggerArea);
        // The player enters a sub-level at the size that ended the one before: if the first
        // triggers at 400, the second must start from 400 and trigger above it.
        EXPECT_EQ(subs[i].entryArea, subs[i - 1].triggerArea);
        EXPECT_GE(creatures(level).size(), 20u) << "sub-level " << i << " has meals of its own";
      }
    }
    EXPECT_EQ(subs.back().triggerArea, CampaignLevels::kTargetArea);
    // Only the step from the first sub-level to the second is played, so the first one's rule is
    // the one that counts. With no rule, nothing would be handed on and the checks below would
    // mean nothing.
    const int rule = multi->getLevel(0)->getTransitionFilterType();
    ASSERT_NE(rule, TransitionFilter::NONE);

    const std::vector<boost::shared_ptr<ElementEntity>> first = creatures(multi->getLevel(0));
    int handed = 0;
    for (const boost::shared_ptr<ElementEntity> &e : first) {
      // Works out beforehand what the rule will select. Each such entity needs at least one
      // further stage, or it would have nothing to turn into.
      TransitionFilter probe(rule);
      if (probe.offer(e)) {
        EXPECT_GE(e->getTransitionLevels(), 1) << e->getDefinitionName();
        ++handed;
      }
    }
    ASSERT_GT(handed, 0) << "the first sub-level holds what its rule hands on";

    play(5);
    // Counted right before the change of level, so that only the arrivals can make the difference:
    // 25 already there and 6 selected must give 31. The 6 were counted before play(5), so the sum
    // also needs them all to be still there after it.
    const size_t before = creatures(multi->getLevel(1)).size();
    m_screen->nextSubLevel();
    ASSERT_EQ(m_screen->getCurrentLevel(), multi->getLevel(1));
    const std::vector<boost::shared_ptr<ElementEntity>> next = creatures(multi->getLevel(1));
    EXPECT_EQ(next.size(), before + handed) << "one replacement each";
    // An entity handed on as a plain copy would still match the rule and be counted here. Zero
    // also requires that the second sub-level's own creatures don't match it.
    EXPECT_EQ(selectedBy(rule, next), 0) << "they came on as their next stage";
    play(5);
  }
  // Keeps the test from passing with nothing checked, should the catalogue hold no chained level.
  EXPECT_GT(chains, 0);
}

// The first levels of the first world lay an arrow to the nearest meal,
// which goes once the player has grown.
TEST_F(CampaignScreenTest, TheFirstLevelsArrowShowsAMealTillThePlayerGrows) {
  const std::string name = levelsOfWorld(0).front();
  ASSERT_TRUE(CampaignScripts::hasTutorialArrow(name));
  m_screen->loadLevel(name, 1, -1);
  ASSERT_TRUE(m_screen->hasMultiLevel());
  Level *level = m_screen->getCurrentLevel();
  // Exactly one path of that name must exist; null entries are passed over.
  int paths = 0;
  for (const boost::shared_ptr<ElementPath> &path : level->getPaths())
    paths += path && path->getName() == CampaignLevels::kTutorialPath ? 1 : 0;
  EXPECT_EQ(paths, 1);
  play(5);
  const TutorialArrowMap &arrows = m_screen->getTutorialArrows();
  auto arrow = arrows.find("tutorial_eat");
  ASSERT_NE(arrow, arrows.end());
  // Any state but leaving or gone will do, so the arrow may still be on its way in.
  EXPECT_NE(arrow->second->getState(), TutorialArrow::DISAPPEARING);
  EXPECT_NE(arrow->second->getState(), TutorialArrow::GONE);

  boost::shared_ptr<ElementEntity> player = m_screen->getPlayer(0);
  ASSERT_TRUE(player);
  // In play, past the world's tip.
  m_screen->setVisible(true);
  m_screen->setTipShown(false);
  play(5);
  // Looked up again because play may have changed the map, which could leave the earlier iterator
  // pointing at nothing.
  arrow = arrows.find("tutorial_eat");
  ASSERT_NE(arrow, arrows.end());
  EXPECT_NE(arrow->second->getState(), TutorialArrow::DISAPPEARING) << "not before the player grows";
  expectArrowGoesOnceThePlayerGrows("tutorial_eat");

  // A later level of the world has none.
  const std::string later = levelsOfWorld(0).back();
  EXPECT_FALSE(CampaignScripts::hasTutorialArrow(later));
  m_screen->loadLevel(later, 1, -1);
  play(5);
  // The same screen showed this arrow for the first level, so this also fails if loading a level
  // carried the old one over.
  EXPECT_EQ(m_screen->getTutorialArrows().count("tutorial_eat"), 0u);
}

// Range leaves out its end, so the worlds run from 0 to kCount - 1.
INSTANTIATE_TEST_SUITE_P(Worlds, CampaignWorldTest, ::testing::Range(0, CampaignWorlds::kCount));

TEST(CampaignLevelsFiles, TheTreeIsTheSameOnEveryRun) {
  // Has to be a writable array: mkdtemp puts the real name in place of the X's, and the paths
  // below are built from the result.
  char pattern[] = "/tmp/campaign_again_XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::string again = std::string(pattern) + "/game/";
  const std::string &first = campaignTree();
  ASSERT_FALSE(first.empty());
  AssetTreeWriter tree(again);
  // Assets first, then levels, the same order in which campaignTree() writes the tree this one is
  // compared with.
  ASSERT_TRUE(tree.writeAll());
  std::vector<std::string> errors;
  ASSERT_TRUE(CampaignLevels::writeAll(again, errors));
  // Three levels stand for the catalogue. For each, the chain's file and both files of its first
  // sub-level must match.
  for (const std::string &name : {std::string("pc_maze1"), std::string("hh_bear1"), std::string("co_goo1")}) {
    const std::string levels = "assets/editabledirect/levels/";
    for (const std::string &file : {levels + "multilevels/" + name + ".xml", levels + name + "_1.xml",
                                    levels + name + "_1.bin"}) {
      const std::string a = fileText(first + file);
      EXPECT_FALSE(a.empty()) << file;
      EXPECT_EQ(a, fileText(again + file)) << file;
    }
  }
  std::system(("rm -rf '" + std::string(pattern) + "'").c_str());
}

} // namespace
