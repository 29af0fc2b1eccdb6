#include "KTextureWrap.h"

#include "KSoftTriangles.h"

#include <algorithm>
#include <cmath>

namespace {

struct WrapVertex {
  float x, y, r, g, b, a, u, v;
};

// A triangle clipped by four lines has at most 7 corners.
const int MAX_POLY = 12;
// Tiling a triangle more often than this is not drawn tile by tile; it gets
// the edge texels instead, so hostile coordinates cost bounded work.
const double MAX_PIECES = 16384.0;
// Coordinates this close to a whole number count as on it.
const float EDGE_EPS = 1e-4f;

template <class T> const T *at(const T *base, int stride, int i) {
  return (const T *)((const char *)base + (size_t)i * stride);
}

float coord(const WrapVertex &w, int axis) { return axis == 0 ? w.u : w.v; }

// Sutherland-Hodgman against one line u = bound or v = bound.
int clip(const WrapVertex *in, int n, WrapVertex *out, int axis, float bound, bool keepAbove) {
  int m = 0;
  for (int i = 0; i < n; i++) {
    const WrapVertex &p = in[i], &q = in[(i + 1) % n];
    float dp = coord(p, axis) - bound, dq = coord(q, axis) - bound;
    if (!keepAbove) {
      dp = -dp;
      dq = -dq;
    }
    if (dp >= 0)
      out[m++] = p;
    if ((dp >= 0) != (dq >= 0)) {
      float t = dp / (dp - dq);
      WrapVertex &o = out[m++];
      o.x = p.x + (q.x - p.x) * t;
      o.y = p.y + (q.y - p.y) * t;
      o.r = p.r + (q.r - p.r) * t;
      o.g = p.g + (q.g - p.g) * t;
      o.b = p.b + (q.b - p.b) * t;
      o.a = p.a + (q.a - p.a) * t;
      o.u = p.u + (q.u - p.u) * t;
      o.v = p.v + (q.v - p.v) * t;
      // Land exactly on the line so neighbouring pieces meet without a gap.
      (axis == 0 ? o.u : o.v) = bound;
    }
    if (m > MAX_POLY - 2)
      break;
  }
  return m;
}

// The whole-number lines strictly inside [lo, hi] along which a polygon is cut:
// every integer for repeat, only 0 and 1 for clamp. first/count describe
// them as first, first + 1, ... (clamp: count <= 2, first 0 or 1).
void cutLines(float lo, float hi, bool repeat, double &first, double &count) {
  double a = std::floor((double)lo + EDGE_EPS) + 1.0;
  double b = std::ceil((double)hi - EDGE_EPS) - 1.0;
  if (!repeat) {
    a = std::max(a, 0.0);
    b = std::min(b, 1.0);
  }
  first = a;
  count = b >= a ? b - a + 1.0 : 0.0;
}

float clamp01(float f) { return f < 0.0f ? 0.0f : (f > 1.0f ? 1.0f : f); }

Uint8 toByte(float f) {
  f = f < 0.0f ? 0.0f : (f > 255.0f ? 255.0f : f);
  return (Uint8)(f + 0.5f);
}

// Where a clamped piece lies outside the texture it shows the edge texels:
// every corner samples the edge texel's centre (half a texel in from the edge).
float clampedCoord(float c, float mean, float halfTexel) {
  if (mean < 0.0f)
    return halfTexel;
  if (mean > 1.0f)
    return 1.0f - halfTexel;
  return clamp01(c);
}

void emit(const WrapVertex *poly, int n, float offU, float offV, bool repeat, float halfU,
          float halfV, std::vector<SDL_Vertex> &out) {
  SDL_Vertex sv[MAX_POLY];
  float meanU = 0.0f, meanV = 0.0f;
  for (int i = 0; i < n; i++) {
    meanU += poly[i].u / n;
    meanV += poly[i].v / n;
  }
  for (int i = 0; i < n; i++) {
    const WrapVertex &w = poly[i];
    sv[i].position.x = w.x;
    sv[i].position.y = w.y;
    sv[i].color.r = toByte(w.r);
    sv[i].color.g = toByte(w.g);
    sv[i].color.b = toByte(w.b);
    sv[i].color.a = toByte(w.a);
    sv[i].tex_coord.x = repeat ? clamp01(w.u - offU) : clampedCoord(w.u, meanU, halfU);
    sv[i].tex_coord.y = repeat ? clamp01(w.v - offV) : clampedCoord(w.v, meanV, halfV);
  }
  for (int i = 1; i + 1 < n; i++) {
    out.push_back(sv[0]);
    out.push_back(sv[i]);
    out.push_back(sv[i + 1]);
  }
}

void range(const WrapVertex *poly, int n, int axis, float &lo, float &hi) {
  lo = hi = coord(poly[0], axis);
  for (int i = 1; i < n; i++) {
    lo = std::min(lo, coord(poly[i], axis));
    hi = std::max(hi, coord(poly[i], axis));
  }
}

// Cuts poly along one axis; for each piece calls next(piece, n, offset).
template <class F> void cutAxis(const WrapVertex *poly, int n, int axis, bool repeat, F next) {
  float lo, hi;
  range(poly, n, axis, lo, hi);
  double first, count;
  cutLines(lo, hi, repeat, first, count);
  WrapVertex a[MAX_POLY], b[MAX_POLY];
  for (double j = 0; j <= count; j += 1.0) {
    bool hasLower = j > 0, hasUpper = j < count;
    float lower = (float)(first + j - 1.0), upper = (float)(first + j);
    const WrapVertex *src = poly;
    int m = n;
    if (hasLower) {
      m = clip(src, m, a, axis, lower, true);
      src = a;
    }
    if (hasUpper && m >= 3) {
      m = clip(src, m, b, axis, upper, false);
      src = b;
    }
    if (m < 3)
      continue;
    float offset = hasLower ? lower : (hasUpper ? upper - 1.0f : std::floor(lo + EDGE_EPS));
    next(src, m, offset);
  }
}

} // namespace

