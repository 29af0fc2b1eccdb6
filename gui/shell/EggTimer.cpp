/*
 * Puts a timer into the shared EggTimers list, takes it out again, and counts its time up to the
 * duration.
 */
#include "shell/EggTimer.h"

#include "shell/EggTimers.h"

namespace PGUI {

EggTimer::~EggTimer() {
  if (m_registered) {
    // After the list was deleted at shutdown there is nothing to leave.
    if (EggTimers *timers = EggTimers::getExistingInstance())
      timers->remove(this);
  }
}

void EggTimer::setDuration(double seconds) {
  m_duration = seconds;
  m_elapsed = 0.0;
}

void EggTimer::start() {
  EggTimers::getInstance()->add(this);
  m_registered = true;
}

void EggTimer::stop() {
  if (!m_registered)
    return;
  if (EggTimers *timers = EggTimers::getExistingInstance())
    timers->remove(this);
  m_registered = false;
}

bool EggTimer::advance(double dt) {
  m_elapsed += dt;
  if (m_duration <= m_elapsed) {
    onTimer();
    // onTimer may have deleted this timer, so no member may be touched after it returns.
    return true;
  }
  return false;
}

} // namespace PGUI
