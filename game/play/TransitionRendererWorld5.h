#pragma once

#include "play/TransitionRenderer.h"

// World type 5: the far layer 0 comes whole with the backdrop, the water
// effects, particles and last layers cross-fade linearly.
class TransitionRendererWorld5 : public TransitionRenderer {
public:
  Steps getSteps(int pass, int specialLevel) const override;
};
