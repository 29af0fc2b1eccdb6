#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "entity/looks/AnimationNames.h"
#include "entity/looks/AnimationTrack.h"
#include "entity/looks/BoneCell.h"

// A node of a skeleton's bone tree: its rest placement, its twelve tracks
// and its cells. Owns its children and cells.
class Bone {
public:
  explicit Bone(const std::string &name = std::string());
  Bone(const Bone &) = delete;
  Bone &operator=(const Bone &) = delete;

  // Takes ownership and sets the child's parent.
  Bone *addChild(std::unique_ptr<Bone> child);
  // Takes ownership and sets the cell's bone.
  BoneCell *addCell(std::unique_ptr<BoneCell> cell);

  Bone *getParent() const { return m_parent; }
  const std::vector<std::unique_ptr<Bone>> &getChildren() const { return m_children; }
  const std::vector<std::unique_ptr<BoneCell>> &getCells() const { return m_cells; }
  AnimationTrack &getTrack(int index) { return m_tracks[index]; }
  const AnimationTrack &getTrack(int index) const { return m_tracks[index]; }

  std::string name;
  float angle = 0.0f;
  float length = 0.0f;
  bool isOffsetBone = false;
  float offsetX = 1.0f;
  float offsetY = 0.0f;
  bool makesPrints = false;
  bool blends = false;
  int32_t steps = 0;

private:
  Bone *m_parent = nullptr;
  std::vector<std::unique_ptr<Bone>> m_children;
  std::vector<std::unique_ptr<BoneCell>> m_cells;
  std::array<AnimationTrack, kAnimationCount> m_tracks;
};
