#include "entity/looks/VisualRepPaperclipBall.h"

VisualRepPaperclipBall::VisualRepPaperclipBall() = default;
VisualRepPaperclipBall::~VisualRepPaperclipBall() = default;
VisualRep *VisualRepPaperclipBall::clone() const { return new VisualRepPaperclipBall(*this); }
