// Records the SDL draw calls of one frame and replays them straight into SDL.
// The program links with --wrap for each function below (see
// bench/CMakeLists.txt), so every call the engine makes passes through here
// first; while recording, a copy of the call and its data is kept. A replay
// runs the kept calls on SDL's own functions: the pixels of the frame without
// any of our work.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <set>
#include <vector>

extern "C" {
// The linker binds each __real_ name to SDL's own function when the matching --wrap option is
// given; without that option the name stays undefined and the link fails. These are plain C
// symbols, so the linker does not check parameters: a declaration has to match SDL's signature
// exactly.
int __real_SDL_RenderGeometry(SDL_Renderer *, SDL_Texture *, const SDL_Vertex *, int, const int *,
                              int);
int __real_SDL_RenderGeometryRaw(SDL_Renderer *, SDL_Texture *, const float *, int,
                                 const SDL_Color *, int, const float *, int, int, const void *,
                                 int, int);
int __real_SDL_RenderCopy(SDL_Renderer *, SDL_Texture *, const SDL_Rect *, const SDL_Rect *);
int __real_SDL_RenderFillRectF(SDL_Renderer *, const SDL_FRect *);
int __real_SDL_RenderFillRects(SDL_Renderer *, const SDL_Rect *, int);
int __real_SDL_RenderCopyExF(SDL_Renderer *, SDL_Texture *, const SDL_Rect *, const SDL_FRect *,
                             double, const SDL_FPoint *, SDL_RendererFlip);
int __real_SDL_SetTextureColorMod(SDL_Texture *, Uint8, Uint8, Uint8);
int __real_SDL_SetTextureAlphaMod(SDL_Texture *, Uint8);
int __real_SDL_RenderFlush(SDL_Renderer *);
int __real_SDL_RenderDrawLineF(SDL_Renderer *, float, float, float, float);
int __real_SDL_SetRenderDrawColor(SDL_Renderer *, Uint8, Uint8, Uint8, Uint8);
int __real_SDL_SetRenderDrawBlendMode(SDL_Renderer *, SDL_BlendMode);
int __real_SDL_SetTextureBlendMode(SDL_Texture *, SDL_BlendMode);
int __real_SDL_SetTextureScaleMode(SDL_Texture *, SDL_ScaleMode);
int __real_SDL_RenderSetClipRect(SDL_Renderer *, const SDL_Rect *);
int __real_SDL_SetRenderTarget(SDL_Renderer *, SDL_Texture *);
int __real_SDL_RenderClear(SDL_Renderer *);
void __real_SDL_DestroyTexture(SDL_Texture *);
}

namespace sdlrecord {

// GEOMETRY to LINE put pixels down, and summarise() counts them as draws. TARGET and CLEAR have
// tallies of their own there, and the rest fall into its default case as state calls, so a new
// drawing kind needs a case in summarise() as well as in replay(). SDL_RenderGeometryRaw has no
// kind here because it is kept as GEOMETRY.
enum Kind {
  GEOMETRY,
  COPY,
  FILL_RECT,
  FILL_RECTS,
  COPY_EX,
  LINE,
  DRAW_COLOR,
  DRAW_BLEND,
  TEXTURE_BLEND,
  TEXTURE_SCALE,
  TEXTURE_COLOUR,
  TEXTURE_ALPHA,
  FLUSH,
  CLIP,
  TARGET,
  CLEAR
};

// One kept call. The kind decides which fields mean something; the others stay at their defaults.
// Arrays of varying length live in the Recording, and a Call holds only offsets and counts into
// them, since pointers would dangle as soon as those vectors grew.
struct Call {
  Kind kind;
  SDL_Texture *texture = nullptr;
  // An indexCount of 0 marks a geometry drawn without indices, its vertices taken three by three.
  size_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
  // SDL gives a null rectangle a meaning of its own (the whole texture, the whole target, no
  // clipping), so whether one was passed is kept apart from its value.
  bool hasSource = false, hasDest = false;
  // dest is the integer rectangle of a COPY or a CLIP; the float rect below serves FILL_RECT and
  // the destination of COPY_EX.
  SDL_Rect source{}, dest{};
  SDL_FRect rect{};
  size_t firstRect = 0, rectCount = 0;
  double angle = 0.0;
  SDL_FPoint centre{};
  bool hasCentre = false;
  float line[4] = {};
  // Red, green, blue, alpha. TEXTURE_COLOUR fills only the first three and TEXTURE_ALPHA only the
  // last, as SDL sets them by separate calls.
  Uint8 colour[4] = {};
  // A blend mode, a scale mode or a flip, depending on the kind, stored as int and cast back in
  // replay().
  int mode = 0;
  // The blend mode the draw met: its texture's, or the renderer's for a fill
  // or an untextured geometry.
  int blend = 0;
};

// The calls in the order they were made, with their vertices, indices and rectangles pooled in
// shared vectors. The offsets in calls are valid only together with these pools, so they are
// emptied together.
struct Recording {
  bool on = false;
  std::vector<Call> calls;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  std::vector<SDL_Rect> rects;
  // Textures gone since the recording began: their calls are skipped.
  std::set<SDL_Texture *> destroyed;
  // How many calls the latest replay() left out; it is reset there and not in start().
  size_t skipped = 0;

