#include "entity/looks/CellPose.h"

#include "entity/looks/BoneCell.h"

CellPose::CellPose(const BoneCell *cell, BonePose *bone) : m_cell(cell), m_bone(bone) {}

int CellPose::frameFor(int level) const { return m_cell->sizeFrames ? sizeFrame : level; }

void CellPose::draw(int, const Matrix &, const Colour &, float) const {}

void CellPose::drawPicture(const Matrix &, const NamedCell *, float) const {}

void CellPose::copyValuesFrom(const CellPose &other) {
  sizeFrame = other.sizeFrame;
  matrix = other.matrix;
  for (int i = 0; i < 4; i++)
    cornerColours[i] = other.cornerColours[i];
  scaleFactorX = other.scaleFactorX;
  scaleFactorY = other.scaleFactorY;
}
