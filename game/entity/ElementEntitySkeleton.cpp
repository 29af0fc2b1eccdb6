/*
 * Advances the skeleton's animation and draws its cells, fitting tentacles, eyes and swallowed
 * entities in between them. poseSkeleton runs the player and applies the result to the skeleton;
 * drawSkeletonCells then walks the sorted cells once and draws each extra at its place in that
 * order. Extras that found no place among the cells are drawn after the last one.
 */
#include "entity/ElementEntity.h"

#include <climits>
#include <vector>

#include "entity/looks/AnimationBlendPlayer.h"
#include "entity/looks/BloodyMouth.h"
#include "entity/looks/BoneCell.h"
#include "entity/looks/BoneLinkBlink.h"
#include "entity/looks/CellPose.h"
#include "entity/looks/IndexedCellColours.h"
#include "entity/looks/Skeleton.h"
#include "entity/looks/SkeletonPose.h"
#include "entity/parts/EntityTentacle.h"

void ElementEntity::poseSkeleton(double step) {
  if (!m_pose || !m_animationPlayer)
    return;
  m_animationPlayer->update(step);
  m_animationPlayer->applyToSkeleton(m_cellColours.get(), this);
}

void ElementEntity::drawSkeletonCells(const Matrix &view, const Matrix &matrix, float alpha) {
  if (!m_pose)
    return;
  const std::vector<CellPose *> &cells = m_pose->getSortedCellPoses();
  const Skeleton *skeleton = m_pose->getSkeleton();
  // Without a skeleton no cell can exceed INT_MAX, so the swallowed entities are drawn after all
  // cells.
  const int eatenDrawOrder = skeleton ? skeleton->getEatenDrawOrder() : INT_MAX;
  const int level = m_size.cellFrameIndex;
  const Colour tint = getColour();
  std::vector<bool> tentacleDrawn(m_tentacles.size(), false);
  bool eyesDrawn = false, swallowedDrawn = false;

  for (CellPose *cell : cells) {
    const BoneCell *c = cell->getCell();
    // A tentacle goes just before the first cell above its layer: with layer 5 and cells at 3, 5
    // and 6, it is drawn between 5 and 6. The flag keeps later cells from drawing it again.
    for (size_t i = 0; i < m_tentacles.size(); ++i)
      if (!tentacleDrawn[i] && m_tentacles[i] && c->drawOrder > m_tentacles[i]->getLayer()) {
        m_tentacles[i]->drawSprite(this, view, alpha);
        tentacleDrawn[i] = true;
      }
    if (!swallowedDrawn && c->drawOrder > eatenDrawOrder) {
      drawSwallowedAmongCells(view, alpha);
      swallowedDrawn = true;
    }
    bool shown = true;
    // The eyes are drawn once, beneath the first cell linked to blinking, so such cells can cover
    // them. Without a blink object the linked cells are always shown.
    if (c->blinkLink) {
      if (!eyesDrawn) {
        drawEyesAmongCells(matrix, alpha);
        eyesDrawn = true;
      }
      shown = !m_blink || m_blink->isLinkShown(c);
    }
    if (shown)
      cell->draw(cell->frameFor(level), matrix, c->untinted ? whiteColour : tint, alpha);
    if (m_bloodyMouth)
      m_bloodyMouth->drawCell(cells, matrix, cell, alpha);
  }

  for (size_t i = 0; i < m_tentacles.size(); ++i)
    if (!tentacleDrawn[i] && m_tentacles[i])
      m_tentacles[i]->drawSprite(this, view, alpha);
  if (!swallowedDrawn)
    drawSwallowedAmongCells(view, alpha);
  if (!eyesDrawn)
    drawEyesAmongCells(matrix, alpha);
}

void ElementEntity::drawEyesAmongCells(const Matrix &matrix, float alpha) {
  drawEyeballs(matrix, alpha);
}

void ElementEntity::drawSwallowedAmongCells(const Matrix &, float) {
  // Only a full drawing knows the view the swallowed entities draw through;
  // the cells drawn on their own leave them out.
  if (m_drawingView)
    drawBloodyMouth(*m_drawingView);
}
