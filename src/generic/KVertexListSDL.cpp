#include "KVertexListSDL.h"

#include <climits>

#include "KEngine.h"
#include "KGraphic.h"

KVertexListSDL::KVertexListSDL() {}

KVertexListSDL::~KVertexListSDL() {}

void KVertexListSDL::resize(int n) {
  // Above INT_MAX / 3 the index count itself would overflow.
  if (n < 2 || n > INT_MAX / 3) {
    logMessage("KVertexListSDL::resize: vertex count %d refused", n);
    return;
  }
  if (m_capacity >= n) {
    // The index table built for the larger capacity begins with the same entries.
    m_count = n;
    m_indexCount = 3 * n - 6;
    return;
  }
  // Cleared so a vertex the caller never set draws as nothing rather than garbage.
  m_positions.reset(new float[2 * (size_t)n]());
  m_alphas.reset(new float[n]());
  m_screenPositions.reset(new float[2 * (size_t)n]());
  m_colours.reset(new unsigned char[4 * (size_t)n]());
  m_texCoords.reset(new float[2 * (size_t)n]());
  m_indices.reset(new int32_t[3 * (size_t)n - 6]);
  m_capacity = m_count = n;
  m_indexCount = 3 * n - 6;
  // Strip to triangle list, keeping the strip's winding on odd triangles.
  for (int k = 0; k + 2 < n; k++) {
    int32_t *t = &m_indices[3 * (size_t)k];
    t[0] = k;
    t[1] = (k & 1) ? k + 2 : k + 1;
    t[2] = (k & 1) ? k + 1 : k + 2;
  }
}

void KVertexListSDL::setPosition(int i, float x, float y) {
  if (!valid(i))
    return;
  m_positions[2 * i] = x;
  m_positions[2 * i + 1] = y;
}

void KVertexListSDL::setColor(int i, float r, float g, float b, float a) {
  if (!valid(i))
    return;
  unsigned char *c = &m_colours[4 * i];
  c[0] = kColourToByte(r);
  c[1] = kColourToByte(g);
  c[2] = kColourToByte(b);
  c[3] = kColourToByte(a);
  m_alphas[i] = a < 0.0f ? 0.0f : (a > 1.0f ? 1.0f : a);
}

void KVertexListSDL::setTexCoord(int i, KGraphic *picture, float u, float v) {
  if (!valid(i) || !picture)
    return;
  float w = picture->getWidth(), h = picture->getHeight();
  // A picture without size has no texture to map into.
  m_texCoords[2 * i] = w > 0.0f ? u / w : 0.0f;
  m_texCoords[2 * i + 1] = h > 0.0f ? v / h : 0.0f;
}
