/*
 * Drives tutorial arrows frame by frame and checks the band of vertices they lay along a path,
 * their pulse, their fade and the pixels they leave. The arrows live in a map by name:
 * createTutorialArrow adds or replaces an entry, removeTutorialArrow starts its fade-out, and
 * updateTutorialArrows moves the arrows on by one g_stepTime and drops those that have faded away.
 * Tests therefore update at least once before they read vertices. g_stepTime is a global, which
 * both fixtures save, set to 0.01 and restore.
 */
#include "gui/atlas/AtlasTestFixture.h"

#include <cmath>

#include <boost/make_shared.hpp>

#include "animation/Path.h"
#include "data/XmlElement.h"
#include "entity/water/WaterTileImages.h"
#include "graphics/ViewTransform.h"
#include "play/TutorialArrow.h"
#include "shell/Timer.h"
#include "world/ElementPath.h"

using namespace graphictest;

namespace {

using PGUI::SplinePoint;

// A path element whose curve runs straight through the points, no handles.
boost::shared_ptr<ElementPath> straightPath(const std::vector<Point2D> &points) {
  // The element takes its curve from XML, so the path is written into a holder and read back
  // through the record around it.
  PGUI::Path path;
  for (const Point2D &p : points)
    path.addPoint(SplinePoint(p, Point2D(0, 0), Point2D(0, 0)));
  XmlElement holder("path");
  path.writeXml(holder);
  XmlElement record("pathelement");
  record.addChild(holder);
  boost::shared_ptr<ElementPath> element = boost::make_shared<ElementPath>();
  element->readXml(record);
  return element;
}

boost::shared_ptr<ElementPath> rightward() {
  return straightPath({Point2D(100, 300), Point2D(700, 300)});
}

// The two corners of a pair lie equally far to either side of the path, so their midpoint is the
// point on the path and their distance is the width of the band.
Point2D mid(const TutorialArrow::Vertex &a, const TutorialArrow::Vertex &b) {
  return Point2D((a.x + b.x) / 2, (a.y + b.y) / 2);
}
double spread(const TutorialArrow::Vertex &a, const TutorialArrow::Vertex &b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

// Steps of 0.01 s.
class TutorialArrowTest : public ::testing::Test {
protected:
  double savedStep = 0.0;
  TutorialArrowMap arrows;

  void SetUp() override {
    savedStep = g_stepTime;
    g_stepTime = 0.01;
  }
  void TearDown() override {
    // The map holds plain pointers, so arrows that a test leaves behind are cleared here.
    clearTutorialArrows(arrows);
    g_stepTime = savedStep;
  }
  void frames(int count) {
    for (int i = 0; i < count; ++i)
      updateTutorialArrows(arrows);
  }
  TutorialArrow *arrow(const std::string &name) {
    auto found = arrows.find(name);
    return found == arrows.end() ? nullptr : found->second;
  }
};

// The band's pairs sit on the path at shares (i + 1) x step x pulse: the
// first one step in, the last at the pulse; the body narrows from 60 at
// the tail to 40 at the neck (segment 75), the head from 92 at its base
// (segment 76) to a point, all times the width factor.
TEST_F(TutorialArrowTest, TheBandFollowsThePathAndTapersToAPointedHead) {
  boost::shared_ptr<ElementPath> path = rightward();
  ASSERT_TRUE(createTutorialArrow(arrows, "way", path));
  frames(1);
  TutorialArrow *a = arrow("way");
  ASSERT_NE(a, nullptr);
  const std::vector<TutorialArrow::Vertex> &band = a->getBand();
  ASSERT_EQ(band.size(), 200u);
  const double pulse = a->getPulse();
  EXPECT_NEAR(pulse, 1.0 - 0.0025, 1e-12);
  EXPECT_EQ(a->getWidthFactor(), pulse);
  const PGUI::Path &curve = *path->getPath();

  struct Case {
    int segment;
    double width; // before the width factor
  } cases[] = {{0, 60.0}, {37, 40.0 + 20.0 * (1.0 - 0.37 / 0.75)}, {74, 40.0 + 20.0 / 75.0},
               {75, 40.0}, {76, 92.0}, {88, 44.0}, {98, 4.0}, {99, 0.0}};
  // The head loses 4 units of width per segment: 92 at segment 76, 92 - 12 x 4 = 44 at 88, and 0
  // at 99. The body narrows evenly, which gives about 50.1 at segment 37. The pulse of 0.9975 then
  // scales each of these.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.segment);
    const TutorialArrow::Vertex &l = band[2 * c.segment], &r = band[2 * c.segment + 1];
    const Point2D on = curve.getPointAt((c.segment + 1) * 0.01 * pulse);
    EXPECT_NEAR(mid(l, r).x, on.x, 1e-9);
    EXPECT_NEAR(mid(l, r).y, on.y, 1e-9);
    EXPECT_NEAR(spread(l, r), c.width * pulse, 1e-9);
    // Across the path: the first corner on the turned side (up, for a path
    // running right), the second opposite.
    EXPECT_NEAR(l.x, r.x, 1e-9);
    EXPECT_LE(l.y, r.y);
    EXPECT_EQ(l.u, 0.0f);
    EXPECT_EQ(r.u, 1.0f);
    EXPECT_FLOAT_EQ(l.v, 2.0f * c.segment / 100.0f);
    EXPECT_EQ(r.v, l.v);
  }
  const Point2D start = curve.getPointAt(0.0), first = mid(band[0], band[1]);
  // The first pair lies at a share of 0.009975 of a path 600 long, about 6 units from its start.
  EXPECT_GT(first.x - start.x, 5.0) << "the first pair is one step in, not at the start";
  EXPECT_NEAR(mid(band[198], band[199]).x, curve.getPointAt(pulse).x, 1e-9);
  EXPECT_LT(curve.getPointAt(pulse).x, curve.getPointAt(1.0).x) << "the pulse shortens the arrow";
}

TEST_F(TutorialArrowTest, TheBandFollowsACurve) {
  boost::shared_ptr<ElementPath> path =
      straightPath({Point2D(0, 0), Point2D(0, 400), Point2D(400, 400)});
  ASSERT_TRUE(createTutorialArrow(arrows, "bend", path));
  frames(1);
  // Index 20 is segment 10, at a share of about 0.11 and so on the first leg; index 180 is segment
  // 90, at about 0.91 on the second. The legs are equally long, so both are well away from the
  // corner.
  const std::vector<TutorialArrow::Vertex> &band = arrow("bend")->getBand();
  // Running down, the turned side is to the right (+x); running right, up.
  EXPECT_GT(band[20].x, band[21].x);
  EXPECT_NEAR(band[20].y, band[21].y, 1e-6);
  EXPECT_LT(band[180].y, band[181].y);
  EXPECT_NEAR(band[180].x, band[181].x, 1e-6);
}

TEST_F(TutorialArrowTest, ThePulseSwingsBetweenAboutNinetyAndNinetyEightPercent) {
  ASSERT_TRUE(createTutorialArrow(arrows, "way", rightward()));
  TutorialArrow *a = arrow("way");
  EXPECT_EQ(a->getPulse(), 1.0);
  EXPECT_TRUE(a->isShrinking());
  // A frame moves the pulse by 0.0025, so 39 frames give 0.9025. The 41st gives 0.8975 and turns
  // the swing: the direction changes once the limit has been passed, not on reaching it.
  frames(39);
  EXPECT_NEAR(a->getPulse(), 0.9025, 1e-9);
  EXPECT_TRUE(a->isShrinking()) << "turns only below 0.9";
  frames(2);
  EXPECT_NEAR(a->getPulse(), 0.8975, 1e-9);
  EXPECT_FALSE(a->isShrinking());
  double low = 1.0, high = 0.0;
  for (int i = 0; i < 400; ++i) {
    frames(1);
    low = std::min(low, a->getPulse());
    high = std::max(high, a->getPulse());
    EXPECT_EQ(a->getWidthFactor(), a->getPulse());
  }
  // The limits are overshot by up to one step of 0.0025, hence the tolerance of 0.0026 and the
  // strict checks that both are crossed.
  EXPECT_NEAR(low, 0.9, 0.0026);
  EXPECT_NEAR(high, 0.98, 0.0026);
  EXPECT_LT(low, 0.9);
  EXPECT_GT(high, 0.98);
}

// A quarter of a second in, a quarter out; the band's alpha is half the
// fade.
TEST_F(TutorialArrowTest, ArrowsFadeInAndOutAndAreDeletedOnceGone) {
  ASSERT_TRUE(createTutorialArrow(arrows, "way", rightward()));
  TutorialArrow *a = arrow("way");
  EXPECT_EQ(a->getState(), TutorialArrow::APPEARING);
  EXPECT_EQ(a->getFade(), 0.0);
  struct Step {
    int frames;
    int state;
    double fade;
  } steps[] = {{1, TutorialArrow::APPEARING, 0.04}, {9, TutorialArrow::APPEARING, 0.4},
               {14, TutorialArrow::APPEARING, 0.96}, {2, TutorialArrow::SHOWN, 1.0},
               {50, TutorialArrow::SHOWN, 1.0}};
  // A frame adds 0.01 / 0.25 = 0.04 to the fade. The counts add up to 1, 10, 24, 26 and 76 frames;
  // the 25th, where rounding decides whether 1.0 is reached, is stepped over.
  for (const Step &s : steps) {
    frames(s.frames);
    ASSERT_EQ(arrow("way"), a);
    EXPECT_EQ(a->getState(), s.state);
    EXPECT_NEAR(a->getFade(), s.fade, 1e-9);
    EXPECT_NEAR(a->getBand()[0].a, s.fade * 0.5, 1e-6);
    EXPECT_EQ(a->getBand()[7].r, 1.0f);
    EXPECT_EQ(a->getBand()[7].g, 0.0f);
    EXPECT_EQ(a->getBand()[7].b, 0.0f);
  }
  removeTutorialArrow(arrows, "way");
  EXPECT_EQ(a->getState(), TutorialArrow::DISAPPEARING);
  frames(10);
  ASSERT_EQ(arrow("way"), a);
  EXPECT_NEAR(a->getFade(), 0.6, 1e-9);
  // After 24 frames about 0.04 of the fade is left, and 26 are past its end; 25 would again hang
  // on rounding.
  frames(14);
  ASSERT_EQ(arrow("way"), a);
  frames(2);
  EXPECT_EQ(arrow("way"), nullptr);
  EXPECT_TRUE(arrows.empty());
}

TEST_F(TutorialArrowTest, ARemovedArrowFadesOutFromWhereItsFadeInGot) {
  struct Case {
    int framesBefore;
    int stillThereAfter; // updates after the removal; -1: none to check
    int goneAfter;
  } cases[] = {{0, -1, 1}, {10, 9, 11}, {5, 4, 6}};
  // Ten frames give a fade of 0.4, which takes about ten more to lose: after 9 some 0.04 is left,
  // and after 11 the arrow is gone. An arrow removed before its first update has no fade to lose
  // and goes in the next one.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.framesBefore);
    ASSERT_TRUE(createTutorialArrow(arrows, "way", rightward()));
    frames(c.framesBefore);
    removeTutorialArrow(arrows, "way");
    int done = 0;
    if (c.stillThereAfter >= 0) {
      frames(c.stillThereAfter);
      done = c.stillThereAfter;
      EXPECT_NE(arrow("way"), nullptr);
    }
    frames(c.goneAfter - done);
    EXPECT_EQ(arrow("way"), nullptr);
  }
}

