#pragma once

#include <memory>

#include "entity/looks/AnimationTrackPlayer.h"

class ElementEntity;
class IndexedCellColours;
class SkeletonPose;

// An entity's animation player: a first track player, and once blending is
// enabled a second one whose animation is mixed in with a timed weight.
class AnimationBlendPlayer {
public:
  enum BlendState { kNone = 0, kBlendingIn = 1, kBlendingOut = 2, kFull = 3 };

  AnimationBlendPlayer();
  AnimationBlendPlayer(const AnimationBlendPlayer &) = delete;
  AnimationBlendPlayer &operator=(const AnimationBlendPlayer &) = delete;
  ~AnimationBlendPlayer();

  // The entity's own pose (not owned); with blending on, fresh blend poses
  // of its skeleton replace the old ones.
  void attachSkeleton(SkeletonPose *pose);
  SkeletonPose *getPose() const { return m_pose; }
  // Makes the second player and the two blend poses, once.
  void enableBlend();
  bool isBlendEnabled() const { return m_blendEnabled; }

  // These act on the first player.
  void play(int index, float speed, bool loop, float fade, const SkeletonPose *pose);
  void setAnim(int index, float speed, bool loop);
  void initTrack(int index, float speed, float startTime, bool loop);
  void stop();
  int getCurrentAnim() const { return m_first.getCurrentAnim(); }
  int getAnimIndex() const { return m_first.getAnimIndex(); }
  int getPendingAnim() const { return m_first.getPendingAnim(); }

  // Enables blending and plays on the second player.
  void playBlend(int index, float speed, bool loop, float fade, const SkeletonPose *pose);
  void blendIn(double duration);
  void blendOut(double duration);
  int getBlendState() const { return m_blendState; }
  // How much of the second player's pose shows.
  double weight() const;
  bool isDone() const;
  void copyFrom(const AnimationBlendPlayer &other);

  const AnimationTrackPlayer &getFirst() const { return m_first; }
  // Null until blending is enabled.
  const AnimationTrackPlayer *getSecond() const { return m_blendEnabled ? &m_second : nullptr; }

  // One frame of the simulation step, or of step seconds.
  void update();
  void update(double step);
  void applyToSkeleton(IndexedCellColours *colours, ElementEntity *entity);

private:
  void makeBlendPoses();

  // Held in place: every entity's clock advances every frame, and a
  // separate allocation would be one more far read each time.
  AnimationTrackPlayer m_first;
  // Stays untouched until blending is enabled.
  AnimationTrackPlayer m_second;
  std::unique_ptr<SkeletonPose> m_poseA;
  std::unique_ptr<SkeletonPose> m_poseB;
  SkeletonPose *m_pose = nullptr; // the entity's own pose, not owned
  double m_blendElapsed = 0.0;
  double m_blendDuration = 1.0;
  int m_blendState = kNone;
  bool m_blendEnabled = false;
};
