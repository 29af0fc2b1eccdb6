#pragma once

#include <vector>

#include <boost/shared_ptr.hpp>

#include "maths/Point2D.h"

class b2Body;
class b2World;
class BinaryFile;
class Element;
class ShapeDef;
class XmlElement;

// A shape list: the physical outline of an entity, wall, snow area or
// defined area, with an optional simplified outline for small owners. It has
// an XML and a binary form, becomes Box2D fixtures on a body and answers
// extents, area and random points. Copies are deep.
//
// Box2D lives in level units times 0.03.
class ShapeDefs {
public:
  typedef std::vector<boost::shared_ptr<ShapeDef>> List;

  ShapeDefs() = default;
  ShapeDefs(const ShapeDefs &other);
  ShapeDefs &operator=(const ShapeDefs &other);

  const List &getShapes() const { return m_shapes; }
  void addShape(const boost::shared_ptr<ShapeDef> &shape) { m_shapes.push_back(shape); }
  const boost::shared_ptr<ShapeDef> &getSmallShape() const { return m_smallShape; }
  void setSmallShape(const boost::shared_ptr<ShapeDef> &shape) { m_smallShape = shape; }

  // Appends the shapes of the "shape" children and replaces the small shape
  // from the first "smallshape" child; the list is not cleared first. An
  // entry of unknown type, or with a number that is not finite, is skipped
  // with a log line.
  void readXml(XmlElement &parent, bool keepVertexLimit);
  void writeXml(XmlElement &parent) const;
  // Appends. A record of unknown type, one that breaks off, or one holding
  // a number that is not finite ends the list with a log line: what follows
  // in the stream can no longer be trusted.
  void readBinary(BinaryFile &file, bool keepVertexLimit);
  void writeBinary(BinaryFile &file) const;

  // A body at the position (level units) and angle (degrees, y down), without
  // fixtures; its owner record names owner. None without a world, or (with a
  // log line) when the place or angle is no finite float in physics units.
  static b2Body *createBody(const boost::shared_ptr<b2World> &world, const Point2D &position,
                            double angleDegrees, double linearDamping, double angularDamping,
                            const boost::shared_ptr<Element> &owner, bool fixedRotation,
                            bool isStatic);
  // One fixture per shape (only the small shape when asked and present). A
  // sensor gets density 0. A polygon that would not give Box2D 3 to 8
  // distinct hull points makes no fixture (log line): Box2D would assert or
  // put a 2 by 2 box in its place. Nor does a shape that reaches, once
  // scaled, more than a million metres from the body (log line).
  void createFixtures(b2Body *body, bool mirrorY, double scale, bool useSmallShape, bool isSensor,
                      double density, float friction, float restitution) const;
  // createBody, createFixtures (not sensors), then the mass.
  b2Body *createBodyWithFixtures(const boost::shared_ptr<b2World> &world, const Point2D &position,
                                 double angleDegrees, bool mirrorY, double linearDamping,
                                 double angularDamping, const boost::shared_ptr<Element> &owner,
                                 double scale, bool useSmallShape, bool fixedRotation,
                                 bool isStatic, float density, float friction,
                                 float restitution) const;
  static void resetMassData(b2Body *body);

  // The highest and lowest point and the largest x over every shape in the
  // frame turned by -angle; top and bottom are turned back, maxX is not.
  void getRotatedExtents(double angleDegrees, bool mirrorY, Point2D &top, Point2D &bottom,
                         double &maxX) const;
  // A shape chosen by area, then a point in it; (0, 0) when the list has no area.
  Point2D getRandomPointInside() const;

private:
  List m_shapes;
  boost::shared_ptr<ShapeDef> m_smallShape;
};
