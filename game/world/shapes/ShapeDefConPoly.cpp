/*
 * Builds, stores and measures a convex polygon held as one ordered list of points. Points from a
 * file or a caller go through addPoint, which sorts a trial copy about the centroid and adopts it
 * only if isValidOutline accepts it. Area and random points then split the outline into triangles
 * from the centroid to each edge, which relies on that convexity. Level conversion and scaling
 * change the list in place without a new test.
 */
#include "world/shapes/ShapeDefConPoly.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>
#include <vector>

#include "data/BinaryFile.h"
#include "data/RandomNumbers.h"
#include "data/XmlElement.h"
#include "graphics/Shapes.h"
#include "maths/Colour.h"
#include "maths/Geometry.h"
#include "world/MultiLevel.h"

namespace {

double cross(const Point2D &a, const Point2D &b) { return a.x * b.y - a.y * b.x; }

double distance(const Point2D &a, const Point2D &b) { return std::hypot(b.x - a.x, b.y - a.y); }

Point2D midpoint(const Point2D &a, const Point2D &b) {
  return Point2D((a.x + b.x) * 0.5, (a.y + b.y) * 0.5);
}

// Half the absolute cross product of (a - c) and (b - c).
double triangleArea(const Point2D &c, const Point2D &a, const Point2D &b) {
  return std::fabs(cross(Point2D(a.x - c.x, a.y - c.y), Point2D(b.x - c.x, b.y - c.y))) * 0.5;
}

// Direction of a vector in the screen's angle convention (y down).
double screenAngle(const Point2D &from, const Point2D &to) {
  return atan2Degrees(-(to.y - from.y), to.x - from.x);
}

} // namespace

Point2D ShapeDefConPoly::centroidOf(const std::vector<Point2D> &points) {
  if (points.empty())
    return Point2D();
  double x = 0.0, y = 0.0;
  for (const Point2D &p : points) {
    x += p.x;
    y += p.y;
  }
  return Point2D(x / points.size(), y / points.size());
}

void ShapeDefConPoly::sortAboutCentroid(std::vector<Point2D> &points) {
  Point2D c = centroidOf(points);
  // Each angle is worked out once: the sort compares every point many times.
  // The comparisons come out as before, so the order does too.
  std::vector<std::pair<double, Point2D>> keyed;
  keyed.reserve(points.size());
  for (const Point2D &p : points)
    keyed.emplace_back(screenAngle(c, p), p);
  // Largest angle first: a square with corners at 135, 45, -45 and -135 degrees starts at its top
  // left and runs clockwise on the screen.
  std::sort(keyed.begin(), keyed.end(),
            [](const std::pair<double, Point2D> &a, const std::pair<double, Point2D> &b) { return a.first > b.first; });
  for (size_t i = 0; i < points.size(); i++)
    points[i] = keyed[i].second;
}

bool ShapeDefConPoly::isValidOutline(const std::vector<Point2D> &points) {
  int n = static_cast<int>(points.size());
  if (n < 3)
    return false;
  // Compares only edges that share no point, as neighbours touch: four points leave edge 0 with 2
  // and 1 with 3, and a triangle leaves no pair.
  for (int i = 0; i <= n - 3; ++i) {
    const Point2D &a1 = points[i];
    const Point2D &a2 = points[(i + 1) % n];
    for (int j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1)
        continue; // the two edges share point 0
      const Point2D &b1 = points[j];
      const Point2D &b2 = points[(j + 1) % n];
      if (segmentsIntersect(a1.x, a1.y, a2.x, a2.y, b1.x, b1.y, b2.x, b2.y))
        return false;
    }
  }
  bool firstPositive = false;
  // Visits every corner c once with its neighbours b and d, the modulo closing the loop. The
  // crossing test is still needed beside this one: a five-pointed star turns the same way at every
  // corner.
  for (int k = 2; k <= n + 1; ++k) {
    const Point2D &b = points[k - 2];
    const Point2D &c = points[(k - 1) % n];
    const Point2D &d = points[k % n];
    double turn = screenAngle(c, d) - screenAngle(c, b);
    // The raw difference of two directions can exceed half a turn: 170 minus -170 is 340, which
    // stands for a turn of -20. Without this step the sign would be wrong.
    if (turn > 180.0)
      turn -= 360.0;
    else if (turn < -180.0)
      turn += 360.0;
    bool positive = turn > 0.0;
    if (k == 2)
      firstPositive = positive;
    else if (positive != firstPositive)
      return false;
  }
  return true;
}