TEST_F(TutorialArrowTest, MakingAnArrowUnderANameInUseReplacesItAtOnce) {
  ASSERT_TRUE(createTutorialArrow(arrows, "way", rightward()));
  ASSERT_TRUE(createTutorialArrow(arrows, "other", rightward()));
  frames(30);
  TutorialArrow *old = arrow("way");
  ASSERT_EQ(old->getState(), TutorialArrow::SHOWN);
  boost::shared_ptr<ElementPath> down = straightPath({Point2D(0, 0), Point2D(0, 500)});
  ASSERT_TRUE(createTutorialArrow(arrows, "way", down));
  EXPECT_EQ(arrows.size(), 2u);
  TutorialArrow *fresh = arrow("way");
  EXPECT_EQ(fresh->getState(), TutorialArrow::APPEARING);
  EXPECT_EQ(fresh->getFade(), 0.0);
  frames(1);
  // The last pair must lie on the downward path, at x = 0, which shows that the band follows the
  // new curve.
  EXPECT_NEAR(mid(fresh->getBand()[198], fresh->getBand()[199]).y,
              down->getPath()->getPointAt(fresh->getPulse()).y, 1e-9);
  EXPECT_NEAR(mid(fresh->getBand()[198], fresh->getBand()[199]).x, 0.0, 1e-9);
  EXPECT_EQ(arrow("other")->getState(), TutorialArrow::SHOWN);
}

