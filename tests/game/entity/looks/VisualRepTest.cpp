/*
 * Checks the shared behaviour of VisualRep directly, then how an ElementEntity picks one of its
 * representations and feeds it. RecordingRep stands in for a drawn representation and keeps the
 * calls and values it receives, so the tests can read what the entity passed on. Representations
 * handed to an entity are created with new and not deleted here; the tests keep plain pointers to
 * them and read those while the entity is alive.
 */
#include <gtest/gtest.h>

#include <vector>

#include "entity/ElementEntity.h"
#include "entity/looks/VisualRep.h"
#include "entity/looks/VisualRepClayGoo.h"
#include "entity/looks/VisualRepPaperclipBall.h"
#include "entity/looks/VisualRepUFOSide.h"
#include "entity/looks/VisualRepUFOTopDown.h"
#include "graphics/ViewTransform.h"
#include "shell/Timer.h"

namespace {

// Writes down what the entity hands it.
class RecordingRep : public VisualRep {
public:
  // Copies the recorded values and counters along with the base fields; the caller owns the
  // result.
  VisualRep *clone() const override { return new RecordingRep(*this); }
  int getType() const override { return 0; }
  void update(ElementEntity &) override { ++updates; }
  void applyScale(double value) override { mapped.push_back(value); }
  void onSelected() override { ++selected; }
  void onStartedInLevel() override { ++started; }
  void setAngle(double angle) override { this->angle = angle; }
  void setFlip(bool x, bool y) override {
    flipX = x;
    flipY = y;
  }
  void setDrawWidth(double width, bool byScript) override {
    drawWidth = width;
    movedByScript = byScript;
  }
  void prepareStill(ElementEntity &) override { ++stills; }

