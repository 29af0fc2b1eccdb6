#pragma once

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
