#include "play/TimerDisplay.h"

std::pair<double, double> TimerDisplay::popupAnchor(int) const { return {0.0, 0.0}; }
