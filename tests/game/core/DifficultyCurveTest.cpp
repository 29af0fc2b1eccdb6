/*
 * Checks how a difficulty curve is evaluated and how the manager reads curves from a binary file.
 * The curve tests build their points in memory and compare valueAt and levelTargets with worked
 * numbers. The file tests write two sections of named curves to a temporary folder, load them
 * through the DifficultyCurveManager singleton and look them up by name and section. A load that
 * fails leaves the manager with no curves at all, not with those of the load before.
 */
#include "core/DifficultyCurve.h"
#include "core/DifficultyCurveManager.h"

#include "data/BinaryFile.h"
#include "game/core/CurveFileSupport.h"
#include "support/LogCapture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

namespace {

DifficultyCurve makeCurve(const std::vector<Point2D> &points) {
  DifficultyCurve curve;
  for (const Point2D &p : points)
    curve.addPoint(p);
  return curve;
}

TEST(DifficultyCurve, ValueInsideAndOutsideThePoints) {
  const std::vector<Point2D> line = {{0, 0}, {1, 1000}};
  const std::vector<Point2D> bent = {{0, 0}, {0.5, 100}, {1, 1000}};
  // Worked from the bent curve: at 0.45 the first segment gives 0.45 / 0.5 x 100 = 90, at 0.75 the
  // second gives 100 + 0.5 x 900 = 550, and at 1.5 its slope of 1800 goes on to 1000 + 0.5 x 1800
  // = 1900. Where two points share an x, the value before them comes from the first and the value
  // on or after them from the last.
  struct Case {
    const char *what;
    std::vector<Point2D> points;
    double x;
    double expected;
  } cases[] = {
      {"middle", line, 0.5, 500},
      {"before the first point the first slope goes on", line, -0.1, -100},
      {"after the last point the last slope goes on", line, 1.2, 1200},
      {"on the first point", line, 0.0, 0},
      {"on the last point", line, 1.0, 1000},
      {"first segment", bent, 0.45, 90},
      {"an inner point takes the segment to its right", bent, 0.5, 100},
      {"second segment", bent, 0.75, 550},
      {"beyond a bent curve follows its last segment", bent, 1.5, 1900},
      {"one point below", {{0.3, 42}}, -10, 42},
      {"one point above", {{0.3, 42}}, 10, 42},
      {"no points", {}, 0.5, 0},
      // Equal x values: no slope to follow, no division by zero.
      {"shared x, before", {{1, 5}, {1, 9}}, 0, 5},
      {"shared x, on it", {{1, 5}, {1, 9}}, 1, 9},
      {"shared x, after", {{1, 5}, {1, 9}}, 2, 9},
      {"last two share x, inside", {{0, 0}, {1, 10}, {1, 20}}, 0.5, 5},
      {"last two share x, after", {{0, 0}, {1, 10}, {1, 20}}, 3, 20},
      {"first two share x, before", {{0, 7}, {0, 8}, {1, 18}}, -1, 7},
  };
  for (const Case &c : cases) {
    DifficultyCurve curve = makeCurve(c.points);
    double v = curve.valueAt(c.x);
    EXPECT_TRUE(std::isfinite(v)) << c.what;
    EXPECT_NEAR(v, c.expected, 1e-9) << c.what;
  }
}

TEST(DifficultyCurve, LevelTargetsReadTheCurveAtHighMiddleAndLow) {
  DifficultyCurve curve = makeCurve({{0, 0}, {1, 1000}});
  // Starting at -1 shows up a target that was never written.
  int first = -1, second = -1, third = -1;
  curve.levelTargets(0.9, 0.5, 1.0, first, second, third);
  EXPECT_EQ(first, 900);
  EXPECT_EQ(second, 760); // 0.65 * 0.9 + 0.35 * 0.5 = 0.76
  EXPECT_EQ(third, 500);

  // Half the fractions at scale 2 must give the same targets as before. As the line runs through
  // the origin, this does not tell whether the scale is applied to x or to the value.
  curve.levelTargets(0.45, 0.25, 2.0, first, second, third);
  EXPECT_EQ(first, 900);
  EXPECT_EQ(second, 760);
  EXPECT_EQ(third, 500);

  // Rounding is half up, also below zero.
  DifficultyCurve halves = makeCurve({{0, -0.5}, {1, 2.5}});
  // The ends are 2.5 and -0.5: half up makes them 3 and 0, where rounding away from zero would
  // give -1 for the second.
  halves.levelTargets(1.0, 0.0, 1.0, first, second, third);
  EXPECT_EQ(first, 3);
  EXPECT_EQ(third, 0);
}

TEST(DifficultyCurve, LevelTargetsOffTheIntRangeAreHeldAtItsEnds) {
  // The curve goes on below its first point, so the raw targets are 1e12 and -1e12. Converting
  // such a double to int is undefined in C++, so the value has to be limited first.
  DifficultyCurve steep = makeCurve({{0, 0}, {1, 1e12}});
  int first = 0, second = 0, third = 0;
  steep.levelTargets(1.0, -1.0, 1.0, first, second, third);
  EXPECT_EQ(first, INT_MAX);
  EXPECT_EQ(third, INT_MIN);

  DifficultyCurve empty;
  empty.levelTargets(1.0, 0.0, 1.0, first, second, third);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(third, 0);
}

using curvefile::CurveSpec;

// Gives each test a folder of its own for the curve file, and drops the manager afterwards so that
// loaded curves do not reach the next test.
class DifficultyCurveFileTest : public ::testing::Test {
protected:
  void SetUp() override {
    char pattern[] = "/tmp/curves_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_dir = pattern;
    m_path = m_dir + "/difficultycurves.bin";
  }
  void TearDown() override {
    DifficultyCurveManager::deleteInstance();
    std::system(("rm -rf '" + m_dir + "'").c_str());
  }

