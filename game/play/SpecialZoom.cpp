/*
 * Gives access to one shared object, built on first use, that resets a sub-level's zoom tables.
 */
#include "play/SpecialZoom.h"

SpecialZoom *SpecialZoom::s_instance = nullptr;

SpecialZoom *SpecialZoom::getInstance() {
  if (!s_instance)
    s_instance = new SpecialZoom();
  return s_instance;
}

void SpecialZoom::deleteInstance() {
  delete s_instance;
  s_instance = nullptr;
}

// Clearing matters for a reused record, which would otherwise keep points from an earlier
// sub-level.
void SpecialZoom::getLevelCurves(const std::string & /*levelName*/, ZoomCurves &curves) {
  curves.first.clear();
  curves.second.clear();
}
