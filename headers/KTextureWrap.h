#pragma once

#include <SDL.h>

#include <vector>

// Texture wrapping for renderers that have none. SDL refuses texture
// coordinates outside 0..1, so geometry that reaches outside is cut at whole
// texture-coordinate lines; each piece is drawn from the one copy of the
// picture it covers (repeat) or from the picture's edge texels (clamp).
class KTextureWrap {
public:
  // Draws an indexed triangle list (indices may be null: vertices taken three
  // by three). Returns SDL's result, or 0 when there was nothing to draw.
  static int render(SDL_Renderer *renderer, SDL_Texture *texture, const float *xy, int xyStride,
                    const SDL_Color *colours, int colourStride, const float *uv, int uvStride,
                    int vertexCount, const int *indices, int indexCount, bool repeat);

  // True when every texture coordinate the triangles use lies in 0..1.
  static bool inRange(const float *uv, int uvStride, int vertexCount, const int *indices,
                      int indexCount);

  // Appends the pieces of the triangle list to out as a plain triangle list
  // with texture coordinates in 0..1. The texture size places clamped pieces
  // on the centres of the edge texels.
  static void split(const float *xy, int xyStride, const SDL_Color *colours, int colourStride,
                    const float *uv, int uvStride, int vertexCount, const int *indices,
                    int indexCount, bool repeat, std::vector<SDL_Vertex> &out,
                    int textureWidth = 0, int textureHeight = 0);
};
