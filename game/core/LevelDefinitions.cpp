/*
 * Turns the constant tables below into hubs of level entries and works out which of them the
 * player may enter. The first getInstance call runs build, which copies each table row into an
 * entry, lets the difficulty curves replace its par time and then makes the ramp over the finished
 * catalogue. Later, refreshLevelStates reads the active progress and the chosen difficulty and
 * writes the lock and highlight flags into the same entries. Those flags mean nothing until a
 * refresh has run, and they need another one whenever progress, difficulty or the unlock cheat
 * changes.
 */
#include "core/LevelDefinitions.h"

#include "text/StringTable.h"
#include "core/CampaignRamp.h"
#include "core/DifficultyCurve.h"
#include "core/DifficultyCurveManager.h"
#include "core/HubLevels.h"
#include "core/LevelEntry.h"
#include "core/LevelProgress.h"
#include "core/Options.h"
#include "core/Cheats.h"
#include "data/Utilities.h"
#include "KEngine.h"

#include <iterator>

LevelDefinitions *LevelDefinitions::s_instance = nullptr;

namespace {

// Par time in seconds, time-bonus rate, points factor, hard allowance.
struct LevelData {
  // The key for everything about the level: its progress records, its par time curve and, with
  // "_level" added, its display text. Changing it cuts the level off from all three.
  const char *name;
  int parTime;
  int timeBonusRate;
  double pointsFactor;
  int hardAllowance;
};

// World 0, main list.
const LevelData kWorld0Main[] = {
    {"pc_paperclip3part1", 432, 100, 1.0, 0},
    {"pc_level2", 154, 100, 0.25, 0},
    {"pc_ants1easy", 401, 100, 1.0, 100},
    {"pc_paperclip3part2", 416, 100, 1.0, 200},
    {"pc_maze1", 415, 100, 1.0, 100},
    {"pc_parking1", 283, 100, 1.0, 0},
    {"pc_color1", 246, 30, 1.0, 0},
    {"pc_factory1", 671, 100, 1.0, 200},
    {"pc_parking2", 522, 100, 1.0, 0},
    {"pc_airplane1", 355, 100, 1.0, 600},
    {"pc_color2", 656, 20, 1.0, 400},
    {"pc_paperclip3", 847, 100, 1.0, 300},
};

// World 0, side list.
const LevelData kWorld0Side[] = {
    {"pc_maze2", 454, 100, 1.0, 2000},
    {"pc_justpaperclip1", 130, 50, 1.0, 0},
    {"pc_guard1", 295, 100, 1.0, 500},
    {"pc_highway1", 342, 100, 1.0, 900},
    {"pc_forklift1", 401, 100, 1.0, 400},
    {"pc_ants1", 398, 100, 1.0, 600},
    {"pc_forklift2", 302, 100, 1.0, 1000},
    {"pc_airplane2", 334, 100, 1.0, 600},
    {"pc_enemy2", 137, 100, 1.0, 0},
    {"pc_paper1", 50, 100, 1.0, 0},
    {"pc_enemy1", 77, 100, 1.0, 0},
    {"pc_truck_chase1", 326, 100, 1.0, 1500},
    {"pc_enemy3", 268, 100, 1.0, 0},
};

// World 1, main list.
const LevelData kWorld1Main[] = {
    {"at_atlantis1part1", 433, 100, 1.0, 900},
    {"at_polyp1", 133, 100, 1.0, 400},
    {"at_atlantis1part2", 367, 100, 1.0, 400},
    {"at_cat1", 160, 100, 1.0, 500},
    {"at_floating1", 127, 30, 1.0, 0},
    {"at_cat2", 260, 100, 1.0, 300},
    {"at_atlantis1part3", 370, 100, 1.0, 150},
    {"at_horses1", 133, 100, 1.0, 0},
    {"at_flying1", 460, 100, 1.0, 800},
    {"at_shootdiver1", 256, 100, 1.0, 1000},
    {"at_atlantis1", 1178, 100, 1.0, 1300},
};

// World 1, side list.
const LevelData kWorld1Side[] = {
    {"at_buried1", 313, 100, 1.0, 0},
    {"at_sub1", 132, 100, 1.0, 0},
    {"at_tower1", 100, 100, 1.0, 0},
    {"at_coral1", 364, 100, 1.0, 400},
    {"at_swimming1", 175, 100, 1.0, 0},
    {"at_underwater1", 182, 100, 1.0, 0},
    {"at_scylla1", 190, 100, 0.5, 600},
    {"at_sub2", 336, 100, 1.0, 0},
    {"at_lightning1", 275, 100, 1.0, 2000},
    {"at_scallop1", 204, 100, 1.0, 0},
    {"at_zeus1", 278, 100, 1.0, 2500},
    {"at_sub3", 528, 100, 1.0, 2500},
};

// World 2, main list.
const LevelData kWorld2Main[] = {
    {"hh_house1part1", 416, 100, 1.0, 200},
    {"hh_nails1", 227, 100, 1.0, 200},
    {"hh_coins1", 144, 100, 1.0, 0},
    {"hh_house1part2", 353, 100, 1.0, 400},
    {"hh_snowman1", 282, 100, 1.0, 0},
    {"hh_greenhouse1", 271, 100, 1.0, 800},
    {"hh_house1part3", 468, 100, 1.0, 300},
    {"hh_iceresurfacer2", 160, 100, 1.0, 400},
    {"hh_snowman2", 155, 100, 1.0, 300},
    {"hh_mansion1", 407, 100, 1.0, 0},
    {"hh_moose1", 336, 100, 1.0, 200},
    {"hh_house1", 1123, 100, 1.0, 500},
};

// World 2, side list.
const LevelData kWorld2Side[] = {
    {"hh_bathroom1", 302, 100, 1.0, 0},
    {"hh_bear1", 283, 100, 1.0, 1200},
    {"hh_beaver1", 241, 100, 1.0, 800},
    {"hh_snowballfight1", 140, 100, 1.0, 500},
    {"hh_dog1", 120, 100, 1.0, 0},
    {"hh_iceresurfacer1", 118, 100, 1.0, 0},
    {"hh_axefight1", 184, 100, 0.5, 900},
    {"hh_curling1", 202, 25, 1.0, 0},
    {"hh_chopping1", 383, 100, 1.0, 0},
    {"hh_hockey1", 360, 20, 1.0, 0},
    {"hh_hockey2", 360, 20, 1.0, 0},
    {"hh_yellowsnow1", 155, 25, 1.0, 0},
};

// World 3, main list.
const LevelData kWorld3Main[] = {
    {"uf_ufo1part1", 744, 100, 1.0, 500},
    {"uf_ufo1part2", 240, 100, 1.0, 0},
    {"uf_chicken1", 102, 100, 1.0, 0},
    {"uf_corn1", 268, 100, 0.33, 500},
    {"uf_cropdust1", 95, 100, 1.0, 500},
    {"uf_milking1", 217, 100, 1.0, 0},
    {"uf_ufo1part3", 384, 100, 1.0, 800},
    {"uf_biplaneshoot1", 430, 100, 0.5, 1200},
    {"uf_windmill1", 196, 100, 1.0, 400},
    {"uf_mail1", 226, 100, 1.0, 200},
    {"uf_jetpacks1", 188, 100, 1.0, 1500},
    {"uf_ufo1", 1560, 100, 1.0, 2000},
};

// World 3, side list.
const LevelData kWorld3Side[] = {
    {"uf_weevil1", 222, 100, 1.0, 800},
    {"uf_beam1", 124, 100, 1.0, 500},
    {"uf_cow1", 268, 100, 1.0, 0},
    {"uf_aliens1", 222, 100, 1.0, 1000},
    {"uf_jetpacks2", 246, 100, 1.0, 2000},
    {"uf_goats1", 134, 100, 1.0, 0},
    {"uf_firefly1", 168, 25, 1.0, 0},
    {"uf_beam2", 191, 100, 1.0, 1000},
    {"uf_bomb1", 181, 100, 1.0, 600},
    {"uf_firefly2", 311, 25, 1.0, 0},
    {"uf_stacks1", 24, 100, 1.0, 0},
};

// World 4, main list.
const LevelData kWorld4Main[] = {
    {"me_dragon1part1", 353, 100, 1.0, 700},
    {"me_money1", 278, 100, 1.0, 0},
    {"me_farmer1", 208, 100, 1.0, 250},
    {"me_dragon1part2", 571, 100, 1.0, 300},
    {"me_sheep1", 224, 100, 1.0, 0},
    {"me_swordinstone1", 242, 100, 1.0, 500},
    {"me_market1", 316, 100, 1.0, 200},
    {"me_knight1", 283, 100, 0.2, 2000},
    {"me_jousting1", 323, 100, 1.0, 200},
    {"me_castle1", 212, 100, 1.0, 800},
    {"me_castle2", 443, 100, 1.0, 0},
    {"me_dragon1", 974, 100, 1.0, 1000},
};

// World 4, side list.
const LevelData kWorld4Side[] = {
    {"me_mutton1", 342, 100, 1.0, 300},
    {"me_chick1", 208, 100, 1.0, 250},
    {"me_ranged1", 382, 100, 0.33, 1500},
    {"me_swordmaze1", 539, 100, 0.33, 1500},
    {"me_badgermush1", 212, 100, 1.0, 500},
    {"me_sheep3", 162, 20, 1.0, 0},
    {"me_dancing1", 144, 8, 1.0, 0},
    {"me_sheep2", 272, 10, 1.0, 0},
    {"me_dancing2", 252, 20, 1.0, 0},
    {"me_dragonrace1", 251, 100, 1.0, 300},
    {"me_hoard1", 82, 100, 1.0, 250},
};

// World 5, main list.
const LevelData kWorld5Main[] = {
    {"co_goo1part1", 313, 100, 1.0, 700},
    {"co_boxfish1", 149, 100, 1.0, 0},
    {"co_pelican1", 149, 100, 1.0, 0},
    {"co_drifting1", 169, 100, 1.0, 0},
    {"co_race2", 100, 100, 1.0, 0},
    {"co_goo1part2", 318, 100, 1.0, 400},
    {"co_cannon1", 190, 100, 1.0, 0},
    {"co_predator1", 346, 100, 1.0, 500},
    {"co_turtle1", 119, 100, 1.0, 0},
    {"co_pools1", 156, 100, 1.0, 200},
    {"co_predator2", 210, 100, 0.4, 800},
    {"co_coin1", 108, 100, 1.0, 0},
    {"co_goo1", 1540, 100, 1.0, 2000},
};

// World 5, side list.
const LevelData kWorld5Side[] = {
    {"co_astronaut1", 217, 100, 1.0, 0},
    {"co_trees1", 172, 100, 1.0, 0},
    {"co_astronaut2", 278, 100, 0.5, 1500},
    {"co_spaceship1", 134, 100, 1.0, 250},
    {"co_spaceship2", 437, 100, 1.0, 700},
    {"co_piratefight1", 48, 10, 1.0, 0},
    {"co_rock1", 168, 100, 1.0, 0},
    {"co_race1", 106, 100, 4.0, 300},
    {"co_cannon2", 191, 100, 1.0, 0},
    {"co_piratefight2", 96, 10, 1.0, 0},
    {"co_grow1", 181, 100, 1.0, 0},
    {"cu_dung2", 132, 100, 1.0, 0},
    {"cu_dung1", 92, 100, 1.0, 0},
    {"cu_clayufo1", 386, 100, 1.0, 1200},
};

// Points into the constant arrays above and owns nothing.
struct HubData {
  const LevelData *mainLevels;
  size_t mainCount;
  const LevelData *sideLevels;
  size_t sideCount;
};

// Pastes the world digit into the array names and takes the counts from the arrays themselves, so
// a row added to a table is picked up without touching a number here.
#define MUNCH_HUB(w) {kWorld##w##Main, std::size(kWorld##w##Main), kWorld##w##Side, std::size(kWorld##w##Side)}
// The position in this array is the world number, which also decides the order in which worlds
// unlock.
const HubData kHubs[LevelDefinitions::kHubCount] = {MUNCH_HUB(0), MUNCH_HUB(1), MUNCH_HUB(2),
                                                    MUNCH_HUB(3), MUNCH_HUB(4), MUNCH_HUB(5)};
#undef MUNCH_HUB

// Runs before applyTreeParTime, which may replace the par time set here and otherwise leaves it as
// the fallback.
void applyData(LevelEntry &level, const LevelData &data) {
  level.setParTime(data.parTime);
  level.setTimeBonusRate(data.timeBonusRate);
  level.setPointsFactor(data.pointsFactor);
  level.setHardAllowance(data.hardAllowance);
}

// Locks and highlights are kept apart for one and two players, so each refresh goes through both.
const int kPlayerCounts[2] = {1, 2};

// The longest par time a tree may give a level: a day.
const double kMaxParTime = 86400.0;

// A tree whose levels were made for it gives each its par time, beside its
// difficulty curve: a curve of the level's name in the curve file's second
// section, whose value is the par time in seconds. A level it does not name
// keeps the catalogue's.
void applyTreeParTime(LevelEntry &level) {
  const DifficultyCurve *par = DifficultyCurveManager::getInstance()->findCurve(level.getName(), 1);
  if (!par)
    return;
  const double seconds = par->valueAt(0.0);
  // Written as a negated range test so that a NaN, which fails both comparisons, is turned down as
  // well. Exactly 1 and exactly 86400 are accepted.
  if (!(seconds >= 1.0 && seconds <= kMaxParTime)) {
    logMessage("par time %g of %s in the difficulty curves is out of range; the catalogue's %d s is kept", seconds,
               level.getName().c_str(), level.getParTime());
    return;
  }
  level.setParTime(roundToInt(seconds));
}

} // namespace

