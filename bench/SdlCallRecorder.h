// Records the SDL draw calls of one frame and replays them straight into SDL.
// The program links with --wrap for each function below (see
// bench/CMakeLists.txt), so every call the engine makes passes through here
// first; while recording, a copy of the call and its data is kept. A replay
// runs the kept calls on SDL's own functions: the pixels of the frame without
// any of our work.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <set>
#include <vector>

extern "C" {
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

struct Call {
  Kind kind;
  SDL_Texture *texture = nullptr;
  size_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
  bool hasSource = false, hasDest = false;
  SDL_Rect source{}, dest{};
  SDL_FRect rect{};
  size_t firstRect = 0, rectCount = 0;
  double angle = 0.0;
  SDL_FPoint centre{};
  bool hasCentre = false;
  float line[4] = {};
  Uint8 colour[4] = {};
  int mode = 0;
};

struct Recording {
  bool on = false;
  std::vector<Call> calls;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  std::vector<SDL_Rect> rects;
  // Textures gone since the recording began: their calls are skipped.
  std::set<SDL_Texture *> destroyed;
  size_t skipped = 0;

  void start() {
    calls.clear();
    vertices.clear();
    indices.clear();
    rects.clear();
    destroyed.clear();
    on = true;
  }
  void stop() { on = false; }
};

inline Recording &recording() {
  static Recording r;
  return r;
}

// Runs the recorded calls on SDL's own functions.
inline void replay(SDL_Renderer *renderer) {
  Recording &r = recording();
  r.skipped = 0;
  for (const Call &c : r.calls) {
    if (c.texture && r.destroyed.count(c.texture)) {
      ++r.skipped;
      continue;
    }
    switch (c.kind) {
    case GEOMETRY:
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

inline Call &add(Kind kind, SDL_Texture *texture = nullptr) {
  Recording &r = recording();
  r.calls.emplace_back();
  r.calls.back().kind = kind;
  r.calls.back().texture = texture;
  return r.calls.back();
}

} // namespace sdlrecord

extern "C" {

int __wrap_SDL_RenderGeometry(SDL_Renderer *renderer, SDL_Texture *texture,
                              const SDL_Vertex *vertices, int count, const int *indices,
                              int indexCount) {
  sdlrecord::Recording &r = sdlrecord::recording();
  if (r.on && vertices && count > 0) {
    sdlrecord::Call &c = sdlrecord::add(sdlrecord::GEOMETRY, texture);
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

int __wrap_SDL_RenderGeometryRaw(SDL_Renderer *renderer, SDL_Texture *texture, const float *xy,
                                 int xyStride, const SDL_Color *colours, int colourStride,
                                 const float *uv, int uvStride, int count, const void *indices,
                                 int indexCount, int indexSize) {
  sdlrecord::Recording &r = sdlrecord::recording();
  if (r.on && xy && colours && count > 0) {
    // Kept in the plain vertex form; SDL turns that into the same raw call.
    sdlrecord::Call &c = sdlrecord::add(sdlrecord::GEOMETRY, texture);
    c.firstVertex = r.vertices.size();
    c.vertexCount = (size_t)count;
    for (int i = 0; i < count; ++i) {
      SDL_Vertex v{};
      const float *p = (const float *)((const char *)xy + (size_t)i * xyStride);
      v.position.x = p[0];
      v.position.y = p[1];
      v.color = *(const SDL_Color *)((const char *)colours + (size_t)i * colourStride);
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
    sdlrecord::Call &c = sdlrecord::add(sdlrecord::COPY, texture);
    if ((c.hasSource = source != nullptr))
      c.source = *source;
    if ((c.hasDest = dest != nullptr))
      c.dest = *dest;
  }
  return __real_SDL_RenderCopy(renderer, texture, source, dest);
}

int __wrap_SDL_RenderFillRectF(SDL_Renderer *renderer, const SDL_FRect *rect) {
  if (sdlrecord::recording().on && rect)
    sdlrecord::add(sdlrecord::FILL_RECT).rect = *rect;
  return __real_SDL_RenderFillRectF(renderer, rect);
}

int __wrap_SDL_RenderFillRects(SDL_Renderer *renderer, const SDL_Rect *rects, int count) {
  sdlrecord::Recording &r = sdlrecord::recording();
  if (r.on && rects && count > 0) {
    sdlrecord::Call &c = sdlrecord::add(sdlrecord::FILL_RECTS);
    c.firstRect = r.rects.size();
    c.rectCount = (size_t)count;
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
    sdlrecord::Call &c = sdlrecord::add(sdlrecord::LINE);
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

void __wrap_SDL_DestroyTexture(SDL_Texture *texture) {
  sdlrecord::recording().destroyed.insert(texture);
  __real_SDL_DestroyTexture(texture);
}
}
