/*
 * Turns small spline paths into evenly spaced polylines and compares points, lengths, lookups by
 * progress, searches for a position, saved forms and debug drawing with values worked out by hand.
 * Control points go in first and segmentPath() then builds the polyline behind lengths, lookups
 * and searches, which is why the builder helpers end with that call. Searches report progress as a
 * point index, possibly fractional, divided by the point count. Tests that write files or use the
 * Shapes singleton run in fixtures that clear up after them.
 */
#include "generic/KGraphicTestFixture.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "data/BinaryFile.h"
#include "shell/CheatAccess.h"
#include "maths/Colour.h"
#include "data/DebugLog.h"
#include "animation/Path.h"
#include "data/Paths.h"
#include "graphics/Shapes.h"
#include "graphics/ViewTransform.h"
#include "data/XmlDocument.h"
#include "data/XmlElement.h"

using PGUI::Path;
using PGUI::SplinePoint;

namespace {

// Handles are offsets from the point and not positions: a point at x 30 with inX -10 has its
// control point at x 20.
SplinePoint sp(double x, double y, double inX = 0, double inY = 0, double outX = 0,
               double outY = 0) {
  return SplinePoint(Point2D(x, y), Point2D(inX, inY), Point2D(outX, outY));
}

// Straight pieces travelled at uniform speed: each handle a third of the way
// along its edge.
Path polyline(const std::vector<Point2D> &corners) {
  Path path;
  // Control points at the thirds of an edge make the cubic linear in its parameter. The first
  // point has no incoming edge and the last no outgoing one, so those two handles stay zero.
  for (size_t k = 0; k < corners.size(); k++) {
    SplinePoint p(corners[k], Point2D(), Point2D());
    if (k > 0)
      p.coefIn = Point2D((corners[k - 1].x - corners[k].x) / 3, (corners[k - 1].y - corners[k].y) / 3);
    if (k + 1 < corners.size())
      p.coefOut = Point2D((corners[k + 1].x - corners[k].x) / 3, (corners[k + 1].y - corners[k].y) / 3);
    path.addPoint(p);
  }
  path.segmentPath();
  return path;
}

// The 300-unit straight line at uniform speed: 101 points 3.005 apart but
// for the evened-out end.
Path uniformLine() { return polyline({Point2D(0, 0), Point2D(300, 0)}); }

// The same line with zero handles: slow at both ends.
Path zeroHandleLine() {
  // Here x follows 300 (3t^2 - 2t^3), whose speed is 0 at both t = 0 and t = 1.
  Path path;
  path.addPoint(sp(0, 0));
  path.addPoint(sp(300, 0));
  path.segmentPath();
  return path;
}

// A closed loop of four Bezier quarter circles, its last point on its first.
Path closedCircle(double radius) {
  // The factor is the usual handle length for a quarter of a unit circle. The radius of 47.75 used
  // below gives a circumference of about 300, close to the length of the straight line.
  const double k = 0.5522847498 * radius;
  Path path;
  path.addPoint(sp(radius, 0, 0, k, 0, -k));
  path.addPoint(sp(0, -radius, k, 0, -k, 0));
  path.addPoint(sp(-radius, 0, 0, -k, 0, k));
  path.addPoint(sp(0, radius, -k, 0, k, 0));
  path.addPoint(sp(radius, 0, 0, k, 0, -k));
  path.segmentPath();
  return path;
}

// The index may run from 0 to the polyline's point count minus 2, since the point after it is read
// too.
double gap(const Path &path, int index) {
  const std::vector<Point2D> &s = path.getSegmentedPoints();
  return std::hypot(s[index + 1].x - s[index].x, s[index + 1].y - s[index].y);
}

// Keeps the debug log and the shape drawer's files in a folder of the test.
class PathTest : public ::testing::Test {
protected:
  void SetUp() override {
    // mkdtemp writes the unique name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/path_testXXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    setenv("XDG_DATA_HOME", dir.c_str(), 1);
  }
  void TearDown() override {
    // The cheat object a test registers is a local of its body, so the pointer is withdrawn before
    // the rest of the teardown runs. The folder goes last, once the singletons that may keep files
    // in it are gone.
    PGUI::setCheats(nullptr);
    Shapes::deleteInstance();
    DebugLog::deleteInstance();
    Paths::deleteInstance();
    std::system(("rm -rf '" + dir + "'").c_str());
  }
  std::string dir;
};

// The whole part of t picks the curve and the fraction runs along it: 1.5 is the middle of the
// second one, where y is (0 + 3 x 30 + 3 x 30 + 60) / 8 = 30. With three points t is held to 0..2,
// and NaN counts as 0. A value like 1e300 fits no integer, so it has to be limited before it is
// converted to an index.
TEST(PathEvaluate, BezierPointsAndParameterClamping) {
  Path path;
  path.addPoint(sp(0, 0, 0, 0, 10, 0));
  path.addPoint(sp(30, 0, -10, 0, 0, 30));
  path.addPoint(sp(30, 60, 0, -30, 0, 0));
  struct Case {
    double t, x, y;
  } cases[] = {
      {0.0, 0, 0},    {0.5, 15, 0},  {1.0, 30, 0},  {1.5, 30, 30},  {2.0, 30, 60},
      {-1.0, 0, 0},   {7.0, 30, 60}, {2.5, 30, 60}, {0.25, 7.5, 0}, {std::nan(""), 0, 0},
      {1e300, 30, 60}, {-1e300, 0, 0},
  };
  for (const Case &c : cases) {
    Point2D out;
    path.evaluate(c.t, out);
    EXPECT_NEAR(out.x, c.x, 1e-9) << "t " << c.t;
    EXPECT_NEAR(out.y, c.y, 1e-9) << "t " << c.t;
  }
}

TEST(PathSegment, UniformLineHasEvenGapsAndAnEvenedOutEnd) {
  Path path;
  path.addPoint(sp(0, 0, 0, 0, 10, 0));
  path.addPoint(sp(30, 0, -10, 0, 0, 0));
  path.segmentPath();
  // Ten steps of 3.005 make 30.05, which is 0.05 more than the line has. The last five gaps give
  // up 0.01 each and measure 2.995, while getLength() still reports 30.05.
  const double expected[] = {0, 3.005, 6.01, 9.015, 12.02, 15.025, 18.02, 21.015, 24.01, 27.005, 30};
  ASSERT_EQ(path.getSegmentedPointCount(), 11);
  for (int k = 0; k < 11; k++) {
    EXPECT_NEAR(path.getSegmentedPoints()[k].x, expected[k], 1e-3) << k;
    EXPECT_NEAR(path.getSegmentedPoints()[k].y, 0.0, 1e-12) << k;
  }
  EXPECT_NEAR(path.getLength(), 30.05, 1e-9);
}

TEST(PathSegment, ResampledLengths) {
  // Length is 3.005 per step whatever the true spacing; the middle of every
  // curve keeps to the 3..3.01 band.
  // A count of 0 is not checked exactly.
  struct Case {
    const char *name;
    Path path;
    int count;
    double length;
  } cases[] = {
      {"uniform 300", uniformLine(), 101, 300.5},
      {"zero handles 300", zeroHandleLine(), 101, 300.5},
      {"two corners", polyline({Point2D(0, 0), Point2D(60, 0), Point2D(60, 60), Point2D(0, 60)}), 0, 0},
      {"circle", closedCircle(47.75), 0, 0},
  };
  for (Case &c : cases) {
    SCOPED_TRACE(c.name);
    int count = c.path.getSegmentedPointCount();
    if (c.count) {
      ASSERT_EQ(count, c.count);
      EXPECT_NEAR(c.path.getLength(), c.length, 1e-9);
    }
    EXPECT_NEAR(c.path.getLength(), 3.005 * (count - 1), 1e-9);
    // The first gap and the last five are left out, because the start can miss the band and the
    // end is evened out. With 101 points, gaps 1 to 94 are checked and 95 to 99 are not.
    for (int k = 1; k < count - 6; k++) {
      EXPECT_GE(gap(c.path, k), 3.0) << k;
      EXPECT_LE(gap(c.path, k), 3.01) << k;
    }
  }
}

TEST(PathSegment, ZeroHandlesMissTheBandAtTheStartAndShrinkAtTheEnd) {
  Path path = zeroHandleLine();
  ASSERT_EQ(path.getSegmentedPointCount(), 101);
  EXPECT_NEAR(gap(path, 0), 4.65, 0.01);
  const double lastGaps[] = {4.50, 3.60, 2.64, 1.63, 0.55};
  for (int k = 0; k < 5; k++)
    EXPECT_NEAR(gap(path, 95 + k), lastGaps[k], 0.01) << k;
  // Compared exactly, because the evened-out end must finish on the control point itself and not
  // merely near it.
  EXPECT_EQ(path.getSegmentedPoints().back().x, 300.0);
}

// maxCount is an upper bound: what matters is that segmentation stops on zero-length, NaN and
// infinite input. Fewer than two control points give no polyline and length 0, while two or more
// give at least two polyline points.
TEST(PathSegment, DegeneratePathsEndAndStayInsideTheirPoints) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char *name;
    std::vector<SplinePoint> points;
    int maxCount;
  } cases[] = {
      {"empty", {}, 0},
      {"one point", {sp(5, 5, 1, 1, 2, 2)}, 0},
      {"two equal points", {sp(5, 5), sp(5, 5)}, 2},
      {"standing first segment", {sp(5, 5), sp(5, 5), sp(35, 5, -10, 0)}, 14},
      {"not a number", {sp(nan, 0), sp(30, nan)}, 3},
      {"infinite", {sp(0, 0), sp(inf, 0)}, 3},
      {"short", {sp(0, 0, 0, 0, 1, 0), sp(4, 0, -1, 0)}, 3},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Path path;
    for (const SplinePoint &p : c.points)
      path.addPoint(p);
    path.segmentPath();
    int n = path.getSegmentedPointCount();
    EXPECT_LE(n, c.maxCount);
    if (c.points.size() >= 2) {
      ASSERT_GE(n, 2);
      EXPECT_EQ(path.getLength(), 3.005 * (n - 1));
      // The first point stays the start of the curve.
      Point2D start;
      path.evaluate(0, start);
      // NaN is unequal even to itself, so a start that is not finite is left out of the
      // comparison.
      if (std::isfinite(start.x)) {
        EXPECT_EQ(path.getSegmentedPoints()[0].x, start.x);
      }
    } else {
      EXPECT_EQ(path.getLength(), 0.0);
    }
    // Lookups and searches answer without reading outside the polyline.
    for (double p : {-1.0, 0.0, 0.5, 1.0, 1.5, nan})
      (void)path.getPointAt(p), (void)path.getAngleAt(p);
    for (bool looped : {false, true}) {
      // -7 lies outside the allowed range, so the check fails if the search leaves progress
      // unwritten. A NaN result fails too, as both comparisons are then false.
      double progress = -7;
      path.findProgressCoarse(Point2D(3, 4), looped, 4, progress);
      EXPECT_TRUE(progress >= 0.0 && progress <= 1.0) << progress;
      (void)path.findProgress(Point2D(3, 4), looped, 0, nan);
    }
  }
}

