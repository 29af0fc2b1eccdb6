#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// An RGBA colour with straight (not premultiplied) alpha, components 0..1.
struct Rgba {
  float r = 0, g = 0, b = 0, a = 0;
  Rgba() = default;
  Rgba(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}
  // "rrggbb" with an alpha.
  static Rgba hex(const char *text, float a = 1.0f);
  Rgba withAlpha(float alpha) const { return Rgba(r, g, b, alpha); }
  static Rgba mix(const Rgba &p, const Rgba &q, float t);
};

// A picture drawn by code: shapes are given as signed distance functions
// (negative inside, in pixels), which gives smooth, anti-aliased edges at
// any size. Pixel centres lie at (x + 0.5, y + 0.5).
class Canvas {
public:
  typedef std::function<float(float x, float y)> Distance;
  typedef std::function<Rgba(float x, float y)> Paint;

  Canvas(int width, int height);

  int width() const { return m_width; }
  int height() const { return m_height; }

  // Paints the inside of the shape over what is there; the edge is blended
  // across `softness` pixels (1 for a crisp anti-aliased edge, more for a
  // soft shadow).
  void fill(const Distance &shape, const Paint &paint, float softness = 1.0f);
  void fill(const Distance &shape, const Rgba &colour, float softness = 1.0f);
  // A band of the given width centred on the shape's edge.
  void stroke(const Distance &shape, float width, const Rgba &colour);
  // Copies another canvas over this one at (x, y), replacing the pixels.
  void place(const Canvas &source, int x, int y);

  Rgba pixel(int x, int y) const;
  // Bytes R, G, B, A per pixel, rows top first, as the engine's pictures hold them.
  std::vector<uint32_t> toPixels() const;

private:
  void blend(int x, int y, const Rgba &colour, float coverage);

  int m_width;
  int m_height;
  std::vector<Rgba> m_pixels;
};
