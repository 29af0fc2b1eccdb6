#pragma once

#include <cstdint>

#include "maths/Colour.h"

// One key of a cell's colour track: corner colours and scale factors at one
// moment of the cycle.
struct CellColourKey {
  float time = 0.0f;
  Colour keyColour; // multiplies all four corners
  Colour corners[4];
  float scaleX = 1.0f;
  float scaleY = 1.0f;
  bool interpolate = true; // false holds this key until the next
  int32_t repeat = 1;
};
