/*
 * Decides which input device steers each player and keeps count of how the player uses mouse,
 * keyboard and gamepad. The choice goes only to players whose first controller is the grey goo
 * one, and depends on the size of m_players, empty slots included. The note methods add g_stepTime
 * per call, so they measure use in steps.
 */
#include "play/GameWindow.h"

#include "core/Options.h"
#include "entity/ElementEntity.h"
#include "entity/control/ControllerGreyGoo.h"
#include "shell/Timer.h"

void GameWindow::assignPlayerControls() {
  const int count = static_cast<int>(m_players.size());
  for (int i = 0; i < count; ++i) {
    const boost::shared_ptr<ElementEntity> &player = m_players[static_cast<size_t>(i)];
    if (!player || player->getNumControllers() == 0)
      continue;
    // Only controller 0 is looked at, and its type check is what makes the static_cast below
    // valid.
    EntityController *first = player->getController(0);
    // A player kind built without the player controller first keeps its own.
    if (first->getType() != EntityController::TYPE_GREY_GOO)
      continue;
    int kind = ControllerGreyGoo::KIND_ALL;
    // A lone player keeps KIND_ALL. With four players, indexes 0, 1 and 2 get kinds 1, 2 and 3,
    // and index 3 gets KIND_ASDF.
    if (count == 2)
      kind = i == 0 ? Options::getInstance()->getPlayer1Control()
                    : Options::getInstance()->getPlayer2Control();
    else if (count > 2)
      kind = i < 3 ? i + 1 : ControllerGreyGoo::KIND_ASDF;
    static_cast<ControllerGreyGoo *>(first)->setControlKind(kind);
  }
}

void GameWindow::noteMouseUsed() { m_mouseUseTime += g_stepTime; }

void GameWindow::noteKeyboardUsed() {
  m_timeSinceKeyboard = 0.0;
  m_keyboardUsed = true;
  m_keyboardUseTime += g_stepTime;
}

void GameWindow::noteGamepadUsed() {
  m_timeSinceGamepad = 0.0;
  m_gamepadUsed = true;
  m_gamepadUseTime += g_stepTime;
}
