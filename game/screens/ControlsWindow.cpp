#include "screens/ControlsWindow.h"

#include "core/Options.h"
#include "screens/ModalHitTest.h"
#include "screens/ScreenBackdrop.h"

ControlsWindow::ControlsWindow(PGUI::CanvasScaler *scaler) : PGUI::Window(scaler) {
  setName("controlswindow");
  setOffsetRelativeFlags(false, false);
  setSizeRelativeFlags(false, false);
  setPixelSize(Options::getDesignWidth(), Options::getDesignHeight());
  setAlignment(ALIGN_LEFT, ALIGN_TOP);
  setRaiseOnClick(false);
}

ControlsWindow::~ControlsWindow() = default;

bool ControlsWindow::containsPoint(int x, int y) { return modalHitTest(this, x, y); }

bool ControlsWindow::containsPointF(double x, double y) { return modalHitTest(this, x, y); }

void ControlsWindow::draw() { drawScreenBackdrop(this); }