// The pointer is set before build runs, so a getInstance call made during the build gets this same
// object instead of starting a second one. There is no locking around the first call.
LevelDefinitions *LevelDefinitions::getInstance() {
  if (!s_instance) {
    s_instance = new LevelDefinitions();
    s_instance->build();
  }
  return s_instance;
}

// Frees every hub and entry, so level pointers handed out earlier must not be used again. The next
// getInstance builds a fresh catalogue whose flags await a refresh.
void LevelDefinitions::deleteInstance() {
  delete s_instance;
  s_instance = nullptr;
}

// The dev entry belongs to no hub: lookups by name, the level counts and the refreshes pass it by,
// and build leaves it alone.
LevelDefinitions::LevelDefinitions() : m_devEntry(std::make_unique<LevelEntry>("dev")) {}

LevelDefinitions::~LevelDefinitions() = default;

// Can be run again on a living catalogue, but it replaces every hub, which ends all level pointers
// taken before and drops their lock and highlight flags. The old ramp goes first, so that it does
// not outlive the hubs it was made for.
void LevelDefinitions::build() {
  m_ramp.reset();
  for (int world = 0; world < kHubCount; ++world) {
    m_hubs[world] = std::make_unique<HubLevels>();
    const HubData &data = kHubs[world];
    for (size_t i = 0; i < data.mainCount; ++i) {
      LevelEntry &level = *m_hubs[world]->addMainLevel(data.mainLevels[i].name);
      applyData(level, data.mainLevels[i]);
      applyTreeParTime(level);
    }
    for (size_t i = 0; i < data.sideCount; ++i) {
      LevelEntry &level = *m_hubs[world]->addSideLevel(data.sideLevels[i].name);
      applyData(level, data.sideLevels[i]);
      applyTreeParTime(level);
    }
  }
  // Made last, when every hub holds its levels with their final par times, because it is handed
  // the whole catalogue.
  m_ramp = std::make_unique<CampaignRamp>(*this);
}

