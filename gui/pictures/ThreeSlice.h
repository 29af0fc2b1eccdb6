#pragma once

#include "pictures/SliceMesh.h"

class KGraphic;
class KVertexList;
class NamedCell;

// An atlas picture cut into three columns for bars and buttons: the ends
// keep their width, the middle stretches. A bar narrower than its two ends
// cuts them where they meet. Positions are rewritten only when the width
// changes, colours only when they change.
class ThreeSlice : public SliceMesh {
public:
  ThreeSlice();

  // Cuts in raw picture pixels; at scale 1 the ends are drawn at half their
  // raw size.
  void setPicture(NamedCell *cell, int left, int right, float scale);
  void build();
  bool isBuilt() const { return m_built; }
  // The following need a built slice.
  void setPosition(float x1, float y, float x2);
  // The drawn height in pixels.
  int getHeight() const;

  // 1 also shrinks the height of a squeezed bar.
  void setSqueezeMode(int mode) { m_squeezeMode = mode; }

  NamedCell *getPicture() const { return m_picture; }
  int getLeftCut() const { return m_leftCut; }
  int getRightCut() const { return m_rightCut; }
  float getBorderScale() const { return m_borderScale; }

  static const int VERTEX_COUNT = 8;

private:
  // A fill bar shares the picture part: picture, cuts, cell size, grid and vertex list.
  friend class AlphaThreeSlice;

  void writeTexCoords(KGraphic *picture) override;
  void writePositions();

  int m_leftCut = 1, m_rightCut = 2;
  float m_borderScale = 1.0f;
  float m_grid[8][2] = {};
  float m_lastWidth = -1.0f;
  bool m_built = false;
  int m_squeezeMode = 0;
};