  // Begins a fresh recording and drops the previous one. Clearing a vector keeps its storage, so a
  // second recording of similar size need not grow it again.
  void start() {
    calls.clear();
    vertices.clear();
    indices.clear();
    rects.clear();
    destroyed.clear();
    on = true;
  }
  // Ends the keeping of calls but leaves the data in place for replay() and summarise().
  void stop() { on = false; }
};

// The one recording of the program. The C wrappers below have SDL's fixed signatures and cannot be
// handed an object, so they reach it through this function. Nothing here locks it, so recording
// belongs to one thread.
inline Recording &recording() {
  static Recording r;
  return r;
}

// Runs the recorded calls on SDL's own functions.
inline void replay(SDL_Renderer *renderer) {
  // The calls go to the __real_ names, so a replay is never recorded itself, even while recording
  // is on. It begins from whatever state the renderer has at that moment, and leaves behind the
  // state set by the calls it ran.
  Recording &r = recording();
  r.skipped = 0;
  for (const Call &c : r.calls) {
    // The pointer is only compared, never followed. A null texture is tested first because it is a
    // proper value: an untextured draw, or the default render target.
    if (c.texture && r.destroyed.count(c.texture)) {
      ++r.skipped;
      continue;
    }
    switch (c.kind) {
    case GEOMETRY:
      // The indices were kept as the caller gave them, counted from the call's own first vertex.
      // Shifting the vertex pointer by firstVertex makes them fit again: with firstVertex 100,
      // index 2 reaches pooled vertex 102.
      __real_SDL_RenderGeometry(renderer, c.texture, r.vertices.data() + c.firstVertex,
                                (int)c.vertexCount,
                                c.indexCount ? r.indices.data() + c.firstIndex : nullptr,
                                (int)c.indexCount);
      break;
    case COPY:
      __real_SDL_RenderCopy(renderer, c.texture, c.hasSource ? &c.source : nullptr,
                            c.hasDest ? &c.dest : nullptr);
      break;
    case FILL_RECT:
      __real_SDL_RenderFillRectF(renderer, &c.rect);
      break;
    case FILL_RECTS:
      __real_SDL_RenderFillRects(renderer, r.rects.data() + c.firstRect, (int)c.rectCount);
      break;
    case COPY_EX:
      __real_SDL_RenderCopyExF(renderer, c.texture, c.hasSource ? &c.source : nullptr,
                               c.hasDest ? &c.rect : nullptr, c.angle,
                               c.hasCentre ? &c.centre : nullptr, (SDL_RendererFlip)c.mode);
      break;
    case LINE:
      __real_SDL_RenderDrawLineF(renderer, c.line[0], c.line[1], c.line[2], c.line[3]);
      break;
    case DRAW_COLOR:
      __real_SDL_SetRenderDrawColor(renderer, c.colour[0], c.colour[1], c.colour[2], c.colour[3]);
      break;
    case DRAW_BLEND:
      __real_SDL_SetRenderDrawBlendMode(renderer, (SDL_BlendMode)c.mode);
      break;
    case TEXTURE_BLEND:
      __real_SDL_SetTextureBlendMode(c.texture, (SDL_BlendMode)c.mode);
      break;
    case TEXTURE_SCALE:
      __real_SDL_SetTextureScaleMode(c.texture, (SDL_ScaleMode)c.mode);
      break;
    case TEXTURE_COLOUR:
      __real_SDL_SetTextureColorMod(c.texture, c.colour[0], c.colour[1], c.colour[2]);
      break;
    case TEXTURE_ALPHA:
      __real_SDL_SetTextureAlphaMod(c.texture, c.colour[3]);
      break;
    case FLUSH:
      __real_SDL_RenderFlush(renderer);
      break;
    case CLIP:
      // A recorded null rectangle is passed on as null, which turns clipping off.
      __real_SDL_RenderSetClipRect(renderer, c.hasDest ? &c.dest : nullptr);
      break;
    case TARGET:
      __real_SDL_SetRenderTarget(renderer, c.texture);
      break;
    case CLEAR:
      __real_SDL_RenderClear(renderer);
      break;
    }
  }
}

// Appends a call and returns it for the wrapper to fill in. The reference points into the calls
// vector and lasts only until the next add(). The wrappers run this before the real SDL function,
// so the blend mode read here is the one in force when the draw is issued.
inline Call &add(Kind kind, SDL_Texture *texture = nullptr, SDL_Renderer *renderer = nullptr) {
  Recording &r = recording();
  r.calls.emplace_back();
  Call &c = r.calls.back();
  c.kind = kind;
  c.texture = texture;
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  // A texture's own blend mode decides for a textured draw, and the renderer's is asked only when
  // there is no texture. State calls that pass neither, or a query that fails, leave blend at 0,
  // which is SDL_BLENDMODE_NONE.
  if (texture ? SDL_GetTextureBlendMode(texture, &blend) == 0
              : renderer && SDL_GetRenderDrawBlendMode(renderer, &blend) == 0)
    c.blend = (int)blend;
  return c;
}

// What a recorded frame asks of the renderer: draw calls, how often the
// texture changes between two of them, and the pixels covered, with and
// without blending (overlaps counted as often as they are drawn).
struct Summary {
  // The two change counts compare neighbouring draws, so the first draw of a frame adds to
  // neither.
  int draws = 0, textureChanges = 0, blendChanges = 0, stateCalls = 0, clears = 0, targets = 0;
  // Areas are sums of exact geometric areas, not counts of pixel centres, and can therefore be
  // fractional.
  double pixels = 0.0, blendedPixels = 0.0;
};

// The area of a triangle inside [0, width) x [0, height): the pixels a
// renderer shades for it.
inline double triangleArea(const SDL_Vertex &a, const SDL_Vertex &b, const SDL_Vertex &c, int width,
                           int height) {
  // Clipping a triangle can leave a shape with more corners, so it is held as a polygon. Example
  // with width 5: (0,0), (10,0), (0,10) becomes (0,0), (5,0), (5,5), (0,10), and the area falls
  // from 50 to 37.5.
  std::vector<SDL_FPoint> poly = {a.position, b.position, c.position}, next;
  // Clipped against each edge of the screen in turn.
  for (int edge = 0; edge < 4 && !poly.empty(); ++edge) {
    // Edges 0 to 3 are left, right, top and bottom. A point exactly on an edge counts as inside.
    const auto inside = [&](const SDL_FPoint &p) {
      switch (edge) {
      case 0: return p.x >= 0.0f;
      case 1: return p.x <= (float)width;
      case 2: return p.y >= 0.0f;
      default: return p.y <= (float)height;
      }
    };
    // The point where the side from p to q meets the current edge. It is called only when one end
    // is inside and the other is not, so the two differ in the coordinate divided by and the
    // divisor cannot be zero. From (0,0) to (10,0) with the right edge at 5, t is 0.5 and the
    // point is (5,0).
    const auto cut = [&](const SDL_FPoint &p, const SDL_FPoint &q) {
      const float bound = edge == 0 || edge == 2 ? 0.0f : (float)(edge == 1 ? width : height);
      const float t = edge < 2 ? (bound - p.x) / (q.x - p.x) : (bound - p.y) / (q.y - p.y);
      return SDL_FPoint{p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)};
    };
    // Each pass reads poly and writes next, and the two are swapped at the end; next still holds
    // the corners of an earlier pass and must be emptied first.
    next.clear();
    // Walks the sides of the closed polygon. An inside corner is kept, and each side that crosses
    // the edge adds its crossing point, which keeps the corners in order around the outline.
    for (size_t i = 0; i < poly.size(); ++i) {
      const SDL_FPoint &p = poly[i], &q = poly[(i + 1) % poly.size()];
      if (inside(p)) {
        next.push_back(p);
        if (!inside(q))
          next.push_back(cut(p, q));
      } else if (inside(q)) {
        next.push_back(cut(p, q));
      }
    }
    poly.swap(next);
  }
  // The shoelace sum over the sides gives twice the signed area. A triangle wholly off the screen
  // has no corners left and yields 0. The sums are made in double to keep precision at
  // screen-sized coordinates.
  double twice = 0.0;
  for (size_t i = 0; i < poly.size(); ++i) {
    const SDL_FPoint &p = poly[i], &q = poly[(i + 1) % poly.size()];
    twice += (double)p.x * q.y - (double)q.x * p.y;
  }
  // The sign tells only which way round the corners run, so it is dropped.
  return twice < 0 ? -twice / 2 : twice / 2;
}

