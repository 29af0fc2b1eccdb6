#include "screens/GallerySelectWindow.h"

#include "core/Options.h"
#include "screens/ModalHitTest.h"
#include "screens/ScreenBackdrop.h"

GallerySelectWindow::GallerySelectWindow(PGUI::CanvasScaler *scaler) : PGUI::Window(scaler) {
  setName("galleryselectwindow");
  setOffsetRelativeFlags(false, false);
  setSizeRelativeFlags(false, false);
  setPixelSize(Options::getDesignWidth(), Options::getDesignHeight());
  setAlignment(ALIGN_LEFT, ALIGN_TOP);
  setRaiseOnClick(false);
}

GallerySelectWindow::~GallerySelectWindow() = default;

bool GallerySelectWindow::containsPoint(int x, int y) { return modalHitTest(this, x, y); }

bool GallerySelectWindow::containsPointF(double x, double y) { return modalHitTest(this, x, y); }

void GallerySelectWindow::draw() { drawScreenBackdrop(this); }
