/*
 * Turns lengths in metres into text and checks the result: the largest fitting unit is picked and
 * the number is given to three significant digits. A value that reaches no unit comes out as a
 * plain 0. The tests share one converter instance, which the last of them deletes and has made
 * again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/play/HudTestSupport.h"
#include "play/UnitConverter.h"

namespace {

class UnitConverterTest : public HudTextFixture {};

TEST_F(UnitConverterTest, PicksTheLargestUnitItReaches) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double metres;
    bool abbreviated;
    const char *text;
  } cases[] = {
      {0.0123, false, "1.23 centimeters_full"},
      {0.9996, true, "1meters_abr"},       // within the 0.9995 threshold of a metre
      {0.9994, true, "99.9centimeters_abr"}, // just outside it
      {999.6, false, "1 kilometers_full"},
      {1.5e-24, true, "1.5yoctometers_abr"},
      {3.086e17, false, "10 parsec_full"},
      {1.496e11, true, "1astronomicalunit_abr"},
      {1e40, false, "3.24e+05 exaparsec_full"}, // past the largest unit it stays there
      // No unit takes these; the text stays sane.
      {0.0, false, "0"},
      {0.0, true, "0"},
      {nan, false, "0"},
      {nan, true, "0"},
      {-2.0, false, "0"},
      {1e-25, false, "0"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.metres << (c.abbreviated ? " abbreviated" : " full"));
    // 999.6 m is 0.9996 km, past the threshold, and rounds to 1 at three digits; 0.9994 m stays in
    // centimetres as 99.94, printed as 99.9.
    EXPECT_EQ(UnitConverter::getInstance()->formatSize(c.metres, c.abbreviated), c.text);
  }
}

TEST_F(UnitConverterTest, HoldsTwentyTwoUnitsSmallestFirst) {
  const std::vector<UnitConverter::Unit> &units = UnitConverter::getInstance()->getUnits();
  // front() and back() need a list that is not empty, so a wrong size stops the test here.
  ASSERT_EQ(units.size(), 22u);
  EXPECT_EQ(units.front().stem, "yoctometers");
  EXPECT_EQ(units.back().stem, "exaparsec");
  for (size_t i = 1; i < units.size(); i++)
    EXPECT_LT(units[i - 1].metres, units[i].metres) << units[i].stem;
}

TEST_F(UnitConverterTest, DeletedInstanceIsMadeAfresh) {
  UnitConverter::deleteInstance();
  UnitConverter::deleteInstance(); // none left: nothing happens
  EXPECT_EQ(UnitConverter::getInstance()->formatSize(1.0, true), "1meters_abr");
}

} // namespace
