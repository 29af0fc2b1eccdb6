#include "screens/LevelLoadingWindow.h"

#include "core/Options.h"
#include "screens/ModalHitTest.h"

LevelLoadingWindow::LevelLoadingWindow(PGUI::CanvasScaler *scaler) : PGUI::Window(scaler) {
  setName("levelloadingwindow");
  setOffsetRelativeFlags(false, false);
  setSizeRelativeFlags(false, false);
  setPixelSize(Options::getDesignWidth(), Options::getDesignHeight());
  setAlignment(ALIGN_LEFT, ALIGN_TOP);
  setRaiseOnClick(false);
}

LevelLoadingWindow::~LevelLoadingWindow() = default;

bool LevelLoadingWindow::containsPoint(int x, int y) { return modalHitTest(this, x, y); }

bool LevelLoadingWindow::containsPointF(double x, double y) { return modalHitTest(this, x, y); }
