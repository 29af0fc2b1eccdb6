/*
 * Measures, lays out and draws short number texts from atlas pictures. Each character becomes a
 * glyph index, the advances and spacing give every glyph a centre in picture units, and draw
 * scales and turns those centres into pixels. Measuring and layout use the stored advances alone,
 * so they work without the atlases.
 */
#include "play/BitmapDigitFont.h"

#include <memory>

#include "KQuadComposer.h"

#include "atlas/ImageMap.h"
#include "atlas/ImageMaps.h"
#include "atlas/NamedCell.h"
#include "maths/Colour.h"
#include "maths/Matrix.h"

namespace {

// getPictureName returns a reference, so a bad index needs a lasting string to refer to.
const std::string kNoPicture;

} // namespace

int BitmapDigitFont::glyphIndex(char character) {
  if (character >= '0' && character <= '9')
    return character - '0';
  return character == ',' ? COMMA_GLYPH : DASH_GLYPH;
}

void BitmapDigitFont::setGlyph(char character, const std::string &pictureName, double advance) {
  // Any character but a digit or comma sets the dash glyph, so two such calls overwrite each
  // other.
  Glyph &glyph = m_glyphs[glyphIndex(character)];
  glyph.picture = pictureName;
  glyph.advance = advance;
}

const std::string &BitmapDigitFont::getPictureName(int glyph) const {
  if (glyph < 0 || glyph >= GLYPH_COUNT)
    return kNoPicture;
  return m_glyphs[glyph].picture;
}

double BitmapDigitFont::getAdvance(int glyph) const {
  if (glyph < 0 || glyph >= GLYPH_COUNT)
    return 0.0;
  return m_glyphs[glyph].advance;
}

double BitmapDigitFont::getTextWidth(const std::string &text) const {
  // Without this check size() - 1 would wrap round to a huge unsigned number.
  if (text.empty())
    return 0.0;
  double width = m_spacing * (double)(text.size() - 1);
  for (char c : text)
    width += m_glyphs[glyphIndex(c)].advance;
  return width;
}

std::pair<double, double> BitmapDigitFont::getScaledWidth(const std::string &text,
                                                          double height) const {
  return {getTextWidth(text) * height / m_height, 0.0};
}

std::vector<BitmapDigitFont::Placed> BitmapDigitFont::layout(const std::string &text) const {
  std::vector<Placed> placed;
  placed.reserve(text.size());
  // Starts half the text's width left of its centre. For advances 270 and 358 with spacing 10 the
  // width is 638, so the pen starts at -319 and the centres are -184 and 140.
  double pen = -getTextWidth(text) * 0.5;
  for (char c : text) {
    const int glyph = glyphIndex(c);
    const double half = m_glyphs[glyph].advance * 0.5;
    placed.push_back({glyph, pen + half});
    pen += half * 2.0 + m_spacing;
  }
  return placed;
}

void BitmapDigitFont::draw(const std::string &text, double x, double y, double angle,
                           double height, const Colour &colour, double alpha) const {
  if (text.empty() || !(m_height > 0.0))
    return;
  // In software the glyphs are sampled into one picture, which SDL then
  // only copies.
  if (!m_composer && KQuadComposer::applies())
    m_composer = std::make_shared<KQuadComposer>();
  // The batch must live until the glyph loop is done, so it is held here and ends with the
  // function.
  std::unique_ptr<KQuadComposer::Batch> batch;
  if (m_composer)
    batch.reset(new KQuadComposer::Batch(*m_composer));
  Matrix base;
  base.setTranslation(x, y);
  base.scale(height / m_height);
  base.rotate(angle);
  ImageMaps *maps = ImageMaps::getInstance();
  for (const Placed &p : layout(text)) {
    // Looked up at each draw: the atlases may be reloaded while the font lives.
    NamedCell *cell = maps->getNamedCell(m_glyphs[p.glyph].picture);
    if (!cell || !cell->map)
      continue;
    cell->select();
    Matrix matrix = base;
    // The centre is in picture units, so it is applied on top of the base matrix, which holds the
    // scale and angle.
    matrix.translate(p.centre, 0.0);
    cell->map->drawWithMatrixFourColours(matrix, colour, colour, colour, colour, (float)alpha);
  }
}
