#include "KSoftLayer.h"

#include <algorithm>
#include <cmath>

namespace {

// Cells this clear or clearer leave the window's pixels as they are.
const float CLEAR_COVER = 0.5f / 255.0f;
// Far bigger than any window: such corners are a fault, not a picture.
const float MAX_COORDINATE = 1e6f;

} // namespace

bool KSoftLayer::begin(SDL_Renderer *renderer, SDL_Window *window, int shrink) {
  m_renderer = nullptr;
  if (!renderer || !window || shrink < 1 || SDL_GetRenderTarget(renderer))
    return false;
  float sx = 1.0f, sy = 1.0f;
  SDL_RenderGetScale(renderer, &sx, &sy);
  if (sx != 1.0f || sy != 1.0f)
    return false;
  SDL_Surface *surface = SDL_GetWindowSurface(window);
  if (!surface || !surface->format || surface->format->BytesPerPixel != 4)
    return false;
  SDL_RenderGetViewport(renderer, &m_viewport);
  // What SDL would draw: the viewport, within the surface, within the clip.
  SDL_Rect area = {0, 0, m_viewport.w, m_viewport.h};
  const SDL_Rect inSurface = {-m_viewport.x, -m_viewport.y, surface->w, surface->h};
  if (!SDL_IntersectRect(&area, &inSurface, &area))
    return false;
  if (SDL_RenderIsClipEnabled(renderer)) {
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer, &clip);
    if (!SDL_IntersectRect(&area, &clip, &area))
      return false;
  }
  m_area = area;
  m_shrink = shrink;
  m_w = (area.w + shrink - 1) / shrink;
  m_h = (area.h + shrink - 1) / shrink;
  const size_t cells = (size_t)m_w * m_h * 4;
  if (m_cells.size() != cells)
    m_cells.assign(cells, 0.0f);
  m_x0 = m_y0 = 0;
  m_x1 = m_y1 = -1;
  m_renderer = renderer;
  m_window = window;
  return true;
}

void KSoftLayer::addQuad(const uint32_t *texels, int tw, int th, const float source[4],
                         const float xy[8], const unsigned char colour[4]) {
  if (!m_renderer || !texels || tw <= 0 || th <= 0 || colour[3] == 0)
    return;
  for (int k = 0; k < 8; k++)
    if (!(std::fabs(xy[k]) < MAX_COORDINATE))
      return;
  // Texels are taken from the source rectangle only, never its neighbours.
  const int box[4] = {std::max(0, (int)std::floor(std::min(source[0], source[2]))),
                      std::max(0, (int)std::floor(std::min(source[1], source[3]))),
                      std::min(tw - 1, (int)std::ceil(std::max(source[0], source[2])) - 1),
                      std::min(th - 1, (int)std::ceil(std::max(source[1], source[3])) - 1)};
  if (box[2] < box[0] || box[3] < box[1])
    return;
  const float f = 1.0f / (float)m_shrink;
  const float ox = (float)m_area.x, oy = (float)m_area.y;
  Corner c[4];
  const float u[4] = {source[0], source[2], source[2], source[0]};
  const float v[4] = {source[1], source[1], source[3], source[3]};
  for (int k = 0; k < 4; k++)
    c[k] = {(xy[2 * k] - ox) * f, (xy[2 * k + 1] - oy) * f, u[k], v[k]};
  // Modulated in whole steps, as SDL does: a faint copy keeps SDL's few
  // levels of alpha rather than growing brighter than SDL draws it.
  for (int i = 0; i < 256; i++) {
    m_alphaSteps[i] = (float)(i * colour[3] / 255) * (1.0f / 255.0f);
    for (int k = 0; k < 3; k++)
      m_tintSteps[k][i] = (float)(i * colour[k] / 255) * (1.0f / 255.0f);
  }
  // The triangles SDL makes of a quad: top-left, top-right, bottom-left and
  // top-right, bottom-right, bottom-left.
  addTriangle(texels, tw, box, c[0], c[1], c[3]);
  addTriangle(texels, tw, box, c[1], c[2], c[3]);
}

