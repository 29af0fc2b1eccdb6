#pragma once

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "maths/Point2D.h"

class ShapeDef;
class ShapeDefs;
class XmlElement;

// The geometry entry a world's kind gets from its natural size: a body that
// fits its picture (a box) or skeleton (an ellipse), a mouth at its front,
// ground and helper-arrow outlines round it. In units of the width; the
// shapes suit Box2D: convex, at most twelve corners, none close to another.
namespace kindgeometry {

boost::shared_ptr<ShapeDef> circle(double x, double y, double radius);
boost::shared_ptr<ShapeDef> polygon(const std::vector<Point2D> &corners);
// `corners` points round the ellipse of these half sides, first on the right.
std::vector<Point2D> ellipse(double halfWidth, double halfHeight, int corners);
// The shapes as the entry's list of this name.
void addList(XmlElement &entry, const char *name, const ShapeDefs &shapes);

// The shadow keys of an entry.
struct Shadow {
  const char *type = "shape";
  const char *shape = "shadow_round";
  double sourceOffY = 0.0, offX = 0.0, offY = 0.0;
  double width = 1.0, height = 0.3;
  bool rotates = false;
};

// What sets one world's kinds apart.
struct Style {
  // The share of a picture's box the kind covers; a skeleton's is 0.55.
  double pictureCoverage = 0.7;
  // The least half height of the body, so thin kinds keep a body.
  double minHalfHeight = 0.05;
  // A round ground outline of six corners rather than a box under the body.
  bool roundGround = false;
  int arrowCorners = 12;
  // The shadow of a kind of this aspect (height over width).
  Shadow (*shadow)(double aspect) = nullptr;
};

// Kinds seen from the side in water or air, over no floor: no shadow.
Style shadowlessStyle();

// The entry of the named kind of this natural size.
XmlElement entry(const std::string &name, int width, int height, bool skeleton, const Style &style);

} // namespace kindgeometry
