/*
 * Turns a pass number and a sub-level into the list of in and out steps for that pass. A named
 * sub-level may gather the steps of several passes into one, and the passes it covered then return
 * an empty list so that nothing is listed twice. A pass that its case does not claim breaks out to
 * the common rules after the switch.
 */
#include "play/TransitionRendererWorld0.h"

TransitionRenderer::Steps TransitionRendererWorld0::getSteps(int pass, int specialLevel) const {
  Steps s;
  switch (specialLevel) {
  case PC_PAPERCLIP3_3:
    if (pass == 1)
      return s.in({1, 2, 3, 4, 6, 7, 8}, Q).out({1, 2, 3, 4}, E);
    if (pass == 2)
      return s.in({9}, Q).in({5}, ONE).out({6, 7, 8, 9}, E);
    // Passes 1 and 2 have already listed these steps between them.
    if (pass >= 3 && pass <= 9)
      return s;
    break;
  case PC_PAPERCLIP3_4A:
  case PC_ANTS1_2:
  case PC_ENEMY3_2:
    // Pass 7 gets its in step here but not its out step, so it still returns one later.
    if (pass == 1)
      return s.in({1, 2, 3, 4, 6, 7, 8}, Q).out({1, 2, 3, 4}, E).in({5}, ONE).out({6}, E);
    if (pass >= 2 && pass <= 6)
      return s;
    if (pass == 7 || pass == 8)
      return s.out({pass}, E);
    break;
  case PC_PAPERCLIP3_5B:
  case PC_COLOR1_2:
    if (pass == 1)
      return s.in({1, 2, 3, 4, 6, 7, 8}, Q).out({1, 2, 3}, E);
    if (pass == 4)
      return s.in({9}, Q).out({4}, E).in({5}, ONE).out({6, 7, 8}, E);
    if (pass == 2 || pass == 3 || (pass >= 5 && pass <= 8))
      return s;
    if (pass == 9)
      return s.out({9}, E);
    break;
  case PC_PAPERCLIP3_6:
    if (pass == 1)
      return s.in({1, 2, 3, 4, 6, 7, 8, 9}, Q).out({1, 2, 3, 4}, E).in({5}, ONE).out({6, 7, 8}, E);
    if (pass >= 2 && pass <= 8)
      return s;
    if (pass == 9)
      return s.out({9}, E);
    if (pass == 12 || pass == 13)
      return s.out({pass}, E).in({pass}, D);
    break;
  case PC_PAPERCLIP3_8:
    if (pass == 1)
      return s.in({1, 2, 3, 4, 6, 7, 8, 9}, Q)
          .out({1, 2, 3, 4}, E)
          .in({5}, ONE)
          .out({6, 7}, E)
          .out({8, 9}, FO);
    if (pass >= 2 && pass <= 9)
      return s;
    break;
  default:
    break;
  }
  if (pass == 5)
    return s.in({5}, ONE);
  return s.standard(pass);
}
