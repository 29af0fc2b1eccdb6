#pragma once

#include <vector>

#include "world/ElementNamedRect.h"

// A named, ordered list of points in level coordinates that controllers
// visit in turn. Moving, scaling or turning the element moves the points with
// it. Drawn only while the paths debug flag is on.
class ElementPointList : public ElementNamedRect {
public:
  // 50 by 50, no name, no points.
  ElementPointList() = default;

  std::string getDebugName() const override { return "PointList"; }
  int getElementType() const override { return TYPE_POINT_LIST; }
  // Moves every point by the change of the centre.
  void setPosition(const Point2D &position) override;
  // About the centre.
  void scale(double factor) override;
  void rotate(double degrees) override;
  void draw(const ViewTransform *view) override;
  void reservedHook(const ViewTransform *view) override;
  boost::shared_ptr<Element> clone() const override;

  void readBinary(BinaryFile &file, int version) override;
  void writeBinary(BinaryFile &file) override;
  void readXml(XmlElement &element) override;
  void writeXml(XmlElement &element) override;

  // 50 by 50, no points.
  void initDefaults();
  // Stores the centre without moving the points.
  void setCentreOnly(const Point2D &centre) { m_position = centre; }
  const std::vector<Point2D> &getPoints() const { return m_points; }
  void addPoint(const Point2D &point) { m_points.push_back(point); }
  // Moves one point alone; an index past the end changes nothing.
  void setPoint(size_t index, const Point2D &point) {
    if (index < m_points.size())
      m_points[index] = point;
  }
  // A small square at each point and its number beside it.
  void drawPoints(const ViewTransform *view, double r, double g, double b, double a) const;

private:
  ElementPointList(const ElementPointList &other) = default;

  std::vector<Point2D> m_points;
};
