// What a draw of KGraphicSDL would cover, found without drawing.
#include <algorithm>
#include <cmath>
#include <vector>

#include "KEngine.h"
#include "KGraphicSDL.h"
#include "KWindowSDL.h"

namespace {

// Two triangles for a quad whose corners go top-left, top-right, bottom-left, bottom-right, the
// order of xy and uv in widenByCover.
const int QUAD_INDICES[6] = {0, 1, 2, 1, 3, 2};

// Twice the signed area of the triangle o, a, b. Its sign tells which way the path turns at a, and
// 0 means the points are in line: (0,0), (1,0), (1,1) gives 1.
double cross(const KCoverPoint &o, const KCoverPoint &a, const KCoverPoint &b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// The convex hull of the points (the monotone chain), in order round it.
std::vector<KCoverPoint> convexHull(std::vector<KCoverPoint> points) {
  // Both passes of the chain rely on this order, and std::unique needs equal points side by side.
  std::sort(points.begin(), points.end(), [](const KCoverPoint &a, const KCoverPoint &b) {
    return a.x < b.x || (a.x == b.x && a.y < b.y);
  });
  points.erase(std::unique(points.begin(), points.end(),
                           [](const KCoverPoint &a, const KCoverPoint &b) {
                             return a.x == b.x && a.y == b.y;
                           }),
               points.end());
  if (points.size() < 3)
    return points;
  std::vector<KCoverPoint> hull(2 * points.size());
  size_t k = 0;
  for (size_t i = 0; i < points.size(); i++) {
    while (k >= 2 && cross(hull[k - 2], hull[k - 1], points[i]) <= 0)
      k--;
    hull[k++] = points[i];
  }
  // The way back, from the last point but one down to the first; lower stops its pops from eating
  // into the finished first chain.
  for (size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && cross(hull[k - 2], hull[k - 1], points[i]) <= 0)
      k--;
    hull[k++] = points[i];
  }
  // The way back ends on points[0] again, so the last entry is dropped.
  hull.resize(k - 1);
  return hull;
}

} // namespace

// Finds the hull, in the picture's 0..1 coordinates, of the rectangle's texels whose alpha is at
// least least. m_coverOutlines keeps the result and owns what the pointer shows. Null means the
// texels could not be had, the level is out of range or the picture has no size; an empty outline
// means no texel was opaque enough.
const std::vector<KCoverPoint> *KGraphicSDL::coverOutline(int level, float x1, float y1, float x2,
                                                          float y2, int least) {
  const KCoverKey key(level, x1, y1, x2, y2, least);
  auto known = m_coverOutlines.find(key);
  if (known != m_coverOutlines.end())
    return &known->second;
  if (m_coverAlpha.empty()) {
    const uint32_t *texels = softTexels();
    // m_coverAlpha is still empty here, so a later call tries again.
    if (!texels)
      return nullptr;
    // The levels as the mip chain made them: its halving, on alpha alone.
    int w = (int)m_pixelWidth, h = (int)m_pixelHeight;
    std::vector<unsigned char> rgba((size_t)w * h * 4, 0), next;
    for (size_t i = 0; i < (size_t)w * h; i++)
      rgba[i * 4 + 3] = (unsigned char)(texels[i] >> 24);
    // Level 0 is the picture itself, hence one entry more than getLevelCount().
    for (int k = 0; k <= m_mips.getLevelCount(); k++) {
      if (k > 0) {
        const int nw = w > 1 ? w / 2 : 1, nh = h > 1 ? h / 2 : 1;
        next.assign((size_t)nw * nh * 4, 0);
        KMipChain::downsample(rgba.data(), w, h, w * 4, next.data(), nw, nh);
        rgba.swap(next);
        w = nw;
        h = nh;
      }
      std::vector<unsigned char> alpha((size_t)w * h);
      for (size_t i = 0; i < alpha.size(); i++)
        alpha[i] = rgba[i * 4 + 3];
      m_coverAlpha.push_back(std::move(alpha));
      m_coverSizes.push_back(std::make_pair(w, h));
    }
  }
  if (level < 0 || level >= (int)m_coverAlpha.size() || !(m_width > 0) || !(m_height > 0))
    return nullptr;
  const std::vector<unsigned char> &alpha = m_coverAlpha[(size_t)level];
  const int w = m_coverSizes[(size_t)level].first, h = m_coverSizes[(size_t)level].second;
  // The rectangle in texels of the level; texels it cuts count in part.
  const double left = std::min(x1, x2) / m_width * w, right = std::max(x1, x2) / m_width * w;
  const double top = std::min(y1, y2) / m_height * h, bottom = std::max(y1, y2) / m_height * h;
  // Clamped before the casts: an atlas may name a rectangle off the picture.
  const auto clamp = [](double v, int hi) { return (int)std::max(0.0, std::min((double)hi, v)); };
  // With m_width 100 and a level 50 texels wide, x from 10 to 21 becomes 5 to 10.5, so columns 5
  // to 10 are searched.
  const int i1 = clamp(std::floor(left), w), i2 = clamp(std::ceil(right), w);
  const int j1 = clamp(std::floor(top), h), j2 = clamp(std::ceil(bottom), h);
  std::vector<KCoverPoint> corners;
  for (int j = j1; j < j2; j++) {
    const unsigned char *row = alpha.data() + (size_t)j * w;
    int first = i1, last = i2 - 1;
    // A convex outline needs just the outermost texels of a row; gaps between them make no
    // difference.
    while (first < i2 && row[first] < least)
      first++;
    if (first >= i2)
      continue;
    // This needs no bound: it stops at first at the latest.
    while (row[last] < least)
      last--;
    // A texel the rectangle cuts is trimmed to it: column 10 of the example ends at 10.5, not 11.
    const double x = std::max((double)first, left), x2b = std::min((double)last + 1, right);
    const double y = std::max((double)j, top), y2b = std::min((double)j + 1, bottom);
    // In the picture's 0..1 coordinates.
    for (double cx : {x, x2b})
      for (double cy : {y, y2b})
        corners.push_back({cx / w, cy / h});
  }
  return &(m_coverOutlines[key] = convexHull(corners));
}

