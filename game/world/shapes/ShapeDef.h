#pragma once

#include <string>

#include <boost/shared_ptr.hpp>

#include "maths/Point2D.h"

class BinaryFile;
class Colour;
class MultiLevel;
class ViewTransform;
class XmlElement;

// One piece of the physical outline of an element or an entity, a circle or
// a convex polygon, in the owner's local level units (y down). Every use
// multiplies the coordinates by a scale: walls and snow pass their width, so
// their shapes are stored in fractions of it.
class ShapeDef {
public:
  enum Type { TYPE_CIRCLE = 0, TYPE_POLY = 1 };

  virtual ~ShapeDef() = default;

  // Moves the shape into the coordinates of the sub-level before the current
  // one: points through the point conversion, a radius as a length.
  virtual void convertToPreviousLevel(const MultiLevel &multiLevel) = 0;

  // A new default circle for "circle", polygon for "poly" (exact text); an
  // empty pointer for anything else.
  static boost::shared_ptr<ShapeDef> createFromTypeName(const std::string &name);

  virtual int getShapeType() const = 0;
  virtual std::string getTypeName() const = 0;

  // keepVertexLimit: polygons hold at most 8 points, Box2D's fixture limit.
  // The readers return false when the record held a number that is not
  // finite: such a shape is damaged and must not be used.
  virtual bool readXml(XmlElement &element, bool keepVertexLimit) = 0;
  virtual void writeXml(XmlElement &element) const = 0;
  virtual bool readBinary(BinaryFile &file, bool keepVertexLimit) = 0;
  virtual void writeBinary(BinaryFile &file) const = 0;
  // The shape as a centre with a radius (circle) or an oriented box.
  virtual void writeXmlAsBox(XmlElement &element) const = 0;

  virtual double getMinX() const = 0;
  virtual double getMinY() const = 0;
  virtual double getMaxX() const = 0;
  virtual double getMaxY() const = 0;
  virtual Point2D getTopPoint() const = 0;
  virtual Point2D getBottomPoint() const = 0;
  // Extremes in a frame turned by -angle (after the mirroring): the highest
  // point, the lowest point and the largest x.
  virtual void getRotatedExtents(double angleDegrees, bool mirrorY, Point2D &top, Point2D &bottom,
                                 double &maxX) const = 0;
  // Every point p becomes factor * (p + (dx, dy)); radii scale by factor.
  virtual void scaleAbout(double dx, double dy, double factor) = 0;

  virtual double getArea() const = 0;
  virtual Point2D getRandomPointInside() const = 0;

  // Each point is mirrored (y negated) when asked, turned by the angle, scaled
  // and moved to the position.
  virtual void debugDraw(const ViewTransform *view, const Point2D &position, double angleDegrees,
                         double scale, bool mirrorY, const Colour &colour, bool filled) const = 0;

  virtual boost::shared_ptr<ShapeDef> clone() const = 0;
};
