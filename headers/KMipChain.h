#pragma once

#include <SDL.h>

#include <vector>

// Mipmapped minification for renderers that have none: the halvings of a
// picture, built on the CPU when it is created while the hint
// "SDL_RENDER_FILTER_MIPMAP" is "1", kept as extra textures. Level 0 is the
// picture's own texture and is not held here.
class KMipChain {
public:
  static const char *const HINT_NAME;

  KMipChain() = default;
  KMipChain(const KMipChain &) = delete;
  KMipChain &operator=(const KMipChain &) = delete;
  ~KMipChain() { clear(); }

  static bool isHintOn();

  // Builds levels 1.. down to 1 x 1 from 32-bit pixels (bytes R, G, B, A),
  // copying blend and scale mode from the base texture. False when a level
  // could not be made; the chain is then empty.
  bool build(SDL_Renderer *renderer, const unsigned char *pixels, int width, int height, int pitch,
             SDL_Texture *base);
  void clear();

  int getLevelCount() const { return (int)m_levels.size(); }
  // level 1..getLevelCount()
  SDL_Texture *getLevel(int level) const { return m_levels[level - 1]; }
  // Texture to draw from at this level: the base texture at level 0.
  SDL_Texture *select(SDL_Texture *base, int level) const {
    return level <= 0 || m_levels.empty() ? base : m_levels[level - 1];
  }
  void setBlendMode(SDL_BlendMode mode);
  void setScaleMode(SDL_ScaleMode mode);

  // Box-filter halving: each destination pixel is the mean of the source
  // pixels it covers, colour weighted by alpha so transparent texels don't
  // darken edges.
  static void downsample(const unsigned char *src, int width, int height, int pitch,
                         unsigned char *dst, int dstWidth, int dstHeight);

  // Texels per target pixel of a triangle list (the larger of the two screen
  // axes, averaged over the triangles by screen area). uv are 0..1 across a
  // texture of texWidth x texHeight texels; 0 when nothing has area.
  static float minification(const float *xy, int xyStride, const float *uv, int uvStride,
                            int vertexCount, const int *indices, int indexCount, float texWidth,
                            float texHeight);
  // The nearest level for a minification, 0 when magnified.
  static int levelFor(float minification, int levelCount);

private:
  std::vector<SDL_Texture *> m_levels;
  unsigned m_renderer = 0; // KWindowSDL::getRendererNumber of the levels' renderer
};