// Null for a world outside 0 to 5, so callers must check before use.
HubLevels *LevelDefinitions::getHub(int world) const {
  if (world < 0 || world >= kHubCount)
    return nullptr;
  return m_hubs[world].get();
}

// A plain walk over all levels with a string comparison for each, ending in null for a name that
// is not in the catalogue.
LevelEntry *LevelDefinitions::findLevel(const std::string &name, int /*playerCount*/) const {
  for (const auto &hub : m_hubs) {
    if (!hub)
      continue;
    for (int i = 0; i < hub->getMainLevelCount(); ++i)
      if (hub->getMainLevel(i)->getName() == name)
        return hub->getMainLevel(i);
    for (int i = 0; i < hub->getSideLevelCount(); ++i)
      if (hub->getSideLevel(i)->getName() == name)
        return hub->getSideLevel(i);
  }
  return nullptr;
}

// For "pc_maze1" this looks up "pc_maze1_level" and passes the two-player text as the second of
// the fill-in arguments. That text stays empty unless both the mode and the count of 2 ask for it.
std::string LevelDefinitions::levelDisplayName(const std::string &name, bool twoPlayerMode, int playerCount) const {
  StringTable *strings = StringTable::getInstance();
  std::string twoPlayerText;
  if (twoPlayerMode && playerCount == 2)
    twoPlayerText = strings->getString("twoplayername", "", "", "", "", "");
  return strings->getString(name + "_level", "", twoPlayerText, "", "", "");
}

