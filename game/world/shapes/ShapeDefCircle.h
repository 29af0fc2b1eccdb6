/*
 * Works out a circle's bounds, top and bottom from centre and radius on each call, so a setter
 * leaves no cached value to refresh. Shape lists hold it as a ShapeDef, write its type name ahead
 * of its record and use that name to create the right class before handing it the record to read.
 * Physics fixtures take the centre and radius through the getters.
 */
#pragma once

#include "world/shapes/ShapeDef.h"

// A circle: centre and radius. A new one sits at (0, 0) with radius 10.
class ShapeDefCircle : public ShapeDef {
public:
  ShapeDefCircle() = default;

  void convertToPreviousLevel(const MultiLevel &multiLevel) override;

  // createFixtures casts to ShapeDefCircle on this value alone, so no other class may return it.
  int getShapeType() const override { return TYPE_CIRCLE; }
  std::string getTypeName() const override { return "circle"; }

  bool readXml(XmlElement &element, bool keepVertexLimit) override;
  void writeXml(XmlElement &element) const override;
  bool readBinary(BinaryFile &file, bool keepVertexLimit) override;
  void writeBinary(BinaryFile &file) const override;
  void writeXmlAsBox(XmlElement &element) const override;

  double getMinX() const override { return m_centre.x - m_radius; }
  double getMinY() const override { return m_centre.y - m_radius; }
  double getMaxX() const override { return m_centre.x + m_radius; }
  double getMaxY() const override { return m_centre.y + m_radius; }
  // The y axis points down, so the top has the smaller y: centre (4, 7) with radius 10 gives (4,
  // -3), and the bottom is (4, 17).
  Point2D getTopPoint() const override { return Point2D(m_centre.x, m_centre.y - m_radius); }
  Point2D getBottomPoint() const override { return Point2D(m_centre.x, m_centre.y + m_radius); }
  void getRotatedExtents(double angleDegrees, bool mirrorY, Point2D &top, Point2D &bottom,
                         double &maxX) const override;
  void scaleAbout(double dx, double dy, double factor) override;

  // radius * 3.14159 * radius: the stored files' areas were made with this constant.
  double getArea() const override;
  // The distance is uniform along the radius, so points gather at the centre.
  Point2D getRandomPointInside() const override;

  void debugDraw(const ViewTransform *view, const Point2D &position, double angleDegrees,
                 double scale, bool mirrorY, const Colour &colour, bool filled) const override;

  boost::shared_ptr<ShapeDef> clone() const override;

  void setCentre(const Point2D &centre) { m_centre = centre; }
  Point2D getCentre() const { return m_centre; }
  void setRadius(double radius) { m_radius = radius; }
  double getRadius() const { return m_radius; }

private:
  Point2D m_centre;
  double m_radius = 10.0;
};
