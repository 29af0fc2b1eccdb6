#pragma once

class SkeletonPose;

// An entity's two-track animation player. The tracks and the blend join it
// with the skeletal looks.
class AnimationBlendPlayer {
public:
  AnimationBlendPlayer();
  void attachSkeleton(SkeletonPose *pose) { m_pose = pose; }
  SkeletonPose *getPose() const { return m_pose; }

private:
  SkeletonPose *m_pose = nullptr; // the entity's own pose, not owned
};
