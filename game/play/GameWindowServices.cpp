// What entities, the console and the level scripts ask of the play screen
// besides points and prints: the multi-level's tip and comic hooks and the
// console's close.

#include "play/GameWindow.h"

#include "core/script/ScriptManager.h"
#include "entity/ElementEntity.h"
#include "entity/control/ControllerScriptableGoTo.h"
#include "play/Comic.h"
#include "play/TipWindow.h"
#include "world/MultiLevel.h"

void GameWindow::showTip() {
  runTipScript();
  if (m_tipWindow)
    m_tipWindow->layoutTip();
}

void GameWindow::runComicStartScript() {
  if (!m_multiLevel)
    return;
  const std::string function = m_multiLevel->getComicStartFunction();
  if (!function.empty())
    ScriptManager::getInstance()->callGlobalFunction(function);
  if (m_comic && m_comic->isSet())
    m_comic->loadImages();
}

void GameWindow::onConsoleClosed() { notifyFirstPlayerScriptController(); }

void GameWindow::notifyFirstPlayerScriptController() {
  const boost::shared_ptr<ElementEntity> first = getPlayer(0);
  if (!first)
    return;
  // A go-to the console sent the player on would otherwise pull it on after
  // the console is gone.
  for (int i = 0; i < first->getNumControllers(); ++i) {
    EntityController *controller = first->getController(i);
    if (controller && controller->getType() == EntityController::TYPE_SCRIPTABLE_GO_TO)
      static_cast<ControllerScriptableGoTo *>(controller)->markFinished();
  }
}
