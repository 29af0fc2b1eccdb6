/*
 * Builds one ordered list of levels in the constructor and derives unlock requirements and star
 * scores from it. Each stage appends a world's main levels, takes side levels from the worlds met
 * so far and gives the new items their skill fractions. The side levels of a stage get their
 * requirement only when the next addWorld call runs, which is why a closing call without a world
 * is needed. Star thresholds come last, when every item has its fractions.
 */
#include "core/CampaignRamp.h"

#include "data/Utilities.h"
#include "core/DifficultyCurve.h"
#include "core/DifficultyCurveManager.h"
#include "core/HubLevels.h"
#include "core/LevelDefinitions.h"
#include "core/LevelEntry.h"
#include "core/Difficulty.h"

#include "KEngine.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

const double kSpreadLow = 0.5;
const double kSpreadHigh = 0.9;

} // namespace

CampaignRamp::CampaignRamp(LevelDefinitions &catalogue)
    : m_catalogue(catalogue), m_cursors(LevelDefinitions::kHubCount, 0) {
  // The order below models how a player meets the worlds: a world's side
  // levels are met while the following worlds open.
  addWorld(0, 0.0, 0.1);
  spreadFractions(kSpreadLow, kSpreadHigh);

  addWorld(1, 1.0, 1.0);
  for (int i = 0; i < 4; ++i)
    takeSideLevel(0);
  spreadFractions(kSpreadLow, kSpreadHigh);

  addWorld(2, 1.0, 0.9);
  for (int i = 0; i < 3; ++i) {
    takeSideLevel(0);
    takeSideLevel(1);
  }
  spreadFractions(kSpreadLow, kSpreadHigh);

  addWorld(3, 1.0, 1.0);
  for (int i = 0; i < 3; ++i)
    for (int world = 0; world <= 2; ++world)
      takeSideLevel(world);
  spreadFractions(kSpreadLow, kSpreadHigh);

  addWorld(4, 1.0, 1.0);
  for (int i = 0; i < 3; ++i)
    for (int world = 0; world <= 3; ++world)
      takeSideLevel(world);
  for (int world = 1; world <= 3; ++world)
    takeSideLevel(world);
  spreadFractions(kSpreadLow, kSpreadHigh);

  addWorld(5, 1.0, 1.0);
  // (first world, repeats): the older worlds run out first.
  const int rounds[][2] = {{1, 2}, {2, 3}, {3, 2}, {4, 4}, {5, 3}};
  // The pair {1, 2} sweeps worlds 1 to 5 twice, asking for up to 10 levels; the five pairs ask for
  // up to 39 in all. A world whose side levels have run out is passed over by takeSideLevel.
  for (const auto &round : rounds)
    for (int i = 0; i < round[1]; ++i)
      for (int world = round[0]; world <= 5; ++world)
        takeSideLevel(world);
  spreadFractions(kSpreadLow, kSpreadHigh);

  // Closing step: requirements for the side levels still open, no world.
  addWorld(-1, 0.6, 1.0);
  computeStarThresholds();
}

CampaignRamp::~CampaignRamp() = default;

void CampaignRamp::takeSideLevel(int world) {
  HubLevels *hub = m_catalogue.getHub(world);
  if (!hub)
    return;
  int &cursor = m_cursors[static_cast<size_t>(world)];
  // Running out is normal, as the constructor asks for fixed numbers whatever the lists hold. The
  // cursor moves only when a level is taken, so none is taken twice and list order is kept.
  if (cursor >= hub->getSideLevelCount())
    return;
  m_items.push_back(Item{world, hub->getSideLevel(cursor), false, 0.0, 0.0});
  ++cursor;
}

void CampaignRamp::addWorld(int world, double x, double a) {
  const int n = itemCount();
  const int capacity = 3 * n;
  // Three stars for each item listed so far. The growth in capacity since the last call, scaled by
  // x, is added to the old requirement, so x = 1.0 asks for every star added since then.
  const int requirement = floorToInt((capacity - m_capacity) * x + m_requirement);

  const int taken = n - m_lastIndex - 1;
  // Without side levels since the last call there is nothing to set, and the test also keeps the
  // division below from dividing by zero.
  if (m_lastIndex >= 0 && taken > 0) {
    const int spread = roundToInt((requirement - m_requirement) * a);
    const double step = static_cast<double>(spread) / taken;
    // Works backwards from the newest side level, which gets one step less than the new
    // requirement. With 12 main levels, 4 side levels, x and a of 1.0 and an old capacity and
    // requirement of 0, the requirement is 48 and the step 12, so the side levels need 0, 12, 24
    // and 36.
    double value = requirement - step;
    for (int i = n - 1; i > m_lastIndex; --i) {
      m_items[static_cast<size_t>(i)].level->setStarsRequired(roundToInt(value));
      value -= step;
    }
  }

  if (world >= 0) {
    if (HubLevels *hub = m_catalogue.getHub(world))
      for (int i = 0; i < hub->getMainLevelCount(); ++i)
        m_items.push_back(Item{world, hub->getMainLevel(i), false, 0.0, 0.0});
  }

  m_capacity = capacity;
  m_requirement = requirement;
  // Recorded after the main levels are appended, so the next call counts only side levels as
  // taken.
  m_lastIndex = itemCount() - 1;
}

