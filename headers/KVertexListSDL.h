#pragma once

#include <cstdint>
#include <memory>

#include "KVertexList.h"

// The engine's vertex list. The arrays are allocated only when the list
// grows, so it can be refilled every frame without allocation.
class KVertexListSDL : public KVertexList {
public:
  KVertexListSDL();
  ~KVertexListSDL() override;

  // Counts below 2 are refused with a log line; the list stays as it was.
  void resize(int count) override;
  // Setters ignore an index outside 0..count - 1.
  void setPosition(int i, float x, float y) override;
  void setColor(int i, float r, float g, float b, float a) override;
  void setTexCoord(int i, KGraphic *picture, float u, float v) override;
  int getCount() override { return m_count; }

  // Read and written by the picture drawing.
  const float *getPositions() const { return m_positions.get(); }
  const float *getAlphas() const { return m_alphas.get(); }
  float *getScreenPositions() { return m_screenPositions.get(); }
  const unsigned char *getColours() const { return m_colours.get(); }
  const float *getTexCoords() const { return m_texCoords.get(); }
  const int32_t *getIndices() const { return m_indices.get(); }
  int getIndexCount() const { return m_indexCount; }
  int getCapacity() const { return m_capacity; }

private:
  bool valid(int i) const { return i >= 0 && i < m_count; }

  std::unique_ptr<float[]> m_positions;       // x, y per vertex
  std::unique_ptr<float[]> m_alphas;          // one per vertex
  std::unique_ptr<float[]> m_screenPositions; // x, y per vertex
  std::unique_ptr<unsigned char[]> m_colours; // r, g, b, a bytes per vertex
  std::unique_ptr<float[]> m_texCoords;       // u, v per vertex, 0..1 across the picture
  std::unique_ptr<int32_t[]> m_indices;       // three per triangle
  int32_t m_count = 0;
  int32_t m_indexCount = 0;
  int32_t m_capacity = 0;
};
