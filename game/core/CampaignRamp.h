#pragma once

#include <vector>

class DifficultyCurve;
class LevelDefinitions;
class LevelEntry;

// Walks the catalogue once in the order a player meets its levels and
// derives from that walk the stars that open each side level and every
// level's star thresholds per difficulty.
class CampaignRamp {
public:
  explicit CampaignRamp(LevelDefinitions &catalogue);
  ~CampaignRamp();
  CampaignRamp(const CampaignRamp &) = delete;
  CampaignRamp &operator=(const CampaignRamp &) = delete;

  // Next side level of the world as an item, while its list has one left.
  void takeSideLevel(int world);
  // Gives the side levels taken since the last call their requirements,
  // then appends the main list of the world (none for a negative world).
  void addWorld(int world, double x, double a);
  // Gives fractions to the items that have none, ramping from the last pair.
  void spreadFractions(double low, double high);
  void computeStarThresholds();

  // Fills a level's thresholds of all five difficulties from its curve and
  // its skill range.
  static void setThresholdsFromCurve(LevelEntry &level, const DifficultyCurve &curve, double low, double high);
  // Thresholds of one difficulty: each raw score lowered by cut and cut to
  // tens, then pulled apart where two coincide; held within the int range.
  static void tidyThresholds(int raw3, int raw2, int raw1, int cut, int &three, int &two, int &one);
  // Drops the remainder of a division by ten toward zero.
  static int truncateToTens(int value) { return value - value % 10; }

private:
  struct Item {
    int world;
    LevelEntry *level;
    bool fractionsSet;
    double lowFraction;
    double highFraction;
  };

  int itemCount() const { return static_cast<int>(m_items.size()); }

  LevelDefinitions &m_catalogue;
  std::vector<int> m_cursors;
  std::vector<Item> m_items;

  // Unlock ramp: star capacity and requirement at the last world opened, and
  // the index of the last item present then.
  int m_capacity = -1;
  int m_requirement = 0;
  int m_lastIndex = -1;

  // Fraction spread.
  double m_lastLow = 0.5;
  double m_lastHigh = 0.9;
  bool m_spreadStarted = true;
};