bool ShapeDefConPoly::addPoint(const Point2D &point, bool keepVertexLimit) {
  // A point that is not finite would make the sort's angles incomparable.
  if (!std::isfinite(point.x) || !std::isfinite(point.y))
    return false;
  if (m_points.size() < 2) {
    m_points.push_back(point);
    sortAboutCentroid(m_points);
    return true;
  }
  if (keepVertexLimit && m_points.size() >= static_cast<size_t>(kVertexLimit))
    return false;
  // The sort may place the new point anywhere in the list, so indices held from before a
  // successful call can name other points afterwards.
  std::vector<Point2D> trial = m_points;
  trial.push_back(point);
  sortAboutCentroid(trial);
  if (!isValidOutline(trial))
    return false;
  m_points.swap(trial);
  return true;
}

void ShapeDefConPoly::setPoint(int index, const Point2D &point) {
  if (index < 0 || index >= getPointCount())
    return;
  Point2D old = m_points[index];
  m_points[index] = point;
  // The test needs the new point in place, hence the saved copy. Below three points it fails, so
  // the old point returns.
  if (!isValidOutline(m_points))
    m_points[index] = old;
}

Point2D ShapeDefConPoly::getPoint(int index) const {
  if (index < 0 || index >= getPointCount())
    return Point2D();
  return m_points[index];
}

void ShapeDefConPoly::removePoint(int index) {
  if (index < 0 || index >= getPointCount())
    return;
  m_points.erase(m_points.begin() + index);
}

Point2D ShapeDefConPoly::getCentroid() const { return centroidOf(m_points); }

// Adds to the points already there. Only a number that is not finite makes the result false; a
// point refused for the limit or the outline is dropped and the result stays true.
bool ShapeDefConPoly::readXml(XmlElement &element, bool keepVertexLimit) {
  bool finite = true;
  element.resetChildCursor();
  for (XmlElement p = element.nextChild("p"); p.isValid(); p = element.nextChild("p")) {
    double x = 0.0, y = 0.0;
    p.getDouble("x", x);
    p.getDouble("y", y);
    if (!std::isfinite(x) || !std::isfinite(y))
      finite = false;
    addPoint(Point2D(x, y), keepVertexLimit);
  }
  return finite;
}

void ShapeDefConPoly::writeXml(XmlElement &element) const {
  for (const Point2D &point : m_points) {
    XmlElement p("p");
    p.setDouble("x", point.x);
    p.setDouble("y", point.y);
    element.addChild(p);
  }
}

bool ShapeDefConPoly::readBinary(BinaryFile &file, bool keepVertexLimit) {
  const int32_t kPointBytes = 8 + 8;
  int32_t count = file.readCount(kPointBytes);
  bool finite = true;
  // Both numbers are read even for a point that addPoint refuses, so the file position ends up
  // behind the whole record, where the next one begins.
  for (int32_t i = 0; i < count; ++i) {
    double x = file.readDouble();
    double y = file.readDouble();
    if (!std::isfinite(x) || !std::isfinite(y))
      finite = false;
    addPoint(Point2D(x, y), keepVertexLimit);
  }
  return finite;
}

void ShapeDefConPoly::writeBinary(BinaryFile &file) const {
  file.writeInt(getPointCount());
  for (const Point2D &point : m_points) {
    file.writeDouble(point.x);
    file.writeDouble(point.y);
  }
}

