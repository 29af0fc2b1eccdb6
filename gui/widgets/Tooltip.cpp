/*
 * Places and paints a single-line text box near the pointer, in screen pixels. Showing stores the
 * text and computes the box at once; drawing uses those stored numbers, so a later change of
 * window size counts only from the next placement.
 */
#include "widgets/Tooltip.h"

#include <algorithm>
#include <cmath>

#include "input/ControllerOnMenus.h"
#include "text/Font.h"
#include "text/Fonts.h"
#include "shell/Manager.h"
#include "shell/SettingsAccess.h"
#include "graphics/Shapes.h"

namespace PGUI {

namespace {

int roundHalfUp(double v) { return (int)std::floor(v + 0.5); }

// The game window's size: the manager's, else the configured one.
void screenSize(int &width, int &height) {
  // Both stay 0 when there is neither a manager nor settings.
  width = height = 0;
  if (Manager::exists()) {
    Manager *manager = Manager::getInstance();
    width = manager->getScreenWidth();
    height = manager->getScreenHeight();
  } else if (SettingsAccess *settings = getSettings()) {
    width = settings->getWidth();
    height = settings->getHeight();
  }
}

} // namespace

Tooltip::Tooltip() : m_font(Fonts::getInstance()->getFont(2)) {}

Tooltip::Tooltip(Font *font) : m_font(font) {}

void Tooltip::show(int x, int y, std::string text) {
  m_shown = true;
  // Stored before placing, because place measures m_text.
  m_text = std::move(text);
  place(x, y);
}

int Tooltip::place(int x, int y) {
  int h = m_font ? m_font->getHeight() : 0;
  int w = m_font ? m_font->getTextWidth(m_text) : 0;
  // Margins scale with the font: a height of 20 gives 4 and 8, so a text 100 wide makes a box of
  // 108 by 36.
  m_horizontalMargin = roundHalfUp(h * m_horizontalMarginFactor);
  m_verticalMargin = roundHalfUp(h * m_verticalMarginFactor);
  m_boxWidth = w + 2 * m_horizontalMargin;
  m_boxHeight = h + 2 * m_verticalMargin;

  int screenWidth, screenHeight;
  screenSize(screenWidth, screenHeight);
  m_left = std::max(x, 5);
  if (m_left + m_boxWidth > screenWidth - 5)
    m_left = screenWidth - 5 - m_boxWidth;
  // In a window 1080 high, a 36 high box for a pointer at y 1050 would end at 1121, beyond 1075,
  // so it goes above, at 1008. The returned value is still 1121.
  if (y + 35 + m_boxHeight > screenHeight - 5)
    m_top = y - m_boxHeight - 6;
  else
    m_top = y + 35;
  return y + m_boxHeight + 35;
}

void Tooltip::draw() {
  if (!m_shown)
    return;
  // The tooltip stays marked as shown; only its painting is skipped while the controller is
  // active.
  if (ControllerOnMenus::exists() && ControllerOnMenus::getInstance()->isActive())
    return;
  double x1 = m_left - 1, y1 = m_top - 1;
  double x2 = m_left + m_boxWidth + 1, y2 = m_top + m_boxHeight + 1;
  Shapes *shapes = Shapes::getInstance();
  shapes->drawFilledRect(nullptr, x1, y1, x2, y2, 0.86, 0.91, 0.96, 1.0);
  if (m_font) {
    m_font->setColour(0, 0, 0, 1);
    m_font->drawTextCentred(m_text, m_left, m_left + m_boxWidth, m_top + m_verticalMargin);
  }
  // Drawn last on the same rectangle, so the fill does not cover the outline.
  shapes->drawRect(nullptr, x1, y1, x2, y2, 0, 0, 0, 1);
}

} // namespace PGUI
