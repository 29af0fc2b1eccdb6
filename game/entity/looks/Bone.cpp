/*
 * Sets the back pointer to the holder before storing each child or cell; the returned pointers
 * stay good as the vectors grow, since just the unique_ptrs move.
 */
#include "entity/looks/Bone.h"

Bone::Bone(const std::string &name) : name(name) {}

Bone *Bone::addChild(std::unique_ptr<Bone> child) {
  child->m_parent = this;
  m_children.push_back(std::move(child));
  return m_children.back().get();
}

BoneCell *Bone::addCell(std::unique_ptr<BoneCell> cell) {
  cell->bone = this;
  m_cells.push_back(std::move(cell));
  return m_cells.back().get();
}
