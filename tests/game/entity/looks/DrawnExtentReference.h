/*
 * Finds how far a skeleton reaches over all its animations by really drawing it. It first poses
 * the skeleton at even steps through each animation that has keys and keeps a copy of each pose
 * with the boxes of its cells. Only when the box round all of them is known can the canvas be
 * made, which then calls back several times to have the cells drawn and reports the pixels
 * covered. The size and bounds follow from those pixels.
 */
#pragma once

// The skeleton's extent as it was found by drawing: every sample's cells
// into one picture, in bands along its edges (upright cells whole), each
// cell left out where its quad cannot reach the band, then read back. The
// reference the measurement, worked out without drawing, must agree with
// within two pixels a side, size for size.

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "entity/looks/AnimationNames.h"
#include "entity/looks/Bone.h"
#include "entity/looks/BoneCell.h"
#include "entity/looks/BonePose.h"
#include "entity/looks/CellPose.h"
#include "entity/looks/ExtentCanvas.h"
#include "entity/looks/Skeleton.h"
#include "entity/looks/SkeletonPose.h"
#include "maths/Colour.h"
#include "maths/FloatMatrix.h"
#include "maths/Point2D.h"

namespace drawnextent {

// A cell as it stood in one sample. The box holds the least x and y and then the greatest x and y,
// as the other boxes here do.
struct Cell {
  const CellPose *cell;
  int frame;
  double box[4];
  bool upright;
};

// The cells point into the pose, so the sample owns its copy. Moving the sample into the list
// leaves the pose where it is in memory, and the pointers stay good.
struct Sample {
  std::unique_ptr<SkeletonPose> pose;
  std::vector<Cell> cells;
  double box[4];
};

// True when a bone or a cell's colours have keys for the animation. The list of bones grows while
// it is walked, which is why the loop goes by index: an iterator could be left dangling when the
// vector grows.
inline bool hasKeys(const Skeleton &skeleton, int index) {
  std::vector<const Bone *> bones(1, skeleton.getRoot());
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

// The edges from corner 0 to corners 2 and 1 must lie along the axes, either way round, so a
// quarter turn counts as upright too.
inline bool isUpright(const Point2D corners[4]) {
  const double tolerance = 1e-3;
  const auto level = [&](const Point2D &a, const Point2D &b, bool across) {
    return std::fabs(across ? a.y - b.y : a.x - b.x) <= tolerance;
  };
  return (level(corners[0], corners[2], true) && level(corners[0], corners[1], false)) ||
         (level(corners[0], corners[2], false) && level(corners[0], corners[1], true));
}

// As Skeleton::measureExtent: size is read and written, the bounds only
// widen; false when nothing was drawn.
inline bool measure(const Skeleton &skeleton, IndexedCellColours *colours, SkeletonPose *pose, int &size,
                    int bounds[4]) {
  const int samplesPerCycle = skeleton.getExtentSamples() > 0 ? skeleton.getExtentSamples() : 5;
  const float step = 1.0f / static_cast<float>(samplesPerCycle);
  const double far = std::numeric_limits<double>::max();
  // The box starts inside out, so the first corner seen sets all four sides.
  double box[4] = {far, far, -far, -far};
  std::vector<Sample> samples;
  // For each cell, by its place in the collected list, the placements already taken. It lasts over
  // all animations, so a pose repeated in another one is not drawn again.
  std::vector<std::vector<std::vector<Point2D>>> placed;
  for (int index = 0; index < kAnimationCount; ++index) {
    if (!hasKeys(skeleton, index))
      continue;
    // With five samples the times are 0, 0.2, 0.4, 0.6 and 0.8. Time 1 is left out.
    for (int s = 0; static_cast<float>(s) * step < 1.0f; ++s) {
      const float t = static_cast<float>(s) * step;
      pose->animate(colours, FloatMatrix(), index, t, t, nullptr);
      Sample sample;
      // The next sample poses the same skeleton pose again, so this one has to be copied before
      // its cells are collected.
      sample.pose.reset(new SkeletonPose(*pose));
      sample.box[0] = sample.box[1] = far;
      sample.box[2] = sample.box[3] = -far;
      std::vector<CellPose *> cells;
      sample.pose->getRoot()->collectCells(cells);
      if (placed.size() < cells.size())
        placed.resize(cells.size());
      for (size_t c = 0; c < cells.size(); ++c) {
        Cell measured{cells[c], cells[c]->frameFor(skeleton.getMinMipLevel()), {far, far, -far, -far}, false};
        Point2D corners[4];
        if (!cells[c]->getQuad(measured.frame, corners))
          continue;
        // The same placement in the same alphas again covers the same
        // pixels; a cell unseen in one sample may show in the next.
        std::vector<Point2D> key(corners, corners + 4);
        // The frame and the alphas go in as points so that one list can be compared. Red, green
        // and blue are left out, as they do not change which pixels are covered.
        key.push_back(Point2D(measured.frame, 0));
        for (const Colour &corner : cells[c]->cornerColours)
          key.push_back(Point2D(corner.a, 0));
        bool seen = false;
        for (const std::vector<Point2D> &other : placed[c]) {
          bool same = true;
          for (size_t k = 0; k < key.size(); ++k)
            same = same && other[k].x == key[k].x && other[k].y == key[k].y;
          seen = seen || same;
        }
        if (seen)
          continue;
        placed[c].push_back(key);
        for (const Point2D &p : corners) {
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
      // A sample whose cells all repeat earlier ones adds nothing, since their boxes are already
      // in the total.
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
    return false;

  ExtentCanvas canvas("Skeleton " + skeleton.getName(), box[0], box[1], box[2], box[3]);
  // Also inside out, so that the first covered pixels replace these values.
  int covered[4] = {1000000, 1000000, -1000000, -1000000};
  const bool drew = canvas.measure(
      [&]() {
        const bool whole = canvas.isWholePass();
        for (const Sample &sample : samples) {
          // The sample's box rules out all its cells at once when the band lies elsewhere.
          if (!whole && !canvas.mayCover(sample.box[0], sample.box[1], sample.box[2], sample.box[3]))
            continue;
          for (const Cell &measured : sample.cells) {
            // Each cell is drawn in one kind of pass: upright ones in the whole pass, the rest in
            // the bands.
            if (measured.upright != whole)
              continue;
            if (!whole && !canvas.mayCover(measured.box[0], measured.box[1], measured.box[2], measured.box[3]))
              continue;
            measured.cell->draw(measured.frame, canvas.getPlacement(), Colour(), 1.0f);
          }
        }
      },
      covered[0], covered[1], covered[2], covered[3]);
  if (!drew)
    return false;
  // Tells whether the pixels reach the outermost row or column of a picture of side d about the
  // origin. For d = 64 that means -32 or less, or 31 or more.
  auto touches = [&covered](int d) {
    const int h = d / 2;
    return covered[0] <= -h || covered[1] <= -h || covered[2] >= h - 1 || covered[3] >= h - 1;
  };
  // Starting from at least 1 matters, because doubling 0 would never end the loop. Pixels from -40
  // to 39 turn a size of 64 into 128. The size never shrinks, and at the largest side it stops
  // even if the edge is still touched.
  int d = std::max(size, 1);
  while (touches(d) && d < ExtentCanvas::MAX_SIDE)
    d = std::min(d * 2, static_cast<int>(ExtentCanvas::MAX_SIDE));
  size = d;
  // The caller's bounds are merged, not replaced, so several skeletons can be measured into the
  // same four values.
  bounds[0] = std::min(bounds[0], covered[0]);
  bounds[1] = std::min(bounds[1], covered[1]);
  bounds[2] = std::max(bounds[2], covered[2]);
  bounds[3] = std::max(bounds[3], covered[3]);
  return true;
}

} // namespace drawnextent
