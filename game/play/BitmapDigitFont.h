#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

class Colour;
class KQuadComposer;

// The pop-up numbers' font: twelve atlas pictures, the digits 0 to 9, the
// comma and a dash that stands for every other character. Sizes are in
// picture units, where a glyph is getHeight() tall.
class BitmapDigitFont {
public:
  static const int GLYPH_COUNT = 12;
  static const int COMMA_GLYPH = 10;
  static const int DASH_GLYPH = 11;

  // Glyph index of a character: 0..9 for digits, 10 for ',', 11 otherwise.
  static int glyphIndex(char character);

  void setHeight(double height) { m_height = height; }
  double getHeight() const { return m_height; }
  void setSpacing(double spacing) { m_spacing = spacing; }
  double getSpacing() const { return m_spacing; }

  // The glyph of that character's index takes the picture and the advance.
  void setGlyph(char character, const std::string &pictureName, double advance);
  const std::string &getPictureName(int glyph) const;
  double getAdvance(int glyph) const;

  // Sum of the advances plus the gaps between glyphs; 0 for an empty text.
  double getTextWidth(const std::string &text) const;
  // The width drawn at that height; the second value is always 0.
  std::pair<double, double> getScaledWidth(const std::string &text, double height) const;

  // One glyph of a laid-out text: its index and its centre along the line,
  // in picture units from the text's centre.
  struct Placed {
    int glyph;
    double centre;
  };
  std::vector<Placed> layout(const std::string &text) const;

  // The text centred on (x, y) in pixels, turned by the angle (degrees,
  // clockwise on screen) and scaled so that a glyph is height pixels tall.
  // A glyph whose picture the atlases lack is skipped, its place kept.
  void draw(const std::string &text, double x, double y, double angle, double height,
            const Colour &colour, double alpha) const;

private:
  struct Glyph {
    std::string picture;
    double advance = 0.0;
  };

  Glyph m_glyphs[GLYPH_COUNT];
  // Made on the first draw in software; copies of the font share it.
  mutable std::shared_ptr<KQuadComposer> m_composer;
  double m_height = 433.0;
  double m_spacing = 10.0;
};
