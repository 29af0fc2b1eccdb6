#include "screens/OptionsWindow.h"

#include "core/Options.h"
#include "screens/ModalHitTest.h"

OptionsWindow::OptionsWindow(PGUI::CanvasScaler *scaler) : PGUI::Window(scaler) {
  setName("optionswindow");
  setOffsetRelativeFlags(false, false);
  setSizeRelativeFlags(false, false);
  setPixelSize(Options::getDesignWidth(), Options::getDesignHeight());
  setAlignment(ALIGN_LEFT, ALIGN_TOP);
  setRaiseOnClick(false);
}

OptionsWindow::~OptionsWindow() = default;

bool OptionsWindow::containsPoint(int x, int y) { return modalHitTest(this, x, y); }

bool OptionsWindow::containsPointF(double x, double y) { return modalHitTest(this, x, y); }
