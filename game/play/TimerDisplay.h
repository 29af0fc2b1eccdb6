#pragma once

#include <utility>

// The timed level's bar of score and level time. Its widget joins with the
// head-up display; the points pop-ups already ask it where the score is.
class TimerDisplay {
public:
  TimerDisplay() = default;
  virtual ~TimerDisplay() = default;
  TimerDisplay(const TimerDisplay &) = delete;
  TimerDisplay &operator=(const TimerDisplay &) = delete;

  // Line height of the score's font.
  double getPointsFontHeight() const { return 0.0; }
  // Screen position for a pop-up of that amount, over the score's digits.
  std::pair<double, double> popupAnchor(int amount) const;
};
