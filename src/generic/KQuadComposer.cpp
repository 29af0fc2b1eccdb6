#include "KQuadComposer.h"

#include <algorithm>
#include <cmath>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "KEngine.h"
#include "KGraphicSDL.h"
#include "KMipChain.h"
#include "KWindowSDL.h"

namespace {

// Read-back pictures kept at most, in texels; past it they are read again.
const size_t MAX_HELD_TEXELS = 16u << 20;

const double FIXED_ONE = 4294967296.0;
const double MAX_STEP = 1048576.0;

// Straight-alpha "over" of one pixel onto another.
uint32_t over(uint32_t top, uint32_t under) {
  const uint32_t ta = top >> 24, ua = under >> 24;
  if (ta == 255 || ua == 0)
    return top;
  if (ta == 0)
    return under;
  const uint32_t rest = ua * (255 - ta) / 255;
  const uint32_t a = ta + rest;
  uint32_t out = a << 24;
  for (int shift = 0; shift < 24; shift += 8) {
    const uint32_t t = (top >> shift) & 255, u = (under >> shift) & 255;
    out |= ((t * ta + u * rest + a / 2) / a) << shift;
  }
  return out;
}

// Narrows [from, to) to the x where lo <= start + step * x < hi.
void keepWithin(double start, double step, double lo, double hi, double &from, double &to) {
  if (step > 0.0) {
    from = std::max(from, (lo - start) / step);
    to = std::min(to, (hi - start) / step);
  } else if (step < 0.0) {
    from = std::max(from, (hi - start) / step);
    to = std::min(to, (lo - start) / step);
  } else if (!(start >= lo && start < hi)) {
    to = from;
  }
}

bool overlaps(const int *a, const int *b) {
  return a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];
}

// A texel through the tint: each channel c * t / 255, and 0 where the
// alpha comes out 0, so a clear texel leaves a clear pixel as it is.
uint32_t tinted(uint32_t texel, const uint32_t tint[4]) {
  const uint32_t a = (texel >> 24) * tint[3] / 255;
  return (a << 24 | (((texel >> 16) & 255) * tint[0] / 255) << 16 |
          (((texel >> 8) & 255) * tint[1] / 255) << 8 | (texel & 255) * tint[2] / 255) &
         (0u - (uint32_t)(a != 0));
}

// One row of a piece: samples texels at the 32.32 positions (fu, fv),
// stepped by (du, dv), into out[0 .. count), through what fetch answers for
// a texel.
template <class Fetch>
void composeRow(uint32_t *out, int count, int64_t fu, int64_t fv, int64_t du, int64_t dv, int tw,
                int th, const Fetch &fetch) {
  for (int i = 0; i < count; i++, fu += du, fv += dv) {
    const uint32_t tx = (uint32_t)(uint64_t)(fu >> 32), ty = (uint32_t)(uint64_t)(fv >> 32);
    if (tx >= (uint32_t)tw || ty >= (uint32_t)th)
      continue;
    // No branch on the texel: which texels are clear follows no pattern,
    // and a guess that fails waits for the texel's load.
    const uint32_t pixel = fetch((size_t)ty * tw + tx);
    const uint32_t under = out[i];
    // Pieces rarely overlap: the blend is taken only where one does.
    out[i] = (under >> 24) == 0 ? pixel : over(pixel, under);
  }
}

// SDL's blend of a picture: each channel moves a / 256 of the way to the
// picture's, (s * a + d * (256 - a)) / 256, which is d itself where a is 0;
// the window's unused top byte is kept.
uint32_t blendPixel(uint32_t s, uint32_t d) {
  const uint32_t a = s >> 24, rest = 256 - a;
  uint32_t out = d & 0xff000000u;
  for (int shift = 0; shift < 24; shift += 8)
    out |= ((((s >> shift) & 255) * a + ((d >> shift) & 255) * rest) >> 8) << shift;
  return out;
}

