/*
 * Walks over the looks an entity carries to pick a detail index, flag pictures as needed and
 * report how wide they are drawn. A look may be absent, so each step tests for it or loops over a
 * list that can be empty. The size maps come from the caller and gather maxima over many entities,
 * so entities can be visited in any order.
 */
#include "entity/ElementEntity.h"

#include <algorithm>

#include "animation/Sprite.h"
#include "atlas/MipSet.h"
#include "atlas/NamedCell.h"
#include "entity/EatenEntityDef.h"
#include "entity/EatenEntityDefs.h"
#include "entity/control/EntityController.h"
#include "entity/looks/Skeleton.h"
#include "entity/looks/SkeletonPose.h"
#include "entity/looks/VisualRep.h"
#include "entity/looks/WavyImage.h"
#include "entity/parts/EntityEyeball.h"
#include "entity/parts/EntityTentacle.h"

namespace {

// Keeps the maximum, so a picture shared by entities 40 and 90 wide ends at 90 whichever comes
// first.
void recordLargest(std::map<MipSet *, double> &sizes, MipSet *picture, double size) {
  auto found = sizes.find(picture);
  if (found == sizes.end())
    sizes[picture] = size;
  else
    found->second = std::max(found->second, size);
}

} // namespace

// A wavy image wins over the pose, and the pose over a block image. The answer is -1 when none is
// there, and also when the chosen index was reset and not worked out since.
int ElementEntity::getImageFrame() const {
  if (m_wavyImage)
    return m_size.wavyDetailLevel;
  if (m_pose)
    return m_size.cellFrameIndex;
  if (getBlockImageA())
    return m_size.pictureDetailLevel;
  return -1;
}

void ElementEntity::resetFrameIndices() {
  m_size.pictureDetailLevel = -1;
  m_size.cellFrameIndex = -1;
  m_size.wavyDetailLevel = -1;
}

void ElementEntity::markPartImagesNeeded(bool includeEatenKind) {
  if (m_picture)
    m_picture->markNeeded();
  for (Cloned<VisualRep> &rep : m_visualReps)
    rep->markImagesUsed();
  for (const boost::shared_ptr<EntityController> &controller : m_controllers)
    controller->markImagesUsed();
  if (m_skeleton)
    m_skeleton->markImagesNeeded();
  for (DeepCopied<EntityEyeball> &eye : m_eyes)
    eye->markImagesUsed();
  if (m_wavyImage && m_wavyImage->getMipSet())
    m_wavyImage->getMipSet()->markNeeded();
  for (MipSet *block : {getBlockImageA(), getBlockImageB(), getBlockImageC()})
    if (block)
      block->markNeeded();
  for (DeepCopied<EntityTentacle> &tentacle : m_tentacles)
    tentacle->markImagesUsed();

  // The eaten counts draw the kind's entity. It is marked without its own
  // kind, so kinds that name each other cannot recurse.
  if (!includeEatenKind || m_id.eatenKindIndex < 0)
    return;
  boost::shared_ptr<EatenEntityDef> kind = EatenEntityDefs::getInstance()->get(m_id.eatenKindIndex);
  boost::shared_ptr<ElementEntity> kindEntity = kind ? kind->getEntity() : boost::shared_ptr<ElementEntity>();
  if (kindEntity)
    kindEntity->markPartImagesNeeded(false);
}

void ElementEntity::collectImageSizes(std::map<NamedCell *, double> &cellSizes,
                                      std::map<MipSet *, double> &mipSetSizes) {
  const double width = getWidth();
  MipSet *wavy = m_wavyImage ? m_wavyImage->getMipSet() : nullptr;
  // A picture may be missing from this list, and one with several levels is left out of the size
  // map.
  for (MipSet *picture : {wavy, getBlockImageA(), getBlockImageB(), getBlockImageC()})
    if (picture && picture->hasSingleLevel())
      recordLargest(mipSetSizes, picture, width);
  if (m_pose && m_pose->getSkeleton())
    m_pose->getSkeleton()->collectImageSizes(mipSetSizes, width);
  if (m_picture)
    m_picture->collectMaxSize(cellSizes);
}