bool KTextureWrap::inRange(const float *uv, int uvStride, int vertexCount, const int *indices,
                           int indexCount) {
  int n = indices ? indexCount : vertexCount;
  for (int k = 0; k < n; k++) {
    int i = indices ? indices[k] : k;
    if (i < 0 || i >= vertexCount)
      continue;
    const float *t = at(uv, uvStride, i);
    if (!(t[0] >= 0.0f && t[0] <= 1.0f && t[1] >= 0.0f && t[1] <= 1.0f))
      return false;
  }
  return true;
}

void KTextureWrap::split(const float *xy, int xyStride, const SDL_Color *colours,
                         int colourStride, const float *uv, int uvStride, int vertexCount,
                         const int *indices, int indexCount, bool repeat,
                         std::vector<SDL_Vertex> &out, int textureWidth, int textureHeight) {
  float halfU = textureWidth > 0 ? 0.5f / textureWidth : 0.0f;
  float halfV = textureHeight > 0 ? 0.5f / textureHeight : 0.0f;
  int triangles = (indices ? indexCount : vertexCount) / 3;
  for (int t = 0; t < triangles; t++) {
    WrapVertex tri[3];
    bool ok = true;
    for (int k = 0; k < 3 && ok; k++) {
      int i = indices ? indices[3 * t + k] : 3 * t + k;
      if (i < 0 || i >= vertexCount) {
        ok = false;
        break;
      }
      const float *p = at(xy, xyStride, i);
      const float *q = at(uv, uvStride, i);
      const SDL_Color *c = at(colours, colourStride, i);
      tri[k] = {p[0], p[1], (float)c->r, (float)c->g, (float)c->b, (float)c->a, q[0], q[1]};
      ok = std::isfinite(p[0]) && std::isfinite(p[1]) && std::isfinite(q[0]) &&
           std::isfinite(q[1]);
    }
    if (!ok)
      continue;
    bool tile = repeat;
    if (tile) {
      float ulo, uhi, vlo, vhi;
      range(tri, 3, 0, ulo, uhi);
      range(tri, 3, 1, vlo, vhi);
      double f, cu, cv;
      cutLines(ulo, uhi, true, f, cu);
      cutLines(vlo, vhi, true, f, cv);
      tile = (cu + 1.0) * (cv + 1.0) <= MAX_PIECES;
    }
    cutAxis(tri, 3, 0, tile, [&](const WrapVertex *piece, int n, float offU) {
      cutAxis(piece, n, 1, tile, [&](const WrapVertex *cell, int m, float offV) {
        emit(cell, m, offU, offV, tile, halfU, halfV, out);
      });
    });
  }
}

