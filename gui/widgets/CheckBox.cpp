/*
 * Draws a box, its tick and a caption, and stands between its own button part and an outside
 * listener. The button part reports to this object, which passes each event on, a click only after
 * flipping m_checked. Layout and painting use the same state lookup and the same scaling:
 * updateSelf turns picture and caption into a window size, and draw paints from the content edges.
 * A cell is selected on its atlas map before its size is read or it is drawn, because the map
 * answers for the selected cell.
 */
#include "widgets/CheckBox.h"

#include <algorithm>

#include "text/Font.h"
#include "atlas/ImageMap.h"
#include "atlas/ImageMaps.h"
#include "atlas/NamedCell.h"
#include "data/Utilities.h"

namespace PGUI {

namespace {

// The pictures are drawn at a quarter of their raw size; the small kind at a
// third of that.
const double kSmallScale = 0.33;

// The factor that brings the map's reported cell size to a quarter of the raw size. A cell scale
// of 0.5 gives 1 / (4 * 0.5) = 0.5 and a scale of 1 gives 0.25; zero or less also gives 0.25,
// which avoids a division by zero.
double quarterScale(NamedCell *cell) {
  double fromRaw = cell->map->getCellScale();
  return fromRaw > 0.0 ? 1.0 / (4.0 * fromRaw) : 0.25;
}

} // namespace

CheckBox::CheckBox(int kind, CanvasScaler *scaler) : Button(scaler), m_kind(kind) {
  setFontByIndex(isSmall() ? 3 : 1);
  ImageMaps *maps = ImageMaps::getInstance();
  m_boxNormal = maps->getNamedCell("gui_checkbox_up_big");
  m_boxDown = m_boxNormal;
  m_boxHighlightedDisabled = m_boxNormal;
  m_tick = maps->getNamedCell("gui_checkbox_selected_big");
  // The qualifier matters: the plain name would reach this class's override, which stores the
  // outer listener, and the button part would have nobody to report its clicks to.
  Button::setListener(static_cast<Listener *>(this));
}

CheckBox::~CheckBox() { m_outerListener = nullptr; }

void CheckBox::setText(std::string text) { m_caption = text; }

void CheckBox::setTextColour(float r, float g, float b, float a) {
  m_textColour[0] = r;
  m_textColour[1] = g;
  m_textColour[2] = b;
  m_textColour[3] = a;
}

bool CheckBox::isToggledOn() { return m_checked; }
// Any nonzero value checks the box. Unlike the button's version, this leaves the visual state as
// it is.
void CheckBox::setToggledOn(int value) { m_checked = value != 0; }
void CheckBox::setListener(Listener *listener) { m_outerListener = listener; }

void CheckBox::onButtonPressed(Window *sender) {
  if (m_outerListener)
    m_outerListener->onButtonPressed(sender);
}

void CheckBox::onButtonClicked(Window *sender) {
  // Flipped first, so the listener reads the new state.
  m_checked = !m_checked;
  if (m_outerListener)
    m_outerListener->onButtonClicked(sender);
}

void CheckBox::onButtonRepeat(Window *sender) {
  if (m_outerListener)
    m_outerListener->onButtonRepeat(sender);
}

NamedCell *CheckBox::boxForState(int state) const {
  switch (state) {
  case STATE_NORMAL:
    return m_boxNormal;
  case STATE_DOWN:
    return m_boxDown;
  case STATE_HIGHLIGHTED:
  case STATE_DISABLED:
    return m_boxHighlightedDisabled;
  default:
    return m_boxNormal;
  }
}

void CheckBox::boxSize(NamedCell *cell, int &width, int &height) const {
  width = height = 0;
  if (!cell || !cell->map)
    return;
  cell->select();
  double s = quarterScale(cell);
  width = roundToInt(cell->map->getWidth() * s);
  height = roundToInt(cell->map->getHeight() * s);
  if (isSmall()) {
    width = roundToInt(width * kSmallScale);
    height = roundToInt(height * kSmallScale);
  }
}

void CheckBox::updateSelf() {
  Button::updateSelf();
  int boxWidth, boxHeight;
  boxSize(boxForState(m_visualState), boxWidth, boxHeight);
  int textWidth = m_font ? screenToCanvasLength(m_font->getTextWidth(m_caption)) : 0;
  int lineHeight = m_font ? screenToCanvasLength(m_font->getHeight()) : 0;
  // A box 20 wide, a gap of 4 and a caption of 60 make a width of 84. The gap counts even when the
  // caption is empty.
  setPixelWidth(boxWidth + m_gap + textWidth);
  setPixelHeight(std::max(lineHeight, boxHeight));
}

void CheckBox::draw() {
  double alpha = getEffectiveAlpha();
  int left = getContentLeft();
  int mid = (getContentTop() + getContentBottom()) / 2;
  int w = 0, h = 0;
  NamedCell *box = boxForState(m_visualState);
  if (box && box->map) {
    box->select();
    double s = quarterScale(box);
    if (isSmall())
      s *= kSmallScale;
    h = roundToInt(box->map->getHeight() * s);
    w = roundToInt(box->map->getWidth() * s);
  }
  // Without a picture w and h are still 0, so the caption starts at the left edge plus the gap.
  int y0 = mid - h / 2;
  if (box && box->map) {
    box->map->resetColour();
    box->map->drawStretched(canvasToScreenXf((float)left), canvasToScreenYf((float)y0),
                            canvasToScreenXf((float)(left + w)), canvasToScreenYf((float)(y0 + h)),
                            (float)alpha);
  }

  bool disabled = isDisabledState();
  double tickFactor = disabled ? 0.5 : 1.0;
  // The disabled state halves the tick and the caption but not the box. A text alpha of 0.8 under
  // a window alpha of 0.5 then ends at 0.8 * 0.5 * 0.5 = 0.2.
  double textAlpha = disabled ? m_textColour[3] * 0.5 : m_textColour[3];

  if (m_checked && m_tick && m_tick->map) {
    m_tick->select();
    double s2 = quarterScale(m_tick);
    int insetX = 9, insetY = 5;
    if (isSmall()) {
      s2 *= kSmallScale;
      insetX = 3;
      insetY = 2;
    }
    double x1 = left + insetX, y1 = y0 + insetY;
    double x2 = x1 + m_tick->map->getWidth() * s2, y2 = y1 + m_tick->map->getHeight() * s2;
    m_tick->map->resetColour();
    m_tick->map->drawStretched(canvasToScreenXf((float)x1), canvasToScreenYf((float)y1),
                               canvasToScreenXf((float)x2), canvasToScreenYf((float)y2),
                               (float)(tickFactor * alpha));
  }

  if (m_font) {
    int x = left + w + m_gap;
    int y = roundToInt(mid - 0.5 * screenToCanvasLengthF((float)m_font->getHeight()) - 1);
    m_font->setColour(m_textColour[0], m_textColour[1], m_textColour[2], (float)(textAlpha * alpha));
    m_font->drawText(m_caption, canvasToScreenX(x), canvasToScreenY(y));
  }
  Window::draw();
}

} // namespace PGUI
