/*
 * Builds a series of ever smaller copies of a picture as SDL textures and works out which one
 * suits a drawing. build halves the picture down to 1x1, each level made from the one before, and
 * stores the half-size copy first. minification measures how many texels fall on a target pixel,
 * and levelFor turns that into a level, where 0 means no reduction. The levels belong to one
 * renderer, remembered by number, and clear checks that it still exists before destroying them.
 */
#include "KMipChain.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "KWindowSDL.h"

const char *const KMipChain::HINT_NAME = "SDL_RENDER_FILTER_MIPMAP";

bool KMipChain::isHintOn() {
  const char *v = SDL_GetHint(HINT_NAME);
  return v && strcmp(v, "1") == 0;
}

void KMipChain::clear() {
  // SDL already freed the levels of a destroyed renderer.
  if (KWindowSDL::isRendererAlive(m_renderer))
    for (SDL_Texture *t : m_levels)
      SDL_DestroyTexture(t);
  m_levels.clear();
  m_renderer = 0;
}

void KMipChain::downsample(const unsigned char *src, int width, int height, int pitch,
                           unsigned char *dst, int dstWidth, int dstHeight) {
  // Each target pixel averages the source pixels it touches, with the start rounded down and the
  // end rounded up. From width 5 to 2 the spans are columns 0 to 2 and 2 to 4, so column 2 counts
  // in both.
  for (int y = 0; y < dstHeight; y++) {
    int y0 = (int)((long long)y * height / dstHeight);
    int y1 = (int)(((long long)(y + 1) * height + dstHeight - 1) / dstHeight);
    for (int x = 0; x < dstWidth; x++) {
      int x0 = (int)((long long)x * width / dstWidth);
      int x1 = (int)(((long long)(x + 1) * width + dstWidth - 1) / dstWidth);
      unsigned long sum[3] = {0, 0, 0}, weighted[3] = {0, 0, 0}, alpha = 0, n = 0;
      for (int sy = y0; sy < y1; sy++) {
        const unsigned char *p = src + (size_t)sy * pitch + (size_t)x0 * 4;
        for (int sx = x0; sx < x1; sx++, p += 4) {
          for (int k = 0; k < 3; k++) {
            sum[k] += p[k];
            // Colours are weighted by alpha so that invisible pixels do not tint the edges: an
            // opaque 200 beside a transparent 0 stays 200, with alpha 128. If the whole block is
            // transparent, the plain average is used. The added halves round to nearest.
            weighted[k] += (unsigned long)p[k] * p[3];
          }
          alpha += p[3];
          n++;
        }
      }
      unsigned char *o = dst + ((size_t)y * dstWidth + x) * 4;
      for (int k = 0; k < 3; k++)
        o[k] = (unsigned char)(alpha ? (weighted[k] + alpha / 2) / alpha : (sum[k] + n / 2) / n);
      o[3] = (unsigned char)((alpha + n / 2) / n);
    }
  }
}

bool KMipChain::build(SDL_Renderer *renderer, const unsigned char *pixels, int width, int height,
                      int pitch, SDL_Texture *base) {
  clear();
  if (!renderer || !pixels || width <= 0 || height <= 0)
    return false;
  // Stored before the first level is made, because clear looks at it when a later level fails.
  m_renderer = KWindowSDL::getRendererNumber(renderer);
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_ScaleMode scale = SDL_ScaleModeLinear;
  if (base) {
    SDL_GetTextureBlendMode(base, &blend);
    SDL_GetTextureScaleMode(base, &scale);
  }
  // The last row is copied without padding, as the source need not have bytes beyond its final
  // pixel.
  std::vector<unsigned char> prev(pixels, pixels + (size_t)pitch * (height - 1) + (size_t)width * 4);
  std::vector<unsigned char> next;
  int w = width, h = height, prevPitch = pitch;
  while (w > 1 || h > 1) {
    // Odd sizes round down and a side stops at 1: 5x3 gives 2x1, then 1x1. A 1x1 picture gets no
    // levels and still succeeds.
    int nw = w > 1 ? w / 2 : 1, nh = h > 1 ? h / 2 : 1;
    next.resize((size_t)nw * nh * 4);
    downsample(prev.data(), w, h, prevPitch, next.data(), nw, nh);
    // The surface borrows the memory of next, so it is freed before that vector is swapped or
    // resized.
    SDL_Surface *s = SDL_CreateRGBSurfaceWithFormatFrom(next.data(), nw, nh, 32, nw * 4,
                                                        SDL_PIXELFORMAT_ABGR8888);
    SDL_Texture *t = s ? SDL_CreateTextureFromSurface(renderer, s) : nullptr;
    if (s)
      SDL_FreeSurface(s);
    if (!t) {
      clear();
      return false;
    }
    SDL_SetTextureBlendMode(t, blend);
    SDL_SetTextureScaleMode(t, scale);
    m_levels.push_back(t);
    prev.swap(next);
    w = nw;
    h = nh;
    prevPitch = nw * 4;
  }
  return true;
}

