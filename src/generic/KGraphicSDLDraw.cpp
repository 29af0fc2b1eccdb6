// The drawing operations of KGraphicSDL.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "KEngine.h"
#include "KGraphicSDL.h"
#include "KQuadComposer.h"
#include "KSoftLayer.h"
#include "KSoftTriangles.h"
#include "KTextureWrap.h"
#include "KVertexListSDL.h"
#include "KWindowSDL.h"

namespace {

// Shared by all pictures; every blit that uses it sets it first.
KAffine2D g_blitMatrix;

const int QUAD_INDICES[6] = {0, 1, 2, 1, 3, 2};

void setVertex(SDL_Vertex &v, const KAffine2D &m, float x, float y, float u, float tv,
               const unsigned char *colour) {
  m.apply(x, y, v.position.x, v.position.y);
  v.tex_coord.x = u;
  v.tex_coord.y = tv;
  v.color.r = colour[0];
  v.color.g = colour[1];
  v.color.b = colour[2];
  v.color.a = colour[3];
}

void colourBytes(unsigned char *out, float r, float g, float b, float a) {
  out[0] = kColourToByte(r);
  out[1] = kColourToByte(g);
  out[2] = kColourToByte(b);
  out[3] = kColourToByte(a);
}

// A texel of the colour c under the vertex colour v, as SDL modulates it.
void modulate(unsigned char *v, const unsigned char *c) {
  for (int k = 0; k < 4; k++)
    v[k] = (unsigned char)(v[k] * c[k] / 255);
}

bool isWhite(const unsigned char *c) { return c[0] == 255 && c[1] == 255 && c[2] == 255 && c[3] == 255; }

// Untextured geometry blends with the renderer's mode: the picture's.
void useBlendOf(SDL_Renderer *renderer, SDL_Texture *texture) {
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(texture, &mode);
  SDL_SetRenderDrawBlendMode(renderer, mode);
}

// Whether a fill of rect, in render coordinates, reaches every pixel of the
// render target: the viewport and the clip hold the whole target, and the
// rectangle too.
bool fillsWholeTarget(SDL_Renderer *renderer, const SDL_FRect &rect) {
  int width = 0, height = 0;
  if (SDL_Texture *target = SDL_GetRenderTarget(renderer)) {
    if (SDL_QueryTexture(target, nullptr, nullptr, &width, &height) != 0)
      return false;
  } else if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0) {
    return false;
  }
  float sx = 1.0f, sy = 1.0f;
  SDL_RenderGetScale(renderer, &sx, &sy);
  SDL_Rect viewport;
  SDL_RenderGetViewport(renderer, &viewport);
  // Both in render coordinates, the viewport's origin at the target's.
  const auto holds = [&](float x, float y, float w, float h) {
    return x * sx <= 0.0f && y * sy <= 0.0f && (x + w) * sx >= (float)width && (y + h) * sy >= (float)height;
  };
  if (!holds((float)viewport.x, (float)viewport.y, (float)viewport.w, (float)viewport.h))
    return false;
  if (SDL_RenderIsClipEnabled(renderer)) {
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer, &clip);
    if (!holds((float)(viewport.x + clip.x), (float)(viewport.y + clip.y), (float)clip.w, (float)clip.h))
      return false;
  }
  return holds(viewport.x + rect.x, viewport.y + rect.y, rect.w, rect.h);
}

// Whether every vertex has the same colour.
bool oneColour(const unsigned char *colours, int count) {
  for (int i = 1; i < count; i++)
    for (int k = 0; k < 4; k++)
      if (colours[4 * i + k] != colours[k])
        return false;
  return true;
}

// The rows of pixels whose centres lie inside the triangles, as one-pixel
// rectangles: SDL fills and blends a list of rectangles in one pass, where
// it makes, fills and blends a scratch picture for every blended triangle.
// Rows outside the viewport are left out. A row that meets the last one of
// its line end to end is joined to it: a strip's triangles abut along their
// shared edges, and SDL's cost is as much per rectangle as per pixel. The
// pixels stay the same, each blended once with the one colour.
void triangleRows(const float *xy, const int *indices, int indexCount, int vertexCount,
                  const SDL_Rect &viewport, std::vector<SDL_Rect> &rows) {
  rows.clear();
  // Per line of the viewport, the last rectangle on it, or -1.
  static std::vector<int> lastOnLine;
  lastOnLine.assign((size_t)std::max(0, viewport.h), -1);
  for (int t = 0; t + 3 <= indexCount; t += 3) {
    const float *p[3];
    bool ok = true;
    for (int k = 0; k < 3; k++) {
      const int i = indices[t + k];
      ok = ok && i >= 0 && i < vertexCount && std::isfinite(xy[2 * i]) && std::isfinite(xy[2 * i + 1]);
      p[k] = ok ? &xy[2 * i] : nullptr;
    }
    if (!ok)
      continue;
    // Top to bottom, so every edge is walked the same way by both its triangles.
    std::sort(p, p + 3, [](const float *a, const float *b) {
      return a[1] < b[1] || (a[1] == b[1] && a[0] < b[0]);
    });
    const double top = std::max(0.0, std::ceil(p[0][1] - 0.5));
    const double bottom = std::min((double)viewport.h, std::ceil(p[2][1] - 0.5));
    // Each edge's slope once, not a division at every row; an edge two
    // triangles share is the same pair of points, so both get its x alike.
    struct Edge {
      double x, y, slope;
      double at(double v) const { return x + slope * (v - y); }
    };
    const auto edge = [](const float *a, const float *b) {
      return Edge{a[0], a[1], b[1] > a[1] ? (b[0] - a[0]) / ((double)b[1] - a[1]) : 0.0};
    };
    const Edge longest = edge(p[0], p[2]), upper = edge(p[0], p[1]), lower = edge(p[1], p[2]);
    // Within the viewport first, so the whole part fits an int; rounding
    // up without a call into the maths library, a row at a time.
    const double width = viewport.w;
    const auto column = [width](double x) {
      x = std::min(width, std::max(0.0, x - 0.5));
      const int whole = (int)x;
      return whole + (x > whole ? 1 : 0);
    };
    for (double y = top; y < bottom; y += 1.0) {
      const double centre = y + 0.5;
      const double x0 = longest.at(centre);
      const double x1 = centre < p[1][1] ? upper.at(centre) : lower.at(centre);
      const int left = column(std::min(x0, x1)), right = column(std::max(x0, x1));
      if (right <= left)
        continue;
      const int line = (int)y;
      int &last = lastOnLine[(size_t)line];
      if (last >= 0) {
        SDL_Rect &r = rows[(size_t)last];
        if (r.x + r.w == left) {
          r.w = right - r.x;
          continue;
        }
        if (right == r.x) {
          r.w += r.x - left;
          r.x = left;
          continue;
        }
      }
      last = (int)rows.size();
      rows.push_back({left, line, right - left, 1});
    }
  }
}


