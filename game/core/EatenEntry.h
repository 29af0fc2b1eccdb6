#pragma once

#include <boost/shared_ptr.hpp>

#include "maths/Point2D.h"

class ElementEntity;

// One eaten kind with its count: an entry of the play screen's eaten list
// and of the eaten-count tables. Its copy of the kind turns on its own so
// the victory window can show it alive.
class EatenEntry {
public:
  EatenEntry();
  ~EatenEntry();

  // One step of the copy's turning by the frame step. The result is what
  // the last step took off the angle to bring it into [0, 360).
  double updateWobble();
  // Forgets the victory window's count-up.
  void reset();

  // The kind's own entity copy; may be empty.
  boost::shared_ptr<ElementEntity> entity;
  // Index of the kind in EatenEntityDefs; -1 for none.
  int kindIndex;
  int count;
  double spinAngle;
  double spinSpeed = 0.0;
  double spinAccel = 0.0;
  // Degrees.
  double wobbleAngle;
  double wobbleSpeed = 0.0;
  double wobbleAccel = 0.0;
  // The victory window's count-up: the count shown so far (-1 before it
  // starts) and whether it has reached the count.
  int talliedCount = -1;
  bool tallyDone = false;
  Point2D position;
};

// The swing shared by the eaten display and the entries: the acceleration
// flips at +-5 degrees, the speed stays within +-15 degrees a second. The
// angle ends in [0, 360); the result is what that took off it.
double stepWobble(double &angle, double &speed, double &accel, double dt, double jitter);
