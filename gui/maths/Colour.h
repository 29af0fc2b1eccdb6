#pragma once

#include <string>

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

class BinaryFile;

// r, g, b, a in [0, 1]: every setter, constructor and arithmetic operation clamps;
// only readFloats stores what it reads unchecked.
class Colour {
public:
  float r, g, b, a;

  // Opaque white.
  Colour() : r(1.0f), g(1.0f), b(1.0f), a(1.0f) {}
  Colour(float r, float g, float b, float a) { set(r, g, b, a); }
  // Presets: 0 white, 1 black, 2 grey, 3 red, 4 green, 5 blue; any other number gives white.
  explicit Colour(int preset);
  // Six hex digits "rrggbb" in either case; alpha 1.
  explicit Colour(std::string hex);

  // Inline: skeletons mix colours for every cell of every entity each frame.
  void set(float nr, float ng, float nb, float na) {
    r = clampUnit(nr);
    g = clampUnit(ng);
    b = clampUnit(nb);
    a = clampUnit(na);
  }
  // Any number outside the presets leaves the colour unchanged.
  void setPreset(int preset);
  void setRgba32(unsigned int rgba);

#if defined(__SSE__)
  // The four components at once, each the same float operation and clamp.
  Colour multiply(const Colour &o) const { return clamped(_mm_mul_ps(lanes(), o.lanes())); }
  Colour multiplyByScalar(float s) const { return clamped(_mm_mul_ps(lanes(), _mm_set1_ps(s))); }
  Colour add(const Colour &o) const { return clamped(_mm_add_ps(lanes(), o.lanes())); }
#else
  Colour multiply(const Colour &o) const { return Colour(r * o.r, g * o.g, b * o.b, a * o.a); }
  Colour multiplyByScalar(float s) const { return Colour(r * s, g * s, b * s, a * s); }
  Colour add(const Colour &o) const { return Colour(r + o.r, g + o.g, b + o.b, a + o.a); }
#endif

  void readBytes(BinaryFile &file);
  void readFloats(BinaryFile &file);
  void writeBytes(BinaryFile &file) const;

private:
  // NaN passes through unchanged, as the shared clamp leaves it.
  static float clampUnit(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

#if defined(__SSE__)
  struct Unset {};
  explicit Colour(Unset) {}
  __m128 lanes() const { return _mm_loadu_ps(&r); }
  // clampUnit per lane: min(1, v) answers v when v is NaN, and so does
  // max(0, that), so NaN and -0 come out as the scalar clamp gives them.
  static Colour clamped(__m128 v) {
    Colour c{Unset()};
    _mm_storeu_ps(&c.r, _mm_max_ps(_mm_setzero_ps(), _mm_min_ps(_mm_set1_ps(1.0f), v)));
    return c;
  }
#endif
};

// Every component 1.
extern const Colour whiteColour;

// r, g, b from the first six characters, two hex digits each (after lower-casing);
// a bad or missing digit counts as 0.
void hexToColour(const std::string &text, float &r, float &g, float &b);
// '1'..'9' and 'a'..'f'; every other character gives 0.
int hexDigitValue(char c);

static_assert(sizeof(Colour) == 4 * sizeof(float), "the four-lane arithmetic reads r, g, b, a as one block");
