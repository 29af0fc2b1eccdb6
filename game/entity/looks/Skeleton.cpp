#include "entity/looks/Skeleton.h"

#include <algorithm>
#include <memory>

#include "atlas/MipSet.h"
#include "data/DebugLog.h"
#include "data/Utilities.h"
#include "entity/looks/CellPose.h"
#include "entity/looks/ExtentCanvas.h"
#include "entity/looks/SkeletonPose.h"
#include "entity/looks/SkeletonReader.h"
#include "entity/looks/SkeletonRig.h"
#include "maths/FloatMatrix.h"
#include "maths/Matrix.h"

Skeleton::Skeleton() {
  std::unique_ptr<Bone> root(new Bone("root"));
  root->isOffsetBone = true;
  root->offsetX = 0.0f;
  root->offsetY = 0.0f;
  m_root = std::move(root);
}

Skeleton::~Skeleton() = default;

void Skeleton::setRoot(std::unique_ptr<Bone> root) { m_root = std::move(root); }

// Poses made while the tree reads the same share one rig; the check is a
// walk of the tree, done once per pose made, never per frame.
std::shared_ptr<const SkeletonRig> Skeleton::shareRig() const {
  if (!m_rig || !m_rig->matches(m_root.get()))
    m_rig = std::make_shared<const SkeletonRig>(m_root.get());
  return m_rig;
}

bool Skeleton::read(BinaryFile &file) {
  SkeletonReader reader(file);
  if (!reader.readSkeleton(*this))
    return false;
  deriveLevels();
  return true;
}

bool Skeleton::readLeavingPictures(BinaryFile &file) {
  SkeletonReader reader(file, false);
  return reader.readSkeleton(*this);
}

void Skeleton::resolvePictures() {
  std::vector<BoneCell *> cells;
  collectCells(cells);
  for (BoneCell *cell : cells)
    cell->picture = SkeletonReader::pictureNamed(cell->pictureName);
  deriveLevels();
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

bool Skeleton::hasKeys(int index) const {
  std::vector<const Bone *> bones;
  if (m_root)
    bones.push_back(m_root.get());
  for (size_t i = 0; i < bones.size(); ++i) {
    if (!bones[i]->getTrack(index).isEmpty())
      return true;
    for (const std::unique_ptr<BoneCell> &cell : bones[i]->getCells())
      if (!cell->colourTracks[index].isEmpty())
        return true;
    for (const std::unique_ptr<Bone> &child : bones[i]->getChildren())
      bones.push_back(child.get());
  }
  return false;
}

// Covered pixels only add up, so the box of what every sample covers is
// the box one picture per sample would find. Each cell's cover is worked
// out from its picture's covered texels rather than drawn: drawing every
// sample costs milliseconds, most of it in the renderer's turned copies.
// The size the doubling of a square picture round the origin would reach
// is worked out from the box: the doubling stops at the first side whose
// picture the drawing stays clear of the edge in.
void Skeleton::measureExtent(IndexedCellColours *colours, SkeletonPose *pose, int &size, int &minX, int &minY,
                             int &maxX, int &maxY) const {
  if (!pose || !pose->getRoot())
    return;
  const float step = 1.0f / static_cast<float>(m_extentSamples > 0 ? m_extentSamples : 5);
  const FloatMatrix identity;
  const Matrix view;
  int covered[4] = {1000000, 1000000, -1000000, -1000000};
  bool any = false;
  std::vector<CellPose *> cells;
  for (int index = 0; index < kAnimationCount; ++index) {
    if (!hasKeys(index))
      continue;
    for (int s = 0; static_cast<float>(s) * step < 1.0f; ++s) {
      const float t = static_cast<float>(s) * step;
      pose->animate(colours, identity, index, t, t, nullptr);
      cells.clear();
      pose->getRoot()->collectCells(cells);
      for (const CellPose *cell : cells)
        any = cell->widenByCover(cell->frameFor(m_minMipLevel), view, covered) || any;
    }
  }
  if (!any)
    return;
  // Measured within the largest picture the doubling may reach, as a
  // drawing would be.
  const int half = ExtentCanvas::MAX_SIDE / 2;
  if (covered[0] < -half || covered[1] < -half || covered[2] > half - 1 || covered[3] > half - 1)
    DebugLog::getInstance()->write("Skeleton " + m_name + ": the drawing is measured only within " +
                                   intToString(ExtentCanvas::MAX_SIDE) + " pixels");
  for (int k = 0; k < 2; ++k) {
    covered[k] = std::max(std::min(covered[k], half - 1), -half);
    covered[k + 2] = std::max(std::min(covered[k + 2], half - 1), -half);
  }

  // A picture of side d reaches from -d / 2 to d - d / 2 - 1 round the origin.
  auto touches = [&covered](int d) {
    const int h = d / 2;
    return covered[0] <= -h || covered[1] <= -h || covered[2] >= h - 1 || covered[3] >= h - 1;
  };
  int d = std::max(size, 1);
  while (touches(d) && d < ExtentCanvas::MAX_SIDE)
    d = std::min(d * 2, static_cast<int>(ExtentCanvas::MAX_SIDE));
  if (touches(d))
    DebugLog::getInstance()->write("Skeleton " + m_name + ": measured only within " + intToString(d) + " pixels");
  size = d;
  minX = std::min(minX, covered[0]);
  minY = std::min(minY, covered[1]);
  maxX = std::max(maxX, covered[2]);
  maxY = std::max(maxY, covered[3]);
}
