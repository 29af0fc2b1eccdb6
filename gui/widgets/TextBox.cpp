/*
 * Lays out text between the box's edges and scrolls it vertically when it is too tall. Each update
 * measures the text at full width and, if it does not fit, again in the narrower space beside the
 * bar, then updates the scrolling from that height. Drawing uses the same right edge, alignment
 * and line height as the measurement, so the drawn text matches the measured height. Measurements
 * are cached, since updates usually find nothing changed.
 */
#include "widgets/TextBox.h"

#include <cmath>

#include "text/Font.h"
#include "KWindow.h"
#include "shell/Manager.h"

namespace PGUI {

TextBox::TextBox(CanvasScaler *scaler, int horizontalAlignment, int verticalAlignment)
    : Scrollable(scaler), m_horizontalAlignment(horizontalAlignment),
      m_verticalAlignment(verticalAlignment) {
  Font *font = getFont();
  // One font line in canvas units serves as both scroll steps. It comes from the font in use at
  // construction and is 0 without one.
  int line = screenToCanvasLength(font ? font->getHeight() : 0);
  m_keyStep = line;
  m_buttonStep = line;
}

TextBox::~TextBox() {}

void TextBox::onKey(InputEvent &event) { Scrollable::onKey(event); }

void TextBox::onMouseDown(int x, int y, int button) { Scrollable::onMouseDown(x, y, button); }

void TextBox::setFontByIndex(int index) { Scrollable::setFontByIndex(index); }

void TextBox::setFont(Font *font) { Scrollable::setFont(font); }

void TextBox::setTextAlignment(int horizontal, int vertical) {
  m_horizontalAlignment = horizontal;
  m_verticalAlignment = vertical;
}

void TextBox::setTextColour(float r, float g, float b, float a) {
  m_r = r;
  m_g = g;
  m_b = b;
  m_a = a;
}

// Translates the window's alignment numbers into those the font calls take. Any value other than
// right or centre counts as 0.
int TextBox::alignmentKind() const {
  switch (m_horizontalAlignment) {
  case ALIGN_RIGHT:
    return 1;
  case ALIGN_CENTRE:
    return 2;
  default:
    return 0;
  }
}

float TextBox::lineHeight() {
  Font *font = getFont();
  float line = screenToCanvasLengthF((float)(font ? font->getHeight() : 0));
  // Spacing is kept in canvas units, so it is added to the font height there and the sum is
  // converted to screen pixels.
  return canvasToScreenLengthF(m_lineSpacing + line);
}

int TextBox::textRight() {
  int right = getContentRight();
  // Depends on the flag that measureText() sets, so it is right for drawing only after an update.
  if (m_besideBar)
    right -= m_verticalBarWidth;
  return canvasToScreenX(right);
}

int TextBox::measure(Measurement &slot, int x1, int x2, int top, int kind, float line) {
  Font *font = getFont();
  int fontHeight = font ? font->getHeight() : -1;
  // The font's height is compared as well as its pointer, because the same font object can change
  // size. The top is not compared, so moving the box vertically alone causes no new measurement.
  if (!slot.valid || slot.font != font || slot.fontHeight != fontHeight || slot.x1 != x1 ||
      slot.x2 != x2 || slot.kind != kind || slot.lineHeight != line || slot.text != m_text) {
    slot.text = m_text;
    slot.font = font;
    slot.fontHeight = fontHeight;
    slot.x1 = x1;
    slot.x2 = x2;
    slot.kind = kind;
    slot.lineHeight = line;
    slot.height = font ? font->measureTextBox(m_text, x1, x2, top, kind, 0.0f, line) : 0;
    slot.valid = true;
    m_measureCount++;
  }
  return slot.height;
}

void TextBox::measureText() {
  int kind = alignmentKind();
  float line = lineHeight();
  int x1 = canvasToScreenX(getContentLeft());
  int top = canvasToScreenY(getContentTop());
  // The spacing after the last line does not count.
  int spacing = (int)std::trunc(canvasToScreenLengthF((float)m_lineSpacing));

  // Each width has its own slot; with a single one, a text too tall for the box would be measured
  // twice at every update.
  int height = measure(m_fullWidth, x1, canvasToScreenX(getContentRight()), top, kind, line);
  // If three lines of 24, each including a spacing of 4, measure 72, the content height is 68.
  m_contentHeight = screenToCanvasLength(height - spacing);
  // Cleared at each update, so a text that fits again gets the full width back.
  m_besideBar = false;
  if (m_contentHeight > getPixelHeight() && m_verticalBarWidth > 0) {
    // Too tall: the vertical bar will show, so the text goes beside it.
    m_besideBar = true;
    // The flag must already be set here, because textRight() reads it to leave room for the bar.
    height = measure(m_narrowed, x1, textRight(), top, kind, line);
    m_contentHeight = screenToCanvasLength(height - spacing);
  }
}

void TextBox::updateSelf() {
  // Calls the window's update and not the scrollable's, because the text has to be measured
  // between it and updateScrolling().
  Window::updateSelf();
  m_contentWidth = 0;
  measureText();
  updateScrolling();
  // A shorter text may leave the position past the new end.
  setScrollY(m_scrollY);
}

void TextBox::draw() {
  Scrollable::draw();

  Font *font = getFont();
  if (!font)
    return;
  int left = getContentLeft();
  int top = getContentTop();
  KWindow *window = nullptr;
  if (m_verticalBarShown) {
    // An overlong text moves with the bar and stays inside the view.
    window = Manager::getEngineWindow();
    if (window)
      window->setClipRect(true, canvasToScreenXf((float)left), canvasToScreenYf((float)top),
                          canvasToScreenXf((float)(left + m_viewWidth)),
                          canvasToScreenYf((float)(top + m_viewHeight)));
    top -= m_scrollY;
  } else if (m_verticalAlignment == ALIGN_CENTRE) {
    // Centres only a text without a bar: 60 high in a box of 100 starts 20 down. A scrolled text
    // starts at the top, less the scroll position.
    top += (getPixelHeight() - m_contentHeight) / 2;
  }
  font->setColour(m_r, m_g, m_b, (float)(m_a * getEffectiveAlpha()));
  font->drawTextBox(m_text, canvasToScreenX(left), textRight(), canvasToScreenY(top),
                    alignmentKind(), 0.0f, lineHeight());
  // The pointer is set only when the bar is shown, so the clip is released just when it was set
  // above.
  if (window)
    window->setClipRect(false, 0, 0, 0, 0);
}

} // namespace PGUI
