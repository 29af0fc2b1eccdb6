/*
 * Creates the single tracker on demand; deletion clears the pointer, so a later request builds a
 * new one.
 */
#include "online/SlowDeviceTracker.h"

SlowDeviceTracker *SlowDeviceTracker::s_instance = nullptr;

SlowDeviceTracker *SlowDeviceTracker::getInstance() {
  if (!s_instance)
    s_instance = new SlowDeviceTracker();
  return s_instance;
}

void SlowDeviceTracker::deleteInstance() {
  delete s_instance;
  s_instance = nullptr;
}
