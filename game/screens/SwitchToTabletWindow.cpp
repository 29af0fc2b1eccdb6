#include "screens/SwitchToTabletWindow.h"

SwitchToTabletWindow::SwitchToTabletWindow(PGUI::CanvasScaler *scaler)
    : PGUI::FancyWindow(scaler, 1, false, "") {
  setName("switchtotabletwindow");
  setOffsetRelativeFlags(false, false);
  setSizeRelativeFlags(false, false);
  setAlignment(ALIGN_CENTRE, ALIGN_CENTRE);
  setPixelSize(WIDTH, HEIGHT);
  setModal(true);
  setAlwaysOnTop(true);
  setAlwaysActive(false);
  setRaiseOnClick(false);
  setVisible(false);
}

SwitchToTabletWindow::~SwitchToTabletWindow() = default;
