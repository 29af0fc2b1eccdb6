#include "entity/looks/SkeletonPose.h"

SkeletonPose::SkeletonPose(Skeleton *skeleton) : m_skeleton(skeleton) {}