// SDL's software renderer blends a one-colour rectangle at about four
// times the cost of copying a pixel. Drawing to the window, the rows are
// blended straight into its surface instead, by SDL's rule for a blended
// fill (the colour premultiplied, each channel c * (255 - a) / 255 added),
// through a table per draw. Answers false, with nothing drawn, where the
// window's surface cannot be drawn to.
bool blendRowsOnWindow(SDL_Renderer *renderer, const std::vector<SDL_Rect> &rows,
                       const SDL_Rect &viewport, const unsigned char *colour) {
  SDL_BlendMode mode = SDL_BLENDMODE_NONE;
  SDL_GetRenderDrawBlendMode(renderer, &mode);
  KWindowSDL *window = KWindowSDL::getGraphicsWindow();
  if (mode != SDL_BLENDMODE_BLEND || colour[3] == 255 || !window || window->getRenderer() != renderer)
    return false;
  SDL_Rect area;
  SDL_Surface *surface = window->getDirectTarget(area);
  if (!surface)
    return false;
  const unsigned a = colour[3], inva = 255 - a;
  // Each channel's new value by its old one.
  uint32_t red[256], green[256], blue[256], alpha[256];
  const unsigned r = colour[0] * a / 255, g = colour[1] * a / 255, b = colour[2] * a / 255;
  const bool keepsAlpha = surface->format->format == SDL_PIXELFORMAT_ARGB8888;
  for (unsigned c = 0; c < 256; c++) {
    const unsigned kept = c * inva / 255;
    red[c] = (kept + r) << 16;
    green[c] = (kept + g) << 8;
    blue[c] = kept + b;
    alpha[c] = keepsAlpha ? (kept + a) << 24 : 0u;
  }
  const int right = area.x + area.w, bottom = area.y + area.h;
  for (const SDL_Rect &row : rows) {
    const int y = row.y + viewport.y;
    if (y < area.y || y >= bottom)
      continue;
    const int from = std::max(area.x, row.x + viewport.x), to = std::min(right, row.x + row.w + viewport.x);
    uint32_t *pixel = (uint32_t *)((unsigned char *)surface->pixels + (size_t)y * surface->pitch) + from;
    for (int x = from; x < to; x++, pixel++) {
      const uint32_t p = *pixel;
      *pixel = alpha[p >> 24] | red[(p >> 16) & 255] | green[(p >> 8) & 255] | blue[p & 255];
    }
  }
  return true;
}

// Gradient pictures of the software renderer: one texel wide, a row per
// pixel row of the quad, each row the colour SDL's triangle fill gives it.
struct GradientPicture {
  unsigned renderer;
  unsigned char top[4], bottom[4];
  int height;
  SDL_Texture *texture;
};

std::vector<GradientPicture> &gradientPictures() {
  static std::vector<GradientPicture> pictures;
  return pictures;
}

const size_t MAX_GRADIENT_PICTURES = 8;
const int MAX_GRADIENT_HEIGHT = 4096;

SDL_Texture *gradientPicture(SDL_Renderer *renderer, const unsigned char *top,
                             const unsigned char *bottom, int height) {
  std::vector<GradientPicture> &pictures = gradientPictures();
  const unsigned number = KWindowSDL::getRendererNumber(renderer);
  // Pictures of a renderer that is gone went with it.
  for (size_t i = pictures.size(); i-- > 0;)
    if (!KWindowSDL::isRendererAlive(pictures[i].renderer))
      pictures.erase(pictures.begin() + (long)i);
  for (const GradientPicture &g : pictures)
    if (g.renderer == number && g.height == height && std::equal(top, top + 4, g.top) &&
        std::equal(bottom, bottom + 4, g.bottom))
      return g.texture;
  SDL_Texture *texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STATIC, 1, height);
  if (!texture)
    return nullptr;
  // Row i's centre lies (2i + 1) / 2h of the way down: SDL's weights at the
  // pixel centre, divided down the same way.
  std::vector<uint32_t> rows((size_t)height);
  const long twice = 2L * height;
  for (int i = 0; i < height; i++) {
    unsigned char c[4];
    for (int k = 0; k < 4; k++)
      c[k] = (unsigned char)((top[k] * twice + (bottom[k] - top[k]) * (2L * i + 1)) / twice);
    rows[(size_t)i] = (uint32_t)c[3] << 24 | (uint32_t)c[0] << 16 | (uint32_t)c[1] << 8 | c[2];
  }
  SDL_UpdateTexture(texture, nullptr, rows.data(), (int)sizeof(uint32_t));
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
  if (pictures.size() >= MAX_GRADIENT_PICTURES) {
    SDL_DestroyTexture(pictures.front().texture);
    pictures.erase(pictures.begin());
  }
  GradientPicture g;
  g.renderer = number;
  std::copy(top, top + 4, g.top);
  std::copy(bottom, bottom + 4, g.bottom);
  g.height = height;
  g.texture = texture;
  pictures.push_back(g);
  return texture;
}

