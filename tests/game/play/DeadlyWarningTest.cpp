#include "gui/atlas/AtlasTestFixture.h"

#include <cmath>
#include <cstdio>

#include <boost/make_shared.hpp>

#include "atlas/NamedCell.h"
#include "core/Options.h"
#include "entity/ElementEntity.h"
#include "game/entity/PlayScreenDoubles.h"
#include "graphics/ViewTransform.h"
#include "play/DeadlyWarning.h"
#include "core/DisplayModes.h"

using namespace graphictest;

namespace {

KDisplayMode mode(int w, int h) { return KDisplayMode{w, h, 32, 60}; }

// A fresh user folder and a desktop of the given size, which the options
// take as the configured display; the active display follows it.
void startOptions(int width, int height) {
  Options::deleteInstance();
  DisplayModes::deleteInstance();
  // The options keep the display they chose: a new desktop needs a new file.
  std::remove((Paths::getInstance()->getUserFolder() + "options.xml").c_str());
  DisplayModes::createInstance(width, height, {mode(1920, 1080), mode(1280, 800), mode(1024, 768)});
  Options::getInstance();
}

boost::shared_ptr<ElementEntity> entityAt(double x, double y) {
  boost::shared_ptr<ElementEntity> e = boost::make_shared<ElementEntity>();
  e->setNatWidth(100);
  e->setNatDiameter(100);
  e->setWidth(60);
  e->recalcSize();
  e->setPosition(Point2D(x, y));
  return e;
}

// A view of level units equal to pixels over the whole display.
ViewTransform displayView(int width = 1920, int height = 1080) {
  ViewTransform view;
  view.set(0, 0, width, height, 0, 0, width, height);
  return view;
}

// Pixels that are not black, and their bounding box.
struct Lit {
  int count = 0, left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
};

// A white 8 x 8 "deadlywarning" over a 1920 x 1080 display; the play
// screen is made after the atlas, as the warnings take their picture then.
class DeadlyWarningTest : public atlastest::AtlasFixture {
protected:
  void SetUp() override {
    AtlasFixture::SetUp();
    if (HasFatalFailure())
      return;
    writeImageMapsXml("<imagemap name=\"hud\" width=\"8\" height=\"8\">\n"
                      "<cell name=\"deadlywarning\" x1=\"0\" y1=\"0\" x2=\"8\" y2=\"8\"/>\n"
                      "</imagemap>\n");
    writeAtlas("hud.png", 8, 8, [](int, int) { return WHITE; });
    ImageMaps *maps = ImageMaps::getInstance();
    ASSERT_NE(maps->getNamedCell("deadlywarning"), nullptr);
    maps->getNamedCell("deadlywarning")->markNeeded();
    maps->loadNeededMaps(false);
    startOptions(1920, 1080);
    ASSERT_EQ(Options::getInstance()->getWidth(), 1920);
    ASSERT_EQ(Options::getInstance()->getHeight(), 1080);
    screen.reset(new RecordingGameWindow());
    screen->setCameraCount(1);
    screen->getCamera(0)->setPosition(Point2D(960, 540));
  }
  void TearDown() override {
    screen.reset();
    Options::deleteInstance();
    DisplayModes::deleteInstance();
    AtlasFixture::TearDown();
  }

  DeadlyWarning &warning() { return *screen->getDeadlyWarning(0); }

  // The display after drawing the warnings over black.
  Pixels drawn() {
    KGraphicSDL *canvas = target(1920, 1080, BLACK);
    warning().draw(displayView());
    return read(canvas);
  }

  static Lit litPixels(const Pixels &p) {
    Lit lit;
    for (int y = 0; y < p.h; ++y)
      for (int x = 0; x < p.w; ++x)
        if ((p.at(x, y) & 0xffffff) != 0) {
          ++lit.count;
          lit.left = std::min(lit.left, x);
          lit.right = std::max(lit.right, x + 1);
          lit.top = std::min(lit.top, y);
          lit.bottom = std::max(lit.bottom, y + 1);
        }
    return lit;
  }

