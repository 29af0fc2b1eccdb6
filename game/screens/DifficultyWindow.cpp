#include "screens/DifficultyWindow.h"

#include "core/Options.h"
#include "screens/ModalHitTest.h"
#include "screens/ScreenBackdrop.h"

DifficultyWindow::DifficultyWindow(PGUI::CanvasScaler *scaler) : PGUI::Window(scaler) {
  setName("difficultywindow");
  setOffsetRelativeFlags(false, false);
  setSizeRelativeFlags(false, false);
  setPixelSize(Options::getDesignWidth(), Options::getDesignHeight());
  setAlignment(ALIGN_LEFT, ALIGN_TOP);
  setRaiseOnClick(false);
}

DifficultyWindow::~DifficultyWindow() = default;

bool DifficultyWindow::containsPoint(int x, int y) { return modalHitTest(this, x, y); }

bool DifficultyWindow::containsPointF(double x, double y) { return modalHitTest(this, x, y); }

void DifficultyWindow::draw() { drawScreenBackdrop(this); }
