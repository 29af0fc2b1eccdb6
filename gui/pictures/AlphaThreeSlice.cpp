/*
 * Draws a fill bar by reshaping a ThreeSlice: four columns whose positions and texture columns are
 * recomputed for the visible length. build prepares the part, setPosition rewrites the vertices
 * only when the width or full length changes, and draw applies alpha and position. The texture
 * columns are kept in m_u, so draw can write them again when the atlas supplies another graphic.
 */
#include "pictures/AlphaThreeSlice.h"

#include "atlas/ImageMap.h"
#include "KGraphicSDL.h"
#include "KVertexList.h"
#include "maths/Matrix.h"
#include "atlas/NamedCell.h"

AlphaThreeSlice::AlphaThreeSlice() {}

void AlphaThreeSlice::build() {
  m_part.m_r = m_part.m_g = m_part.m_b = 1.0f;
  m_part.m_a = m_alpha;
  m_part.build();
  // Makes the next setPosition rewrite the vertices, since a bar with x2 not below x1 never has
  // this width.
  m_lastWidth = -1.0f;
  const ImageMapCell &cell = m_part.m_picture && m_part.m_picture->map
                                 ? m_part.m_picture->map->getCell(m_part.m_picture->index)
                                 : ImageMapCell();
  m_u[0] = (float)cell.x1;
  m_u[1] = (float)(cell.x1 + m_part.m_leftCut);
  m_u[2] = (float)(cell.x1 + m_part.m_rightCut);
  m_u[3] = (float)cell.x2;
  m_built = m_part.m_built;
}

void AlphaThreeSlice::writeColours() {
  if (!m_part.m_vertexList)
    return;
  for (int i = 0; i < ThreeSlice::VERTEX_COUNT; i++)
    m_part.m_vertexList->setColor(i, 1.0f, 1.0f, 1.0f, m_alpha);
}

void AlphaThreeSlice::writeTexCoords(const float u[4]) {
  for (int c = 0; c < 4; c++)
    m_u[c] = u[c];
  KGraphic *picture = m_part.m_picture && m_part.m_picture->map
                          ? m_part.m_picture->map->peekGraphic()
                          : nullptr;
  // Null when no graphic is loaded yet; draw then sees a difference and writes the columns saved
  // above.
  m_part.m_texCoordPicture = picture;
  if (!picture || !m_part.m_vertexList)
    return;
  const ImageMapCell &cell = m_part.m_picture->map->getCell(m_part.m_picture->index);
  const float v[2] = {(float)cell.y1, (float)cell.y2};
  // Vertices come in pairs per column, upper then lower: vertex 5 takes u[2] and v[1].
  for (int i = 0; i < ThreeSlice::VERTEX_COUNT; i++)
    m_part.m_vertexList->setTexCoord(i, picture, u[i / 2], v[i % 2]);
}

void AlphaThreeSlice::setPosition(float x1, float y, float x2, float full) {
  m_x = x1;
  m_y = y;
  float w = x2 - x1;
  // A bar that only moves needs no new vertices, because draw translates them.
  if (!m_part.m_vertexList || (w == m_lastWidth && full == m_lastFull))
    return;
  // A negative fill shows nothing.
  if (w < 0.0f)
    w = 0.0f;
  const float s = m_part.m_borderScale;
  const int leftCut = m_part.m_leftCut, rightCut = m_part.m_rightCut;
  const float l = leftCut * s;
  const float r = (m_part.m_cellWidth - rightCut) * s;
  const float h = m_part.m_cellHeight * s;
  const ImageMapCell &cell = m_part.m_picture && m_part.m_picture->map
                                 ? m_part.m_picture->map->getCell(m_part.m_picture->index)
                                 : ImageMapCell();
  const float tx1 = (float)cell.x1;
  float xs[4];
  float u[4] = {tx1, tx1 + leftCut, tx1 + rightCut, (float)cell.x2};
  if (full <= w) {
    xs[0] = 0.0f, xs[1] = l, xs[2] = w - r, xs[3] = w;
  } else if (w < l) {
    // The fill ends inside the left end.
    xs[0] = 0.0f, xs[1] = w, xs[2] = w, xs[3] = w;
    // Here l is greater than w and so above zero. With l = 10 and w = 4, the first 0.4 of the left
    // end is shown and the other columns collapse to no width at w.
    float d = w / l;
    u[1] = tx1 + leftCut * d;
    u[2] = u[3] = tx1 + leftCut;
  } else if (w < full - r) {
    // Inside the middle.
    xs[0] = 0.0f, xs[1] = l, xs[2] = w, xs[3] = w;
    float middle = (rightCut - leftCut) * s;
    float t = middle > 0.0f ? (w - l) / middle : 0.0f;
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    u[2] = tx1 + leftCut + (rightCut - leftCut) * t;
    u[3] = tx1 + rightCut;
  } else {
    // Inside the right end.
    xs[0] = 0.0f, xs[1] = l, xs[2] = full - r, xs[3] = w;
    // With full = 100, r = 10 and w = 95, b is 0.5: the first half of the right end is drawn from
    // 90 to 95.
    float b = r > 0.0f ? (w - (full - r)) / r : 1.0f;
    u[2] = tx1 + rightCut;
    u[3] = tx1 + rightCut + (m_part.m_cellWidth - rightCut) * b;
  }
  writeTexCoords(u);
  writeColours();
  // Entries 0 to 3 are one row and 4 to 7 the other, h apart, with x counted from the bar's own
  // left edge.
  for (int c = 0; c < 4; c++) {
    m_part.m_grid[c][0] = xs[c];
    m_part.m_grid[c][1] = 0.0f;
    m_part.m_grid[4 + c][0] = xs[c];
    m_part.m_grid[4 + c][1] = h;
  }
  m_part.writePositions();
  // Keeps the width before clamping, because the early return compares the raw x2 - x1.
  m_lastWidth = x2 - x1;
  m_lastFull = full;
}

void AlphaThreeSlice::draw(float alpha) {
  if (alpha != m_alpha) {
    m_alpha = alpha;
    writeColours();
  }
  NamedCell *cell = m_part.m_picture;
  if (!cell || !cell->map || !m_part.m_vertexList)
    return;
  cell->select();
  if (!cell->map->isDrawable())
    return;
  KGraphicSDL *picture = cell->map->getGraphic();
  // The texture coordinates were written for one particular graphic and must be redone for a new
  // one.
  if (picture != m_part.m_texCoordPicture) {
    float u[4] = {m_u[0], m_u[1], m_u[2], m_u[3]};
    writeTexCoords(u);
  }
  Matrix m;
  m.setTranslation(m_x, m_y);
  picture->drawVertexList(m_part.m_vertexList, (float)m.a, (float)m.b, (float)m.tx, (float)m.c,
                          (float)m.d, (float)m.ty);
}