bool sameColour(const SDL_Color &a, const SDL_Color &b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// SDL's software renderer blends an untextured triangle through a scratch
// picture of its bounds, several times slower than it fills a rectangle or
// copies a picture. A quad that is an upright rectangle on the target, of one
// colour or shaded from one edge to the opposite one, is drawn that way
// instead, to the same pixels: SDL drops the fractions of the corners, and a
// rectangle between whole corners covers the pixels whose centres it holds.
// The quad is v[0], v[1], v[2], v[3] with triangles 0, 1, 2 and 1, 3, 2.
bool fillUprightQuad(SDL_Renderer *renderer, const SDL_Vertex *v, SDL_BlendMode mode) {
  float sx = 1.0f, sy = 1.0f;
  SDL_RenderGetScale(renderer, &sx, &sy);
  if (sx != 1.0f || sy != 1.0f)
    return false;
  int x[4], y[4];
  for (int k = 0; k < 4; k++) {
    const float px = v[k].position.x, py = v[k].position.y;
    if (!(std::fabs(px) < 16777216.0f) || !(std::fabs(py) < 16777216.0f))
      return false;
    x[k] = (int)px;
    y[k] = (int)py;
  }
  // The two triangles cover the rectangle when 0 and 3 are opposite corners,
  // as are 1 and 2, along edges 0-1 and 2-3 (rows) or 0-2 and 1-3 (columns).
  const bool rows = y[0] == y[1] && y[2] == y[3] && x[0] == x[2] && x[1] == x[3];
  const bool columns = x[0] == x[1] && x[2] == x[3] && y[0] == y[2] && y[1] == y[3];
  if (!rows && !columns)
    return false;
  const int left = std::min(x[0], x[3]), right = std::max(x[0], x[3]);
  const int top = std::min(y[0], y[3]), bottom = std::max(y[0], y[3]);
  if (left == right || top == bottom)
    return true; // no pixel centre inside
  const SDL_Color *c[4] = {&v[0].color, &v[1].color, &v[2].color, &v[3].color};
  const bool uniform = sameColour(*c[0], *c[1]) && sameColour(*c[0], *c[2]) &&
                       sameColour(*c[0], *c[3]);
  const bool opaque = c[0]->a == 255 && c[1]->a == 255 && c[2]->a == 255 && c[3]->a == 255;
  // Opaque pixels blend to themselves: copy them straight.
  const SDL_BlendMode used = opaque && mode == SDL_BLENDMODE_BLEND ? SDL_BLENDMODE_NONE : mode;
  const SDL_Rect rect = {left, top, right - left, bottom - top};
  if (uniform) {
    SDL_SetRenderDrawColor(renderer, c[0]->r, c[0]->g, c[0]->b, c[0]->a);
    SDL_SetRenderDrawBlendMode(renderer, used);
    const SDL_FRect area = {(float)rect.x, (float)rect.y, (float)rect.w, (float)rect.h};
    SDL_RenderFillRectF(renderer, &area);
    SDL_SetRenderDrawBlendMode(renderer, mode);
    return true;
  }
  // Shaded down the rows: the edge along y[0] has one colour, the other edge another.
  if (!rows || !sameColour(*c[0], *c[1]) || !sameColour(*c[2], *c[3]) ||
      rect.h > MAX_GRADIENT_HEIGHT)
    return false;
  const SDL_Color *upper = y[0] < y[2] ? c[0] : c[2];
  const SDL_Color *lower = y[0] < y[2] ? c[2] : c[0];
  const unsigned char from[4] = {upper->r, upper->g, upper->b, upper->a};
  const unsigned char to[4] = {lower->r, lower->g, lower->b, lower->a};
  SDL_Texture *texture = gradientPicture(renderer, from, to, rect.h);
  if (!texture)
    return false;
  SDL_SetTextureBlendMode(texture, used);
  SDL_RenderCopy(renderer, texture, nullptr, &rect);
  return true;
}

// SDL's software renderer draws a textured triangle through a scratch picture
// of its bounds, so a turned quad costs two such pictures, each about as big as
// the quad's bounds. A quad whose corners make a plain rectangle on the target,
// showing an upright rectangle of whole texels in one colour, is one turned
// copy instead: SDL scales the texels and turns them in a single pass. Upright
// quads keep their triangles, which SDL already copies as a rectangle. The copy
// samples the nearest texel, as the triangles do.
// The quad is v[0], v[1], v[2], v[3]: top-left, top-right, bottom-left and
// bottom-right of the picture's rectangle.
const float MAX_TURNED_COPY_PIXELS = 4194304.0f;
// At angles other than quarter turns SDL's turned copy lands half a pixel
// right of and below the triangles: it is moved back.
const double TURN_BIAS = -0.5;

bool copyTurnedQuad(SDL_Renderer *renderer, SDL_Texture *texture, const SDL_Vertex *v) {
  float sx = 1.0f, sy = 1.0f;
  SDL_RenderGetScale(renderer, &sx, &sy);
  if (sx != 1.0f || sy != 1.0f)
    return false;
  for (int k = 1; k < 4; k++)
    if (!sameColour(v[k].color, v[0].color))
      return false;
  const float u0 = v[0].tex_coord.x, u1 = v[1].tex_coord.x;
  const float t0 = v[0].tex_coord.y, t1 = v[2].tex_coord.y;
  if (v[2].tex_coord.x != u0 || v[3].tex_coord.x != u1 || v[1].tex_coord.y != t0 ||
      v[3].tex_coord.y != t1 || u0 == u1 || t0 == t1)
    return false;
  for (float c : {u0, u1, t0, t1})
    if (!(c >= 0.0f && c <= 1.0f))
      return false;
  const double x0 = v[0].position.x, y0 = v[0].position.y;
  const double ax = v[1].position.x - x0, ay = v[1].position.y - y0;
  const double bx = v[2].position.x - x0, by = v[2].position.y - y0;
  if (!std::isfinite(ax) || !std::isfinite(ay) || !std::isfinite(bx) || !std::isfinite(by))
    return false;
  const double w = std::sqrt(ax * ax + ay * ay), h = std::sqrt(bx * bx + by * by);
  if (!(w >= 1.0 && h >= 1.0) || w * h > MAX_TURNED_COPY_PIXELS)
    return false;
  // Upright or turned by quarter turns: the triangles are already a
  // rectangle copy or exact, and SDL turns by quarter turns its own way.
  if (std::min(std::fabs(ax), std::fabs(ay)) <= 1e-4 * w)
    return false;
  // Square corners, and the fourth corner where the other three put it.
  const double slack = 0.01;
  if (std::fabs(ax * bx + ay * by) > slack * w * h ||
      std::fabs(v[3].position.x - (x0 + ax + bx)) > 0.05 ||
      std::fabs(v[3].position.y - (y0 + ay + by)) > 0.05)
    return false;
  int tw = 0, th = 0;
  if (SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0 || tw <= 0 || th <= 0)
    return false;
  const double left = std::min(u0, u1) * (double)tw, right = std::max(u0, u1) * (double)tw;
  const double top = std::min(t0, t1) * (double)th, bottom = std::max(t0, t1) * (double)th;
  const SDL_Rect source = {(int)std::lround(left), (int)std::lround(top),
                           (int)std::lround(right - left), (int)std::lround(bottom - top)};
  if (std::fabs(left - source.x) > 1e-3 || std::fabs(top - source.y) > 1e-3 ||
      std::fabs(right - left - source.w) > 1e-3 || std::fabs(bottom - top - source.h) > 1e-3 ||
      source.w <= 0 || source.h <= 0)
    return false;
  // The rectangle of size w, h centred on the quad's centre, turned about
  // that centre; a mirrored quad is the picture turned upside down.
  const bool mirrored = ax * by - ay * bx < 0.0;
  int flip = SDL_FLIP_NONE;
  if (u1 < u0)
    flip |= SDL_FLIP_HORIZONTAL;
  if ((t1 < t0) != mirrored)
    flip |= SDL_FLIP_VERTICAL;
  const double angle = std::atan2(ay, ax) * (180.0 / M_PI);
  // SDL places the rectangle at whole pixels and turns it about a pivot it
  // keeps exact; the pivot is chosen so the turned rectangle's centre lands
  // on the quad's centre.
  const double cx = x0 + (ax + bx) * 0.5 + TURN_BIAS, cy = y0 + (ay + by) * 0.5 + TURN_BIAS;
  const int width = (int)std::lround(w), height = (int)std::lround(h);
  const double rx = std::floor(cx - width * 0.5 + 0.5), ry = std::floor(cy - height * 0.5 + 0.5);
  const double co = ax / w, si = ay / w;
  // Centre of the unturned rectangle, turned about P: P + R (m - P) = c.
  const double mx = rx + width * 0.5, my = ry + height * 0.5;
  const double qx = cx - (co * mx - si * my), qy = cy - (si * mx + co * my);
  // (I - R) P = q
  const double ia = 1.0 - co, ib = si, ic = -si, id = 1.0 - co;
  const double det = ia * id - ib * ic;
  SDL_FPoint pivot = {(float)(width * 0.5), (float)(height * 0.5)};
  if (det > 1e-6) {
    const double px = (id * qx - ib * qy) / det, py = (-ic * qx + ia * qy) / det;
    if (std::fabs(px - mx) < 256.0 && std::fabs(py - my) < 256.0)
      pivot = {(float)(px - rx), (float)(py - ry)};
  }
  const SDL_FRect target = {(float)rx, (float)ry, (float)width, (float)height};
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_ScaleMode scale = SDL_ScaleModeNearest;
  SDL_GetTextureColorMod(texture, &r, &g, &b);
  SDL_GetTextureAlphaMod(texture, &a);
  SDL_GetTextureScaleMode(texture, &scale);
  SDL_SetTextureColorMod(texture, v[0].color.r, v[0].color.g, v[0].color.b);
  SDL_SetTextureAlphaMod(texture, v[0].color.a);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
  const int result = SDL_RenderCopyExF(renderer, texture, &source, &target, angle, &pivot,
                                       (SDL_RendererFlip)flip);
  // The copy reads the scale mode when it runs, not when it is queued.
  SDL_RenderFlush(renderer);
  SDL_SetTextureScaleMode(texture, scale);
  SDL_SetTextureColorMod(texture, r, g, b);
  SDL_SetTextureAlphaMod(texture, a);
  return result == 0;
}

} // namespace

