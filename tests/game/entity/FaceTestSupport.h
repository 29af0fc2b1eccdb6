#pragma once

// A skeletal entity small enough to watch its animation player: a skeleton
// of a root with "jaw" and "lip" bones, each with one cell, posed.

#include <memory>
#include <string>

#include "entity/ElementEntity.h"
#include "entity/looks/AnimationBlendPlayer.h"
#include "entity/looks/AnimationTrackPlayer.h"
#include "entity/looks/Bone.h"
#include "entity/looks/BoneCell.h"
#include "entity/looks/Skeleton.h"

namespace facetest {

// The animation a track shows or is fading to.
inline int targetAnim(const AnimationTrackPlayer &track) {
  return track.isSwitching() ? track.getPendingAnim() : track.getAnimIndex();
}

inline std::unique_ptr<Skeleton> mouthSkeleton() {
  std::unique_ptr<Skeleton> skeleton(new Skeleton());
  int order = 0;
  for (const char *name : {"jaw", "lip"}) {
    std::unique_ptr<Bone> bone(new Bone(name));
    bone->length = 10.0f;
    std::unique_ptr<BoneCell> cell(new BoneCell());
    cell->pictureName = std::string(name) + "_cell";
    cell->drawOrder = order++;
    bone->addCell(std::move(cell));
    for (int i = 0; i < kAnimationCount; ++i)
      bone->getTrack(i).finishKeys();
    skeleton->getRoot()->addChild(std::move(bone));
  }
  skeleton->deriveLevels();
  return skeleton;
}

// The skeleton outlives the entity that shares it.
struct SkeletalEntity {
  explicit SkeletalEntity(ElementEntity *e = new ElementEntity()) : skeleton(mouthSkeleton()), entity(e) {
    entity->setSkeleton(skeleton.get(), false);
    entity->createSkeletonPose();
  }
  AnimationBlendPlayer &player() const { return *entity->getAnimationPlayer(); }

  std::unique_ptr<Skeleton> skeleton;
  std::unique_ptr<ElementEntity> entity;
};

} // namespace facetest
