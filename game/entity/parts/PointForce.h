#pragma once

#include "maths/Point2D.h"

class ElementEntity;

// A force at a point of an entity's body that depends on how deep the point
// lies under the water: its weight out of the water, buoyancy under it, with
// a 10-unit blend across the surface. Several make a floater bob and right
// itself.
class PointForce {
public:
  PointForce() = default;
  PointForce(bool atCentre, const Point2D &offset, double airForce, double buoyancy)
      : atCentre(atCentre), offset(offset), airForce(airForce), buoyancy(buoyancy) {}

  // Where it acts, in level units: the body's centre of mass, or the offset
  // in entity widths turned with the entity.
  Point2D worldPoint(const ElementEntity &entity) const;
  // The depth of that point under the entity's water; -1000 without water.
  double depthOf(const ElementEntity &entity) const;
  // The force along y by that depth, x being the entity's above-water
  // factor in 0..1.
  double forceAtDepth(double depth, double x) const;
  // The water rule, on a dynamic body only.
  void apply(ElementEntity &entity, double x) const;
  // The air force alone, whatever the water.
  void applyConstant(ElementEntity &entity) const;
  bool isUnderSurface(const ElementEntity &entity) const;

  bool atCentre = true;
  // Entity widths from the centre, used when not at the centre.
  Point2D offset;
  // Along +y (down) when out of the water.
  double airForce = 2000.0;
  // Along -y (up) when fully under water.
  double buoyancy = 0.0;
};