void KSoftLayer::addTriangle(const uint32_t *texels, int tw, const int box[4], Corner a, Corner b,
                             Corner c) {
  const double det = (double)(b.x - a.x) * (c.y - a.y) - (double)(c.x - a.x) * (b.y - a.y);
  if (!(std::fabs(det) > 1e-12))
    return;
  // The texel position is affine across the triangle.
  const double dudx = ((b.u - a.u) * (double)(c.y - a.y) - (c.u - a.u) * (double)(b.y - a.y)) / det;
  const double dudy = ((c.u - a.u) * (double)(b.x - a.x) - (b.u - a.u) * (double)(c.x - a.x)) / det;
  const double dvdx = ((b.v - a.v) * (double)(c.y - a.y) - (c.v - a.v) * (double)(b.y - a.y)) / det;
  const double dvdy = ((c.v - a.v) * (double)(b.x - a.x) - (b.v - a.v) * (double)(c.x - a.x)) / det;
  Corner p[3] = {a, b, c};
  std::sort(p, p + 3, [](const Corner &l, const Corner &r) {
    return l.y < r.y || (l.y == r.y && l.x < r.x);
  });
  // Cells whose centres lie inside, as SDL's fill takes pixels: top and left
  // edges in, bottom and right out, so two triangles sharing an edge meet.
  const int top = std::max(0, (int)std::ceil(p[0].y - 0.5f));
  const int bottom = std::min(m_h, (int)std::ceil(p[2].y - 0.5f));
  const auto edgeX = [](const Corner &from, const Corner &to, double y) {
    return from.x + (to.x - from.x) * ((y - from.y) / (to.y - from.y));
  };
  for (int y = top; y < bottom; y++) {
    const double centre = y + 0.5;
    const double x0 = edgeX(p[0], p[2], centre);
    const double x1 = centre < p[1].y ? edgeX(p[0], p[1], centre) : edgeX(p[1], p[2], centre);
    const int from = std::max(0, (int)std::ceil(std::min(x0, x1) - 0.5));
    const int to = std::min(m_w, (int)std::ceil(std::max(x0, x1) - 0.5));
    if (to <= from)
      continue;
    m_y0 = m_x1 < 0 ? y : std::min(m_y0, y);
    m_y1 = std::max(m_y1, y);
    m_x0 = m_x1 < 0 ? from : std::min(m_x0, from);
    m_x1 = std::max(m_x1, to - 1);
    // Texel coordinates at the cell centres, in picture texels. Below the
    // box both truncation and flooring land on its edge.
    const double cx = from + 0.5 - a.x, cy = centre - a.y;
    double u = a.u + dudx * cx + dudy * cy, v = a.v + dvdx * cx + dvdy * cy;
    float *cell = &m_cells[((size_t)y * m_w + from) * 4];
    for (int x = from; x < to; x++, cell += 4, u += dudx, v += dvdx) {
      const int tx = std::min(box[2], std::max(box[0], (int)u));
      const int ty = std::min(box[3], std::max(box[1], (int)v));
      const uint32_t t = texels[(size_t)ty * tw + tx];
      const float alpha = m_alphaSteps[t >> 24];
      if (alpha == 0.0f)
        continue;
      const float keep = 1.0f - alpha;
      cell[0] = m_tintSteps[0][t >> 16 & 255] * alpha + cell[0] * keep;
      cell[1] = m_tintSteps[1][t >> 8 & 255] * alpha + cell[1] * keep;
      cell[2] = m_tintSteps[2][t & 255] * alpha + cell[2] * keep;
      cell[3] = alpha + cell[3] * keep;
    }
  }
}

