/*
 * Turns a colour track and a time into four corner colours and two scale factors. A search finds
 * the keys on either side of the time, a repeat count may fold the time and search again, and the
 * shared colourkeys steps mix the result. Tracks without keys are answered before any search,
 * which needs at least one key.
 */
#include "entity/looks/CellColourTrack.h"

#include <cmath>

#include "entity/looks/BoneCell.h"

CellColourTrack::CellColourTrack() = default;

// With keys at 0.2 and 0.6, t = 0.3 lies between them with f = 0.25. At t = 0.8 no key follows, so
// the last key mixes toward the first across the wrap: f = 0.2 / 0.6, about 0.33.
void CellColourTrack::findKeys(float t, const CellColourKey *&prev, const CellColourKey *&next, float &f) const {
  const size_t n = m_keys.size();
  size_t found = 0;
  while (found < n && !(m_keys[found].time >= t))
    ++found;
  colourkeys::around(m_keys.data(), n, found, t, prev, next, f);
}

void CellColourTrack::findRepeatedKeys(float t, const CellColourKey *&prev, const CellColourKey *&next,
                                       float &f) const {
  findKeys(t, prev, next, f);
  if (prev->repeat > 1) {
    const float r = static_cast<float>(prev->repeat) * t;
    findKeys(r - std::floor(r), prev, next, f);
  }
}

void CellColourTrack::evaluate(float t, const IndexedCellColours *colours, const BoneCell &cell, Colour corners[4],
                               float &scaleX, float &scaleY) const {
  const Colour base = cell.getBaseColour(colours);
  scaleX = scaleY = 1.0f;
  if (m_keys.empty()) {
    for (int i = 0; i < 4; ++i)
      corners[i] = base;
    return;
  }
  // One key search serves the colours and the scales.
  const CellColourKey *prev, *next;
  float f;
  findRepeatedKeys(t, prev, next, f);
  colourkeys::mix(*prev, next, f, base, corners, scaleX, scaleY);
}

void CellColourTrack::evaluateColours(float t, const IndexedCellColours *colours, const BoneCell &cell,
                                      Colour corners[4]) const {
  float scaleX, scaleY;
  evaluate(t, colours, cell, corners, scaleX, scaleY);
}

// The same scale formula as colourkeys::mix, without the colour work. A change to one has to be
// made in the other, or the two ways of asking would disagree.
void CellColourTrack::evaluateScales(float t, float &scaleX, float &scaleY) const {
  scaleX = scaleY = 1.0f;
  if (m_keys.empty())
    return;
  const CellColourKey *prev, *next;
  float f;
  findRepeatedKeys(t, prev, next, f);
  scaleX = prev->scaleX;
  scaleY = prev->scaleY;
  if (next) {
    scaleX = prev->scaleX * (1.0f - f) + next->scaleX * f;
    scaleY = prev->scaleY * (1.0f - f) + next->scaleY * f;
  }
}

bool CellColourTrack::isStepped() const { return !m_keys.empty() && !m_keys.front().interpolate; }