// Nothing to follow, nothing to show: the map is left as it was.
TEST_F(TutorialArrowTest, WithoutAPathNoArrowIsMadeAndTheOldOneStays) {
  ASSERT_TRUE(createTutorialArrow(arrows, "way", rightward()));
  TutorialArrow *kept = arrow("way");
  // A null pointer and an element that has read no curve are refused alike. For a name in use, the
  // refusal must come before the old arrow is given up.
  const boost::shared_ptr<ElementPath> none[] = {boost::shared_ptr<ElementPath>(),
                                                 boost::make_shared<ElementPath>()};
  for (const boost::shared_ptr<ElementPath> &path : none) {
    EXPECT_FALSE(createTutorialArrow(arrows, "way", path));
    EXPECT_FALSE(createTutorialArrow(arrows, "new", path));
    EXPECT_EQ(arrows.size(), 1u);
    EXPECT_EQ(arrow("way"), kept);
    EXPECT_EQ(kept->getState(), TutorialArrow::APPEARING);
  }
}

TEST_F(TutorialArrowTest, NamesWithoutAnArrowAreIgnored) {
  ASSERT_TRUE(createTutorialArrow(arrows, "way", rightward()));
  addTutorialArrowPoint(arrows, "way", Point2D(1, 2));
  addTutorialArrowPoint(arrows, "way", Point2D(3, 4));
  addTutorialArrowPoint(arrows, "nope", Point2D(5, 6));
  removeTutorialArrow(arrows, "nope");
  EXPECT_EQ(arrows.size(), 1u);
  EXPECT_EQ(arrows.count("nope"), 0u);
  TutorialArrow *a = arrow("way");
  EXPECT_EQ(a->getState(), TutorialArrow::APPEARING);
  // The point for "nope" is dropped and not given to another arrow, so two remain, in the order
  // they were added.
  ASSERT_EQ(a->getPoints().size(), 2u);
  EXPECT_EQ(a->getPoints()[1].x, 3);
  EXPECT_EQ(a->getPoints()[1].y, 4);
}

