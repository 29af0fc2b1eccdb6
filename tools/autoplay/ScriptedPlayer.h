#pragma once

#include <map>
#include <set>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "PlayerSteering.h"

class ElementEntity;
class GameWindow;

// Steers for the nearest meal in sight the player can eat and away from
// whatever could eat it, as a person new to the game would: a steady hand
// at three quarters of a full stick. A meal chased too long is given up, a
// player stuck against a wall goes off at an angle a while. It reads only
// what the play screen shows, so the same routine plays a level through the
// whole program and headless.
class ScriptedPlayer : public PlayerSteering {
public:
  // The phase is the frame of its rhythm of looks it starts on: plays that
  // differ by it alone take ways of their own through a level.
  explicit ScriptedPlayer(GameWindow &screen, int phase = 0) : m_screen(screen), m_frames(phase) {}

  Steer steer() override;

  // Everything it looked at on its last look.
  const std::vector<boost::shared_ptr<ElementEntity>> &seen() const { return m_all; }

  // Whether the eater's rules let it eat the prey now.
  static bool eats(ElementEntity &eater, ElementEntity &prey);

private:
  void look(ElementEntity &me);

  GameWindow &m_screen;
  std::vector<boost::shared_ptr<ElementEntity>> m_threats, m_all;
  boost::shared_ptr<ElementEntity> m_target;
  std::set<const ElementEntity *> m_given;
  std::map<const ElementEntity *, int> m_chased;
  int m_frames = 0;
  int m_detour = 0;
  double m_lastX = 1e9, m_lastY = 1e9, m_detourAngle = 0.5;
};