void blendRow(const uint32_t *from, uint32_t *to, int count) {
  int x = 0;
#ifdef __SSE2__
  // Four pixels at a time, a channel to 16 bits: the sums stay below 65536.
  const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(256);
  const __m128i top = _mm_set1_epi32((int)0xff000000u);
  for (; x + 4 <= count; x += 4) {
    const __m128i s = _mm_loadu_si128((const __m128i *)(from + x));
    const __m128i d = _mm_loadu_si128((const __m128i *)(to + x));
    __m128i halves[2];
    for (int k = 0; k < 2; k++) {
      const __m128i sk = k ? _mm_unpackhi_epi8(s, zero) : _mm_unpacklo_epi8(s, zero);
      const __m128i dk = k ? _mm_unpackhi_epi8(d, zero) : _mm_unpacklo_epi8(d, zero);
      const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(sk, 0xff), 0xff);
      const __m128i sum = _mm_add_epi16(_mm_mullo_epi16(sk, a), _mm_mullo_epi16(dk, _mm_sub_epi16(full, a)));
      halves[k] = _mm_srli_epi16(sum, 8);
    }
    const __m128i out = _mm_packus_epi16(halves[0], halves[1]);
    _mm_storeu_si128((__m128i *)(to + x), _mm_or_si128(_mm_andnot_si128(top, out), _mm_and_si128(top, d)));
  }
#endif
  for (; x < count; x++)
    to[x] = blendPixel(from[x], to[x]);
}

} // namespace

KQuadComposer *KQuadComposer::s_active = nullptr;

KQuadComposer::KQuadComposer() {}

KQuadComposer::~KQuadComposer() {
  if (s_active == this)
    s_active = nullptr;
  delete m_picture;
}

KQuadComposer::Batch::Batch(KQuadComposer &composer) : m_previous(s_active), m_open(applies()) {
  if (m_previous)
    m_previous->flush();
  if (m_open)
    s_active = &composer;
}

KQuadComposer::Batch::~Batch() {
  if (m_open && s_active) {
    s_active->flush();
    s_active = m_previous;
  }
}

bool KQuadComposer::applies() {
  KWindowSDL *window = KWindowSDL::getGraphicsWindow();
  if (!window || !window->isSoftwareRenderer() || !window->getRenderer())
    return false;
  float sx = 1.0f, sy = 1.0f;
  SDL_RenderGetScale(window->getRenderer(), &sx, &sy);
  return sx == 1.0f && sy == 1.0f;
}

const KQuadComposer::Level *KQuadComposer::levelOf(KGraphicSDL &picture, SDL_Texture *texture,
                                                   int level) {
  for (const std::unique_ptr<Level> &l : m_levels)
    if (l->picture == &picture && l->texture == texture && l->level == level)
      return l.get();
  if (m_pieces.empty() && m_heldTexels > MAX_HELD_TEXELS) {
    m_tintedSpans = nullptr;
    m_spans.clear();
    m_levels.clear();
    m_heldTexels = 0;
  }
  uint32_t *read = nullptr;
  if (!picture.readPixels(&read))
    return nullptr;
  int w = (int)picture.getPixelWidth(), h = (int)picture.getPixelHeight();
  std::vector<uint32_t> pixels(read, read + (size_t)w * h), next;
  delete[] read;
  // The chain is made from the picture the way the picture's own is.
  for (int k = 1; k <= level; k++) {
    const int nw = w > 1 ? w / 2 : 1, nh = h > 1 ? h / 2 : 1;
    next.resize((size_t)nw * nh);
    KMipChain::downsample((const unsigned char *)pixels.data(), w, h, w * 4,
                          (unsigned char *)next.data(), nw, nh);
    pixels.swap(next);
    w = nw;
    h = nh;
  }
  std::unique_ptr<Level> l(new Level());
  l->picture = &picture;
  l->texture = texture;
  l->level = level;
  l->width = w;
  l->height = h;
  l->pixels.swap(pixels);
  m_heldTexels += l->pixels.size();
  m_levels.push_back(std::move(l));
  return m_levels.back().get();
}

void KQuadComposer::buildPalette(Spans &s) {
  s.palette.clear();
  s.indices.clear();
  std::vector<uint32_t> colours(s.texels);
  std::sort(colours.begin(), colours.end());
  colours.erase(std::unique(colours.begin(), colours.end()), colours.end());
  if (colours.size() > 256)
    return;
  s.indices.resize(s.texels.size());
  for (size_t i = 0; i < s.texels.size(); i++)
    s.indices[i] = (uint8_t)(std::lower_bound(colours.begin(), colours.end(), s.texels[i]) - colours.begin());
  s.palette.swap(colours);
}

