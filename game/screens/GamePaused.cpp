#include "screens/GamePaused.h"

#include "core/Options.h"
#include "play/GameWindow.h"
#include "screens/ModalHitTest.h"
#include "shell/Manager.h"
#include "windows/Transition.h"

GamePaused::GamePaused(PGUI::CanvasScaler *scaler) : PGUI::Window(scaler) {
  setName("gamepaused");
  setOffsetRelativeFlags(false, false);
  setSizeRelativeFlags(false, false);
  setPixelSize(Options::getDesignWidth(), Options::getDesignHeight());
  setAlignment(ALIGN_LEFT, ALIGN_TOP);
  setAlwaysActive(false);
  setRaiseOnClick(false);
  layoutButtons();
}

GamePaused::~GamePaused() = default;

bool GamePaused::containsPoint(int x, int y) { return modalHitTest(this, x, y); }

bool GamePaused::containsPointF(double x, double y) { return modalHitTest(this, x, y); }

void GamePaused::layoutButtons() { ++m_layoutCount; }

void GamePaused::resume() {
  PGUI::Transition *transition = new PGUI::Transition();
  transition->setType(10);
  transition->setSecondType(7);
  transition->setAngle(90);
  transition->setDuration(0.3);
  setTransition(transition);
  setAlwaysActive(false);
  if (GameWindow *game = GameWindow::getInstance()) {
    game->setAlwaysActive(true);
    game->setPaused(false);
  }
}
