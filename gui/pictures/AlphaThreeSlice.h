#pragma once

#include "pictures/ThreeSlice.h"

// A three-column bar drawn white with an alpha that shows only a leading
// part of its full length: fill bars. The ends are never squeezed; a partly
// filled bar shows exactly the part of the full bar left of the fill.
class AlphaThreeSlice {
public:
  AlphaThreeSlice();
  AlphaThreeSlice(const AlphaThreeSlice &) = delete;
  AlphaThreeSlice &operator=(const AlphaThreeSlice &) = delete;

  void setPicture(NamedCell *cell, int left, int right, float scale) {
    m_part.setPicture(cell, left, right, scale);
  }
  int getHeight() const { return m_part.getHeight(); }
  void build();
  bool isBuilt() const { return m_built; }
  // The bar is the first x2 - x1 of a bar full long. Needs a built slice.
  void setPosition(float x1, float y, float x2, float full);
  void draw(float alpha);

  KVertexList *getVertexList() const { return m_part.getVertexList(); }

private:
  void writeColours();
  void writeTexCoords(const float u[4]);

  ThreeSlice m_part;
  float m_alpha = 1.0f;
  float m_x = 0.0f, m_y = 0.0f;
  float m_lastWidth = -1.0f;
  float m_lastFull = 1.0f;
  bool m_built = false;
  // The fill's texture columns, kept for a rewrite after the atlas reloads.
  float m_u[4] = {};
};
