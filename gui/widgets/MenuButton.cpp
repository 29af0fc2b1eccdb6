/*
 * Paints a flat button from per-state colour tables and fits its size to the caption. The colour
 * setters each write one row of a table (0 normal, 1 pressed, 2 hover), and draw() picks the row
 * from the current visual state. Setting the caption resizes the button when auto size is on.
 */
#include "widgets/MenuButton.h"

#include "text/Font.h"
#include "graphics/Shapes.h"

namespace PGUI {

namespace {

// The target must have room for four floats; callers pass one row of a colour table.
void store(float *colour, float r, float g, float b, float a) {
  colour[0] = r;
  colour[1] = g;
  colour[2] = b;
  colour[3] = a;
}

} // namespace

MenuButton::MenuButton(CanvasScaler *scaler) : Button(scaler) { setFontByIndex(0); }

MenuButton::~MenuButton() {}

void MenuButton::setText(std::string text) {
  // Stored first, because fitToText() measures the stored caption.
  m_caption = text;
  fitToText();
}

void MenuButton::fitToText() {
  // Font metrics are screen pixels and are taken as they are.
  if (!m_autoSizeToText || !m_font)
    return;
  // The extra 20 leaves 10 on either side, matching the indent of 10 that draw() gives a
  // left-aligned caption.
  setPixelWidth(m_font->getTextWidth(m_caption) + 20);
  setPixelHeight(m_font->getHeight());
}

void MenuButton::setFillColour(float r, float g, float b, float a) { store(m_fill[0], r, g, b, a); }
void MenuButton::setBorderColour(float r, float g, float b, float a) { store(m_border[0], r, g, b, a); }
void MenuButton::setTextColour(float r, float g, float b, float a) { store(m_text[0], r, g, b, a); }
void MenuButton::setPressedFillColour(float r, float g, float b, float a) { store(m_fill[1], r, g, b, a); }
void MenuButton::setPressedBorderColour(float r, float g, float b, float a) {
  store(m_border[1], r, g, b, a);
}
void MenuButton::setPressedTextColour(float r, float g, float b, float a) { store(m_text[1], r, g, b, a); }
void MenuButton::setHoverFillColour(float r, float g, float b, float a) { store(m_fill[2], r, g, b, a); }
void MenuButton::setHoverBorderColour(float r, float g, float b, float a) {
  store(m_border[2], r, g, b, a);
}
void MenuButton::setHoverTextColour(float r, float g, float b, float a) { store(m_text[2], r, g, b, a); }

void MenuButton::draw() {
  int state = clampState(m_visualState);
  const float *fill = m_fill[state];
  const float *border = m_border[state];
  const float *text = m_text[state];
  // Multiplies the alpha of each colour, so fill, border and caption fade together with the
  // window.
  double alpha = getEffectiveAlpha();

  int x1 = canvasToScreenX(getContentLeft()), x2 = canvasToScreenX(getContentRight());
  int y1 = canvasToScreenY(getContentTop()), y2 = canvasToScreenY(getContentBottom());
  Shapes *shapes = Shapes::getInstance();
  shapes->drawFilledRect(nullptr, x1, y1, x2, y2, fill[0], fill[1], fill[2], fill[3] * alpha);
  shapes->drawRect(nullptr, x1, y1, x2, y2, border[0], border[1], border[2], border[3] * alpha);
  // A second outline one pixel further in makes the border two pixels thick. The inset is applied
  // after the conversion to screen pixels, so it does not grow with the canvas scale.
  shapes->drawRect(nullptr, x1 + 1, y1 + 1, x2 - 1, y2 - 1, border[0], border[1], border[2],
                   border[3] * alpha);

  if (m_font) {
    m_font->setColour(text[0], text[1], text[2], (float)(text[3] * alpha));
    // Font metrics are screen pixels, so they are converted before being centred against canvas
    // sizes: a line of 20 in a button of 40 starts 10 down.
    int fh = screenToCanvasLength(m_font->getHeight());
    int tw = screenToCanvasLength(m_font->getTextWidth(m_caption));
    int y = getContentTop() + (m_pixelHeight - fh) / 2;
    int x = m_leftAligned ? getContentLeft() + 10 : getContentLeft() + (m_pixelWidth - tw) / 2;
    m_font->drawText(m_caption, canvasToScreenX(x), canvasToScreenY(y));
  }
  Window::draw();
}

} // namespace PGUI
