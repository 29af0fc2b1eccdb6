#pragma once

#include <vector>

#include "world/shapes/ShapeDef.h"

// A convex polygon. addPoint keeps the points in decreasing order of their
// angle about the centroid (clockwise on the y-down screen, counter-clockwise
// in Box2D's numbers), the outline convex and, with the vertex limit, at most
// 8 points.
class ShapeDefConPoly : public ShapeDef {
public:
  static const int kVertexLimit = 8;

  ShapeDefConPoly() = default;

  void convertToPreviousLevel(const MultiLevel &multiLevel) override;

  int getShapeType() const override { return TYPE_POLY; }
  std::string getTypeName() const override { return "poly"; }

  bool readXml(XmlElement &element, bool keepVertexLimit) override;
  void writeXml(XmlElement &element) const override;
  bool readBinary(BinaryFile &file, bool keepVertexLimit) override;
  void writeBinary(BinaryFile &file) const override;
  // Cut down (shortest edges first) or padded (last point repeated) to four
  // corners; an empty polygon writes a zero box.
  void writeXmlAsBox(XmlElement &element) const override;

  // 0 without points.
  double getMinX() const override;
  double getMinY() const override;
  double getMaxX() const override;
  double getMaxY() const override;
  // The first point with the smallest (largest) y; (0, 0) without points.
  Point2D getTopPoint() const override;
  Point2D getBottomPoint() const override;
  void getRotatedExtents(double angleDegrees, bool mirrorY, Point2D &top, Point2D &bottom,
                         double &maxX) const override;
  void scaleAbout(double dx, double dy, double factor) override;

  // The fan of triangles about the centroid; 0 below three points.
  double getArea() const override;
  // (0, 0) without points.
  Point2D getRandomPointInside() const override;

  void debugDraw(const ViewTransform *view, const Point2D &position, double angleDegrees,
                 double scale, bool mirrorY, const Colour &colour, bool filled) const override;

  boost::shared_ptr<ShapeDef> clone() const override;

  // False when the point was refused: the limit was reached, the outline
  // would cross itself or turn concave, or the point is not finite. A
  // refused point leaves the polygon as it was.
  bool addPoint(const Point2D &point, bool keepVertexLimit);
  // Replaces the point; when the outline test then fails the old point is
  // put back. Not re-sorted. An index outside the list changes nothing.
  void setPoint(int index, const Point2D &point);
  int getPointCount() const { return static_cast<int>(m_points.size()); }
  // (0, 0) outside the list.
  Point2D getPoint(int index) const;
  // Nothing outside the list; the others keep their order.
  void removePoint(int index);

  // The plain average of the points; (0, 0) without points.
  Point2D getCentroid() const;

  // At least three points, no two edges crossing and every turn the same way.
  static bool isValidOutline(const std::vector<Point2D> &points);

private:
  static Point2D centroidOf(const std::vector<Point2D> &points);
  static void sortAboutCentroid(std::vector<Point2D> &points);

  std::vector<Point2D> m_points;
};
