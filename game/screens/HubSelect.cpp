#include "screens/HubSelect.h"

#include "core/Options.h"
#include "screens/ScreenBackdrop.h"

HubSelect::HubSelect(PGUI::CanvasScaler *scaler) : PGUI::Window(scaler) {
  setName("hubselect");
  setOffsetRelativeFlags(false, false);
  setSizeRelativeFlags(false, false);
  setPixelSize(Options::getDesignWidth(), Options::getDesignHeight());
  setAlignment(ALIGN_LEFT, ALIGN_TOP);
  setRaiseOnClick(false);
}

HubSelect::~HubSelect() = default;

void HubSelect::draw() { drawScreenBackdrop(this); }
