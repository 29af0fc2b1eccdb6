#pragma once

#include <memory>
#include <vector>

#include "maths/Colour.h"
#include "maths/Point2D.h"

class KGraphic;
class ViewTransform;

namespace PGUI {
class DelayShape;
}

// The drawer of untextured lines, rectangles, frames, circles, polygons,
// triangles and quads, and the queue of shapes drawn later in the frame.
//
// Every drawing operation takes a transform first: null means screen pixels;
// otherwise x and y are world coordinates mapped through the view and radii
// are scaled by its x scale. Colours are r, g, b, a in 0..1.
class Shapes {
public:
  // Created on first use.
  static Shapes *getInstance();
  static void deleteInstance();

  void drawLine(const ViewTransform *transform, double x1, double y1, double x2, double y2,
                double r, double g, double b, double a);
  // Outline of four lines.
  void drawRect(const ViewTransform *transform, double x1, double y1, double x2, double y2,
                double r, double g, double b, double a);
  void drawFilledRect(const ViewTransform *transform, double x1, double y1, double x2, double y2,
                      double r, double g, double b, double a);
  // The band between the outer and the inner rectangle, as four filled rectangles.
  void drawFrame(const ViewTransform *transform, double outerX1, double outerY1, double outerX2,
                 double outerY2, double innerX1, double innerY1, double innerX2, double innerY2,
                 double r, double g, double b, double a);
  // Outline of straight segments; with a transform a circle wholly outside
  // the viewport is skipped.
  void drawCircle(const ViewTransform *transform, double cx, double cy, double radius, double r,
                  double g, double b, double a);
  // One horizontal line per pixel row.
  void drawFilledCircle(const ViewTransform *transform, double cx, double cy, double radius,
                        double r, double g, double b, double a);
  // Closed outline; fewer than 3 points draw nothing.
  void drawPolygon(const ViewTransform *transform, const std::vector<Point2D> &points, double r,
                   double g, double b, double a);
  // Triangle fan around the first point; fewer than 3 points draw nothing.
  void drawFilledPolygon(const ViewTransform *transform, const std::vector<Point2D> &points,
                         double r, double g, double b, double a);
  void drawFilledTriangle(const ViewTransform *transform, double x1, double y1, double x2,
                          double y2, double x3, double y3, double r, double g, double b, double a);
  // Corners in order around the quad.
  void drawFilledQuad(const ViewTransform *transform, double x1, double y1, double x2, double y2,
                      double x3, double y3, double x4, double y4, double r, double g, double b,
                      double a);
  void drawGradientQuad(const ViewTransform *transform, double x1, double y1, double x2, double y2,
                        double x3, double y3, double x4, double y4, const Colour &c1,
                        const Colour &c2, const Colour &c3, const Colour &c4);

  // Queued shapes: drawn in order by drawDelayedShapes, dropped by
  // clearDelayedShapes. mapThroughTransform picks the view given to
  // drawDelayedShapes or screen pixels.
  void addDelayedCircle(bool mapThroughTransform, int cx, int cy, int radius, double r, double g,
                        double b, double a);
  void addDelayedFilledCircle(bool mapThroughTransform, double cx, double cy, double radius,
                              double r, double g, double b, double a);
  void addDelayedLine(bool mapThroughTransform, double x1, double y1, double x2, double y2,
                      double r, double g, double b, double a);
  void drawDelayedShapes(const ViewTransform *transform);
  void clearDelayedShapes();
  size_t getDelayedShapeCount() const { return m_queue.size(); }

  // Segments of an outline circle of that radius in pixels: 10 to 100.
  static int circleSegments(double radius);

private:
  Shapes();
  ~Shapes();
  Shapes(const Shapes &) = delete;
  Shapes &operator=(const Shapes &) = delete;

  // The picture, made again when the first try came before the game window.
  KGraphic *picture();

  static Shapes *s_instance;

  KGraphic *m_picture = nullptr;
  std::vector<std::unique_ptr<PGUI::DelayShape>> m_queue;
};
