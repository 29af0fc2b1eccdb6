/*
 * Turns signed distance functions into anti-aliased pixels held as float colours with straight
 * alpha. Both fills and stroke() end in one pixel loop, which converts distance to coverage and
 * hands covered pixels to blend(), so later shapes lie over earlier ones. place() skips blending
 * and overwrites. toPixels() rounds the floats to packed bytes as a last step.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

float clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

int hexValue(char c) {
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  return 0;
}

unsigned toByte(float v) { return (unsigned)std::lround(clamp01(v) * 255.0f); }

} // namespace

Rgba Rgba::hex(const char *text, float a) {
  // Needs six digits with no leading '#'; a character that is no hex digit counts as 0.
  float c[3];
  for (int i = 0; i < 3; i++)
    c[i] = (hexValue(text[2 * i]) * 16 + hexValue(text[2 * i + 1])) / 255.0f;
  return Rgba(c[0], c[1], c[2], a);
}

Rgba Rgba::mix(const Rgba &p, const Rgba &q, float t) {
  t = clamp01(t);
  return Rgba(p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t, p.a + (q.a - p.a) * t);
}

Canvas::Canvas(int width, int height) : m_width(width), m_height(height), m_pixels((size_t)width * height) {}

void Canvas::blend(int x, int y, const Rgba &colour, float coverage) {
  float sa = colour.a * coverage;
  if (sa <= 0.0f)
    return;
  Rgba &d = m_pixels[(size_t)y * m_width + x];
  // Source-over for straight alpha: the weighted colours are divided by the new alpha. Opaque red
  // at coverage 0.5 over an empty pixel gives alpha 0.5 and red 0.5 / 0.5 = 1, so soft edges do
  // not darken.
  float outA = sa + d.a * (1.0f - sa);
  if (outA <= 0.0f) {
    d = Rgba();
    return;
  }
  float keep = d.a * (1.0f - sa);
  d.r = (colour.r * sa + d.r * keep) / outA;
  d.g = (colour.g * sa + d.g * keep) / outA;
  d.b = (colour.b * sa + d.b * keep) / outA;
  d.a = outA;
}

void Canvas::fill(const Distance &shape, const Paint &paint, float softness) {
  // Keeps the division by softness below away from zero.
  if (softness < 0.01f)
    softness = 0.01f;
  for (int y = 0; y < m_height; y++)
    for (int x = 0; x < m_width; x++) {
      float px = x + 0.5f, py = y + 0.5f;
      // With softness 1, distance -0.5 gives coverage 1, the edge itself 0.5, and +0.5 gives 0.
      float coverage = clamp01(0.5f - shape(px, py) / softness);
      if (coverage > 0.0f)
        blend(x, y, paint(px, py), coverage);
    }
}

void Canvas::fill(const Distance &shape, const Rgba &colour, float softness) {
  fill(shape, [colour](float, float) { return colour; }, softness);
}

void Canvas::stroke(const Distance &shape, float width, const Rgba &colour) {
  float half = width * 0.5f;
  fill([&shape, half](float x, float y) { return std::fabs(shape(x, y)) - half; }, colour);
}

void Canvas::place(const Canvas &source, int x, int y) {
  for (int sy = 0; sy < source.m_height; sy++)
    for (int sx = 0; sx < source.m_width; sx++) {
      int tx = x + sx, ty = y + sy;
      if (tx >= 0 && ty >= 0 && tx < m_width && ty < m_height)
        m_pixels[(size_t)ty * m_width + tx] = source.m_pixels[(size_t)sy * source.m_width + sx];
    }
}

// x and y must lie on the canvas; unlike place(), nothing is clipped here.
Rgba Canvas::pixel(int x, int y) const { return m_pixels[(size_t)y * m_width + x]; }

std::vector<uint32_t> Canvas::toPixels() const {
  std::vector<uint32_t> out(m_pixels.size());
  for (size_t i = 0; i < m_pixels.size(); i++) {
    const Rgba &p = m_pixels[i];
    // Fully transparent pixels keep no colour, so filtering never bleeds a stray one.
    if (toByte(p.a) == 0)
      out[i] = 0;
    else
      out[i] = toByte(p.r) | (toByte(p.g) << 8) | (toByte(p.b) << 16) | (toByte(p.a) << 24);
  }
  return out;
}
