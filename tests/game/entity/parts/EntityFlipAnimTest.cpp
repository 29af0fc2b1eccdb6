/*
 * Runs the record behind an entity's turn-or-mirror animation frame by frame and checks what it
 * leaves on the entity, its body and the draw matrix. A test sets the kind, calls start with
 * angles and a duration, then advances the record through update, which takes its step from the
 * global g_stepTime, or writes the time directly. Kind 0 turns the body and mirrors, kind 1 only
 * mirrors, and kind 2 does neither. drawScale gives the squash for the time reached.
 */
#include "game/entity/EntityWorldTestSupport.h"

#include <cmath>
#include <vector>

#include <box2d/box2d.h>

#include "entity/ElementEntity.h"
#include "entity/parts/EntityFlipAnim.h"
#include "maths/Matrix.h"
#include "shell/Timer.h"

namespace {

const double RAD_TO_DEG = 57.29577951308232;

class EntityFlipAnimTest : public EntityWorldFixture {
protected:
  // The sign flips because the body's angle runs the other way from the degrees given to start: a
  // turn to 30 leaves the body at about -0.52 rad.
  static double bodyAngle(const ElementEntity &e) { return -e.getBody()->GetAngle() * RAD_TO_DEG; }
};

TEST_F(EntityFlipAnimTest, TheHalfwayStepRunsOnceWhateverTheFrames) {
  struct Row {
    int kind;
    std::vector<double> frames;
    bool turns, mirrors;
  };
  const Row rows[] = {
      // One frame past both 0.5 and 1.0 of the 0.2 s.
      {0, {0.25}, true, true},
      {0, {0.06, 0.06, 0.06, 0.06}, true, true},
      {0, {0.1, 0.1, 0.1}, true, true}, // exactly 0.5 is not past it
      {1, {0.25}, false, true},
      {1, {0.03, 0.09, 0.05, 0.05}, false, true},
      {2, {0.25}, false, false},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(::testing::Message() << "kind " << row.kind << " frames " << row.frames.size());
    boost::shared_ptr<ElementEntity> e = placed(0, 0, 40);
    e->getBody()->SetAngularVelocity(2.0f);
    EntityFlipAnim flip;
    flip.setKind(row.kind);
    flip.start(0.0, 30.0, 15.0, 0.2);
    // Counted frame by frame, so a mirror that a later frame undoes adds two instead of cancelling
    // out.
    int mirrors = 0;
    bool flipped = e->getFlipY();
    for (double step : row.frames) {
      g_stepTime = step;
      flip.update(*e);
      mirrors += e->getFlipY() != flipped;
      flipped = e->getFlipY();
    }
    EXPECT_TRUE(flip.halfDone);
    EXPECT_FALSE(flip.running);
    // Updates after the end must leave a finished record alone, although the time step is still
    // set.
    for (int i = 0; i < 3; ++i)
      flip.update(*e);
    mirrors += e->getFlipY() != flipped;
    EXPECT_EQ(mirrors, row.mirrors ? 1 : 0);
    ASSERT_NE(e->getBody(), nullptr);
    EXPECT_NEAR(bodyAngle(*e), row.turns ? 30.0 : 0.0, 1e-4);
    EXPECT_FLOAT_EQ(e->getBody()->GetAngularVelocity(), row.turns ? 0.0f : 2.0f);
    EXPECT_TRUE(e->getBody()->IsAwake());
    e->destroyPhysicsBody();
  }
}

TEST_F(EntityFlipAnimTest, TheEntitysUpdateRunsBothRecordsWhileItHasABody) {
  boost::shared_ptr<ElementEntity> e = placed(0, 0, 40);
  // 13 steps of 0.016 s make 0.208 s, the first total past the 0.2 s duration; 12 make 0.192 s.
  // The turn record is not started here, yet its time rises too.
  e->getFlipAnim(1).start(0.0, 0.0, 0.0, 0.2);
  for (int i = 0; i < 13; ++i)
    e->update();
  EXPECT_FALSE(e->getFlipAnim(1).running);
  EXPECT_TRUE(e->getFlipY());
  EXPECT_NEAR(e->getTurnTime(), 10.0 + 13 * 0.016, 1e-9) << "the turn record counts on";
  e->destroyPhysicsBody();
}

// The y scale the squash gives a record of kind 1 after k frames of 1/32 s
// of a 1 s animation.
double squashAfter(int steps, int k) {
  ElementEntity e; // no body: the mirror alone
  EntityFlipAnim flip;
  flip.setKind(1);
  flip.setSteps(steps);
  flip.start(0.0, 0.0, 0.0, 1.0);
  // 1/32 is exact in binary, so the summed time meets 0.25, 0.5 and 0.75 without rounding and each
  // jump falls on a known frame.
  g_stepTime = 1.0 / 32;
  for (int i = 0; i < k; ++i)
    flip.update(e);
  Matrix m;
  flip.drawScale(m);
  return m.transformPoint(Point2D(0, 1)).y;
}

TEST_F(EntityFlipAnimTest, WithFourStepsTheSquashMovesInFourJumps) {
  struct Row {
    int steps, frame;
    double scale;
  };
  // Without steps the scale is 1 - 0.35 * (1 - |2t - 1|): frame 4 is t = 0.125 and gives 0.9125.
  // With four steps t is first cut down to a whole quarter, so frame 15 (t = 0.469) counts as 0.25
  // and gives 0.825.
  const Row rows[] = {{4, 0, 1.0},    {4, 7, 1.0},    {4, 8, 0.825},  {4, 15, 0.825}, {4, 16, 0.65},
                      {4, 17, 0.65},  {4, 23, 0.65},  {4, 24, 0.825}, {4, 31, 0.825}, {4, 32, 1.0},
                      {0, 4, 0.9125}, {0, 16, 0.65},  {0, 20, 0.7375}, {0, 32, 1.0}};
  for (const Row &row : rows)
    EXPECT_NEAR(squashAfter(row.steps, row.frame), row.scale, 1e-9) << row.steps << " steps, frame " << row.frame;

  int jumps = 0;
  for (int k = 1; k <= 32; ++k)
    jumps += std::fabs(squashAfter(4, k) - squashAfter(4, k - 1)) > 1e-9;
  EXPECT_EQ(jumps, 4);
}

TEST_F(EntityFlipAnimTest, TheSquashFollowsTheKindAndAxis) {
  struct Row {
    int kind;
    double axis;
    Point2D xImage, yImage;
  };
  // For kind 0 the axis chooses what shrinks, y at 0 degrees and x at 90. Kind 1 shrinks y even
  // with an axis of 90.
  const Row rows[] = {{0, 0.0, Point2D(1, 0), Point2D(0, 0.65)},
                      {0, 90.0, Point2D(0.65, 0), Point2D(0, 1)},
                      {1, 90.0, Point2D(1, 0), Point2D(0, 0.65)},
                      {2, 0.0, Point2D(1, 0), Point2D(0, 1)}};
  for (const Row &row : rows) {
    SCOPED_TRACE(::testing::Message() << "kind " << row.kind << " axis " << row.axis);
    EntityFlipAnim flip;
    flip.setKind(row.kind);
    flip.start(0.0, 0.0, row.axis, 1.0);
    flip.time = 0.5; // the deepest squash
    Matrix m;
    flip.drawScale(m);
    for (const auto &c : {std::make_pair(Point2D(1, 0), row.xImage), std::make_pair(Point2D(0, 1), row.yImage)}) {
      const Point2D p = m.transformPoint(c.first);
      EXPECT_NEAR(p.x, c.second.x, 1e-9);
      EXPECT_NEAR(p.y, c.second.y, 1e-9);
    }
  }
}

TEST_F(EntityFlipAnimTest, AFreshRecordReadsAsAnOldTurn) {
  EntityFlipAnim flip;
  EXPECT_FALSE(flip.running);
  // The end of an animation is time 1, so 10 reads as one that finished long ago.
  EXPECT_DOUBLE_EQ(flip.time, 10.0);
  EXPECT_DOUBLE_EQ(flip.duration, 1.0);
  ElementEntity e;
  EXPECT_DOUBLE_EQ(e.getTurnTime(), 10.0);
}

} // namespace
