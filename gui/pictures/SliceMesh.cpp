/*
 * Holds the build and draw steps common to the sliced pictures, with the texture layout left to
 * the subclass through writeTexCoords. startBuild makes the vertex list that draw needs; the
 * subclass then writes the positions. The vertex list is owned here, the atlas cell is not.
 */
#include "pictures/SliceMesh.h"

#include "atlas/ImageMap.h"
#include "KEngine.h"
#include "KGraphicSDL.h"
#include "KVertexList.h"
#include "maths/Matrix.h"
#include "atlas/NamedCell.h"

SliceMesh::~SliceMesh() { delete m_vertexList; }

bool SliceMesh::startBuild() {
  if (!m_vertexList)
    m_vertexList = createKVertexList();
  if (!m_vertexList)
    return false;
  m_vertexList->resize(m_vertexCount);
  ImageMap *map = m_picture ? m_picture->map : nullptr;
  if (m_picture)
    m_picture->select();
  // Without an atlas a default cell supplies the size; the reference keeps that temporary alive to
  // the end of the method.
  const ImageMapCell &cell = map ? map->getCell(m_picture->index) : ImageMapCell();
  m_cellWidth = cell.width;
  m_cellHeight = cell.height;
  writeTexCoords(map ? map->peekGraphic() : nullptr);
  writeColours();
  return true;
}

void SliceMesh::writeColours() {
  for (int i = 0; i < m_vertexCount; i++)
    m_vertexList->setColor(i, m_r, m_g, m_b, m_a);
}

void SliceMesh::setColour(float r, float g, float b, float a) {
  if (r == m_r && g == m_g && b == m_b && a == m_a)
    return;
  m_r = r;
  m_g = g;
  m_b = b;
  m_a = a;
  if (m_vertexList)
    writeColours();
}

void SliceMesh::draw() {
  if (!m_picture || !m_picture->map || !m_vertexList)
    return;
  ImageMap *map = m_picture->map;
  m_picture->select();
  if (!map->isDrawable())
    return;
  KGraphicSDL *picture = map->getGraphic();
  // Must come before the cache is tried, which compares the list's texture coordinates with those
  // it drew.
  if (picture != m_texCoordPicture)
    writeTexCoords(picture);
  if (SliceCache::applies() && m_cache.draw(picture, m_vertexList, m_x, m_y))
    return;
  Matrix m;
  m.setTranslation(m_x, m_y);
  picture->drawVertexList(m_vertexList, (float)m.a, (float)m.b, (float)m.tx, (float)m.c, (float)m.d,
                          (float)m.ty);
}

// The alpha stays in the mesh's colour, so a later plain draw uses it too.
void SliceMesh::drawWithAlpha(float alpha) {
  if (alpha != m_a) {
    m_a = alpha;
    if (m_vertexList)
      writeColours();
  }
  draw();
}