int LevelDefinitions::countMainLevels() const {
  int count = 0;
  for (const auto &hub : m_hubs)
    if (hub)
      count += hub->getMainLevelCount();
  return count;
}

int LevelDefinitions::countExtraLevels() const {
  int count = 0;
  for (const auto &hub : m_hubs)
    if (hub)
      count += hub->getSideLevelCount();
  return count;
}

// Expects thresholds that do not rise from three stars down to one. With 3000, 2000 and 1000, a
// score of 2500 misses 1 star, 1500 misses 2 and 999 misses 3; a score equal to a threshold earns
// its star.
int LevelDefinitions::missingStars(int score, int threeStar, int twoStar, int oneStar) {
  if (score >= threeStar)
    return 0;
  if (score >= twoStar)
    return 1;
  if (score < oneStar)
    return 3;
  return 2;
}

// The normal states are computed first and the cheat then only clears locks, so highlights still
// show the real progress. As the first pass writes every flag anew, the locks return at the first
// refresh after the cheat is switched off.
void LevelDefinitions::refreshLevelStates() {
  refreshWorldStates();
  if (!Cheats::getInstance()->allLevelsUnlocked)
    return;
  for (const auto &hub : m_hubs) {
    if (!hub)
      continue;
    for (int playerCount : kPlayerCounts) {
      hub->setWorldLocked(playerCount, false);
      for (int i = 0; i < hub->getMainLevelCount(); ++i)
        hub->getMainLevel(i)->setStateFlag(playerCount, false);
      for (int i = 0; i < hub->getSideLevelCount(); ++i)
        hub->getSideLevel(i)->setStateFlag(playerCount, false);
    }
  }
}

