#include "screens/CreditsWindow.h"

#include "core/Options.h"

CreditsWindow::CreditsWindow(PGUI::CanvasScaler *scaler) : PGUI::Window(scaler) {
  setName("creditswindow");
  setOffsetRelativeFlags(false, false);
  setSizeRelativeFlags(false, false);
  setPixelSize(Options::getDesignWidth(), Options::getDesignHeight());
  setAlignment(ALIGN_LEFT, ALIGN_TOP);
  setAlwaysActive(false);
  setRaiseOnClick(false);
}

CreditsWindow::~CreditsWindow() = default;