namespace {

bool isSoftware(SDL_Renderer *renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

// SDL's software renderer draws two consecutive triangles that make an
// axis-aligned rectangle on screen as one rectangle copy. The copy is exact and
// fast when the pair is split along the screen's top-left to bottom-right
// diagonal and the texture runs along the screen axes, but it cannot turn the
// texture: a quarter-turned picture comes out mirrored. Pairs like that are
// sent in separate calls, which SDL draws as true triangles.
bool textureFollowsAxes(const SDL_Vertex *v, int n) {
  for (int i = 0; i < n; i++)
    for (int j = i + 1; j < n; j++) {
      if (v[i].position.x == v[j].position.x && v[i].tex_coord.x != v[j].tex_coord.x)
        return false;
      if (v[i].position.y == v[j].position.y && v[i].tex_coord.y != v[j].tex_coord.y)
        return false;
    }
  return true;
}

bool looksLikeRectangle(const SDL_Vertex *v) {
  float xs[2], ys[2];
  int nx = 0, ny = 0;
  for (int i = 0; i < 6; i++) {
    float x = v[i].position.x, y = v[i].position.y;
    if (!(nx > 0 && xs[0] == x) && !(nx > 1 && xs[1] == x)) {
      if (nx == 2)
        return false;
      xs[nx++] = x;
    }
    if (!(ny > 0 && ys[0] == y) && !(ny > 1 && ys[1] == y)) {
      if (ny == 2)
        return false;
      ys[ny++] = y;
    }
  }
  return true;
}

// A lone rectangle may be copied. In a longer list every rectangle is drawn
// as triangles: the copy rounds its corners and source texels its own way, so
// copied pieces would not meet the triangles beside them (seams in sliced
// pictures, stray texel columns at fractional cuts).
int submitSoftware(SDL_Renderer *renderer, SDL_Texture *texture, const SDL_Vertex *v, int n) {
  // Main thread only, as the caller's scratch.
  static std::vector<SDL_Vertex> safe;
  safe.clear();
  bool lone = n == 6;
  // A lone upright rectangle is copied, which takes any size. The pieces of
  // a cut are drawn as triangles: they sample as triangles do.
  if (!(lone && looksLikeRectangle(v) && textureFollowsAxes(v, 6))) {
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    if (KSoftTriangles::makeSafe(v, n, w, h, KSoftTriangles::targetOf(renderer), safe)) {
      v = safe.data();
      n = (int)safe.size();
      lone = false;
      if (n < 3)
        return 0;
    }
  }
  int result = 0, start = 0;
  for (int t = 3; t + 3 <= n; t += 3)
    if (looksLikeRectangle(v + t - 3) && (!lone || !textureFollowsAxes(v + t - 3, 6))) {
      result |= SDL_RenderGeometry(renderer, texture, v + start, t - start, nullptr, 0);
      start = t;
    }
  result |= SDL_RenderGeometry(renderer, texture, v + start, n - start, nullptr, 0);
  return result;
}

// An axis-aligned quad of four corners, split along the screen's top-left to
// bottom-right diagonal so the software renderer copies it exactly.
bool reorderQuad(const SDL_Vertex *v, SDL_Vertex *out) {
  float minX = v[0].position.x, maxX = minX, minY = v[0].position.y, maxY = minY;
  for (int i = 1; i < 6; i++) {
    minX = std::min(minX, v[i].position.x);
    maxX = std::max(maxX, v[i].position.x);
    minY = std::min(minY, v[i].position.y);
    maxY = std::max(maxY, v[i].position.y);
  }
  if (!(minX < maxX) || !(minY < maxY) || !looksLikeRectangle(v) || !textureFollowsAxes(v, 6))
    return false;
  const SDL_Vertex *corner[4] = {nullptr, nullptr, nullptr, nullptr}; // TL, TR, BL, BR
  int mask[2] = {0, 0};
  for (int i = 0; i < 6; i++) {
    int slot = (v[i].position.y == maxY ? 2 : 0) + (v[i].position.x == maxX ? 1 : 0);
    corner[slot] = &v[i];
    mask[i / 3] |= 1 << slot;
  }
  // Both triangles whole and sharing a diagonal (TL and BR, or TR and BL),
  // so together they cover the rectangle exactly once.
  int shared = mask[0] & mask[1];
  if (mask[0] == 0 || mask[1] == 0 || (mask[0] | mask[1]) != 15 || (shared != 9 && shared != 6))
    return false;
  for (int t = 0; t < 2; t++)
    if (mask[t] != 7 && mask[t] != 11 && mask[t] != 13 && mask[t] != 14)
      return false;
  const int order[6] = {0, 1, 3, 0, 3, 2};
  for (int k = 0; k < 6; k++)
    out[k] = *corner[order[k]];
  return true;
}

} // namespace

int KTextureWrap::render(SDL_Renderer *renderer, SDL_Texture *texture, const float *xy,
                         int xyStride, const SDL_Color *colours, int colourStride, const float *uv,
                         int uvStride, int vertexCount, const int *indices, int indexCount,
                         bool repeat) {
  int n = indices ? indexCount : vertexCount;
  if (!renderer || vertexCount < 3 || n < 3)
    return 0;
  if (!texture)
    return SDL_RenderGeometryRaw(renderer, nullptr, xy, xyStride, colours, colourStride, nullptr,
                                 0, vertexCount, indices, indices ? indexCount : 0,
                                 indices ? 4 : 0);
  bool software = isSoftware(renderer);
  // Main thread only: one scratch buffer keeps steady-state drawing allocation-free.
  static std::vector<SDL_Vertex> scratch;
  scratch.clear();
  if (!inRange(uv, uvStride, vertexCount, indices, indexCount)) {
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    split(xy, xyStride, colours, colourStride, uv, uvStride, vertexCount, indices, indexCount,
          repeat, scratch, w, h);
  } else if (!software) {
    return SDL_RenderGeometryRaw(renderer, texture, xy, xyStride, colours, colourStride, uv,
                                 uvStride, vertexCount, indices, indices ? indexCount : 0,
                                 indices ? 4 : 0);
  } else {
    for (int k = 0; k < n; k++) {
      int i = indices ? indices[k] : k;
      if (i < 0 || i >= vertexCount)
        return SDL_SetError("Values of 'indices' out of bounds");
      SDL_Vertex v;
      const float *p = at(xy, xyStride, i), *t = at(uv, uvStride, i);
      v.position = {p[0], p[1]};
      v.color = *at(colours, colourStride, i);
      v.tex_coord = {t[0], t[1]};
      scratch.push_back(v);
    }
    SDL_Vertex quad[6];
    if (scratch.size() == 6 && reorderQuad(scratch.data(), quad))
      std::copy(quad, quad + 6, scratch.begin());
  }
  int count = (int)scratch.size() / 3 * 3;
  if (count < 3)
    return 0;
  if (software)
    return submitSoftware(renderer, texture, scratch.data(), count);
  return SDL_RenderGeometry(renderer, texture, scratch.data(), count, nullptr, 0);
}
