/*
 * Draws single water areas and checks the vertex lists or the pixels they leave. Most tests build
 * an ElementWater, make a WaterArea from it, scroll its window of springs to the view, call a draw
 * method and read the column, edge or tile list. Each column gives an upper and a lower vertex, so
 * column i starts at alpha 2 i and at position 4 i. Later draws refill the same lists, so a result
 * must be copied or checked before the next draw, and a skipped draw leaves the earlier contents.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include <boost/make_shared.hpp>

#include "KVertexListSDL.h"
#include "atlas/NamedCell.h"
#include "data/RandomNumbers.h"
#include "entity/water/WaterArea.h"
#include "entity/water/WaterTileImages.h"
#include "graphics/Shapes.h"
#include "graphics/ViewTransform.h"
#include "gui/atlas/AtlasTestFixture.h"
#include "world/ViewParams.h"
#include "world/ElementWater.h"

using namespace atlastest;

namespace {

const int kDisplayWidth = 1920, kDisplayHeight = 1080;

// The water pictures in the graphics folder: each a plain colour so a
// drawing shows which one it used.
class WaterAreaDrawTest : public AtlasFixture {
protected:
  void SetUp() override {
    AtlasFixture::SetUp();
    if (HasFatalFailure())
      return;
    seedRandomNumbers(3);
    // Both singletons outlive a test; dropping them before and after keeps pictures from one
    // test's folder out of the next.
    WaterTileImages::deleteInstance();
    Shapes::deleteInstance();
  }
  void TearDown() override {
    WaterTileImages::deleteInstance();
    Shapes::deleteInstance();
    AtlasFixture::TearDown();
  }

  // Without the clay pair, only cell styles have something to draw with, which the style test
  // relies on.
  void writePictures(bool withClay) {
    writeAtlas("tilewatercell.png", 64, 32, [](int, int) { return BLUE; });
    writeAtlas("waterfoamcell.png", 32, 16, [](int, int) { return WHITE; });
    writeAtlas("white.png", 8, 8, [](int, int) { return WHITE; });
    if (withClay) {
      writeAtlas("tilewaterclay.png", 64, 32, [](int, int) { return GREEN; });
      writeAtlas("waterfoamclay.png", 32, 16, [](int, int) { return WHITE; });
    }
  }

  boost::shared_ptr<ElementWater> element(double x1, double y1, double x2, double y2) {
    boost::shared_ptr<ElementWater> w = boost::make_shared<ElementWater>();
    w->setPosition(Point2D((x1 + x2) / 2, (y1 + y2) / 2));
    w->setCorner1At(Point2D(x1, y1));
    w->setCorner2At(Point2D(x2, y2));
    w->setSurface(true);
    return w;
  }

  // A one-to-one view over the display whose centre looks at (x, y).
  static ViewTransform viewAt(double x, double y) {
    ViewTransform v;
    // One world unit is one pixel: viewAt(5000, 1000) starts at (4040, 460), so screen y is world
    // y - 460.
    v.set(x - kDisplayWidth / 2.0, y - kDisplayHeight / 2.0, x + kDisplayWidth / 2.0,
          y + kDisplayHeight / 2.0, 0, 0, kDisplayWidth, kDisplayHeight);
    return v;
  }

  static KVertexListSDL *sdl(KVertexList *list) { return static_cast<KVertexListSDL *>(list); }
  // A copy, so it stays valid when a later draw refills the list.
  static std::vector<float> alphas(KVertexList *list) {
    KVertexListSDL *l = sdl(list);
    return std::vector<float>(l->getAlphas(), l->getAlphas() + l->getCount());
  }
};

TEST_F(WaterAreaDrawTest, FewerThanThreeColumnsInViewDrawNothing) {
  writePictures(true);
  const auto water = element(0, 1000, 20000, 3000);
  WaterArea area(*water, nullptr);
  area.scrollWindow(5000);
  // The column list starts at full size, two vertices for each spring; it must still be so after
  // the skipped draws.
  const int n = area.getSpringCount();
  const double ws = area.getWindowStart();
  // The view's right edge one column left of the window: two columns
  // (0 and 1) fall in its margin of three.
  ViewTransform narrow;
  narrow.set(ws - 400, 0, ws - 20, 1080, 0, 0, kDisplayWidth, kDisplayHeight);
  for (int kind : {-1, 0, 1, 2, 3})
    area.drawSurfaceBand(narrow, kind, 1.0f, ViewParams());
  area.drawFoamLine(narrow, 1.0f, false, ViewParams());
  area.drawBody(narrow, 1.0f, ViewParams(), false);
  EXPECT_EQ(area.getColumnList()->getCount(), 2 * n);
  ViewTransform three;
  // Moving the right edge to the window start brings column 2 into the margin, and three columns
  // of two vertices make 6.
  three.set(ws - 400, 0, ws, 1080, 0, 0, kDisplayWidth, kDisplayHeight);
  area.drawSurfaceBand(three, 0, 1.0f, ViewParams());
  EXPECT_EQ(area.getColumnList()->getCount(), 6);
}

TEST_F(WaterAreaDrawTest, BandsFollowTheWaveLineAndStackTowardsTheHorizon) {
  writePictures(true);
  const auto water = element(0, 1000, 20000, 3000);
  WaterArea area(*water, nullptr);
  const ViewTransform view = viewAt(5000, 1000);
  area.scrollWindow(5000);
  // Flat springs with one raised column make each expected height known; y grows downwards, so -8
  // is a crest.
  for (WaterSpring &s : area.getSprings())
    s = WaterSpring();
  area.getColumn(area.getSpringCount() / 2).height = -8.0f;
  // Without a perspective surface the offset is -15: kind 0 runs from the
  // wave line down... up to s + 0.75 h - 15.
  area.drawSurfaceBand(view, 0, 1.0f, ViewParams());
  KVertexListSDL *list = sdl(area.getColumnList());
  const float *p = list->getPositions();
  const int count = list->getCount() / 2;
  // A 1920 wide view holds 96 columns 20 apart, so 90 shows that nearly the whole width was
  // covered.
  ASSERT_GT(count, 90);
  bool sawWave = false;
  for (int i = 0; i < count; ++i) {
    const float upper = p[4 * i + 1], lower = p[4 * i + 3];
    // Screen y = world y - 460 in this view.
    const double h = (upper + 460.0) - 1000.0;
    // The lower row moves by three quarters of the wave: at the raised column the upper is at 992
    // and the lower at 1000 - 6 - 15 = 979.
    EXPECT_NEAR(lower + 460.0, 1000.0 + 0.75 * h - 15.0, 1e-3) << i;
    sawWave = sawWave || std::fabs(h + 8.0) < 1e-3;
    // Columns 20 units apart on the screen.
    if (i > 0) {
      EXPECT_NEAR(p[4 * i] - p[4 * (i - 1)], 20.0f, 1e-3);
    }
  }
  // Without this the loop would also pass on a line that had lost its wave.
  EXPECT_TRUE(sawWave);
  // Kind 0: the upper row at three quarters, the lower at full visibility.
  area.drawSurfaceBand(view, 0, 0.8f, ViewParams());
  const std::vector<float> b = alphas(area.getColumnList());
  EXPECT_NEAR(b[0], 0.6f, 1e-6);
  EXPECT_NEAR(b[1], 0.8f, 1e-6);
}

TEST_F(WaterAreaDrawTest, SoftEdgesClearTheOutermostColumnsAndTakeNoTransitionMargin) {
  writePictures(true);
  // Only 1500 wide, so the whole area fits in the 1920 view and both of its ends are drawn.
  auto water = element(0, 1000, 1500, 3000);
  water->setSoftEdges(true);
  WaterArea area(*water, nullptr);
  area.scrollWindow(750);
  const int n = area.getSpringCount();
  const ViewTransform view = viewAt(750, 1000);
  ViewParams transition;
  // An active transition would push the run's ends outwards; the position check below shows that
  // soft edges prevent it.
  transition.active = true;
  transition.progress = 0.5;

  area.drawSurfaceBand(view, -1, 1.0f, transition);
  std::vector<float> a = alphas(area.getColumnList());
  ASSERT_EQ((int)a.size(), 2 * n);
  EXPECT_EQ(a[0], 0.0f);
  EXPECT_EQ(a[1], 0.0f);
  EXPECT_EQ(a[2 * n - 2], 0.0f);
  EXPECT_EQ(a[2 * n - 1], 0.0f);
  // The second column is already at the full strength of kind -1, 0.6 above and 0.75 below.
  EXPECT_NEAR(a[2], 0.6f, 1e-6);
  EXPECT_NEAR(a[3], 0.75f, 1e-6);
  const float *p = sdl(area.getColumnList())->getPositions();
  // The view starts at world x 750 - 960 = -210, so the first column belongs at window start + 210
  // on the screen.
  EXPECT_NEAR(p[0], area.getWindowStart() - (750 - 960), 1e-3) << "no margin with soft edges";

  area.drawFoamLine(view, 1.0f, false, transition);
  a = alphas(area.getColumnList());
  EXPECT_EQ(a[0], 0.0f);
  EXPECT_EQ(a[2 * n - 1], 0.0f);
  EXPECT_EQ(a[4], 1.0f);

  area.drawBody(view, 1.0f, transition, false);
  a = alphas(area.getColumnList());
  EXPECT_EQ(a[0], 0.0f);
  EXPECT_EQ(a[2 * n - 1], 0.0f);
  EXPECT_NEAR(a[4], 0.1f, 1e-6);
  // The bottom band fades in over the last 20 units from its inner columns.
  const std::vector<float> edge = alphas(area.getEdgeList());
  // Four columns of upper and lower alpha: the outer two are clear, the inner two go from 0.1 at
  // the top to 0 at the bottom.
  const std::vector<float> wantEdge = {0, 0, 0.1f, 0, 0.1f, 0, 0, 0};
  for (int k = 0; k < 8; ++k)
    EXPECT_NEAR(edge[k], wantEdge[k], 1e-6) << k;
  const float *body = sdl(area.getColumnList())->getPositions();
  EXPECT_NEAR(body[3] + 460.0, 3000.0 - 20.0, 1e-3);
}

TEST_F(WaterAreaDrawTest, ATransitionPushesTheEndsOfTheRunOutwards) {
  writePictures(true);
  const auto water = element(0, 1000, 20000, 3000);
  WaterArea area(*water, nullptr);
  area.scrollWindow(5000);
  const ViewTransform view = viewAt(5000, 1000);
  ViewParams transition;
  transition.active = true;
  area.drawBody(view, 1.0f, ViewParams(), false);
  // Copied out because the next drawBody writes to the same column list.
  const std::vector<float> plain(sdl(area.getColumnList())->getPositions(),
                                 sdl(area.getColumnList())->getPositions() +
                                     2 * area.getColumnList()->getCount());
  area.drawBody(view, 1.0f, transition, false);
  const float *moved = sdl(area.getColumnList())->getPositions();
  const int last = area.getColumnList()->getCount() - 1;
  EXPECT_NEAR(moved[0], plain[0] - 2000.0f, 1e-2);
  EXPECT_NEAR(moved[2 * last], plain[2 * last] + 2000.0f, 1e-2);
  // Position 4 is the x of the second column, which stays put while the first one moves.
  EXPECT_NEAR(moved[4], plain[4], 1e-3);
  // The reverse view of a transition keeps its columns.
  transition.reverse = true;
  area.drawBody(view, 1.0f, transition, false);
  EXPECT_NEAR(sdl(area.getColumnList())->getPositions()[0], plain[0], 1e-3);
}

TEST_F(WaterAreaDrawTest, VisibilityZeroDrawsEverythingClear) {
  writePictures(true);
  auto water = element(0, 1000, 20000, 3000);
  // With both options on, the zero visibility has to reach the drawing they add too.
  water->setPerspectiveSurface(true);
  water->setDepthGradient(true);
  WaterArea area(*water, nullptr);
  area.scrollWindow(5000);
  const ViewTransform view = viewAt(5000, 900);
  for (int kind : {-1, 0, 1, 2, 3}) {
    area.drawSurfaceBand(view, kind, 0.0f, ViewParams());
    for (float a : alphas(area.getColumnList()))
      ASSERT_EQ(a, 0.0f) << kind;
  }
  for (bool thin : {true, false}) {
    area.drawFoamLine(view, 0.0f, thin, ViewParams());
    for (float a : alphas(area.getColumnList()))
      ASSERT_EQ(a, 0.0f);
  }
  for (bool tinted : {true, false}) {
    area.drawBody(view, 0.0f, ViewParams(), tinted);
    for (float a : alphas(area.getColumnList()))
      ASSERT_EQ(a, 0.0f);
  }
  area.drawBackPass(view, 0.0f, ViewParams());
  for (float a : alphas(area.getColumnList()))
    ASSERT_EQ(a, 0.0f);
}

TEST_F(WaterAreaDrawTest, TheFarStripsShowOnlyWithTheCameraAboveTheSurface) {
  writePictures(true);
  // The far strips' cells.
  writeAtlas("waterstrips.png", 64, 64, [](int, int) { return BLUE; });
  writeImageMapsXml("<imagemap name=\"waterstrips\" width=\"64\" height=\"64\">"
                    "<cell name=\"watersurfacebackcell\" x1=\"0\" y1=\"0\" x2=\"64\" y2=\"32\"/>"
                    "<cell name=\"watersurfacefarbackcell\" x1=\"0\" y1=\"32\" x2=\"32\" y2=\"64\"/>"
                    "</imagemap>\n");
  ImageMaps::getInstance()->readImageMaps(graphics + "imagemaps.xml");
  ImageMaps::getInstance()->setAllNeeded(true);
  ImageMaps::getInstance()->loadNeededMaps(false);
  auto water = element(0, 1000, 20000, 3000);
  water->setPerspectiveSurface(true);
  WaterArea area(*water, nullptr);
  area.scrollWindow(5000);

  // Deep below: offset >= 0, no strips.
  area.drawBackPass(viewAt(5000, 1600), 1.0f, ViewParams());
  EXPECT_EQ(area.getTileList()->getCount(), 0);
  // At the still line: offset -20, the far-back strip of 32-unit tiles last.
  area.drawBackPass(viewAt(5000, 1000), 1.0f, ViewParams());
  // Four vertices a tile; 1920 / 32 = 60 tiles cover the view and two more cover the ends, 62 in
  // all.
  const int tiles = area.getTileList()->getCount() / 4;
  EXPECT_EQ(tiles, (int)(kDisplayWidth / 32.0 + 2));
  // With the offset o at -20, the upper edge is at 1000 + 5 x -20 = 900 and the lower at 921.2.
  const float *p = sdl(area.getTileList())->getPositions();
  // World units, drawn through the view: from s + 5 o to s + 3.94 o.
  EXPECT_NEAR(p[1], 1000 - 100, 1e-3);
  EXPECT_NEAR(p[3], 1000 - 3.94 * 20, 1e-3);
  // The first tile starts at the view's left edge, x 4040, or less than one tile before it, so no
  // gap shows.
  EXPECT_LE(p[0], 5000 - 960);
  EXPECT_GT(p[0], 5000 - 960 - 32);
  EXPECT_NEAR(p[8] - p[0], 32.0, 1e-3);

  // A strip whose picture is missing or has no width is only skipped.
  area.drawTiledStrip(viewAt(5000, 1000), nullptr, 0, Point2D(0, 0), Point2D(100, 100), 0, 10,
                      1.0f);
  // Cell 99 is not in the picture map, which holds two, so it has no size.
  NamedCell empty(ImageMaps::getImageMap("waterstrips"), 99);
  area.drawTiledStrip(viewAt(5000, 1000), &empty, 0, Point2D(0, 0), Point2D(100, 100), 0, 10,
                      1.0f);
  EXPECT_EQ(area.getTileList()->getCount(), 4 * tiles);
}

TEST_F(WaterAreaDrawTest, ClayStylesUseTheClayPicturesAndAMissingPictureSkipsItsBand) {
  writePictures(false);
  const std::set<int> clay = {5, 7, 8, 9};
  for (int style = -1; style <= 11; ++style) {
    auto water = element(0, 1000, 20000, 3000);
    water->setStyle(style);
    WaterArea area(*water, nullptr);
    area.scrollWindow(5000);
    EXPECT_EQ(area.isClayLook(), clay.count(style) == 1) << style;
    // A drawn band cuts the list down to the columns in view, a skipped one leaves its size, so
    // the count tells which happened.
    const int before = area.getColumnList()->getCount();
    area.drawSurfaceBand(viewAt(5000, 1000), 0, 1.0f, ViewParams());
    area.drawFoamLine(viewAt(5000, 1000), 1.0f, true, ViewParams());
    // Only the cell pictures exist.
    if (clay.count(style))
      EXPECT_EQ(area.getColumnList()->getCount(), before) << style;
    else
      EXPECT_LT(area.getColumnList()->getCount(), before) << style;
  }
}

// On the software renderer: the sky runs from its high colour at the top of
// the screen to its low colour on the surface line, and the depth gradient
// from the shallow colour there to the deep one below.
TEST_F(WaterAreaDrawTest, GradientsFillTheScreenInTheStyleColours) {
  writePictures(true);
  auto water = element(0, 1000, 20000, 3000);
  water->setSkyGradient(true);
  // Heights of 400 are shorter than the 465 pixels above the drawn line and the 615 below it, so
  // the rows sampled near both screen edges lie past the gradients and show pure end colours.
  water->setSkyGradientHeight(400);
  water->setDepthGradient(true);
  water->setDepthGradientHeight(400);
  struct Case {
    int style;
    uint32_t top, bottom;
  } cases[] = {{0, 0x005083, 0x043465}, {2, 0x00315A, 0x0440B8}, {12, 0xFFFFFF, 0xFFFFFF}};
  for (const Case &c : cases) {
    water->setStyle(c.style);
    WaterArea area(*water, nullptr);
    area.scrollWindow(5000);
    // The drawn line 75 above the still line, at screen y 540 - 75.
    KGraphicSDL *t = target(kDisplayWidth, kDisplayHeight, BLACK);
    area.drawSkyPass(viewAt(5000, 1000), 1.0f, ViewParams());
    area.drawFrontPass(viewAt(5000, 1000), 1.0f, ViewParams());
    t->endRenderToTarget();
    const Pixels px = read(t);
    const uint32_t top = px.at(900, 10) & 0xFFFFFF, bottom = px.at(900, 1070) & 0xFFFFFF;
    EXPECT_EQ(top, c.top) << c.style;
    EXPECT_EQ(bottom, c.bottom) << c.style;
    // Half way down the depth gradient: between shallow and deep.
    if (c.style == 0) {
      const uint32_t mid = px.at(900, 465 + 100);
      // 0x65 is the blue of the deep colour 0x043465; a brighter value means the gradient has not
      // reached its end.
      EXPECT_GT(blueOf(mid), 0x65);
      EXPECT_LT(blueOf(mid), 0xD5);
    }
  }
  // Visibility 0 leaves the screen as it was.
  WaterArea area(*water, nullptr);
  // The water still has style 12, whose colours are white, so the slightest drawing would show on
  // the black target.
  KGraphicSDL *t = target(kDisplayWidth, kDisplayHeight, BLACK);
  area.drawSkyPass(viewAt(5000, 1000), 0.0f, ViewParams());
  area.drawFrontPass(viewAt(5000, 1000), 0.0f, ViewParams());
  t->endRenderToTarget();
  const Pixels px = read(t);
  EXPECT_EQ(px.at(900, 10), BLACK);
  EXPECT_EQ(px.at(900, 1070), BLACK);
}

} // namespace
