/*
 * Paints one atlas cell across the content area, optionally tinted, scaled or cut to a fill
 * fraction. setPicture keeps the cell's map and index, and draw selects that index again before
 * painting, since the map holds one current cell at a time.
 */
#include "widgets/Graphic.h"

#include "atlas/ImageMap.h"
#include "atlas/NamedCell.h"

namespace PGUI {

Graphic::Graphic(CanvasScaler *scaler) : Window(scaler) {}

Graphic::~Graphic() {}

void Graphic::setPicture(NamedCell *cell) {
  // Clearing the picture keeps the window's current size.
  if (!cell) {
    m_map = nullptr;
    m_cell = -1;
    return;
  }
  m_map = cell->map;
  m_cell = cell->index;
  if (m_autoSize && m_map) {
    // Selected first, because the width and height read next are those of the map's current cell.
    m_map->setCell(m_cell);
    setPixelWidth(m_map->getWidth());
    setPixelHeight(m_map->getHeight());
    // Still sized by its picture: the next picture resizes it too.
    m_autoSize = true;
  }
}

void Graphic::setColour(float r, float g, float b, float a) {
  m_r = r;
  m_g = g;
  m_b = b;
  m_a = a;
}

void Graphic::setFillFraction(float fraction) {
  m_fillFraction = fraction;
  m_partialFill = true;
}

void Graphic::draw() {
  if (!m_map)
    return; // no picture: the children are hidden too
  m_map->setCell(m_cell);
  m_map->setClipRect(false, 0, 0, 0, 0);
  m_map->setColour(m_r, m_g, m_b, m_a);
  if (m_map->isLoaded()) {
    float x1 = canvasToScreenXf((float)getContentLeft());
    float y1 = canvasToScreenYf((float)getContentTop());
    float x2 = canvasToScreenXf((float)getContentRight());
    float y2 = canvasToScreenYf((float)getContentBottom());
    float alpha = (float)getEffectiveAlpha();
    if (m_scale != 1.0f) {
      // Scales both edges about the centre: 100 to 300 at a scale of 0.5 has its centre at 200 and
      // becomes 150 to 250.
      float cx = (x1 + x2) * 0.5f, cy = (y1 + y2) * 0.5f;
      x1 = cx + (x1 - cx) * m_scale;
      x2 = cx + (x2 - cx) * m_scale;
      y1 = cy + (y1 - cy) * m_scale;
      y2 = cy + (y2 - cy) * m_scale;
    }
    if (m_partialFill)
      m_map->drawStretchedPartial(x1, y1, x2, y2, alpha, m_fillFraction);
    else
      m_map->drawStretched(x1, y1, x2, y2, alpha, false, false);
  }
  Window::draw();
}

} // namespace PGUI