bool KGraphicSDL::drawsAsFill() const {
  KWindowSDL *window = KWindowSDL::getGraphicsWindow();
  return m_uniform && m_texture && window && window->isSoftwareRenderer();
}

SDL_Texture *KGraphicSDL::pickTexture(const float *xy, int xyStride, const float *uv,
                                      int uvStride, int vertexCount, const int *indices,
                                      int indexCount) {
  if (m_mips.getLevelCount() == 0)
    return m_texture;
  return m_mips.select(m_texture, pickLevel(xy, xyStride, uv, uvStride, vertexCount, indices, indexCount));
}

int KGraphicSDL::pickLevel(const float *xy, int xyStride, const float *uv, int uvStride,
                           int vertexCount, const int *indices, int indexCount) {
  if (m_mips.getLevelCount() == 0)
    return 0;
  float rho = KMipChain::minification(xy, xyStride, uv, uvStride, vertexCount, indices,
                                      indexCount, m_pixelWidth, m_pixelHeight);
  // Positions are in render coordinates; a render scale shrinks or grows them on the target.
  float sx = 1.0f, sy = 1.0f;
  SDL_RenderGetScale(KWindowSDL::getGraphicsWindow()->getRenderer(), &sx, &sy);
  float s = std::sqrt(std::fabs(sx * sy));
  if (s > 0.0f)
    rho /= s;
  return KMipChain::levelFor(rho, m_mips.getLevelCount());
}

void KGraphicSDL::renderQuad(SDL_Vertex *v) {
  SDL_Renderer *renderer = KWindowSDL::getGraphicsWindow()->getRenderer();
  KQuadComposer *composer = KQuadComposer::active();
  // Drawn straight, a quad lands after what a batch holds.
  if (composer && (!m_texture || drawsAsFill()))
    composer->flush();
  if (!m_texture) {
    KSoftTriangles::renderFill(renderer, v, 4, QUAD_INDICES, 6);
    return;
  }
  if (drawsAsFill()) {
    if (!isWhite(m_uniformColour))
      for (int k = 0; k < 4; k++)
        modulate(&v[k].color.r, m_uniformColour);
    useBlendOf(renderer, m_texture);
    KSoftTriangles::renderFill(renderer, v, 4, QUAD_INDICES, 6);
    return;
  }
  const int stride = (int)sizeof(SDL_Vertex);
  const float *xy = &v[0].position.x;
  const float *uv = &v[0].tex_coord.x;
  SDL_Texture *texture = pickTexture(xy, stride, uv, stride, 4, QUAD_INDICES, 6);
  if (composer && composer->add(*this, texture, v))
    return;
  if (KWindowSDL::getGraphicsWindow()->isSoftwareRenderer() && texture &&
      copyTurnedQuad(renderer, texture, v))
    return;
  KTextureWrap::render(renderer, texture, xy, stride, &v[0].color, stride, uv, stride, 4,
                       QUAD_INDICES, 6, m_wrapMode == 1);
}

