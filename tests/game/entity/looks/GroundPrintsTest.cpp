/*
 * Checks which steps leave a print in the snow, how each print looks and ages, how the pool reuses
 * its prints and where they land on screen. A walker from the fixture and a bone go into addPrint,
 * and the resulting print is read back through the active list. The ageing checks then move time
 * on, either on one copied print or on the whole pool, while the drawing checks fill a print by
 * hand and read pixels back. Most checks are tables in which each row gets its own pool, so a
 * print left by one row can't be counted in the next.
 */
#include "game/entity/looks/ParticleTestSupport.h"

#include <cmath>
#include <memory>

#include "entity/looks/GroundPrints.h"
#include "graphics/ViewTransform.h"

namespace {

using namespace particletest;

// Red, green and blue of a fresh hold print, and the colour from which a ramp print climbs to
// white.
const float COLD[3] = {0.776f, 0.863f, 0.976f};

class GroundPrintsTest : public SnowFixture {
protected:
  // A bone of length 10 straight down from the entity's centre.
  void step(GroundPrints &prints, ElementEntity &entity, const Point2D &base = Point2D(0, 0)) {
    // The fixed length of 10 matters to the size check: 10 x 0.09 x 22 gives 19.8 and 10 x 0.09 x
    // 33 gives 29.7.
    prints.addPrint(base, Point2D(base.x, base.y + 10), &entity, level);
  }
};

TEST_F(GroundPrintsTest, PictureTableHoldsTheThreeLooks) {
  GroundPrints prints(nullptr, 1);
  ImageMaps *maps = ImageMaps::getInstance();
  for (int i = 0; i < 13; ++i)
    EXPECT_EQ(prints.getPicture(i), nullptr) << i;
  struct Row {
    int index;
    const char *picture;
    float width;
    bool hold, ramp;
  } rows[] = {{13, "tireprint7", 12, false, true},
              {14, "tireprint3", 8, true, false},
              {15, "tireprint3", 8, false, true}};
  for (const Row &row : rows) {
    SCOPED_TRACE(row.index);
    const PrintPicture *p = prints.getPicture(row.index);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->picture, maps->getNamedCell(row.picture));
    EXPECT_FLOAT_EQ(p->referenceWidth, row.width);
    EXPECT_EQ(p->hold, row.hold);
    EXPECT_EQ(p->colourRamp, row.ramp);
    EXPECT_TRUE(p->fadeOut);
    // Ramp pictures start at the cold red and the hold picture starts at 1, while the end colour
    // is white-sided for both.
    EXPECT_FLOAT_EQ(p->startRed, row.ramp ? COLD[0] : 1.0f);
    EXPECT_FLOAT_EQ(p->endBlue, 1.0f);
  }
  EXPECT_EQ(prints.getPicture(16), nullptr);
}

// Each print kind asks for a least area; at that area a print is left.
TEST_F(GroundPrintsTest, PrintKindSetsTheLeastArea) {
  // Rows come in pairs on either side of a limit, which proves that the limit itself is enough.
  // Kind 0 has no such limit: even an area of 1e9 leaves nothing.
  struct Row {
    int kind;
    double area;
    bool made;
  } rows[] = {{1, 99, false},   {1, 100, true},  {2, 1999, false}, {2, 2000, true},
              {3, 3999, false}, {3, 4000, true}, {4, 1999, false}, {4, 2000, true},
              {7, 999, false},  {7, 1000, true}, {0, 1e9, false}};
  for (const Row &row : rows) {
    SCOPED_TRACE(::testing::Message() << "kind " << row.kind << " area " << row.area);
    GroundPrints prints(nullptr, 4);
    boost::shared_ptr<ElementEntity> e = walker(row.kind, row.area, Point2D(0, 0));
    step(prints, *e);
    EXPECT_EQ(prints.getActiveCount(), row.made ? 1 : 0);
  }
}

