/*
 * Keeps a drawn mesh as a picture and copies that picture while nothing about the mesh has
 * changed. draw splits the position into whole pixels, which only move the copy, and a fraction,
 * which is part of what matches compares. On a mismatch it measures the mesh, redraws the cache
 * and calls remember. A caller asks applies first, as draw does not check the window itself.
 */
#include "pictures/SliceCache.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "KEngine.h"
#include "KGraphicSDL.h"
#include "KVertexListSDL.h"
#include "KWindowSDL.h"

SliceCache::~SliceCache() { delete m_cache; }

bool SliceCache::applies() {
  KWindowSDL *window = KWindowSDL::getGraphicsWindow();
  if (!window || !window->isSoftwareRenderer() || !window->getRenderer())
    return false;
  const KAffine2D &t = window->getCurrentTransform();
  if (t.a != 1.0f || t.b != 0.0f || t.c != 0.0f || t.d != 1.0f || t.tx != 0.0f || t.ty != 0.0f)
    return false;
  // Onto the screen only, whose alpha never shows: SDL's blended copy
  // rounds a target's alpha a little apart from its triangles.
  if (SDL_GetRenderTarget(window->getRenderer()))
    return false;
  float sx = 1.0f, sy = 1.0f;
  SDL_RenderGetScale(window->getRenderer(), &sx, &sy);
  return sx == 1.0f && sy == 1.0f;
}

// The counts are compared before the contents, because std::equal reads as many values from the
// list as were remembered. The texture is compared besides the picture, as one picture object can
// get a new texture.
bool SliceCache::matches(KGraphicSDL *picture, KVertexList *list, float fx, float fy) const {
  KVertexListSDL *vl = static_cast<KVertexListSDL *>(list);
  const int count = vl->getCount();
  return m_cache && picture == m_picture && picture->getTexture() == m_texture &&
         fx == m_fraction[0] && fy == m_fraction[1] && (size_t)count * 2 == m_positions.size() &&
         (size_t)vl->getIndexCount() == m_indices.size() &&
         std::equal(m_positions.begin(), m_positions.end(), vl->getPositions()) &&
         std::equal(m_texCoords.begin(), m_texCoords.end(), vl->getTexCoords()) &&
         std::equal(m_colours.begin(), m_colours.end(), vl->getColours()) &&
         std::equal(m_indices.begin(), m_indices.end(), vl->getIndices());
}

// Takes copies, not pointers: the mesh rewrites the same list in place, and a kept pointer would
// compare equal to itself after any change.
void SliceCache::remember(KGraphicSDL *picture, KVertexList *list, float fx, float fy) {
  KVertexListSDL *vl = static_cast<KVertexListSDL *>(list);
  const size_t count = (size_t)vl->getCount();
  m_picture = picture;
  m_texture = picture->getTexture();
  m_fraction[0] = fx;
  m_fraction[1] = fy;
  m_positions.assign(vl->getPositions(), vl->getPositions() + 2 * count);
  m_texCoords.assign(vl->getTexCoords(), vl->getTexCoords() + 2 * count);
  m_colours.assign(vl->getColours(), vl->getColours() + 4 * count);
  m_indices.assign(vl->getIndices(), vl->getIndices() + vl->getIndexCount());
}

bool SliceCache::draw(KGraphicSDL *picture, KVertexList *list, float x, float y) {
  KVertexListSDL *vl = static_cast<KVertexListSDL *>(list);
  if (!picture || !vl || !picture->getTexture() || vl->getCount() < 3 || vl->getIndexCount() < 3 ||
      picture->getBlendMode() != SDL_BLENDMODE_BLEND || picture->getTextureWrap() == 1 ||
      picture->isUniform() || !std::isfinite(x) || !std::isfinite(y) ||
      std::fabs(x) > 16384.0f || std::fabs(y) > 16384.0f)
    return false;
  // The mesh keeps the fraction of a pixel it sits at: the triangles cover
  // the same pixels inside the cache as on the target.
  const float ox = std::floor(x), oy = std::floor(y);
  // Rounding down keeps the fraction from going negative left of or above the origin: x = -2.25
  // splits into -3 and 0.75.
  const float fx = x - ox, fy = y - oy;
  if (!matches(picture, list, fx, fy)) {
    // The smallest and largest coordinates of the vertices give the box the cache must hold.
    const float *p = vl->getPositions();
    float lo[2] = {p[0], p[1]}, hi[2] = {p[0], p[1]};
    for (int i = 1; i < vl->getCount(); i++)
      for (int k = 0; k < 2; k++) {
        lo[k] = std::min(lo[k], p[2 * i + k]);
        hi[k] = std::max(hi[k], p[2 * i + k]);
      }
    if (!std::isfinite(lo[0]) || !std::isfinite(lo[1]) || !std::isfinite(hi[0]) ||
        !std::isfinite(hi[1]) || hi[0] - lo[0] > 8192.0f || hi[1] - lo[1] > 8192.0f)
      return false;
    // The box is widened to whole pixels, with one more column and row at the far side. A mesh
    // from 0 to 100 at fraction 0.25 gets left 0 and width 101 - 0 + 1 = 102.
    const int left = (int)std::floor(lo[0] + fx), top = (int)std::floor(lo[1] + fy);
    const int width = (int)std::ceil(hi[0] + fx) - left + 1;
    const int height = (int)std::ceil(hi[1] + fy) - top + 1;
    if (!m_cache)
      m_cache = static_cast<KGraphicSDL *>(createKGraphic());
    if (!m_cache)
      return false;
    if (width != m_size[0] || height != m_size[1]) {
      m_size[0] = m_size[1] = 0;
      if (!m_cache->makeRenderTarget(width, height))
        return false;
      // A render target copies over what lies under it; this one blends.
      SDL_SetTextureBlendMode(m_cache->getTexture(), SDL_BLENDMODE_BLEND);
      m_size[0] = width;
      m_size[1] = height;
    }
    m_origin[0] = left;
    m_origin[1] = top;
    // Back on the screen SDL gives the window its viewport and clip again.
    m_cache->beginRenderToTarget();
    m_cache->clearRenderTarget();
    // Shifts the box to the cache's corner. With x = 10.25 and a leftmost vertex at -3.5, left is
    // -4 and the shift 4.25, so the vertex lands at 0.75; the copy goes to 10 - 4 = 6, which puts
    // it at 6.75, the same as 10.25 - 3.5.
    picture->drawVertexListReplacing(list, fx - (float)left, fy - (float)top);
    m_cache->endRenderToTarget();
    remember(picture, list, fx, fy);
  }
  m_cache->blitRect(0.0f, 0.0f, (float)m_size[0], (float)m_size[1], (short)(ox + (float)m_origin[0]),
                    (short)(oy + (float)m_origin[1]));
  return true;
}