TEST(PathSegment, ShortCurveKeepsItsStartAndEnd) {
  Path path;
  path.addPoint(sp(0, 0, 0, 0, 2, 0));
  path.addPoint(sp(7, 0, -2, 0));
  path.segmentPath();
  const std::vector<Point2D> &s = path.getSegmentedPoints();
  ASSERT_GE(s.size(), 2u);
  EXPECT_EQ(s.front().x, 0.0);
  EXPECT_EQ(s.back().x, 7.0);
  // Strictly rising x also rules out a repeated point near the end of so short a polyline.
  for (size_t k = 1; k < s.size(); k++)
    EXPECT_GT(s[k].x, s[k - 1].x);
}

TEST_F(PathTest, AbsurdlyLongCurveIsCutInsteadOfFillingMemory) {
  // At 3.005 per step this line would need about 3.3e11 points. The polyline is cut at about 2^20
  // of them, yet its last point is still the true end of the curve.
  Path path = polyline({Point2D(0, 0), Point2D(1e12, 0)});
  EXPECT_LE(path.getSegmentedPointCount(), (1 << 20) + 1);
  EXPECT_EQ(path.getSegmentedPoints().back().x, 1e12);
}

// Changing a control point leaves the polyline as it was until refresh() rebuilds it. setPoint()
// ignores an index outside the list, including the count itself, so it cannot append; getPoint()
// answers such an index with a zero point.
TEST(PathPoints, ControlPointAccessAndStaleness) {
  Path path;
  path.addPoint(sp(0, 0));
  path.addPoint(sp(30, 0));
  EXPECT_EQ(path.getPointCount(), 2);
  EXPECT_EQ(path.getSegmentedPointCount(), 0);
  path.segmentPath();
  int before = path.getSegmentedPointCount();
  path.setPoint(1, sp(90, 0));
  EXPECT_EQ(path.getPoint(1).pos.x, 90.0);
  EXPECT_EQ(path.getSegmentedPointCount(), before);
  path.refresh();
  EXPECT_GT(path.getSegmentedPointCount(), before);
  path.setPoint(2, sp(1, 1));
  path.setPoint(-1, sp(1, 1));
  EXPECT_EQ(path.getPointCount(), 2);
  EXPECT_EQ(path.getPoint(5).pos.x, 0.0);

  Path copy(path);
  EXPECT_EQ(copy.getPointCount(), 2);
  EXPECT_EQ(copy.getSegmentedPointCount(), path.getSegmentedPointCount());
  EXPECT_EQ(copy.getLength(), path.getLength());
}

