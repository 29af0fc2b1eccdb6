/*
 * Stretches a cell over a bar with a strip of four vertex pairs, top and bottom, from left to
 * right. The order is setPicture, build, then setPosition, since build takes the cell's size and
 * zeroes the grid. Later moves at the same width change only the translation.
 */
#include "pictures/ThreeSlice.h"

#include <cmath>

#include "atlas/ImageMap.h"
#include "KGraphicSDL.h"
#include "KVertexList.h"
#include "maths/Matrix.h"
#include "atlas/NamedCell.h"

namespace {
int nearest(double v) { return (int)std::floor(v + 0.5); }
} // namespace

ThreeSlice::ThreeSlice() : SliceMesh(VERTEX_COUNT) {}

void ThreeSlice::setPicture(NamedCell *cell, int left, int right, float scale) {
  m_picture = cell;
  double f = cell && cell->map ? cell->map->getCell(cell->index).scaleFromRaw : 1.0;
  m_leftCut = nearest(left * f);
  m_rightCut = nearest(right * f);
  m_borderScale = (float)(scale / (f * 2.0));
}

// Rounded from the full height, while setPosition uses the unrounded one: 41 at scale 0.5 gives 21
// here and 20.5 there.
int ThreeSlice::getHeight() const { return nearest(m_cellHeight * m_borderScale); }

void ThreeSlice::build() {
  if (!startBuild())
    return; // no game window
  for (auto &point : m_grid)
    point[0] = point[1] = 0.0f;
  m_lastWidth = -1.0f;
  writePositions();
  m_built = true;
}

void ThreeSlice::writeTexCoords(KGraphic *picture) {
  m_texCoordPicture = picture;
  if (!picture || !m_vertexList || !m_picture)
    return;
  const ImageMapCell &cell = m_picture->map->getCell(m_picture->index);
  const float u[4] = {(float)cell.x1, (float)(cell.x1 + m_leftCut), (float)(cell.x1 + m_rightCut),
                      (float)cell.x2};
  const float v[2] = {(float)cell.y1, (float)cell.y2};
  for (int i = 0; i < VERTEX_COUNT; i++)
    m_vertexList->setTexCoord(i, picture, u[i / 2], v[i % 2]);
}

void ThreeSlice::writePositions() {
  for (int i = 0; i < VERTEX_COUNT; i++) {
    // The top row is grid entries 0 to 3, the bottom row 4 to 7: vertex 5 is the bottom of column
    // 2, entry 6.
    const float *p = m_grid[(i % 2) * 4 + i / 2];
    m_vertexList->setPosition(i, p[0], p[1]);
  }
}

void ThreeSlice::setPosition(float x1, float y, float x2) {
  m_x = x1;
  m_y = y;
  float w = x2 - x1;
  if (!m_vertexList || w == m_lastWidth)
    return;
  float s = m_borderScale;
  float c1 = m_leftCut * s;
  float c2 = w - (m_cellWidth - m_rightCut) * s;
  float h = m_cellHeight * s;
  if (c2 - c1 < 0.0f) {
    // Narrower than its two ends: they are cut where they meet.
    float m = (c1 + c2) / 2.0f;
    // With ends of 10 each and a width of 12, c1 = 10, c2 = 2 and m = 6, so the height shrinks by
    // sqrt(0.6), about 0.77. At width 0 the height is 0 as well.
    if (m_squeezeMode == 1)
      h *= c1 > 0.0f && m > 0.0f ? std::sqrt(m / c1) : 0.0f;
    c1 = c2 = m;
  }
  const float xs[4] = {0.0f, c1, c2, w};
  for (int c = 0; c < 4; c++) {
    m_grid[c][0] = xs[c];
    m_grid[c][1] = 0.0f;
    m_grid[4 + c][0] = xs[c];
    m_grid[4 + c][1] = h;
  }
  writePositions();
  m_lastWidth = w;
}

