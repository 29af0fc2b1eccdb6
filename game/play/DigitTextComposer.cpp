#include "play/DigitTextComposer.h"

#include <algorithm>
#include <cmath>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "KEngine.h"
#include "KGraphicSDL.h"
#include "KMipChain.h"
#include "KWindowSDL.h"
#include "atlas/ImageMap.h"
#include "atlas/ImageMapCell.h"
#include "atlas/ImageMaps.h"
#include "atlas/NamedCell.h"
#include "maths/Colour.h"
#include "maths/Matrix.h"
#include "play/BitmapDigitFont.h"

namespace {

// A level's size as the mip chain halves it.
void levelSize(int width, int height, int level, int &w, int &h) {
  w = width;
  h = height;
  for (int k = 0; k < level; k++) {
    w = w > 1 ? w / 2 : 1;
    h = h > 1 ? h / 2 : 1;
  }
}

// The glyph's cell from the point where the font draws its centre: what
// ImageMap::drawWithMatrixFourColours adds before the picture's corner.
Matrix cellMatrix(Matrix m, const ImageMapCell &c) {
  m.scale(1.0 / c.scaleFromRaw);
  m.translate(c.cropOffsetX - c.origWidth * 0.5, c.cropOffsetY - c.origHeight * 0.5);
  return m;
}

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

} // namespace

DigitTextComposer::DigitTextComposer() {}

DigitTextComposer::~DigitTextComposer() { delete m_picture; }

bool DigitTextComposer::applies() {
  KWindowSDL *window = KWindowSDL::getGraphicsWindow();
  if (!window || !window->isSoftwareRenderer() || !window->getRenderer())
    return false;
  const KAffine2D &t = window->getCurrentTransform();
  if (t.a != 1.0f || t.b != 0.0f || t.c != 0.0f || t.d != 1.0f || t.tx != 0.0f || t.ty != 0.0f)
    return false;
  float sx = 1.0f, sy = 1.0f;
  SDL_RenderGetScale(window->getRenderer(), &sx, &sy);
  return sx == 1.0f && sy == 1.0f;
}

void DigitTextComposer::buildPalette(Texels &t) {
  t.palette.clear();
  t.indices.clear();
  std::vector<uint32_t> colours(t.pixels);
  std::sort(colours.begin(), colours.end());
  colours.erase(std::unique(colours.begin(), colours.end()), colours.end());
  if (colours.size() > 256)
    return;
  t.indices.resize(t.pixels.size());
  for (size_t i = 0; i < t.pixels.size(); i++)
    t.indices[i] = (uint8_t)(std::lower_bound(colours.begin(), colours.end(), t.pixels[i]) - colours.begin());
  t.palette.swap(colours);
}

