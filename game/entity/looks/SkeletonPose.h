#pragma once

class Skeleton;

// One entity's pose of a shared skeleton. The bone transforms join it with
// the skeletal looks.
class SkeletonPose {
public:
  explicit SkeletonPose(Skeleton *skeleton);
  Skeleton *getSkeleton() const { return m_skeleton; }

private:
  Skeleton *m_skeleton; // shared with the kind, not owned
};
