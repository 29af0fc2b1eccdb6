/*
 * Checks how a level name picks up to two zoom curves and how a curve turns a size into a factor
 * and an active flag. Tests fill a ZoomCurves record through getLevelCurves and hand it to
 * getFactor or defaultFactor, or give interpolate a hand-made table; the answers come back through
 * reference parameters. The tests share one singleton, which is deleted after each of them so that
 * none sees another's instance.
 */
#include <gtest/gtest.h>

#include "world/SpecialZoom.h"

namespace {

class SpecialZoomTest : public ::testing::Test {
protected:
  void TearDown() override { SpecialZoom::deleteInstance(); }
  SpecialZoom &zoom() { return *SpecialZoom::getInstance(); }

  ZoomCurves curvesFor(const std::string &name) {
    ZoomCurves curves;
    zoom().getLevelCurves(name, curves);
    return curves;
  }
};

// The windmill rows trace one segment, from factor 1.0 at 20000 to 1.15 at 40000: 30000 is
// halfway, so 1.0 + 0.5 * 0.15 = 1.075, and 50000 keeps the last factor.
TEST_F(SpecialZoomTest, SecondTableFactorsByLevelAndArea) {
  struct Case {
    const char *level;
    double area;
    double factor;
    bool active;
  } cases[] = {
      {"uf_windmill1_1", 10000, 1.0, false},
      {"uf_windmill1_1", 20000, 1.0, false}, // not strictly above the first point
      {"uf_windmill1_1", 30000, 1.075, true},
      {"uf_windmill1_1", 40000, 1.15, true},
      {"uf_windmill1_1", 50000, 1.15, true},
      {"pc_ants1_1", 3000, 1.055, true},
      {"at_cat2_1", 13000, 1.04, true},
      {"uf_ufo1_10", 11000, 1.05, true},
      {"uf_ufo1_1", 11000, 1.0, false},   // only a first table
      {"UF_WINDMILL1_1", 30000, 1.0, false}, // case counts
      {"uf_windmill1_1 ", 30000, 1.0, false},
      {"uf_windmill1", 30000, 1.0, false},
      {"", 30000, 1.0, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "'" << c.level << "' " << c.area);
    ZoomCurves curves = curvesFor(c.level);
    // Both outputs start at values an inactive row does not expect, so a getFactor that returned
    // without writing them would fail.
    double factor = 0.0;
    bool active = true;
    zoom().getFactor(&curves, c.area, factor, active);
    EXPECT_NEAR(factor, c.factor, 1e-12);
    EXPECT_EQ(active, c.active);
  }
}

// Some of these names are prefixes of others, such as uf_ufo1_1 of uf_ufo1_10, so a prefix match
// would return the wrong table.
TEST_F(SpecialZoomTest, NamesAreComparedWhole) {
  EXPECT_EQ(curvesFor("uf_ufo1_10").second.size(), 2u);
  EXPECT_TRUE(curvesFor("uf_ufo1_10").first.empty());
  EXPECT_TRUE(curvesFor("uf_ufo1_1").second.empty());
  EXPECT_EQ(curvesFor("uf_ufo1_10b").second.size(), 2u);
  EXPECT_TRUE(curvesFor("uf_ufo1_1000").second.empty());
  // A second fill replaces, never appends.
  ZoomCurves curves = curvesFor("pc_highway1_1");
  zoom().getLevelCurves("uf_windmill1_1", curves);
  EXPECT_TRUE(curves.first.empty());
  EXPECT_EQ(curves.second.size(), 2u);
  // An unknown name also clears the record; the two windmill points must not linger.
  zoom().getLevelCurves("nothing", curves);
  EXPECT_TRUE(curves.second.empty());
}

TEST_F(SpecialZoomTest, FirstTableIsBuiltButOnlyTheDefaultIsAsked) {
  ZoomCurves highway = curvesFor("pc_highway1_1");
  ASSERT_EQ(highway.first.size(), 3u);
  EXPECT_EQ(highway.first[1].size, 10000);
  EXPECT_EQ(highway.first[2].factor, 1.0);
  EXPECT_FALSE(highway.first[2].active);
  EXPECT_EQ(curvesFor("hh_nails1_2").first.size(), 1u);
  // The highway record has three first-table points, yet defaultFactor gives 1.0 and inactive for
  // either split value, and accepts a null record.
  for (bool split : {false, true}) {
    double factor = 0.0;
    bool active = true;
    zoom().defaultFactor(&highway, split, 1400, factor, active);
    EXPECT_EQ(factor, 1.0);
    EXPECT_FALSE(active);
    zoom().defaultFactor(nullptr, split, 0, factor, active);
    EXPECT_EQ(factor, 1.0);
  }
}

TEST_F(SpecialZoomTest, InterpolationAtTheEndsAndBetween) {
  std::vector<ZoomPoint> table;
  double factor = 0.0;
  bool active = true;
  zoom().interpolate(table, 5, factor, active);
  EXPECT_EQ(factor, 1.0);
  EXPECT_FALSE(active);
  table.push_back({100, 0.8, true});
  // One point leaves no segment to interpolate, so its factor and flag hold below, at and above
  // its size.
  for (double size : {0.0, 100.0, 1e9}) {
    zoom().interpolate(table, size, factor, active);
    EXPECT_EQ(factor, 0.8) << size;
    EXPECT_TRUE(active) << size;
  }
  table.push_back({200, 1.0, false});
  table.push_back({400, 2.0, false});
  struct Case {
    double size, factor;
    bool active;
  } cases[] = {{50, 0.8, true},     {100, 0.8, true},   {150, 0.9, true}, // either end active counts
               {200, 1.0, true},    {300, 1.5, false},  {400, 2.0, false},
               {1000, 2.0, false}};
  // Size 150 is halfway from 0.8 to 1.0, giving 0.9. Size 200 still counts as the end of the
  // segment from 100, whose first point is active, so it is active while 300 is not.
  for (const Case &c : cases) {
    zoom().interpolate(table, c.size, factor, active);
    EXPECT_NEAR(factor, c.factor, 1e-12) << c.size;
    EXPECT_EQ(active, c.active) << c.size;
  }
  // Null records: factor 1, nothing added.
  zoom().getFactor(nullptr, 30000, factor, active);
  EXPECT_EQ(factor, 1.0);
  EXPECT_FALSE(active);
  // Nothing is asserted after these two calls; returning without a crash is the check.
  zoom().addFirstTablePoint(nullptr, 1, 2, true);
  zoom().addSecondTablePoint(nullptr, 1, 2, true);
}

} // namespace
