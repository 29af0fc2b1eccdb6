/*
 * Puts a modal question that starts hidden and keeps the answer in flags for its owner to poll.
 * updateSelf adds up the visible time that answer checks.
 */
#include "screens/SwitchToTabletWindow.h"

#include "shell/Timer.h"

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

void SwitchToTabletWindow::setVisible(bool visible) {
  // Resets on the change from hidden to visible; showing it again while it is up keeps the answer
  // and the elapsed time.
  if (visible && !isVisible()) {
    m_tabletChosen = false;
    m_mouseChosen = false;
    m_shownTime = 0.0;
  }
  PGUI::FancyWindow::setVisible(visible);
}

void SwitchToTabletWindow::answer(bool tablet) {
  if (m_shownTime <= 0.75)
    return;
  if (tablet)
    m_tabletChosen = true;
  else
    m_mouseChosen = true;
}

void SwitchToTabletWindow::updateSelf() {
  PGUI::FancyWindow::updateSelf();
  if (isVisible())
    m_shownTime += g_stepTime;
}
