/*
 * Creates an entity's tentacles and passes its update, preview and bounds calls on to them.
 * addTentacle keeps the shared list ordered by layer, and the other methods walk it in that order,
 * handing each tentacle the entity itself.
 */
#include "entity/ElementEntity.h"

#include <algorithm>

#include "entity/looks/VisualRep.h"
#include "entity/looks/WavyImage.h"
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
                     // Strictly less, so equal layers count as ties and keep the order they were
                     // added in: layers 2, 0, 2 become 0, 2, 2 with the earlier 2 still first.
                     return a->getLayer() < b->getLayer();
                   });
  return tentacle;
}

void ElementEntity::updateTentacles() {
  for (DeepCopied<EntityTentacle> &tentacle : m_tentacles) {
    // Set before the update, so that it runs with the entity's current cell.
    tentacle->setCell(m_size.cellFrameIndex);
    tentacle->update(this);
  }
}

// Drawing outside play runs no update: the parts are brought to the
// entity's place here, without advancing their time.
void ElementEntity::drawPreview() {
  const int current = m_looks.currentVisualRep;
  // With no valid picture this step is skipped, but the wavy image and tentacles are still
  // prepared.
  if (current >= 0 && current < static_cast<int>(m_visualReps.size()) && m_visualReps[current]) {
    VisualRep *rep = m_visualReps[current].get();
    feedVisualRep(*rep);
    rep->setDrawWidth(1000.0, false);
    rep->prepareStill(*this);
  }
  if (m_wavyImage)
    m_wavyImage->ensureMesh();
  for (DeepCopied<EntityTentacle> &tentacle : m_tentacles)
    tentacle->createSprite(this);
}

// The bounds are passed through by reference: each tentacle receives what the one before it left,
// and without tentacles they stay unchanged.
void ElementEntity::widenByTentacles(int &left, int &top, int &right, int &bottom) {
  for (DeepCopied<EntityTentacle> &tentacle : m_tentacles)
    tentacle->computeBounds(this, left, top, right, bottom);
}

void ElementEntity::updateTentaclesRigid() {
  for (DeepCopied<EntityTentacle> &tentacle : m_tentacles)
    tentacle->updateRigid(this);
}
