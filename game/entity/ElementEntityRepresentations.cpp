/*
 * Looks up an entity's special visual representations and passes paperclip work on to its ball.
 * Every forwarding method goes through getPaperclipBallRep, which gives null outside movement mode
 * 1, so an entity without a ball ignores these calls. Methods that copy from another entity need a
 * ball on both sides. The getters lend plain pointers to objects held in m_visualReps.
 */
#include "entity/ElementEntity.h"

#include "entity/EntitySizeFormulas.h"
#include "entity/looks/VisualRep.h"
#include "entity/looks/VisualRepPaperclipBall.h"
#include "entity/looks/VisualRepUFOSide.h"
#include "entity/looks/VisualRepUFOTopDown.h"

// The kinds of visual representation other parts of the game reach, each
// only in the movement mode that uses it, and what the entity forwards to
// its paperclip ball.

VisualRepUFOSide *ElementEntity::getUfoSideRep() const {
  // Modes 2 and 4 share the side view. In any other mode the list is not searched, even if it
  // holds such a representation.
  if (m_looks.moveMode != 2 && m_looks.moveMode != 4)
    return nullptr;
  // The cheap kind test comes first and the cast then confirms the real type; the first match in
  // list order wins.
  for (const Cloned<VisualRep> &rep : m_visualReps)
    if (rep->isUFOSide())
      if (VisualRepUFOSide *side = dynamic_cast<VisualRepUFOSide *>(rep.get()))
        return side;
  return nullptr;
}

VisualRepUFOTopDown *ElementEntity::getUfoTopDownRep() const {
  if (m_looks.moveMode != 3)
    return nullptr;
  for (const Cloned<VisualRep> &rep : m_visualReps)
    if (rep->isUFOTopDown())
      if (VisualRepUFOTopDown *top = dynamic_cast<VisualRepUFOTopDown *>(rep.get()))
        return top;
  return nullptr;
}

VisualRepPaperclipBall *ElementEntity::getPaperclipBallRep() const {
  if (m_looks.moveMode != 1)
    return nullptr;
  for (const Cloned<VisualRep> &rep : m_visualReps)
    if (rep->isPaperclipBall())
      if (VisualRepPaperclipBall *ball = dynamic_cast<VisualRepPaperclipBall *>(rep.get()))
        return ball;
  return nullptr;
}

double ElementEntity::calcDiameterFromAreaRatio(double area, double aspect, double coverage) {
  // The argument order differs: coverage goes second here and aspect last.
  return widthFromAreaRatio(area, coverage, aspect);
}

void ElementEntity::callSkeletonSlot() {
  if (VisualRepPaperclipBall *ball = getPaperclipBallRep())
    ball->randomizeBaseColours();
}

void ElementEntity::applySkeletonWidth() { createStartingPaperclips(getWidth()); }

void ElementEntity::createStartingPaperclips(double size) {
  if (VisualRepPaperclipBall *ball = getPaperclipBallRep())
    ball->createStartingPaperclips(size);
}

// Feeds the source's eaten meals to this entity's ball. The processed mark sits on the meal
// itself, so repeated calls with the same list do not add its paperclips twice.
void ElementEntity::copySkeletonState(const ElementEntity &source, double s) {
  VisualRepPaperclipBall *ball = getPaperclipBallRep();
  if (!ball)
    return;
  for (const boost::shared_ptr<ElementEntity> &meal : source.m_live.eatenList) {
    if (!meal || meal->isProcessedByBall())
      continue;
    bool skip = false;
    ball->addPaperclipsForMeal(*this, *meal, s, skip);
    // A skipped meal stays unmarked, so a later call offers it to the ball again.
    if (!skip)
      meal->setProcessedByBall(true);
  }
}

void ElementEntity::copySkeletonValueA(const ElementEntity &source, double s) {
  VisualRepPaperclipBall *ball = getPaperclipBallRep();
  VisualRepPaperclipBall *other = source.getPaperclipBallRep();
  if (ball && other)
    ball->copyDynamicFrom(*other, s);
}

void ElementEntity::copySkeletonValueB(const ElementEntity &source) {
  VisualRepPaperclipBall *ball = getPaperclipBallRep();
  VisualRepPaperclipBall *other = source.getPaperclipBallRep();
  if (ball && other)
    ball->copyBaseFrom(*other);
}

void ElementEntity::copySkeletonValueC(const ElementEntity &source) {
  VisualRepPaperclipBall *ball = getPaperclipBallRep();
  VisualRepPaperclipBall *other = source.getPaperclipBallRep();
  if (ball && other)
    ball->copyOneEyeFrom(*other);
}

void ElementEntity::copySkeletonValueD(const ElementEntity &source) {
  VisualRepPaperclipBall *ball = getPaperclipBallRep();
  VisualRepPaperclipBall *other = source.getPaperclipBallRep();
  if (ball && other)
    ball->copyThreeEyesFrom(*other);
}

// The source is const, but its getter still yields a ball that can be changed, so const here does
// not promise that the other ball keeps its chunks.
void ElementEntity::copySkeletonValueE(const ElementEntity &source, double s) {
  VisualRepPaperclipBall *ball = getPaperclipBallRep();
  VisualRepPaperclipBall *other = source.getPaperclipBallRep();
  if (ball && other)
    ball->takeChunksFrom(*other, s);
}
