/*
 * Draws simple shapes by mapping their coordinates through an optional view and passing them as
 * floats to one shared KGraphic. Outlines and filled circles are broken down into drawLine calls,
 * frames into filled rectangles, and filled polygons into triangles that end up as quads. Delayed
 * shapes wait in m_queue, which owns them, and call back into the same immediate methods when
 * drawn. Drawing leaves the queue filled, so clearDelayedShapes must follow before the next set is
 * queued.
 */
#include "graphics/Shapes.h"

#include <cmath>

#include "data/DebugLog.h"
#include "graphics/DelayShapeCircle.h"
#include "graphics/DelayShapeLine.h"
#include "KEngine.h"
#include "KGraphic.h"
#include "graphics/ViewTransform.h"

Shapes *Shapes::s_instance = nullptr;

namespace {

double mapX(const ViewTransform *t, double x) { return t ? t->worldToScreenX(x) : x; }
double mapY(const ViewTransform *t, double y) { return t ? t->worldToScreenY(y) : y; }
// A length is only scaled, never shifted, and the x scale serves both directions, so a circle
// stays round on screen.
double mapLength(const ViewTransform *t, double l) { return t ? t->scaleLengthX(l) : l; }

double nearest(double v) { return std::floor(v + 0.5); }

// Rows of a filled circle that any render target could show. Rows beyond it
// draw nothing anyway; the bound keeps a huge zoomed radius from stalling a frame.
const double kLowestRow = -1.0;
const double kHighestRow = 1048576.0;

} // namespace

Shapes *Shapes::getInstance() {
  if (!s_instance) {
    DebugLog::getInstance()->write("CreateKGraphic in Shapes");
    s_instance = new Shapes();
  }
  return s_instance;
}

// Also drops the queued shapes. Pointers kept from getInstance dangle afterwards; the reset to
// null lets the next getInstance build a fresh object.
void Shapes::deleteInstance() {
  delete s_instance;
  s_instance = nullptr;
}

Shapes::Shapes() { m_picture = createKGraphic(); }

Shapes::~Shapes() {
  m_queue.clear();
  delete m_picture;
}

// May still return null, so callers that use the result check it and skip their drawing; the next
// call tries the creation again.
KGraphic *Shapes::picture() {
  if (!m_picture)
    m_picture = createKGraphic();
  return m_picture;
}

void Shapes::drawLine(const ViewTransform *transform, double x1, double y1, double x2, double y2,
                      double r, double g, double b, double a) {
  KGraphic *p = picture();
  if (!p)
    return;
  p->drawLine((float)mapX(transform, x1), (float)mapY(transform, y1), (float)mapX(transform, x2),
              (float)mapY(transform, y2), (float)r, (float)g, (float)b, (float)a);
}

void Shapes::drawRect(const ViewTransform *transform, double x1, double y1, double x2, double y2,
                      double r, double g, double b, double a) {
  drawLine(transform, x1, y1, x2, y1, r, g, b, a);
  drawLine(transform, x1, y2, x2, y2, r, g, b, a);
  drawLine(transform, x1, y1, x1, y2, r, g, b, a);
  drawLine(transform, x2, y1, x2, y2, r, g, b, a);
}

void Shapes::drawFilledRect(const ViewTransform *transform, double x1, double y1, double x2,
                            double y2, double r, double g, double b, double a) {
  KGraphic *p = picture();
  if (!p)
    return;
  p->drawRect((float)mapX(transform, x1), (float)mapY(transform, y1), (float)mapX(transform, x2),
              (float)mapY(transform, y2), (float)r, (float)g, (float)b, (float)a);
}

