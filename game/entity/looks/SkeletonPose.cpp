#include "entity/looks/SkeletonPose.h"

#include <algorithm>
#include <cmath>

#include "atlas/MipSet.h"
#include "maths/Matrix.h"

#include "entity/looks/Bone.h"
#include "entity/looks/BoneCell.h"
#include "entity/looks/Skeleton.h"

SkeletonPose::SkeletonPose(Skeleton *skeleton) : m_skeleton(skeleton) {
  if (skeleton && skeleton->getRoot())
    collect(skeleton->getRoot(), -1);
  link();
}

// The nodes' values come with the blocks; only the links are made anew.
SkeletonPose::SkeletonPose(const SkeletonPose &other)
    : m_skeleton(other.m_skeleton), m_bones(other.m_bones), m_parents(other.m_parents), m_cells(other.m_cells),
      m_cellBones(other.m_cellBones) {
  link();
}

SkeletonPose::~SkeletonPose() = default;

void SkeletonPose::collect(const Bone *bone, int parent) {
  const int index = static_cast<int>(m_bones.size());
  m_bones.emplace_back(bone, nullptr);
  m_parents.push_back(parent);
  for (const std::unique_ptr<BoneCell> &cell : bone->getCells()) {
    m_cells.emplace_back(cell.get(), nullptr);
    m_cellBones.push_back(index);
  }
  for (const std::unique_ptr<Bone> &child : bone->getChildren())
    collect(child.get(), index);
}

void SkeletonPose::link() {
  m_root = m_bones.empty() ? nullptr : &m_bones[0];
  const size_t n = m_bones.size();
  // Each node's children follow its subtree's start, so by ascending index
  // they come in the bone's order.
  std::vector<size_t> childCount(n, 0), firstChild(n, 0);
  for (size_t i = 0; i < n; ++i) {
    m_bones[i].m_parent = m_parents[i] < 0 ? nullptr : &m_bones[m_parents[i]];
    if (m_parents[i] >= 0)
      ++childCount[m_parents[i]];
  }
  for (size_t i = 1; i < n; ++i)
    firstChild[i] = firstChild[i - 1] + childCount[i - 1];
  m_childLinks.assign(n > 0 ? n - 1 : 0, nullptr);
  std::vector<size_t> filled(firstChild);
  for (size_t i = 0; i < n; ++i)
    if (m_parents[i] >= 0)
      m_childLinks[filled[m_parents[i]]++] = &m_bones[i];

  m_treeCells.resize(m_cells.size());
  std::vector<size_t> cellCount(n, 0), firstCell(n, 0);
  for (size_t k = 0; k < m_cells.size(); ++k) {
    m_cells[k].m_bone = &m_bones[m_cellBones[k]];
    m_treeCells[k] = &m_cells[k];
    if (cellCount[m_cellBones[k]]++ == 0)
      firstCell[m_cellBones[k]] = k;
  }
  for (size_t i = 0; i < n; ++i) {
    BonePose &bone = m_bones[i];
    bone.m_children = PoseNodeList<BonePose>(m_childLinks.data() + firstChild[i], childCount[i]);
    bone.m_cells = PoseNodeList<CellPose>(m_treeCells.data() + firstCell[i], cellCount[i]);
  }
  sortCells();
}

int SkeletonPose::getMinMipLevel() const { return m_skeleton ? m_skeleton->getMinMipLevel() : 2; }

int SkeletonPose::getMaxMipLevel() const { return m_skeleton ? m_skeleton->getMaxMipLevel() : 2; }

// Tree order is the blocks' order.
BonePose *SkeletonPose::findBone(const std::string &name) const {
  for (const BonePose &bone : m_bones)
    if (bone.getBone()->name == name)
      return const_cast<BonePose *>(&bone);
  return nullptr;
}

CellPose *SkeletonPose::findCell(const std::string &pictureName) const {
  for (CellPose *cell : m_treeCells)
    if (cell->getCell()->pictureName == pictureName)
      return cell;
  return nullptr;
}

void SkeletonPose::getSortedCellPoses(std::vector<CellPose *> &cells) const { cells = m_sortedCells; }

void SkeletonPose::sortCells() {
  m_makesPrints = false;
  for (const BonePose &bone : m_bones)
    m_makesPrints = m_makesPrints || bone.getBone()->makesPrints;
  m_sortedCells = m_treeCells;
  std::stable_sort(m_sortedCells.begin(), m_sortedCells.end(), [](const CellPose *x, const CellPose *y) {
    return x->getCell()->drawOrder < y->getCell()->drawOrder;
  });
}

void SkeletonPose::copyValuesFrom(const SkeletonPose &other) {
  if (m_root && other.m_root)
    m_root->copyValuesFrom(*other.m_root);
}

// One pass over the block does what the recursion from the root would, in
// the same order: each node is placed before its children read its tip.
void SkeletonPose::setRestPose(IndexedCellColours *, const FloatMatrix &frame) {
  for (BonePose &bone : m_bones)
    bone.setRestNode(bone.m_parent ? bone.m_parent->m_tipMatrix : frame);
}

void SkeletonPose::animate(IndexedCellColours *colours, const FloatMatrix &frame, int index, float time,
                           float previousTime, ElementEntity *entity) {
  // Prints are placed from the bones' points, which only placing sets.
  const bool place = !m_valuesOnly || (entity && m_makesPrints);
  for (BonePose &bone : m_bones)
    bone.animateNode(bone.m_parent ? bone.m_parent->m_tipMatrix : frame, colours, index, time, previousTime, entity,
                     place);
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
namespace {

const CellPose *firstWithPicture(const std::vector<CellPose *> &cells) {
  for (const CellPose *cell : cells)
    if (cell->getCell()->picture)
      return cell;
  return nullptr;
}

} // namespace

int SkeletonPose::cellFrameForSize(float scale) const {
  const CellPose *cell = firstWithPicture(m_treeCells);
  return cell ? cell->getCell()->picture->levelForScale(scale) : -1;
}

void SkeletonPose::selectCellFramesBySize(float scale) {
  for (CellPose *cell : m_treeCells) {
    const BoneCell *c = cell->getCell();
    if (c->sizeFrames && c->picture)
      cell->sizeFrame = c->picture->levelForScale((std::fabs(c->scaleX) + std::fabs(c->scaleY)) * 0.5f * scale);
  }
}

void SkeletonPose::clampSizeFrame(int &frame) const {
  const CellPose *cell = firstWithPicture(m_treeCells);
  if (cell)
    cell->getCell()->picture->clampLevel(frame);
}

void SkeletonPose::drawCells(int level, const Matrix &frame) const {
  for (const CellPose *cell : m_treeCells)
    cell->draw(cell->frameFor(level), frame, whiteColour, 1.0f);
}

bool SkeletonPose::widenByCells(int level, double box[4]) const {
  bool any = false;
  for (const CellPose *cell : m_treeCells)
    any = cell->widenBox(cell->frameFor(level), box) || any;
  return any;
}