void KGraphicSDL::coreQuad(float x1, float y1, float x2, float y2, float ox, float oy, bool flipH,
                           bool flipV, const unsigned char (*colours)[4]) {
  KWindowSDL *window = KWindowSDL::getGraphicsWindow();
  if (!window)
    return;
  float left = ox, top = oy, right = ox + (x2 - x1), bottom = oy + (y2 - y1);
  if (flipH)
    std::swap(left, right);
  if (flipV)
    std::swap(top, bottom);
  float u1 = m_width > 0 ? x1 / m_width : 0, u2 = m_width > 0 ? x2 / m_width : 0;
  float v1 = m_height > 0 ? y1 / m_height : 0, v2 = m_height > 0 ? y2 / m_height : 0;
  g_blitMatrix = window->getCurrentTransform() * g_blitMatrix;
  SDL_Vertex v[4];
  setVertex(v[0], g_blitMatrix, left, top, u1, v1, colours ? colours[0] : m_blitColour);
  setVertex(v[1], g_blitMatrix, right, top, u2, v1, colours ? colours[1] : m_blitColour);
  setVertex(v[2], g_blitMatrix, left, bottom, u1, v2, colours ? colours[2] : m_blitColour);
  setVertex(v[3], g_blitMatrix, right, bottom, u2, v2, colours ? colours[3] : m_blitColour);
  renderQuad(v);
}

void KGraphicSDL::alphaColours(float alpha, unsigned char (*colours)[4]) const {
  float p = alpha * m_blitAlpha;
  unsigned char a = p >= 1.0f ? 255 : (unsigned char)(int)(p * 255.999f);
  for (int k = 0; k < 4; k++) {
    colours[k][0] = m_blitColour[0];
    colours[k][1] = m_blitColour[1];
    colours[k][2] = m_blitColour[2];
    colours[k][3] = a;
  }
}

void KGraphicSDL::rotatedBlit(float x1, float y1, float x2, float y2, float dx, float dy,
                              float angle, float zoomX, float zoomY, float alpha, bool flipH,
                              bool flipV, float pivotX, float pivotY) {
  if (!(zoomX > 0.0f) || !(alpha > 0.0f))
    return;
  // The point pivotX, pivotY from the rectangle's centre keeps its place.
  float hw = (x2 - x1) * 0.5f + pivotX;
  float hh = (y2 - y1) * 0.5f + pivotY;
  float t = angle * 0.0174533f;
  float c = std::cos(t), s = std::sin(t);
  g_blitMatrix.a = c * zoomX;
  g_blitMatrix.b = s * zoomY;
  g_blitMatrix.tx = dx + hw;
  g_blitMatrix.c = -s * zoomX;
  g_blitMatrix.d = c * zoomY;
  g_blitMatrix.ty = dy + hh;
  unsigned char colours[4][4];
  alphaColours(alpha, colours);
  coreQuad(x1, y1, x2, y2, -hw, -hh, flipH, flipV, colours);
}

void KGraphicSDL::plotPixel(float, float, float, float, float, float a) {
  if (a > 0)
    logMessage("%s", "!!!KGraphicSDL::plotPixel stub.");
}

void KGraphicSDL::drawLine(float x1, float y1, float x2, float y2, float r, float g, float b,
                           float a) {
  if (KQuadComposer *composer = KQuadComposer::active())
    composer->flush();
  SDL_Renderer *renderer = KWindowSDL::getGraphicsWindow() ? KWindowSDL::getGraphicsWindow()->getRenderer() : nullptr;
  if (!(a > 0) || !renderer)
    return;
  SDL_SetRenderDrawColor(renderer, kColourToByte(r), kColourToByte(g), kColourToByte(b),
                         kColourToByte(a));
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_RenderDrawLineF(renderer, x1, y1, x2, y2);
}

