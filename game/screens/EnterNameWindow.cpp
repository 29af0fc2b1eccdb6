#include "screens/EnterNameWindow.h"

#include "core/Options.h"
#include "screens/ModalHitTest.h"

EnterNameWindow::EnterNameWindow(PGUI::CanvasScaler *scaler) : PGUI::Window(scaler) {
  setName("enternamewindow");
  setOffsetRelativeFlags(false, false);
  setSizeRelativeFlags(false, false);
  setPixelSize(Options::getDesignWidth(), Options::getDesignHeight());
  setAlignment(ALIGN_LEFT, ALIGN_TOP);
  setRaiseOnClick(false);
}

EnterNameWindow::~EnterNameWindow() = default;

bool EnterNameWindow::containsPoint(int x, int y) { return modalHitTest(this, x, y); }

bool EnterNameWindow::containsPointF(double x, double y) { return modalHitTest(this, x, y); }
