#include "entity/looks/SkeletonPose.h"

SkeletonPose::SkeletonPose(Skeleton *skeleton) : m_skeleton(skeleton) {}

int SkeletonPose::cellFrameForSize(float) const { return -1; }

void SkeletonPose::selectCellFramesBySize(float) {}

void SkeletonPose::clampSizeFrame(int &) const {}

bool SkeletonPose::getExtent(int, int &, int &, int &, int &) const { return false; }
