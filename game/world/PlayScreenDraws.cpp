/*
 * Holds the one installed drawer, unowned; a late remove by a replaced drawer leaves its
 * successor.
 */
#include "world/PlayScreenDraws.h"

PlayScreenDraws *PlayScreenDraws::s_draws = nullptr;

PlayScreenDraws *PlayScreenDraws::get() { return s_draws; }

void PlayScreenDraws::install(PlayScreenDraws *draws) { s_draws = draws; }

void PlayScreenDraws::remove(PlayScreenDraws *draws) {
  if (s_draws == draws)
    s_draws = nullptr;
}
