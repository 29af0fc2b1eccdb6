/*
 * Maps a sub-level and pass to in and out steps, with several cases spreading one pass's steps
 * over two calls. Unclaimed passes end in the common rules below the switch.
 */
#include "play/TransitionRendererWorld3.h"

TransitionRenderer::Steps TransitionRendererWorld3::getSteps(int pass, int specialLevel) const {
  Steps s;
  switch (specialLevel) {
  case UF_UFO1_3:
    if (pass == 6)
      return s.in({6, 7, 8, 9}, Q).out({6, 7, 8, 9}, E);
    if (pass >= 7 && pass <= 9)
      return s;
    break;
  case UF_UFO1_5:
    if (pass == 6)
      return s.in({6, 7, 8, 9}, ONE).out({6, 7, 8, 9}, L2);
    if (pass >= 7 && pass <= 9)
      return s;
    break;
  case UF_UFO1_6:
    if (pass == 2)
      return s.in({2}, FI).in({3}, Q).out({2}, L8);
    // The in step of 3 was listed in pass 2, so this list brings in 4 to 6 and takes out 3 and 4.
    if (pass == 3)
      return s.in({4, 5, 6}, Q).out({3, 4}, L2);
    if (pass == 4)
      return s;
    if (pass == 5 || pass == 6)
      return s.out({pass}, E);
    break;
  case UF_UFO1_7:
    if (pass == 1)
      return s.in({1, 2}, FI).in({3, 4}, Q).out({1, 2}, L8).out({3}, E);
    if ((pass >= 2 && pass <= 4) || pass == 6)
      return s;
    // The out step of 4 waits until here, although its in step was listed in pass 1.
    if (pass == 5)
      return s.in({5, 6, 7, 8}, Q).out({4, 5, 6}, E);
    if (pass == 7 || pass == 8)
      return s.out({pass}, E);
    break;
  case UF_UFO1_8:
    if (pass == 3)
      return s.in({3, 4}, Q).out({3, 4}, E);
    if (pass == 4)
      return s;
    break;
  case UF_UFO1_10:
    if (pass == 4)
      return s.in({4}, X).out({4}, R);
    break;
  default:
    break;
  }
  if (pass == 1 || pass == 2)
    return s.in({pass}, FI).out({pass}, L8);
  return s.standard(pass);
}
