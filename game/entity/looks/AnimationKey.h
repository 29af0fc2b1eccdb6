#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>

// One key of a bone's track: where the bone is at one moment of the cycle.
struct AnimationKey {
  float time = 0.0f;  // 0..1 of the cycle
  float angle = 0.0f; // added to a rotating bone's rest angle
  float spare = 1.0f; // stored, never evaluated
  float x = 0.0f;     // added to an offset bone's rest offset
  float y = 0.0f;
  bool easeIn = false;  // arrive at this key slowly
  bool easeOut = false; // leave this key slowly
  int32_t repeat = 1;   // above 1: the track runs that many times per cycle
};

// The steps of a track's evaluation, shared by AnimationTrack and the
// skeleton rig so both give the same floats.
namespace animationkeys {

// Where a search for t ended among n keys (n at least 1): the first key
// whose time is not below t, n when none. The keys around t: that key and
// the one before it, wrapping from the last key to the first unless the
// track ends with a key at 1.
inline void around(const AnimationKey *keys, size_t n, size_t i, bool hasEndKey, const AnimationKey *&prev,
                   const AnimationKey *&next) {
  if (i == n) {
    prev = &keys[n - 1];
    next = hasEndKey ? &keys[n - 1] : &keys[0];
  } else if (i == 0) {
    next = &keys[0];
    prev = hasEndKey ? &keys[0] : &keys[n - 1];
  } else {
    prev = &keys[i - 1];
    next = &keys[i];
  }
}

// How far from prev toward next at t, eased as the two keys ask.
inline float easedFraction(const AnimationKey &prev, const AnimationKey &next, float t) {
  const float kDegToRad = 0.017453294f;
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

// The time a repeat above 1 folds t to.
inline float repeatedTime(const AnimationKey &prev, float t) {
  const float rt = (float)prev.repeat * t;
  return rt - std::trunc(rt);
}

// The angle and the offset the eased fraction e of the way from prev to
// next, two keys apart.
inline float angleFrom(const AnimationKey &prev, const AnimationKey &next, float e) {
  float delta = next.angle - prev.angle;
  if (delta > 180.0f)
    delta -= 360.0f;
  else if (delta < -180.0f)
    delta += 360.0f;
  return prev.angle + e * delta;
}

inline void offsetFrom(const AnimationKey &prev, const AnimationKey &next, float e, float &x, float &y) {
  x = prev.x * (1.0f - e) + next.x * e;
  y = prev.y * (1.0f - e) + next.y * e;
}

// The angle between the two keys at t.
inline float angleBetween(const AnimationKey &prev, const AnimationKey &next, float t) {
  if (&prev == &next)
    return prev.angle;
  return angleFrom(prev, next, easedFraction(prev, next, t));
}

inline void offsetBetween(const AnimationKey &prev, const AnimationKey &next, float t, float &x, float &y) {
  if (&prev == &next) {
    x = prev.x;
    y = prev.y;
    return;
  }
  offsetFrom(prev, next, easedFraction(prev, next, t), x, y);
}

} // namespace animationkeys
