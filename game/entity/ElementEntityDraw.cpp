#include "entity/ElementEntity.h"

#include <cmath>

#include "world/shapes/ShapeDefConPoly.h"
#include "world/shapes/ShapeDefs.h"

double ElementEntity::drawShapeSet(const ShapeDefs &shapes) {
  double perimeter = 0.0;
  for (const boost::shared_ptr<ShapeDef> &shape : shapes.getShapes()) {
    if (!shape || shape->getShapeType() != ShapeDef::TYPE_POLY)
      continue;
    const ShapeDefConPoly &poly = static_cast<const ShapeDefConPoly &>(*shape);
    const int n = poly.getPointCount();
    for (int i = 0; i < n; ++i) {
      const Point2D a = poly.getPoint(i);
      const Point2D b = poly.getPoint((i + 1) % n);
      perimeter += std::hypot(b.x - a.x, b.y - a.y);
    }
  }
  return perimeter;
}

double ElementEntity::drawHelperArrowShapes() const {
  return m_shapes.helperArrow ? drawShapeSet(*m_shapes.helperArrow) : 0.0;
}

double ElementEntity::drawHelperArrowOutline() const {
  return m_shapes.helperArrowOutline ? drawShapeSet(*m_shapes.helperArrowOutline) : 0.0;
}