TEST_F(TutorialArrowTest, UpdatingWalksEveryArrowAndDropsOnlyTheGoneOnes) {
  for (const char *name : {"a", "b", "c", "d"})
    ASSERT_TRUE(createTutorialArrow(arrows, name, rightward()));
  // In name order b and c are neighbours, and both go in the first update because their fade is
  // still 0, so the walk has to survive two deletions in a row.
  removeTutorialArrow(arrows, "b");
  removeTutorialArrow(arrows, "c");
  frames(1);
  ASSERT_EQ(arrows.size(), 2u);
  EXPECT_NEAR(arrow("a")->getFade(), 0.04, 1e-12);
  EXPECT_NEAR(arrow("d")->getFade(), 0.04, 1e-12) << "the walk goes on past deleted names";
  clearTutorialArrows(arrows);
  EXPECT_TRUE(arrows.empty());
}

// A black 800 x 600 display and the plain white picture: a shown arrow
// tints its band red at half alpha.
class TutorialArrowDrawTest : public atlastest::AtlasFixture {
protected:
  double savedStep = 0.0;
  TutorialArrowMap arrows;

  void SetUp() override {
    AtlasFixture::SetUp();
    if (HasFatalFailure())
      return;
    savedStep = g_stepTime;
    g_stepTime = 0.01;
  }
  void TearDown() override {
    clearTutorialArrows(arrows);
    // WaterTileImages was given a pointer to the fixture's white map, so it goes before
    // AtlasFixture::TearDown.
    WaterTileImages::deleteInstance();
    g_stepTime = savedStep;
    AtlasFixture::TearDown();
  }
  void giveWhitePicture() {
    writeAtlas("white.png", 8, 8, [](int, int) { return WHITE; });
    ImageMap *white = map("white");
    white->addCell(0, 0, 8, 8, 0, 0, 0, 0, 1.0);
    white->load();
    // A failed ASSERT leaves this helper only, so its callers check HasFatalFailure() themselves.
    ASSERT_TRUE(white->isLoaded());
    WaterTileImages::getInstance()->setWhitePicture(white);
  }
  Pixels drawn(float visibility = 1.0f) {
    KGraphicSDL *canvas = target(800, 600, BLACK);
    ViewTransform view;
    // Both rectangles are the same, so a path coordinate is also a pixel coordinate.
    view.set(0, 0, 800, 600, 0, 0, 800, 600);
    view.visibility = visibility;
    view.visibilityF = visibility;
    drawTutorialArrows(arrows, view);
    return read(canvas);
  }
};

