#pragma once

#include <vector>

#include "entity/looks/AnimationKey.h"

// One bone's keys for one animation over a normalised cycle.
class AnimationTrack {
public:
  AnimationTrack();

  std::vector<AnimationKey> &getKeys() { return m_keys; }
  const std::vector<AnimationKey> &getKeys() const { return m_keys; }
  bool isEmpty() const { return m_keys.empty(); }
  bool hasEndKey() const { return m_hasEndKey; }
  // Sets the end-key flag from the last key; run once the keys are in.
  void finishKeys();

  // The angle at t; 0 for an empty track.
  float evaluateAngle(float t) const;
  // The offset at t; (0, 0) for an empty track.
  void evaluateOffset(float t, float &x, float &y) const;

private:
  // prev and next around t; equal when one key alone decides.
  void findKeys(float t, const AnimationKey *&prev, const AnimationKey *&next) const;

  std::vector<AnimationKey> m_keys;
  bool m_hasEndKey = false;
};
