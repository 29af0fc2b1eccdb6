#pragma once

namespace PGUI {

// A countdown in game time. Started timers stand in EggTimers, which advances them
// by the simulation step once per frame and calls onTimer when they run out.
class EggTimer {
public:
  EggTimer() = default;
  EggTimer(const EggTimer &) = delete;
  EggTimer &operator=(const EggTimer &) = delete;
  virtual ~EggTimer();

  virtual void onTimer() {}

  void setDuration(double seconds);
  void reset() { m_elapsed = 0.0; }
  // Appends the timer to EggTimers, even when it already stands there.
  void start();
  // Takes every entry of the timer out of EggTimers.
  void stop();
  // Adds dt; true (after onTimer) once the duration is reached.
  bool advance(double dt);

  double getDuration() const { return m_duration; }
  double getElapsed() const { return m_elapsed; }
  bool isRegistered() const { return m_registered; }

private:
  double m_duration = 1.0;
  double m_elapsed = 0.0;
  bool m_registered = false;
};

} // namespace PGUI