// The query looks at the bone's base in the level: prints need covered
// snow there and no uncovered snow.
TEST_F(GroundPrintsTest, PrintsOnlyOnCoveredSnow) {
  // The expected place is the entity's position plus the bone's base, turned by the entity's
  // angle. In the last row the base (0, -70) turned by 90 becomes (-70, 0), so 150 - 70 puts the
  // print at x = 80. The rows with a shifted base show that the base decides, not the entity's
  // centre: 95 + 60 = 155 lies in the hole, 150 - 60 = 90 does not.
  struct Row {
    const char *what;
    Point2D entity;
    double angle;
    Point2D base;
    bool made;
    Point2D at;
  } rows[] = {
      {"covered", {0, 0}, 0, {0, 0}, true, {0, 0}},
      {"covered beside the hole", {150, 150}, 0, {0, 0}, true, {150, 150}},
      {"in the hole", {150, 0}, 0, {0, 0}, false, {}},
      {"in the round hole", {-100, -100}, 0, {0, 0}, false, {}},
      {"beside the round hole, inside its box", {-140, -140}, 0, {0, 0}, true, {-140, -140}},
      {"no snow", {500, 0}, 0, {0, 0}, false, {}},
      {"the bone reaches into the hole", {95, 0}, 0, {60, 0}, false, {}},
      {"the bone reaches out of the hole", {150, 0}, 0, {-60, 0}, true, {90, 0}},
      {"turned with the entity", {150, 0}, 90, {0, -70}, true, {80, 0}},
  };
  // The same snow with the holes added first. Every row must give the same result on both levels,
  // so the order in which snow was added may not decide the query.
  std::unique_ptr<Level> holesFirst(snowLevel(true));
  for (const Row &row : rows)
    for (Level *where : {level, holesFirst.get()}) {
      SCOPED_TRACE(::testing::Message() << row.what << (where == level ? "" : ", holes added first"));
      GroundPrints prints(nullptr, 4);
      boost::shared_ptr<ElementEntity> e = walker(1, 500, row.entity, row.angle);
      prints.addPrint(row.base, Point2D(row.base.x, row.base.y + 10), e.get(), where);
      // Must be an ASSERT, since a missing print would make the read of element 0 below run past
      // the end of the list.
      ASSERT_EQ(prints.getActiveCount(), row.made ? 1 : 0);
      if (!row.made)
        continue;
      const GroundPrint *print = prints.getActivePrints()[0];
      EXPECT_NEAR(print->position.x, row.at.x, 1e-9);
      EXPECT_NEAR(print->position.y, row.at.y, 1e-9);
    }
}

// addPrint has to return without a print for a null entity, for a null level and for a level that
// was constructed but not set up.
TEST_F(GroundPrintsTest, NothingWithoutEntityLevelOrEngine) {
  GroundPrints prints(nullptr, 4);
  boost::shared_ptr<ElementEntity> e = walker(1, 500, Point2D(0, 0));
  prints.addPrint(Point2D(0, 0), Point2D(0, 10), nullptr, level);
  prints.addPrint(Point2D(0, 0), Point2D(0, 10), e.get(), nullptr);
  Level bare;
  prints.addPrint(Point2D(0, 0), Point2D(0, 10), e.get(), &bare);
  EXPECT_EQ(prints.getActiveCount(), 0);
}

TEST_F(GroundPrintsTest, PrintLooksByKind) {
  // An area of 5000 is above every limit in the least-area table, so the kind alone decides the
  // look. The entity is turned by 30, yet the hold prints keep angle 0 and only the ramp prints
  // take the turn.
  struct Row {
    int kind;
    int picture;
    float size, lifetime, holdTime, rampTime;
    bool cold;
    float angle;
  } rows[] = {{1, 14, 22 * 0.9f, 3.0f, 1.5f, 0, true, 0},
              {2, 14, 22 * 0.9f, 1.5f, 0.5f, 0, true, 0},
              {3, 13, 33 * 0.9f, 0.9f, 0, 0.7f, false, 30},
              {4, 15, 33 * 0.9f, 0.9f, 0, 0.7f, false, 30},
              {6, 14, 22 * 0.9f, 1.5f, 0.5f, 0, true, 0}};
  for (const Row &row : rows) {
    SCOPED_TRACE(row.kind);
    GroundPrints prints(nullptr, 4);
    boost::shared_ptr<ElementEntity> e = walker(row.kind, 5000, Point2D(0, 0), 30);
    step(prints, *e);
    ASSERT_EQ(prints.getActiveCount(), 1);
    const GroundPrint &p = *prints.getActivePrints()[0];
    EXPECT_EQ(p.picture, prints.getPicture(row.picture));
    EXPECT_NEAR(p.size, row.size, 1e-4) << "the bone's length x 0.09 x 22 or 33";
    EXPECT_FLOAT_EQ(p.lifetime, row.lifetime);
    EXPECT_FLOAT_EQ(p.holdTime, row.holdTime);
    EXPECT_FLOAT_EQ(p.rampTime, row.rampTime);
    // A fresh ramp print is still black. Its colour comes from the first update, so drawing it
    // before that would not show the cold start colour.
    EXPECT_FLOAT_EQ(p.red, row.cold ? COLD[0] : 0.0f);
    EXPECT_FLOAT_EQ(p.green, row.cold ? COLD[1] : 0.0f);
    EXPECT_FLOAT_EQ(p.blue, row.cold ? COLD[2] : 0.0f);
    EXPECT_FLOAT_EQ(p.alpha, 1.0f);
    EXPECT_FLOAT_EQ(p.angle, row.angle);
  }
}

