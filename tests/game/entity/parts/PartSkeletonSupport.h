#pragma once

// A two-bone skeleton for the parts that hang from a bone: "root" from the
// entity's origin along x, and a named child on from its tip. The entity is
// posed at rest at its place, of natural width 100 drawn at width 100.

#include <memory>
#include <string>

#include "entity/ElementEntity.h"
#include "entity/looks/Bone.h"
#include "entity/looks/Skeleton.h"
#include "entity/looks/SkeletonPose.h"
#include "maths/FloatMatrix.h"

namespace partskeleton {

inline void build(Skeleton &skeleton, double rootLength, const std::string &child, double childLength) {
  std::unique_ptr<Bone> root(new Bone("root"));
  root->length = static_cast<float>(rootLength);
  std::unique_ptr<Bone> tip(new Bone(child));
  tip->length = static_cast<float>(childLength);
  root->addChild(std::move(tip));
  skeleton.setRoot(std::move(root));
}

inline void pose(ElementEntity &entity, Skeleton &skeleton, const Point2D &position, double angle) {
  entity.setSkeleton(&skeleton, false);
  entity.createSkeletonPose();
  entity.getSkeletonPose()->setRestPose(nullptr, FloatMatrix());
  entity.setPosition(position);
  entity.setAngle(angle);
  entity.setNatWidth(100);
  entity.setWidth(100.0);
  entity.recalcSize();
}

} // namespace partskeleton
