/*
 * Draws one line of text and keeps the window exactly as large as that text. The setters only
 * store values; each update measures the text in screen pixels, converts the result to canvas
 * units and then runs the base update, so a new text changes the size one update later. Drawing
 * converts the canvas position back to screen pixels.
 */
#include "widgets/Label.h"

#include "text/Font.h"

namespace PGUI {

Label::Label(CanvasScaler *scaler) : Window(scaler) {
  setAlpha(1.0);
  m_widthRelative = false;
  m_heightRelative = false;
}

Label::~Label() {}

void Label::setSizeRelativeFlags(bool, bool) {
  m_widthRelative = false;
  m_heightRelative = false;
}

void Label::setText(std::string text) { m_text = std::move(text); }

void Label::setColour(double r, double g, double b, double a) {
  m_r = r;
  m_g = g;
  m_b = b;
  setAlpha(a);
}

void Label::setShadow(bool on, int offsetX, int offsetY) {
  m_shadowOn = on;
  m_shadowOffsetX = offsetX;
  m_shadowOffsetY = offsetY;
}

void Label::setShadowColour(double r, double g, double b, double a) {
  m_shadowR = r;
  m_shadowG = g;
  m_shadowB = b;
  m_shadowA = a;
}

// Without a font the width is 0 and the cached measurement stays as it was.
int Label::measuredTextWidth() {
  Font *font = getFont();
  if (!font)
    return 0;
  // A font's glyph widths change only with its pixel height, which moves its
  // line height too.
  if (font != m_measuredFont || font->getHeight() != m_measuredFontHeight ||
      m_text != m_measuredText) {
    m_measuredFont = font;
    m_measuredFontHeight = font->getHeight();
    m_measuredText = m_text;
    m_measuredWidth = font->getTextWidth(m_text);
  }
  return m_measuredWidth;
}

void Label::updateSelf() {
  Font *font = getFont();
  // The size is set before the base update runs, so that update already sees the current text's
  // size.
  setPixelWidth(screenToCanvasLength(measuredTextWidth()));
  setPixelHeight(screenToCanvasLength(font ? font->getHeight() : 0));
  Window::updateSelf();
}

void Label::draw() {
  Font *font = getFont();
  if (font) {
    double alpha = getEffectiveAlpha();
    // The shadow goes first so that the text covers it. Its own alpha is scaled by the window's:
    // 0.5 in a window at 0.5 gives 0.25.
    if (m_shadowOn) {
      font->setColour((float)m_shadowR, (float)m_shadowG, (float)m_shadowB,
                      (float)(m_shadowA * alpha));
      font->drawText(m_text, canvasToScreenX(getContentLeft() + m_shadowOffsetX),
                     canvasToScreenY(getContentTop() + m_shadowOffsetY));
    }
    font->setColour((float)m_r, (float)m_g, (float)m_b, (float)alpha);
    font->drawText(m_text, canvasToScreenX(getContentLeft()), canvasToScreenY(getContentTop()));
  }
  Window::draw();
}

} // namespace PGUI
