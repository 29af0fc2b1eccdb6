#pragma once

#include <boost/shared_ptr.hpp>

#include "maths/Point2D.h"

class Element;

// What a look-ahead ray met first: the element, the point in level units
// and the surface normal as Box2D reports it.
struct ElementIntersection {
  boost::shared_ptr<Element> element;
  Point2D point;
  Point2D normal;
};