void DigitTextComposer::prepare(const BitmapDigitFont &font, KGraphicSDL *graphic) {
  ImageMaps *maps = ImageMaps::getInstance();
  const ImageMapCell *cells[BitmapDigitFont::GLYPH_COUNT] = {};
  for (int g = 0; g < BitmapDigitFont::GLYPH_COUNT; g++) {
    NamedCell *cell = maps->getNamedCell(font.getPictureName(g));
    if (!cell || !cell->map || cell->map->getGraphic() != graphic)
      continue;
    const ImageMapCell &c = cell->map->getCell(cell->index);
    cells[g] = &c;
    Glyph &glyph = m_glyphs[g];
    glyph = Glyph();
    glyph.graphic = graphic;
    glyph.texture = graphic->getTexture();
    glyph.cell[0] = c.x1;
    glyph.cell[1] = c.y1;
    glyph.cell[2] = c.x2;
    glyph.cell[3] = c.y2;
  }
  uint32_t *read = nullptr;
  if (!graphic->readPixels(&read))
    return;
  int w = (int)graphic->getPixelWidth(), h = (int)graphic->getPixelHeight();
  std::vector<uint32_t> level(read, read + (size_t)w * h), next;
  delete[] read;
  // The chain is made from the picture the way the picture's own is.
  const int levels = std::min(MAX_LEVEL, graphic->getMipLevelCount());
  for (int k = 0; k <= levels; k++) {
    if (k > 0) {
      const int nw = w > 1 ? w / 2 : 1, nh = h > 1 ? h / 2 : 1;
      next.resize((size_t)nw * nh);
      KMipChain::downsample((const unsigned char *)level.data(), w, h, w * 4,
                            (unsigned char *)next.data(), nw, nh);
      level.swap(next);
      w = nw;
      h = nh;
    }
    const double sx = w / (double)graphic->getWidth(), sy = h / (double)graphic->getHeight();
    for (int g = 0; g < BitmapDigitFont::GLYPH_COUNT; g++) {
      if (!cells[g])
        continue;
      const ImageMapCell &c = *cells[g];
      Texels &t = m_glyphs[g].levels[k];
      t.built = true;
      t.x0 = std::max(0, (int)std::floor(c.x1 * sx));
      t.y0 = std::max(0, (int)std::floor(c.y1 * sy));
      t.width = std::max(0, std::min(w, (int)std::ceil(c.x2 * sx)) - t.x0);
      t.height = std::max(0, std::min(h, (int)std::ceil(c.y2 * sy)) - t.y0);
      t.pixels.resize((size_t)t.width * t.height);
      for (int y = 0; y < t.height; y++)
        std::copy_n(&level[(size_t)(t.y0 + y) * w + t.x0], t.width, &t.pixels[(size_t)y * t.width]);
      int shown[4] = {t.width, t.height, 0, 0};
      t.rowSpans.assign((size_t)t.height * 2, 0);
      for (int y = 0; y < t.height; y++) {
        int left = t.width, right = 0;
        for (int x = 0; x < t.width; x++)
          if (t.pixels[(size_t)y * t.width + x] >> 24) {
            left = std::min(left, x);
            right = x + 1;
          }
        if (left < right) {
          t.rowSpans[(size_t)y * 2] = left;
          t.rowSpans[(size_t)y * 2 + 1] = right;
          shown[0] = std::min(shown[0], left);
          shown[1] = std::min(shown[1], y);
          shown[2] = std::max(shown[2], right);
          shown[3] = std::max(shown[3], y + 1);
        }
      }
      std::copy_n(shown, 4, t.shown);
      buildPalette(t);
    }
  }
}

namespace {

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

} // namespace

namespace {

// One row of a piece: samples texels at the 32.32 positions (fu, fv),
// stepped by (du, dv), into out[0 .. count), through the tinted colours of
// what fetch answers for a texel.
template <class Fetch>
void composeRow(uint32_t *out, int count, int64_t fu, int64_t fv, int64_t du, int64_t dv, int tw,
                int th, const Fetch &fetch) {
  for (int i = 0; i < count; i++, fu += du, fv += dv) {
    const uint32_t tx = (uint32_t)(uint64_t)(fu >> 32), ty = (uint32_t)(uint64_t)(fv >> 32);
    if (tx >= (uint32_t)tw || ty >= (uint32_t)th)
      continue;
    // No branch on the texel: which texels are clear follows no pattern,
    // and a guess that fails waits for the texel's load. A clear one is 0,
    // which leaves a clear pixel as it is.
    const uint32_t pixel = fetch((size_t)ty * tw + tx);
    const uint32_t under = out[i];
    // Glyphs rarely overlap: the blend is taken only where one does.
    out[i] = (under >> 24) == 0 ? pixel : over(pixel, under);
  }
}

} // namespace