void KGraphicSDL::drawRect(float x1, float y1, float x2, float y2, float r, float g, float b,
                           float a) {
  if (KQuadComposer *composer = KQuadComposer::active())
    composer->flush();
  KWindowSDL *window = KWindowSDL::getGraphicsWindow();
  if (!window || !window->getRenderer())
    return;
  SDL_Renderer *renderer = window->getRenderer();
  const unsigned char alpha = kColourToByte(a);
  SDL_SetRenderDrawColor(renderer, kColourToByte(r), kColourToByte(g), kColourToByte(b), alpha);
  // Opaque pixels blend to themselves: the fill writes them without reading
  // what is below (a backdrop is a whole screen).
  const bool opaque = alpha == 255;
  SDL_SetRenderDrawBlendMode(renderer, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  const KAffine2D &t = window->getCurrentTransform();
  float ax, ay, bx, by;
  t.apply(x1, y1, ax, ay);
  t.apply(x2, y2, bx, by);
  // SDL fills nothing for a negative size; a mirroring transform still covers the same area.
  SDL_FRect rect = {std::min(ax, bx), std::min(ay, by), std::fabs(bx - ax), std::fabs(by - ay)};
  // A clear writes the same pixels as an opaque fill of the whole target,
  // and a software GL clears at memory speed where it shades a fill pixel by
  // pixel: the level's backdrop cost most of a crowded frame.
  if (opaque && fillsWholeTarget(renderer, rect))
    SDL_RenderClear(renderer);
  else
    SDL_RenderFillRectF(renderer, &rect);
}

void KGraphicSDL::drawQuad(float x0, float y0, float x1, float y1, float x2, float y2, float x3,
                           float y3, float r0, float g0, float b0, float a0, float r1, float g1,
                           float b1, float a1, float r2, float g2, float b2, float a2, float r3,
                           float g3, float b3, float a3) {
  KWindowSDL *window = KWindowSDL::getGraphicsWindow();
  if (KQuadComposer *composer = KQuadComposer::active())
    composer->flush();
  if (!(a0 > 0) || !window || !window->getRenderer() || !KWindowSDL::getWhiteTexture())
    return;
  const KAffine2D &t = window->getCurrentTransform();
  unsigned char c[4][4];
  colourBytes(c[0], r0, g0, b0, a0);
  colourBytes(c[1], r1, g1, b1, a1);
  colourBytes(c[2], r2, g2, b2, a2);
  colourBytes(c[3], r3, g3, b3, a3);
  // Vertices 2 and 3 are points 3 and 2: the triangles are points 0, 1, 3 and 1, 2, 3.
  SDL_Vertex v[4];
  setVertex(v[0], t, x0, y0, 0, 0, c[0]);
  setVertex(v[1], t, x1, y1, 1, 0, c[1]);
  setVertex(v[2], t, x3, y3, 0, 1, c[2]);
  setVertex(v[3], t, x2, y2, 1, 1, c[3]);
  // White under the corner colours is the colours themselves: the quad is
  // filled untextured, in the white picture's blend mode, to the same pixels
  // and without a texture fetch per pixel.
  SDL_Renderer *renderer = window->getRenderer();
  SDL_Texture *white = KWindowSDL::getWhiteTexture();
  useBlendOf(renderer, white);
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(white, &mode);
  if (window->isSoftwareRenderer()) {
    if (!fillUprightQuad(renderer, v, mode))
      KSoftTriangles::renderFill(renderer, v, 4, QUAD_INDICES, 6);
    return;
  }
  // On the GPU an opaque quad blends to itself: it replaces the pixels below
  // instead of reading them back (a sky or a sea gradient is a whole screen).
  const bool opaque = c[0][3] == 255 && c[1][3] == 255 && c[2][3] == 255 && c[3][3] == 255;
  if (opaque && mode == SDL_BLENDMODE_BLEND)
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  KSoftTriangles::renderFill(renderer, v, 4, QUAD_INDICES, 6);
  if (opaque && mode == SDL_BLENDMODE_BLEND)
    SDL_SetRenderDrawBlendMode(renderer, mode);
}

void KGraphicSDL::drawTriangleQuad(float x0, float y0, float x1, float y1, float x2, float y2,
                                   float x3, float y3, float r, float g, float b, float a) {
  drawQuad(x0, y0, x1, y1, x2, y2, x3, y3, r, g, b, a, r, g, b, a, r, g, b, a, r, g, b, a);
}

void KGraphicSDL::blitRect(float x1, float y1, float x2, float y2, short dx, short dy,
                           bool flipH, bool flipV) {
  g_blitMatrix.setIdentity();
  coreQuad(x1, y1, x2, y2, (float)dx, (float)dy, flipH, flipV, nullptr);
}

void KGraphicSDL::blitRectFx(float x1, float y1, float x2, float y2, short dx, short dy,
                             float angle, float zoom, bool flipH, bool flipV, float pivotX,
                             float pivotY) {
  if (!(zoom > 0))
    return;
  logMessage("%s", "!!!KGraphicSDL::blitRectFx stub.");
  blitAlphaRectFx(x1, y1, x2, y2, dx, dy, angle, zoom, 1.0f, flipH, flipV, pivotX, pivotY);
}

void KGraphicSDL::blitAlphaRect(float x1, float y1, float x2, float y2, short dx, short dy,
                                bool flipH, bool flipV) {
  blitRect(x1, y1, x2, y2, dx, dy, flipH, flipV);
}

void KGraphicSDL::blitAlphaRectFx(float x1, float y1, float x2, float y2, short dx, short dy,
                                  float angle, float zoom, float alpha, bool flipH, bool flipV,
                                  float pivotX, float pivotY) {
  rotatedBlit(x1, y1, x2, y2, (float)dx, (float)dy, angle, zoom, zoom, alpha, flipH, flipV,
              pivotX, pivotY);
}

void KGraphicSDL::blitArbitraryQuad(float sx0, float sy0, float sx1, float sy1, float sx2,
                                    float sy2, float sx3, float sy3, float dx0, float dy0,
                                    float dx1, float dy1, float dx2, float dy2, float dx3,
                                    float dy3) {
  KWindowSDL *window = KWindowSDL::getGraphicsWindow();
  if (!window)
    return;
  const KAffine2D &t = window->getCurrentTransform();
  float iw = m_width > 0 ? 1.0f / m_width : 0, ih = m_height > 0 ? 1.0f / m_height : 0;
  SDL_Vertex v[4];
  setVertex(v[0], t, dx0, dy0, sx0 * iw, sy0 * ih, m_blitColour);
  setVertex(v[1], t, dx1, dy1, sx1 * iw, sy1 * ih, m_blitColour);
  setVertex(v[2], t, dx3, dy3, sx3 * iw, sy3 * ih, m_blitColour);
  setVertex(v[3], t, dx2, dy2, sx2 * iw, sy2 * ih, m_blitColour);
  renderQuad(v);
}

void KGraphicSDL::blitArbitraryQuadAlpha(float x1, float y1, float x2, float y2, float dx1,
                                         float dy1, float dx2, float dy2, float alpha, float,
                                         bool flipH, bool flipV) {
  KWindowSDL *window = KWindowSDL::getGraphicsWindow();
  if (!(alpha > 0) || !window)
    return;
  unsigned char colours[4][4];
  alphaColours(alpha, colours);
  if (flipH)
    std::swap(dx1, dx2);
  if (flipV)
    std::swap(dy1, dy2);
  const KAffine2D &t = window->getCurrentTransform();
  float u1 = m_width > 0 ? x1 / m_width : 0, u2 = m_width > 0 ? x2 / m_width : 0;
  float v1 = m_height > 0 ? y1 / m_height : 0, v2 = m_height > 0 ? y2 / m_height : 0;
  SDL_Vertex v[4];
  setVertex(v[0], t, dx1, dy1, u1, v1, colours[0]);
  setVertex(v[1], t, dx2, dy1, u2, v1, colours[1]);
  setVertex(v[2], t, dx1, dy2, u1, v2, colours[2]);
  setVertex(v[3], t, dx2, dy2, u2, v2, colours[3]);
  renderQuad(v);
}

void KGraphicSDL::blitRectF(float x1, float y1, float x2, float y2, float dx, float dy,
                            bool flipH, bool flipV) {
  logMessage("%s", "!!!KGraphicSDL::blitRectF stub.");
  blitAlphaRectFxF(x1, y1, x2, y2, dx, dy, 0, 1, 1, flipH, flipV, 0, 0);
}

void KGraphicSDL::blitRectFxF(float x1, float y1, float x2, float y2, float dx, float dy,
                              float angle, float zoom, bool flipH, bool flipV, float pivotX,
                              float pivotY) {
  if (!(zoom > 0))
    return;
  logMessage("%s", "!!!KGraphicSDL::blitRectFxF stub.");
  blitAlphaRectFxF(x1, y1, x2, y2, dx, dy, angle, zoom, 1.0f, flipH, flipV, pivotX, pivotY);
}

void KGraphicSDL::blitAlphaRectF(float x1, float y1, float x2, float y2, float dx, float dy,
                                 bool flipH, bool flipV) {
  logMessage("%s", "!!!KGraphicSDL::blitAlphaRectF stub.");
  blitAlphaRectFxF(x1, y1, x2, y2, dx, dy, 0, 1, 1, flipH, flipV, 0, 0);
}

void KGraphicSDL::blitAlphaRectFxF(float x1, float y1, float x2, float y2, float dx, float dy,
                                   float angle, float zoom, float alpha, bool flipH, bool flipV,
                                   float pivotX, float pivotY) {
  rotatedBlit(x1, y1, x2, y2, dx, dy, angle, zoom, zoom, alpha, flipH, flipV, pivotX, pivotY);
}

void KGraphicSDL::blitAlphaRectFxFScaled(float x1, float y1, float x2, float y2, float dx,
                                         float dy, float angle, float zoomX, float zoomY,
                                         float alpha, bool flipH, bool flipV, float pivotX,
                                         float pivotY) {
  rotatedBlit(x1, y1, x2, y2, dx, dy, angle, zoomX, zoomY, alpha, flipH, flipV, pivotX, pivotY);
}

void KGraphicSDL::blitMatrix(float x1, float y1, float x2, float y2, float a, float b, float tx,
                             float c, float d, float ty, float alpha, const float *colour0,
                             const float *colour1, const float *colour2, const float *colour3) {
  if (!(alpha > 0) || !colour0 || !colour1 || !colour2 || !colour3)
    return;
  g_blitMatrix = {a, b, tx, c, d, ty};
  unsigned char colours[4][4];
  const float *in[4] = {colour0, colour1, colour2, colour3};
  for (int k = 0; k < 4; k++)
    colourBytes(colours[k], in[k][0], in[k][1], in[k][2], in[k][3]);
  coreQuad(x1, y1, x2, y2, 0, 0, false, false, colours);
}

void KGraphicSDL::blitMatrixAlpha(float x1, float y1, float x2, float y2, float a, float b,
                                  float tx, float c, float d, float ty, float alpha) {
  if (!(alpha > 0))
    return;
  g_blitMatrix = {a, b, tx, c, d, ty};
  unsigned char colours[4][4];
  alphaColours(alpha, colours);
  coreQuad(x1, y1, x2, y2, 0, 0, false, false, colours);
}

void KGraphicSDL::blitQuadColours(float x1, float y1, float x2, float y2, float a, float b,
                                  float tx, float c, float d, float ty, float px0, float py0,
                                  float px1, float py1, float px2, float py2, float px3,
                                  float py3, float, float, float, float alpha) {
  KWindowSDL *window = KWindowSDL::getGraphicsWindow();
  if (!(alpha > 0) || !window)
    return;
  g_blitMatrix = {a, b, tx, c, d, ty};
  unsigned char colours[4][4];
  alphaColours(alpha, colours);
  g_blitMatrix = window->getCurrentTransform() * g_blitMatrix;
  float u1 = m_width > 0 ? x1 / m_width : 0, u2 = m_width > 0 ? x2 / m_width : 0;
  float v1 = m_height > 0 ? y1 / m_height : 0, v2 = m_height > 0 ? y2 / m_height : 0;
  // Points go top-left, top-right, bottom-right, bottom-left.
  SDL_Vertex v[4];
  setVertex(v[0], g_blitMatrix, px0, py0, u1, v1, colours[0]);
  setVertex(v[1], g_blitMatrix, px1, py1, u2, v1, colours[1]);
  setVertex(v[2], g_blitMatrix, px3, py3, u1, v2, colours[2]);
  setVertex(v[3], g_blitMatrix, px2, py2, u2, v2, colours[3]);
  renderQuad(v);
}

const uint32_t *KGraphicSDL::softTexels() {
  if (m_renderTarget || !m_texture)
    return nullptr;
  const size_t size = (size_t)m_pixelWidth * (size_t)m_pixelHeight;
  if (m_softTexels.size() != size || size == 0) {
    uint32_t *pixels = nullptr;
    if (!readPixels(&pixels) || !pixels)
      return nullptr;
    m_softTexels.assign(pixels, pixels + size);
    delete[] pixels;
  }
  return m_softTexels.data();
}

void KGraphicSDL::blitSoftQuads(float x1, float y1, float x2, float y2, const KAffine2D &m,
                                const float *corners, const float *alphas, int count,
                                int shrink) {
  KWindowSDL *window = KWindowSDL::getGraphicsWindow();
  if (!window || !corners || !alphas || count <= 0)
    return;
  // What a batch holds goes first, to keep the order of drawing.
  if (KQuadComposer *composer = KQuadComposer::active())
    composer->flush();
  // Main thread only, like the gradient pictures.
  static KSoftLayer layer;
  const uint32_t *texels = nullptr;
  if (window->isSoftwareRenderer() && m_blendMode == SDL_BLENDMODE_BLEND && !m_colorKeyFlag)
    texels = softTexels();
  if (!texels ||
      !layer.begin(window->getRenderer(), window->getSDLWindow(), std::max(1, shrink))) {
    for (int i = 0; i < count; i++) {
      const float *p = corners + 8 * i;
      blitQuadColours(x1, y1, x2, y2, m.a, m.b, m.tx, m.c, m.d, m.ty, p[0], p[1], p[2], p[3],
                      p[4], p[5], p[6], p[7], 0, 0, 0, alphas[i]);
    }
    return;
  }
  const KAffine2D t = window->getCurrentTransform() * m;
  const float s = m_pictureScale;
  const float source[4] = {x1 * s, y1 * s, x2 * s, y2 * s};
  for (int i = 0; i < count; i++) {
    if (!(alphas[i] > 0))
      continue;
    unsigned char colours[4][4];
    alphaColours(alphas[i], colours);
    const float *p = corners + 8 * i;
    float xy[8];
    for (int k = 0; k < 4; k++)
      t.apply(p[2 * k], p[2 * k + 1], xy[2 * k], xy[2 * k + 1]);
    layer.addQuad(texels, (int)m_pixelWidth, (int)m_pixelHeight, source, xy, colours[0]);
  }
  layer.compose();
}

void KGraphicSDL::drawVertexList(KVertexList *list, float a, float b, float tx, float c, float d,
                                 float ty) {
  KWindowSDL *window = KWindowSDL::getGraphicsWindow();
  if (!list || !window)
    return;
  KVertexListSDL *vl = static_cast<KVertexListSDL *>(list);
  g_blitMatrix = {a, b, tx, c, d, ty};
  g_blitMatrix = window->getCurrentTransform() * g_blitMatrix;
  int count = vl->getCount();
  if (count < 3 || vl->getIndexCount() < 3)
    return;
  const float *pos = vl->getPositions();
  float *screen = vl->getScreenPositions();
  for (int i = 0; i < count; i++)
    g_blitMatrix.apply(pos[2 * i], pos[2 * i + 1], screen[2 * i], screen[2 * i + 1]);
  const int stride = 2 * (int)sizeof(float);
  const int *indices = vl->getIndices();
  if (drawsAsFill()) {
    const unsigned char *colours = vl->getColours();
    if (!isWhite(m_uniformColour)) {
      // Main thread only, like the wrap's scratch list.
      static std::vector<unsigned char> tinted;
      tinted.assign(colours, colours + 4 * (size_t)count);
      for (int i = 0; i < count; i++)
        modulate(&tinted[4 * (size_t)i], m_uniformColour);
      colours = tinted.data();
    }
    SDL_Renderer *renderer = window->getRenderer();
    useBlendOf(renderer, m_texture);
    if (oneColour(colours, count)) {
      static std::vector<SDL_Rect> rows;
      SDL_Rect viewport;
      SDL_RenderGetViewport(renderer, &viewport);
      triangleRows(screen, indices, vl->getIndexCount(), count, viewport, rows);
      SDL_SetRenderDrawColor(renderer, colours[0], colours[1], colours[2], colours[3]);
      if (!rows.empty() && !blendRowsOnWindow(renderer, rows, viewport, colours))
        SDL_RenderFillRects(renderer, rows.data(), (int)rows.size());
      return;
    }
    SDL_RenderGeometryRaw(renderer, nullptr, screen, stride, (const SDL_Color *)colours, 4, nullptr,
                          0, count, indices, vl->getIndexCount(), 4);
    return;
  }
  SDL_Texture *texture = m_texture;
  if (texture)
    texture = pickTexture(screen, stride, vl->getTexCoords(), stride, count, indices,
                          vl->getIndexCount());
  KTextureWrap::render(window->getRenderer(), texture, screen, stride,
                       (const SDL_Color *)vl->getColours(), 4, vl->getTexCoords(), stride, count,
                       indices, vl->getIndexCount(), m_wrapMode == 1);
}

void KGraphicSDL::drawVertexListReplacing(KVertexList *list, float tx, float ty) {
  if (m_texture)
    SDL_SetTextureBlendMode(m_texture, SDL_BLENDMODE_NONE);
  m_mips.setBlendMode(SDL_BLENDMODE_NONE);
  drawVertexList(list, 1.0f, 0.0f, tx, 0.0f, 1.0f, ty);
  if (m_texture)
    SDL_SetTextureBlendMode(m_texture, (SDL_BlendMode)m_blendMode);
  m_mips.setBlendMode((SDL_BlendMode)m_blendMode);
}

void KGraphicSDL::blitAlphaRectMaskedF() {
  logMessage("%s", "!!!KGraphicSDL::blitAlphaRectMaskedF stub.");
}

void KGraphicSDL::blitSplicedRectFxFWrapper(float x1, float y1, float x2, float y2, short dx,
                                            short dy, float angle, float zoom, bool flipH,
                                            bool flipV, float pivotX, float pivotY) {
  blitSplicedRectFxF(x1, y1, x2, y2, (float)dx, (float)dy, angle, zoom, flipH, flipV, pivotX,
                     pivotY);
}

void KGraphicSDL::blitSplicedAlphaRectFxFWrapper(float x1, float y1, float x2, float y2,
                                                 short dx, short dy, float angle, float zoom,
                                                 float alpha, bool flipH, bool flipV,
                                                 float pivotX, float pivotY) {
  blitSplicedAlphaRectFxF(x1, y1, x2, y2, (float)dx, (float)dy, angle, zoom, alpha, flipH, flipV,
                          pivotX, pivotY);
}

void KGraphicSDL::blitSplicedRectFxF(float, float, float, float, float, float, float, float,
                                     bool, bool, float, float) {
  logMessage("%s", "!!!KGraphicSDL::blitSplicedRectFxF stub.");
}

void KGraphicSDL::blitSplicedAlphaRectFxF(float x1, float y1, float x2, float y2, float dx,
                                          float dy, float angle, float zoom, float alpha,
                                          bool flipH, bool flipV, float pivotX, float pivotY) {
  logMessage("%s", "!!!KGraphicSDL::blitSplicedAlphaRectFxF stub.");
  blitAlphaRectFxF(x1, y1, x2, y2, dx, dy, angle, zoom, alpha, flipH, flipV, pivotX, pivotY);
}