void KSoftLayer::compose() {
  if (!m_renderer)
    return;
  SDL_Renderer *renderer = m_renderer;
  m_renderer = nullptr;
  if (m_x1 < 0)
    return;
  // What SDL has queued lands first.
  SDL_RenderFlush(renderer);
  SDL_Surface *surface = SDL_GetWindowSurface(m_window);
  if (!surface || !surface->format || surface->format->BytesPerPixel != 4 ||
      (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0)) {
    std::fill(m_cells.begin(), m_cells.end(), 0.0f);
    return;
  }
  const SDL_PixelFormat *format = surface->format;
  const int f = m_shrink;
  // Pixels the touched cells reach when smoothed: one cell further each way.
  const int px0 = std::max(0, (m_x0 - 1) * f), px1 = std::min(m_area.w, (m_x1 + 2) * f);
  const int py0 = std::max(0, (m_y0 - 1) * f), py1 = std::min(m_area.h, (m_y1 + 2) * f);
  const int cx0 = std::max(0, m_x0 - 1), cx1 = std::min(m_w - 1, m_x1 + 1);
  // For each pixel column, its left cell and the weight of the right one,
  // sampled at the pixel's centre; the edge cells hold outwards.
  m_columnCell.resize((size_t)(px1 - px0));
  m_columnWeight.resize((size_t)(px1 - px0));
  for (int x = px0; x < px1; x++) {
    const float at = (x + 0.5f) / f - 0.5f;
    int cell = (int)std::floor(at);
    float w = at - (float)cell;
    if (cell < cx0) {
      cell = cx0;
      w = 0.0f;
    } else if (cell >= cx1) {
      cell = cx1;
      w = 0.0f;
    }
    m_columnCell[(size_t)(x - px0)] = cell;
    m_columnWeight[(size_t)(x - px0)] = w;
  }
  m_row.resize((size_t)m_w * 4 + 4);
  const uint32_t rMask = format->Rmask, gMask = format->Gmask, bMask = format->Bmask,
                 aMask = format->Amask;
  const int rShift = format->Rshift, gShift = format->Gshift, bShift = format->Bshift,
            aShift = format->Ashift;
  for (int y = py0; y < py1; y++) {
    const float at = (y + 0.5f) / f - 0.5f;
    int r0 = (int)std::floor(at);
    float w = at - (float)r0;
    int r1 = r0 + 1;
    if (r0 < 0) {
      r0 = r1 = 0;
      w = 0.0f;
    } else if (r1 > m_h - 1) {
      r0 = r1 = m_h - 1;
      w = 0.0f;
    }
    const float *upper = &m_cells[(size_t)r0 * m_w * 4];
    const float *lower = &m_cells[(size_t)r1 * m_w * 4];
    bool any = false;
    for (int k = cx0 * 4; k < (cx1 + 1) * 4; k++) {
      m_row[(size_t)k] = upper[k] + (lower[k] - upper[k]) * w;
      any = any || m_row[(size_t)k] != 0.0f;
    }
    if (!any)
      continue;
    uint32_t *line = (uint32_t *)((unsigned char *)surface->pixels +
                                  (size_t)(m_viewport.y + m_area.y + y) * surface->pitch) +
                     m_viewport.x + m_area.x;
    const float *row = m_row.data();
    const int *cells = m_columnCell.data() - px0;
    const float *weights = m_columnWeight.data() - px0;
    for (int x = px0; x < px1; x++) {
      const float *l = row + (size_t)cells[x] * 4;
      const float cw = weights[x];
      const float cover = l[3] + (l[7] - l[3]) * cw;
      if (cover < CLEAR_COVER)
        continue;
      // Premultiplied colour and what is left of the pixel, both within a
      // byte: the layer's colour never exceeds its cover.
      const float keep = 1.0f - cover;
      const uint32_t d = line[x];
      const float r = (l[0] + (l[4] - l[0]) * cw) * 255.0f + 0.5f;
      const float g = (l[1] + (l[5] - l[1]) * cw) * 255.0f + 0.5f;
      const float b = (l[2] + (l[6] - l[2]) * cw) * 255.0f + 0.5f;
      const uint32_t outR = std::min(255u, (uint32_t)(r + (float)((d & rMask) >> rShift) * keep));
      const uint32_t outG = std::min(255u, (uint32_t)(g + (float)((d & gMask) >> gShift) * keep));
      const uint32_t outB = std::min(255u, (uint32_t)(b + (float)((d & bMask) >> bShift) * keep));
      uint32_t p = outR << rShift | outG << gShift | outB << bShift;
      if (aMask) {
        const float out = cover * 255.0f + (float)((d & aMask) >> aShift) * keep + 0.5f;
        p |= std::min(255u, (uint32_t)out) << aShift;
      }
      line[x] = p | (d & ~(rMask | gMask | bMask | aMask));
    }
  }
  if (SDL_MUSTLOCK(surface))
    SDL_UnlockSurface(surface);
  // Only the touched cells were written.
  for (int y = m_y0; y <= m_y1; y++)
    std::fill(m_cells.begin() + ((size_t)y * m_w + m_x0) * 4,
              m_cells.begin() + ((size_t)y * m_w + m_x1 + 1) * 4, 0.0f);
}
