#include "screens/DisplayWindow.h"

#include "core/Options.h"
#include "screens/ModalHitTest.h"
#include "screens/ScreenBackdrop.h"

DisplayWindow::DisplayWindow(PGUI::CanvasScaler *scaler) : PGUI::Window(scaler) {
  setName("displaywindow");
  setOffsetRelativeFlags(false, false);
  setSizeRelativeFlags(false, false);
  setPixelSize(Options::getDesignWidth(), Options::getDesignHeight());
  setAlignment(ALIGN_LEFT, ALIGN_TOP);
  setRaiseOnClick(false);
}

DisplayWindow::~DisplayWindow() = default;

bool DisplayWindow::containsPoint(int x, int y) { return modalHitTest(this, x, y); }

bool DisplayWindow::containsPointF(double x, double y) { return modalHitTest(this, x, y); }

void DisplayWindow::draw() { drawScreenBackdrop(this); }
