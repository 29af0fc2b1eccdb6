#include "screens/LevelSelect.h"

#include "core/Options.h"
#include "screens/ScreenBackdrop.h"

LevelSelect::LevelSelect(PGUI::CanvasScaler *scaler) : PGUI::Window(scaler) {
  setName("levelselect");
  setOffsetRelativeFlags(false, false);
  setSizeRelativeFlags(false, false);
  setPixelSize(Options::getDesignWidth(), Options::getDesignHeight());
  setAlignment(ALIGN_LEFT, ALIGN_TOP);
  setRaiseOnClick(false);
}

LevelSelect::~LevelSelect() = default;

void LevelSelect::draw() { drawScreenBackdrop(this); }
