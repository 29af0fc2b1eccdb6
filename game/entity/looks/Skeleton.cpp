#include "entity/looks/Skeleton.h"

#include <algorithm>

#include "atlas/MipSet.h"
#include "entity/looks/SkeletonReader.h"

Skeleton::Skeleton() {
  std::unique_ptr<Bone> root(new Bone("root"));
  root->isOffsetBone = true;
  root->offsetX = 0.0f;
  root->offsetY = 0.0f;
  m_root = std::move(root);
}

Skeleton::~Skeleton() = default;

void Skeleton::setRoot(std::unique_ptr<Bone> root) { m_root = std::move(root); }

bool Skeleton::read(BinaryFile &file) {
  SkeletonReader reader(file);
  if (!reader.readSkeleton(*this))
    return false;
  deriveLevels();
  return true;
}

void Skeleton::collectCells(std::vector<BoneCell *> &cells) const {
  if (!m_root)
    return;
  std::vector<const Bone *> stack(1, m_root.get());
  while (!stack.empty()) {
    const Bone *bone = stack.back();
    stack.pop_back();
    for (const std::unique_ptr<BoneCell> &cell : bone->getCells())
      cells.push_back(cell.get());
    // Pushed in reverse so the first child is visited next.
    const std::vector<std::unique_ptr<Bone>> &children = bone->getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
      stack.push_back(it->get());
  }
}

void Skeleton::deriveLevels() {
  std::vector<BoneCell *> cells;
  collectCells(cells);
  m_maxMipLevel = -1;
  m_minMipLevel = 10000;
  m_hasSizeFrames = false;
  bool any = false;
  for (const BoneCell *cell : cells) {
    if (cell->sizeFrames) {
      m_hasSizeFrames = true;
      continue;
    }
    if (!cell->picture)
      continue;
    any = true;
    m_maxMipLevel = std::max(m_maxMipLevel, (int32_t)cell->picture->maxLevel);
    m_minMipLevel = std::min(m_minMipLevel, (int32_t)cell->picture->minLevel);
  }
  if (!any) {
    m_maxMipLevel = 2;
    m_minMipLevel = 2;
  }
}

void Skeleton::getSortedCells(std::vector<BoneCell *> &cells) const {
  cells.clear();
  collectCells(cells);
  std::stable_sort(cells.begin(), cells.end(),
                   [](const BoneCell *a, const BoneCell *b) { return a->drawOrder < b->drawOrder; });
}

void Skeleton::markImagesNeeded() const {
  std::vector<BoneCell *> cells;
  collectCells(cells);
  for (const BoneCell *cell : cells)
    if (cell->picture)
      cell->picture->markNeeded();
}

void Skeleton::collectImageUseCounts(std::map<MipSet *, int> &counts) const {
  std::vector<BoneCell *> cells;
  collectCells(cells);
  for (const BoneCell *cell : cells)
    if (cell->picture)
      ++counts[cell->picture];
}

void Skeleton::collectImageSizes(std::map<MipSet *, double> &sizes, double scale) const {
  std::vector<BoneCell *> cells;
  collectCells(cells);
  for (const BoneCell *cell : cells) {
    if (!cell->picture || !cell->picture->hasSingleLevel())
      continue;
    auto it = sizes.find(cell->picture);
    if (it == sizes.end())
      sizes[cell->picture] = scale;
    else
      it->second = std::max(it->second, scale);
  }
}

void Skeleton::collectMipLevels(std::map<MipSet *, int> &levels, std::map<MipSet *, float> &fractionalLevels,
                                float scale) const {
  std::vector<BoneCell *> cells;
  collectCells(cells);
  for (const BoneCell *cell : cells) {
    MipSet *picture = cell->picture;
    if (!picture || picture->hasSingleLevel())
      continue;
    const int level = picture->rawLevelForScale(scale);
    const float fractional = picture->fractionalLevelForScale(scale);
    auto it = levels.find(picture);
    if (it == levels.end())
      levels[picture] = level;
    else
      it->second = std::min(it->second, level);
    auto ft = fractionalLevels.find(picture);
    if (ft == fractionalLevels.end())
      fractionalLevels[picture] = fractional;
    else
      ft->second = std::min(ft->second, fractional);
  }
}
