#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "entity/looks/Bone.h"

class BinaryFile;
class BoneCell;
class IndexedCellColours;
class MipSet;
class SkeletonPose;
class SkeletonRig;

// A named bone tree shared by every entity of a kind; read-only once read.
class Skeleton {
public:
  // A single offset bone "root" at (0, 0).
  Skeleton();
  Skeleton(const Skeleton &) = delete;
  Skeleton &operator=(const Skeleton &) = delete;
  virtual ~Skeleton();

  // One skeleton record of the skeleton file, then the derived levels. False
  // when the record is damaged; the skeleton is then not to be used.
  bool read(BinaryFile &file);
  // The same record with no picture looked up, which asks nothing of the
  // atlas registry and so may run on another thread; resolvePictures then
  // makes it what read would have.
  bool readLeavingPictures(BinaryFile &file);
  void resolvePictures();

  const std::string &getName() const { return m_name; }
  void setName(const std::string &name) { m_name = name; }
  int32_t getExtentSamples() const { return m_extentSamples; }
  void setExtentSamples(int32_t samples) { m_extentSamples = samples; }
  Bone *getRoot() const { return m_root.get(); }
  void setRoot(std::unique_ptr<Bone> root);
  bool getSpareFlag() const { return m_spareFlag; }
  int32_t getEatenDrawOrder() const { return m_eatenDrawOrder; }
  bool hasSizeFrames() const { return m_hasSizeFrames; }
  int32_t getMinMipLevel() const { return m_minMipLevel; }
  int32_t getMaxMipLevel() const { return m_maxMipLevel; }

  // The mip range of the pictures of cells without size frames (2 and 2
  // when there are none) and whether any cell has size frames.
  void deriveLevels();

  // Widens the bounds (pixels about the origin) by what the pose of this
  // skeleton covers over samples of every animation, and sets size to the
  // square picture side, doubled from size, that holds it clear of its
  // edge (at most ExtentCanvas::MAX_SIDE, with a log line). A drawing that
  // covers nothing leaves both as they were.
  void measureExtent(IndexedCellColours *colours, SkeletonPose *pose, int &size, int &minX, int &minY, int &maxX,
                     int &maxY) const;

  // The flat arrays posing reads, as the tree stands now: the rig handed out
  // before while the tree still reads the same, else a new one.
  std::shared_ptr<const SkeletonRig> shareRig() const;

  // Every cell of the tree, by ascending draw order.
  void getSortedCells(std::vector<BoneCell *> &cells) const;
  void markImagesNeeded() const;
  void collectImageUseCounts(std::map<MipSet *, int> &counts) const;
  // Pictures of a single level: the largest scale they are drawn at.
  void collectImageSizes(std::map<MipSet *, double> &sizes, double scale) const;
  // Pictures of several levels: the finest level (and fractional level)
  // any user needs.
  void collectMipLevels(std::map<MipSet *, int> &levels, std::map<MipSet *, float> &fractionalLevels,
                        float scale) const;

private:
  friend class SkeletonReader;

  // Every cell, each bone's own before its children's.
  void collectCells(std::vector<BoneCell *> &cells) const;
  // Some bone or cell colour track of that animation has a key.
  bool hasKeys(int index) const;

  std::string m_name;
  int32_t m_extentSamples = 0;
  std::unique_ptr<Bone> m_root;
  bool m_spareFlag = false;
  int32_t m_eatenDrawOrder = 0;
  int32_t m_maxMipLevel = 2;
  int32_t m_minMipLevel = 2;
  bool m_hasSizeFrames = false;
  mutable std::shared_ptr<const SkeletonRig> m_rig;
};
