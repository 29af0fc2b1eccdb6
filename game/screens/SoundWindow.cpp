#include "screens/SoundWindow.h"

#include "core/Options.h"
#include "screens/ModalHitTest.h"
#include "screens/ScreenBackdrop.h"

SoundWindow::SoundWindow(PGUI::CanvasScaler *scaler) : PGUI::Window(scaler) {
  setName("soundwindow");
  setOffsetRelativeFlags(false, false);
  setSizeRelativeFlags(false, false);
  setPixelSize(Options::getDesignWidth(), Options::getDesignHeight());
  setAlignment(ALIGN_LEFT, ALIGN_TOP);
  setRaiseOnClick(false);
}

SoundWindow::~SoundWindow() = default;

bool SoundWindow::containsPoint(int x, int y) { return modalHitTest(this, x, y); }

bool SoundWindow::containsPointF(double x, double y) { return modalHitTest(this, x, y); }

void SoundWindow::draw() { drawScreenBackdrop(this); }
