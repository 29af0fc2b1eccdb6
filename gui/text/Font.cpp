/*
 * Wraps an engine face and keeps the vertical metrics beside it. The calls have an order: load the
 * face, set its pixel height, then choose normal or centred offsets, because setting the height
 * resets the offsets. Drawing and box measuring add the baseline offset to the given y, so callers
 * pass unshifted positions.
 */
#include "text/Font.h"

#include <cstdint>

#include "data/DebugLog.h"
#include "KTrueText.h"
#include "text/StringTable.h"
#include "data/Utilities.h"

Font::~Font() { delete m_face; }

void Font::loadTrueTypeFont(std::string path, double spacing) {
  char **texts = nullptr;
  int count = StringTable::getInstance()->getAllTexts(&texts);
  // The character set is prepared before the face is created below. The text copies and their
  // array belong to this method, which frees both.
  KTrueText::prepareCharacterSet(count, texts, K_TEXT_UTF8);
  for (int i = 0; i < count; i++)
    delete[] texts[i];
  delete[] texts;

  m_filePath = path;
  DebugLog *log = DebugLog::getInstance();
  log->write("loadTrueTypeFont: " + path);
  log->write(std::to_string(fileExists(path) ? 1 : 0));
  // Dropping the old face lets a font be loaded again. Height and colour set on the old face are
  // not carried over, and the stored offsets keep their values until the next setter call.
  delete m_face;
  m_face = new KTrueText(path.c_str());
  log->write("kTrueFont: " + std::to_string((uintptr_t)m_face));
  m_spacing = roundToInt(spacing);
}

// Answers 1 without a face, so metrics derived directly from it are not zero.
int Font::faceHeight() const { return m_face ? m_face->getHeightPix() : 1; }

void Font::setPixelHeight(int height) {
  if (m_face)
    m_face->setHeightPix(height);
  // Any earlier choice of offsets is lost here and has to be made again after a change of height.
  m_baselineOffset = 0;
  m_lineHeight = faceHeight();
}

void Font::setOffsetsNormal() {
  int h = faceHeight();
  // The casts cut towards zero: a face 40 pixels high gives -2.8, stored as -2, and a line height
  // of 37.2, stored as 37.
  m_baselineOffset = (int)((float)-h * 0.07f);
  m_lineHeight = (int)((float)h * 0.93f);
}

void Font::setOffsetsCentred() {
  int h = faceHeight();
  // For the same 40 pixels this gives a baseline offset of -8 and a line height of 20.
  m_baselineOffset = (int)((float)-h * 0.22f);
  m_lineHeight = (int)((float)h * 0.5f);
}

void Font::adjustCharYOffset(int code, int offset) {
  if (m_face)
    m_face->adjustCharYOffset(code, (float)offset);
}

void Font::setColour(float r, float g, float b, float a) {
  if (m_face)
    m_face->setColor(r, g, b, a);
}

// Spacing is held in whole pixels, so 0.4 becomes 0 and getSpacing returns the rounded value.
void Font::setSpacing(double spacing) { m_spacing = roundToInt(spacing); }

int Font::getTextWidth(std::string text) {
  if (!m_face)
    return 1;
  return (int)m_face->getStringWidth(text.c_str(), (float)m_spacing, 1.0f, -1);
}

void Font::drawText(std::string text, int x, int y) {
  if (m_face)
    m_face->drawStringLeft(text.c_str(), x, y + m_baselineOffset, (float)m_spacing, -1);
}

void Font::drawTextRight(std::string text, int x, int y) {
  if (m_face)
    m_face->drawStringRight(text.c_str(), x, y + m_baselineOffset, (float)m_spacing);
}

void Font::drawTextCentred(std::string text, int x1, int x2, int y) {
  if (m_face)
    m_face->drawStringCentred(text.c_str(), x1, x2, y + m_baselineOffset, (float)m_spacing);
}

void Font::drawTextRightF(std::string text, float x, float y) {
  if (m_face)
    m_face->drawStringRightF(text.c_str(), x, y + (float)m_baselineOffset, (float)m_spacing);
}

namespace {
// Shared by drawing and measuring, so both treat an unknown alignment the same way.
int boxAlignment(int alignment) { return alignment >= 0 && alignment <= 5 ? alignment : 0; }
} // namespace

// The spacing comes from the argument here; the font's own m_spacing, which the single-line draws
// use, plays no part.
void Font::drawTextBox(std::string text, int x1, int x2, int y, int alignment,
                       float characterSpacing, float lineHeight) {
  if (m_face)
    m_face->drawMultilineBox(text.c_str(), x1, x2, y + m_baselineOffset, boxAlignment(alignment),
                             characterSpacing, lineHeight);
}

int Font::measureTextBox(std::string text, int x1, int x2, int y, int alignment,
                         float characterSpacing, float lineHeight) {
  if (!m_face)
    return 0;
  // Takes the same shifted y and alignment as drawTextBox, so equal arguments describe the same
  // layout; a fractional result is cut to an int.
  return (int)m_face->measureMultilineBox(text.c_str(), x1, x2, y + m_baselineOffset,
                                          boxAlignment(alignment), characterSpacing, lineHeight);
}