void CampaignRamp::spreadFractions(double low, double high) {
  if (!m_spreadStarted) {
    m_spreadStarted = true;
    m_lastLow = low;
    m_lastHigh = high;
    return;
  }
  // Items with fractions form an unbroken run at the front, so everything from the first unset one
  // onwards is new.
  auto first = std::find_if(m_items.begin(), m_items.end(), [](const Item &item) { return !item.fractionsSet; });
  if (first != m_items.end()) {
    const int k = static_cast<int>(first - m_items.begin());
    const int m = itemCount() - k;
    for (int j = 0; j < m; ++j) {
      Item &item = m_items[static_cast<size_t>(k + j)];
      // The new pair is approached but not reached: going from 0.5 to 0.7 over 4 items gives 0.5,
      // 0.55, 0.6 and 0.65, and the next call starts at 0.7. The constructor passes the starting
      // pair each time, so its items all get 0.5 and 0.9.
      item.lowFraction = m_lastLow + j * (low - m_lastLow) / m;
      item.highFraction = m_lastHigh + j * (high - m_lastHigh) / m;
      item.fractionsSet = true;
    }
  }
  m_lastLow = low;
  m_lastHigh = high;
}

void CampaignRamp::computeStarThresholds() {
  DifficultyCurveManager *curves = DifficultyCurveManager::getInstance();
  int missing = 0;
  const LevelEntry *firstMissing = nullptr;
  for (Item &item : m_items) {
    const DifficultyCurve *curve = curves->findCurve(item.level->getName(), 0);
    if (!curve) {
      // The level keeps its zero thresholds: finishing it earns full marks.
      if (!firstMissing)
        firstMissing = item.level;
      ++missing;
      continue;
    }
    setThresholdsFromCurve(*item.level, *curve, item.lowFraction, item.highFraction);
  }
  if (missing > 0)
    logMessage("no difficulty curve for %d levels (first %s); their star thresholds are 0", missing,
               firstMissing->getName().c_str());
}

void CampaignRamp::setThresholdsFromCurve(LevelEntry &level, const DifficultyCurve &curve, double low,
                                          double high) {
  int raw3 = 0, raw2 = 0, raw1 = 0;
  int three = 0, two = 0, one = 0;

  const double plainScales[3] = {0.6, 0.85, 1.0};
  for (int difficulty = 0; difficulty < 3; ++difficulty) {
    // The scale moves the whole skill range down. For 0.5 to 0.9 at scale 0.6, the curve is read
    // at 0.54 for three stars, 0.456 for two and 0.3 for one.
    curve.levelTargets(high, low, plainScales[difficulty], raw3, raw2, raw1);
    tidyThresholds(raw3, raw2, raw1, 0, three, two, one);
    level.setStarScores(difficulty, three, two, one);
  }

  // The two hardest difficulties give way by the level's hard allowance,
  // scaled by how much harder they are than normal, but never by more than
  // half the one-star score.
  const double hardScales[2] = {1.0, 0.95};
  for (int difficulty = 3; difficulty <= 4; ++difficulty) {
    curve.levelTargets(high, low, hardScales[difficulty - 3], raw3, raw2, raw1);
    const int allowanceCut =
        roundToInt(level.getHardAllowance() * difficultyFactor(difficulty) / difficultyFactor(2));
    // Difficulty 3 takes 3 times the allowance (9 / 3) and difficulty 4 takes 4 times (12 / 3).
    // With an allowance of 100 and a raw one-star score of 500, difficulty 3 would give way by 300
    // but is held at 250.
    const int cut = std::min(allowanceCut, roundToInt(raw1 * 0.5));
    tidyThresholds(raw3, raw2, raw1, cut, three, two, one);
    level.setStarScores(difficulty, three, two, one);
  }
}

namespace {

// A damaged curve file gives raw scores and cuts at the ends of the int
// range: the arithmetic is wide and held there instead of wrapping.
int clampToInt(int64_t value) {
  return value > INT_MAX ? INT_MAX : (value < INT_MIN ? INT_MIN : static_cast<int>(value));
}

} // namespace

void CampaignRamp::tidyThresholds(int raw3, int raw2, int raw1, int cut, int &three, int &two, int &one) {
  three = truncateToTens(clampToInt(static_cast<int64_t>(raw3) - cut));
  two = truncateToTens(clampToInt(static_cast<int64_t>(raw2) - cut));
  one = truncateToTens(clampToInt(static_cast<int64_t>(raw1) - cut));
  // The two-star score stays put and its neighbours move away from it: raw scores 127, 124 and 121
  // all truncate to 120 and end as 130, 120 and 110.
  if (one == two)
    one = clampToInt(static_cast<int64_t>(one) - 10);
  if (three == two)
    three = clampToInt(static_cast<int64_t>(three) + 10);
}
