/*
 * Turns control points joined by cubic Bezier curves into a polyline of nearly equal steps, then
 * answers positions, angles and nearest-progress queries from that polyline. The readers append
 * control points and call segmentPath themselves; after addPoint or setPoint the caller must do
 * so, or queries go on using the old polyline. Progress runs from 0 to 1 along the path.
 * findProgress tries a short search around the previous progress and falls back to a coarse search
 * over the whole path.
 */
#include "animation/Path.h"

#include <cfloat>
#include <cmath>

#include "data/BinaryFile.h"
#include "shell/CheatAccess.h"
#include "maths/Colour.h"
#include "data/DebugLog.h"
#include "maths/Geometry.h"
#include "graphics/Shapes.h"
#include "data/Utilities.h"
#include "graphics/ViewTransform.h"
#include "data/XmlElement.h"

namespace PGUI {

namespace {

// Spacing of the polyline and the band a resampled step must land in.
const double kSpacing = 3.005;
// The target spacing is the middle of this band, which leaves 0.005 either way.
const double kBandLow = 3.0;
const double kBandHigh = 3.01;
const int kMaxCorrections = 20;
// A curve this long (about three million units) is corrupt data; the
// resampling stops there instead of filling memory.
const int kMaxSegmentedPoints = 1 << 20;

// Bytes of one control point in the binary form: six doubles.
const int kBinaryPointSize = 6 * 8;

// The local search's reach around the hint.
const int kForwardWalk = 20;
// Twice the walk, because this scan passes over bumps where the walk gives up.
const int kForwardScan = 40;
const int kBackwardWalk = 20;
const double kNearRange = 200.0;

Point2D cubicBezierPoint(const Point2D &p0, const Point2D &p1, const Point2D &p2,
                         const Point2D &p3, double f) {
  // The weights add up to 1: at f = 0.5 they are 0.125, 0.375, 0.375 and 0.125. At f = 0 and f = 1
  // the curve meets p0 and p3 exactly.
  double g = 1.0 - f;
  double w0 = g * g * g, w1 = 3.0 * g * g * f, w2 = 3.0 * g * f * f, w3 = f * f * f;
  return Point2D(w0 * p0.x + w1 * p1.x + w2 * p2.x + w3 * p3.x,
                 w0 * p0.y + w1 * p1.y + w2 * p2.y + w3 * p3.y);
}

double distance(const Point2D &a, const Point2D &b) {
  return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
}

// Whole-number screen coordinate for the delayed shapes, safe for any value.
int toWholeNumber(double v) {
  // The negated test also catches an undefined value, which becomes 0. The limits lie within a
  // 32-bit int, where a plain cast of a larger value would be undefined.
  if (!(v > -2.0e9))
    return v < 0.0 ? -2000000000 : 0;
  if (v > 2.0e9)
    return 2000000000;
  return (int)v;
}

} // namespace

Path::Path() {}

Path::~Path() {}

void Path::addPoint(const SplinePoint &point) { m_points.push_back(point); }

// An index out of range gives a default point instead of failing.
SplinePoint Path::getPoint(int index) const {
  if (index < 0 || index >= (int)m_points.size())
    return SplinePoint();
  return m_points[index];
}

void Path::setPoint(int index, const SplinePoint &point) {
  if (index < 0 || index >= (int)m_points.size())
    return;
  m_points[index] = point;
}

// The whole part of t picks the segment and the rest the place in it. With 4 points, t = 2.25 lies
// a quarter into the segment from point 2 to point 3. At t = 3 the segment is still 2, with f = 1,
// which gives the last point; larger t stays there.
void Path::evaluate(double t, Point2D &out) const {
  const int n = (int)m_points.size();
  if (n == 0) {
    out = Point2D();
    return;
  }
  if (n == 1) {
    out = m_points[0].pos;
    return;
  }
  // Clamped as a double first so that no value reaches the int conversion
  // out of range.
  double whole = std::trunc(t);
  int i;
  if (!(whole > 0.0))
    i = 0;
  else if (whole >= n - 2)
    i = n - 2;
  else
    i = (int)whole;
  double f = t - i;
  // An undefined t took segment 0 above, and here gets f = 0, so it yields the first point.
  if (!(f > 0.0))
    f = 0.0;
  else if (f > 1.0)
    f = 1.0;
  const SplinePoint &a = m_points[i];
  const SplinePoint &b = m_points[i + 1];
  out = cubicBezierPoint(a.pos, a.outHandle(), b.inHandle(), b.pos, f);
}

// Walks the curve from its start, searching at each step for the parameter whose point lies about
// 3 units from the last one. Equal parameter steps would not do: the same step covers more ground
// where the handles are long. With fewer than two points the polyline is left empty and the length
// 0.
void Path::segmentPath() {
  m_segmented.clear();
  m_length = 0.0;
  if (m_points.size() < 2)
    return;

  const double c = (double)(m_points.size() - 1);
  // The curve parameter of every point appended, for the evening-out.
  std::vector<double> params;
  Point2D start;
  evaluate(0.0, start);
  m_segmented.push_back(start);
  params.push_back(0.0);

  // 0.1 is only the first guess; later steps start from a step size the previous search left
  // behind.
  double a = 0.0, previousA = 0.0, step = 0.1;
  while (a < c) {
    if ((int)m_segmented.size() >= kMaxSegmentedPoints) {
      DebugLog::getInstance()->write("Path too long to segment; cut at its end");
      Point2D end;
      evaluate(c, end);
      m_segmented.push_back(end);
      params.push_back(c);
      m_length += kSpacing;
      break;
    }
    double l = a + step;
    Point2D pa, pl;
    evaluate(a, pa);
    evaluate(l, pl);
    double d = distance(pa, pl);
    bool inBand = false;
    // Scales the step by wanted over measured distance: if a step of 0.1 covers 6.01 units, the
    // next try is 0.05. At least one correction is made, even when the first guess was good.
    for (int k = 0; k < kMaxCorrections && !inBand; k++) {
      step = l - a;
      double next = l + (kSpacing - d) * step / d;
      // A standing curve (or corrupt numbers) gives no usable distance:
      // reach further instead of dividing by it.
      if (!(d > 0.0) || !std::isfinite(next))
        next = a + 2.0 * step;
      l = next;
      evaluate(l, pl);
      d = distance(pa, pl);
      inBand = d >= kBandLow && d <= kBandHigh;
    }
    if (!inBand) {
      // Close to the end, less than 3 units may remain. evaluate then holds at the end point, so
      // no parameter can reach the band, and the step is finished exactly at c if two more steps
      // like the last would get there.
      float af = (float)a, pf = (float)previousA;
      if (af + 2.0f * (af - pf) >= (float)c) {
        l = c;
        evaluate(c, pl);
      }
    }
    // No progress left in double precision: the rest of the curve is one step.
    if (!(l > a)) {
      l = c;
      evaluate(c, pl);
    }
    m_segmented.push_back(pl);
    params.push_back(l);
    // The length is counted in nominal steps, not measured: 100 steps make 300.5.
    m_length += kSpacing;
    previousA = a;
    a = l;
  }

  // Even out the end: the last few points were squeezed or stretched to
  // meet the end of the curve, so spread them evenly in parameter. The first
  // point always stays the start of the curve.
  const int count = (int)m_segmented.size();
  // Both ends stay fixed, so a polyline of two points has nothing to spread.
  const int replaced = minInt(4, count - 2);
  if (replaced > 0) {
    // With 10 points, h is the parameter of point 4, and points 5 to 8 are placed at one to four
    // fifths of the way from there to c. Point 9 is already the end.
    double h = params[count - 2 - replaced];
    double s = (c - h) / (replaced + 1);
    for (int k = 1; k <= replaced; k++)
      evaluate(h + (replaced + 1 - k) * s, m_segmented[count - 1 - k]);
  }
}

Point2D Path::getPointAt(double progress) const {
  const int n = (int)m_segmented.size();
  if (n == 0)
    return m_points.empty() ? Point2D() : m_points[0].pos;
  // With 5 polyline points, progress 0.6 gives m = 2.4: six tenths of point 2 plus four tenths of
  // point 3. Progress outside 0 to 1 holds at the ends, and an undefined one gives the start.
  double m = (n - 1) * progress;
  if (!(m > 0.0))
    return m_segmented[0];
  if (m >= n - 1)
    return m_segmented[n - 1];
  int b = (int)m;
  double f = m - b;
  const Point2D &p = m_segmented[b];
  const Point2D &q = m_segmented[b + 1];
  return Point2D((1.0 - f) * p.x + f * q.x, (1.0 - f) * p.y + f * q.y);
}

double Path::getAngleAt(double progress) const {
  const int n = (int)m_segmented.size();
  if (n < 2)
    return 0.0;
  double m = (n - 1) * progress;
  int b;
  if (!(m > 0.0))
    b = 0;
  else if (m >= n - 1)
    b = n - 2;
  else
    b = (int)m;
  const Point2D &p = m_segmented[b];
  const Point2D &q = m_segmented[b + 1];
  // The y difference is negated, so heading towards smaller y counts as a positive angle.
  return atan2Degrees(-(q.y - p.y), q.x - p.x);
}

// Squared distances are enough for comparing and spare the root. The index is not checked, so
// callers must wrap or clamp it first.
double Path::squaredDistanceTo(int index, const Point2D &position) const {
  const Point2D &s = m_segmented[index];
  double dx = s.x - position.x, dy = s.y - position.y;
  return dx * dx + dy * dy;
}

double Path::findProgress(const Point2D &position, bool looped, int divisor, double hint) const {
  double progress = 0.0;
  // The near search writes progress only when it succeeds, so a failure leaves nothing behind for
  // the coarse search to undo.
  if (findProgressNear(position, looped, hint, progress))
    return progress;
  findProgressCoarse(position, looped, divisor, progress);
  return progress;
}

// Looks ahead of the hint first and then behind it, and returns false when nothing within 200
// units turns up or the nearest point seems to be far ahead.
bool Path::findProgressNear(const Point2D &position, bool looped, double hint,
                            double &progress) const {
  const int n = (int)m_segmented.size();
  if (n < 2)
    return false;
  const int last = n - 1;
  const std::vector<Point2D> &s = m_segmented;

  // Adding a half rounds to the nearest point: with last = 100, a hint of 0.257 starts at point
  // 26.
  double start = last * hint + 0.5;
  int i;
  if (!(start > 0.0))
    i = 0;
  else if (start >= last)
    i = last;
  else
    i = (int)start;

  int best = i;
  double dbest = squaredDistanceTo(i, position);
  if (!std::isfinite(dbest)) {
    // Any usable distance found later beats this. If none is, the range test further down returns
    // false before best is used as an index.
    best = -1;
    dbest = DBL_MAX;
  }

  // Forward while the points come nearer. A looped path is closed, so its
  // last point is its first.
  int j = i;
  int examined = 0;
  for (;;) {
    j++;
    if (looped)
      j %= last;
    else if (j >= n)
      break;
    // After 20 points that each came nearer, the target is still further on, so the coarse search
    // takes over.
    if (++examined > kForwardWalk)
      return false;
    double dj = squaredDistanceTo(j, position);
    if (dj < dbest) {
      best = j;
      dbest = dj;
    } else {
      break;
    }
  }

  // A point just behind is nearer than what the walk found: the walk may
  // have stopped at a bump, so scan on without stopping.
  int k = i - 2;
  if (k < 0)
    k = looped ? k + n : 0;
  if (dbest > squaredDistanceTo(k, position)) {
    // Starts over from the hint and keeps the nearest of up to 40 points, whether or not the
    // distances rise in between.
    j = i;
    for (int scanned = 0; scanned < kForwardScan; scanned++) {
      j++;
      if (looped)
        j %= last;
      else if (j >= n)
        break;
      double dj = squaredDistanceTo(j, position);
      if (dj < dbest) {
        best = j;
        dbest = dj;
      }
    }
  }

  if (dbest <= kNearRange * kNearRange) {
    int next = best + 1;
    if (looped) {
      if (next >= n)
        next = 0;
    } else if (next > last) {
      next = last;
    }
    // u is the position's projection onto the segment to the next point. At the end of an open
    // path there is no next point, so u is 0.
    double u = next == best ? 0.0 : segmentProjectionParam(s[best], s[next], position);
    double v = (best + u) / n;
    // Movers only go forward, except when one has wrapped past the start.
    if (hint > v && !(looped && v < 0.2 && hint > 0.8))
      v = hint;
    if (isDebugDrawing())
      Shapes::getInstance()->addDelayedCircle(true, toWholeNumber(s[best].x),
                                              toWholeNumber(s[best].y), 2, 0.0, 1.0, 0.0, 1.0);
    progress = v;
    return true;
  }

  double di = squaredDistanceTo(i, position);
  if (di < dbest) {
    best = i;
    dbest = di;
  }
  // Nothing ahead was in range, so walk back while points come nearer, for at most 20 points. A
  // candidate must also beat the best found ahead.
  j = i;
  for (int walked = 0; walked < kBackwardWalk; walked++) {
    j--;
    if (j < 0) {
      if (!looped)
        break;
      j = last;
    }
    double dj = squaredDistanceTo(j, position);
    if (dj < dbest) {
      best = j;
      dbest = dj;
    } else {
      break;
    }
  }
  // Negated so that an undefined distance is refused as well.
  if (!(std::sqrt(dbest) <= kNearRange))
    return false;

  int prev = best - 1, next = best + 1;
  if (looped) {
    if (next >= n)
      next = 0;
    if (prev < 0)
      prev = last;
  } else {
    if (prev < 0)
      prev = 0;
    if (next > last)
      next = last;
  }
  // The position lies beside one of the two segments that meet at best; the nearer neighbour
  // decides which. Towards the previous point u counts backwards: best = 10 and u = 0.25 give
  // 9.75. Unlike the forward case, the result may fall behind the hint.
  bool takeNext = squaredDistanceTo(next, position) <= squaredDistanceTo(prev, position);
  int other = takeNext ? next : prev;
  double u = other == best ? 0.0 : segmentProjectionParam(s[best], s[other], position);
  progress = takeNext ? (best + u) / n : (best - u) / n;
  return true;
}

// Samples the whole polyline at wide steps, then repeats with finer steps around the best sample
// until the step is 1. This costs far fewer distance checks than visiting all points, but a near
// stretch lying between two wide samples can be passed over.
void Path::findProgressCoarse(const Point2D &position, bool looped, int divisor,
                              double &progress) const {
  const int n = (int)m_segmented.size();
  if (n < 2) {
    progress = 0.0;
    return;
  }
  // Fewer than two samples per pass would never narrow the range.
  const int samples = divisor < 2 ? 2 : divisor;
  const int last = n - 1;
  int lo = 0, hi = last, span = last, best = 0;
  double dbest = DBL_MAX;

  // On a looped path the narrowed range may run past either end, so indices are wrapped here. On
  // equal distances the point examined first stays.
  auto examine = [&](int index) {
    if (looped) {
      if (index < 0)
        index += n;
      else if (index > last)
        index -= n;
    }
    double d = squaredDistanceTo(index, position);
    if (d < dbest) {
      best = index;
      dbest = d;
    }
  };

  for (;;) {
    // With 1001 points and a divisor of 10 the first step is 100. If point 300 is best, the range
    // becomes 201 to 399 and the step 19, then 3, then 1, which ends the search.
    int step = maxInt(span / samples, 1);
    for (int index = lo; index < hi; index += step)
      examine(index);
    // The steps need not land on hi, so it is examined separately.
    examine(hi);
    if (step == 1)
      break;
    // The neighbouring samples one step away were already examined, so the new range stops just
    // short of them.
    lo = best - step + 1;
    hi = best + step - 1;
    if (!looped) {
      lo = maxInt(lo, 0);
      hi = minInt(hi, last);
    }
    span = hi - lo;
  }

  int prev = best - 1, next = best + 1;
  bool takeNext;
  // The end points of an open path have a single neighbour, so there is no choice to make there.
  if (!looped) {
    if (best == 0)
      takeNext = true;
    else if (best == last)
      takeNext = false;
    else
      takeNext = squaredDistanceTo(next, position) <= squaredDistanceTo(prev, position);
  } else {
    if (prev < 0)
      prev += n;
    if (next > last)
      next -= n;
    takeNext = squaredDistanceTo(next, position) <= squaredDistanceTo(prev, position);
  }
  int other = takeNext ? next : prev;
  double u = segmentProjectionParam(m_segmented[best], m_segmented[other], position);
  double v = takeNext ? (best + u) / n : (best - u) / n;
  if (!std::isfinite(v))
    v = 0.0;
  // A projection back from point 0 gives a small negative value: with n = 100 and u = 0.25,
  // -0.0025 wraps to 0.9975. An open path holds at its ends instead.
  if (looped) {
    if (v >= 1.0)
      v -= 1.0;
    else if (v < 0.0)
      v += 1.0;
  } else {
    clampDouble(v, 0.0, 1.0);
  }
  progress = v;
}

// Appends to the points already held, then rebuilds the polyline over all of them. The six doubles
// must be read in the order writeBinary puts them.
void Path::readBinary(BinaryFile &file) {
  // The count is bounded by what the rest of the file can hold, so a
  // corrupt record cannot make the loop run away.
  int count = file.readCount(kBinaryPointSize);
  for (int k = 0; k < count && file.ok(); k++) {
    SplinePoint p;
    p.pos.x = file.readDouble();
    p.pos.y = file.readDouble();
    p.coefIn.x = file.readDouble();
    p.coefIn.y = file.readDouble();
    p.coefOut.x = file.readDouble();
    p.coefOut.y = file.readDouble();
    m_points.push_back(p);
  }
  segmentPath();
}

// Only the control points are stored; the polyline is derived from them on reading.
void Path::writeBinary(BinaryFile &file) const {
  file.writeInt((int32_t)m_points.size());
  for (const SplinePoint &p : m_points) {
    file.writeDouble(p.pos.x);
    file.writeDouble(p.pos.y);
    file.writeDouble(p.coefIn.x);
    file.writeDouble(p.coefIn.y);
    file.writeDouble(p.coefOut.x);
    file.writeDouble(p.coefOut.y);
  }
}

void Path::readXml(XmlElement &element) {
  // nextChild continues from a cursor kept in the element, so it is put back to the start in case
  // the children were walked before. Points are appended, as in the binary form.
  element.resetChildCursor();
  for (XmlElement child = element.nextChild("point"); child.isValid();
       child = element.nextChild("point")) {
    SplinePoint p;
    child.getDouble("x", p.pos.x);
    child.getDouble("y", p.pos.y);
    child.getDouble("coefinx", p.coefIn.x);
    child.getDouble("coefiny", p.coefIn.y);
    child.getDouble("coefoutx", p.coefOut.x);
    child.getDouble("coefouty", p.coefOut.y);
    m_points.push_back(p);
  }
  segmentPath();
}

void Path::writeXml(XmlElement &element) const {
  for (const SplinePoint &p : m_points) {
    XmlElement child("point");
    child.setString("x", doubleToString(p.pos.x));
    child.setString("y", doubleToString(p.pos.y));
    child.setString("coefinx", doubleToString(p.coefIn.x));
    child.setString("coefiny", doubleToString(p.coefIn.y));
    child.setString("coefoutx", doubleToString(p.coefOut.x));
    child.setString("coefouty", doubleToString(p.coefOut.y));
    element.addChild(child);
  }
}

std::string Path::writeCode() const {
  std::string code = "PGUI::Path* path = new PGUI::Path( ) ;\n";
  code += "PGUI::SplinePoint point;\n";
  for (const SplinePoint &p : m_points) {
    code += "point.coefIn.x = " + doubleToString(p.coefIn.x * 4.0) + ";\n";
    code += "point.coefIn.y = " + doubleToString(p.coefIn.y * 4.0) + ";\n";
    code += "point.coefOut.x = " + doubleToString(p.coefOut.x * 4.0) + ";\n";
    code += "point.coefOut.y = " + doubleToString(p.coefOut.y * 4.0) + ";\n";
    code += "point.pos.x = " + doubleToString(p.pos.x * 4.0) + ";\n";
    code += "point.pos.y = " + doubleToString(p.pos.y * 4.0) + ";\n";
    code += "path->addPoint( point );\n";
  }
  code += "path->segmentPath( ) ;";
  return code;
}

void Path::drawDebug(const ViewTransform &view, const Colour &colour) {
  if (m_segmented.empty())
    segmentPath();
  Shapes *shapes = Shapes::getInstance();

  for (const SplinePoint &p : m_points) {
    Point2D in = p.inHandle(), out = p.outHandle();
    double px = view.worldToScreenX(p.pos.x), py = view.worldToScreenY(p.pos.y);
    double ix = view.worldToScreenX(in.x), iy = view.worldToScreenY(in.y);
    double ox = view.worldToScreenX(out.x), oy = view.worldToScreenY(out.y);
    // The markers are converted to screen coordinates beforehand and drawn without a view, so they
    // stay 10 units wide at any zoom. The curve below is passed in world coordinates together with
    // the view.
    shapes->drawFilledRect(nullptr, px - 5.0, py - 5.0, px + 5.0, py + 5.0, 1.0, 0.0, 0.0, 1.0);
    shapes->drawLine(nullptr, px, py, ix, iy, 0.5, 0.5, 0.5, 1.0);
    shapes->drawLine(nullptr, px, py, ox, oy, 0.5, 0.5, 0.5, 1.0);
    shapes->drawFilledRect(nullptr, ix - 5.0, iy - 5.0, ix + 5.0, iy + 5.0, 0.0, 0.0, 1.0, 1.0);
    shapes->drawFilledRect(nullptr, ox - 5.0, oy - 5.0, ox + 5.0, oy + 5.0, 0.0, 0.0, 1.0, 1.0);
  }

  // A path without polyline has no curve to draw.
  if (m_segmented.size() < 2 || !(m_length > 0.0))
    return;
  // Steps of about 5 units along the curve: a length of 300.5 gives a progress step of 0.0166 and
  // 61 lines, the first of which has no extent.
  const double step = 5.0 / m_length;
  Point2D previous = getPointAt(0.0);
  for (double progress = 0.0; progress < 1.0; progress += step) {
    Point2D p = getPointAt(progress);
    shapes->drawLine(&view, previous.x, previous.y, p.x, p.y, colour.r, colour.g, colour.b,
                     colour.a);
    previous = p;
  }
}

} // namespace PGUI
