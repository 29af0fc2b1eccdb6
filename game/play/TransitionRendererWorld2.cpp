/*
 * Chooses the steps by sub-level first and by pass second. Where a case groups passes, the in and
 * out steps of one pass may be listed under different pass numbers, so a change to one list has to
 * be balanced in the others of that case. Passes a case leaves alone reach the common rules at the
 * end.
 */
#include "play/TransitionRendererWorld2.h"

TransitionRenderer::Steps TransitionRendererWorld2::getSteps(int pass, int specialLevel) const {
  Steps s;
  switch (specialLevel) {
  case HH_GREENHOUSE1_2:
  case HH_HOUSE1_7:
    // Passes 0 to 3 share their steps unevenly: the out step of 1 comes here, the in steps of 2
    // and 3 come in pass 1, and their out steps in pass 2.
    if (pass == 0)
      return s.in({0}, Q).out({0, 1}, E);
    if (pass == 1)
      return s.in({1, 2, 3}, ONE);
    if (pass == 2)
      return s.out({2, 3}, R);
    if (pass == 3)
      return s;
    if (pass == 4 || pass == 6)
      return s.in({pass}, X).out({pass}, R);
    break;
  case HH_HOUSE1_3:
    if (pass == 1)
      return s.in({1, 2, 3, 4, 6}, Q).out({1, 2, 3, 4}, E);
    if (pass >= 2 && pass <= 4)
      return s;
    if (pass == 6)
      return s.out({6}, E);
    if (pass == 9)
      return s.in({9}, X).out({9}, R);
    break;
  case HH_HOUSE1_4:
    if (pass == 1)
      return s.in({1, 2, 3, 4, 6, 7, 8}, Q).out({1, 2, 3, 4}, E).in({5}, ONE).out({6}, E);
    if (pass >= 2 && pass <= 6)
      return s;
    if (pass == 7 || pass == 8)
      return s.out({pass}, E);
    if (pass == 9)
      return s.in({9}, X).out({9}, R);
    break;
  case HH_HOUSE1_5:
    if (pass == 1)
      return s.in({1}, Q).out({1}, FO);
    if (pass == 3)
      return s.in({3}, X).out({3}, E);
    break;
  case HH_HOUSE1_6:
    if (pass == 12 || pass == 13)
      return s.in({pass}, D).out({pass}, E);
    break;
  case HH_HOUSE1_8:
    if (pass == 1)
      return s.in({1}, Q)
          .in({2}, H)
          .in({3, 4, 6, 7, 8}, Q)
          .out({1}, E)
          .out({2}, T)
          .out({3}, E);
    if (pass == 2 || pass == 3)
      return s;
    // Their in steps were listed in pass 1, so only the out steps remain.
    if (pass == 4 || (pass >= 6 && pass <= 8))
      return s.out({pass}, E);
    break;
  case HH_HOUSE1_9:
    if (pass == 0)
      return s.in({0}, Q).out({0}, ONE);
    break;
  case HH_HOUSE1_10:
    if (pass == 0)
      return s.in({0}, ONE).out({0}, E);
    if (pass == 1)
      return s.in({1, 2, 3, 4, 6, 7, 8}, Q).out({1, 2, 3, 4}, FO).in({5}, ONE).out({6, 7, 8}, FO);
    if (pass >= 2 && pass <= 8)
      return s;
    break;
  case HH_MOOSE1_2:
    if (pass == 1)
      return s.in({1, 2, 3}, Q)
          .in({4}, X)
          .in({6}, X)
          .out({1, 2, 3, 4}, E)
          .in({5}, ONE)
          .out({6}, FO)
          .out({7}, E)
          .out({8}, FO);
    if (pass >= 2 && pass <= 6)
      return s;
    // The reverse of the usual split: pass 1 listed the out steps of 7 and 8, and their in steps
    // follow here.
    if (pass == 7 || pass == 8)
      return s.in({pass}, Q);
    break;
  default:
    break;
  }
  if (pass == 2 || pass == 4)
    return s.in({pass}, FI).out({pass}, L8);
  if (pass == 5)
    return s.in({5}, ONE);
  return s.standard(pass);
}
