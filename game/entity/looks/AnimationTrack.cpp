#include "entity/looks/AnimationTrack.h"

#include <cmath>

namespace {
const float kDegToRad = 0.017453294f;
}

AnimationTrack::AnimationTrack() = default;

void AnimationTrack::finishKeys() {
  m_hasEndKey = !m_keys.empty() && std::fabs((double)m_keys.back().time - 1.0) < 0.005;
}

void AnimationTrack::findKeys(float t, const AnimationKey *&prev, const AnimationKey *&next) const {
  const size_t n = m_keys.size();
  size_t i = 0;
  while (i < n && m_keys[i].time < t)
    ++i;
  if (i == n) {
    prev = &m_keys.back();
    next = m_hasEndKey ? &m_keys.back() : &m_keys.front();
  } else if (i == 0) {
    next = &m_keys.front();
    prev = m_hasEndKey ? &m_keys.front() : &m_keys.back();
  } else {
    prev = &m_keys[i - 1];
    next = &m_keys[i];
  }
}

float AnimationTrack::easedFraction(const AnimationKey &prev, const AnimationKey &next, float t) {
  float span = next.time - prev.time;
  if (span < 0.0f)
    span += 1.0f;
  const float d = prev.time > t ? 1.0f - prev.time + t : t - prev.time;
  const float u = d / span;
  if (next.easeIn && prev.easeOut)
    return (std::sin((u - 0.5f) * 180.0f * kDegToRad) + 1.0f) * 0.5f;
  if (next.easeIn)
    return std::sin(90.0f * u * kDegToRad);
  if (prev.easeOut)
    return std::sin((u * 0.5f - 0.5f) * 180.0f * kDegToRad) + 1.0f;
  return u;
}

float AnimationTrack::evaluateAngle(float t) const {
  if (m_keys.empty())
    return 0.0f;
  const AnimationKey *prev, *next;
  findKeys(t, prev, next);
  if (prev->repeat > 1) {
    const float rt = (float)prev->repeat * t;
    t = rt - std::trunc(rt);
    findKeys(t, prev, next);
  }
  if (prev == next)
    return prev->angle;
  float delta = next->angle - prev->angle;
  if (delta > 180.0f)
    delta -= 360.0f;
  else if (delta < -180.0f)
    delta += 360.0f;
  return prev->angle + easedFraction(*prev, *next, t) * delta;
}

void AnimationTrack::evaluateOffset(float t, float &x, float &y) const {
  if (m_keys.empty()) {
    x = y = 0.0f;
    return;
  }
  const AnimationKey *prev, *next;
  findKeys(t, prev, next);
  if (prev == next) {
    x = prev->x;
    y = prev->y;
    return;
  }
  const float e = easedFraction(*prev, *next, t);
  x = prev->x * (1.0f - e) + next->x * e;
  y = prev->y * (1.0f - e) + next->y * e;
}
