// Two players grow from one shared record of what a single player would
// have reached, and a player left too small for anything in the level is
// lifted to the smallest edible size.

#include "play/GameWindow.h"

#include <cmath>

#include "data/DebugLog.h"
#include "entity/ElementEntity.h"
#include "entity/parts/EntityEmitter.h"
#include "play/HelperArrows.h"
#include "shell/Timer.h"
#include "world/ElementEngine.h"
#include "world/Level.h"

namespace {

void log(const std::string &text) { DebugLog::getInstance()->write(text); }

// Stands for "nothing found": if no candidate replaces it, the edible < big test below fails for
// players smaller than this, and nobody is lifted.
const double NO_EDIBLE_AREA = 1000000.0;
// Puts the lifted player just above the edible area instead of exactly on it.
const double RESCUE_MARGIN = 1.001;

double discArea(double diameter) { return M_PI * diameter * diameter / 4.0; }

} // namespace

// Raises the largest living player to the area recorded in m_pendingGrowth, never lowering it.
// With areas 80 and 120, a record of 150 gives 80 and 150, while a record of 100 changes nothing.
void GameWindow::updateSharedGrowth() {
  if (m_numPlayers < 2)
    return;
  ElementEntity *biggest = nullptr;
  for (const boost::shared_ptr<ElementEntity> &player : m_players) {
    if (!player || HelperArrows::isDead(*player) || player->getArea() <= 0.0)
      continue;
    if (!biggest || player->getArea() > biggest->getArea())
      biggest = player.get();
  }
  if (biggest && m_pendingGrowth > biggest->getArea()) {
    log("singlePlayerGrowthTracker increase area");
    biggest->setArea(m_pendingGrowth);
  }
}

void GameWindow::rescueStuckPlayer() {
  if (m_numPlayers < 2 || !m_currentLevel || !m_currentLevel->getCanGetStuck())
    return;
  int smallIndex = -1;
  double small = 0.0, big = 0.0;
  for (size_t i = 0; i < m_players.size(); ++i) {
    const boost::shared_ptr<ElementEntity> &player = m_players[i];
    if (!player)
      continue;
    const double area = player->getArea();
    if (smallIndex < 0 || area < small) {
      small = area;
      smallIndex = (int)i;
    }
    big = std::max(big, area);
  }
  if (smallIndex < 0 || smallIndex > 1)
    return;
  // The time belongs to the player who is smallest now. It is not cleared when the other player
  // becomes the smaller one, so the wait adds up across such changes.
  double &timer = m_catchUpTimers[smallIndex];
  timer += g_stepTime;
  if (timer < m_catchUpInterval)
    return;
  timer = 0.0;

  double edible = NO_EDIBLE_AREA;
  ElementEntity *source = nullptr;
  if (ElementEngine *engine = m_currentLevel->getElementEngine()) {
    std::vector<boost::shared_ptr<ElementEntity>> entities;
    engine->collectEntities(entities);
    for (const boost::shared_ptr<ElementEntity> &entity : entities) {
      if (!entity || entity->getEatenKindIndex() == -1 || entity->isPlayer())
        continue;
      double area;
      if (EntityEmitter *emitter = entity->getEmitter().get()) {
        if (emitter->isDisabled())
          continue;
        // An emitter counts by the smallest thing it can give out: width 40 with a multiplier of
        // 0.5 is a disc of diameter 20, area about 314.
        area = discArea(entity->getWidth() * emitter->getMinSizeMult());
      } else {
        if (HelperArrows::isDead(*entity))
          continue;
        area = entity->getArea();
      }
      if (area < edible) {
        edible = area;
        source = entity.get();
      }
    }
  }
  const double scripted = getSmallestScriptedEmitting();
  // A player who has already reached the smallest scripted area needs no help: edible drops to a
  // value not above small, so the next test returns.
  if (small >= scripted && edible > scripted) {
    edible = scripted;
    source = nullptr;
  }
  // The target must lie strictly between the two players. With areas 50 and 200, an edible area of
  // 80 leads to a lift, but 40 or 250 does not.
  if (!(small < edible && edible < big))
    return;
  log("forcing smaller player big enough to be able to eat things");
  if (source) {
    // For an emitter with a size range, the goal moves a tenth of the way towards its largest
    // disc: 100 with a largest of 300 becomes 120, so more than the very smallest emission is
    // within reach.
    if (EntityEmitter *emitter = source->getEmitter().get())
      if (emitter->getMaxSizeMult() > emitter->getMinSizeMult())
        edible += (discArea(source->getWidth() * emitter->getMaxSizeMult()) - edible) * 0.1;
  }
  m_players[(size_t)smallIndex]->setArea(edible * RESCUE_MARGIN);
}