const KQuadComposer::Spans *KQuadComposer::spansOf(const Level &level, const int rect[4]) {
  for (const std::unique_ptr<Spans> &s : m_spans)
    if (s->level == &level && std::equal(rect, rect + 4, s->rect))
      return s.get();
  std::unique_ptr<Spans> s(new Spans());
  s->level = &level;
  std::copy_n(rect, 4, s->rect);
  const int width = rect[2] - rect[0], height = rect[3] - rect[1];
  int shown[4] = {width, height, 0, 0};
  s->rows.assign((size_t)height * 2, 0);
  s->texels.resize((size_t)width * height);
  for (int y = 0; y < height; y++) {
    uint32_t *row = &s->texels[(size_t)y * width];
    std::copy_n(&level.pixels[(size_t)(rect[1] + y) * level.width + rect[0]], width, row);
    int left = width, right = 0;
    for (int x = 0; x < width; x++)
      if (row[x] >> 24) {
        left = std::min(left, x);
        right = x + 1;
      }
    if (left < right) {
      s->rows[(size_t)y * 2] = left;
      s->rows[(size_t)y * 2 + 1] = right;
      shown[0] = std::min(shown[0], left);
      shown[1] = std::min(shown[1], y);
      shown[2] = std::max(shown[2], right);
      shown[3] = std::max(shown[3], y + 1);
    }
  }
  std::copy_n(shown, 4, s->shown);
  buildPalette(*s);
  m_spans.push_back(std::move(s));
  return m_spans.back().get();
}

