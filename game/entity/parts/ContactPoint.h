#pragma once

// Where two bodies touch, in level units, read from a Box2D contact's
// manifold the one way the entity parts agree on: for two circles the
// middle of their overlap; for a face of the first shape against a circle,
// the circle's surface point facing it; for a face of the second shape, the
// first manifold point. Other pairs of shapes give no point.
class Point2D;
class b2Contact;

// False, with point untouched, when the contact has no manifold point or
// its shapes give none.
bool contactPointOf(const b2Contact &contact, Point2D &point);
