#include "KSoftTriangles.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// The span, in half pixels, of a triangle's corners and the target's
// pixels, whose edge products (twice the square of a difference) stay
// inside an int.
const double MAX_HALF = 30000.0;
// A corner's texel coordinate times twice the area in half pixels, with room
// to spare below an int's limit.
const double MAX_TEXEL_AREA = 1073741824.0;
// Screen cells, in target pixels, that cut triangles are cut into: four
// times a cell's area, times any texel coordinate below 16384, fits.
const double CELL = 128.0;
// Longest side, in target pixels, of a quad's block of texels.
const double BLOCK = 1024.0;
// A quad cut into more blocks than this is cut as two triangles instead.
const double MAX_BLOCKS = 65536.0;
// Corners are at most this far from a parallelogram's.
const double CORNER_SLACK = 0.01;

struct Texel {
  int x, y;
};

bool sameVertex(const SDL_Vertex &a, const SDL_Vertex &b) {
  return a.position.x == b.position.x && a.position.y == b.position.y &&
         a.tex_coord.x == b.tex_coord.x && a.tex_coord.y == b.tex_coord.y &&
         a.color.r == b.color.r && a.color.g == b.color.g && a.color.b == b.color.b &&
         a.color.a == b.color.a;
}

bool sameColour(const SDL_Color &a, const SDL_Color &b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// The texel SDL takes for a corner: the scaled coordinate, truncated.
Texel texelOf(const SDL_Vertex &v, int w, int h) {
  return {(int)(v.tex_coord.x * w), (int)(v.tex_coord.y * h)};
}

bool texCoordsUsable(const SDL_Vertex &v) {
  return v.tex_coord.x >= 0.0f && v.tex_coord.x <= 1.0f && v.tex_coord.y >= 0.0f &&
         v.tex_coord.y <= 1.0f;
}

// SDL draws the greatest texel coordinate of a triangle one lower (so a
// corner at the picture's edge stays inside it).
void lowerGreatest(Texel *t, int n) {
  int mx = t[0].x, my = t[0].y, lx = t[0].x, ly = t[0].y;
  for (int i = 1; i < n; i++) {
    mx = std::max(mx, t[i].x);
    my = std::max(my, t[i].y);
    lx = std::min(lx, t[i].x);
    ly = std::min(ly, t[i].y);
  }
  for (int i = 0; i < n; i++) {
    if (mx > lx && t[i].x == mx)
      t[i].x--;
    if (my > ly && t[i].y == my)
      t[i].y--;
  }
}

// A texture coordinate SDL turns back into texel s exactly.
float coordOf(int s, int size) { return s >= size ? 1.0f : ((float)s + 0.5f) / (float)size; }

// SDL's software renderer takes two triangles in a row that share two
// corners for a quad, and draws some pairs that are none as a rectangle;
// a cut's pieces are kept apart by an empty triangle off the target.
void keepApart(std::vector<SDL_Vertex> &out) {
  SDL_Vertex v;
  v.position = {-4.0f, -4.0f};
  v.color = {0, 0, 0, 0};
  v.tex_coord = {0.0f, 0.0f};
  out.insert(out.end(), 3, v);
}

// Writes a triangle sampling texels s as SDL would sample those texels
// given directly: the greatest of each axis is raised by one, which SDL
// takes off again.
void emitTextured(const SDL_Vertex *corner[3], Texel s[3], int w, int h,
                  std::vector<SDL_Vertex> &out) {
  int mx = std::max({s[0].x, s[1].x, s[2].x}), lx = std::min({s[0].x, s[1].x, s[2].x});
  int my = std::max({s[0].y, s[1].y, s[2].y}), ly = std::min({s[0].y, s[1].y, s[2].y});
  for (int i = 0; i < 3; i++) {
    SDL_Vertex v = *corner[i];
    const int x = s[i].x + (mx > lx && s[i].x == mx ? 1 : 0);
    const int y = s[i].y + (my > ly && s[i].y == my ? 1 : 0);
    v.tex_coord = {coordOf(x, w), coordOf(y, h)};
    out.push_back(v);
  }
}

// A point of a polygon being cut: position in render coordinates, colour and
// two parameters (a quad's alpha and beta, or a triangle's second and third
// barycentric weights).
struct Point {
  double x, y;
  double c[4];
  double p, q;
};

Point lerp(const Point &a, const Point &b, double t) {
  Point o;
  o.x = a.x + (b.x - a.x) * t;
  o.y = a.y + (b.y - a.y) * t;
  for (int k = 0; k < 4; k++)
    o.c[k] = a.c[k] + (b.c[k] - a.c[k]) * t;
  o.p = a.p + (b.p - a.p) * t;
  o.q = a.q + (b.q - a.q) * t;
  return o;
}

// Sutherland-Hodgman against x (axis 0) or y (axis 1) >= bound (keepAbove)
// or <= bound.
void clipTo(std::vector<Point> &poly, int axis, double bound, bool keepAbove,
            std::vector<Point> &scratch) {
  scratch.clear();
  const size_t n = poly.size();
  for (size_t i = 0; i < n; i++) {
    const Point &a = poly[i], &b = poly[(i + 1) % n];
    double da = (axis == 0 ? a.x : a.y) - bound, db = (axis == 0 ? b.x : b.y) - bound;
    if (!keepAbove) {
      da = -da;
      db = -db;
    }
    if (da >= 0.0)
      scratch.push_back(a);
    // A corner on the line is kept as it is, not once more as a crossing.
    if ((da > 0.0 && db < 0.0) || (da < 0.0 && db > 0.0)) {
      Point o = lerp(a, b, da / (da - db));
      (axis == 0 ? o.x : o.y) = bound;
      scratch.push_back(o);
    }
  }
  poly.swap(scratch);
}

void clipToRect(std::vector<Point> &poly, double x0, double y0, double x1, double y1,
                std::vector<Point> &scratch) {
  clipTo(poly, 0, x0, true, scratch);
  if (!poly.empty())
    clipTo(poly, 0, x1, false, scratch);
  if (!poly.empty())
    clipTo(poly, 1, y0, true, scratch);
  if (!poly.empty())
    clipTo(poly, 1, y1, false, scratch);
}

SDL_Vertex vertexOf(const Point &p) {
  SDL_Vertex v;
  v.position = {(float)p.x, (float)p.y};
  const auto channel = [](double c) { return (Uint8)std::lround(std::max(0.0, std::min(255.0, c))); };
  v.color = {channel(p.c[0]), channel(p.c[1]), channel(p.c[2]), channel(p.c[3])};
  v.tex_coord = {0.0f, 0.0f};
  return v;
}

// The visible part of the viewport in render coordinates, a pixel wider all
// round, and the cut cell's size there.
struct Area {
  double x0, y0, x1, y1, cell;
};

Area areaOf(const KSoftTriangles::Target &target) {
  const double sx = std::max(1e-6, (double)std::fabs(target.scaleX));
  const double sy = std::max(1e-6, (double)std::fabs(target.scaleY));
  const double w = target.viewport.w > 0 ? target.viewport.w : 4096.0 / sx;
  const double h = target.viewport.h > 0 ? target.viewport.h : 4096.0 / sy;
  return {-1.0 / sx, -1.0 / sy, w + 1.0 / sx, h + 1.0 / sy, CELL / std::max(sx, sy)};
}

// Cuts a convex polygon on the screen cells of the area and hands each
// piece's fan of triangles to emit.
template <class Emit>
void cutOnCells(std::vector<Point> poly, const Area &area, std::vector<Point> &scratch,
                std::vector<Point> &piece, Emit emit) {
  clipToRect(poly, area.x0, area.y0, area.x1, area.y1, scratch);
  if (poly.size() < 3)
    return;
  double lx = poly[0].x, hx = lx, ly = poly[0].y, hy = ly;
  for (const Point &p : poly) {
    lx = std::min(lx, p.x);
    hx = std::max(hx, p.x);
    ly = std::min(ly, p.y);
    hy = std::max(hy, p.y);
  }
  const int cx0 = (int)std::floor(lx / area.cell), cx1 = (int)std::floor(hx / area.cell);
  const int cy0 = (int)std::floor(ly / area.cell), cy1 = (int)std::floor(hy / area.cell);
  for (int cy = cy0; cy <= cy1; cy++)
    for (int cx = cx0; cx <= cx1; cx++) {
      piece = poly;
      clipToRect(piece, cx * area.cell, cy * area.cell, (cx + 1) * area.cell,
                 (cy + 1) * area.cell, scratch);
      for (size_t k = 2; k < piece.size(); k++)
        emit(piece[0], piece[k - 1], piece[k]);
    }
}

// A grid line of a quad's blocks: its alpha (or beta) and its texel.
struct Line {
  double at;
  int texel;
};

struct Cutter {
  int w, h;
  KSoftTriangles::Target target;
  Area area;
  std::vector<Point> scratch, piece;
  std::vector<Line> columns, rows;

  bool textured() const { return w > 0 && h > 0; }

  // Any triangle: cut on screen cells, each corner taking the texel SDL's
  // mapping of the whole triangle gives it, to the nearest.
  void cutTriangle(const SDL_Vertex *t, std::vector<SDL_Vertex> &out) {
    Texel s[3] = {{0, 0}, {0, 0}, {0, 0}};
    if (textured()) {
      for (int i = 0; i < 3; i++) {
        if (!texCoordsUsable(t[i]))
          return;
        s[i] = texelOf(t[i], w, h);
      }
      lowerGreatest(s, 3);
    }
    std::vector<Point> poly(3);
    for (int i = 0; i < 3; i++) {
      if (!std::isfinite(t[i].position.x) || !std::isfinite(t[i].position.y))
        return;
      Point &p = poly[i];
      p.x = t[i].position.x;
      p.y = t[i].position.y;
      p.c[0] = t[i].color.r;
      p.c[1] = t[i].color.g;
      p.c[2] = t[i].color.b;
      p.c[3] = t[i].color.a;
      p.p = i == 1 ? 1.0 : 0.0;
      p.q = i == 2 ? 1.0 : 0.0;
    }
    cutOnCells(poly, area, scratch, piece, [&](const Point &a, const Point &b, const Point &c) {
      const Point *pts[3] = {&a, &b, &c};
      SDL_Vertex v[3];
      const SDL_Vertex *corner[3];
      Texel st[3];
      for (int i = 0; i < 3; i++) {
        v[i] = vertexOf(*pts[i]);
        corner[i] = &v[i];
        const double l1 = pts[i]->p, l2 = pts[i]->q, l0 = 1.0 - l1 - l2;
        st[i].x = (int)std::lround(l0 * s[0].x + l1 * s[1].x + l2 * s[2].x);
        st[i].y = (int)std::lround(l0 * s[0].y + l1 * s[1].y + l2 * s[2].y);
        st[i].x = std::max(0, std::min(std::max(0, w - 1), st[i].x));
        st[i].y = std::max(0, std::min(std::max(0, h - 1), st[i].y));
      }
      const size_t first = out.size();
      if (textured())
        emitTextured(corner, st, w, h, out);
      else
        out.insert(out.end(), v, v + 3);
      if (!KSoftTriangles::isSafe(&out[first], w, h, target))
        out.resize(first);
      else
        keepApart(out);
    });
  }

  // Two triangles sharing a diagonal that make a parallelogram of one colour
  // over a rectangle of texels. False when they do not.
  bool cutQuad(const SDL_Vertex *t, std::vector<SDL_Vertex> &out) {
    if (!textured())
      return false;
    for (int i = 0; i < 6; i++)
      if (!sameColour(t[i].color, t[0].color) || !texCoordsUsable(t[i]) ||
          !std::isfinite(t[i].position.x) || !std::isfinite(t[i].position.y))
        return false;
    // The corner of each triangle the other lacks.
    int onlyA = -1, onlyB = -1, shared = 0;
    for (int i = 0; i < 3; i++) {
      bool inB = false;
      for (int j = 3; j < 6; j++)
        inB = inB || sameVertex(t[i], t[j]);
      if (inB)
        shared++;
      else
        onlyA = i;
    }
    for (int j = 3; j < 6; j++) {
      bool inA = false;
      for (int i = 0; i < 3; i++)
        inA = inA || sameVertex(t[i], t[j]);
      if (!inA)
        onlyB = j;
    }
    if (shared != 2 || onlyA < 0 || onlyB < 0)
      return false;
    const SDL_Vertex &a = t[onlyA], &d = t[onlyB];
    const SDL_Vertex *b = nullptr, *c = nullptr;
    for (int i = 0; i < 3; i++)
      if (i != onlyA)
        (b ? c : b) = &t[i];
    const Texel sa = texelOf(a, w, h), sd = texelOf(d, w, h);
    Texel sb = texelOf(*b, w, h), sc = texelOf(*c, w, h);
    if (sa.x == sd.x || sa.y == sd.y)
      return false;
    // b along the texel rows from a, c down its column.
    if (sb.y != sa.y)
      std::swap(b, c), std::swap(sb, sc);
    if (sb.x != sd.x || sb.y != sa.y || sc.x != sa.x || sc.y != sd.y)
      return false;
    const double ax = a.position.x, ay = a.position.y;
    const double ux = b->position.x - ax, uy = b->position.y - ay;
    const double vx = c->position.x - ax, vy = c->position.y - ay;
    const double size = std::fabs(ux) + std::fabs(uy) + std::fabs(vx) + std::fabs(vy);
    if (std::fabs(d.position.x - (ax + ux + vx)) > CORNER_SLACK + 1e-6 * size ||
        std::fabs(d.position.y - (ay + uy + vy)) > CORNER_SLACK + 1e-6 * size)
      return false;
    const double det = ux * vy - uy * vx;
    if (std::fabs(det) < 1e-9)
      return false;
    // The texel lines SDL's mapping of the quad puts at alpha 0 and 1 (from
    // a to b) and beta 0 and 1 (from a to c).
    Texel corners[4] = {sa, sb, sc, sd};
    lowerGreatest(corners, 4);
    const int x0 = corners[0].x, x1 = corners[1].x, y0 = corners[0].y, y1 = corners[2].y;
    const double sx = std::fabs(target.scaleX), sy = std::fabs(target.scaleY);
    // Lengths and area on the target.
    const double lu = std::hypot(ux * sx, uy * sy), lv = std::hypot(vx * sx, vy * sy);
    const double px = std::fabs(det) * sx * sy;
    const double smax = std::max({1, std::abs(x0), std::abs(x1), std::abs(y0), std::abs(y1)});
    const int spanU = std::abs(x1 - x0), spanV = std::abs(y1 - y0);
    // Block of ku by kv texels (alpha by beta); an axis of span 0 samples one
    // texel column all along, so it may be cut anywhere.
    double fu = spanU ? std::max(1.0, std::floor(BLOCK * spanU / std::max(lu, 1e-9))) / spanU
                      : std::min(1.0, BLOCK / std::max(lu, 1e-9));
    double fv = spanV ? std::max(1.0, std::floor(BLOCK * spanV / std::max(lv, 1e-9))) / spanV
                      : std::min(1.0, BLOCK / std::max(lv, 1e-9));
    fu = std::min(fu, 1.0);
    fv = std::min(fv, 1.0);
    const auto fits = [&]() { return 4.0 * fu * fv * px * smax <= MAX_TEXEL_AREA && fu * lu <= BLOCK && fv * lv <= BLOCK; };
    // Halve the longer side of the block (in whole texels) until it fits.
    const auto halve = [](double &f, int span) {
      if (span == 0) {
        f *= 0.5;
        return true;
      }
      const double k = std::round(f * span);
      if (k <= 1.0)
        return false;
      f = std::floor(k * 0.5) / span;
      return true;
    };
    for (int tries = 0; tries < 64 && !fits(); tries++) {
      const bool first = fu * lu >= fv * lv;
      if (!halve(first ? fu : fv, first ? spanU : spanV) &&
          !halve(first ? fv : fu, first ? spanV : spanU))
        break;
    }
    // One texel a block when even that is too big: each then samples a
    // single texel, so it may be cut on screen cells as well.
    const bool single = !fits();
    if (single) {
      fu = spanU ? 1.0 / spanU : std::min(1.0, CELL / std::max(lu, 1e-9));
      fv = spanV ? 1.0 / spanV : std::min(1.0, CELL / std::max(lv, 1e-9));
    }
    // Alpha and beta of the area's corners: only blocks there are drawn.
    double alo = 1e300, ahi = -1e300, blo = 1e300, bhi = -1e300;
    for (int k = 0; k < 4; k++) {
      const double qx = (k & 1 ? area.x1 : area.x0) - ax, qy = (k & 2 ? area.y1 : area.y0) - ay;
      const double al = (qx * vy - qy * vx) / det, be = (ux * qy - uy * qx) / det;
      alo = std::min(alo, al);
      ahi = std::max(ahi, al);
      blo = std::min(blo, be);
      bhi = std::max(bhi, be);
    }
    alo = std::max(0.0, alo);
    blo = std::max(0.0, blo);
    ahi = std::min(1.0, ahi);
    bhi = std::min(1.0, bhi);
    if (alo >= ahi || blo >= bhi)
      return true; // nothing of it shows
    const int iu0 = (int)std::floor(alo / fu), iu1 = (int)std::ceil(ahi / fu);
    const int iv0 = (int)std::floor(blo / fv), iv1 = (int)std::ceil(bhi / fv);
    if ((double)(iu1 - iu0) * (iv1 - iv0) > MAX_BLOCKS)
      return false;
    // The grid lines a block's sides lie on: alpha (or beta) and the texel
    // SDL's mapping has there. An axis of span 0 is cut evenly.
    const auto lines = [](int from, int to, double f, int span, int x0, int x1, std::vector<Line> &out) {
      out.clear();
      for (int j = from; j <= to; j++) {
        const int k = span ? std::min(span, (int)std::lround(j * f * span)) : 0;
        const double at = span ? (double)k / span : std::min(1.0, j * f);
        if (out.empty() || at > out.back().at)
          out.push_back({at, x0 + (x1 > x0 ? k : -k)});
      }
    };
    lines(iu0, iu1, fu, spanU, x0, x1, columns);
    lines(iv0, iv1, fv, spanV, y0, y1, rows);
    const auto at = [&](double al, double be) {
      SDL_Vertex v = a;
      v.position = {(float)(ax + al * ux + be * vx), (float)(ay + al * uy + be * vy)};
      return v;
    };
    for (size_t jv = 1; jv < rows.size(); jv++)
      for (size_t ju = 1; ju < columns.size(); ju++) {
        const double a0 = columns[ju - 1].at, a1 = columns[ju].at, b0 = rows[jv - 1].at, b1 = rows[jv].at;
        const int s0 = columns[ju - 1].texel, s1 = columns[ju].texel, t0 = rows[jv - 1].texel, t1 = rows[jv].texel;
        const SDL_Vertex c00 = at(a0, b0), c10 = at(a1, b0), c01 = at(a0, b1), c11 = at(a1, b1);
        if (single) {
          emitSingle(c00, c10, c01, c11, {std::min(s0, s1), std::min(t0, t1)}, out);
          continue;
        }
        const SDL_Vertex *first[3] = {&c00, &c10, &c01}, *second[3] = {&c10, &c11, &c01};
        Texel sf[3] = {{s0, t0}, {s1, t0}, {s0, t1}}, ss[3] = {{s1, t0}, {s1, t1}, {s0, t1}};
        for (int half = 0; half < 2; half++) {
          const size_t start = out.size();
          emitTextured(half ? second : first, half ? ss : sf, w, h, out);
          if (!KSoftTriangles::isSafe(&out[start], w, h, target))
            out.resize(start);
          else
            keepApart(out);
        }
      }
    return true;
  }

  // A block of one texel, cut to the area's cells.
  void emitSingle(const SDL_Vertex &c00, const SDL_Vertex &c10, const SDL_Vertex &c01,
                  const SDL_Vertex &c11, Texel s, std::vector<SDL_Vertex> &out) {
    std::vector<Point> poly(4);
    const SDL_Vertex *ring[4] = {&c00, &c10, &c11, &c01};
    for (int i = 0; i < 4; i++) {
      poly[i].x = ring[i]->position.x;
      poly[i].y = ring[i]->position.y;
      poly[i].c[0] = c00.color.r;
      poly[i].c[1] = c00.color.g;
      poly[i].c[2] = c00.color.b;
      poly[i].c[3] = c00.color.a;
      poly[i].p = poly[i].q = 0.0;
    }
    const float u = coordOf(s.x, w), v = coordOf(s.y, h);
    cutOnCells(poly, area, scratch, piece, [&](const Point &p0, const Point &p1, const Point &p2) {
      const size_t start = out.size();
      for (const Point *p : {&p0, &p1, &p2}) {
        SDL_Vertex vx = vertexOf(*p);
        vx.color = c00.color;
        vx.tex_coord = {u, v};
        out.push_back(vx);
      }
      if (!KSoftTriangles::isSafe(&out[start], w, h, target))
        out.resize(start);
      else
        keepApart(out);
    });
  }
};

} // namespace

