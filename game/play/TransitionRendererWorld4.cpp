/*
 * Gives the in and out steps of a pass, letting three sub-levels replace the common rules for some
 * passes.
 */
#include "play/TransitionRendererWorld4.h"

TransitionRenderer::Steps TransitionRendererWorld4::getSteps(int pass, int specialLevel) const {
  Steps s;
  switch (specialLevel) {
  case ME_SWORDMAZE1_2:
    if (pass == 1)
      return s.in({1, 2, 3, 4, 6}, Q).out({1, 2, 3, 4}, E);
    if (pass >= 2 && pass <= 4)
      return s;
    if (pass == 6)
      return s.out({6}, E);
    break;
  case ME_DRAGON1_5:
    if (pass == 4)
      return s.in({4, 6, 7, 8}, Q).out({4}, E).in({5}, ONE).out({6, 7, 8}, E);
    // Pass 4 listed all of these; without the empty list, pass 5 would reach the common rule and
    // come in twice.
    if (pass >= 5 && pass <= 8)
      return s;
    break;
  case ME_MONEY1_2:
    if (pass == 6)
      return s.in({6}, FI).out({6}, E);
    break;
  default:
    break;
  }
  if (pass == 5)
    return s.in({5}, ONE);
  return s.standard(pass);
}