void Shapes::drawFrame(const ViewTransform *transform, double outerX1, double outerY1,
                       double outerX2, double outerY2, double innerX1, double innerY1,
                       double innerX2, double innerY2, double r, double g, double b, double a) {
  // The side strips take the full outer height and the other two only the inner width, so the
  // strips do not overlap and a translucent colour is not blended twice at the corners. With outer
  // 0,0 to 10,10 and inner 2,2 to 8,8, the left strip spans x 0 to 2 and y 0 to 10, the top one x
  // 2 to 8 and y 0 to 2. This relies on the inner rectangle lying inside the outer.
  drawFilledRect(transform, outerX1, outerY1, innerX1, outerY2, r, g, b, a);
  drawFilledRect(transform, innerX2, outerY1, outerX2, outerY2, r, g, b, a);
  drawFilledRect(transform, innerX1, outerY1, innerX2, innerY1, r, g, b, a);
  drawFilledRect(transform, innerX1, innerY2, innerX2, outerY2, r, g, b, a);
}

int Shapes::circleSegments(double radius) {
  // A quarter of pi times the radius is an eighth of the circumference, so a segment covers about
  // 8 pixels between the limits. Radius 50 gives 39 segments, radius 10 gives 7 and is raised to
  // 10, radius 200 gives 157 and is cut to 100.
  double n = std::trunc(radius * 3.14159265359 * 0.25);
  // Clamped as a double: a non-finite or huge radius must not reach the int conversion.
  if (!(n >= 10.0))
    return 10;
  if (n > 100.0)
    return 100;
  return (int)n;
}

void Shapes::drawCircle(const ViewTransform *transform, double cx, double cy, double radius,
                        double r, double g, double b, double a) {
  // Mapped to pixels first, because both the viewport test and the segment count depend on the
  // size on screen. The segments are then drawn with a null transform, or they would be mapped
  // twice.
  double x = mapX(transform, cx), y = mapY(transform, cy), rad = mapLength(transform, radius);
  if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(rad))
    return;
  if (transform && (x + rad < transform->getViewportLeft() ||
                    y + rad < transform->getViewportTop() ||
                    x - rad > transform->getViewportRight() ||
                    y - rad > transform->getViewportBottom()))
    return;
  int n = circleSegments(rad);
  if (n <= 0)
    return;
  Point2D from(rad, 0.0);
  for (int i = 0; i < n; i++) {
    Point2D to(rad, 0.0);
    // Each end point is turned from the start point by its full angle, not from the previous
    // point, so rounding errors do not add up. The last step turns by 360 degrees and closes the
    // outline.
    to.rotate((i + 1) * 360.0 / n);
    drawLine(nullptr, from.x + x, from.y + y, to.x + x, to.y + y, r, g, b, a);
    from = to;
  }
}

void Shapes::drawFilledCircle(const ViewTransform *transform, double cx, double cy,
                              double radius, double r, double g, double b, double a) {
  double x = mapX(transform, cx), y = mapY(transform, cy), rad = mapLength(transform, radius);
  if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(rad))
    return;
  double ix = nearest(x), iy = nearest(y), R = nearest(rad);
  // Clipping the range before the loop bounds the work: a circle wholly above or below the limits
  // leaves first greater than last and draws no row.
  double first = std::max(iy - R, kLowestRow), last = std::min(iy + R - 1, kHighestRow);
  for (double i = first; i <= last; i += 1.0) {
    // Half the row's width comes from Pythagoras: with y = 100 and R = 5, rows 95 to 104 are
    // visited, row 100 reaches 5 pixels to either side and row 104 reaches sqrt(25 - 16) = 3. The
    // distance uses the unrounded y, so an edge row can fall outside the circle: y = 100.4 puts
    // row 95 at 5.4, d2 turns negative and the row is skipped before the square root.
    double d2 = R * R - (y - i) * (y - i);
    if (d2 < 0)
      continue;
    double half = std::trunc(std::sqrt(d2) + 0.5);
    drawLine(nullptr, ix - half, i, ix + half, i, r, g, b, a);
  }
}

void Shapes::drawPolygon(const ViewTransform *transform, const std::vector<Point2D> &points,
                         double r, double g, double b, double a) {
  size_t n = points.size();
  if (n < 3)
    return;
  for (size_t i = 0; i < n; i++) {
    // The modulo joins the last point back to the first.
    const Point2D &p = points[i], &q = points[(i + 1) % n];
    drawLine(transform, p.x, p.y, q.x, q.y, r, g, b, a);
  }
}