// A print's look at an age, reached in one update from a fresh print.
TEST_F(GroundPrintsTest, PrintsHoldRampAndFade) {
  // The fade runs from the end of the hold or ramp to the end of the lifetime. Kind 1 at 2.25 s is
  // (2.25 - 1.5) / (3 - 1.5) = half way, so 0.5 is left; kind 3 at 0.8 s gives (0.8 - 0.7) / (0.9
  // - 0.7), again half. Kind 3 at 0.35 s is half through its ramp, so red is (0.776 + 1) / 2 =
  // 0.888. At exactly 3.0 s a kind 1 print is fully faded but not yet done.
  struct Row {
    int kind;
    float age;
    bool done;
    float fade;
    float red, green, blue; // checked when red >= 0
  } rows[] = {
      {1, 1.0f, false, 1.0f, -1, 0, 0},
      {1, 1.5f, false, 1.0f, -1, 0, 0},
      {1, 2.25f, false, 0.5f, -1, 0, 0},
      {1, 3.0f, false, 0.0f, -1, 0, 0},
      {1, 3.01f, true, 0, -1, 0, 0},
      {2, 0.25f, false, 1.0f, -1, 0, 0},
      {2, 1.0f, false, 0.5f, -1, 0, 0},
      {2, 1.51f, true, 0, -1, 0, 0},
      {3, 0.35f, false, 1.0f, 0.888f, 0.9315f, 0.988f},
      {4, 0.35f, false, 1.0f, 0.888f, 0.9315f, 0.988f},
      {3, 0.8f, false, 0.5f, -1, 0, 0},
      {3, 0.91f, true, 0, -1, 0, 0},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(::testing::Message() << "kind " << row.kind << " age " << row.age);
    GroundPrints prints(nullptr, 1);
    boost::shared_ptr<ElementEntity> e = walker(row.kind, 5000, Point2D(0, 0));
    step(prints, *e);
    ASSERT_EQ(prints.getActiveCount(), 1);
    // Works on a copy because the active list hands out pointers to const; the pooled print keeps
    // its age.
    GroundPrint print = *prints.getActivePrints()[0];
    GroundPrints::updatePrint(print, row.age);
    EXPECT_EQ(print.done, row.done);
    if (row.done)
      continue;
    EXPECT_NEAR(print.fade, row.fade, 1e-5);
    if (row.red >= 0) {
      EXPECT_NEAR(print.red, row.red, 1e-5);
      EXPECT_NEAR(print.green, row.green, 1e-5);
      EXPECT_NEAR(print.blue, row.blue, 1e-5);
    }
  }
}

TEST_F(GroundPrintsTest, EndedPrintsLeaveAtTheUpdate) {
  GroundPrints prints(nullptr, 4);
  boost::shared_ptr<ElementEntity> kind1 = walker(1, 500, Point2D(0, 0));
  boost::shared_ptr<ElementEntity> kind3 = walker(3, 5000, Point2D(0, 0));
  step(prints, *kind1);
  step(prints, *kind3);
  // 25 steps make 1.0 s, past the 0.9 s of kind 3 but well inside the 3 s of kind 1.
  for (int i = 0; i < 25; ++i)
    prints.update(0.04);
  ASSERT_EQ(prints.getActiveCount(), 1) << "the kind-3 print ended after 0.9 s";
  // The hold time tells which print survived: kind 3 would show 0 here.
  EXPECT_EQ(prints.getActivePrints()[0]->holdTime, 1.5f);
  // 76 steps in all make 3.04 s. 75 would stop at about 3.0 s, where a print is not yet done.
  for (int i = 0; i < 51; ++i)
    prints.update(0.04);
  EXPECT_EQ(prints.getActiveCount(), 0) << "the kind-1 print ended after 3 s";
}

