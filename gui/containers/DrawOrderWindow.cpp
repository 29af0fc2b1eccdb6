/*
 * Hands drawing to the callback set last; with none set, nothing is drawn, children included,
 * since Window::draw is not called here.
 */
#include "containers/DrawOrderWindow.h"

#include "containers/DrawOrderWindowCallback.h"

namespace PGUI {

DrawOrderWindow::DrawOrderWindow(CanvasScaler *scaler) : Window(scaler) {
  setMouseTransparent(true);
}

DrawOrderWindow::~DrawOrderWindow() {}

void DrawOrderWindow::setDrawOrderCallback(DrawOrderWindowCallback *callback) {
  m_callback = callback;
}

void DrawOrderWindow::draw() {
  if (m_callback)
    m_callback->drawWindows();
}

} // namespace PGUI