void Shapes::drawFilledPolygon(const ViewTransform *transform, const std::vector<Point2D> &points,
                               double r, double g, double b, double a) {
  if (points.size() < 3)
    return;
  // Five points give the triangles 0-1-2, 0-2-3 and 0-3-4. Such a fan fills a convex outline
  // exactly; on a concave one, triangles can spill outside it.
  const Point2D &p0 = points[0];
  for (size_t i = 1; i + 1 < points.size(); i++)
    drawFilledTriangle(transform, p0.x, p0.y, points[i].x, points[i].y, points[i + 1].x,
                       points[i + 1].y, r, g, b, a);
}

void Shapes::drawFilledTriangle(const ViewTransform *transform, double x1, double y1, double x2,
                                double y2, double x3, double y3, double r, double g, double b,
                                double a) {
  // The third corner is passed twice, which collapses the quad's last edge to a point and leaves a
  // triangle.
  drawFilledQuad(transform, x1, y1, x2, y2, x3, y3, x3, y3, r, g, b, a);
}

void Shapes::drawFilledQuad(const ViewTransform *transform, double x1, double y1, double x2,
                            double y2, double x3, double y3, double x4, double y4, double r,
                            double g, double b, double a) {
  KGraphic *p = picture();
  if (!p)
    return;
  p->drawTriangleQuad((float)mapX(transform, x1), (float)mapY(transform, y1),
                      (float)mapX(transform, x2), (float)mapY(transform, y2),
                      (float)mapX(transform, x3), (float)mapY(transform, y3),
                      (float)mapX(transform, x4), (float)mapY(transform, y4), (float)r, (float)g,
                      (float)b, (float)a);
}

void Shapes::drawGradientQuad(const ViewTransform *transform, double x1, double y1, double x2,
                              double y2, double x3, double y3, double x4, double y4,
                              const Colour &c1, const Colour &c2, const Colour &c3,
                              const Colour &c4) {
  KGraphic *p = picture();
  if (!p)
    return;
  // Each colour belongs to the corner with the same number, so corners and colours must be
  // reordered together.
  p->drawQuad((float)mapX(transform, x1), (float)mapY(transform, y1), (float)mapX(transform, x2),
              (float)mapY(transform, y2), (float)mapX(transform, x3), (float)mapY(transform, y3),
              (float)mapX(transform, x4), (float)mapY(transform, y4), c1.r, c1.g, c1.b, c1.a,
              c2.r, c2.g, c2.b, c2.a, c3.r, c3.g, c3.b, c3.a, c4.r, c4.g, c4.b, c4.a);
}

void Shapes::addDelayedCircle(bool mapThroughTransform, int cx, int cy, int radius, double r,
                              double g, double b, double a) {
  // The queue takes ownership of the new shape. Nothing is drawn or mapped yet, so the coordinates
  // are kept as given.
  m_queue.emplace_back(new PGUI::DelayShapeCircle(mapThroughTransform, Point2D(cx, cy), radius, r,
                                                  g, b, a, false));
}

void Shapes::addDelayedFilledCircle(bool mapThroughTransform, double cx, double cy,
                                    double radius, double r, double g, double b, double a) {
  m_queue.emplace_back(new PGUI::DelayShapeCircle(mapThroughTransform, Point2D(cx, cy), radius, r,
                                                  g, b, a, true));
}

void Shapes::addDelayedLine(bool mapThroughTransform, double x1, double y1, double x2, double y2,
                            double r, double g, double b, double a) {
  m_queue.emplace_back(
      new PGUI::DelayShapeLine(mapThroughTransform, x1, y1, x2, y2, r, g, b, a));
}

// The size is read again on each turn, so a shape queued during the loop is still drawn in this
// pass. A shape must not clear the queue from its draw, as that would destroy it while it runs.
void Shapes::drawDelayedShapes(const ViewTransform *transform) {
  // By index: a shape may queue another while it draws.
  for (size_t i = 0; i < m_queue.size(); i++)
    m_queue[i]->draw(transform);
}

void Shapes::clearDelayedShapes() { m_queue.clear(); }