// The play screen's 200 prints: the 201st takes over the oldest.
TEST_F(GroundPrintsTest, FullPoolTakesTheOldest) {
  GroundPrints prints(nullptr, 200);
  // The loop includes 200, so it makes 201 prints. Each has its own x, from -190 to -90 in steps
  // of 0.5, which lets the ends of the list show which print was dropped.
  for (int i = 0; i <= 200; ++i) {
    boost::shared_ptr<ElementEntity> e = walker(1, 500, Point2D(-190 + i * 0.5, 150));
    step(prints, *e);
  }
  EXPECT_EQ(prints.getActiveCount(), 200);
  std::vector<const GroundPrint *> live = prints.getActivePrints();
  EXPECT_DOUBLE_EQ(live.front()->position.x, -189.5) << "the first print was taken over";
  EXPECT_DOUBLE_EQ(live.back()->position.x, -90.0);
  prints.releaseAll();
  EXPECT_EQ(prints.getActiveCount(), 0);
}

// A print 4 units wide at (10, 20) in a view of level (0, 0)..(32, 32) on
// 64 x 64 pixels covers 8 pixels round (20, 40), whatever its picture's
// width: the 12 x 8 tyre print is drawn 8 x 5.3.
TEST_F(GroundPrintsTest, DrawsThroughTheViewAtItsSize) {
  ImageMap *map = ImageMaps::getImageMap("fx");
  ASSERT_NE(map, nullptr);
  map->load();
  map->getGraphic()->setTextureQuality(false);
  // The view doubles lengths, so 4 units become the 8 pixels 16 to 23. Without a view, level units
  // are taken as pixels and the print covers 8 to 11 by 18 to 21.
  struct Row {
    int picture;
    bool withView;
    Box box;
  } rows[] = {{14, true, {16, 36, 23, 43}}, {14, false, {8, 18, 11, 21}}, {13, true, {16, 37, 23, 41}}};
  for (const Row &row : rows) {
    SCOPED_TRACE(::testing::Message() << row.picture << " " << row.withView);
    GroundPrints prints(nullptr, 1);
    // The print is filled between takePrint and addToActive, so no entity, bone or snow takes
    // part. Fields not set here keep what takePrint gave them.
    GroundPrint *p = prints.takePrint();
    p->picture = prints.getPicture(row.picture);
    p->position = Point2D(10, 20);
    p->size = 4.0f;
    p->angle = 0.0f;
    p->lifetime = 1.0f;
    prints.addToActive(p);
    ViewTransform view;
    view.set(0, 0, 32, 32, 0, 0, 64, 64);
    expectBox(drawnBox(64, 64, [&] { prints.draw(row.withView ? &view : nullptr); }), row.box);
  }
}

// The prints fade with the view's camera like the rest of their pass.
TEST_F(GroundPrintsTest, DrawsAtTheViewsVisibility) {
  ImageMap *map = ImageMaps::getImageMap("fx");
  ASSERT_NE(map, nullptr);
  map->load();
  GroundPrints prints(nullptr, 1);
  GroundPrint *p = prints.takePrint();
  p->picture = prints.getPicture(14);
  p->position = Point2D(16, 16);
  p->size = 8.0f;
  p->angle = 0.0f;
  p->lifetime = 1.0f;
  prints.addToActive(p);
  ViewTransform view;
  view.set(0, 0, 32, 32, 0, 0, 32, 32);
  // The visibility is held as a double and as a float; both are set so that they agree whichever
  // one the drawing reads.
  view.visibility = 0.25;
  view.visibilityF = 0.25f;
  // On an opaque black target the red read back comes from the print alone.
  KGraphicSDL *t = target(32, 32, argb(255, 0, 0, 0));
  prints.draw(&view);
  t->endRenderToTarget();
  Pixels px = read(t);
  // The brightness at full visibility, from the print's own values. If their product is 1, full is
  // 255 and about 63 is expected at a quarter visibility. The view is one to one here, so the
  // print spans 12 to 19 and pixel (16, 16) lies inside it.
  const int full = (int)(255 * p->red * p->alpha * p->fade + 0.5);
  EXPECT_NEAR(redOf(px.at(16, 16)), full / 4, 3);
}

} // namespace
