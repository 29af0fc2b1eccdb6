/*
 * Turns a grid of movable points into the positions, texture coordinates and colours of a triangle
 * strip. setOffset has no effect until setSize has made the arrays, while setPicture may come
 * before or after it. Moved points reach the strip only through updateVertices, which above one
 * level first fills a finer grid by repeated halving. vertexGridPosition maps a strip vertex to
 * its grid point for both positions and texture coordinates.
 */
#include "pictures/GridMesh.h"

#include "atlas/ImageMap.h"
#include "atlas/ImageMapCell.h"
#include "KEngine.h"
#include "KGraphicSDL.h"
#include "KVertexList.h"
#include "maths/Matrix.h"
#include "atlas/NamedCell.h"

// The factor doubles with each level above 1: level 3 gives 4, level 8 gives 128. Levels of 1 or
// less give 1.
GridMesh::GridMesh(int levels) : m_levels(levels > kMaxLevels ? kMaxLevels : levels) {
  m_factor = m_levels > 1 ? 1 << (m_levels - 1) : 1;
  m_pointsX = 1;
  m_pointsY = 1;
  m_fineX = 1;
  m_fineY = 1;
  m_stripLength = 2;
}

// The arrays and the vertex list are owned, so setSize makes new ones instead of sharing them; it
// also works out the vertex count, which is not copied above.
GridMesh::GridMesh(const GridMesh &other)
    : m_columns(other.m_columns), m_rows(other.m_rows), m_picture(other.m_picture),
      m_reverse(other.m_reverse), m_pointsX(other.m_pointsX), m_pointsY(other.m_pointsY),
      m_levels(other.m_levels), m_factor(other.m_factor), m_fineX(other.m_fineX),
      m_fineY(other.m_fineY), m_stripLength(other.m_stripLength), m_alpha(other.m_alpha) {
  // A mesh that was never sized has nothing to copy.
  if (other.m_points)
    setSize(m_columns, m_rows);
}

GridMesh::~GridMesh() { freeArrays(); }

void GridMesh::freeArrays() {
  delete[] m_points;
  m_points = nullptr;
  delete[] m_finePoints;
  m_finePoints = nullptr;
  delete m_vertexList;
  m_vertexList = nullptr;
}

void GridMesh::setPicture(const NamedCell *cell) {
  m_picture = cell;
  updateTextureCoordinates();
}

void GridMesh::setSize(int columns, int rows) {
  freeArrays();
  m_columns = columns < 1 ? 1 : columns;
  m_rows = rows < 1 ? 1 : rows;
  m_vertexList = createKVertexList();
  m_pointsX = m_columns + 1;
  m_pointsY = m_rows + 1;
  m_fineX = m_factor * m_columns + 1;
  m_fineY = m_factor * m_rows + 1;
  m_stripLength = 2 * m_fineX;
  // One band of 2 * m_fineX vertices per row of fine cells: a 2 x 2 grid at one level has 3 x 3
  // points and 2 * 6 = 12 vertices.
  m_vertexCount = (2 * m_fineY - 2) * m_fineX;

  // Every point starts at (0, 0).
  m_points = new float[2 * m_pointsX * m_pointsY]();
  if (m_levels > 1)
    m_finePoints = new float[2 * m_fineX * m_fineY]();

  if (m_vertexList)
    m_vertexList->resize(m_vertexCount);
  updateTextureCoordinates();
  updateVertices();
}

void GridMesh::setOffset(int column, int row, float x, float y) {
  if (!m_points || column < 0 || column >= m_pointsX || row < 0 || row >= m_pointsY)
    return;
  float *p = m_points + 2 * (column + row * m_pointsX);
  p[0] = x;
  p[1] = y;
}

// Even vertices lie on a band's upper row, odd ones on its lower row. In a 2 x 2 grid at one
// level, vertices 5 and 6 both give column 2, row 1: the repeated point leaves only empty
// triangles where the strip turns.
void GridMesh::vertexGridPosition(int i, int &column, int &row) const {
  int strip = i / m_stripLength;
  int k = i % m_stripLength;
  column = strip % 2 == 0 ? k / 2 : m_fineX - 1 - k / 2;
  row = i % 2 == 0 ? strip : strip + 1;
}

