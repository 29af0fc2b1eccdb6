/*
 * Passes 0 and 3 also list the steps of passes 1 and 4, which therefore return an empty list; the
 * sub-level argument plays no part.
 */
#include "play/TransitionRendererWorld6.h"

TransitionRenderer::Steps TransitionRendererWorld6::getSteps(int pass, int) const {
  Steps s;
  switch (pass) {
  case 0:
    return s.in({0}, Q).in({1}, ONE).out({0}, E).out({1}, L2);
  case 1:
  case 4:
    return s;
  case 2:
    return s.in({2}, FI).out({2}, L8);
  case 3:
    return s.in({3, 4}, X).out({3, 4}, R);
  case 9:
  case 12:
  case 13:
    return s.in({pass}, X).out({pass}, R);
  default:
    return s.standard(pass);
  }
}
