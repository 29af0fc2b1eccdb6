/*
 * Builds the step list of a pass from its sub-level, or from the common rules when no case
 * answers. Three sub-levels squeeze everything into passes 0 and 1 and return an empty list for
 * the rest, so the common rules do not apply to them.
 */
#include "play/TransitionRendererWorld5.h"

TransitionRenderer::Steps TransitionRendererWorld5::getSteps(int pass, int specialLevel) const {
  Steps s;
  switch (specialLevel) {
  case CO_GOO1_14:
    if (pass >= 5 && pass <= 7)
      return s.in({pass}, ONE).out({pass}, L2);
    if (pass == 12 || pass == 13)
      return s.in({pass}, X).out({pass}, L2);
    break;
  // These three leave out the ground prints' and the particles' passes of
  // both sub-levels.
  case CO_GOO1_15:
    if (pass == 0)
      return s.in({0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11}, Q)
          .out({0, 1, 2, 3}, E)
          .out({4}, L2)
          .out({6, 7, 8, 9, 10, 11}, E);
    if (pass == 1)
      return s.in({13}, Q).out({13}, E);
    return s;
  case CO_GOO1_16:
    if (pass == 0)
      return s.in({0, 1, 2, 3, 4, 6, 7, 8, 9, 10}, Q).out({0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11}, E);
    // Pass 0 listed 11 only as outgoing, so its in step is made up here, after the out step of 13.
    if (pass == 1)
      return s.out({13}, FO).in({11}, X).in({13}, X);
    return s;
  case CO_GOO1_18:
    if (pass == 0)
      return s.in({0, 1, 2, 3, 4, 6, 7, 8, 9, 10}, Q)
          .out({0, 1, 2, 3}, E)
          .out({4}, L2)
          .out({6, 7, 8}, E);
    if (pass == 1)
      return s.out({9}, FO).out({10, 11, 13}, E).in({11}, X).in({13}, X);
    return s;
  default:
    break;
  }
  if (pass == 0)
    return s.in({0}, Q).in({1}, ONE).out({0}, E).out({1}, L2);
  // Pass 0 has already listed both steps of this pass.
  if (pass == 1)
    return s;
  if (pass == 2 || pass == 3)
    return s.in({pass}, FI).out({pass}, L8);
  if (pass == 12 || pass == 13)
    return s.in({pass}, X).out({pass}, R);
  return s.standard(pass);
}