  // A list rather than a last value, so that no call at all can be told from a call with a wrong
  // value.
  std::vector<double> mapped;
  int updates = 0, selected = 0, started = 0, stills = 0;
  // Each starting value differs from what the feeding test expects, so a setter that was not
  // called makes that test fail.
  double angle = -1.0, drawWidth = -1.0;
  bool flipX = true, flipY = false, movedByScript = true;
};

// Sets the started flag directly, so the onStartedInLevel call can be tested without running a
// level.
class SizedEntity : public ElementEntity {
public:
  void markStarted() { m_control.started = true; }
};

TEST(VisualRepTest, MappingPassesTheClampedQuotientOnlyWhenOn) {
  struct Case {
    // With divisor 2 and bounds 1 to 5: 4 / 2 = 2 passes unchanged, 1 / 2 = 0.5 is raised to 1,
    // 100 / 2 = 50 is cut to 5, and 0 is raised to 1.
    double speed, passed;
  } cases[] = {{4.0, 2.0}, {1.0, 1.0}, {100.0, 5.0}, {0.0, 1.0}};
  RecordingRep rep;
  rep.mapScale(4.0);
  EXPECT_TRUE(rep.mapped.empty()) << "the mapping starts off";
  rep.setScaleMapping(true, 2.0, 1.0, 5.0);
  for (const Case &c : cases) {
    rep.mapped.clear();
    rep.mapScale(c.speed);
    // An assertion that ends the test, because reading mapped[0] from an empty list would be
    // undefined.
    ASSERT_EQ(rep.mapped.size(), 1u) << c.speed;
    EXPECT_DOUBLE_EQ(rep.mapped[0], c.passed) << c.speed;
  }
  // Crossed bounds: the lower one wins.
  rep.setScaleMapping(true, 1.0, 5.0, 1.0);
  rep.mapped.clear();
  // 3 / 1 = 3 is under the lower bound 5 and over the upper bound 1, so the result shows which
  // bound has the last word.
  rep.mapScale(3.0);
  EXPECT_DOUBLE_EQ(rep.mapped.at(0), 5.0);
}

TEST(VisualRepTest, DefaultsAreActiveAtEverySpeedAndInitialiseRestoresThem) {
  RecordingRep rep;
  EXPECT_TRUE(rep.isActiveForSpeed(0.0));
  // The upper end belongs to the range: 100000000 is still active and one more is not.
  EXPECT_TRUE(rep.isActiveForSpeed(100000000.0));
  EXPECT_FALSE(rep.isActiveForSpeed(100000001.0));
  EXPECT_FALSE(rep.isActiveForSpeed(-1.0));
  rep.setActiveSpeedRange(2.0, 3.0);
  rep.setState(2);
  EXPECT_FALSE(rep.isActiveForSpeed(1.0));
  EXPECT_TRUE(rep.isActiveForSpeed(3.0));
  // Must undo both setters above: the state returns to 0, and speed 1, refused a moment ago under
  // the range 2 to 3, is accepted again.
  rep.initialise();
  EXPECT_EQ(rep.getState(), 0);
  EXPECT_TRUE(rep.isActiveForSpeed(1.0));
  EXPECT_EQ(rep.getLeft(), -1);
  EXPECT_EQ(rep.getBottom(), 1);
  EXPECT_FALSE(rep.isDone());
}

TEST(VisualRepTest, TheKindsAnswerTheirTypeAndCloneTheirOwnKind) {
  VisualRepPaperclipBall ball;
  VisualRepUFOSide side;
  VisualRepUFOTopDown top;
  VisualRepClayGoo goo;
  // The clay goo has a type of its own but answers no to the three kind questions, so its row
  // checks that none of them is true by default.
  struct Case {
    VisualRep *rep;
    int type;
    bool ball, side, top;
  } cases[] = {{&ball, 3, true, false, false},
               {&side, 4, false, true, false},
               {&top, 5, false, false, true},
               {&goo, 6, false, false, false}};
  for (const Case &c : cases) {
    // State and range are moved off their defaults so that a clone which lost the base fields
    // would show. Speed 3 is outside 1 to 2 but inside the default range, so only a copied range
    // refuses it.
    c.rep->setState(1);
    c.rep->setActiveSpeedRange(1.0, 2.0);
    VisualRep *copy = c.rep->clone();
    EXPECT_EQ(copy->getType(), c.type);
    EXPECT_EQ(copy->isPaperclipBall(), c.ball);
    EXPECT_EQ(copy->isUFOSide(), c.side);
    EXPECT_EQ(copy->isUFOTopDown(), c.top);
    EXPECT_FALSE(copy->isKindA());
    EXPECT_EQ(copy->getState(), 1) << "the base fields come along";
    EXPECT_FALSE(copy->isActiveForSpeed(3.0));
    // clone hands over a new object, which the caller deletes; the originals live on the stack.
    delete copy;
  }
  // The ball has bounds of its own, 50 each way, in place of the base class's -1 and 1.
  EXPECT_EQ(ball.getLeft(), -50);
  EXPECT_EQ(ball.getBottom(), 50);
}

TEST(VisualRepSelectionTest, TheLastOfTheStateOneRepresentationsWins) {
  ElementEntity entity;
  // Stays in state 0 at index 0, so the two state 1 representations sit at indexes 1 and 2.
  RecordingRep *plain = new RecordingRep();
  RecordingRep *first = new RecordingRep();
  RecordingRep *second = new RecordingRep();
  first->setState(1);
  second->setState(1);
  entity.addVisualRep(plain);
  entity.addVisualRep(first);
  entity.addVisualRep(second);
  entity.selectVisualRep();
  EXPECT_EQ(entity.getCurrentVisualRep(), 2);
  // The first is told it was selected too, although the second ends up current: onSelected reaches
  // each state 1 representation, not just the winner.
  EXPECT_EQ(first->selected, 1);
  EXPECT_EQ(second->selected, 1);
  EXPECT_EQ(plain->selected, 0);
  // With an alternate current, selecting again changes nothing.
  entity.selectVisualRep();
  EXPECT_EQ(second->selected, 1);
}

TEST(VisualRepSelectionTest, AKindGetterAnswersOnlyInItsMovementMode) {
  // Modes 2 and 4 both give the side view, while 0 and 5 give no kind at all.
  struct Case {
    int mode;
    bool ball, side, top;
  } cases[] = {{0, false, false, false}, {1, true, false, false}, {2, false, true, false},
               {3, false, false, true},  {4, false, true, false}, {5, false, false, false}};
  ElementEntity entity;
  // Added in an order unlike that of the modes, so a getter has to find its representation by kind
  // and not by position. The ball ends up at index 2.
  entity.addVisualRep(new VisualRepClayGoo());
  entity.addVisualRep(new VisualRepUFOTopDown());
  entity.addVisualRep(new VisualRepPaperclipBall());
  entity.addVisualRep(new VisualRepUFOSide());
  for (const Case &c : cases) {
    entity.setMoveMode(c.mode);
    EXPECT_EQ(entity.getPaperclipBallRep() != nullptr, c.ball) << c.mode;
    EXPECT_EQ(entity.getUfoSideRep() != nullptr, c.side) << c.mode;
    EXPECT_EQ(entity.getUfoTopDownRep() != nullptr, c.top) << c.mode;
  }
  entity.setMoveMode(1);
  EXPECT_EQ(entity.getPaperclipBallRep(), entity.getVisualRep(2));
}

TEST(VisualRepSelectionTest, AnEntityWithoutRepresentationsUpdatesAndDraws) {
  ElementEntity entity;
  // A real size and view are set up, so the calls below are stopped by the empty list and not by
  // an empty rectangle. The current index stays -1 throughout, and no call may use it to look up a
  // representation.
  entity.setNatWidth(100);
  entity.setWidth(100);
  entity.recalcSize();
  entity.updateVisualRep();
  entity.pushStateToVisualRep(1.0);
  entity.drawPreview();
  ViewTransform view;
  view.set(-100, -100, 100, 100, 0, 0, 200, 200);
  entity.drawAppearance(view);
  entity.drawVisualReps(view);
  entity.callSkeletonSlot();
  entity.applySkeletonWidth();
  EXPECT_EQ(entity.getCurrentVisualRep(), -1);
}

TEST(VisualRepSelectionTest, TheCurrentRepresentationIsFedTheEntitysPlace) {
  const double step = g_stepTime;
  SizedEntity entity;
  // Natural width and width differ, so the 80 expected below can only be the entity's width, not
  // its natural one.
  entity.setNatWidth(100);
  entity.setWidth(80);
  entity.recalcSize();
  RecordingRep *rep = new RecordingRep();
  entity.addVisualRep(rep);
  entity.recalcSize();
  // No selectVisualRep call is needed for a sole representation to be current.
  ASSERT_EQ(entity.getCurrentVisualRep(), 0);
  entity.setAngle(30.0);
  entity.setFlipY(true);
  entity.markStarted();
  entity.pushStateToVisualRep(0.0);
  EXPECT_DOUBLE_EQ(rep->angle, -30.0) << "negated while facing left";
  EXPECT_FALSE(rep->flipX);
  EXPECT_TRUE(rep->flipY);
  EXPECT_DOUBLE_EQ(rep->drawWidth, 80.0);
  EXPECT_FALSE(rep->movedByScript);
  EXPECT_EQ(rep->started, 1);
  EXPECT_EQ(rep->updates, 1);
  // A still is drawn 1000 wide and does not advance.
  entity.drawPreview();
  EXPECT_DOUBLE_EQ(rep->drawWidth, 1000.0);
  // prepareStill takes the place of update here: the update count stays at the 1 left by
  // pushStateToVisualRep.
  EXPECT_EQ(rep->stills, 1);
  EXPECT_EQ(rep->updates, 1);
  g_stepTime = step;
}

} // namespace