void DigitTextComposer::compose(const Piece &p, const uint8_t (&times)[4][256], int boxLeft,
                                int boxTop, int boxWidth) {
  // Held in locals: the writes to the box would otherwise make the
  // compiler read the glyph, its texels and the tint again at every pixel.
  const Texels &t = *p.texels;
  const int *const spans = t.rowSpans.data();
  const int tx0 = t.x0, ty0 = t.y0, tw = t.width, th = t.height;
  const double m0 = p.toTexels[0], m1 = p.toTexels[1], m2 = p.toTexels[2];
  const double m3 = p.toTexels[3], m4 = p.toTexels[4], m5 = p.toTexels[5];
  // Steps of a million texels a pixel would overflow the fixed point; such
  // a text is far below a pixel.
  if (!(std::fabs(m0) < MAX_STEP && std::fabs(m3) < MAX_STEP))
    return;
  const auto tinted = [&times](uint32_t texel) {
    const uint32_t a = times[3][texel >> 24];
    return (a << 24 | (uint32_t)times[0][(texel >> 16) & 255] << 16 |
            (uint32_t)times[1][(texel >> 8) & 255] << 8 | times[2][texel & 255]) &
           (0u - (uint32_t)(a != 0));
  };
  // A glyph of few colours is sampled through its palette, a quarter of the
  // memory: the texels a text of 30 to 80 pixels picks lie a cache line or
  // more apart, so their loads, not the arithmetic, take the time.
  uint32_t palette[256];
  for (size_t k = 0; k < t.palette.size(); k++)
    palette[k] = tinted(t.palette[k]);
  const uint8_t *const indices = t.indices.data();
  const uint32_t *const texels = t.pixels.data();
  const bool indexed = !t.palette.empty();
  uint32_t *const box = m_box.data();
  for (int y = p.box[1]; y < p.box[3]; y++) {
    uint32_t *const row = box + (size_t)(y - boxTop) * boxWidth;
    // Pixel centres: u and v along the row, the row's span inside the cell.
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
      const int rowFrom = std::max(0, (int)std::floor(std::min(va, vb)) - ty0 - 1);
      const int rowTo = std::min(th, (int)std::floor(std::max(va, vb)) - ty0 + 2);
      int left = tw, right = 0;
      for (int r = rowFrom; r < rowTo; r++)
        if (spans[r * 2] < spans[r * 2 + 1]) {
          left = std::min(left, spans[r * 2]);
          right = std::max(right, spans[r * 2 + 1]);
        }
      if (left < right)
        keepWithin(u0, m0, tx0 + left - 1.0, tx0 + right + 1.0, from, to);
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
    const int64_t fu = (int64_t)std::floor((u0 + m0 * first - tx0) * FIXED_ONE);
    const int64_t fv = (int64_t)std::floor((v0 + m3 * first - ty0) * FIXED_ONE);
    uint32_t *const out = row + (first - boxLeft);
    if (indexed)
      composeRow(out, last - first, fu, fv, du, dv, tw, th,
                 [indices, &palette](size_t i) { return palette[indices[i]]; });
    else
      composeRow(out, last - first, fu, fv, du, dv, tw, th,
                 [texels, &tinted](size_t i) { return tinted(texels[i]); });
  }
}

