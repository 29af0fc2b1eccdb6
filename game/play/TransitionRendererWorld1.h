#pragma once

#include "play/TransitionRenderer.h"

// World type 1: the far layers cross-fade late, the water effects and
// particles linearly.
class TransitionRendererWorld1 : public TransitionRenderer {
public:
  Steps getSteps(int pass, int specialLevel) const override;
};
