#include "screens/PlayLevelWindow.h"

#include "core/Options.h"

PlayLevelWindow::PlayLevelWindow(PGUI::CanvasScaler *scaler) : PGUI::Window(scaler) {
  setName("playlevelwindow");
  setOffsetRelativeFlags(false, false);
  setSizeRelativeFlags(false, false);
  setPixelSize(Options::getDesignWidth(), Options::getDesignHeight());
  setAlignment(ALIGN_LEFT, ALIGN_TOP);
  setRaiseOnClick(false);
}

PlayLevelWindow::~PlayLevelWindow() = default;
