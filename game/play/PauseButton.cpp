/*
 * Sets up the pause button and places it to suit the number of views. The constructor stores the
 * single-view place, which updateLayout returns to when there are not exactly two cameras.
 */
#include "play/PauseButton.h"

#include "core/Options.h"
#include "play/GameWindow.h"
#include "shell/Manager.h"

PauseButton::PauseButton(PGUI::CanvasScaler *scaler)
    : PGUI::GraphicButton(scaler), m_rightMargin(Manager::getRightMargin(scaler)),
      m_homeX(RIGHT_INSET + GAP + m_rightMargin), m_homeY(Manager::getTopMargin(scaler)) {
  setName("pausebutton");
  setPictures("gui_pause", "gui_pause", "gui_pause", "gui_pause");
  setPressedColour(0.8f, 0.8f, 0.8f, 1.0f);
  setOffsetRelativeFlags(false, false);
  setSizeRelativeFlags(false, false);
  setAlignment(ALIGN_RIGHT, ALIGN_TOP);
  setPixelOffset(m_homeX, m_homeY);
  setPixelSize(m_width, m_height);
  setHitCircle(23, 23, 23);
}

PauseButton::~PauseButton() = default;

void PauseButton::updateLayout() {
  GameWindow *screen = GameWindow::getInstance();
  if (screen && screen->getCameraCount() == 2) {
    const Options *options = Options::peekInstance();
    // Without options a side-by-side split is assumed.
    if (!options || options->isSplitScreenVertical()) {
      setAlignment(ALIGN_CENTRE, ALIGN_TOP);
      // Two button heights plus 8 put it 102 units below the top margin.
      setPixelOffset(0, Manager::getTopMargin(getCanvasScaler()) + 2 * m_height + 8);
    } else {
      setAlignment(ALIGN_CENTRE, ALIGN_CENTRE);
      setPixelOffset(0, 0);
    }
    return;
  }
  setAlignment(ALIGN_RIGHT, ALIGN_TOP);
  setPixelOffset(m_homeX, m_homeY);
}