void ShapeDefConPoly::writeXmlAsBox(XmlElement &element) const {
  if (m_points.empty()) {
    // Padding needs a last point to repeat; an empty polygon is a zero box.
    element.setDouble("posx", 0.0);
    element.setDouble("posy", 0.0);
    element.setDouble("width", 0.0);
    element.setDouble("height", 0.0);
    element.setDouble("angle", 0.0);
    return;
  }
  std::vector<Point2D> p = m_points;
  while (p.size() >= 5) {
    size_t n = p.size();
    size_t shortest = 0;
    double shortestLength = distance(p[0], p[1]);
    for (size_t i = 1; i < n; ++i) {
      double length = distance(p[i], p[(i + 1) % n]);
      if (length < shortestLength) {
        shortestLength = length;
        shortest = i;
      }
    }
    // The start point of the shortest edge goes, which joins its two neighbours; of equal lengths
    // the first is taken.
    p.erase(p.begin() + shortest);
  }
  while (p.size() < 4)
    p.push_back(p.back());
  Point2D c((p[0].x + p[1].x + p[2].x + p[3].x) * 0.25, (p[0].y + p[1].y + p[2].y + p[3].y) * 0.25);
  // Opposite sides are averaged. The triangle (0, 0), (4, 0), (0, 3) is padded with a second (0,
  // 3), so width is (4 + 0) / 2 = 2 and height is (5 + 3) / 2 = 4.
  double width = (distance(p[0], p[1]) + distance(p[2], p[3])) * 0.5;
  double height = (distance(p[1], p[2]) + distance(p[3], p[0])) * 0.5;
  // Directions from the centre to the middles of two opposite sides, plus a quarter turn, brought
  // into the range from 0 to 360. An upright box listed from its top left gives 90 and 270, the
  // latter from -90.
  double o = screenAngle(c, midpoint(p[1], p[2])) + 90.0;
  double r = screenAngle(c, midpoint(p[3], p[0])) + 90.0;
  o -= std::floor(o / 360.0) * 360.0;
  r -= std::floor(r / 360.0) * 360.0;
  element.setDouble("posx", c.x);
  element.setDouble("posy", c.y);
  element.setDouble("width", width);
  element.setDouble("height", height);
  element.setDouble("angle", midAngle(o, r));
}

double ShapeDefConPoly::getMinX() const {
  if (m_points.empty())
    return 0.0;
  double v = m_points[0].x;
  for (const Point2D &p : m_points)
    v = std::min(v, p.x);
  return v;
}

double ShapeDefConPoly::getMinY() const {
  if (m_points.empty())
    return 0.0;
  double v = m_points[0].y;
  for (const Point2D &p : m_points)
    v = std::min(v, p.y);
  return v;
}

double ShapeDefConPoly::getMaxX() const {
  if (m_points.empty())
    return 0.0;
  double v = m_points[0].x;
  for (const Point2D &p : m_points)
    v = std::max(v, p.x);
  return v;
}

double ShapeDefConPoly::getMaxY() const {
  if (m_points.empty())
    return 0.0;
  double v = m_points[0].y;
  for (const Point2D &p : m_points)
    v = std::max(v, p.y);
  return v;
}

Point2D ShapeDefConPoly::getTopPoint() const {
  if (m_points.empty())
    return Point2D();
  Point2D best = m_points[0];
  for (const Point2D &p : m_points)
    if (p.y < best.y)
      best = p;
  return best;
}

Point2D ShapeDefConPoly::getBottomPoint() const {
  if (m_points.empty())
    return Point2D();
  Point2D best = m_points[0];
  for (const Point2D &p : m_points)
    if (p.y > best.y)
      best = p;
  return best;
}

void ShapeDefConPoly::getRotatedExtents(double angleDegrees, bool mirrorY, Point2D &top,
                                        Point2D &bottom, double &maxX) const {
  // An empty polygon leaves these start values in place, and the strict comparisons in
  // ShapeDefs::getRotatedExtents then pass it over.
  top.set(0.0, DBL_MAX);
  bottom.set(0.0, -DBL_MAX);
  maxX = -DBL_MAX;
  for (Point2D p : m_points) {
    if (mirrorY)
      p.y = -p.y;
    // The results stay in this turned frame. ShapeDefs::getRotatedExtents compares shapes in it
    // and turns top and bottom back at the end, but not maxX.
    p.rotate(-angleDegrees);
    if (p.y < top.y)
      top = p;
    if (p.y > bottom.y)
      bottom = p;
    if (p.x > maxX)
      maxX = p.x;
  }
}

