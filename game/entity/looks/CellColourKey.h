#pragma once

#include <cstddef>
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

// The steps of a colour track's evaluation, shared by CellColourTrack and
// the skeleton rig so both give the same floats.
namespace colourkeys {

// Where a search for t ended among n keys (n at least 1): the first key
// whose time is at or after t, n when none. The keys around it, wrapping
// from the last to the first; next is none when prev alone gives the
// values, and f is how far from prev toward next.
inline void around(const CellColourKey *keys, size_t n, size_t found, float t, const CellColourKey *&prev,
                   const CellColourKey *&next, float &f) {
  size_t nextIndex = 0, prevIndex = n - 1;
  if (found < n) {
    nextIndex = found;
    prevIndex = found == 0 ? n - 1 : found - 1;
  }
  prev = &keys[prevIndex];
  next = prevIndex == nextIndex ? nullptr : &keys[nextIndex];
  f = 0.0f;
  if (!next || !prev->interpolate)
    return;
  float span = next->time - prev->time;
  if (span < 0.0f)
    span += 1.0f;
  if (span < 0.00001f)
    return;
  if (nextIndex < prevIndex && prev->time > t)
    f = (1.0f - prev->time + t) / span;
  else
    f = (t - prev->time) / span;
}

// The corners times the mixed key colour times base, and the scales.
inline void mix(const CellColourKey &prev, const CellColourKey *next, float f, const Colour &base, Colour corners[4],
                float &scaleX, float &scaleY) {
  Colour m = prev.keyColour;
  for (int i = 0; i < 4; ++i)
    corners[i] = prev.corners[i];
  scaleX = prev.scaleX;
  scaleY = prev.scaleY;
  if (next) {
    m = prev.keyColour.multiplyByScalar(1.0f - f).add(next->keyColour.multiplyByScalar(f));
    for (int i = 0; i < 4; ++i)
      corners[i] = prev.corners[i].multiplyByScalar(1.0f - f).add(next->corners[i].multiplyByScalar(f));
    scaleX = prev.scaleX * (1.0f - f) + next->scaleX * f;
    scaleY = prev.scaleY * (1.0f - f) + next->scaleY * f;
  }
  m = m.multiply(base);
  for (int i = 0; i < 4; ++i)
    corners[i] = corners[i].multiply(m);
}

} // namespace colourkeys
