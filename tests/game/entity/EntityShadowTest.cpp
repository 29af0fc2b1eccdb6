/*
 * Checks how an entity is placed on the screen and how its shadow is worked out and drawn. The
 * first tests cover the arithmetic: the world, view and screen matrices, the shadow's offset, the
 * conditions for casting one, and the outline of a shadow stretched from the ground polygon. The
 * last ones draw shadows into a small picture and compare the pixels covered. Entities use round
 * sizes so that the expected points can be followed by hand. Singletons that entities or pictures
 * depend on are deleted after each test, once the entity is gone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <vector>

#include <boost/make_shared.hpp>

#include "KGraphicSDL.h"
#include "atlas/ImageMap.h"
#include "atlas/MipSet.h"
#include "atlas/NamedCell.h"
#include "entity/ElementEntityRefVars.h"
#include "core/Options.h"
#include "data/Paths.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityRefVarsManager.h"
#include "entity/water/WaterTileImages.h"
#include "graphics/ViewTransform.h"
#include "game/world/WorldTestSupport.h"
#include "gui/atlas/AtlasTestFixture.h"
#include "maths/Matrix.h"
#include "world/Level.h"
#include "world/shapes/ShapeDefConPoly.h"
#include "world/shapes/ShapeDefs.h"

using namespace atlastest;

namespace {

// For results of plain arithmetic, hence the narrow tolerance. The label tells which table row
// failed.
void expectPoint(const Point2D &got, double x, double y, const char *what) {
  EXPECT_NEAR(got.x, x, 1e-9) << what;
  EXPECT_NEAR(got.y, y, 1e-9) << what;
}

// An entity of natural width 50 drawn at width 100 (scale 2) at (10, 20).
boost::shared_ptr<ElementEntity> makeEntity() {
  boost::shared_ptr<ElementEntity> e = boost::make_shared<ElementEntity>();
  e->setNatWidth(50);
  e->setNatHeight(50);
  e->setWidth(100);
  // Called once the natural and the drawn width are both set, since the scale of 100 / 50 = 2
  // rests on the two.
  e->recalcSize();
  e->setPosition(Point2D(10, 20));
  return e;
}

boost::shared_ptr<ShapeDefConPoly> polygon(const std::vector<Point2D> &points) {
  boost::shared_ptr<ShapeDefConPoly> p = boost::make_shared<ShapeDefConPoly>();
  for (const Point2D &q : points)
    EXPECT_TRUE(p->addPoint(q, true));
  return p;
}

// Polygon points are fractions of the entity's width: at width 100, 0.5 stands for 50 level units.
const std::vector<Point2D> kSquare = {{-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}};
const std::vector<Point2D> kTriangle = {{-0.5, -0.5}, {0.5, 0.0}, {-0.5, 0.5}};

// Options of an 800 x 600 screen in a scratch user folder.
class EntityShadowTest : public EngineFixture {
protected:
  void TearDown() override {
    // The entity goes first, while the manager of its reference variables still exists.
    entity.reset();
    ElementEntityRefVarsManager::deleteInstance();
    EngineFixture::TearDown();
    // The atlas tests of this program find their own folders.
    Paths::deleteInstance();
  }
  // Made anew with each fixture object; the table tests replace it in every row, so that no
  // setting carries over.
  boost::shared_ptr<ElementEntity> entity = makeEntity();
};

TEST_F(EntityShadowTest, WorldMatrixPlacesScalesTurnsMirrorsAndSquashes) {
  struct Case {
    const char *what;
    double angle;
    bool flip;
    int squash; // -1 none, else the running flip record
    // A local point is scaled by 2, flipped, turned and then moved by (10, 20). A quarter turn
    // takes (10, 0) to (0, -10), because y grows downwards. The flip comes before the turn: (0, 5)
    // becomes (0, 10), then (0, -10), then (-10, 0), and lands on (0, 20). In the squash rows (0,
    // 10) becomes 20 * 0.65 = 13 below the entity, at y = 33.
    Point2D local, world;
  } cases[] = {
      {"plain", 0, false, -1, {5, 0}, {20, 20}},
      {"turned a quarter", 90, false, -1, {5, 0}, {10, 10}},
      {"flipped", 0, true, -1, {0, 5}, {10, 10}},
      {"turned and flipped", 90, true, -1, {0, 5}, {0, 20}},
      // Halfway through, the squash is deepest: 0.65 across its axis.
      {"flip record squash", 0, false, 1, {0, 10}, {10, 33}},
      {"turn record squash on its axis", 0, false, 0, {0, 10}, {10, 33}},
  };
  for (const Case &c : cases) {
    entity = makeEntity();
    entity->setAngle(c.angle);
    entity->setFlipY(c.flip);
    if (c.squash >= 0) {
      EntityFlipAnim &anim = entity->getFlipAnim(c.squash);
      anim.start(0, 0, 0, 1.0);
      // Half of the running time of 1.0, set directly instead of letting the animation run.
      anim.time = 0.5;
    }
    expectPoint(entity->getWorldMatrix().transformPoint(c.local), c.world.x, c.world.y, c.what);
    if (c.squash < 0) {
      // drawAt takes widths: the same point of the entity.
      const Point2D widths(c.local.x / 50, c.local.y / 50);
      // A local x of 5 is 5 / 50 = 0.1 widths, and 0.1 of the drawn width of 100 is the same 10
      // units that the matrix gives. The squash rows are left out of this comparison.
      expectPoint(entity->drawAt(widths), c.world.x, c.world.y, c.what);
    }
  }
}

TEST_F(EntityShadowTest, ViewMatrixCentresTheViewOnWholeHalvesOfTheViewport) {
  // 200 x 100 level units on 401 x 201 pixels: scale 2 (by width), the
  // centre of the view on pixel (200, 100), not (200.5, 100.5).
  ViewTransform view;
  view.set(100, 50, 300, 150, 0, 0, 400, 200);
  // The odd size is what tells the cases apart: half of 401 has to be cut to 200. The scale must
  // also be exactly 2, since 401 / 200 would put the top left corner at -0.5 instead of 0.
  view.viewportWidth = 401;
  view.viewportHeight = 201;
  const Matrix v = entity->getViewMatrix(view);
  expectPoint(v.transformPoint(Point2D(200, 100)), 200, 100, "centre");
  expectPoint(v.transformPoint(Point2D(100, 50)), 0, 0, "top left");

  const Matrix screen = entity->getScreenMatrix(view);
  const Point2D p(5, -3);
  // The world matrix applies first. (5, -3) goes to (20, 14) in the level and from there to (-160,
  // -72) on the screen; the other order would give a different point.
  const Point2D want = v.transformPoint(entity->getWorldMatrix().transformPoint(p));
  expectPoint(screen.transformPoint(p), want.x, want.y, "view after world");
}

TEST_F(EntityShadowTest, ShadowOffsetTurnsWithTheEntityOrOnlyItsSource) {
  // Source (0.1, 0.2), offset (0.3, 0.4), width 100.
  struct Case {
    const char *what;
    bool rotate, flip;
    double angle;
    // In level units the source is (10, 20) and the offset (30, 40). A quarter turn takes (x, y)
    // to (y, -x). Turning the source alone gives (20, -10) + (30, 40) = (50, 30); turning the sum
    // (40, 60) gives (60, -40). A flip negates y before the turn, so the source becomes (10, -20),
    // then (-20, -10), and the sum is (10, 30).
    Point2D offset;
  } cases[] = {
      {"upright", false, false, 0, {40, 60}},
      {"turned, source turns alone", false, false, 90, {50, 30}},
      {"flipped: source y mirrored, offset unturned", false, true, 90, {10, 30}},
      {"turned with the entity", true, false, 90, {60, -40}},
      {"turned with the entity and flipped", true, true, 90, {-60, -40}},
  };
  for (const Case &c : cases) {
    entity = makeEntity();
    entity->setShadowSourceOffset(Point2D(0.1, 0.2));
    entity->setShadowOffset(Point2D(0.3, 0.4));
    entity->setRotateShadowWithEntity(c.rotate);
    entity->setFlipY(c.flip);
    entity->setAngle(c.angle);
    const Point2D got = entity->calcShadowOffset();
    EXPECT_NEAR(got.x, c.offset.x, 1e-9) << c.what;
    EXPECT_NEAR(got.y, c.offset.y, 1e-9) << c.what;
  }
}

TEST_F(EntityShadowTest, ShadowNeedsSizeOrDetailAndALevelWithShadowsUnlessForced) {
  struct Case {
    const char *what;
    double width;
    // The threshold of 25 is exclusive, and either high detail or forcing lifts it. A level
    // without shadows overrules size and high detail, but not forcing.
    bool highDetail, forced;
    int level; // 0 none, 1 with shadows, 2 without
    bool casts;
  } cases[] = {
      {"width at the threshold", 25.0, false, false, 0, false},
      {"width above it", 25.01, false, false, 0, true},
      {"at the threshold in high detail", 25.0, true, false, 0, true},
      {"at the threshold, forced", 25.0, false, true, 0, true},
      {"large in a level with shadows", 100.0, false, false, 1, true},
      {"large in a level without shadows", 100.0, false, false, 2, false},
      {"high detail in a level without shadows", 100.0, true, false, 2, false},
      {"forced in a level without shadows", 100.0, false, true, 2, true},
  };
  Level withShadows, withoutShadows;
  const std::string path = ::testing::TempDir() + "noshadows.xml";
  {
    // The inner block closes the stream, so the file is completely written before the level reads
    // it.
    std::ofstream out(path);
    out << "<level hasshadows=\"false\"/>\n";
  }
  withoutShadows.readSettingsXml(path);
  std::remove(path.c_str());
  // The rows mean nothing unless the two levels really differ, so the test stops here if they do
  // not.
  ASSERT_TRUE(withShadows.getHasShadows());
  ASSERT_FALSE(withoutShadows.getHasShadows());
  for (const Case &c : cases) {
    entity = makeEntity();
    entity->setWidth(c.width);
    entity->setShadowFallback(c.forced);
    // Set in every row, because the options are shared and would otherwise keep the value of the
    // row before.
    Options::getInstance()->setHighDetail(c.highDetail);
    entity->setLevel(c.level == 0 ? nullptr : c.level == 1 ? &withShadows : &withoutShadows);
    EXPECT_EQ(entity->castsShadow(), c.casts) << c.what;
    // The levels are locals of this test, while the entity lives on until TearDown, so it must let
    // go of them.
    entity->setLevel(nullptr);
  }
}

// The stretched outline of a ground polygon.
class StretchedShadowTest : public EntityShadowTest {
protected:
  std::vector<Point2D> outline(const std::vector<Point2D> &shape, double angle, bool flip,
                               const Point2D &stretch) {
    entity = makeEntity();
    // At the origin, the outline's points can be read as offsets from the entity, in level units.
    entity->setPosition(Point2D(0, 0));
    entity->getGroundShapes()->addShape(polygon(shape));
    entity->setShadowStretch(true);
    entity->setShadowStretchOffset(stretch);
    entity->setAngle(angle);
    entity->setFlipY(flip);
    std::vector<Point2D> points;
    entity->calcStretchedShadow(points);
    return points;
  }
};

// Twice the signed area; positive when the points turn one way.
double signedArea(const std::vector<Point2D> &p) {
  double a = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    // The modulo joins the last point to the first, which closes the outline.
    const Point2D &q = p[i], &r = p[(i + 1) % p.size()];
    a += q.x * r.y - r.x * q.y;
  }
  return a;
}

TEST_F(StretchedShadowTest, OutlineIsTheShapeSweptAlongTheStretch) {
  struct Case {
    const char *what;
    const std::vector<Point2D> *shape;
    double angle;
    bool flip;
    Point2D stretch;
    // Sweeping a convex shape adds two points: 3 become 5, and 4 become 6.
    size_t count;
    // The shape's own area plus the stretch length times the shape's extent across it. The square
    // has 10000 + 100 * 100; turned by 45 degrees its extent is the diagonal, 100 times the root
    // of 2. The triangle has 5000 + 100 * 100. A 0 means that the area is not checked for that
    // row.
    double area; // of the swept outline, in level units squared
  } cases[] = {
      {"triangle", &kTriangle, 0, false, {1, 0}, 5, 5000 + 10000},
      {"square", &kSquare, 0, false, {1, 0}, 6, 20000},
      {"square stretched down", &kSquare, 0, false, {0, 1}, 6, 20000},
      {"square turned a quarter", &kSquare, 90, false, {1, 0}, 6, 20000},
      {"square turned an eighth", &kSquare, 45, false, {1, 0}, 6, 10000 + 100 * 100 * std::sqrt(2.0)},
      {"square flipped", &kSquare, 0, true, {1, 0}, 6, 20000},
      {"triangle turned and flipped", &kTriangle, 30, true, {0.5, 0.5}, 5, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<Point2D> points = outline(*c.shape, c.angle, c.flip, c.stretch);
    ASSERT_EQ(points.size(), c.count);
    // A swept convex shape is convex: every turn goes the same way, so its
    // area is that of the shape plus the band the stretch sweeps.
    double turn = 0;
    for (size_t i = 0; i < points.size(); ++i) {
      const Point2D &a = points[i], &b = points[(i + 1) % points.size()],
                    &d = points[(i + 2) % points.size()];
      const double cross = (b.x - a.x) * (d.y - b.y) - (b.y - a.y) * (d.x - b.x);
      // Where an edge runs along the stretch, a point lies on a straight line and turns neither
      // way. The upright square swept sideways is a rectangle with 6 points.
      if (std::fabs(cross) < 1e-6)
        continue;
      if (turn == 0)
        turn = cross;
      // The first real turn sets the direction; a later one of the other sign makes the product
      // negative and shows a dent.
      EXPECT_GT(cross * turn, 0) << "point " << i;
    }
    if (c.area > 0) {
      EXPECT_NEAR(std::fabs(signedArea(points)) / 2, c.area, 1e-6);
    }
  }
}

TEST_F(StretchedShadowTest, FlippedOutlineIsStoredInReverse) {
  // A square mirrored is the same square: the same points, the other way
  // round.
  const std::vector<Point2D> upright = outline(kSquare, 0, false, Point2D(1, 0));
  const std::vector<Point2D> flipped = outline(kSquare, 0, true, Point2D(1, 0));
  ASSERT_EQ(upright.size(), 6u);
  ASSERT_EQ(flipped.size(), 6u);
  // Mirroring alone would reverse the winding. Storing the mirrored points backwards restores it,
  // so both areas have the same sign.
  EXPECT_GT(signedArea(upright) * signedArea(flipped), 0) << "the same winding on the screen";
  // First the far corner of the stretch, then the near side.
  expectPoint(upright[0], 150, 50, "upright first");
  // The corner (0.5, 0.5) is at (50, 50), and the stretch of one width moves it to (150, 50).
  // Mirrored, the same pair is at y = -50 and fills the last two places, in reverse.
  expectPoint(upright[1], 50, 50, "upright second");
  expectPoint(flipped[5], 150, -50, "flipped last");
  expectPoint(flipped[4], 50, -50, "flipped second to last");
}

TEST_F(StretchedShadowTest, NoOutlineWithoutStretchOrGroundShape) {
  // Starts with three points, so an empty result shows that the function clears the list even when
  // there is no outline to give.
  std::vector<Point2D> points(3);
  entity->setShadowStretch(true);
  entity->calcStretchedShadow(points);
  EXPECT_TRUE(points.empty()) << "no ground shape";
  entity->getGroundShapes()->addShape(polygon(kSquare));
  entity->setShadowStretch(false);
  entity->calcStretchedShadow(points);
  EXPECT_TRUE(points.empty()) << "stretch off";
}

// Shadows drawn: a 64 x 64 picture showing level units -32..32 one to one.
class ShadowDrawTest : public AtlasFixture {
protected:
  void SetUp() override {
    AtlasFixture::SetUp();
    // A fatal failure in the base SetUp only leaves that function, so it is checked here before
    // anything is built on it.
    if (HasFatalFailure())
      return;
    writeAtlas("white.png", 8, 8, [](int, int) { return WHITE; });
    white = map("white");
    white->addCell(0, 0, 8, 8, 0, 0, 0, 0, 1.0);
    white->load();
    ASSERT_TRUE(white->isLoaded());
    WaterTileImages::getInstance()->setWhitePicture(white);
    // Level unit 0 falls on pixel 32, so a pixel is its level unit plus 32.
    view.set(-32, -32, 32, 32, 0, 0, 64, 64);
  }
  void TearDown() override {
    // The entity goes before the reference variables it uses, and WaterTileImages, which was
    // handed the white picture, goes before the atlas fixture that supplied it.
    entity.reset();
    WaterTileImages::deleteInstance();
    ElementEntityRefVarsManager::deleteInstance();
    AtlasFixture::TearDown();
  }

  ImageMap *white = nullptr;
  ViewTransform view;
  boost::shared_ptr<ElementEntity> entity;
};

TEST_F(ShadowDrawTest, StretchNeedsAWidthAboveItsLimitElseTheShadowTypeDraws) {
  struct Case {
    const char *what;
    double width, limit;
    bool stretched;
  } cases[] = {
      {"above the limit", 20, 19.5, true},
      {"at the limit", 20, 20, false},
      {"below the limit", 20, 30, false},
  };
  for (const Case &c : cases) {
    entity = boost::make_shared<ElementEntity>();
    entity->setNatWidth(20);
    entity->setWidth(c.width);
    entity->recalcSize();
    entity->getGroundShapes()->addShape(polygon(kSquare));
    entity->setShadowStretch(true);
    entity->setShadowStretchOffset(Point2D(0.5, 0));
    entity->setShadowOpacity(1.0);
    // The limit that the width is compared with. It is exclusive: width 20 with a limit of 20 is
    // not stretched and falls back to the shadow type.
    entity->setHalfSizeWidth(c.limit);
    // The fallback kind has no picture, so it draws nothing.
    entity->setShadowType(1);
    Box box = drawnBox(64, 64, [&] { entity->drawShadowByType(view); });
    if (!c.stretched) {
      EXPECT_TRUE(box.empty()) << c.what;
      continue;
    }
    // The square from -10 to 10 swept 10 to the right.
    Box want;
    // The swept square covers -10 to 20 across and -10 to 10 down, which is 22 to 52 and 22 to 42
    // in pixels. The box names the last pixel covered, hence 51 and 41.
    want.x1 = 22;
    want.y1 = 22;
    want.x2 = 51;
    want.y2 = 41;
    expectBox(box, want);
  }
}

TEST_F(ShadowDrawTest, SilhouetteAndImageShadowsSitAtTheOffsetScaledByTheShadowSize) {
  // Width 16 at (0, 0), offset half a width to the right, 1.5 times as
  // wide: a 24 x 16 shadow centred 8 units right of the entity.
  NamedCell whole(white, 0);
  MipSet silhouette;
  silhouette.setLevel(0, &whole);
  silhouette.finish();
  struct Case {
    const char *what;
    int type;
    uint32_t colour; // the silhouette is black, the picture keeps its own
  } cases[] = {{"silhouette", 2, BLACK}, {"image", 1, WHITE}};
  for (const Case &c : cases) {
    entity = boost::make_shared<ElementEntity>();
    entity->setNatWidth(8);
    entity->setNatHeight(8);
    entity->setWidth(16);
    entity->recalcSize();
    entity->setShadowType(c.type);
    entity->setShadowOffset(Point2D(0.5, 0));
    // Widens the shadow and leaves its height alone: 16 * 1.5 = 24 across, still 16 down.
    entity->setShadowWidth(1.5);
    entity->setShadowOpacity(1.0);
    // Each kind reads its picture from its own field of the reference variables, so only the one
    // under test is filled.
    if (c.type == 2)
      entity->getRefVars()->blockImageA = &silhouette;
    else
      entity->getRefVars()->shadowImage = &whole;
    KGraphicSDL *t = target(64, 64);
    entity->drawShadowByType(view);
    t->endRenderToTarget();
    const Pixels px = read(t);
    SCOPED_TRACE(c.what);
    Box want;
    // Centred at 0.5 * 16 = 8 and 24 wide, the shadow runs from -4 to 20, which is pixels 28 to
    // 51. Down it runs from -8 to 8, pixels 24 to 39.
    want.x1 = 28;
    want.y1 = 24;
    want.x2 = 51;
    want.y2 = 39;
    expectBox(opaqueBox(px), want);
    // The middle of the shadow, at level point (8, 0). Both kinds draw the same white cell, so
    // black here shows that the silhouette kept its shape and not its colour.
    EXPECT_EQ(px.at(40, 32), c.colour);
  }
}

} // namespace