// The area of a rectangle inside the screen.
inline double rectArea(float x, float y, float w, float h, int width, int height) {
  // The overlap on each axis is the nearer far edge minus the farther near edge. With x -10, w 30
  // and width 640 that is 20 - 0 = 20.
  const double cw = std::min((double)x + w, (double)width) - std::max((double)x, 0.0);
  const double ch = std::min((double)y + h, (double)height) - std::max((double)y, 0.0);
  // Both overlaps must be positive: for a rectangle off the screen on both axes they are both
  // negative, and their product would pass for an area.
  return cw > 0 && ch > 0 ? cw * ch : 0.0;
}

// Walks the kept calls without drawing anything. In the switch, a break leads to the tally of
// draws at the bottom, while a continue goes straight to the next call, so clears, target changes
// and state calls do not disturb the comparison between neighbouring draws.
inline Summary summarise(int width, int height) {
  const Recording &r = recording();
  Summary s;
  SDL_Texture *lastTexture = nullptr;
  int lastBlend = -1;
  bool first = true;
  for (const Call &c : r.calls) {
    double area = 0.0;
    switch (c.kind) {
    case GEOMETRY:
      if (c.indexCount) {
        // Three indices make a triangle; one or two left over at the end are ignored. Each index
        // is relative to the call's first vertex, hence both offsets.
        for (size_t i = 0; i + 2 < c.indexCount; i += 3)
          area += triangleArea(r.vertices[c.firstVertex + r.indices[c.firstIndex + i]],
                               r.vertices[c.firstVertex + r.indices[c.firstIndex + i + 1]],
                               r.vertices[c.firstVertex + r.indices[c.firstIndex + i + 2]], width,
                               height);
      } else {
        for (size_t i = 0; i + 2 < c.vertexCount; i += 3)
          area += triangleArea(r.vertices[c.firstVertex + i], r.vertices[c.firstVertex + i + 1],
                               r.vertices[c.firstVertex + i + 2], width, height);
      }
      break;
    case COPY:
      // Without a destination the picture fills the whole target, taken here as width x height.
      area = c.hasDest ? rectArea((float)c.dest.x, (float)c.dest.y, (float)c.dest.w, (float)c.dest.h, width, height)
                       : (double)width * height;
      break;
    case COPY_EX:
      // The area is that of the destination rectangle as given; the angle does not enter into it.
      area = c.hasDest ? rectArea(c.rect.x, c.rect.y, c.rect.w, c.rect.h, width, height) : (double)width * height;
      break;
    case FILL_RECT:
      area = rectArea(c.rect.x, c.rect.y, c.rect.w, c.rect.h, width, height);
      break;
    case FILL_RECTS:
      for (size_t i = 0; i < c.rectCount; ++i) {
        const SDL_Rect &q = r.rects[c.firstRect + i];
        area += rectArea((float)q.x, (float)q.y, (float)q.w, (float)q.h, width, height);
      }
      break;
    // A line counts as a draw and takes part in the change counts, but adds no pixels.
    case LINE:
      break;
    case CLEAR:
      ++s.clears;
      continue;
    case TARGET:
      ++s.targets;
      continue;
    default:
      ++s.stateCalls;
      continue;
    }
    ++s.draws;
    // Untextured draws have a null texture, so going from a picture to a fill counts as a change,
    // and so does going back.
    if (!first && c.texture != lastTexture)
      ++s.textureChanges;
    if (!first && c.blend != lastBlend)
      ++s.blendChanges;
    first = false;
    lastTexture = c.texture;
    lastBlend = c.blend;
    s.pixels += area;
    if (c.blend != SDL_BLENDMODE_NONE)
      s.blendedPixels += area;
  }
  return s;
}

} // namespace sdlrecord

