#include "screens/DisplayWindowIOS.h"

#include "core/Options.h"
#include "screens/ModalHitTest.h"
#include "screens/ScreenBackdrop.h"

DisplayWindowIOS::DisplayWindowIOS(PGUI::CanvasScaler *scaler) : PGUI::Window(scaler) {
  setName("displaywindowios");
  setOffsetRelativeFlags(false, false);
  setSizeRelativeFlags(false, false);
  setPixelSize(Options::getDesignWidth(), Options::getDesignHeight());
  setAlignment(ALIGN_LEFT, ALIGN_TOP);
  setRaiseOnClick(false);
}

DisplayWindowIOS::~DisplayWindowIOS() = default;

bool DisplayWindowIOS::containsPoint(int x, int y) { return modalHitTest(this, x, y); }

bool DisplayWindowIOS::containsPointF(double x, double y) { return modalHitTest(this, x, y); }

void DisplayWindowIOS::draw() { drawScreenBackdrop(this); }