// A scale and a shift keep the points' order about the centroid, so the
// list is not sorted again.
void ShapeDefConPoly::convertToPreviousLevel(const MultiLevel &multiLevel) {
  for (Point2D &p : m_points)
    p = multiLevel.convertPointToPreviousLevel(p);
}

void ShapeDefConPoly::scaleAbout(double dx, double dy, double factor) {
  // The shift is added before scaling, so it is scaled too: (2, 3) with dx 1, dy 0 and factor 2
  // becomes (6, 6).
  for (Point2D &p : m_points)
    p.set(factor * p.x + factor * dx, factor * p.y + factor * dy);
}

double ShapeDefConPoly::getArea() const {
  size_t n = m_points.size();
  Point2D c = getCentroid();
  double area = 0.0;
  for (size_t i = 1; i <= n; ++i)
    area += triangleArea(c, m_points[i - 1], m_points[i % n]);
  return area;
}

Point2D ShapeDefConPoly::getRandomPointInside() const {
  size_t n = m_points.size();
  if (n == 0)
    return Point2D();
  Point2D c = getCentroid();
  std::vector<double> running(n);
  double total = 0.0;
  for (size_t i = 0; i < n; ++i) {
    // Running sums make a triangle's chance match its area: areas 2, 2 and 2 give shares of 1/3,
    // 2/3 and 1, so r = 0.5 picks the second.
    total += triangleArea(c, m_points[i], m_points[(i + 1) % n]);
    running[i] = total;
  }
  double r = randomUnit();
  // Stays 0 when all triangles are flat, since 0 / 0 is not a number and fails the comparison
  // below.
  size_t chosen = 0;
  for (size_t i = 0; i < n; ++i)
    if (running[i] / total >= r) {
      chosen = i;
      break;
    }
  const Point2D &a = m_points[chosen];
  const Point2D &b = m_points[(chosen + 1) % n];
  double u = randomUnit();
  double v = randomUnit();
  Point2D q(c.x + u * (b.x - c.x) + v * (a.x - c.x), c.y + u * (b.y - c.y) + v * (a.y - c.y));
  // u and v span a parallelogram, half of it beyond the edge from a to b. In the sorted order the
  // inner side gives a positive cross product; other points are mirrored through the edge's
  // middle, so u = 0.8, v = 0.7 acts as 0.2 and 0.3.
  if (!(cross(Point2D(b.x - a.x, b.y - a.y), Point2D(q.x - a.x, q.y - a.y)) > 0.0))
    q.set(a.x + b.x - q.x, a.y + b.y - q.y);
  return q;
}

void ShapeDefConPoly::debugDraw(const ViewTransform *view, const Point2D &position,
                                double angleDegrees, double scale, bool mirrorY,
                                const Colour &colour, bool filled) const {
  std::vector<Point2D> placed;
  placed.reserve(m_points.size());
  for (Point2D p : m_points) {
    if (mirrorY)
      p.y = -p.y;
    p.rotate(angleDegrees);
    placed.push_back(Point2D(p.x * scale + position.x, p.y * scale + position.y));
  }
  Shapes *shapes = Shapes::getInstance();
  if (filled)
    shapes->drawFilledPolygon(view, placed, colour.r, colour.g, colour.b, colour.a);
  else
    shapes->drawPolygon(view, placed, colour.r, colour.g, colour.b, colour.a);
  // The offsets are added after scaling, so the scale argument does not resize the corner markers.
  // Black goes first because the half-transparent white, one unit up and left, must lie over it.
  for (const Point2D &p : placed) {
    shapes->drawRect(view, p.x - 1, p.y - 1, p.x + 3, p.y + 3, 0.0, 0.0, 0.0, 1.0);
    shapes->drawRect(view, p.x - 2, p.y - 2, p.x + 2, p.y + 2, 1.0, 1.0, 1.0, 0.5);
  }
}

// The copy has its own point list, so editing it leaves this polygon alone; copying a ShapeDefs
// relies on that.
boost::shared_ptr<ShapeDef> ShapeDefConPoly::clone() const {
  return boost::shared_ptr<ShapeDef>(new ShapeDefConPoly(*this));
}
