/*
 * Keeps both handles as offsets from pos and adds them up on request, so moving pos carries the
 * handles along.
 */
#include "animation/SplinePoint.h"

namespace PGUI {

SplinePoint::SplinePoint() {}

SplinePoint::SplinePoint(const Point2D &pos, const Point2D &coefIn, const Point2D &coefOut)
    : pos(pos), coefIn(coefIn), coefOut(coefOut) {}

Point2D SplinePoint::inHandle() const { return Point2D(pos.x + coefIn.x, pos.y + coefIn.y); }

Point2D SplinePoint::outHandle() const { return Point2D(pos.x + coefOut.x, pos.y + coefOut.y); }

} // namespace PGUI
