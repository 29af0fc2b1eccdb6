/*
 * Goes through all 64 cells of the effect table and compares the code, the calls made on two
 * recording entities and the two flags with what the test expects for that code.
 */
#include "entity/CombineEffect.h"
#include "entity/CombineEffects.h"

#include <string>
#include <vector>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "game/world/StandInEntity.h"

namespace {

using Log = std::vector<std::string>;

TEST(CombineEffectsTest, EveryCellAppliesItsEffectToARecordingPair) {
  // Indexed by row, then column: cell (2, 3) holds code 2, so B eats A, and the mirrored cell (3,
  // 2) holds code 1, so A eats B.
  const int table[8][8] = {
      {0, 0, 0, 2, 0, 0, 0, 0},      {0, 0, 0, 0, 0, 0, 0, 0},
      {0, 0, 4, 2, 6, 9, 11, 12},    {1, 0, 1, 3, 1, 1, 1, 12},
      {0, 0, 5, 2, 7, 9, 11, 12},    {0, 0, 8, 2, 8, 12, 12, 12},
      {0, 0, 10, 2, 10, 12, 12, 12}, {0, 0, 12, 12, 12, 12, 12, 12},
  };
  // Per effect code: the calls on first A and second B, whether it counts
  // as no effect and whether Box2D's answer to a solid touch is switched off.
  struct Effect {
    Log calls;
    // Codes 0 and 3 both make no calls and differ only in none, so the log alone could not tell
    // them apart.
    bool none, responseOff;
  } const effects[13] = {
      {{}, true, true},
      {{"eat:A:B"}, false, true},
      {{"eat:B:A"}, false, true},
      {{}, false, true},
      {{"bump:A:B", "bump:B:A"}, false, false},
      {{"damage:B:A"}, false, false},
      {{"damage:A:B"}, false, false},
      {{"damage:B:A", "damage:A:B"}, false, false},
      {{"destroyed:A"}, false, true},
      {{"destroyed:B"}, false, true},
      {{"damage:B:A", "destroyed:A"}, false, true},
      {{"damage:A:B", "destroyed:B"}, false, true},
      {{"destroyed:A", "destroyed:B"}, false, true},
  };
  Log log;
  auto a = boost::make_shared<StandInEntity>("A", 10, &log);
  auto b = boost::make_shared<StandInEntity>("B", 10, &log);
  for (int row = 0; row < 8; ++row) {
    for (int column = 0; column < 8; ++column) {
      const CombineEffect *cell = CombineEffects::getInstance()->get(row, column);
      const int code = table[row][column];
      ASSERT_EQ(cell->getCode(), code) << row << "," << column;
      // Both entities write to this one log, which keeps the order of calls between them; it must
      // be empty before each cell.
      log.clear();
      cell->apply(a, b);
      EXPECT_EQ(log, effects[code].calls) << "code " << code;
      EXPECT_EQ(cell->isNoEffect(), effects[code].none) << "code " << code;
      EXPECT_EQ(cell->disablesResponse(), effects[code].responseOff) << "code " << code;
    }
  }
  CombineEffects::deleteInstance();
}

} // namespace
