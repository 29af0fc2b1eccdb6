#pragma once

class KGraphic;
class KVertexList;
class Matrix;
class NamedCell;

// One atlas picture drawn as a deformable grid: the picture is cut into
// columns x rows cells whose corner points the owner moves every frame, and
// the grid is drawn as one triangle strip. With levels above 1 every cell
// is refined into 2^(levels - 1) sub-cells each way, their points
// interpolated from the corners.
//
// The owner's frame: setOffset for every point, updateVertices, draw.
class GridMesh {
public:
  // Levels above kMaxLevels are taken as kMaxLevels.
  explicit GridMesh(int levels);
  // Same grid and picture; every point starts at (0, 0).
  GridMesh(const GridMesh &other);
  GridMesh &operator=(const GridMesh &) = delete;
  ~GridMesh();

  void setPicture(const NamedCell *cell);
  // Makes the arrays and the vertex list. Columns and rows below 1 are
  // taken as 1: the texture coordinates divide by them.
  void setSize(int columns, int rows);
  // A point's position relative to the mesh's origin. A column or row
  // outside the grid is ignored.
  void setOffset(int column, int row, float x, float y);
  void updateTextureCoordinates();
  void updateVertices();
  // The matrix places the mesh; the window transform applies on top.
  // Nothing is drawn while the picture's atlas cannot draw.
  void draw(const Matrix &matrix, float alpha);

  // The vertices take their positions in reverse order (levels 1 only).
  void setReverse(bool reverse) { m_reverse = reverse; }
  bool isReverse() const { return m_reverse; }

  int getColumns() const { return m_columns; }
  int getRows() const { return m_rows; }
  int getLevels() const { return m_levels; }
  int getFactor() const { return m_factor; }
  int getFineX() const { return m_fineX; }
  int getFineY() const { return m_fineY; }
  int getVertexCount() const { return m_vertexCount; }
  float getAlpha() const { return m_alpha; }
  KVertexList *getVertexList() const { return m_vertexList; }

  // Grid column and row of strip vertex i: the strip runs back and forth.
  void vertexGridPosition(int i, int &column, int &row) const;

  static const int kMaxLevels = 8;

private:
  void subdivide(int half);
  void freeArrays();

  int m_columns = 0;
  int m_rows = 0;
  const NamedCell *m_picture = nullptr;
  // The atlas picture the texture coordinates were written for.
  KGraphic *m_texCoordPicture = nullptr;
  bool m_reverse = false;
  float *m_points = nullptr;     // x, y per grid point, row by row
  float *m_finePoints = nullptr; // x, y per fine point, row by row; levels above 1
  KVertexList *m_vertexList = nullptr;
  int m_pointsX = 0;
  int m_pointsY = 0;
  int m_vertexCount = 0;
  int m_levels;
  int m_factor;
  int m_fineX = 0;
  int m_fineY = 0;
  int m_stripLength = 0;
  float m_alpha = 1.0f;
};
