/*
 * Implements the circle shape as a centre and a radius. Turning or mirroring a circle moves just
 * its centre, so the extents and the drawing transform that one point and apply the radius
 * afterwards. Both readers store the values they got even when they return false, so the caller
 * has to discard the shape in that case.
 */
#include "world/shapes/ShapeDefCircle.h"

#include <cmath>

#include "data/BinaryFile.h"
#include "data/RandomNumbers.h"
#include "data/XmlElement.h"
#include "graphics/Shapes.h"
#include "maths/Colour.h"
#include "world/MultiLevel.h"

void ShapeDefCircle::convertToPreviousLevel(const MultiLevel &multiLevel) {
  m_centre = multiLevel.convertPointToPreviousLevel(m_centre);
  m_radius = multiLevel.convertLengthToPreviousLevel(m_radius);
}

bool ShapeDefCircle::readXml(XmlElement &element, bool) {
  double x = 0.0, y = 0.0, radius = 10.0;
  element.getDouble("x", x);
  element.getDouble("y", y);
  element.getDouble("radius", radius);
  m_centre.set(x, y);
  m_radius = radius;
  return std::isfinite(x) && std::isfinite(y) && std::isfinite(radius);
}

void ShapeDefCircle::writeXml(XmlElement &element) const {
  element.setDouble("x", m_centre.x);
  element.setDouble("y", m_centre.y);
  element.setDouble("radius", m_radius);
}

bool ShapeDefCircle::readBinary(BinaryFile &file, bool) {
  // The order x, y, radius must match writeBinary, since the values carry no names. Separate
  // statements keep the reads in that order.
  double x = file.readDouble();
  double y = file.readDouble();
  double radius = file.readDouble();
  m_centre.set(x, y);
  m_radius = radius;
  return std::isfinite(x) && std::isfinite(y) && std::isfinite(radius);
}

void ShapeDefCircle::writeBinary(BinaryFile &file) const {
  file.writeDouble(m_centre.x);
  file.writeDouble(m_centre.y);
  file.writeDouble(m_radius);
}

// The centre goes out as posx and posy, while readXml looks for x and y, so this form is not one
// that readXml can load back.
void ShapeDefCircle::writeXmlAsBox(XmlElement &element) const {
  element.setDouble("posx", m_centre.x);
  element.setDouble("posy", m_centre.y);
  element.setDouble("radius", m_radius);
}

void ShapeDefCircle::getRotatedExtents(double angleDegrees, bool mirrorY, Point2D &top,
                                       Point2D &bottom, double &maxX) const {
  // Mirroring has to come before the turn, as in debugDraw, though the angle is negated here. With
  // y down, the top is the smaller y: centre (0, 5), radius 2, mirrored at angle 0, gives top -7,
  // bottom -3 and a maxX of 2.
  Point2D c = m_centre;
  if (mirrorY)
    c.y = -c.y;
  c.rotate(-angleDegrees);
  top.set(c.x, c.y - m_radius);
  bottom.set(c.x, c.y + m_radius);
  maxX = c.x + m_radius;
}

// The shift is scaled along with the centre: (3, 4) moved by (1, 0) at factor 2 becomes (8, 8),
// and a radius of 5 becomes 10. A negative factor would make the radius negative.
void ShapeDefCircle::scaleAbout(double dx, double dy, double factor) {
  m_centre.set(factor * m_centre.x + factor * dx, factor * m_centre.y + factor * dy);
  m_radius *= factor;
}

double ShapeDefCircle::getArea() const { return m_radius * 3.14159 * m_radius; }

Point2D ShapeDefCircle::getRandomPointInside() const {
  double angle = randomRange(0.0, 360.0);
  double distance = randomUnit() * m_radius;
  Point2D offset;
  offset.setFromAngle(distance, angle);
  return Point2D(m_centre.x + offset.x, m_centre.y + offset.y);
}

void ShapeDefCircle::debugDraw(const ViewTransform *view, const Point2D &position,
                               double angleDegrees, double scale, bool mirrorY,
                               const Colour &colour, bool filled) const {
  Point2D c = m_centre;
  if (mirrorY)
    c.y = -c.y;
  // The turn is about the owner's origin, not the circle's centre, so it must precede the move to
  // position. Centre (1, 0) at angle 0, scale 2 and position (10, 10) is drawn at (12, 10).
  c.rotate(angleDegrees);
  double x = c.x * scale + position.x;
  double y = c.y * scale + position.y;
  Shapes *shapes = Shapes::getInstance();
  if (filled)
    shapes->drawFilledCircle(view, x, y, m_radius * scale, colour.r, colour.g, colour.b, colour.a);
  else
    shapes->drawCircle(view, x, y, m_radius * scale, colour.r, colour.g, colour.b, colour.a);
}

// The copy constructor carries over centre and radius, so the clone can be scaled or converted
// without changing this circle.
boost::shared_ptr<ShapeDef> ShapeDefCircle::clone() const {
  return boost::shared_ptr<ShapeDef>(new ShapeDefCircle(*this));
}