KSoftTriangles::Target KSoftTriangles::targetOf(SDL_Renderer *renderer) {
  Target t;
  if (!renderer)
    return t;
  SDL_RenderGetScale(renderer, &t.scaleX, &t.scaleY);
  SDL_RenderGetViewport(renderer, &t.viewport);
  return t;
}

bool KSoftTriangles::isSafe(const SDL_Vertex *triangle, int textureWidth, int textureHeight,
                            const Target &target) {
  int64_t hx[3], hy[3];
  const double ox = std::floor(target.viewport.x * (double)target.scaleX + 0.5);
  const double oy = std::floor(target.viewport.y * (double)target.scaleY + 0.5);
  // SDL measures the corners against the target's pixels too.
  int64_t lx = 2 * (int64_t)ox, ly = 2 * (int64_t)oy;
  int64_t hxMax = lx + 2 * (int64_t)std::ceil(target.viewport.w * (double)target.scaleX);
  int64_t hyMax = ly + 2 * (int64_t)std::ceil(target.viewport.h * (double)target.scaleY);
  for (int i = 0; i < 3; i++) {
    const double x = triangle[i].position.x * (double)target.scaleX;
    const double y = triangle[i].position.y * (double)target.scaleY;
    if (!(std::fabs(x) < MAX_HALF) || !(std::fabs(y) < MAX_HALF))
      return false;
    // As SDL places it: truncated to a pixel, doubled, moved by the viewport.
    hx[i] = 2 * ((int64_t)x + (int64_t)ox);
    hy[i] = 2 * ((int64_t)y + (int64_t)oy);
    lx = std::min(lx, hx[i]);
    ly = std::min(ly, hy[i]);
    hxMax = std::max(hxMax, hx[i]);
    hyMax = std::max(hyMax, hy[i]);
  }
  if (hxMax - lx > (int64_t)MAX_HALF || hyMax - ly > (int64_t)MAX_HALF)
    return false;
  const int64_t area = std::llabs((hx[1] - hx[0]) * (hy[2] - hy[0]) - (hy[1] - hy[0]) * (hx[2] - hx[0]));
  if (area == 0 || textureWidth <= 0 || textureHeight <= 0)
    return true;
  Texel s[3];
  for (int i = 0; i < 3; i++) {
    if (!texCoordsUsable(triangle[i]))
      return true; // SDL refuses the call
    s[i] = texelOf(triangle[i], textureWidth, textureHeight);
  }
  lowerGreatest(s, 3);
  int64_t smax = 1;
  for (const Texel &t : s)
    smax = std::max<int64_t>(smax, std::max(std::abs(t.x), std::abs(t.y)));
  return (double)area * (double)smax <= MAX_TEXEL_AREA;
}

