#pragma once

#include <SDL.h>

#include <vector>

// SDL's software renderer (2.26) rasterises a triangle in 32-bit integers:
// twice its area in half pixels, and that area times the texel coordinates of
// one corner. A triangle far off the target, or a large one drawn from deep
// inside a big picture, overflows them and samples texels outside the picture,
// reading past its pixels. Such triangles are handed over as pieces small and
// near enough for SDL to get right; every other triangle goes through as it
// is.
//
// A textured quad (two triangles making a parallelogram of one colour over a
// rectangle of texels) is cut along whole texel lines of the mapping SDL
// itself would use, so its pieces sample the texels the whole quad would
// have. Other triangles are cut on a screen grid and sample within half a
// texel of it.
class KSoftTriangles {
public:
  // Where the triangles land: the render scale and the viewport in render
  // coordinates, as SDL_RenderGetScale and SDL_RenderGetViewport give them.
  struct Target {
    float scaleX = 1.0f, scaleY = 1.0f;
    SDL_Rect viewport = {0, 0, 0, 0};
  };
  static Target targetOf(SDL_Renderer *renderer);

  // Whether SDL draws the triangle right. textureWidth and textureHeight
  // are 0 for an untextured fill.
  static bool isSafe(const SDL_Vertex *triangle, int textureWidth, int textureHeight,
                     const Target &target);

  // The triangle list v[0..n) with every triangle SDL would get wrong
  // replaced by pieces it gets right, appended to out. False, with out left
  // alone, when every triangle is already right.
  static bool makeSafe(const SDL_Vertex *v, int n, int textureWidth, int textureHeight,
                       const Target &target, std::vector<SDL_Vertex> &out);

  // SDL_RenderGeometry of an untextured triangle list (indices may be null)
  // through makeSafe on the software renderer. Textured lists go through
  // KTextureWrap, which keeps SDL from copying a cut's pieces as
  // rectangles.
  static int renderFill(SDL_Renderer *renderer, const SDL_Vertex *v, int n,
                        const int *indices = nullptr, int indexCount = 0);
};
