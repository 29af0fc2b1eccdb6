#include "screens/DeletePlayerWindow.h"

#include "core/Options.h"
#include "screens/ModalHitTest.h"

DeletePlayerWindow::DeletePlayerWindow(PGUI::CanvasScaler *scaler) : PGUI::Window(scaler) {
  setName("deleteplayerwindow");
  setOffsetRelativeFlags(false, false);
  setSizeRelativeFlags(false, false);
  setPixelSize(Options::getDesignWidth(), Options::getDesignHeight());
  setAlignment(ALIGN_LEFT, ALIGN_TOP);
  setRaiseOnClick(false);
}

DeletePlayerWindow::~DeletePlayerWindow() = default;

bool DeletePlayerWindow::containsPoint(int x, int y) { return modalHitTest(this, x, y); }

bool DeletePlayerWindow::containsPointF(double x, double y) { return modalHitTest(this, x, y); }
