#pragma once

#include <string>
#include <vector>

#include "maths/Point2D.h"
#include "animation/SplinePoint.h"

class BinaryFile;
class Colour;
class ViewTransform;
class XmlElement;

namespace PGUI {

// A smooth track of cubic Bezier segments through control points, resampled
// into a polyline of points about 3 units apart. Everything that moves along
// the path works on that polyline with a progress from 0 to 1. Whether the
// path is followed open or looped is the caller's business: each search is
// told.
//
// The curve parameter t runs from 0 to (control points - 1): its integer part
// picks the segment, its fraction the place within it.
class Path {
public:
  Path();
  Path(const Path &other) = default;
  Path &operator=(const Path &other) = default;
  ~Path();

  // addPoint and setPoint leave the polyline stale until refresh.
  void addPoint(const SplinePoint &point);
  int getPointCount() const { return (int)m_points.size(); }
  // An index outside the points gives a zero point.
  SplinePoint getPoint(int index) const;
  // An index outside the points is ignored.
  void setPoint(int index, const SplinePoint &point);

  // Rebuilds the polyline and the length; fewer than two control points
  // leave the path without one.
  void segmentPath();
  void refresh() { segmentPath(); }

  void evaluate(double t, Point2D &out) const;
  // 3.005 per polyline step, not the measured length.
  double getLength() const { return m_length; }
  int getSegmentedPointCount() const { return (int)m_segmented.size(); }
  const std::vector<Point2D> &getSegmentedPoints() const { return m_segmented; }

  // Point and direction (degrees) of the polyline at a progress. Progress
  // below 0 reads the start, at or past 1 the end; a path without polyline
  // gives its first control point (or the origin) and angle 0.
  Point2D getPointAt(double progress) const;
  double getAngleAt(double progress) const;

  // Nearest progress to the position: first a cheap search round the hint
  // (the previous progress of a mover), else the whole polyline. Progress
  // found here is (index + fraction) / point count.
  double findProgress(const Point2D &position, bool looped, int divisor, double hint) const;
  // False when the local search gives up (too far, or the nearest point lies
  // beyond its reach). An open path never goes back behind the hint here.
  bool findProgressNear(const Point2D &position, bool looped, double hint,
                        double &progress) const;
  // Coarse to fine over every polyline point; divisor (at least 2) is the
  // number of samples per pass.
  void findProgressCoarse(const Point2D &position, bool looped, int divisor,
                          double &progress) const;

  // Both append to the points already held, then segment.
  void readBinary(BinaryFile &file);
  void writeBinary(BinaryFile &file) const;
  void readXml(XmlElement &element);
  void writeXml(XmlElement &element) const;

  // C++ source that builds this path, every coordinate times 4.
  std::string writeCode() const;

  // Control points and handles as squares and lines in screen pixels, the
  // curve in the colour through the view.
  void drawDebug(const ViewTransform &view, const Colour &colour);

private:
  double squaredDistanceTo(int index, const Point2D &position) const;

  std::vector<SplinePoint> m_points;
  std::vector<Point2D> m_segmented;
  double m_length = 0.0;
};

} // namespace PGUI