TEST(PathLookup, PointsAndAnglesAlongThePolyline) {
  Path line = uniformLine();
  const Point2D last = line.getSegmentedPoints().back();
  struct Case {
    double progress, x;
  } cases[] = {
      {0.0, 0.0}, {0.1, 30.05}, {0.015, 4.5075}, {1.0, last.x}, {1.5, last.x}, {-0.5, 0.0},
  };
  for (const Case &c : cases) {
    Point2D p = line.getPointAt(c.progress);
    EXPECT_NEAR(p.x, c.x, 1e-9) << c.progress;
    EXPECT_EQ(p.y, 0.0);
  }

  // Angles are in degrees and turn towards negative y, so a line to (0, -300) reads 90. A progress
  // outside 0..1 gives the angle at the nearer end.
  struct AngleCase {
    Point2D to;
    double progress, degrees;
  } angles[] = {
      {Point2D(300, 0), 0.5, 0.0},    {Point2D(0, -300), 0.5, 90.0}, {Point2D(-300, 0), 1.0, 180.0},
      {Point2D(0, 300), 0.0, -90.0},  {Point2D(0, 300), -2.0, -90.0}, {Point2D(300, -300), 0.3, 45.0},
  };
  for (const AngleCase &c : angles) {
    Path path = polyline({Point2D(0, 0), c.to});
    // Compared as directions: 180 and -180 are the same.
    double got = path.getAngleAt(c.progress) * M_PI / 180, want = c.degrees * M_PI / 180;
    // Cosine and sine are both needed: the cosine alone is the same for 90 and -90.
    EXPECT_NEAR(std::cos(got), std::cos(want), 1e-9) << c.to.x << "," << c.to.y;
    EXPECT_NEAR(std::sin(got), std::sin(want), 1e-9) << c.to.x << "," << c.to.y;
  }

  // A lone point has no polyline but still answers with its own position and angle 0. An empty
  // path answers with the origin.
  Path single;
  single.addPoint(sp(4, 5));
  single.segmentPath();
  EXPECT_EQ(single.getPointAt(0.5).x, 4.0);
  EXPECT_EQ(single.getAngleAt(0.5), 0.0);
  EXPECT_EQ(Path().getPointAt(0.5).x, 0.0);
}

