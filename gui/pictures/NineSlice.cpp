/*
 * Lays a 4 x 4 grid of points over a rectangle and feeds it to a strip of three bands. setPicture
 * only stores the cell and its cuts, so build must follow to write them into the strip, and then
 * setRect to give it a size. Drawing is left to the base class.
 */
#include "pictures/NineSlice.h"

#include <cmath>

#include "atlas/ImageMap.h"
#include "KGraphicSDL.h"
#include "KVertexList.h"
#include "maths/Matrix.h"
#include "atlas/NamedCell.h"

namespace {
// Halves round up, below zero too: 2.5 gives 3, -2.5 gives -2.
int nearest(double v) { return (int)std::floor(v + 0.5); }
} // namespace

NineSlice::NineSlice() : SliceMesh(VERTEX_COUNT) {}

void NineSlice::setPicture(NamedCell *cell, int left, int right, int top, int bottom,
                           float scale) {
  m_picture = cell;
  double f = cell && cell->map ? cell->map->getCell(cell->index).scaleFromRaw : 1.0;
  // With f = 0.5 a raw cut of 20 becomes 10 atlas pixels and scale 1 gives a border scale of 1, so
  // the border is drawn 10 wide.
  m_leftCut = nearest(left * f);
  m_rightCut = nearest(right * f);
  m_topCut = nearest(top * f);
  m_bottomCut = nearest(bottom * f);
  m_borderScale = (float)(scale / (f * 2.0));
}

int NineSlice::vertexRow(int i) { return i / 8 + i % 2; }

// Vertices 7 and 8 both give column 3, row 1, which joins the first band to the second.
int NineSlice::vertexColumn(int i) {
  int column = (i % 8) / 2;
  // The middle band runs right to left.
  return i / 8 == 1 ? 3 - column : column;
}

void NineSlice::build() {
  if (!startBuild())
    return; // no game window
  for (auto &point : m_grid)
    point[0] = point[1] = 0.0f;
  // The grid was just zeroed, so the next setRect must not take the size as unchanged.
  m_lastWidth = m_lastHeight = -1;
  writePositions();
  m_built = true;
}

void NineSlice::writeTexCoords(KGraphic *picture) {
  m_texCoordPicture = picture;
  if (!picture || !m_vertexList || !m_picture)
    return;
  const ImageMapCell &cell = m_picture->map->getCell(m_picture->index);
  const float u[4] = {(float)cell.x1, (float)(cell.x1 + m_leftCut), (float)(cell.x1 + m_rightCut),
                      (float)cell.x2};
  const float v[4] = {(float)cell.y1, (float)(cell.y1 + m_topCut), (float)(cell.y1 + m_bottomCut),
                      (float)cell.y2};
  for (int i = 0; i < VERTEX_COUNT; i++)
    m_vertexList->setTexCoord(i, picture, u[vertexColumn(i)], v[vertexRow(i)]);
}

void NineSlice::writePositions() {
  for (int i = 0; i < VERTEX_COUNT; i++) {
    const float *p = m_grid[vertexRow(i) * 4 + vertexColumn(i)];
    m_vertexList->setPosition(i, p[0], p[1]);
  }
}

void NineSlice::setRect(int x1, int y1, int x2, int y2) {
  m_x = x1;
  m_y = y1;
  int w = x2 - x1, h = y2 - y1;
  if (!m_vertexList || (w == m_lastWidth && h == m_lastHeight))
    return;
  float s = m_borderScale;
  // Nothing clamps a rectangle smaller than its two borders: they cross.
  const float xs[4] = {0.0f, m_leftCut * s, w - (m_cellWidth - m_rightCut) * s, (float)w};
  // The far border is measured back from the far edge: for a height of 100, a cell 30 high cut at
  // 10 and 20 and s = 0.5, the rows lie at 0, 5, 95 and 100.
  const float ys[4] = {0.0f, m_topCut * s, h - (m_cellHeight - m_bottomCut) * s, (float)h};
  for (int r = 0; r < 4; r++)
    for (int c = 0; c < 4; c++) {
      m_grid[r * 4 + c][0] = xs[c];
      m_grid[r * 4 + c][1] = ys[r];
    }
  writePositions();
  m_lastWidth = w;
  m_lastHeight = h;
}