// Walks the worlds in order with one running flag per player count. If the third main level of
// world 0 is the first one not completed, levels one to three are unlocked, the third is
// highlighted, and the later main levels and worlds 1 to 5 are locked. Called on its own, this
// ignores the unlock cheat.
void LevelDefinitions::refreshWorldStates() {
  LevelProgress *progress = LevelProgress::getInstance();
  const int difficulty = Options::getInstance()->getDifficulty();

  for (int playerCount : kPlayerCounts) {
    // Stays true while every main level met so far is completed.
    bool open = true;
    for (const auto &hub : m_hubs) {
      if (!hub)
        continue;
      // The total is not tied to a world, so stars earned anywhere count towards the side levels
      // of each open world.
      const int stars = progress->getStarTotal(difficulty, playerCount);
      // Must come before the main level loop, which may clear the flag: a world's lock depends on
      // the worlds before it, not on its own levels. World 0 is therefore never locked.
      hub->setWorldLocked(playerCount, !open);

      // In a closed world the side levels are locked too, however many stars have been earned.
      if (!open) {
        for (int i = 0; i < hub->getMainLevelCount(); ++i) {
          hub->getMainLevel(i)->setStateFlag(playerCount, true);
          hub->getMainLevel(i)->setSecondStateFlag(playerCount, false);
        }
        for (int i = 0; i < hub->getSideLevelCount(); ++i) {
          hub->getSideLevel(i)->setStateFlag(playerCount, true);
          hub->getSideLevel(i)->setSecondStateFlag(playerCount, false);
        }
        continue;
      }

      for (int i = 0; i < hub->getMainLevelCount(); ++i) {
        LevelEntry *level = hub->getMainLevel(i);
        // Set before the completion test, so the first uncompleted level itself stays playable and
        // the lock starts with the one after it.
        level->setStateFlag(playerCount, !open);
        level->setSecondStateFlag(playerCount, false);
        // Testing the running flag as well limits the main path to one highlight per player count
        // over the whole campaign.
        if (open && !progress->isLevelCompleted(difficulty, level->getName(), playerCount)) {
          level->setSecondStateFlag(playerCount, true);
          open = false;
        }
      }
      // Runs even when the loop above has just closed the path: in a reached world only the star
      // total gates side levels, and a total equal to the requirement is enough.
      for (int i = 0; i < hub->getSideLevelCount(); ++i) {
        LevelEntry *level = hub->getSideLevel(i);
        if (stars < level->getStarsRequired()) {
          level->setStateFlag(playerCount, true);
          level->setSecondStateFlag(playerCount, false);
        } else {
          level->setStateFlag(playerCount, false);
          // Unlike the main path, which waits for completion, a side level loses its highlight as
          // soon as it has a result on record.
          level->setSecondStateFlag(playerCount, !progress->hasLevelResult(difficulty, level->getName(), playerCount));
        }
      }
    }
  }
}