extern "C" {

// The pattern of every wrapper below: note the call if recording is on, then pass the unchanged
// arguments to SDL and return its result, so the engine sees no difference. These functions are
// not inline, so only one source file of a program may include this header.
int __wrap_SDL_RenderGeometry(SDL_Renderer *renderer, SDL_Texture *texture,
                              const SDL_Vertex *vertices, int count, const int *indices,
                              int indexCount) {
  sdlrecord::Recording &r = sdlrecord::recording();
  // Arguments that cannot be copied are not kept, but the call still goes to SDL, which answers
  // for them.
  if (r.on && vertices && count > 0) {
    sdlrecord::Call &c = sdlrecord::add(sdlrecord::GEOMETRY, texture, renderer);
    // The offset has to be taken before the insert, while size() is still the place of the first
    // new vertex.
    c.firstVertex = r.vertices.size();
    c.vertexCount = (size_t)count;
    r.vertices.insert(r.vertices.end(), vertices, vertices + count);
    if (indices && indexCount > 0) {
      c.firstIndex = r.indices.size();
      c.indexCount = (size_t)indexCount;
      r.indices.insert(r.indices.end(), indices, indices + indexCount);
    }
  }
  return __real_SDL_RenderGeometry(renderer, texture, vertices, count, indices, indexCount);
}

// SDL's raw form takes positions, colours and texture coordinates from separate arrays, each with
// its own stride. They are gathered here into SDL_Vertex, so that replay() and triangleArea() need
// to know only one layout.
int __wrap_SDL_RenderGeometryRaw(SDL_Renderer *renderer, SDL_Texture *texture, const float *xy,
                                 int xyStride, const SDL_Color *colours, int colourStride,
                                 const float *uv, int uvStride, int count, const void *indices,
                                 int indexCount, int indexSize) {
  sdlrecord::Recording &r = sdlrecord::recording();
  if (r.on && xy && colours && count > 0) {
    // Kept in the plain vertex form; SDL turns that into the same raw call.
    sdlrecord::Call &c = sdlrecord::add(sdlrecord::GEOMETRY, texture, renderer);
    c.firstVertex = r.vertices.size();
    c.vertexCount = (size_t)count;
    for (int i = 0; i < count; ++i) {
      SDL_Vertex v{};
      // Strides are in bytes, so the step is made on a char pointer before the cast back. With a
      // stride of 20, vertex 3 starts at byte 60.
      const float *p = (const float *)((const char *)xy + (size_t)i * xyStride);
      v.position.x = p[0];
      v.position.y = p[1];
      v.color = *(const SDL_Color *)((const char *)colours + (size_t)i * colourStride);
      // An untextured geometry may come without texture coordinates; they then stay at the zeros
      // set by the initialiser.
      if (uv) {
        const float *t = (const float *)((const char *)uv + (size_t)i * uvStride);
        v.tex_coord.x = t[0];
        v.tex_coord.y = t[1];
      }
      r.vertices.push_back(v);
    }
    if (indices && indexCount > 0) {
      c.firstIndex = r.indices.size();
      c.indexCount = (size_t)indexCount;
      for (int i = 0; i < indexCount; ++i) {
        int index = 0;
        // Indices may be 4, 2 or 1 bytes wide; all are widened to int, the type SDL_RenderGeometry
        // takes.
        if (indexSize == 4)
          index = ((const int *)indices)[i];
        else if (indexSize == 2)
          index = ((const Uint16 *)indices)[i];
        else
          index = ((const Uint8 *)indices)[i];
        r.indices.push_back(index);
      }
    }
  }
  return __real_SDL_RenderGeometryRaw(renderer, texture, xy, xyStride, colours, colourStride, uv,
                                      uvStride, count, indices, indexCount, indexSize);
}

int __wrap_SDL_RenderCopy(SDL_Renderer *renderer, SDL_Texture *texture, const SDL_Rect *source,
                          const SDL_Rect *dest) {
  if (sdlrecord::recording().on) {
    // No renderer is passed to add(), since a copy blends by its texture's mode.
    sdlrecord::Call &c = sdlrecord::add(sdlrecord::COPY, texture);
    // The assignment inside the condition is meant: it stores the flag and tests it, so the
    // rectangle is read only when there is one.
    if ((c.hasSource = source != nullptr))
      c.source = *source;
    if ((c.hasDest = dest != nullptr))
      c.dest = *dest;
  }
  return __real_SDL_RenderCopy(renderer, texture, source, dest);
}

int __wrap_SDL_RenderFillRectF(SDL_Renderer *renderer, const SDL_FRect *rect) {
  if (sdlrecord::recording().on && rect)
    sdlrecord::add(sdlrecord::FILL_RECT, nullptr, renderer).rect = *rect;
  return __real_SDL_RenderFillRectF(renderer, rect);
}

int __wrap_SDL_RenderFillRects(SDL_Renderer *renderer, const SDL_Rect *rects, int count) {
  sdlrecord::Recording &r = sdlrecord::recording();
  if (r.on && rects && count > 0) {
    sdlrecord::Call &c = sdlrecord::add(sdlrecord::FILL_RECTS, nullptr, renderer);
    c.firstRect = r.rects.size();
    c.rectCount = (size_t)count;
    // The rectangles are copied because the caller's array need not outlive the call.
    r.rects.insert(r.rects.end(), rects, rects + count);
  }
  return __real_SDL_RenderFillRects(renderer, rects, count);
}

int __wrap_SDL_RenderCopyExF(SDL_Renderer *renderer, SDL_Texture *texture, const SDL_Rect *source,
                             const SDL_FRect *dest, double angle, const SDL_FPoint *centre,
                             SDL_RendererFlip flip) {
  if (sdlrecord::recording().on) {
    sdlrecord::Call &c = sdlrecord::add(sdlrecord::COPY_EX, texture);
    if ((c.hasSource = source != nullptr))
      c.source = *source;
    if ((c.hasDest = dest != nullptr))
      c.rect = *dest;
    if ((c.hasCentre = centre != nullptr))
      c.centre = *centre;
    c.angle = angle;
    c.mode = (int)flip;
  }
  return __real_SDL_RenderCopyExF(renderer, texture, source, dest, angle, centre, flip);
}

int __wrap_SDL_RenderDrawLineF(SDL_Renderer *renderer, float x1, float y1, float x2, float y2) {
  if (sdlrecord::recording().on) {
    sdlrecord::Call &c = sdlrecord::add(sdlrecord::LINE, nullptr, renderer);
    c.line[0] = x1;
    c.line[1] = y1;
    c.line[2] = x2;
    c.line[3] = y2;
  }
  return __real_SDL_RenderDrawLineF(renderer, x1, y1, x2, y2);
}

int __wrap_SDL_SetRenderDrawColor(SDL_Renderer *renderer, Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
  if (sdlrecord::recording().on) {
    sdlrecord::Call &c = sdlrecord::add(sdlrecord::DRAW_COLOR);
    c.colour[0] = r;
    c.colour[1] = g;
    c.colour[2] = b;
    c.colour[3] = a;
  }
  return __real_SDL_SetRenderDrawColor(renderer, r, g, b, a);
}

int __wrap_SDL_SetRenderDrawBlendMode(SDL_Renderer *renderer, SDL_BlendMode mode) {
  if (sdlrecord::recording().on)
    sdlrecord::add(sdlrecord::DRAW_BLEND).mode = (int)mode;
  return __real_SDL_SetRenderDrawBlendMode(renderer, mode);
}

int __wrap_SDL_SetTextureBlendMode(SDL_Texture *texture, SDL_BlendMode mode) {
  if (sdlrecord::recording().on)
    sdlrecord::add(sdlrecord::TEXTURE_BLEND, texture).mode = (int)mode;
  return __real_SDL_SetTextureBlendMode(texture, mode);
}

int __wrap_SDL_SetTextureScaleMode(SDL_Texture *texture, SDL_ScaleMode mode) {
  if (sdlrecord::recording().on)
    sdlrecord::add(sdlrecord::TEXTURE_SCALE, texture).mode = (int)mode;
  return __real_SDL_SetTextureScaleMode(texture, mode);
}

int __wrap_SDL_SetTextureColorMod(SDL_Texture *texture, Uint8 r, Uint8 g, Uint8 b) {
  if (sdlrecord::recording().on) {
    sdlrecord::Call &c = sdlrecord::add(sdlrecord::TEXTURE_COLOUR, texture);
    c.colour[0] = r;
    c.colour[1] = g;
    c.colour[2] = b;
  }
  return __real_SDL_SetTextureColorMod(texture, r, g, b);
}

int __wrap_SDL_SetTextureAlphaMod(SDL_Texture *texture, Uint8 a) {
  if (sdlrecord::recording().on)
    sdlrecord::add(sdlrecord::TEXTURE_ALPHA, texture).colour[3] = a;
  return __real_SDL_SetTextureAlphaMod(texture, a);
}

// Flushes keep their place among the calls, so a replay breaks SDL's batches where the engine did.
int __wrap_SDL_RenderFlush(SDL_Renderer *renderer) {
  if (sdlrecord::recording().on)
    sdlrecord::add(sdlrecord::FLUSH);
  return __real_SDL_RenderFlush(renderer);
}

int __wrap_SDL_RenderSetClipRect(SDL_Renderer *renderer, const SDL_Rect *rect) {
  if (sdlrecord::recording().on) {
    sdlrecord::Call &c = sdlrecord::add(sdlrecord::CLIP);
    if ((c.hasDest = rect != nullptr))
      c.dest = *rect;
  }
  return __real_SDL_RenderSetClipRect(renderer, rect);
}

int __wrap_SDL_SetRenderTarget(SDL_Renderer *renderer, SDL_Texture *texture) {
  if (sdlrecord::recording().on)
    sdlrecord::add(sdlrecord::TARGET, texture);
  return __real_SDL_SetRenderTarget(renderer, texture);
}

int __wrap_SDL_RenderClear(SDL_Renderer *renderer) {
  if (sdlrecord::recording().on)
    sdlrecord::add(sdlrecord::CLEAR);
  return __real_SDL_RenderClear(renderer);
}

// Noted whether or not recording is on: a texture may be destroyed between stop() and a later
// replay(), which would otherwise hand SDL a dead pointer.
void __wrap_SDL_DestroyTexture(SDL_Texture *texture) {
  sdlrecord::recording().destroyed.insert(texture);
  __real_SDL_DestroyTexture(texture);
}
}
