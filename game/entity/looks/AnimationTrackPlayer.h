#pragma once

#include <memory>

class ElementEntity;
class IndexedCellColours;
class SkeletonPose;

// Plays one animation on a pose: advances a normalised time and switches
// between animations with a cross-fade from a frozen copy of the pose.
class AnimationTrackPlayer {
public:
  AnimationTrackPlayer();
  AnimationTrackPlayer(const AnimationTrackPlayer &other);
  AnimationTrackPlayer &operator=(const AnimationTrackPlayer &other);
  ~AnimationTrackPlayer();

  // Shows the animation at once; a new one restarts at time 0.
  void setAnim(int index, float speed, bool loop);
  // Fades from the pose as it is now to the animation over fade seconds.
  void play(int index, float speed, bool loop, float fade, const SkeletonPose *pose);
  void init(int index, float speed, float startTime, bool loop);
  void stop() { m_animation = -1; }

  // -1 while switching.
  int getCurrentAnim() const { return m_switching ? -1 : m_animation; }
  // The animation being faded to; -1 when not switching.
  int getPendingAnim() const { return m_switching ? m_nextAnimation : -1; }
  int getAnimIndex() const { return m_animation; }
  bool isDone() const;
  bool isSwitching() const { return m_switching; }
  float getTime() const { return m_time; }
  float getPreviousTime() const { return m_previousTime; }
  float getSpeed() const { return m_speed; }
  bool isLooping() const { return m_loop; }

  // One frame of step seconds.
  void update(float step);
  void applyToSkeleton(IndexedCellColours *colours, SkeletonPose *pose, ElementEntity *entity) const;

private:
  int m_animation = -1;
  float m_time = 0.0f;
  float m_previousTime = 0.0f;
  float m_speed = 1.0f;
  bool m_loop = true;
  bool m_switching = false;
  int m_nextAnimation = -1;
  float m_nextStartTime = 0.0f;
  float m_fadeDuration = 1.0f;
  float m_fadeElapsed = 0.0f;
  // The pose as it was when the fade began.
  std::unique_ptr<SkeletonPose> m_snapshot;
};
