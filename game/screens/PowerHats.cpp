/*
 * Keeps one shared PowerHats object, created on first request; after deleteInstance, the next
 * getInstance builds a new one.
 */
#include "screens/PowerHats.h"

PowerHats *PowerHats::s_instance = nullptr;

PowerHats *PowerHats::getInstance() {
  if (!s_instance)
    s_instance = new PowerHats();
  return s_instance;
}

void PowerHats::deleteInstance() {
  delete s_instance;
  s_instance = nullptr;
}

void PowerHats::drawHat(PowerHat *, ElementEntity &, float, const Matrix &, int) {}