namespace {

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

bool DigitTextComposer::blendOnWindow(const SDL_Rect &viewport, int left, int top, int width,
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

bool DigitTextComposer::draw(const BitmapDigitFont &font, const std::string &text, double x,
                             double y, double angle, double height, const Colour &colour,
                             double alpha) {
  SDL_Renderer *renderer = KWindowSDL::getGraphicsWindow()->getRenderer();
  SDL_Rect viewport;
  SDL_RenderGetViewport(renderer, &viewport);
  Matrix base;
  base.setTranslation(x, y);
  base.scale(height / font.getHeight());
  base.rotate(angle);
  const uint32_t tint[4] = {kColourToByte(colour.r), kColourToByte(colour.g),
                            kColourToByte(colour.b), kColourToByte((float)(colour.a * alpha))};

  m_pieces.clear();
  int box[4] = {viewport.w, viewport.h, 0, 0};
  ImageMaps *maps = ImageMaps::getInstance();
  for (const BitmapDigitFont::Placed &p : font.layout(text)) {
    NamedCell *cell = maps->getNamedCell(font.getPictureName(p.glyph));
    if (!cell || !cell->map)
      continue;
    cell->select();
    ImageMap &map = *cell->map;
    KGraphicSDL *graphic = map.getGraphic();
    const int index = map.getCurrentCellIndex();
    if (!map.isDrawable() || index < 0 || index >= map.getCellCount() || !graphic->getTexture())
      continue;
    if (graphic->getBlendMode() != SDL_BLENDMODE_BLEND || graphic->isRenderTarget() ||
        graphic->getTextureWrap() == 1)
      return false;
    const ImageMapCell &c = map.getCell(index);
    Matrix toTarget = base;
    toTarget.translate(p.centre, 0.0);
    toTarget = cellMatrix(toTarget, c);
    const Matrix fromTarget = toTarget.inverse();
    if (!std::isfinite(fromTarget.a) || !std::isfinite(fromTarget.b) ||
        !std::isfinite(fromTarget.c) || !std::isfinite(fromTarget.d))
      continue;
    // The mip level the textured draw picks: texels per target pixel.
    const double scale = graphic->getPixelWidth() / graphic->getWidth();
    const double rho = scale * std::max(std::hypot(fromTarget.a, fromTarget.c),
                                        std::hypot(fromTarget.b, fromTarget.d));
    const int level = KMipChain::levelFor((float)rho, graphic->getMipLevelCount());
    if (level > MAX_LEVEL)
      return false;
    Glyph &glyph = m_glyphs[p.glyph];
    if (glyph.graphic != graphic || glyph.texture != graphic->getTexture() ||
        glyph.cell[0] != c.x1 || glyph.cell[1] != c.y1 || glyph.cell[2] != c.x2 ||
        glyph.cell[3] != c.y2)
      prepare(font, graphic);
    const Texels &t = glyph.levels[level];
    if (glyph.graphic != graphic || !t.built || t.pixels.empty())
      return false;
    int lw = 0, lh = 0;
    levelSize((int)graphic->getPixelWidth(), (int)graphic->getPixelHeight(), level, lw, lh);
    // Target pixel to the level's texels: back to the cell, to its corner
    // in the picture, then the picture's units to the level's.
    Matrix toTexels(lw / (double)graphic->getWidth(), 0.0, 0.0, 0.0,
                    lh / (double)graphic->getHeight(), 0.0);
    toTexels.translate(c.x1, c.y1);
    toTexels = toTexels.multiply(fromTarget);
    const double sx = lw / (double)graphic->getWidth(), sy = lh / (double)graphic->getHeight();
    // Only the cell's texels with some alpha are sampled: a clear margin
    // round the strokes adds nothing to the box.
    const double bounds[4] = {std::max(c.x1 * sx, (double)(t.x0 + t.shown[0])),
                              std::min(c.x2 * sx, (double)(t.x0 + t.shown[2])),
                              std::max(c.y1 * sy, (double)(t.y0 + t.shown[1])),
                              std::min(c.y2 * sy, (double)(t.y0 + t.shown[3]))};
    if (bounds[0] >= bounds[1] || bounds[2] >= bounds[3])
      continue;
    double lo[2] = {1e300, 1e300}, hi[2] = {-1e300, -1e300};
    for (int k = 0; k < 4; k++) {
      const Point2D q = toTarget.transformPoint(
          Point2D((k & 1 ? bounds[1] : bounds[0]) / sx - c.x1, (k & 2 ? bounds[3] : bounds[2]) / sy - c.y1));
      lo[0] = std::min(lo[0], q.x);
      lo[1] = std::min(lo[1], q.y);
      hi[0] = std::max(hi[0], q.x);
      hi[1] = std::max(hi[1], q.y);
    }
    Piece piece{&t,
                {0, 0, 0, 0},
                {toTexels.a, toTexels.b, toTexels.tx, toTexels.c, toTexels.d, toTexels.ty},
                {bounds[0], bounds[1], bounds[2], bounds[3]}};
    // Within the target before the conversion: a huge text must not overflow an int.
    const auto within = [](double v, int high) { return (int)std::max(0.0, std::min((double)high, v)); };
    piece.box[0] = within(std::floor(lo[0]), viewport.w);
    piece.box[1] = within(std::floor(lo[1]), viewport.h);
    piece.box[2] = within(std::ceil(hi[0]), viewport.w);
    piece.box[3] = within(std::ceil(hi[1]), viewport.h);
    if (piece.box[0] >= piece.box[2] || piece.box[1] >= piece.box[3])
      continue;
    for (int k = 0; k < 2; k++) {
      box[k] = std::min(box[k], piece.box[k]);
      box[k + 2] = std::max(box[k + 2], piece.box[k + 2]);
    }
    m_pieces.push_back(piece);
  }
  if (m_pieces.empty() || tint[3] == 0)
    return true;
  const int boxWidth = box[2] - box[0], boxHeight = box[3] - box[1];
  m_box.assign((size_t)boxWidth * boxHeight, 0u);
  for (int k = 0; k < 4; k++)
    for (uint32_t c = 0; c < 256; c++)
      m_times[k][c] = (uint8_t)(c * tint[k] / 255);
  for (const Piece &p : m_pieces)
    compose(p, m_times, box[0], box[1], boxWidth);
  if (blendOnWindow(viewport, box[0], box[1], boxWidth, boxHeight))
    return true;
  // Only the part with something to show is copied: glyph pictures keep a
  // clear margin round their strokes.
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
    return true;
  const int width = used[2] - used[0], rows = used[3] - used[1];
  if (!m_picture)
    m_picture = static_cast<KGraphicSDL *>(createKGraphic());
  if (!m_picture ||
      !m_picture->writePixels(&m_box[(size_t)used[1] * boxWidth + used[0]], width, rows, boxWidth))
    return false;
  m_picture->blitRect(0.0f, 0.0f, (float)width, (float)rows, (short)(box[0] + used[0]),
                      (short)(box[1] + used[1]));
  return true;
}
