#include "entity/looks/QuickTweak.h"

int QuickTweak::s_values[QuickTweak::COUNT] = {4, 0};

int QuickTweak::get(int index) { return index >= 0 && index < COUNT ? s_values[index] : 0; }

void QuickTweak::set(int index, int value) {
  if (index >= 0 && index < COUNT)
    s_values[index] = value;
}

void QuickTweak::reset() {
  s_values[0] = 4;
  s_values[1] = 0;
}
