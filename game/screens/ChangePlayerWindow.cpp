#include "screens/ChangePlayerWindow.h"

#include "core/Options.h"
#include "screens/ModalHitTest.h"

ChangePlayerWindow::ChangePlayerWindow(PGUI::CanvasScaler *scaler) : PGUI::Window(scaler) {
  setName("changeplayerwindow");
  setOffsetRelativeFlags(false, false);
  setSizeRelativeFlags(false, false);
  setPixelSize(Options::getDesignWidth(), Options::getDesignHeight());
  setAlignment(ALIGN_LEFT, ALIGN_TOP);
  setRaiseOnClick(false);
}

ChangePlayerWindow::~ChangePlayerWindow() = default;

bool ChangePlayerWindow::containsPoint(int x, int y) { return modalHitTest(this, x, y); }

bool ChangePlayerWindow::containsPointF(double x, double y) { return modalHitTest(this, x, y); }
