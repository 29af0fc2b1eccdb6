/*
 * Copies the paperclip ball's look and gives its eye positions, which getEyeOffsets picks by
 * m_threeEyes alone.
 */
#include "entity/looks/VisualRepPaperclipBall.h"

VisualRepPaperclipBall::VisualRepPaperclipBall() = default;
VisualRepPaperclipBall::~VisualRepPaperclipBall() = default;
VisualRep *VisualRepPaperclipBall::clone() const { return new VisualRepPaperclipBall(*this); }

std::vector<Point2D> VisualRepPaperclipBall::getEyeOffsets() const {
  if (!m_threeEyes)
    return {Point2D(-17, 0), Point2D(17, 0)};
  return {Point2D(-17, -10), Point2D(17, -10), Point2D(0, 19)};
}