void GridMesh::updateTextureCoordinates() {
  if (!m_vertexList)
    return;
  KGraphic *graphic = nullptr;
  float x1 = 0.0f, y1 = 0.0f, x2 = 0.0f, y2 = 0.0f;
  if (m_picture && m_picture->map) {
    m_picture->select();
    ImageMap *map = m_picture->map;
    graphic = map->peekGraphic();
    const ImageMapCell &cell = map->getCell(map->getCurrentCellIndex());
    x1 = (float)cell.x1;
    y1 = (float)cell.y1;
    x2 = (float)cell.x2;
    y2 = (float)cell.y2;
  }
  // Null while the atlas has no picture; draw then finds a different one and writes the
  // coordinates.
  m_texCoordPicture = graphic;
  const float across = (float)(m_factor * m_columns);
  const float down = (float)(m_factor * m_rows);
  for (int i = 0; i < m_vertexCount; i++) {
    if (graphic) {
      int column, row;
      vertexGridPosition(i, column, row);
      // With 6 fine columns and a cell from x 10 to 70, column 3 gets 3 / 6 * 60 + 10 = 40.
      float u = (float)column / across * (x2 - x1) + x1;
      float v = (float)row / down * (y2 - y1) + y1;
      m_vertexList->setTexCoord(i, graphic, u, v);
    }
    m_vertexList->setColor(i, 1.0f, 1.0f, 1.0f, m_alpha);
  }
}

void GridMesh::updateVertices() {
  if (!m_points || !m_vertexList)
    return;
  int column, row;
  if (m_levels <= 1) {
    for (int i = 0; i < m_vertexCount; i++) {
      // Texture coordinates are not reversed with the positions: in a 2 x 2 grid vertex 0,
      // textured with the top-left corner, takes the point at column 0, row 2.
      vertexGridPosition(m_reverse ? m_vertexCount - 1 - i : i, column, row);
      const float *p = m_points + 2 * (column + row * m_pointsX);
      m_vertexList->setPosition(i, p[0], p[1]);
    }
    return;
  }

  for (int r = 0; r < m_pointsY; r++)
    for (int c = 0; c < m_pointsX; c++) {
      const float *p = m_points + 2 * (c + r * m_pointsX);
      float *f = m_finePoints + 2 * (c * m_factor + r * m_factor * m_fineX);
      f[0] = p[0];
      f[1] = p[1];
    }
  // Coarse to fine, since each pass reads points the one before wrote: factor 4 runs with half 2,
  // then 1.
  for (int half = m_factor / 2; half >= 1; half /= 2)
    subdivide(half);
  for (int i = 0; i < m_vertexCount; i++) {
    vertexGridPosition(i, column, row);
    const float *f = m_finePoints + 2 * (column + row * m_fineX);
    m_vertexList->setPosition(i, f[0], f[1]);
  }
}

// Writes only edge midpoints and centres, so the corners it reads stay as they are. An edge shared
// by two squares is worked out twice with the same result.
void GridMesh::subdivide(int half) {
  const int side = 2 * half;
  const int across = (m_fineX - 1) / side;
  const int down = (m_fineY - 1) / side;
  auto at = [this](int x, int y) { return m_finePoints + 2 * (x + y * m_fineX); };
  for (int cy = 0; cy < down; cy++)
    for (int cx = 0; cx < across; cx++) {
      int x0 = cx * side, y0 = cy * side;
      const float *tl = at(x0, y0), *tr = at(x0 + side, y0);
      const float *bl = at(x0, y0 + side), *br = at(x0 + side, y0 + side);
      for (int k = 0; k < 2; k++) {
        at(x0 + half, y0)[k] = (tl[k] + tr[k]) / 2.0f;
        at(x0, y0 + half)[k] = (tl[k] + bl[k]) / 2.0f;
        at(x0 + side, y0 + half)[k] = (tr[k] + br[k]) / 2.0f;
        at(x0 + half, y0 + side)[k] = (bl[k] + br[k]) / 2.0f;
        at(x0 + half, y0 + half)[k] = (tl[k] + tr[k] + bl[k] + br[k]) / 4.0f;
      }
    }
}

void GridMesh::draw(const Matrix &matrix, float alpha) {
  if (!m_vertexList)
    return;
  if (alpha != m_alpha) {
    for (int i = 0; i < m_vertexCount; i++)
      m_vertexList->setColor(i, 1.0f, 1.0f, 1.0f, alpha);
    // Stored before updateTextureCoordinates can run below, which writes this alpha into the
    // colours too.
    m_alpha = alpha;
  }
  if (!m_picture || !m_picture->map)
    return;
  m_picture->select();
  ImageMap *map = m_picture->map;
  // An atlas without a drawable picture has no texture to map the strip on.
  if (!map->isDrawable())
    return;
  // The coordinates are in the picture's own units: written before the atlas
  // loaded, or for a picture since reloaded, they are written again.
  if (map->getGraphic() != m_texCoordPicture)
    updateTextureCoordinates();
  map->getGraphic()->drawVertexList(m_vertexList, (float)matrix.a, (float)matrix.b,
                                    (float)matrix.tx, (float)matrix.c, (float)matrix.d,
                                    (float)matrix.ty);
}
