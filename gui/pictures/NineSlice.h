#pragma once

#include "pictures/SliceMesh.h"

class KGraphic;
class KVertexList;
class NamedCell;

// An atlas picture cut into a 3 x 3 grid: corners keep their size, edges
// stretch along one axis, the middle both ways. Drawn as one textured strip
// with a translation, so a move costs no geometry work; positions are
// rewritten only when the size changes, colours only when they change.
class NineSlice : public SliceMesh {
public:
  NineSlice();

  // Cuts in raw picture pixels; at scale 1 the borders are drawn at half
  // their raw size.
  void setPicture(NamedCell *cell, int left, int right, int top, int bottom, float scale);
  void build();
  bool isBuilt() const { return m_built; }
  // The following need a built slice.
  void setRect(int x1, int y1, int x2, int y2);

  // Cut positions within the cell, in atlas pixels.
  int getLeftCut() const { return m_leftCut; }
  int getRightCut() const { return m_rightCut; }
  int getTopCut() const { return m_topCut; }
  int getBottomCut() const { return m_bottomCut; }
  float getBorderScale() const { return m_borderScale; }

  static const int VERTEX_COUNT = 24;
  // Grid row and column of a vertex of the strip.
  static int vertexRow(int i);
  static int vertexColumn(int i);

private:
  void writeTexCoords(KGraphic *picture) override;
  void writePositions();

  int m_leftCut = 1, m_rightCut = 2, m_topCut = 1, m_bottomCut = 2;
  float m_borderScale = 1.0f;
  float m_grid[16][2] = {};
  int m_lastWidth = -1, m_lastHeight = -1;
  bool m_built = false;
};
