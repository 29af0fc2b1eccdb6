#include "containers/GraphicGroupBox.h"

#include "atlas/ImageMaps.h"

namespace PGUI {

GraphicGroupBox::GraphicGroupBox(CanvasScaler *scaler) : GroupBox(scaler) {}

GraphicGroupBox::~GraphicGroupBox() {}

void GraphicGroupBox::draw() {
  if (!m_frame.isBuilt()) {
    m_frame.setPicture(ImageMaps::getInstance()->getNamedCell("slicegroupboxdark"), 83, 184, 76,
                       160, canvasToScreenLengthF(1.0f));
    m_frame.build();
  }
  if (m_frame.isBuilt()) {
    m_frame.setRect(canvasToScreenX(getContentLeft()), canvasToScreenY(getContentTop()),
                    canvasToScreenX(getContentRight()), canvasToScreenY(getContentBottom()));
    m_frame.drawWithAlpha((float)getEffectiveAlpha());
  }
  // The window's draw, not the group box's: no border line and no fill.
  Window::draw();
}

} // namespace PGUI