bool KSoftTriangles::makeSafe(const SDL_Vertex *v, int n, int textureWidth, int textureHeight,
                              const Target &target, std::vector<SDL_Vertex> &out) {
  n = n / 3 * 3;
  bool safe = true;
  for (int t = 0; t < n && safe; t += 3)
    safe = isSafe(v + t, textureWidth, textureHeight, target);
  if (safe)
    return false;
  Cutter cutter{textureWidth, textureHeight, target, areaOf(target), {}, {}, {}, {}};
  for (int t = 0; t < n;) {
    const bool here = isSafe(v + t, textureWidth, textureHeight, target);
    if (t + 6 <= n && (!here || !isSafe(v + t + 3, textureWidth, textureHeight, target)) &&
        cutter.cutQuad(v + t, out)) {
      t += 6;
      continue;
    }
    if (here)
      out.insert(out.end(), v + t, v + t + 3);
    else
      cutter.cutTriangle(v + t, out);
    t += 3;
  }
  return true;
}

int KSoftTriangles::renderFill(SDL_Renderer *renderer, const SDL_Vertex *v, int n,
                               const int *indices, int indexCount) {
  if (!renderer)
    return -1;
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE))
    return SDL_RenderGeometry(renderer, nullptr, v, n, indices, indexCount);
  // Main thread only: kept so steady drawing does not allocate.
  static std::vector<SDL_Vertex> list, safe;
  const SDL_Vertex *tri = v;
  int count = n;
  if (indices) {
    list.clear();
    for (int k = 0; k < indexCount; k++) {
      if (indices[k] < 0 || indices[k] >= n)
        return SDL_SetError("Values of 'indices' out of bounds");
      list.push_back(v[indices[k]]);
    }
    tri = list.data();
    count = indexCount;
  }
  safe.clear();
  if (!makeSafe(tri, count, 0, 0, targetOf(renderer), safe))
    return SDL_RenderGeometry(renderer, nullptr, v, n, indices, indexCount);
  if (safe.empty())
    return 0;
  return SDL_RenderGeometry(renderer, nullptr, safe.data(), (int)safe.size(), nullptr, 0);
}
