#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

// A coarse light layer for SDL's software renderer. Many overlapping, soft,
// see-through copies of a picture (light shafts, glows) cost SDL a scratch
// picture per turned quad, each about the size of the quad's bounds, and
// then a blend of every pixel of it; here they are filled into a layer
// `shrink` times coarser in each direction and blended onto the window in one
// smoothed pass. The layer keeps premultiplied colour and coverage in floats,
// so any number of copies compose as they would one after another.
//
// Only for pictures without hard detail: edges soften over about `shrink`
// pixels. Drawing goes straight into the window's surface, so it is offered
// only while the software renderer draws to its window at scale 1.
class KSoftLayer {
public:
  // Starts a layer over the renderer's viewport; false (and nothing to
  // compose) when the renderer is not drawing unscaled to the window's
  // surface.
  bool begin(SDL_Renderer *renderer, SDL_Window *window, int shrink);
  // One convex quad on the target, corners xy (pixels, relative to the
  // viewport) in the order top-left, top-right, bottom-right, bottom-left of
  // the source rectangle (texels x1, y1, x2, y2 of the picture texels, rows of
  // 0xAARRGGBB, tw wide and th high), modulated by colour (r, g, b, a bytes).
  void addQuad(const uint32_t *texels, int tw, int th, const float source[4], const float xy[8],
               const unsigned char colour[4]);
  // Blends the layer onto the window and leaves it clear.
  void compose();

private:
  struct Corner {
    float x, y, u, v;
  };
  void addTriangle(const uint32_t *texels, int tw, const int clampBox[4], Corner a, Corner b,
                   Corner c);

  SDL_Renderer *m_renderer = nullptr;
  SDL_Window *m_window = nullptr;
  SDL_Rect m_area = {0, 0, 0, 0}; // drawable pixels of the viewport, relative to it
  SDL_Rect m_viewport = {0, 0, 0, 0};
  int m_shrink = 1;
  int m_w = 0, m_h = 0;  // layer cells
  int m_x0 = 0, m_y0 = 0, m_x1 = -1, m_y1 = -1; // touched cells, inclusive
  std::vector<float> m_cells; // r, g, b, a per cell, premultiplied
  // The current quad's alpha and colours by texel value, tint applied.
  float m_alphaSteps[256];
  float m_tintSteps[3][256];
  std::vector<float> m_row;
  std::vector<int> m_columnCell;
  std::vector<float> m_columnWeight;
};