  std::unique_ptr<RecordingGameWindow> screen;
};

TEST_F(DeadlyWarningTest, OnlyEntitiesNearerThanTwoThousandUnitsToTheirCameraLeaveAMarker) {
  screen->setCameraCount(2);
  screen->getCamera(0)->setPosition(Point2D(0, 0));
  screen->getCamera(1)->setPosition(Point2D(5000, 0));
  struct Case {
    double x, y;
    int camera;
    bool marked;
  } cases[] = {
      {1999, 0, 0, true},     {2000, 0, 0, false},    {0, -1999, 0, true},
      {1200, 1600, 0, false}, {1199, 1600, 0, true},  {1999, 0, 1, false},
      {3001, 0, 1, true},     {3000, 0, 1, false},    {1999, 0, 5, true}, // no camera 5: camera 0
      {1999, 0, -1, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << " camera " << c.camera);
    warning().clearMarkers();
    boost::shared_ptr<ElementEntity> e = entityAt(c.x, c.y);
    warning().noteDeadlyEntity(*e, c.camera);
    ASSERT_EQ(warning().getMarkers().size(), c.marked ? 1u : 0u);
    if (c.marked) {
      EXPECT_EQ(warning().getMarkers()[0].position.x, c.x);
      EXPECT_EQ(warning().getMarkers()[0].position.y, c.y);
      EXPECT_EQ(warning().getMarkers()[0].radius, e->getRadius());
    }
  }
}

TEST_F(DeadlyWarningTest, MarkersGatherUntilClearedAndNeedACamera) {
  boost::shared_ptr<ElementEntity> e = entityAt(1000, 540);
  warning().noteDeadlyEntity(*e, 0);
  warning().noteDeadlyEntity(*e, 0);
  EXPECT_EQ(warning().getMarkers().size(), 2u);
  warning().clearMarkers();
  EXPECT_TRUE(warning().getMarkers().empty());

  RecordingGameWindow noCameras;
  noCameras.getDeadlyWarning(0)->noteDeadlyEntity(*e, 0);
  EXPECT_TRUE(noCameras.getDeadlyWarning(0)->getMarkers().empty());
}

// The picture fades in over the first 80 units past the view's edge and
// out over the next 1300.
TEST_F(DeadlyWarningTest, AlphaFollowsTheDistanceBeyondTheEdge) {
  const ViewTransform view = displayView(1000, 500);
  struct Case {
    double beyond, alpha;
  } cases[] = {{0, 0.0}, {40, 0.5}, {80, 1.0}, {730, 0.5}, {1380, 0.0}, {1500, 0.0}, {2000, 0.0}};
  for (const Case &c : cases) {
    for (int side = 0; side < 4; ++side) {
      SCOPED_TRACE(testing::Message() << c.beyond << " beyond side " << side);
      const Point2D at[] = {Point2D(1000 + c.beyond, 250), Point2D(-c.beyond, 250),
                            Point2D(500, 500 + c.beyond), Point2D(500, -c.beyond)};
      DeadlyWarning::Placement p;
      ASSERT_TRUE(warning().place(view, at[side], p));
      EXPECT_NEAR(p.alpha, c.alpha, 1e-9);
    }
  }
}

TEST_F(DeadlyWarningTest, AMarkerInsideTheViewHasNoPlace) {
  const ViewTransform view = displayView(1000, 500);
  DeadlyWarning::Placement p;
  EXPECT_FALSE(warning().place(view, Point2D(500, 250), p)) << "the centre";
  EXPECT_FALSE(warning().place(view, Point2D(990, 10), p));
  EXPECT_FALSE(warning().place(view, Point2D(3, 497), p));
}

// At 1920 x 1080 the picture is 24 x 78 pixels, centred on the crossing
// of the view's edge, but kept 10 pixels from the sides and 5 from the
// top and bottom of the display.
TEST_F(DeadlyWarningTest, ThePictureIs24By78AndKeepsItsMargins) {
  const ViewTransform view = displayView();
  struct Case {
    Point2D marker;
    double left, top;
  } cases[] = {
      {Point2D(2100, 540), 1886, 501}, // right: 1908..1932 pulled in to end at 1910
      {Point2D(-100, 540), 10, 501},   // left: -12..12 pushed to start at 10
      {Point2D(960, -100), 948, 5},    // top: -39..39 pushed to start at 5
      {Point2D(960, 1200), 948, 997},  // bottom: 1041..1119 pulled in to end at 1075
      {Point2D(1600, 1600), 960 + 640 * 540 / 1060.0 - 12, 997},
      {Point2D(560, 2160), 960 - 400 / 3.0 - 12, 997},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.marker.x << ", " << c.marker.y);
    DeadlyWarning::Placement p;
    ASSERT_TRUE(warning().place(view, c.marker, p));
    EXPECT_NEAR(p.right - p.left, 24.0, 1e-9);
    EXPECT_NEAR(p.bottom - p.top, 78.0, 1e-9);
    EXPECT_NEAR(p.left, c.left, 1e-9);
    EXPECT_NEAR(p.top, c.top, 1e-9);
    EXPECT_GE(p.left, 10.0);
    EXPECT_LE(p.right, 1910.0);
    EXPECT_GE(p.top, 5.0);
    EXPECT_LE(p.bottom, 1075.0);
  }
}