// Widens box to hold the pixels that a quad placed by this matrix would cover. box is left, top,
// right, bottom, all inclusive, and is read as well as written, so the caller must set it first.
// Every return of false leaves it unchanged.
bool KGraphicSDL::widenByCover(float x1, float y1, float x2, float y2, float a, float b, float tx,
                               float c, float d, float ty, const float *colour0,
                               const float *colour1, const float *colour2,
                               const float *colour3, int box[4]) {
  KWindowSDL *window = KWindowSDL::getGraphicsWindow();
  if (!window || !window->getRenderer() || !m_texture || !colour0 || !colour1 || !colour2 ||
      !colour3)
    return false;
  // A texel shows where its alpha times the corner's, over 255, is above 0;
  // with corners of several alphas the most opaque one counts.
  int most = 0;
  for (const float *colour : {colour0, colour1, colour2, colour3})
    most = std::max(most, (int)kColourToByte(colour[3]));
  if (most == 0)
    return false;
  const KAffine2D m = {a, b, tx, c, d, ty};
  const float u1 = m_width > 0 ? x1 / m_width : 0, u2 = m_width > 0 ? x2 / m_width : 0;
  const float v1 = m_height > 0 ? y1 / m_height : 0, v2 = m_height > 0 ? y2 / m_height : 0;
  // The quad blitMatrix draws: top-left, top-right, bottom-left, bottom-right.
  float xy[8], uv[8] = {u1, v1, u2, v1, u1, v2, u2, v2};
  m.apply(0, 0, xy[0], xy[1]);
  m.apply(x2 - x1, 0, xy[2], xy[3]);
  m.apply(0, y2 - y1, xy[4], xy[5]);
  m.apply(x2 - x1, y2 - y1, xy[6], xy[7]);
  std::vector<KCoverPoint> filled;
  const std::vector<KCoverPoint> *outline = &filled;
  if (drawsAsFill()) {
    // A fill has one alpha throughout, so it shows whole or not at all: 1 * 254 / 255 is 0 in
    // whole numbers, as in modulate.
    if (m_uniformColour[3] * most < 255)
      return false;
    filled = {{u1, v1}, {u2, v1}, {u1, v2}, {u2, v2}};
  } else {
    const int level = pickLevel(xy, 2 * (int)sizeof(float), uv, 2 * (int)sizeof(float), 4,
                                QUAD_INDICES, 6);
    // An upright copy left unmodulated blends the faintest alpha away.
    const bool upright = b == 0.0f && c == 0.0f;
    // The faintest texel alpha that still shows is 255 / most rounded up: for 100 it is 3, since 3
    // * 100 / 255 is 1 but 2 * 100 / 255 is 0. Values of most from 128 to 254 all give 2, so a
    // fade can reuse a kept outline.
    const int least = most == 255 ? (upright ? 2 : 1) : (255 + most - 1) / most;
    outline = coverOutline(level, x1, y1, x2, y2, least);
    if (!outline)
      return false;
  }
  // A pixel is covered when its centre lies inside: the left and top edges
  // hold their centres, the right and bottom ones do not.
  double low[2] = {HUGE_VAL, HUGE_VAL}, high[2] = {-HUGE_VAL, -HUGE_VAL};
  for (const KCoverPoint &p : *outline) {
    // The matrix takes the rectangle's top-left as its origin. An affine map keeps the extremes on
    // the hull's corners, so mapping those is enough.
    const double sx = p.x * m_width - x1, sy = p.y * m_height - y1;
    const double px = (double)a * sx + (double)b * sy + tx, py = (double)c * sx + (double)d * sy + ty;
    low[0] = std::min(low[0], px);
    low[1] = std::min(low[1], py);
    high[0] = std::max(high[0], px);
    high[1] = std::max(high[1], py);
  }
  // An empty outline leaves low at infinity, above high, and ends here.
  if (!(low[0] <= high[0]) || !(low[1] <= high[1]) || !std::isfinite(low[0] + low[1] + high[0] + high[1]))
    return false;
  const double limit = 1e9;
  int pixels[4];
  for (int k = 0; k < 2; k++) {
    // The first centre at or after low and the last one before high: low 2.5 gives 2 and 2.6 gives
    // 3; high 5.5 gives 4 and 5.6 gives 5. The limit keeps the casts within an int.
    pixels[k] = (int)std::max(-limit, std::min(limit, std::ceil(low[k] - 0.5)));
    pixels[k + 2] = (int)std::max(-limit, std::min(limit, std::ceil(high[k] - 0.5) - 1));
  }
  // A sliver between two centres covers nothing: 2.6 to 3.4 gives 3 and 2.
  if (pixels[0] > pixels[2] || pixels[1] > pixels[3])
    return false;
  for (int k = 0; k < 2; k++) {
    box[k] = std::min(box[k], pixels[k]);
    box[k + 2] = std::max(box[k + 2], pixels[k + 2]);
  }
  return true;
}
