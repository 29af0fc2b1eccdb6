/*
 * Decides whether the level is lost and hands the reason to the failure window, if there is one.
 * checkFailure() tries three causes in order, and the first that holds sets the text: a player
 * dead too long, nothing left small enough to eat, a failure set by script. It is more than a
 * query: isNothingSmallerLeft() advances a timer, so calling it more than once per step would make
 * its scans come early.
 */
#include "play/GameWindow.h"

#include <algorithm>

#include "entity/ElementEntity.h"
#include "entity/parts/EntityEmitter.h"
#include "play/PlayScreenWindows.h"
#include "shell/Timer.h"
#include "windows/Window.h"
#include "world/ElementEngine.h"
#include "world/Level.h"
#include "world/MultiLevel.h"

namespace {

// A player dead for longer than this loses the level.
const double DEAD_TIME = 0.15;


} // namespace

bool GameWindow::checkFailure() {
  PlayScreenWindows *failure = PlayScreenWindows::get();
  if (m_deadTime > DEAD_TIME) {
    if (failure) {
      if (m_multiLevel && m_multiLevel->getName() == "torpedo1")
        failure->setFailureReasonText("torpedofail");
      else if (m_numPlayers == 1)
        failure->setFailureReason(0);
      else
        failure->setFailureReasonText("failureeaten2");
    }
    return true;
  }
  if (isNothingSmallerLeft()) {
    if (failure) {
      const std::string key = m_multiLevel ? m_multiLevel->getSmallFailString() : std::string();
      if (!key.empty())
        failure->setFailureReasonText(key);
      else
        failure->setFailureReason(2);
    }
    return true;
  }
  if (m_failedByScript) {
    if (failure)
      failure->setFailureReasonText(m_scriptFailText);
    return true;
  }
  return false;
}

// Scans the level at most once per m_nothingSmallerInterval and answers false in between. The
// timer restarts with each scan, whatever the result.
bool GameWindow::isNothingSmallerLeft() {
  m_timeSinceAte += g_stepTime;
  if (m_timeSinceAte < m_nothingSmallerInterval)
    return false;
  m_timeSinceAte = 0.0;

  double biggest = 0.0;
  bool anyPlayer = false;
  for (const boost::shared_ptr<ElementEntity> &player : m_players)
    if (player) {
      anyPlayer = true;
      biggest = std::max(biggest, player->getArea());
    }
  if (!anyPlayer)
    return false;
  // A level without an element engine has nothing to eat, so this counts as lost.
  if (!m_currentLevel || !m_currentLevel->getElementEngine())
    return true;

  std::vector<boost::shared_ptr<ElementEntity>> entities;
  m_currentLevel->getElementEngine()->collectEntities(entities);
  for (const boost::shared_ptr<ElementEntity> &entity : entities) {
    if (!entity || entity->getElementType() != Element::TYPE_ENTITY || entity->getEatenKindIndex() == -1 ||
        entity->isPlayer())
      continue;
    double area;
    // An emitter is judged by what it can still produce: width 100 with a minimum multiplier of
    // 0.5 gives the area for width 50.
    if (EntityEmitter *emitter = entity->getEmitter().get()) {
      if (emitter->isDisabled())
        continue;
      // The smallest copy it can emit.
      area = entity->calcAreaFromWidth(entity->getWidth() * emitter->getMinSizeMult());
    } else {
      if (entity->isRemoved())
        continue;
      area = entity->getArea();
    }
    // Equal size is enough to go on, here and for the scripted emitters below: 50 against 50 is no
    // failure.
    if (biggest >= area)
      return false;
  }
  return biggest < getSmallestScriptedEmitting();
}
