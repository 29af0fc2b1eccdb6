#pragma once

#include <vector>

class CellPose;
class Matrix;

// Blood shown over the mouth cells of an entity that has been eating.
class BloodyMouth {
public:
  BloodyMouth();
  void addBlood(double amount) { m_blood += amount; }
  double getBlood() const { return m_blood; }
  // The entity's turn after drawing each cell of its skeleton.
  void drawCell(const std::vector<CellPose *> &sortedCells, const Matrix &view, CellPose *cell, float alpha);

private:
  double m_blood = 0.0;
};
