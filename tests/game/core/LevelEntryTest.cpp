/*
 * Checks the time bonus of a level: the time left under par, or run over it, is paid at a rate per
 * second, and the result is rounded down.
 */
#include <gtest/gtest.h>

#include "core/LevelEntry.h"

namespace {

TEST(LevelEntryTimeBonus, PaysTheRateForEverySecondUnderPar) {
  struct Case {
    const char *name;
    int parSeconds;
    int rate;
    // The time is in milliseconds while par is in seconds: 120 s at rate 50 and 100000 ms leaves
    // 20 s, so 1000. An extra of 0.5 makes par 180 s, leaving 80 s and 4000.
    int ms;
    float extra;
    int bonus;
  } cases[] = {
      {"20 s under", 120, 50, 100000, 0.0f, 1000},
      {"on par", 120, 50, 120000, 0.0f, 0},
      {"10 s over", 120, 50, 130000, 0.0f, -500},
      {"par stretched by half", 120, 50, 100000, 0.5f, 4000},
      {"rounds down", 120, 50, 100011, 0.0f, 999},     // 999.45
      {"just over", 120, 50, 120011, 0.0f, -1},        // -0.55
      {"no rate", 120, 0, 100000, 0.0f, 0},
      {"no par time", 0, 50, 4000, 0.0f, -200},
      // The stretched par time is whole milliseconds before the rate applies.
      {"par rounded first", 1, 2000, 0, 0.0005f, 2002},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    LevelEntry entry("level");
    entry.setParTime(c.parSeconds);
    entry.setTimeBonusRate(c.rate);
    EXPECT_EQ(entry.timeBonus(c.ms, c.extra), c.bonus);
  }
}

TEST(LevelEntryTimeBonus, DefaultRateIsFiftyPointsASecond) {
  LevelEntry entry("level");
  entry.setParTime(60);
  EXPECT_EQ(entry.timeBonus(59000, 0.0f), 50);
}

} // namespace
