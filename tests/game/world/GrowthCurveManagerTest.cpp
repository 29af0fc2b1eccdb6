/*
 * Checks growth curves from the bottom up: the value at a point, the growth solved from a curve,
 * and the file that curves are loaded from. The solver tests build their curves in memory with
 * makeCurve and call the manager's static functions, so they need no file. The tests on
 * CurveFolderTest work in a folder of their own, and its TearDown deletes the manager, so that the
 * next getInstance starts afresh. Where a file test needs curves, it writes m_path before it asks
 * for the manager.
 */
#include "world/GrowthCurve.h"
#include "world/GrowthCurveManager.h"

#include "game/core/CurveFileSupport.h"
#include "game/world/GrowthCurveTestSupport.h"
#include "support/LogCapture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

using namespace growthtest;

namespace {

GrowthCurve makeCurve(const std::vector<Point2D> &points) {
  GrowthCurve curve;
  for (const Point2D &p : points)
    curve.addPoint(p);
  return curve;
}

size_t countOf(const std::string &text, const std::string &part) {
  // The search resumes one character on, so overlapping matches count too: "aa" is found twice in
  // "aaa".
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++n;
  return n;
}

// Rises with area, as the levels' curves do.
const std::vector<Point2D> kRising = {{0, 5}, {100000, 2000}};
// f(x) = 100 - x up to 100.
const std::vector<Point2D> kFalling = {{0, 100}, {100, 0}};
// Jumps from 0 to 100 within a millionth just after 50: x + f(x) = 100 has
// its root inside the jump, which 20 halvings of [0.1, 100] cannot reach.
const std::vector<Point2D> kCliff = {{0, 0}, {50, 0}, {50.000001, 100}, {1000, 100}};

TEST(GrowthCurve, ValueIsClampedAtBothEndsAndLinearBetween) {
  // Rising, level and falling segments in one curve. At 50 the value is 5 + 0.5 * 20 = 15, at 250
  // it is 25 - 0.5 * 25 = 12.5.
  const std::vector<Point2D> hill = {{0, 5}, {100, 25}, {200, 25}, {300, 0}};
  struct Case {
    const char *what;
    std::vector<Point2D> points;
    double x;
    double expected;
  } cases[] = {
      {"below the first point", hill, -50, 5},
      {"on the first point", hill, 0, 5},
      {"inside the first segment", hill, 50, 15},
      {"on an inner point", hill, 100, 25},
      {"on an inner point where the curve turns", hill, 200, 25},
      {"inside a falling segment", hill, 250, 12.5},
      {"on the last point", hill, 300, 0},
      {"past the last point", hill, 1e9, 0},
      {"one point, below it", {{10, 7}}, -1, 7},
      {"one point, on it", {{10, 7}}, 10, 7},
      {"one point, above it", {{10, 7}}, 11, 7},
      {"no points", {}, 50, 0},
  };
  for (const Case &c : cases) {
    GrowthCurve curve = makeCurve(c.points);
    EXPECT_DOUBLE_EQ(curve.valueAt(c.x), c.expected) << c.what;
    EXPECT_DOUBLE_EQ(GrowthCurveManager::valueAt(&curve, c.x), c.expected) << c.what;
  }
  EXPECT_DOUBLE_EQ(GrowthCurveManager::valueAt(nullptr, 3), 0.0) << "no curve at all";
}

TEST(GrowthCurveSolver, SmallTotalsEmptyCurvesAndEarlyReturns) {
  // The rule for an empty curve goes before the one for totals up to 1, as a total of 0.5 shows:
  // it gives 1 with the empty curve and 0.1 with the others. That 0.1 ignores the scale, while the
  // early return on the falling curve includes it: 2 * f(0.1) = 2 * 99.9 = 199.8.
  GrowthCurve rising = makeCurve(kRising);
  GrowthCurve falling = makeCurve(kFalling);
  GrowthCurve empty;
  struct Case {
    const char *what;
    const GrowthCurve *curve;
    double total, scale, expected;
  } cases[] = {
      {"a total of 1 applies 0.1", &rising, 1.0, 1.0, 0.1},
      {"a total below 1 applies 0.1", &rising, 0.5, 3.0, 0.1},
      {"also on a falling curve", &falling, 0.5, 1.0, 0.1},
      {"an empty curve applies 1", &empty, 5000.0, 1.0, 1.0},
      {"an empty curve before the small-total rule", &empty, 0.5, 1.0, 1.0},
      {"no curve is an empty one", nullptr, 5000.0, 1.0, 1.0},
      {"no strength applies nothing", &rising, 5000.0, 0.0, 0.0},
      // lo = 50 - f(50) = 0, raised to 0.1; 0.1 + f(0.1) > 50 returns f(0.1).
      {"a falling curve returns before bisecting", &falling, 50.0, 1.0, 99.9},
      {"with strength", &falling, 50.0, 2.0, 199.8},
  };
  for (const Case &c : cases)
    EXPECT_NEAR(GrowthCurveManager::solveGrowth(c.curve, c.total, c.scale), c.expected, 1e-9) << c.what;
}

class GrowthCurveSolverLog : public CurveFolderTest {};

TEST_F(GrowthCurveSolverLog, BisectionMeetsTheCurveWithinATenthOfAPercent) {
  GrowthCurve rising = makeCurve(kRising);
  struct Case {
    double total, scale;
  } cases[] = {{2, 1}, {1000, 1}, {10000, 1}, {50000, 3}, {90000, 0.5}, {20000, 12}, {250000, 1}};
  // For 1000 at scale 1 the curve is 5 + 0.01995 y, so y is about 975.5 and m about 24.5. A total
  // of 2 returns before bisecting: m = f(0.1) = 5.002 leaves y = -3.002, where the curve is
  // clamped to 5, and the sum of 1.998 is still within 0.003 of the total. At 250000 the root lies
  // past the last point, where the growth is 2000.
  for (const Case &c : cases) {
    double m = GrowthCurveManager::solveGrowth(&rising, c.total, c.scale);
    // The entity keeps y = total - m, and y + k f(y) should come back to
    // the total. The solver's own tolerance is on its midpoint, which lies
    // within 0.1 % of y; the curve's slope (< 0.02) adds little to that.
    double y = c.total - m;
    EXPECT_GT(m, 0.0) << c.total;
    // Scale 12 needs the most room: the slope adds 12 * 0.01995 = 0.24, which turns 0.1 % of y
    // into about 0.124 %, inside the 0.15 % allowed.
    EXPECT_NEAR(y + c.scale * rising.valueAt(y), c.total, 0.0015 * c.total) << c.total << " " << c.scale;
  }
  EXPECT_EQ(countOf(debugLog(), "maxIteration reached"), 0u) << debugLog();
}

TEST_F(GrowthCurveSolverLog, TwentyRoundsWithoutConvergingAreLogged) {
  GrowthCurve cliff = makeCurve(kCliff);
  // The root is just past y = 50, but 20 halvings leave an interval of 99.9 / 2^20, about 0.0001,
  // nearly a hundred times wider than the jump. The curve is flat on both sides of it, so the last
  // estimate is exactly 0 or 100 and not near the true 50.
  double m = GrowthCurveManager::solveGrowth(&cliff, 100.0, 1.0);
  EXPECT_TRUE(m == 0.0 || m == 100.0) << "the last round's estimate, on one side of the jump: " << m;
  EXPECT_EQ(countOf(debugLog(), "maxIteration reached\n"), 1u) << debugLog();
  GrowthCurveManager::solveGrowth(&cliff, 100.0, 1.0);
  EXPECT_EQ(countOf(debugLog(), "maxIteration reached\n"), 2u) << "once per call";
}

class GrowthCurveFile : public CurveFolderTest {
protected:
  std::string readBytes() const {
    std::ifstream in(m_path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  // Binary mode keeps the offsets true on platforms that translate line ends, and truncation keeps
  // the tail of a longer case out of a shorter one.
  void writeBytes(const std::string &bytes) const {
    std::ofstream out(m_path, std::ios::binary | std::ios::trunc);
    out << bytes;
  }
};

TEST_F(GrowthCurveFile, MissingFileGivesNoCurvesAndNoLogLine) {
  LogCapture log;
  GrowthCurveManager *m = GrowthCurveManager::getInstance();
  EXPECT_EQ(m->find("demo_office_1"), nullptr);
  EXPECT_EQ(m->find(""), nullptr);
  // A missing file is an ordinary state and not damage: loadFile returns false but logs nothing.
  EXPECT_FALSE(m->loadFile(m_dir + "/nothing.bin"));
  EXPECT_EQ(m->find("demo_office_1"), nullptr);
  EXPECT_TRUE(log.lines.empty()) << log.lines.front();
}

TEST_F(GrowthCurveFile, FirstUseReadsTheAssetFolderAndTheLaterNamesakeWins) {
  ASSERT_TRUE(writeCurveFile(m_path, {{"level_a", {{0, 1}, {10, 11}}},
                                      {"level_b", {{0, 5}}},
                                      {"level_a", {{0, 100}, {10, 200}}},
                                      {"flat", {}}}));
  GrowthCurveManager *m = GrowthCurveManager::getInstance();
  GrowthCurve *a = m->find("level_a");
  ASSERT_NE(a, nullptr);
  ASSERT_EQ(a->getPoints().size(), 2u);
  // Halfway between 100 and 200; the earlier namesake would give 6.
  EXPECT_DOUBLE_EQ(a->valueAt(5), 150.0) << "the later curve of the name";
  ASSERT_NE(m->find("level_b"), nullptr);
  EXPECT_DOUBLE_EQ(m->find("level_b")->valueAt(-3), 5.0);
  ASSERT_NE(m->find("flat"), nullptr) << "a curve without points is still a curve";
  EXPECT_TRUE(m->find("flat")->isEmpty());
  EXPECT_EQ(m->find("Level_a"), nullptr) << "names compare exactly";
  EXPECT_EQ(m->find("level_"), nullptr);
  EXPECT_EQ(GrowthCurveManager::getInstance(), m) << "one instance, read once";
}

TEST_F(GrowthCurveFile, CountsOfZeroOrLessGiveNoCurvesOrAnEmptyCurve) {
  struct Case {
    const char *what;
    int32_t curveCount;
    int32_t pointCount;
    bool curveKept;
  } cases[] = {
      {"no curves", 0, 1, false},
      {"negative curve count", -3, 1, false},
      {"no points", 1, 0, true},
      {"negative point count", 1, -7, true},
  };
  for (const Case &c : cases) {
    BinaryFile f;
    ASSERT_TRUE(f.openForWrite(m_path));
    f.writeInt(c.curveCount);
    f.writeString("level_a");
    f.writeInt(c.pointCount);
    ASSERT_TRUE(f.close());
    GrowthCurveManager *m = GrowthCurveManager::getInstance();
    // The manager lives on through the loop and getInstance reads the folder once, so the file of
    // each case has to be loaded explicitly.
    m->loadFile(m_path);
    GrowthCurve *a = m->find("level_a");
    EXPECT_EQ(a != nullptr, c.curveKept) << c.what;
    if (a) {
      EXPECT_TRUE(a->isEmpty()) << c.what;
    }
  }
}

TEST_F(GrowthCurveFile, DamagedFileKeepsTheWholeCurvesBeforeTheDamage) {
  ASSERT_TRUE(writeCurveFile(m_path, {{"first", {{0, 1}, {10, 11}}},
                                      {"second", {{0, 2}}},
                                      {"third", {{0, 3}, {5, 4}, {9, 5}}}}));
  // The size check below guards the offsets: a point takes 16 bytes and a name one byte more than
  // its letters. If the layout changed, the patches would hit other fields.
  const std::string good = readBytes();
  // Offsets: count 0; "first": length 4, name 8, points 14, data 18..49;
  // "second": length 50, name 54, points 61, data 65..80; "third": length
  // 81, name 85, points 91, data 95..142.
  ASSERT_EQ(good.size(), 143u);
  // Each patch starts from the good bytes, so damage does not pile up from case to case.
  auto withInt = [&](size_t offset, int32_t v) { return curvefile::withInt(good, offset, v); };
  struct Case {
    const char *what;
    std::string bytes;
    int kept; // how many of first, second, third survive
  } cases[] = {
      {"cut inside the last curve's points", good.substr(0, 120), 2},
      {"cut inside the last curve's name", good.substr(0, 88), 2},
      {"cut inside the first curve's points", good.substr(0, 30), 0},
      {"cut after the count", good.substr(0, 4), 0},
      {"one curve more than the file holds", withInt(0, 4), 3},
      {"curve count far beyond the file", withInt(0, 0x7fffffff), 3},
      {"point count beyond the file", withInt(61, 0x7fffffff), 1},
      {"point count beyond the file by one point", withInt(91, 4), 2},
      {"name length beyond the file", withInt(50, 0x7fffffff), 1},
      {"zero name length", withInt(81, 0), 2},
      {"empty file", "", 0},
  };
  const char *names[] = {"first", "second", "third"};
  for (const Case &c : cases) {
    writeBytes(c.bytes);
    LogCapture log;
    GrowthCurveManager *m = GrowthCurveManager::getInstance();
    EXPECT_FALSE(m->loadFile(m_path)) << c.what;
    // Curves survive as a prefix of the file. The third case keeps none after two were kept in the
    // second, which also shows that loading replaces the old set instead of adding to it.
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(m->find(names[i]) != nullptr, i < c.kept) << c.what << ": " << names[i];
    if (c.kept >= 2) {
      ASSERT_NE(m->find("second"), nullptr);
      EXPECT_DOUBLE_EQ(m->find("second")->valueAt(7), 2.0) << c.what << ": kept curves are whole";
    }
    EXPECT_TRUE(log.has("growthcurves.bin is damaged")) << c.what;
  }

  // The good file again: everything, no complaint.
  writeBytes(good);
  LogCapture log;
  EXPECT_TRUE(GrowthCurveManager::getInstance()->loadFile(m_path));
  EXPECT_NE(GrowthCurveManager::getInstance()->find("third"), nullptr);
  EXPECT_TRUE(log.lines.empty());
}

} // namespace
