#pragma once

#include "maths/Point2D.h"

// Lets a player creature squeeze through a gap narrower than itself. The
// trail keeps the creature's recent path; when the creature is pressed
// between static walls while coming up the narrowing between them, its body
// is rebuilt at 80 % of its width until it has passed or turned away, and
// meanwhile it may not slide back the way it came.
class ElementEntity;

class EntityTrail {
public:
  // Samples held at most; the oldest is overwritten.
  static constexpr int MAX_SAMPLES = 6000;

  struct Sample {
    Point2D position;
    double width = 0.0;
  };

  EntityTrail();

  // The frame's step, after the physics step; the entity has a body.
  void update(ElementEntity &entity);
  bool isSqueezing() const { return m_squeezing; }
  // The area whose width is 0.8 of the creature's at the squeeze start; the
  // body is built with it while squeezing.
  double getSqueezeArea() const { return m_squeezeArea; }
  const Point2D &getSqueezeStart() const { return m_squeezeStart; }
  double getSqueezeAngle() const { return m_squeezeAngle; }

  // The way to squeeze through when pressed from nearly opposite sides:
  // angle x, or the opposite way when that agrees better with the steering;
  // without steering, the way the creature has come along its path.
  Point2D findSqueezeDirection(const Point2D &position, double x);
  // True when the path came up a funnel towards a waist of half-width
  // halfWidth at the position, facing angle; samples from when the creature
  // was under half of width never count.
  bool matchesApproach(const Point2D &position, double angle, double halfWidth,
                       double width) const;

  int getSampleCount() const { return m_count; }
  // Newest first: 0 is the latest sample.
  const Sample &getSample(int age) const { return m_samples[(m_head + age) % MAX_SAMPLES]; }

  // The direction the player steers toward, set every update by its
  // controller.
  void setSteering(const Point2D &direction) { m_steering = direction; }
  Point2D getSteering() const { return m_steering; }

private:
  void addSample(const Point2D &position, double width);
  // Counts the body's contacts that press on something static, keeping the
  // first two points; the count.
  int collectPressingContacts(ElementEntity &entity, Point2D points[2]) const;
  // The squeeze direction for c pressing contacts at p; false when no
  // squeeze is tried.
  bool chooseDirection(const Point2D &position, const Point2D points[2], int c, double &h);
  void updateSqueeze(ElementEntity &entity);

  Sample m_samples[MAX_SAMPLES];
  int m_head = 0;
  int m_count = 0;
  Point2D m_lastDirection = Point2D(1.0, 0.0);
  Point2D m_steering;
  bool m_squeezing = false;
  double m_squeezeArea = 0.0;
  Point2D m_squeezeStart;
  double m_squeezeAngle = 0.0;
};

// Radius in level units of the first circle fixture of the entity's body
// that is not a sensor; 0 without a body or such a fixture.
double firstCircleRadius(const ElementEntity &entity);

// Which side of the line from a through b the point p lies: the sign of
// (p.y - a.y)(b.x - a.x) - (b.y - a.y)(p.x - a.x).
double sideOfLine(const Point2D &a, const Point2D &b, const Point2D &p);
