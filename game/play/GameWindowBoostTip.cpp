#include "play/GameWindow.h"

#include <string>

#include "core/Options.h"
#include "core/script/ScriptManager.h"
#include "entity/ElementEntity.h"
#include "entity/control/ControllerGreyGoo.h"
#include "entity/control/EntityController.h"
#include "play/TipWindow.h"
#include "world/Level.h"

namespace {

// Sub-levels on which the boost tip may show once per level start.
const char *const BOOST_TIP_ONCE_LEVELS[] = {
    "pc_ants1easy_1",   "pc_airplane1_1",   "pc_airplane2_1",       "pc_ants1_1",        "pc_guard1_1",
    "pc_paperclip3_4",  "pc_paperclip3_4part2", "pc_truck_chase1_1", "at_atlantis1_8",    "at_atlantis1_9",
    "at_horses1_1",     "at_lightning1_1",  "at_lightning1_2",      "at_lightning1_3",   "at_scylla1_1",
    "at_shootdiver1_1", "at_underwater1_3", "at_zeus1_1",           "at_zeus1_2",        "hh_axefight1_1",
    "hh_bear1_1",       "hh_snowballfight1_1"};

// Sub-levels on which it may show again and again.
const char *const BOOST_TIP_ALWAYS_LEVELS[] = {
    "at_atlantis1_12", "at_flying1_1", "at_flying1_2", "at_flying1_3",  "at_flying1_4",  "at_flying1_5",
    "at_sub1_1",       "at_sub2_1",    "at_sub3_1",    "at_swimming1_1", "at_tower1_1", "hh_iceresurfacer1_1"};

const double SUB_LEVEL_TIME = 30.0;
const double RECENT_INPUT = 10.0;
const double PLAYER_IDLE_TIME = 30.0;
const double TIP_SPACING = 60.0;

template <size_t N> bool listed(const char *const (&names)[N], const std::string &name) {
  for (const char *listedName : names)
    if (name == listedName)
      return true;
  return false;
}

// Whether the player's input is one the hint is about: with mouse and
// keyboard only when the keyboard or a pad steered lately.
bool inputPasses(double timeSinceKeyboard, double timeSinceGamepad) {
  switch (Options::getInstance()->getEffectiveControlMethod()) {
  case CONTROL_MOUSEKEYBOARD:
    return timeSinceKeyboard <= RECENT_INPUT || timeSinceGamepad <= RECENT_INPUT;
  case CONTROL_ACCELEROMETER:
  case CONTROL_JOYSTICK:
  case CONTROL_PHYSICALJOYSTICK:
    return true;
  default:
    return false;
  }
}

// Seconds the player's controller has gone without steering hard; other
// controllers never idle.
double playerIdleTime(const EntityController &controller) {
  const ControllerGreyGoo *goo = dynamic_cast<const ControllerGreyGoo *>(&controller);
  return goo ? goo->getTimeSinceStrongInput() : 0.0;
}

} // namespace

void GameWindow::findBoostTipOnceLevels() {
  if (m_currentLevel)
    m_boostTipOnce = listed(BOOST_TIP_ONCE_LEVELS, m_currentLevel->getName());
}

void GameWindow::findBoostTipAlwaysLevels() {
  if (m_currentLevel)
    m_boostTipAlways = listed(BOOST_TIP_ALWAYS_LEVELS, m_currentLevel->getName());
}

void GameWindow::updateBoostTip() {
  if (!m_boostTipAlways && !(m_boostTipOnce && !m_boostTipShown))
    return;
  // The early part of a sub-level and input the hint is not about never
  // count as idle, also on a level without players.
  if (m_players.empty() || m_subLevelTime <= SUB_LEVEL_TIME || !inputPasses(m_timeSinceKeyboard, m_timeSinceGamepad))
    return;
  size_t idle = 0;
  for (const boost::shared_ptr<ElementEntity> &player : m_players)
    if (player && player->getNumControllers() > 0 && player->getController(0) &&
        playerIdleTime(*player->getController(0)) > PLAYER_IDLE_TIME)
      ++idle;
  if (idle < m_players.size() || m_timeSinceBoostTip <= TIP_SPACING)
    return;
  if (m_tipWindow && m_tipWindow->isVisible())
    return;
  m_boostTipShown = true;
  m_timeSinceBoostTip = 0.0;
  ScriptManager::getInstance()->callGlobalFunction("boostTipLaterInGame");
}
