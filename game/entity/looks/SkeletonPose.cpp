#include "entity/looks/SkeletonPose.h"

#include <algorithm>

#include "entity/looks/BoneCell.h"
#include "entity/looks/Skeleton.h"

SkeletonPose::SkeletonPose(Skeleton *skeleton) : m_skeleton(skeleton) {
  if (skeleton && skeleton->getRoot())
    m_root.reset(new BonePose(skeleton->getRoot(), nullptr));
}

SkeletonPose::SkeletonPose(const SkeletonPose &other) : m_skeleton(other.m_skeleton) {
  if (other.m_root)
    m_root.reset(new BonePose(*other.m_root, nullptr));
}

SkeletonPose::~SkeletonPose() = default;

BonePose *SkeletonPose::findBone(const std::string &name) const {
  return m_root ? m_root->findBone(name) : nullptr;
}

CellPose *SkeletonPose::findCell(const std::string &pictureName) const {
  return m_root ? m_root->findCell(pictureName) : nullptr;
}

void SkeletonPose::getSortedCellPoses(std::vector<CellPose *> &cells) const {
  cells.clear();
  if (!m_root)
    return;
  m_root->collectCells(cells);
  std::stable_sort(cells.begin(), cells.end(), [](const CellPose *x, const CellPose *y) {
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

void SkeletonPose::animate(IndexedCellColours *, const FloatMatrix &frame, int index, float time, float,
                           ElementEntity *) {
  if (m_root)
    m_root->animate(frame, index, time);
}

void SkeletonPose::crossFade(IndexedCellColours *, const FloatMatrix &frame, const BonePose &snapshot, int index,
                             float time, float fraction) {
  if (m_root)
    m_root->crossFade(frame, snapshot, index, time, fraction);
}

void SkeletonPose::blend(const SkeletonPose &a, const SkeletonPose &b, float weight) {
  if (m_root && a.m_root && b.m_root)
    m_root->blend(FloatMatrix(), *a.m_root, *b.m_root, weight);
}

int SkeletonPose::cellFrameForSize(float) const { return -1; }

void SkeletonPose::selectCellFramesBySize(float) {}

void SkeletonPose::clampSizeFrame(int &) const {}

bool SkeletonPose::getExtent(int, int &, int &, int &, int &) const { return false; }