// Hint 0.5 of 101 points is index 50.5, and x 140 lies at index 46.6 behind it, so the hint comes
// back. With hint 0.49502, point 50 gives 50 / 101 = 0.49505, which is larger and wins. Ahead of
// the hint the result is a fractional index, 160 / 3.005 = 53.24, and the 3 units of sideways
// distance do not change it.
TEST(PathSearch, NearSearchOnAnOpenLine) {
  Path line = uniformLine();
  const int n = line.getSegmentedPointCount();
  ASSERT_EQ(n, 101);
  struct Case {
    const char *name;
    Point2D position;
    double hint;
    bool found;
    double progress;
  } cases[] = {
      // Behind the hint's point: never less than the hint.
      {"behind, hint wins", Point2D(140, 0), 0.5, true, 0.5},
      {"behind, index wins", Point2D(140, 0), 0.49502, true, 50.0 / 101},
      {"ahead", Point2D(160, 3), 0.5, true, 160 / 3.005 / 101},
      {"beyond the end", Point2D(400, 0), 0.9, true, 100.0 / 101},
      {"too far off the line", Point2D(150, 500), 0.5, false, 0},
      {"too many points ahead", Point2D(200, 0), 0.1, false, 0},
      // More than 200 away but the backward walk gets near: no hint rule.
      {"walk back", Point2D(40, 0), 0.9, true, 69.0 / 101},
      {"too far back", Point2D(0, 0), 0.9, false, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    double progress = -1;
    ASSERT_EQ(line.findProgressNear(c.position, false, c.hint, progress), c.found);
    if (c.found) {
      EXPECT_NEAR(progress, c.progress, 1e-6);
    }
  }
}

TEST(PathSearch, LoopedSearchWrapsPastTheStart) {
  Path loop = closedCircle(47.75);
  const int n = loop.getSegmentedPointCount();
  ASSERT_GT(n, 60);
  const std::vector<Point2D> &s = loop.getSegmentedPoints();
  EXPECT_NEAR(s.back().x, s.front().x, 1e-9);
  EXPECT_NEAR(s.back().y, s.front().y, 1e-9);
  Point2D between((s[1].x + s[2].x) / 2, (s[1].y + s[2].y) / 2);

  double progress = -1;
  // From hint 0.95 the walk crosses the closing point to the start of the loop. The target lies
  // midway between points 1 and 2, hence 1.5 / n.
  ASSERT_TRUE(loop.findProgressNear(between, true, 0.95, progress));
  EXPECT_NEAR(progress, 1.5 / n, 1e-6);

  // Followed open, the walk stops at the end instead.
  ASSERT_TRUE(loop.findProgressNear(between, false, 0.95, progress));
  EXPECT_NEAR(progress, (n - 1.0) / n, 1e-12);
  // Just behind the start on the looped path the hint is kept.
  Point2D nearEnd((s[n - 3].x + s[n - 2].x) / 2, (s[n - 3].y + s[n - 2].y) / 2);
  // The target's own progress is (n - 2.5) / n, about 0.975 for some 100 points. That is less than
  // the hint, so the hint is returned.
  ASSERT_TRUE(loop.findProgressNear(nearEnd, true, 0.999, progress));
  EXPECT_NEAR(progress, 0.999, 1e-12);
  // findProgress takes the local answer when there is one.
  EXPECT_NEAR(loop.findProgress(between, true, 8, 0.95), 1.5 / n, 1e-6);
}

TEST(PathSearch, CoarseSearchOverTheWholeLine) {
  Path line = uniformLine();
  struct Case {
    Point2D position;
    double progress;
  } cases[] = {
      {Point2D(200, 0), 200 / 3.005 / 101},
      {Point2D(200, 40), 200 / 3.005 / 101},
      {Point2D(-50, 0), 0.0},
      {Point2D(0, 0), 0.0},
      {Point2D(400, 0), 100.0 / 101},
      {Point2D(1.5025, 7), 0.5 / 101},
  };
  // The answer must not depend on the divisor, not even for 0, a negative value or one far above
  // the point count.
  for (int divisor : {-3, 0, 1, 2, 3, 8, 1000}) {
    for (const Case &c : cases) {
      double progress = -1;
      line.findProgressCoarse(c.position, false, divisor, progress);
      EXPECT_NEAR(progress, c.progress, 1e-6) << divisor << " " << c.position.x;
      EXPECT_LE(progress, 1.0);
    }
  }
  // findProgress falls back to it when the local search gives up.
  EXPECT_NEAR(line.findProgress(Point2D(200, 0), false, 8, 0.1), 200 / 3.005 / 101, 1e-6);
}

TEST(PathSearch, CoarseSearchWrapsALoopThatStopsShortOfItsStart) {
  // A square loop open by 2 units between its last point and its first.
  Path loop = polyline({Point2D(0, 0), Point2D(60, 0), Point2D(60, 60), Point2D(0, 60), Point2D(0, 2)});
  const int n = loop.getSegmentedPointCount();
  double progress = -1;
  // (0, 0.8) lies in the closing gap, 1.2 of its 2 units past the last point. That is index n - 1
  // + 0.6, so progress is 1 - 0.4 / n. Without looping this gap does not count, and the first
  // point, 0.8 away, beats the last, 1.2 away.
  loop.findProgressCoarse(Point2D(0, 0.8), true, 8, progress);
  EXPECT_NEAR(progress, 1.0 - 0.4 / n, 1e-6);
  loop.findProgressCoarse(Point2D(0, 0.8), false, 8, progress);
  EXPECT_EQ(progress, 0.0);
  loop.findProgressCoarse(Point2D(1.5025, 0), true, 8, progress);
  EXPECT_NEAR(progress, 0.5 / n, 1e-6);
}

struct DebugDrawingOn : PGUI::CheatAccess {
  bool on = true;
  bool getDebugDrawing() const override { return on; }
};

TEST_F(PathTest, CheatFlagMarksTheNearestPointOfASuccessfulNearSearch) {
  Path line = uniformLine();
  Shapes *shapes = Shapes::getInstance();
  double progress;
  ASSERT_TRUE(line.findProgressNear(Point2D(160, 3), false, 0.5, progress));
  // Shapes are queued and nothing in this test draws them, so the count shows how many searches
  // left a mark: none so far, then one with the flag on.
  EXPECT_EQ(shapes->getDelayedShapeCount(), 0u);

  DebugDrawingOn cheats;
  PGUI::setCheats(&cheats);
  ASSERT_TRUE(line.findProgressNear(Point2D(160, 3), false, 0.5, progress));
  EXPECT_EQ(shapes->getDelayedShapeCount(), 1u);
  // Not on the backward branch, nor on failure.
  ASSERT_TRUE(line.findProgressNear(Point2D(40, 0), false, 0.9, progress));
  EXPECT_FALSE(line.findProgressNear(Point2D(150, 500), false, 0.5, progress));
  EXPECT_EQ(shapes->getDelayedShapeCount(), 1u);
  // The flag is read during the search and not remembered from setCheats(), so switching it off on
  // the registered object is enough.
  cheats.on = false;
  ASSERT_TRUE(line.findProgressNear(Point2D(160, 3), false, 0.5, progress));
  EXPECT_EQ(shapes->getDelayedShapeCount(), 1u);
}

TEST_F(PathTest, BinaryFormRoundTripsAndAppends) {
  Path path;
  path.addPoint(sp(1, 2, 3, 4, 5, 6));
  path.addPoint(sp(60, -7.25, -8, 9, 10, -11));
  BinaryFile out;
  ASSERT_TRUE(out.openForWrite(dir + "/path.bin"));
  path.writeBinary(out);
  // This integer behind the path shows that readBinary() consumes just what writeBinary() wrote; a
  // value more or less would shift it.
  out.writeInt(77);
  ASSERT_TRUE(out.close());

  Path read;
  // A point that is already present stays first, so the two points read from the file land at
  // indexes 1 and 2.
  read.addPoint(sp(-1, -1));
  BinaryFile in;
  ASSERT_TRUE(in.openForRead(dir + "/path.bin"));
  read.readBinary(in);
  EXPECT_EQ(in.readInt(), 77);
  EXPECT_TRUE(in.ok());
  ASSERT_EQ(read.getPointCount(), 3);
  const double expected[] = {60, -7.25, -8, 9, 10, -11};
  SplinePoint p = read.getPoint(2);
  const double got[] = {p.pos.x, p.pos.y, p.coefIn.x, p.coefIn.y, p.coefOut.x, p.coefOut.y};
  for (int k = 0; k < 6; k++)
    EXPECT_EQ(got[k], expected[k]) << k;
  EXPECT_EQ(read.getPoint(1).coefOut.y, 6.0);
  EXPECT_GT(read.getSegmentedPointCount(), 0);
}

// A record is six doubles, 48 bytes. A count that the file cannot back fails the file and leaves
// the path empty: 3 with two records present gives no points, not two. Zero is a valid count and
// no failure.
TEST_F(PathTest, BinaryCountIsBoundedByTheRecord) {
  struct Case {
    const char *name;
    int count;
    int records;
    bool ok;
  } cases[] = {
      {"zero", 0, 0, true},
      {"negative", -1, 1, false},
      {"more than the file holds", 1000000000, 1, false},
      {"one short", 3, 2, false},
      {"exact", 2, 2, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    std::string file = dir + "/count.bin";
    BinaryFile out;
    ASSERT_TRUE(out.openForWrite(file));
    out.writeInt(c.count);
    for (int k = 0; k < 6 * c.records; k++)
      out.writeDouble(k);
    ASSERT_TRUE(out.close());
    Path path;
    BinaryFile in;
    ASSERT_TRUE(in.openForRead(file));
    path.readBinary(in);
    EXPECT_EQ(in.ok(), c.ok);
    EXPECT_EQ(path.getPointCount(), c.ok ? c.count : 0);
  }
}

// Children with another name are skipped, and the absent coefoutx reads as 0. Reading also builds
// the polyline, so no segmentPath() call follows.
TEST(PathXml, ReadsPointsWithMissingAttributesAsZero) {
  XmlDocument doc;
  doc.parse("<path><point x=\"1\" y=\"2\" coefinx=\"3\" coefiny=\"4\" coefoutx=\"5\" coefouty=\"6\"/>"
            "<other x=\"99\"/>"
            "<point x=\"40\" y=\"2\" coefinx=\"-3\" coefiny=\"4\" coefouty=\"6\"/></path>");
  XmlElement root = doc.getRoot();
  // A cursor left behind by an earlier reader is reset.
  root.nextChild("point");
  root.nextChild("point");
  Path path;
  path.readXml(root);
  ASSERT_EQ(path.getPointCount(), 2);
  EXPECT_EQ(path.getPoint(0).coefOut.x, 5.0);
  EXPECT_EQ(path.getPoint(1).pos.x, 40.0);
  EXPECT_EQ(path.getPoint(1).coefIn.x, -3.0);
  EXPECT_EQ(path.getPoint(1).coefOut.x, 0.0);
  EXPECT_EQ(path.getPoint(1).coefOut.y, 6.0);
  EXPECT_GT(path.getSegmentedPointCount(), 0);
}

TEST(PathXml, WritesOnePointChildEachInFixedNotation) {
  Path path;
  path.addPoint(sp(1.5, -2, 0.25, 0, 3, 4));
  path.addPoint(sp(10, 20));
  XmlElement root("level");
  path.writeXml(root);
  XmlDocument doc;
  doc.setRoot(root);
  XmlElement saved = doc.getRoot();
  XmlElement first = saved.nextChild("point");
  ASSERT_TRUE(first.isValid());
  std::string text;
  struct Case {
    const char *name, *value;
  } cases[] = {{"x", "1.500000"},      {"y", "-2.000000"},      {"coefinx", "0.250000"},
               {"coefiny", "0.000000"}, {"coefoutx", "3.000000"}, {"coefouty", "4.000000"}};
  for (const Case &c : cases) {
    // getString() returns 0 on success. The text is compared and not the number, because the six
    // fixed decimals are part of what is checked.
    ASSERT_EQ(first.getString(c.name, text), 0) << c.name;
    EXPECT_EQ(text, c.value) << c.name;
  }
  EXPECT_TRUE(saved.nextChild("point").isValid());
  EXPECT_FALSE(saved.nextChild("point").isValid());

  saved.resetChildCursor();
  Path read;
  read.readXml(saved);
  ASSERT_EQ(read.getPointCount(), 2);
  EXPECT_EQ(read.getPoint(0).coefIn.x, 0.25);
  EXPECT_EQ(read.getPoint(1).pos.y, 20.0);
}

// Positions and handles are both scaled: x 1 prints as 4 and the handle 0.5 as 2. The point
// variable is declared once for the whole listing, so it appears even for an empty path.
TEST(PathCode, PrintsEveryValueTimesFour) {
  Path path;
  path.addPoint(sp(1, 2, 0, 0, 0.5, 0));
  EXPECT_EQ(path.writeCode(), "PGUI::Path* path = new PGUI::Path( ) ;\n"
                              "PGUI::SplinePoint point;\n"
                              "point.coefIn.x = 0.000000;\n"
                              "point.coefIn.y = 0.000000;\n"
                              "point.coefOut.x = 2.000000;\n"
                              "point.coefOut.y = 0.000000;\n"
                              "point.pos.x = 4.000000;\n"
                              "point.pos.y = 8.000000;\n"
                              "path->addPoint( point );\n"
                              "path->segmentPath( ) ;");
  EXPECT_EQ(Path().writeCode(), "PGUI::Path* path = new PGUI::Path( ) ;\n"
                                "PGUI::SplinePoint point;\n"
                                "path->segmentPath( ) ;");
}

using namespace graphictest;

class PathDrawTest : public PictureFixture {
protected:
  void SetUp() override {
    // dir belongs to the base fixture, so the base has to be set up before dir is read, and for
    // the same reason it is torn down last.
    PictureFixture::SetUp();
    setenv("XDG_DATA_HOME", dir.c_str(), 1);
  }
  void TearDown() override {
    Shapes::deleteInstance();
    DebugLog::deleteInstance();
    Paths::deleteInstance();
    PictureFixture::TearDown();
  }
};

TEST_F(PathDrawTest, DebugDrawingShowsPointsHandlesAndTheCurve) {
  Path path;
  path.addPoint(sp(10, 32, 0, -20, 6, 0));
  path.addPoint(sp(54, 32, -6, 0, 0, 20));
  KGraphicSDL *canvas = target(64, 64);
  ViewTransform view;
  view.set(0, 0, 64, 64, 0, 0, 64, 64);
  // Nothing has segmented this path yet; drawDebug() does it itself, as the point count checked
  // next shows.
  path.drawDebug(view, Colour(0.0f, 1.0f, 0.0f, 1.0f));
  EXPECT_GT(path.getSegmentedPointCount(), 0);
  Pixels px = read(canvas);
  // The view maps one unit to one pixel. Marker samples sit up to 3 pixels off the centres, beside
  // the handle lines and the curve that run through them: (7, 35) belongs to the point (10, 32),
  // and (7, 10) to the end of its handle at (10, 12).
  struct Case {
    int x, y;
    uint32_t colour;
  } cases[] = {
      {7, 35, RED},   {57, 29, RED},   {7, 10, BLUE},   {19, 29, BLUE}, {45, 29, BLUE},
      {57, 55, BLUE}, {32, 32, GREEN}, {25, 32, GREEN}, {32, 10, CLEAR}, {32, 45, CLEAR},
  };
  for (const Case &c : cases)
    EXPECT_EQ(px.at(c.x, c.y), c.colour) << c.x << "," << c.y;
  // The handle lines are grey.
  uint32_t grey = px.at(10, 22);
  EXPECT_EQ(alphaOf(grey), 255);
  EXPECT_NEAR(redOf(grey), 128, 2);
  EXPECT_EQ(redOf(grey), greenOf(grey));
  EXPECT_EQ(redOf(grey), blueOf(grey));
}

TEST_F(PathDrawTest, DebugDrawingOfAPathWithoutCurveDrawsOnlyItsPoint) {
  Path path;
  path.addPoint(sp(32, 32));
  KGraphicSDL *canvas = target(64, 64);
  ViewTransform view;
  view.set(0, 0, 64, 64, 0, 0, 64, 64);
  path.drawDebug(view, Colour(0.0f, 1.0f, 0.0f, 1.0f));
  Pixels px = read(canvas);
  // Both handles are zero, so their blue markers lie on the point's red one and cover it.
  EXPECT_EQ(px.at(32, 32), BLUE);
  EXPECT_EQ(px.at(20, 20), CLEAR);
}

} // namespace
