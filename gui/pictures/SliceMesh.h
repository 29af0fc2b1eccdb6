#pragma once

#include "pictures/SliceCache.h"

class KGraphic;
class KVertexList;
class NamedCell;

// What the sliced pictures share: an atlas cell drawn as one textured vertex
// strip at a translation, with one colour for every vertex. Colours are
// rewritten only when they change, texture coordinates only when the atlas
// picture itself changes.
class SliceMesh {
public:
  explicit SliceMesh(int vertexCount) : m_vertexCount(vertexCount) {}
  virtual ~SliceMesh();
  SliceMesh(const SliceMesh &) = delete;
  SliceMesh &operator=(const SliceMesh &) = delete;

  void setColour(float r, float g, float b, float a);
  void draw();
  void drawWithAlpha(float alpha);
  KVertexList *getVertexList() const { return m_vertexList; }

protected:
  // The steps of a build every slice shares: the vertex list, the cell's
  // size, texture coordinates and colours. False without a game window.
  bool startBuild();
  virtual void writeTexCoords(KGraphic *picture) = 0;
  void writeColours();

  const int m_vertexCount;
  NamedCell *m_picture = nullptr;
  KVertexList *m_vertexList = nullptr;
  int m_cellWidth = 3, m_cellHeight = 3;
  float m_r = 1.0f, m_g = 1.0f, m_b = 1.0f, m_a = 1.0f;
  float m_x = 0.0f, m_y = 0.0f;
  KGraphic *m_texCoordPicture = nullptr;
  // The drawn slices, copied in software instead of blended anew.
  SliceCache m_cache;
};
