#include "screens/GalleryWindow.h"

#include "core/Options.h"
#include "screens/ModalHitTest.h"
#include "screens/ScreenBackdrop.h"

GalleryWindow::GalleryWindow(PGUI::CanvasScaler *scaler) : PGUI::Window(scaler) {
  setName("gallerywindow");
  setOffsetRelativeFlags(false, false);
  setSizeRelativeFlags(false, false);
  setPixelSize(Options::getDesignWidth(), Options::getDesignHeight());
  setAlignment(ALIGN_LEFT, ALIGN_TOP);
  setRaiseOnClick(false);
}

GalleryWindow::~GalleryWindow() = default;

bool GalleryWindow::containsPoint(int x, int y) { return modalHitTest(this, x, y); }

bool GalleryWindow::containsPointF(double x, double y) { return modalHitTest(this, x, y); }

void GalleryWindow::draw() { drawScreenBackdrop(this); }
