#pragma once

#include "play/TransitionRenderer.h"

// World type 3: the two farthest layers cross-fade late.
class TransitionRendererWorld3 : public TransitionRenderer {
public:
  Steps getSteps(int pass, int specialLevel) const override;
};
