#pragma once

#include "maths/Point2D.h"

class WaterArea;

// Where an area's drifting things are born: a window of the area's widest
// view around the centre, slid inside the area at the view's own size, in
// units relative to the centre.
void spawnWindowAbout(const WaterArea &area, const Point2D &centre, double &left, double &right, double &top,
                      double &bottom);
