/*
 * Lays out wrapped text in a box and draws it, with or without a canvas scaler. Setters that
 * affect the layout mark it dirty, and the next getHeight or draw measures once and caches the
 * height and vertical offset. Colour is applied at draw time, so changing it needs no new
 * measurement.
 */
#include "screens/TextBlock.h"

#include "data/Utilities.h"
#include "graphics/CanvasScaler.h"
#include "text/Font.h"

void TextBlock::setText(const std::string &text) {
  m_text = text;
  m_dirty = true;
}

void TextBlock::setFont(Font *font) {
  m_font = font;
  m_dirty = true;
}

void TextBlock::setTextAlignment(int alignment) {
  m_textAlignment = alignment;
  m_dirty = true;
}

void TextBlock::setBoxAlignment(int alignment) {
  m_boxAlignment = alignment;
  m_dirty = true;
}

void TextBlock::setColour(float r, float g, float b, float a) {
  m_red = r;
  m_green = g;
  m_blue = b;
  m_alpha = a;
}

int TextBlock::getHeight() {
  if (m_dirty)
    measure();
  return m_measuredHeight;
}

int TextBlock::layoutKind() const {
  switch (m_textAlignment) {
  case ALIGN_CENTRE: return 2;
  case ALIGN_RIGHT: return 1;
  case ALIGN_JUSTIFIED: return 3;
  default: return 0;
  }
}

float TextBlock::lineHeight() const {
  if (!m_font)
    return 0.0f;
  if (!m_scaler)
    return (float)(m_font->getHeight() + m_lineSpacing);
  // The spacing is in canvas units and the font height in screen pixels, so they are added on the
  // canvas side: at 2 pixels per unit, a 40-pixel font with spacing 5 gives 20 + 5 = 25 units, or
  // 50 pixels.
  return m_scaler->toScreenLength(m_scaler->toCanvasLength((float)m_font->getHeight()) + m_lineSpacing);
}

void TextBlock::measure() {
  m_measuredHeight = 0;
  if (m_font) {
    const float wrap = m_scaler ? m_scaler->toScreenLength((float)m_wrapWidth) : (float)m_wrapWidth;
    const int height = m_font->measureTextBox(m_text, 0, roundToIntF(wrap), 0, layoutKind(), 0.0f, lineHeight());
    m_measuredHeight = m_scaler ? roundToIntF(m_scaler->toCanvasLength((float)height)) : height;
  }
  // For a box 100 high and text 40 high, centring gives 30 and bottom alignment 60. Text taller
  // than the box gives a negative offset and starts above it.
  if (m_boxAlignment == BOX_CENTRE)
    m_verticalOffset = (m_boxHeight - m_measuredHeight) / 2;
  else if (m_boxAlignment == BOX_BOTTOM)
    m_verticalOffset = m_boxHeight - m_measuredHeight;
  else
    m_verticalOffset = 0;
  m_dirty = false;
}

void TextBlock::draw(float x, float y) {
  if (m_dirty)
    measure();
  if (!m_font)
    return;
  m_font->setColour(m_red, m_green, m_blue, m_alpha * m_alphaFactor);
  float left = x, right = x + m_wrapWidth, top = y + m_verticalOffset;
  if (m_scaler) {
    left = m_scaler->toScreenX(left);
    right = m_scaler->toScreenX(right);
    top = m_scaler->toScreenY(top);
  }
  m_font->drawTextBox(m_text, roundToIntF(left), roundToIntF(right), roundToIntF(top), layoutKind(), 0.0f,
                      lineHeight());
}
