#include "entity/looks/CellColourTrack.h"

#include <cmath>

#include "entity/looks/BoneCell.h"

CellColourTrack::CellColourTrack() = default;

void CellColourTrack::findKeys(float t, const CellColourKey *&prev, const CellColourKey *&next, float &f) const {
  const size_t n = m_keys.size();
  size_t nextIndex = 0, prevIndex = n - 1;
  bool found = false;
  for (size_t i = 0; i < n; ++i)
    if (m_keys[i].time >= t) {
      nextIndex = i;
      prevIndex = i == 0 ? n - 1 : i - 1;
      found = true;
      break;
    }
  if (!found) {
    prevIndex = n - 1;
    nextIndex = 0;
  }
  prev = &m_keys[prevIndex];
  next = prevIndex == nextIndex ? nullptr : &m_keys[nextIndex];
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
  Colour mix = prev->keyColour;
  for (int i = 0; i < 4; ++i)
    corners[i] = prev->corners[i];
  scaleX = prev->scaleX;
  scaleY = prev->scaleY;
  if (next) {
    mix = prev->keyColour.multiplyByScalar(1.0f - f).add(next->keyColour.multiplyByScalar(f));
    for (int i = 0; i < 4; ++i)
      corners[i] = prev->corners[i].multiplyByScalar(1.0f - f).add(next->corners[i].multiplyByScalar(f));
    scaleX = prev->scaleX * (1.0f - f) + next->scaleX * f;
    scaleY = prev->scaleY * (1.0f - f) + next->scaleY * f;
  }
  mix = mix.multiply(base);
  for (int i = 0; i < 4; ++i)
    corners[i] = corners[i].multiply(mix);
}

void CellColourTrack::evaluateColours(float t, const IndexedCellColours *colours, const BoneCell &cell,
                                      Colour corners[4]) const {
  float scaleX, scaleY;
  evaluate(t, colours, cell, corners, scaleX, scaleY);
}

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
