#pragma once

#include <string>

class BinaryFile;

// r, g, b, a in [0, 1]: every setter, constructor and arithmetic operation clamps;
// only readFloats stores what it reads unchecked.
class Colour {
public:
  float r, g, b, a;

  // Opaque white.
  Colour();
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

  Colour multiply(const Colour &o) const { return Colour(r * o.r, g * o.g, b * o.b, a * o.a); }
  Colour multiplyByScalar(float s) const { return Colour(r * s, g * s, b * s, a * s); }
  Colour add(const Colour &o) const { return Colour(r + o.r, g + o.g, b + o.b, a + o.a); }

  void readBytes(BinaryFile &file);
  void readFloats(BinaryFile &file);
  void writeBytes(BinaryFile &file) const;

private:
  // NaN passes through unchanged, as the shared clamp leaves it.
  static float clampUnit(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }
};

// Every component 1.
extern const Colour whiteColour;

// r, g, b from the first six characters, two hex digits each (after lower-casing);
// a bad or missing digit counts as 0.
void hexToColour(const std::string &text, float &r, float &g, float &b);
// '1'..'9' and 'a'..'f'; every other character gives 0.
int hexDigitValue(char c);