bool KQuadComposer::add(KGraphicSDL &picture, SDL_Texture *texture, const SDL_Vertex *v) {
  const auto refuse = [this]() {
    flush();
    return false;
  };
  SDL_Renderer *renderer = KWindowSDL::getGraphicsWindow() ? KWindowSDL::getGraphicsWindow()->getRenderer() : nullptr;
  if (!renderer || !texture || !picture.getTexture() || picture.isRenderTarget() ||
      picture.getTextureWrap() == 1 || picture.getBlendMode() != SDL_BLENDMODE_BLEND)
    return refuse();
  int access = 0;
  SDL_BlendMode mode = SDL_BLENDMODE_NONE;
  if (SDL_QueryTexture(picture.getTexture(), nullptr, &access, nullptr, nullptr) != 0 ||
      access != SDL_TEXTUREACCESS_STATIC || SDL_GetTextureBlendMode(texture, &mode) != 0 ||
      mode != SDL_BLENDMODE_BLEND)
    return refuse();
  for (int k = 1; k < 4; k++)
    if (v[k].color.r != v[0].color.r || v[k].color.g != v[0].color.g ||
        v[k].color.b != v[0].color.b || v[k].color.a != v[0].color.a)
      return refuse();
  // The picture's rectangle of texels over a parallelogram.
  const double u0 = v[0].tex_coord.x, u1 = v[1].tex_coord.x;
  const double t0 = v[0].tex_coord.y, t1 = v[2].tex_coord.y;
  if (v[2].tex_coord.x != v[0].tex_coord.x || v[3].tex_coord.x != v[1].tex_coord.x ||
      v[1].tex_coord.y != v[0].tex_coord.y || v[3].tex_coord.y != v[2].tex_coord.y)
    return refuse();
  for (double c : {u0, u1, t0, t1})
    if (!(c >= 0.0 && c <= 1.0))
      return refuse();
  const double x0 = v[0].position.x, y0 = v[0].position.y;
  const double ax = v[1].position.x - x0, ay = v[1].position.y - y0;
  const double bx = v[2].position.x - x0, by = v[2].position.y - y0;
  if (!std::isfinite(ax) || !std::isfinite(ay) || !std::isfinite(bx) || !std::isfinite(by) ||
      !std::isfinite(x0) || !std::isfinite(y0) ||
      std::fabs(v[3].position.x - (x0 + ax + bx)) > 0.05 ||
      std::fabs(v[3].position.y - (y0 + ay + by)) > 0.05)
    return refuse();
  const double cross = ax * by - ay * bx;
  if (std::fabs(cross) < 1e-9 || u0 == u1 || t0 == t1 || v[0].color.a == 0)
    return true; // covers no pixel centre
  int level = 0;
  if (texture != picture.getTexture()) {
    level = -1;
    for (int k = 1; k <= picture.getMipLevelCount() && level < 0; k++)
      if (picture.getMipLevel(k) == texture)
        level = k;
  }
  if (level < 0 || level > MAX_LEVEL)
    return refuse();
  const Level *l = levelOf(picture, picture.getTexture(), level);
  if (!l || l->pixels.empty())
    return refuse();
  const double lw = l->width, lh = l->height;
  const double uLo = std::min(u0, u1) * lw, uHi = std::max(u0, u1) * lw;
  const double vLo = std::min(t0, t1) * lh, vHi = std::max(t0, t1) * lh;
  const int rect[4] = {std::max(0, (int)std::floor(uLo)), std::max(0, (int)std::floor(vLo)),
                       std::min(l->width, (int)std::ceil(uHi)),
                       std::min(l->height, (int)std::ceil(vHi))};
  if (rect[0] >= rect[2] || rect[1] >= rect[3])
    return true;
  const Spans *s = spansOf(*l, rect);
  if (s->shown[0] >= s->shown[2])
    return true; // all clear
  Piece p;
  p.spans = s;
  // Target pixel to the level's texels, through the parallelogram.
  const double ku = lw * (u1 - u0) / cross, kv = lh * (t1 - t0) / cross;
  p.toTexels[0] = ku * by;
  p.toTexels[1] = -ku * bx;
  p.toTexels[2] = lw * u0 + ku * (bx * y0 - by * x0);
  p.toTexels[3] = -kv * ay;
  p.toTexels[4] = kv * ax;
  p.toTexels[5] = lh * t0 + kv * (ay * x0 - ax * y0);
  // Only the texels with some alpha are sampled.
  p.bounds[0] = std::max(uLo, (double)(rect[0] + s->shown[0]));
  p.bounds[1] = std::min(uHi, (double)(rect[0] + s->shown[2]));
  p.bounds[2] = std::max(vLo, (double)(rect[1] + s->shown[1]));
  p.bounds[3] = std::min(vHi, (double)(rect[1] + s->shown[3]));
  if (p.bounds[0] >= p.bounds[1] || p.bounds[2] >= p.bounds[3])
    return true;
  SDL_Rect viewport;
  SDL_RenderGetViewport(renderer, &viewport);
  double lo[2] = {1e300, 1e300}, hi[2] = {-1e300, -1e300};
  for (int k = 0; k < 4; k++) {
    // The shown box's corner back on the target.
    const double alpha = ((k & 1 ? p.bounds[1] : p.bounds[0]) / lw - u0) / (u1 - u0);
    const double beta = ((k & 2 ? p.bounds[3] : p.bounds[2]) / lh - t0) / (t1 - t0);
    const double x = x0 + alpha * ax + beta * bx, y = y0 + alpha * ay + beta * by;
    lo[0] = std::min(lo[0], x);
    lo[1] = std::min(lo[1], y);
    hi[0] = std::max(hi[0], x);
    hi[1] = std::max(hi[1], y);
  }
  // Within the target before the conversion: a huge quad must not overflow an int.
  const auto within = [](double x, int high) { return (int)std::max(0.0, std::min((double)high, x)); };
  p.box[0] = within(std::floor(lo[0]), viewport.w);
  p.box[1] = within(std::floor(lo[1]), viewport.h);
  p.box[2] = within(std::ceil(hi[0]), viewport.w);
  p.box[3] = within(std::ceil(hi[1]), viewport.h);
  if (p.box[0] >= p.box[2] || p.box[1] >= p.box[3])
    return true;
  p.tint[0] = v[0].color.r;
  p.tint[1] = v[0].color.g;
  p.tint[2] = v[0].color.b;
  p.tint[3] = v[0].color.a;
  m_pieces.push_back(p);
  return true;
}

