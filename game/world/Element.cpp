/*
 * Checks the coordinate range, where NaN fails too, and compares priorities; the comparators read
 * through both pointers, so neither may be null.
 */
#include "world/Element.h"

bool Element::isPositionValid(const Point2D &point) const {
  return point.x > -32768.0 && point.x < 32768.0 && point.y > -32768.0 && point.y < 32768.0;
}

bool elementPriorityLess(const Element *a, const Element *b) {
  return a->getPriority() < b->getPriority();
}

bool elementPriorityLessShared(const boost::shared_ptr<Element> &a,
                               const boost::shared_ptr<Element> &b) {
  return a->getPriority() < b->getPriority();
}
