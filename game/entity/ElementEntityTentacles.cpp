#include "entity/ElementEntity.h"

#include <algorithm>

#include "entity/parts/EntityTentacle.h"

EntityTentacle *ElementEntity::addTentacle(const std::string &boneName,
                                           const std::string &imageName, int layer, int segments,
                                           int subdivisionLevels, double maxBend,
                                           double baseBendFactor, double tipBendFactor,
                                           double stiffLength, double lag, bool reversed) {
  EntityTentacle *tentacle = new EntityTentacle(segments, subdivisionLevels);
  tentacle->setReversed(reversed);
  tentacle->setBoneName(boneName);
  tentacle->setImage(imageName);
  tentacle->setBending(maxBend, baseBendFactor, tipBendFactor, stiffLength, lag);
  tentacle->setLayer(layer);
  m_tentacles.emplace_back(tentacle);
  // The skeleton drawing slots them in between its cells in list order.
  std::stable_sort(m_tentacles.begin(), m_tentacles.end(),
                   [](const DeepCopied<EntityTentacle> &a, const DeepCopied<EntityTentacle> &b) {
                     return a->getLayer() < b->getLayer();
                   });
  return tentacle;
}

void ElementEntity::updateTentacles() {
  for (DeepCopied<EntityTentacle> &tentacle : m_tentacles) {
    tentacle->setCell(m_size.cellFrameIndex);
    tentacle->update(this);
  }
}

// Of the parts brought to the pose here, only the tentacles have been built.
void ElementEntity::drawPreview() {
  for (DeepCopied<EntityTentacle> &tentacle : m_tentacles)
    tentacle->createSprite(this);
}

void ElementEntity::widenByTentacles(int &left, int &top, int &right, int &bottom) {
  for (DeepCopied<EntityTentacle> &tentacle : m_tentacles)
    tentacle->computeBounds(this, left, top, right, bottom);
}

void ElementEntity::updateTentaclesRigid() {
  for (DeepCopied<EntityTentacle> &tentacle : m_tentacles)
    tentacle->updateRigid(this);
}
