/*
 * Owns the one number font and fills it from a fixed table of pictures and advances when the
 * manager is first asked for. Callers reach the font through getFont and must not delete it, as
 * the manager does so itself.
 */
#include "play/BitmapNumberManager.h"

#include "play/BitmapDigitFont.h"

BitmapNumberManager *BitmapNumberManager::s_instance = nullptr;

namespace {

struct GlyphEntry {
  char character;
  const char *picture;
  double advance;
};

// Needs one entry for each glyph, but the order is free, because setGlyph finds the slot from the
// character. The '-' entry fills the glyph that stands in for other characters.
const GlyphEntry kGlyphs[BitmapDigitFont::GLYPH_COUNT] = {
    {'0', "pointstext0", 358},     {'1', "pointstext1", 270},  {'2', "pointstext2", 363},
    {'3', "pointstext3", 361},     {'4', "pointstext4", 378},  {'5', "pointstext5", 363},
    {'6', "pointstext6", 360},     {'7', "pointstext7", 355},  {'8', "pointstext8", 358},
    {'9', "pointstext9", 360},     {',', "pointstextcomma", 171}, {'-', "pointstextdash", 210},
};

} // namespace

BitmapNumberManager *BitmapNumberManager::getInstance() {
  if (!s_instance)
    s_instance = new BitmapNumberManager();
  return s_instance;
}

void BitmapNumberManager::deleteInstance() {
  delete s_instance;
  s_instance = nullptr;
}

BitmapNumberManager::BitmapNumberManager() : m_font(new BitmapDigitFont()) {
  m_font->setHeight(433.0);
  m_font->setSpacing(10.0);
  for (const GlyphEntry &entry : kGlyphs)
    m_font->setGlyph(entry.character, entry.picture, entry.advance);
}

BitmapNumberManager::~BitmapNumberManager() { delete m_font; }

BitmapDigitFont *BitmapNumberManager::getFont(int index) const {
  // Index 0 is the only font, so callers must expect null for other numbers.
  return index == 0 ? m_font : nullptr;
}