TEST_F(TutorialArrowDrawTest, AShownArrowTintsItsBandRedAtHalfAlpha) {
  giveWhitePicture();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(createTutorialArrow(arrows, "way", rightward()));
  EXPECT_EQ(drawn().at(300, 300), BLACK) << "nothing before the first update";
  for (int i = 0; i < 30; ++i)
    updateTutorialArrows(arrows);
  // After 30 frames the pulse is 1 - 30 x 0.0025 = 0.925, so the tip lies near x = 655, the tail
  // is about 55 wide and the neck 37. Full red at alpha 0.5 over black gives about 128.
  Pixels p = drawn();
  EXPECT_NEAR(redOf(p.at(300, 300)), 128, 3);
  EXPECT_EQ(greenOf(p.at(300, 300)), 0);
  EXPECT_NEAR(redOf(p.at(130, 280)), 128, 3) << "the tail is 60 wide";
  EXPECT_EQ(p.at(130, 260), BLACK);
  EXPECT_NEAR(redOf(p.at(540, 330)), 128, 3) << "the head is wider than the neck";
  EXPECT_EQ(p.at(510, 330), BLACK) << "beside the neck";
  EXPECT_EQ(p.at(300, 200), BLACK);
  EXPECT_EQ(p.at(695, 300), BLACK) << "the pulse keeps the tip short of the end";
}

// The arrows fade with their view's camera, like the rest of their pass.
TEST_F(TutorialArrowDrawTest, TheBandFadesWithTheViewsVisibility) {
  giveWhitePicture();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(createTutorialArrow(arrows, "way", rightward()));
  for (int i = 0; i < 30; ++i)
    updateTutorialArrows(arrows);
  // The visibility multiplies the arrow's own half alpha: 255 x 0.5 x 0.5 is about 64.
  EXPECT_NEAR(redOf(drawn(0.5f).at(300, 300)), 64, 3);
}

TEST_F(TutorialArrowDrawTest, WithoutTheWhitePictureNothingIsDrawn) {
  ASSERT_TRUE(createTutorialArrow(arrows, "way", rightward()));
  for (int i = 0; i < 30; ++i)
    updateTutorialArrows(arrows);
  // After 30 updates the arrow is fully shown, so the black pixel comes from the missing picture
  // and not from the fade.
  EXPECT_EQ(drawn().at(300, 300), BLACK);
}

} // namespace