// Size and margins scale with the configured display; the clamp uses the
// display in effect.
TEST_F(DeadlyWarningTest, SizeAndMarginsFollowTheDisplay) {
  startOptions(1280, 800);
  ASSERT_EQ(Options::getInstance()->getWidth(), 1280);
  const double t = std::sqrt(1280.0 * 800.0 * 13.0 / 14400.0 / (4.0 / 13.0));
  DeadlyWarning::Placement p;
  ASSERT_TRUE(warning().place(displayView(1280, 800), Point2D(1400, -50), p));
  EXPECT_NEAR(p.bottom - p.top, t, 1e-9);
  EXPECT_NEAR(p.right - p.left, t * 4.0 / 13.0, 1e-9);
  EXPECT_NEAR(p.right, 1280 - 7, 1e-9); // round(6.67)
  EXPECT_NEAR(p.top, 4, 1e-9);          // round(3.70)

  Options::getInstance()->setActiveWidth(1000);
  Options::getInstance()->setActiveHeight(600);
  ASSERT_TRUE(warning().place(displayView(1280, 800), Point2D(1400, 1000), p));
  EXPECT_NEAR(p.right, 1000 - 7, 1e-9);
  EXPECT_NEAR(p.bottom, 600 - 4, 1e-9);
}

TEST_F(DeadlyWarningTest, EachMarkerOutsideTheViewDrawsThePictureAtItsAlpha) {
  boost::shared_ptr<ElementEntity> right = entityAt(1920 + 80, 540);
  warning().noteDeadlyEntity(*right, 0);
  Pixels p = drawn();
  Lit lit = litPixels(p);
  EXPECT_EQ(lit.left, 1886);
  EXPECT_EQ(lit.right, 1910);
  EXPECT_EQ(lit.top, 501);
  EXPECT_EQ(lit.bottom, 579);
  EXPECT_EQ(lit.count, 24 * 78);
  EXPECT_EQ(p.at(1898, 540), WHITE);

  // Half faded, 730 beyond the top edge.
  warning().clearMarkers();
  boost::shared_ptr<ElementEntity> up = entityAt(960, -730);
  warning().noteDeadlyEntity(*up, 0);
  p = drawn();
  EXPECT_NEAR(redOf(p.at(960, 40)), 128, 3);
  EXPECT_NEAR(greenOf(p.at(960, 40)), 128, 3);

  // Both at once.
  warning().noteDeadlyEntity(*right, 0);
  p = drawn();
  EXPECT_EQ(p.at(1898, 540), WHITE);
  EXPECT_NEAR(redOf(p.at(960, 40)), 128, 3);
}

TEST_F(DeadlyWarningTest, NothingIsDrawnForAMarkerInsideTheViewOrOnceTheLevelIsLost) {
  boost::shared_ptr<ElementEntity> inside = entityAt(1500, 300);
  warning().noteDeadlyEntity(*inside, 0);
  ASSERT_EQ(warning().getMarkers().size(), 1u);
  EXPECT_EQ(litPixels(drawn()).count, 0);

  boost::shared_ptr<ElementEntity> outside = entityAt(2000, 540);
  warning().noteDeadlyEntity(*outside, 0);
  ASSERT_GT(litPixels(drawn()).count, 0);
  screen->setFailed(true);
  EXPECT_EQ(litPixels(drawn()).count, 0);
}

} // namespace
