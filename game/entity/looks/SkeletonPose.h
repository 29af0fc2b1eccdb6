#pragma once

class Skeleton;

// One entity's pose of a shared skeleton. The bone transforms join it with
// the skeletal looks.
class SkeletonPose {
public:
  explicit SkeletonPose(Skeleton *skeleton);
  Skeleton *getSkeleton() const { return m_skeleton; }

  // The frame the first size-dependent cell would show at that drawing
  // scale; -1 when no cell depends on the size.
  int cellFrameForSize(float scale) const;
  // Makes the size-dependent cells show their frames for that scale.
  void selectCellFramesBySize(float scale);
  // Brings a frame into the range of the size-dependent frames; a pose
  // without any leaves it as it is.
  void clampSizeFrame(int &frame) const;
  // The posed cells' extent in pixels about the centre at scale 1, looked
  // for up to check pixels out; false when it has none.
  bool getExtent(int check, int &left, int &top, int &right, int &bottom) const;

private:
  Skeleton *m_skeleton; // shared with the kind, not owned
};
