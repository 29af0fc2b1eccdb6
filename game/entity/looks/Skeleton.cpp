#include "entity/looks/Skeleton.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "atlas/MipSet.h"
#include "data/DebugLog.h"
#include "data/Utilities.h"
#include "entity/looks/ExtentCanvas.h"
#include "entity/looks/SkeletonPose.h"
#include "entity/looks/SkeletonReader.h"
#include "maths/FloatMatrix.h"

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

namespace {

// A cell of a posed sample, with the box of its quad; an upright one may be
// blitted as a picture by the renderer and is drawn whole.
struct MeasuredCell {
  const CellPose *cell;
  int frame;
  double box[4];
  bool upright;
};

// Where one cell of one sample lands; the same placement again covers the
// same pixels.
struct CellPlacement {
  int frame;
  Point2D corners[4];
  bool operator==(const CellPlacement &o) const {
    for (int i = 0; i < 4; ++i)
      if (corners[i].x != o.corners[i].x || corners[i].y != o.corners[i].y)
        return false;
    return frame == o.frame;
  }
};

struct MeasuredSample {
  std::unique_ptr<SkeletonPose> pose;
  std::vector<MeasuredCell> cells;
  double box[4];
};

// Whether the quad (top left, bottom left, top right, bottom right) has
// level sides; nearly level ones may become level placed on the picture.
bool isUpright(const Point2D corners[4]) {
  const double tolerance = 1e-3;
  const auto level = [&](const Point2D &a, const Point2D &b, bool across) {
    return std::fabs(across ? a.y - b.y : a.x - b.x) <= tolerance;
  };
  return (level(corners[0], corners[2], true) && level(corners[0], corners[1], false)) ||
         (level(corners[0], corners[2], false) && level(corners[0], corners[1], true));
}

} // namespace

// Covered pixels only add up, so one measurement of every sample covers
// what one per sample would; it draws only in bands along the edges, each
// sample posed once and each cell left out where it cannot reach the band.
// The size the doubling of a square picture round the origin would reach
// is worked out from the box: the doubling stops at the first side whose
// picture the drawing stays clear of the edge in.
void Skeleton::measureExtent(IndexedCellColours *colours, SkeletonPose *pose, int &size, int &minX, int &minY,
                             int &maxX, int &maxY) const {
  if (!pose || !pose->getRoot())
    return;
  const float step = 1.0f / static_cast<float>(m_extentSamples > 0 ? m_extentSamples : 5);
  const FloatMatrix identity;

  const double far = std::numeric_limits<double>::max();
  double box[4] = {far, far, -far, -far};
  std::vector<MeasuredSample> samples;
  // Per cell (in tree order), the placements some sample already draws:
  // still cells would otherwise be drawn once per sample.
  std::vector<std::vector<CellPlacement>> placed;
  for (int index = 0; index < kAnimationCount; ++index) {
    if (!hasKeys(index))
      continue;
    for (int s = 0; static_cast<float>(s) * step < 1.0f; ++s) {
      const float t = static_cast<float>(s) * step;
      pose->animate(colours, identity, index, t, t, nullptr);
      MeasuredSample sample;
      sample.pose.reset(new SkeletonPose(*pose));
      sample.box[0] = sample.box[1] = far;
      sample.box[2] = sample.box[3] = -far;
      std::vector<CellPose *> cells;
      sample.pose->getRoot()->collectCells(cells);
      if (placed.size() < cells.size())
        placed.resize(cells.size());
      for (size_t c = 0; c < cells.size(); ++c) {
        const CellPose *cell = cells[c];
        MeasuredCell measured{cell, cell->frameFor(m_minMipLevel), {far, far, -far, -far}, false};
        CellPlacement placement;
        placement.frame = measured.frame;
        Point2D *corners = placement.corners;
        if (!cell->getQuad(measured.frame, corners))
          continue;
        if (std::find(placed[c].begin(), placed[c].end(), placement) != placed[c].end())
          continue;
        placed[c].push_back(placement);
        for (const Point2D &p : placement.corners) {
          measured.box[0] = std::min(measured.box[0], p.x);
          measured.box[1] = std::min(measured.box[1], p.y);
          measured.box[2] = std::max(measured.box[2], p.x);
          measured.box[3] = std::max(measured.box[3], p.y);
        }
        measured.upright = isUpright(corners);
        for (int k = 0; k < 2; ++k) {
          sample.box[k] = std::min(sample.box[k], measured.box[k]);
          sample.box[k + 2] = std::max(sample.box[k + 2], measured.box[k + 2]);
        }
        sample.cells.push_back(measured);
      }
      if (sample.cells.empty())
        continue;
      for (int k = 0; k < 2; ++k) {
        box[k] = std::min(box[k], sample.box[k]);
        box[k + 2] = std::max(box[k + 2], sample.box[k + 2]);
      }
      samples.push_back(std::move(sample));
    }
  }
  if (samples.empty())
    return;

  ExtentCanvas canvas("Skeleton " + m_name, box[0], box[1], box[2], box[3]);
  int covered[4] = {1000000, 1000000, -1000000, -1000000};
  const bool drew = canvas.measure(
      [&]() {
        const bool whole = canvas.isWholePass();
        for (const MeasuredSample &sample : samples) {
          if (!whole && !canvas.mayCover(sample.box[0], sample.box[1], sample.box[2], sample.box[3]))
            continue;
          for (const MeasuredCell &measured : sample.cells) {
            if (measured.upright != whole)
              continue;
            if (!whole && !canvas.mayCover(measured.box[0], measured.box[1], measured.box[2], measured.box[3]))
              continue;
            measured.cell->draw(measured.frame, canvas.getPlacement(), whiteColour, 1.0f);
          }
        }
      },
      covered[0], covered[1], covered[2], covered[3]);
  if (!drew)
    return;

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
