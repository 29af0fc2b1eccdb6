/*
 * In the one special sub-level, pass 8 already lists the out step of pass 9, which leaves pass 9
 * with its in step alone.
 */
#include "play/TransitionRendererWorld1.h"

TransitionRenderer::Steps TransitionRendererWorld1::getSteps(int pass, int specialLevel) const {
  Steps s;
  if (specialLevel == AT_CORAL1_2) {
    if (pass == 8)
      return s.in({8}, Q).out({8}, E).out({9}, E);
    if (pass == 9)
      return s.in({9}, Q);
    if (pass == 10)
      return s.in({10}, X).out({10}, L2);
  }
  if (pass >= 1 && pass <= 4)
    return s.in({pass}, FI).out({pass}, L8);
  if (pass == 12)
    return s.in({12}, X).out({12}, R);
  return s.standard(pass);
}
