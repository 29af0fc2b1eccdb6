#include "entity/looks/SkeletonPose.h"

#include <algorithm>
#include <cmath>

#include "atlas/MipSet.h"
#include "maths/Matrix.h"

#include "entity/looks/BoneCell.h"
#include "entity/looks/Skeleton.h"

SkeletonPose::SkeletonPose(Skeleton *skeleton) : m_skeleton(skeleton) {
  if (skeleton && skeleton->getRoot())
    m_root.reset(new BonePose(skeleton->getRoot(), nullptr));
  sortCells();
}

SkeletonPose::SkeletonPose(const SkeletonPose &other) : m_skeleton(other.m_skeleton) {
  if (other.m_root)
    m_root.reset(new BonePose(*other.m_root, nullptr));
  sortCells();
}

SkeletonPose::~SkeletonPose() = default;

int SkeletonPose::getMinMipLevel() const { return m_skeleton ? m_skeleton->getMinMipLevel() : 2; }

int SkeletonPose::getMaxMipLevel() const { return m_skeleton ? m_skeleton->getMaxMipLevel() : 2; }

BonePose *SkeletonPose::findBone(const std::string &name) const {
  return m_root ? m_root->findBone(name) : nullptr;
}

CellPose *SkeletonPose::findCell(const std::string &pictureName) const {
  return m_root ? m_root->findCell(pictureName) : nullptr;
}

void SkeletonPose::getSortedCellPoses(std::vector<CellPose *> &cells) const { cells = m_sortedCells; }

namespace {

bool anyMakesPrints(const BonePose &bone) {
  if (bone.getBone()->makesPrints)
    return true;
  for (const std::unique_ptr<BonePose> &child : bone.getChildren())
    if (anyMakesPrints(*child))
      return true;
  return false;
}

} // namespace

void SkeletonPose::sortCells() {
  m_sortedCells.clear();
  m_makesPrints = false;
  if (!m_root)
    return;
  m_makesPrints = anyMakesPrints(*m_root);
  m_root->collectCells(m_sortedCells);
  std::stable_sort(m_sortedCells.begin(), m_sortedCells.end(), [](const CellPose *x, const CellPose *y) {
    return x->getCell()->drawOrder < y->getCell()->drawOrder;
  });
}

void SkeletonPose::copyValuesFrom(const SkeletonPose &other) {
  if (m_root && other.m_root)
    m_root->copyValuesFrom(*other.m_root);
}

void SkeletonPose::setRestPose(IndexedCellColours *, const FloatMatrix &frame) {
  if (m_root)
    m_root->setRest(frame);
}

void SkeletonPose::animate(IndexedCellColours *colours, const FloatMatrix &frame, int index, float time,
                           float previousTime, ElementEntity *entity) {
  // Prints are placed from the bones' points, which only placing sets.
  const bool place = !m_valuesOnly || (entity && m_makesPrints);
  if (m_root)
    m_root->animate(frame, colours, index, time, previousTime, entity, place);
}

void SkeletonPose::crossFade(IndexedCellColours *colours, const FloatMatrix &frame, const BonePose &snapshot, int index,
                             float time, float fraction) {
  if (m_root)
    m_root->crossFade(frame, snapshot, colours, index, time, fraction, !m_valuesOnly);
}

void SkeletonPose::blend(const SkeletonPose &a, const SkeletonPose &b, float weight) {
  if (m_root && a.m_root && b.m_root)
    m_root->blend(FloatMatrix(), *a.m_root, *b.m_root, weight);
}

// A cell without a picture has no levels to answer with; the first that has
// one speaks for the skeleton.
int SkeletonPose::cellFrameForSize(float scale) const {
  const CellPose *cell = m_root ? m_root->findFirstCellWithPicture() : nullptr;
  return cell ? cell->getCell()->picture->levelForScale(scale) : -1;
}

void SkeletonPose::selectCellFramesBySize(float scale) {
  std::vector<CellPose *> cells;
  if (m_root)
    m_root->collectCells(cells);
  for (CellPose *cell : cells) {
    const BoneCell *c = cell->getCell();
    if (c->sizeFrames && c->picture)
      cell->sizeFrame = c->picture->levelForScale((std::fabs(c->scaleX) + std::fabs(c->scaleY)) * 0.5f * scale);
  }
}

void SkeletonPose::clampSizeFrame(int &frame) const {
  const CellPose *cell = m_root ? m_root->findFirstCellWithPicture() : nullptr;
  if (cell)
    cell->getCell()->picture->clampLevel(frame);
}

void SkeletonPose::drawCells(int level, const Matrix &frame) const {
  std::vector<CellPose *> cells;
  if (m_root)
    m_root->collectCells(cells);
  for (const CellPose *cell : cells)
    cell->draw(cell->frameFor(level), frame, whiteColour, 1.0f);
}

bool SkeletonPose::widenByCells(int level, double box[4]) const {
  std::vector<CellPose *> cells;
  if (m_root)
    m_root->collectCells(cells);
  bool any = false;
  for (const CellPose *cell : cells)
    any = cell->widenBox(cell->frameFor(level), box) || any;
  return any;
}