  // Sections are told apart only by their order in the file, so section 0 must be written first.
  // The file has to be closed before it is read back.
  void writeCurves(const std::vector<CurveSpec> &section0, const std::vector<CurveSpec> &section1) {
    BinaryFile f;
    ASSERT_TRUE(f.openForWrite(m_path));
    curvefile::writeSection(f, section0);
    curvefile::writeSection(f, section1);
    ASSERT_TRUE(f.close());
  }
  std::string readBytes() {
    std::ifstream in(m_path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  // Truncating matters: a damaged version is often shorter than the good file it replaces.
  void writeBytes(const std::string &bytes) {
    std::ofstream out(m_path, std::ios::binary | std::ios::trunc);
    out << bytes;
  }

  std::string m_dir;
  std::string m_path;
};

TEST_F(DifficultyCurveFileTest, ReadsBothSectionsAndTheLaterOfTwoNamesakesWins) {
  writeCurves({{"level_a", {{0, 0}, {1, 1000}}}, {"level_b", {{0, 5}}}, {"level_a", {{0, 0}, {1, 10}}}},
              {{"extra", {{0, 1}, {2, 3}}}});
  DifficultyCurveManager *m = DifficultyCurveManager::getInstance();
  ASSERT_TRUE(m->loadFile(m_path));

  DifficultyCurve *a = m->findCurve("level_a", 0);
  ASSERT_NE(a, nullptr);
  // The first level_a would give 500 here; 5 comes from the second one.
  EXPECT_DOUBLE_EQ(a->valueAt(0.5), 5.0);
  ASSERT_NE(m->findCurve("level_b", 0), nullptr);
  EXPECT_DOUBLE_EQ(m->findCurve("level_b", 0)->valueAt(9), 5.0);
  ASSERT_NE(m->findCurve("extra", 1), nullptr);
  // Halfway between (0, 1) and (2, 3).
  EXPECT_DOUBLE_EQ(m->findCurve("extra", 1)->valueAt(1), 2.0);

  EXPECT_EQ(m->findCurve("extra", 0), nullptr) << "sections are separate";
  EXPECT_EQ(m->findCurve("level_a", 1), nullptr);
  EXPECT_EQ(m->findCurve("Level_a", 0), nullptr) << "names compare exactly";
  EXPECT_EQ(m->findCurve("level_a", 2), nullptr);
  EXPECT_EQ(m->findCurve("level_a", -1), nullptr);
}

TEST_F(DifficultyCurveFileTest, MissingFileGivesNoCurves) {
  DifficultyCurveManager *m = DifficultyCurveManager::getInstance();
  EXPECT_EQ(m->findCurve("level_a", 0), nullptr) << "the asset folder of the tests holds no curve file";
  EXPECT_FALSE(m->loadFile(m_dir + "/nothing.bin"));
  EXPECT_EQ(m->findCurve("level_a", 0), nullptr);
}

TEST_F(DifficultyCurveFileTest, CorruptFileIsLoggedAndGivesNoCurves) {
  writeCurves({{"level_a", {{0, 0}, {1, 1000}}}, {"level_b", {{0, 0}, {1, 2}}}}, {{"extra", {{0, 1}}}});
  const std::string good = readBytes();
  const double nan = std::numeric_limits<double>::quiet_NaN();

  // Each call damages its own copy of the good bytes, so a case holds just one error.
  auto withInt = [&](size_t offset, int32_t v) { return curvefile::withInt(good, offset, v); };
  // Offsets: count (0), name length (4), "level_a\0" (8), point count (16).
  struct Case {
    // The first curve's two points fill bytes 20 to 51, so a cut at 30 falls inside them. The
    // second section takes 34 bytes: curve count 4, name length 4, "extra" with its end byte 6,
    // point count 4 and one point 16.
    const char *what;
    std::string bytes;
  } cases[] = {
      {"cut inside the first curve's points", good.substr(0, 30)},
      {"cut inside the second section", good.substr(0, good.size() - 3)},
      {"second section missing", good.substr(0, good.size() - 34)},
      {"negative curve count", withInt(0, -1)},
      {"curve count beyond the file", withInt(0, 1000000)},
      {"name length beyond the file", withInt(4, 0x7fffffff)},
      {"zero name length", withInt(4, 0)},
      {"negative point count", withInt(16, -5)},
      {"point count beyond the file", withInt(16, 0x10000000)},
      {"empty file", ""},
  };
  for (const Case &c : cases) {
    // The good file is loaded first in each round, so the null lookups below prove that the failed
    // load threw its curves away.
    writeBytes(good);
    LogCapture log;
    DifficultyCurveManager *m = DifficultyCurveManager::getInstance();
    ASSERT_TRUE(m->loadFile(m_path)) << "a good file first";
    writeBytes(c.bytes);
    EXPECT_FALSE(m->loadFile(m_path)) << c.what;
    EXPECT_EQ(m->findCurve("level_a", 0), nullptr) << c.what;
    EXPECT_EQ(m->findCurve("extra", 1), nullptr) << c.what;
    EXPECT_TRUE(log.has("is corrupt; no difficulty curves loaded")) << c.what;
  }

  // Here the layout is sound and only a coordinate is bad, so the values are checked as well as
  // the counts and lengths.
  writeCurves({{"level_a", {{0, 0}, {nan, 1}}}}, {});
  LogCapture log;
  EXPECT_FALSE(DifficultyCurveManager::getInstance()->loadFile(m_path)) << "a point that is not a number";
  EXPECT_TRUE(log.has("is corrupt"));
}

} // namespace
