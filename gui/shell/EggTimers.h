#pragma once

#include <cstddef>
#include <vector>

namespace PGUI {
class EggTimer;
}

// The running egg timers in order of registration (not owned); one timer may stand
// in it more than once.
class EggTimers {
public:
  static EggTimers *getInstance();
  // Null when the list does not exist.
  static EggTimers *getExistingInstance();
  // Frees the list, not the timers.
  static void deleteInstance();

  void add(PGUI::EggTimer *timer);
  // Removes every entry equal to the timer.
  void remove(PGUI::EggTimer *timer);
  // Advances every entry by the simulation step; an entry whose timer fires leaves
  // the list. onTimer may start, stop or delete timers meanwhile: timers started
  // during the walk wait for the next one.
  void update();

  size_t getCount() const { return m_timers.size(); }
  PGUI::EggTimer *getTimer(size_t index) const { return m_timers[index]; }

private:
  EggTimers() = default;

  std::vector<PGUI::EggTimer *> m_timers;
  bool m_walking = false;
  size_t m_walkIndex = 0;
  size_t m_walkEnd = 0;
  bool m_currentRemoved = false;
};
