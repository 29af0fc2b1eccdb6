#include "screens/ComicWindow.h"

#include "core/Options.h"

ComicWindow::ComicWindow(PGUI::CanvasScaler *scaler) : PGUI::Window(scaler) {
  setName("comicwindow");
  setOffsetRelativeFlags(false, false);
  setSizeRelativeFlags(false, false);
  setPixelSize(Options::getDesignWidth(), Options::getDesignHeight());
  setAlignment(ALIGN_LEFT, ALIGN_TOP);
  setAlwaysActive(false);
  setRaiseOnClick(false);
}

ComicWindow::~ComicWindow() = default;
