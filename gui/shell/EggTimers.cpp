#include "shell/EggTimers.h"

#include "shell/EggTimer.h"
#include "shell/Timer.h"

static EggTimers *s_instance = nullptr;

EggTimers *EggTimers::getInstance() {
  if (!s_instance)
    s_instance = new EggTimers();
  return s_instance;
}

EggTimers *EggTimers::getExistingInstance() { return s_instance; }

void EggTimers::deleteInstance() {
  delete s_instance;
  s_instance = nullptr;
}

void EggTimers::add(PGUI::EggTimer *timer) { m_timers.push_back(timer); }

void EggTimers::remove(PGUI::EggTimer *timer) {
  size_t i = 0;
  while (i < m_timers.size()) {
    if (m_timers[i] != timer) {
      i++;
      continue;
    }
    m_timers.erase(m_timers.begin() + (std::ptrdiff_t)i);
    if (m_walking) {
      // Keep the walk's cursor on the same entries.
      if (i < m_walkIndex)
        m_walkIndex--;
      else if (i == m_walkIndex)
        m_currentRemoved = true;
      if (i < m_walkEnd)
        m_walkEnd--;
    }
  }
}

void EggTimers::update() {
  double step = g_stepTime;
  m_walking = true;
  m_walkIndex = 0;
  m_walkEnd = m_timers.size();
  while (m_walkIndex < m_walkEnd) {
    m_currentRemoved = false;
    bool fired = m_timers[m_walkIndex]->advance(step);
    // The timer may have been stopped or deleted by onTimer; its entry is gone then
    // and the cursor already stands on the next one.
    if (m_currentRemoved)
      continue;
    if (fired) {
      m_timers.erase(m_timers.begin() + (std::ptrdiff_t)m_walkIndex);
      m_walkEnd--;
    } else {
      m_walkIndex++;
    }
  }
  m_walking = false;
}
