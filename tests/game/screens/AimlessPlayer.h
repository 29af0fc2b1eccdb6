#pragma once

#include <cmath>
#include <random>

#include "autoplay/PlayerSteering.h"

// A player who wanders without aim: a heading picked at random, held a
// second or two, then another, with the scripted player's steady hand. It
// eats what it happens to run into and flees nothing.
class AimlessPlayer : public PlayerSteering {
public:
  explicit AimlessPlayer(unsigned seed) : m_random(seed) {}

  Steer steer() override {
    if (m_framesLeft-- <= 0) {
      m_heading = std::uniform_real_distribution<double>(0.0, 2.0 * M_PI)(m_random);
      m_framesLeft = std::uniform_int_distribution<int>(60, 120)(m_random);
    }
    Steer out;
    out.x = std::cos(m_heading) * 0.75;
    out.y = std::sin(m_heading) * 0.75;
    return out;
  }

private:
  std::mt19937 m_random;
  double m_heading = 0.0;
  int m_framesLeft = 0;
};
