#pragma once

#include <cstdint>

#include "maths/Colour.h"
#include "maths/FloatMatrix.h"

class BoneCell;
class BonePose;
class Matrix;
class NamedCell;

// One cell's placement and colouring in an entity's pose, owned by the
// BonePose of the cell's bone.
class CellPose {
public:
  CellPose(const BoneCell *cell, BonePose *bone);

  const BoneCell *getCell() const { return m_cell; }
  BonePose *getBonePose() const { return m_bone; }

  // sizeFrame when the cell has size frames, otherwise level.
  int frameFor(int level) const;
  // The cell's picture at that level through view x the bone's base frame
  // x matrix, each corner colour times tint, at that alpha.
  void draw(int level, const Matrix &view, const Colour &tint, float alpha) const;
  // Another picture through the same placement, with this cell's corner
  // colours; none draws nothing.
  void drawPicture(const Matrix &view, const NamedCell *picture, float alpha) const;
  // sizeFrame, matrix, corner colours and both scale factors.
  void copyValuesFrom(const CellPose &other);

  int32_t sizeFrame = -1;
  FloatMatrix matrix; // relative to the bone's base frame
  Colour cornerColours[4];
  float scaleFactorX = 1.0f;
  float scaleFactorY = 1.0f;

private:
  const BoneCell *m_cell;
  BonePose *m_bone;
};
