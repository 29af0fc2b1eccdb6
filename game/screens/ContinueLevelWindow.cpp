/*
 * Sets up a window of the design size under a fixed name and remembers which level it concerns.
 */
#include "screens/ContinueLevelWindow.h"

#include "core/Options.h"

ContinueLevelWindow::ContinueLevelWindow(PGUI::CanvasScaler *scaler) : PGUI::Window(scaler) {
  setName("continuelevelwindow");
  setOffsetRelativeFlags(false, false);
  setSizeRelativeFlags(false, false);
  setPixelSize(Options::getDesignWidth(), Options::getDesignHeight());
  setAlignment(ALIGN_LEFT, ALIGN_TOP);
  setRaiseOnClick(false);
}

ContinueLevelWindow::~ContinueLevelWindow() = default;

// Only stores the values; until the first call the name is empty, the players 1 and the world -1.
void ContinueLevelWindow::setLevel(const std::string &name, int players, int world) {
  m_levelName = name;
  m_numPlayers = players;
  m_world = world;
}