void KQuadComposer::compose(const Piece &p, int boxLeft, int boxTop, int boxWidth) {
  // Held in locals: the writes to the box would otherwise make the
  // compiler read the piece, its texels and the tint again at every pixel.
  const Spans &s = *p.spans;
  const uint32_t *const texels = s.texels.data();
  const int *const spans = s.rows.data();
  const int rx0 = s.rect[0], ry0 = s.rect[1], rw = s.rect[2] - s.rect[0], rh = s.rect[3] - s.rect[1];
  const double m0 = p.toTexels[0], m1 = p.toTexels[1], m2 = p.toTexels[2];
  const double m3 = p.toTexels[3], m4 = p.toTexels[4], m5 = p.toTexels[5];
  // Steps of a million texels a pixel would overflow the fixed point; such
  // a quad is far below a pixel.
  if (!(std::fabs(m0) < MAX_STEP && std::fabs(m3) < MAX_STEP))
    return;
  const uint32_t tint[4] = {p.tint[0], p.tint[1], p.tint[2], p.tint[3]};
  // A picture of few colours is sampled through its palette, a quarter of
  // the memory: the texels a small quad picks lie a cache line or more
  // apart, so their loads, not the arithmetic, take the time. The palette
  // is tinted once a piece, so only where the piece has more pixels.
  const size_t area = (size_t)(p.box[2] - p.box[0]) * (size_t)(p.box[3] - p.box[1]);
  const bool indexed = !s.palette.empty() && s.palette.size() <= area;
  if (indexed && (m_tintedSpans != &s || !std::equal(tint, tint + 4, m_tintedBy))) {
    for (size_t k = 0; k < s.palette.size(); k++)
      m_tinted[k] = tinted(s.palette[k], tint);
    m_tintedSpans = &s;
    std::copy_n(tint, 4, m_tintedBy);
  }
  const uint8_t *const indices = s.indices.data();
  const uint32_t *const palette = m_tinted;
  uint32_t *const box = m_box.data();
  for (int y = p.box[1]; y < p.box[3]; y++) {
    uint32_t *const row = box + (size_t)(y - boxTop) * boxWidth;
    // Pixel centres: u and v along the row, the row's span inside the rectangle.
    const double cy = y + 0.5;
    const double u0 = m0 * 0.5 + m1 * cy + m2;
    const double v0 = m3 * 0.5 + m4 * cy + m5;
    double from = p.box[0], to = p.box[2];
    keepWithin(u0, m0, p.bounds[0], p.bounds[1], from, to);
    keepWithin(v0, m3, p.bounds[2], p.bounds[3], from, to);
    if (from < to) {
      // The texel rows the pixel row crosses, a row wider each side for
      // rounding; only their spans with alpha can show.
      const double va = v0 + m3 * from, vb = v0 + m3 * to;
      const int rowFrom = std::max(0, (int)std::floor(std::min(va, vb)) - ry0 - 1);
      const int rowTo = std::min(rh, (int)std::floor(std::max(va, vb)) - ry0 + 2);
      int left = rw, right = 0;
      for (int r = rowFrom; r < rowTo; r++)
        if (spans[r * 2] < spans[r * 2 + 1]) {
          left = std::min(left, spans[r * 2]);
          right = std::max(right, spans[r * 2 + 1]);
        }
      if (left < right)
        keepWithin(u0, m0, rx0 + left - 1.0, rx0 + right + 1.0, from, to);
      else
        to = from;
    }
    const int first = (int)std::ceil(std::max((double)p.box[0], std::min(from, (double)p.box[2])));
    const int last = (int)std::ceil(std::min((double)p.box[2], std::max(to, (double)p.box[0])));
    if (first >= last)
      continue;
    // The texel position stepped along the row in 32.32 fixed point: the
    // texels of u0 + m0 * x, without a conversion at every pixel.
    const int64_t du = (int64_t)std::llround(m0 * FIXED_ONE), dv = (int64_t)std::llround(m3 * FIXED_ONE);
    const int64_t fu = (int64_t)std::floor((u0 + m0 * first - rx0) * FIXED_ONE);
    const int64_t fv = (int64_t)std::floor((v0 + m3 * first - ry0) * FIXED_ONE);
    uint32_t *const out = row + (first - boxLeft);
    if (indexed)
      composeRow(out, last - first, fu, fv, du, dv, rw, rh,
                 [indices, palette](size_t i) { return palette[indices[i]]; });
    else
      composeRow(out, last - first, fu, fv, du, dv, rw, rh,
                 [texels, &tint](size_t i) { return tinted(texels[i], tint); });
  }
}

