/*
 * Draws entities into a small off-screen picture and reads pixels back to learn what was drawn and
 * in which order. An entity subclass can fill the whole picture green at the moment its eyes or
 * meals are drawn, so a cell that still shows red came later and a green spot came earlier. The
 * fixture owns the square picture and the skeletons that the entities point to. Two tests need no
 * pixels: one records what a preview tells a visual representation, the other computes the corners
 * of a retained rectangle.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include <boost/make_shared.hpp>

#include "KGraphicSDL.h"
#include "atlas/MipSet.h"
#include "atlas/NamedCell.h"
#include "core/Options.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityRefVars.h"
#include "entity/ElementEntityRefVarsManager.h"
#include "entity/looks/Bone.h"
#include "entity/looks/BoneCell.h"
#include "entity/looks/QuickTweak.h"
#include "entity/looks/Skeleton.h"
#include "entity/looks/SkeletonPose.h"
#include "entity/looks/VisualRep.h"
#include "entity/parts/EntityEmitter.h"
#include "entity/water/WaterTileImages.h"
#include "graphics/Shapes.h"
#include "graphics/ViewTransform.h"
#include "gui/atlas/AtlasTestFixture.h"
#include "core/Cheats.h"
#include "world/shapes/ShapeDefConPoly.h"
#include "world/shapes/ShapeDefs.h"

using namespace atlastest;

namespace {

// An entity whose eyes and swallowed entities paint the whole picture
// green, so what the cells draw after them shows over it; and whose meals
// can be handed in.
class DrawnEntity : public ElementEntity {
public:
  // Leaves the base out, so no real eyeballs appear. The counter is needed beside the paint,
  // because two fills in a row look like one.
  void drawEyeballs(const Matrix &, float) override {
    ++eyeDraws;
    if (paintEyes)
      paintGreen();
  }
  // Without paintMeals the base draws the real eaten list, as the test of the list order needs;
  // with it the fill marks the moment of the call and no meal has to exist.
  void drawBloodyMouth(const ViewTransform &view) override {
    ++mouthDraws;
    if (paintMeals)
      paintGreen();
    else
      ElementEntity::drawBloodyMouth(view);
  }
  // Puts the meal straight on the eaten list, past eat(), so no world or level is needed. The list
  // shares ownership, so the meal lives on while the eater keeps it.
  void addMeal(const boost::shared_ptr<ElementEntity> &meal) { m_live.eatenList.push_back(meal); }

  int eyeDraws = 0;
  int mouthDraws = 0;
  bool paintEyes = false;
  bool paintMeals = false;

private:
  static void paintGreen() { ::Shapes::getInstance()->drawFilledRect(nullptr, 0, 0, 64, 64, 0, 1, 0, 1); }
};

// A representation that writes down what it is told.
class RecordingRep : public VisualRep {
public:
  VisualRep *clone() const override { return new RecordingRep(*this); }
  int getType() const override { return 0; }
  void setPosition(const Point2D &p) override { position = p; }
  void setScale(double s) override { scale = s; }
  void setFlip(bool x, bool y) override {
    flipX = x;
    flipY = y;
  }
  void update(ElementEntity &) override { ++updates; }
  void prepareStill(ElementEntity &) override { ++prepared; }

  // The start values differ from what the preview test expects (3 and 4, 1.5, false, true), so a
  // setter that is not called fails the check instead of passing by chance.
  Point2D position{-1, -1};
  double scale = -1;
  bool flipX = true, flipY = false;
  int updates = 0, prepared = 0;
};

// A headless window, an 8 x 8 white square picture, and entities of
// natural width 8 drawn at scale 1 into a 64 x 64 picture that shows level
// units -32..32.
class EntityDrawTest : public AtlasFixture {
protected:
  void SetUp() override {
    AtlasFixture::SetUp();
    // A fatal assertion in the base SetUp leaves only that function, so it has to be asked for
    // here before the atlas is used.
    if (HasFatalFailure())
      return;
    // White shows a tint as itself: with the entity's red it gives pure red, and a picture drawn
    // without the tint stays white. The filled quarter is the cell added below.
    writeAtlas("cells.png", 16, 16, [](int x, int y) { return x < 8 && y < 8 ? WHITE : CLEAR; });
    atlas = map("cells");
    atlas->addCell(0, 0, 8, 8, 0, 0, 0, 0, 1.0);
    atlas->load();
    ASSERT_TRUE(atlas->isLoaded());
    atlas->getGraphic()->setTextureQuality(false);
    level0.map = atlas;
    square.setLevel(0, &level0);
    square.finish();
    // One level unit is one pixel and level 0 falls on pixel 32, so a square at x = -12 is centred
    // on pixel 20 and covers 16 to 23.
    view.set(-32, -32, 32, 32, 0, 0, 64, 64);
  }

  void TearDown() override {
    // The entity was given a plain pointer to its skeleton, so it goes before the skeletons do,
    // and its hold on any meals ends with it. The base comes last.
    entity.reset();
    skeletons.clear();
    WaterTileImages::deleteInstance();
    Options::deleteInstance();
    Cheats::deleteInstance();
    Shapes::deleteInstance();
    QuickTweak::deleteInstance();
    ElementEntityRefVarsManager::deleteInstance();
    AtlasFixture::TearDown();
  }

  struct CellSpec {
    float x;
    int drawOrder;
    bool eye;
  };

  // An entity at the origin, red, with one cell of the square for each cell description.
  boost::shared_ptr<DrawnEntity> makeEntity(const std::vector<CellSpec> &cells) {
    skeletons.emplace_back(new Skeleton());
    // The vector owns the skeleton. This plain pointer stays good when the vector grows, because
    // only the unique_ptr moves.
    Skeleton *skeleton = skeletons.back().get();
    for (const CellSpec &c : cells) {
      std::unique_ptr<BoneCell> cell(new BoneCell());
      cell->pictureName = "square";
      cell->picture = &square;
      cell->x = c.x;
      cell->drawOrder = c.drawOrder;
      cell->blinkLink = c.eye;
      skeleton->getRoot()->addCell(std::move(cell));
    }
    // The steps build on each other: the cells come before the derived levels, the skeleton before
    // its pose, and the pose before it is set to an angle or time by poseSkeleton.
    skeleton->deriveLevels();
    boost::shared_ptr<DrawnEntity> e = boost::make_shared<DrawnEntity>();
    e->setNatWidth(8);
    e->setNatHeight(8);
    e->setWidth(8);
    e->recalcSize();
    e->setSkeleton(skeleton, false);
    e->createSkeletonPose();
    e->setColour(Colour(1, 0, 0, 1));
    e->poseSkeleton(0.0);
    return e;
  }

  Pixels drawn(const std::function<void()> &draw) {
    KGraphicSDL *t = target(64, 64);
    draw();
    t->endRenderToTarget();
    return read(t);
  }

  ImageMap *atlas = nullptr;
  NamedCell level0{nullptr, 0};
  MipSet square;
  ViewTransform view;
  std::vector<std::unique_ptr<Skeleton>> skeletons;
  boost::shared_ptr<DrawnEntity> entity;
};

TEST_F(EntityDrawTest, SpawnerDrawsNothingInAnyPass) {
  // The white picture of the stretched shadow, so the shadow pass draws too.
  writeAtlas("white.png", 8, 8, [](int, int) { return WHITE; });
  ImageMap *white = map("white");
  white->addCell(0, 0, 8, 8, 0, 0, 0, 0, 1.0);
  white->load();
  WaterTileImages::getInstance()->setWhitePicture(white);

  struct Case {
    const char *what;
    std::function<void(ElementEntity &, const ViewTransform &)> pass;
  } passes[] = {
      {"draw", [](ElementEntity &e, const ViewTransform &v) { e.draw(&v); }},
      {"drawAlternate", [](ElementEntity &e, const ViewTransform &v) { e.drawAlternate(&v); }},
      {"drawBody", [](ElementEntity &e, const ViewTransform &v) { e.drawBody(&v); }},
      {"drawShadow", [](ElementEntity &e, const ViewTransform &v) { e.drawShadow(&v); }},
  };
  for (const Case &c : passes) {
    // The entity is drawn without an emitter first and must leave pixels. Without that half, a
    // pass that draws nothing for lack of some setting would satisfy the spawner half too.
    for (bool spawner : {false, true}) {
      entity = makeEntity({{0, 0, false}});
      boost::shared_ptr<ShapeDefConPoly> ground = boost::make_shared<ShapeDefConPoly>();
      for (const Point2D &p : {Point2D(-0.5, -0.5), Point2D(0.5, -0.5), Point2D(0.5, 0.5)})
        ground->addPoint(p, true);
      entity->getGroundShapes()->addShape(ground);
      entity->setShadowStretch(true);
      entity->setShadowStretchOffset(Point2D(1, 1));
      entity->setShadowOpacity(1.0);
      entity->setHalfSizeWidth(-1.0);
      entity->setShadowFallback(true);
      if (spawner)
        entity->setEmitter(boost::make_shared<EntityEmitter>(entity.get()));
      const Box box = opaqueBox(drawn([&] { c.pass(*entity, view); }));
      EXPECT_EQ(box.empty(), spawner) << c.what << (spawner ? " of a spawner" : "");
    }
  }
}

TEST_F(EntityDrawTest, EyesDrawOnceJustBeforeTheFirstEyeCell) {
  // A plain cell on the left (order 0) and two more (orders 1 and 2) on
  // the right; the eyes paint everything drawn before them green.
  struct Case {
    const char *what;
    bool eyeA, eyeB;
    uint32_t left, middle, right;
  } cases[] = {
      {"no eye cells: after every cell", false, false, GREEN, GREEN, GREEN},
      {"one eye cell", false, true, GREEN, GREEN, RED},
      {"two eye cells: at the first", true, true, GREEN, RED, RED},
  };
  for (const Case &c : cases) {
    // The squares cover pixels 16 to 23, 28 to 35 and 40 to 47, so none hides another. With eye
    // cells at orders 1 and 2 the fill comes after the left square and before the middle one:
    // green, red, red.
    entity = makeEntity({{-12, 0, false}, {0, 1, c.eyeA}, {12, 2, c.eyeB}});
    entity->paintEyes = true;
    const Pixels px = drawn([&] { entity->drawAppearance(view); });
    EXPECT_EQ(entity->eyeDraws, 1) << c.what;
    EXPECT_EQ(px.at(20, 32), c.left) << c.what;
    EXPECT_EQ(px.at(32, 32), c.middle) << c.what;
    EXPECT_EQ(px.at(44, 32), c.right) << c.what;
  }
}

TEST_F(EntityDrawTest, SwallowedEntitiesDrawBeforeTheFirstCellAboveTheMouthLayer) {
  // The skeleton's mouth layer is 0: the meals go before the first cell
  // of a higher draw order, or after the last when there is none.
  struct Case {
    const char *what;
    int leftOrder, rightOrder;
    uint32_t left, right;
  } cases[] = {
      {"no cell above the mouth layer: after the last", -1, 0, GREEN, GREEN},
      {"between the cells", 0, 1, GREEN, RED},
      {"every cell above: before the first", 1, 2, RED, RED},
  };
  for (const Case &c : cases) {
    entity = makeEntity({{-8, c.leftOrder, false}, {8, c.rightOrder, false}});
    entity->paintMeals = true;
    // Pixels 24 and 40 are the centres of the squares at -8 and 8. With orders 0 and 1 the fill
    // falls between them, as order 0 is not above the mouth layer and order 1 is.
    const Pixels px = drawn([&] { entity->drawAppearance(view); });
    EXPECT_EQ(entity->mouthDraws, 1) << c.what;
    EXPECT_EQ(px.at(24, 32), c.left) << c.what;
    EXPECT_EQ(px.at(40, 32), c.right) << c.what;
  }
}

TEST_F(EntityDrawTest, SwallowedEntitiesDrawInListOrderThroughTheEatersView) {
  // Two meals over the same spot: the later one is on top.
  entity = makeEntity({});
  boost::shared_ptr<DrawnEntity> first = makeEntity({{0, 0, false}});
  boost::shared_ptr<DrawnEntity> second = makeEntity({{4, 0, false}});
  first->setColour(Colour(0, 0, 1, 1));
  entity->addMeal(first);
  entity->addMeal(second);
  const Pixels px = drawn([&] { entity->drawAppearance(view); });
  // The first square covers x 28 to 35 and the second 32 to 39: pixel 29 lies in the first only,
  // 34 in both and 38 in the second only.
  EXPECT_EQ(px.at(29, 29), BLUE);
  EXPECT_EQ(px.at(34, 29), RED) << "the second meal over the first";
  EXPECT_EQ(px.at(38, 29), RED);
}

TEST_F(EntityDrawTest, FittingIntoABoxKeepsTheWidthAndRestoresPlaceAndAngle) {
  // The place is given in screen pixels and no view is passed, so the active size is set to that
  // of the target.
  Options::getInstance()->setActiveWidth(64);
  Options::getInstance()->setActiveHeight(64);
  entity = makeEntity({{0, 0, false}});
  entity->setPosition(Point2D(100, 200));
  entity->setAngle(30);
  // A box of 16 pixels around the picture's centre.
  const Pixels px = drawn([&] { entity->drawEatenList(Point2D(32, 32), 0, 16, 1.0, false); });
  // A natural width of 8 fitted to 16 pixels gives scale 2. This size stays after the drawing,
  // while place and angle are put back.
  EXPECT_DOUBLE_EQ(entity->getWidth(), 16.0);
  EXPECT_DOUBLE_EQ(entity->getScale(), 2.0);
  EXPECT_EQ(entity->getPosition().x, 100.0);
  EXPECT_EQ(entity->getPosition().y, 200.0);
  EXPECT_EQ(entity->getAngle(), 30.0);
  Box want;
  // 16 pixels about 32 run from 24 to 39 inclusive. Had the entity kept its 30 degrees while
  // drawing, the square would spread over about 22 pixels.
  want.x1 = 24;
  want.y1 = 24;
  want.x2 = 39;
  want.y2 = 39;
  expectBox(opaqueBox(px), want);
}

TEST_F(EntityDrawTest, PreviewBringsTheRepresentationToTheEntityWithoutAdvancingIt) {
  entity = makeEntity({});
  entity->addVisualRep(new RecordingRep());
  entity->setWidth(12);
  entity->recalcSize();
  // The checks below read the representation at index 0, so it has to be the current one. Its
  // expected scale is the width 12 over the natural 8.
  ASSERT_EQ(entity->getCurrentVisualRep(), 0);
  entity->setPosition(Point2D(3, 4));
  entity->setFlipY(true);
  entity->drawPreview();
  const RecordingRep *rep = static_cast<RecordingRep *>(entity->getVisualRep(0));
  EXPECT_EQ(rep->position.x, 3.0);
  EXPECT_EQ(rep->position.y, 4.0);
  EXPECT_DOUBLE_EQ(rep->scale, 1.5);
  EXPECT_FALSE(rep->flipX);
  EXPECT_TRUE(rep->flipY);
  EXPECT_EQ(rep->prepared, 1);
  EXPECT_EQ(rep->updates, 0);
}

TEST_F(EntityDrawTest, BlockImagesDrawOverTheAppearanceAndImageCWithTheShadow) {
  // A is tinted with the entity's colour, B is white and drawn after it;
  // C goes with the shadow, white.
  struct Case {
    const char *what;
    bool a, b, c, shadowPass;
    uint32_t centre;
  } cases[] = {
      {"A alone", true, false, false, false, RED},
      {"B over A", true, true, false, false, WHITE},
      {"C not with the appearance", false, false, true, false, CLEAR},
      {"C with the shadow", false, false, true, true, WHITE},
      {"A not with the shadow", true, false, false, true, CLEAR},
  };
  for (const Case &c : cases) {
    // A plain entity with no skeleton has no cells to draw, so the centre shows the block images
    // alone.
    boost::shared_ptr<ElementEntity> e = boost::make_shared<ElementEntity>();
    e->setNatWidth(8);
    e->setWidth(8);
    e->recalcSize();
    e->setColour(Colour(1, 0, 0, 1));
    e->setShadowType(0);
    ElementEntityRefVars *vars = e->getRefVars();
    vars->blockImageA = c.a ? &square : nullptr;
    vars->blockImageB = c.b ? &square : nullptr;
    vars->blockImageC = c.c ? &square : nullptr;
    const Pixels px = drawn([&] {
      if (c.shadowPass)
        e->drawShadowByType(view);
      else
        e->drawAppearance(view);
    });
    EXPECT_EQ(px.at(32, 32), c.centre) << c.what;
    EXPECT_EQ(px.at(40, 32), CLEAR) << c.what;
  }
}

TEST(EntityRetainedRectEditTest, CornersFollowTheScreenPointAndStayOrdered) {
  // Level units 0..200 on 400 pixels: 2 pixels a unit. The entity at
  // (100, 50), 40 wide; its retained rectangle is kept in widths about it.
  ViewTransform view;
  view.set(0, 0, 200, 100, 0, 0, 400, 200);
  boost::shared_ptr<ElementEntity> e = boost::make_shared<ElementEntity>();
  e->setNatWidth(40);
  e->setWidth(40);
  e->recalcSize();
  e->setPosition(Point2D(100, 50));
  e->setOverrideRetained(true);
  e->setRetainedRect(-0.5, -0.5, 0.5, 0.5);

  // The corners run clockwise from the top left. A lies at x = 100 - 0.5 x 40 = 80, pixel 160, and
  // y = 50 - 0.5 x 40 = 30, pixel 60: heights are counted in widths too.
  const Point2D a = e->drawDebugRectA(view), b = e->drawDebugRectB(view),
                c = e->drawDebugRectC(view), d = e->drawDebugRectD(view);
  EXPECT_EQ(a.x, 160.0);
  EXPECT_EQ(a.y, 60.0);
  EXPECT_EQ(b.x, 240.0);
  EXPECT_EQ(b.y, 60.0);
  EXPECT_EQ(c.x, 240.0);
  EXPECT_EQ(c.y, 140.0);
  EXPECT_EQ(d.x, 160.0);
  EXPECT_EQ(d.y, 140.0);

  // A at pixel (120, 40) is level (60, 20), so left becomes (60 - 100) / 40 = -1 and top (20 - 50)
  // / 40 = -0.75. D at (320, 40) gives left 1.5 and bottom -0.75; both pairs are then out of order
  // and swap to 0.5..1.5 and -0.75..-0.5.
  struct Case {
    const char *what;
    int corner;
    Point2D screen;
    double left, top, right, bottom;
  } cases[] = {
      {"A to the top left", 0, {120, 40}, -1, -0.75, 0.5, 0.5},
      {"B to the right", 1, {280, 60}, -0.5, -0.5, 1, 0.5},
      {"C up", 2, {240, 120}, -0.5, -0.5, 0.5, 0.25},
      {"D past B: the sides swap", 3, {320, 40}, 0.5, -0.75, 1.5, -0.5},
  };
  for (const Case &k : cases) {
    // Each case moves one corner of the same starting rectangle; without this reset the moves
    // would add up.
    e->setRetainedRect(-0.5, -0.5, 0.5, 0.5);
    switch (k.corner) {
    case 0: e->drawRetainedEdgeA(view, k.screen); break;
    case 1: e->drawRetainedEdgeB(view, k.screen); break;
    case 2: e->drawRetainedEdgeC(view, k.screen); break;
    default: e->drawRetainedEdgeD(view, k.screen); break;
    }
    double l, t, r, bt;
    e->getRetainedRect(l, t, r, bt);
    EXPECT_DOUBLE_EQ(l, k.left) << k.what;
    EXPECT_DOUBLE_EQ(t, k.top) << k.what;
    EXPECT_DOUBLE_EQ(r, k.right) << k.what;
    EXPECT_DOUBLE_EQ(bt, k.bottom) << k.what;
  }
  ElementEntityRefVarsManager::deleteInstance();
}

} // namespace