void KMipChain::setBlendMode(SDL_BlendMode mode) {
  for (SDL_Texture *t : m_levels)
    SDL_SetTextureBlendMode(t, mode);
}

void KMipChain::setScaleMode(SDL_ScaleMode mode) {
  for (SDL_Texture *t : m_levels)
    SDL_SetTextureScaleMode(t, mode);
}

// Strides are in bytes. Triangles with an index out of range or with almost no area are left out,
// and 0 comes back when none remain.
float KMipChain::minification(const float *xy, int xyStride, const float *uv, int uvStride,
                              int vertexCount, const int *indices, int indexCount,
                              float texWidth, float texHeight) {
  double weightedSum = 0.0, areaSum = 0.0;
  int triangles = (indices ? indexCount : vertexCount) / 3;
  for (int t = 0; t < triangles; t++) {
    int id[3];
    bool ok = true;
    for (int k = 0; k < 3; k++) {
      id[k] = indices ? indices[3 * t + k] : 3 * t + k;
      ok = ok && id[k] >= 0 && id[k] < vertexCount;
    }
    if (!ok)
      continue;
    auto P = [&](int i) { return (const float *)((const char *)xy + (size_t)i * xyStride); };
    auto T = [&](int i) { return (const float *)((const char *)uv + (size_t)i * uvStride); };
    const float *p0 = P(id[0]), *p1 = P(id[1]), *p2 = P(id[2]);
    const float *t0 = T(id[0]), *t1 = T(id[1]), *t2 = T(id[2]);
    double e1x = p1[0] - p0[0], e1y = p1[1] - p0[1];
    double e2x = p2[0] - p0[0], e2y = p2[1] - p0[1];
    double det = e1x * e2y - e2x * e1y;
    if (!(std::fabs(det) > 1e-9))
      continue;
    double f1u = (t1[0] - t0[0]) * (double)texWidth, f1v = (t1[1] - t0[1]) * (double)texHeight;
    double f2u = (t2[0] - t0[0]) * (double)texWidth, f2v = (t2[1] - t0[1]) * (double)texHeight;
    // Texel change per target pixel along x and along y.
    double dudx = (f1u * e2y - f2u * e1y) / det, dvdx = (f1v * e2y - f2v * e1y) / det;
    double dudy = (f2u * e1x - f1u * e2x) / det, dvdy = (f2v * e1x - f1v * e2x) / det;
    // The steeper of the two directions decides. A 100x100 texture drawn on 50x50 pixels gives 2.
    double rho = std::max(std::sqrt(dudx * dudx + dvdx * dvdx), std::sqrt(dudy * dudy + dvdy * dvdy));
    if (!std::isfinite(rho))
      continue;
    // This is twice the area, but the factor cancels in the final division.
    double area = std::fabs(det);
    weightedSum += rho * area;
    areaSum += area;
  }
  return areaSum > 0.0 ? (float)(weightedSum / areaSum) : 0.0f;
}

int KMipChain::levelFor(float minification, int levelCount) {
  if (!(minification > 1.0f) || levelCount <= 0)
    return 0;
  // Rounds to the nearest power of two, switching near 1.41: 1.4 gives level 0, 1.5 gives 1 and 3
  // gives 2.
  int level = (int)std::floor(std::log2(minification) + 0.5f);
  return level < 0 ? 0 : (level > levelCount ? levelCount : level);
}