void KQuadComposer::flush() {
  if (m_pieces.empty())
    return;
  // Pieces whose boxes overlap go into one box, in the order they came;
  // boxes apart from each other may be drawn in any order.
  struct Cluster {
    int box[4];
    std::vector<size_t> pieces;
  };
  std::vector<Cluster> clusters;
  for (size_t i = 0; i < m_pieces.size(); i++) {
    Cluster joined;
    std::copy_n(m_pieces[i].box, 4, joined.box);
    joined.pieces.push_back(i);
    // Every box the new one touches joins it; the grown box may touch more.
    for (bool grew = true; grew;) {
      grew = false;
      for (size_t c = 0; c < clusters.size();) {
        if (!overlaps(clusters[c].box, joined.box)) {
          ++c;
          continue;
        }
        for (int k = 0; k < 2; k++) {
          joined.box[k] = std::min(joined.box[k], clusters[c].box[k]);
          joined.box[k + 2] = std::max(joined.box[k + 2], clusters[c].box[k + 2]);
        }
        joined.pieces.insert(joined.pieces.end(), clusters[c].pieces.begin(), clusters[c].pieces.end());
        clusters.erase(clusters.begin() + (long)c);
        grew = true;
      }
    }
    clusters.push_back(std::move(joined));
  }
  for (Cluster &c : clusters) {
    std::sort(c.pieces.begin(), c.pieces.end());
    drawBox(c.box, c.pieces);
  }
  m_pieces.clear();
}

void KQuadComposer::drawBox(const int box[4], const std::vector<size_t> &pieces) {
  KWindowSDL *window = KWindowSDL::getGraphicsWindow();
  if (!window || !window->getRenderer())
    return;
  const int boxWidth = box[2] - box[0], boxHeight = box[3] - box[1];
  m_box.assign((size_t)boxWidth * boxHeight, 0u);
  for (size_t i : pieces)
    compose(m_pieces[i], box[0], box[1], boxWidth);
  SDL_Rect viewport;
  SDL_RenderGetViewport(window->getRenderer(), &viewport);
  if (blendOnWindow(viewport, box[0], box[1], boxWidth, boxHeight))
    return;
  // Only the part with something to show is copied.
  int used[4] = {boxWidth, boxHeight, 0, 0};
  for (int y = 0; y < boxHeight; y++) {
    const uint32_t *row = &m_box[(size_t)y * boxWidth];
    int x0 = 0, x1 = boxWidth;
    while (x0 < x1 && (row[x0] >> 24) == 0)
      ++x0;
    while (x1 > x0 && (row[x1 - 1] >> 24) == 0)
      --x1;
    if (x0 == x1)
      continue;
    used[0] = std::min(used[0], x0);
    used[2] = std::max(used[2], x1);
    used[1] = std::min(used[1], y);
    used[3] = y + 1;
  }
  if (used[0] >= used[2])
    return;
  const int width = used[2] - used[0], rows = used[3] - used[1];
  if (!m_picture)
    m_picture = static_cast<KGraphicSDL *>(createKGraphic());
  if (!m_picture ||
      !m_picture->writePixels(&m_box[(size_t)used[1] * boxWidth + used[0]], width, rows, boxWidth))
    return;
  const SDL_Rect source = {0, 0, width, rows};
  const SDL_Rect target = {box[0] + used[0], box[1] + used[1], width, rows};
  SDL_SetTextureBlendMode(m_picture->getTexture(), SDL_BLENDMODE_BLEND);
  SDL_RenderCopy(window->getRenderer(), m_picture->getTexture(), &source, &target);
}

bool KQuadComposer::blendOnWindow(const SDL_Rect &viewport, int left, int top, int width,
                                  int height) const {
  KWindowSDL *window = KWindowSDL::getGraphicsWindow();
  SDL_Rect area;
  SDL_Surface *surface = window ? window->getDirectTarget(area) : nullptr;
  // A surface with alpha would need it blended too; windows have none.
  if (!surface || surface->format->format != SDL_PIXELFORMAT_RGB888)
    return false;
  const int x0 = std::max(area.x, viewport.x + left), x1 = std::min(area.x + area.w, viewport.x + left + width);
  const int y0 = std::max(area.y, viewport.y + top), y1 = std::min(area.y + area.h, viewport.y + top + height);
  for (int y = y0; y < y1 && x0 < x1; y++)
    blendRow(&m_box[(size_t)(y - viewport.y - top) * width + (x0 - viewport.x - left)],
             (uint32_t *)((unsigned char *)surface->pixels + (size_t)y * surface->pitch) + x0, x1 - x0);
  return true;
}
