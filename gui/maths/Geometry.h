#pragma once

class Point2D;

// Angle, distance and segment helpers. Angles are degrees; a division by 360 is
// done as a multiplication with its inverse throughout.

// atan2(y, x) in degrees.
double atan2Degrees(double y, double x);
float atan2DegreesF(float y, float x);
// a - b with one correction each way into [-180, 180].
double wrapAngleDifference(double a, double b);
float wrapAngleDifferenceF(float a, float b);
// |wrapAngleDifference(b, a)| < tolerance.
bool anglesWithin(double a, double b, double tolerance);
// Half-way from a to b along the shorter way, in [0, 360).
double midAngle(double a, double b);
// An angle within 90 of b is pushed half its difference further away from b.
double pushAngleAwayFrom(double a, double b);
// Into (-180, 180], in place.
void normalizeAngle(double &angle);
void normalizeAngleF(float &angle);
// x brought into [0, 360).
double wrapAngle360(double x);

double distanceBetween(double x1, double y1, double x2, double y2);
double pointDistance(const Point2D &a, const Point2D &b);
// Parameter in [0, 1] of the point of segment AB nearest to P; 0 for a segment of zero length.
double segmentProjectionParam(const Point2D &a, const Point2D &b, const Point2D &p);
// Crossing test of (x1, y1)-(x2, y2) and (x3, y3)-(x4, y4), end points included;
// nearly parallel segments never cross.
bool segmentsIntersect(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4);
bool segmentIntersection(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                         double &outX, double &outY);
