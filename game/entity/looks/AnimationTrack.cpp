/*
 * Evaluates one bone's track by finding the two keys around a time and handing them to the shared
 * animationkeys steps. The search scans from the front, so keys must stand in ascending time
 * order, and finishKeys must run again after the last key changes.
 */
#include "entity/looks/AnimationTrack.h"

#include <cmath>

AnimationTrack::AnimationTrack() = default;

void AnimationTrack::finishKeys() {
  m_hasEndKey = !m_keys.empty() && std::fabs((double)m_keys.back().time - 1.0) < 0.005;
}

void AnimationTrack::findKeys(float t, const AnimationKey *&prev, const AnimationKey *&next) const {
  const size_t n = m_keys.size();
  size_t i = 0;
  while (i < n && m_keys[i].time < t)
    ++i;
  animationkeys::around(m_keys.data(), n, i, m_hasEndKey, prev, next);
}

float AnimationTrack::evaluateAngle(float t) const {
  if (m_keys.empty())
    return 0.0f;
  const AnimationKey *prev, *next;
  findKeys(t, prev, next);
  if (prev->repeat > 1) {
    t = animationkeys::repeatedTime(*prev, t);
    // The first pair surrounds the unfolded time: with repeat 2, 0.75 folds to 0.5, which may lie
    // between other keys.
    findKeys(t, prev, next);
  }
  return animationkeys::angleBetween(*prev, *next, t);
}

void AnimationTrack::evaluateOffset(float t, float &x, float &y) const {
  if (m_keys.empty()) {
    x = y = 0.0f;
    return;
  }
  const AnimationKey *prev, *next;
  findKeys(t, prev, next);
  animationkeys::offsetBetween(*prev, *next, t, x, y);
}
